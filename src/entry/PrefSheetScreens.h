#pragma once
// The two judge preference sheet screens: the six-category screen
// (frm3EnterPrefSheets) and the nine-point screen (frm3EnterPref9). One base
// holds the controls and the wiring; the editor of PrefSheets.h does the work.

#include <array>

#include "entry/PrefScreen.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace kalv {

class PrefSheetScreen : public PrefScreen {
  Q_OBJECT
 public:
  PrefSheetEditor& editor() { return editor_; }
  void onActivated() override;
  void saveOnUnload() override;

 protected:
  PrefSheetScreen(Session& s, const std::string& name, const std::string& caption, PrefScale scale);
  void gather() override;
  void scatter() override;
  void keyReleased(QWidget* w, int key) override;
  void focusIn(QWidget* w) override;
  void doubleClicked(QWidget* w) override;
  // The grid of the lower buttons, which the two screens fill.
  QGridLayout* buttonGrid_ = nullptr;

  PrefSheetEditor editor_;
  std::array<QLineEdit*, kSheetRows> txtJudge_{}, txtRate_{};
  std::array<QLineEdit*, 9> txtRatings_{}, txtHave_{};
  QLineEdit *txtSearch_ = nullptr, *txtCopyNum_ = nullptr, *txtMessage_ = nullptr, *txtNumMissing_ = nullptr;
  QLabel* labLast_ = nullptr;
  QPushButton *cmdSearch_ = nullptr, *cmdBack_ = nullptr, *cmdForward_ = nullptr, *cmdCopy_ = nullptr,
              *cmdImport_ = nullptr, *cmdPrintThis_ = nullptr;
  QButtonGroup* optDiv_ = nullptr;
  QCheckBox* chkNumber_ = nullptr;
  QRadioButton* optUnits0_ = nullptr;  // six categories
  QCheckBox* chkUnits_ = nullptr;      // nine points

  // A blank-sheet button: writes the files, then returns to the main menu.
  QPushButton* sheetWriter(const QString& name, const QString& caption, bool email);
  QPushButton* importButton(const QString& name, const QString& caption);

 private:
  int rowOf(QWidget* w) const;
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
