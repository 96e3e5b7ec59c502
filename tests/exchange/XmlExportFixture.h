#pragma once
// A formatted data folder with a small tournament set straight into the
// tables, and the exported document read back with an XML reader into a
// tree of elements that the tests walk element by element.

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <memory>
#include <string>
#include <vector>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "exchange/XmlExport.h"

namespace kalv::test {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // UTF-8
  std::vector<XmlElement> children;

  // The text of the first child of that name ("<missing>" when none).
  std::string operator[](const std::string& child) const {
    for (const auto& c : children)
      if (c.name == child) return c.text;
    return "<missing>";
  }
  std::string attr(const std::string& a) const {
    for (const auto& [n, v] : attributes)
      if (n == a) return v;
    return "<missing>";
  }
  bool hasAttr(const std::string& a) const { return attr(a) != "<missing>"; }
  std::vector<const XmlElement*> all(const std::string& child) const {
    std::vector<const XmlElement*> out;
    for (const auto& c : children)
      if (c.name == child) out.push_back(&c);
    return out;
  }
  std::vector<std::string> childNames() const {
    std::vector<std::string> out;
    for (const auto& c : children) out.push_back(c.name);
    return out;
  }
};

// The document's root element; fails the test when the reader finds the
// document ill-formed.
inline XmlElement ReadXmlDocument(const QByteArray& doc) {
  QXmlStreamReader r(doc);
  std::vector<XmlElement> stack;
  XmlElement root;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      XmlElement e;
      e.name = r.name().toString().toStdString();
      for (const auto& a : r.attributes())
        e.attributes.emplace_back(a.name().toString().toStdString(), a.value().toString().toStdString());
      stack.push_back(std::move(e));
    } else if (r.isCharacters() && !stack.empty()) {
      stack.back().text += r.text().toString().toStdString();
    } else if (r.isEndElement()) {
      XmlElement e = std::move(stack.back());
      stack.pop_back();
      if (!e.children.empty()) e.text.clear();  // the line breaks between rows
      if (stack.empty()) root = std::move(e);
      else stack.back().children.push_back(std::move(e));
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return root;
}

// The lines of a document (CR LF ends each).
inline std::vector<std::string> XmlDocumentLines(const QByteArray& doc) {
  std::vector<std::string> lines;
  const std::string s = doc.toStdString();
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t end = s.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(s.substr(at));
      break;
    }
    lines.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

struct XmlExportFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;  // a dialog a case did not script fails it

  void SetUp() override {
    FormatAllFiles(t, folder.path());
    line(8, " 12 ");  // one judge a debate, two divisions
    t.DivisionCount = 2;
    line(4, "Open Policy");
    line(5, "Novice");
    t.DivisionSettings(1, 3) = 2;
    t.DivisionSettings(2, 3) = 2;
    t.DivisionSettings(1, 5) = 30;
    t.CurrentDivision = 1;
  }
  void line(int n, const std::string& text) { t.TournLines[n] = Left(text, 40); }
  // The round plan letters of one division.
  void plan(int division, const std::string& letters) {
    std::string l = Left(t.TournLines[10], 40);
    l.replace(static_cast<std::size_t>((division - 1) * 10), letters.size(), letters);
    line(10, l);
  }
  void firstElim(int division, char letter) {
    std::string l = Left(t.TournLines[13], 40);
    l[static_cast<std::size_t>(division - 1)] = letter;
    line(13, l);
  }
  void elimBlocks(int division, const std::string& letters) {
    std::string l = Left(t.TournLines[14], 40);
    l.replace(static_cast<std::size_t>((division - 1) * 6), letters.size(), letters);
    line(14, l);
  }
  void team(int n, const std::string& name, int division = 1, int school = 401, const std::string& first = "",
            const std::string& second = "") {
    t.TeamName[n] = Left(name, 24);
    t.TeamDivision[n] = static_cast<Int>(division);
    t.TeamSchool[n] = static_cast<Int>(school);
    t.TeamNotes[n] = std::string(240, ' ');
    t.Speaker3Name[n] = std::string(24, ' ');
    openData(t, kTeamFile).write(n, Left(name, 32) + Left(first, 24) + Left(second, 24));
  }
  void judge(int n, const std::string& name, int school = 401) {
    t.JudgeName[n] = Left(name, 16);
    t.JudgeSchool[n] = static_cast<Int>(school);
  }
  QByteArray build(const std::string& site = "Other") { return BuildXmlExport(t, site); }
  XmlElement doc(const std::string& site = "Other") { return ReadXmlDocument(build(site)); }
};

}  // namespace kalv::test
