/*
 * Prints three tournament reports: the win-loss records of one division's teams, a round's ballots
 * for proofreading, and a notice of which teams leave evidence in which building. Each works in
 * two stages, first collecting and sorting what is to be shown, then walking the result and
 * placing text by fractions of the page width. For the check sheet and the notice the first stage
 * is a separate function that only reads the tournament. The records report instead fills
 * SortList6 and ScratchTexts[4] and draws random keys, so it changes shared state. Each print
 * function ends its own document with endDoc.
 */
#include "results/PacketReports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/DebatesHeld.h"
#include "data/PageHeaders.h"
#include "results/PacketPages.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

bool ReportNumberValid(int n) { return n >= 1 && n <= kMaxEntity; }

// Prints a text whose right end is at x, staying on the line.
void ReportRightAt(Printer& p, double x, const std::string& text) {
  p.setCurrentX(x - p.textWidth(text));
  p.printInline(text);
}
void ReportLeftAt(Printer& p, double x, const std::string& text) {
  p.setCurrentX(x);
  p.printInline(text);
}

}  // namespace

// Counts records first and prints afterwards, joining the two by team number: the tally is indexed
// by it and each sort entry ends with it. Teams of other divisions, teams with StopScheduling 1
// and teams without a name get no entry.
void PrintNdtProgressReport(Tournament& t, Printer& p, const NdtReportOptions& o) {
  const int d = t.CurrentDivision;
  const int through = std::clamp<int>(t.ThroughRound, 0, kMaxRound);
  const int slots = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  struct Tally {
    int won = 0, lost = 0, ballots = 0;
  };
  std::vector<Tally> tally(kEnt);
  t.SortList6.clear();
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d || t.StopScheduling[team] == 1 || Trim(t.TeamName[team]).empty()) continue;
    Tally& x = tally[static_cast<std::size_t>(team)];
    for (int r = 1; r <= through; ++r) {
      // Such a round holds positions instead of teams, so reading it as ballots would add false
      // results to the record.
      if (IsQuadsRound(t, d, r)) continue;
      const DebateBallots b = BallotsOf(t, team, r);
      // Ballots are counted apart from rounds: with three judges, a 2-1 win adds two ballots here
      // but one round won below.
      for (int s = 1; s <= slots; ++s) x.ballots += b.decision[static_cast<std::size_t>(s - 1)] == 1;
      // The round goes by the panel's decision; a split of two judges counts
      // as a round lost here.
      if (PanelDecisionOf(b, slots) == Decision::Won) ++x.won;
      else if (RoundLost(b, slots)) ++x.lost;
    }
    const int randomKey = t.rng.randomKey();
    // Only the front of the key decides the order, by name or at random. The team number at the
    // end is what the print loop reads back through itemNumber.
    t.SortList6.add((o.alphabetical ? Left(t.TeamName[team], 24) : RightNum(randomKey, 3)) + R3(team));
  }
  t.SortList6.sortAscending();

  p.setOrientation(Orientation::Portrait);
  p.printLine();
  t.ScratchTexts[4] = "Results After Round" + Str(t.ThroughRound);
  auto header = [&] {
    PrintPageHeader(t, p);
    p.setFontBold(false);
    p.setFontSize(9);
    p.setFontSize(o.fontSize);
    p.setFontName("Arial");
  };
  header();
  const double w = 0.96 * p.width(), h = p.height();
  // Both columns of a page start at this height, so it is taken after the header and again after
  // each new page.
  double top = p.currentY(), x0 = 0;
  int inColumn = 0;
  for (int i = 1; i <= t.SortList6.count; ++i) {
    const int team = t.SortList6.itemNumber(i);
    if (!ReportNumberValid(team)) continue;
    // 39 lines a column; a column that reaches the foot of the page ends
    // early, and a full right column continues on a new page.
    if (inColumn == 39 || p.currentY() + p.textHeight("0") > h) {
      // An x0 of 0 marks the left column, so the right one is still free on this page.
      if (x0 == 0) {
        x0 = 0.5 * w;
      } else {
        p.newPage();
        header();
        top = p.currentY();
        x0 = 0;
      }
      p.setCurrentY(top);
      inColumn = 0;
    }
    const Tally& x = tally[static_cast<std::size_t>(team)];
    // Positions are offsets from the column's start: the record ends at 0.10 of the width on the
    // left and at 0.60 on the right.
    ReportRightAt(p, x0 + 0.10 * w, std::to_string(x.won) + " - " + std::to_string(x.lost));
    ReportRightAt(p, x0 + 0.15 * w, std::to_string(x.ballots));
    p.setCurrentX(x0 + 0.165 * w);
    p.printLine(Trim(t.TeamName[team]));
    p.setCurrentY(p.currentY() + 0.004 * h);
    ++inColumn;
  }
  p.endDoc();
}

