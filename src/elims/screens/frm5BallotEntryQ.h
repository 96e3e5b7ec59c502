#pragma once
// "Enter Results From Quads": the ballots of the quads round, one GOV/OPP
// decision per judge, with the ballots-out list, the search by judge or
// team, typed judges, reversed sides, the results printout and the setting
// of the triple octafinals. The work itself is in QuadsBallot.

#include <array>
#include <vector>

#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "elims/QuadsBallot.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalv {

class frm5BallotEntryQ : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryQ(Session& s);
  void onActivated() override;

  // The operator's actions, as the controls call them.
  void pickListed(int label);             // a click on list label 0-91
  void decide(int slot, int side);        // slot 1-3, side 1 GOV / 2 OPP
  void judgeTyped(int slot, bool enter);  // slot 1-3
  // The judge box typed in is left, or another control used: a number
  // typed there and not taken (one or two digits without Enter, or a number
  // that names no judge) goes, and the box shows the judge the slot holds
  // again. Every control of the screen does this first, so that it acts on
  // the judges as the screen then shows them.
  void showSlotJudgeAgain();
  void reverseSides();
  void searchEnter();        // Enter in the search box
  void search();             // the "Search" button
  void resetBallotScreen();  // "OK"
  void chooseRound(int round);
  void printResults();
  void setTriples();

  const elims::QuadsBallotView& view() const { return view_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void listBallotsOut();
  void showBallotsOut();
  void showBallot();
  void clearBallot();
  void showDecisionMessage();
  void setSlotButtons(int slot, int side);

  elims::QuadsBallotView view_;
  int typedSlot_ = 0;  // the slot whose box shows a number typed and not taken
  QButtonGroup* round_ = nullptr;
  std::array<QLabel*, elims::kQuadsSlots> judgeName_{};
  std::array<QLineEdit*, elims::kQuadsSlots> judgeNum_{};
  std::array<std::array<QRadioButton*, 2>, elims::kQuadsSlots> result_{};
  std::array<QButtonGroup*, elims::kQuadsSlots> slotGroup_{};
  std::array<QLineEdit*, 2> teamName_{}, wl_{};
  QLabel* room_ = nullptr;
  QLineEdit *message_ = nullptr, *search_ = nullptr, *totOut_ = nullptr;
  QPushButton* cmdSearch_ = nullptr;
  std::vector<QLabel*> out_;
  LabelClick outClick_;
};

}  // namespace kalv
