/*
 * Erases one preliminary round for the teams of one division, in the tables and in the prelim
 * result file together. A confirmed click passes the typed word, the quads check and the yes/no
 * question before any data changes. The erase then takes a copy of each team's round, puts a
 * reduced copy back into the tables, and encodes the file records from those tables. The copies
 * taken first are what a failed write is undone with, so the tables must be changed before
 * encoding and the copies kept until the write is done.
 */
#include "data/maint/EraseRound.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv {

namespace {

// Indexed by the number itself; entry 0 is empty, and each word brings its own leading space so it
// can be appended directly.
const char* const kNumberWords[] = {"",      " One", " Two",   " Three", " Four",
                                    " Five", " Six", " Seven", " Eight", " Nine"};

}  // namespace

RoundFields TakeRoundFields(const Tournament& t, int team, int r) {
  RoundFields f;
  f.opponent = t.Opponent(team, r);
  f.side = t.DebateSide(team, r);
  f.room = t.DebateRoom(team, r);
  f.outcome = t.RoundOutcome(team, r);
  f.pull = t.PullFlag(team, r);
  f.flight = t.DebateFlight(team, r);
  f.bracket = t.PairedBracket(team, r);
  f.mark = t.BracketMark(team, r);
  // Slots count from 1, so element 0 of each array keeps its default 0.
  for (int s = 1; s <= kMaxSlot; ++s) {
    f.judge[s] = t.BallotJudge(team, r, s);
    f.decision[s] = t.BallotDecision(team, r, s);
    f.rank1[s] = t.Speaker1Rank(team, r, s);
    f.rank2[s] = t.Speaker2Rank(team, r, s);
    f.points1[s] = t.Speaker1Points(team, r, s);
    f.points2[s] = t.Speaker2Points(team, r, s);
  }
  return f;
}

void PutRoundFields(Tournament& t, int team, int r, const RoundFields& f) {
  t.Opponent(team, r) = f.opponent;
  t.DebateSide(team, r) = f.side;
  t.DebateRoom(team, r) = f.room;
  t.RoundOutcome(team, r) = f.outcome;
  t.PullFlag(team, r) = f.pull;
  t.DebateFlight(team, r) = f.flight;
  t.PairedBracket(team, r) = f.bracket;
  t.BracketMark(team, r) = f.mark;
  for (int s = 1; s <= kMaxSlot; ++s) {
    t.BallotJudge(team, r, s) = f.judge[s];
    t.BallotDecision(team, r, s) = f.decision[s];
    t.Speaker1Rank(team, r, s) = f.rank1[s];
    t.Speaker2Rank(team, r, s) = f.rank2[s];
    t.Speaker1Points(team, r, s) = f.points1[s];
    t.Speaker2Points(team, r, s) = f.points2[s];
  }
}

namespace {

// The fields left after an erase at `level`.
RoundFields erased(const RoundFields& before, EraseLevel level) {
  // Starts from the team's present values, so whatever a level does not clear is written back
  // unchanged.
  RoundFields f = before;
  // Every level clears the ballots.
  f.decision = {};
  f.rank1 = {};
  f.rank2 = {};
  f.points1 = {};
  f.points2 = {};
  if (level == EraseLevel::Ballots) return f;
  f.judge = {};
  f.room = 0;
  if (level == EraseLevel::JudgesAndBallots) return f;
  // A default RoundFields has 0 in every field, pairings included.
  return RoundFields{};
}

}  // namespace

int EraseScreenDivisionCount(const Tournament& t) {
  int n = ValInt(Field(t.TournLines[8], 3, 1));
  return n >= 1 && n <= kMaxDivision ? n : 1;
}

std::string EraseRoundQuestion(const Tournament& t, int division, int round, EraseLevel level) {
  std::string q = "Are you sure you want to delete ";
  switch (level) {
    case EraseLevel::All: q += "all data for Round"; break;
    case EraseLevel::JudgesAndBallots:
      q += "all judge assignments, rooms, and ballot results (leaving team pairings) for Round";
      break;
    case EraseLevel::Ballots:
      q += "all ballot results (leaving team pairings, rooms, and judge assignments) for Round";
      break;
  }
  // The range test also guards the index into the word table; a round outside it is left unnamed.
  if (round >= 1 && round <= kMaxRound) q += kNumberWords[round];
  // With a single division the question names none. Otherwise division 2 adds " in Division Two"
  // and the name held in TournLines[5].
  if (EraseScreenDivisionCount(t) != 1 && division >= 1 && division <= kMaxDivision)
    q += std::string(" in Division") + kNumberWords[division] + " (" + Trim(t.TournLines[3 + division]) + ")";
  return q + "?";
}

void EraseRoundData(Tournament& t, int division, int round, EraseLevel level) {
  t.CurrentDivision = static_cast<Int>(division);
  t.CurrentRound = static_cast<Int>(round);
  if (division < 1 || division > kMaxDivision || round < 1 || round > kMaxRound) return;

  std::vector<int> teams;
  // The ascending scan leaves the lowest team number at the front and the highest at the back,
  // which the file span below relies on.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division) teams.push_back(team);
  // Without a team there is no front() or back() to take the span from.
  if (teams.empty()) return;

  // Runs parallel to `teams`: before[i] belongs to teams[i].
  std::vector<RoundFields> before;
  before.reserve(teams.size());
  for (int team : teams) {
    before.push_back(TakeRoundFields(t, team, round));
    PutRoundFields(t, team, round, erased(before.back(), level));
  }

  // One write over the span of the division's records; the records of other
  // teams inside the span go back exactly as they stand in the file.
  int first = teams.front(), last = teams.back();
  try {
    RecordFile file = openData(t, kPResultFile);
    std::vector<std::string> recs = file.readRange(first, last);
    for (int team : teams) {
      t.CurrentTeam = static_cast<Int>(team);
      // Teams 5, 8 and 12 give a span of 8 records, with team 8 at index 3. The whole record is
      // encoded from the tables, so the team's other rounds are rewritten from memory too.
      recs[static_cast<std::size_t>(team - first)] = EncodePrelimRecord(t, team);
    }
    file.writeRange(first, recs);
  } catch (...) {
    // Any exception, from reading, encoding or writing, puts the round back for every team before
    // it is passed on.
    for (std::size_t i = 0; i < teams.size(); ++i) PutRoundFields(t, teams[i], round, before[i]);
    throw;
  }
}

EraseOutcome ConfirmEraseRound(Tournament& t, DialogService& dialogs, bool wordTyped, int division, int round,
                               EraseLevel level) {
  t.CurrentDivision = static_cast<Int>(division);
  t.CurrentRound = static_cast<Int>(round);
  if (!wordTyped) {
    dialogs.message(kEraseWordMissing, Icon::Critical);
    return EraseOutcome::Refused;
  }
  // Round 9 while the quads hold it holds their seed positions, not the division's teams.
  if (RefuseRoundHeldByQuads(t, dialogs, round)) return EraseOutcome::Refused;
  if (!dialogs.askYesNo(EraseRoundQuestion(t, division, round, level), Icon::None)) return EraseOutcome::Declined;
  EraseRoundData(t, division, round, level);
  return EraseOutcome::Erased;
}

}  // namespace kalv
