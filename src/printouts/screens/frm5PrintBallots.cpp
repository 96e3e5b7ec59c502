/*
 * Builds the screen that prints the ballots of a round, from full and blank ballots to the league
 * forms. Changes of round, division or arrangement rebuild the ballot list at once, so the list is
 * ready before a print button is pressed. The print buttons all go through printJob(), which
 * checks the round where needed, stores the instruction text, prints and closes the screen. The
 * page options are read from the controls through options(), while school codes and prefixes are
 * kept in sources_: the codes are loaded at activation, the prefixes just before the jobs that use
 * them.
 */
#include "printouts/screens/frm5PrintBallots.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "printouts/LeagueBallots.h"
#include "data/print/screens/PrintDialog.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

namespace {

// Meant for divisions with more than one speaker to a team; insertStandardInstruction() leaves it
// out when the person count is 1.
constexpr const char* kStandardInstruction =
    "Speaker names are listed here in the order the computer now has them (not speaker order). Be sure that you "
    "list the correct points beside the desired speaker name.";

}  // namespace

frm5PrintBallots::frm5PrintBallots(Session& s) : KalvScreen(s, "frm5PrintBallots", "Print Full Ballots for the Round") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  rounds_ = new RoundFrame(t(), body, "Round?");
  left->addWidget(rounds_);
  // With an offset of 1 the ids equal the division numbers 1 to 4, and ALL follows them. Code that
  // uses this group needs no id + 1.
  divisions_ = OptionFrame(body, left, "Which Division?", "optDiv%1",
                           {"Division One", "Division Two", "Division Three", "Division Four", "ALL"},
                           {.column = true, .idOffset = 1});
  arrange_ = OptionFrame(body, left, "Arrangement?", "optArrange%1", {"By Judge", "By Panel"});

  std::tie(rangeStart_, rangeEnd_) = RangeFrame(body, left, "Print a limited alphabetical range of judges ");
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  const StartTimeBoxes times = StartTimeFrame(body, right);
  startTime_ = times.a;
  startTimeB_ = times.b;
  startTimeC_ = times.c;

  auto* instruction =
      new QGroupBox(CaptionText("Enter instruction or wording of the topic for insertion on the ballot "), body);
  auto* instructionLay = new QVBoxLayout(instruction);
  schedBottom_ = Box(instruction, "txtSchedBottom");
  // The text lives in a notes record, which keeps line breaks.
  KeepStoredText(schedBottom_, true);
  instructionLay->addWidget(schedBottom_);
  auto* command1 = Button(instruction, "Command1", "Insert Standard Instruction Line");
  instructionLay->addWidget(command1);
  right->addWidget(instruction);

  auto* selectAll = new SelectOnFocus(this);
  for (QLineEdit* e : {schedBottom_, startTime_, startTimeB_, startTimeC_}) e->installEventFilter(selectAll);

  signature_ = Check(body, "chkSignature", "Include a line for judge signature");
  lowPointWin_ = Check(body, "chkLowPointWin", "Include a line to check for low-point-win");
  right->addWidget(signature_);
  right->addWidget(lowPointWin_);
  prep_ = OptionFrame(body, right, "Do you wish to include a prep time checkoff line?", "Preptime%1",
                      {"No Line", "10 Minutes", "5 Minutes"});
  uil_ = Check(body, "chkUIL", "Print the UIL ballot format");
  prompt_ = Check(body, "chkPrompt", "Display Printer Setup");
  right->addWidget(uil_);
  right->addWidget(prompt_);
  right->addStretch();
  grid->addLayout(right, 0, 1);

  // The league ballot forms.
  auto* league = new QGridLayout;
  const char* leagueButtons[][2] = {{"Command3", "Print Blank UIL Ballot"},
                                    {"Command4", "Print NFL Standard Public Forum Ballot"},
                                    {"Command6", "Print NFL LD Letter Size"},
                                    {"Command7", "Print NFL LD Legal Size"},
                                    {"Command8", "Print Corvane PFD Ballot"}};
  QPushButton* leagueButton[5] = {};
  int i = 0;
  // Three buttons to a row: the fifth (i = 4) lands in row 1, column 1. The connections below pick
  // buttons by index, so the table order must not change without them.
  for (auto& lb : leagueButtons) {
    leagueButton[i] = Button(body, lb[0], lb[1]);
    league->addWidget(leagueButton[i], i / 3, i % 3);
    ++i;
  }
  // A blank form needs no debates, so `false` lets it print even while the quads hold the round.
  connect(leagueButton[0], &QPushButton::clicked, this,
          [this] { printJob([](Printer& p) { PrintBlankUILBallot(p); }, false); });
  connect(leagueButton[1], &QPushButton::clicked, this, [this] {
    // The prefixes are extracted again on each click, before the job that reads them through
    // sources_ can start.
    ExtractSchoolPrefixes(t(), sources_.prefixes);
    printJob([this](Printer& p) { PrintForumBallots(t(), p, options(), sources_); });
  });
  connect(leagueButton[2], &QPushButton::clicked, this,
          [this] { printJob([this](Printer& p) { PrintLDBallots(t(), p, options(), PaperSize::Letter); }); });
  connect(leagueButton[3], &QPushButton::clicked, this,
          [this] { printJob([this](Printer& p) { PrintLDBallots(t(), p, options(), PaperSize::Legal); }); });
  connect(leagueButton[4], &QPushButton::clicked, this, [this] {
    ExtractSchoolPrefixes(t(), sources_.prefixes);
    printJob([this](Printer& p) { PrintForumPointsBallots(t(), p, options(), sources_); });
  });
  grid->addLayout(league, 1, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing Ballots");
  auto* blank = Button(this, "Command5", "Print Blank Ballot");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(blank);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(rounds_, &RoundFrame::changed, this, [this](int) { guarded([this] { buildList(); }); });
  connect(divisions_, &QButtonGroup::idClicked, this, [this](int id) {
    // ALL is not stored in CurrentDivision; chosenDivision() reads it from the group when the list
    // is rebuilt.
    if (id >= 1 && id <= kMaxDivision) t().CurrentDivision = static_cast<Int>(id);
    guarded([this] { buildList(); });
  });
  connect(arrange_, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { buildList(); }); });
  connect(command1, &QPushButton::clicked, this, [this] { insertStandardInstruction(); });
  connect(proceed, &QPushButton::clicked, this, [this] {
    ExtractSchoolPrefixes(t(), sources_.prefixes);
    printJob([this](Printer& p) {
      const char format = TournamentFormat(t());
      // Formats 'P' and 'K' get the full ballot even when the UIL box is checked.
      if (uil_->isChecked() && format != 'P' && format != 'K') PrintUILBallots(t(), p, options(), UilToday());
      else PrintFullBallots(t(), p, options(), sources_);
    });
  });
  connect(blank, &QPushButton::clicked, this,
          [this] { printJob([this](Printer& p) { PrintBlankBallot(t(), p, options()); }, false); });
  connect(menu, &QPushButton::clicked, this, [this] {
    // Leaving by the menu button also stores the instruction text, so edits are not tied to
    // printing.
    guarded([this] { storeInstruction(); });
    returnToMenu();
  });
}

