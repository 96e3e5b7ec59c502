/*
 * Words the message an automatic placement leaves for the operator: debates short of judges, or
 * debates that lost their rooms. ShortRoundsReport finds the short debates of a division and
 * passes them to ShortDebatesReport for the wording, while RoomsGivenUpReport builds its own text
 * with the same debate names. Each report comes back as an empty string when there is nothing to
 * tell, and the tournament is only read.
 */
#include "placement/ShortDebates.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/EntityRanges.h"

namespace kalv::placement {

std::string ShortDebatesReport(int seats, const std::vector<ShortDebate>& debates) {
  if (debates.empty()) return "";
  // With one seat or none, "fewer than 1" would read oddly, so the heading says "without a judge"
  // instead.
  std::string text = seats > 1 ? "Automatic placement left these debates with fewer than " + std::to_string(seats) +
                                     " judges; please place the rest by hand:"
                               : std::string(
                                     "Automatic placement left these debates without a judge; please place "
                                     "the rest by hand:");
  for (const ShortDebate& d : debates)
    text += "\n" + d.debate + ": " + std::to_string(d.judges) + (d.judges == 1 ? " judge" : " judges");
  return text;
}

namespace {
// "Round 2 (AFF v NEG)".
std::string RoundDebateName(const Tournament& t, int r, int a, int n) {
  return "Round " + std::to_string(r) + " (" + Trim(t.TeamCode[a]) + " v " + Trim(t.TeamCode[n]) + ")";
}
}  // namespace

std::string ShortRoundsReport(const Tournament& t, int d, const std::vector<int>& rounds, int seats,
                              const std::function<bool(int aff, int r)>& served) {
  // The clamp keeps the slot loop within kMaxSlot, and the heading quotes the clamped number. Zero
  // or negative seats become 0, which skips each round.
  const int slots = std::clamp(seats, 0, kMaxSlot);
  std::vector<ShortDebate> debates;
  for (int r : rounds) {
    if (!IsRound(r) || slots == 0) continue;
    for (int a = 1; a <= kMaxEntity; ++a) {
      const int n = t.Opponent(a, r);
      // Requiring side 1 lists a debate once, under its first-listed team.
      if (!TeamScheduledIn(t, a, d) || !TeamNamed(t, a) || t.DebateSide(a, r) != 1 || t.RoundOutcome(a, r) != 0 ||
          !IsEntity(n))
        continue;
      if (served && !served(a, r)) continue;
      int judges = 0;
      // Gaps between slots do not matter: with three slots and judges in 1 and 3 the count is 2,
      // so the debate is reported with "2 judges".
      for (int s = 1; s <= slots; ++s) judges += IsEntity(t.BallotJudge(a, r, s));
      if (judges < slots) debates.push_back({RoundDebateName(t, r, a, n), judges});
    }
  }
  return ShortDebatesReport(slots, debates);
}

std::string RoomsGivenUpReport(const Tournament& t, const std::vector<RoomGivenUp>& rooms) {
  std::string text;
  for (const RoomGivenUp& g : rooms) {
    if (!IsRound(g.round) || !IsEntity(g.team)) continue;
    // A missing opponent does not drop the line; the name then uses entry 0 of TeamCode.
    const int n = t.Opponent(g.team, g.round);
    const std::string room = IsEntity(g.room) ? Trim(t.RoomName[g.room]) : std::string();
    text += "\n" + RoundDebateName(t, g.round, g.team, IsEntity(n) ? n : 0) + ": " + room;
  }
  if (text.empty()) return "";
  return "Automatic placement took these debates out of the rooms they held, where no flights keep every judge and "
         "every room to one debate a flight; please give them other rooms:" +
         text;
}

}  // namespace kalv::placement
