/*
 * Lets the operator choose a round, a division and the fate of an existing schedule, then steps
 * through button states that lead to judge placement. proceed() gives the choice to
 * ProceedApdaRound() and, by the kind of result, stays, returns to the menu, lists the preset
 * pairs or starts a pager over bracket pages. Both showing paths end in a judge button, and
 * placeJudges() hands over to room assignment. The erase answer taken in proceed() is kept in
 * erase_ and used again for the judges, so pairing has to come first.
 */
#include "pairing/screens/frm5AutoSchedAPDA.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/screens/frm5AutoSchedule.h"

namespace kalv {

frm5AutoSchedAPDA::frm5AutoSchedAPDA(Session& s)
    : KalvScreen(s, "frm5AutoSchedAPDA", "Auto Schedule Without Side Constraints") {
  auto* lay = new QVBoxLayout(page());
  frame1_ = new QGroupBox(CaptionText("Choose the Desired Type of Round Scheduling From the Options Below"), page());
  frame1_->setObjectName("Frame1");
  auto* inner = new QHBoxLayout(frame1_);
  rounds_ = new RoundFrame(t(), frame1_);
  rounds_->setObjectName("frmRd");
  inner->addWidget(rounds_);
  divisions_ = new DivisionFrame(t(), frame1_);
  divisions_->setObjectName("frmDiv");
  inner->addWidget(divisions_);
  existing_ = new QButtonGroup(this);
  inner->addWidget(ExistingScheduleFrame(frame1_, existing_));
  lay->addWidget(frame1_);

  canvas_ = new BracketCanvas(page(), kApdaLayout);
  canvas_->setObjectName("lstArea");
  // A child widget fills its background with the palette's Window colour only when
  // autoFillBackground is on, so the white area needs both settings.
  QPalette white = canvas_->palette();
  white.setColor(QPalette::Window, Qt::white);
  canvas_->setPalette(white);
  canvas_->setAutoFillBackground(true);
  lay->addWidget(canvas_, 1);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  proceed_ = Button(this, "cmdProceed", "Proceed With Round Scheduling");
  mainMenu_ = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  // Has no caption yet: nextBracketPage() sets one from the pager's title each time next() returns
  // true.
  bracket_ = Button(this, "cmdBracket", "");
  judgePreset_ = Button(this, "cmdJudgePreset", "Proceed to Judge Assignment");
  judgePower_ = Button(this, "cmdJudgePower", "Proceed to Judge Assignment");
  for (QPushButton* b : {proceed_, mainMenu_, bracket_, judgePreset_, judgePower_}) buttons->addWidget(b);
  pinBelow(buttons);

  connect(proceed_, &QPushButton::clicked, this, [this] { proceed(); });
  connect(mainMenu_, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(bracket_, &QPushButton::clicked, this, [this] { nextBracketPage(); });
  connect(judgePreset_, &QPushButton::clicked, this, [this] { placeJudges(); });
  connect(judgePower_, &QPushButton::clicked, this, [this] { placeJudges(); });
  reset();
}

frm5AutoSchedAPDA::~frm5AutoSchedAPDA() = default;

// Once the round is paired the screen keeps what it shows: another screen
// becoming active unloads it, and its own message boxes are no new visit.
void frm5AutoSchedAPDA::onActivated() {
  // proceeded_ is set only in showListArea(), so an attempt that ended in NotHere or MainMenu
  // still gets a fresh choosing state at the next activation.
  if (!proceeded_) reset();
}

// Does not show frame1_, proceed_ or mainMenu_ again, so it suits only a screen that
// showListArea() has not changed yet; the constructor and onActivated() keep to that.
void frm5AutoSchedAPDA::reset() {
  Tournament& tr = t();
  tr.PlacementMode = 0;
  canvas_->clear();
  canvas_->hide();
  if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
  rounds_->refresh();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  divisions_->refresh();
  existing_->button(0)->setChecked(true);
  judgePreset_->hide();
  judgePower_->hide();
  bracket_->hide();
}

void frm5AutoSchedAPDA::showListArea() {
  proceeded_ = true;
  frame1_->hide();
  proceed_->hide();
  mainMenu_->hide();
  canvas_->show();
}

void frm5AutoSchedAPDA::proceed() {
  guarded([this] {
    // Id 1 is the erase option. The answer goes into a member because placeJudges() needs it
    // later, when the frame is hidden.
    erase_ = existing_->checkedId() == 1;
    const ApdaProceed out = ProceedApdaRound(t(), dialogs(), erase_);
    switch (out.kind) {
      case ApdaProceed::NotHere: break;
      case ApdaProceed::MainMenu: returnToMenu(); break;
      case ApdaProceed::Presets:
        showListArea();
        canvas_->showList(out.presets.lines);
        judgePreset_->show();
        break;
      case ApdaProceed::Brackets:
        showListArea();
        // The pager has to exist before the call below, which returns at once without one; the
        // first page is then shown the same way as the later ones.
        pager_ = std::make_unique<ApdaBracketPager>(t());
        nextBracketPage();
        break;
    }
  });
}

void frm5AutoSchedAPDA::nextBracketPage() {
  if (!pager_) return;
  // next() moves the pager before page() and title() are read. Its result only chooses the button:
  // true offers a further page, false replaces the bracket button with the judge button. The page
  // is displayed in both cases.
  const bool shown = pager_->next();
  canvas_->display(pager_->page());
  setWindowTitle(toQt(pager_->page().caption));
  if (shown) {
    bracket_->setText(CaptionText(toQt(pager_->title())));
    bracket_->show();
  } else {
    bracket_->hide();
    judgePower_->show();
  }
}

void frm5AutoSchedAPDA::placeJudges() {
  // Turns true only when PlaceApdaRoundJudges() has returned normally; otherwise the screen stays
  // open and nothing is handed over.
  bool placed = false;
  guarded([this, &placed] {
    PlaceApdaRoundJudges(t(), erase_);
    placed = true;
  });
  if (!placed) return;
  // Seats left empty are named before the round goes on to its rooms.
  const std::string shortDebates = ShortApdaDebates(t());
  // The message does not stop the round: the hand-over follows with or without empty seats.
  if (!shortDebates.empty()) dialogs().message(shortDebates, Icon::Exclamation);
  handOver("frm5RoomAssignment");
}

KALV_REGISTER_SCREEN(frm5AutoSchedAPDA)

}  // namespace kalv
