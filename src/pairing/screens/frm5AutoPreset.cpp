/*
 * Pairs a preset round when the screen is first activated, reports four problem counts, and lets
 * the operator keep or cancel the schedule. The base screen holds the whole flow, while each
 * derived screen supplies just its name, caption and pairing options. Two flags carry the state:
 * ran_ says that the pairing was started, and keep_ that nothing is to be cancelled. The
 * cancelling is done on unload, so a way out that should preserve the schedule must set keep_
 * before it leaves.
 */
#include "pairing/screens/frm5AutoPreset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/Win1252.h"

namespace kalv {

// The division is named only when the tournament has more than one. The ending follows
// trialWritten, the same value that enables the Proceed button, so the text and the button agree.
std::string PresetReportHeader(const Tournament& t, bool trialWritten) {
  std::string h = "KALV has performed 20 random trials in scheduling your preset round" + Str(t.CurrentRound);
  if (t.DivisionCount > 1) h += " in Division" + Str(t.CurrentDivision);
  h += ".  ";
  if (trialWritten)
    h += "The best of these twenty trials has been selected and a report based upon it is presented below.  If you "
         "wish to accept this schedule, click the 'Proceed' button; otherwise return to the Main Menu.";
  else
    h += "None of these trials could be used, so no schedule has been written; the report below shows the round as "
         "it stands.  Please return to the Main Menu.";
  return h;
}

PresetReportScreen::PresetReportScreen(Session& s, const std::string& name, const std::string& caption)
    : KalvScreen(s, name, caption) {
  auto* lay = new QVBoxLayout(page());
  auto* frame = new QGroupBox(page());
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  header_ = new QLabel(frame);
  header_->setObjectName("labOutcome0");
  header_->setWordWrap(true);
  grid->addWidget(header_, 0, 0, 1, 2);
  // Captions sit in names_ 1-4 because labOutcome0 is the header, while counts_ runs 0-3. Row 2
  // therefore pairs labOutcome2 with labProblems1.
  for (int i = 1; i <= 4; ++i) {
    names_[static_cast<std::size_t>(i)] = new QLabel(frame);
    names_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("labOutcome%1").arg(i));
    counts_[static_cast<std::size_t>(i - 1)] = new QLabel(frame);
    counts_[static_cast<std::size_t>(i - 1)]->setObjectName(QStringLiteral("labProblems%1").arg(i - 1));
    grid->addWidget(names_[static_cast<std::size_t>(i)], i, 0);
    grid->addWidget(counts_[static_cast<std::size_t>(i - 1)], i, 1);
  }
  proceed_ = new QPushButton("Proceed With This Schedule", this);
  proceed_->setObjectName("cmdProceed");
  auto* menu = new QPushButton("Cancel and Return to Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  lay->addWidget(frame);
  lay->addStretch();
  // The ways out stay in view below the scrolled page.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(proceed_);
  buttons->addWidget(menu);
  pinBelow(buttons);
  connect(proceed_, &QPushButton::clicked, this, [this] { keepSchedule(); });
  connect(menu, &QPushButton::clicked, this, [this] { cancelSchedule(); });
}

void PresetReportScreen::onActivated() { runPairing(); }

void PresetReportScreen::runPairing() {
  if (ran_) return;
  // Set before the pairing, so that a further activation, for instance after a dialog closes, does
  // not schedule the round again.
  ran_ = true;
  guarded([this] {
    PresetOutcome o = PairPresetRound(t(), dialogs(), pairingOptions());
    if (o == PresetOutcome::Declined) {
      keep_ = true;  // nothing was scheduled: nothing to cancel
      returnToMenu();
      return;
    }
    bool written = o == PresetOutcome::Written;
    header_->setText(toQt(PresetReportHeader(t(), written)));
    names_[1]->setText("Instances of teams left unscheduled");
    names_[2]->setText("Instances of teams meeting another team from its own region");
    names_[3]->setText("Instances of teams meeting more than one team from the same other region");
    names_[4]->setText("Instances of schools (not teams) meeting more than once.");
    // PresetProblems counts from 1: entry 1, the teams left unscheduled, goes to counts_[0] beside
    // names_[1].
    for (int i = 0; i < 4; ++i) counts_[static_cast<std::size_t>(i)]->setText(toQt(Str(t().PresetProblems[i + 1])));
    proceed_->setEnabled(written);
  });
}

void PresetReportScreen::keepSchedule() {
  // A disabled button sends no clicks, so this test is for direct calls: without a written trial
  // there is no schedule to hand on.
  if (!proceed_->isEnabled()) return;
  // Must come before handOver, since saveOnUnload cancels the round if it still finds keep_ false.
  keep_ = true;
  handOver("frm5AutoJudge");
}

// Leaves keep_ false on purpose; saveOnUnload then does the cancelling.
void PresetReportScreen::cancelSchedule() { returnToMenu(); }

void PresetReportScreen::saveOnUnload() {
  // Without ran_ no pairing was started, so there is nothing to take back. A run in which no trial
  // was written is cancelled here too, as only a declined or accepted one sets keep_.
  if (ran_ && !keep_) {
    keep_ = true;  // once
    CancelPresetRound(t());
  }
}

frm5AutoPreset::frm5AutoPreset(Session& s)
    : PresetReportScreen(s, "frm5AutoPreset", "Report on the Scheduling of Preset Rounds") {}

PresetOptions frm5AutoPreset::pairingOptions() {
  return PresetOptionsFor(TournamentFormat(t()), t().CurrentRound, false);
}

frm5AutoPresetTamsford::frm5AutoPresetTamsford(Session& s)
    : PresetReportScreen(s, "frm5AutoPresetTamsford", "Auto Preset 1-4 and 2-3") {}

// Passes true where frm5AutoPreset passes false; format and round are read in the same way.
PresetOptions frm5AutoPresetTamsford::pairingOptions() {
  return PresetOptionsFor(TournamentFormat(t()), t().CurrentRound, true);
}

KALV_REGISTER_SCREEN(frm5AutoPreset)
KALV_REGISTER_SCREEN(frm5AutoPresetTamsford)

frmHS5AutoPresetHS::frmHS5AutoPresetHS(Session& s)
    : PresetReportScreen(s, "frmHS5AutoPresetHS", "Report on the Scheduling of Preset Rounds") {}

// Takes its options from the round alone and does not consult the tournament format, unlike the
// other two screens.
PresetOptions frmHS5AutoPresetHS::pairingOptions() { return NcfcaPresetOptions(t().CurrentRound); }

KALV_REGISTER_SCREEN(frmHS5AutoPresetHS)

}  // namespace kalv
