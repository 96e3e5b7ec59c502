/*
 * Shows a board of teams in two columns and lets the operator pair them with the mouse.
 * OnScreenBoardView owns the labels and the connecting lines; it reports clicks as column and row.
 * frm6OnScreen turns these into a side and position, calls OnScreenBoard through act, and then
 * redraws everything from the board's state. No pairing state is kept in the widgets, so an action
 * that skips act would leave the display out of date. Leaving the screen commits the board.
 */
#include "pairing/screens/frm6OnScreen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

constexpr int kRowHeight = 18;
// Pixel widths in the order of the label names in setRows and the texts in display. They add up to
// 354, so the right column starts at 354 + 90 = 444.
constexpr std::array<int, OnScreenBoardView::kFields> kFieldWidth{120, 48, 48, 30, 36, 36, 36};
constexpr int kGap = 90;  // between the columns, where the lines run

int columnWidth() {
  int w = 0;
  for (int f : kFieldWidth) w += f;
  return w;
}

const QColor kGreen(0, 128, 0);

void paintText(QLabel* l, const QColor& c, bool bold) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(bold);
  l->setFont(f);
}

void paintBackground(QLabel* l, bool red) {
  // A QLabel does not paint its own background unless this is set, and the palette colour would
  // have no effect.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, red ? QColor(Qt::red) : QColor(Qt::white));
  l->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------- the rows

OnScreenBoardView::OnScreenBoardView(QWidget* parent) : QWidget(parent) {
  setObjectName("picBoard");
  // rows_ is still 0 here, so this gets past the early return in setRows and makes the first 2 *
  // 36 * 7 = 504 labels.
  setRows(kMinRows);
}

// Maps a place to its label, column by column, then row by row. With 36 rows, column 1, row 2,
// field 3 is (36 + 2) * 7 + 3 = 269. No bounds check: callers keep within rows_, and teamLabel is
// the checked way in.
QLabel* OnScreenBoardView::field(int column, int row, int f) const {
  return fields_[static_cast<std::size_t>((column * rows_ + row) * kFields + f)];
}

QLabel* OnScreenBoardView::teamLabel(int column, int row) const {
  return column >= 0 && column < kColumns && row >= 0 && row < rows_ ? field(column, row, 0) : nullptr;
}

std::pair<int, int> OnScreenBoardView::find(QObject* label) const {
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < rows_; ++r)
      if (field(c, r, 0) == label) return {c, r};
  return {-1, -1};
}

// Fits the label grid to a new row count. The pool only grows; fields_ and team_ are rebuilt as
// views of its first part, and the surplus is hidden. A label may therefore stand for another
// place afterwards: going from 36 to 40 rows, team label 36 moves from the top of the right column
// to row 36 of the left.
void OnScreenBoardView::setRows(int rows) {
  if (rows == rows_) return;
  // Labels are never deleted: a click on one may be what changed the rows.
  rows_ = rows;
  static const char* const kNames[kFields] = {"labTeam", "labWins", "labBreak1", "labOpp",
                                              "labUp",   "labDown", "labBye"};
  const std::size_t needed = static_cast<std::size_t>(kColumns * rows_ * kFields);
  while (pool_.size() < needed) {
    auto* l = new QLabel(this);
    // The pool grows in sevens, so a label's index modulo kFields is its field for good. Only
    // field 0, the team label, reacts to the mouse, and its event filter is installed once, at
    // creation.
    if (pool_.size() % kFields == 0) {
      l->setCursor(Qt::PointingHandCursor);
      l->installEventFilter(this);
    }
    pool_.push_back(l);
  }
  fields_.assign(pool_.begin(), pool_.begin() + static_cast<std::ptrdiff_t>(needed));
  team_.clear();
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    QLabel* l = pool_[i];
    l->setVisible(i < needed);
    if (i >= needed) continue;
    const int f = static_cast<int>(i % kFields);
    l->setObjectName(QStringLiteral("%1%2").arg(kNames[f]).arg(i / kFields));
    paintBackground(l, false);
    // team_ ends up in the order column * rows_ + row, which eventFilter relies on to turn an
    // index back into a place.
    if (f == 0) team_.push_back(l);
  }
  placeLabels();
}

