/*
 * Collects the options for placing judges in the current division and round, runs the scheduling
 * and moves on to room assignment or the main menu. The constructor builds and wires the controls;
 * init() then brings them into line with the tournament, and onActivated() does so again whenever
 * the screen comes up. PlacementMode runs through all of it: it decides which choices are locked,
 * whether the quads check applies and where proceed() goes next. The critical point and bracket
 * order live in the controls until options() reads them, while the erase choice is also kept in
 * SelectedIndex.
 */
#include "placement/screens/frm5AutoJudge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "placement/JudgeDispatch.h"
#include "placement/ShortDebates.h"

namespace kalv {

frm5AutoJudge::frm5AutoJudge(Session& s) : KalvScreen(s, "frm5AutoJudge", "Automatic Judge Scheduling") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);

  divisions_ = new DivisionFrame(t(), body);
  divisions_->setObjectName("frmDiv");
  rounds_ = new RoundFrame(t(), body);
  rounds_->setObjectName("frmRd");
  grid->addWidget(divisions_, 0, 0);
  grid->addWidget(rounds_, 0, 1);

  const OptionFrameParts existing = OptionFrame(body, nullptr, "What about existing assignments?", "optExisting_%1",
                                                {"Leave any existing assignments", "ERASE any existing assignments"},
                                                {.column = true, .frameName = "Frame2"});
  existing_ = existing.group;
  grid->addWidget(existing.frame, 1, 0);

  const OptionFrameParts critical =
      OptionFrame(body, nullptr, "Please identify the criticial point in the bracket:", "optCritical_%1",
                  {"Zero loss", "One loss", "Two loss", "Three loss"}, {.column = true, .frameName = "Frame3_0"});
  criticalFrame_ = critical.frame;
  critical_ = critical.group;
  QLabel* criticalNote =
      Label(criticalFrame_, "Label1_0",
            "Critical point means the number of losses that a contestant could sustain and still clear to elimination "
            "rounds.  Usually this is one or two losses for a six round tournament or three losses for an eight round "
            "tournament.");
  criticalNote->setWordWrap(true);
  criticalFrame_->layout()->addWidget(criticalNote);
  grid->addWidget(criticalFrame_, 1, 1);

  orderFrame_ = new QGroupBox("The Pellarin Center for Advanced Judge Placement: ", body);
  orderFrame_->setObjectName("Frame3_1");
  auto* orderLay = new QGridLayout(orderFrame_);
  const char* labels[] = {"Zero Loss", "One Loss",  "Two Loss", "Three Loss",
                          "Four Loss", "Five Loss", "Six Loss", "Seven Loss"};
  for (int i = 0; i < 8; ++i) {
    auto* l = new QLabel(labels[i], orderFrame_);
    l->setObjectName(QStringLiteral("Label2_%1").arg(i));
    auto* e = new QLineEdit(orderFrame_);
    e->setObjectName(QStringLiteral("txtOrder_%1").arg(i));
    e->setMaximumWidth(40);
    e->installEventFilter(this);
    order_[static_cast<std::size_t>(i)] = e;
    orderLay->addWidget(l, 0, i);
    orderLay->addWidget(e, 1, i);
  }
  QLabel* orderNote =
      Label(orderFrame_, "Label1_1",
            "Optional: Left to its own devices, KALV will begin judge placement with the critical point in the "
            "bracket, then move to the top of the bracket, then move below the critical point and work toward the "
            "bottom of the bracket.  This advanced option allows you to completely specify the  bracket order KALV "
            "will use in placing judges.  See the HELP screen for more information.");
  orderNote->setWordWrap(true);
  orderLay->addWidget(orderNote, 2, 0, 1, 8);
  grid->addWidget(orderFrame_, 2, 0, 1, 2);

  ignoreGeog_ = new QCheckBox("Ignore Geography in Assigning Judges", body);
  ignoreGeog_->setObjectName("chkIgnoreGeog");
  triple_ = new QCheckBox("Apply ZQ \"triple flight\" option (random judge only)", body);
  triple_->setObjectName("chkTriple");
  grid->addWidget(ignoreGeog_, 3, 0);
  grid->addWidget(triple_, 3, 1);

  district_ = Button(body, "Command1", "Varnholt Center for Advanced Judge Placement");
  auto* proceedButton = Button(body, "cmdProceed", "Proceed With Judge Assignments");
  auto* help = Button(body, "cmdHelp", "HELP");
  auto* menu = Button(body, "cmdMainMenu", "Cancel and Return to Main Menu");
  grid->setRowStretch(4, 1);
  // The buttons that act and leave stay in view below the scrolled page.
  auto* leave = new QGridLayout;
  leave->addWidget(district_, 0, 0, 1, 2);
  leave->addWidget(proceedButton, 1, 0, 1, 2);
  leave->addWidget(help, 2, 0);
  leave->addWidget(menu, 2, 1);
  pinBelow(leave);

  // Both the default critical point and the judge system depend on the division, so both are
  // worked out again.
  connect(divisions_, &DivisionFrame::changed, this, [this] {
    applyDefaultCritical();
    showAdvanced();
  });
  // ThroughRound follows the chosen round, so picking a round leaves no wider range from before.
  // The judge system is looked up by division alone, so showAdvanced() isn't needed here.
  connect(rounds_, &RoundFrame::changed, this, [this] {
    t().ThroughRound = t().CurrentRound;
    applyDefaultCritical();
  });
  connect(existing_, &QButtonGroup::idClicked, this, [this](int id) { t().SelectedIndex = id == 1 ? 1 : 0; });
  connect(proceedButton, &QPushButton::clicked, this, [this] { proceed(); });
  connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerAutoJudges); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(district_, &QPushButton::clicked, this, [this] {
    if (!roundHeldByQuads()) handOver("frm5District1");
  });

  init();
  showAdvanced();
}

