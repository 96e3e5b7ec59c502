#pragma once
// "Display Schedule" for divisions that place judges by mutual preference on
// the six-category scale: the debates of one division and round with marks,
// usage, regions and flights, and the console that places judges by passes,
// improves them by swaps, erases and edits judges, rooms and flights.

#include "placement/screens/DisplayConsole.h"
#include "placement/screens/DisplayGrid.h"
#include "placement/PrefDisplay.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QProgressBar;

namespace kalv {

class frm5Display1 : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display1(Session& s);
  void onActivated() override;
  void showRows() override;
  void clearRow(int p);  // "E"

 private:
  // A round whose round-plan letter is "N" closes the screen.
  bool roundClosed();
  void prepareRound() override;
  void clickColumn(int column, int p, int team) override;
  void setDisplayFonts();
  void placeJudges();
  void cascade();
  void optimize();
  void eraseJudges();
  void eraseRooms();
  void assignRooms();
  bool ignoreGeography() const;
  displays::LossFilter filter() const;

  QButtonGroup* schedule_;
  QButtonGroup* category_;
  QCheckBox* ignoreGeog_;
  QLabel* rateTotal_;
  QProgressBar* progress_;
  QAbstractButton* cascade_;
};

}  // namespace kalv
