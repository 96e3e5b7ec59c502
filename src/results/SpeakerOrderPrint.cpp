/*
 * Prints the preliminary speakers in standings order, as a full list with a text file beside it or
 * as shorter lists. SpeakerAt turns a place into a team and speaker, and SpeakerRow prints that
 * line and starts a new page when needed. PrintSpeakerOrder has its own loop, while the top-ten,
 * top-twenty and side lists share ShortList and differ in count, lock and spacing.
 */
#include "results/SpeakerOrderPrint.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

// Team 0 means that the place holds no usable speaker; callers skip it.
struct Speaker {
  int team = 0, speaker = 1;
};

// In the last index of SpeakerOrder, 0 selects the table by place: entry 0 is the team, entry 1
// the speaker. A stored speaker of 0 is read as the first one. Places outside the table and
// numbers out of range give the empty Speaker.
Speaker SpeakerAt(const Tournament& t, int place) {
  if (place < 1 || place > StandingsTables::kSpeakerPlaces) return {};
  Speaker s{t.SpeakerOrder(place, 0, 0), t.SpeakerOrder(place, 1, 0)};
  if (s.speaker == 0) s.speaker = 1;
  if (s.team < 1 || s.team > kMaxEntity || s.speaker > 3) return {};
  return s;
}

// The cap keeps a longer sort list from asking for places the table does not have.
int SpeakerCount(const Tournament& t) { return std::min(t.SortList6.count, StandingsTables::kSpeakerPlaces); }

float SpeakerValue(const Tournament& t, const Speaker& s, int column) {
  return ValueOf(t.SpeakerTieValues(s.team, column, s.speaker));
}

// One line of a speaker printout: the place, the text, the values.
void SpeakerRow(Tournament& t, Printer& p, const ColumnGrid& g, int columns, const std::string& title, double size,
                const std::string& place, double textX, const std::string& text, const Speaker& s) {
  // Tested before anything of the row is printed, so a row is not begun on one page and continued
  // on the next. The new page repeats the title and headings.
  if (NeedsNewPage(p, text)) {
    p.newPage();
    StartStandingsPage(t, p, title, size);
    PrintHeadingLine(p, g, SpeakerTieLetters(t), columns, true);
  }
  p.setCurrentX(g.x0 - 0.01 * p.width());
  p.printInline(place);
  p.setCurrentX(textX);
  p.printInline(text);
  for (int c = 1; c <= columns; ++c) {
    p.setCurrentX(g.column(c));
    p.printInline(PictureText(SpeakerValue(t, s, c)));
  }
  p.printLine();
}

enum class Spacing { TopTen, TopTwenty, Side };

// The pages of five columns in 12 points: the top ten and top twenty pages
// and the side lists. `lock` 0 takes positions 1..count, 1 or 2 the speakers
// of the teams with that lock.
void ShortList(Tournament& t, Printer& p, const SpeakerPrintOptions& o, const std::string& title, int count, int lock,
               Spacing spacing) {
  // Set to the number of columns, as PrintSpeakerOrder does with 8, before the page is started.
  t.SelectedIndex = 5;
  p.setOrientation(Orientation::Portrait);
  StartStandingsPage(t, p, title, 12);
  ColumnGrid g = SpeakerGrid(p, 5);
  PrintHeadingLine(p, g, SpeakerTieLetters(t), 5, true);
  const double textX = g.x0 + (lock == 0 ? 0.02 : 0.07) * p.width();
  int printed = 0;
  for (int place = 1; place <= count; ++place) {
    Speaker s = SpeakerAt(t, place);
    if (s.team == 0) continue;
    if (lock != 0 && t.FourPersonLock[s.team] != lock) continue;
    ++printed;
    std::string text = SpeakerName(t, s.team, s.speaker) + " (" + SpeakerTeamText(t, s.team, o.schools) + ")";
    // Keeps the parenthesis closed after a cut: a text of 60 characters becomes its first 52 and
    // ")".
    if (text.size() > 52) text = text.substr(0, 52) + ")";
    // The top lists show the standings place, so a skipped place leaves a gap in the numbers. A
    // side list counts its own lines: speakers at places 2, 5 and 9 are numbered 1, 2 and 3.
    SpeakerRow(t, p, g, 5, title, 12, CStr(lock == 0 ? place : printed) + ".", textX, text, s);
    // Side lists get one gap after the tenth printed line. The top ten has two blank lines after
    // each speaker, the top twenty one, with another after place 10.
    if (spacing == Spacing::Side) {
      if (printed == 10) p.printLine();
    } else if (spacing == Spacing::TopTen) {
      p.printLine();
      p.printLine();
    } else {
      p.printLine();
      if (place == 10) p.printLine();
    }
  }
  p.endDoc();
}

}  // namespace

