#pragma once
// "Erase Data for a Single Prelim Round": one round of one division taken back.

#include "data/screens/Screen.h"

class QButtonGroup;

namespace kalv {

class ProceedEdit;

class frm1EraseData : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm1EraseData(Session& s);
  // The click of "Erase the Selected Data".
  void eraseSelected();

 private:
  DivisionFrame* divisions_;
  RoundFrame* rounds_;
  QButtonGroup* levels_;
  ProceedEdit* txtProceed_;
};

}  // namespace kalv
