#pragma once
// Where a printout gets its printer. In the program that is the print dialog
// (the printer setup of the system: a printer, or a PDF file; see
// data/print/screens/PrintDialog.h); Cancel there is an ordinary outcome and
// the printout then prints nothing. Tests put a recording source in its place.

#include <functional>
#include <memory>
#include <vector>

#include "data/print/Printer.h"
#include "data/print/RecordingBackend.h"

class QWidget;

namespace kalv {

// Returns nullptr when the operator cancels.
using PrinterSource = std::function<std::unique_ptr<Printer>(QWidget* parent)>;

// Installs a source; an empty one restores the print dialog.
void SetPrinterSource(PrinterSource source);
// The source installed now (empty while the print dialog is used).
PrinterSource CurrentPrinterSource();

// For tests: while it lives, ChoosePrinter hands out recording printers (or
// cancels, while `cancel` is set) and keeps the record of each print run.
class RecordingPrinters {
 public:
  RecordingPrinters();
  ~RecordingPrinters();
  RecordingPrinters(const RecordingPrinters&) = delete;
  RecordingPrinters& operator=(const RecordingPrinters&) = delete;

  bool cancel = false;
  int asked = 0;                                   // times a printer was asked for
  std::vector<std::shared_ptr<PrintRecord>> runs;  // one per printer handed out
  // The record of the last print run (an empty record when there was none).
  const PrintRecord& last() const;
};

}  // namespace kalv
