/*
 * Changes the judge in one seat of the debate being balloted, or corrects the spelling of his
 * name, then goes back to the ballot screen. ModeCode names the seat, and the selected teams and
 * judges in the tournament must be set before the screen is built. A search only remembers its
 * find in found_; the seat changes in complete(), after two checks that can refuse it and keep the
 * screen open. Spelling takes a separate path and is saved as soon as its box is left.
 */
#include "placement/screens/frm5BallotChangeJudge.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "data/Codec.h"
#include "data/Win1252.h"
#include "placement/BallotJudgeChange.h"

namespace kalv {

namespace {
// The ballot-entry screens that open this one.
const char* kBallotScreens[] = {"frm5BallotEntryB",  "frm5BallotEntryBt", "frm5BallotEntryA",
                                "frm5BallotEntryAt", "frm5BallotEntryA3", "frm5BallotEntryA3t"};
// A team number outside 1 to kMaxEntity gives empty text, so an unset side doesn't index past the
// names.
std::string TeamText(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string();
}
}  // namespace

frm5BallotChangeJudge::frm5BallotChangeJudge(Session& s) : KalvScreen(s, "frm5BallotChangeJudge", "Change a Judge") {
  Tournament& tt = t();
  // The loop doesn't stop at a match: if several ballot screens are found, the last in the table
  // is the one returned to.
  if (s.screens)
    for (const char* name : kBallotScreens)
      if (s.screens->find(name)) ballotScreen_ = name;
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);

  auto* frame3 = new QGroupBox(CaptionText("   Existing Pairing and Judge Assignment  "), body);
  frame3->setObjectName("Frame3");
  auto* l3 = new QVBoxLayout(frame3);
  labAff = new QLabel(frame3);
  labAff->setObjectName("labAff");
  labJudge = new QLabel(frame3);
  labJudge->setObjectName("labJudge");
  l3->addWidget(labAff);
  l3->addWidget(labJudge);
  outer->addWidget(frame3);

  auto* frame2 = new QGroupBox(
      CaptionText("   Change the Existing Judge to a Different Judge -- Use the Search Box to Find the Judge:  "),
      body);
  frame2->setObjectName("Frame2");
  auto* l2 = new QHBoxLayout(frame2);
  txtSearch = new QLineEdit(frame2);
  txtSearch->setObjectName("txtSearch");
  txtSearch->installEventFilter(this);
  auto* cmdSearch = new QPushButton("Search", frame2);
  cmdSearch->setObjectName("cmdSearch");
  connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
  txtFound = new QLineEdit(frame2);
  txtFound->setObjectName("txtFound");
  txtFound->setReadOnly(true);
  chkFlight = new QCheckBox("Change this judge in both flights", frame2);
  chkFlight->setObjectName("chkFlight");
  l2->addWidget(txtSearch);
  l2->addWidget(cmdSearch);
  l2->addWidget(txtFound);
  l2->addWidget(chkFlight);
  outer->addWidget(frame2);

  auto* frame1 =
      new QGroupBox(CaptionText("  Change the Spelling?  -- Use the Edit Box Below for the Correction  "), body);
  frame1->setObjectName("Frame1");
  auto* l1 = new QHBoxLayout(frame1);
  txtSpelling = new QLineEdit(frame1);
  txtSpelling->setObjectName("txtSpelling");
  txtSpelling->setMaxLength(16);
  // editingFinished comes on Enter and also when the box loses focus, so moving to another control
  // is enough to save the spelling.
  connect(txtSpelling, &QLineEdit::editingFinished, this, [this] { guarded([this] { saveSpelling(); }); });
  l1->addWidget(txtSpelling);
  outer->addWidget(frame1);
  outer->addStretch(1);

  auto* leave = new QHBoxLayout;
  auto* cmdReturn = new QPushButton("Changes are Complete -- Return to Ballot Entry Screen", this);
  cmdReturn->setObjectName("cmdReturn");
  connect(cmdReturn, &QPushButton::clicked, this, [this] { complete(); });
  auto* cmdNoChange = new QPushButton("Cancel -- Return Without Change", this);
  cmdNoChange->setObjectName("cmdNoChange");
  connect(cmdNoChange, &QPushButton::clicked, this, [this] { cancel(); });
  leave->addWidget(cmdReturn);
  leave->addWidget(cmdNoChange);
  pinBelow(leave);

  // Opening: the pairing, the present judge, the other flight.
  tt.RangeStart = 1;
  const int present = presentJudge();
  labAff->setText(toQt(TeamText(tt, tt.SelectedAff) + " vs. " + TeamText(tt, tt.SelectedNeg)));
  const std::string name = present >= 1 && present <= kMaxEntity ? Trim(tt.JudgeName[present]) : std::string();
  labJudge->setText(toQt(name));
  txtSpelling->setText(toQt(name));
  // Holds the present judge's number here, not a yes or no; cancel() overwrites it.
  tt.IgnoreNextEnter = static_cast<Int>(present);
  tt.PendingDebateTeam = 0;
  const bool shown = ballotjudge::FlightOptionShown(tt);
  // The box starts ticked when it applies, so the change covers both flights unless the operator
  // unticks it.
  chkFlight->setChecked(shown);
  chkFlight->setVisible(shown);
  if (shown) other_ = ballotjudge::OtherFlightDebate(tt);
  tt.PendingDebateTeam = static_cast<Int>(other_);
}

