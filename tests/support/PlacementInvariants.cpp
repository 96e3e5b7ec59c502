/*
 * Checks pairings, judge and room placements and ballot results of a Tournament for
 * contradictions, and returns one line of text for each problem found. CheckPlacedRound tests a
 * round against a set of PlacementRules, while the "alike" checks compare what the two teams of a
 * debate hold. CheckEveryRoute runs placements one after another on the same tournament and checks
 * the round after each. Other checks need an earlier state: either a Tournament from before the
 * change, or the DivisionSnapshot that SnapshotDivision takes and CompareSnapshot later compares.
 * Teams, judges, rounds and slots are numbered from 1.
 */
#include "PlacementInvariants.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "Support.h"
#include "data/ElimLevels.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/Records.h"
#include "placement/PlacementCommon.h"

namespace kalv::test {

namespace {

// Indexes TeamName directly, so callers first make sure that the number is an entity; the same
// holds for JudgeText.
std::string TeamText(const Tournament& t, int team) {
  return "team " + std::to_string(team) + " (" + Trim(t.TeamName[team]) + ")";
}
std::string JudgeText(const Tournament& t, int judge) {
  return "judge " + std::to_string(judge) + " (" + Trim(t.JudgeName[judge]) + ")";
}
std::string FlightText(int flight) {
  return flight == 1 ? "A" : flight == 2 ? "B" : "no flight (" + std::to_string(flight) + ")";
}

// A debate of the round, named by its first-listed team.
struct Debate {
  int aff = 0;
  int neg = 0;
  int division = 0;
  int flight = 0;
};

std::string DebateText(const Tournament& t, const Debate& d) {
  return TeamText(t, d.aff) + " v " + TeamText(t, d.neg) + " (division " + std::to_string(d.division) + ", flight " +
         FlightText(d.flight) + ")";
}

int RegionOfTeam(const Tournament& t, int team) { return SchoolRegionOf(t, t.TeamSchool[team]); }

// Whether the debates holding one judge or room may share it: two debates of
// flighted divisions, one in flight A and one in flight B.
std::string SharingProblem(const Tournament& t, const std::vector<Debate>& held, bool tripleFlight) {
  if (held.size() < 2) return "";
  bool allFlighted = true;
  // One debate of an unflighted division is enough to forbid sharing, whatever the other debates
  // are.
  for (const Debate& d : held) allFlighted = allFlighted && IsFlighted(t, d.division);
  // Under triple flighting up to three debates may share, and their flights are not compared:
  // three debates pass, four are reported.
  if (tripleFlight && allFlighted) return held.size() > 3 ? "more than three debates" : "";
  if (!allFlighted) return "debates of an unflighted division";
  if (held.size() > 2) return std::to_string(held.size()) + " debates";
  const int a = held[0].flight, b = held[1].flight;
  // The order of the two debates does not matter. Flights 1 and 2 pass, while 1 and 1, or 1 and 0,
  // are reported.
  if ((a == 1 && b == 2) || (a == 2 && b == 1)) return "";
  return "flights " + FlightText(a) + " and " + FlightText(b);
}

template <typename T>
std::string ValueText(T v) {
  // std::to_string prints six decimals, so the doubles 27.5 and 27.5000001 would both read
  // 27.500000. The raw bytes are added in hex, two digits a byte in memory order, so that callers
  // comparing these texts notice a change in any bit.
  if constexpr (std::is_floating_point_v<T>) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    std::string hex;
    for (unsigned char c : bytes) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    return std::to_string(v) + " [" + hex + "]";
  } else {
    return std::to_string(+v);
  }
}

// A data file's bytes, read once for all the records taken from it.
std::string FileOfShape(const Tournament& t, const FileShape& f) {
  // A missing file counts as empty. RecordBytes then gives an empty record for each team, and a
  // file missing both before and after compares as unchanged.
  const std::string path = t.dataPath(f.name);
  return std::filesystem::exists(path) ? fileBytes(path) : std::string();
}

std::string RecordBytes(const std::string& all, const FileShape& f, int record) {
  // Records count from 1 and follow each other without gaps: with a length of 100, record 3 starts
  // at offset 200. A record that begins past the end is empty, and one cut off by the end of the
  // file comes back short.
  const std::size_t at = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(f.length);
  return at < all.size() ? all.substr(at, static_cast<std::size_t>(f.length)) : std::string();
}

}  // namespace

