#pragma once
// The ratings editor behind the ratings screen: judge ratings (JUDGE column
// 40), judge columns (column 41) and team ratings or, in APDA, seeds (TEAM
// columns 81-83), typed for a whole list 42 entries at a time. Every
// accepted entry is written at once into its record and its table.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

inline constexpr int kRatingRows = 42;

// The modes as the main menu hands them over in ModeCode.
enum class RatingMode {
  JudgeRatings = kModeJudgeRatings,
  TeamRatings = kModeTeamRatings,
  JudgeColumns = kModeJudgeColumns
};

class RatingsEditor {
 public:
  RatingsEditor(Tournament& t, DialogService& dialogs) : t(t), dialogs(dialogs) {}
  Tournament& t;
  DialogService& dialogs;

  RatingMode mode = RatingMode::JudgeRatings;
  std::string caption;
  std::array<std::string, kRatingRows> boxes, labels;
  bool divisionVisible = false;
  int divisionOption = 0;  // 0 "ALL", 1-4
  bool groupButtonsVisible = false;
  bool teamFonts = false;  // labels regular 8 points (teams) or bold 10 (judges)
  int focusRow = -1;       // request: the box to focus

  // The screen becomes active: the mode ModeCode holds is set up afresh.
  void activated();
  void divisionChosen(int option);
  void nextGroup();
  void previousGroup();
  // A key released in box k (Enter or another key).
  void keyReleased(int row, bool enter);
  // Box k loses the focus.
  void lostFocus(int row);

  void LoadJudgeRatings();
  void LoadTeamRatings();
  void ClearRatingGroup();
  void ShowRatingGroup();
  void SaveJudgeRating(const std::string& typed);
  void SetJudgeColumn(const std::string& typed);
  // Returns false when the text was refused (too long for its columns).
  bool SaveTeamRating(const std::string& typed);

  bool apda() const;

 private:
  int entryOf(int row) const;  // the entity of box `row`, 0 when none
  bool teamChanged(int row, int team) const;
  void saveTeamBox(int row);
  void advance(int row);
};

// The word an APDA seed is shown as: "Full", "Half", "Free" for stored
// values 1-3, "None" for anything else.
std::string ApdaSeedWord(const std::string& stored);
// The seed of a shown word: FULL 1, HALF 2, FREE 3, else 4.
int ApdaSeedOf(const std::string& word);

}  // namespace kalv
