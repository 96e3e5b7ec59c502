/*
 * Fills only a blank abbreviation box, through the name-only overload; a box with text returns
 * untrimmed.
 */
#include "entry/TeamAbbreviation.h"

#include "data/Codec.h"

namespace kalv {

std::string ProposeTeamAbbreviation(const std::string& abbreviationBox, const std::string& nameBox) {
  if (!Trim(abbreviationBox).empty()) return abbreviationBox;
  return ProposeTeamAbbreviation(nameBox).value_or(abbreviationBox);
}

}  // namespace kalv
