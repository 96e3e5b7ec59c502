/*
 * Shows nine optional region names in text boxes, filled from the setting lines when the screen is
 * built and gathered back into setting lines by buildLines.
 */
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup8::frmSetup8(Session& s) : SetupScreen(s, 8, kSetupCaptions[8], kCallerSetupRegions) {
  auto* frame = Frame(nullptr, "frmNfrmName", "Name Geographic Regions Applicable to Your Tournament (optional)");
  auto* columns = new QHBoxLayout(frame);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  // Boxes 0-4 go in the left column and 5-8 in the right.
  for (int i = 0; i < 9; ++i) {
    txtRegion[i] = makeBox(frame, QStringLiteral("txtRegion_%1").arg(i), 20);
    (i < 5 ? left : right)->addRow(QStringLiteral("Region %1").arg(i + 1), txtRegion[i]);
    // Captures the index, not the pointer, because box i + 1 is not made yet when box i is added.
    // The remainder leads box 8 back to box 0.
    addField(txtRegion[i], {.next = [this, i]() -> QWidget* { return txtRegion[(i + 1) % 9]; }});
  }
  body()->addWidget(frame);
  body()->addStretch(1);

  RegionNames names = ReadRegionNames(lines());
  for (int i = 0; i < 9; ++i) txtRegion[i]->setText(toQt(names[i]));
}

SettingLines frmSetup8::buildLines() {
  RegionNames names;
  for (int i = 0; i < 9; ++i) names[i] = fromQt(txtRegion[i]->text());
  return WriteRegionNames(names);
}

KALV_REGISTER_SCREEN(frmSetup8)

}  // namespace kalv
