#pragma once
// The abbreviation of a contestant: a short form of the school part of its
// name (from the fixed table of school short forms, or its first six
// characters) followed by the two team letters. The contestant screens, the
// entry text lists and the Joy of Tournaments import all propose by it, and
// every route that stores a contestant gives one typed without a code the
// code below.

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

// The code stored for a contestant named `teamName` when none was typed, so
// that every named contestant has one: the proposal; where the rule gives
// none, a short form that still names it: for a name that ends in a blank and
// two letters, the school part's short form cut to leave room for the
// letters, else the name without its blanks, cut to eight characters. Blank
// only for a blank name.
std::string CodeOfUncodedTeam(const std::string& teamName);
// The code to store: `typedCode` as it stands when it holds more than
// blanks, else the code of a contestant named `teamName` typed without one.
std::string StoredTeamCode(const std::string& typedCode, const std::string& teamName);

// The short form of an upper-case school part, compared whole and exactly.
std::optional<std::string_view> SchoolShortForm(std::string_view upperSchoolPart);
// The number of rows of the short-form table.
int SchoolShortFormCount();

}  // namespace kalv
