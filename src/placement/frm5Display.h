#pragma once
// "Display Schedule" for divisions whose judges are placed at random or by
// ratings: the debates of one division and round, 39 rows at a time, and the
// console that opens the team, room and judge change screens.

#include "data/Screen.h"
#include "placement/DisplayGrid.h"

class QButtonGroup;

namespace kalv {

class frm5Display : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5Display(Session& s);
  void onActivated() override;
  // Draws the 39 rows, rebuilding the list first when RebuildFlag is 1.
  void showDisplayRows();
  void clickCell(int column, int p);

 private:
  void setDisplayFonts();
  void roundChosen();
  void viewExtra();

  displays::DisplayGrid* grid_;
  DivisionFrame* divisions_;
  RoundFrame* rounds_;
  QButtonGroup* order_;
};

}  // namespace kalv
