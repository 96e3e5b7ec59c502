#pragma once
// "Print Judge Conflict Forms": the division (or all) and the instruction
// text of the judge conflict form.

#include "data/screens/Screen.h"

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;

namespace kalv {

class frm2PrintConForm : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm2PrintConForm(Session& s);
  void onActivated() override;
  bool showsMenuAfterDeactivation() const override { return true; }

 private:
  void InitConflictScreen();
  void print();

  QButtonGroup* division_ = nullptr;
  QPlainTextEdit* instructions_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
