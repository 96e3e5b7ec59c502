#pragma once
// The elimination preference sheets: each team's codes for the judges in
// TeamJudgeElimPref and EPref.DAT, typed on one of two screens, the
// circle/strike screen (R, N, S) and the 1-6 screen (A+ to C+ and S). One
// plain editor holds the screen's boxes as members; the screen copies them
// to and from its controls around every event.
//
// A sheet is written only when something on it changed, and each screen
// writes every code it cannot show as it was loaded (a strike stays a strike
// on the 1-6 screen, a 1-6 rating stays what it was on the circle/strike
// screen): looking at a sheet never changes it.

#include <array>
#include <functional>
#include <string>

#include "data/Tournament.h"
#include "entry/PrefSheetBase.h"

namespace kalv {

enum class EPrefScale { CircleStrike, SixRating };

inline constexpr Int kEPrefStrikeCode = 14;  // "S" of a circle/strike sheet
inline constexpr Int kEPrefBlockCode = 10;   // "X" in the file

// ---- the store -------------------------------------------------------------

// The team's EPref.DAT record as the screen of `scale` writes it: judges
// 1..MaxJudge, circles and neutrals as "R" and "N" on the circle/strike
// screen, every other code as the start-up load reads it back.
std::string EPrefRecord(const Tournament& t, int team, EPrefScale scale);
// Writes the record; false (nothing written) for a team outside 1-400 or without a name.
bool WriteEPrefSheet(const Tournament& t, int team, EPrefScale scale);
// A team of CurrentDivision, named and not stopped, whose codes are above 0
// for fewer than half of the named judges.
bool IsEPrefSheetMissing(const Tournament& t, int team);
int CountMissingEPrefSheets(const Tournament& t);
// The code of a team for a judge; 0 for numbers outside 1-400.
Int EPrefOf(const Tournament& t, int team, int judge);
// The 1-6 screen's unit threshold of a division (ModeCode): 0 when the
// division's line does not count judges in units (column 31 not "1"), else
// the digit of column 32, 5 when it is 0, blank or no digit.
Int EPrefUnitThreshold(const Tournament& t, int division);

// ---- the editor ------------------------------------------------------------

class EPrefEditor : public PrefSheetBase {
 public:
  EPrefEditor(Tournament& t, EPrefScale scale);

  const EPrefScale scale;
  bool six() const { return scale == EPrefScale::SixRating; }

  // Circle/strike: required 0 "Required Circles", 1 "Allowed Strikes"; have
  // 0 "Circles Now", 1 "Circles Left", 2 "Strikes Now", 3 "Strikes Left
  // Unused". 1-6: "Number Required" and "This Sheet", A+ to B and strikes.
  std::array<std::string, 5> required, have;
  std::array<bool, 5> haveRed{};

  // ---- events
  void activated();
  void divisionChosen(int division) override;
  void searchForTeam() override;
  // A key released in code box `row`: on the circle/strike screen `key`
  // (the key code) decides, on the 1-6 screen the box's text.
  void keyReleasedInRow(int row, int key) override;
  void rateDoubleClicked(int row) override;
  void copy() override;
  void confirmCopy() override;
  void showSheetPage() override { ShowPage(); }
  // Leaving the screen: the sheet is saved; on return to the menu (1-6) the
  // elimination counts too.
  void leave() override;
  void returnToMenu() override;

  // The steps the other operations share.
  void SaveSheet();
  // Runs `save`, one save that writes the open sheet with other records.
  // When it fails, the editor is as it was before (the team open, and
  // whether its sheet waits to be written), as the tables are.
  void SaveWithSheet(const std::function<void()>& save);
  void SaveQuotas();
  void ShowPage();
  void ClearPage();
  void CountMarks();
  void BuildList();
  // The team opened as after a search for it (the import's last team).
  void openTeam(int team);
  bool teamOpen() const { return teamChosen(); }
  bool changed() const { return changed_; }

 protected:
  PrefKind sheetKind() const override { return PrefKind::Elim; }

 private:
  void showCode(int row, int code);
  void setCode(int judge, Int code);

  bool changed_ = false;  // only a changed sheet is written
  int pendingCopy_ = 0;   // the source team of a copy waiting for "OK"
};

}  // namespace kalv
