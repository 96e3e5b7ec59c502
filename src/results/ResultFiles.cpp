/*
 * Turns the tables of the last standings run into two plain-text files. ResultsTextLines builds
 * the first for CurrentDivision: titles, a block of lines for each team in SortList1 order, then
 * the elimination levels down to the final, with ResultsElimDebate writing the debates.
 * TransferResultsLines builds the second, walking rounds and teams and turning each listed debate
 * into one TransferLine. Both layouts go by character position, so the small field helpers must
 * return fixed widths: one wrong width shifts everything to its right.
 */
#include "results/ResultFiles.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/ElimLevels.h"
#include "data/Settings.h"
#include "printouts/RegPrintShared.h"
#include "results/PacketPages.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

// Stored points equal to this value are a mark, not a score: the speaker's average is printed
// instead. 99.5 has an exact float form, so the test with == holds.
constexpr float kResultsAverageMarker = 99.5f;

// Team and judge numbers share the range 1 to kMaxEntity; 0, an empty place, fails and must not be
// used as an index.
bool ResultsNumberValid(int n) { return n >= 1 && n <= kMaxEntity; }

// The decimal form without its sign blank.
std::string ResultsDecimal(float v) { return LTrim(StrSingle(v)); }

// Six characters in either form: 27 gives two digits and four blanks, 27.5 is fitted to five
// characters and gets one blank. With the five of ResultsRankField this fills the 11 characters of
// a round column.
std::string ResultsPointsField(float p) {
  if (p == std::floor(p)) return RightNum(static_cast<long long>(p), 2) + Spaces(4);
  return Left(ResultsDecimal(p), 5) + " ";
}

std::string ResultsRankField(float q) {
  if (q == std::floor(q)) return D1(static_cast<long long>(q)) + Spaces(4);
  return Left(ResultsDecimal(q), 4) + " ";
}

// Returns only the ending and the noun; the caller puts the number in front. 21 ends in "st", but
// 11 to 13 and 111 to 113 take "th", hence the look at the last two digits.
std::string ResultsSuffix(int n, const char* noun) {
  const int last = n % 10;
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  const char* s = !teen && last == 1 ? "st" : !teen && last == 2 ? "nd" : !teen && last == 3 ? "rd" : "th";
  return std::string(s) + " " + noun;
}

struct ResultsLabels {
  const char* first;
  const char* second;
  const char* elimFirst;
  const char* elimSecond;
};

// The format letter is tested before the division's flags, so formats 6 and K keep their own words
// whatever the flags say.
ResultsLabels ResultsLabelsOf(const Tournament& t, int division) {
  const char f = TournamentFormat(t);
  if (f == '6' || f == 'K') return {"Pro", "Opp", "Gov", "Opp"};
  if (t.CombineSpeakerNames[division] == 1 && t.FlipCoin[division] == 1) return {"PRO", "Con", "Pro", "Con"};
  return {"AFF", "Neg", "Aff", "Neg"};
}

const char* ResultsLevelTitle(int level) {
  switch (level) {
    case 6: return "Triple Octafinal Round Results";
    case 5: return "Double Octafinal Round Results";
    case 4: return "Octafinal Round Results";
    case 3: return "Quarterfinal Round Results";
    case 2: return "Semifinal Round Results";
    default: return "Final Round Results";
  }
}

int ResultsSeats(int level) { return level == 6 ? 3 : level == 5 ? 5 : kMaxElimSeat; }

