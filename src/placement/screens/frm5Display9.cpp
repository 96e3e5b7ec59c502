/*
 * Assigns, optimizes and erases the judges of a round on the nine-point scale and shows the
 * resulting debates with their marks. Each action works on the division and round held in the
 * shared Tournament, then recounts the judges and redraws the page, in that order. Activation sums
 * the team preferences every time but rebuilds the preference rows only while ScreenFlag is 1.
 * Printing takes its text from the labels on the screen, so it gives the page last drawn and reads
 * nothing from the tables.
 */
#include "placement/screens/frm5Display9.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/PrefRooms.h"
#include "placement/PrefSwaps.h"

namespace kalv {

using L = displays::PrefLine::Column;

frm5Display9::frm5Display9(Session& s)
    : DisplayConsole(s, "frm5Display9", "Assign Judges for a 1-9 Mutual Preference System", kCallerDisplay9) {
  QWidget* body = page();
  QVBoxLayout* outer;
  QHBoxLayout* top = beginPage(outer);
  addScheduleFrames(top, "frmDiv", "frmRd", "frmOrder");
  // assignJudges passes the checked id on as the allowed difference, so the order of these
  // captions carries meaning and another cannot be slipped in between.
  priority_ = OptionFrame(body, top, "Difference Allowed ", "optPriority_%1", {"None", "1 or Less", "<=2", "<=3"},
                          {.perRow = 1, .frameName = "Frame3"});
  whichJudges_ = OptionFrame(body, top, " Place Which Judges? ", "optWhichJudges_%1",
                             {"Use all available", "Save parial judges"}, {.perRow = 1, .frameName = "Frame1"});
  // The checked id goes to the placement as its bracket and must agree with the numbering behind
  // kAllBrackets; keep the captions in step with it.
  bracket_ = OptionFrame(
      body, top, " Which Bracket?  ", "optBracket_%1",
      {"All", "Down 2 or Less", "Down 3 or Less", "Undefeated Only", "Down 1 Only", "Down 2 Only", "Down 3 Only"},
      {.perRow = 1, .frameName = "Frame2"});
  auto* counts = new QVBoxLayout;
  addCountLabels(counts, body);
  top->addLayout(counts);
  top->addStretch(1);

  makeGrid({"labAff", "labNeg", "labRoom", "labJud1", "labRate", "labRateN", "labGeog"}, body);
  watchDoubleClicks(grid_, L::Rate);
  outer->addWidget(grid_, 1);
  auto* totalRow = new QHBoxLayout;
  auto* label1 = new QLabel("Total of All Judge Ratings Assigned This Round", body);
  label1->setObjectName("Label1");
  total_ = new QLabel(body);
  total_->setObjectName("labRateTotal");
  totalRow->addWidget(label1);
  totalRow->addWidget(total_);
  totalRow->addStretch(1);
  outer->addLayout(totalRow);

  auto* leave = new QGridLayout;
  place_ = makeRoundButton(this, "cmdPlace3", "Assign Judges", [this] { assignJudges(); });
  leave->addWidget(place_, 0, 0);
  leave->addWidget(
      makeRoundButton(this, "Command4", "Optimize the Placement of This Same Pool of Judges", [this] { optimize(); }),
      0, 1, 1, 2);
  leave->addWidget(makeRoundButton(this, "cmdRooms", "Assign Rooms", [this] { assignRooms(); }), 0, 3);
  leave->addWidget(makeRoundButton(this, "cmdErase", "Erase Judges", [this] { eraseJudges(); }), 0, 4);
  leave->addWidget(makeRoundButton(this, "cmdVarnholt", "Varnholt Alternative", [this] { handOver("frm5District1"); }),
                   0, 5);
  auto* paging = new QHBoxLayout;
  addPaging(paging, this, "Up 12", "Down 12");
  leave->addLayout(paging, 1, 0);
  leave->addWidget(makeRoundButton(this, "cmdViewExtra", "View Extra", [this] { handOver("frm5ExtraView9"); }), 1, 1);
  leave->addWidget(makeButton(this, "Command5", "Print", [this] { printScreen(); }), 1, 2);
  leave->addWidget(makeHelpButton(this), 1, 3);
  leave->addWidget(makeMenuButton(this), 1, 4);
  pinBelow(leave);

  // Comes after the widgets are built, since activation checks buttons in all three option groups
  // and draws the grid.
  guarded([this] { onActivated(); });
}

// Puts the three option groups back to their defaults on every activation, so a choice made
// earlier is lost after a visit to another screen.
void frm5Display9::onActivated() {
  Tournament& tt = t();
  beginActivation();
  displays::SumTeamPrefs(tt, tt.CurrentRound);
  whichJudges_->button(1)->setChecked(true);
  bracket_->button(displays::kAllBrackets)->setChecked(true);
  priority_->button(displays::kWithinOne)->setChecked(true);
  if (tt.ScreenFlag == 1) {
    prepareRound();
    tt.ScreenFlag = 0;
  }
  divisions_->refresh();
  showRows();
}

// The preference sums are made for one round, so a change of round needs them again before the
// handling it shares with a change of division.
void frm5Display9::roundChosen() {
  displays::SumTeamPrefs(t(), t().CurrentRound);
  divisionChosen();
}

void frm5Display9::prepareRound() {
  displays::RebuildPrefRows(t(), t().CurrentDivision, t().CurrentRound);
  recountJudges();
}

int frm5Display9::rowsShown() const { return displays::kPrefRows; }

void frm5Display9::showRows() {
  Tournament& tt = t();
  const int r = tt.CurrentRound;
  displays::RefreshDisplayOrder(tt, tt.CurrentDivision, r);
  grid_->blank();
  int total = 0;
  for (int p = 0; p < displays::kPrefRows; ++p) {
    const displays::PrefLine line = displays::BuildPrefLine(tt, r, p);
    // Font and colour are set before the test for an empty row. A row that was flagged on the last
    // page thus returns to plain 8 point even if it now holds no debate.
    QLabel* marks = grid_->cell(L::Geog, p);
    marks->setFont(QFont(marks->font().family(), line.flagged ? 9 : 8, line.flagged ? QFont::Bold : QFont::Normal));
    // Red is the lowest byte: 255 gives red for a flagged line, 0xFF0000 gives blue for the
    // others.
    grid_->setTextColour(L::Geog, p, line.flagged ? 255 : 0xFF0000);
    if (!line.team) continue;
    for (int c = 0; c < displays::PrefLine::kColumns; ++c) grid_->setText(c, p, line.text[static_cast<std::size_t>(c)]);
    total += line.total;
  }
  total_->setText(toQt(CStr(total)));
}

void frm5Display9::clickColumn(int column, int, int team) {
  if (column == L::Jud1) openJudge(team, 1, 0, "frm5ChangeJudge9");
}

void frm5Display9::assignJudges() {
  Tournament& tt = t();
  displays::DifferenceOptions o;
  // checkedId() is -1 when no button is checked; max turns that into 0 here and for the bracket
  // below.
  o.allowed = std::max(0, priority_->checkedId());
  // Only id 0 switches the saving of partial judges off; any other id, including -1 for no choice,
  // leaves it on.
  o.savePartial = whichJudges_->checkedId() != 0;
  o.bracket = std::max(0, bracket_->checkedId());
  displays::AssignJudgesByDifference(tt, tt.CurrentDivision, tt.CurrentRound, o);
  recountJudges();
  showRows();
  // Receives the same bracket as the placement just made, so both work on one choice even though
  // the buttons are read only once.
  const std::string shortDebates =
      displays::ShortDebatesOfDifference(tt, tt.CurrentDivision, tt.CurrentRound, o.bracket);
  if (!shortDebates.empty()) dialogs().message(shortDebates, Icon::Exclamation);
}

void frm5Display9::optimize() {
  Tournament& tt = t();
  displays::OptimizeDisplayRound(tt, tt.CurrentDivision, tt.CurrentRound);
  recountJudges();
  showRows();
}

void frm5Display9::assignRooms() {
  Tournament& tt = t();
  displays::AssignNinePointRooms(tt, tt.CurrentDivision, tt.CurrentRound);
  recountJudges();
  // Ballot records are counted once the rooms are assigned and before the redraw, which has to
  // come last to show the outcome of both.
  displays::CountBallotRecords(tt, tt.CurrentDivision, tt.CurrentRound, false);
  showRows();
}

// A refused confirmation leaves judges, counts and grid as they are; the assign button is enabled
// in either case.
void frm5Display9::eraseJudges() {
  Tournament& tt = t();
  if (displays::ConfirmEraseJudges(tt, dialogs(), tt.CurrentDivision, tt.CurrentRound, false,
                                   displays::kEraseJudgesQuestion, Icon::Question)) {
    displays::EraseAndSaveRoundJudges(tt, tt.CurrentDivision, tt.CurrentRound);
    recountJudges();
    showRows();
  }
  place_->setEnabled(true);
}

void frm5Display9::printScreen() {
  // The screen as shown: its caption, the lines of the page and the total.
  PrintOnChosenPrinter(*this, [this](Printer& printer) {
    // The columns are lined up with blanks, which works only in a fixed-width face.
    printer.setFontName("Courier New");
    printer.setFontSize(8);
    printer.printLine(fromQt(windowTitle()));
    printer.printLine();
    for (int p = 0; p < displays::kPrefRows; ++p) {
      std::string line;
      for (int c = 0; c < displays::PrefLine::kColumns; ++c) {
        const std::string cell = fromQt(grid_->cell(c, p)->text());
        // Adding 18 blanks and cutting to the width both pads and clips. A mark of "12" becomes 10
        // characters plus the separating space, while a 25-letter name is cut to 18.
        line += Left(cell + Spaces(18), c == L::Aff || c == L::Neg || c == L::Jud1 ? 18 : 10) + " ";
      }
      // Even an empty row has been padded with blanks by now, so it must be trimmed to be
      // recognised and left out.
      if (!Trim(line).empty()) printer.printLine(line);
    }
    printer.printLine();
    printer.printLine("Total of All Judge Ratings Assigned This Round " + fromQt(total_->text()) + "   " +
                      fromQt(have_->text()) + "   " + fromQt(need_->text()));
  });
}

KALV_REGISTER_SCREEN(frm5Display9)

}  // namespace kalv
