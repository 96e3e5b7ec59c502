/*
 * Fills the one list shown beside the entry rows: teams, rooms or judges are filtered into
 * fixed-width keys in SortList5, sorted, and the first 26 turned into coloured captions. The keys
 * stay behind, so shown entry k-1 and key k are the same item, and the key length tells which kind
 * of list is up. CountJudgeLoads has to run before the judge list, which reads its WorkTable rows,
 * and MarkTeamsMetBy works on the team list.
 */
#include "pairing/ManualLists.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/JudgedDebates.h"
#include "data/QuadsModel.h"
#include "data/Sorts.h"
#include "pairing/Conflicts.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

int upTo(int max) { return std::clamp(max, 0, kMaxEntity); }

std::string countTitle(int count, const char* what) { return Trim(CStr(count) + what); }

void startManualList(Tournament& t, ManualList& list) {
  t.SortList5.clear();
  list = ManualList{};
}

// Rounds still owed: "A" for nine down to "J" for none, blank above nine.
std::string loadLetter(int owed) {
  // Two rounds owed give 'A' + 7, which is 'H'. A negative count would run past 'J', so
  // ListAvailableJudges drops such judges before asking for a letter.
  if (owed > 9) return " ";
  return std::string(1, static_cast<char>('A' + (9 - owed)));
}

bool onBallotInRound(const Tournament& t, int judge, int team, int r, int slots) {
  for (int s = 1; s <= slots; ++s)
    if (t.BallotJudge(team, r, s) == judge) return true;
  return false;
}

}  // namespace

void ListUnscheduledTeams(Tournament& t, ManualList& list) {
  startManualList(t, list);
  if (!IsRound(t.CurrentRound)) return;
  const int r = t.CurrentRound;
  const bool evenRound = r % 2 == 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != t.CurrentDivision || Trim(t.TeamName[team]).empty()) continue;
    // A team that names a contestant deleted since, its debate not held, is
    // unscheduled.
    if (t.StopScheduling[team] == 1 || DebateKept(t, r, team) || t.RoundOutcome(team, r) != 0) continue;
    // The side due follows from the round before: in round 4, side 1 in round 3 gives 'N' and side
    // 2 gives 'A'. Odd rounds and divisions with FlipCoin set leave it blank.
    char due = ' ';
    const int division = t.TeamDivision[team];
    if (evenRound && division >= 0 && division < Table<Int, 6>::extent(0) && t.FlipCoin[division] == 0) {
      if (t.DebateSide(team, r - 1) == 1) due = 'N';
      if (t.DebateSide(team, r - 1) == 2) due = 'A';
    }
    // The name fills indexes 0 to 23, the due side sits at 24 and the team number at 25 to 27; the
    // caption loop below cuts the key at these positions.
    t.SortList5.add(Left(t.TeamName[team], 24) + due + R3(team));
  }
  SortBuffer5(t);
  list.title = countTitle(t.SortList5.count, " TEAMS Unscheduled");
  list.titleColour = t.SortList5.count > 0 ? ListColour::Blue : ListColour::Black;
  for (int k = 1; k <= t.SortList5.count && k <= ManualList::kShown; ++k) {
    const std::string& key = t.SortList5[k];
    const char due = key[24];
    const ListColour c = due == 'A' ? ListColour::Green : due == 'N' ? ListColour::Red : ListColour::Black;
    list.entries.push_back({" " + key.substr(25, 3) + " " + Trim(key.substr(0, 24)), c, false});
  }
}

void ListFreeRooms(Tournament& t, ManualList& list) {
  startManualList(t, list);
  if (!IsRound(t.CurrentRound) || t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) return;
  const int r = t.CurrentRound;
  // The rooms of the round's debates, each read from the team that lists
  // it (a debate whose first-listed team is gone included).
  std::vector<bool> used(kEnt, false);
  for (int team = 1; team <= upTo(t.MaxTeam); ++team) {
    const int room = t.DebateRoom(team, r);
    if (ListsDebate(t, r, team) && IsEntity(room)) used[static_cast<std::size_t>(room)] = true;
  }
  for (int room = 1; room <= upTo(t.MaxRoom); ++room) {
    if (Trim(t.RoomName[room]).empty() || t.RoomDivisions(room, t.CurrentDivision) != 1) continue;
    if (used[static_cast<std::size_t>(room)] || t.RoomStop[room] != 0 || t.RoomPrelimAvailability(room, r) != 1)
      continue;
    t.SortList5.add(Left(t.RoomName[room], 24) + R3(room));
  }
  SortBuffer5(t);
  list.title = countTitle(t.SortList5.count, " ROOMS Unscheduled");
  list.titleColour = t.SortList5.count > 0 ? ListColour::Blue : ListColour::Black;
  for (int k = 1; k <= t.SortList5.count && k <= ManualList::kShown; ++k)
    list.entries.push_back({" " + Trim(t.SortList5[k].substr(0, 24)), ListColour::Black, false});
}

