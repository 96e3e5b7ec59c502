#pragma once
// The judge preference sheets: the store (a team's row of TeamJudgePref,
// PPref.DAT, the required numbers of TOURN.DAT lines 37-40, the missing-sheet
// rule) and the plain editor behind the two sheet screens, the six-category
// screen (A+ to C+ and strikes) and the nine-point screen (1-8 and 9 for a
// strike). The editor holds the screen's boxes as plain members; the screen
// copies them to and from its controls around every event.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "entry/PrefSheetBase.h"

namespace kalv {

enum class PrefScale { Six, Nine };

inline constexpr Int kCopyPending = 99;

// ---- the store -------------------------------------------------------------

// The TOURN.DAT line of a division's required numbers (37 for a division below 2).
int QuotaLine(int division);
// Field k (1-13) of a quota line, blanks trimmed.
std::string QuotaField(const std::string& line, int k);
// A required number as its three-character field: the number's decimal text,
// blank-padded on the left, last three characters ("" and text read as 0).
std::string QuotaFieldText(const std::string& box);
// The line with fields 1..count replaced by the boxes, the other fields kept,
// blank-padded to 40.
std::string MergeQuotaLine(const std::string& line, const std::string* boxes, int count);
// The units threshold a division's quota line gives: 0 for head count (the
// units flag, column 31, not "1"), else the threshold digit of column 32
// (0 or blank meaning 6). `nineUnchecked`: the nine-point screen with its
// units box clear, whose threshold is 9.
Int UnitsThresholdOf(const Tournament& t, int division, bool nineUnchecked);

// Writes the team's PPref.DAT record from TeamJudgePref; false when the team
// is outside 1-400 or has no name (nothing written).
bool WritePrefSheet(const Tournament& t, int team);
// Whether the team's sheet counts as missing in CurrentDivision.
bool IsSheetMissing(const Tournament& t, int team);
int CountMissingSheets(const Tournament& t);
// Rebuilds SortList1 with the division's listed judges, by name or by number.
void BuildPrefJudgeList(Tournament& t, bool byNumber);
// A judge's committed plus hired prelim rounds.
int JudgeRounds(const Tournament& t, int judge);

// ---- the editor ------------------------------------------------------------

class PrefSheetEditor : public PrefSheetBase {
 public:
  PrefSheetEditor(Tournament& t, PrefScale scale);

  const PrefScale scale;
  int categories() const { return scale == PrefScale::Six ? 6 : 9; }

  // The boxes of the screen beside those of every sheet.
  std::array<std::string, 9> ratings;  // txtRatings: "Number Required"
  std::array<std::string, 9> have;     // txtHave: "This Sheet"
  std::array<bool, 9> haveRed{};
  bool byNumber = false;  // chkNumber
  bool useUnits = true;   // six: optUnits(0); nine: chkUnits

  // ---- events
  void activated();
  void divisionChosen(int division) override;
  void searchForTeam() override;
  void nextTeam();
  void orderClicked();
  void unitsClicked();  // nine-point: chkUnits
  void rateKeyReleased(int row);
  void keyReleasedInRow(int row, int) override { rateKeyReleased(row); }
  void rateDoubleClicked(int row) override;
  void copy() override;
  void confirmCopy() override;
  void showSheetPage() override { ShowPrefPage(); }
  // Leaving the screen: the sheet is saved; on return to the menu the
  // required numbers too.
  void leave() override;
  void returnToMenu() override;
  // Spreads the open sheet over 1-9 (nine-point screen).
  void equalize();

  // The steps the other operations share.
  void SavePrefSheet();
  void SavePrefRequirements();
  void LoadPrefRequirements();
  void ReadUnitsSetting();
  void ClearPrefPage();
  void ShowPrefPage();
  void CountPrefCategories();
  void BuildList();

 protected:
  PrefKind sheetKind() const override { return PrefKind::Prelim; }

 private:
  void showCategory(int row, int value);
};

}  // namespace kalv
