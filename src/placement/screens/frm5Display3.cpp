/*
 * Runs the placement passes of a round of three-seat panels and redraws the board after each. A
 * button handler gathers the checked options into a settings value and hands a command to
 * runCommand, which supplies division and round, then recounts and redraws, or leaves for the menu
 * when the command returns false. The working state is in the shared Tournament: ScreenFlag asks
 * for judge eligibility to be built on activation, RebuildFlag asks showRows for a new row order,
 * and the last category and limit stay there between commands. Automatic placement and erasing
 * bypass runCommand, as they have dialogs or further steps of their own.
 */
#include "placement/screens/frm5Display3.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"
#include "placement/BoardNdt.h"
#include "placement/DisplayRows.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"

namespace kalv {

using BoardCol = board::BoardRowText::Column;

namespace {

// Colours put red in the lowest byte: 255 is red alone, and 0x00FFFF is red plus green, which
// gives yellow.
constexpr int kBoardRed = 255;
constexpr int kBoardYellow = 0x00FFFF;  // BGR

// Turns the checked id of the schedule group into a bracket. Id 6 ("ALL") has no case of its own
// and takes the default, as does -1, which QButtonGroup returns when nothing is checked.
board::Bracket BracketOf(int id) {
  switch (id) {
    case 4: return board::Bracket::L0;
    case 5: return board::Bracket::InIt;
    case 7: return board::Bracket::L1;
    case 8: return board::Bracket::L2;
    case 9: return board::Bracket::L3;
    case 10: return board::Bracket::AboveL3;
    default: return board::Bracket::All;
  }
}

// The class of a "Place One Judge" option.
int OneJudgeClass(int id) {
  // The ids are not in class order, so the mapping is spelled out: "C+" has id 11 and gives class
  // 5, while the second "A" and "B", ids 14 and 15, give 11 and 12 where the first pair gives 2
  // and 4. No choice gives 0.
  switch (id) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 11: return 5;
    case 14: return 11;
    case 15: return 12;
    default: return 0;
  }
}

}  // namespace