// initOptions() comes first because it puts the round and division in range and builds the ballot
// list. The instruction is read back from the tournament here, so text stored by an earlier print
// or menu click appears again.
void frm5PrintBallots::onActivated() {
  initOptions();
  LoadAllSpeakerNames(t());
  schedBottom_->setText(toQt(ReadInstructionText(t())));
  LoadSchoolCodes(t().dataPath(kSchoolCodesFileName), sources_.codes);
  SetOption(prep_, 0, true);
}

void frm5PrintBallots::initOptions() {
  Tournament& tr = t();
  if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
  rounds_->refresh();
  // Only a single division number is accepted, so a 0 stored elsewhere for all divisions becomes
  // 1.
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision || tr.DivisionCount == 1) tr.CurrentDivision = 1;
  for (int d = kMaxDivision; d >= 1; --d) {
    const bool offered = d == 1 || tr.DivisionCount >= d;
    divisions_->button(d)->setEnabled(offered);
    SetOption(divisions_, d, offered && tr.CurrentDivision == d);
  }
  // With one judge or fewer per prelim there are no panels to group by, so the list is set to By
  // Judge and By Panel is disabled.
  const bool oneJudge = tr.PrelimJudges <= 1;
  SetOption(arrange_, oneJudge ? 0 : 1, true);
  arrange_->button(1)->setEnabled(!oneJudge);
  prompt_->setChecked(false);
  startTime_->setText("ASAP");
  startTimeB_->clear();
  startTimeC_->clear();
  rangeStart_->clear();
  rangeEnd_->clear();
  // Has to follow the division and arrangement settings above, since buildList() reads both option
  // groups.
  buildList();
  lowPointWin_->setChecked(true);
  signature_->setChecked(true);
  startTime_->setFocus();
}

