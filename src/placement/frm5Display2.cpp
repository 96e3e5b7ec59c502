/*
 * Shows the debates of an NCFL round and opens the team, room or judge screens from clicks on
 * them. The order and round frames, paging and click actions come from DisplayConsole, and this
 * class supplies the columns, the tables and the drawing. PrepareNcflTables and the recount come
 * before the rows are drawn, both on a flagged activation and after a change of round.
 */
#include "placement/frm5Display2.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "placement/NcflDisplay.h"
#include "placement/NinePointDisplay.h"

namespace kalv {

using namespace displays;
using C = DisplayRow::Column;

namespace {
// Handed to DisplayConsole as this screen's caller code.
constexpr int kCallerCode = 1001;
}  // namespace

frm5Display2::frm5Display2(Session& s) : DisplayConsole(s, "frm5Display2", "Display NCFL Round", kCallerCode) {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);
  auto* top = new QHBoxLayout;
  top->addWidget(makeOrderFrame(body));
  top->addWidget(makeRoundFrame(body));
  top->addStretch(1);
  outer->addLayout(top);
  grid_ = new DisplayGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate"}, body);
  grid_->clicked = [this](int c, int p) { guarded([this, c, p] { clickCell(c, p); }); };
  watchDoubleClicks(grid_, C::Rate);
  outer->addWidget(grid_, 1);
  auto* leave = new QHBoxLayout;
  addPaging(leave, this, "Up Twelve", "Down Twelve");
  leave->addStretch(1);
  leave->addWidget(makeButton(this, "cmdMainMenu", "Main Menu", [this] { returnToMenu(); }));
  pinBelow(leave);
  // Runs last, once the grid that activation draws on exists.
  guarded([this] { onActivated(); });
}

void frm5Display2::onActivated() {
  Tournament& tt = t();
  beginActivation();
  // Tables are prepared only when ScreenFlag asks for it; clearing the flag lets later activations
  // go straight to drawing.
  if (tt.ScreenFlag == 1) {
    setColumnFonts();
    PrepareNcflTables(tt, tt.CurrentDivision, tt.CurrentRound);
    recountJudges();
    tt.ScreenFlag = 0;
  }
  showRows();
}

// Up to two columns after the last judge column get the fixed-width font. With three judges only
// Rate remains, because this grid ends there.
void frm5Display2::setColumnFonts() {
  switch (t().PrelimJudges) {
    case 1: grid_->setFixedWidth(C::Jud2), grid_->setFixedWidth(C::Jud3); break;
    case 2: grid_->setFixedWidth(C::Jud3), grid_->setFixedWidth(C::Rate); break;
    case 3: grid_->setFixedWidth(C::Rate); break;
    default: break;
  }
}

void frm5Display2::roundChosen() {
  Tournament& tt = t();
  PrepareNcflTables(tt, tt.CurrentDivision, tt.CurrentRound);
  recountJudges();
  // Without the flag the list would still hold the debates of the former round.
  tt.RebuildFlag = 1;
  showRows();
}

void frm5Display2::showRows() {
  Tournament& tt = t();
  const int r = tt.CurrentRound;
  RefreshDisplayOrder(tt, tt.CurrentDivision, r);
  grid_->blank();
  for (int p = 0; p < kDisplayRows; ++p) {
    const DisplayRow row = BuildNcflRow(tt, r, p);
    if (!row.team) continue;
    // Stops at Rate, since this grid has seven columns and no geography column.
    for (int c = 0; c <= C::Rate; ++c) grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    // The colour is set in both cases, so a row without a conflict goes back to 0.
    grid_->setTextColour(C::Rate, p, row.geographyConflict ? 255 : 0);
  }
}

void frm5Display2::clickCell(int column, int p) {
  Tournament& tt = t();
  const int team = RowTeam(tt, p);
  switch (column) {
    case C::Aff:
    case C::Neg: openTeam(column == C::Aff, team); return;
    case C::Room: openRoom(team); return;
    case C::Jud1:
    case C::Jud2:
    case C::Jud3:
      // The number passed is 1 whichever judge column was clicked. Empty rows are ignored here,
      // while team and room clicks pass them on.
      if (team) openJudge(team, 1, "frm5ChangeJudgeD");
      return;
    default: return;
  }
}

// The returned figures are dropped, as this screen has no labels for them.
void frm5Display2::recountJudges() { CountHaveNeed(t(), t().CurrentRound); }

KALV_REGISTER_SCREEN(frm5Display2)

}  // namespace kalv
