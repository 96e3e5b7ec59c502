#include "data/print/screens/PrintDialog.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include "data/Dialogs.h"
#include "data/RecordFile.h"
#include "data/screens/Screen.h"
#include "data/Win1252.h"

namespace kalv {

namespace {

// The printout's name: the caption of the screen that prints, without a
// leading "Print " and without the characters a file name cannot hold.
QString PrintDialogDocName(const QWidget* parent) {
  QString name = parent ? parent->window()->windowTitle().trimmed() : QString();
  if (name.startsWith(QStringLiteral("Print "), Qt::CaseInsensitive)) name = name.mid(6);
  for (QChar& c : name)
    if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = u' ';
  name = name.simplified();
  return name.isEmpty() ? QStringLiteral("Printout") : name;
}

// The folder the program started in, AppFolder.
QString PrintDialogFolder(QWidget* parent) {
  auto* screen = parent ? dynamic_cast<KalvScreen*>(parent->window()) : nullptr;
  if (screen && !screen->t().AppFolder.empty()) return toQt(screen->t().AppFolder);
  return QDir::currentPath();
}

// The dialog offers its PDF file in the program's folder, named after the
// printout. Naming the file makes the printer a PDF printer; it is set back
// to the system's printer, so that the dialog still opens on that printer
// when there is one (and the file is forgotten unless the PDF is chosen).
void OfferPdfFileInDialog(QPrinter& printer, QWidget* parent) {
  const QString name = PrintDialogDocName(parent);
  printer.setDocName(name);
  printer.setOutputFileName(QDir(PrintDialogFolder(parent)).filePath(name + QStringLiteral(".pdf")));
  printer.setOutputFormat(QPrinter::NativeFormat);
}

std::unique_ptr<Printer> fromPrintDialog(QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageSize(QPageSize(QPageSize::Letter));
  OfferPdfFileInDialog(*printer, parent);
  QPrintDialog dialog(printer.get(), parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<Printer>(std::make_unique<QPrinterBackend>(std::move(printer)));
}

}  // namespace

QPrinterBackend::QPrinterBackend(std::unique_ptr<QPrinter> printer)
    : PagedBackend(std::move(printer)), printer_(static_cast<QPrinter*>(device())) {}

void QPrinterBackend::setCopies(int copies) { printer_->setCopyCount(copies); }

std::string QPrinterBackend::outputFile() const {
  if (printer_->outputFormat() == QPrinter::PdfFormat)
    return QFile::encodeName(printer_->outputFileName()).toStdString();
  return PagedBackend::outputFile();
}

std::unique_ptr<Printer> ChoosePrinter(QWidget* parent) {
  if (PrinterSource source = CurrentPrinterSource()) return source(parent);
  return fromPrintDialog(parent);
}

namespace {

// Ends the printer's job and tells whether it printed: a job whose device
// could not be opened printed nothing, and that is said.
bool EndPrintJob(Printer& printer, DialogService& dialogs) {
  // The whole job is written (a PDF file to its end) before it is flushed.
  const bool taken = printer.finishJob();
  const std::string file = printer.outputFile();
  bool failed = printer.failed() || (!taken && !file.empty());
  if (!failed && !file.empty()) {
    // A PDF file is on its disk before the job is done.
    try {
      flushWrittenFile(file);
    } catch (const FileError&) { failed = true; }
  }
  if (!failed) return true;
  if (file.empty()) dialogs.message("The printer could not be opened.  Nothing was printed.", Icon::Critical);
  else
    dialogs.pathMessage(
        PathMessage().text("The printout could not be written to the file ").path(file).text(".  Nothing was printed."),
        Icon::Critical);
  return false;
}

}  // namespace

bool PrintOnChosenPrinter(KalvScreen& screen, const std::function<void(Printer&)>& job) {
  bool printed = false;
  screen.guarded([&] {
    std::unique_ptr<Printer> printer = ChoosePrinter(&screen);
    if (!printer) return;
    job(*printer);
    printed = EndPrintJob(*printer, screen.dialogs());
  });
  return printed;
}

void PrintAndReturn(KalvScreen& screen, const std::function<void(Printer&)>& job) {
  if (PrintOnChosenPrinter(screen, job)) screen.returnToMenu();
}

}  // namespace kalv
