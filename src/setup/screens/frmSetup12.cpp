/*
 * Lets the user choose how sides are set in elimination rounds: one main method and two
 * sub-choices nested in its frame. The constructor creates the three button groups, connects
 * methodChosen, and then loads the stored choice. From then on methodChosen opens, closes or
 * resets the sub-choices as the main method changes, and buildLines packs the three ids into one
 * settings line.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {
inline constexpr const char* kTraditional =
    "Traditional Method: Teams flip for sides in elims unless they have met in prelims, in which case, they "
    "reverse sides.  This system is in use in most high school and college tournaments.";
inline constexpr const char* kEqualization =
    "Side Equalization Method: (1) if teams met in prelims they switch sides; (2) if teams did not meet in prelims, "
    "but one team has more affirmative rounds in elims than the other team, that team is assigned the negative "
    "side.  This system is in use at some NDT (college) tournaments, though not the national tournament.";

// Wraps a text in its own frame. The label needs word wrap because the texts are longer than one
// line of the screen.
QGroupBox* explanation(const char* frameName, const char* labelName, const char* text) {
  QGroupBox* frame = Frame(nullptr, frameName, "");
  QLabel* label = Label(frame, labelName, text);
  label->setWordWrap(true);
  (new QVBoxLayout(frame))->addWidget(label);
  return frame;
}
}  // namespace

frmSetup12::frmSetup12(Session& s) : SetupScreen(s, 12, kSetupCaptions[12], 0) {
  auto* methodA = Frame(nullptr, "frmMethodA", "Select a method for determining sides");
  auto* layA = new QVBoxLayout(methodA);
  radMethod =
      AddOptions(methodA, layA, "radMethod_%1",
                 {"Traditional Method", "Side Equalization Method", "Computer Assigns Randomly Unless Met Before"});
  auto* methodB = Frame(nullptr, "frmMethodB",
                        "If side equalization is used, how should the first elim round sides be determined?");
  radWho = AddOptions(methodB, new QVBoxLayout(methodB), "radWho_%1",
                      {"Team flip for themselves if a flip is necessary", "Computer will flip"});
  auto* methodC = Frame(nullptr, "frmMethodC",
                        "If side equalization is used, should partial elim rounds count in determining sides?");
  radPartial = AddOptions(methodC, new QVBoxLayout(methodC), "radPartial_%1", {"Count Them", "DO NOT Count Them"});
  // The two sub-choice frames go into the layout of the method frame, below its own three buttons,
  // so they show as part of that choice.
  layA->addWidget(methodB);
  layA->addWidget(methodC);
  body()->addWidget(methodA);
  body()->addWidget(explanation("Frame2", "Label1", kTraditional));
  body()->addWidget(explanation("Frame5", "Label2", kEqualization));
  body()->addStretch(1);

  // A change of method toggles two buttons, one off and one on. Testing for on makes methodChosen
  // run once, with the new id.
  connect(radMethod, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) methodChosen(id);
  });
  // The order matters: checking the method can fire methodChosen, which puts both sub-groups back
  // to button 0 for method 0. The stored who and partial are therefore set after it, and the
  // enabled state last. A stored method 2 opens with its sub-choices enabled.
  ElimSides sides = ReadElimSides(lines());
  radMethod->button(sides.method)->setChecked(true);
  radWho->button(sides.who)->setChecked(true);
  radPartial->button(sides.partial)->setChecked(true);
  for (QButtonGroup* g : {radWho, radPartial})
    for (QAbstractButton* b : g->buttons()) b->setEnabled(sides.method != 0);
}

// Method 1 enables the sub-choices, method 0 resets and disables them, and method 2 leaves them
// alone. Going from 1 to 2 thus keeps them open, while going from 0 to 2 keeps them closed.
void frmSetup12::methodChosen(int method) {
  if (method == 0) {
    radWho->button(0)->setChecked(true);
    radPartial->button(0)->setChecked(true);
  }
  if (method == 2) return;  // the sub-options keep their state
  for (QButtonGroup* g : {radWho, radPartial})
    for (QAbstractButton* b : g->buttons()) b->setEnabled(method == 1);
}

SettingLines frmSetup12::buildLines() {
  ElimSides s;
  // checkedId gives -1 when no button is checked, which becomes method 0. The next two lines also
  // turn anything but 1 into 0.
  s.method = std::max(0, radMethod->checkedId());
  s.who = radWho->checkedId() == 1 ? 1 : 0;
  s.partial = radPartial->checkedId() == 1 ? 1 : 0;
  return {WriteElimSides(s)};
}

KALV_REGISTER_SCREEN(frmSetup12)

}  // namespace kalv