// The third speaker's name has a field of its own; the other two come out of ReadSpeakerNames. A
// team number out of range gives an empty name.
std::string SpeakerName(const Tournament& t, int team, int speaker) {
  if (team < 1 || team > kMaxEntity) return {};
  if (speaker == 3) return Trim(t.Speaker3Name[team]);
  SpeakerNames n = ReadSpeakerNames(t, team);
  return speaker == 2 ? n.second : n.first;
}

std::string SpeakerTeamText(const Tournament& t, int team, bool schools) {
  std::string text = Trim(t.TeamName[team]);
  if (schools) text += " -- " + SchoolOf(t, team);
  return text;
}

// Returns the lines of the text file, also when the printer failed and no file was written.
std::vector<std::string> PrintSpeakerOrder(Tournament& t, Printer& p, const SpeakerPrintOptions& o) {
  const std::string title = "Prelim Speakers in Order";
  t.SelectedIndex = 8;
  p.setOrientation(Orientation::Portrait);
  StartStandingsPage(t, p, title, 10);
  ColumnGrid g = SpeakerGrid(p, 8);
  // A negative limit prints nobody, and one above the number of ranked speakers stops at the last
  // of them.
  const int n = std::min(std::max(LimitOf(o.limit), 0), SpeakerCount(t));
  PrintHeadingLine(p, g, SpeakerTieLetters(t), 8, true);
  std::vector<std::string> file;
  for (int place = 1; place <= n; ++place) {
    Speaker s = SpeakerAt(t, place);
    if (s.team == 0) continue;
    const std::string name = SpeakerName(t, s.team, s.speaker);
    const std::string team = SpeakerTeamText(t, s.team, o.schools);
    std::string text = name + " (" + team + ")";
    // At most 46 characters are printed, the closing parenthesis included. The text file line
    // below uses the name and team before this cut.
    if (text.size() > 46) text = text.substr(0, 45) + ")";
    SpeakerRow(t, p, g, 8, title, 10, CStr(place) + ".", g.x0 + 0.02 * p.width(), text, s);
    std::string line = CStr(place) + ".;" + SpreadsheetName(name) + ";" + SpreadsheetName(team);
    for (int c = 1; c <= 8; ++c) line += ";" + PictureText(SpeakerValue(t, s, c));
    file.push_back(line);
    // The first twenty are double-spaced, with a further blank line after places 10 and 20; from
    // 21 on the lines are single-spaced.
    if (place <= 20) p.printLine();
    if (place == 10 || place == 20) p.printLine();
  }
  p.endDoc();
  // A run whose printer could not be opened leaves no text file either.
  if (p.failed()) return file;
  const int d = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  writeTextLines(t.dataPath("SpeakerListD" + CStr(d) + ".txt"), file);
  return file;
}

void PrintTopTenSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o) {
  ShortList(t, p, o, "Top Ten Speakers", std::min(10, SpeakerCount(t)), 0, Spacing::TopTen);
}

void PrintTopTwentySpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o) {
  ShortList(t, p, o, "Top Twenty Speakers", std::min(20, SpeakerCount(t)), 0, Spacing::TopTwenty);
}

// The count covers every place, because the lock is tested inside the loop: a smaller count would
// limit the places looked at, not the speakers printed.
void PrintAffSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o) {
  ShortList(t, p, o, "Affirmative Speakers in Order", SpeakerCount(t), 1, Spacing::Side);
}

void PrintNegSpeakers(Tournament& t, Printer& p, const SpeakerPrintOptions& o) {
  ShortList(t, p, o, "Negative Speakers in Order", SpeakerCount(t), 2, Spacing::Side);
}

}  // namespace kalv::results
