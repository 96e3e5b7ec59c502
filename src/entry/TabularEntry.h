#pragma once
// The tabular page: one school with up to 32 contestants and 16 judges on
// one page. Nothing is written while the operator types (apart from the
// activation boxes of the league format); the whole page is written back
// when the screen leaves the school.

#include <array>
#include <string>

#include "entry/RecordFrame.h"

namespace kalv {

inline constexpr int kTabularTeamRows = 32;
inline constexpr int kTabularJudgeRows = 16;

// The stored widths of the row texts. A row box shows its text after one
// blank, so it takes one character more: a name that fills its field shows
// whole, and what is typed beyond the field meets the length check.
inline constexpr int kRowNameLength = 24;
inline constexpr int kRowAbbrevLength = 8;
inline constexpr int kRowSpeakerLength = 24;
inline constexpr int kRowJudgeLength = 16;
inline constexpr int RowBoxLength(int field) { return field + 1; }

struct TabularTeamRow {
  std::string name;      // txtName(i)
  std::string abbrev;    // txtAbbrev(i)
  std::string speaker1;  // txtSpeaker1(i)
  std::string speaker2;  // txtSpeaker2(i)
  std::string speaker3;  // txtSpeaker3(i)
  std::string division;  // txtDiv(i)
  bool active = false;   // DeAct(i), rows 0-30
};

struct TabularJudgeRow {
  std::string name;              // txtJudge(k)
  std::string committed;         // txtComm(k) "Rds Comm"
  std::string roundsOff;         // txtRds(k) "Prelims Off"
  std::string divisionsBlocked;  // txtNoDiv(k) "Block Divs"
  bool active = false;           // DeActJudge(k)
};

struct TabularBoxes {
  std::string school;      // txtSchool
  std::string region;      // txtRegion
  std::string teamFee;     // txtFee(1) "Contestant Entry Fee"
  std::string judgeFee;    // txtFee(0) "Judge Fee to be Assessed"
  bool newSchool = false;  // labSchool reads "Enter New School Name" in red bold
  std::string teamsCaption = " Contestants";
  std::string judgesCaption = " Judges ";
  std::array<TabularTeamRow, kTabularTeamRows> teams;
  std::array<TabularJudgeRow, kTabularJudgeRows> judges;
  std::array<std::string, 4> totals;  // labTot(0..3)
  bool activationVisible = false;
};

namespace tabular_controls {
inline constexpr const char* kSchool = "txtSchool";
inline constexpr const char* kRegion = "txtRegion";
inline constexpr const char* kSearch = "txtSearch";
std::string row(const char* box, int i);  // e.g. row("txtName", 3) = "txtName(3)"
}  // namespace tabular_controls

class TabularEditor : public RecordFrame {
 public:
  TabularEditor(Tournament& t, DialogService& dialogs);

  TabularBoxes f;
  // The contestant and judge number each row stands for, and the name the
  // row showed (trimmed); fixed until the next school is shown.
  std::array<int, kTabularTeamRows> teamRowNumber{};
  std::array<std::string, kTabularTeamRows> teamRowName;
  std::array<int, kTabularJudgeRows> judgeRowNumber{};
  std::array<std::string, kTabularJudgeRows> judgeRowName;

  int current() const override { return t.CurrentSchool; }
  void setCurrent(int n) override { t.CurrentSchool = static_cast<Int>(n); }
  void show() override { ShowSchoolGrid(); }
  void save() override { SaveShownGrid(); }
  void clearRecord() override {}
  void buildLists() override { BuildSchoolLists(); }
  void clearScreen() override { ClearGrid(false); }
  bool isUsed(int n) const override;
  bool nameMatches(int n, const std::string& text) const override;
  std::string nameControl() const override { return tabular_controls::kSchool; }
  std::string deleteQuestion() const override;
  std::string deleteLine() const override;
  void nextFree() override { nextFreeLowest(); }
  void deleteButton() override;

  void ShowSchoolGrid();
  // Empties the page; with `deactivate` (the school's deletion under the
  // league format) the ticked rows' entrants are deactivated first.
  void ClearGrid(bool deactivate);
  void SaveShownGrid();
  // Writes the school and every row that has or had a name; false when the
  // school name is refused as a duplicate (nothing is written then).
  bool SaveGridSchool();
  void SaveGridTeam(int row);
  void SaveGridJudge(int row);
  // Refuses a school name that another school already has: the page is
  // emptied and no school stays current. True when the name is refused.
  bool CheckSchoolNameUnique();
  void ShowCommitmentTotals();
  void BuildSchoolLists();

  void activated();
  void leave();

  // ---- events
  void schoolKeyUp(int key);
  void regionKeyUp(int key);
  void feeKeyUp(bool teamFee, int key);
  void feeLostFocus(bool teamFee);
  void teamNameKeyUp(int row, int key);
  void abbrevKeyUp(int row, int key);
  void speaker1KeyUp(int row, int key);
  void speaker2KeyUp(int row, int key);
  void speaker3KeyUp(int row, int key);
  void divisionKeyUp(int row, int key);
  void divisionLostFocus(int row);
  void judgeNameKeyUp(int row, int key);
  void committedKeyUp(int row, int key);
  void roundsOffKeyUp(int row, int key);
  void divisionsBlockedKeyUp(int row, int key);
  void teamActivationClicked(int row, bool ticked);
  void judgeActivationClicked(int row, bool ticked);

 protected:
  std::string searchText() const override;

 private:
  // The length check of a row box: a text longer than `limit` is cut with a message.
  void limitLength(std::string& box, int limit, const char* message);
  int highestScheduledRound() const;
};

class Printer;
// "Print This Screen": the page as text, in the order the screen shows it.
void PrintTabularPage(Printer& p, const Tournament& t, const TabularEditor& page);

}  // namespace kalv
