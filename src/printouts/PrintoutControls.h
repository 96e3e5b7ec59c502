#pragma once
// Controls the printout screens build alike: framed rows of option buttons,
// check boxes and buttons named as the screens name them.

#include <QStringList>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kalv {

class KalvScreen;
class Printer;

// A framed row (or column) of option buttons named prefix0, prefix1, ...
// with ids from `firstId`, added to `into`.
QButtonGroup* OptionFrame(QWidget* owner, QLayout* into, const QString& title, const char* prefix,
                          const QStringList& captions, int firstId, bool vertical = false);
// Sets one option of an exclusive group on (the others off) or off, without a click.
void SetOption(QButtonGroup* g, int id, bool on);
QLineEdit* Box(QWidget* owner, const char* name);
QCheckBox* Check(QWidget* owner, const char* name, const char* caption);
QPushButton* Button(QWidget* owner, const char* name, const char* caption);

// Asks for a printer, runs the job on it and ends the document; the screen
// then returns to the main menu. A cancelled print dialog leaves the screen
// as it is; a failure is reported with the file's name.
void PrintAndReturn(KalvScreen& screen, const std::function<void(Printer&)>& job);

}  // namespace kalv
