#pragma once
// What the standings screens share: the round scan that sets their
// "Thru Round?" default, and the making of their controls.

#include <QString>
#include <functional>
#include <vector>

#include "data/Tournament.h"
#include "printouts/screens/PrintScreenControls.h"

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
}

namespace kalv::results {

// Sets CurrentDivision to 1 when there is one division or it lies outside
// 1-4; then scans rounds 1-9 for the division's first-listed teams:
// CurrentRound becomes the last round with one, ThroughRound the last round
// in which one has first-ballot first-speaker points. With `firstTeamOnly`
// only the lowest-numbered such team of a round is looked at (dropped teams
// included); otherwise every team that is not dropped. Rounds left outside
// 1-9 become 1.
void ScanRounds(Tournament& t, bool firstTeamOnly);

// The "Thru Round?" frames: a RoundFrame whose choice is ThroughRound. A
// click set CurrentRound; it goes back to the round the scan gave.
void ThroughRoundChosen(Tournament& t, int round, Int scannedRound);
void ShowThroughRound(RoundFrame* frame, const Tournament& t);

// Selects the box's whole text whenever it gets the focus.
void SelectAllOnFocus(QLineEdit* box);
// A framed column of check boxes named prefix0, prefix1, ... added to `into`.
std::vector<QCheckBox*> CheckFrame(QWidget* owner, QLayout* into, const char* frameName, const QString& title,
                                   const char* prefix, const std::vector<const char*>& captions);
// A label and a box on one line, added to `into`; the box selects its text on focus.
QLineEdit* LabelledBox(QWidget* owner, QLayout* into, const char* labelName, const char* caption,
                       const char* boxName);


}  // namespace kalv::results