// The cast lets this const method, and so other const code, use t().
bool frm5AutoJudge::formatK() const { return TournamentFormat(const_cast<frm5AutoJudge*>(this)->t()) == 'K'; }

void frm5AutoJudge::init() {
  Tournament& tt = t();
  // A number out of range goes back to 1 and not to the nearest limit, so kMaxRound + 1 also
  // becomes round 1. This must come before the frames refresh and before the default critical
  // point is looked up with these numbers.
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  if (tt.CurrentDivision < 1 || tt.CurrentDivision > kMaxDivision) tt.CurrentDivision = 1;
  if (tt.DivisionCount == 1) tt.CurrentDivision = 1;
  const int mode = tt.PlacementMode;
  const bool locked =
      mode == kPlacementAfterPairing || mode == kPlacementAfterRatingCells || mode == kPlacementAllPresets;
  // When locked, the erase choice made earlier is shown as it stands in SelectedIndex; a value
  // other than 1 shows as "leave".
  if (locked) {
    existing_->button(tt.SelectedIndex == 1 ? 1 : 0)->setChecked(true);
  } else {
    // The erase choice is this screen's own: leaving is the default.
    existing_->button(0)->setChecked(true);
    // Checking a button from code doesn't emit idClicked, so the handler that normally writes
    // SelectedIndex doesn't run and the value is set by hand.
    tt.SelectedIndex = 0;
  }
  for (QAbstractButton* b : existing_->buttons()) b->setEnabled(!locked);
  // The critical point is locked in two of the three locked modes: after a pairing the operator
  // may still change it, though round, division and erase choice are fixed.
  for (QAbstractButton* b : critical_->buttons())
    b->setEnabled(!(mode == kPlacementAfterRatingCells || mode == kPlacementAllPresets));
  divisions_->refresh();
  rounds_->refresh();
  for (QAbstractButton* b : rounds_->group()->buttons()) b->setEnabled(!locked);
  // Division buttons are only ever disabled here. Unlike the round buttons they aren't enabled in
  // the unlocked case, which leaves them as refresh() set them.
  if (locked)
    for (QAbstractButton* b : divisions_->group()->buttons()) b->setEnabled(false);
  applyDefaultCritical();
}

// Replaces whatever critical point was checked, so an operator's own pick is lost when division or
// round changes. The result serves as a button id and must be one of the frame's four, 0 for "Zero
// loss" to 3 for "Three loss".
void frm5AutoJudge::applyDefaultCritical() {
  critical_->button(placement::DefaultCriticalPoint(t(), t().CurrentDivision, t().CurrentRound))->setChecked(true);
}

// The critical point and bracket order are offered for judge systems '1' and '2'. Hiding the
// frames doesn't clear them: options() still reads their values.
void frm5AutoJudge::showAdvanced() {
  const char system = placement::JudgeSystemOf(t(), t().CurrentDivision);
  const bool shown = system == '1' || system == '2';
  district_->setVisible(shown);
  criticalFrame_->setVisible(shown);
  orderFrame_->setVisible(shown);
}

void frm5AutoJudge::onActivated() {
  // System '3' is placed on another display, so this screen hands over before touching its own
  // controls. The division is clamped because init() hasn't corrected it yet; a division of 0 is
  // looked up as 1.
  if (placement::JudgeSystemOf(t(), std::clamp<int>(t().CurrentDivision, 1, kMaxDivision)) == '3') {
    if (formatK()) t().PrelimJudges = 3;
    t().ScreenFlag = 1;
    t().RebuildFlag = 1;
    handOver("frm5Display9");
    return;
  }
  init();
  ignoreGeog_->setChecked(false);
  triple_->setChecked(false);
  for (QLineEdit* e : order_) e->clear();
  showAdvanced();
  // In format 'K' PrelimJudges is 1 while this screen is in use. saveOnUnload() puts it back to 3,
  // and the early hand-over above sets 3 itself, so a new way out has to restore it too.
  if (formatK()) t().PrelimJudges = 1;
}

