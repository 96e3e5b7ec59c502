/*
 * Draws the debates of one division and round as a grid and reacts to clicks on its columns,
 * opening a judge-change screen or swapping flights. showRows rereads the Tournament each time,
 * but the totals and the heard-before table are computed outside it: on activation when ScreenFlag
 * is 1, and when a round is chosen. Code that changes the round by another path has to bring those
 * up to date before drawing.
 */
#include "placement/screens/frm5Display.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "placement/FlightSwap.h"
#include "placement/PlacementCommon.h"

namespace kalv {

frm5Display::frm5Display(Session& s)
    : DisplayConsole(s, "frm5Display", "Display Schedule", kCallerDisplay, Kind::Schedule) {
  QVBoxLayout* outer;
  QHBoxLayout* top = beginPage(outer);
  addScheduleFrames(top);
  // The ways out stay in view below the scrolled page.
  auto* leave = new QHBoxLayout;
  addPaging(leave, this, "Up Twelve", "Down Twelve");
  leave->addWidget(makeRoundButton(this, "cmdViewExtra", "View Extra", [this] { viewExtra(); }));
  leave->addWidget(makeHelpButton(this));
  leave->addWidget(makeMenuButton(this));
  pinBelow(leave);
  top->addStretch(1);
  outer->addWidget(
      makeGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog"}, page()), 1);
  guarded([this] { onActivated(); });
}

// A flighted division is put into room order before showOrder presents the choice. ScreenFlag
// requests a single recalculation: it is reset to 0 here, so coming back with the flag clear only
// redraws the rows.
void frm5Display::onActivated() {
  Tournament& tt = t();
  beginActivation();
  divisions_->refresh();
  if (IsFlighted(tt, tt.CurrentDivision)) tt.SelectedIndex = displays::kOrderRoom;
  showOrder(tt.SelectedIndex);
  if (tt.ScreenFlag == 1) {
    setDisplayFonts();
    displays::CountDisplayTotals(tt, tt.CurrentRound);
    displays::BuildHeardBefore(tt, tt.CurrentRound, tt.HeardBefore);
    tt.ScreenFlag = 0;
  }
  showRows();
}

void frm5Display::setDisplayFonts() {
  fixMarkColumns({{displays::DisplayRow::Jud2, displays::DisplayRow::Jud3},
                  {displays::DisplayRow::Jud3, displays::DisplayRow::Rate},
                  {displays::DisplayRow::Rate, displays::DisplayRow::Geog}});
}

void frm5Display::roundChosen() {
  Tournament& tt = t();
  displays::CountDisplayTotals(tt, tt.CurrentRound);
  displays::BuildHeardBefore(tt, tt.CurrentRound, tt.HeardBefore);
  // The row order was built for the previous round; the flag makes the refresh inside showRows
  // rebuild it.
  tt.RebuildFlag = 1;
  showRows();
}

void frm5Display::showRows() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  displays::RefreshDisplayOrder(tt, d, r);
  // Positions without a team are skipped below, so without this they would keep the text of an
  // earlier page or round.
  grid_->blank();
  for (int p = 0; p < displays::kDisplayRows; ++p) {
    const displays::DisplayRow row = displays::BuildDisplayRow(tt, d, r, p);
    if (!row.team) continue;
    if (row.back != displays::kWhite) grid_->paintRow(p, row.back);
    for (int c = 0; c < displays::DisplayRow::kColumns; ++c)
      grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    if (row.geographyConflict) grid_->setTextColour(row.geographyColumn, p, 255);
  }
}

// The plain view needs both conditions: a division with judge system '2' gets frm5ExtraView even
// when PrelimJudges is 1.
void frm5Display::viewExtra() {
  const Tournament& tt = t();
  const bool plain = placement::JudgeSystemOf(tt, tt.CurrentDivision) != '2' && tt.PrelimJudges < 2;
  handOver(plain ? "frm5ExtraView2" : "frm5ExtraView");
}

void frm5Display::clickColumn(int column, int p, int team) {
  Tournament& tt = t();
  switch (column) {
    case displays::DisplayRow::Jud1:
    case displays::DisplayRow::Jud2:
    case displays::DisplayRow::Jud3: {
      if (!team) return;
      // Format 'A' is tested first, so it decides the screen whatever the division's judge system
      // is.
      const char* screen = TournamentFormat(tt) == 'A'                               ? "frm5ChangeJudgeAPDA"
                           : placement::JudgeSystemOf(tt, tt.CurrentDivision) == '2' ? "frm5ChangeJudgePref"
                                                                                     : "frm5ChangeJudgeRating";
      // Turns the column into a judge position counted from 1, so Jud1 gives 1; this relies on the
      // three judge columns being consecutive.
      openJudge(team, column - displays::DisplayRow::Jud1 + 1, 1, screen);
      return;
    }
    case displays::DisplayRow::Geog: {
      if (!team) return;
      tt.ModeCode = 1;
      tt.SelectedAff = static_cast<Int>(team);
      std::string refused;
      // The swap is given the text now in the cell. If it fills refused, that is shown as a
      // message, and the rows are redrawn in either case.
      displays::SwapFlights(tt, team, tt.CurrentRound, Trim(fromQt(grid_->cell(displays::DisplayRow::Geog, p)->text())),
                            &refused);
      if (!refused.empty()) dialogs().message(refused, Icon::Exclamation);
      showRows();
      return;
    }
    default: return;
  }
}

KALV_REGISTER_SCREEN(frm5Display)

}  // namespace kalv