// Takes its arguments in the order in which CheckPlacedRound calls rules.unfit, and like it
// answers with an empty string when there is no objection. The fit is looked at first, so a pair
// that fails both tests gets the first reason alone. Numbers that are not entities raise no
// objection.
std::string BoardUnfit(const Tournament& t, int team, int judge) {
  if (!IsEntity(team) || !IsEntity(judge)) return "";
  if (t.JudgeTeamFit(judge, team) == 0) return "JudgeTeamFit is 0";
  if (t.HeardBefore(team, judge) == 1) return "HeardBefore is 1";
  return "";
}

std::vector<std::string> CheckPlacedRound(const Tournament& t, const PlacementRules& rules) {
  std::vector<std::string> p;
  const int r = rules.round;
  if (!IsRound(r)) return {"round " + std::to_string(r) + " is not a round"};
  const std::string rd = "round " + std::to_string(r) + ": ";
  // A slot count of 0 or less in the rules means the tournament's own preliminary count, taken as
  // at least 1.
  const int slots = rules.slots > 0 ? rules.slots : std::max(1, PrelimSlots(t));
  // Division 0 stands for all divisions. The filter is applied while reporting, not while
  // gathering, so that a judge or room shared between the checked division and another one is
  // still noticed.
  auto checked = [&](const Debate& d) { return rules.division == 0 || d.division == rules.division; };

  // Every debate of the round in every division, and where its judges and room sit.
  std::vector<Debate> debates;
  std::map<int, std::vector<std::pair<std::size_t, int>>> judgeSeats;  // judge -> (debate, slot)
  std::map<int, std::vector<std::size_t>> roomSeats;
  for (int a = 1; a <= kMaxEntity; ++a) {
    // The team on side 1 enters the debate, with its own flight, judges and room. Teams 4 and 9 on
    // sides 1 and 2 thus give one entry, with aff 4 and neg 9, instead of two.
    if (t.DebateSide(a, r) != 1) continue;
    const int o = t.Opponent(a, r);
    if (!IsEntity(o)) continue;
    debates.push_back({a, o, t.TeamDivision[a], t.DebateFlight(a, r)});
    // Seats refer to debates by index, because the vector may move its elements as it grows.
    const std::size_t k = debates.size() - 1;
    // A seat beyond the debate's number of judges is a seat all the same.
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(a, r, s);
      if (IsEntity(j)) judgeSeats[j].push_back({k, s});
    }
    const int room = t.DebateRoom(a, r);
    if (IsEntity(room)) roomSeats[room].push_back(k);
  }

  // Judges and rooms: one debate, or two in flights A and B.
  for (const auto& [j, seats] : judgeSeats) {
    // Set once any of the judge's debates belongs to a checked division; a clash wholly among
    // other divisions is left out.
    bool seen = false;
    std::vector<Debate> held;
    std::set<std::size_t> distinct;
    for (const auto& [k, s] : seats) {
      seen = seen || checked(debates[k]);
      // A second slot in the same debate is a problem of its own and is kept out of held.
      // Otherwise a judge in slots 1 and 2 of one debate would also be reported as hearing two
      // debates.
      if (!distinct.insert(k).second)
        p.push_back(rd + JudgeText(t, j) + " sits on two slots of " + DebateText(t, debates[k]));
      else held.push_back(debates[k]);
    }
    if (!seen) continue;
    const std::string why = SharingProblem(t, held, rules.tripleFlight);
    if (why.empty()) continue;
    std::string text = rd + JudgeText(t, j) + " hears " + why + ":";
    for (const Debate& d : held) text += " " + DebateText(t, d) + ";";
    p.push_back(text);
  }
  if (rules.rooms) {
    // No set of distinct debates is needed here as it is for judges: a debate adds its room once,
    // so an index cannot repeat within a room's list.
    for (const auto& [room, ks] : roomSeats) {
      std::vector<Debate> held;
      bool seen = false;
      for (std::size_t k : ks) {
        held.push_back(debates[k]);
        seen = seen || checked(debates[k]);
      }
      if (!seen) continue;
      const std::string why = SharingProblem(t, held, rules.tripleFlight);
      if (why.empty()) continue;
      std::string text = rd + "room " + std::to_string(room) + " (" + Trim(t.RoomName[room]) + ") holds " + why + ":";
      for (const Debate& d : held) text += " " + DebateText(t, d) + ";";
      p.push_back(text);
    }
  }

  // Each judge against its debate.
  for (const Debate& d : debates) {
    if (!checked(d)) continue;
    // From here on each debate stands alone, so a judge who breaks several rules gets a line for
    // each of them.
    const std::string debate = rd + DebateText(t, d) + ": ";
    // Both teams hold the debate's room (a debate both name).
    if (rules.rooms && t.Opponent(d.neg, r) == d.aff && t.DebateRoom(d.neg, r) != t.DebateRoom(d.aff, r))
      p.push_back(debate + "room " + std::to_string(t.DebateRoom(d.aff, r)) + " for " + TeamText(t, d.aff) +
                  " and room " + std::to_string(t.DebateRoom(d.neg, r)) + " for " + TeamText(t, d.neg));
    // The rules of the debate's own division: the nine-point scale strikes
    // at 9 and has no geography rule.
    const bool ninePoint = placement::JudgeSystemOf(t, d.division) == '3';
    const int strike = ninePoint ? 9 : 6;
    const bool geography = !rules.ignoreGeography && !ninePoint;
    const int ra = RegionOfTeam(t, d.aff), rn = RegionOfTeam(t, d.neg);
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(d.aff, r, s);
      // A deleted contestant's side of the debate holds nothing of it.
      if (t.BallotJudge(d.neg, r, s) != j && IsNamed(t.TeamName[d.neg]))
        p.push_back(debate + "slot " + std::to_string(s) + " holds judge " + std::to_string(j) + " for " +
                    TeamText(t, d.aff) + " and judge " + std::to_string(t.BallotJudge(d.neg, r, s)) + " for " +
                    TeamText(t, d.neg));
      // An empty slot is no problem, since a placement may leave one. Slots beyond the count in
      // use have been compared between the two teams above, but their judges are not held to the
      // fitness rules.
      if (j == 0 || s > slots || !rules.fit) continue;
      if (!IsEntity(j) || !IsNamed(t.JudgeName[j])) {
        p.push_back(debate + "slot " + std::to_string(s) + " holds no judge (" + std::to_string(j) + ")");
        // The rules below index the judge's name, school and region, so a number without a judge
        // must stop here.
        continue;
      }
      const std::string judge = debate + JudgeText(t, j) + " in slot " + std::to_string(s) + " ";
      if (!IsDivision(d.division) || t.DivisionEligibility(j, d.division) != 1)
        p.push_back(judge + "may not judge division " + std::to_string(d.division));
      if (rules.availability && (t.PrelimAvailability(j, r) != 1 || t.JudgeStop[j] == 1))
        p.push_back(judge + "has the round off");
      for (int team : {d.aff, d.neg}) {
        // The limit depends on the division's scale: a preference of 7 is a strike where the limit
        // is 6, but not on the nine-point scale, where only 9 and above count.
        if (t.TeamJudgePref(team, j) >= strike) p.push_back(judge + "is struck by " + TeamText(t, team));
        if (t.TeamJudgeBlock(team, j) > 0) p.push_back(judge + "is blocked by " + TeamText(t, team));
        if (placement::SameSchool(t.TeamSchool[team], t.JudgeSchool[j]))
          p.push_back(judge + "is of the school of " + TeamText(t, team));
        if (rules.heardBefore != PlacementRules::Heard::Off) {
          // With SlotOne, just the first ballot slot of the other rounds counts as having heard a
          // team; otherwise all slots in use do. With three slots, a judge who sat in slot 2 of
          // another round passes under SlotOne and is reported under the wider rule.
          const int last = rules.heardBefore == PlacementRules::Heard::SlotOne ? 1 : slots;
          for (int k = 1; k <= kMaxRound; ++k) {
            // The round being checked is skipped, or each judge would have heard the teams it has
            // just been given. Rounds after it count as well as those before.
            if (k == r) continue;
            bool heard = false;
            for (int ks = 1; ks <= last; ++ks) heard = heard || t.BallotJudge(team, k, ks) == j;
            if (heard) p.push_back(judge + "heard " + TeamText(t, team) + " in round " + std::to_string(k));
          }
        }
        if (rules.unfit) {
          const std::string why = rules.unfit(t, team, j);
          if (!why.empty()) p.push_back(judge + "is unfit for " + TeamText(t, team) + ": " + why);
        }
      }
      const int rj = t.JudgeRegion[j];
      // A judge is partial when the teams come from different regions and the judge shares one of
      // them. For teams of regions 2 and 5, a judge of region 5 is reported and one of region 3 is
      // not; if both teams are of region 5, that same judge passes. A judge's region of 0 or less
      // is taken as no region.
      if (geography && ra != rn && rj > 0 && (rj == ra || rj == rn))
        p.push_back(judge + "of region " + std::to_string(rj) + " judges teams of regions " + std::to_string(ra) +
                    " and " + std::to_string(rn));
    }
  }
  return p;
}

