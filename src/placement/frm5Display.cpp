/*
 * Shows one division's debates for one round in a grid and turns clicks on its cells into edits or
 * a change to another screen. The selection, order and flags live in the shared Tournament, so
 * each handler first updates that and then calls showDisplayRows to redraw. A new round also needs
 * its totals and heard-before table recounted ahead of the redraw. RebuildFlag set to 1 asks for a
 * new list of debates, and ScreenFlag at 1 asks onActivated for the full preparation.
 */
#include "placement/frm5Display.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "placement/FlightSwap.h"
#include "placement/PlacementCommon.h"

namespace kalv {

using namespace displays;
using C = DisplayRow::Column;

namespace {
// Identifies this screen in CallerCode, in team clicks and when help is opened.
constexpr int kCallerCode = 20;
}  // namespace

frm5Display::frm5Display(Session& s) : KalvScreen(s, "frm5Display", "Display Schedule") {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);
  auto* top = new QHBoxLayout;
  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body);
  top->addWidget(divisions_);
  top->addWidget(rounds_);
  auto* orderBox = new QGroupBox("Order?", body);
  orderBox->setObjectName("fraOrder");
  auto* ol = new QHBoxLayout(orderBox);
  order_ = new QButtonGroup(orderBox);
  const char* orders[] = {"AFF", "Bracket", "Room", "Judge"};
  // The loop index becomes the button id, which goes unchanged to ChooseDisplayOrder and is looked
  // up from SelectedIndex. Moving a caption therefore changes the order it selects.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(orders[i], orderBox);
    b->setObjectName(QStringLiteral("optOrder_%1").arg(i));
    ol->addWidget(b);
    order_->addButton(b, i);
  }
  top->addWidget(orderBox);
  // The ways out stay in view below the scrolled page.
  auto* leave = new QHBoxLayout;
  // The action is captured by value because the click handler outlives this constructor.
  auto button = [&](const char* name, const char* caption, auto action) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
    leave->addWidget(b);
  };
  button("cmdUp12", "Up Twelve", [this] {
    PageUp(t());
    showDisplayRows();
  });
  button("cmdDown12", "Down Twelve", [this] {
    PageDown(t());
    showDisplayRows();
  });
  button("cmdViewExtra", "View Extra", [this] { viewExtra(); });
  button("cmdHelp", "HELP", [this] { openHelp(kCallerCode); });
  button("cmdMainMenu", "Main Menu", [this] { returnToMenu(); });
  pinBelow(leave);
  top->addStretch(1);
  outer->addLayout(top);

  grid_ = new DisplayGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog"},
                          body);
  grid_->clicked = [this](int c, int p) { clickCell(c, p); };
  outer->addWidget(grid_, 1);

  connect(divisions_, &DivisionFrame::changed, this, [this] {
    guarded([this] {
      // The listed debates belong to the former division, so the list must be rebuilt before it is
      // drawn.
      t().RebuildFlag = 1;
      showDisplayRows();
    });
  });
  connect(rounds_, &RoundFrame::changed, this, [this] { guarded([this] { roundChosen(); }); });
  connect(order_, &QButtonGroup::idClicked, this, [this](int i) {
    guarded([this, i] {
      ChooseDisplayOrder(t(), i);
      showDisplayRows();
    });
  });
  // Comes last because activation uses the frames, the order buttons and the grid built above.
  guarded([this] { onActivated(); });
}

void frm5Display::onActivated() {
  Tournament& tt = t();
  tt.CallerCode = kCallerCode;
  setWindowState(windowState() | Qt::WindowMaximized);
  // The selection is brought into range before the frames refresh and the tables are counted from
  // it.
  ClampDisplaySelection(tt);
  rounds_->refresh();
  divisions_->refresh();
  // A flighted division is put in room order on each activation, whatever was chosen before. This
  // precedes the button lookup so that the checked button agrees with the rows.
  if (placement::IsFlighted(tt, tt.CurrentDivision)) tt.SelectedIndex = kOrderRoom;
  if (QAbstractButton* b = order_->button(tt.SelectedIndex)) b->setChecked(true);
  // Clearing the flag afterwards spares the recount when the operator comes back with nothing to
  // prepare.
  if (tt.ScreenFlag == 1) {
    setDisplayFonts();
    CountDisplayTotals(tt, tt.CurrentRound);
    BuildHeardBefore(tt, tt.CurrentRound, tt.HeardBefore);
    tt.ScreenFlag = 0;
  }
  showDisplayRows();
}

