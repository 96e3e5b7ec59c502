/*
 * Shows the sweepstakes points of four divisions as a grid of eleven boxes each and turns the
 * boxes back into settings lines. The constructor reads the stored values, fills values_ while it
 * creates the boxes, and links them so that entry runs down one division and then on to another.
 * Divisions beyond the shown count are read-only, but buildLines still reads their boxes, so their
 * stored values are written again.
 */
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

namespace {
// The first six boxes in this text are k = 0 to 5 in the constructor, the additive ones start at k
// = 6, and Max Teams is k = 10. A change in the order of the labels has to be made here too.
inline constexpr const char* kExplanation =
    "Explanation of elim point counting system: KALV treats the first six boxes as mutually exclusive counters; in "
    "other words, if a team receives the points for first place, it does not also receive the points for making "
    "semis.  Starting with the 7th box in the list, however, the points are additive.  For example, a team "
    "receiving first place would get the points in the first place box PLUS any points for teams breaking, PLUS "
    "any points listed for each elim win.  The Max Teams box, if set to 2 (for example) means that only the top "
    "two finishing teams from each school will count toward the school sweepstakes total.  If this box is left at "
    "zero, KALV assumes that you wish to count every team.";
}  // namespace

frmSetup11::frmSetup11(Session& s) : SetupScreen(s, 11, kSetupCaptions[11], 0) {
  static const char* labels[] = {"For 1st Place",    "For 2nd Place",  "Made Semis",       "Made Quarters",
                                 "Made Octas",       "Made Dble Octs", "Pts for breaking", "Each prelim win",
                                 "Each prelim loss", "Each elim win",  "Max teams"};
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  SweepstakesValues values = ReadSweepstakes(l);
  auto* grid = new QGridLayout;
  for (int d = 1; d <= 4; ++d) {
    QGroupBox* frame = Frame(nullptr, QStringLiteral("frmDiv%1").arg(d), kDivisionFrameCaptions[d - 1]);
    auto* form = new QFormLayout(frame);
    QLineEdit* name = makeShowBox(frame, QStringLiteral("txtDiv%1").arg(d));
    name->setText(toQt(names[d - 1]));
    form->addRow(name);
    for (int k = 0; k < 11; ++k) {
      QLineEdit* box = makeBox(frame, QStringLiteral("txtD%1S_%2").arg(d).arg(k), 3, true);
      values_[d - 1][k] = box;
      form->addRow(d == 2 && k == 6 ? "Pts for Breaking" : labels[k], box);
      box->setText(toQt(values[d - 1][k]));
      box->setReadOnly(d > n);
      // Division d counts from 1 but values_ from 0, hence the d - 1. Box 10 is the last of a
      // division, so from there the move goes to the first box of the division that NextDivision
      // gives. The count is read again at each move, not captured when the screen is built.
      addField(box, {.next = [this, d, k]() -> QWidget* {
                 if (k < 10) return values_[d - 1][k + 1];
                 return values_[NextDivision(d, ShownDivisionCount(lines())) - 1][0];
               }});
    }
    // Division 1 alone sits inside a further frame, which takes cell 0 of the grid. Divisions 2 to
    // 4 go straight into columns 1 to 3.
    if (d == 1) {
      auto* outer = Frame(nullptr, "Frame1", "");
      (new QVBoxLayout(outer))->addWidget(frame);
      grid->addWidget(outer, 0, 0);
    } else {
      grid->addWidget(frame, 0, d - 1);
    }
  }
  body()->addLayout(grid);
  auto* explanation = Frame(nullptr, "Frame2", "");
  auto* label = new QLabel(kExplanation, explanation);
  label->setObjectName("Label45");
  label->setWordWrap(true);
  (new QVBoxLayout(explanation))->addWidget(label);
  body()->addWidget(explanation);
  body()->addStretch(1);
  t().IgnoreNextEnter = 0;
}

// Both indexes run from 0 here, matching the layout the constructor filled.
SettingLines frmSetup11::buildLines() {
  SweepstakesValues v;
  for (int d = 0; d < 4; ++d)
    for (int k = 0; k < 11; ++k) v[d][k] = fromQt(values_[d][k]->text());
  return WriteSweepstakes(v);
}

KALV_REGISTER_SCREEN(frmSetup11)

}  // namespace kalv
