#include "placement/screens/frm5RoomAssignment.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "placement/RoomRules.h"

namespace kalv {

namespace {
QButtonGroup* options(QWidget* parent, QVBoxLayout* lay, const char* frame, const char* title, const char* name,
                      const char* first, const char* second) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(frame);
  auto* bl = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  int i = 0;
  for (const char* c : {first, second}) {
    auto* b = new QRadioButton(c, box);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    bl->addWidget(b);
    group->addButton(b, i++);
  }
  lay->addWidget(box);
  return group;
}
}  // namespace

frm5RoomAssignment::frm5RoomAssignment(Session& s) : KalvScreen(s, "frm5RoomAssignment", "Automatic Room Assignment") {
  auto* lay = new QVBoxLayout(this);
  how_ = options(this, lay, "fraHow", "How should rooms be assigned?", "optHow", "Minimize Room Moves",
                 "Assign in bracket order");
  existing_ = options(this, lay, "fraExisting", "What about existing assignments?", "optExisting",
                      "Leave any existing assignments", "ERASE any existing assignments");
  rounds_ = new RoundFrame(t(), this);
  rounds_->setObjectName("frmRd");
  lay->addWidget(rounds_);
  divisions_ = new DivisionFrame(t(), this);
  divisions_->setObjectName("frmDiv");
  lay->addWidget(divisions_);
  auto* proceedButton = new QPushButton("Proceed With Room Assignments", this);
  proceedButton->setObjectName("cmdProceed");
  auto* menu = new QPushButton("Cancel and Return to Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  lay->addWidget(proceedButton);
  lay->addWidget(menu);
  lay->addStretch();
  connect(proceedButton, &QPushButton::clicked, this, [this] { proceed(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  init();
}

void frm5RoomAssignment::init() {
  Tournament& tt = t();
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  if (tt.CurrentDivision < 1 || tt.CurrentDivision > kMaxDivision) tt.CurrentDivision = 1;
  how_->button(0)->setChecked(true);
  const bool locked = tt.PlacementMode == kPlacementAfterPairing;
  existing_->button(locked && tt.SelectedIndex == 1 ? 1 : 0)->setChecked(true);
  for (QAbstractButton* b : existing_->buttons()) b->setEnabled(!locked);
  divisions_->refresh();
  rounds_->refresh();
  for (QAbstractButton* b : rounds_->group()->buttons()) b->setEnabled(!locked);
  if (locked)
    for (QAbstractButton* b : divisions_->group()->buttons()) b->setEnabled(false);
}

void frm5RoomAssignment::onActivated() { init(); }

void frm5RoomAssignment::proceed() {
  bool saved = false;
  guarded([this, &saved] {
    placement::RunRoomAssignment(t(), how_->checkedId() == 1 ? placement::RoomRule::BracketOrder
                                                              : placement::RoomRule::MinimizeMoves,
                                 existing_->checkedId() == 1, t().PlacementMode);
    saved = true;
  });
  // A failed save was reported and nothing was kept: the screen stays for
  // another try or Cancel, and no notice claims the round was placed.
  if (!saved) return;
  unload();
  t().ScreenOpen = 0;
  dialogs().message(kRoundPairedNotice, Icon::None);
  if (session().screens) session().screens->showMainMenu();
}

KALV_REGISTER_SCREEN(frm5RoomAssignment)

}  // namespace kalv