namespace {
// A decision, points or a rank of any speaker in one ballot slot.
bool slotHoldsResult(const Tournament& t, int team, int round, int s) {
  return t.BallotDecision(team, round, s) != 0 || t.Speaker1Points(team, round, s) != 0 ||
         t.Speaker2Points(team, round, s) != 0 || t.Speaker3Points(team, round, s) != 0 ||
         t.ReplyPoints(team, round, s) != 0 || t.Speaker1Rank(team, round, s) != 0 ||
         t.Speaker2Rank(team, round, s) != 0 || t.Speaker3Rank(team, round, s) != 0;
}
}  // namespace

std::vector<std::string> CheckDebatesAlike(const Tournament& t, int round) {
  std::vector<std::string> p;
  // CheckQuadsAndElimPanels reads the quads round by debate number, not by team, so a round held
  // by quads is not compared team against team here.
  if (!IsRound(round) || RoundHeldByQuads(t, round)) return p;
  const std::string rd = "round " + std::to_string(round) + ": ";
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.DebateSide(a, round) != 1) continue;
    const int n = t.Opponent(a, round);
    // A deleted contestant's side of a debate holds nothing of it.
    if (!IsEntity(n) || n == a || !IsNamed(t.TeamName[a]) || !IsNamed(t.TeamName[n])) continue;
    const std::string debate = rd + TeamText(t, a) + " v " + TeamText(t, n) + ": ";
    // If the second team names someone else, its room, flight and judges belong to another debate.
    // Comparing them would bury this one cause under several lines that follow from it.
    if (t.Opponent(n, round) != a) {
      p.push_back(debate + "the second team names " + std::to_string(t.Opponent(n, round)) + " as its opponent");
      continue;
    }
    // Reports a pair of values only when they differ, with the first-listed team's value first.
    auto differ = [&](const std::string& what, int va, int vn) {
      if (va != vn)
        p.push_back(debate + what + " " + std::to_string(va) + " for the first and " + std::to_string(vn) +
                    " for the second");
    };
    if (t.DebateSide(n, round) != 2)
      p.push_back(debate + "the second team holds side " + std::to_string(t.DebateSide(n, round)));
    differ("room", t.DebateRoom(a, round), t.DebateRoom(n, round));
    // A debate's flight is held by its first-listed team; the second holds it
    // too, or none (a placement writes the first-listed team's alone).
    if (const int fn = t.DebateFlight(n, round); fn != 0) differ("flight", t.DebateFlight(a, round), fn);
    for (int s = 1; s <= kMaxSlot; ++s)
      differ("judge of slot " + std::to_string(s), t.BallotJudge(a, round, s), t.BallotJudge(n, round, s));
  }
  return p;
}

