#pragma once
// The back-end that paints on a paged device: a printer chosen in the print
// dialog (which may itself print to a PDF file), or a PDF file written
// directly. All its documents form one print job, each starting on a new
// sheet; the job goes to the device when the back-end is destroyed.

#include <memory>
#include <string>

#include "data/print/Printer.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace kalv {

class PagedBackend : public PrintBackend {
 public:
  // A QPrinter or QPdfWriter; the back-end owns it. `file` is the PDF file a
  // QPdfWriter writes (a printer knows its own).
  explicit PagedBackend(std::unique_ptr<QPagedPaintDevice> device, QPrinter* printer = nullptr,
                        std::string file = {});
  ~PagedBackend() override;

  PageSetup initialSetup() const override;
  double printableWidth(const PageSetup& setup) const override;
  double printableHeight(const PageSetup& setup) const override;
  bool beginDocument(const PageSetup& setup, int copies) override;
  void newPage(const PageSetup& setup) override;
  void drawText(int page, double x, double y, double ascent, const std::string& text,
                const PrintFont& font) override;
  void drawLine(int page, double x1, double y1, double x2, double y2, double width) override;
  void drawBox(int page, double x1, double y1, double x2, double y2, double width, bool filled) override;
  void drawImage(int page, double x1, double y1, double x2, double y2, const QImage& image) override;
  void endDocument() override;
  std::string outputFile() const override;

 private:
  void applySetup(const PageSetup& setup);
  double scale() const;  // device units per twip

  std::unique_ptr<QPagedPaintDevice> device_;
  QPrinter* printer_;  // the same device when it is a printer
  std::string file_;
  std::unique_ptr<QPainter> painter_;
};

// A printer writing a PDF file at `path` (letter paper, quarter-inch margins).
std::unique_ptr<Printer> MakePdfPrinter(const std::string& path);

}  // namespace kalv
