// frm8SpeedJudgeSelect: the judges of an elimination time block's pool,
// 96 to a page; a click moves a judge into or out of the pool and writes
// the judge's record at once. The last page holds every judge past the
// second, so a longer list scrolls instead of leaving judges out of reach.

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"
#include "elims/ElimPanelPool.h"

namespace kalv {

namespace {
constexpr int kPoolPageSize = 96;
// Three columns leave room for the widest caption (a number, a name and a
// school) and for the scroll bar of a long third page.
constexpr int kPoolColumns = 3;
}  // namespace

// The widgets hold only the choices; the pool itself lives in the Tournament. showPool() rebuilds
// SortList2 from the division and order groups and paints one page of it, while toggle() turns a
// label back into a SortList2 position. Clicks are therefore right only while SortList2 is the
// list painted last, so a change of order or page has to go through showPool().
class frm8SpeedJudgeSelect : public KalvScreen {
 public:
  explicit frm8SpeedJudgeSelect(Session& s) : KalvScreen(s, "frm8SpeedJudgeSelect", "a") {
    QWidget* body = page();
    auto* outer = new QVBoxLayout(body);
    auto* frames = new QHBoxLayout;
    divisions_ = OptionFrame(body, frames, "Select Judges for Which Division?", "optDiv_%1",
                             {"ALL", "Div 1", "Div 2", "Div 3", "Div 4"}, {.column = true});
    blocks_ = OptionFrame(body, frames, "Which Elim Time Block?  ", "optTime_%1",
                          {"1st Elim", "2nd Elim", "3rd Elim", "4th Elim", "5th Elim", "6th Elim"}, {.column = true});
    orders_ = OptionFrame(body, frames, "Order of the Judge List", "optOrder_%1",
                          {"Judge Name", "School", "Rating", "Number"}, {.column = true});
    auto* totalFrame = new QGroupBox("Total", body);
    auto* tl = new QVBoxLayout(totalFrame);
    total_ = new QLabel(totalFrame);
    total_->setObjectName("labTot");
    tl->addWidget(total_);
    frames->addWidget(totalFrame);
    outer->addLayout(frames);
    grid_ = new QGridLayout;
    grid_->setVerticalSpacing(1);
    outer->addLayout(grid_);
    outer->addStretch();
    for (auto* g : {divisions_, blocks_, orders_})
      connect(g, &QButtonGroup::idClicked, this, [this] { guarded([this] { showPool(); }); });

    auto* out = new QHBoxLayout;
    const char* pageNames[] = {"cmdFirst", "cmdSecond", "cmdThird"};
    for (int p = 0; p < 3; ++p) {
      pages_[p] = button(out, pageNames[p], QString::number(p + 1), [this, p] {
        page_ = p + 1;
        showPool();
        // The count is tested after showPool() because that call rebuilds SortList2. With 96
        // judges or fewer page 2 would be blank, so the screen falls back to page 1.
        if (p == 1 && t().SortList2.count <= kPoolPageSize) {
          page_ = 1;
          showPool();
        }
      });
    }
    button(out, "cmdSelectAll", "Select All", [this] { selectAll(1); });
    button(out, "cmdUnselectAll", "Unselect All", [this] { selectAll(0); });
    button(out, "cmdPrint", "Print Screen", [this] { PrintScreenImage(*this); });
    button(out, "cmdMenu", "Main Menu", [this] { returnToMenu(); });
    pinBelow(out);
  }

  bool unloadsOnDeactivation() const override { return false; }

  // setChecked() does not emit idClicked, so ticking the defaults draws nothing and showPool()
  // must be called at the end.
  void onActivated() override {
    Tournament& tt = t();
    blocks_->button(0)->setChecked(true);
    divisions_->button(0)->setChecked(true);
    orders_->button(0)->setChecked(true);
    for (int d = 1; d <= 4; ++d) divisions_->button(d)->setEnabled(d <= tt.DivisionCount);
    page_ = 1;
    showPool();
  }

