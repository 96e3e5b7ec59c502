#pragma once
// The comparison of two sets of prelim results: the ballots the tournament
// holds (set 1) against a second copy of the results file, PResult1.DAT in
// the data folder (set 2). Every ballot of rounds 1-8 on which the two sets
// differ in the decision or in either speaker's points gives a line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// The name of the second results file in the data folder.
inline constexpr const char* kSecondResultFile = "PResult1.DAT";

// Set 2, laid out like the ballot tables of set 1: [team, round, ballot].
struct SecondResultSet {
  BallotTable<Int> SecondBallotDecision;
  BallotTable<float> SecondSpeaker1Points;
  BallotTable<float> SecondSpeaker2Points;
};

// Set 2 from the bytes of a results file: records 1 to `teams` (clamped to
// 1-400) of 550 characters each; records beyond the end of the bytes count
// as empty (no decision, no points).
std::unique_ptr<SecondResultSet> ReadSecondResultSet(std::string_view bytes, int teams);

// The speakers' names of a contestant for the difference lines (TEAM.DAT
// columns 33-56 and 57-80, trimmed).
struct ComparedSpeakers {
  std::string first, second;
};
using SpeakerLookup = ComparedSpeakers (*)(const Tournament& t, int team);
// Reads the contestant's TEAM.DAT record.
ComparedSpeakers SpeakersFromTeamFile(const Tournament& t, int team);

// The difference lines of set 1 (the tables of `t`) against set 2, teams 1
// to MaxTeam; the single "no differences" line when there are none.
std::vector<std::string> CompareResultLines(const Tournament& t, const SecondResultSet& second,
                                            SpeakerLookup speakers = SpeakersFromTeamFile);

inline constexpr const char* kNoResultDifferences = "There are no differences in wins or points between the data sets";

}  // namespace kalv