// Builds one entry per ballot, not per debate: a debate with two judges gives two entries, which
// in judge order may print far apart. The key starts with the judge's or team's name and ends with
// the team number, so equal names still sort in a fixed order.
std::vector<CheckEntry> CheckSheetEntries(const Tournament& t, const CheckSheetOptions& o) {
  const int R = std::clamp(o.round, 1, kMaxRound);
  const int J = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  auto examined = [&](int team) {
    return o.allDivisions || (t.TeamDivision[team] == o.division && t.StopScheduling[team] != 1);
  };
  // A slot without a valid judge gives an empty name, so its key begins with a digit and sorts
  // ahead of names that begin with a letter.
  auto nameField = [&](int team, int slot) {
    if (o.teamOrder) return Left(t.TeamName[team], 24);
    const int judge = t.BallotJudge(team, R, slot);
    return ReportNumberValid(judge) ? Left(t.JudgeName[judge], 16) : std::string();
  };
  std::vector<CheckEntry> entries;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!examined(team)) continue;
    // Round 9 of quadruple octafinals holds positions, not teams.
    const int division = o.allDivisions ? std::clamp<int>(t.TeamDivision[team], 1, kMaxDivision) : o.division;
    if (IsQuadsRound(t, division, R)) continue;
    // Each debate through the team that lists it (the team left, where the
    // first-listed team is gone).
    if (ListsDebate(t, R, team)) {
      // The slot digit stands before the team number, so in team order the ballots of one debate
      // follow each other by slot.
      for (int s = 1; s <= J; ++s)
        entries.push_back({nameField(team, s) + static_cast<char>('0' + s) + R3(team), team, s});
    } else if (t.RoundOutcome(team, R) > 0) {
      // A bye or forfeit is listed on its own only when its debate is not
      // listed through its affirmative opponent.
      const int o2 = t.Opponent(team, R);
      // The opponent must be on side 1 and must name this team in return; a one-sided pairing does
      // not suppress the entry.
      const bool listedByOpponent =
          ReportNumberValid(o2) && examined(o2) && t.DebateSide(o2, R) == 1 && t.Opponent(o2, R) == team;
      if (!listedByOpponent) entries.push_back({nameField(team, 1) + R3(team), team, 1});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CheckEntry& a, const CheckEntry& b) { return a.key < b.key; });
  return entries;
}

