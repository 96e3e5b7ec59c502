/*
 * Drives two screens for placing extra judges with one base class, which a scale and two row
 * counts shape into either layout. Activation counts the possible debates and lists the extras
 * from SortList5; picking one stores CurrentJudge and draws its debates from SortList4; clicking a
 * debate places the judge and, on success, lists the extras again. Rows on the page match list
 * entries by position, offset by one, so the drawing code must not close up gaps.
 */
#include "placement/screens/frm5ExtraView2.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenColours.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// These values index both debate_ and kColumnNames and are the column numbers clickDebate
// receives. The order matters: a layout of three columns keeps just the first three, kAff, kNeg
// and kJud1.
enum DebateColumn { kAff, kNeg, kJud1, kJud2, kJud3, kWhoFor };
// The columns of extra judges: three whole captions fit the width of a laptop's screen.
constexpr int kExtraColumns = 3;
const char* kColumnNames[] = {"labAff", "labNeg", "labJud1", "labJud2", "labJud3", "labWhoFor"};

}  // namespace

ExtraViewBase::ExtraViewBase(Session& s, const char* name, const char* caption, displays::ExtraScale scale,
                             int debateRows, int extraRows)
    : KalvScreen(s, name, caption), scale_(scale) {
  QWidget* body = page();
  auto* outer = new QVBoxLayout(body);
  // The extra judges first, across the page in columns wide enough for a
  // whole caption (counts, region, name and school); the debates of the
  // judge picked below them.
  auto* extras = new QGridLayout;
  extras->setSpacing(1);
  // Division rounded up, so that the labels fit in the three columns: 32 extras give 34 / 3 = 11
  // rows, filled as 11, 11 and 10.
  const int perColumn = (extraRows + kExtraColumns - 1) / kExtraColumns;
  for (int i = 0; i < extraRows; ++i) {
    auto* l = new QLabel(body);
    l->setObjectName(QStringLiteral("labExtra_%1").arg(i));
    l->installEventFilter(this);
    extras->addWidget(l, i % perColumn, i / perColumn);
    extra_.push_back(l);
  }
  for (int c = 0; c < kExtraColumns; ++c) extras->setColumnStretch(c, 1);
  outer->addLayout(extras);
  auto* frame = new QGroupBox(body);  // no title
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  grid->setSpacing(1);
  // Only the nine-point layout has the second and third judge and the values; code that touches
  // those columns must check the scale first.
  const int columns = scale == displays::ExtraScale::NinePoint ? 6 : 3;
  for (int c = 0; c < columns; ++c) {
    debate_.emplace_back();
    for (int i = 0; i < debateRows; ++i) {
      auto* l = new QLabel(frame);
      l->setObjectName(QStringLiteral("%1_%2").arg(kColumnNames[c]).arg(i));
      l->setMinimumWidth(c == kJud1 ? 160 : 90);
      l->installEventFilter(this);
      // The values come last in debate_ but stand leftmost on the page, so the other columns move
      // one place to the right.
      grid->addWidget(l, i, c == kWhoFor ? 0 : c + 1);
      debate_.back().push_back(l);
    }
  }
  outer->addWidget(frame, 1);
  auto* save = new QPushButton("Save and Return", this);
  save->setObjectName("cmdSave");
  connect(save, &QPushButton::clicked, this, [this] { guarded([this] { saveAndReturn(); }); });
  pinBelow(save);
  // A virtual call made in a constructor runs this class's onActivated, not an override in a
  // derived class. The labels must exist by now.
  guarded([this] { onActivated(); });
}

void ExtraViewBase::clearDebateRows() {
  for (std::size_t c = 0; c < debate_.size(); ++c)
    for (QLabel* l : debate_[c]) {
      l->clear();
      PaintBgr(l, displays::kExtraBack, 0);
    }
}

// Possible debates are counted on activation, while a placement calls listExtras alone.
void ExtraViewBase::onActivated() {
  CountPossibleDebates(t(), scale_);
  listExtras();
}

// Also blanks the debate rows, since they belong to the judge picked before. Labels past the end
// of SortList5 are drawn for judge 0, so ExtraCaption and ExtraColour have to accept that number.
void ExtraViewBase::listExtras() {
  Tournament& tt = t();
  displays::ListExtraJudges(tt, tt.CurrentDivision, tt.CurrentRound);
  clearDebateRows();
  for (std::size_t i = 0; i < extra_.size(); ++i) {
    QLabel* l = extra_[i];
    const int q = static_cast<int>(i) + 1;
    const int j = q <= tt.SortList5.count ? tt.SortList5.itemNumber(q) : 0;
    l->setText(toQt(displays::ExtraCaption(tt, j, scale_ == displays::ExtraScale::Categories)));
    PaintBgr(l, 0xFFFFFF, ExtraColour(tt, j, scale_));
  }
}

