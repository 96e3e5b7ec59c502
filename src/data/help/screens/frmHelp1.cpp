/*
 * Shows a fixed table of help texts as a column of titled frames, with a button to leave. The
 * constructor builds everything once from the table and reads nothing from the tournament, so the
 * texts do not change while the screen is open. Entry k of the table fills frame k and label k. A
 * click on the button runs returnToPairing, which unloads the screen and then resets the shared
 * ScreenOpen value.
 */
#include "data/help/screens/frmHelp1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "data/help/screens/HelpStyle.h"

namespace kalv {

// Table order is the order on screen, top to bottom. The size must match Frame1 and Label1,
// because the constructor's loop runs to Frame1.size(); an entry left out would hold null
// pointers.
const std::array<PairingHelpParagraph, 7> kPairingHelp = {{
    {"Why use this program?",
     "This on-screen program gives you complete control of how the bracket will be evened and how the round is "
     "paired."},
    {"Step One: Select a Bracket",
     "Click on the desired bracket with the radio buttons at the right (showing number of losses).  Start with "
     "the zero loss bracket (the top bracket) and move down."},
    {"Step Two: Even the Bracket",
     "Before pairing, you must have an even number of teams in the bracket.  Either use the \"auto-even\" button "
     "or click on the \"Move a team\" buttons and then click the team to move, moving either up or down as you "
     "choose.  Keep moving teams until your bracket is even."},
    {"Step Three: Pair the teams",
     "Do this either by clicking the \"auto pair\" option or pair the whole bracket by clicking first on one team "
     "and then on another team that team should meet.  If you are pairing high-high, work from the top of the "
     "bracket.  If high-low, move top to bottom.  KALV turns red on teams that can't meet."},
    {"Move to the next bracket and continue the same steps.",
     "You will notice that teams turn bold green when they are paired; light blue means they are unpaired.  You "
     "can erase a single pairing by double-clicking on either paired team.  Sides are randomized for you in odd "
     "numbered rounds, regardless of which team you click on first."},
    {"What do the numbers mean?",
     "KALV shows you the team records, the first tie-breaker selected in setup screen, the number of opposition "
     "wins, a \"U\" for any teams previously pulled up, or \"D\" for any teams previously pulled down.  To assign "
     "a \"Bye,\" click the \"Assign Bye\" button and then click the desired team."},
    {"Why are some teams on the right and others on the left?",
     "In even numbered rounds, sides must be constrained.  KALV puts all teams needed an affirmative round on the "
     "left and all teams needing a negative team on the right."},
}};

frmHelp1::frmHelp1(Session& s) : KalvScreen(s, "frmHelp1", "Help Screen") {
  auto* outer = new QVBoxLayout(page());
  for (std::size_t k = 0; k < Frame1.size(); ++k) {
    Frame1[k] = new QGroupBox(CaptionText(toQt(kPairingHelp[k].heading)), this);
    // The index is part of the name: k = 0 gives Frame1_0 and Label1_0, k = 6 gives Frame1_6 and
    // Label1_6.
    Frame1[k]->setObjectName(QStringLiteral("Frame1_%1").arg(k));
    auto* lay = new QVBoxLayout(Frame1[k]);
    // The frame is the label's parent, so Qt deletes the label with it.
    Label1[k] = new QLabel(toQt(kPairingHelp[k].text), Frame1[k]);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    // The texts hold no line breaks, so without wrapping each would be one very long line.
    Label1[k]->setWordWrap(true);
    lay->addWidget(Label1[k]);
    outer->addWidget(Frame1[k]);
  }
  Command1 = new QPushButton("Return to On-Screen Pairing Screen", this);
  Command1->setObjectName("Command1");
  outer->addStretch(1);
  pinBelow(Command1);
  connect(Command1, &QPushButton::clicked, this, [this] { returnToPairing(); });
}

// Names no screen to open, unlike frmHelp's Return. ScreenOpen is cleared only after unload() has
// returned.
void frmHelp1::returnToPairing() {
  unload();
  t().ScreenOpen = 0;
}

KALV_REGISTER_SCREEN(frmHelp1)

}  // namespace kalv
