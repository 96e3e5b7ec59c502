/*
 * Pairs the round when the screen is first activated or shown, then pages through the brackets on
 * a timer and finally leaves for the screen the pager names. The pager decides what each tick
 * does; the screen passes each new page to the canvas, which puts the texts in labels and paints
 * the connecting lines itself. The second screen differs only in its name and meeting rule.
 */
#include "pairing/Frm5DoHighHigh.h"

#include <QPainter>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "pairing/PowerMatch.h"

namespace kalv {

namespace {
// The page is laid out in twips of a 9600 x 7000 area.
constexpr double kWidthTwips = 9600, kHeightTwips = 7000, kRowTwips = 225;
constexpr double kLeftEnd = 3000, kRightStart = 6500;
}  // namespace

BracketCanvas::BracketCanvas(QWidget* parent) : QWidget(parent) {
  setMinimumSize(640, 480);
  for (int i = 0; i < 2 * BracketPage::kRows; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("labAff%1").arg(i));
    l->setAlignment((i < BracketPage::kRows ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    labels_.push_back(l);
  }
}

// Scales page units to the current widget size: x = 4800 of 9600 lands at 320 on a canvas 640
// wide.
QPointF BracketCanvas::twips(double x, double y) const {
  return {x / kWidthTwips * width(), y / kHeightTwips * height()};
}

void BracketCanvas::display(const BracketPage& page) {
  for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(toQt(page.labels[i]));
  // Kept as a member because update() only requests a repaint; paintEvent reads the lines later.
  lines_ = page.lines;
  update();
}

void BracketCanvas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  for (int i = 0; i < 2 * BracketPage::kRows; ++i) {
    const int row = i % BracketPage::kRows;
    const double x0 = i < BracketPage::kRows ? 100 : kRightStart + 50;
    const double x1 = i < BracketPage::kRows ? kLeftEnd - 50 : kWidthTwips - 100;
    const QPointF a = twips(x0, kRowTwips * row), b = twips(x1, kRowTwips * (row + 1));
    labels_[static_cast<std::size_t>(i)]->setGeometry(QRectF(a, b).toRect());
  }
}

void BracketCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 255), 2));  // colour value &HFF0000: blue
  // g and i count rows from 1, and 112 is about half a row: g = 3 gives 562, the middle of the
  // label spanning 450 to 675.
  for (auto [g, i] : lines_)
    p.drawLine(twips(kLeftEnd, kRowTwips * (g - 1) + 112), twips(kRightStart, kRowTwips * (i - 1) + 112));
}

Frm5DoHighHigh::Frm5DoHighHigh(Session& s) : Frm5DoHighHigh(s, "Frm5DoHighHigh", std::make_unique<SchoolBlockRule>()) {}

Frm5DoHighHigh::Frm5DoHighHigh(Session& s, const std::string& name, std::unique_ptr<MeetingRule> rule)
    : KalvScreen(s, name, "High Low Side Constrained Power Match"),
      rule_(std::move(rule)),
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
  // Set before the work, so an activation arriving during it cannot pair the round again; a failed
  // run is not retried either.
  ran_ = true;
  guarded([this] {
    PowerMatchRound(t(), dialogs(), *rule_);
    auto pager = std::make_unique<PowerMatchPager>(t());
    // pager_ is filled only after start() returns, so a failure in the pairing or the start leaves
    // it null for the test below.
    pager->start();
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
    // Runs from the event loop after the show; ran_ lets whichever comes first, this call or the
    // activation, do the pairing.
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
      timer1_->start(pager_->intervalMs());
      break;
    case PowerMatchPager::Step::Keep:
      // The timer is left as it is: if running, it asks the pager again after the same interval.
      break;
    case PowerMatchPager::Step::End: {
      // Stopped before leaving, so that no further tick reaches the finished pager.
      timer1_->stop();
      const std::string target = pager_->handOverTarget();
      if (target == "frmMainMenu") returnToMenu();
      else handOver(target);
      break;
    }
  }
}

FrmHS5DoHighHighHS::FrmHS5DoHighHighHS(Session& s)
    : Frm5DoHighHigh(s, "FrmHS5DoHighHighHS", std::make_unique<TeamCodeRule>()) {}

KALV_REGISTER_SCREEN(Frm5DoHighHigh)
KALV_REGISTER_SCREEN(FrmHS5DoHighHighHS)

}  // namespace kalv
