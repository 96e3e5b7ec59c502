/*
 * Finds recorded items that reach beyond the printable area of their page. Both checks walk the
 * items of a PrintRecord, measure texts with a recording printer of their own, and compare where
 * an item ends with the size PrintableArea derives from the page it names. Each item past an edge
 * adds one line of text to the result.
 */
#include "PageBounds.h"

#include <algorithm>

namespace kalv::test {

namespace {

// The printable area of a recorded page.
SheetSize PrintableArea(const PrintRecord& record, int document, int page) {
  for (const PrintedPage& p : record.pages)
    if (p.document == document && p.page == page) {
      const SheetSize sheet = PaperSheet(p.setup);
      return {sheet.width - 2 * kRecordedMargin, sheet.height - 2 * kRecordedMargin};
    }
  // A page missing from the record has no area, so its items are reported if they end beyond 0.5.
  return {0, 0};
}

std::string Where(int document, int page) {
  return "document " + std::to_string(document) + " page " + std::to_string(page) + ": ";
}

}  // namespace

std::vector<std::string> PastTheBottom(const PrintRecord& record) {
  std::shared_ptr<PrintRecord> scratch;
  auto measure = MakeRecordingPrinter(&scratch);
  auto bottom = [&record](int document, int page) { return PrintableArea(record, document, page).height; };
  std::vector<std::string> out;
  for (const PrintedText& x : record.texts) {
    // The measured size depends on the font, so it is set before each text.
    measure->setFont(x.font);
    const double end = x.y + measure->textHeight(x.text);
    // Half a unit is tolerated: with a bottom of 700, an end of 700.5 passes and 700.6 is
    // reported.
    if (end > bottom(x.document, x.page) + 0.5)
      out.push_back(Where(x.document, x.page) + "\"" + x.text + "\" ends at " + std::to_string(end));
  }
  for (const PrintedLine& l : record.lines) {
    // A line may be recorded upwards, so the larger y is its end.
    const double end = std::max(l.y1, l.y2);
    if (end > bottom(l.document, l.page) + 0.5)
      out.push_back(Where(l.document, l.page) + (l.box ? "a box" : "a line") + " ends at " + std::to_string(end));
  }
  return out;
}

std::vector<std::string> PastTheSides(const PrintRecord& record) {
  std::shared_ptr<PrintRecord> scratch;
  auto measure = MakeRecordingPrinter(&scratch);
  std::vector<std::string> out;
  for (const PrintedText& x : record.texts) {
    measure->setFont(x.font);
    const double end = x.x + measure->textWidth(x.text);
    const double width = PrintableArea(record, x.document, x.page).width;
    if (x.x < -0.5 || end > width + 0.5)
      out.push_back(Where(x.document, x.page) + "\"" + x.text + "\" (" + std::to_string(x.font.size) +
                    " points) from " + std::to_string(x.x) + " to " + std::to_string(end) + " of " +
                    std::to_string(width));
  }
  return out;
}

}  // namespace kalv::test
