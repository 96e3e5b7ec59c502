#pragma once
// "Print Judge Priority for Use": the division (or all), the round (or all
// rounds) and which judges to list.

#include "data/screens/Screen.h"
#include "printouts/JudgePriority.h"

class QButtonGroup;
class QCheckBox;

namespace kalv {

class frm2PrintJPrior : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm2PrintJPrior(Session& s);
  void onActivated() override;
  PriorityOptions options() const;

 private:
  void InitPriorityScreen();

  QButtonGroup* division_ = nullptr;
  QButtonGroup* round_ = nullptr;
  QCheckBox* unused_ = nullptr;
  QCheckBox* avail_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