// Joins the two places a division choice can live: the ALL button gives kAllDivisions, and
// otherwise the number stored in the tournament counts.
int frm5PrintBallots::chosenDivision() {
  return divisions_->checkedId() == kAllAfterDivisionIds1 ? kAllDivisions : t().CurrentDivision;
}

void frm5PrintBallots::buildList() { BuildBallotList(t(), chosenDivision(), arrange_->checkedId() == 1); }

BallotOptions frm5PrintBallots::options() const {
  BallotOptions o;
  o.times = {fromQt(startTime_->text()), fromQt(startTimeB_->text()), fromQt(startTimeC_->text())};
  o.instruction = fromQt(schedBottom_->text());
  o.signature = signature_->isChecked();
  o.lowPointWin = lowPointWin_->isChecked();
  // This is the position of the option, not a number of minutes: 0 is no line, 1 is 10 minutes and
  // 2 is 5 minutes. No checked option (-1) also counts as no line.
  o.prepTime = std::max(0, prep_->checkedId());
  o.rangeStart = fromQt(rangeStart_->text());
  o.rangeEnd = fromQt(rangeEnd_->text());
  return o;
}

void frm5PrintBallots::storeInstruction() { StoreInstructionText(t(), fromQt(schedBottom_->text())); }

void frm5PrintBallots::insertStandardInstruction() {
  // Clearing first means that the old text goes even when no standard line follows, as in a
  // one-person division.
  schedBottom_->clear();
  const int d = t().CurrentDivision;
  // Each division has a block of 10 columns in this line, with its person count as a digit in
  // column 7, 17, 27 or 37. For division 2 the column is 7 + 10 * 1 = 17, and a '2' there gives 2.
  // A division out of range gives 0, which still inserts the line.
  const int persons = d >= 1 && d <= kMaxDivision ? Col(t().TournLines[9], 7 + 10 * (d - 1)) - '0' : 0;
  if (persons != 1) schedBottom_->setText(kStandardInstruction);
}

void frm5PrintBallots::printJob(const std::function<void(Printer&)>& job, bool readsRound) {
  // Comes before anything is stored, so a refused job leaves both the stored instruction and the
  // screen as they were.
  if (readsRound && RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
  bool stored = false;
  guarded([&] {
    storeInstruction();
    // Set only after storeInstruction() has returned. If storing throws, nothing is printed and
    // the screen stays open with the typed text.
    stored = true;
  });
  if (stored && PrintOnChosenPrinter(*this, job)) returnToMenu();
}

KALV_REGISTER_SCREEN(frm5PrintBallots)

}  // namespace kalv
