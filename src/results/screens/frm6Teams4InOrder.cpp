/*
 * Prints the affirmative, negative and combined orders of four-person teams for one division
 * through a chosen round. Activation and each change of division or round recompute the standings
 * in the tournament data, and the three print calls then read from that data without ranking
 * again. There is no limit or list choice to collect, so the handlers sit directly in the
 * constructor.
 */
#include "results/screens/frm6Teams4InOrder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/print/screens/PrintDialog.h"
#include "data/screens/ScreenKit.h"
#include "results/FourPersonOrder.h"
#include "results/screens/StandingsScreens.h"
#include "standings/Standings.h"

namespace kalv {

frm6Teams4InOrder::frm6Teams4InOrder(Session& s)
    : KalvScreen(s, "frm6Teams4InOrder", "Print Four Person Teams in Order") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  rounds_ = new RoundFrame(t(), body, "Thru Round?");
  divisions_ = new DivisionFrame(t(), body);
  lay->addWidget(rounds_);
  lay->addWidget(divisions_);
  prompt_ = results::CheckFrame(body, lay, "Frame2", "", "chkPrompt", {"Display Printer Setup"})[0];
  prompt_->setObjectName("chkPrompt");
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Proceed With Printing of Contestants in Order");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(divisions_, &DivisionFrame::changed, this, [this](int) { guarded([this] { ComputeStandings(t()); }); });
  connect(rounds_, &RoundFrame::changed, this, [this](int r) {
    results::ThroughRoundChosen(t(), r, scannedRound_);
    guarded([this] { ComputeStandings(t()); });
  });
  connect(proceed, &QPushButton::clicked, this, [this] {
    // The three lists form one print job. If it is not printed, the screen stays open and
    // CurrentRound is left alone; otherwise CurrentRound becomes ThroughRound + 1, capped at
    // kMaxRound.
    const bool printed = PrintOnChosenPrinter(*this, [this](Printer& p) {
      results::PrintAffContestants(t(), p);
      results::PrintNegContestants(t(), p);
      results::PrintFourPersonTeams(t(), p);
    });
    if (!printed) return;
    t().CurrentRound = static_cast<Int>(std::min(t().ThroughRound + 1, kMaxRound));
    returnToMenu();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm6Teams4InOrder::onActivated() {
  results::ScanRounds(t(), true);
  // This must be taken straight after the scan, before the frames are shown, because the round
  // handler passes it to ThroughRoundChosen in place of a value that may have changed since.
  scannedRound_ = t().CurrentRound;
  divisions_->refresh();
  results::ShowThroughRound(rounds_, t());
  guarded([this] { ComputeStandings(t()); });
}

KALV_REGISTER_SCREEN(frm6Teams4InOrder)

}  // namespace kalv
