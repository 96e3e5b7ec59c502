#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support.h"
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

// While it lives, every printer a screen asks for is the print dialog's PDF
// choice with its file in a folder that does not exist: the device cannot be
// opened, as a printer that fails to begin. The source installed before it
// comes back when it ends.
class UnopenablePrinters {
 public:
  explicit UnopenablePrinters(const std::string& folder);
  ~UnopenablePrinters();
  UnopenablePrinters(const UnopenablePrinters&) = delete;
  UnopenablePrinters& operator=(const UnopenablePrinters&) = delete;

  int asked = 0;
  // The file every printer writes.
  const std::string& path() const { return path_; }
  // Whether the one message shown since `shownBefore` messages says that
  // nothing was printed, naming the file.
  ::testing::AssertionResult reported(const ScriptedDialogs& dialogs, std::size_t shownBefore) const;

 private:
  std::string path_;
  PrinterSource before_;
};

}  // namespace kalv::test
