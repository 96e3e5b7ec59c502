/*
 * Builds the quads printouts as fixed-width text lines first and then lays them out on a Printer
 * or in a text copy. The line builders walk the debates or positions, put one string per entry
 * into the shared SortList6, sort it and copy the result out, so a call overwrites what that list
 * held before. Sorting compares whole strings, so the field placed first decides the order, and
 * fields are cut out again by their position afterwards. Widths and cut positions therefore have
 * to change together.
 */
#include "elims/QuadsPrint.h"

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/print/Printer.h"
#include "elims/QuadsBallot.h"
#include "printouts/JudgeFormText.h"
#include "printouts/RegPrintShared.h"

namespace kalv::elims {

namespace {

// PrintQuadsPairing repeats these two widths as plain numbers in its cut positions, so a change
// here must be carried over there.
constexpr int kQuadsTeamField = 25;
constexpr int kQuadsNameField = 17;

// Left gives the field its full width even for a short or empty name, so a team number out of
// range becomes 25 blanks and the fields after it keep their places.
std::string QuadsTeamField(const Tournament& t, int team) {
  return Left(team >= 1 && team <= kMaxEntity ? t.TeamName[team] : std::string(), kQuadsTeamField);
}
std::string QuadsJudgeField(const Tournament& t, int judge) {
  return Left(judge >= 1 && judge <= kMaxEntity ? t.JudgeName[judge] : std::string(), kQuadsNameField);
}
std::string QuadsRoomField(const Tournament& t, int room) {
  return Left(room >= 1 && room <= kMaxEntity ? t.RoomName[room] : std::string(), kQuadsNameField);
}

// The two teams of debate u in printed order: the upper team first only when
// its side is 1.
std::pair<int, int> QuadsListedTeams(const Tournament& t, int u) {
  // A side that is not set counts like side 2 here: the lower team is then listed first.
  const int upper = QuadsTeamAt(t, u), lower = QuadsTeamAt(t, QuadsOpposite(u));
  return t.DebateSide(u, kQuadsRound) == 1 ? std::make_pair(upper, lower) : std::make_pair(lower, upper);
}

// The title centred with its top one title height below the top of the
// page in 12-point bold Arial; then 9 point, not bold, and one empty line.
void PrintQuadsTitle(Printer& p, const std::string& title) {
  p.setFontName("Arial");
  p.setFontSize(12);
  p.setFontBold(true);
  // Height and width are measured in the current font, so the font calls have to come first.
  p.setCurrentY(p.textHeight(title));
  p.setCurrentX(Rnd(p.width() / 2) - p.textWidth(title) / 2);
  p.printLine(title);
  p.setFontSize(9);
  p.setFontBold(false);
  p.printLine();
}

}  // namespace

std::string QuadsPageTitle(const Tournament& t, const std::string& start) {
  std::string title = Trim(t.TournLines[1]) + " -- QUADS";
  const int division = QuadsPlayingDivision(t);
  const std::string name = Trim(t.TournLines[3 + division]);
  if (!name.empty()) title += " -- Div: " + name;
  title = UCase(title);
  if (!Trim(start).empty()) title += "     Start: " + Trim(start);
  return title;
}

void PrintQuadsPageHeader(const Tournament& t, Printer& p, const std::string& start) {
  PrintQuadsTitle(p, QuadsPageTitle(t, start));
}

std::vector<std::string> QuadsPairingLines(Tournament& t) {
  t.SortList6.clear();
  for (int u = 1; u <= kQuadsDebates; ++u) {
    if (!QuadsDebatePlayed(t, u)) continue;
    const auto [first, second] = QuadsListedTeams(t, u);
    std::string line =
        QuadsTeamField(t, first) + QuadsTeamField(t, second) + QuadsRoomField(t, t.DebateRoom(u, kQuadsRound));
    // An empty seat gives 17 blanks, so the judges of later slots stay in their own columns.
    for (int s = 1; s <= kQuadsSlots; ++s) line += QuadsJudgeField(t, QuadsSeatJudge(t, u, s));
    t.SortList6.add(line);
  }
  t.SortList6.sortAscending();
  std::vector<std::string> lines;
  for (int i = 1; i <= t.SortList6.count; ++i) lines.push_back(t.SortList6[i]);
  return lines;
}

void PrintQuadsPairing(Tournament& t, Printer& p, const std::string& start) {
  const std::vector<std::string> lines = QuadsPairingLines(t);
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  // Six columns for four headings: the last three hold the judges of slots 1-3, and "Judges"
  // stands over the first of them.
  const double columns[] = {0.005, 0.23, 0.45, 0.58, 0.73, 0.88};
  const double w = p.width();
  // The heading and the column headings, on the first page and on each page
  // a long pairing goes on to.
  auto pageHead = [&] {
    PrintQuadsPageHeader(t, p, start);
    p.setFontSize(9);
    p.setFontBold(false);
    const char* const headings[] = {"Proposition", "Opposition", "Room", "Judges"};
    const double top = p.currentY();
    for (int c = 0; c < 4; ++c) {
      p.moveTo(columns[c] * w, top);
      p.printInline(headings[c]);
    }
    p.moveTo(0, top + p.textHeight());
    p.line(0.005 * w, p.currentY(), 0.96 * w, p.currentY());
    p.setCurrentX(0);
    p.printLine();
  };
  pageHead();
  // One-based places of the fields in a pairing line: 1, then 1 + 25 = 26, 26 + 25 = 51, 51 + 17 =
  // 68 and so on to 102, whose field ends at 118.
  const int starts[] = {1, 26, 51, 68, 85, 102};
  const int widths[] = {25, 25, 17, 17, 17, 17};
  int printed = 0;
  for (const std::string& line : lines) {
    // Tested before the line is printed, so a line that would cross the bottom edge moves to a new
    // page under a repeated heading.
    if (p.currentY() + p.textHeight() > p.height()) {
      p.newPage();
      pageHead();
    }
    const double y = p.currentY();
    for (int c = 0; c < 6; ++c) {
      p.moveTo(columns[c] * w, y);
      p.printInline(Trim(Field(line, starts[c], widths[c])));
    }
    p.moveTo(0, y + p.textHeight());
    // The count runs on across pages, so the groups of three do not restart after a page break.
    if (++printed % 3 == 0) p.printLine();
  }
  p.endDoc();
}

std::vector<std::string> QuadsTextCopyLines(Tournament& t) {
  t.SortList6.clear();
  for (int u = 1; u <= kQuadsDebates; ++u) {
    if (!QuadsDebatePlayed(t, u)) continue;
    const auto [first, second] = QuadsListedTeams(t, u);
    const std::string middle =
        QuadsTeamField(t, first) + QuadsTeamField(t, second) + QuadsRoomField(t, t.DebateRoom(u, kQuadsRound));
    // The judge stands in front as the sort key and again at the end as the printed field. An
    // empty slot still yields a line; its key of 17 blanks sorts below letters, so descending
    // order puts it last.
    for (int s = 1; s <= kQuadsSlots; ++s) {
      const std::string judge = QuadsJudgeField(t, QuadsSeatJudge(t, u, s));
      t.SortList6.add(judge + middle + judge);
    }
  }
  t.SortList6.sortDescending();
  std::vector<std::string> lines;
  // Cuts off the front key: 17 of 101 characters go, leaving 84 (two teams of 25, room 17, judge
  // 17).
  for (int i = 1; i <= t.SortList6.count; ++i) lines.push_back(t.SortList6[i].substr(kQuadsNameField));
  return lines;
}

std::vector<std::string> QuadsTextCopyFile(Tournament& t) {
  const int division = QuadsPlayingDivision(t);
  std::string heading = Trim(t.TournLines[1]);
  const std::string name = Trim(t.TournLines[3 + division]);
  if (!name.empty()) heading += " -- " + name;
  std::vector<std::string> file = {
      heading, Trim(t.TournLines[2]), Trim(t.TournLines[3]), "", "SCHEDULE FOR ROUND " + CStr(kQuadsRound), ""};
  for (std::string& line : QuadsTextCopyLines(t)) file.push_back(std::move(line));
  return file;
}

void WriteQuadsTextCopy(Tournament& t) { WriteListTextCopy(t.dataPath("SchedD1"), QuadsTextCopyFile(t)); }

std::vector<std::string> QuadsQualifierEntries(Tournament& t) {
  const auto records = ReadTeamRecords(t);
  t.SortList6.clear();
  for (int p = 1; p <= kQuadsPositions; ++p) {
    const int team = QuadsTeamAt(t, p);
    // The records are indexed by team number, so an empty position is skipped before the lookup.
    if (team != 0) t.SortList6.add(TeamNameWithSpeakers(t, team, records[static_cast<std::size_t>(team)]));
  }
  t.SortList6.sortAscending();
  std::vector<std::string> entries;
  for (int i = 1; i <= t.SortList6.count; ++i) entries.push_back(t.SortList6[i]);
  return entries;
}

void PrintQuadsQualifiers(Tournament& t, Printer& p, const std::string& start) {
  const std::vector<std::string> entries = QuadsQualifierEntries(t);
  // Turns a one-based place into the zero-based index and gives an empty text past the end, which
  // lets the first page run through its 64 places with fewer teams.
  const auto entry = [&](int i) {
    return i >= 1 && i <= static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i - 1)] : std::string();
  };
  // Entries first..last in two columns of 32 from the top of the list; the
  // first page always holds its 64 places, blank where none qualify.
  const auto columns = [&](int first, int last) {
    p.setFontSize(10);
    p.setFontBold(false);
    const double top = p.currentY(), gap = 0.007 * p.height();
    for (int i = first; i <= last; ++i) {
      // Offsets 0 and 32 go back to the top. On the first page entry 33 has offset 32, so it
      // starts at the top again and the next line puts it in the right column at 0.52.
      if ((i - first) % 32 == 0) p.setCurrentY(top);
      p.setCurrentX(((i - first) < 32 ? 0.02 : 0.52) * p.width());
      p.printLine(entry(i));
      p.setCurrentY(p.currentY() + gap);
    }
  };
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  PrintQuadsPageHeader(t, p, start);
  columns(1, 64);
  p.newPage();
  PrintQuadsPageHeader(t, p, start);
  // With 64 entries or fewer the loop does not run, and the second page carries its heading alone.
  columns(65, static_cast<int>(entries.size()));
  p.endDoc();
}

