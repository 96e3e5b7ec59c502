/*
 * Stores each drawing call as an entry in a shared PrintRecord instead of painting it.
 * beginDocument raises the document count and later entries carry that count, which lets onPage
 * and pageCount pick out the latest document. Started pages are numbered by a counter kept here,
 * while texts, lines and images take the page number the caller passes in.
 */
#include "data/print/RecordingBackend.h"

#include <QImage>

namespace kalv {

// Letter is 12240 x 15840 twips, and landscape swaps that to 15840 x 12240. AsDevice has no device
// to ask here and counts as letter.
SheetSize PaperSheet(const PageSetup& setup) {
  const double inch = 1440;
  SheetSize s{8.5 * inch, (setup.paper == PaperSize::Legal ? 14.0 : 11.0) * inch};
  if (setup.orientation == Orientation::Landscape) std::swap(s.width, s.height);
  return s;
}

std::vector<PrintedText> PrintRecord::onPage(int page) const {
  std::vector<PrintedText> out;
  for (const PrintedText& t : texts)
    if (t.document == documents && t.page == page) out.push_back(t);
  return out;
}

// Searches the texts of all documents, not just the last one. The pointer leads into the vector,
// so recording another text can leave it dangling.
const PrintedText* PrintRecord::find(const std::string& text) const {
  for (const PrintedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

int PrintRecord::pageCount() const {
  int n = 0;
  for (const PrintedPage& p : pages)
    if (p.document == documents) ++n;
  return n;
}

double RecordingBackend::printableWidth(const PageSetup& setup) const {
  return PaperSheet(setup).width - 2 * kRecordedMargin;
}

double RecordingBackend::printableHeight(const PageSetup& setup) const {
  return PaperSheet(setup).height - 2 * kRecordedMargin;
}

bool RecordingBackend::beginDocument(const PageSetup& setup, int copies) {
  ++record_->documents;
  record_->copies = copies;
  pagesThisDocument_ = 1;
  record_->pages.push_back({record_->documents, 1, setup});
  return true;
}

void RecordingBackend::newPage(const PageSetup& setup) {
  ++pagesThisDocument_;
  record_->pages.push_back({record_->documents, pagesThisDocument_, setup});
}

void RecordingBackend::drawText(int page, double x, double y, double, const std::string& text, const PrintFont& font) {
  record_->texts.push_back({record_->documents, page, x, y, text, font});
}

void RecordingBackend::drawLine(int page, double x1, double y1, double x2, double y2, double width) {
  record_->lines.push_back({record_->documents, page, x1, y1, x2, y2, width, false, false});
}

void RecordingBackend::drawBox(int page, double x1, double y1, double x2, double y2, double width, bool filled) {
  record_->lines.push_back({record_->documents, page, x1, y1, x2, y2, width, true, filled});
}

void RecordingBackend::drawImage(int page, double x1, double y1, double x2, double y2, const QImage& image) {
  record_->images.push_back({record_->documents, page, x1, y1, x2, y2, image.width(), image.height()});
}

void RecordingBackend::endDocument() { ++record_->documentsEnded; }

std::unique_ptr<Printer> MakeRecordingPrinter(std::shared_ptr<PrintRecord>* record) {
  auto backend = std::make_unique<RecordingBackend>();
  // Taken before the back-end moves into the printer; a caller with no use for the record may pass
  // null.
  if (record) *record = backend->record();
  return std::make_unique<Printer>(std::move(backend));
}

}  // namespace kalv
