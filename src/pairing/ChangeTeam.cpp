#include "pairing/ChangeTeam.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "pairing/CommitPairList.h"
#include "pairing/Conflicts.h"
#include "placement/JudgeChange.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

int wins(const Tournament& t, int team) { return t.WorkTable(team, 5); }
int losses(const Tournament& t, int team) { return t.WorkTable(team, 6); }
std::string record(const Tournament& t, int team) { return CStr(wins(t, team)) + "-" + CStr(losses(t, team)); }
std::string name(const Tournament& t, int team) { return Trim(t.TeamName[team]); }

// " in " and the room's name when the team has a room in the round.
std::string teamRoomSuffix(const Tournament& t, int team) {
  const int room = t.DebateRoom(team, t.CurrentRound);
  if (room < 1 || room > kMaxEntity) return "";
  return " in " + Trim(t.RoomName[room]);
}

bool holdsBye(const Tournament& t, int team) { return IsEntity(team) && t.RoundOutcome(team, t.CurrentRound) == 1; }

int lastTeam(const Tournament& t) { return std::min<int>(t.MaxTeam, kMaxEntity); }

bool inCurrentDivision(const Tournament& t, int team) { return t.TeamDivision[team] == t.CurrentDivision; }

// The flight of the team's debate of round r, held on its first-listed team.
int debateFlight(const Tournament& t, int team, int r) {
  const int o = t.Opponent(team, r);
  return t.DebateFlight(t.DebateSide(team, r) != 1 && IsEntity(o) ? o : team, r);
}

// The selected debate: affirmative and negative team.
void selectedDebate(const Tournament& t, int& a, int& d) {
  a = t.SelectedAff;
  d = t.SelectedNeg;
  if (!IsEntity(a)) a = 0;
  if (!IsEntity(d)) d = 0;
  // A contestant deleted since is no team of the debate.
  if (a == 0 && d != 0) a = NamedOpponent(t, t.CurrentRound, d);
  if (d == 0 && a != 0) d = NamedOpponent(t, t.CurrentRound, a);
  if (!IsEntity(a)) a = 0;
  if (!IsEntity(d)) d = 0;
}

// Sorts the candidates of SortList5 and fills the list lines from them.
void fillList(Tournament& t, ChangeTeamList& list, bool withRooms) {
  SortBuffer5(t);
  list.teams.clear();
  list.lines.clear();
  for (int k = 1; k <= t.SortList5.count && k <= ChangeTeamList::kLines; ++k) {
    const int team = t.SortList5.itemNumber(k);
    if (!IsEntity(team)) continue;
    std::string line = " ";
    if (t.CurrentRound > 1) line += record(t, team) + " ";
    line += name(t, team);
    if (withRooms) line += teamRoomSuffix(t, team);
    list.teams.push_back(team);
    list.lines.push_back(line);
  }
}

void startChangeList(Tournament& t, ChangeTeamList& list, int mode, std::string caption) {
  list.mode = mode;
  list.caption = std::move(caption);
  t.SortList5.clear();
}

void addCandidate(Tournament& t, int team) {
  t.SortList5.add(CStr(99 - wins(t, team)) + Left(t.TeamName[team], 24) + R3(team));
}

// The bye candidates on the wanted side; `extra` adds the rule that differs
// between even and odd rounds.
template <typename Rule>
void listByeCandidates(Tournament& t, ChangeTeamList& list, int wantedSide, const std::string& caption, Rule extra) {
  startChangeList(t, list, 1, caption);
  const int b = t.SelectedAff;
  if (IsRound(t.CurrentRound) && IsEntity(b)) {
    for (int x = 1; x <= lastTeam(t); ++x) {
      if (!inCurrentDivision(t, x) || t.DebateSide(x, t.CurrentRound) != wantedSide) continue;
      const int opp = NamedOpponent(t, t.CurrentRound, x);
      if (opp == 0 || x == b || opp == b) continue;
      // The bye team meets the candidate's opponent: of another school, not
      // blocked against it and not met before, as a switch asks.
      if (SameSchool(t, b, opp) || TeamsBlocked(t, b, opp) || MetInAnyRound(t, opp, b)) continue;
      if (HadByeOrForfeit(t, x) || SameSchool(t, x, b) || !extra(x)) continue;
      addCandidate(t, x);
    }
  }
  fillList(t, list, false);
}

}  // namespace