// Lays out the labels for the current rows_. They are two pixels narrower and one pixel lower than
// their cells, which leaves a thin gap between neighbours.
void OnScreenBoardView::placeLabels() {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < rows_; ++r) {
      int x = c * (columnWidth() + kGap);
      for (int f = 0; f < kFields; ++f) {
        field(c, r, f)->setGeometry(x, r * kRowHeight, kFieldWidth[static_cast<std::size_t>(f)] - 2, kRowHeight - 1);
        x += kFieldWidth[static_cast<std::size_t>(f)];
      }
    }
  }
  setMinimumSize(kColumns * columnWidth() + kGap, rows_ * kRowHeight);
}

// Redraws the whole view from the board. In an even round the left list fills column 0 and the
// right list column 1, with the lines between them; in an odd round the single left list runs
// through both columns and there are no lines.
void OnScreenBoardView::display(const OnScreenBoard& board) {
  const auto& left = board.rows(OnScreenBoard::kLeft);
  const auto& right = board.rows(OnScreenBoard::kRight);
  const int nl = static_cast<int>(left.size()), nr = static_cast<int>(right.size());
  // A list longer than its column makes the columns longer: every team keeps
  // a row that can be reached by scrolling.
  const int needed = board.evenRound() ? std::max(nl, nr) : (nl + 1) / 2;
  setRows(std::max(kMinRows, needed));
  // Wipes all the fields first, because rows past the end of a shorter list are not visited below
  // and would keep their old text and colour.
  for (QLabel* l : fields_) {
    l->clear();
    paintBackground(l, false);
  }
  for (QLabel* l : team_) paintText(l, Qt::blue, false);
  auto fill = [&](int column, int row, const OnScreenBoard::Row& r) {
    const std::array<const std::string*, kFields> texts{&r.label, &r.record, &r.breaker, &r.opposition,
                                                        &r.up,    &r.down,   &r.bye};
    for (int f = 0; f < kFields; ++f) {
      QLabel* l = field(column, row, f);
      l->setText(toQt(*texts[static_cast<std::size_t>(f)]));
      paintBackground(l, r.red);
    }
    paintText(field(column, row, 0), r.paired ? kGreen : QColor(Qt::blue), r.paired);
  };
  if (board.evenRound()) {
    for (int k = 0; k < nl; ++k) fill(0, k, left[static_cast<std::size_t>(k)]);
    for (int k = 0; k < nr; ++k) fill(1, k, right[static_cast<std::size_t>(k)]);
    lines_ = board.lines();
  } else {
    // The left column is filled to the bottom before the right one starts: with 36 rows, entry 40
    // lands in column 1, row 4. rowTeam does the reverse and must stay in step with this.
    for (int k = 0; k < nl; ++k) fill(k / rows_, k % rows_, left[static_cast<std::size_t>(k)]);
    lines_.clear();
  }
  // The labels repaint themselves, but the lines are drawn by this widget and need their own
  // repaint.
  update();
}

// Turns mouse events on the team labels into signals. A double click is handled here and consumed;
// other events go to LabelClick, which yields an index into team_ or a negative number, and are
// then passed on.
bool OnScreenBoardView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    const auto [c, r] = find(watched);
    if (c >= 0) Q_EMIT doubleClicked(c, r);
    return true;
  }
  const int k = click_.clicked(watched, e, team_);
  if (k >= 0) Q_EMIT clicked(k / rows_, k % rows_);
  return false;
}

void OnScreenBoardView::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  QPainter p(this);
  p.setPen(QPen(Qt::blue, 2));
  // Lines run across the gap only, from x = 354 to 444, at the middle of a row: row 2 is at 2 * 18
  // + 9 = 45. The first number of a pair is the row on the left, the second the row on the right.
  const double x1 = columnWidth(), x2 = columnWidth() + kGap;
  for (const auto& [l, r] : lines_)
    p.drawLine(QPointF(x1, l * kRowHeight + kRowHeight / 2.0), QPointF(x2, r * kRowHeight + kRowHeight / 2.0));
}

