/*
 * Collects the rule, the treatment of existing rooms, the round and the division, then runs the
 * room assignment and returns to the main menu. init() sets the choices from the tournament's
 * state, both at construction and on each activation, so choices made earlier do not outlast a
 * return to the screen. When the placement follows a pairing, the operator can still choose the
 * rule but nothing else.
 */
#include "placement/screens/frm5RoomAssignment.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "placement/RoomRules.h"

namespace kalv {

frm5RoomAssignment::frm5RoomAssignment(Session& s) : KalvScreen(s, "frm5RoomAssignment", "Automatic Room Assignment") {
  auto* lay = new QVBoxLayout(this);
  how_ = OptionFrame(this, lay, "How should rooms be assigned?", "optHow_%1",
                     {"Minimize Room Moves", "Assign in bracket order"}, {.column = true, .frameName = "fraHow"});
  existing_ = OptionFrame(this, lay, "What about existing assignments?", "optExisting_%1",
                          {"Leave any existing assignments", "ERASE any existing assignments"},
                          {.column = true, .frameName = "fraExisting"});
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

// A round or division out of range falls back to 1 before the two frames refresh.
void frm5RoomAssignment::init() {
  Tournament& tt = t();
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  if (tt.CurrentDivision < 1 || tt.CurrentDivision > kMaxDivision) tt.CurrentDivision = 1;
  how_->button(0)->setChecked(true);
  // After a pairing, SelectedIndex 1 checks the erase choice and other values the leave choice;
  // the buttons are then disabled so the operator cannot change it.
  const bool locked = tt.PlacementMode == kPlacementAfterPairing;
  existing_->button(locked && tt.SelectedIndex == 1 ? 1 : 0)->setChecked(true);
  for (QAbstractButton* b : existing_->buttons()) b->setEnabled(!locked);
  divisions_->refresh();
  rounds_->refresh();
  for (QAbstractButton* b : rounds_->group()->buttons()) b->setEnabled(!locked);
  // Division buttons are only switched off here; otherwise they keep the state refresh() left them
  // in.
  if (locked)
    for (QAbstractButton* b : divisions_->group()->buttons()) b->setEnabled(false);
}

void frm5RoomAssignment::onActivated() { init(); }

// Two flags tell three outcomes apart: the run failed, it was refused, or it placed the rooms.
// saved turns true only if RunRoomAssignment returns normally, so an exception caught by guarded
// leaves it false.
void frm5RoomAssignment::proceed() {
  bool saved = false, placed = false;
  guarded([this, &saved, &placed] {
    placed = placement::RunRoomAssignment(
        t(), how_->checkedId() == 1 ? placement::RoomRule::BracketOrder : placement::RoomRule::MinimizeMoves,
        existing_->checkedId() == 1, t().PlacementMode);
    saved = true;
  });
  // A failed save was reported and nothing was kept: the screen stays for
  // another try or Cancel, and no notice claims the round was placed.
  if (!saved) return;
  // A refusal leaves the screen open, so the operator can pick another round.
  if (!placed) {
    dialogs().message(kRoundNineHeldByQuads, Icon::Critical);
    return;
  }
  unload();
  t().ScreenOpen = 0;
  dialogs().message(kRoundPairedNotice, Icon::None);
  if (session().screens) session().screens->showMainMenu();
}

KALV_REGISTER_SCREEN(frm5RoomAssignment)

}  // namespace kalv
