/*
 * Runs the console for placing judges by preference: it shows one page of debates and applies
 * passes, swaps, erasures and single-row edits to them. The round, division and order are kept in
 * the shared Tournament, while the loss filter, the category and the geography choice exist only
 * in this screen's buttons and are read when a pass starts. Handlers change the tournament first,
 * then redraw with showDisplayPage, and most also renew the have and need labels. Choosing another
 * division or round goes through prepare and sets RebuildFlag before the redraw.
 */
#include "placement/frm5Display1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Win1252.h"
#include "data/print/ScreenImage.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"

namespace kalv {

using namespace displays;
using C = PrefRowText::Column;

namespace {
// Identifies this screen in CallerCode, in team clicks and when help is opened.
constexpr int kCallerCode = 93;
// "Schedule" options 4-10 and the filter each stands for.
struct ScheduleOption {
  // Serves as both the radio button's id and the number in its object name; filter and cascade
  // match on it.
  int index;
  const char* caption;
  LossFilter filter;
};
constexpr ScheduleOption kSchedule[] = {
    {4, "L0", LossFilter::L0}, {5, "In it", LossFilter::InIt}, {6, "ALL", LossFilter::All},
    {7, "L1", LossFilter::L1}, {8, "L2", LossFilter::L2},     {9, "L3", LossFilter::L3},
    {10, ">L3 ", LossFilter::AboveL3},
};
// "Place Judges" options and their pass categories.
struct CategoryOption {
  // The ids are not consecutive and differ from the categories: "C+" has id 11 but category 5. The
  // table must therefore be searched, not indexed.
  int index;
  const char* caption;
  int category;
};
constexpr CategoryOption kCategories[] = {
    {0, "A+", 1}, {1, "A", 2}, {2, "B+", 3}, {3, "B", 4}, {11, "C+", 5}, {14, "Any A", kAnyA}, {15, "Any B", kAnyB},
};
}  // namespace

// Builds the frames, the grid and the buttons, connects them, and ends with a first activation.
// Page contents are parented to the body, but the bottom row of buttons to the screen itself,
// because that row is pinned outside the scrolled page.
frm5Display1::frm5Display1(Session& s) : KalvScreen(s, "frm5Display1", "Display Schedule") {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);
  auto* top = new QHBoxLayout;
  divisions_ = new DivisionFrame(t(), body);
  rounds_ = new RoundFrame(t(), body);
  top->addWidget(divisions_);
  top->addWidget(rounds_);
  // Makes one titled box of radio buttons from pairs of id and caption, and hands the new button
  // group back through its last parameter. Buttons run four to a row, so the seventh (k = 6) lands
  // in row 1, column 2.
  auto radioFrame = [&](const char* title, const char* name, auto&& options, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, body);
    box->setObjectName(name);
    auto* lay = new QGridLayout(box);
    group = new QButtonGroup(box);
    int k = 0;
    for (const auto& [index, caption] : options) {
      auto* b = new QRadioButton(caption, box);
      lay->addWidget(b, k / 4, k % 4);
      group->addButton(b, index);
      ++k;
    }
    top->addWidget(box);
    return box;
  };
  std::vector<std::pair<int, const char*>> orders{{0, "AFF"}, {1, "Bracket"}, {2, "Room"}, {3, "Judge"}};
  std::vector<std::pair<int, const char*>> schedules, categories;
  // Both tables are cut down to id and caption so that radioFrame can serve all three groups.
  for (const auto& o : kSchedule) schedules.emplace_back(o.index, o.caption);
  for (const auto& o : kCategories) categories.emplace_back(o.index, o.caption);
  radioFrame("Order?", "fraOrder", orders, order_);
  radioFrame("Schedule", "fraSchedule", schedules, schedule_);
  QGroupBox* place = radioFrame("Place Judges", "fraPlace", categories, category_);
  for (QAbstractButton* b : order_->buttons()) b->setObjectName(QStringLiteral("optOrder_%1").arg(order_->id(b)));
  // Order and schedule buttons share the optOrder_ prefix. Their names stay distinct because the
  // ids run from 0 to 3 and from 4 to 10.
  for (QAbstractButton* b : schedule_->buttons()) b->setObjectName(QStringLiteral("optOrder_%1").arg(schedule_->id(b)));
  for (QAbstractButton* b : category_->buttons()) b->setObjectName(QStringLiteral("optJ1_%1").arg(category_->id(b)));
  auto button = [&](QWidget* parent, const char* name, const char* caption, auto action) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
    return b;
  };
  // Seven categories fill grid rows 0 and 1, so the button takes row 2 across all four columns. An
  // eighth would still fit, but a ninth would collide with it.
  static_cast<QGridLayout*>(place->layout())
      ->addWidget(button(place, "cmdPlace1", "Place Judges", [this] { placeJudges(); }), 2, 0, 1, 4);
  outer->addLayout(top);

  auto* actions = new QHBoxLayout;
  cascade_ = button(body, "cmdPlace3", "Automatic Judges/Rooms", [this] { cascade(); });
  actions->addWidget(cascade_);
  actions->addWidget(button(body, "cmdRooms", "Assign Rooms", [this] { assignRooms(); }));
  actions->addWidget(button(body, "cmdErase", "Erase Judges", [this] { eraseJudges(); }));
  actions->addWidget(button(body, "Command1", "Erase Rooms", [this] { eraseRooms(); }));
  actions->addWidget(
      button(body, "Command4", "Optimize the Placement of This Same Pool of Judges", [this] { optimize(); }));
  outer->addLayout(actions);

  auto* counts = new QHBoxLayout;
  ignoreGeog_ = new QCheckBox("Ignore Geography ", body);
  ignoreGeog_->setObjectName("chkIgnoreGeog");
  have_ = new QLabel(body);
  have_->setObjectName("labHave");
  need_ = new QLabel(body);
  need_->setObjectName("labNeed");
  auto* totalCaption = new QLabel("Total of All Judge Ratings Assigned This Round", body);
  rateTotal_ = new QLabel(body);
  rateTotal_->setObjectName("labRateTotal");
  progress_ = new QProgressBar(body);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{ignoreGeog_, have_, need_, totalCaption, rateTotal_, progress_})
    counts->addWidget(w);
  outer->addLayout(counts);

  grid_ = new DisplayGrid({"labAff", "labNeg", "labRoom", "labJud1", "labJud2", "labJud3", "labRate", "labGeog",
                           "labFlight"},
                          body);
  grid_->clicked = [this](int c, int p) { guarded([this, c, p] { clickCell(c, p); }); };
  // The "E" buttons go into the grid's own layout, one column past its last, so that each lines up
  // with its debate. The cast relies on DisplayGrid using a QGridLayout.
  auto* rows = static_cast<QGridLayout*>(grid_->layout());
  for (int p = 0; p < kDisplayRows; ++p) {
    auto* e = new QPushButton("E", grid_);
    e->setObjectName(QStringLiteral("cmdE_%1").arg(p));
    e->setMaximumWidth(24);
    connect(e, &QPushButton::clicked, this, [this, p] { guarded([this, p] { clearRow(p); }); });
    rows->addWidget(e, p, grid_->columns());
    // Double clicks on the marks reach this screen through eventFilter, apart from the grid's
    // clicked callback.
    grid_->cell(C::Rate, p)->installEventFilter(this);
  }
  outer->addWidget(grid_, 1);

  // The ways out stay in view below the scrolled page.
  auto* leave = new QHBoxLayout;
  leave->addWidget(button(this, "cmdUp12", "Up Twelve", [this] {
    PageUp(t());
    showDisplayPage();
  }));
  leave->addWidget(button(this, "cmdDown12", "Down Twelve", [this] {
    PageDown(t());
    showDisplayPage();
  }));
  leave->addWidget(button(this, "cmdViewExtra", "View Extra", [this] { handOver("frm5ExtraView"); }));
  leave->addWidget(button(this, "cmdHelp", "HELP", [this] { openHelp(kCallerCode); }));
  leave->addWidget(button(this, "Command5", "P", [this] { PrintScreenImage(*this); }));
  leave->addWidget(button(this, "cmdMainMenu", "Main Menu", [this] { returnToMenu(); }));
  pinBelow(leave);

  connect(divisions_, &DivisionFrame::changed, this, [this] {
    guarded([this] {
      // The tables and counts must fit the new division before the rows are built from them.
      prepare();
      t().RebuildFlag = 1;
      showDisplayPage();
    });
  });
  connect(rounds_, &RoundFrame::changed, this, [this] {
    guarded([this] {
      // ThroughRound follows the chosen round and is set before prepare, so the tables are never
      // made with the former value.
      t().ThroughRound = t().CurrentRound;
      prepare();
      t().RebuildFlag = 1;
      showDisplayPage();
    });
  });
  connect(order_, &QButtonGroup::idClicked, this, [this](int i) {
    guarded([this, i] {
      ChooseDisplayOrder(t(), i);
      showDisplayPage();
    });
  });
  // Must stay last, as activation uses the widgets created above.
  guarded([this] { onActivated(); });
}

