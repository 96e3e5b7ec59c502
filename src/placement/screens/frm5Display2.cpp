/*
 * Shows one page of a round's debates in a grid and turns a click on a judge seat into the judge
 * change screen. Activation rebuilds the round's tables only while ScreenFlag is 1, clears the
 * flag and then redraws, so the tables are prepared before they are drawn. Division and round are
 * read from the shared Tournament on each use; the class keeps no copy that could go stale.
 */
#include "placement/screens/frm5Display2.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "placement/NcflDisplay.h"
#include "placement/NinePointDisplay.h"

namespace kalv {

frm5Display2::frm5Display2(Session& s) : DisplayConsole(s, "frm5Display2", "Display NCFL Round", kCallerDisplay2) {
  QWidget* body = page();
  QVBoxLayout* outer;
  QHBoxLayout* top = beginPage(outer);
  top->addWidget(makeOrderFrame(body));
  top->addWidget(makeRoundFrame(body));
  top->addStretch(1);
  makeGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate"}, body);
  watchDoubleClicks(grid_, displays::DisplayRow::Rate);
  outer->addWidget(grid_, 1);
  auto* leave = new QHBoxLayout;
  addPaging(leave, this, "Up Twelve", "Down Twelve");
  leave->addStretch(1);
  leave->addWidget(makeMenuButton(this));
  pinBelow(leave);
  // Must stay last: activation draws into the grid made above. Called from a constructor, the
  // virtual call reaches this class's own override.
  guarded([this] { onActivated(); });
}

void frm5Display2::onActivated() {
  Tournament& tt = t();
  beginActivation();
  if (tt.ScreenFlag == 1) {
    setColumnFonts();
    prepareRound();
    tt.ScreenFlag = 0;
  }
  showRows();
}

void frm5Display2::setColumnFonts() {
  fixMarkColumns({{displays::DisplayRow::Jud2, displays::DisplayRow::Jud3},
                  {displays::DisplayRow::Jud3, displays::DisplayRow::Rate},
                  {displays::DisplayRow::Rate}});
}

void frm5Display2::prepareRound() {
  displays::PrepareNcflTables(t(), t().CurrentDivision, t().CurrentRound);
  recountJudges();
}

void frm5Display2::showRows() {
  Tournament& tt = t();
  const int r = tt.CurrentRound;
  displays::RefreshDisplayOrder(tt, tt.CurrentDivision, r);
  grid_->blank();
  for (int p = 0; p < displays::kDisplayRows; ++p) {
    const displays::DisplayRow row = displays::BuildNcflRow(tt, r, p);
    // A page position without a debate has team 0 and stays as blank() left it.
    if (!row.team) continue;
    for (int c = 0; c <= displays::DisplayRow::Rate; ++c) grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    grid_->setTextColour(displays::DisplayRow::Rate, p, row.geographyConflict ? 255 : 0);
  }
}

void frm5Display2::clickColumn(int column, int, int team) {
  // Team 0 marks an empty row, so a click there opens nothing.
  if (team && column >= displays::DisplayRow::Jud1 && column <= displays::DisplayRow::Jud3)
    openJudge(team, 1, 1, "frm5ChangeJudgeD");
}

KALV_REGISTER_SCREEN(frm5Display2)

}  // namespace kalv
