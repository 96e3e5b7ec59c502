#include "PdfText.h"

#include <QProcess>
#include <QStandardPaths>

std::string PdfText(const std::string& pdf) {
  QProcess proc;
  proc.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return {};
  return QString::fromUtf8(proc.readAllStandardOutput()).toStdString();
}

bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }
