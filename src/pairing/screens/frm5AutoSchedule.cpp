/*
 * Builds the scheduling form that two twin screens share and turns its choices into one
 * DispatchScheduling() call. A twin passes in its variant and then calls build(), which creates
 * the controls, asks the variant which types to offer and ends with the same initialisation that
 * every activation repeats. On Proceed the twin's own controls are stored in the tournament first,
 * then type, erase and alternative go to the dispatcher. Its outcome keeps the screen open,
 * returns to the menu or opens another screen.
 */
#include "pairing/screens/frm5AutoSchedule.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {
// The position is the type number: build() uses the same i for the caption, the object name and
// the button id, up to kPowerSeparation. A type added or moved among those constants needs the
// same change here.
const char* const kTypeCaptions[] = {
    "Schedule One Round (using the scheduling format selected in the beginning setup screen for this round).",
    "Auto Preset in Cells Using the Ratings Optimum",
    "Schedule all preset rounds in a small division              (16 or fewer teams)",
    "Schedule a Round Robin",
    "Schedule the UIL State Tournament Presets",
    "Preset Using  a Power Separation Model",
};
}  // namespace

// The order of the two captions gives the ids, and both scheduler screens read erase as
// checkedId() == 1, so swapping the captions would turn "leave" into "erase".
QGroupBox* ExistingScheduleFrame(QWidget* parent, QButtonGroup* group) {
  auto* frame = new QGroupBox("What about existing schedule?", parent);
  frame->setObjectName("Frame2");
  AddOptions(frame, new QVBoxLayout(frame), "optExisting%1",
             {"Leave any existing schedule", "ERASE any existing schedule"}, 0, group);
  return frame;
}

// Takes ownership of the variant and stores the screen check that is later passed to the
// dispatcher. No controls are made here, because build() calls virtual methods, and during this
// constructor those would reach the empty versions of this class instead of the twin's.
RoundSchedulerScreen::RoundSchedulerScreen(Session& s, const std::string& name,
                                           std::unique_ptr<SchedulerVariant> variant)
    : KalvScreen(s, name, "Automatic Round Scheduling"),
      variant_(std::move(variant)),
      isBuilt_([](const std::string& screen) { return ScreenManager::isBuilt(screen); }) {}

RoundSchedulerScreen::~RoundSchedulerScreen() = default;

void RoundSchedulerScreen::build() {
  auto* lay = new QVBoxLayout(page());
  auto* frame1 = new QGroupBox("Choose the Desired Type of Round Scheduling From the Options Below", page());
  frame1->setObjectName("Frame1");
  auto* inner = new QVBoxLayout(frame1);
  types_ = new QButtonGroup(this);
  for (int i = 0; i <= kPowerSeparation; ++i) {
    // A type that is not offered gets no button, so types_->button(i) can be null. The others keep
    // their type number as id: without type 3, the types 2 and 4 still have the ids 2 and 4.
    if (!variant_->offersType(i)) continue;
    auto* b = new QRadioButton(LineBrokenCaption(kTypeCaptions[i]), frame1);
    b->setObjectName(QStringLiteral("optType%1").arg(i));
    inner->addWidget(b);
    types_->addButton(b, i);
  }

  existing_ = new QButtonGroup(this);
  QGroupBox* frame2 = ExistingScheduleFrame(frame1, existing_);
  alternative_ = new QCheckBox(
      "Click Here to Use An Alternative Scheduling System Using Fewer Constraints (Does Not Block 2nd pullups or "
      "downs)",
      frame2);
  alternative_->setObjectName("chkAlternative");
  frame2->layout()->addWidget(alternative_);
  inner->addWidget(frame2);
  // The twin's controls must exist before the initSchedulingScreen() call at the end of build(),
  // which sets them through initOwnControls().
  addOwnControls(inner);

  divisions_ = new DivisionFrame(t(), frame1);
  divisions_->setObjectName("frmDiv");
  inner->addWidget(divisions_);
  rounds_ = new RoundFrame(t(), frame1);
  rounds_->setObjectName("frmRd");
  inner->addWidget(rounds_);
  lay->addWidget(frame1);

  auto* buttons = new QHBoxLayout;
  auto* proceedButton = new QPushButton("Proceed With Round Scheduling", this);
  proceedButton->setObjectName("cmdProceed");
  auto* help = new QPushButton("HELP", this);
  help->setObjectName("cmdHelp");
  auto* mainMenu = new QPushButton("Cancel and Return to Main Menu", this);
  mainMenu->setObjectName("cmdMainMenu");
  buttons->addWidget(proceedButton);
  buttons->addWidget(help);
  buttons->addWidget(mainMenu);
  lay->addStretch();
  // The ways out stay in view below the scrolled page.
  pinBelow(buttons);

  // The number sent with the signal is ignored, since updateSchedulingOptions() reads division and
  // round from the tournament.
  connect(divisions_, &DivisionFrame::changed, this, [this](int) { updateSchedulingOptions(); });
  connect(rounds_, &RoundFrame::changed, this, [this](int) { updateSchedulingOptions(); });
  // idClicked comes from clicks and not from setChecked(), which is why initSchedulingScreen()
  // sets SelectedIndex to 0 itself.
  connect(existing_, &QButtonGroup::idClicked, this, [this](int i) { t().SelectedIndex = static_cast<Int>(i); });
  connect(proceedButton, &QPushButton::clicked, this, [this] { proceed(); });
  connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerAutoSchedule); });
  connect(mainMenu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  initSchedulingScreen();
}

