#pragma once
// The panel placement board of the NDT-style formats ("5", "N", "K"): the
// debates of one round with their three judge seats, the preference marks,
// regions and totals, and the placement passes of three-judge panels.

#include "placement/DisplayConsole.h"
#include "placement/DisplayGrid.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;

namespace kalv {

namespace board {
struct PassSettings;
}

class frm5Display3 : public DisplayConsole {
  Q_OBJECT
 public:
  explicit frm5Display3(Session& s);
  void onActivated() override;
  void showRows() override;

  // The buttons.
  void placeJudge(int slot);  // "Place Judge 1", "Place Judge 2", "Place Judge 3"
  void placePair();           // "Place 2 and 3"
  void automaticJudges();     // "Automatic Judges/Rooms"
  void hardToPlace();
  void assignRooms();
  void optimizeSwaps();  // "Optimize Placement of Judges in Round"
  void eraseJudges();
  int placementCategory() const { return category_; }
  int placementLimit() const { return limit_; }

 private:
  void roundChosen() override;
  void clickColumn(int column, int p, int team) override;
  void recountJudges() override;
  // The settings of the chosen options.
  board::PassSettings settings() const;
  // A pass found the round marked "N": the board closes.
  void closeOnNoRound();
  // Runs a command on the board's division and round: the board closes when
  // it reports the round closed, else the seats are recounted and redrawn.
  void runCommand(const std::function<bool(Tournament&, int d, int r)>& command);
  void setDefaults();

  displays::DisplayGrid* grid_;
  QButtonGroup* schedule_;
  QButtonGroup* oneJudge_;
  QButtonGroup* pairJudges_;
  QCheckBox* ignoreGeography_;
  QGroupBox* ndtPanel_;
  QLabel* have_;
  QLabel* need_;
  QLabel* total_;
  QProgressBar* progress_;
  QAbstractButton* automatic_;
  // The class and second category of the last pass; "Any A/B" and
  // "Any B/C+" leave the second category as it was.
  int category_ = 0;
  int limit_ = 0;
};

}  // namespace kalv
