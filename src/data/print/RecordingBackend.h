#pragma once
// A printer back-end that draws nothing and records everything: each text
// with its position, font and page, each line, box and image, each page
// started. Tests read the record to check a printout's layout.

#include <memory>
#include <string>
#include <vector>

#include "data/print/Printer.h"

namespace kalv {

// The page of the recording: letter or legal paper with a quarter inch left
// unprintable on every side (letter portrait: 11520 x 15120 twips).
inline constexpr double kRecordedMargin = 360;

struct PrintedText {
  int document;  // 1 for the first document of the printer
  int page;
  double x, y;  // top left of the text
  std::string text;
  PrintFont font;
};

struct PrintedLine {
  int document;
  int page;
  double x1, y1, x2, y2;
  double width;
  bool box;
  bool filled;
};

struct PrintedImage {
  int document;
  int page;
  double x1, y1, x2, y2;        // the box it fills, twips
  int pixelWidth, pixelHeight;  // of the image drawn
};

struct PrintedPage {
  int document;
  int page;
  PageSetup setup;
};

struct PrintRecord {
  std::vector<PrintedText> texts;
  std::vector<PrintedLine> lines;
  std::vector<PrintedImage> images;
  std::vector<PrintedPage> pages;  // every page started, in order
  int documents = 0;               // documents begun
  int documentsEnded = 0;
  int copies = 1;

  // The texts of one page of the last document, in the order printed.
  std::vector<PrintedText> onPage(int page) const;
  // The first text equal to `text`, or nullptr.
  const PrintedText* find(const std::string& text) const;
  // Number of pages of the last document.
  int pageCount() const;
};

class RecordingBackend : public PrintBackend {
 public:
  explicit RecordingBackend(std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>())
      : record_(std::move(record)) {}
  std::shared_ptr<PrintRecord> record() const { return record_; }

  double printableWidth(const PageSetup& setup) const override;
  double printableHeight(const PageSetup& setup) const override;
  bool beginDocument(const PageSetup& setup, int copies) override;
  void newPage(const PageSetup& setup) override;
  void drawText(int page, double x, double y, double ascent, const std::string& text, const PrintFont& font) override;
  void drawLine(int page, double x1, double y1, double x2, double y2, double width) override;
  void drawBox(int page, double x1, double y1, double x2, double y2, double width, bool filled) override;
  void drawImage(int page, double x1, double y1, double x2, double y2, const QImage& image) override;
  void endDocument() override;

 private:
  std::shared_ptr<PrintRecord> record_;
  int pagesThisDocument_ = 0;
};

// A printer drawing on a new recording; the record outlives the printer.
std::unique_ptr<Printer> MakeRecordingPrinter(std::shared_ptr<PrintRecord>* record);

// The size of a sheet of paper in twips, width first, in the orientation given.
struct SheetSize {
  double width, height;
};
SheetSize PaperSheet(const PageSetup& setup);

}  // namespace kalv