// Puts the screen in its starting state on each activation: geography ignored, category "A+" and
// schedule "ALL". Choices made earlier in these controls are therefore lost when the operator
// returns from another screen.
void frm5Display1::onActivated() {
  Tournament& tt = t();
  ignoreGeog_->setChecked(true);
  tt.CallerCode = kCallerCode;
  if (QAbstractButton* b = category_->button(0)) b->setChecked(true);
  if (QAbstractButton* b = schedule_->button(6)) b->setChecked(true);
  setWindowState(windowState() | Qt::WindowMaximized);
  // Drops a debate left pending by an earlier action before the page is shown.
  tt.PendingDebateTeam = 0;
  ClampDisplaySelection(tt);
  tt.ThroughRound = tt.CurrentRound;
  rounds_->refresh();
  // "Bracket" is shown chosen; the rows keep the order SelectedIndex holds
  // until the operator chooses one.
  if (QAbstractButton* b = order_->button(kOrderBracket)) b->setChecked(true);
  // The full preparation runs only on request, and the flag is then cleared. Fonts are set either
  // way, so a changed number of judges shows on the next activation.
  if (tt.ScreenFlag == 1) {
    setDisplayFonts();
    PrepareDisplayRound(tt, tt.CurrentDivision, tt.CurrentRound);
    tt.ScreenFlag = 0;
  } else {
    setDisplayFonts();
  }
  countHaveNeed();
  divisions_->refresh();
  showDisplayPage();
}

