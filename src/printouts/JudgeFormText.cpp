/*
 * Supplies the text and layout pieces shared by the form printers. PrintFormTitle sets the fonts
 * and leaves the print position below the title. ReadTeamRecords loads the records in one go, and
 * a caller passes them on to TeamNameWithSpeakers team by team. PrintParagraphs joins
 * FourParagraphs with the word wrapping.
 */
#include "printouts/JudgeFormText.h"

#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "entry/EntryCommon.h"

namespace kalv {

std::string DivisionTitlePart(const Tournament& t, int division) {
  static const char* const kWords[] = {"", "One", "Two", "Three", "Four"};
  if (division < 1 || division > kMaxDivision) return "";
  std::string part = std::string(" For Division ") + kWords[division];
  const std::string name = Trim(t.TournLines[3 + division]);
  if (!name.empty()) part += ": " + name;
  return part;
}

void PrintFormTitle(const Tournament& t, Printer& p, const std::string& title) {
  p.setFontName("Times New Roman");
  p.setFontSize(24);
  p.setFontBold(true);
  // The font is already set here because the widths used for centring depend on it.
  const double half = std::round(p.width()) / 2;
  const std::string name = Trim(t.TournLines[1]);
  p.moveTo(half - p.textWidth(name) / 2, 0.02 * p.height());
  p.printLine(name);
  p.setFontSize(18);
  if (!Trim(title).empty()) {
    p.setCurrentX(half - p.textWidth(title) / 2);
    p.printLine(title);
  }
  p.setFontBold(false);
  p.setFontSize(9);
}

std::string SpeakersText(const Tournament& t, int team, const std::string& teamRecord) {
  const std::string s1 = Trim(Field(teamRecord, 33, 24));
  const std::string s2 = Trim(Field(teamRecord, 57, 24));
  std::string s3;
  if (Col(t.TournLines[9], 7) == '3' && team >= 1 && team <= kMaxEntity) s3 = Trim(t.Speaker3Name[team]);
  if (!s3.empty()) return s1 + "/" + s2 + "/" + s3;
  if (!s2.empty()) return s1 + " & " + s2;
  return s1;
}

std::string TeamNameWithSpeakers(const Tournament& t, int team, const std::string& teamRecord) {
  std::string text = team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string();
  const std::string speakers = SpeakersText(t, team, teamRecord);
  if (!speakers.empty()) text += " (" + speakers + ")";
  return text;
}

std::array<std::string, kEnt> ReadTeamRecords(const Tournament& t) {
  std::array<std::string, kEnt> records;
  // One block holds all records; team n starts at character (n - 1) * length + 1. Index 0 of the
  // result stays empty so that team numbers index it directly.
  const std::string block = openData(t, kTeamFile).readBlock(1, kMaxEntity);
  for (int team = 1; team <= kMaxEntity; ++team)
    records[static_cast<std::size_t>(team)] = Field(block, (team - 1) * kTeamFile.length + 1, kTeamFile.length);
  return records;
}

std::array<std::string, 4> FourParagraphs(const std::string& text) {
  std::array<std::string, 4> out;
  std::size_t k = 0, start = 0;
  while (k < out.size() && start <= text.size()) {
    std::size_t brk = text.find_first_of("\r\n", start);
    const std::size_t end = brk == std::string::npos ? text.size() : brk;
    out[k++] = text.substr(start, end - start);
    if (brk == std::string::npos) break;
    // A break is a carriage return with its line feed, or either alone.
    start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  return out;
}

double PrintParagraphs(Printer& p, const std::string& text, double left, double limit, LastWord last) {
  double below = p.currentY();
  for (const std::string& paragraph : FourParagraphs(text)) {
    const std::string trimmed = Trim(paragraph);
    if (trimmed.empty()) {
      p.printLine();
      continue;
    }
    for (const std::string& line : WrapWords(trimmed, limit, p, last)) {
      // A line that does not fit is skipped without moving down, so later lines of the same height
      // are skipped too.
      if (p.currentY() + p.textHeight(line) >= 0.97 * p.height()) continue;
      p.setCurrentX(left);
      p.printLine(line);
      // Updated for printed text alone, so blank paragraphs at the end do not lower the returned
      // height.
      below = p.currentY();
    }
  }
  return below;
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4. Values of 1e15 or more in size, and
// values that are not numbers, give 0, which keeps the cast within range.
long long BoxWhole(const std::string& box) {
  const double v = std::nearbyint(ReadDecimal(box));
  return std::fabs(v) < 1e15 ? static_cast<long long>(v) : 0;
}

}  // namespace kalv
