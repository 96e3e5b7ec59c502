#pragma once
// What an automatic placement of judges left undone. Every automatic
// placement that leaves seats empty names the debates it left short, with
// the judges each one has, in this one message; one that gave up kept rooms
// names the debates that lost them.

#include <functional>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "placement/PlacementCommon.h"

namespace kalv::placement {

// A debate left with fewer judges than its seats: how the message names it
// ("Seed 3 (T3 v T6)", "Round 2 (T1 v T2)") and the judges it has.
struct ShortDebate {
  std::string debate;
  int judges = 0;
};

// The message: a heading with the seats of a full panel, then one line per
// debate with its judges; empty when no debate is short.
std::string ShortDebatesReport(int seats, const std::vector<ShortDebate>& debates);

// The debates of division d in the given preliminary rounds that are heard
// (a first-listed team with an opponent, no bye or forfeit, named and not
// stopped) and hold fewer than `seats` judges in slots 1 to `seats`, each
// named "Round r (AFF v NEG)"; `served`, when given, keeps only the debates
// (by first-listed team and round) the placement worked on. The message of
// ShortDebatesReport for them.
std::string ShortRoundsReport(const Tournament& t, int d, const std::vector<int>& rounds, int seats,
                              const std::function<bool(int aff, int r)>& served = {});

// The debates whose kept rooms a placement gave up (RoomGivenUp), named as
// ShortRoundsReport names them, each with the room it held, as one message;
// empty when none.
std::string RoomsGivenUpReport(const Tournament& t, const std::vector<RoomGivenUp>& rooms);

}  // namespace kalv::placement
