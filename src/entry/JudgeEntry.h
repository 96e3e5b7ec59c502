#pragma once
// The judge editor: one judge at a time, its JUDGE.DAT record and its
// JudgeNotes.DAT record, the blocks of the judge against single teams or
// every team of a school (XPref.DAT rows), and the counts of judge units
// needed and available.

#include <array>
#include <string>

#include "entry/EntryCommon.h"
#include "entry/RecordFrame.h"

namespace kalv {

// What a new judge starts with (JUDGE.DAT columns 20-34 and 35-38): every
// prelim round and the first elimination time block, and every division.
inline constexpr const char* kNewJudgeAvailability = "YYYYYYYYYYNNNNN";
inline constexpr const char* kNewJudgeDivisions = "YYYY";

struct JudgeBoxes {
  std::string number;  // txtJudgeNum
  std::string name;    // txtJudgeName
  std::string rating;  // txtRating
  std::string ratingCaption = "Judge Rating (ABC)";
  std::string schoolSearch;  // txtSchoolSearch
  std::string schoolNumber;  // txtSchoolNum
  std::string schoolName;    // txtSchoolName
  std::string prelimRounds;  // txtPrelimRds: rounds committed for the school
  std::string hiredRounds;   // txtPrelimHired: rounds for hire
  std::string region;        // txtRegionNum
  std::string regionName;    // txtRegionName
  std::array<bool, 9> prelim{};
  std::array<bool, 6> elim{};
  std::array<bool, 4> division{};
  std::array<bool, 4> divisionEnabled{true, true, true, true};
  int column = 1;       // radCol: 1 or 2
  int hiredOption = 1;  // radHired: 0 "Yes" (hired in elims), 1 "No"
  bool stop = false;    // chkStopSched
  std::array<bool, 8> noteRounds{};
  std::string notes;
  bool notesEnabled = true;
  std::string blockSearch;             // txtSearchBlock
  std::string blockTarget;             // labDisplayBlock
  bool blockButtonsVisible = false;    // cmdStoreBlock, cmdRemoveBlock
  std::array<std::string, 18> blocks;  // labBlock(0..17)
  std::array<std::string, 2> needed;   // txtNeeded(0): needed, (1): available
  bool availableRed = false;           // txtNeeded(1) red, else blue
  AvailabilityTable table{};
  std::string webNumber;  // labJOT
};

namespace judge_controls {
inline constexpr const char* kName = "txtJudgeName";
inline constexpr const char* kNumber = "txtJudgeNum";
inline constexpr const char* kRating = "txtRating";
inline constexpr const char* kSchoolSearch = "txtSchoolSearch";
inline constexpr const char* kSchoolNumber = "txtSchoolNum";
inline constexpr const char* kPrelimRounds = "txtPrelimRds";
inline constexpr const char* kHiredRounds = "txtPrelimHired";
inline constexpr const char* kRegion = "txtRegionNum";
inline constexpr const char* kSearch = "txtSearch";
}  // namespace judge_controls

class JudgeEditor : public RecordFrame {
 public:
  JudgeEditor(Tournament& t, DialogService& dialogs);

  JudgeBoxes f;
  // The number the screen shows (0 when it shows none); a different number
  // typed into the number box redirects the next save.
  int shownNumber = 0;
  int blockMode = 0;  // kind of the last block search: 2 a team, 3 a school

  int current() const override { return t.CurrentJudge; }
  void setCurrent(int n) override { t.CurrentJudge = static_cast<Int>(n); }
  void show() override { ShowJudge(); }
  void save() override { SaveJudge(); }
  void clearRecord() override { ClearJudge(); }
  void buildLists() override { BuildJudgeLists(); }
  void clearScreen() override { ClearJudgeScreen(); }
  bool isUsed(int n) const override;
  bool nameMatches(int n, const std::string& text) const override;
  std::string nameControl() const override { return judge_controls::kName; }
  std::string deleteQuestion() const override;
  std::string deleteLine() const override;
  void saveButton() override;

  void ShowJudge();
  void SaveJudge();
  void ClearJudge();
  void BuildJudgeLists();
  void ClearJudgeScreen();
  void CountJudgeUnitsNeeded();
  void CountJudgesAvailable();
  void PlaceJudgeInNameList();
  void ShowJudgeBlocks();

  // ---- lifecycle
  void open();
  void activated();
  void leave();

  // ---- events
  void nameKeyUp(int key);
  void nameLostFocus();
  void ratingKeyUp(int key);
  void ratingLostFocus();
  void schoolSearchKeyUp(int key);
  void schoolSearchButton();
  void schoolNumberKeyUp(int key);
  void schoolNumberLostFocus();
  void prelimRoundsGotFocus();
  void prelimRoundsKeyUp(int key);
  void hiredRoundsKeyUp(int key);
  void regionKeyUp(int key);
  // A check box changed (f holds its new state).
  void prelimChanged(int index);
  void elimChanged(int index);
  void divisionChanged(int index);
  void allElims(bool on);
  void stopReleased();
  void teamBlockSearch();
  void schoolBlockSearch();
  void storeBlock();
  void removeBlock();

 protected:
  void beforeSearch() override { BuildJudgeLists(); }
  void afterSearchFound() override { PlaceJudgeInNameList(); }
  bool buttonFocusesName() const override { return true; }
  bool deleteFocusesName() const override { return true; }

 private:
  void setPrelim(int index, bool on);
  void setElim(int index, bool on);
  void setDivision(int index, bool on);
  void schoolSearch();
  void FindJudgeSchoolByName();
  void WarnZeroCommitment();
  void setBlocks(int value);
  bool freeEnter(int key) const { return key == 13 && t.IgnoreNextEnter == 0; }
};

}  // namespace kalv
