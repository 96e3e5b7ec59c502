#pragma once
// "Special Formatting Options": phantom entries cleared after the last good
// record number of each kind; reached from the main formatting screen.

#include "data/screens/Screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalv {

class ProceedEdit;

class frm0FormatSpecial : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0FormatSpecial(Session& s);
  void onActivated() override;
  bool showsMenuAfterDeactivation() const override { return true; }
  // The clicks of "Clean Unused Data Files" and "Cancel and Return to Main Menu".
  void formatAfterLastGood();
  void cancel();

 private:
  QCheckBox* chkMain_;
  QLineEdit *txtContestant_, *txtJudge_, *txtRoom_, *txtSchool_;
  ProceedEdit* txtProceed_;
  QLabel *labWarn_, *labDirect_;
  bool dataFolderFound_ = true;
};

}  // namespace kalv
