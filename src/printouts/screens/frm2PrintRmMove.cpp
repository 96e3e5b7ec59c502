/*
 * Builds the screen that prints where teams move between the last round and the current one. The
 * round and a single division live in the tournament, while the order, the "all divisions" choice
 * and the building code choice are read from the controls when printing starts. A round held by
 * the quads is refused before the print run begins.
 */
#include "printouts/screens/frm2PrintRmMove.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"
#include "printouts/RoomMoves.h"

namespace kalv {

frm2PrintRmMove::frm2PrintRmMove(Session& s) : KalvScreen(s, "frm2PrintRmMove", "Print Room Move Notices") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  auto* label = new QLabel(
      "If you choose to proceed, the computer will print a list showing where teams were debating last round and "
      "where they are moving to in the current round.",
      body);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  lay->addWidget(label);
  // The frame works on the tournament it is given; the print job takes the round from CurrentRound
  // and does not ask the frame.
  rounds_ = new RoundFrame(t(), body, "List for which ROUND?");
  lay->addWidget(rounds_);
  // The checked id is cast to MoveOrder, so these captions must stay in the order of its values.
  arrange_ = OptionFrame(
      body, lay, "How should the list be ARRANGED?", "optArrange%1",
      {"By rooms teams are moving TO", "By rooms teams are moving FROM", "By team name", "By LARGEST room moves"},
      {.column = true});
  division_ = OptionFrame(body, lay, "List for Which Division?", "optDiv%1",
                          {"Division 1", "Division 2", "Division 3", "Division 4", "All Divisions"});
  building_ = Check(body, "chkBuilding", "Print Building Code Only");
  prompt_ = Check(body, "chkPrompt", "Display Printer Page Setup");
  lay->addWidget(building_);
  lay->addWidget(prompt_);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Print the List");
  auto* menu = Button(this, "cmdMainMenu", "Cancel Printing and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(division_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id != kAllAfterDivisionIds0) t().CurrentDivision = static_cast<Int>(id + 1);
  });
  connect(proceed, &QPushButton::clicked, this, [this] {
    if (RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) return;
    const bool all = division_->checkedId() == kAllAfterDivisionIds0;
    // checkedId() is -1 when no option is checked; max turns that into 0, the first order, so the
    // cast never sees a negative value.
    const auto order = static_cast<MoveOrder>(std::max(0, arrange_->checkedId()));
    const bool buildingOnly = building_->isChecked();
    PrintAndReturn(*this, [this, all, order, buildingOnly](Printer& p) {
      PrintRoomMoves(t(), p, t().CurrentRound, all, order, buildingOnly);
    });
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm2PrintRmMove::onActivated() { InitRoomMoveScreen(); }

void frm2PrintRmMove::InitRoomMoveScreen() {
  Tournament& tr = t();
  // The round is put in range before the round frame is refreshed.
  if (tr.CurrentRound < 1 || tr.CurrentRound > kMaxRound) tr.CurrentRound = 1;
  rounds_->refresh();
  SetOption(arrange_, static_cast<int>(MoveOrder::LargestMove), true);
  // The limit here is the number of divisions in use: with DivisionCount 2, a stored 3 becomes 1.
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > tr.DivisionCount) tr.CurrentDivision = 1;
  // Each visit starts on All Divisions, whatever CurrentDivision holds. The stored division counts
  // for the list only after a division option is clicked.
  SetOption(division_, kAllAfterDivisionIds0, true);
  for (int d = 2; d <= kMaxDivision; ++d) division_->button(d - 1)->setEnabled(tr.DivisionCount >= d);
}

KALV_REGISTER_SCREEN(frm2PrintRmMove)

}  // namespace kalv
