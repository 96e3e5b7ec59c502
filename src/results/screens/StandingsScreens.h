#pragma once
// What the standings screens share: the making of their controls (the round
// scan that sets their "Thru Round?" default is in StandingsLines).

#include <QString>
#include <functional>
#include <vector>

#include "data/Tournament.h"
#include "printouts/screens/PrintScreenControls.h"
#include "results/StandingsLines.h"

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
class RoundFrame;
}  // namespace kalv

namespace kalv::results {

// The "Thru Round?" frames: a RoundFrame whose choice is ThroughRound (the
// round scan and the choice itself are in StandingsLines).
void ShowThroughRound(RoundFrame* frame, const Tournament& t);

// Selects the box's whole text whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);
// A framed column of check boxes named prefix0, prefix1, ... added to `into`.
std::vector<QCheckBox*> CheckFrame(QWidget* owner, QLayout* into, const char* frameName, const QString& title,
                                   const char* prefix, const std::vector<const char*>& captions);
// A label and a box on one line, added to `into`; the box selects its text on focus.
QLineEdit* LabelledBox(QWidget* owner, QLayout* into, const char* labelName, const char* caption, const char* boxName);

}  // namespace kalv::results
