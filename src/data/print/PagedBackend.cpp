/*
 * Draws printed pages on a Qt paged device, such as a PDF writer. Positions and widths come in
 * twips and are scaled to device dots at each drawing call. A single painter spans the whole job:
 * the first beginDocument opens it, later documents continue on new pages, and finishJob or the
 * destructor closes it. Drawing calls outside that span do nothing.
 */
#include "data/print/PagedBackend.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include "data/Win1252.h"

namespace kalv {

namespace {

// Works on a copy of the layout. AsDevice matches neither paper test, so the device's own page
// size stays.
QPageLayout layoutFor(QPageLayout layout, const PageSetup& setup) {
  if (setup.paper == PaperSize::Letter) layout.setPageSize(QPageSize(QPageSize::Letter));
  if (setup.paper == PaperSize::Legal) layout.setPageSize(QPageSize(QPageSize::Legal));
  layout.setOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return layout;
}

}  // namespace

PagedBackend::PagedBackend(std::unique_ptr<QPagedPaintDevice> device, std::string file)
    : device_(std::move(device)), file_(std::move(file)) {}

PagedBackend::~PagedBackend() {
  // The painter is ended while the device it paints on still exists.
  if (painter_ && painter_->isActive()) painter_->end();
}

PageSetup PagedBackend::initialSetup() const {
  QPageLayout layout = device_->pageLayout();
  PageSetup s;
  s.orientation = layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
  QPageSize::PageSizeId id = layout.pageSize().id();
  // Other sizes, such as A4, are reported as AsDevice, which layoutFor then leaves unchanged.
  s.paper = id == QPageSize::Letter  ? PaperSize::Letter
            : id == QPageSize::Legal ? PaperSize::Legal
                                     : PaperSize::AsDevice;
  return s;
}

// Measures without changing the device: portrait Letter with quarter-inch margins is 8 inches
// wide, or 11520 twips.
double PagedBackend::printableWidth(const PageSetup& setup) const {
  return layoutFor(device_->pageLayout(), setup).paintRect(QPageLayout::Inch).width() * kTwipsPerInch;
}

double PagedBackend::printableHeight(const PageSetup& setup) const {
  return layoutFor(device_->pageLayout(), setup).paintRect(QPageLayout::Inch).height() * kTwipsPerInch;
}

// Dots per twip: at 1200 dpi this is 1200 / 1440, so 720 twips become 600 dots.
double PagedBackend::scale() const { return device_->logicalDpiX() / kTwipsPerInch; }

void PagedBackend::applySetup(const PageSetup& setup) {
  device_->setPageLayout(layoutFor(device_->pageLayout(), setup));
}

bool PagedBackend::beginDocument(const PageSetup& setup, int copies) {
  applySetup(setup);
  // A later document of the job goes on on a new sheet: opening the device
  // again would start the output afresh.
  if (painter_ && painter_->isActive()) return device_->newPage();
  // Set only when the job opens; the count given with a later document is not used.
  setCopies(copies);
  painter_ = std::make_unique<QPainter>();
  return painter_->begin(device_.get());
}

void PagedBackend::newPage(const PageSetup& setup) {
  // The layout takes effect from the next page, so it has to be set before that page is started.
  applySetup(setup);
  device_->newPage();
}

void PagedBackend::drawText(int, double x, double y, double ascent, const std::string& text, const PrintFont& font) {
  if (!painter_ || !painter_->isActive()) return;
  painter_->setFont(ToQFont(font));
  painter_->setPen(Qt::black);
  const double k = scale();
  // Qt places text by its baseline while y is the top of the line, hence the added ascent.
  painter_->drawText(QPointF(x * k, (y + ascent) * k), toQt(text));
}

void PagedBackend::drawLine(int, double x1, double y1, double x2, double y2, double width) {
  if (!painter_ || !painter_->isActive()) return;
  const double k = scale();
  painter_->setPen(QPen(Qt::black, width * k));
  painter_->drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

void PagedBackend::drawBox(int, double x1, double y1, double x2, double y2, double width, bool filled) {
  if (!painter_ || !painter_->isActive()) return;
  const double k = scale();
  QRectF r(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
  // Normalized because the corners may come in either order. The fill goes first so that the
  // border lies on top.
  if (filled) painter_->fillRect(r.normalized(), Qt::black);
  painter_->setPen(QPen(Qt::black, width * k));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(r.normalized());
}

void PagedBackend::drawImage(int, double x1, double y1, double x2, double y2, const QImage& image) {
  if (!painter_ || !painter_->isActive()) return;
  const double k = scale();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  // The image is stretched to the rectangle, without keeping its proportions.
  painter_->drawImage(QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized(), image);
}

// The job stays open for the next document; it goes to the device when the
// back-end ends.
void PagedBackend::endDocument() {}

bool PagedBackend::finishJob() {
  // A job that was never opened, or is already finished, counts as a success.
  if (!painter_ || !painter_->isActive()) return true;
  return painter_->end();
}

std::string PagedBackend::outputFile() const { return file_; }

std::unique_ptr<Printer> MakePdfPrinter(const std::string& path) {
  auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
  writer->setResolution(1200);
  writer->setCreator(QStringLiteral("KALV"));
  writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
  // The path goes in a second time because outputFile answers from this copy, not from the writer.
  return std::make_unique<Printer>(std::make_unique<PagedBackend>(std::move(writer), path));
}

}  // namespace kalv
