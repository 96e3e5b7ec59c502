#pragma once
// "Print Contestants in Order": ranks a division through a chosen round and
// prints the team order (or the pod pages), the top teams page, the
// qualifiers and the posting list, shows the order on screen or exports it,
// and, after the typed confirmation, sets the division's elimination bracket.

#include "data/screens/Screen.h"
#include "results/ElimSeeding.h"
#include "results/TeamOrderPrint.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kalv {

class frm6TeamOrder : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6TeamOrder(Session& s);
  void onActivated() override;

  results::TeamPrintOptions printOptions() const;
  results::SeedChoice seedChoice() const;

 private:
  void rank();
  void seed();
  void proceed();
  void display();
  void exportList();

  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  Int scannedRound_ = 1;
  QCheckBox* include_[3] = {};
  QCheckBox* npda_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QLineEdit* limit_ = nullptr;
  QLineEdit* proceedWord_ = nullptr;
  QButtonGroup* setBracket_ = nullptr;
  QButtonGroup* fillOut_ = nullptr;
};

}  // namespace kalv
