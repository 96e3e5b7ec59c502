#pragma once
// "Print the Elim Result Sheet": the division, the reading copy of one
// level and the list of judges on cards.

#include "data/screens/Screen.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace kalv {

class frm7ElimResults : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7ElimResults(Session& s);
  void onActivated() override;

  int WendlowEvent = 0;
  // The level of the checked reading-copy button; 0 when none is.
  int chosenLevel() const;
  // "Number to Print", read as a number and rounded.
  int copies() const;

 private:
  void InitElimResultsScreen();

  QButtonGroup* division_ = nullptr;
  QButtonGroup* level_ = nullptr;
  QCheckBox* names_ = nullptr;
  QCheckBox* scramble_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QLineEdit* number_ = nullptr;
};

}  // namespace kalv
