#pragma once
// The abbreviation the contestant screen proposes for a new contestant name:
// a short form of the school part (from the fixed table of school short
// forms, or its first six characters) followed by the two-letter suffix.

#include <optional>
#include <string>
#include <string_view>

namespace kalv {

// The abbreviation box after the proposal: unchanged when the box already
// holds text or the name yields no proposal.
std::string ProposeTeamAbbreviation(const std::string& abbreviationBox, const std::string& nameBox);

// The short form of an upper-case school part, compared whole and exactly.
std::optional<std::string_view> SchoolShortForm(std::string_view upperSchoolPart);
// The number of rows of the short-form table.
int SchoolShortFormCount();

}  // namespace kalv
