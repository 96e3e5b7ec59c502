/*
 * Shared wiring of the elimination printout screens: a button row pinned below the page and a way
 * back to the judges. A finished job and the return button both end in the virtual returnToJudges,
 * so one override redirects both. A job that did not print leaves the screen open.
 */
#include "elims/printouts/screens/ElimSchedScreens.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "data/screens/ScreenKit.h"
#include "data/print/PrinterSource.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

void ElimPrintoutScreen::pinPrintoutButtons(const std::function<void()>& proceed,
                                            std::initializer_list<QPushButton*> more) {
  auto* buttons = new QHBoxLayout;
  auto* begin = Button(this, "cmdProceed", "Begin Printing");
  buttons->addWidget(begin);
  for (QPushButton* b : more) buttons->addWidget(b);
  auto* back = Button(this, "cmdMainMenu", "Return to the Judge Scheduling Screen");
  buttons->addWidget(back);
  pinBelow(buttons);
  connect(begin, &QPushButton::clicked, this, proceed);
  // The virtual call is made at the press, so an override applies even though constructors do the
  // connecting.
  connect(back, &QPushButton::clicked, this, [this] { returnToJudges(); });
}

void ElimPrintoutScreen::returnToJudges() { handOver(ElimJudgeScreenOfCode(t().ScreenOption)); }

void ElimPrintoutScreen::printAndReturn(const std::function<void(Printer&)>& job) {
  if (PrintOnChosenPrinter(*this, job)) returnToJudges();
}

}  // namespace kalv
