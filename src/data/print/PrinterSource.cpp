/*
 * Keeps the program's one current source of printers, and a recorder that makes itself that source
 * while it lives.
 */
#include "data/print/PrinterSource.h"

namespace kalv {

namespace {

PrinterSource& currentSource() {
  static PrinterSource source;
  return source;
}

}  // namespace

void SetPrinterSource(PrinterSource source) { currentSource() = std::move(source); }

PrinterSource CurrentPrinterSource() { return currentSource(); }

RecordingPrinters::RecordingPrinters() {
  SetPrinterSource([this](QWidget*) -> std::unique_ptr<Printer> {
    ++asked;
    if (cancel) return nullptr;
    std::shared_ptr<PrintRecord> record;
    auto printer = MakeRecordingPrinter(&record);
    runs.push_back(record);
    return printer;
  });
}

// The installed function holds this object's address, so it must go first; an earlier source is
// not brought back.
RecordingPrinters::~RecordingPrinters() { SetPrinterSource({}); }

const PrintRecord& RecordingPrinters::last() const {
  static const PrintRecord kEmpty;
  return runs.empty() ? kEmpty : *runs.back();
}

}  // namespace kalv
