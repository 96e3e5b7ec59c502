#pragma once
// What the elimination screens build alike: the frame of level buttons
// (index 0 the triple octafinals down to 5 the final), the division buttons
// and the level a screen opens on.

#include <QStringList>

#include "elims/ElimPanelEngine.h"

class QButtonGroup;
class QLayout;
class QLineEdit;
class QWidget;

namespace kalv {
struct Tournament;
class DialogService;
}  // namespace kalv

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

// A room typed key by key into a room box of an elimination screen that
// another debate holds (ElimRoomHeld, TypeElimRoom, TypeTripleRoom): not
// taken at the key, it waits until the number is whole (three characters,
// or Enter) or the box is left for another control of the screen, and then
// the operator is asked.
class HeldElimRoom {
 public:
  // A key released in `box` of `debate`, the typing's `held` (room 0 when
  // the number names no held room): whether to ask now.
  bool key(QLineEdit* box, int debate, const ElimRoomHeld& held, bool enter);
  // Whether a question waits for `box`.
  bool waitsIn(const QLineEdit* box) const { return box_ == box && held_.room != 0; }
  // Asks the waiting question; Yes gives the debate the room. Whether it did.
  bool ask(DialogService& dialogs, Tournament& t, int level, int division);
  // A question no more waits (the screen shown afresh).
  void clear() { *this = {}; }

 private:
  QLineEdit* box_ = nullptr;
  int debate_ = 0;
  ElimRoomHeld held_;
};

}  // namespace kalv::elims
