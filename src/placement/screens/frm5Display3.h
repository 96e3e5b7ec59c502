#pragma once
// The panel placement board of the NDT-style formats ("5", "N", "K"): the
// debates of one round with their three judge seats, the preference marks,
// regions and totals, and the placement passes of three-judge panels.

#include "placement/screens/DisplayConsole.h"
#include "placement/screens/DisplayGrid.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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
  void fullCommitment();        // "Find Place for Full Commitment Judges"
  void districtOptimization();  // "District Optimization"
  void powerMatchOptimiser();   // "Auto Optimize Power-Match"
  void presetOptimiser();       // "Auto Optimize Preset"
  void ndtAssign();             // "NDT Assign"
  void viewExtra();             // "View Extra"
  int placementCategory();
  int placementLimit();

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
  QButtonGroup* stops_;
  QCheckBox* releasePercent_;
  QLineEdit* lostRounds_;
  QLabel* have_;
  QLabel* need_;
  QLabel* total_;
  QProgressBar* progress_;
  QAbstractButton* automatic_;
};

}  // namespace kalv
