/*
 * Ranks a division through a chosen round, then prints, displays or exports the team order, with
 * an optional reset of the elimination bracket on the way. Activation and each change of division
 * or round recompute the standings held in the tournament data and refill the limit box. The three
 * output paths all pass through the bracket step first, then read the controls or hand over to the
 * display screen. Printing and exporting end at the main menu.
 */
#include "results/screens/frm6TeamOrder.h"

#include <QButtonGroup>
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
#include "results/StandingsLines.h"
#include "results/screens/StandingsScreens.h"
#include "standings/Standings.h"

namespace kalv {

frm6TeamOrder::frm6TeamOrder(Session& s) : KalvScreen(s, "frm6TeamOrder", "Print Contestants in Order") {
  QWidget* body = page();
  auto* columns = new QHBoxLayout(body);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body, "Thru Round?");
  left->addWidget(divisions_);
  left->addWidget(rounds_);

  // The positions matter to the other methods: 0 adds school names, 1 prints the top teams page
  // and 2 the qualifiers. include_ has room for just these three.
  std::vector<QCheckBox*> include =
      results::CheckFrame(body, left, "frmInclude", "Include which information in the printouts?", "chkInclude",
                          {"School names as well as team names", "Printout suitable for packet stuffing",
                           "Alphabetical list of clearing teams"});
  std::copy(include.begin(), include.end(), include_);
  npda_ = Check(body, "chkNPDA", "NPDA  option: Posting alpha list");
  left->addWidget(npda_);
  limit_ = results::LabelledBox(body, left, "Label1", "Limit printing of contestants to:", "txtLimitPrint");

  prompt_ = results::CheckFrame(body, left, "Frame2", "", "chkPrompt", {"Display Printer Setup"})[0];
  prompt_->setObjectName("chkPrompt");
  auto* label3 = new QLabel("To print elim bracket, use elim menu. ", body);
  label3->setObjectName("Label3");
  left->addWidget(label3);
  left->addStretch();

  // The ids are given explicitly because seedChoice() tests for id 1; the button order on screen,
  // YES before NO, plays no part in it.
  setBracket_ = OptionFrame(body, right, "SET elim bracket?", "optSetBracket%1",
                            {{1, "YES: Reset all elim records"}, {0, "NO: Infor purposes only"}},
                            {.column = true, .frameName = "frmSetElims"});
  auto* label2 = new QLabel("Type PROCEED in this box to erase all elim records and set the elim bracket:", body);
  label2->setObjectName("Label2");
  label2->setWordWrap(true);
  proceedWord_ = Box(body, "txtProceed");
  results::SelectAllOnFocus(proceedWord_);
  right->addWidget(label2);
  right->addWidget(proceedWord_);
  fillOut_ = OptionFrame(
      body, right,
      "How should KALV construct your bracket (use this box ONLY if you are setting your elim bracket with this "
      "printout).",
      "optFillOut%1",
      {"Fill out the whole elim bracket as selected in the main tournament setup screen for this division.",
       "Exclude contestants with losing records (allow break-even contestants to clear).",
       "Exclude contestants which do not have winning records (break-even teams are NOT allowed to clear).",
       "Clear no more than half the entered contestants."},
      {.column = true, .frameName = "frmFillOutBracket"});
  auto* label4 = new QLabel(
      "To create an Excel list: Click the above button, assign a file name, open Excel and open the file as a "
      "comma-delimited text file in Excel",
      body);
  label4->setObjectName("Label4");
  label4->setWordWrap(true);
  right->addWidget(label4);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Proceed With Printing of Contestants in Order");
  auto* display = Button(this, "cmdDisplay", "Display Simple List On-Screen");
  auto* command1 = Button(this, "Command1", "Click Here to Export a Comma-Delimited List for Excel");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  for (QPushButton* b : {proceed, display, command1, menu}) buttons->addWidget(b);
  pinBelow(buttons);

