/*
 * Edits one school at a time, using the tournament's current-school fields as a buffer between the
 * files and the boxes in f. ShowSchool has LoadSchool fill that buffer and copies it to the boxes;
 * SaveShownSchool copies the text boxes back and calls SaveSchool. Fees take another path:
 * feeLostFocus puts each amount into the buffer as its box is left, so the save does not read the
 * fee boxes. Leaving the name box also checks for duplicates, which can delete a new entry.
 */
#include "entry/SchoolEntry.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "entry/EntryCommon.h"

namespace kalv {

std::string school_controls::fee(int i) { return "txtFee" + std::to_string(i + 1); }

SchoolEditor::SchoolEditor(Tournament& tour, DialogService& d) : RecordFrame(tour, d, FrameShape{401, 1453, true}) {}

// Upper-cased because nameMatches compares it with upper-cased names.
std::string SchoolEditor::searchText() const { return UCase(search); }

bool SchoolEditor::isUsed(int n) const { return !IsFreeSchoolName(t.SchoolName[recordOf(n)]); }

bool SchoolEditor::nameMatches(int n, const std::string& text) const {
  return UCase(t.SchoolName[recordOf(n)]).find(text) != std::string::npos;
}

std::string SchoolEditor::deleteQuestion() const {
  return "Are you sure you want to delete " + CStr(t.CurrentSchool) + " " + RTrim(f.name) + "?";
}

std::string SchoolEditor::deleteLine() const { return "File Deleted: " + CStr(t.CurrentSchool) + " " + RTrim(f.name); }

// Returns a reference into the tournament, so assigning to it changes the current school's amount.
// Any index outside 0-5 reaches ChangeFee, so callers must keep to 0-6.
float& SchoolEditor::fee(int i) {
  switch (i) {
    case 0: return t.DebateEntryFee;
    case 1: return t.IeEntryFee;
    case 2: return t.TransportationFee;
    case 3: return t.BanquetFee;
    case 4: return t.SchoolCredit;
    case 5: return t.JudgingFee;
    default: return t.ChangeFee;
  }
}

// ---------------------------------------------------------------- record steps

void SchoolEditor::ShowSchool() {
  // Clearing comes before the range check, so a number out of range does not leave the last
  // school's name and fees on screen.
  ClearSchoolScreen();
  int n = t.CurrentSchool;
  if (!inRange(n)) return;
  int rec = recordOf(n);
  f.webNumber = ExternalIdLabel(t.SchoolExternalId[rec]);
  // The state takes columns 1-2 and the city the 28 after them: "MNDuluth" shows as "MN" and
  // "Duluth".
  f.state = Trim(Field(t.SchoolCity[rec], 1, 2));
  f.city = Trim(Field(t.SchoolCity[rec], 3, 28));
  // Fills the name, region and fee fields read below, so it must run before them.
  LoadSchool(t);
  f.number = CStr(n);
  // A free number gets zero fees here, so no amounts are shown for it.
  if (IsBlankName(t.SchoolNameText)) ClearSchool();
  f.name = Trim(t.SchoolNameText);
  f.region = Val(t.SchoolRegionText) == 0 ? std::string() : Trim(t.SchoolRegionText);
  regionChanged();
  f.diocese = Trim(t.SchoolDiocese[rec]);
  for (int i = 0; i < 7; ++i)
    if (fee(i) > 0) f.fees[static_cast<std::size_t>(i)] = FormatMoney(fee(i));
  ShowSchoolTotal();
}

void SchoolEditor::SaveShownSchool() {
  int n = t.CurrentSchool;
  if (!inRange(n) || IsFreeSchoolName(f.name)) return;
  int rec = recordOf(n);
  // SCHOOL.DAT, CITY.DAT and the school's tables change together or not at all.
  SaveOperation save(t);
  // The state part must be exactly two characters wide, or the city would shift out of the columns
  // ShowSchool reads.
  t.SchoolCity[rec] = Left(UCase(Trim(f.state)), 2) + Left(f.city, 28);
  t.SchoolDiocese[rec] = RightText(Trim(f.diocese), 5);
  t.SchoolNameText = Left(f.name, 24);
  t.SchoolName[rec] = t.SchoolNameText;
  t.SchoolRegionText = Left(LTrim(f.region), 2);
  SaveSchool(t);
  save.commit();
  last = "Last School: " + CStr(n) + " " + Trim(f.name);
}

void SchoolEditor::ClearSchool() {
  int n = t.CurrentSchool;
  if (!inRange(n)) return;
  int rec = recordOf(n);
  t.SchoolName[rec] = Spaces(24);
  t.SchoolRegion[rec] = 0;
  t.SchoolNameText = Spaces(24);
  t.SchoolRegionText = Spaces(2);
  for (int i = 0; i < 7; ++i) fee(i) = 0;
  t.TotalFee = 0;
  t.SchoolDioceseText = Spaces(10);
}

void SchoolEditor::clearRecord() {
  int n = t.CurrentSchool;
  if (!inRange(n)) return;
  SaveOperation save(t);
  // ClearSchool does not touch the diocese table, so it is blanked here, inside the same save.
  t.SchoolDiocese[recordOf(n)] = Spaces(5);
  ClearSchool();
  SaveSchool(t);
  save.commit();
}

void SchoolEditor::BuildSchoolLists() { f.count = CStr(BuildSchoolNameLists(t)); }

void SchoolEditor::ClearSchoolScreen() {
  for (auto& s : f.fees) s.clear();
  f.total.clear();
  f.diocese.clear();
  f.name.clear();
  f.number.clear();
  f.region.clear();
  f.regionName.clear();
  f.webNumber.clear();
}

void SchoolEditor::ShowSchoolTotal() {
  // Adds the stored amounts, not the box texts, so an amount still being typed counts only once
  // its box is left.
  double sum = 0;
  for (int i = 0; i < 7; ++i) sum += static_cast<double>(fee(i));
  f.total = FormatMoney(sum);
}

// ------------------------------------------------------------------ lifecycle

void SchoolEditor::open() {
  nextFree();
  t.RangeStart = 1;
  t.ListCursor = 1;
  t.IgnoreNextEnter = 0;
  BuildSchoolLists();
}

void SchoolEditor::activated() { requestFocus(school_controls::kSearch); }

void SchoolEditor::leave() { SaveShownSchool(); }

// ---------------------------------------------------------------- box events

void SchoolEditor::nameKeyUp(int key) {
  if (t.IgnoreNextEnter != 0) t.IgnoreNextEnter = 0;
  else if (key == 13) requestFocus(school_controls::kRegion);
}

void SchoolEditor::nameLostFocus() {
  std::string name = Trim(f.name);
  if (name.empty() || name == "0") return;
  // Keeps the loop below within the school tables.
  if (t.MaxSchool > kMaxEntity) t.MaxSchool = kMaxEntity;
  int shown = ValInt(f.number);
  for (int r = 1; r <= std::max<int>(t.MaxSchool, 0); ++r) {
    // Table index r belongs to school r + 400, so the school shown is not compared with itself.
    if (UCase(Trim(t.SchoolName[r])) != UCase(name) || r + 400 == shown) continue;
    int cur = t.CurrentSchool;
    // A stored school keeps its name; only a new entry is deleted.
    bool stored = inRange(cur) && !IsFreeSchoolName(t.SchoolName[recordOf(cur)]);
    std::string text = "This entry duplicates " + CStr(r + 400) + " " + Trim(t.SchoolName[r]) +
                       ".  KALV will not allow two identical school names.";
    if (stored) text += "  The school keeps its stored name.";
    dialogs.message(text, Icon::Critical);
    if (!inRange(cur)) return;
    if (stored) {
      f.name = Trim(t.SchoolName[recordOf(cur)]);
    } else {
      // Built now because ShowSchool below empties the name box it quotes.
      const std::string line = "File Deleted: " + CStr(cur) + " Duplicate of " + RTrim(f.name);
      clearRecord();
      last = line;
      ShowSchool();
    }
    requestFocus(school_controls::kName);
    t.IgnoreNextEnter = 1;
    return;
  }
}

void SchoolEditor::regionChanged() { f.regionName = RegionName(t, ValInt(f.region)); }

void SchoolEditor::regionKeyUp(int key) {
  // Codes 48-57 are the digits 0-9, so one typed digit already moves on to the first fee.
  if (key == 13 || (key >= 48 && key <= 57)) requestFocus(school_controls::fee(0));
}

void SchoolEditor::regionLostFocus() { t.SchoolRegionText = Left(LTrim(f.region), 2); }

void SchoolEditor::stateKeyUp(int key) {
  if (key == 13) requestFocus(school_controls::kCity);
}

void SchoolEditor::cityKeyUp(int key) {
  if (key == 13) requestFocus(school_controls::kRegion);
}

namespace {
// The text of an amount box without leading blanks and one leading "$";
// an empty remainder counts as "0".
std::string amountText(const std::string& box) {
  std::string rest = LTrim(box);
  if (!rest.empty() && rest[0] == '$') rest.erase(0, 1);
  return rest.empty() ? "0" : rest;
}
}  // namespace

void SchoolEditor::feeLostFocus(int i) {
  std::string& box = f.fees[static_cast<std::size_t>(i)];
  std::string rest = amountText(box);
  double amount = ReadDecimal(rest, true);
  // An empty box or a lone "$" reads as "0": the stored amount becomes 0, the total is redone and
  // the box ends up empty. "$25" stores 25.
  if (amount > 0 || rest == "0") {
    // The amount as its field keeps it, shown as it is kept.
    fee(i) = MoneyKept(amount);
    box = FormatMoney(fee(i));
    ShowSchoolTotal();
  }
  if (amount == 0) box.clear();
}

void SchoolEditor::fee1KeyUp(int key) {
  // An empty first fee counts as 0, so Enter there saves the school at once.
  if (key == 13 && ReadDecimal(amountText(f.fees[0]), true) < 1) saveButton();
}

}  // namespace kalv
