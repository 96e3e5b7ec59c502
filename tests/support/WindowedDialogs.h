#pragma once
// The scripted dialogs shown as windows, as the program shows its message
// boxes, questions and file dialogs: each is a modal window over the active
// window, and it takes the activation from the screen beneath it as the
// program's own do. It stays open until it is the active window (as
// `isActive` tells) and `whileOpen` has looked at what the operator leaves
// behind a dialog not answered yet (the files, the screen); then it closes
// and is answered from the script of ScriptedDialogs.

#include <QWidget>

#include <functional>
#include <string>

#include "Support.h"

namespace kalv::test {

class WindowedDialogs : public ScriptedDialogs {
 public:
  // Runs once each dialog is the active window, with the dialog's text.
  std::function<void(const std::string& text)> whileOpen;
  // Whether the dialog's window is the active one: the program's view, or
  // on a desktop also the window manager's and the X input focus.
  std::function<bool(QWidget*)> isActive = [](QWidget* w) { return w->isActiveWindow(); };
  // How long a dialog waits to become the active window before the case fails.
  int waitMs = 30000;
  int opened = 0;  // dialogs that became the active window

  void message(const std::string& text, Icon icon) override;
  bool askYesNo(const std::string& text, Icon icon) override;
  std::optional<std::string> inputText(const std::string& prompt, const std::string& initial) override;
  std::optional<std::string> openFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> saveFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> chooseFolder(const std::string& title) override;

 private:
  // Shows the dialog's window until it is active and `whileOpen` has run.
  void show(const char* kind, const std::string& text);
};

}  // namespace kalv::test