// Prints each entry as a block of one or two lines, the second holding the second speakers, closed
// by a ruled line. One-person divisions drop that second line and all ranks.
void PrintRoundCheckSheet(Tournament& t, Printer& p, const CheckSheetOptions& o) {
  const int R = std::clamp(o.round, 1, kMaxRound);
  const int D = std::clamp(o.division, 1, kMaxDivision);
  const int cur = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  const bool proCon = t.CombineSpeakerNames[cur] == 1 && t.FlipCoin[cur] == 1;
  const bool onePerson = t.DivisionSettings(o.allDivisions ? 1 : D, 3) == 1;
  const std::string first = proCon ? "PRO" : "AFF", second = proCon ? "CON" : "NEG";
  const std::vector<CheckEntry> entries = CheckSheetEntries(t, o);

  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const double w = 0.96 * p.width(), h = p.height();
  std::string title = "Double Check Sheet -- Round" + Str(R);
  title += o.allDivisions ? " -- All Divisions" : " -- Div" + Str(D) + " " + Trim(t.TournLines[D + 3]);
  auto heading = [&] {
    p.setFontName("Arial");
    p.setFontSize(12);
    p.setFontBold(true);
    p.setCurrentX(0.01 * w);
    p.printLine(title);
    p.printLine();
    p.setFontSize(7);
    p.setFontBold(false);
  };
  heading();
  auto pointsText = [](float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return std::string(buf);
  };
  for (const CheckEntry& e : entries) {
    const int lister = e.team, slot = e.slot;
    // The debate's two places; where the other team is gone its place is
    // blank (no name, points or code).
    int team = lister, opp = t.Opponent(lister, R);
    // A listed debate takes its order from TeamsOfDebate, where 0 marks an empty place. Other
    // entries keep the lister first, and both numbers must be in range because they index the team
    // arrays below.
    if (ListsDebate(t, R, lister)) {
      const DebateTeams d = TeamsOfDebate(t, R, lister);
      team = d.first;
      opp = d.second;
    } else if (!ReportNumberValid(team) || !ReportNumberValid(opp)) {
      continue;
    }
    // Tested before a block starts, which leaves the last 8 percent of the page for finishing the
    // block begun just above it.
    if (p.currentY() > 0.92 * h) {
      p.newPage();
      heading();
    }
    const SpeakerNames none;
    const SpeakerNames ours = team != 0 ? ReadSpeakerNames(t, team) : none;
    const SpeakerNames theirs = opp != 0 ? ReadSpeakerNames(t, opp) : none;
    auto nameOf = [&](int who) { return who != 0 ? Trim(Left(t.TeamName[who], 18)) : std::string(); };
    const std::string teamName = nameOf(team), oppName = nameOf(opp);
    const int judge = t.BallotJudge(lister, R, slot);
    const std::string judgeText = ReportNumberValid(judge) ? Trim(Left(t.JudgeName[judge], 8)) : "";
    auto outcome = [&](int who) { return who != 0 ? t.RoundOutcome(who, R) : 0; };
    const bool teamOut = outcome(team) > 0, oppOut = outcome(opp) > 0;
    // Blank means no team, or a team with a bye or forfeit. A team that debated but has zero
    // points still shows "0.0", so a missing entry stands out from a bye.
    auto pts = [&](int who, int speaker, bool out) {
      if (who == 0) return std::string();
      return out ? std::string()
                 : pointsText(speaker == 1 ? t.Speaker1Points(who, R, slot) : t.Speaker2Points(who, R, slot));
    };
    auto rank = [&](int who, int speaker, bool out) {
      if (who == 0) return std::string();
      return out ? std::string() : CStr(speaker == 1 ? t.Speaker1Rank(who, R, slot) : t.Speaker2Rank(who, R, slot));
    };
    std::string result;
    // The decision as the first place's, read from the team left where that
    // place is gone.
    const int held = team != 0 ? team : opp;
    const int own = t.BallotDecision(held, R, slot);
    // With the first place empty, a ballot of 1 for the team left becomes 2 and prints as a win
    // for the second side. A value other than 1 or 2 leaves the result blank.
    const int decision = held == team ? own : own == 1 ? 2 : own == 2 ? 1 : 0;
    if (decision == 2) result = second + " -- " + oppName;
    if (decision == 1) result = first + " -- " + teamName;
    // These follow the ballot lines because the first place's bye or forfeit replaces their text,
    // while the second's is appended: outcomes 1 and 2 together give "AFF BYE -- NEG FFT".
    if (outcome(team) == 1) result = first + " BYE -- ";
    if (outcome(team) == 2) result = first + " FFT --";
    if (outcome(opp) == 1) result += second + " BYE";
    if (outcome(opp) == 2) result += second + " FFT";

    ReportLeftAt(p, 0.01 * w, judgeText);
    ReportLeftAt(p, 0.08 * w, teamName);
    ReportLeftAt(p, 0.22 * w, ours.first);
    ReportRightAt(p, 0.40 * w, pts(team, 1, teamOut));
    if (!onePerson) ReportLeftAt(p, 0.42 * w, rank(team, 1, teamOut));
    ReportLeftAt(p, 0.44 * w, oppName);
    ReportLeftAt(p, 0.60 * w, theirs.first);
    ReportRightAt(p, 0.78 * w, pts(opp, 1, oppOut));
    if (!onePerson) ReportLeftAt(p, 0.80 * w, rank(opp, 1, oppOut));
    p.setCurrentX(0.82 * w);
    p.printLine(result);
    if (!onePerson) {
      ReportLeftAt(p, 0.22 * w, ours.second);
      ReportRightAt(p, 0.40 * w, pts(team, 2, teamOut));
      ReportLeftAt(p, 0.42 * w, rank(team, 2, teamOut));
      ReportLeftAt(p, 0.60 * w, theirs.second);
      ReportRightAt(p, 0.78 * w, pts(opp, 2, oppOut));
      p.setCurrentX(0.80 * w);
      p.printLine(rank(opp, 2, oppOut));
    }
    p.printLine();
    p.setLineWidth(3);
    p.line(0.01 * w, p.currentY(), 0.95 * w, p.currentY());
    p.setLineWidth(0);
    p.setCurrentX(0);
    p.printLine();
  }
  p.endDoc();
}

