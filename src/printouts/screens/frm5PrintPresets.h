#pragma once
// "Print Report on Preset Rounds": the division and the columns of the
// preset round report.

#include "data/screens/Screen.h"
#include "printouts/PresetReport.h"

class QCheckBox;

namespace kalv {

class frm5PrintPresets : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5PrintPresets(Session& s);
  void onActivated() override;
  PresetReportOptions options() const;

 private:
  DivisionFrame* divisions_ = nullptr;
  QCheckBox* howMuch_[3] = {};
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