// One debate of an elimination level: its first line and continuation lines.
void ResultsElimDebate(const Tournament& t, int level, int d, int debate, const ResultsLabels& labels,
                       std::vector<std::string>& out) {
  const int team1 = t.ElimTeam(level, d, debate, 1), team2 = t.ElimTeam(level, d, debate, 2);
  const std::string side1 = ResultsNumberValid(team1) ? Trim(t.TeamName[team1]) : "";
  const std::string side2 = ResultsNumberValid(team2) ? Trim(t.TeamName[team2]) : "";
  const int seats = ResultsSeats(level);
  int votes1 = 0, votes2 = 0;
  // A vote other than 1 or 2 counts for neither team. Equal totals, 0-0 included, leave the debate
  // undecided and send it to the advance codes below.
  for (int s = 1; s <= seats; ++s) {
    votes1 += t.ElimVote(level, d, debate, s) == 1;
    votes2 += t.ElimVote(level, d, debate, s) == 2;
  }
  const bool decided = votes1 != votes2;
  const int winner = votes1 > votes2 ? 1 : 2;
  // The flag is read into a copy: writing the file changes no tournament data.
  int flag = t.ElimSideFlag(level, d, debate);
  std::string result, voteText;
  if (decided) {
    // Only a decided debate reads an unset flag as 1; an undecided one keeps 0 and is written with
    // a plain "&".
    if (flag == 0) flag = 1;
    std::string label = " defeated ";
    if (flag == 1 || flag == 2) {
      // Flag 1 puts team 1 on the first side, flag 2 puts team 2 there. With flag 2 and winner 2
      // both comparisons are false, therefore equal, and the winner gets the first-side word.
      const bool firstSide = (winner == 1) == (flag == 1);
      label = std::string(" (") + (firstSide ? labels.elimFirst : labels.elimSecond) + ") defeated ";
    }
    result = winner == 1 ? side1 + label + side2 : side2 + label + side1;
    voteText = std::to_string(std::max(votes1, votes2)) + "-" + std::to_string(std::min(votes1, votes2));
  } else {
    const int advance = t.ElimAdvance(level, d, debate);
    // A side-1 team still waiting for its opponent is written alone.
    if (!side1.empty() && !ResultsNumberValid(team2))
      result = IsElimBye(t, level, d, debate) ? side1 + " Advances without debating" : side1;
    else if (advance == 2) result = side1 + " Advances Over " + side2;
    else if (advance == 3) result = side2 + " Advances Over " + side1;
    else if (advance == 4) result = side1 + " & " + side2 + " Close Out";
    else if (advance > 4) result = side1;
    else {
      // Reached when no advance code above applies. The side in parentheses is that of team 1,
      // which is named first.
      std::string pending = " & ";
      if (flag == 1) pending = std::string(" (") + labels.elimFirst + ") debating";
      if (flag == 2) pending = std::string(" (") + labels.elimSecond + ") debating";
      result = side1 + pending + side2;
    }
  }
  std::vector<std::string> fields;
  for (int s = 1; s <= seats; ++s) {
    const int judge = t.ElimJudge(level, d, debate, s);
    if (!ResultsNumberValid(judge) || Trim(t.JudgeName[judge]).empty()) continue;
    std::string entry = Trim(t.JudgeName[judge]);
    // The star marks a judge who did not vote for the winner, which includes a seat without a
    // vote. An undecided debate has no stars.
    if (decided && t.ElimVote(level, d, debate, s) != winner) entry += "*";
    fields.push_back(Left(entry, 10) + "  ");
  }
  // 60 characters of result and 6 of votes make 66, the indent of the continuation lines, so the
  // 12-character judge fields line up. Seven judges take three lines: 3, 3 and 1.
  std::string line = Left(result, 60) + Left(voteText, 6);
  for (std::size_t i = 0; i < fields.size() && i < 3; ++i) line += fields[i];
  out.push_back(line);
  // Level 6 has three seats, and the first line already holds them.
  if (level == 6) return;
  for (std::size_t start = 3; start < fields.size(); start += 3) {
    std::string more = Spaces(66);
    for (std::size_t i = start; i < fields.size() && i < start + 3; ++i) more += fields[i];
    out.push_back(more);
  }
}

}  // namespace

std::string ResultsTextPath(const Tournament& t) {
  return t.dataPath("ResultD" + std::to_string(std::clamp<int>(t.CurrentDivision, 1, kMaxDivision)));
}