// Always returns three lines, empty ones included. A line breaks at the first space from its 95th
// character on, and that space opens the next line: if it is the 100th character, the first line
// keeps 99. Words are never split, and text past the third line is dropped.
std::vector<std::string> NoticeInstructionLines(const std::string& text) {
  std::vector<std::string> lines(3);
  int counter = 0, number = 1;
  for (char c : text) {
    ++counter;
    if (counter > 94 && c == ' ') {
      ++number;
      counter = 1;
    }
    if (number <= 3) lines[static_cast<std::size_t>(number - 1)] += c;
  }
  return lines;
}

std::vector<std::vector<std::string>> NoticeTeamLists(const Tournament& t, const EvidenceNotice& n) {
  struct Keyed {
    std::string building, name;
  };
  std::vector<Keyed> keys;
  const double value = Val(n.round);
  // The size test keeps huge input away from the integer conversion. Anything outside rounds 1 to
  // 8 ends as three empty lists.
  const int R = std::fabs(value) < 100 ? CInt(value) : 0;
  if (R >= 1 && R <= 8) {
    const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
    for (int team = 1; team <= maxTeam; ++team) {
      const std::string name = Trim(t.TeamName[team]);
      const int room = t.DebateRoom(team, R);
      // The room number is checked before it is used as an index into RoomBuilding, so this order
      // of tests matters.
      if (name.empty() || !ReportNumberValid(room) || t.RoomBuilding[room] <= 0) continue;
      keys.push_back({CStr(t.RoomBuilding[room]), name});
    }
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyed& a, const Keyed& b) { return a.building + a.name < b.building + b.name; });
  std::vector<std::vector<std::string>> lists(3);
  for (const Keyed& k : keys)
    for (int b = 0; b < 3; ++b)
      if (Trim(n.building[b]) == k.building) lists[static_cast<std::size_t>(b)].push_back(k.name);
  return lists;
}

void PrintEvidenceStorageNotice(Tournament& t, Printer& p, const EvidenceNotice& n) {
  const std::vector<std::vector<std::string>> lists = NoticeTeamLists(t, n);
  const double w = p.width();
  const double xs[3] = {0.05 * w, 0.35 * w, 0.66 * w};
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const std::string title = "Evidence Storage for " + Trim(n.night) + " Night";
  p.setFontName("Arial");
  p.setFontSize(18);
  p.setFontBold(true);
  p.setCurrentX(w / 2 - p.textWidth(title) / 2);
  p.printLine(title);
  p.setFontBold(false);
  p.setFontSize(12);
  p.printLine();
  for (const std::string& line : NoticeInstructionLines(n.instructions)) {
    p.setCurrentX(xs[0]);
    p.printLine(line);
  }
  p.printLine();
  auto places = [&] {
    p.setFontBold(true);
    p.setFontUnderline(true);
    for (int b = 0; b < 3; ++b) ReportLeftAt(p, xs[b], Trim(n.place[b]));
    p.printLine();
    p.setFontBold(false);
    p.setFontUnderline(false);
  };
  places();
  std::size_t rows = 0;
  // The longest list sets the number of rows; shorter columns simply stay blank further down.
  for (const auto& l : lists) rows = std::max(rows, l.size());
  // Every team is listed: a building with more names than the page holds
  // continues on a new page under the storage places again.
  for (std::size_t r = 0; r < rows; ++r) {
    if (p.currentY() + p.textHeight("A") > p.height()) {
      p.newPage();
      places();
    }
    bool printed = false;
    for (int b = 0; b < 3; ++b) {
      const auto& l = lists[static_cast<std::size_t>(b)];
      if (r < l.size() && !l[r].empty()) {
        ReportLeftAt(p, xs[b], l[r]);
        printed = true;
      }
    }
    if (printed) p.printLine();
  }
  p.endDoc();
}

}  // namespace kalv::results
