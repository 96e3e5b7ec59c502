/*
 * Offers three printouts for one division: the elim result sheet, a reading copy of one level, and
 * the judges on cards. Each print button gathers its settings from the widgets at the click and
 * passes them to a print routine through PrintAndReturn. The division is not among those settings,
 * because clicks on its buttons go straight into the shared Tournament. Activation has to run
 * before printing, since it puts the division in range and fills WendlowEvent.
 */
#include "elims/screens/frm7ElimResults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPrintouts.h"
#include "elims/screens/ElimScreenParts.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm7ElimResults::frm7ElimResults(Session& s) : KalvScreen(s, "frm7ElimResults", "Print the Elim Result Sheet") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  division_ = elims::ElimDivisionFrame(body, lay, "      Division?", {"1", "2", "3", "4"});
  auto* options = new QGroupBox(body);
  options->setObjectName("Frame2");
  auto* ol = new QVBoxLayout(options);
  names_ = Check(options, "chkNames", "Omit Judges and Print Whole Contestant Names");
  scramble_ = Check(options, "chkScramble", "Scramble (hide) the Seed Order");
  prompt_ = Check(options, "chkPrompt", "Display Printer Page Setup");
  for (QCheckBox* c : {names_, scramble_, prompt_}) ol->addWidget(c);
  lay->addWidget(options);
  auto* cards = new QHBoxLayout;
  auto* print = Button(body, "cmdprint", "Print List of Judges on Cards");
  number_ = Box(body, "txtNumber");
  number_->installEventFilter(new SelectOnFocus(number_));
  cards->addWidget(print);
  cards->addWidget(new QLabel("Number to Print", body));
  cards->addWidget(number_);
  lay->addLayout(cards);
  auto* reading = new QGroupBox(CaptionText("Reading Copy for one Particular Round  "), body);
  auto* rl = new QVBoxLayout(reading);
  level_ = elims::ElimLevelFrame(reading, rl, "Select the Desired Elim Round", "optRd",
                                 {"Triples", "Doub les", "Octafinals", "Quarterfinals", "Semifinals", "Finals"});
  auto* readingButton = Button(reading, "cmdReading", "Print Reading Copy");
  rl->addWidget(readingButton);
  lay->addWidget(reading);
  lay->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing the Elim Result Sheet");
  auto* menu = Button(this, "cmdMainMenu", "Cancel and Return to Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(division_, &QButtonGroup::idClicked, this, [this](int d) { t().CurrentDivision = static_cast<Int>(d); });
  connect(print, &QPushButton::clicked, this, [this] {
    // Both values are read at the click and captured by copy, so the print job does not go back to
    // the widgets for them.
    const int level = chosenLevel(), n = copies();
    PrintAndReturn(*this,
                   [this, level, n](Printer& p) { elims::PrintJudgesOnCards(t(), p, t().CurrentDivision, level, n); });
  });
  connect(readingButton, &QPushButton::clicked, this, [this] {
    // The tick is a visible side effect: the reading copy's options carry no such flag, but the
    // box stays ticked and a result sheet started afterwards will read it as true.
    names_->setChecked(true);
    const elims::ReadingCopyOptions o{chosenLevel(), scramble_->isChecked(), WendlowEvent};
    PrintAndReturn(*this, [this, o](Printer& p) { elims::PrintReadingCopy(t(), p, t().CurrentDivision, o); });
  });
  connect(proceed, &QPushButton::clicked, this, [this] {
    const elims::ResultSheetOptions o{names_->isChecked(), scramble_->isChecked(), WendlowEvent};
    PrintAndReturn(*this, [this, o](Printer& p) { elims::PrintElimResultSheet(t(), p, t().CurrentDivision, o); });
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm7ElimResults::onActivated() { InitElimResultsScreen(); }

void frm7ElimResults::InitElimResultsScreen() {
  Tournament& tr = t();
  if (tr.CurrentDivision < 1 || tr.CurrentDivision > kMaxDivision) tr.CurrentDivision = 1;
  const int first = FirstElimLevel(tr, tr.CurrentDivision);
  // A first level of 0 leaves CurrentElimRound as it was, so 0 is not stored as a level here.
  if (first != 0) tr.CurrentElimRound = static_cast<Int>(first);
  // Only an empty box gets the default; a number typed on an earlier visit is kept.
  if (number_->text().isEmpty()) number_->setText("1");
  elims::ShowElimChoices(tr, level_, division_);
  // Refreshed at each activation, because both the reading copy and the result sheet pass this
  // value on.
  WendlowEvent = elims::WendlowEventOf(tr);
}

// QButtonGroup reports -1 when no button is checked, which becomes 0 here.
int frm7ElimResults::chosenLevel() const { return level_->checkedId() > 0 ? level_->checkedId() : 0; }

// An empty or blank box gives 0 copies, and \"2.7\" gives 3.
int frm7ElimResults::copies() const {
  const std::string s = Trim(number_->text().toStdString());
  return s.empty() ? 0 : CInt(Val(s));
}

KALV_REGISTER_SCREEN(frm7ElimResults)

}  // namespace kalv
