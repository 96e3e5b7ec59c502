/*
 * Prints the ranked teams of the current division as order pages, pod pages, a qualifier list and
 * a posting list, and exports the order as comma-separated text. The last standings run must have
 * filled the ranks, which are read through TeamAtRank. The order and top team pages share
 * RankedLines; the pod pages repeat its loop with a filter. The two alphabetical lists instead
 * sort names with the team number attached, then use that number to get back to the team. Each
 * printout ends its own document.
 */
#include "results/TeamOrderPrint.h"

#include <cmath>

#include "data/Codec.h"
#include "data/OfferedSaveDialog.h"
#include "data/PageHeaders.h"
#include "data/RecordFile.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

void TeamOrderHeader(Tournament& t, Printer& p, const std::string& title) {
  t.ScratchTexts[4] = title;
  t.ScratchTexts[14] = "24";
  PrintPageHeader(t, p);
}

void Body(Printer& p, double size) {
  p.setFontSize(size);
  p.setFontBold(false);
}

// Prints on the current line and does not end it, so the caller adds the line end. A zero value
// prints as empty text, leaving its column blank.
void Values(Tournament& t, Printer& p, const ColumnGrid& g, int team, int columns) {
  for (int i = 1; i <= columns; ++i) {
    p.setCurrentX(g.column(i));
    p.printInline(PictureText(ValueOf(t.TeamTieValues(team, i))));
  }
}

// The starting part of the team order and the pod pages.
ColumnGrid StartTeamPages(Tournament& t, Printer& p, const std::string& title) {
  // The orientation comes first because the grid is computed from the page width.
  p.setOrientation(Orientation::Portrait);
  StartStandingsPage(t, p, title, 9);
  return TeamGrid(p);
}

// Must run before the caller sets its print position, because a new page with header and headings
// moves it. The line that did not fit is then printed by the caller.
void TeamBreak(Tournament& t, Printer& p, const ColumnGrid& g, const std::string& line, const std::string& title,
               int columns) {
  if (!NeedsNewPage(p, line)) return;
  p.newPage();
  StartStandingsPage(t, p, title, 9);
  PrintHeadingLine(p, g, TeamTieLetters(t), columns, false);
}

// A box of "20" with 14 ranked teams gives 14; a blank box gives 0, which prints headings without
// teams.
int Limit(const Tournament& t, const TeamPrintOptions& o) { return std::min(LimitOf(o.limit), RankedTeams(t)); }

// The ranked lines of the team order and the top teams page: ranks 1..last,
// lines cut at `cut`, `columns` values, an extra half line after each rank up
// to 64 and a further one after ranks 8, 16, 32 and 64.
void RankedLines(Tournament& t, Printer& p, const std::string& title, int columns, int last, std::size_t cut,
                 bool schools) {
  t.SelectedIndex = static_cast<Int>(columns);
  ColumnGrid g = StartTeamPages(t, p, title);
  PrintHeadingLine(p, g, TeamTieLetters(t), columns, false);
  const double h = std::round(p.textHeight("TEST") / 2);
  for (int r = 1; r <= last; ++r) {
    const int team = TeamAtRank(t, r);
    // A rank without a team is passed over, which also covers a `last` beyond the ranked teams.
    // The printed number is the rank itself, so later lines keep theirs.
    if (team == 0) continue;
    const std::string line = TeamLine(t, team, r, schools, cut);
    TeamBreak(t, p, g, line, title, columns);
    p.setCurrentX(p.width() * 0.02);
    p.printInline(line);
    Values(t, p, g, team, columns);
    p.printLine();
    if (r <= 64) p.setCurrentY(p.currentY() + h);
    if (r == 8 || r == 16 || r == 32 || r == 64) p.setCurrentY(p.currentY() + h);
  }
  p.endDoc();
}

}  // namespace

void PrintTeamOrder(Tournament& t, Printer& p, const TeamPrintOptions& o) {
  // Leaves before the printer is touched, so no document is produced.
  if (LimitIsZero(o.limit)) return;
  RankedLines(t, p, "Prelim Contestants", 8, Limit(t, o), 65, o.schools);
}

