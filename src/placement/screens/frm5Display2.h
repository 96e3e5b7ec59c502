#pragma once
// "Display NCFL Round": the debates of one round of an NCFL division with
// the dioceses of their parties, and the console that opens the team, room
// and NCFL judge change screens.

#include "placement/screens/DisplayConsole.h"
#include "placement/screens/DisplayGrid.h"

namespace kalv {

class frm5Display2 : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display2(Session& s);
  void onActivated() override;
  void showRows() override;

 private:
  void prepareRound() override;
  void clickColumn(int column, int p, int team) override;
  void setColumnFonts();
};

}  // namespace kalv
