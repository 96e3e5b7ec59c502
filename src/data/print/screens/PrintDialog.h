#pragma once
// The print dialog: where a screen's printout gets its printer in the
// program (unless a test installed another source, data/print/PrinterSource.h),
// and the back-end that paints on the printer it gives.

#include <functional>
#include <memory>

#include "data/print/PagedBackend.h"
#include "data/print/PrinterSource.h"

class QPrinter;
class QWidget;

namespace kalv {

class KalvScreen;

// A printer for one print run: asks the current source (the print dialog
// unless another source is installed). nullptr means cancelled.
std::unique_ptr<Printer> ChoosePrinter(QWidget* parent = nullptr);
// Asks for a printer and runs the job on it; false when the operator
// cancelled or the job failed. A file failure is reported, and so is a
// device that could not be opened (naming the file of a PDF): such a job
// printed nothing, and its caller acts on a printed job only when this is
// true.
bool PrintOnChosenPrinter(KalvScreen& screen, const std::function<void(Printer&)>& job);
// The same, then back to the main menu when something was printed; a
// cancelled print dialog or a failed job leaves the screen as it is.
void PrintAndReturn(KalvScreen& screen, const std::function<void(Printer&)>& job);

// The back-end of a printer of the print dialog (which may itself print to
// a PDF file); it owns the printer.
class QPrinterBackend : public PagedBackend {
 public:
  explicit QPrinterBackend(std::unique_ptr<QPrinter> printer);
  std::string outputFile() const override;

 protected:
  void setCopies(int copies) override;

 private:
  QPrinter* printer_;
};

}  // namespace kalv
