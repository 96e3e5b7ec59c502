/*
 * Asks the operator through modal Qt boxes, each placed over whatever window of the program is
 * active when it opens. Messages go through one helper, while questions, text input and file
 * choices return their answer once the dialog closes. A cancelled input or file dialog comes back
 * as an empty optional. Two text forms are in play: wording and typed input pass through toQt and
 * fromQt, while chosen paths are returned as UTF-8, so the two must not be mixed.
 */
#include "data/screens/QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdlib>

#include "data/Win1252.h"

namespace kalv {

namespace {
QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

void showMessage(const QString& text, Icon icon) {
  // The active window as parent keeps the box above the screen that raised it; exec returns only
  // once the box is closed.
  QMessageBox box(qtIcon(icon), kProgramTitle, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}
}  // namespace

void QtDialogService::message(const std::string& text, Icon icon) { showMessage(toQt(text), icon); }

void QtDialogService::pathMessage(const PathMessage& m, Icon icon) {
  QString text;
  // Each piece is converted on its own, because a path and the wording around it are held in
  // different forms; joining them first would lose which is which.
  for (const PathMessage::Piece& p : m.pieces()) text += p.isPath ? pathToQt(p.text) : toQt(p.text);
  showMessage(text, icon);
}

bool QtDialogService::askYesNo(const std::string& text, Icon icon) {
  QMessageBox box(qtIcon(icon), kProgramTitle, toQt(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  // Anything but Yes counts as no, so closing the box with Escape also gives false.
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogService::inputText(const std::string& prompt, const std::string& initial) {
  bool ok = false;
  QString s = QInputDialog::getText(QApplication::activeWindow(), kProgramTitle, toQt(prompt), QLineEdit::Normal,
                                    toQt(initial), &ok);
  // The flag, not the text, tells a cancel: OK on an empty box returns an empty string, not
  // nullopt.
  if (!ok) return std::nullopt;
  return fromQt(s);
}

std::optional<std::string> QtDialogService::openFileName(const std::string& title, const std::string& filter) {
  QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), toQt(title), QString(), toQt(filter));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> QtDialogService::openFileIn(const std::string& title, const std::string& filter,
                                                       const std::string& folder) {
  // The starting folder is read as UTF-8, the form in which the choosers here return their paths.
  QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), toQt(title), QString::fromStdString(folder),
                                           toQt(filter));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> QtDialogService::saveFileName(const std::string& title, const std::string& filter) {
  QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), toQt(title), QString(), toQt(filter));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> QtDialogService::saveFileOffered(const std::string& title, const std::string& filter,
                                                            const std::string& offeredName) {
  // The dialog does not ask before an existing file is chosen, unlike saveFileName, so the path
  // returned may name a file that already exists.
  QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), toQt(title), toQt(offeredName), toQt(filter),
                                           nullptr, QFileDialog::DontConfirmOverwrite);
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> QtDialogService::chooseFolder(const std::string& title) {
  QString f = QFileDialog::getExistingDirectory(QApplication::activeWindow(), toQt(title));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

// Exit runs the destructors of static objects but does not unwind the stack, so local objects of
// the callers are not destroyed.
void QtDialogService::endProgram() { std::exit(0); }

}  // namespace kalv
