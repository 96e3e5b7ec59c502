/*
 * Pairs a power-matched round and shows the result page by page as two columns of labels joined by
 * lines. The screen runs the pairing once, on its first activation; after that a pager decides at
 * each timer tick whether to show another page, wait, or leave for the screen it names. The canvas
 * works in twips that are scaled to the widget's current size. Its row count drives the label
 * numbering, the minimum height and the scaling, so setRows has to run before labels are filled.
 */
#include "pairing/screens/Frm5DoHighHigh.h"

#include <QPainter>
#include <algorithm>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "pairing/PowerMatch.h"

namespace kalv {

namespace {
// The page is laid out in twips: 9600 wide, each row 225 high.
constexpr double kWidthTwips = 9600, kRowTwips = 225;
constexpr int kMinWidth = 640, kMinHeight = 480;
}  // namespace

BracketCanvas::BracketCanvas(QWidget* parent, const BracketLayout& layout)
    : QWidget(parent), layout_(layout), rows_(0) {
  setRows(layout_.rows);
}

// Sets the rows per column, never below the layout's own. Labels are only ever added: after a long
// list the surplus ones stay in labels_, and display and showList blank them after calling this.
void BracketCanvas::setRows(int rows) {
  rows = std::max(rows, layout_.rows);
  if (rows == rows_ && !labels_.empty()) return;
  rows_ = rows;
  // Labels labAff(0) to (stride - 1) are the left column, then the right
  // column; rows past the layout's are numbered on after them.
  const int extra = rows_ - layout_.rows;
  const std::size_t wanted = static_cast<std::size_t>(2 * (layout_.stride + extra));
  while (labels_.size() < wanted) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("labAff%1").arg(labels_.size()));
    l->show();
    labels_.push_back(l);
  }
  const double scale = heightTwips() / layout_.heightTwips;
  setMinimumSize(kMinWidth, static_cast<int>(kMinHeight * scale));
  // Needed even when the widget keeps its size, because the row count alone changes how many
  // pixels a row gets.
  placeLabels();
  updateGeometry();
}

double BracketCanvas::heightTwips() const { return layout_.heightTwips + kRowTwips * (rows_ - layout_.rows); }

// The label of row `row` (0-based) of column `col`.
QLabel* BracketCanvas::label(int col, int row) const {
  std::size_t i;
  // With a stride of 30, column 1 row 4 is label 34, while row 31 lies past the stride and gives
  // 60 + 2 + 1 = 63. Numbering added rows in pairs at the end leaves the earlier labels' numbers
  // unchanged as the columns grow.
  if (row < layout_.stride) i = static_cast<std::size_t>(col * layout_.stride + row);
  else i = static_cast<std::size_t>(2 * layout_.stride + 2 * (row - layout_.stride) + col);
  return i < labels_.size() ? labels_[i] : nullptr;
}

QPointF BracketCanvas::twips(double x, double y) const {
  return {x / kWidthTwips * width(), y / heightTwips() * height()};
}

void BracketCanvas::clear() {
  for (QLabel* l : labels_) l->clear();
  lines_.clear();
  update();
}

void BracketCanvas::display(const BracketPage& page) {
  // Undoes a longer list shown before. The alignment is set again for the same reason, since
  // showList aligns both columns left.
  setRows(layout_.rows);
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < rows_; ++row)
      if (QLabel* l = label(col, row)) l->setAlignment((col == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  for (QLabel* l : labels_) l->clear();
  for (std::size_t i = 0; i < labels_.size() && i < page.labels.size(); ++i) labels_[i]->setText(toQt(page.labels[i]));
  lines_ = page.lines;
  update();
}

void BracketCanvas::showList(const std::vector<std::string>& lines) {
  // Rounds up so that an odd count fits: 65 lines ask for 33 rows, and if the layout has no more
  // than that, index 33 opens the right column and index 64 lands in its row 31.
  setRows(static_cast<int>((lines.size() + 1) / 2));
  clear();
  // Down the left column, then down the right one.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int col = static_cast<int>(k) / rows_, row = static_cast<int>(k) % rows_;
    if (QLabel* l = label(col, row)) {
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      l->setText(toQt(lines[k]));
    }
  }
}

void BracketCanvas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeLabels();
}