void ListAvailableJudges(Tournament& t, ManualList& list, int aff, int neg, bool judgedBefore) {
  // Returns before the reset, so the list on show survives a call made without both teams. A bad
  // round or division, tested after it, leaves an empty list instead.
  if (!IsEntity(aff) || !IsEntity(neg)) return;
  startManualList(t, list);
  if (!IsRound(t.CurrentRound) || t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) return;
  const int r = t.CurrentRound;
  const int affRegion = SchoolRegionOf(t, t.TeamSchool[aff]);
  const int negRegion = SchoolRegionOf(t, t.TeamSchool[neg]);
  for (int judge = 1; judge <= upTo(t.MaxJudge); ++judge) {
    const std::string name = Trim(t.JudgeName[judge]);
    if (name.empty()) continue;
    if (JudgesIn(t, judge, r, kMaxSlot)) continue;
    if (t.PrelimAvailability(judge, r) == 0 || t.JudgeStop[judge] == 1) continue;
    bool before = false;
    for (int j = 1; j <= LastOwnRound(t) && !before; ++j)
      if (j != r) before = onBallotInRound(t, judge, aff, j, kMaxSlot) || onBallotInRound(t, judge, neg, j, kMaxSlot);
    if (before && !judgedBefore) continue;
    const int school = t.JudgeSchool[judge];
    // School 0 is no school: it shares nothing with the teams.
    if (school != 0 && (school == t.TeamSchool[aff] || school == t.TeamSchool[neg])) continue;
    bool struck = false;
    for (int team : {aff, neg})
      struck = struck || t.TeamJudgeBlock(team, judge) == 1 || t.TeamJudgePref(team, judge) == 6;
    if (struck || t.DivisionEligibility(judge, t.CurrentDivision) == 0) continue;
    // 'Y' marks a judge from the region of just one side: teams from regions 2 and 3 with a judge
    // from 3 give 'Y', two teams from region 2 give 'N'. Such a judge is still offered, but in
    // red.
    char flag = 'N';
    const int region = t.JudgeRegion[judge];
    if (region > 0 && affRegion > 0 && affRegion != negRegion && (region == affRegion || region == negRegion))
      flag = 'Y';
    // Drawn before the load test, so a judge dropped there has still used up a number; moving the
    // draw would change the numbers later judges get.
    const int randomKey = t.rng.randomKey();
    const int owed = t.WorkTable(judge, 5) - t.WorkTable(judge, 6);
    if (owed < 0) continue;
    const std::string letter = loadLetter(owed);
    std::string schoolText;
    // School numbers 401 to 800 map to SchoolName entries 1 to 400, so 412 reads entry 12; other
    // numbers add no bracket.
    if (school >= 401 && school <= 800) schoolText = " (" + Trim(t.SchoolName[school - 400]) + ")";
    // Flag and load letter lead the key, and the random digits then shuffle judges alike in both.
    // The name starts at index 6, and 1+1+3+1+34+3 makes the 43 characters of kJudgeKey.
    t.SortList5.add(flag + letter + RightNum(randomKey, 3) + letter + Left(name + schoolText, 34) + R3(judge));
  }
  SortBuffer5(t);
  list.title = countTitle(t.SortList5.count, " JUDGES Available");
  list.titleColour = ListColour::Red;
  for (int k = 1; k <= t.SortList5.count && k <= ManualList::kShown; ++k) {
    const std::string& key = t.SortList5[k];
    const int judge = t.SortList5.itemNumber(k);
    list.entries.push_back(
        {" " + CStr(t.WorkTable(judge, 6)) + "/" + CStr(t.WorkTable(judge, 5)) + " " + Trim(key.substr(6, 34)),
         key[0] == 'Y' ? ListColour::Red : ListColour::Blue, false});
  }
}

// Row 5 gets the sum of the judge's two commitments, row 6 the rounds judged in the slots in use.
// The current round is left out, so saving debates in it does not alter the loads, but a change of
// round needs a new count.
void CountJudgeLoads(Tournament& t) {
  for (int judge = 1; judge <= kMaxEntity; ++judge) t.WorkTable(judge, 5) = t.WorkTable(judge, 6) = 0;
  const int slots = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  for (int judge = 1; judge <= upTo(t.MaxJudge); ++judge) {
    if (Trim(t.JudgeName[judge]).empty()) continue;
    t.WorkTable(judge, 5) = static_cast<Int>(t.JudgeCommitment(judge, 1) + t.JudgeCommitment(judge, 2));
    int rounds = 0;
    for (int r = 1; r <= kMaxRound; ++r)
      if (r != t.CurrentRound && JudgesIn(t, judge, r, slots)) ++rounds;
    t.WorkTable(judge, 6) = static_cast<Int>(rounds);
  }
}

void MarkTeamsMetBy(const Tournament& t, ManualList& list, int aff) {
  // The size test keeps this off room and judge lists, whose item numbers are not teams.
  if (!IsEntity(aff) || t.SortList5.count < 1 || t.SortList5[1].size() != static_cast<std::size_t>(kTeamKey)) return;
  for (int k = 1; k <= t.SortList5.count && k <= static_cast<int>(list.entries.size()); ++k) {
    const int team = t.SortList5.itemNumber(k);
    if (team == aff || !IsEntity(team)) continue;
    if (MetInAnyRound(t, aff, team, t.CurrentRound) || SameSchool(t, aff, team))
      list.entries[static_cast<std::size_t>(k - 1)].struck = true;
  }
}

}  // namespace kalv
