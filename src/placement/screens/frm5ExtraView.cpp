/*
 * Lets the operator put an extra judge on a debate through clickable labels and a list box that
 * offers the same debates. Activation fills the extra labels from SortList5; a click on one sets
 * CurrentJudge and draws the debates of SortList4; a click on a debate places the judge and lists
 * the extras afresh. The tournament's sort lists and current division, round and judge carry the
 * state between clicks, so a label's index is meaningful only while the list it was drawn from
 * still stands. Label clicks arrive through the event filter, because a plain label has no click
 * signal.
 */
#include "placement/screens/frm5ExtraView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenColours.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "placement/ExtraJudges.h"
#include "placement/PlacementCommon.h"

namespace kalv {

namespace {
constexpr int kWhiteBack = 0xFFFFFF;
constexpr int kExtraViewYellow = 0x00FFFF;
constexpr const char* kOptionNames[] = {"labWhoFor", "labAff", "labNeg", "labJud1", "labJud2", "labJud3"};
}  // namespace

frm5ExtraView::frm5ExtraView(Session& s) : KalvScreen(s, "frm5ExtraView", "View Extra Judges") {
  QWidget* body = page();
  QFont fixed("Liberation Mono", 8);
  auto* outer = new QVBoxLayout(body);
  auto* extras = new QGridLayout;
  // Labels run down each column first, 17 to a column: k = 20 lands in row 3 of column 1. Label k
  // stands for entry k + 1 of SortList5, which counts from 1.
  for (int k = 0; k < displays::kExtraLabels; ++k) {
    auto* l = new QLabel(body);
    l->setObjectName(QStringLiteral("labExtra_%1").arg(k));
    l->setFont(fixed);
    l->setAutoFillBackground(true);
    l->installEventFilter(this);
    extras->addWidget(l, k % 17, k / 17);
    extra_.push_back(l);
    // Grows in step with extra_, so one index finds both a label and its text colour.
    extraFore_.push_back(displays::kBlack);
  }
  outer->addLayout(extras);

  auto* frame = new QGroupBox("7220", body);
  frame->setObjectName("Frame1");
  // The option rows and the list box share one place in the frame, and the stack shows one of them
  // at a time.
  auto* stack = new QStackedLayout(frame);
  auto* rowsPage = new QWidget(frame);
  auto* rows = new QGridLayout(rowsPage);
  rows->setSpacing(1);
  for (int k = 0; k < displays::kOptionRows; ++k) {
    std::array<QLabel*, 6> row{};
    for (int c = 0; c < displays::OptionRow::kColumns; ++c) {
      auto* l = new QLabel(rowsPage);
      l->setObjectName(QStringLiteral("%1_%2").arg(kOptionNames[c]).arg(k));
      l->setFont(fixed);
      l->installEventFilter(this);
      rows->addWidget(l, k, c);
      row[static_cast<std::size_t>(c)] = l;
    }
    options_.push_back(row);
  }
  stack->addWidget(rowsPage);
  list_ = new QListWidget(frame);
  list_->setObjectName("lstAlternative");
  list_->setFont(QFont("Liberation Mono", 9));
  stack->addWidget(list_);
  outer->addWidget(frame, 1);
  // The row number is taken before clickLine does its work, because clickLine clears the list and
  // that deletes the item.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    saveOfClick([this, item] { clickLine(list_->row(item)); }, [this] { ClearChoice(list_); });
  });

  showList_ = new QCheckBox("Show ListBox", this);
  showList_->setObjectName("chkAlternative");
  connect(showList_, &QCheckBox::clicked, this, [this, stack, rowsPage] {
    list_->setVisible(showList_->isChecked());
    stack->setCurrentWidget(showList_->isChecked() ? static_cast<QWidget*>(list_) : rowsPage);
  });
  auto* save = new QPushButton("Save and Return", this);
  save->setObjectName("cmdSave");
  connect(save, &QPushButton::clicked, this, [this] { saveAndReturn(); });
  auto* leave = new QHBoxLayout;
  leave->addWidget(showList_);
  leave->addStretch(1);
  leave->addWidget(save);
  pinBelow(leave);
  // The list box is hidden on every activation; the rows show.
  hideList_ = [stack, rowsPage, this] {
    list_->hide();
    stack->setCurrentWidget(rowsPage);
  };
  // The first fill has to come last: it uses the labels, the list box and hideList_, all of which
  // are built above.
  guarded([this] { onActivated(); });
}

