#pragma once
// The teams a schedule leaves without a debate in a round, what they got
// when they were paired among themselves, and the notice that tells the
// operator.

#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// What the pairing of the teams a schedule left over did in one round.
struct RoundLeftovers {
  std::vector<int> leftOut;  // the teams the schedule left without a debate, ascending
  // The schedule's debates ({affirmative, negative}) taken apart because the
  // teams left out could not otherwise all debate, or the odd one would have
  // had a second bye.
  std::vector<std::pair<int, int>> opened;
};

// The notice of one round ("" when the schedule left no team out): "The
// <schedule> left these teams without a debate in round <r>:", a line for
// each team with its opponent or its bye (or `noDebate` after its name when
// it has neither), and a line for each debate taken apart.
std::string LeftoverNotice(const Tournament& t, int round, const RoundLeftovers& record, const std::string& schedule,
                           const std::string& noDebate);

}  // namespace kalv
