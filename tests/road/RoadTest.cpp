// Three tournaments from the entries to the standings after the sixth
// preliminary round, each worked through the program's own screens: a
// two-person tournament with mutual preference judging (two preset rounds,
// then power matching), an APDA tournament and an NCFCA tournament with team
// codes. The invariants are checked after every round. A fourth plays a
// quads round 9 and its triple octafinals.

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

// One division of 72 teams plays eight rounds, then the quads round 9: the
// 72 qualifiers leave eight debates to be played, whose winners join the 56
// upper seeds in the 32 triple octafinals, played down to the final.
TEST_F(Road, QuadsTournamentToTheFinal) {
  RoadFormat f;
  f.letter = '1';
  f.plan = "PPHLHLHLQ";
  f.tieBreaks = "WHPRDOJXHPRDOJYX";
  f.rounds = 8;
  f.divisions = 1;
  f.schools = 24;
  f.judgesPerSchool = 5;  // three judges on each of the 32 triple octafinals
  f.elimFirst = "T";
  f.elimBlocks = "TDOQSF";
  playQuadsTournament(f);
}

}  // namespace
}  // namespace kalv::test
