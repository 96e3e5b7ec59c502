/*
 * Reads number ranges and team names, formats speakers, dates and list copies, and lays lines of
 * text out on a page. ColumnFlow keeps the column and its top between calls and takes the current
 * height from the printer, so its owner prints the heading and sets the font before constructing
 * it. WrapToWidth measures in the printer's current font too, so its pieces hold only for that
 * font.
 */
#include "printouts/RegPrintShared.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/print/WrapWords.h"
#include "data/Records.h"

namespace kalv {

bool IsListedName(const std::string& name) {
  const std::string n = Trim(name);
  return !n.empty() && n != "0";
}

void ReadNumberRange(int highest, const std::string& startText, const std::string& endText, int& first, int& last) {
  highest = std::clamp(highest, 1, kMaxEntity);
  // Limiting the value to a billion either way before the cast keeps it within what the integer
  // holds; the real limits come after.
  auto value = [](const std::string& s) {
    return static_cast<long long>(std::clamp(std::nearbyint(Val(s)), -1e9, 1e9));
  };
  long long s = value(startText), e = value(endText);
  if (s == 0) s = 1;
  if (e == 0) e = highest;
  s = std::clamp<long long>(s, 1, highest);
  e = std::clamp<long long>(e, 1, highest);
  // With 120 as the highest, "50" and "30" give 30 to 30, while "0" and "500" give 1 to 120.
  if (e < s) s = e;
  first = static_cast<int>(s);
  last = static_cast<int>(e);
}

bool FirstDivisionHasThreePersons(const Tournament& t) { return Col(t.TournLines[9], 7) == '3'; }

TeamSpeakerNames ReadTeamSpeakerNames(const Tournament& t, int team) {
  TeamSpeakerNames n;
  if (team < 1 || team > kMaxEntity) return n;
  const std::string rec = openData(t, kTeamFile).read(team);
  n.storedName = Field(rec, 1, 24);
  n.first = Trim(Field(rec, 33, 24));
  n.second = Trim(Field(rec, 57, 24));
  return n;
}

std::string SpeakersPart(const std::string& first, const std::string& second, const std::string& third,
                         const std::string& separator) {
  std::string part;
  if (!third.empty()) part = first + separator + second + separator + third;
  else if (!second.empty()) part = first + " & " + second;
  else part = first;
  return Trim(part).empty() ? std::string() : " (" + part + ")";
}

std::string RegDateText(const QDateTime& when) { return when.date().toString("MM-dd-yyyy").toStdString(); }
std::string RegTimeText(const QDateTime& when) { return when.time().toString("HH:mm:ss").toStdString(); }

void WriteListTextCopy(const std::string& path, const std::vector<std::string>& lines) {
  // A save of its own (or a part of the open one), so that a kill or a power
  // cut leaves the old copy or the new one whole.
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  writeFileBytes(path, bytes);
}

NameListLayout NameListLayoutFor(int entries) {
  if (entries < 50) return {18, 2};
  if (entries < 70) return {14, 2};
  return {12, 3};
}

std::vector<double> NameColumnXs(double width, int columns) {
  std::vector<double> xs;
  // On a width of 12000 with two columns the positions are 360 + 360 = 720 and 360 + 6360 = 6720.
  for (int c = 0; c < columns; ++c) xs.push_back(0.03 * width + std::nearbyint(0.03 * width + c * width / columns));
  return xs;
}

void UsePlainPageHeader(Tournament& t) {
  t.ScratchTexts[14].clear();
  t.ScratchTexts[16].clear();
  t.ListCursor = 0;
}

ColumnFlow::ColumnFlow(Printer& p, std::vector<double> columnXs, std::function<void()> startPage)
    : p_(p), xs_(std::move(columnXs)), startPage_(std::move(startPage)) {
  restartColumns();
}

void ColumnFlow::restartColumns() {
  top_ = std::nearbyint(p_.currentY());
  column_ = 0;
}

bool ColumnFlow::fits(const std::string& line) const {
  return p_.currentY() + p_.textHeight(line) + 0.06 * p_.height() <= p_.height();
}

void ColumnFlow::print(const std::string& line) {
  if (!fits(line)) {
    if (column_ + 1 < xs_.size()) {
      ++column_;
      p_.setCurrentY(top_);
    } else {
      // The new top is read after startPage has printed its header, and the column goes back to
      // the first, so startPage may also call setColumns.
      p_.newPage();
      startPage_();
      restartColumns();
    }
  }
  p_.setCurrentX(xs_[column_]);
  p_.printLine(line);
}

namespace {

// Pieces of a word no wider than `width` each (at least one character).
void cutWord(const Printer& p, const std::string& word, double width, std::vector<std::string>& out) {
  std::string piece;
  for (char c : word) {
    // The test for an empty piece lets one character through even when it alone is wider than the
    // width; without it empty pieces would be stored.
    if (!piece.empty() && p.textWidth(piece + c) > width) {
      out.push_back(piece);
      piece.clear();
    }
    piece += c;
  }
  if (!piece.empty()) out.push_back(piece);
}

}  // namespace

std::vector<std::string> WrapToWidth(const Printer& p, const std::string& text, double width, double hardWidth) {
  std::vector<std::string> pieces;
  for (const std::string& line : WrapWords(text, width, p, LastWord::StaysOnLine)) {
    // A line wider than `width` but within `hardWidth` stays whole.
    if (p.textWidth(line) > hardWidth) cutWord(p, line, hardWidth, pieces);
    else pieces.push_back(line);
  }
  return pieces;
}

}  // namespace kalv