frm5Display3::frm5Display3(Session& s) : DisplayConsole(s, "frm5Display3", "Display Schedule", kCallerDisplay3) {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);
  auto* top = new QHBoxLayout;
  // The round frame above the order frames, so that the NDT control panel
  // fits beside them.
  auto* orders = new QVBoxLayout;
  orders->addWidget(makeRoundFrame(body));
  orders->addWidget(makeOrderFrame(body));
  // Each button's id is its index in its array.
  schedule_ = OptionFrame(body, orders, "Schedule", "optOrder_%1",
                          {{4, "L0"}, {5, "In it"}, {6, "ALL"}, {7, "L1"}, {8, "L2"}, {9, "L3"}, {10, ">L3 "}},
                          {.frameName = "Frame2"});
  top->addLayout(orders);
  // This group and the next share one name pattern and one run of ids, so an id may occur in only
  // one of them: 0 to 3, 11, 14 and 15 here, 4 to 6, 10, 12 and 13 for the pairs.
  oneJudge_ = OptionFrame(body, top, "Place One Judge", "optJ1_%1",
                          {{0, "A+"}, {1, "A"}, {2, "B+"}, {3, "B"}, {11, "C+"}, {14, "A"}, {15, "B"}},
                          {.column = true, .frameName = "fraOne"});
  pairJudges_ = OptionFrame(body, top, "Judges 2 and 3", "optJ1_%1",
                            {{4, "A+A"}, {5, "AB+"}, {6, "B+B"}, {10, "Any A/B"}, {12, "Any B/C+"}, {13, "Any A/C+"}},
                            {.column = true, .frameName = "Frame1"});
  auto* counts = new QVBoxLayout;
  have_ = new QLabel(body);
  have_->setObjectName("labHave");
  need_ = new QLabel(body);
  need_->setObjectName("labNeed");
  ignoreGeography_ = new QCheckBox(CaptionText("Ignore Geography "), body);
  ignoreGeography_->setObjectName("chkIgnoreGeog");
  counts->addWidget(have_);
  counts->addWidget(need_);
  counts->addWidget(ignoreGeography_);
  progress_ = new QProgressBar(body);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  counts->addWidget(progress_);
  top->addLayout(counts);

  // The NDT control panel, shown in format "5" only.
  ndtPanel_ = new QGroupBox(CaptionText("NDT Control Panel"), body);
  ndtPanel_->setObjectName("Frame3");
  auto* ndt = new QVBoxLayout(ndtPanel_);
  // "Stop at 1 1" stands last, out of numeric order, so a button's id is not its level; ndtAssign
  // translates it with NdtStopLevel.
  stops_ = AddOptions(ndtPanel_, ndt, "Option1_%1",
                      {"Stop at 2 2", "Stop at 3 3", "Stop at 4 4", "Stop at 5 5", "Stop at 1 1"});
  releasePercent_ = new QCheckBox(CaptionText("Release Percent Constraint"), ndtPanel_);
  releasePercent_->setObjectName("chkPercent");
  ndt->addWidget(releasePercent_);
  auto* lost = new QHBoxLayout;
  lost->addWidget(new QLabel(CaptionText("Lost Rds"), ndtPanel_));
  lostRounds_ = new QLineEdit(ndtPanel_);
  lostRounds_->setObjectName("txtLostCommitments");
  lostRounds_->setReadOnly(true);
  lost->addWidget(lostRounds_);
  ndt->addLayout(lost);
  ndt->addWidget(makeRoundButton(this, "cmdNDTAssign", "NDT Assign", [this] { ndtAssign(); }));
  top->addWidget(ndtPanel_);
  top->addStretch(1);
  outer->addLayout(top);

  grid_ = new displays::DisplayGrid(
      {"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog", "labTotal"}, body);
  grid_->clicked = [this](int c, int p) { guarded([this, c, p] { clickCell(c, p); }); };
  watchDoubleClicks(grid_, BoardCol::Rate);
  outer->addWidget(grid_, 1);
  auto* totalRow = new QHBoxLayout;
  auto* label1 = new QLabel(CaptionText("Total of All Judge Ratings Assigned This Round"), body);
  label1->setObjectName("Label1");
  total_ = new QLabel(body);
  total_->setObjectName("labRateTotal");
  totalRow->addWidget(label1);
  totalRow->addWidget(total_);
  totalRow->addStretch(1);
  outer->addLayout(totalRow);

  auto* leave = new QGridLayout;
  leave->addWidget(makeRoundButton(this, "cmdPlace1", "Place Judge 1", [this] { placeJudge(1); }), 0, 0);
  leave->addWidget(makeRoundButton(this, "cmdPlace2", "Place Judge 2", [this] { placeJudge(2); }), 0, 1);
  leave->addWidget(makeRoundButton(this, "Command1", "Place Judge 3", [this] { placeJudge(3); }), 0, 2);
  leave->addWidget(makeRoundButton(this, "cmd22", "Place 2 and 3", [this] { placePair(); }), 0, 3);
  automatic_ = makeRoundButton(this, "cmdPlace3", "Automatic Judges/Rooms", [this] { automaticJudges(); });
  leave->addWidget(automatic_, 0, 4);
  leave->addWidget(makeRoundButton(this, "Command2", "Hard to Place", [this] { hardToPlace(); }), 0, 5);
  leave->addWidget(makeRoundButton(this, "cmdRooms", "Assign Rooms", [this] { assignRooms(); }), 1, 0);
  leave->addWidget(makeRoundButton(this, "cmdErase", "Erase All Judges and Start Over", [this] { eraseJudges(); }), 1,
                   1, 1, 2);
  leave->addWidget(
      makeRoundButton(this, "Command4", "Optimize Placement of Judges in Round", [this] { optimizeSwaps(); }), 2, 0, 1,
      2);
  leave->addWidget(
      makeRoundButton(this, "Command3", "Find Place for Full Commitment Judges", [this] { fullCommitment(); }), 2, 2, 1,
      2);
  leave->addWidget(makeRoundButton(this, "cmdDistrict", "District Optimization", [this] { districtOptimization(); }), 2,
                   4);
  leave->addWidget(
      makeRoundButton(this, "cmdNewJudges", "Auto Optimize Power-Match", [this] { powerMatchOptimiser(); }), 2, 5);
  leave->addWidget(makeRoundButton(this, "cmdPreset", "Auto Optimize Preset", [this] { presetOptimiser(); }), 3, 0);
  leave->addWidget(makeRoundButton(this, "cmdViewExtra", "View Extra", [this] { viewExtra(); }), 3, 1);
  leave->addWidget(makeButton(this, "Command5", "P", [this] { PrintScreenImage(*this); }), 3, 2);
  auto* paging = new QHBoxLayout;
  addPaging(paging, this, "Up Twelve", "Down Twelve");
  leave->addLayout(paging, 1, 3);
  leave->addWidget(makeButton(this, "cmdHelp", "HELP", [this] { openHelp(kCallerDisplay3); }), 1, 4);
  leave->addWidget(makeButton(this, "cmdMainMenu", "Main Menu", [this] { returnToMenu(); }), 1, 5);
  pinBelow(leave);

  // Must follow the building of all widgets, since activation checks options, fills labels and
  // draws the grid.
  guarded([this] { onActivated(); });
}

