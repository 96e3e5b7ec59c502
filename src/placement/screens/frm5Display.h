#pragma once
// "Display Schedule" for divisions whose judges are placed at random or by
// ratings: the debates of one division and round, 39 rows at a time, and the
// console that opens the team, room and judge change screens.

#include "placement/screens/DisplayConsole.h"
#include "placement/screens/DisplayGrid.h"

namespace kalv {

class frm5Display : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display(Session& s);
  void onActivated() override;
  // Draws the 39 rows, rebuilding the list first when RebuildFlag is 1.
  void showRows() override;

 private:
  void clickColumn(int column, int p, int team) override;
  void setDisplayFonts();
  void roundChosen() override;
  void viewExtra();
};

}  // namespace kalv
