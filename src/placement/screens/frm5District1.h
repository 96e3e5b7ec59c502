#pragma once
// "Judge Placement for the District 1 NDT qualifier": judges placed by hand,
// debate by debate, with the clearing pressure of every debate in view.

#include <memory>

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
  // The screen stays open until "Save and Exit".
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;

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
};

}  // namespace kalv
