#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup4::frmSetup4(Session& s) : SetupScreen(s, 4, kSetupCaptions[4], kCallerSetupBrackets) {
  auto* frame = makeFrame("frmSystem", "");
  auto* lay = new QVBoxLayout(frame);
  radPull = new QButtonGroup(frame);
  auto* up = new QRadioButton("Pull Teams Up Which Have Weakest Opposition Records", frame);
  up->setObjectName("radPull_1");
  auto* down = new QRadioButton(toQt(PullDownCaption(' ')), frame);
  down->setObjectName("radPull_0");
  radPull->addButton(up, 1);
  radPull->addButton(down, 0);
  lay->addWidget(up);
  lay->addWidget(down);
  body()->addWidget(frame);
  body()->addStretch(1);

  radPull->button(ReadPullUp(lines()) ? 1 : 0)->setChecked(true);
  onActivated();
}

void frmSetup4::onActivated() { radPull->button(0)->setText(toQt(PullDownCaption(FormatCodeOf(lines())))); }

SettingLines frmSetup4::buildLines() { return {WritePullUp(radPull->checkedId() == 1)}; }

KALV_REGISTER_SCREEN(frmSetup4)

}  // namespace kalv