std::vector<QuadsResultLine> QuadsResultLines(Tournament& t) {
  const auto records = ReadTeamRecords(t);
  const auto label = [&](int team) { return TeamNameWithSpeakers(t, team, records[static_cast<std::size_t>(team)]); };
  const auto sideText = [&](int p) { return t.DebateSide(p, kQuadsRound) == 2 ? " (Opp.) " : " (Gov.) "; };
  t.SortList6.clear();
  for (int u = 1; u <= kQuadsDebates; ++u) {
    const int upper = QuadsTeamAt(t, u);
    if (upper == 0) continue;
    const int lowerSeat = QuadsOpposite(u), lower = QuadsTeamAt(t, lowerSeat);
    std::string line, score;
    const auto [won, lost] = QuadsBallotCount(t, u);
    if (lower == 0) {
      // The ballots went to a contestant withdrawn from the lower position
      // since: the upper team does not advance.
      if (lost > won) continue;
      line = label(upper) + " Advances to Triple Octafinals";
    } else {
      if (won > lost) {
        score = CStr(won) + "-" + CStr(lost);
        line = label(upper) + sideText(u) + "defeated " + label(lower);
      } else if (lost > won) {
        score = CStr(lost) + "-" + CStr(won);
        line = label(lower) + sideText(lowerSeat) + "defeated " + label(upper);
      } else {
        // Equal counts, no ballots at all included, read as a debate still going on. The side of
        // the upper position decides which team is named first.
        const bool upperGov = t.DebateSide(u, kQuadsRound) == 1;
        line = label(upperGov ? upper : lower) + " (Gov.) debating " + label(upperGov ? lower : upper);
      }
    }
    // The sentence is brought to 120 characters with the score behind it, so the sort goes by the
    // sentence and the score can be cut off at a fixed place. A 2-1 result ends in "2-1" and two
    // blanks.
    t.SortList6.add(Left(line, 120) + Left(score, 5));
  }
  t.SortList6.sortAscending();
  std::vector<QuadsResultLine> out;
  for (int i = 1; i <= t.SortList6.count; ++i)
    out.push_back({Trim(t.SortList6[i].substr(120)), Trim(t.SortList6[i].substr(0, 120))});
  return out;
}

void PrintQuadsResults(Tournament& t, Printer& p) {
  const std::vector<QuadsResultLine> lines = QuadsResultLines(t);
  p.setOrientation(Orientation::Portrait);
  PrintQuadsTitle(p, UCase(Trim(t.TournLines[1]) + " -- QUAD RESULTS"));
  p.setFontSize(9);
  for (const QuadsResultLine& l : lines) {
    const double y = p.currentY();
    p.moveTo(0.03 * p.width(), y);
    p.printInline(l.score);
    p.moveTo(0.06 * p.width(), y);
    p.printLine(l.line);
  }
  p.endDoc();
}

}  // namespace kalv::elims
