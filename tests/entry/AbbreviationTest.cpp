// The abbreviation proposed from a contestant name.

#include <gtest/gtest.h>

#include "entry/TeamAbbreviation.h"

namespace kalv::test {

namespace {

struct Case {
  const char* name;
  const char* proposal;  // the abbreviation box afterwards
};

TEST(TeamAbbreviation, ProposalsFromNames) {
  const Case cases[] = {
      {"Emory AB", "Emory AB"},         // eight characters: the name itself
      {"  Emory AB  ", "Emory AB"},     // trimmed first
      {"Cal St FR", "CalSt FR"},        // nine with a blank: the first blank goes
      {"Northwestern FR", "Nwest FR"},  // five-letter short form, one blank appended
      {"Boston College ab", "BC ab"},   // lookup ignores case, the suffix keeps it
      {"Iowa City West FR", "ICW FR"},
      {"Iowa City-West FR", "ICWestFR"},  // keys match whole and exactly
      {"Iowa City FR", "Iowa CFR"},       // no key: first six characters as typed
      {"Texas Tech FR", "Texas FR"},      // "Texas " trimmed, one blank back
      {"St. Mark's JK", "StMarkJK"},      // full stops and apostrophes count in keys
      {"Woodward Academay XY", "WdwardXY"},
      {"Millard West FR", ""},  // seven-letter short forms make nine characters
      {"Millard East FR", ""},
      {"Barbers Hill FR", ""},
      {"Northwestern", ""},  // third character from the end is not a blank
      {"Kansas ABC", ""},
      {"Wisconsin", ""},  // nine characters, no blank
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProposeTeamAbbreviation("", c.name), c.proposal) << c.name;
}

TEST(TeamAbbreviation, ExistingTextIsNeverReplaced) {
  EXPECT_EQ(ProposeTeamAbbreviation("Mine", "Northwestern FR"), "Mine");
  EXPECT_EQ(ProposeTeamAbbreviation("   ", "Northwestern FR"), "Nwest FR");
  EXPECT_EQ(ProposeTeamAbbreviation("   ", "Northwestern"), "   ");
}

// The code a contestant typed without one is stored with: the proposal,
// and where the rule gives none, a short form that still names it.
TEST(TeamAbbreviation, CodeOfAContestantTypedWithoutOne) {
  const Case cases[] = {
      {"Emory AB", "Emory AB"},  // proposals stand
      {"Northwestern FR", "Nwest FR"}, {"Iowa City FR", "Iowa CFR"},
      {"Millard West FR", "MilWesFR"},  // a seven-letter short form gives up a letter to the two letters
      {"Millard East FR", "MilEasFR"}, {"  Barbers Hill fr ", "BrbHilfr"},
      {"Northwestern", "Northwes"},  // no blank before two letters: the name without blanks, cut to 8
      {"Kansas ABC", "KansasAB"},      {"New Team 1", "NewTeam1"},
      {"New Team 12", "New Te12"},  // proposed from its school part and last two characters
      {"Wisconsin", "Wisconsi"},       {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOfUncodedTeam(c.name), c.proposal) << c.name;
    EXPECT_LE(CodeOfUncodedTeam(c.name).size(), 8u) << c.name;
  }
  // A code typed stays as typed; a blank one is no code.
  EXPECT_EQ(StoredTeamCode(" Mine", "Millard West FR"), " Mine");
  EXPECT_EQ(StoredTeamCode("   ", "Millard West FR"), "MilWesFR");
  EXPECT_EQ(StoredTeamCode("", "Emory AB"), "Emory AB");
}

TEST(TeamAbbreviation, FullTable) {
  EXPECT_EQ(SchoolShortFormCount(), 242);
  const std::pair<const char*, const char*> rows[] = {
      {"ALBUQUERQUE", "Albqrq"},         {"WOODWARD ACADEMAY", "Wdward"}, {"USMA", "Army"},
      {"SOUTH ST. PAUL", "SStPau"},      {"L.D. BELL", "LDBell"},         {"SAN ANTONIO CHURCHILL", "Church"},
      {"IOWA CITY-CITY HIGH", "ICCity"}, {"GEORGETOWN DAY", "GDS"},       {"VESTAVIA", "VsHill"},
  };
  for (auto [key, value] : rows) {
    auto hit = SchoolShortForm(key);
    ASSERT_TRUE(hit.has_value()) << key;
    EXPECT_EQ(*hit, value) << key;
  }
  EXPECT_FALSE(SchoolShortForm("IOWA CITY").has_value());
  EXPECT_FALSE(SchoolShortForm("northwestern").has_value());
}

}  // namespace
}  // namespace kalv::test