// Compares whether the two teams hold a result in a slot, not what the result is, since points and
// ranks rightly differ between opponents. Debates whose teams do not name each other are passed
// over, because CheckDebatesAlike reports those.
std::vector<std::string> CheckResultsAlike(const Tournament& t, int round) {
  std::vector<std::string> p;
  if (!IsRound(round) || RoundHeldByQuads(t, round)) return p;
  for (int a = 1; a <= kMaxEntity; ++a) {
    const int n = t.Opponent(a, round);
    if (t.DebateSide(a, round) != 1 || !IsEntity(n) || n == a || t.Opponent(n, round) != a || !IsNamed(t.TeamName[a]) ||
        !IsNamed(t.TeamName[n]))
      continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      const bool ra = slotHoldsResult(t, a, round, s), rn = slotHoldsResult(t, n, round, s);
      if (ra == rn) continue;
      // The decision and points in the message come from the team that holds something; the other
      // team's would all be 0.
      const int holder = ra ? a : n;
      p.push_back("round " + std::to_string(round) + ": " + TeamText(t, a) + " v " + TeamText(t, n) + ": the " +
                  (ra ? "first" : "second") + " team alone holds a result in slot " + std::to_string(s) +
                  " (decision " + std::to_string(t.BallotDecision(holder, round, s)) + ", first speaker's points " +
                  std::to_string(t.Speaker1Points(holder, round, s)) + ")");
    }
  }
  return p;
}