// Besides the NDT stop, this checks "ALL" (6), "A+A" (4) and "A+" (0). It runs at each activation
// and after automatic placement, so choices in these four groups do not outlast either; the check
// boxes keep their state.
void frm5Display3::setDefaults() {
  stops_->button(1)->setChecked(true);
  schedule_->button(6)->setChecked(true);
  pairJudges_->button(4)->setChecked(true);
  oneJudge_->button(0)->setChecked(true);
}

void frm5Display3::onActivated() {
  Tournament& tt = t();
  ndtPanel_->setVisible(TournamentFormat(tt) == '5');
  beginActivation();
  setDefaults();
  // Eligibility is built before the judges are counted, the same order as in roundChosen. With the
  // flag at 0 both steps are skipped and only the redraw follows.
  if (tt.ScreenFlag == 1) {
    board::BuildJudgeEligibility(tt, tt.CurrentDivision, tt.CurrentRound);
    recountJudges();
    tt.ScreenFlag = 0;
  }
  showRows();
}

// Both captions come from a single count, so the two labels describe the same state of the round.
void frm5Display3::recountJudges() {
  const displays::HaveNeed hn = board::CountNeedAndHave(t(), t().CurrentRound);
  have_->setText(toQt(board::HaveCaption(hn)));
  need_->setText(toQt(board::NeedCaption(hn)));
}

void frm5Display3::roundChosen() {
  Tournament& tt = t();
  board::BuildJudgeEligibility(tt, tt.CurrentDivision, tt.CurrentRound);
  recountJudges();
  // Makes the showRows call below build a row order for the new round; without it the order left
  // from the previous round would be kept.
  tt.RebuildFlag = 1;
  showRows();
}

void frm5Display3::showRows() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  board::CountTeamRecords(tt, d, r);
  // The order is rebuilt on request only, and the flag is cleared at once so that later redraws
  // keep the rows where they are.
  if (tt.RebuildFlag == 1) {
    board::BuildRowOrder(tt, d, r, tt.SelectedIndex);
    tt.RebuildFlag = 0;
  }
  // checkedId() is -1 while no order button is checked; SelectedIndex then keeps its value instead
  // of becoming negative.
  if (order_->checkedId() >= 0) tt.SelectedIndex = static_cast<Int>(order_->checkedId());
  grid_->blank();
  // The fixed-width face of the mark columns by the judges of a debate.
  switch (tt.PrelimJudges) {
    case 1:
      for (int c : {BoardCol::Jud2, BoardCol::Jud3}) grid_->setFixedWidth(c);
      break;
    case 2:
      for (int c : {BoardCol::Jud3, BoardCol::Rate}) grid_->setFixedWidth(c);
      break;
    case 3:
      for (int c : {BoardCol::Rate, BoardCol::Geog, BoardCol::Total}) grid_->setFixedWidth(c);
      break;
    default: break;
  }
  int total = 0;
  for (int p = 0; p < displays::kDisplayRows; ++p) {
    const board::BoardRowText row = board::BuildBoardRow(tt, d, r, p);
    // Team 0 means no debate at this position: the row stays blank and adds nothing to the total.
    if (!row.team) continue;
    for (int c = 0; c < board::BoardRowText::kColumns; ++c) grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    total += row.prefTotal;
    // Text colours are set for both outcomes, red or black, so a filled row does not depend on the
    // colour an earlier page gave it.
    grid_->setTextColour(BoardCol::Rate, p, row.warning ? kBoardRed : 0);
    grid_->setTextColour(BoardCol::Total, p, row.warning ? kBoardRed : 0);
    grid_->setTextColour(BoardCol::Geog, p, row.regionsRed ? kBoardRed : 0);
    if (row.regionsYellow) grid_->setBackColour(BoardCol::Geog, p, kBoardYellow);
  }
  total_->setText(toQt(CStr(total)));
  lostRounds_->setText(toQt(CStr(board::CountLostCommitments(tt, d, r))));
  // A round the division's plan marks "N" closes the board once the redraw
  // (which may run while the board is being shown) is over.
  if (board::RoundClosed(tt, d, r)) QTimer::singleShot(0, this, [this] { closeOnNoRound(); });
}

