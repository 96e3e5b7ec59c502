/*
 * Shows one division and round as a grid and lets the operator place, optimize and erase its
 * judges and rooms from the same page. The placement handlers read their settings from the option
 * groups and the geography box, let functions on the Tournament do the work, then refresh the
 * judge counts and redraw. showRows rebuilds the grid from the Tournament, so an action must
 * finish its changes before calling it. Preparation of a round happens apart from drawing, on
 * activation when ScreenFlag is 1 or through prepareRound.
 */
#include "placement/screens/frm5Display1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"

namespace kalv {

using PrefCol = displays::PrefRowText::Column;

namespace {
// "Schedule" options 4-10 and the filter each stands for.
struct ScheduleOption {
  // Id of the button in its group, also used in its object name; filter() and cascade() match on
  // it, so it must be unique within the table.
  int index;
  const char* caption;
  displays::LossFilter filter;
};
constexpr ScheduleOption kSchedule[] = {
    {4, "L0", displays::LossFilter::L0},         {5, "In it", displays::LossFilter::InIt},
    {6, "ALL", displays::LossFilter::All},       {7, "L1", displays::LossFilter::L1},
    {8, "L2", displays::LossFilter::L2},         {9, "L3", displays::LossFilter::L3},
    {10, ">L3 ", displays::LossFilter::AboveL3},
};
// "Place Judges" options and their pass categories.
struct CategoryOption {
  int index;
  const char* caption;
  int category;
};
// The button id and the category are separate numbers: "C+" is button 11 but passes category 5 to
// PlaceJudges.
constexpr CategoryOption kCategories[] = {
    {0, "A+", 1},
    {1, "A", 2},
    {2, "B+", 3},
    {3, "B", 4},
    {11, "C+", 5},
    {14, "Any A", displays::kAnyA},
    {15, "Any B", displays::kAnyB},
};
}  // namespace

frm5Display1::frm5Display1(Session& s) : DisplayConsole(s, "frm5Display1", "Display Schedule", kCallerDisplay1) {
  QWidget* body = page();
  QVBoxLayout* outer;
  QHBoxLayout* top = beginPage(outer);
  addScheduleFrames(top);
  std::vector<std::pair<int, QString>> schedules, categories;
  for (const auto& o : kSchedule) schedules.emplace_back(o.index, o.caption);
  for (const auto& o : kCategories) categories.emplace_back(o.index, o.caption);
  const OptionFrameParts schedule = OptionFrame(body, nullptr, "Schedule", "optOrder_%1", OptionList(schedules),
                                                {.perRow = 4, .frameName = "fraSchedule"});
  const OptionFrameParts place = OptionFrame(body, nullptr, "Place Judges", "optJ1_%1", OptionList(categories),
                                             {.perRow = 4, .frameName = "fraPlace"});
  schedule_ = schedule.group;
  category_ = place.group;
  // Seven options at four to a row fill two rows, so the button goes in row 2 across all four
  // columns. A ninth option would need that row. The cast depends on OptionFrame having given the
  // frame a grid layout.
  static_cast<QGridLayout*>(place.frame->layout())
      ->addWidget(makeRoundButton(place.frame, "cmdPlace1", "Place Judges", [this] { placeJudges(); }), 2, 0, 1, 4);
  top->addWidget(schedule.frame);
  top->addWidget(place.frame);

  auto* actions = new QHBoxLayout;
  cascade_ = makeRoundButton(body, "cmdPlace3", "Automatic Judges/Rooms", [this] { cascade(); });
  actions->addWidget(cascade_);
  actions->addWidget(makeRoundButton(body, "cmdRooms", "Assign Rooms", [this] { assignRooms(); }));
  actions->addWidget(makeRoundButton(body, "cmdErase", "Erase Judges", [this] { eraseJudges(); }));
  actions->addWidget(makeRoundButton(body, "Command1", "Erase Rooms", [this] { eraseRooms(); }));
  actions->addWidget(
      makeRoundButton(body, "Command4", "Optimize the Placement of This Same Pool of Judges", [this] { optimize(); }));
  outer->addLayout(actions);

  auto* counts = new QHBoxLayout;
  ignoreGeog_ = new QCheckBox("Ignore Geography ", body);
  ignoreGeog_->setObjectName("chkIgnoreGeog");
  counts->addWidget(ignoreGeog_);
  addCountLabels(counts, body);
  auto* totalCaption = new QLabel("Total of All Judge Ratings Assigned This Round", body);
  rateTotal_ = new QLabel(body);
  rateTotal_->setObjectName("labRateTotal");
  progress_ = new QProgressBar(body);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{totalCaption, rateTotal_, progress_}) counts->addWidget(w);
  outer->addLayout(counts);

  makeGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog", "labFlight"}, body);
  auto* rows = static_cast<QGridLayout*>(grid_->layout());
  for (int p = 0; p < displays::kDisplayRows; ++p) {
    auto* e = new QPushButton("E", grid_);
    e->setObjectName(QStringLiteral("cmdE_%1").arg(p));
    // The E buttons sit one column past the grid's last one. Each captures only its row position;
    // clearRow looks up the team at the click, so the buttons stay right after paging or
    // reordering.
    e->setMaximumWidth(24);
    connect(e, &QPushButton::clicked, this, [this, p] { guarded([this, p] { clearRow(p); }); });
    rows->addWidget(e, p, grid_->columns());
  }
  watchDoubleClicks(grid_, PrefCol::Rate);
  outer->addWidget(grid_, 1);

  // The ways out stay in view below the scrolled page.
  auto* leave = new QHBoxLayout;
  addPaging(leave, this, "Up Twelve", "Down Twelve");
  leave->addWidget(makeRoundButton(this, "cmdViewExtra", "View Extra", [this] { handOver("frm5ExtraView"); }));
  leave->addWidget(makeHelpButton(this));
  leave->addWidget(makeButton(this, "Command5", "P", [this] { PrintScreenImage(*this); }));
  leave->addWidget(makeMenuButton(this));
  pinBelow(leave);
  // Activation uses the grid, the option groups and the total label, so it has to come after all
  // of them are built.
  guarded([this] { onActivated(); });
}

// Each activation puts the options back to their defaults: geography ignored, "A+" to place and
// the "ALL" schedule. Choices made before leaving the screen are not kept.
void frm5Display1::onActivated() {
  Tournament& tt = t();
  ignoreGeog_->setChecked(true);
  if (QAbstractButton* b = category_->button(0)) b->setChecked(true);
  if (QAbstractButton* b = schedule_->button(6)) b->setChecked(true);
  // "Bracket" is shown chosen; the rows keep the order SelectedIndex holds
  // until the operator chooses one.
  beginActivation();
  setDisplayFonts();
  // The preparation runs once for each time the flag is set, and before the recount and the
  // drawing, so that both work on the prepared round.
  if (tt.ScreenFlag == 1) {
    displays::PrepareDisplayRound(tt, tt.CurrentDivision, tt.CurrentRound);
    tt.ScreenFlag = 0;
  }
  recountJudges();
  divisions_->refresh();
  showRows();
}

// Does the same preparation as onActivated but without testing ScreenFlag, and leaves the drawing
// to its caller.
void frm5Display1::prepareRound() {
  displays::PrepareDisplayRound(t(), t().CurrentDivision, t().CurrentRound);
  recountJudges();
}

void frm5Display1::setDisplayFonts() {
  fixMarkColumns({{PrefCol::Jud2, PrefCol::Jud3, PrefCol::Flight},
                  {PrefCol::Jud3, PrefCol::Rate, PrefCol::Flight},
                  {PrefCol::Flight, PrefCol::Rate, PrefCol::Geog}});
}

void frm5Display1::showRows() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  // The order must be current before any row is built, since BuildPrefRow is asked for a position
  // p and not for a team.
  displays::RefreshDisplayOrder(tt, d, r);
  grid_->blank();
  int total = 0;
  for (int p = 0; p < displays::kDisplayRows; ++p) {
    const displays::PrefRowText row = displays::BuildPrefRow(tt, d, r, p);
    // An empty position adds nothing to the total and stays blank.
    if (!row.team) continue;
    total += row.prefTotal;
    for (int c = 0; c < displays::PrefRowText::kColumns; ++c)
      grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    if (row.marksRed) grid_->setTextColour(PrefCol::Rate, p, 255);
    if (row.regionsRed) grid_->setTextColour(PrefCol::Geog, p, 255);
  }
  rateTotal_->setText(toQt(CStr(total)));
}

bool frm5Display1::ignoreGeography() const { return ignoreGeog_->isChecked(); }

// With no option checked, checkedId is -1, which matches no entry, and the result falls back to
// All.
displays::LossFilter frm5Display1::filter() const {
  for (const auto& o : kSchedule)
    if (schedule_->checkedId() == o.index) return o.filter;
  return displays::LossFilter::All;
}

void frm5Display1::clickColumn(int column, int p, int a) {
  Tournament& tt = t();
  switch (column) {
    case PrefCol::Jud1:
    case PrefCol::Jud2:
    case PrefCol::Jud3:
      // All three judge columns open the same screen with the same position 1; which of them was
      // clicked is not passed on.
      if (a) openJudge(a, 1, 1, "frm5ChangeJudgePref");
      return;
    case PrefCol::Flight: {
      if (!a) return;
      tt.ModeCode = 1;
      tt.ScreenOption = 1;
      tt.SelectedAff = static_cast<Int>(a);
      std::string refused;
      // The flight text is read from the cell as displayed, so the grid must still show the
      // current state when the click arrives. A refusal is reported, and the rows are redrawn
      // either way.
      displays::SwapFlightsByRoom(tt, a, tt.CurrentRound, fromQt(grid_->cell(PrefCol::Flight, p)->text()), &refused);
      if (!refused.empty()) dialogs().message(refused, Icon::Exclamation);
      showRows();
      return;
    }
    default: return;
  }
}

