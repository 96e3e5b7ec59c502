#pragma once
// "Print Full Ballots for the Round": the round, division and arrangement
// of the ballot list, the judge range, start times, instruction text and
// optional lines, and the print jobs of the full and blank ballots.

#include <functional>

#include "data/screens/Screen.h"
#include "printouts/BallotPages.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kalv {

class frm5PrintBallots : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5PrintBallots(Session& s);
  void onActivated() override;

  // The choices of the controls as the pages read them.
  BallotOptions options() const;

 private:
  void initOptions();
  void buildList();
  void storeInstruction();
  void insertStandardInstruction();
  // Stores the instruction text, asks for a printer and runs the job; then
  // the screen closes. A cancelled print dialog leaves the screen as it is.
  // Stores the instruction and prints. A job that prints the round's debates
  // (`readsRound`) is refused while the quads hold the round.
  void printJob(const std::function<void(Printer&)>& job, bool readsRound = true);
  int chosenDivision();

  BallotSources sources_;
  RoundFrame* rounds_ = nullptr;
  QButtonGroup* divisions_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QButtonGroup* prep_ = nullptr;
  QLineEdit* rangeStart_ = nullptr;
  QLineEdit* rangeEnd_ = nullptr;
  QLineEdit* startTime_ = nullptr;
  QLineEdit* startTimeB_ = nullptr;
  QLineEdit* startTimeC_ = nullptr;
  QLineEdit* schedBottom_ = nullptr;
  QCheckBox* signature_ = nullptr;
  QCheckBox* lowPointWin_ = nullptr;
  QCheckBox* uil_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