std::vector<std::string> ResultsTextLines(Tournament& t, bool omitSeeds) {
  // The correction is made in the tournament itself, so the new division stays selected after the
  // call.
  if (t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) t.CurrentDivision = 1;
  const int d = t.CurrentDivision;
  const ResultsLabels labels = ResultsLabelsOf(t, d);
  LoadTeamOrderList(t);
  const int breakSize = BreakSizeOf(t, d);
  const int rounds = PacketRoundCount(t, d, false);
  std::vector<std::string> out;
  std::string title = Trim(t.TournLines[1]);
  // The division names follow the three title lines: division 2 takes entry 5.
  const std::string divisionName = Trim(t.TournLines[3 + d]);
  if (!divisionName.empty()) title += " -- " + divisionName;
  out.push_back(title);
  out.push_back(Trim(t.TournLines[2]));
  out.push_back(Trim(t.TournLines[3]));
  out.push_back("");

  // Each line of a team's block starts with a 30-character left part, and the lines for sides,
  // opponents, judges and points then add 11 characters a round. The second speaker's two lines
  // are left out when that name is empty.
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int team = t.SortList1.itemNumber(i);
    if (!ResultsNumberValid(team)) continue;
    t.CurrentTeam = static_cast<Int>(team);
    t.CurrentSchool = t.TeamSchool[team];
    const SpeakerNames names = ReadSpeakerNames(t, team);
    const bool second = !names.second.empty();
    const int school = t.TeamSchool[team];
    // Team records store a school as its record number plus 400: 437 reads SchoolName[37]. A
    // number outside 401 to 800 gives a blank name.
    const std::string schoolName = school >= 401 && school <= 800 ? Trim(t.SchoolName[school - 400]) : "";
    std::string l1 = Left(t.TeamName[team], 30), l2 = Left("     " + schoolName, 30), l3 = Spaces(30);
    std::string l4 = Left("     " + names.first, 30), l5 = Left("     " + names.second, 30);
    for (int r = 1; r <= rounds; ++r) {
      // A quadruple-octafinal round 9 holds positions, not teams: blank cells.
      if (IsQuadsRound(t, d, r)) {
        l1 += Spaces(11), l2 += Spaces(11), l3 += Spaces(11);
        continue;
      }
      const int outcome = t.RoundOutcome(team, r), decision = t.BallotDecision(team, r, 1);
      std::string letter = decision == 1 ? "W" : decision == 2 ? "L" : " ";
      std::string side = t.DebateSide(team, r) == 1 ? labels.first : t.DebateSide(team, r) == 2 ? labels.second : " ";
      // A bye or forfeit overrides the letter and side taken from the ballot tables.
      if (outcome == 1) letter = "W", side = "Bye";
      if (outcome == 2) letter = "L", side = "Fft";
      l1 += Left(letter + "-" + side, 11);
      // The opponent's code; blank where the other team is gone.
      const int o = NamedOpponent(t, r, team);
      l2 += Left(o != 0 ? t.TeamCode[o] : "", 11);
      const int judge = t.BallotJudge(team, r, 1);
      l3 += Left(ResultsNumberValid(judge) ? Left(t.JudgeName[judge], 9) : "", 11);
      // Rounds after ThroughRound still show side, opponent and judge, but get no points or ranks.
      if (r > t.ThroughRound) continue;
      for (int s = 1; s <= (second ? 2 : 1); ++s) {
        float p = s == 1 ? t.Speaker1Points(team, r, 1) : t.Speaker2Points(team, r, 1);
        float q = s == 1 ? t.Speaker1Rank(team, r, 1) : t.Speaker2Rank(team, r, 1);
        // Must be read before p is replaced: afterwards the mark is gone and the stored rank would
        // be printed instead of the average. A bye takes both averages whatever is stored. The
        // average tables count speakers from 0, hence s - 1.
        const bool marker = p == kResultsAverageMarker;
        if (outcome == 1) p = t.AveragePoints(team, s - 1);
        if (p == kResultsAverageMarker) p = t.AveragePoints(team, s - 1);
        if (outcome == 1 || marker) q = t.AverageRank(team, s - 1);
        (s == 1 ? l4 : l5) += ResultsPointsField(p) + ResultsRankField(q);
      }
    }
    const int rank = t.TeamOrder(team, 1);
    std::string seed;
    // With a break of 16, rank 16 gets a seed and rank 17 none. Up to 20 the number comes first
    // with its ordinal ending; beyond that the word comes first.
    if (!omitSeeds && rank >= 1 && rank <= breakSize)
      seed = rank > 20 ? "Seed" + Str(rank) : Str(rank) + ResultsSuffix(rank, "Seed");
    const std::string l6 = Left("        Prelim Record: " + t.TeamTieValues(team, 1), 30) +
                           Left("Pts: " + t.TeamTieValues(team, 2) + "  " + t.TeamTieValues(team, 3), 33) + seed;
    auto total = [&](int s, const std::string& name) {
      std::string line = Left("        Speaker Total for " + name, 52) +
                         Left(Trim(t.SpeakerTieValues(team, 1, s)), 11) +
                         Left(Trim(t.SpeakerTieValues(team, 2, s)), 11);
      const int place = t.SpeakerOrder(team, s, 1);
      // Both limits apply: a break of 32 stops the honors at place 25, a break of 16 at place 16.
      if (!omitSeeds && place >= 1 && place <= breakSize && place <= 25)
        line += "Honors:" + Str(place) + ResultsSuffix(place, "Spkr");
      return line;
    };
    out.push_back(l1);
    out.push_back(l2);
    out.push_back(l3);
    out.push_back(l4);
    if (second) out.push_back(l5);
    out.push_back(l6);
    out.push_back(total(1, names.first));
    if (second) out.push_back(total(2, names.second));
    out.push_back("");
  }

  static const char* const kDivisionWords[] = {"", "One", "Two", "Three", "Four"};
  std::string heading = "Elimination Round Results";
  if (t.DivisionCount > 1) {
    heading += std::string(" in Division ") + kDivisionWords[d];
    if (!divisionName.empty()) heading += ": " + divisionName;
  }
  out.push_back(UCase(heading));
  out.push_back("");
  for (int level = FirstElimLevel(t, d); level >= 1; --level) {
    std::vector<std::string> debates;
    for (int debate = 1; debate <= ElimDebateCount(level); ++debate)
      if (t.ElimTeam(level, d, debate, 1) > 0) ResultsElimDebate(t, level, d, debate, labels, debates);
    // Level 6 gets its title even without debates and no blank line after it. The other levels
    // print a title only above debates but always add the blank line.
    if (level == 6 || !debates.empty()) {
      out.push_back(UCase(ResultsLevelTitle(level)));
      out.insert(out.end(), debates.begin(), debates.end());
    }
    if (level != 6) out.push_back("");
  }
  return out;
}

