#pragma once
// "Manual Round Scheduling": one debate at a time by hand. The rows, list,
// reports and actions are ManualSchedule; this class holds the controls,
// turns keys and clicks into its events and shows what it leaves.

#include <array>
#include <vector>

#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "pairing/ManualSchedule.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kalv {

class frm5ManualSchedule : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ManualSchedule(Session& s);

  void onActivated() override;
  ManualSchedule& logic() { return m_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Runs an action of the logic, then shows its result.
  void act(const std::function<void()>& action);
  void setUpRows();
  void showState();
  void applyFocus();

  ManualSchedule m_;
  std::array<QLineEdit*, 6> search_{};
  std::array<QPushButton*, 6> searchButton_{};
  std::array<QLineEdit*, 6> number_{};
  std::array<QLineEdit*, 6> found_{};
  std::array<QLabel*, 6> label_{};
  QPlainTextEdit* reportTeam_ = nullptr;
  QPlainTextEdit* reportRoom_ = nullptr;
  QPlainTextEdit* reportJudge_ = nullptr;
  QLineEdit* last_ = nullptr;
  QLabel* total_ = nullptr;
  std::vector<QLabel*> out_;
  QCheckBox* before_ = nullptr;
  QRadioButton* autoRooms_ = nullptr;
  QRadioButton* manualRooms_ = nullptr;
  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  QPushButton* save_ = nullptr;
  LabelClick click_;
};

}  // namespace kalv
