#pragma once
// "Judge Placement for the District 1 NDT qualifier": judges placed by hand,
// debate by debate, with the clearing pressure of every debate in view.

#include <memory>

#include "data/PendingChanges.h"
#include "data/screens/Screen.h"
#include "placement/District.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalv {

class frm5District1 : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5District1(Session& s);
  // The screen stays open until "Save and Exit". The judges placed are
  // saved as "Save and Exit" saves them when another screen of the program
  // becomes active (whose saves would otherwise find them in memory) and
  // when the screen is closed by its window's close box.
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;
  void saveOnUnload() override;
  void saveWhenLeftOpen() override;

  // The operator's clicks.
  void selectDebate(int row);
  void chooseJudge(int row);
  void eraseJudge();
  void toggleHeardBefore();
  void saveAndExit();

  placement::DistrictBoard& board() { return *board_; }

 private:
  void readSettings();
  void magicNumberReport();
  void showPairingList();
  int selectedDebate();
  // The teams and d1stuff, one save of the judges placed since the screen
  // became active; false when it failed (reported), the judges placed
  // dropped with it and the board showing the round as stored.
  bool save();

  std::unique_ptr<placement::DistrictBoard> board_;
  RoundFrame* rounds_;
  QListWidget* magic_;
  QListWidget* pairing_;
  QListWidget* judges_;
  QLineEdit* spots_;
  QCheckBox* numbers_;
  QCheckBox* allDivisions_;
  QCheckBox* region_;
  QPushButton* toggle_;
  PendingChanges pending_;
  bool placed_ = false;  // a judge placed or erased since the last save
};

}  // namespace kalv
