#pragma once
// "Print Four Person Teams in Order": the affirmative halves, the negative
// halves and the combined four-person order of a division through a chosen
// round (format "8").

#include "data/screens/Screen.h"

class QCheckBox;

namespace kalv {

class frm6Teams4InOrder : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6Teams4InOrder(Session& s);
  void onActivated() override;

 private:
  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  Int scannedRound_ = 1;
};

}  // namespace kalv
