#pragma once
// The back-end that paints on a paged device: a PDF file written directly,
// or (QPrinterBackend, data/print/screens/PrintDialog.h) a printer chosen in
// the print dialog. All its documents form one print job, each starting on a
// new sheet; the job goes to the device when the back-end is destroyed (or
// at finishJob).

#include <memory>
#include <string>

#include "data/print/Printer.h"

class QPagedPaintDevice;
class QPainter;

namespace kalv {

class PagedBackend : public PrintBackend {
 public:
  // A QPdfWriter (or a printer); the back-end owns it. `file` is the PDF
  // file a QPdfWriter writes (a printer knows its own).
  explicit PagedBackend(std::unique_ptr<QPagedPaintDevice> device, std::string file = {});
  ~PagedBackend() override;

  PageSetup initialSetup() const override;
  double printableWidth(const PageSetup& setup) const override;
  double printableHeight(const PageSetup& setup) const override;
  bool beginDocument(const PageSetup& setup, int copies) override;
  void newPage(const PageSetup& setup) override;
  void drawText(int page, double x, double y, double ascent, const std::string& text, const PrintFont& font) override;
  void drawLine(int page, double x1, double y1, double x2, double y2, double width) override;
  void drawBox(int page, double x1, double y1, double x2, double y2, double width, bool filled) override;
  void drawImage(int page, double x1, double y1, double x2, double y2, const QImage& image) override;
  void endDocument() override;
  bool finishJob() override;
  std::string outputFile() const override;

 protected:
  QPagedPaintDevice* device() const { return device_.get(); }
  // The copies the device prints of each page; a PDF file takes one.
  virtual void setCopies(int /*copies*/) {}

 private:
  void applySetup(const PageSetup& setup);
  double scale() const;  // device units per twip

  std::unique_ptr<QPagedPaintDevice> device_;
  std::string file_;
  std::unique_ptr<QPainter> painter_;
};

// A printer writing a PDF file at `path` (letter paper, quarter-inch margins).
std::unique_ptr<Printer> MakePdfPrinter(const std::string& path);

}  // namespace kalv
