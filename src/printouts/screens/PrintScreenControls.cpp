/*
 * Builds the framed groups of controls that the print screens share, and brings the tournament's
 * current round and division back into range. Each builder parents its frame to `owner`, adds it
 * to the caller's layout and hands back plain pointers to the controls inside. Qt's parent tree
 * owns those widgets, so callers must neither delete them nor use them once the owner is gone. The
 * builders set no starting values and connect no signals; that is left to the calling screen.
 */
#include "printouts/screens/PrintScreenControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"

namespace kalv {

StartTimeBoxes StartTimeFrame(QWidget* owner, QLayout* into, bool flightC) {
  auto* start = new QGroupBox(CaptionText("Start Time?"), owner);
  auto* lay = new QGridLayout(start);
  StartTimeBoxes boxes{Box(start, "txtStartTime"), Box(start, "txtStartTimeB"),
                       flightC ? Box(start, "txtStartTimeC") : nullptr};
  lay->addWidget(boxes.a, 0, 0, 1, 2);
  lay->addWidget(new QLabel("Flight B Start Time (if applicable):", start), 1, 0);
  lay->addWidget(boxes.b, 1, 1);
  if (flightC) {
    lay->addWidget(new QLabel("Flight C Start Time (if applicable):", start), 2, 0);
    lay->addWidget(boxes.c, 2, 1);
  }
  into->addWidget(start);
  return boxes;
}

namespace {

QSlider* LabelPositionSlider(QWidget* owner, QLayout* into, const char* frame, const char* name, Qt::Orientation o) {
  auto* box = new QGroupBox(CaptionText(frame), owner);
  auto* lay = new QVBoxLayout(box);
  auto* s = new QSlider(o, box);
  s->setObjectName(name);
  s->setRange(0, 10);
  s->setSingleStep(1);
  s->setPageStep(5);
  s->setTickPosition(o == Qt::Vertical ? QSlider::TicksRight : QSlider::TicksBelow);
  lay->addWidget(s);
  into->addWidget(box);
  return s;
}

}  // namespace

LabelPositionControls LabelPositionFrame(QWidget* owner, QLayout* into, const char* restoreCaption) {
  auto* position = new QGroupBox(owner);
  auto* positionLay = new QGridLayout(position);
  auto* note = new QLabel(
      "Are your labels printing in the wrong location?  Try changing the horizontal or vertical position bars "
      "below to fix the problem.",
      position);
  note->setObjectName("Label4");
  note->setWordWrap(true);
  positionLay->addWidget(note, 0, 0, 1, 2);
  // The row has no parent until addLayout below hands it to the grid. It can be filled earlier
  // because each slider's group box already has `position` as its parent.
  auto* sliders = new QHBoxLayout;
  LabelPositionControls c{};
  c.vertical = LabelPositionSlider(position, sliders, "Vertical Position", "Slider1", Qt::Vertical);
  c.horizontal = LabelPositionSlider(position, sliders, "Horizontal Position", "Slider2", Qt::Horizontal);
  positionLay->addLayout(sliders, 1, 0, 1, 2);
  c.restore = Button(position, "cmdRestoreDefaults", restoreCaption);
  positionLay->addWidget(c.restore, 2, 0, 1, 2);
  into->addWidget(position);
  return c;
}

std::pair<QLineEdit*, QLineEdit*> RangeFrame(QWidget* owner, QLayout* into, const QString& title) {
  auto* range = new QGroupBox(CaptionText(title), owner);
  auto* lay = new QGridLayout(range);
  std::pair<QLineEdit*, QLineEdit*> boxes{Box(range, "txtRange0"), Box(range, "txtRange1")};
  lay->addWidget(new QLabel("Start At:", range), 0, 0);
  lay->addWidget(boxes.first, 0, 1);
  lay->addWidget(new QLabel("End At:", range), 1, 0);
  lay->addWidget(boxes.second, 1, 1);
  into->addWidget(range);
  return boxes;
}

void OpenOnRoundAndDivision(Tournament& t) {
  // This writes to the tournament itself, so later readers see the corrected round: 0 or 10
  // becomes 1.
  if (t.CurrentRound < 1 || t.CurrentRound > kMaxRound) t.CurrentRound = 1;
  // With one division, any stored number becomes 1. So does 0, the value the contestant list
  // screen stores for ALL.
  if (t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision || t.DivisionCount == 1) t.CurrentDivision = 1;
}

QPlainTextEdit* MessageFrame(QWidget* owner, QLayout* into, const QString& title, const char* name, int lines) {
  auto* frame = new QGroupBox(CaptionText(title), owner);
  auto* lay = new QVBoxLayout(frame);
  auto* box = new QPlainTextEdit(frame);
  box->setObjectName(name);
  // The 12 extra pixels are added once, not per line: with a line spacing of 15, four lines give
  // 15 * 4 + 12 = 72.
  box->setFixedHeight(static_cast<int>(box->fontMetrics().lineSpacing()) * lines + 12);
  lay->addWidget(box);
  into->addWidget(frame);
  return box;
}

std::string MessageBoxText(const QPlainTextEdit* box) { return LinesText(box->toPlainText()); }

// Works only on boxes that have this object installed as event filter. Selecting is put off until
// the event loop runs again, because the box's own handling of the focus event or mouse click
// could otherwise drop the selection. Passing `box` as context cancels the call if the box is
// destroyed first, and returning false lets the event reach the box as usual.
bool SelectOnFocus::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
  return false;
}

}  // namespace kalv