void frm5AutoJudge::saveOnUnload() {
  if (formatK()) t().PrelimJudges = 3;
}

placement::JudgeOptions frm5AutoJudge::options() const {
  placement::JudgeOptions o;
  o.erase = existing_->checkedId() == 1;
  o.ignoreGeography = ignoreGeog_->isChecked();
  o.tripleFlight = triple_->isChecked();
  // checkedId() is -1 when no button is checked; that counts as zero losses.
  o.critical = std::max(critical_->checkedId(), 0);
  for (std::size_t i = 0; i < 8; ++i) o.order[i] = fromQt(order_[i]->text());
  return o;
}

// The mode is tested first, so with all presets RefuseRoundHeldByQuads isn't called and can't put
// up its message.
bool frm5AutoJudge::roundHeldByQuads() {
  // Every leading preset round stops before a round 9 the quads hold.
  return t().PlacementMode != kPlacementAllPresets && RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound);
}

void frm5AutoJudge::proceed() {
  if (roundHeldByQuads()) return;
  // Set only from the scheduler's own result, so a run that ends early counts as not placed and
  // leads to the menu without a report.
  bool placed = false;
  std::vector<placement::RoomGivenUp> roomsGivenUp;
  guarded([this, &placed, &roomsGivenUp] {
    const placement::JudgeOptions o = options();
    // Room assignment erases rooms only when this screen's choice says so.
    t().SelectedIndex = o.erase ? 1 : 0;
    placed = placement::RunJudgeScheduling(t(), o, t().PlacementMode, &roomsGivenUp);
  });
  if (!placed) {
    returnToMenu();
    return;
  }
  // Seats the run left empty, and kept rooms it gave up, are named before
  // the round goes on to its rooms.
  std::string report = placement::ShortDebatesOfScheduling(t(), t().PlacementMode);
  const std::string rooms = placement::RoomsGivenUpReport(t(), roomsGivenUp);
  // The blank line goes in only when both reports have text; a single report stands alone.
  if (!rooms.empty()) report += (report.empty() ? "" : "\n\n") + rooms;
  if (!report.empty()) dialogs().message(report, Icon::Exclamation);
  // This mode ends here without room assignment. Resetting it matters because init() would
  // otherwise lock the choices the next time the screen opens.
  if (t().PlacementMode == kPlacementAfterRatingCells) {
    t().PlacementMode = kPlacementFromMenu;
    returnToMenu();
    return;
  }
  // All-presets mode is kept for the next screen; any other mode reaching this point becomes
  // "after pairing", which also locks this screen's round and division if it comes up again.
  if (t().PlacementMode != kPlacementAllPresets) t().PlacementMode = kPlacementAfterPairing;
  handOver("frm5RoomAssignment");
}

// One key fills a box and moves on, wrapping from the eighth to the first. Enter moves on without
// changing the text, except that it stays in the first box while that holds no number or 0. After
// other keys a value outside 1 to 9 becomes 9: "3" stays, "0" and "12" both turn into "9".
void frm5AutoJudge::orderKeyReleased(int box, int key) {
  QLineEdit* e = order_[static_cast<std::size_t>(box)];
  QLineEdit* next = order_[static_cast<std::size_t>((box + 1) % 8)];
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (box == 0 && Val(fromQt(e->text())) == 0) return;
    next->setFocus();
    return;
  }
  const double v = Val(fromQt(e->text()));
  if (v < 1 || v > 9) e->setText("9");
  next->setFocus();
}

// Returns false throughout, so the boxes still get their events and the typed character is entered
// normally before the release is handled.
bool frm5AutoJudge::eventFilter(QObject* watched, QEvent* e) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  int box = -1;
  for (int i = 0; i < 8; ++i)
    if (order_[static_cast<std::size_t>(i)] == edit) box = i;
  if (box < 0) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(edit, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // Focus moves on release, so auto-repeat is ignored to keep a held key from running through
    // several boxes. The release must also belong to a press noted in this same box.
    if (!ke->isAutoRepeat() && ownsRelease(edit, *ke)) {
      const int key = ke->key();
      guarded([this, box, key] { orderKeyReleased(box, key); });
    }
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(edit);
    // Selecting waits for the event loop, because a mouse click that gives the focus would
    // otherwise clear the selection straight afterwards. With the text selected, the next digit
    // replaces the old one.
    QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  }
  return false;
}

KALV_REGISTER_SCREEN(frm5AutoJudge)

}  // namespace kalv