// The averages kept in avg_ are filled here and handed to each option row later, so
// showJudgeOptions depends on an activation having run first.
void frm5ExtraView::onActivated() {
  hideList_();
  displays::FillAveragePrefs(t(), avg_);
  displays::CountJudgeFits(t());
  blankOptions(displays::kBlack);
  showExtraJudges();
}

// The colour given applies to the judge columns alone. The test against Jud1 works because those
// columns stand last, in the same order as kOptionNames.
void frm5ExtraView::blankOptions(int judgeTextColour) {
  for (auto& row : options_)
    for (int c = 0; c < displays::OptionRow::kColumns; ++c) {
      QLabel* l = row[static_cast<std::size_t>(c)];
      l->clear();
      PaintBgr(l, displays::kExtraBack, c >= displays::OptionRow::Jud1 ? judgeTextColour : displays::kBlack);
    }
}

// Starts from an empty SortList4 and blank option rows, so no debates of a judge picked earlier
// stay on view beside the new list. Labels past the end of SortList5 are left empty on white.
void frm5ExtraView::showExtraJudges() {
  Tournament& tt = t();
  tt.SortList4.clear();
  blankOptions(displays::kBlack);
  displays::ListExtraJudges(tt, tt.CurrentDivision, tt.CurrentRound);
  for (int k = 0; k < displays::kExtraLabels; ++k) {
    QLabel* l = extra_[static_cast<std::size_t>(k)];
    l->clear();
    extraFore_[static_cast<std::size_t>(k)] = displays::kBlack;
    PaintBgr(l, kWhiteBack, displays::kBlack);
    if (k + 1 > tt.SortList5.count) continue;
    const int j = placement::KeyJudge(tt.SortList5[k + 1]);
    l->setText(toQt(displays::ExtraCaption(tt, j, false)));
    extraFore_[static_cast<std::size_t>(k)] = displays::JudgeColour(tt, tt.CurrentDivision, j);
    PaintBgr(l, kWhiteBack, extraFore_[static_cast<std::size_t>(k)]);
    // The last listed judge that passes this test decides CurrentSchool: schools 405, 12 and 410
    // in list order leave 410.
    if (j >= 1 && j <= kMaxEntity && tt.JudgeSchool[j] > 400) tt.CurrentSchool = tt.JudgeSchool[j];
  }
}

void frm5ExtraView::chooseJudge(int k) {
  Tournament& tt = t();
  // A click on an empty label does nothing: with three extras listed, k = 3 gives 4 > 3 and
  // returns before any state changes.
  if (k < 0 || k + 1 > tt.SortList5.count || k >= displays::kExtraLabels) return;
  // Every label is repainted so that the earlier highlight goes away; extraFore_ gives each one
  // its own text colour back.
  for (std::size_t i = 0; i < extra_.size(); ++i)
    PaintBgr(extra_[i], static_cast<int>(i) == k ? kExtraViewYellow : kWhiteBack, extraFore_[i]);
  const int j = placement::KeyJudge(tt.SortList5[k + 1]);
  tt.CurrentJudge = static_cast<Int>(j);
  // Judge 0 is still stored as CurrentJudge, but the option rows and ModeCode stay as they were.
  if (!j) return;
  tt.ModeCode = static_cast<Int>(j);
  showJudgeOptions();
}

