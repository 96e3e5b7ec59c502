#pragma once
// "Automatic Judge Scheduling": places the judges of a round (or of every
// leading preset round) by the division's judge system, then hands over to
// room assignment or the main menu.

#include <array>

#include "data/screens/Screen.h"
#include "placement/PlacementCommon.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kalv {

class frm5AutoJudge : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5AutoJudge(Session& s);

  void onActivated() override;
  void saveOnUnload() override;
  // The click of "Proceed With Judge Assignments".
  void proceed();
  // The options as the operator set them.
  placement::JudgeOptions options() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void init();
  void applyDefaultCritical();
  void showAdvanced();
  void orderKeyReleased(int box, int key);
  bool formatK() const;
  // The round chosen belongs to the quads: refused, with their message.
  bool roundHeldByQuads();

  DivisionFrame* divisions_;
  RoundFrame* rounds_;
  QButtonGroup* existing_;
  QButtonGroup* critical_;
  std::array<QLineEdit*, 8> order_{};
  QCheckBox* ignoreGeog_;
  QCheckBox* triple_;
  QGroupBox* criticalFrame_;
  QGroupBox* orderFrame_;
  QPushButton* district_;
};

}  // namespace kalv
