#include "results/screens/frm6Sweepstakes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"
#include "results/Sweepstakes.h"

namespace kalv {

frm6Sweepstakes::frm6Sweepstakes(Session& s) : SchoolReportScreen(s, "frm6Sweepstakes", "Sweepstakes Report") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  // The report order is fixed (highest school total first) and the printer
  // is always chosen in the print dialog; the two boxes are kept as the
  // screen always showed them, each in its frame.
  const char* boxes[][3] = {{"Frame1", "chkOrder", "Order by School Name"},
                            {"Frame2", "chkPrompt", "Display Printer Setup"}};
  for (const auto& b : boxes) {
    auto* frame = new QGroupBox(body);  // no title
    frame->setObjectName(b[0]);
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->addWidget(Check(frame, b[1], b[2]));
    lay->addWidget(frame);
  }
  lay->addStretch();
  pinReportButtons();
}

std::function<void(Printer&)> frm6Sweepstakes::reportJob() {
  return [this](Printer& p) { results::PrintSweepstakesReport(t(), p, results::ComputeSweepstakesForFormat(t())); };
}

KALV_REGISTER_SCREEN(frm6Sweepstakes)

}  // namespace kalv
