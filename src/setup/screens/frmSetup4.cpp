/*
 * Offers the choice between pulling teams up and pulling them down, and stores it as a single yes
 * or no.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup4::frmSetup4(Session& s) : SetupScreen(s, 4, kSetupCaptions[4], kCallerSetupBrackets) {
  auto* frame = Frame(nullptr, "frmSystem", "");
  // The ids are given outright because the upper button is 1, meaning pull up. The blank format is
  // only a start: onActivated sets the caption for the real format.
  radPull = AddOptions(frame, new QVBoxLayout(frame), "radPull_%1",
                       {{1, "Pull Teams Up Which Have Weakest Opposition Records"}, {0, toQt(PullDownCaption(' '))}});
  body()->addWidget(frame);
  body()->addStretch(1);

  radPull->button(ReadPullUp(lines()) ? 1 : 0)->setChecked(true);
  onActivated();
}

void frmSetup4::onActivated() { radPull->button(0)->setText(toQt(PullDownCaption(FormatCodeOf(lines())))); }

SettingLines frmSetup4::buildLines() { return {WritePullUp(radPull->checkedId() == 1)}; }

KALV_REGISTER_SCREEN(frmSetup4)

}  // namespace kalv
