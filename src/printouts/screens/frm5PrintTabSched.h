#pragma once
// "Print Tab Room Schedule": the tab room's copy of a round, the NDT pref
// check, the pull-up check, the building list and the disk copy.

#include "data/screens/Screen.h"
#include "printouts/TabSchedule.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kalv {

class frm5PrintTabSched : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5PrintTabSched(Session& s);
  void onActivated() override;
  TabScheduleOptions options() const;

 private:
  void printSchedule(bool prefCheck);

  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QCheckBox* include_[6] = {};
  QCheckBox* reduce_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QLineEdit* buildings_[6] = {};
};

}  // namespace kalv
