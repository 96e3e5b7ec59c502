#pragma once
// "Print Judge Selection Sheets": the sheet type, prelims or elims, the
// division, head count or units, the requirement numbers, the directions
// and the copies; prints the sheet of the tournament's format.

#include <functional>

#include "data/screens/Screen.h"
#include "printouts/SelectionSheets.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace kalv {

class frm2PrintSelSheet : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm2PrintSelSheet(Session& s);
  void onActivated() override;
  const SelectionSheetEditor& editor() const { return editor_; }

 private:
  // Runs an editor event between copying the controls in and out.
  void event(const std::function<void()>& step);
  void toEditor();
  void fromEditor();
  void print();

  SelectionSheetEditor editor_;
  QButtonGroup* type_ = nullptr;
  QButtonGroup* prelim_ = nullptr;
  QButtonGroup* division_ = nullptr;
  QButtonGroup* head_ = nullptr;
  QLineEdit* filled_ = nullptr;
  QLineEdit* user_[6] = {};
  QPlainTextEdit* instruction_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
