#pragma once
// "Print Ballot Labels": division (or all), round, arrangement, start times,
// sheet range and the two label position sliders kept in TOURN.DAT line 36.

#include "data/screens/Screen.h"
#include "printouts/RoundLabels.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSlider;

namespace kalv {

class frm5PrintLabels : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5PrintLabels(Session& s);
  void onActivated() override;
  void saveOnUnload() override;

  LabelPrint printSettings() const;

 private:
  void buildList();
  int chosenDivision();

  RoundFrame* rounds_ = nullptr;
  QButtonGroup* divisions_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QLineEdit* startTime_ = nullptr;
  QLineEdit* startTimeB_ = nullptr;
  QLineEdit* startTimeC_ = nullptr;
  QLineEdit* rangeStart_ = nullptr;
  QLineEdit* rangeEnd_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QSlider* vertical_ = nullptr;
  QSlider* horizontal_ = nullptr;
  bool asian_ = false;
};

}  // namespace kalv
