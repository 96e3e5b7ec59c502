/*
 * Sets the first elimination round of each division by a single letter and records whether
 * elimination rounds run at the same time. Each division has one row with its name, the letter box
 * and the name of the round, and showSetup fills these rows from the settings lines. An accepted
 * letter updates the round name beside it, and buildLines stores only the letters and the check
 * box.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {
inline constexpr const char* kSimultaneityLabel =
    "KALV needs to know if your elim rounds all happen at the same time (are simultaneous) -- for example, will "
    "quarterfinals in all divisions happen in the same time block?  If quarterfinals happen at different times, "
    "the computer needs to know because you may want the same judge to hear a quarterfinal round in more than one "
    "division.  If the computer thinks that quarterfinals are simultaneous, it will block the judge from hearing "
    "any other quarterfinal rounds.  The default is to simultaneous rounds.  You can change this default by "
    "checking the box above.  If your elim rounds are not simultaneous, it is especially important that you "
    "complete the instructions in Setup Screen 7 (the next Setup Screen).";
}  // namespace

frmSetup6::frmSetup6(Session& s) : SetupScreen(s, 6, kSetupCaptions[6], kCallerSetupElimRound) {
  auto* frame = Frame(nullptr, "frmSelectFirst",
                      "First Elimination Round in Each Division (Enter a Single Letter for Each Active Division)");
  auto* grid = new QGridLayout(frame);
  for (int d = 1; d <= 4; ++d) {
    // Boxes and object names count from 0, divisions from 1. The callbacks below use i for the
    // boxes and d for NextDivision.
    int i = d - 1;
    txtDivName[i] = makeShowBox(frame, QStringLiteral("txtDivName_%1").arg(i));
    txtDiv[i] = makeBox(frame, QStringLiteral("txtDiv_%1").arg(i), 1, true);
    txtRdName[i] = makeShowBox(frame, QStringLiteral("txtRdName_%1").arg(i));
    grid->addWidget(new QLabel(QStringLiteral("Division %1").arg(d), frame), i, 0);
    grid->addWidget(txtDivName[i], i, 1);
    grid->addWidget(txtDiv[i], i, 2);
    grid->addWidget(txtRdName[i], i, 3);
    // The round name is written only after the check has accepted the letter. It is looked up from
    // the trimmed, upper-case letter, so a small letter with a blank around it gives the same
    // name. The move to the next division reads the count afresh each time, and the - 1 turns the
    // division into a box index.
    addField(
        txtDiv[i],
        {.upperCase = true,
         .letterKeysMove = true,
         .check = [this, i] { return CheckFirstElimRound(fromQt(txtDiv[i]->text())); },
         .accepted = [this,
                      i] { txtRdName[i]->setText(toQt(ElimRoundShortName(UCase(Trim(fromQt(txtDiv[i]->text())))))); },
         .next = [this, d]() -> QWidget* { return txtDiv[NextDivision(d, ShownDivisionCount(lines())) - 1]; }});
  }
  // The six legend lines run down column 4 from row 0 to row 5, beside the four division rows and
  // two rows past them.
  int row = 0;
  for (const char* legend : {"T = Triple Octafinals", "D=Double Octafinals", "O=Octafinals", "Q = Quarterfinals",
                             "S = Semiifinals", "F = Finals"})
    grid->addWidget(new QLabel(legend, frame), row++, 4);
  body()->addWidget(frame);

  auto* sim = Frame(nullptr, "frmSimulatneous", "Simultaneity of Elimination Rounds");
  auto* simLay = new QVBoxLayout(sim);
  // The sense is negative: checked means the rounds are not simultaneous, which is how
  // notSimultaneous is loaded and stored.
  radElimSim = new QCheckBox("Elimination Rounds are Not Simultaneous", sim);
  radElimSim->setObjectName("radElimSim");
  auto* label = new QLabel(kSimultaneityLabel, sim);
  label->setWordWrap(true);
  simLay->addWidget(radElimSim);
  simLay->addWidget(label);
  body()->addWidget(sim);
  body()->addStretch(1);
  // Runs last because it writes to the division rows and to the check box created just above.
  showSetup();
}

void frmSetup6::showSetup() {
  t().IgnoreNextEnter = 0;
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  ElimBreak b = ReadElimBreak(l);
  for (int i = 0; i < 4; ++i) {
    txtDivName[i]->setText(toQt(names[i]));
    txtDiv[i]->setText(toQt(b.first[i]));
    txtRdName[i]->setText(toQt(b.roundName[i]));
    // Here i counts from 0 and n from 1. With n = 2, index 2 gives 3 > 2, so divisions 3 and 4 are
    // read-only.
    txtDiv[i]->setReadOnly(i + 1 > n);
  }
  radElimSim->setChecked(b.notSimultaneous);
  // With a single division there is no other one to overlap with, so the box is disabled. It still
  // shows the stored value.
  radElimSim->setEnabled(n != 1);
  noteShownValues();
}

// Reads the read-only letters and a disabled check box too, so what showSetup loaded there is
// written back unchanged.
SettingLines frmSetup6::buildLines() {
  ElimBreak b;
  for (int i = 0; i < 4; ++i) b.first[i] = fromQt(txtDiv[i]->text());
  b.notSimultaneous = radElimSim->isChecked();
  return {WriteElimBreak(b)};
}

KALV_REGISTER_SCREEN(frmSetup6)

}  // namespace kalv
