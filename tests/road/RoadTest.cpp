// Three tournaments from the entries to the standings after the sixth
// preliminary round, each worked through the program's own screens: a
// two-person tournament with mutual preference judging (two preset rounds,
// then power matching), an APDA tournament and an NCFCA tournament with team
// codes. The invariants are checked after every round.

#include "RoadFixture.h"
#include "data/Codec.h"

namespace kalv::test {
namespace {

using Road = RoadFixture;

TEST_F(Road, TwoPersonTournamentWithMutualPreferences) {
  RoadFormat f;
  f.letter = '1';
  f.plan = "PPHLHL";
  f.judgeSystem = '2';
  f.tieBreaks = "WHPRDOJXHPRDOJYX";
  f.preferenceSheets = true;
  playTournament(f);
}

TEST_F(Road, ApdaTournament) {
  RoadFormat f;
  f.letter = 'A';
  f.plan = "PLLLLL";
  f.tieBreaks = Left("WP", 8) + Left("P", 8);
  playTournament(f);
}

TEST_F(Road, NcfcaTournamentWithTeamCodes) {
  RoadFormat f;
  f.letter = 'H';
  f.plan = "PPHLHL";
  f.tieBreaks = "WHPRDOJXHPRDOJYX";
  f.rules.teamCodes = true;
  playTournament(f);
}

}  // namespace
}  // namespace kalv::test
