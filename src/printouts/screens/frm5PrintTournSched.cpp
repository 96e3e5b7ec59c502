/*
 * Prints the public schedule of a round and writes its text copy. Opening the screen picks
 * defaults from the judge count, flighting and tournament format, and loads the stored bottom
 * message. After a successful print, the message and text copy are saved together before the
 * screen is left. The disk copy button writes only the text copy. The flag keepMessage_ links
 * these paths to saveOnUnload, which otherwise stores the message on the way out.
 */
#include "printouts/screens/frm5PrintTournSched.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "printouts/screens/PrintScreenControls.h"
#include "printouts/RoundSheets.h"
#include "printouts/ScheduleText.h"

namespace kalv {

frm5PrintTournSched::frm5PrintTournSched(Session& s)
    : KalvScreen(s, "frm5PrintTournSched", "Print Schedule for Tournament") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  auto* left = new QVBoxLayout;
  divisions_ = new DivisionFrame(t(), body, "Division?");
  rounds_ = new RoundFrame(t(), body, "Round?");
  left->addWidget(divisions_);
  left->addWidget(rounds_);
  // The ids 0 to 2 are cast to ScheduleArrange in options(), so Team, Room and Judge must keep the
  // enum's order.
  arrange_ = OptionFrame(body, left, "Arrange By?", "optArrange%1", {"Team", "Room", "Judge"});
  auto* startFrame = new QGroupBox(CaptionText("Starting Time?"), body);
  auto* startLay = new QVBoxLayout(startFrame);
  startA_ = Box(startFrame, "txtStartA");
  startLay->addWidget(startA_);
  left->addWidget(startFrame);
  auto* startBFrame = new QGroupBox(CaptionText("Flight B Start Time"), body);
  auto* startBLay = new QVBoxLayout(startBFrame);
  startB_ = Box(startBFrame, "txtStartB");
  startBLay->addWidget(startB_);
  left->addWidget(startBFrame);
  auto* copiesRow = new QHBoxLayout;
  copiesRow->addWidget(new QLabel("If you wish to print multiple copies, enter the number:", body));
  copies_ = Box(body, "txtCopies");
  copiesRow->addWidget(copies_);
  left->addLayout(copiesRow);
  const char* captions[] = {"Display Printer Setup", "Teams flip for sides in odd-numbered final prelim round",
                            "NDT 3-Judge Reading Copy Format", "Check the Round After Printing",
                            "Compress the schedule to fit on a single page"};
  // The boxes are addressed by index elsewhere: 2 is the reading copy, 3 the check after printing
  // and 4 the compressed page. A reordered caption would change what a tick does.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "chkOptions" + std::to_string(i);
    options_[i] = Check(body, name.c_str(), captions[i]);
    left->addWidget(options_[i]);
  }
  left->addStretch();
  grid->addLayout(left, 0, 0);

  auto* right = new QVBoxLayout;
  bottom_ = MessageFrame(body, right, "Enter Any Message for the Schedule Bottom:", "txtSchedBottom", 4);
  auto* notesFrame = new QGroupBox(body);
  auto* notesLay = new QVBoxLayout(notesFrame);
  for (int i = 0; i < 8; ++i) {
    notes_[i] = new QLabel(notesFrame);
    notes_[i]->setObjectName(QStringLiteral("labNotes%1").arg(i));
    notes_[i]->setWordWrap(true);
    notesLay->addWidget(notes_[i]);
  }
  right->addWidget(notesFrame);
  auto* diskCopy = Button(body, "Command1", "Click Here to Create a Disk Copy of the Schedule");
  right->addWidget(diskCopy);
  auto* noteFrame = new QGroupBox(body);
  noteFrame->setObjectName("Frame2");
  auto* noteLay = new QVBoxLayout(noteFrame);
  auto* note = new QLabel(kScheduleDiskCopyNote, noteFrame);
  note->setObjectName("Label2");
  note->setWordWrap(true);
  noteLay->addWidget(note);
  right->addWidget(noteFrame);
  right->addStretch();
  grid->addLayout(right, 0, 1);

  auto* selectAll = new SelectOnFocus(this);
  startA_->installEventFilter(selectAll);

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  // The notes belong to one round, so they are reloaded whenever the round changes.
  connect(rounds_, &RoundFrame::changed, this, [this](int) { guarded([this] { showRoundNotes(); }); });
  connect(proceed, &QPushButton::clicked, this, [this] { print(); });
  connect(diskCopy, &QPushButton::clicked, this, [this] { writeDiskCopy(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm5PrintTournSched::onActivated() {
  Tournament& tr = t();
  OpenOnRoundAndDivision(tr);
  rounds_->refresh();
  divisions_->refresh();
  const bool threeJudges = tr.PrelimJudges == 3;
  // Room order is the default for a flighted division or for exactly three prelim judges;
  // otherwise the schedule opens in team order.
  const bool roomFirst = sheets::Flighted(tr, tr.CurrentDivision) || threeJudges;
  SetOption(arrange_, static_cast<int>(roomFirst ? ScheduleArrange::Room : ScheduleArrange::Team), true);
  for (int i : {0, 1, 2}) options_[i]->setChecked(false);
  // Three or more judges enable the reading copy, but only exactly three tick it, and not under
  // formats K and P. With five judges it is available and unticked.
  options_[2]->setEnabled(tr.PrelimJudges >= 3);
  const char format = TournamentFormat(tr);
  if (threeJudges && format != 'K' && format != 'P') options_[2]->setChecked(true);
  options_[3]->setChecked(true);
  options_[4]->setChecked(true);
  copies_->setText("1");
  startA_->setText("ASAP");
  startB_->clear();
  // Cleared on every opening, since an earlier disk copy or print may have set it and the message
  // would then not be stored on leaving.
  keepMessage_ = false;
  guarded([this] {
    bottom_->setPlainText(toQt(ReadScheduleMessage(t())));
    showRoundNotes();
  });
  startA_->setFocus();
}

// All labels are cleared first so a round with fewer notes shows none from the previous round.
// Captions beyond the eighth are not shown.
void frm5PrintTournSched::showRoundNotes() {
  for (QLabel* l : notes_) l->clear();
  const std::vector<std::string> captions = RoundNoteCaptions(t(), t().CurrentRound);
  for (std::size_t i = 0; i < captions.size() && i < 8; ++i) notes_[i]->setText(toQt(captions[i]));
}

std::string frm5PrintTournSched::message() const { return MessageBoxText(bottom_); }

TournScheduleOptions frm5PrintTournSched::options() const {
  TournScheduleOptions o;
  // With no button checked the id is -1, which the clamp turns into the first arrangement.
  o.arrange = static_cast<ScheduleArrange>(std::max(0, arrange_->checkedId()));
  o.startA = fromQt(startA_->text());
  o.startB = fromQt(startB_->text());
  o.message = message();
  o.compress = options_[4]->isChecked();
  o.readingCopy = options_[2]->isChecked();
  o.flightC = flightC_;
  return o;
}

// Used by both the print path and the disk copy button, so the two write the file with the same
// settings. Only the first start time goes into it.
ScheduleFileOptions frm5PrintTournSched::fileOptions() const {
  ScheduleFileOptions file;
  file.roomFirst = arrange_->checkedId() == static_cast<int>(ScheduleArrange::Room);
  file.tournamentCopy = true;
  file.startTime = fromQt(startA_->text());
  return file;
}

// Skipped once print() has saved the message itself, or when the disk copy button leaves without
// saving it.
void frm5PrintTournSched::saveOnUnload() {
  if (!keepMessage_) StoreScheduleMessage(t(), message());
}

void frm5PrintTournSched::print() {
  Tournament& tr = t();
  if (RefuseRoundHeldByQuads(tr, dialogs(), tr.CurrentRound)) return;
  // Must be settled before options() is called, because options() copies flightC_ into the
  // settings used for printing.
  flightC_ = flightC_ || RoundHasFlightC(tr, tr.CurrentRound);
  const TournScheduleOptions o = options();
  const std::string typed = fromQt(copies_->text());
  // Only the box is corrected to 300; ScheduleCopies works out the count from the text as typed.
  if (Val(typed) > 300) copies_->setText("300");
  const bool printed = PrintOnChosenPrinter(*this, [&](Printer& p) {
    // A flighted division needs its own list builder. Either list must be built before
    // PrintTournamentSchedule, which receives no list.
    if (sheets::Flighted(tr, tr.CurrentDivision)) BuildFlightedScheduleList(tr, o.arrange);
    else BuildScheduleList(tr, o.arrange);
    PrintTournamentSchedule(tr, p, o, ScheduleCopies(typed));
  });
  // Without a completed print nothing is saved and the screen stays open.
  if (!printed) return;
  // The message and the disk copy are one save, and the leaving does not
  // store the message again: it is stored, or went with the failed save.
  saveBeforeLeaving([&] {
    // The commit is reached only when both the message and the file have been written without an
    // exception, which is what makes them one save.
    SaveOperation save(tr);
    StoreScheduleMessage(tr, o.message);
    WriteScheduleFile(tr, fileOptions());
    save.commit();
    keepMessage_ = true;
  });
  if (options_[3]->isChecked()) handOver("frm5Check");
  else returnToMenu();
}

void frm5PrintTournSched::writeDiskCopy() {
  if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
  bool written = false;
  // The flag tells whether the write got through. If it did not, the screen stays open and
  // keepMessage_ is untouched, so the typed message can still be stored on leaving.
  guarded([&] {
    WriteScheduleFile(t(), fileOptions());
    written = true;
  });
  if (!written) return;
  keepMessage_ = true;
  returnToMenu();
}

KALV_REGISTER_SCREEN(frm5PrintTournSched)

}  // namespace kalv
