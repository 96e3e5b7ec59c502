#pragma once
// Controls the print screens build alike (the start time, label position,
// range and message frames), and boxes that select their whole text when
// they get the focus. The named boxes and buttons and the option frames
// are the screen kit's (data/ScreenKit.h).

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "data/print/screens/PrintDialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace kalv {

class KalvScreen;
class Printer;
struct Tournament;

// The id of the "ALL" button of a division frame whose four division
// buttons take ids 0-3, and of one whose buttons take ids 1-4.
constexpr int kAllAfterDivisionIds0 = 4;
constexpr int kAllAfterDivisionIds1 = 5;

// The "Start Time?" frame: txtStartTime and the flight B and C boxes (c is
// nullptr without flight C).
struct StartTimeBoxes {
  QLineEdit *a, *b, *c;
};
StartTimeBoxes StartTimeFrame(QWidget* owner, QLayout* into, bool flightC = true);
// The label position frame: the note Label4, the sliders Slider1 (vertical)
// and Slider2 (horizontal), 0-10, and the button cmdRestoreDefaults.
struct LabelPositionControls {
  QSlider *vertical, *horizontal;
  QPushButton* restore;
};
LabelPositionControls LabelPositionFrame(QWidget* owner, QLayout* into, const char* restoreCaption);
// A framed pair of boxes txtRange0 ("Start At:") and txtRange1 ("End At:").
std::pair<QLineEdit*, QLineEdit*> RangeFrame(QWidget* owner, QLayout* into, const QString& title);

// The round and division a print screen opens on: a round outside 1-9 and a
// division outside 1-4 (or any in a one-division tournament) become 1.
void OpenOnRoundAndDivision(Tournament& t);

// A framed message box `name` of `lines` lines, added to `into`.
QPlainTextEdit* MessageFrame(QWidget* owner, QLayout* into, const QString& title, const char* name, int lines);
// The text of a message box as the data files keep it: lines ended by CR LF.
std::string MessageBoxText(const QPlainTextEdit* box);

// Selects a box's whole text when it gets the focus.
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace kalv
