#pragma once
// The school editor: one school at a time, its SCHOOL.DAT and CITY.DAT
// records (through SaveSchool and LoadSchool), with the amounts of its fee
// receipt shown in the fixed currency form.

#include <array>
#include <string>

#include "entry/RecordFrame.h"

namespace kalv {

struct SchoolBoxes {
  std::string number;               // txtSchoolNum
  std::string name;                 // txtSchoolName
  std::string state;                // txtState
  std::string city;                 // txtCity
  std::string region;               // txtRegion
  std::string regionName;           // txtRegionName
  std::string diocese;              // txtDiocese
  std::array<std::string, 7> fees;  // txtFee1..txtFee7
  std::string total;                // txtTotal
  std::string count;                // txtCount
  std::string webNumber;            // labJOT
};

namespace school_controls {
inline constexpr const char* kName = "txtSchoolName";
inline constexpr const char* kState = "txtState";
inline constexpr const char* kCity = "txtCity";
inline constexpr const char* kRegion = "txtRegion";
inline constexpr const char* kSearch = "txtSearch";
std::string fee(int i);  // "txtFee1".."txtFee7" for i 0..6
}  // namespace school_controls

class SchoolEditor : public RecordFrame {
 public:
  SchoolEditor(Tournament& t, DialogService& dialogs);

  SchoolBoxes f;

  int current() const override { return t.CurrentSchool; }
  void setCurrent(int n) override { t.CurrentSchool = static_cast<Int>(n); }
  void show() override { ShowSchool(); }
  void save() override { SaveShownSchool(); }
  void clearRecord() override;
  void buildLists() override { BuildSchoolLists(); }
  void clearScreen() override { ClearSchoolScreen(); }
  bool isUsed(int n) const override;
  bool nameMatches(int n, const std::string& text) const override;
  std::string nameControl() const override { return school_controls::kName; }
  std::string deleteQuestion() const override;
  std::string deleteLine() const override;

  void ShowSchool();
  void SaveShownSchool();
  // Clears the current school in memory only (the callers write it).
  void ClearSchool();
  void BuildSchoolLists();
  void ClearSchoolScreen();
  void ShowSchoolTotal();

  void open();
  void activated();
  void leave();

  // ---- events
  void nameKeyUp(int key);
  void nameLostFocus();
  void regionChanged();
  void regionKeyUp(int key);
  void regionLostFocus();
  void stateKeyUp(int key);
  void cityKeyUp(int key);
  // An amount box (0-6) lost the focus.
  void feeLostFocus(int i);
  void fee1KeyUp(int key);

 protected:
  std::string searchText() const override;

 private:
  float& fee(int i);
};

}  // namespace kalv
