/*
 * Lets the operator pick an elim level, a division and an order for the judge stack, then opens
 * the judge scheduling screen that fits. Each click is written straight into the shared
 * Tournament, and the proceed step reads the level and division back from there. Activation first
 * puts the division in range, sets a default order and an opening level, and then shows them on
 * the buttons. The target screen's name comes from a free function that looks at the level, the
 * format and the division's judge system.
 */
#include "elims/screens/frm7ChooseElim.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "elims/screens/ElimScreenParts.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

// The level picks the family of screens and the two codes pick the variant. With level 3, system
// '2' and format '1' the result is frm7SchedJudgesRestJP; with format '5' the same choice gives
// frm7SchedJudgesRest. Level 5 looks at the system alone and level 6 at neither code.
// CurrentDivision serves as a column number, so it has to be in range before the call.
std::string ElimJudgeScreenName(const Tournament& t) {
  const char format = Col(t.TournLines[8], 4);
  const char system = Col(t.TournLines[15], t.CurrentDivision);
  switch (t.CurrentElimRound) {
    case 1:
    case 2:
    case 3:
    case 4: return system != '2' || format == '5' ? "frm7SchedJudgesRest" : "frm7SchedJudgesRestJP";
    case 5: return system != '2' ? "frm7SchedJudgesDoub" : "frm7SchedJudgesDoubJP";
    case 6: return "frm7SchedJudgesTrip";
    default: return {};
  }
}

namespace {
const char* const kChooseElimChecks[] = {
    "1. Have you enabled rooms and judges by making them available in elims?  This step is done in the Enter "
    "Rooms and Enter Judges options under the Entry Menu.",
    "2. Have you prepared the elim bracket by \"Printing Teams in Order\" from the \"Results Menu.\"  This is the "
    "way results are communicated from prelims to the elim round section of KALV.  It is also necessary to click "
    "the option to \"Set Elim Bracket\" and to type the word \"proceed\" in the box below the button to \"Set the "
    "Elim Bracket.\"",
    "3. Have you entered the judge circle sheets for elims?  This is done in most college tournaments and not in "
    "most high school tournaments.  If you have used mutual preference information in prelims, KALV will count "
    "A's as circles and B's as neutrals unless and until over-riding elim information is entered.",
    "4. Have you entered all of the results from the previous elim round?",
    "Miscellaneous notes: KALV orders the judge stack into most preferred order in the mutual judge preference "
    "system by calculating the total number of A's or circles (if elim sheets have been entered).  For elim "
    "purposes, KALV counts only those circles from the teams competing in the elim round.  If the judge rating "
    "system is in use, KALV arranges teams with A rated judges first, B rated judges second, and so on.  Least "
    "preferred order is the exact opposite of the above descriptions.  The automatic assignment options in elims "
    "will be governed by the ordering system chosen here.",
};
}  // namespace

frm7ChooseElim::frm7ChooseElim(Session& s)
    : KalvScreen(s, "frm7ChooseElim", "Select the Desired Elim Round and Division for Judge Scheduling") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  level_ = elims::ElimLevelFrame(body, lay, "Select the Desired Elim Round", "optRd",
                                 {"Triples", "Doub les", "Octafinals", "Quarterfinals", "Semifinals", "Finals"});
  division_ = elims::ElimDivisionFrame(body, lay, "Division?", {"1", "2", "3", "4"});
  // The offset lets the button ids count from 1, so a clicked id goes into ElimJudgeOrder as it is
  // and SetOption can take the stored value back.
  order_ = OptionFrame(body, lay, "Order of the Judge Stack?", "Option1%1",
                       {"Most Preferred Order", "Least Preferred Order", "Random Order"}, {.idOffset = 1});
  auto* checks = new QGroupBox(CaptionText("Elim readiness check list:"), body);
  auto* checksLay = new QVBoxLayout(checks);
  for (const char* text : kChooseElimChecks) {
    auto* l = new QLabel(QString::fromLatin1(text), checks);
    l->setWordWrap(true);
    checksLay->addWidget(l);
  }
  lay->addWidget(checks);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Proceed to Judge Selection");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  // The handlers store button ids unchanged, so the ids and the numbers held in Tournament have to
  // keep the same meaning.
  connect(level_, &QButtonGroup::idClicked, this,
          [this](int level) { t().CurrentElimRound = static_cast<Int>(level); });
  connect(division_, &QButtonGroup::idClicked, this, [this](int d) { t().CurrentDivision = static_cast<Int>(d); });
  connect(order_, &QButtonGroup::idClicked, this, [this](int o) { t().ElimJudgeOrder = static_cast<Int>(o); });
  connect(proceed, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm7ChooseElim::onActivated() { InitChooseElim(); }

void frm7ChooseElim::InitChooseElim() {
  Tournament& tr = t();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  const char system = Col(tr.TournLines[15], tr.CurrentDivision);
  // Systems '1' and '2' start on the first order, other codes on the third. This runs at each
  // activation, so an order picked on an earlier visit is replaced.
  tr.ElimJudgeOrder = system == '1' || system == '2' ? 1 : 3;
  SetOption(order_, tr.ElimJudgeOrder, true);
  // Runs before the buttons are refreshed, so that they show the level it leaves in the
  // tournament.
  elims::OpenOnFirstElimLevel(tr);
  elims::ShowElimChoices(tr, level_, division_);
}

void frm7ChooseElim::Proceed() {
  // A judge screen not built yet returns to the main menu.
  const std::string target = ElimJudgeScreenName(t());
  if (target.empty()) returnToMenu();
  else handOver(target);
}

KALV_REGISTER_SCREEN(frm7ChooseElim)

}  // namespace kalv
