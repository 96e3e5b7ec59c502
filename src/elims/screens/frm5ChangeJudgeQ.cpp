/*
 * Puts judges on the quads debate whose seat is in QuadsSeedA and takes them off again; that seat
 * must be set before the screen opens. The operator clicks a name in a column, types a number or
 * clicks one of the slots. The elims functions decide whether the change is allowed, and after a
 * change showPanel and buildLists redraw slots and columns. The rows on show run parallel to the
 * numbers in lists_, so a clicked row has meaning only against the lists built last.
 */
#include "elims/screens/frm5ChangeJudgeQ.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm5ChangeJudgeQ::frm5ChangeJudgeQ(Session& s) : KalvScreen(s, "frm5ChangeJudgeQ", "Assign Judges to Quads") {
  QWidget* body = page();
  auto* grid = new QGridLayout(body);
  auto* top = new QGroupBox(body);
  top->setObjectName("fraTop");
  auto* tl = new QVBoxLayout(top);
  debate_ = new QLabel(top);
  debate_->setObjectName("labTheDebate");
  tl->addWidget(debate_);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(top);
    b->setFlat(true);
    b->setStyleSheet("text-align: left;");
    b->setObjectName(QStringLiteral("labExist%1").arg(i));
    // Buttons count from 0 but slots from 1: the first button empties slot 1, the third slot 3.
    connect(b, &QPushButton::clicked, this, [this, i] { removeSlot(i + 1); });
    exist_[static_cast<std::size_t>(i)] = b;
    tl->addWidget(b);
  }
  judgeNum_ = Box(top, "txtJudNum");
  judgeNum_->setMaximumWidth(80);
  judgeNum_->installEventFilter(this);
  tl->addWidget(judgeNum_);
  grid->addWidget(top, 0, 0, 1, 2);

  const OptionFrameParts options = OptionFrame(body, nullptr, "", "optAvailable_%1", {"Available Only", "ALL"},
                                               {.column = true, .frameName = "Frame3"});
  available_ = options.group;
  grid->addWidget(options.frame, 0, 2);

  const char* heads[] = {"Optimal Judges Entered as Column 1", "Column 2 Judges", "Region Constraint",
                         "Judges Who Fit But Are Already Judging"};
  for (int c = 0; c < 4; ++c) {
    auto* frame = new QGroupBox(heads[c], body);
    frame->setObjectName(QStringLiteral("fraCol%1").arg(c + 1));
    auto* fl = new QVBoxLayout(frame);
    auto* list = new QListWidget(frame);
    list->setObjectName(QStringLiteral("labCol%1").arg(c + 1));
    list->setMinimumHeight(300);
    fl->addWidget(list);
    columns_[static_cast<std::size_t>(c)] = list;
    connect(list, &QListWidget::itemClicked, this,
            [this, c, list](QListWidgetItem* item) { chooseListed(c, list->row(item)); });
    // Two lists to a grid row below the top box: c = 3 gives row 1 + 3 / 2 = 2, column 1. The
    // right-hand lists span two columns to reach under the option frame.
    grid->addWidget(frame, 1 + c / 2, c % 2, 1, c % 2 ? 2 : 1);
  }
  auto* ok = Button(this, "Command3", "OK ");
  pinBelow(ok);
  // idClicked answers the operator's clicks; setChecked from code does not raise it, so
  // onActivated has to build the lists itself.
  connect(available_, &QButtonGroup::idClicked, this, [this] { guarded([this] { buildLists(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { handOver("frm5DisplayQ"); });
  guarded([this] { onActivated(); });
}

void frm5ChangeJudgeQ::onActivated() {
  Tournament& tt = t();
  tt.ScreenOption = 0;
  tt.FlightMateTeam = 0;
  tt.FlightMateOpponent = 0;
  const int u = tt.QuadsSeedA;
  // A seat that is no quads debate gets room 0 and is not used as an index into DebateRoom.
  tt.CurrentRoom = IsQuadsDebate(u) ? tt.DebateRoom(u, kQuadsRound) : 0;
  debate_->setText(toQt(elims::QuadsDebateLine(tt, u)));
  available_->button(0)->setChecked(true);
  guarded([this] {
    buildLists();
    showPanel();
  });
}

void frm5ChangeJudgeQ::buildLists() {
  Tournament& tt = t();
  // A redraw empties the number box, so half-typed digits are lost when the lists change.
  judgeNum_->clear();
  lists_ = elims::BuildQuadsJudgeLists(tt, tt.QuadsSeedA, QuadsPlayingDivision(tt), available_->checkedId() == 0);
  for (std::size_t c = 0; c < 4; ++c) {
    columns_[c]->clear();
    for (std::size_t i = 0; i < lists_.text[c].size(); ++i) {
      // Naming the list as parent appends the item, which keeps the widget's rows in the order of
      // lists_.
      auto* item = new QListWidgetItem(toQt(lists_.text[c][i]), columns_[c]);
      item->setForeground(QColor(0, 0, 255));
      if (lists_.yellow[c][i]) item->setBackground(QColor(255, 255, 0));
    }
  }
}

void frm5ChangeJudgeQ::showPanel() {
  Tournament& tt = t();
  const int u = tt.QuadsSeedA;
  // The judges go into the shared SelectedJudge fields as well as onto the buttons; index s stands
  // for slot s + 1, and a seat without a debate puts 0 in all three.
  Int* selected[] = {&tt.SelectedJudge1, &tt.SelectedJudge2, &tt.SelectedJudge3};
  for (int s = 0; s < 3; ++s) {
    const int j = IsQuadsDebate(u) ? QuadsSeatJudge(tt, u, s + 1) : 0;
    *selected[s] = static_cast<Int>(j);
    exist_[static_cast<std::size_t>(s)]->setText(toQt(elims::QuadsPanelText(tt, j)));
  }
}

void frm5ChangeJudgeQ::chooseListed(int column, int row) {
  if (column < 0 || column > 3) return;
  const auto& judges = lists_.judges[static_cast<std::size_t>(column)];
  if (row < 0 || row >= static_cast<int>(judges.size())) return;
  // The number is copied because buildLists, run inside the save below, replaces lists_ and with
  // it the vector that judges refers to.
  const int judge = judges[static_cast<std::size_t>(row)];
  // A judge of another debate whose ballot is entered stays there.
  if (const std::string kept = elims::QuadsKeptText(t(), t().QuadsSeedA, judge); !kept.empty()) {
    dialogs().message(kept, Icon::Exclamation);
    ClearChoice(columns_[static_cast<std::size_t>(column)]);
    return;
  }
  // Filled while the save runs and read by sayLeft after it, so it has to live outside the lambda.
  std::vector<int> left;
  saveOfClick(
      [this, judge, &left] {
        t().CurrentJudge = static_cast<Int>(judge);
        // When the placing fails, the slots and columns stay as drawn.
        if (!elims::PlaceQuadsJudge(t(), t().QuadsSeedA, judge, &left)) return;
        showPanel();
        buildLists();
      },
      [this, column] { ClearChoice(columns_[static_cast<std::size_t>(column)]); });
  sayLeft(judge, left);
}

void frm5ChangeJudgeQ::sayLeft(int judge, const std::vector<int>& left) {
  // The debate he left is not on show: the screen says which.
  if (!left.empty()) dialogs().message(elims::QuadsLeftText(t(), judge, left), Icon::Information);
}

void frm5ChangeJudgeQ::removeSlot(int slot) {
  // The judge of an entered ballot stays on it: the screen says so, and nothing changes.
  if (const std::string refused = elims::QuadsRemovalRefusedText(t(), t().QuadsSeedA, slot); !refused.empty()) {
    dialogs().message(refused, Icon::Exclamation);
    return;
  }
  guarded([this, slot] {
    t().ModeCode = static_cast<Int>(slot);
    elims::RemoveQuadsJudge(t(), t().QuadsSeedA, slot);
    showPanel();
    buildLists();
  });
}

// Called for key releases, not just for Enter, so TypedQuadsJudge sees the number grow digit by
// digit. A result other than the three handled here leaves the digits standing for more typing.
void frm5ChangeJudgeQ::typedKeyReleased(int key) {
  const std::string text = fromQt(judgeNum_->text());
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  std::vector<int> left;
  switch (elims::TypedQuadsJudge(t(), t().QuadsSeedA, text, enter, &left)) {
    case elims::QuadsTyped::Refused:
      QApplication::beep();
      judgeNum_->clear();
      break;
    case elims::QuadsTyped::Kept:
      dialogs().message(elims::QuadsKeptText(t(), t().QuadsSeedA, t().CurrentJudge), Icon::Exclamation);
      judgeNum_->clear();
      break;
    case elims::QuadsTyped::Placed:
      // The redraw also clears the number box, so this case needs no clear of its own.
      showPanel();
      buildLists();
      sayLeft(t().CurrentJudge, left);
      break;
    default: break;
  }
}

bool frm5ChangeJudgeQ::eventFilter(QObject* watched, QEvent* e) {
  if (watched != judgeNum_) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(judgeNum_, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // Auto-repeat is skipped so that a held key counts once, and a release has to belong to a
    // press noted in this box.
    if (!ke->isAutoRepeat() && ownsRelease(judgeNum_, *ke)) {
      const int key = ke->key();
      guarded([this, key] { typedKeyReleased(key); });
    }
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(judgeNum_);
    // Deferred to the event loop, because the mouse click that brings the focus would otherwise
    // set the cursor afterwards and undo the selection.
    QTimer::singleShot(0, judgeNum_, &QLineEdit::selectAll);
  }
  // False lets the line edit handle the key itself; returning true would swallow the typing.
  return false;
}

KALV_REGISTER_SCREEN(frm5ChangeJudgeQ)

}  // namespace kalv
