/*
 * Builds a one-column form of a warning, a text box, a button that starts an action, a button back
 * to the menu and a list of explanatory labels. The shared base class makes the widgets and
 * handles both buttons, while the two derived screens pass in only their texts and the function to
 * run. A click on the first button reads the box, hands the text with the tournament and the
 * dialogs to that function, and then goes back to the menu. The screen does not compare the text
 * with "proceed" itself; it passes on what was typed.
 */
#include "entry/screens/LeagueScreens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "entry/LeagueActivation.h"

namespace kalv {

namespace {
// Both screens show this paragraph under index 2, so a change here alters both.
constexpr const char* kActivationExplained =
    "If you are using the Kestmoore UDL option, all contestants and judges as entered are treated as deActivated, "
    "meaning that none of them will compete unless a check mark is placed beside the contestant name or judge name "
    "on the Tabular Entry screen. You will only see these check marks if you have selected the Kestmoore UDL option "
    "on the first Tournament Setup screen.";
}  // namespace

// Widgets appear in the order they are added to the layout. Each has the screen as its parent, so
// Qt deletes them with it and nothing here frees them.
LeagueScreen::LeagueScreen(Session& s, const std::string& name, const std::string& caption, const char* warning,
                           const char* proceedCaption, const std::vector<std::pair<int, const char*>>& explanation,
                           Action action)
    : KalvScreen(s, name, caption), action_(std::move(action)) {
  auto* lay = new QVBoxLayout(this);
  auto* label2 = new QLabel(warning, this);
  label2->setObjectName("Label2");
  label2->setWordWrap(true);
  lay->addWidget(label2);
  // The only widget kept in a member, because proceed() reads it after the constructor has ended.
  txtProceed_ = new QLineEdit(this);
  txtProceed_->setObjectName("txtProceed");
  lay->addWidget(txtProceed_);
  auto* command1 = new QPushButton(proceedCaption, this);
  command1->setObjectName("Command1");
  connect(command1, &QPushButton::clicked, this, [this] { proceed(); });
  lay->addWidget(command1);
  auto* menu = new QPushButton("Cancel And Return to Main Menu", this);
  menu->setObjectName("cmdMainMenu");
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  lay->addWidget(menu);
  // The order of the list decides the place on the screen, and the number goes only into the
  // object name. With the indexes 0, 2, 1, 3, 4 of the first screen, Label3(2) stands directly
  // below Label3(0).
  for (auto [index, text] : explanation) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QStringLiteral("Label3(%1)").arg(index));
    l->setWordWrap(true);
    lay->addWidget(l);
  }
  // The stretch takes up spare height at the bottom, so the rows above stay together at the top.
  lay->addStretch(1);
}

// The text is read before the action starts, and an empty box gives an empty string. The return to
// the menu does not depend on a result, since the action type returns nothing.
void LeagueScreen::proceed() {
  std::string typed = fromQt(txtProceed_->text());
  guarded([&] { action_(t(), dialogs(), typed); });
  returnToMenu();
}

// Passes DeactivateAllEntrants as the action, and five explanation rows.
frm1ReadDUV::frm1ReadDUV(Session& s)
    : LeagueScreen(
          s, "frm1ReadDUV", "DeActivate All Contestants Using the Kestmoore UDL Process",
          "WARNING: If you proceed with this process, you will deActivate all contestants and judges entered in your "
          "tournament.  In order to proceed, you must type the word 'proceed' in the box below.",
          "Proceed With DeActivated ALL Contestants and Judges",
          {{0, "Explanation of the DeActivation Process:"},
           {2, kActivationExplained},
           {1,
            "You would click the above button ONLY if you are testing the system and/or you wish to return all "
            "entered contestants to the beginning default (where all contestants are deActivated)."},
           {3,
            "Once your registration process is completed, you should select the second option from the Kestmoore "
            "UDL menu to erase all contesants that have not been re-Activated by clicking the check mark on the "
            "Tabular Entry screen."},
           {4,
            "NOTE: Clicking the above button is NOT normally necessary in that the DEFAULT is that all contestants "
            "and judges entered are deActivated until the check mark is clicked on the Tabular Entry screen."}},
          DeactivateAllEntrants) {}

// Same form with EraseDeactivatedEntrants as the action and three explanation rows.
frm1SaveDUV::frm1SaveDUV(Session& s)
    : LeagueScreen(
          s, "frm1SaveDUV", "Erase All DeActivated Entrants",
          "WARNING: If you proceed, you will erase all pre-entered contestants that have not been activated at "
          "registration. To proceed, you must type 'proceed' in the edit box.",
          "Proceed With Erasure of All Non-Activated Contestants and Judges",
          {{0, "Explanation of the Kestmoore UDL Deactivation system:"},
           {2, kActivationExplained},
           {1,
            "You would click the above button ONLY if you have completed registration and you are now wish to "
            "eliminate from competition ALL contestants and judges that were not re-activated at registration. By "
            "clicking the above button (and typing 'proceed' in the edit box) you will permanently erase all of "
            "the entries that were not re-activated during registration."}},
          EraseDeactivatedEntrants) {}

KALV_REGISTER_SCREEN(frm1ReadDUV)
KALV_REGISTER_SCREEN(frm1SaveDUV)

}  // namespace kalv
