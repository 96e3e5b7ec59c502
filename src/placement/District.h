#pragma once
// The district qualifier board: clearing numbers of the round (how many
// teams stand at each win total, the win brackets after the round, the win
// total that already clears), each team's clinch status, the debate rows,
// and the judges who may hear a debate grouped by the teams' preferences.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::placement {

inline constexpr const char* kNotAValidJudge = "You didn't select a valid judge";
inline constexpr const char* kNoDebateSelected = "You haven't selected a round";
inline constexpr const char* kPullJudgeQuestion =
    "This judge is scheduled to hear another debate in this round.  Do you want to pull them out of that debate "
    "and hear this one?";
inline constexpr const char* kCannotCaption = "CANNOT hear same team twice on different sides";
inline constexpr const char* kCanCaption = "CAN hear same team twice on different sides";

class DistrictBoard {
 public:
  explicit DistrictBoard(Tournament& t);

  // The screen's settings, read where they are used.
  bool allDivisions = false;  // "All Division Simultaneously"
  bool regions = false;       // "Apply Region Constraints"
  bool cannot = true;         // the heard-before mode
  bool showCodes = false;     // "Show Team Names Rather than Numbers"
  std::string spots = "7";    // "Spots to clear:"

  // Clearing numbers.
  int winsBeforeRound(int team) const;
  bool isTeamAbsent(int team) const;
  bool isAffOfRound(int team) const;
  int countDivisionRounds() const;
  // Win totals run to 27 with panels of three in nine rounds.
  static constexpr int kWinTotals = kMaxRound * kMaxSlot + 2;
  void buildWinBrackets(std::vector<int>& hard, std::vector<int>& possible) const;
  std::vector<std::string> magicNumberReport();
  std::string clinchStatus(int team) const;
  int magicNumber = 0;

  // Candidates.
  bool isJudgeEligible(int a, int b, int judge) const;
  bool isMutualAtLevel(int a, int b, int judge, int level) const;
  int countMutualOneDebates(int judge) const;
  double averagePreference(int judge) const;
  int countAffJudged(int judge) const;
  std::vector<std::string> candidateList(int aff);

  // Debate rows.
  std::string teamCode(int team) const;
  std::vector<std::string> pairingRows();
  bool pairingSorted = false;
  // The Aff team of a debate row (0 for none).
  int findDebate(const std::string& row) const;

  // The assignment counts, rebuilt on every activation of the screen.
  void rebuildCounts();
  int assignmentCount(int judge) const;

  // A click on a candidate row for the debate of `aff`; true when the board changed.
  bool placeJudge(int aff, const std::string& row, DialogService& dialogs);
  // Empties slot 1 of the debate of `aff`; refused, with a message, where
  // its judge has entered his ballot. True when the board changed.
  bool eraseJudge(int aff, DialogService& dialogs);
  // Writes d1stuff and saves the teams.
  void saveAndExit(const std::string& toggleCaption);

 private:
  bool inScope(int team) const;
  bool passesCommonChecks(int a, int b, int j) const;
  bool heardBeforeFails(int a, int b, int j) const;
  void filledPrefs(int a, int b, int j, int& pa, int& pb) const;
  int round() const;

  Tournament& t_;
  std::vector<int> counts_;  // the board's own table of assignments per judge
  std::vector<int> pulled_;  // teams outside the board's divisions that lost a judge to it
  std::vector<int> order_, decided_, mutualOnes_;
};

}  // namespace kalv::placement
