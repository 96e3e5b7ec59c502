// The one abbreviation rule of the contestant screens, the entry text lists
// and (in its variant) the Joy of Tournaments import.

#include <gtest/gtest.h>

#include "entry/AbbrevTable.h"

namespace kalv::test {

namespace {

TEST(AbbrevRule, ProposalsFromContestantNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Rice AB", "Rice AB"},       // seven characters: its own abbreviation
      {"Halven AB", "HalvenAB"},    // nine: the name without its first blank
      {"Augustana AB", "Augy AB"},  // table short form and one blank
      {"Northwestern CD", "Nwest CD"}, {"Mary Wash AB", "MWash AB"},
      {"Springfield AB", "SpringAB"},   // no row: the first six letters
      {"Kansas State AB", "KansasAB"},  // KANSAS matches only the whole school part
      {"Greenhill AB", "GHill AB"},    {"Montgomery Bell AB", "MBA AB"},
  };
  for (auto [name, expected] : cases) {
    auto got = ProposeTeamAbbreviation(name);
    ASSERT_TRUE(got.has_value()) << name;
    EXPECT_EQ(*got, expected) << name;
  }
  EXPECT_FALSE(ProposeTeamAbbreviation("Texas Tech A").has_value());     // no blank before the letters
  EXPECT_FALSE(ProposeTeamAbbreviation("Barbers Hill AB").has_value());  // BrbHill plus AB is nine
}

TEST(AbbrevRule, ImportVariantTakesTheLastTwoCharactersAlways) {
  const std::pair<const char*, const char*> cases[] = {
      {"Augustana AB", "Augy AB"},
      {"Texas Tech A", "Texas  A"},              // school part "Texas Tec", letters " A"
      {"Montgomery Bell Academy AB", "MBA AB"},  // the prefix row of the import
      {"Barbers Hill AB", ""},                   // nine characters: blank code
      {"Emory AB", "Emory AB"},
      {"Cal St FR", "CalSt FR"},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(ProposeImportTeamCode(name), expected) << name;
  // Only the import knows the prefix row.
  EXPECT_EQ(ProposeTeamAbbreviation("Montgomery Bell Academy AB").value_or("?"), "MontgoAB");
}

}  // namespace
}  // namespace kalv::test
