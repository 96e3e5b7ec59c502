#pragma once
// "Assign Judges for a 1-9 Mutual Preference System": the schedule display
// and judge placement console of a division on the nine-point scale.

#include "placement/DisplayConsole.h"
#include "placement/DisplayGrid.h"

class QButtonGroup;
class QLabel;

namespace kalv {

class frm5Display9 : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display9(Session& s);
  void onActivated() override;
  void showRows() override;
  void clickCell(int column, int p);
  // The buttons.
  void assignJudges();
  void optimize();
  void assignRooms();
  void eraseJudges();
  void printScreen();

 private:
  void roundChosen() override;
  void divisionChosen();
  void recountJudges() override;

  displays::DisplayGrid* grid_;
  DivisionFrame* divisions_;
  QButtonGroup* priority_;
  QButtonGroup* whichJudges_;
  QButtonGroup* bracket_;
  QLabel* have_;
  QLabel* need_;
  QLabel* total_;
  QAbstractButton* place_;
};

}  // namespace kalv
