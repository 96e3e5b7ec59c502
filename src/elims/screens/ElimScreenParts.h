#pragma once
// What the elimination screens build alike: the frame of level buttons
// (index 0 the triple octafinals down to 5 the final), the division buttons
// and the level a screen opens on.

#include <QStringList>

class QButtonGroup;
class QLayout;
class QWidget;

namespace kalv {
struct Tournament;
}

namespace kalv::elims {

// CurrentDivision outside 1-4 becomes 1; the division's first level becomes
// CurrentElimRound; with none, a CurrentElimRound outside 1-6 becomes 3.
void OpenOnFirstElimLevel(Tournament& t);

// A frame of six level buttons prefix0..prefix5 for levels 6 down to 1; the
// button id is the level.
QButtonGroup* ElimLevelFrame(QWidget* owner, QLayout* into, const QString& title, const char* prefix,
                             const QStringList& captions, bool vertical = false);
// A frame of division buttons optDiv0..optDiv3; the button id is the division.
QButtonGroup* ElimDivisionFrame(QWidget* owner, QLayout* into, const QString& title, const QStringList& captions);
// Selects the buttons of CurrentElimRound and CurrentDivision (the others
// cleared) and disables the divisions above DivisionCount (division 1 stays).
void ShowElimChoices(const Tournament& t, QButtonGroup* levels, QButtonGroup* divisions);

}  // namespace kalv::elims