// Clears the debate shown at position p. An empty row, or a round that quadsHoldShownRound reports
// as held, ends it before anything is changed.
void frm5Display1::clearRow(int p) {
  Tournament& tt = t();
  const int a = displays::RowTeam(tt, p);
  if (!a || quadsHoldShownRound()) return;
  // These selections are written before the refusal test, so they point at this debate even when
  // it is not cleared.
  tt.ModeCode = 1;
  tt.ScreenOption = 1;
  tt.SelectedAff = static_cast<Int>(a);
  tt.SelectedNeg = tt.Opponent(a, tt.CurrentRound);
  // A judge whose ballot is entered stays on the debate, and so does its room.
  if (const std::string refused = displays::RefusedClearText(tt, a, tt.CurrentRound); !refused.empty()) {
    dialogs().message(refused, Icon::Exclamation);
    return;
  }
  // The debate is cleared first, then the judges are counted again and the rows drawn, so that
  // both reflect the judges it gave up.
  displays::ClearDebate(tt, a, tt.CurrentRound, true);
  recountJudges();
  showRows();
}

// Does more than test: for a round whose plan letter is 'N' it also returns to the main menu. A
// caller must stop at once when it gets true, as placeJudges and cascade do.
bool frm5Display1::roundClosed() {
  if (RoundPlanLetter(t(), t().CurrentDivision, t().CurrentRound) != 'N') return false;
  returnToMenu();
  return true;
}

void frm5Display1::placeJudges() {
  if (roundClosed()) return;
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  // Stays 0 when no category button is checked, and PlaceJudges is then called with 0.
  int category = 0;
  for (const auto& o : kCategories)
    if (category_->checkedId() == o.index) category = o.category;
  PlaceJudges(tt, d, r, category, filter(), ignoreGeography());
  recountJudges();
  showRows();
}

void frm5Display1::cascade() {
  if (roundClosed()) return;
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  // Runs while the cascade works, moving the progress bar and checking the schedule option that
  // matches the filter in use. The last option checked stays so afterwards, and a later
  // placeJudges reads it through filter().
  displays::PlaceJudgesCascade(tt, d, r, ignoreGeography(), [this](int value, displays::LossFilter shown) {
    progress_->setValue(value);
    for (const auto& o : kSchedule)
      if (o.filter == shown)
        if (QAbstractButton* b = schedule_->button(o.index)) b->setChecked(true);
  });
  recountJudges();
  showRows();
  // The list of short debates is asked for after the cascade has finished, and the message comes
  // after the redraw, so the operator sees it over the completed schedule. An empty text means no
  // message.
  const std::string shortDebates = displays::ShortDebatesOfCascade(tt, d, r);
  if (!shortDebates.empty()) dialogs().message(shortDebates, Icon::Exclamation);
}

void frm5Display1::optimize() {
  displays::OptimizeAndSave(t(), t().CurrentDivision, t().CurrentRound, ignoreGeography());
  recountJudges();
  showRows();
}

void frm5Display1::eraseJudges() {
  // The question and its refusal are left to ConfirmEraseJudges; a false result skips the erasing,
  // the recount and the redraw alike.
  if (displays::ConfirmEraseJudges(t(), dialogs(), t().CurrentDivision, t().CurrentRound, true,
                                   displays::kEraseJudgesQuestion, Icon::None)) {
    displays::EraseDivisionJudges(t(), t().CurrentDivision, t().CurrentRound);
    recountJudges();
    showRows();
  }
  // Outside the condition, so the automatic placement button is enabled whether or not the
  // operator confirmed.
  cascade_->setEnabled(true);
}

void frm5Display1::eraseRooms() {
  // Anything but a yes leaves the rooms untouched. After erasing, only the rows are redrawn; the
  // judge counts are not taken again.
  if (!dialogs().askYesNo("Are you sure you want to erase all of the rooms for this round and start over?")) return;
  displays::EraseDivisionRoomsAndSave(t(), t().CurrentDivision, t().CurrentRound);
  showRows();
}

// Works on the division and round current at the click, then takes the counts again before the
// rows are drawn with their new rooms.
void frm5Display1::assignRooms() {
  displays::AssignDisplayRooms(t(), t().CurrentDivision, t().CurrentRound);
  recountJudges();
  showRows();
}

KALV_REGISTER_SCREEN(frm5Display1)

}  // namespace kalv
