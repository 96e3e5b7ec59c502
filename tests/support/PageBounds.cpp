#include "PageBounds.h"

#include <algorithm>

namespace kalv::test {

std::vector<std::string> PastTheBottom(const PrintRecord& record) {
  std::shared_ptr<PrintRecord> scratch;
  auto measure = MakeRecordingPrinter(&scratch);
  auto bottom = [&record](int document, int page) {
    for (const PrintedPage& p : record.pages)
      if (p.document == document && p.page == page) return PaperSheet(p.setup).height - 2 * kRecordedMargin;
    return 0.0;
  };
  auto where = [](int document, int page) {
    return "document " + std::to_string(document) + " page " + std::to_string(page) + ": ";
  };
  std::vector<std::string> out;
  for (const PrintedText& x : record.texts) {
    measure->setFont(x.font);
    const double end = x.y + measure->textHeight(x.text);
    if (end > bottom(x.document, x.page) + 0.5)
      out.push_back(where(x.document, x.page) + "\"" + x.text + "\" ends at " + std::to_string(end));
  }
  for (const PrintedLine& l : record.lines) {
    const double end = std::max(l.y1, l.y2);
    if (end > bottom(l.document, l.page) + 0.5)
      out.push_back(where(l.document, l.page) + (l.box ? "a box" : "a line") + " ends at " + std::to_string(end));
  }
  return out;
}

}  // namespace kalv::test