// Relies on CurrentJudge having been set by chooseJudge. The list box and the labels are filled
// from the same entries, so line i - 1 of the box and label row i - 1 both mean entry i of
// SortList4.
void frm5ExtraView::showJudgeOptions() {
  Tournament& tt = t();
  const int d = tt.CurrentDivision, r = tt.CurrentRound, c = tt.CurrentJudge;
  displays::BuildJudgeOptions(tt, d, r, c);
  list_->clear();
  blankOptions(displays::kBlue);
  for (int i = 1; i <= tt.SortList4.count; ++i) {
    const displays::OptionRow row = displays::BuildOptionRow(tt, d, r, c, i, avg_);
    list_->addItem(toQt(row.line));
    // Debates beyond the label rows go to the list box alone, which is the only place they can be
    // clicked.
    if (i > displays::kOptionRows) continue;
    auto& labels = options_[static_cast<std::size_t>(i - 1)];
    for (int col = 0; col < displays::OptionRow::kColumns; ++col) {
      QLabel* l = labels[static_cast<std::size_t>(col)];
      l->setText(toQt(row.text[static_cast<std::size_t>(col)]));
      int back = displays::kExtraBack, fore = displays::kBlack;
      if (col >= displays::OptionRow::Jud1) {
        fore = row.judgeColour[static_cast<std::size_t>(col - displays::OptionRow::Jud1)];
        // equalSlot counts the judge slots from 1, hence the + 1: the first judge column matches
        // slot 1.
        if (row.equalSlot == col - displays::OptionRow::Jud1 + 1) back = displays::kEqualBack;
      }
      if (col == displays::OptionRow::WhoFor && row.geography) back = displays::kRed;
      PaintBgr(l, back, fore);
    }
  }
}

// With one judge to a debate, a click anywhere on the row counts and means slot 1. With panels the
// click has to fall on a judge column, since that column names the slot. The extras are listed
// again only when the judge was placed; otherwise the options stay for another click.
void frm5ExtraView::clickOption(int column, int k) {
  Tournament& tt = t();
  if (column != displays::OptionRow::Jud1 && column != displays::OptionRow::Jud2 &&
      column != displays::OptionRow::Jud3 && tt.PrelimJudges != 1)
    return;
  const int slot = column == displays::OptionRow::Jud2 ? 2 : column == displays::OptionRow::Jud3 ? 3 : 1;
  if (displays::PlaceExtraJudge(tt, tt.CurrentRound, tt.CurrentJudge, k + 1, slot)) showExtraJudges();
}

// A line of the list box has no columns, so it always means slot 1. The box is emptied whether or
// not the judge was placed.
void frm5ExtraView::clickLine(int k) {
  Tournament& tt = t();
  const bool placed = displays::PlaceExtraJudge(tt, tt.CurrentRound, tt.CurrentJudge, k + 1, 1);
  list_->clear();
  if (placed) showExtraJudges();
}

// The caller decides first: a visit from frm5Display3 returns there whatever the division uses.
// Otherwise the division's judge system picks the display, and a system other than '2' or '3' goes
// to frm5Display.
void frm5ExtraView::saveAndReturn() {
  Tournament& tt = t();
  tt.ScreenFlag = 0;
  if (tt.CallerCode == kCallerDisplay3) {
    handOver("frm5Display3");
    return;
  }
  const char system = placement::JudgeSystemOf(tt, tt.CurrentDivision);
  handOver(system == '2' ? "frm5Display1" : system == '3' ? "frm5Display9" : "frm5Display");
}

// Acts on the release of the button and returns true to end the handling of that event. Other
// events, and releases on widgets that are not in the two label tables, go on to the base class.
bool frm5ExtraView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    for (int k = 0; k < displays::kExtraLabels; ++k)
      if (extra_[static_cast<std::size_t>(k)] == watched) {
        guarded([this, k] { chooseJudge(k); });
        return true;
      }
    for (int k = 0; k < displays::kOptionRows; ++k)
      for (int c = 0; c < displays::OptionRow::kColumns; ++c)
        if (options_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] == watched) {
          guarded([this, c, k] { clickOption(c, k); });
          return true;
        }
  }
  return KalvScreen::eventFilter(watched, e);
}

KALV_REGISTER_SCREEN(frm5ExtraView)

}  // namespace kalv
