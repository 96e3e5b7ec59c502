/*
 * Builds the screen that prints judges in order of how much they still need to judge. A single
 * division or round is written to the tournament as soon as it is clicked, while the two "all"
 * choices stay in the option groups and are read by options() when printing starts.
 * PrintJudgePriority therefore gets its input from two places: the tournament and the option
 * flags. Activation first brings the tournament's round and division into range and then sets the
 * controls from them.
 */
#include "printouts/screens/frm2PrintJPrior.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {
// Id of the "All Rounds" option. Ids 0 to 8 are rounds 1 to 9, so the tenth option has id 9;
// adding a round to the list would move it.
constexpr int kAllRounds = 9;
}  // namespace

frm2PrintJPrior::frm2PrintJPrior(Session& s) : KalvScreen(s, "frm2PrintJPrior", "Print Judge Priority for Use") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  division_ =
      OptionFrame(body, lay, "Which division?", "optDiv%1", {"Div 1", "Div 2", "Div 3", "Div 4", "ALL Divisions"});
  round_ = OptionFrame(body, lay, "For which round?", "optRd%1",
                       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "All Rounds"});
  auto* which = new QGroupBox(CaptionText("List all available or unused only?"), body);
  auto* whichLay = new QVBoxLayout(which);
  unused_ = Check(which, "chkUnused", "List only UNUSED judges");
  avail_ = Check(which, "chkAvail", "Ignore Availability Markers");
  whichLay->addWidget(unused_);
  whichLay->addWidget(avail_);
  lay->addWidget(which);
  auto* setup = new QGroupBox(body);
  auto* setupLay = new QVBoxLayout(setup);
  prompt_ = Check(setup, "chkPrompt", "Display Printer Page Setup");
  setupLay->addWidget(prompt_);
  lay->addWidget(setup);
  auto* explain = new QGroupBox(body);
  auto* explainLay = new QVBoxLayout(explain);
  auto* label = new QLabel(
      "If you choose to proceed, KALV will print a list of judges, in order by those who most need to hear a "
      "round (in order to fulfill their judging commitments).  The report will show how many rounds have been "
      "judged versus the total commitment to judge.",
      explain);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  explainLay->addWidget(label);
  lay->addWidget(explain);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Print List of Judges");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(division_, &QButtonGroup::idClicked, this, [this](int id) {
    // ALL is not stored, so CurrentDivision keeps the last single division. options() reports ALL
    // from the checked button instead.
    if (id != kAllAfterDivisionIds0) t().CurrentDivision = static_cast<Int>(id + 1);
  });
  connect(round_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id != kAllRounds) t().CurrentRound = static_cast<Int>(id + 1);
  });
  connect(proceed, &QPushButton::clicked, this, [this] {
    // The flags are read before the print run starts and captured by value, so the job does not
    // depend on the check boxes any more.
    const PriorityOptions o = options();
    PrintAndReturn(*this, [this, o](Printer& p) { PrintJudgePriority(t(), p, o); });
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm2PrintJPrior::onActivated() { InitPriorityScreen(); }

void frm2PrintJPrior::InitPriorityScreen() {
  Tournament& tr = t();
  unused_->setChecked(true);
  avail_->setChecked(false);
  if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
  SetOption(round_, tr.CurrentRound - 1, true);
  // This screen needs a real division number. A 0, which the conflict form screen stores for all
  // divisions, becomes 1 here.
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  SetOption(division_, tr.CurrentDivision - 1, true);
  const int count = tr.DivisionCount;
  division_->button(kAllAfterDivisionIds0)->setEnabled(count >= 3);
  // Division d has option id d - 1. With two divisions, id 1 is enabled and ids 2 and 3 are
  // disabled; Div 1 is left alone.
  for (int d = 2; d <= kMaxDivision; ++d) division_->button(d - 1)->setEnabled(count >= d);
}

PriorityOptions frm2PrintJPrior::options() const {
  PriorityOptions o;
  o.allDivisions = division_->checkedId() == kAllAfterDivisionIds0;
  o.allRounds = round_->checkedId() == kAllRounds;
  o.unusedOnly = unused_->isChecked();
  o.showUnavailable = avail_->isChecked();
  return o;
}

KALV_REGISTER_SCREEN(frm2PrintJPrior)

}  // namespace kalv