// Gives the fixed-width font to the two columns that follow the last judge column: with one judge
// Jud2 and Jud3, with two Jud3 and Rate, with three Rate and Geog. Other counts change nothing.
void frm5Display::setDisplayFonts() {
  switch (t().PrelimJudges) {
    case 1: grid_->setFixedWidth(C::Jud2), grid_->setFixedWidth(C::Jud3); break;
    case 2: grid_->setFixedWidth(C::Jud3), grid_->setFixedWidth(C::Rate); break;
    case 3: grid_->setFixedWidth(C::Rate), grid_->setFixedWidth(C::Geog); break;
    default: break;
  }
}

void frm5Display::roundChosen() {
  Tournament& tt = t();
  // Round 9 with this letter in the tournament lines belongs to another screen, so control leaves
  // before anything is counted or drawn here.
  if (tt.CurrentRound == 9 && Col(tt.TournLines[10], 9) == 'Q') {
    handOver("frm5DisplayQ");
    return;
  }
  CountDisplayTotals(tt, tt.CurrentRound);
  BuildHeardBefore(tt, tt.CurrentRound, tt.HeardBefore);
  tt.RebuildFlag = 1;
  showDisplayRows();
}

void frm5Display::showDisplayRows() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  RefreshDisplayOrder(tt, d, r);
  // Rows without a team are skipped below, so without blanking they would keep the text of the
  // previous page.
  grid_->blank();
  for (int p = 0; p < kDisplayRows; ++p) {
    const DisplayRow row = BuildDisplayRow(tt, d, r, p);
    if (!row.team) continue;
    if (row.back != kWhite) grid_->paintRow(p, row.back);
    for (int c = 0; c < DisplayRow::kColumns; ++c) grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    // The row names the column to colour, since the geography text does not have one fixed place.
    if (row.geographyConflict) grid_->setTextColour(row.geographyColumn, p, 255);
  }
}

void frm5Display::viewExtra() {
  const Tournament& tt = t();
  // Both conditions must hold: one judge under system '2' still opens frm5ExtraView, as do two
  // judges under any system.
  const bool plain = placement::JudgeSystemOf(tt, tt.CurrentDivision) != '2' && tt.PrelimJudges < 2;
  handOver(plain ? "frm5ExtraView2" : "frm5ExtraView");
}

void frm5Display::clickCell(int column, int p) {
  Tournament& tt = t();
  const int team = RowTeam(tt, p);
  const int r = tt.CurrentRound;
  switch (column) {
    case C::Aff:
    case C::Neg:
      // A null target means there is no screen to open. An empty row is passed on as team 0,
      // unlike in the judge and flight cases.
      if (const char* target = TeamClick(tt, team, r, column == C::Neg, kCallerCode)) handOver(target);
      return;
    case C::Room:
      if (const char* target = RoomClick(tt, team)) handOver(target);
      return;
    case C::Jud1:
    case C::Jud2:
    case C::Jud3: {
      if (!team) return;
      // The judge screens learn the clicked slot from ModeCode: Jud1 gives 1 and Jud3 gives 3.
      // This needs the three judge columns to stay consecutive.
      tt.ModeCode = static_cast<Int>(column - C::Jud1 + 1);
      tt.SelectedAff = static_cast<Int>(team);
      // Format 'A' is tested first and so wins over the division's judge system.
      if (TournamentFormat(tt) == 'A') handOver("frm5ChangeJudgeAPDA");
      else if (placement::JudgeSystemOf(tt, tt.CurrentDivision) == '2') handOver("frm5ChangeJudgePref");
      else handOver("frm5ChangeJudgeRating");
      return;
    }
    case C::Geog:
      if (!team) return;
      guarded([&] {
        tt.ModeCode = 1;
        tt.SelectedAff = static_cast<Int>(team);
        // The flight is taken from the text shown in the cell, so it must be read before the
        // redraw replaces it.
        SwapFlights(tt, team, r, Trim(fromQt(grid_->cell(C::Geog, p)->text())));
        showDisplayRows();
      });
      return;
    default: return;
  }
}

KALV_REGISTER_SCREEN(frm5Display)

}  // namespace kalv
