#pragma once
// The two judge preference sheet screens: the six-category screen
// (frm3EnterPrefSheets) and the nine-point screen (frm3EnterPref9). One base
// holds the controls and the wiring; the editor of PrefSheets.h does the work.

#include <array>

#include "entry/screens/PrefSheetPage.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace kalv {

class PrefSheetScreen : public PrefSheetPage {
  Q_OBJECT
 public:
  PrefSheetEditor& editor() { return editor_; }
  void onActivated() override;

 protected:
  PrefSheetScreen(Session& s, const std::string& name, const std::string& caption, PrefScale scale);
  void gather() override;
  void scatter() override;
  // The grid of the lower buttons, which the two screens fill.
  QGridLayout* buttonGrid_ = nullptr;

  PrefSheetEditor editor_;
  std::array<QLineEdit*, 9> txtRatings_{}, txtHave_{};
  QCheckBox* chkNumber_ = nullptr;
  QRadioButton* optUnits0_ = nullptr;  // six categories
  QCheckBox* chkUnits_ = nullptr;      // nine points

  // A blank-sheet button: writes the files, then returns to the main menu.
  QPushButton* sheetWriter(const QString& name, const QString& caption, bool email);
  QPushButton* importButton(const QString& name, const QString& caption);
};

class frm3EnterPrefSheets : public PrefSheetScreen {
  Q_OBJECT
 public:
  explicit frm3EnterPrefSheets(Session& s);
};

class frm3EnterPref9 : public PrefSheetScreen {
  Q_OBJECT
 public:
  explicit frm3EnterPref9(Session& s);

 private:
  // The web ratings added up for the judge list while the screen is open.
  WebRatingTotals webTotals_;
};

}  // namespace kalv