// Fills the round's tables and then renews the labels. It draws nothing, so callers follow it with
// showDisplayPage.
void frm5Display1::prepare() {
  PrepareDisplayRound(t(), t().CurrentDivision, t().CurrentRound);
  countHaveNeed();
}

// Counts for the current round without naming a division, then turns the one result into both
// label texts.
void frm5Display1::countHaveNeed() {
  const HaveNeed h = CountHaveNeed(t(), t().CurrentRound);
  have_->setText(toQt(HaveText(h)));
  need_->setText(toQt(NeedText(h)));
}

// The flight column gets the fixed-width font for one, two or three judges, together with the two
// columns that follow the last judge column. With two judges, for example, these are Jud3 and
// Rate.
void frm5Display1::setDisplayFonts() {
  switch (t().PrelimJudges) {
    case 1: grid_->setFixedWidth(C::Jud2), grid_->setFixedWidth(C::Jud3), grid_->setFixedWidth(C::Flight); break;
    case 2: grid_->setFixedWidth(C::Jud3), grid_->setFixedWidth(C::Rate), grid_->setFixedWidth(C::Flight); break;
    case 3: grid_->setFixedWidth(C::Flight), grid_->setFixedWidth(C::Rate), grid_->setFixedWidth(C::Geog); break;
    default: break;
  }
}

// Brings the list up to date, blanks the grid and fills it row by row. Blanking comes first
// because rows without a team are skipped and would otherwise keep old text and colours.
void frm5Display1::showDisplayPage() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  RefreshDisplayOrder(tt, d, r);
  grid_->blank();
  int total = 0;
  for (int p = 0; p < kDisplayRows; ++p) {
    const PrefRowText row = BuildPrefRow(tt, d, r, p);
    if (!row.team) continue;
    // Adds up the rows' marks while they are drawn, so the total is renewed with each redraw.
    total += row.prefTotal;
    for (int c = 0; c < PrefRowText::kColumns; ++c) grid_->setText(c, p, row.text[static_cast<std::size_t>(c)]);
    if (row.marksRed) grid_->setTextColour(C::Rate, p, 255);
    if (row.regionsRed) grid_->setTextColour(C::Geog, p, 255);
  }
  rateTotal_->setText(toQt(CStr(total)));
}

bool frm5Display1::ignoreGeography() const { return ignoreGeog_->isChecked(); }

// Translates the checked schedule button into its filter. With no match it falls back to All, the
// same filter that activation selects.
LossFilter frm5Display1::filter() const {
  for (const auto& o : kSchedule)
    if (schedule_->checkedId() == o.index) return o.filter;
  return LossFilter::All;
}

// Sends a click to the screen that edits that column, or swaps flights on the spot. The judge and
// flight cases ignore an empty row, whereas team and room clicks pass team 0 on and rely on a null
// target to stay here.
void frm5Display1::clickCell(int column, int p) {
  Tournament& tt = t();
  const int a = RowTeam(tt, p);
  const int r = tt.CurrentRound;
  switch (column) {
    case C::Aff:
    case C::Neg:
      tt.ScreenOption = 1;
      if (const char* target = TeamClick(tt, a, r, column == C::Neg, kCallerCode)) handOver(target);
      return;
    case C::Room:
      if (const char* target = RoomClick(tt, a)) handOver(target);
      return;
    case C::Jud1:
    case C::Jud2:
    case C::Jud3:
      if (!a) return;
      // Each judge column sets the same mode, so the judge screen is told the debate but not which
      // slot was clicked.
      tt.ModeCode = 1;
      tt.ScreenOption = 1;
      tt.SelectedAff = static_cast<Int>(a);
      handOver("frm5ChangeJudgePref");
      return;
    case C::Flight:
      if (!a) return;
      tt.ModeCode = 1;
      tt.ScreenOption = 1;
      tt.SelectedAff = static_cast<Int>(a);
      // The flight text is read from the cell before the redraw below overwrites it.
      SwapFlightsByRoom(tt, a, r, fromQt(grid_->cell(C::Flight, p)->text()));
      showDisplayPage();
      return;
    default: return;
  }
}

