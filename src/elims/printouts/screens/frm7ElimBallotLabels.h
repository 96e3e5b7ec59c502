#pragma once
// "Print Ballot Labels for an Elim Round": the labels or the full ballots of
// the elimination level and division the judge screen left, one print job
// per opening; every way out but a deactivation goes back to the judge
// screen named by ScreenFlag.

#include <functional>

#include "data/screens/Screen.h"
#include "elims/printouts/ElimBallots.h"
#include "elims/printouts/ElimLabels.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSlider;

namespace kalv {

class frm7ElimBallotLabels : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7ElimBallotLabels(Session& s);
  void onActivated() override;
  void saveOnUnload() override;

 private:
  void buildList();
  elims::ElimLabelPrint labelSettings() const;
  elims::ElimBallotJob ballotJob() const;
  // Stores the instruction text, prints (the printer asked for), then goes
  // back to the judge screen; a cancelled print dialog leaves the screen open.
  void runJob(bool storeInstruction, bool schoolCodes, const std::function<void(Printer&)>& layout);
  // The instruction text and the labels' position: one save, which the
  // leaving after it does not make again.
  void storeInstructionAndPosition();
  // `stored`: the press has stored what the leaving would.
  void returnToJudgeScreen(bool stored);

  elims::ElimBallotSources sources_;
  QLineEdit* startTime_ = nullptr;
  QLineEdit* startTimeB_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QLineEdit* rangeStart_ = nullptr;
  QLineEdit* rangeEnd_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QSlider* vertical_ = nullptr;
  QSlider* horizontal_ = nullptr;
  QLineEdit* instruction_ = nullptr;
};

}  // namespace kalv
