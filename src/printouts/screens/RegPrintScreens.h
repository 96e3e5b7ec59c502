#pragma once
// The registration printout screens of the "Forms" menu. They share one
// frame: the printer setup check box, the button back to the main menu, and
// the print run that asks for a printer, prints one document, ends it and
// returns to the main menu.

#include <QStringList>
#include <functional>

#include "data/screens/Screen.h"
#include "data/print/Printer.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace kalv {

class RegistrationPrintScreen : public KalvScreen {
 public:
  // `promptCaption` null: the screen has no printer setup check box.
  RegistrationPrintScreen(Session& s, std::string name, const std::string& caption, const char* menuCaption,
                          const char* promptCaption);

 protected:
  // A button at the foot of the screen, four to a row, so that the screen
  // fits the desktop however many buttons it has.
  QPushButton* footButton(const char* name, const char* caption);
  // A button that starts a print run of `job`.
  QPushButton* printButton(const char* name, const char* caption, std::function<void(Printer&)> job);
  // A check box added to `into`.
  QCheckBox* checkBox(QVBoxLayout* into, const char* name, const char* caption);
  // A labelled range box.
  QLineEdit* rangeBox(QVBoxLayout* into, const char* name, const char* label);
  // One print run: asks for a printer (the print dialog; Cancel leaves the
  // screen as it is), prints the job in portrait, ends the document and
  // returns to the main menu. A file the job cannot write is reported with
  // its name and the screen stays.
  void printRun(const std::function<void(Printer&)>& job);

  QVBoxLayout* body_ = nullptr;
  QGridLayout* foot_ = nullptr;
  int footCount_ = 0;
  QCheckBox* prompt_ = nullptr;
};

// Sets an option of an exclusive group on or off without a click.
void SetRegOption(QButtonGroup* g, int id, bool on);

}  // namespace kalv
