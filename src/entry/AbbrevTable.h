#pragma once
// The abbreviation of a contestant: a short form of the school part of its
// name (from the fixed table of school short forms, or its first six
// characters) followed by the two team letters. The contestant screens, the
// entry text lists and the Joy of Tournaments import all propose by it.

#include <optional>
#include <string>
#include <string_view>

namespace kalv {

// The proposed abbreviation of a contestant name (at most 8 characters), or
// none: the name is trimmed; a name of at most 8 characters, or of at most 8
// once its first blank is dropped, is its own abbreviation; otherwise the
// name must end in a blank and two letters.
std::optional<std::string> ProposeTeamAbbreviation(const std::string& teamName);
// The variant of the Joy of Tournaments import: the last two characters are
// always the letters (the character before them is not tested), a school
// part beginning "MONTGOMERY BELL" gets "MBA", and no proposal gives a blank
// code ("").
std::string ProposeImportTeamCode(const std::string& teamName);

// The short form of an upper-case school part, compared whole and exactly.
std::optional<std::string_view> SchoolShortForm(std::string_view upperSchoolPart);
// The number of rows of the short-form table.
int SchoolShortFormCount();

}  // namespace kalv