std::vector<std::string> CheckEveryDebateAlike(const Tournament& t) {
  std::vector<std::string> p;
  // The loop keeps the returned vector alive until it ends, so its strings can be moved out
  // instead of copied.
  for (int r = 1; r <= kMaxRound; ++r)
    for (std::string& problem : CheckDebatesAlike(t, r)) p.push_back(std::move(problem));
  return p;
}

namespace {

// The debates of round r both of whose teams have a name and name each
// other, by their first-listed team.
std::vector<std::pair<int, int>> MutualDebates(const Tournament& t, int round) {
  std::vector<std::pair<int, int>> v;
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.DebateSide(a, round) != 1) continue;
    const int n = t.Opponent(a, round);
    if (IsEntity(n) && n != a && IsNamed(t.TeamName[a]) && IsNamed(t.TeamName[n]) && t.Opponent(n, round) == a)
      v.push_back({a, n});
  }
  return v;
}

// Sides play no part: two teams that merely swapped sides have still met.
// CheckNewDebatesBeginClean therefore does not treat them as newly paired, while
// CheckKeptDebatesKept reports the changed side.
bool Met(const Tournament& t, int a, int n, int round) {
  return t.Opponent(a, round) == n && t.Opponent(n, round) == a;
}

// What a team holds of round r: each entry's name, value in words and
// whether it holds anything (not 0).
struct RoundEntry {
  std::string what, value;
  bool held;
};
// The order of the entries depends on place alone, so two lists made with the same place can be
// compared index by index. Without place, the side, room, flight and judges are left out, as a
// newly paired debate may properly hold them.
std::vector<RoundEntry> RoundEntries(const Tournament& t, int team, int r, bool place) {
  std::vector<RoundEntry> v;
  auto add = [&](const std::string& what, auto value) { v.push_back({what, ValueText(value), value != 0}); };
  if (place) {
    add("side", t.DebateSide(team, r));
    add("room", t.DebateRoom(team, r));
    add("flight", t.DebateFlight(team, r));
  }
  add("outcome", t.RoundOutcome(team, r));
  for (int s = 1; s <= kMaxSlot; ++s) {
    const std::string at = " of ballot " + std::to_string(s);
    if (place) add("judge" + at, t.BallotJudge(team, r, s));
    add("decision" + at, t.BallotDecision(team, r, s));
    add("speaker 1 points" + at, t.Speaker1Points(team, r, s));
    add("speaker 2 points" + at, t.Speaker2Points(team, r, s));
    add("speaker 3 points" + at, t.Speaker3Points(team, r, s));
    add("reply points" + at, t.ReplyPoints(team, r, s));
    add("speaker 1 rank" + at, t.Speaker1Rank(team, r, s));
    add("speaker 2 rank" + at, t.Speaker2Rank(team, r, s));
    add("speaker 3 rank" + at, t.Speaker3Rank(team, r, s));
  }
  return v;
}

}  // namespace

