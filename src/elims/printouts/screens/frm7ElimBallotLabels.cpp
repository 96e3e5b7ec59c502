/*
 * Prints the labels or full ballots of an elimination round. Activation sets the controls to their
 * defaults and fills sources_ with the label list, speaker lines, event kind and school list,
 * which the ballot layouts read later. Each print button hands runJob a layout, and runJob does
 * the preparing and storing first, prints next, and leaves the screen only if the job printed.
 * Choosing another arrangement rebuilds the list and with it the page range.
 */
#include "elims/printouts/screens/frm7ElimBallotLabels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <tuple>

#include "printouts/LeagueBallots.h"
#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "elims/ElimPrintouts.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "printouts/BallotList.h"
#include "printouts/screens/PrintScreenControls.h"
#include "printouts/RoundLabels.h"

namespace kalv {

frm7ElimBallotLabels::frm7ElimBallotLabels(Session& s)
    : KalvScreen(s, "frm7ElimBallotLabels", "Print Ballot Labels for an Elim Round") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  const StartTimeBoxes times = StartTimeFrame(body, left, false);
  startTime_ = times.a;
  startTimeB_ = times.b;
  auto* selectAll = new SelectOnFocus(this);
  for (QLineEdit* e : {startTime_, startTimeB_}) e->installEventFilter(selectAll);
  arrange_ = OptionFrame(body, left, "Arrangement?", "optArrange%1", {"By Judge", "By Panel"});
  std::tie(rangeStart_, rangeEnd_) = RangeFrame(body, left, "Print a Limited Page Range?");
  prompt_ = Check(body, "chkPrompt", "Display Printer Setup");
  left->addWidget(prompt_);

  const LabelPositionControls position =
      LabelPositionFrame(body, left, "Restore Printer Defaults for Label Positioning");
  vertical_ = position.vertical;
  horizontal_ = position.horizontal;
  QPushButton* restore = position.restore;
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  auto* wording =
      new QGroupBox(CaptionText("Enter instruction or wording of the topic for insertion on the ballot "), body);
  auto* wordingLay = new QVBoxLayout(wording);
  instruction_ = Box(wording, "txtSchedBottom");
  // The text lives in a notes record, which keeps line breaks.
  KeepStoredText(instruction_, true);
  auto* standard = Button(wording, "Command1", "Insert Standard Instruction Line");
  wordingLay->addWidget(instruction_);
  wordingLay->addWidget(standard);
  right->addWidget(wording);
  auto* full = new QGroupBox(CaptionText("Print the Full Ballots"), body);
  auto* fullLay = new QVBoxLayout(full);
  auto* ballots = Button(full, "cmdBallots", "Begin Printing Full Ballots");
  auto* uil = Button(full, "Command2", "Print UIL Ballots");
  auto* forum = Button(full, "Command3", "Print Pub Forum Ballots");
  auto* ldLetter = Button(full, "Command4", "Print NFL LD Ballot Letter");
  auto* ldLegal = Button(full, "Command5", "Print NFL LD Ballot Legal");
  auto* corvane = Button(full, "Command6", "Print Corvane PF Ballots");
  for (QPushButton* b : {ballots, uil, forum, ldLetter, ldLegal, corvane}) fullLay->addWidget(b);
  right->addWidget(full);
  right->addStretch();
  grid->addLayout(right, 0, 1);

  auto* buttons = new QHBoxLayout;
  auto* labels = Button(this, "cmdProceed", "Print Labels Only");
  auto* back = Button(this, "cmdMainMenu", "Return to Main Menu");
  buttons->addWidget(labels);
  buttons->addWidget(back);
  pinBelow(buttons);

  connect(arrange_, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { buildList(); }); });
  // The restored middle values are stored at once through saveOnUnload, so they do not wait for
  // the screen to be left.
  connect(restore, &QPushButton::clicked, this, [this] {
    vertical_->setValue(5);
    horizontal_->setValue(5);
    guarded([this] { saveOnUnload(); });
  });
  connect(standard, &QPushButton::clicked, this,
          [this] { instruction_->setText(toQt(elims::StandardElimInstruction(t()))); });
  // Labels carry neither the instruction nor school codes, so both flags are false and nothing is
  // stored before printing.
  connect(labels, &QPushButton::clicked, this,
          [this] { runJob(false, false, [this](Printer& p) { elims::PrintElimLabels(t(), p, labelSettings()); }); });
  // The first flag stores the instruction before printing, the second has the school codes built.
  // The generator is seeded from the clock inside the layout, so each job draws a fresh sequence.
  connect(ballots, &QPushButton::clicked, this, [this] {
    runJob(true, true, [this](Printer& p) {
      t().rng.seedFromClock();
      elims::PrintElimFullBallots(t(), p, sources_, ballotJob());
    });
  });
  connect(uil, &QPushButton::clicked, this, [this] {
    runJob(true, false, [this](Printer& p) { elims::PrintUilCxBallots(t(), p, sources_, ballotJob()); });
  });
  connect(forum, &QPushButton::clicked, this, [this] {
    runJob(true, true, [this](Printer& p) {
      t().rng.seedFromClock();
      elims::PrintPublicForumBallots(t(), p, sources_, ballotJob());
    });
  });
  connect(corvane, &QPushButton::clicked, this, [this] {
    runJob(true, true, [this](Printer& p) {
      t().rng.seedFromClock();
      elims::PrintCorvanePfBallots(t(), p, sources_, ballotJob());
    });
  });
  // The two LD buttons share one handler and differ only in paper, which is set before the ballots
  // are laid out.
  for (const auto& ld : {std::pair{ldLetter, PaperSize::Letter}, std::pair{ldLegal, PaperSize::Legal}}) {
    const PaperSize paper = ld.second;  // named, not a binding, so every compiler captures it
    connect(ld.first, &QPushButton::clicked, this, [this, paper] {
      runJob(true, false, [this, paper](Printer& p) {
        p.setPaper(paper);
        t().rng.seedFromClock();
        elims::PrintLdBallots(t(), p, sources_, ballotJob());
      });
    });
  }
  connect(back, &QPushButton::clicked, this, [this] {
    saveBeforeLeaving([this] { storeInstructionAndPosition(); });
    returnToJudgeScreen(true);
  });
}

