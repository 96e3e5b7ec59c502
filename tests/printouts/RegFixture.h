#pragma once
// A formatted data folder for the registration printouts: schools, teams
// with their TEAM.DAT speakers, judges and rooms set straight into the
// tables, and helpers that read a recorded document back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../scheduling/SchedulingFixture.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

struct RegFixture : SchedulingFixture {
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&rec);
  Printer& p = *printer;

  void SetUp() override {
    SchedulingFixture::SetUp();
    t.TournLines[1] = "  Spring Classic";
    t.TournLines[2] = "Lincoln";
    t.TournLines[3] = "March 3-5";
  }
  void school(int n, const std::string& name, int region = 0) {
    t.SchoolName[n - 400] = Left(name, 24);
    t.SchoolRegion[n - 400] = static_cast<Int>(region);
  }
  // A team with its TEAM.DAT record (name, code, speakers, school).
  void team(int n, const std::string& name, int school = 0, int division = 1, const std::string& s1 = "",
            const std::string& s2 = "") {
    addTeam(n, school, division, 0, name);
    std::string rec = Left(name, 24) + Left(t.TeamCode[n], 8) + Left(s1, 24) + Left(s2, 24) + Spaces(3) +
                      (school > 0 ? R3(school) : Spaces(3));
    openData(t, kTeamFile).write(n, rec);
  }
  void judge(int n, const std::string& name, int school = 0) {
    t.JudgeName[n] = Left(name, 16);
    t.JudgeSchool[n] = static_cast<Int>(school);
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
  }
  void room(int n, const std::string& name) {
    t.RoomName[n] = name;
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
  void divisions(int count) { setFormat('1', count, 1); }
  void end() { p.endDoc(); }

  // The texts of the document in the order printed.
  std::vector<std::string> texts(int page = 0) const {
    std::vector<std::string> out;
    for (const auto& x : rec->texts)
      if (page == 0 || x.page == page) out.push_back(x.text);
    return out;
  }
  const PrintedText* find(const std::string& text) const { return rec->find(text); }
  bool has(const std::string& text) const { return find(text) != nullptr; }
  int count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(rec->texts.begin(), rec->texts.end(), [&](auto& x) { return x.text == text; }));
  }
  // Index in print order, -1 when missing.
  int order(const std::string& text) const {
    auto all = texts();
    auto it = std::find(all.begin(), all.end(), text);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
  }
  int pages() const { return rec->pageCount(); }
  int linesOnPage(int page, bool vertical) const {
    int n = 0;
    for (const auto& l : rec->lines) n += l.page == page && (l.x1 == l.x2) == vertical && !l.box;
    return n;
  }
  std::string fileText(const std::string& name) const { return fileBytes(t.dataPath(name)); }
};

}  // namespace kalv::test
