/*
 * Carries references to schools, judges, rooms and teams over to a new list, where the same
 * entrant may stand under another number. FollowByName compares the present names with the list
 * and gives a map from old number to new, 0 for an entrant that is gone. The Renumber functions
 * apply such a map to the tables and rewrite the records it changes; the Leaving functions only
 * read, and name who would lose a reference. Both need the tables as they were before the new list
 * is put in.
 */
#include "exchange/Renumbering.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"

namespace kalv {

// Two passes match trimmed names, first at the same number, then anywhere in the list. With 1 Hall
// A, 2 Hall B, 3 Hall A and the list Hall B, Hall A, no name matches in place; then 1 goes to 2, 2
// goes to 1, and 3 gets 0 because place 2 is taken. Names past the 400th in the list are ignored.
Renumbering FollowByName(const EntityTable<std::string>& names, const std::vector<std::string>& listed) {
  const int count = static_cast<int>(std::min<std::size_t>(listed.size(), kMaxEntity));
  std::vector<std::string> before(kEnt), after(kEnt);
  for (int n = 1; n <= kMaxEntity; ++n) {
    before[static_cast<std::size_t>(n)] = Trim(names[n]);
    if (n <= count) after[static_cast<std::size_t>(n)] = Trim(listed[static_cast<std::size_t>(n - 1)]);
  }
  Renumbering to(kEnt, 0);
  std::vector<bool> taken(kEnt, false);
  for (int n = 1; n <= kMaxEntity; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Two blanks match too, so a number free before and after maps to itself. A free number that
    // the list now fills gets 0, so a leftover reference to it does not pass to the new entrant.
    if (before[i] == after[i]) to[i] = n;
    taken[i] = to[i] != 0;
  }
  // Runs only after the kept places are all marked taken: with 1 Oak, 2 Oak and the list Elm, Oak,
  // number 2 keeps its place and 1 gets 0 instead of claiming it.
  for (int n = 1; n <= kMaxEntity; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (to[i] != 0 || before[i].empty()) continue;
    for (int m = 1; m <= count; ++m) {
      const auto k = static_cast<std::size_t>(m);
      if (taken[k] || after[k] != before[i]) continue;
      to[i] = m;
      taken[k] = true;
      break;
    }
  }
  return to;
}

namespace {

// Where a reference to entrant n goes: its new number, 0 when it goes
// nowhere; a number outside 1-400 refers to no entrant and stays.
int Followed(const Renumbering& to, int n) {
  return IsEntity(n) && static_cast<std::size_t>(n) < to.size() ? to[static_cast<std::size_t>(n)] : n;
}

// School references run from 401 to 800, the map from 1 to 400. With entry 5 holding 2, 405
// becomes 402; with entry 5 holding 0 the result is 0 for no school, not 400.
int FollowedSchool(const Renumbering& schools, int school) {
  if (!IsSchoolNumber(school)) return school;
  const int to = Followed(schools, school - 400);
  return to ? 400 + to : 0;
}

// Every elimination debate a level holds: level, division, debate.
template <class Visit>
void EveryElimDebate(Visit visit) {
  for (int level = 1; level <= kMaxElimLevel; ++level)
    for (int debate = 1; debate <= kMaxElimDebate; ++debate) {
      if (ElimPlaceOf(level, debate).record == 0) continue;
      for (int d = 1; d <= kMaxDivision; ++d) visit(level, d, debate);
    }
}

int SeatsOf(int level, int debate) { return ElimPlaceOf(level, debate).seats; }

// The references of each kind of entrant that debates hold: those of one
// team's prelim record (PResult.DAT) and those of one elimination debate,
// each given to `f`. The tables are const or not with the tournament.
struct JudgeRefs {
  template <class T, class F>
  static void prelim(T& t, int team, F f) {
    for (int r = 1; r <= kMaxRound; ++r)
      for (int k = 1; k <= kMaxSlot; ++k) f(t.BallotJudge(team, r, k));
  }
  template <class T, class F>
  static void elim(T& t, int level, int d, int debate, F f) {
    for (int seat = 1; seat <= SeatsOf(level, debate); ++seat) f(t.ElimJudge(level, d, debate, seat));
  }
};
struct RoomRefs {
  template <class T, class F>
  static void prelim(T& t, int team, F f) {
    for (int r = 1; r <= kMaxRound; ++r) f(t.DebateRoom(team, r));
  }
  template <class T, class F>
  static void elim(T& t, int level, int d, int debate, F f) {
    f(t.ElimRoom(level, d, debate));
  }
};
// A contestant list erases every prelim round: only the brackets refer to
// contestants then.
struct BracketRefs {
  template <class T, class F>
  static void prelim(T&, int, F) {}
  template <class T, class F>
  static void elim(T& t, int level, int d, int debate, F f) {
    for (int side = 1; side <= 2; ++side) f(t.ElimTeam(level, d, debate, side));
  }
};

// Takes each reference of the kind to its new number; the prelim records
// and elimination debates changed are written from memory.
template <class Refs>
void Renumber(Tournament& t, const Renumbering& to) {
  bool changed = false;
  // Looks up the old number once for each reference, so two entrants that swap numbers are not
  // mixed up. The flag is shared with the loops below, which clear it before each team or debate.
  auto follow = [&](Int& n) {
    const int next = Followed(to, n);
    if (next == n) return;
    n = static_cast<Int>(next);
    changed = true;
  };
  std::vector<int> teams;
  for (int team = 1; team <= kMaxEntity; ++team) {
    changed = false;
    Refs::prelim(t, team, follow);
    if (changed) teams.push_back(team);
  }
  if (!teams.empty()) {
    // The file is read whole and only the changed teams' records are encoded again; the others go
    // back as they were read. The encoding works from memory, so the result tables must be loaded
    // by then.
    const RecordFile file = openData(t, kPResultFile);
    std::vector<std::string> all = file.readRange(1, kPResultFile.records);
    for (int team : teams) all[static_cast<std::size_t>(team - 1)] = EncodePrelimRecord(t, team);
    file.replaceAll(all);
  }
  EveryElimDebate([&](int level, int d, int debate) {
    changed = false;
    Refs::elim(t, level, d, debate, follow);
    if (changed) SaveOneElimDebate(t, level, d, debate);
  });
}

// The entrants with a name that the list does not name and that a debate
// refers to, one line each ("12 Hall 101").
template <class Refs>
std::vector<std::string> LeavingDebates(const Tournament& t, const EntityTable<std::string>& names,
                                        const Renumbering& to) {
  std::vector<bool> referred(kEnt, false);
  auto mark = [&](Int n) {
    if (IsEntity(n)) referred[static_cast<std::size_t>(n)] = true;
  };
  for (int team = 1; team <= kMaxEntity; ++team) Refs::prelim(t, team, mark);
  EveryElimDebate([&](int level, int d, int debate) { Refs::elim(t, level, d, debate, mark); });
  std::vector<std::string> lines;
  for (int n = 1; n <= kMaxEntity; ++n)
    if (referred[static_cast<std::size_t>(n)] && IsNamed(names[n]) && Followed(to, n) == 0)
      lines.push_back(std::to_string(n) + " " + Trim(names[n]));
  return lines;
}

}  // namespace

void RenumberSchoolsOf(Tournament& t, const Renumbering& schools, const EntrantKinds& of) {
  // The school column of each kind's record.
  auto renumber = [&](EntityTable<Int>& school, const FileShape& f, int column) {
    std::vector<std::string> all;
    for (int n = 1; n <= kMaxEntity; ++n) {
      const int next = FollowedSchool(schools, school[n]);
      if (next == school[n]) continue;
      // Read at the first change only, so an empty list after the loop means no school number
      // changed and the file is left alone.
      if (all.empty()) all = openData(t, f).readRange(1, f.records);
      school[n] = static_cast<Int>(next);
      std::string& rec = all[static_cast<std::size_t>(n - 1)];
      // Columns count from 1: for judges, column 17 is offset 16, and 402 lands in columns 17 to
      // 19.
      rec = Left(rec, f.length).replace(static_cast<std::size_t>(column - 1), 3, Left(CStr(next), 3));
    }
    if (!all.empty()) openData(t, f).replaceAll(all);
  };
  if (of.teams) renumber(t.TeamSchool, kTeamFile, 84);
  if (of.judges) renumber(t.JudgeSchool, kJudgeFile, 17);
}

void RenumberJudgesOfDebates(Tournament& t, const Renumbering& judges) { Renumber<JudgeRefs>(t, judges); }
void RenumberRoomsOfDebates(Tournament& t, const Renumbering& rooms) { Renumber<RoomRefs>(t, rooms); }
void RenumberTeamsOfBrackets(Tournament& t, const Renumbering& teams) { Renumber<BracketRefs>(t, teams); }

std::vector<std::string> EntrantsLeavingSchools(const Tournament& t, const Renumbering& schools,
                                                const EntrantKinds& of) {
  std::vector<std::string> lines;
  auto leaving = [&](const char* kind, const EntityTable<std::string>& names, const EntityTable<Int>& school) {
    for (int n = 1; n <= kMaxEntity; ++n) {
      const int s = school[n];
      // A reference to a school without a name is passed over, as there would be no school to show
      // beside the entrant.
      if (!IsNamed(names[n]) || !IsSchoolNumber(s) || !IsNamed(t.SchoolName[s - 400])) continue;
      if (FollowedSchool(schools, s) == 0)
        lines.push_back(std::string(kind) + " " + std::to_string(n) + " " + Trim(names[n]) + " (" +
                        Trim(t.SchoolName[s - 400]) + ")");
    }
  };
  if (of.teams) leaving("Team", t.TeamName, t.TeamSchool);
  if (of.judges) leaving("Judge", t.JudgeName, t.JudgeSchool);
  return lines;
}

std::vector<std::string> JudgesLeavingDebates(const Tournament& t, const Renumbering& judges) {
  return LeavingDebates<JudgeRefs>(t, t.JudgeName, judges);
}
std::vector<std::string> RoomsLeavingDebates(const Tournament& t, const Renumbering& rooms) {
  return LeavingDebates<RoomRefs>(t, t.RoomName, rooms);
}
std::vector<std::string> TeamsLeavingBrackets(const Tournament& t, const Renumbering& teams) {
  return LeavingDebates<BracketRefs>(t, t.TeamName, teams);
}

// The brackets are judged by name alone: a team that only moves from 3 to 5 maps to 5 and is not
// listed as leaving them. The rows are judged by EntrantsNotKept instead, so a team can stand in
// one list and not in the other.
std::vector<UploadLoss> TeamListLosses(const Tournament& t, const std::vector<std::string>& listed) {
  return {{kTeamsLosingRows, TeamsLosingRows(t, EntrantsNotKept(t.TeamName, listed))},
          {kTeamsLeavingBrackets, TeamsLeavingBrackets(t, FollowByName(t.TeamName, listed))}};
}
std::vector<UploadLoss> JudgeListLosses(const Tournament& t, const std::vector<std::string>& listed) {
  return {{kJudgesLosingRows, JudgesLosingRows(t, EntrantsNotKept(t.JudgeName, listed))},
          {kJudgesLeavingDebates, JudgesLeavingDebates(t, FollowByName(t.JudgeName, listed))}};
}
std::vector<UploadLoss> RoomListLosses(const Tournament& t, const std::vector<std::string>& listed) {
  return {{kRoomsLosingRows, RoomsLosingRows(t, EntrantsNotKept(t.RoomName, listed))},
          {kRoomsLeavingDebates, RoomsLeavingDebates(t, FollowByName(t.RoomName, listed))}};
}

}  // namespace kalv