ChangeTeamSelection DescribeChangeSelection(const Tournament& t) {
  ChangeTeamSelection s;
  const int a = IsEntity(t.SelectedAff) ? t.SelectedAff : 0;
  const int team = a != 0 ? a : (IsEntity(t.SelectedNeg) ? t.SelectedNeg : 0);
  if (team == 0 || !IsRound(t.CurrentRound)) return s;
  s.line = record(t, team) + " " + name(t, team);
  if (a == 0) {
    s.caption = "You have selected the following contestant now on the Negative: ";
    s.reverseSides = s.otherSide = true;
    s.line += teamRoomSuffix(t, team);
  } else if (holdsBye(t, a)) {
    s.caption = "You have selected the following contestant now receiving a BYE: ";
    s.bye = true;
  } else {
    s.caption = "You have selected the following contestant now on the Affirmative: ";
    s.reverseSides = s.otherSide = true;
    s.line += teamRoomSuffix(t, team);
  }
  return s;
}

void ListSwitchOpponents(Tournament& t, ChangeTeamList& list) {
  startChangeList(t, list, 3, "");
  int a = 0, d = 0;
  selectedDebate(t, a, d);
  const bool affSelected = IsEntity(t.SelectedAff);
  if (IsRound(t.CurrentRound) && a != 0 && d != 0) {
    for (int c = 1; c <= lastTeam(t); ++c) {
      if (!inCurrentDivision(t, c)) continue;
      const int other = NamedOpponent(t, t.CurrentRound, c);
      if (other == 0) continue;
      // With a selected the candidates are negatives e (opponent f); with d
      // selected, affirmatives f (opponent e).
      if (t.DebateSide(c, t.CurrentRound) != (affSelected ? 2 : 1)) continue;
      const int e = affSelected ? c : other;
      const int f = affSelected ? other : c;
      if (f == a || e == d) continue;
      if (SameSchool(t, a, e) || SameSchool(t, f, d)) continue;
      if (MetInAnyRound(t, a, e) || MetInAnyRound(t, f, d)) continue;
      if (TeamsBlocked(t, a, e) || TeamsBlocked(t, f, d)) continue;
      addCandidate(t, c);
    }
  }
  fillList(t, list, true);
}

void ListByeCandidatesEven(Tournament& t, ChangeTeamList& list) {
  const int b = t.SelectedAff;
  const int before = t.CurrentRound - 1;
  const bool wasAff = IsEntity(b) && before >= 1 && before <= kMaxRound && t.DebateSide(b, before) == 1;
  listByeCandidates(
      t, list, wasAff ? 2 : 1,
      " Contestants not yet receiving any byes who could switch with the team above: ", [](int) { return true; });
}

void ListByeCandidatesOdd(Tournament& t, ChangeTeamList& list) {
  const int b = t.SelectedAff;
  // After the last round there is no next side: the affirmative is wanted.
  const int next = t.CurrentRound + 1;
  const bool affNext = IsEntity(b) && next >= 1 && next <= kMaxRound && t.DebateSide(b, next) == 1;
  listByeCandidates(t, list, affNext ? 2 : 1,
                    " Following is a list of contestants who could switch with the bye team: ", [&t, b](int x) {
                      return !MetInAnyRound(t, x, b, t.CurrentRound);
                    });
}

void ListByeCandidates(Tournament& t, ChangeTeamList& list) {
  if (t.CurrentRound % 2 == 0) ListByeCandidatesEven(t, list);
  else ListByeCandidatesOdd(t, list);
}

bool ReverseDebateSides(Tournament& t, DialogService& dlg) {
  int a = 0, d = 0;
  selectedDebate(t, a, d);
  if (!IsRound(t.CurrentRound) || a == 0 || d == 0) return false;
  if (t.CurrentRound % 2 == 0 &&
      !dlg.askYesNo("This is an even numbered round; if you reverse sides in this debate, both teams will likely be "
                    "uneven on sides. Are you sure you wish to proceed?",
                    Icon::Question))
    return false;
  SaveOperation save(t);
  // The debate's flight is read from its first-listed team: both teams hold it.
  t.DebateFlight(d, t.CurrentRound) = t.DebateFlight(a, t.CurrentRound) =
      static_cast<Int>(debateFlight(t, a, t.CurrentRound));
  t.DebateSide(a, t.CurrentRound) = 2;
  t.DebateSide(d, t.CurrentRound) = 1;
  SaveTeamResults(t, a);
  SaveTeamResults(t, d);
  save.commit();
  return true;
}

