#pragma once
// The blank judge selection sheets: the requirement numbers of TOURN.DAT
// lines 37-40 (counted pool, required numbers per category, strikes, head
// count or units, unit threshold), the directions texts of each sheet type,
// and the two printed sheets (the ordinary one and the format "5" one).
//
// The editor holds the boxes of the screen "Print Judge Selection Sheets"
// as plain members; the screen copies them to and from its controls around
// every event.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class SheetType { Strike = 0, CircleStrike = 1, MutualPreference = 2 };

// The preference-entry screens read the same lines (entry/PrefSheets.h).
// The stored line with the five fields of one round kind (prelims: columns
// 1-15, elims: 16-30) replaced by the boxes, the units flag in column 31,
// the threshold's last character in column 32 and blanks from column 33.
std::string SheetRequirementLine(const std::string& line, bool elims, const std::array<std::string, 5>& boxes,
                                 bool units, const std::string& threshold);
// The judges of the pool: prelims count the named, not stopped judges with
// committed or hired rounds (twice those with six or more in format "5");
// elims count the named, not stopped judges available in an elim block.
int SheetPoolCount(const Tournament& t, bool elims);
// The five numbers the mutual-preference directions ask for: the boxes
// (rounded) when the first holds a number above 0, else 20, 20, 15, 15 and
// 10 % of the pool.
std::array<long long, 5> MutualPrefNumbers(const std::string& pool, const std::array<std::string, 5>& boxes);
// The title of the round in which the elimination sheet takes effect.
std::string ElimSheetRoundTitle(const Tournament& t, int division);

class SelectionSheetEditor {
 public:
  explicit SelectionSheetEditor(Tournament& t) : t(t) {}
  Tournament& t;

  // The controls.
  SheetType type = SheetType::MutualPreference;  // radtype
  bool elims = false;                            // radPrelim(1)
  bool units = false;                            // radHead(1)
  bool unitsEnabled = true;                      // radHead enabled
  std::string pool;                              // txtFilled(0)
  std::array<std::string, 6> user;               // txtUser(0) threshold, (1)-(4) required, (5) strikes
  std::string instruction;                       // txtInstruction
  std::string copies = "1";                      // txtCopies

  // ---- events
  void activated();
  void typeChosen(SheetType chosen);
  void roundKindChosen(bool elimSheet);
  void divisionChosen(int division);  // 0: ALL
  void unitsChosen(bool unitsOn);
  void strikesEdited() { StrikeDirections(); }
  // "Cancel and Return to Main Menu" stores the boxes.
  void cancel() { SaveSheetRequirements(); }

  void ShowSheetRequirements();
  void SaveSheetRequirements();
  void MutualPrefDirections();
  void CircleStrikeDirections();
  void StrikeDirections();
  void ElimSheetDirections();

 private:
  std::array<std::string, 5> requiredBoxes() const;
};

// Lists the judges of the sheet in SortList1 (its SelectionSheetKey each):
// `ndt` for the format "5" sheet, `unitDigit` whether the ordinary sheet
// shows the unit digit.
void BuildSelectionSheetList(Tournament& t, bool elims, bool ndt, bool unitDigit);

// Both store the boxes, list the judges and print. The ordinary sheet:
// header with the division title, the school line, the directions of the box
// and the list; the format "5" sheet: as many copies as the copies box
// says, each with the fixed directions.
void PrintSelectionSheets(SelectionSheetEditor& e, Printer& p);
void PrintNDTSelectionSheets(SelectionSheetEditor& e, Printer& p);
// The printer of the tournament's format.
void PrintSheetsForFormat(SelectionSheetEditor& e, Printer& p);

}  // namespace kalv
