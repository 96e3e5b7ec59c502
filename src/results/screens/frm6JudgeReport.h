#pragma once
// "Judge Report": the judge statistics report in one of five orders, the
// judge fit file, the side distribution and the judge preference experience
// report.

#include <functional>

#include "data/screens/Screen.h"
#include "data/print/Printer.h"

class QButtonGroup;
class QCheckBox;

namespace kalv {

class frm6JudgeReport : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6JudgeReport(Session& s);
  void onActivated() override;

 private:
  // Asks for a printer and runs the printout; then returns to the menu.
  void printAndLeave(const std::function<void(Printer&)>& job);

  QButtonGroup* arrange_ = nullptr;
  QCheckBox* omitRatings_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