void BracketCanvas::placeLabels() {
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < rows_; ++row) {
      QLabel* l = label(col, row);
      if (!l) continue;
      const double x0 = col == 0 ? 100 : layout_.rightStart + 50;
      const double x1 = col == 0 ? layout_.leftEnd - 50 : kWidthTwips - 100;
      l->setGeometry(QRectF(twips(x0, kRowTwips * row), twips(x1, kRowTwips * (row + 1))).toRect());
    }
}

void BracketCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 255), 2));  // colour value &HFF0000: blue
  // Each pair holds 1-based rows, left then right. 112 is about half a row, so row 3 is met at 450
  // + 112 = 562 twips, its middle.
  for (auto [g, i] : lines_)
    p.drawLine(twips(layout_.leftEnd, kRowTwips * (g - 1) + 112), twips(layout_.rightStart, kRowTwips * (i - 1) + 112));
}

Frm5DoHighHigh::Frm5DoHighHigh(Session& s) : Frm5DoHighHigh(s, "Frm5DoHighHigh", std::make_unique<SchoolBlockRule>()) {}

Frm5DoHighHigh::Frm5DoHighHigh(Session& s, const std::string& name, std::unique_ptr<MeetingRule> rule,
                               PowerMatchLabels labels)
    : KalvScreen(s, name, "High Low Side Constrained Power Match"),
      rule_(std::move(rule)),
      labels_(labels),
      canvas_(new BracketCanvas),
      timer1_(new QTimer(this)) {
  auto* lay = new QVBoxLayout(page());
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(canvas_);
  timer1_->setObjectName("Timer1");
  connect(timer1_, &QTimer::timeout, this, [this] { guarded([this] { timerTick(); }); });
}

void Frm5DoHighHigh::onActivated() {
  if (ran_) return;
  // Set before the pairing starts, so that an activation arriving while it runs cannot pair the
  // round a second time.
  ran_ = true;
  guarded([this] {
    PowerMatchRound(t(), dialogs(), *rule_);
    auto pager = std::make_unique<PowerMatchPager>(t(), labels_);
    pager->start();
    // Stored only once start has returned, so a null pager_ below means that the pairing or the
    // paging failed.
    pager_ = std::move(pager);
  });
  if (!pager_) {
    // The failure has been reported; a screen without buttons must not stay.
    returnToMenu();
    return;
  }
  showPage();
  if (pager_->intervalMs() > 0) timer1_->start(pager_->intervalMs());
  else timerTick();
}

void Frm5DoHighHigh::showEvent(QShowEvent* e) {
  KalvScreen::showEvent(e);
  // The screen has no buttons: should the window manager not make it the
  // active window, the pairing still runs once it is shown.
  QTimer::singleShot(0, this, [this] {
    // ran_ is tested when the queued call runs, not when it is queued, since the normal activation
    // may have come in between.
    if (!ran_ && !isUnloading()) guarded([this] { onActivated(); });
  });
}

void Frm5DoHighHigh::showPage() {
  const BracketPage& page = pager_->page();
  if (!page.caption.empty()) setWindowTitle(toQt(page.caption));
  canvas_->display(page);
}

void Frm5DoHighHigh::timerTick() {
  if (!pager_ || isUnloading()) return;
  switch (pager_->tick()) {
    case PowerMatchPager::Step::Page:
      showPage();
      // The interval is asked for anew with each page, and starting a running timer restarts its
      // wait.
      timer1_->start(pager_->intervalMs());
      break;
    case PowerMatchPager::Step::Keep: break;
    case PowerMatchPager::Step::End: {
      timer1_->stop();
      const std::string target = pager_->handOverTarget();
      if (target == "frmMainMenu") returnToMenu();
      else handOver(target);
      break;
    }
  }
}

// Differs from the base screen only in the meeting rule and the label order; pairing, paging and
// leaving are inherited.
FrmHS5DoHighHighHS::FrmHS5DoHighHighHS(Session& s)
    : Frm5DoHighHigh(s, "FrmHS5DoHighHighHS", std::make_unique<TeamCodeRule>(), PowerMatchLabels::RecordFirstOnRight) {}

KALV_REGISTER_SCREEN(Frm5DoHighHigh)
KALV_REGISTER_SCREEN(FrmHS5DoHighHighHS)

}  // namespace kalv
