/*
 * Sets a judge system for each of four divisions, with one group of option buttons per division.
 * The constructor checks the buttons from the setting lines, and buildLines puts the four checked
 * ids into a single line.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup9::frmSetup9(Session& s) : SetupScreen(s, 9, kSetupCaptions[9], kCallerSetupJudgeSystem) {
  static const char* frameNames[] = {"frmDiv1", "frmDiv2", "frmDiv3", "Frame4"};
  QStringList captions;
  for (const char* c : kJudgeSystemCaptions) captions << c;
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  std::array<std::string, 4> names = ShownDivisionNames(l);
  JudgeSystems systems = ReadJudgeSystems(l);
  auto* grid = new QGridLayout;
  for (int d = 1; d <= 4; ++d) {
    auto* frame = Frame(nullptr, frameNames[d - 1], kDivisionFrameCaptions[d - 1]);
    auto* lay = new QVBoxLayout(frame);
    QLineEdit* name = makeShowBox(frame, QStringLiteral("txtDiv%1").arg(d));
    name->setText(toQt(names[d - 1]));
    lay->addWidget(name);
    radD[d - 1] = AddOptions(frame, lay, QStringLiteral("radD%1").arg(d) + "_%1", captions);
    // The stored value serves as the button id, so it must be an id present in the group.
    radD[d - 1]->button(systems[d - 1])->setChecked(true);
    // Divisions past the shown count are greyed but keep their checked button, so buildLines still
    // writes their systems.
    for (QAbstractButton* b : radD[d - 1]->buttons()) b->setEnabled(d <= n);
    grid->addWidget(frame, (d - 1) / 2, (d - 1) % 2);
  }
  body()->addLayout(grid);
  body()->addStretch(1);
}

SettingLines frmSetup9::buildLines() {
  JudgeSystems s{};
  // checkedId gives -1 when no button is checked, which is written as 0.
  for (int d = 0; d < 4; ++d) s[d] = std::max(0, radD[d]->checkedId());
  return {WriteJudgeSystems(s)};
}

KALV_REGISTER_SCREEN(frmSetup9)

}  // namespace kalv
