/*
 * Sends print runs to PDF files and reads such files back as text. PdfPrinters and
 * UnopenablePrinters each replace the global printer source while they live and count the requests
 * in asked. After a run, lastPages passes the newest file through pdftotext and splits the output
 * into pages.
 */
#include "PdfText.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>

#include "data/print/screens/PrintDialog.h"

std::string PdfText(const std::string& pdf) {
  QProcess proc;
  proc.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  // Covers a tool that does not start or takes longer than 30 seconds, as well as one that returns
  // an error.
  if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return {};
  return QString::fromUtf8(proc.readAllStandardOutput()).toStdString();
}

bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

std::vector<std::string> PdfPages(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', from)) {
    pages.push_back(text.substr(from, ff - from));
    from = ff + 1;
  }
  // Text after the last form feed is a page if it holds more than spaces and newlines: "a\fb\f\n"
  // gives two pages, "a\fb" also two.
  if (text.find_first_not_of(" \n", from) != std::string::npos) pages.push_back(text.substr(from));
  return pages;
}

namespace kalv::test {

PdfPrinters::PdfPrinters(std::string folder) : folder_(std::move(folder)), before_(CurrentPrinterSource()) {
  std::filesystem::create_directories(folder_);
  // The source keeps a pointer to this object, so it must be replaced before the object is gone;
  // the destructor does that. When several such objects are nested, they have to end in reverse
  // order.
  SetPrinterSource([this](QWidget*) -> std::unique_ptr<Printer> {
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setPageSize(QPageSize(QPageSize::Letter));
    device->setOutputFormat(QPrinter::PdfFormat);
    // Counting comes first, so the first request writes run1.pdf and path(asked) names the newest
    // file.
    device->setOutputFileName(QString::fromStdString(path(++asked)));
    return std::make_unique<Printer>(std::make_unique<QPrinterBackend>(std::move(device)));
  });
}

PdfPrinters::~PdfPrinters() { SetPrinterSource(before_); }

std::string PdfPrinters::path(int run) const { return folder_ + "/run" + std::to_string(run) + ".pdf"; }

std::vector<std::string> PdfPrinters::lastPages() const { return PdfPages(PdfText(path(asked))); }

UnopenablePrinters::UnopenablePrinters(const std::string& folder)
    : path_(folder + "/no such folder/printout.pdf"), before_(CurrentPrinterSource()) {
  SetPrinterSource([this](QWidget*) -> std::unique_ptr<Printer> {
    ++asked;
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setPageSize(QPageSize(QPageSize::Letter));
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(QString::fromStdString(path_));
    return std::make_unique<Printer>(std::make_unique<QPrinterBackend>(std::move(device)));
  });
}

UnopenablePrinters::~UnopenablePrinters() { SetPrinterSource(before_); }

::testing::AssertionResult UnopenablePrinters::reported(const ScriptedDialogs& dialogs, std::size_t shownBefore) const {
  // Exactly one new message is accepted; none or two fail.
  if (dialogs.messages.size() != shownBefore + 1)
    return ::testing::AssertionFailure() << dialogs.messages.size() - shownBefore << " messages shown";
  const std::string& text = dialogs.lastText();
  if (text.find(path_) == std::string::npos || text.find("Nothing was printed") == std::string::npos)
    return ::testing::AssertionFailure() << "the message reads: " << text;
  return ::testing::AssertionSuccess();
}

}  // namespace kalv::test