namespace {

bool applySwitch(Tournament& t, DialogService& dlg, int clicked) {
  int a = 0, d = 0;
  selectedDebate(t, a, d);
  const int r = t.CurrentRound;
  const int other = NamedOpponent(t, r, clicked);
  if (a == 0 || d == 0 || other == 0) return false;
  const bool affSelected = IsEntity(t.SelectedAff);
  const int e = affSelected ? clicked : other;
  const int f = affSelected ? other : clicked;
  const std::string question =
      affSelected ? "If you proceed, " + name(t, a) + " (Aff) will debate " + name(t, e) + " (Neg) and " + name(t, f) +
                        " (Aff) will debate " + name(t, d) + " (Neg). Are you certain that this what you wish to do? "
                  : "If you proceed, " + name(t, d) + " (Neg) will debate " + name(t, f) + " (Aff) and " + name(t, e) +
                        " (Neg) will debate " + name(t, a) + " (Aff). Are you certain that this what you wish to do? ";
  if (!dlg.askYesNo(question, Icon::Question)) return false;

  // The four teams are one change: a write that fails puts back all of them.
  SaveOperation save(t);
  // The negatives keep their rooms unless only an affirmative must keep its own.
  // A debate's flight goes with its room: the two debates stay apart in
  // flight where the rooms they leave were.
  int roomAE = t.DebateRoom(e, r), roomFD = t.DebateRoom(d, r);
  int flightAE = debateFlight(t, e, r), flightFD = debateFlight(t, d, r);
  if (t.RoomPriority[d] != 1 && t.RoomPriority[e] != 1 && (t.RoomPriority[a] == 1 || t.RoomPriority[f] == 1)) {
    roomAE = t.DebateRoom(a, r);
    roomFD = t.DebateRoom(f, r);
    flightAE = debateFlight(t, a, r);
    flightFD = debateFlight(t, f, r);
  }
  t.DebateRoom(a, r) = t.DebateRoom(e, r) = static_cast<Int>(roomAE);
  t.DebateRoom(f, r) = t.DebateRoom(d, r) = static_cast<Int>(roomFD);
  t.DebateFlight(a, r) = t.DebateFlight(e, r) = static_cast<Int>(flightAE);
  t.DebateFlight(f, r) = t.DebateFlight(d, r) = static_cast<Int>(flightFD);
  t.Opponent(a, r) = static_cast<Int>(e);
  t.Opponent(e, r) = static_cast<Int>(a);
  t.Opponent(f, r) = static_cast<Int>(d);
  t.Opponent(d, r) = static_cast<Int>(f);
  // Every team has a new opponent: judges and ballots of the old debates go.
  for (int team : {a, f, d, e}) ClearTeamBallots(t, team, r);
  for (int team : {a, f, d, e}) SaveTeamResults(t, team);
  save.commit();
  return true;
}

bool applyByeChange(Tournament& t, DialogService& dlg, int x) {
  const int r = t.CurrentRound;
  const int b = t.SelectedAff;
  const int y = NamedOpponent(t, r, x);
  if (!holdsBye(t, b) || y == 0) return false;
  if (!dlg.askYesNo("If you proceed, " + name(t, b) + " will debate " + name(t, y) + " and " + name(t, x) +
                        " will receive a bye. Are you certain that this what you wish to do? ",
                    Icon::Question))
    return false;
  SaveOperation save(t);
  t.RoundOutcome(b, r) = 0;
  t.DebateRoom(b, r) = t.DebateRoom(y, r);
  // The flight goes with the room: both teams of the debate hold it.
  t.DebateFlight(b, r) = t.DebateFlight(y, r) = static_cast<Int>(debateFlight(t, y, r));
  t.Opponent(b, r) = static_cast<Int>(y);
  t.DebateSide(b, r) = t.DebateSide(x, r);
  t.Opponent(y, r) = static_cast<Int>(b);
  t.RoundOutcome(x, r) = 1;
  t.Opponent(x, r) = 0;
  t.DebateSide(x, r) = 0;
  t.DebateRoom(x, r) = 0;
  t.DebateFlight(x, r) = 0;
  for (int team : {x, b, y}) ClearTeamBallots(t, team, r);
  for (int team : {x, b, y}) SaveTeamResults(t, team);
  save.commit();
  return true;
}

}  // namespace

bool ApplyChangeLine(Tournament& t, DialogService& dlg, const ChangeTeamList& list, int line) {
  if (!IsRound(t.CurrentRound) || line < 0 || line >= static_cast<int>(list.teams.size())) return false;
  const int team = list.teams[static_cast<std::size_t>(line)];
  if (list.mode == 3) return applySwitch(t, dlg, team);
  if (list.mode == 1) return applyByeChange(t, dlg, team);
  return false;
}

std::string ChangeTeamReturnScreen(int callerCode) { return judgechange::DisplayOfCaller(callerCode); }

}  // namespace kalv