void frm7ElimBallotLabels::onActivated() {
  Tournament& tr = t();
  const LabelPosition offsets = ReadLabelPosition(tr);
  vertical_->setValue(offsets.vertical);
  horizontal_->setValue(offsets.horizontal);
  SetOption(arrange_, 1, true);
  prompt_->setChecked(false);
  startTime_->setText("ASAP");
  startTimeB_->clear();
  rangeStart_->clear();
  rangeEnd_->clear();
  // Called outright, because idClicked reports a user's click and not a button checked from code.
  // It must follow SetOption, whose choice it reads, and the clearing of the range boxes, which it
  // fills.
  buildList();
  startTime_->setFocus();
  elims::LoadElimSpeakerLines(tr, sources_);
  sources_.wendlowKind = elims::WendlowEventOf(tr);
  elims::LoadElimSchoolList(tr, sources_);
  instruction_->setText(toQt(ReadInstructionText(tr)));
}

// Any range the user typed is overwritten, as page numbers of the old list mean nothing in the new
// one. With no entries the range starts at 0 instead of 1.
void frm7ElimBallotLabels::buildList() {
  const int entries = elims::BuildElimLabelList(t(), arrange_->checkedId() == 0, sources_);
  const int pages = elims::ElimLabelPageCount(entries);
  rangeStart_->setText(entries > 0 ? "1" : "0");
  rangeEnd_->setText(toQt(CStr(pages)));
}

// The page range is passed on as typed, without a check here.
elims::ElimLabelPrint frm7ElimBallotLabels::labelSettings() const {
  elims::ElimLabelPrint o;
  o.startA = fromQt(startTime_->text());
  o.startB = fromQt(startTimeB_->text());
  o.firstPage = fromQt(rangeStart_->text());
  o.lastPage = fromQt(rangeEnd_->text());
  o.vertical = vertical_->value();
  o.horizontal = horizontal_->value();
  return o;
}

// Takes no page range and no label offsets, so those controls affect only the labels.
elims::ElimBallotJob frm7ElimBallotLabels::ballotJob() const {
  elims::ElimBallotJob job;
  job.startA = fromQt(startTime_->text());
  job.startB = fromQt(startTimeB_->text());
  job.instruction = fromQt(instruction_->text());
  job.today = UilToday();
  return job;
}

// The flag is false only while the guarded body is under way, so it ends up false exactly when the
// body was broken off. Nothing is printed then and the screen stays open.
void frm7ElimBallotLabels::runJob(bool storeInstruction, bool schoolCodes,
                                  const std::function<void(Printer&)>& layout) {
  bool stored = true;
  guarded([&] {
    stored = false;
    // Must come before printing, since the layouts read the codes from sources_.
    if (schoolCodes) elims::BuildElimSchoolCodes(t(), sources_);
    if (storeInstruction) storeInstructionAndPosition();
    stored = true;
  });
  if (!stored) return;
  // A label job has stored nothing, so it passes false and leaves by handOver. A ballot job passes
  // true and leaves by leaveStored, which avoids a second save.
  if (PrintOnChosenPrinter(*this, layout)) returnToJudgeScreen(storeInstruction);
}

// The save opened here spans both writes, and the commit comes last, so an error in either one
// keeps it from being reached.
void frm7ElimBallotLabels::storeInstructionAndPosition() {
  SaveOperation save(t());
  StoreInstructionText(t(), fromQt(instruction_->text()));
  saveOnUnload();
  save.commit();
}

void frm7ElimBallotLabels::returnToJudgeScreen(bool stored) {
  // The empty fallback marks a ScreenFlag that names no judge screen, and the main menu takes its
  // place.
  std::string target = ElimJudgeScreenOfCode(t().ScreenFlag, "");
  if (target.empty()) target = "frmMainMenu";
  if (stored) leaveStored(target);
  else handOver(target);
}

// Stores the label position only. An edited instruction is kept just by the ballot buttons and the
// return button, through storeInstructionAndPosition.
void frm7ElimBallotLabels::saveOnUnload() { SaveLabelPosition(t(), {vertical_->value(), horizontal_->value()}); }

KALV_REGISTER_SCREEN(frm7ElimBallotLabels)

}  // namespace kalv
