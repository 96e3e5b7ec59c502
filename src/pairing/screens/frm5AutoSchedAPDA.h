#pragma once
// "Auto Schedule Without Side Constraints": the round scheduler of an APDA
// tournament. The operator picks the round, the division and what to do
// with an existing schedule; Proceed pairs the round by its letter and shows
// the preset pairs or the bracket pages, and "Proceed to Judge Assignment"
// places the judges and hands the round to room assignment.

#include <memory>

#include "data/screens/Screen.h"
#include "pairing/ApdaScheduler.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kalv {

class BracketCanvas;

class frm5AutoSchedAPDA : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5AutoSchedAPDA(Session& s);
  ~frm5AutoSchedAPDA() override;

  void onActivated() override;
  // "Proceed With Round Scheduling".
  void proceed();
  // The bracket button: the next bracket page.
  void nextBracketPage();
  // Either "Proceed to Judge Assignment" button.
  void placeJudges();
  BracketCanvas* canvas() const { return canvas_; }

 private:
  // The choosing state: round and division in range, "Leave any existing
  // schedule", the list area and the later buttons hidden.
  void reset();
  // Leaves the choosing state for the list area.
  void showListArea();

  QGroupBox* frame1_ = nullptr;
  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  QButtonGroup* existing_ = nullptr;
  BracketCanvas* canvas_ = nullptr;
  QPushButton* proceed_ = nullptr;
  QPushButton* mainMenu_ = nullptr;
  QPushButton* judgePreset_ = nullptr;
  QPushButton* judgePower_ = nullptr;
  QPushButton* bracket_ = nullptr;
  std::unique_ptr<ApdaBracketPager> pager_;
  bool proceeded_ = false;
  bool erase_ = false;
};

}  // namespace kalv
