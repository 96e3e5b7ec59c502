#pragma once
// "Display Schedule" for divisions that place judges by mutual preference on
// the six-category scale: the debates of one division and round with marks,
// usage, regions and flights, and the console that places judges by passes,
// improves them by swaps, erases and edits judges, rooms and flights.

#include "data/Screen.h"
#include "placement/DisplayGrid.h"
#include "placement/PrefDisplay.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kalv {

class frm5Display1 : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5Display1(Session& s);
  void onActivated() override;
  void showDisplayPage();
  void clickCell(int column, int p);
  void clearRowJudges(int p);  // the double click on a row's marks
  void clearRow(int p);        // "E"

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // A round whose round-plan letter is "N" closes the screen.
  bool roundClosed();
  void prepare();
  void countHaveNeed();
  void setDisplayFonts();
  void placeJudges();
  void cascade();
  void optimize();
  void eraseJudges();
  void eraseRooms();
  void assignRooms();
  bool ignoreGeography() const;
  displays::LossFilter filter() const;

  displays::DisplayGrid* grid_;
  DivisionFrame* divisions_;
  RoundFrame* rounds_;
  QButtonGroup* order_;
  QButtonGroup* schedule_;
  QButtonGroup* category_;
  QCheckBox* ignoreGeog_;
  QLabel* have_;
  QLabel* need_;
  QLabel* rateTotal_;
  QProgressBar* progress_;
  QPushButton* cascade_;
};

}  // namespace kalv
