/*
 * Builds the frames, buttons and row grid that the schedule displays share and routes their
 * clicks. A display's set-up calls the make and add functions, which keep the widgets in members
 * that later calls use, so the round frame must exist before beginActivation. A grid click goes
 * through clickCell, which finds the team of the row and opens the team or room screen or passes
 * the click to clickColumn. Choices and changes are written to the Tournament first and then drawn
 * by showRows. Round 9 held by the quads is tested at each entry that acts on the round.
 */
#include "placement/screens/DisplayConsole.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "placement/DisplayRows.h"

namespace kalv {

DisplayConsole::DisplayConsole(Session& s, std::string name, const std::string& caption, int callerCode, Kind kind)
    : KalvScreen(s, std::move(name), caption), callerCode_(callerCode), kind_(kind) {}

// The page layout is created here and handed back through outer, so the caller can add further
// rows below the one returned.
QHBoxLayout* DisplayConsole::beginPage(QVBoxLayout*& outer) {
  outer = new QVBoxLayout(page());
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  return top;
}

void DisplayConsole::addScheduleFrames(QBoxLayout* row, const char* divisionName, const char* roundName,
                                       const char* orderName) {
  auto* where = new QVBoxLayout;
  where->addWidget(makeDivisionFrame(page(), divisionName));
  where->addWidget(makeRoundFrame(page(), roundName));
  row->addLayout(where);
  row->addWidget(makeOrderFrame(page(), orderName));
}

displays::DisplayGrid* DisplayConsole::makeGrid(const std::vector<const char*>& columns, QWidget* parent) {
  grid_ = new displays::DisplayGrid(columns, parent);
  grid_->clicked = [this](int c, int p) { guarded([this, c, p] { clickCell(c, p); }); };
  return grid_;
}

QWidget* DisplayConsole::makeOrderFrame(QWidget* parent, const char* name) {
  const OptionFrameParts order =
      OptionFrame(parent, nullptr, "Order?", "optOrder_%1", {"AFF", "Bracket", "Room", "Judge"}, {.frameName = name});
  order_ = order.group;
  connect(order_, &QButtonGroup::idClicked, this, [this](int i) {
    guarded([this, i] {
      displays::ChooseDisplayOrder(t(), i);
      showRows();
    });
  });
  return order.frame;
}

void DisplayConsole::showOrder(int order) {
  // button() gives null for an id the group lacks, so such an order leaves the options alone.
  // Checking a button from code does not emit idClicked, so nothing is chosen or redrawn here.
  if (QAbstractButton* b = order_ ? order_->button(order) : nullptr) b->setChecked(true);
}

RoundFrame* DisplayConsole::makeRoundFrame(QWidget* parent, const char* name) {
  rounds_ = new RoundFrame(t(), parent);
  rounds_->setObjectName(name);
  connect(rounds_, &RoundFrame::changed, this, [this] {
    guarded([this] {
      // Tested before anything else, so a round handed to the quads' console leaves ThroughRound
      // as it was and never reaches roundChosen.
      if (quadsHoldShownRound()) return handOver("frm5DisplayQ");
      if (kind_ == Kind::Placement) t().ThroughRound = t().CurrentRound;
      roundChosen();
    });
  });
  return rounds_;
}

DivisionFrame* DisplayConsole::makeDivisionFrame(QWidget* parent, const char* name) {
  divisions_ = new DivisionFrame(t(), parent);
  if (name) divisions_->setObjectName(name);
  connect(divisions_, &DivisionFrame::changed, this, [this] { guarded([this] { divisionChosen(); }); });
  return divisions_;
}

// prepareRound comes before the redraw so that the rows are built from what it prepared; without
// RebuildFlag, showRows would keep the order of the old division or round.
void DisplayConsole::divisionChosen() {
  prepareRound();
  t().RebuildFlag = 1;
  showRows();
}

QAbstractButton* DisplayConsole::makeButton(QWidget* parent, const char* name, const char* caption,
                                            const std::function<void()>& action) {
  QPushButton* b = Button(parent, name, caption);
  connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
  return b;
}

QAbstractButton* DisplayConsole::makeRoundButton(QWidget* parent, const char* name, const char* caption,
                                                 const std::function<void()>& action) {
  // The round is tested at the click, not when the button is made, so the button follows whatever
  // round is current by then.
  return makeButton(parent, name, caption, [this, action] {
    if (!RefuseRoundHeldByQuads(t(), dialogs(), t().CurrentRound)) action();
  });
}

bool DisplayConsole::quadsHoldShownRound() { return RoundHeldByQuads(t(), t().CurrentRound); }

QAbstractButton* DisplayConsole::makeHelpButton(QWidget* parent) {
  return makeButton(parent, "cmdHelp", "HELP", [this] { openHelp(callerCode_); });
}

QAbstractButton* DisplayConsole::makeMenuButton(QWidget* parent) {
  return makeButton(parent, "cmdMainMenu", "Main Menu", [this] { returnToMenu(); });
}

void DisplayConsole::fixMarkColumns(const std::vector<std::vector<int>>& byPanel) {
  // With PrelimJudges 2, k is 1 and the second list is used. A count without a list changes no
  // column; otherwise makeGrid must have run.
  const int k = t().PrelimJudges - 1;
  if (k < 0 || k >= static_cast<int>(byPanel.size())) return;
  for (int column : byPanel[static_cast<std::size_t>(k)]) grid_->setFixedWidth(column);
}

void DisplayConsole::addPaging(QBoxLayout* l, QWidget* parent, const char* up, const char* down) {
  l->addWidget(makeButton(parent, "cmdUp12", up, [this] {
    displays::PageUp(t());
    showRows();
  }));
  l->addWidget(makeButton(parent, "cmdDown12", down, [this] {
    displays::PageDown(t());
    showRows();
  }));
}

void DisplayConsole::addCountLabels(QBoxLayout* l, QWidget* parent) {
  have_ = new QLabel(parent);
  have_->setObjectName("labHave");
  need_ = new QLabel(parent);
  need_->setObjectName("labNeed");
  l->addWidget(have_);
  l->addWidget(need_);
}

// The labels are null in a display that never called addCountLabels, hence the tests.
void DisplayConsole::recountJudges() {
  const displays::HaveNeed hn = displays::CountHaveNeed(t(), t().CurrentRound);
  if (have_) have_->setText(toQt(displays::HaveText(hn)));
  if (need_) need_->setText(toQt(displays::NeedText(hn)));
}

// The selection is clamped first, so that the round frame and ThroughRound both take a round in
// range. A Schedule console stops before ThroughRound and the order option are touched.
void DisplayConsole::beginActivation() {
  Tournament& tt = t();
  tt.CallerCode = static_cast<Int>(callerCode_);
  setWindowState(windowState() | Qt::WindowMaximized);
  tt.PendingDebateTeam = 0;
  displays::ClampDisplaySelection(tt);
  rounds_->refresh();
  if (kind_ != Kind::Placement) return;
  tt.ThroughRound = tt.CurrentRound;
  showOrder(displays::kOrderBracket);
}

// Cells are stored in row order, and eventFilter relies on it: the index in the list is the row
// position. A second call replaces the watched column; labels of the former one keep the filter
// but are no longer found in the list.
void DisplayConsole::watchDoubleClicks(displays::DisplayGrid* grid, int column) {
  doubleClickCells_.clear();
  for (int p = 0; p < displays::kDisplayRows; ++p)
    if (QLabel* l = grid->cell(column, p)) {
      l->installEventFilter(this);
      doubleClickCells_.push_back(l);
    }
}

// By the time a double click arrives, the release of its first click has already been reported to
// the grid's clicked callback.
bool DisplayConsole::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    const auto it = std::find(doubleClickCells_.begin(), doubleClickCells_.end(), watched);
    if (it != doubleClickCells_.end()) {
      const int p = static_cast<int>(it - doubleClickCells_.begin());
      guarded([this, p] { doubleClicked(p); });
      return true;
    }
  }
  return KalvScreen::eventFilter(watched, e);
}

