/*
 * Prints the elim bracket of the chosen division. A division click is stored in the shared
 * Tournament, and the print job reads it back from there, so activation first makes sure the
 * stored division is in range.
 */
#include "elims/screens/frm7PrintBracket.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/print/PrinterSource.h"
#include "elims/BracketPrint.h"
#include "elims/ElimBracket.h"
#include "elims/screens/ElimScreenParts.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm7PrintBracket::frm7PrintBracket(Session& s) : KalvScreen(s, "frm7PrintBracket", "Print the Current Elim Bracket") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  division_ = elims::ElimDivisionFrame(body, lay, "      Division?", {"1", "2", "3", "4"});
  lay->addWidget(Check(body, "chkPrompt", "Display Printer Page Setup"));
  lay->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing the Elim Bracket");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);
  connect(division_, &QButtonGroup::idClicked, this, [this](int d) { t().CurrentDivision = static_cast<Int>(d); });
  connect(proceed, &QPushButton::clicked, this, [this] {
    // The division is looked up when the job runs, not when the button is connected, so the latest
    // click counts.
    PrintAndReturn(*this, [this](Printer& p) { elims::PrintElimBracket(t(), p, t().CurrentDivision); });
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm7PrintBracket::onActivated() {
  Tournament& tr = t();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  const int first = FirstElimLevel(tr, tr.CurrentDivision);
  // Moves the shared level to the division's first one, though this screen has no level buttons; a
  // result of 0 leaves the level alone.
  if (first != 0) tr.CurrentElimRound = static_cast<Int>(first);
  // The null pointer stands for the missing level group.
  elims::ShowElimChoices(tr, nullptr, division_);
}

KALV_REGISTER_SCREEN(frm7PrintBracket)

}  // namespace kalv
