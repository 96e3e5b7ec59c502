#include "data/print/PrinterSource.h"

#include <QPrintDialog>
#include <QPrinter>

#include "data/print/PagedBackend.h"

namespace kalv {

namespace {

std::unique_ptr<Printer> fromPrintDialog(QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::Letter));
  QPrintDialog dialog(printer.get(), parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  QPrinter* raw = printer.get();
  return std::make_unique<Printer>(std::make_unique<PagedBackend>(std::move(printer), raw));
}

PrinterSource& currentSource() {
  static PrinterSource source;
  return source;
}

}  // namespace

std::unique_ptr<Printer> ChoosePrinter(QWidget* parent) {
  if (currentSource()) return currentSource()(parent);
  return fromPrintDialog(parent);
}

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

RecordingPrinters::~RecordingPrinters() { SetPrinterSource({}); }

const PrintRecord& RecordingPrinters::last() const {
  static const PrintRecord kEmpty;
  return runs.empty() ? kEmpty : *runs.back();
}

}  // namespace kalv