// row is a team number here, not a row position. A null target means that the click opens no
// screen.
void DisplayConsole::openTeam(bool first, int row) {
  Tournament& tt = t();
  tt.ScreenOption = 1;
  if (const char* target = displays::TeamClick(tt, row, tt.CurrentRound, !first, callerCode_)) handOver(target);
}

void DisplayConsole::clickCell(int column, int p) {
  // The grid can have more rows than the display draws, so a click below the last drawn row is
  // dropped here.
  if (p < 0 || p >= rowsShown() || quadsHoldShownRound()) return;
  const int team = displays::RowTeam(t(), p);
  switch (column) {
    case 0:
    case 1: openTeam(column == 0, team); return;
    case 2: openRoom(team); return;
    default: clickColumn(column, p, team); return;
  }
}

// The three fields are set before handOver because the judge change screen reads its debate and
// filter from the Tournament when it starts.
void DisplayConsole::openJudge(int row, int modeCode, int screenOption, const char* screen) {
  Tournament& tt = t();
  tt.ModeCode = static_cast<Int>(modeCode);
  tt.ScreenOption = static_cast<Int>(screenOption);
  tt.SelectedAff = static_cast<Int>(row);
  handOver(screen);
}

void DisplayConsole::doubleClicked(int p) {
  Tournament& tt = t();
  const int a = displays::RowTeam(tt, p);
  if (!a || quadsHoldShownRound()) return;
  // A judge whose ballot is entered stays on the debate: the screen says so, and nothing is cleared.
  if (const std::string refused = displays::RefusedClearText(tt, a, tt.CurrentRound); !refused.empty()) {
    dialogs().message(refused, Icon::Exclamation);
    return;
  }
  displays::ClearDebate(tt, a, tt.CurrentRound, false);
  showRows();
  recountJudges();
}

void DisplayConsole::openRoom(int row) {
  if (const char* target = displays::RoomClick(t(), row)) handOver(target);
}

}  // namespace kalv