  connect(divisions_, &DivisionFrame::changed, this, [this](int) { guarded([this] { rank(); }); });
  // The frame's round is ThroughRound here; CurrentRound keeps the scan's value.
  connect(rounds_, &RoundFrame::changed, this, [this](int r) {
    results::ThroughRoundChosen(t(), r, scannedRound_);
    guarded([this] { rank(); });
  });
  connect(proceed, &QPushButton::clicked, this, [this] { this->proceed(); });
  connect(display, &QPushButton::clicked, this, [this] { this->display(); });
  connect(command1, &QPushButton::clicked, this, [this] { exportList(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The scan comes first, since scannedRound_ must hold its CurrentRound before a round choice can
// pass that value on. The bracket option goes back to NO and the typed word is cleared on every
// activation, so a confirmation from an earlier visit cannot carry over. Ranking comes last, once
// the frames show the current division and round.
void frm6TeamOrder::onActivated() {
  results::ScanRounds(t(), false);
  scannedRound_ = t().CurrentRound;
  divisions_->refresh();
  results::ShowThroughRound(rounds_, t());
  SetOption(setBracket_, 0, true);
  SetOption(fillOut_, 0, true);
  include_[0]->setChecked(false);
  include_[1]->setChecked(true);
  include_[2]->setChecked(true);
  proceedWord_->clear();
  guarded([this] { rank(); });
}

// The limit box starts at the full number of ranked teams, so an untouched box leaves no ranked
// team out. A limit typed before a change of division or round is replaced.
void frm6TeamOrder::rank() {
  ComputeStandings(t());
  limit_->setText(QString::number(results::RankedTeams(t())));
}

results::TeamPrintOptions frm6TeamOrder::printOptions() const {
  results::TeamPrintOptions o;
  o.limit = fromQt(limit_->text());
  o.schools = include_[0]->isChecked();
  // checkedId() is -1 when no button is chosen; the max turns that into rule 0, the full bracket.
  // seedChoice() does the same, so printing and seeding work with the same rule.
  o.fillRule = std::max(0, fillOut_->checkedId());
  return o;
}

results::SeedChoice frm6TeamOrder::seedChoice() const {
  results::SeedChoice c;
  c.setBracket = setBracket_->checkedId() == 1;
  c.proceed = fromQt(proceedWord_->text());
  c.fillRule = std::max(0, fillOut_->checkedId());
  return c;
}

// This runs whichever bracket option is chosen. The YES or NO, the typed word and the fill rule
// travel together in the SeedChoice, and acting on them is left to SeedElimBracket.
void frm6TeamOrder::seed() {
  guarded([this] { SeedElimBracket(t(), dialogs(), seedChoice()); });
}

void frm6TeamOrder::proceed() {
  // Seeding comes before the printing, so it has already run when the print dialog opens, and also
  // when there is nothing to print.
  seed();
  const results::TeamPrintOptions o = printOptions();
  const bool pods = Col(t().TournLines[8], 4) == 'U';
  // With a zero limit and all three page boxes clear, any is false, so done becomes true without
  // opening the print dialog, and the method still advances the round and returns to the menu. One
  // ticked box is enough to open the dialog; the order function is then called even with a zero
  // limit, which it receives in o.
  const bool any =
      !results::LimitIsZero(o.limit) || include_[1]->isChecked() || include_[2]->isChecked() || npda_->isChecked();
  const bool done = !any || PrintOnChosenPrinter(*this, [&](Printer& p) {
    if (pods) results::PrintPodOrders(t(), p, o);
    else results::PrintTeamOrder(t(), p, o);
    if (include_[1]->isChecked()) results::PrintTopTeams(t(), p, o);
    if (include_[2]->isChecked()) results::PrintElimQualifiers(t(), p, o);
    if (npda_->isChecked()) results::PrintPostingList(t(), p, o);
  });
  if (!done) return;
  // The next round becomes current, held at kMaxRound: through round 3 leads to 4, but the last
  // round leads to itself.
  t().CurrentRound = static_cast<Int>(std::min(t().ThroughRound + 1, kMaxRound));
  returnToMenu();
}

// CallerCode and TopRow have to be set before the hand-over, as they are how frmResDisplay learns
// which list was asked for and which row to start from.
void frm6TeamOrder::display() {
  t().CallerCode = kCallerTeamOrder;
  seed();
  t().TopRow = 1;
  handOver("frmResDisplay");
}

// Unlike proceed(), this leaves CurrentRound as it is, and it returns to the menu without looking
// at how the export went.
void frm6TeamOrder::exportList() {
  seed();
  const results::TeamPrintOptions o = printOptions();
  guarded([&] { results::ExportTeamOrderCsv(t(), dialogs(), o); });
  returnToMenu();
}

KALV_REGISTER_SCREEN(frm6TeamOrder)

}  // namespace kalv
