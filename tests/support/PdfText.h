#pragma once
#include <string>
#include <vector>

#include "data/print/PrinterSource.h"

// The text of a PDF file as pdftotext gives it (pages split by form feeds);
// empty when the tool fails.
std::string PdfText(const std::string& pdf);
bool HavePdfToText();
// The text of each page of a PDF text, in order.
std::vector<std::string> PdfPages(const std::string& text);

namespace kalv::test {

// While it lives, every printer a screen asks for is the print dialog's
// "Print to File (PDF)" choice: print run n writes `folder`/run<n>.pdf
// (the folder is made when missing).
// The source installed before it comes back when it ends.
class PdfPrinters {
 public:
  explicit PdfPrinters(std::string folder);
  ~PdfPrinters();
  PdfPrinters(const PdfPrinters&) = delete;
  PdfPrinters& operator=(const PdfPrinters&) = delete;

  int asked = 0;
  std::string path(int run) const;
  // The pages of the last print run's file.
  std::vector<std::string> lastPages() const;

 private:
  std::string folder_;
  PrinterSource before_;
};

}  // namespace kalv::test