  void showPool() {
    Tournament& tt = t();
    // checkedId() is -1 while no button is checked; max() turns that into the first choice.
    const ElimPoolOrder order = static_cast<ElimPoolOrder>(std::max(0, orders_->checkedId()));
    BuildElimPoolList(tt, std::max(0, divisions_->checkedId()), order);
    const int count = tt.SortList2.count;
    const int first = kPoolPageSize * (page_ - 1) + 1;
    // Pages 1 and 2 stop at 96 entries and page 3 runs to the end. With 300 judges page 3 covers
    // positions 193 to 300, which needs 108 labels.
    const int last = page_ < 3 ? std::min(count, kPoolPageSize * page_) : count;
    ensureLabels(std::max(kPoolPageSize, last - first + 1));
    // Labels are never deleted, so the ones this page does not fill must be blanked, or names from
    // the page shown before would remain.
    for (QLabel* l : labels_) {
      l->clear();
      look(l, false);
    }
    for (int pos = first; pos <= last; ++pos) {
      const int j = tt.SortList2.itemNumber(pos);
      if (j < 1 || j > kMaxEntity) continue;
      QLabel* l = labels_[static_cast<std::size_t>(pos - first)];
      l->setText(toQt(ElimPoolCaption(tt, j, order)));
      look(l, tt.ElimAvailability(j, block()) == 1);
    }
    const bool paged = count > kPoolPageSize;
    for (int p = 0; p < 3; ++p) {
      // Page 3 needs more than 192 judges: with 150, buttons 1 and 2 work while the third is
      // disabled and loses its caption. At 96 or fewer all three are hidden.
      const bool usable = paged && (p < 2 || count > 2 * kPoolPageSize);
      pages_[p]->setEnabled(usable);
      pages_[p]->setText(usable ? QString::number(p + 1) : QString());
      pages_[p]->setVisible(paged);
    }
    total_->setText(QString::number(ElimPoolTotal(tt, block())));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const int n = click_.clicked(watched, e, labels_);
    if (n >= 0) {
      guarded([this, n] { toggle(n); });
      return true;
    }
    return KalvScreen::eventFilter(watched, e);
  }

 private:
  // Button ids start at 0 and time blocks at 1, so "1st Elim" gives 1, as does a group with
  // nothing checked.
  int block() const { return std::max(0, blocks_->checkedId()) + 1; }

  QPushButton* button(QHBoxLayout* row, const char* name, const QString& caption, std::function<void()> action) {
    QPushButton* b = Button(this, name, caption);
    connect(b, &QPushButton::clicked, this, [this, action] { guarded(action); });
    row->addWidget(b);
    return b;
  }

  // Only ever adds labels. The index fixes the object name and the cell: label 100 is labJud_100
  // in row 33, column 1.
  void ensureLabels(int n) {
    while (static_cast<int>(labels_.size()) < n) {
      const int i = static_cast<int>(labels_.size());
      auto* l = new QLabel(page());
      l->setObjectName(QStringLiteral("labJud_%1").arg(i));
      l->installEventFilter(this);
      grid_->addWidget(l, i / kPoolColumns, i % kPoolColumns);
      labels_.push_back(l);
    }
  }

  static void look(QLabel* l, bool inPool) {
    QFont f = l->font();
    f.setPointSize(8);
    f.setBold(inPool);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, inPool ? QColor(0, 0, 255) : QColor(255, 0, 0));
    l->setPalette(p);
  }

  // Maps the clicked label to its list position, the reverse of the sum in showPool(): label 4 on
  // page 2 is 4 + 1 + 96 = 101. Labels past the end of the list and judges with a blank name are
  // ignored, and only the clicked label is repainted.
  void toggle(int n) {
    Tournament& tt = t();
    const ElimPoolOrder order = static_cast<ElimPoolOrder>(std::max(0, orders_->checkedId()));
    const int pos = n + 1 + kPoolPageSize * (page_ - 1);
    if (pos <= tt.SortList2.count) {
      const int j = tt.SortList2.itemNumber(pos);
      if (j >= 1 && j <= kMaxEntity && !Trim(tt.JudgeName[j]).empty()) {
        ToggleElimAvailability(tt, j, block());
        QLabel* l = labels_[static_cast<std::size_t>(n)];
        l->setText(toQt(ElimPoolCaption(tt, j, order)));
        look(l, tt.ElimAvailability(j, block()) == 1);
      }
    }
    total_->setText(QString::number(ElimPoolTotal(tt, block())));
  }

  void selectAll(int in) {
    SetElimAvailabilityOfAll(t(), block(), in == 1);
    showPool();
  }

  QButtonGroup* divisions_ = nullptr;
  QButtonGroup* blocks_ = nullptr;
  QButtonGroup* orders_ = nullptr;
  QLabel* total_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QPushButton* pages_[3] = {};
  // The index is the offset within the page, which toggle() relies on.
  std::vector<QLabel*> labels_;
  LabelClick click_;
  int page_ = 1;
};

KALV_REGISTER_SCREEN(frm8SpeedJudgeSelect)

}  // namespace kalv