void frm5Display3::closeOnNoRound() {
  // More than one redraw can queue this call, and it may arrive after leaving has begun; the test
  // keeps it from returning to the menu again.
  if (!isUnloading()) returnToMenu();
}

void frm5Display3::clickColumn(int column, int /*p*/, int team) {
  // The teams and the room are the shared display clicks; a judge seat opens
  // the six-category judge change.
  if (column == BoardCol::Jud1 || column == BoardCol::Jud2 || column == BoardCol::Jud3)
    openJudge(team, 1, 1, "frm5ChangeJudgePref");
}

// Fills in the bracket and the geography choice only. Slot, category and limit are up to the
// caller, as in placeJudge and placePair.
board::PassSettings frm5Display3::settings() const {
  board::PassSettings p;
  p.bracket = BracketOf(schedule_->checkedId());
  p.ignoreGeography = ignoreGeography_->isChecked();
  return p;
}

// Division and round are read here, when the command starts, so the handlers capture only their
// own settings, by value. A false result skips both the recount and the redraw.
void frm5Display3::runCommand(const std::function<bool(Tournament&, int, int)>& command) {
  Tournament& tt = t();
  if (!command(tt, tt.CurrentDivision, tt.CurrentRound)) return closeOnNoRound();
  recountJudges();
  showRows();
}

int frm5Display3::placementCategory() { return t().PlacementCategory; }
int frm5Display3::placementLimit() { return t().PlacementLimit; }

// Fills one seat from a single class: category and limit get the same number, so "B+" (id 2) gives
// 3 for both. Slot and class are also stored in the Tournament, where the limit can serve a later
// placePair.
void frm5Display3::placeJudge(int slot) {
  Tournament& tt = t();
  board::PassSettings p = settings();
  p.slot = slot;
  p.category = p.limit = OneJudgeClass(oneJudge_->checkedId());
  tt.PlacementPassMode = static_cast<Int>(slot);
  tt.PlacementCategory = tt.PlacementLimit = static_cast<Int>(p.category);
  runCommand([p](Tournament& x, int d, int r) { return board::PlaceSlotCommand(x, d, r, p); });
}

void frm5Display3::placePair() {
  Tournament& tt = t();
  // A limit of 0 means that PlacementLimit keeps what an earlier command stored; it is not itself
  // written as a limit.
  auto set = [&tt](int category, int limit) {
    tt.PlacementCategory = static_cast<Int>(category);
    if (limit) tt.PlacementLimit = static_cast<Int>(limit);
  };
  // The first three pairs use the class numbers of OneJudgeClass: "A+A" is category 1 with limit
  // 2, "AB+" is 2 with 3, "B+B" is 3 with 4. The "Any" choices use categories 11 to 13, and only
  // 13 brings a limit of its own.
  switch (pairJudges_->checkedId()) {
    case 4: set(1, 2); break;
    case 5: set(2, 3); break;
    case 6: set(3, 4); break;
    case 10: set(11, 0); break;
    case 12: set(12, 0); break;
    case 13: set(13, 4); break;
    default: break;
  }
  board::PassSettings p = settings();
  // Read back from the Tournament and not from the switch, so that a kept limit, or both old
  // values when no pair is checked, reach the command.
  p.category = tt.PlacementCategory;
  p.limit = tt.PlacementLimit;
  runCommand([p](Tournament& x, int d, int r) { return board::PlacePairCommand(x, d, r, p); });
}

