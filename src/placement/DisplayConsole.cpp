/*
 * Supplies the controls and hand-overs that display screens share: the order and round choosers,
 * paging, double-clicks that clear a debate's judges, and the jumps to the team, judge and room
 * screens. Handlers run inside guarded, change the shared Tournament fields first and only then
 * redraw or call handOver, since the next step reads its input from those fields. The order and
 * round frames must be built before beginActivation, which uses both pointers unchecked.
 */
#include "placement/DisplayConsole.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "placement/DisplayRows.h"
#include "placement/NinePointDisplay.h"

namespace kalv {

DisplayConsole::DisplayConsole(Session& s, std::string name, const std::string& caption, int callerCode)
    : KalvScreen(s, std::move(name), caption), callerCode_(callerCode) {}

QWidget* DisplayConsole::makeOrderFrame(QWidget* parent) {
  auto* box = new QGroupBox("Order?", parent);
  box->setObjectName("frmOrder");
  auto* l = new QHBoxLayout(box);
  order_ = new QButtonGroup(box);
  // The position here becomes the button id and then SelectedIndex, so it has to match the row
  // order codes: 0 AFF, 1 Bracket, 2 Room, 3 Judge.
  const char* orders[] = {"AFF", "Bracket", "Room", "Judge"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(orders[i], box);
    b->setObjectName(QStringLiteral("optOrder_%1").arg(i));
    l->addWidget(b);
    order_->addButton(b, i);
  }
  connect(order_, &QButtonGroup::idClicked, this, [this](int i) {
    guarded([this, i] {
      t().SelectedIndex = static_cast<Int>(i);
      t().RebuildFlag = 1;
      showRows();
    });
  });
  return box;
}

RoundFrame* DisplayConsole::makeRoundFrame(QWidget* parent) {
  rounds_ = new RoundFrame(t(), parent);
  rounds_->setObjectName("frmRd");
  connect(rounds_, &RoundFrame::changed, this, [this] {
    guarded([this] {
      t().ThroughRound = t().CurrentRound;
      roundChosen();
    });
  });
  return rounds_;
}

QAbstractButton* DisplayConsole::makeButton(QWidget* parent, const char* name, const char* caption,
                                            const std::function<void()>& action) {
  auto* b = new QPushButton(CaptionText(caption), parent);
  b->setObjectName(name);
  // The action is captured by copy, because the caller's function object is usually a temporary
  // that is gone before the first click.
  connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
  return b;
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

void DisplayConsole::beginActivation() {
  Tournament& tt = t();
  tt.CallerCode = static_cast<Int>(callerCode_);
  setWindowState(windowState() | Qt::WindowMaximized);
  tt.PendingDebateTeam = 0;
  // A value out of range falls back to 1, not to the nearest limit: division 5 of 3 becomes 1.
  // This precedes the refresh and the copy to ThroughRound so that both get a valid round.
  if (tt.CurrentRound < 1 || tt.CurrentRound > kMaxRound) tt.CurrentRound = 1;
  if (tt.CurrentDivision < 1 || tt.CurrentDivision > tt.DivisionCount) tt.CurrentDivision = 1;
  rounds_->refresh();
  tt.ThroughRound = tt.CurrentRound;
  // Checking a button from code emits no idClicked, so the order handler does not run and nothing
  // is redrawn here.
  if (QAbstractButton* b = order_->button(displays::kOrderBracket)) b->setChecked(true);
}

void DisplayConsole::watchDoubleClicks(displays::DisplayGrid* grid, int column) {
  // eventFilter takes the index in this list as the row position, so cells must be added in row
  // order without gaps.
  doubleClickCells_.clear();
  for (int p = 0; p < displays::kDisplayRows; ++p)
    if (QLabel* l = grid->cell(column, p)) {
      l->installEventFilter(this);
      doubleClickCells_.push_back(l);
    }
}

bool DisplayConsole::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    const auto it = std::find(doubleClickCells_.begin(), doubleClickCells_.end(), watched);
    if (it != doubleClickCells_.end()) {
      const int p = static_cast<int>(it - doubleClickCells_.begin());
      guarded([this, p] { doubleClicked(p); });
      // Returning true ends the handling of the double-click; other events go on to the base
      // class.
      return true;
    }
  }
  return KalvScreen::eventFilter(watched, e);
}

void DisplayConsole::openTeam(bool first, int row) {
  Tournament& tt = t();
  // For row 12 with opponent 30, first selects 12 as SelectedAff, otherwise 30 becomes
  // SelectedNeg; the other field is 0. An empty row gives 0 and opens no screen.
  const int chosen = first ? row : row ? tt.Opponent(row, tt.CurrentRound) : 0;
  tt.ScreenOption = 1;
  tt.SelectedAff = static_cast<Int>(first ? chosen : 0);
  tt.SelectedNeg = static_cast<Int>(first ? 0 : chosen);
  tt.CallerCode = static_cast<Int>(callerCode_);
  if (chosen >= 1 && chosen <= kMaxEntity) handOver("frm5ChangeTeam");
}

void DisplayConsole::openJudge(int row, int screenOption, const char* screen) {
  Tournament& tt = t();
  tt.ModeCode = 1;
  tt.ScreenOption = static_cast<Int>(screenOption);
  tt.SelectedAff = static_cast<Int>(row);
  handOver(screen);
}

void DisplayConsole::doubleClicked(int p) {
  Tournament& tt = t();
  // Clearing comes first so that the redraw and the recount both see the emptied seats.
  displays::ClearDebateJudges(tt, displays::RowTeam(tt, p), tt.CurrentRound);
  showRows();
  recountJudges();
}

void DisplayConsole::openRoom(int row) {
  if (!row) return;
  t().SelectedAff = static_cast<Int>(row);
  handOver("frm5ChangeRooms");
}

}  // namespace kalv