// ---------------------------------------------------------------- the screen

frm6OnScreen::frm6OnScreen(Session& s) : KalvScreen(s, "frm6OnScreen", "On Screen Power Matching"), board_(s.t) {
  auto* main = new QHBoxLayout(page());
  auto* left = new QVBoxLayout;
  main->addLayout(left, 1);
  labMessage_ = new QLabel(page());
  labMessage_->setObjectName("labMessage");
  paintText(labMessage_, Qt::red, true);
  left->addWidget(labMessage_);
  view_ = new OnScreenBoardView(page());
  left->addWidget(view_);
  left->addStretch(1);
  connect(view_, &OnScreenBoardView::clicked, this, [this](int c, int r) { clickRow(c, r); });
  connect(view_, &OnScreenBoardView::doubleClicked, this, [this](int c, int r) { doubleClickRow(c, r); });

  auto* side = new QVBoxLayout;
  main->addLayout(side);
  divisions_ = new DivisionFrame(t(), page());
  // Five rounds to a row: the board beside this column keeps its width.
  rounds_ = new RoundFrame(t(), page(), "Round?", 5);
  for (QAbstractButton* b : rounds_->group()->buttons()) b->setText("Rd " + b->text());
  side->addWidget(divisions_);
  side->addWidget(rounds_);
  connect(divisions_, &DivisionFrame::changed, this, [this](int) {
    act([this] {
      // The new division starts at bracket 0; a change of round, below, keeps the bracket that is
      // selected.
      board_.selectBracket(0);
      board_.LoadBoard();
    });
  });
  connect(rounds_, &RoundFrame::changed, this, [this](int) { act([this] { board_.LoadBoard(); }); });

  auto* brackets = new QGroupBox("Loss Bracket?", page());
  auto* grid = new QGridLayout(brackets);
  auto* group = new QButtonGroup(brackets);
  for (int b = 0; b < OnScreenBoard::kBrackets; ++b) {
    const auto n = static_cast<std::size_t>(b);
    optBracket_[n] = new QRadioButton(QString::number(b), brackets);
    optBracket_[n]->setObjectName(QStringLiteral("optBracket%1").arg(b));
    labPaired_[n] = new QLabel(brackets);
    labPaired_[n]->setObjectName(QStringLiteral("labPaired%1").arg(b));
    labEven_[n] = new QLabel(brackets);
    labEven_[n]->setObjectName(QStringLiteral("labEven%1").arg(b));
    grid->addWidget(optBracket_[n], b, 0);
    grid->addWidget(labPaired_[n], b, 1);
    grid->addWidget(labEven_[n], b, 2);
    group->addButton(optBracket_[n], b);
  }
  // idClicked comes only from a user's click. The setChecked in showState does not raise it, so
  // redrawing cannot set off another action.
  connect(group, &QButtonGroup::idClicked, this, [this](int b) { act([this, b] { board_.selectBracket(b); }); });
  side->addWidget(brackets);
  side->addStretch(1);

  auto* buttons = new QGridLayout;
  int at = 0;
  // Places the buttons six to a row in the order of the calls: the seventh, with at = 6, opens the
  // second row. The captures by reference are used only during construction; f itself is moved
  // into the connection.
  auto button = [&](const char* name, const char* caption, std::function<void()> f) {
    QPushButton* b = Button(this, name, caption);
    buttons->addWidget(b, at / 6, at % 6);
    ++at;
    connect(b, &QPushButton::clicked, this, std::move(f));
  };
  using Mode = OnScreenBoard::Mode;
  button("cmdMoveUp", "Move One Team Up", [this] { act([this] { board_.setMode(Mode::MoveUp); }); });
  button("cmdMoveDown", "Move One Team Down", [this] { act([this] { board_.setMode(Mode::MoveDown); }); });
  button("cmdBye", "Assign a Bye", [this] { act([this] { board_.setMode(Mode::Bye); }); });
  button("cmdAutoEven", "Auto Even", [this] { act([this] { board_.AutoEvenBracket(); }); });
  button("cmdAutoPair", "Auto Pair", [this] { act([this] { board_.AutoPairBracket(); }); });
  button("cmdUnpair", "Unpair Bracket", [this] { act([this] { board_.UnpairBracket(); }); });
  button("cmdOneBracket", "Place all in a single bracket", [this] {
    if (dialogs().askYesNo("If you proceed you will place all contestants in a single bracket. This would be "
                           "appropriate only if your division is quite small (less than twenty teams, for "
                           "example). Are you certain you wish to proceed?",
                           Icon::Question))
      act([this] { board_.PlaceInSingleBracket(); });
  });
  button("cmdCancel", "Cancel All Changes", [this] {
    if (dialogs().askYesNo("Are you sure you want to cancel all the changes you have made to this round and leave "
                           "it as it was when you entered this scheduling program?",
                           Icon::Question))
      act([this] { board_.LoadBoard(); });
  });
  button("cmdJudges", "Assign Judges to This Pairing", [this] {
    // Stored before the hand over, so the mode is already in place when the judge screen comes up.
    t().PlacementMode = kPlacementAfterPairing;
    handOver("frm5AutoJudge");
  });
  button("cmdHelp", "HELP", [this] {
    helpReturn_ = true;
    if (session().screens) session().screens->show("frmHelp1");
  });
  button("cmdMainMenu", "Main Menu", [this] { returnToMenu(); });
  pinBelow(buttons);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frm6OnScreen::saveOnUnload() { board_.CommitBoard(); }
void frm6OnScreen::saveWhenLeftOpen() { board_.CommitBoard(); }

void frm6OnScreen::onActivated() {
  // The first activation after HELP keeps the board as it stands. Loading here would choose the
  // round and build the board anew in the middle of the operator's work.
  if (helpReturn_) {
    helpReturn_ = false;
    return;
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  act([this] {
    board_.ChooseBoardRound();
    board_.LoadBoard();
  });
}

// The one path for changes to the board: runs the action under guarded, then redraws. Handlers
// that alter board_ go through here so that the view, bracket buttons and message match it.
void frm6OnScreen::act(const std::function<void()>& action) {
  guarded(action);
  showState();
}

void frm6OnScreen::showState() {
  divisions_->refresh();
  rounds_->refresh();
  // The bracket number indexes the array directly, so it must lie between 0 and kBrackets - 1.
  optBracket_[static_cast<std::size_t>(board_.bracket())]->setChecked(true);
  labMessage_->setText(toQt(board_.message()));
  const auto& status = board_.status();
  for (std::size_t b = 0; b < status.size(); ++b) {
    optBracket_[b]->setEnabled(status[b].enabled);
    labPaired_[b]->setText(toQt(status[b].paired));
    // The colour hangs on the exact words "Paired" here and "Even" below. If the board's wording
    // changes, these comparisons must change too, or the label turns red.
    paintText(labPaired_[b], status[b].paired == "Paired" ? kGreen : QColor(Qt::red), true);
    labEven_[b]->setText(toQt(status[b].even));
    paintText(labEven_[b], status[b].even == "Even" ? kGreen : QColor(Qt::red), true);
  }
  view_->display(board_);
}

std::pair<OnScreenBoard::Side, int> frm6OnScreen::rowTeam(int column, int row) const {
  if (board_.evenRound()) return {column == 0 ? OnScreenBoard::kLeft : OnScreenBoard::kRight, row};
  // Undoes the odd-round layout of display: column 1, row 4 with 36 rows is position 40. It uses
  // the view's current row count, which may be above 36.
  return {OnScreenBoard::kLeft, column * view_->rowsPerColumn() + row};
}

void frm6OnScreen::clickRow(int column, int row) {
  const auto [side, position] = rowTeam(column, row);
  // Structured bindings cannot be captured directly in C++17, hence the copies s and p.
  act([this, s = side, p = position] { board_.clickTeam(s, p); });
}

void frm6OnScreen::doubleClickRow(int column, int row) {
  const auto [side, position] = rowTeam(column, row);
  act([this, s = side, p = position] { board_.doubleClickTeam(s, p); });
}

KALV_REGISTER_SCREEN(frm6OnScreen)

}  // namespace kalv
