/*
 * Ranks the chosen division through a chosen round and turns the result into printed speaker lists
 * or an on-screen display. Activation scans the rounds, fills the division and round frames and
 * ranks once; a change in either frame ranks again. The ranking lives in the tournament data
 * reached through t(), so the print calls and the display screen work from whatever the last
 * ranking left there.
 */
#include "results/screens/frm6SpeakerOrder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"
#include "results/screens/StandingsScreens.h"
#include "standings/Standings.h"

namespace kalv {

frm6SpeakerOrder::frm6SpeakerOrder(Session& s) : KalvScreen(s, "frm6SpeakerOrder", "Print Speakers in Order") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body, "Thru Round?");
  lay->addWidget(divisions_);
  lay->addWidget(rounds_);

  // The copy fills include_, which holds exactly three boxes, so a fourth caption here would write
  // past the array. Other methods use the positions: 0 is the top ten page, 1 the top twenty, 2
  // the school names.
  std::vector<QCheckBox*> include = results::CheckFrame(
      body, lay, "Frame3", "Include Which Information?", "chkInclude",
      {"Top Ten Speakers for Packets", "Top Twenty Speakers for Packets", "Print school names along with team names"});
  std::copy(include.begin(), include.end(), include_);
  limit_ = results::LabelledBox(body, lay, "Label1", "Limit speakers printed to top", "txtLimit");
  prompt_ = results::CheckFrame(body, lay, "Frame4", "", "chkPrompt", {"Display Printer Setup"})[0];
  prompt_->setObjectName("chkPrompt");
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Print Speakers in Order");
  auto* display = Button(this, "Command1", "Display Speakers on Screen");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  for (QPushButton* b : {proceed, display, menu}) buttons->addWidget(b);
  pinBelow(buttons);

  connect(divisions_, &DivisionFrame::changed, this, [this](int) { guarded([this] { rank(); }); });
  // The frame's round is ThroughRound here; CurrentRound keeps the scan's value.
  connect(rounds_, &RoundFrame::changed, this, [this](int r) {
    results::ThroughRoundChosen(t(), r, scannedRound_);
    guarded([this] { rank(); });
  });
  connect(proceed, &QPushButton::clicked, this, [this] { this->proceed(); });
  connect(display, &QPushButton::clicked, this, [this] {
    t().CallerCode = kCallerSpeakerOrder;
    t().TopRow = 1;
    handOver("frmResDisplay");
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm6SpeakerOrder::onActivated() {
  results::ScanRounds(t(), false);
  scannedRound_ = t().CurrentRound;
  divisions_->refresh();
  results::ShowThroughRound(rounds_, t());
  include_[0]->setChecked(true);
  include_[1]->setChecked(false);
  include_[2]->setChecked(false);
  guarded([this] { rank(); });
}

// The standings must be computed first, because the limit is read from the fresh SortList6 count,
// capped at kSpeakerPlaces. Each ranking overwrites a limit typed by the user.
void frm6SpeakerOrder::rank() {
  ComputeStandings(t());
  limit_->setText(QString::number(std::min(t().SortList6.count, StandingsTables::kSpeakerPlaces)));
}

results::SpeakerPrintOptions frm6SpeakerOrder::printOptions() const {
  results::SpeakerPrintOptions o;
  o.limit = fromQt(limit_->text());
  o.schools = include_[2]->isChecked();
  return o;
}

void frm6SpeakerOrder::proceed() {
  const results::SpeakerPrintOptions o = printOptions();
  const bool done = PrintOnChosenPrinter(*this, [&](Printer& p) {
    results::PrintSpeakerOrder(t(), p, o);
    if (include_[0]->isChecked()) results::PrintTopTenSpeakers(t(), p, o);
    if (include_[1]->isChecked()) results::PrintTopTwentySpeakers(t(), p, o);
    if (Col(t().TournLines[8], 4) == '8') {
      results::PrintAffSpeakers(t(), p, o);
      results::PrintNegSpeakers(t(), p, o);
    }
  });
  // When printing did not take place the screen stays open with CurrentRound untouched. After a
  // print, CurrentRound moves to the round after the ranked one: ThroughRound 3 gives 4, while
  // ThroughRound equal to kMaxRound stays at kMaxRound.
  if (!done) return;
  t().CurrentRound = static_cast<Int>(std::min(t().ThroughRound + 1, kMaxRound));
  returnToMenu();
}

KALV_REGISTER_SCREEN(frm6SpeakerOrder)

}  // namespace kalv