void PrintPodOrder(Tournament& t, Printer& p, const TeamPrintOptions& o, int pod) {
  if (LimitIsZero(o.limit)) return;
  const std::string title = "Prelim Contestants";
  ColumnGrid g = StartTeamPages(t, p, title);
  Body(p, 14);
  p.setCurrentX(p.width() * 0.02);
  p.printLine("Team Order for Pod " + CStr(pod));
  p.printLine();
  Body(p, 9);
  t.SelectedIndex = 8;
  g = TeamGrid(p);
  PrintHeadingLine(p, g, TeamTieLetters(t), 8, false);
  // The limit counts ranks of the whole division, not lines of the pod: with 20, the page holds
  // those of the top 20 teams that are in this pod.
  const int last = Limit(t, o);
  int count = 0;
  for (int r = 1; r <= last; ++r) {
    const int team = TeamAtRank(t, r);
    if (team == 0 || t.TeamRating[team] != pod) continue;
    // Lines are numbered within the pod, so teams ranked 3, 7 and 12 appear as 1, 2 and 3.
    const std::string line = TeamLine(t, team, ++count, o.schools, 65);
    TeamBreak(t, p, g, line, title, 8);
    p.setCurrentX(p.width() * 0.02);
    p.printInline(line);
    Values(t, p, g, team, 8);
    p.printLine();
  }
  p.endDoc();
}

// A pod without teams still gets its document, with header and headings only.
void PrintPodOrders(Tournament& t, Printer& p, const TeamPrintOptions& o) {
  for (int pod = 1; pod <= 4; ++pod) PrintPodOrder(t, p, o, pod);
}

// The counts go beyond the bracket size, as with 20 for octafinals of 16 teams, so the teams just
// below the cut are listed too.
int TopTeamCount(char letter) {
  switch (letter) {
    case 'T': return 70;
    case 'D': return 35;
    case 'O': return 20;
    case 'Q': return 12;
    case 'S':
    case 'F': return 5;
    default: return 0;
  }
}

int BracketPlaces(char letter) {
  const int level = ElimLevelOfLetter(letter);
  return level == 0 ? 0 : 2 * ElimDebateCount(level);
}

void PrintTopTeams(Tournament& t, Printer& p, const TeamPrintOptions& o) {
  // The count comes from the division's first elimination round, and the limit box plays no part.
  // With 28 ranked teams and a count of 35, the title still says 35 above 28 lines.
  const int n = TopTeamCount(FirstElimLetter(t, t.CurrentDivision));
  RankedLines(t, p, "Top " + CStr(n) + " Prelim Contestants", 5, n, 55, o.schools);
}

void PrintElimQualifiers(Tournament& t, Printer& p, const TeamPrintOptions& o) {
  const int places = BracketPlaces(FirstElimLetter(t, t.CurrentDivision));
  t.SortList5.clear();
  for (int place = 1; place <= places; ++place) {
    const int team = TeamAtRank(t, place);
    // Stops at the first excluded place instead of skipping it, so no lower seed can follow.
    if (o.fillRule != 0 && FillRuleExcludes(t, o.fillRule, place, team)) break;
    // The name makes the list alphabetical and the number behind it identifies the team. The cut
    // to 47 affects sorting only, as the full name is printed from TeamName.
    t.SortList5.add(Left(Trim(t.TeamName[team]), 47) + R3(team));
  }
  t.SortList5.sortAscending();
  const double gap = std::round(p.textHeight("TEST") * 0.2);
  TeamOrderHeader(t, p, "Qualifiers for Elimination Rounds");
  const double top = std::round(p.currentY());
  const double second = std::round(p.width() / 2);
  Body(p, 12);
  const int n = t.SortList5.count;
  double offset = 0;
  for (int i = 1; i <= n; ++i) {
    const int team = t.SortList5.itemNumber(i);
    if (team < 1 || team > kMaxEntity) continue;
    std::string entry = Trim(t.TeamName[team]) + TeamSpeakerText(t, team);
    if (o.schools) entry += SchoolSuffix(t, team);
    if (NeedsNewPage(p, entry)) {
      // In a list of more than 32 entries, a full first column continues at the top of the same
      // page, from 0.55 of the width.
      p.setCurrentY(top);
      offset = second;
    }
    // Up to 32 entries form a single column, indented to a quarter of the width (0.05 + 0.2).
    if (n < 33) offset = std::round(p.width() * 0.2);
    if (n > 32) p.setFontSize(9);
    p.setCurrentX(p.width() * 0.05 + offset);
    p.printLine(entry);
    if (n < 16) p.printLine();
    p.setCurrentY(p.currentY() + gap);
  }
  p.endDoc();
}