void RoundSchedulerScreen::onActivated() { initSchedulingScreen(); }

// Runs at the end of build() and on every activation, so type, existing-schedule answer and the
// twin's own controls go back to their defaults each time the screen becomes active.
void RoundSchedulerScreen::initSchedulingScreen() {
  Tournament& tr = t();
  tr.PlacementMode = 0;
  if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
  rounds_->refresh();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  divisions_->refresh();
  existing_->button(0)->setChecked(true);
  tr.SelectedIndex = 0;
  // Fetched without a null test, so every variant has to offer the one-round type.
  types_->button(kOneRound)->setChecked(true);
  initOwnControls();
  updateSchedulingOptions();
}

void RoundSchedulerScreen::updateSchedulingOptions() {
  SchedulingOptions o = SchedulingOptionsFor(t(), t().CurrentDivision, t().CurrentRound);
  // The null tests here cover variants that do not offer these two types.
  if (auto* b = types_->button(kSmallDivision)) b->setEnabled(o.smallDivision);
  if (auto* b = types_->button(kRatingCells)) b->setEnabled(o.ratingCells);
}

void RoundSchedulerScreen::proceed() {
  guarded([this] {
    readOwnControls();
    SchedulerChoice choice;
    choice.type = types_->checkedId();
    choice.erase = existing_->checkedId() == 1;
    choice.alternative = alternative_->isChecked();
    // checkedId() is -1 when no type is checked. The return leaves only the lambda, so nothing is
    // dispatched, though readOwnControls() has already stored the twin's choices.
    if (choice.type < 0) return;
    DispatchOutcome o = DispatchScheduling(t(), dialogs(), *variant_, choice, isBuilt_);
    switch (o.kind) {
      case DispatchOutcome::StayOpen:
        if (o.beep) QApplication::beep();
        break;
      case DispatchOutcome::MainMenu: returnToMenu(); break;
      case DispatchOutcome::Show: handOver(o.screen); break;
    }
  });
}

frm5AutoSchedule::frm5AutoSchedule(Session& s)
    : RoundSchedulerScreen(s, "frm5AutoSchedule", std::make_unique<SchedulerVariant>()) {
  build();
}

KALV_REGISTER_SCREEN(frm5AutoSchedule)

frmHS5AutoScheduleHS::frmHS5AutoScheduleHS(Session& s)
    : RoundSchedulerScreen(s, "frmHS5AutoScheduleHS", std::make_unique<NcfcaSchedulerVariant>()) {
  // By now the object is a full frmHS5AutoScheduleHS, so the virtual calls inside build() reach
  // the three check boxes below.
  build();
}

void frmHS5AutoScheduleHS::addOwnControls(QVBoxLayout* lay) {
  region_ = Check(this, "chkRegion", "Constrain same region matches (no same region matches allowed if checked)");
  club_ = Check(this, "chkClub", "Constrain same club matches (no same club matches allowed if checked)");
  state_ = Check(this, "chkState", "Constrain same state matches (no same state matches allowed if checked)");
  // Adding a box to the layout also makes it a child of the frame that the layout belongs to.
  for (QCheckBox* c : {region_, club_, state_}) lay->addWidget(c);
}

// Club and state separation start checked and region separation unchecked, again at each
// activation.
void frmHS5AutoScheduleHS::initOwnControls() {
  region_->setChecked(false);
  club_->setChecked(true);
  state_->setChecked(true);
}

// The boxes reach the tournament only on Proceed; ticking one and then leaving changes nothing
// there. With the defaults untouched this stores SeparateState 1, SeparateClub 1 and
// SeparateRegion 0.
void frmHS5AutoScheduleHS::readOwnControls() {
  Tournament& tr = t();
  tr.SeparateState = state_->isChecked() ? 1 : 0;
  tr.SeparateClub = club_->isChecked() ? 1 : 0;
  tr.SeparateRegion = region_->isChecked() ? 1 : 0;
}

KALV_REGISTER_SCREEN(frmHS5AutoScheduleHS)

}  // namespace kalv