std::vector<std::string> CheckNewDebatesBeginClean(const Tournament& before, const Tournament& t, int round) {
  std::vector<std::string> p;
  if (!IsRound(round) || RoundHeldByQuads(t, round)) return p;
  const std::string rd = "round " + std::to_string(round) + ": ";
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.DebateSide(a, round) != 1) continue;
    const int n = t.Opponent(a, round);
    // Debates that already stood in the earlier state may keep their results, so just new pairings
    // go on. If 3 met 8 before and meets 9 now, points left over in team 3's or team 9's entries
    // for this round are reported.
    if (!IsEntity(n) || n == a || !IsNamed(t.TeamName[a]) || !IsNamed(t.TeamName[n]) || Met(before, a, n, round))
      continue;
    for (int team : {a, n}) {
      std::string held;
      for (const RoundEntry& e : RoundEntries(t, team, round, false))
        if (e.held) held += " " + e.what + " " + e.value + ";";
      if (!held.empty())
        p.push_back(rd + TeamText(t, a) + " v " + TeamText(t, n) + ", paired anew: " + TeamText(t, team) + " holds" +
                    held);
    }
  }
  return p;
}

std::vector<std::string> CheckKeptDebatesKept(const Tournament& before, const Tournament& t, int round) {
  std::vector<std::string> p;
  if (!IsRound(round) || RoundHeldByQuads(t, round)) return p;
  const std::string rd = "round " + std::to_string(round) + ": ";
  // Starts from the earlier debates and follows those whose teams still name each other. Debates
  // that were dissolved are not a problem here, and new ones belong to CheckNewDebatesBeginClean.
  for (const auto& [a, n] : MutualDebates(before, round)) {
    if (!Met(t, a, n, round)) continue;
    for (int team : {a, n}) {
      const auto was = RoundEntries(before, team, round, true), now = RoundEntries(t, team, round, true);
      // Compares the texts from ValueText, which for floating-point values include the bytes, so a
      // difference too small for the printed decimals is found too.
      for (std::size_t i = 0; i < was.size(); ++i)
        if (was[i].value != now[i].value)
          p.push_back(rd + TeamText(t, a) + " v " + TeamText(t, n) + ", kept: " + TeamText(t, team) + "'s " +
                      was[i].what + " was " + was[i].value + ", is " + now[i].value);
    }
  }
  return p;
}

std::vector<std::string> CheckEveryResultAlike(const Tournament& t) {
  std::vector<std::string> p;
  for (int r = 1; r <= kMaxRound; ++r)
    for (std::string& problem : CheckResultsAlike(t, r)) p.push_back(std::move(problem));
  return p;
}