// Repaints all the labels to move the yellow highlight, then stores CurrentJudge before
// listDebates, which reads it from there. A click past the end of the list changes nothing.
void ExtraViewBase::selectExtra(int i) {
  Tournament& tt = t();
  if (i < 0 || i >= static_cast<int>(extra_.size()) || i + 1 > tt.SortList5.count) return;
  for (std::size_t k = 0; k < extra_.size(); ++k) {
    const int q = static_cast<int>(k) + 1;
    const int j = q <= tt.SortList5.count ? tt.SortList5.itemNumber(q) : 0;
    PaintBgr(extra_[k], static_cast<int>(k) == i ? 0x00FFFF : 0xFFFFFF, ExtraColour(tt, j, scale_));
  }
  const int j = tt.SortList5.itemNumber(i + 1);
  tt.CurrentJudge = static_cast<Int>(j);
  if (j >= 1 && j <= kMaxEntity) listDebates();
}

// Draws as many debates as there are label rows: with 20 entries in SortList4 and 16 rows, the
// last four are not shown.
void ExtraViewBase::listDebates() {
  Tournament& tt = t();
  const int j = tt.CurrentJudge;
  ListDebatesForJudge(tt, j, scale_);
  clearDebateRows();
  const int rows = static_cast<int>(debate_[kAff].size());
  for (int i = 0; i < rows && i < tt.SortList4.count; ++i) {
    const displays::ExtraDebate d = PaintExtraDebate(tt, i + 1, j, scale_);
    // The row stays blank instead of being filled by the next debate, which keeps row i on entry i
    // + 1, as clickDebate assumes.
    if (!d.shown) continue;
    debate_[kAff][static_cast<std::size_t>(i)]->setText(toQt(d.affText));
    debate_[kNeg][static_cast<std::size_t>(i)]->setText(toQt(d.negText));
    debate_[kJud1][static_cast<std::size_t>(i)]->setText(toQt(d.judgeText));
    PaintBgr(debate_[kAff][static_cast<std::size_t>(i)], d.back, 0);
    PaintBgr(debate_[kNeg][static_cast<std::size_t>(i)], d.back, 0);
    PaintBgr(debate_[kJud1][static_cast<std::size_t>(i)], d.judgeBack, d.judgeColour);
    // In the three-column layout these indexes would run past the end of debate_.
    if (scale_ == displays::ExtraScale::NinePoint) {
      debate_[kWhoFor][static_cast<std::size_t>(i)]->setText(toQt(d.whoFor));
      for (int c : {kJud2, kJud3})
        PaintBgr(debate_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)], displays::kExtraBack,
                 displays::kBlue);
    }
  }
}

// Tells PlaceExtraJudge whether a team or values column was clicked; such a click carries slot 1.
// A click on kJud3 in row 4 means entry 5, slot 3, not a team column.
void ExtraViewBase::clickDebate(int column, int i) {
  const bool team = column == kAff || column == kNeg || column == kWhoFor;
  const int slot = column == kJud2 ? 2 : column == kJud3 ? 3 : 1;
  if (displays::PlaceExtraJudge(t(), i + 1, slot, team)) listExtras();
}

void ExtraViewBase::saveAndReturn() {
  t().ScreenFlag = 0;
  handOver(displays::ExtraReturnScreen(t()));
}

bool ExtraViewBase::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    for (std::size_t i = 0; i < extra_.size(); ++i)
      if (extra_[i] == watched) {
        guarded([this, i] { selectExtra(static_cast<int>(i)); });
        return true;
      }
    for (std::size_t c = 0; c < debate_.size(); ++c)
      for (std::size_t i = 0; i < debate_[c].size(); ++i)
        if (debate_[c][i] == watched) {
          guarded([this, c, i] { clickDebate(static_cast<int>(c), static_cast<int>(i)); });
          return true;
        }
  }
  return KalvScreen::eventFilter(watched, e);
}

// Three debate columns of 48 rows, with 32 extras above them.
frm5ExtraView2::frm5ExtraView2(Session& s)
    : ExtraViewBase(s, "frm5ExtraView2", "View Extra Judges", displays::ExtraScale::Categories, 48, 32) {}

// Six debate columns of 16 rows; the 68 extras take 70 / 3 = 23 rows in each of the first two
// columns and 22 in the third.
frm5ExtraView9::frm5ExtraView9(Session& s)
    : ExtraViewBase(s, "frm5ExtraView9", "Form1", displays::ExtraScale::NinePoint, 16, 68) {}

KALV_REGISTER_SCREEN(frm5ExtraView2)
KALV_REGISTER_SCREEN(frm5ExtraView9)

}  // namespace kalv
