#pragma once
// Pairing of one preset round of one division: up to twenty random trials,
// each scored by its faults; the best one is written into the round tables
// and every paired team is stored at once. The members (first round, later
// rounds, four-person entries, and each of them under the power separation
// model) are one procedure whose differences are the options below.

#include <array>
#include <cstdint>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

enum class PresetMember {
  FirstRound,  // sides by a coin; score capped at 8999, +400 only below 6000
  LaterRound,  // first-listed team affirmative; additions only below 9999
  FourPerson,  // affirmative-able teams against negative-locked ones; no cap
};

struct PresetOptions {
  PresetMember member = PresetMember::FirstRound;
  // Power separation: ratings 1 meet 4 and 2 meet 3, schools of one diocese
  // are kept apart (not four-person), and of the rating terms only the one
  // for two top-quarter teams is charged (not four-person).
  bool separation = false;
  // NCFCA: teams whose team codes conflict (TeamCodeConflict) are kept apart
  // in place of teams of one school; the first round then charges no school,
  // region or rating term and counts no school meetings.
  bool teamCodes = false;
};

// The pairing the report screens run: format "8" four-person, else the
// first-round member for round 1 and the later-round member after it.
PresetOptions PresetOptionsFor(char format, int round, bool separation);
// The pairing of the NCFCA report screen: the first-round member for round
// 1, the later-round member after it, both under the team-code rule.
PresetOptions NcfcaPresetOptions(int round);

inline constexpr int kPresetTrials = 20;

// One trial: its pairs in the order found, its bye and its score.
struct PresetTrial {
  std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
  int bye = 0;
  std::int32_t score = 0;  // 32-bit: 400 unpaired teams cost far more than 16 bits hold
  bool built = false;
};

struct PresetTrials {
  std::array<PresetTrial, kPresetTrials + 1> trial;  // 1..20
  int chosen = 0;                                    // 0: no trial scores below 9999, nothing is written
};

// Fills the separation block: [a + b * 401] = 1 when teams a and b may not
// meet under the power separation model (both rated, and not 1-4 or 2-3,
// or not both rated 5 and above).
void BlockNonSeparatedRatings(const Tournament& t, std::vector<std::uint8_t>& block);

// Builds the trials for the teams marked in ToSchedule (division, round)
// and chooses one; changes nothing in the tables.
PresetTrials BuildPresetTrials(Tournament& t, int division, int round, const PresetOptions& opt,
                               const std::vector<std::uint8_t>& separationBlock);

enum class PresetOutcome {
  Declined,  // the operator kept the results already entered: nothing changed
  Written,   // a trial was written and stored
  NoTrial,   // every trial scored 9999 or more: nothing was written
};

// The whole run on CurrentDivision, CurrentRound and SelectedIndex: the
// results question, the erase mode, the marks, the trials, the writing and
// storing of the chosen one, and the four problem counts (PresetProblems).
// The team given the bye holds nothing else of the round (ClearTeamRound).
PresetOutcome PairPresetRound(Tournament& t, DialogService& dialogs, const PresetOptions& opt);

// Counts the four problems of the round as written into PresetProblems.
void CountPresetProblems(Tournament& t, int division, int round);

// Clears a team's room, opponent and outcome of the round and its ballots
// of the slots in use (judges per debate); the side stays.
void ClearPresetEntries(Tournament& t, int team, int round);

// Clears and stores again every team of the division that the last run
// marked, side of the round included.
void CancelPresetRound(Tournament& t);

// "Some results have already been entered for round 3 in Division 2.  ..."
std::string PresetResultsQuestion(const Tournament& t, int division, int round);

}  // namespace kalv