std::vector<std::string> CheckQuadsAndElimPanels(const Tournament& t) {
  std::vector<std::string> p;
  // The seats of one panel: a judge in two of them.
  auto twice = [&](const std::vector<int>& seats, const std::string& debate) {
    std::set<int> seen;
    // Numbers that are not entities are skipped, so several empty seats do not count as a repeated
    // judge. A judge in three seats of one panel gives two lines, one for each seat after the
    // first.
    for (int j : seats)
      if (IsEntity(j) && !seen.insert(j).second) p.push_back(JudgeText(t, j) + " sits on two seats of " + debate);
  };
  if (QuadsHoldRoundNine(t)) {
    // The quads debates are held at once: a judge hears one of them.
    std::map<int, std::vector<int>> debatesOf;
    for (int u = 1; u <= kQuadsDebates; ++u) {
      std::vector<int> seats;
      for (int s = 1; s <= kMaxSlot; ++s) {
        const int j = t.BallotJudge(u, kQuadsRound, s);
        seats.push_back(j);
        // Debates are visited in rising order, so looking at the last entry is enough to list each
        // one once per judge. A judge in slots 1 and 3 of debate 4 gets a single 4 here, and the
        // double seat is left to twice.
        if (IsEntity(j) && (debatesOf[j].empty() || debatesOf[j].back() != u)) debatesOf[j].push_back(u);
      }
      twice(seats, "quads debate " + std::to_string(u) + " v " + std::to_string(QuadsOpposite(u)));
    }
    for (const auto& [j, us] : debatesOf) {
      if (us.size() < 2) continue;
      std::string text = JudgeText(t, j) + " sits on " + std::to_string(us.size()) + " quads debates held at once:";
      for (int u : us) text += " " + std::to_string(u) + " v " + std::to_string(QuadsOpposite(u)) + ";";
      p.push_back(text);
    }
  }
  // Each elimination panel is tested by itself. A judge who sits in two debates of the same level
  // is not reported, unlike in the quads above.
  for (int level = 1; level <= kMaxElimLevel; ++level)
    for (int d = 1; d <= kMaxDivision; ++d)
      for (int k = 1; k <= ElimDebateCount(level); ++k) {
        std::vector<int> seats;
        for (int s = 1; s <= kMaxElimSeat; ++s) seats.push_back(t.ElimJudge(level, d, k, s));
        twice(seats, "elimination debate " + std::to_string(k) + " of level " + std::to_string(level) + ", division " +
                         std::to_string(d));
      }
  return p;
}

std::vector<std::string> CheckEveryRoute(Tournament& t, const std::vector<PlacementRoute>& routes,
                                         PlacementRules rules) {
  // A route may disturb divisions other than the one it places, so all of them are checked. The
  // rules are a copy, and the caller's stay as they were.
  rules.division = 0;
  std::vector<std::string> p;
  std::set<std::string> seen;
  for (const PlacementRoute& route : routes) {
    // The routes work on the caller's tournament, each starting from what the one before left, so
    // their order matters.
    route.run(t);
    // A relaxed rule stays relaxed for all later routes, because the placement it allowed may
    // still stand when they are checked.
    if (route.relaxes) route.relaxes(rules);
    std::vector<std::string> found = CheckPlacedRound(t, rules);
    for (std::string& problem : CheckDebatesAlike(t, rules.round)) found.push_back(std::move(problem));
    for (const std::string& problem : found)
      if (seen.insert(problem).second) p.push_back("after " + route.name + ": " + problem);
  }
  return p;
}