// Goes its own way instead of through runCommand because it reports progress, writes the geography
// choice back to the check box and may end with a message.
void frm5Display3::automaticJudges() {
  Tournament& tt = t();
  bool ignore = ignoreGeography_->isChecked();
  const bool done = board::AutomaticJudgesCommand(tt, tt.CurrentDivision, tt.CurrentRound, ignore,
                                                  [this](int v) { progress_->setValue(v); });
  if (!done) return closeOnNoRound();
  ignoreGeography_->setChecked(ignore);
  setDefaults();
  recountJudges();
  showRows();
  // Asked for after the redraw, so the finished board is already drawn when the message about
  // short panels opens. An empty text means there is nothing to report and no dialog appears.
  const std::string shortPanels = board::ShortBoardPanels(tt, tt.CurrentDivision, tt.CurrentRound);
  if (!shortPanels.empty()) dialogs().message(shortPanels, Icon::Exclamation);
}

void frm5Display3::hardToPlace() {
  const bool ignore = ignoreGeography_->isChecked();
  runCommand([ignore](Tournament& x, int d, int r) { return board::HardToPlaceCommand(x, d, r, ignore); });
}

void frm5Display3::assignRooms() {
  // Room assignment gives no result to pass on, hence the fixed true. A closed round is still
  // noticed, by showRows at the end of the redraw.
  runCommand([](Tournament& x, int d, int r) {
    board::AssignRoomsToDebates(x, d, r);
    return true;
  });
}

void frm5Display3::optimizeSwaps() {
  runCommand([](Tournament& x, int d, int r) {
    board::OptimizeSwapsCommand(x, d, r);
    return true;
  });
}

// Judges are erased, recounted and redrawn only after the question is confirmed. The automatic
// placement button is enabled whatever the answer.
void frm5Display3::eraseJudges() {
  Tournament& tt = t();
  if (displays::ConfirmEraseJudges(tt, dialogs(), tt.CurrentDivision, tt.CurrentRound, true, board::kEraseQuestion,
                                   Icon::Question)) {
    board::EraseBoardJudges(tt, tt.CurrentDivision, tt.CurrentRound);
    recountJudges();
    showRows();
  }
  automatic_->setEnabled(true);
}

void frm5Display3::fullCommitment() {
  runCommand([](Tournament& x, int d, int r) { return board::FullCommitmentCommand(x, d, r); });
}

void frm5Display3::districtOptimization() {
  runCommand([](Tournament& x, int d, int r) {
    // Tested here because the result of the swap command is not used; a closed round therefore
    // leaves before a swap is tried. The extra true is what sets this call apart from
    // optimizeSwaps.
    if (board::RoundClosed(x, d, r)) return false;
    board::OptimizeSwapsCommand(x, d, r, true);
    return true;
  });
}

void frm5Display3::powerMatchOptimiser() {
  Tournament& tt = t();
  // Set before the command starts, so that the optimiser runs with ThroughRound equal to the round
  // on the board.
  tt.ThroughRound = tt.CurrentRound;
  // Of the schedule options only "In it" (id 5) makes a difference to this command; the other
  // brackets all count as not chosen.
  const bool inIt = schedule_->checkedId() == 5, ignore = ignoreGeography_->isChecked();
  runCommand(
      [inIt, ignore](Tournament& x, int d, int r) { return board::PowerMatchOptimiserCommand(x, d, r, inIt, ignore); });
}

void frm5Display3::presetOptimiser() {
  const bool ignore = ignoreGeography_->isChecked();
  runCommand([ignore](Tournament& x, int d, int r) { return board::PresetOptimiserCommand(x, d, r, ignore); });
}

// Takes its scope from the same schedule buttons as the ordinary passes, but uses neither
// settings() nor the geography check box.
void frm5Display3::ndtAssign() {
  board::NdtSettings s;
  s.stopLevel = board::NdtStopLevel(stops_->checkedId());
  s.scope = BracketOf(schedule_->checkedId());
  s.releasePercent = releasePercent_->isChecked();
  runCommand([s](Tournament& x, int d, int r) { return board::NdtAssignCommand(x, d, r, s); });
}

void frm5Display3::viewExtra() {
  recountJudges();
  handOver("frm5ExtraView");
}

KALV_REGISTER_SCREEN(frm5Display3)

}  // namespace kalv
