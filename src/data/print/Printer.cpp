/*
 * Turns calls made against a current font and position into back-end drawing calls in twips. The
 * first call that has something to draw opens the document through ensureOpen, and the page number
 * goes along with each drawing. Text is measured on a private one-pixel image, not on the
 * back-end's device, so a layout comes out with the same text widths on every back-end. Texts,
 * lines and boxes move the position even when the device could not be opened, so layout code can
 * run on without checking.
 */
#include "data/print/Printer.h"

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <utility>
#include <vector>

#include "data/Win1252.h"

namespace kalv {

namespace {

// A paint device of 1440 dots per inch: font metrics taken on it are twips.
const QImage& twipsDevice() {
  static const QImage device = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    // Qt takes the resolution per metre: 1440 / 0.0254 is about 56692.9, rounded to 56693.
    const int dotsPerMeter = static_cast<int>(kTwipsPerInch / 0.0254 + 0.5);
    img.setDotsPerMeterX(dotsPerMeter);
    img.setDotsPerMeterY(dotsPerMeter);
    return img;
  }();
  return device;
}

// The metrics of the fonts a printout uses, kept: making them anew (a font
// match for every text) costs more than the rest of a page together.
const QFontMetricsF& metricsOf(const PrintFont& f) {
  // The reference returned holds only until the next call that adds a font, which may move or
  // clear the entries; callers that need it longer copy it.
  static std::vector<std::pair<PrintFont, QFontMetricsF>> known;
  for (const auto& [font, metrics] : known)
    if (font == f) return metrics;
  if (known.size() >= 64) known.clear();
  known.emplace_back(f, QFontMetricsF(ToQFont(f), &twipsDevice()));
  return known.back().second;
}

}  // namespace

std::string ResolveFontFamily(const std::string& name) {
  struct Stand {
    const char* name;
    const char* face;
  };
  static const Stand kStands[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
  };
  for (const Stand& s : kStands) {
    if (name != s.name) continue;
    if (QFontDatabase::hasFamily(QString::fromLatin1(s.name))) return name;
    return s.face;
  }
  return name;
}

QFont ToQFont(const PrintFont& f) {
  // Kept per font: the family lookup and the font match are the costly part
  // of drawing a text.
  static std::vector<std::pair<PrintFont, QFont>> known;
  for (const auto& [font, q] : known)
    if (font == f) return q;
  QFont q(toQt(ResolveFontFamily(f.name)));
  // Qt accepts only point sizes above zero, so anything else becomes 1 point.
  q.setPointSizeF(f.size > 0 ? f.size : 1);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(false);
  if (known.size() >= 64) known.clear();
  known.emplace_back(f, q);
  return q;
}

// The setups are read through the member backend_, which is declared first and so already holds
// the pointer moved out of the parameter.
Printer::Printer(std::unique_ptr<PrintBackend> backend)
    : backend_(std::move(backend)), setup_(backend_->initialSetup()), pageSetup_(setup_) {}

Printer::~Printer() {
  if (open_) backend_->endDocument();
}

double Printer::textWidth(const std::string& text) const { return metricsOf(font_).horizontalAdvance(toQt(text)); }

double Printer::textHeight(const std::string&) const { return metricsOf(font_).height(); }

double Printer::fitFontSize(const std::string& text, double width, double smallest) {
  double w = textWidth(text);
  // A text that fits is never enlarged. For a 12 point text 3000 wide and a width of 2600, the
  // proportion gives 10.4, cut down to 10 points.
  if (w <= width || font_.size <= smallest) return w;
  // The width grows with the size: first the size in proportion, then down
  // by half points while the text is still too wide.
  font_.size = std::max(smallest, std::floor(2 * font_.size * width / w) / 2);
  while ((w = textWidth(text)) > width && font_.size > smallest) font_.size = std::max(smallest, font_.size - 0.5);
  // May still exceed the width when the smallest size was reached; the reduced font stays current.
  return w;
}

double Printer::width() const { return backend_->printableWidth(layoutSetup()); }

double Printer::height() const { return backend_->printableHeight(layoutSetup()); }

// A failure is remembered, so the device is not tried again. The setup and copies are taken over
// here, so a later setCopies waits for the next document.
bool Printer::ensureOpen() {
  if (open_) return true;
  if (failed_) return false;
  pageSetup_ = setup_;
  if (!backend_->beginDocument(pageSetup_, copies_)) {
    failed_ = true;
    return false;
  }
  open_ = true;
  return true;
}

void Printer::printInline(const std::string& text) {
  QFontMetricsF m = metricsOf(font_);
  // An empty text does not open a document, though printLine still moves down for it.
  if (!text.empty() && ensureOpen()) backend_->drawText(page_, x_, y_, m.ascent(), text, font_);
  x_ += m.horizontalAdvance(toQt(text));
}

void Printer::printLine(const std::string& text) {
  QFontMetricsF m = metricsOf(font_);
  if (!text.empty() && ensureOpen()) backend_->drawText(page_, x_, y_, m.ascent(), text, font_);
  x_ = 0;
  y_ += m.height();
}

void Printer::line(double x1, double y1, double x2, double y2) {
  if (ensureOpen()) backend_->drawLine(page_, x1, y1, x2, y2, lineWidth_);
  x_ = x2, y_ = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled) {
  if (ensureOpen()) backend_->drawBox(page_, x1, y1, x2, y2, lineWidth_, filled);
  x_ = x2, y_ = y2;
}

void Printer::image(const QImage& img, double x1, double y1, double x2, double y2) {
  if (!img.isNull() && ensureOpen()) backend_->drawImage(page_, x1, y1, x2, y2, img);
  x_ = x2, y_ = y2;
}

void Printer::imageFitted(const QImage& img) {
  if (img.isNull() || img.width() <= 0 || img.height() <= 0) return;
  const double w = width(), h = height();
  // The smaller ratio keeps both sides on the page: 1920 x 1080 pixels on 11520 x 15120 twips
  // gives min(6, 14) = 6, an image of 11520 x 6480.
  const double k = std::min(w / img.width(), h / img.height());
  image(img, 0, 0, img.width() * k, img.height() * k);
  x_ = 0;
}

void Printer::newPage() {
  // When no document is open yet, this starts one, so page 1 stays blank and printing goes on at
  // page 2.
  if (!ensureOpen()) return;
  pageSetup_ = setup_;
  backend_->newPage(pageSetup_);
  ++page_;
  x_ = 0, y_ = 0;
}

// Font, line width, setup and a remembered failure carry over to the next document.
void Printer::endDoc() {
  if (open_) backend_->endDocument();
  open_ = false;
  page_ = 1;
  x_ = 0, y_ = 0;
}

bool Printer::finishJob() {
  endDoc();
  return backend_->finishJob();
}

}  // namespace kalv