// Keeps three parallel lists: memory[i] and disk[i] belong to teams[i]. Holding both sides lets
// CompareSnapshot tell a change in memory from one written to the data files. Teams without a name
// are left out.
DivisionSnapshot SnapshotDivision(const Tournament& t, int division) {
  DivisionSnapshot snap;
  snap.division = division;
  // Both files are read before the loop, so all the teams' records come from one reading of each.
  const std::string results = FileOfShape(t, kPResultFile), speakers = FileOfShape(t, kSpeaker3File);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || !IsNamed(t.TeamName[team])) continue;
    snap.teams.push_back(team);
    std::vector<std::pair<std::string, std::string>> fields;
    for (int r = 1; r <= kMaxRound; ++r) {
      const std::string rd = " round " + std::to_string(r);
      fields.push_back({"Opponent" + rd, ValueText(t.Opponent(team, r))});
      fields.push_back({"DebateRoom" + rd, ValueText(t.DebateRoom(team, r))});
      fields.push_back({"DebateSide" + rd, ValueText(t.DebateSide(team, r))});
      fields.push_back({"RoundOutcome" + rd, ValueText(t.RoundOutcome(team, r))});
      fields.push_back({"PullFlag" + rd, ValueText(t.PullFlag(team, r))});
      fields.push_back({"DebateFlight" + rd, ValueText(t.DebateFlight(team, r))});
      fields.push_back({"PairedBracket" + rd, ValueText(t.PairedBracket(team, r))});
      fields.push_back({"BracketMark" + rd, ValueText(t.BracketMark(team, r))});
      for (int s = 1; s <= kMaxSlot; ++s) {
        const std::string at = rd + " slot " + std::to_string(s);
        fields.push_back({"BallotJudge" + at, ValueText(t.BallotJudge(team, r, s))});
        fields.push_back({"BallotDecision" + at, ValueText(t.BallotDecision(team, r, s))});
        fields.push_back({"Speaker1Points" + at, ValueText(t.Speaker1Points(team, r, s))});
        fields.push_back({"Speaker2Points" + at, ValueText(t.Speaker2Points(team, r, s))});
        fields.push_back({"Speaker3Points" + at, ValueText(t.Speaker3Points(team, r, s))});
        fields.push_back({"ReplyPoints" + at, ValueText(t.ReplyPoints(team, r, s))});
        fields.push_back({"Speaker1Rank" + at, ValueText(t.Speaker1Rank(team, r, s))});
        fields.push_back({"Speaker2Rank" + at, ValueText(t.Speaker2Rank(team, r, s))});
        fields.push_back({"Speaker3Rank" + at, ValueText(t.Speaker3Rank(team, r, s))});
      }
    }
    snap.memory.push_back(std::move(fields));
    // The two records are joined into one string, the PResult record first. If that one were 200
    // bytes long, byte 203 in CompareSnapshot's message would be the third byte of the Speaker3
    // record.
    snap.disk.push_back(RecordBytes(results, kPResultFile, team) + RecordBytes(speakers, kSpeaker3File, team));
  }
  return snap;
}

std::vector<std::string> CompareSnapshot(const Tournament& t, const DivisionSnapshot& before) {
  std::vector<std::string> p;
  // The new snapshot is built by the same function, so its fields come in the same order and can
  // be matched by index.
  const DivisionSnapshot now = SnapshotDivision(t, before.division);
  // The lists below are matched by position, which makes sense only for the same teams in the same
  // order. If a team joined, left or lost its name, that is reported alone.
  if (now.teams != before.teams) {
    p.push_back("division " + std::to_string(before.division) + ": its teams changed");
    return p;
  }
  for (std::size_t i = 0; i < now.teams.size(); ++i) {
    const std::string who = "division " + std::to_string(before.division) + ", " + TeamText(t, now.teams[i]) + ": ";
    for (std::size_t f = 0; f < now.memory[i].size(); ++f)
      if (now.memory[i][f] != before.memory[i][f])
        p.push_back(who + now.memory[i][f].first + " was " + before.memory[i][f].second + ", is " +
                    now.memory[i][f].second + " in memory");
    if (now.disk[i] != before.disk[i]) {
      const std::string& a = before.disk[i];
      const std::string& b = now.disk[i];
      // Finds the first differing byte; "abcd" and "abXd" stop at offset 2 and are reported as
      // byte 3. When one record is the beginning of the other, the scan stops at the shorter one's
      // length and the byte after it is named.
      std::size_t at = 0;
      while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
      p.push_back(who + "its PResult.DAT or Speaker3.DAT record changed on disk from byte " + std::to_string(at + 1));
    }
  }
  return p;
}

// Each problem starts on a new indented line, so the text can directly follow a failure message;
// without problems it is empty.
std::string PlacementProblemText(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& line : problems) text += "\n  " + line;
  return text;
}

}  // namespace kalv::test