// Lists every ranked team by name; neither the limit nor the fill rule applies.
void PrintPostingList(Tournament& t, Printer& p, const TeamPrintOptions& o) {
  t.SortList6.clear();
  for (int r = 1; r <= RankedTeams(t); ++r) {
    const int team = TeamAtRank(t, r);
    if (team != 0) t.SortList6.add(t.TeamName[team] + R3(team));
  }
  t.SortList6.sortAscending();
  // Uses CurrentRound, not ThroughRound: a CurrentRound of 5 gives "After Round 4".
  const std::string title = "Prelim Contestant Records After Round " + CStr(t.CurrentRound - 1);
  auto body = [&p] {
    p.setFontSize(12);
    p.setFontName("Arial");
    p.setFontBold(false);
  };
  p.setOrientation(Orientation::Portrait);
  TeamOrderHeader(t, p, title);
  body();
  const double right = p.width() * 0.13, text = p.width() * 0.15;
  for (int i = 1; i <= t.SortList6.count; ++i) {
    const int team = t.SortList6.itemNumber(i);
    if (team < 1 || team > kMaxEntity) continue;
    // WorkTable is read as it stands, so the records must have been put there before this
    // printout.
    const std::string record = CStr(t.WorkTable(team, 1)) + "-" + CStr(t.WorkTable(team, 0));
    std::string line = Trim(t.TeamName[team]) + TeamSpeakerText(t, team);
    if (o.schools) line += SchoolSuffix(t, team);
    if (NeedsNewPage(p, line)) {
      p.newPage();
      TeamOrderHeader(t, p, title);
      body();
    }
    // Subtracting the text width right-aligns the records: they end at 0.13 of the width, just
    // before the names at 0.15.
    p.setCurrentX(right - p.textWidth(record));
    p.printInline(record);
    p.setCurrentX(text);
    p.printLine(line);
    p.setCurrentY(p.currentY() + p.height() * 0.003);
  }
  p.endDoc();
}

std::vector<std::string> TeamOrderCsvLines(const Tournament& t, const TeamPrintOptions& o) {
  std::vector<std::string> lines;
  if (LimitIsZero(o.limit)) return lines;
  const std::string letters = TeamTieLetters(t);
  std::string heading = QuotedField(" ") + ",";
  for (int i = 1; i <= 8; ++i) heading += QuotedField(TeamHeading(Col(letters, i))) + ",";
  lines.push_back(heading);
  const int limit = Limit(t, o);
  for (int r = 1; r <= limit; ++r) {
    const int team = TeamAtRank(t, r);
    if (team == 0) continue;
    // The names are made formula safe inside TeamLine, because once joined behind the rank number
    // they no longer begin the text.
    std::string row = QuotedField(TeamLine(t, team, r, o.schools, 65, true)) + ",";
    for (int i = 1; i <= 8; ++i) row += QuotedField(PictureText(ValueOf(t.TeamTieValues(team, i)))) + ",";
    lines.push_back(row);
  }
  return lines;
}

bool ExportTeamOrderCsv(Tournament& t, DialogService& dialogs, const TeamPrintOptions& o) {
  if (LimitIsZero(o.limit)) return false;
  t.SelectedIndex = 8;
  const std::string offered = "TeamOrderD" + CStr(t.CurrentDivision);
  std::optional<std::string> path = SaveFileOffered(dialogs, "Save the team order as", "", offered);
  if (!path || path->empty()) return false;
  // Cancelling or refusing to replace leaves both the file and ChosenFilePath as they were.
  if (fileExists(*path) && !dialogs.askYesNo(*path + " already exists. Do you want to replace it?", Icon::Question))
    return false;
  t.ChosenFilePath = *path;
  writeTextLines(*path, TeamOrderCsvLines(t, o));
  return true;
}

}  // namespace kalv::results
