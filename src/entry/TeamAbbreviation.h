#pragma once
// The abbreviation the contestant screen proposes for a new contestant name,
// by the one rule of entry/AbbrevTable.h.

#include <string>

#include "entry/AbbrevTable.h"

namespace kalv {

// The abbreviation box after the proposal: unchanged when the box already
// holds text or the name yields no proposal.
std::string ProposeTeamAbbreviation(const std::string& abbreviationBox, const std::string& nameBox);

}  // namespace kalv
