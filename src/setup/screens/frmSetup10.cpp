/*
 * Builds a screen of five amount boxes from the stored settings lines and turns them back into one
 * settings line in buildLines. One index ties labels, boxes and Fees together: 0 is the judges'
 * payment and 1 to 4 are the entry fees of the divisions with the same number.
 */
#include <QFormLayout>
#include <QGroupBox>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "setup/screens/SetupScreens.h"

namespace kalv {

frmSetup10::frmSetup10(Session& s) : SetupScreen(s, 10, kSetupCaptions[10], kCallerSetupFinances) {
  static const char* labels[] = {"Amount Per Round to Be Paid to Hired Judges", "Entry Fee Per Team in Division 1",
                                 "Entry Fee Per Team in Division 2", "Entry Fee Per Team in Division 3",
                                 "Entry Fee Per Team in Division 4"};
  auto* frame = Frame(nullptr, "frmAmounts", "");
  auto* form = new QFormLayout(frame);
  for (int k = 0; k < 5; ++k) {
    txtFee[k] = makeBox(frame, QStringLiteral("txtFee_%1").arg(k), 3, true);
    form->addRow(labels[k], txtFee[k]);
    // The modulo sends the last box, index 4, on to box 0.
    addField(txtFee[k], {.next = [this, k]() -> QWidget* { return txtFee[(k + 1) % 5]; }});
  }
  body()->addWidget(frame);
  body()->addStretch(1);

  t().IgnoreNextEnter = 0;
  SettingsLines l = lines();
  int n = ShownDivisionCount(l);
  Fees fees = ReadFees(l);
  for (int k = 0; k < 5; ++k) {
    // With n = 2, boxes 3 and 4 turn read-only, while 0 and 1 stay open for any n.
    txtFee[k]->setText(toQt(fees[k]));
    // Fees of divisions beyond the count are shown and kept, not typed.
    txtFee[k]->setReadOnly(k >= 2 && k > n);
  }
}

SettingLines frmSetup10::buildLines() {
  Fees f;
  for (int k = 0; k < 5; ++k) f[k] = fromQt(txtFee[k]->text());
  return {WriteFees(f)};
}

KALV_REGISTER_SCREEN(frmSetup10)

}  // namespace kalv