void WriteResultsTextFile(Tournament& t, bool omitSeeds) {
  // The lines come first because building them resets an out-of-range CurrentDivision to 1.
  // ResultsTextPath clamps instead, so a path taken earlier could name another division than the
  // one in the lines.
  const std::vector<std::string> lines = ResultsTextLines(t, omitSeeds);
  WriteListTextCopy(ResultsTextPath(t), lines);
}

std::string TransferLine(const Tournament& t, int round, int team) {
  // The debate's first-listed team and its opponent; 0 in the place of a
  // team that is gone, whose points are 0 and whose decisions are the other
  // team's turned round.
  const DebateTeams d = TeamsOfDebate(t, round, team);
  const int first = d.first, second = d.second;
  auto points = [](float v) { return RightText(LTrim(StrSingle(v)), 4); };
  auto speakers = [&](int who, int s) {
    return who != 0 ? points(t.Speaker1Points(who, round, s)) + points(t.Speaker2Points(who, round, s))
                    : points(0) + points(0);
  };
  // The widths add up to 67: 1 for the round, 3 for each team, 9 for three judges, 3 for the
  // decisions and 24 for each team's points.
  std::string line = D1(round) + R3(first) + R3(second);
  // Judges are read through the listing team, which exists even when the first or second place is
  // 0.
  for (int s = 1; s <= kMaxSlot; ++s) line += R3(t.BallotJudge(team, round, s));
  for (int s = 1; s <= kMaxSlot; ++s) {
    // With the first team gone, a win of the second team counts as its loss. Whatever is not such
    // a loss is written as 1.
    const bool firstLost =
        first != 0 ? t.BallotDecision(first, round, s) == 2 : t.BallotDecision(second, round, s) == 1;
    line += firstLost ? "2" : "1";
  }
  for (int s = 1; s <= kMaxSlot; ++s) line += speakers(first, s);
  for (int s = 1; s <= kMaxSlot; ++s) line += speakers(second, s);
  return line;
}

std::vector<std::string> TransferResultsLines(const Tournament& t) {
  std::vector<std::string> out;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  // Each debate once, through the team that lists it.
  for (int r = 1; r <= 8; ++r)
    for (int team = 1; team <= maxTeam; ++team)
      if (ListsDebate(t, r, team)) out.push_back(TransferLine(t, r, team));
  return out;
}

std::string TransferResultsPath(const Tournament& t) { return t.dataPath("TranNet.txt"); }

void WriteTransferResultsFile(const Tournament& t) {
  WriteListTextCopy(TransferResultsPath(t), TransferResultsLines(t));
}

}  // namespace kalv::results
