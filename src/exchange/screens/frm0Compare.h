#pragma once
// "Compare Two NDT Datasets": the ballots of the tournament against the
// second results file PResult1.DAT of the data folder, one line per
// difference in the list below the buttons.

#include "data/screens/Screen.h"

class QListWidget;

namespace kalv {

class frm0Compare : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0Compare(Session& s);
  // The click of "Compare PResult.Dat to PResult1.Dat": reads set 2 again
  // and adds its lines below those already listed.
  void CompareResultSets();
  QListWidget* report() const { return lstReport_; }

 private:
  QListWidget* lstReport_;
};

}  // namespace kalv
