/*
 * Each override first runs show, which blocks in a nested event loop until the window closes, then
 * passes the call to the base class to record and answer. While whileOpen runs, the scripted
 * answer is therefore still queued.
 */
#include "WindowedDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Win1252.h"

namespace kalv::test {

void WindowedDialogs::show(const char* kind, const std::string& text) {
  QDialog box(QApplication::activeWindow());
  box.setObjectName("WindowedDialog");
  box.setWindowTitle(kProgramTitle);
  box.setModal(true);
  auto* label = new QLabel(toQt(text), &box);
  label->setWordWrap(true);
  (new QVBoxLayout(&box))->addWidget(label);
  const QDeadlineTimer deadline(waitMs);
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    if (isActive(&box)) {
      // Stopping first matters if whileOpen processes events: another tick would enter this branch
      // again and count the dialog twice.
      poll.stop();
      ++opened;
      if (whileOpen) whileOpen(text);
      box.accept();
    } else if (deadline.hasExpired()) {
      poll.stop();
      ADD_FAILURE() << "the " << kind << " \"" << text.substr(0, 60) << "\" did not become the active window within "
                    << waitMs << " ms";
      // Accept and reject both just end exec, whose result is dropped, so the script still answers
      // after a timeout.
      box.reject();
    }
  });
  poll.start();
  box.exec();
}

void WindowedDialogs::message(const std::string& text, Icon icon) {
  // The base call comes second, so whileShown runs after whileOpen, with the window already
  // closed.
  show("message", text);
  ScriptedDialogs::message(text, icon);
}

bool WindowedDialogs::askYesNo(const std::string& text, Icon icon) {
  show("question", text);
  return ScriptedDialogs::askYesNo(text, icon);
}

std::optional<std::string> WindowedDialogs::inputText(const std::string& prompt, const std::string& initial) {
  show("input box", prompt);
  return ScriptedDialogs::inputText(prompt, initial);
}

// File and folder dialogs share the files queue, so answers are scripted in opening order.
std::optional<std::string> WindowedDialogs::openFileName(const std::string& title, const std::string& filter) {
  show("open file dialog", title);
  return ScriptedDialogs::openFileName(title, filter);
}

std::optional<std::string> WindowedDialogs::saveFileName(const std::string& title, const std::string& filter) {
  show("save file dialog", title);
  return ScriptedDialogs::saveFileName(title, filter);
}

std::optional<std::string> WindowedDialogs::chooseFolder(const std::string& title) {
  show("folder dialog", title);
  return ScriptedDialogs::chooseFolder(title);
}

}  // namespace kalv::test