// Clears a debate with the last argument of ClearDebate true, where the double click on the marks
// passes false.
void frm5Display1::clearRow(int p) {
  Tournament& tt = t();
  const int a = RowTeam(tt, p);
  if (!a) return;
  tt.ModeCode = 1;
  tt.ScreenOption = 1;
  tt.SelectedAff = static_cast<Int>(a);
  // The opponent is looked up before the debate is cleared, so that the selection holds both teams
  // as they stood.
  tt.SelectedNeg = tt.Opponent(a, tt.CurrentRound);
  ClearDebate(tt, a, tt.CurrentRound, true);
  countHaveNeed();
  showDisplayPage();
}

void frm5Display1::clearRowJudges(int p) {
  const int a = RowTeam(t(), p);
  if (!a) return;
  ClearDebate(t(), a, t().CurrentRound, false);
  showDisplayPage();
  countHaveNeed();
}

// Finds which row's marks were double-clicked by comparing the watched object with each row's
// cell. Returning true ends the event there; others go on to the base class.
bool frm5Display1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int p = 0; p < kDisplayRows; ++p)
      if (grid_->cell(C::Rate, p) == watched) {
        guarded([this, p] { clearRowJudges(p); });
        return true;
      }
  return KalvScreen::eventFilter(watched, e);
}

// Besides answering, this has already returned to the menu when the answer is true, so a caller
// must stop at once. It is asked before a pass or the cascade changes anything.
bool frm5Display1::roundClosed() {
  if (placement::RoundPlanLetter(t(), t().CurrentDivision, t().CurrentRound) != 'N') return false;
  returnToMenu();
  return true;
}

void frm5Display1::placeJudges() {
  if (roundClosed()) return;
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  // Stays 0 if no category button is checked, and PlaceJudges is then called with 0.
  int category = 0;
  for (const auto& o : kCategories)
    if (category_->checkedId() == o.index) category = o.category;
  PlaceJudges(tt, d, r, category, filter(), ignoreGeography());
  countHaveNeed();
  showDisplayPage();
}

// Runs the whole series of passes, reporting progress through the callback. The category and
// schedule choices are not passed in; only the geography choice is.
void frm5Display1::cascade() {
  if (roundClosed()) return;
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound;
  PlaceJudgesCascade(tt, d, r, ignoreGeography(), [this](int value, LossFilter shown) {
    progress_->setValue(value);
    // Moves the schedule selection to the filter now in use. The last one reported stays checked,
    // so a later "Place Judges" works with it unless the operator picks another.
    for (const auto& o : kSchedule)
      if (o.filter == shown)
        if (QAbstractButton* b = schedule_->button(o.index)) b->setChecked(true);
  });
  countHaveNeed();
  showDisplayPage();
}

// Takes only the geography choice from the console; the schedule and category buttons have no say
// in the swaps.
void frm5Display1::optimize() {
  OptimizeAndSave(t(), t().CurrentDivision, t().CurrentRound, ignoreGeography());
  countHaveNeed();
  showDisplayPage();
}

void frm5Display1::eraseJudges() {
  // Asked first because the erasure covers the whole division in this round. Answering no leaves
  // judges, labels and rows as they were.
  if (dialogs().askYesNo("Are you sure you want to erase all of the judges for this round and start over?")) {
    EraseDivisionJudges(t(), t().CurrentDivision, t().CurrentRound);
    countHaveNeed();
    showDisplayPage();
  }
  cascade_->setEnabled(true);
}

void frm5Display1::eraseRooms() {
  // Refusal returns before anything is erased or redrawn.
  if (!dialogs().askYesNo("Are you sure you want to erase all of the rooms for this round and start over?")) return;
  EraseDivisionRoomsAndSave(t(), t().CurrentDivision, t().CurrentRound);
  showDisplayPage();
}

// Fills rooms for the current division and round, then renews the labels as well as the rows.
void frm5Display1::assignRooms() {
  AssignDisplayRooms(t(), t().CurrentDivision, t().CurrentRound);
  countHaveNeed();
  showDisplayPage();
}

KALV_REGISTER_SCREEN(frm5Display1)

}  // namespace kalv
