#pragma once
// "Assign Judges for a 1-9 Mutual Preference System": the schedule display
// and judge placement console of a division on the nine-point scale.

#include "placement/screens/DisplayConsole.h"
#include "placement/screens/DisplayGrid.h"

class QButtonGroup;
class QLabel;

namespace kalv {

class frm5Display9 : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display9(Session& s);
  void onActivated() override;
  void showRows() override;
  // The buttons.
  void assignJudges();
  void optimize();
  void assignRooms();
  void eraseJudges();
  void printScreen();

 private:
  void roundChosen() override;
  void prepareRound() override;
  void clickColumn(int column, int p, int team) override;
  int rowsShown() const override;

  QButtonGroup* priority_;
  QButtonGroup* whichJudges_;
  QButtonGroup* bracket_;
  QLabel* total_;
  QAbstractButton* place_;
};

}  // namespace kalv
