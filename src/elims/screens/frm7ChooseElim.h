#pragma once
// "Select the Desired Elim Round and Division for Judge Scheduling": picks
// the division, the level and the order of the judge stack, and hands over
// to the elimination judge screen that fits them.

#include <string>

#include "data/screens/Screen.h"

class QButtonGroup;

namespace kalv {

// The judge screen for CurrentElimRound of CurrentDivision by the format
// (TOURN line 8 column 4) and the division's judge system (line 15); empty
// for no level.
std::string ElimJudgeScreenName(const Tournament& t);

class frm7ChooseElim : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7ChooseElim(Session& s);
  void onActivated() override;

 private:
  void InitChooseElim();
  void Proceed();

  QButtonGroup* level_ = nullptr;
  QButtonGroup* division_ = nullptr;
  QButtonGroup* order_ = nullptr;
};

}  // namespace kalv
