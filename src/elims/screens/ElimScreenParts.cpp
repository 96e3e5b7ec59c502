/*
 * Settles which elimination level and division a screen stands on, builds the buttons that choose
 * them, and holds back a typed room that another debate has. The tournament's CurrentDivision and
 * CurrentElimRound are the shared state, and the buttons are drawn from them. For a held room,
 * key() stores the question and says whether it is due; ask() puts it and moves the room on Yes.
 */
#include "elims/screens/ElimScreenParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "data/Dialogs.h"
#include "data/screens/ScreenKit.h"
#include "data/Tournament.h"
#include "elims/ElimBracket.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv::elims {

void OpenOnFirstElimLevel(Tournament& t) {
  // The division is put in range first, because the search for its first level depends on it.
  if (t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) t.CurrentDivision = 1;
  const int first = FirstElimLevel(t, t.CurrentDivision);
  if (first != 0) t.CurrentElimRound = static_cast<Int>(first);
  if (t.CurrentElimRound < 1 || t.CurrentElimRound > kMaxElimLevel) t.CurrentElimRound = 3;
}

QButtonGroup* ElimLevelFrame(QWidget* owner, QLayout* into, const QString& title, const char* prefix,
                             const QStringList& captions, bool vertical) {
  // The ids start in caption order and are then mirrored: button 5 becomes 6 - 5 = 1, the final.
  QButtonGroup* g = OptionFrame(owner, into, title, QString(prefix) + "%1", captions, {.column = vertical});
  // Ids are levels: button 0 is level 6.
  for (QAbstractButton* b : g->buttons()) g->setId(b, kMaxElimLevel - g->id(b));
  return g;
}

QButtonGroup* ElimDivisionFrame(QWidget* owner, QLayout* into, const QString& title, const QStringList& captions) {
  return OptionFrame(owner, into, title, "optDiv%1", captions, {.idOffset = 1});
}

void ShowElimChoices(const Tournament& t, QButtonGroup* levels, QButtonGroup* divisions) {
  if (levels) SetOption(levels, t.CurrentElimRound, true);
  if (divisions) {
    SetOption(divisions, t.CurrentDivision, true);
    for (int d = 2; d <= kMaxDivision; ++d)
      if (QAbstractButton* b = divisions->button(d)) b->setEnabled(t.DivisionCount >= d);
  }
}

// Stored even with room 0, so a newer key replaces an older question. "12" waits, "123" or Enter
// asks.
bool HeldElimRoom::key(QLineEdit* box, int debate, const ElimRoomHeld& held, bool enter) {
  box_ = box;
  debate_ = debate;
  held_ = held;
  return held_.room != 0 && (enter || box->text().size() > 2);
}

bool HeldElimRoom::ask(DialogService& dialogs, Tournament& t, int level, int division) {
  // Copied and cleared before the dialog opens, so waitsIn() is already false while it shows and
  // the question cannot be put twice. A No drops it too.
  const HeldElimRoom waiting = *this;
  clear();
  if (waiting.held_.room == 0 || !dialogs.askYesNo(waiting.held_.question, Icon::Question)) return false;
  TakeElimRoom(t, level, division, waiting.debate_, waiting.held_.room);
  return true;
}

}  // namespace kalv::elims