// Gives the judge in the seat ModeCode points to, read afresh at each call. Any mode but 1, 2 or 3
// gives 0, which the constructor shows as an empty name.
int frm5BallotChangeJudge::presentJudge() {
  const Tournament& tt = t();
  switch (tt.ModeCode) {
    case 1: return tt.SelectedJudge1;
    case 2: return tt.SelectedJudge2;
    case 3: return tt.SelectedJudge3;
    default: return 0;
  }
}

void frm5BallotChangeJudge::search() {
  const int j = ballotjudge::SearchJudge(t(), fromQt(txtSearch->text()));
  // A search without a match beeps and leaves found_ and the shown name as they were, so the two
  // still agree and an earlier find remains the one complete() will use.
  if (j == 0) {
    ++beeps_;
    QApplication::beep();
    return;
  }
  found_ = j;
  txtFound->setText(toQt(t().JudgeName[j]));
}

void frm5BallotChangeJudge::saveSpelling() {
  ballotjudge::SaveJudgeSpelling(t(), presentJudge(), fromQt(txtSpelling->text()));
}

void frm5BallotChangeJudge::complete() {
  if (isUnloading()) return;
  // 0 means no other flight: with the box unticked, the checks and the change below concern this
  // debate alone.
  const int other = chkFlight->isChecked() ? other_ : 0;
  // A judge who already sits in another seat of the debate is refused; the
  // screen stays for another search or the cancel.
  if (const int twice = ballotjudge::DebateSeatingTwice(t(), t().ModeCode, found_, other); found_ != 0 && twice != 0) {
    // Returning without a hand-over keeps found_ and the typed text. Both refusals need a found
    // judge, so an operator who only corrected the spelling passes them.
    dialogs().message(ballotjudge::SeatedTwiceText(t(), found_, twice), Icon::Exclamation);
    return;
  }
  // Nor is a judge taken off a debate whose ballot is entered, nor the
  // other flight's entered ballot given a new judge.
  if (const int kept = ballotjudge::EnteredDebateInTheWay(t(), t().ModeCode, found_, other); found_ != 0 && kept != 0) {
    dialogs().message(ballotjudge::EnteredInTheWayText(t(), found_, kept, other), Icon::Exclamation);
    return;
  }
  // Filled by the change with the debates the new judge was taken from, and reported only if the
  // change went through.
  std::vector<int> left;
  bool done = false;
  guarded([&] {
    // Only a judge a search found goes into the slot.
    done = ballotjudge::CompleteJudgeChange(t(), presentJudge(), fromQt(txtSpelling->text()), t().ModeCode, found_,
                                            other, &left);
  });
  // The debates he left are shown nowhere else: the screen says which.
  if (done && !left.empty()) dialogs().message(ballotjudge::LeftText(t(), found_, left), Icon::Information);
  // Reached whether or not the change was made; only the two refusals above keep the operator
  // here.
  backToBallots();
}

void frm5BallotChangeJudge::cancel() {
  if (isUnloading()) return;
  t().IgnoreNextEnter = 599;
  // Cancelling drops the found judge but still saves the spelling box.
  guarded([this] { saveSpelling(); });
  backToBallots();
}

void frm5BallotChangeJudge::backToBallots() {
  // The ballot screen was found when this one was built and may have closed since, so it is looked
  // up again; without it the main menu is the way out.
  if (ballotScreen_.empty() || !session().screens || !session().screens->find(ballotScreen_)) {
    returnToMenu();
    return;
  }
  // ScreenOpen is written after the hand-over so that its 1 is the value that stands.
  handOver(ballotScreen_);
  // The ballot screen is still open: the guard stays set.
  t().ScreenOpen = 1;
}

// Doesn't call complete(), so a judge found but not confirmed isn't put in the seat here.
void frm5BallotChangeJudge::saveWhenLeftOpen() { unload(); }

void frm5BallotChangeJudge::closeEvent(QCloseEvent* e) {
  // Closing the window returns to the ballots without seating the found judge. During an unload
  // the step is skipped, so the close doesn't start a second hand-over.
  if (!isUnloading()) backToBallots();
  e->accept();
}

bool frm5BallotChangeJudge::eventFilter(QObject* watched, QEvent* e) {
  if (watched == txtSearch) {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (!ke->isAutoRepeat()) notePress(txtSearch, *ke);
    } else if (e->type() == QEvent::KeyRelease) {
      auto* ke = static_cast<QKeyEvent*>(e);
      const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      // The search runs when Enter is released, and only if its press was noted in this box, so an
      // Enter pressed elsewhere doesn't start one. ownsRelease stands before `enter` so that it is
      // asked about other keys' releases too.
      if (!ke->isAutoRepeat() && ownsRelease(txtSearch, *ke) && enter) guarded([this] { search(); });
    } else if (e->type() == QEvent::FocusIn) {
      forgetPresses(txtSearch);
      // Coming back to the box sets RangeStart to 1 again, as opening the screen does.
      t().RangeStart = 1;
      QTimer::singleShot(0, txtSearch, &QLineEdit::selectAll);
    }
  }
  return KalvScreen::eventFilter(watched, e);
}

KALV_REGISTER_SCREEN(frm5BallotChangeJudge)

}  // namespace kalv
