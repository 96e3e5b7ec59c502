/*
 * Prints the preset round report for one division with a chosen set of columns. The division is
 * kept in the shared Tournament, while the columns exist only as check boxes, which options()
 * reads when the print callback runs.
 */
#include "printouts/screens/frm5PrintPresets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm5PrintPresets::frm5PrintPresets(Session& s) : KalvScreen(s, "frm5PrintPresets", "Print Report on Preset Rounds") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  divisions_ = new DivisionFrame(t(), body, "Division?");
  lay->addWidget(divisions_);
  auto* howMuch = new QGroupBox(CaptionText("Include how much information?"), body);
  auto* howLay = new QVBoxLayout(howMuch);
  const char* captions[] = {"Include Geographic Regions", "Include Judge Ratings", "Include Team Ratings"};
  const char* names[] = {"chkHowMuch0", "chkHowMuch1", "chkHowMuch2"};
  // The index ties each box to its meaning: options() reads 0 as regions, 1 as judge ratings and 2
  // as team ratings, so captions and names must keep this order.
  for (int i = 0; i < 3; ++i) {
    howMuch_[i] = Check(howMuch, names[i], captions[i]);
    howLay->addWidget(howMuch_[i]);
  }
  lay->addWidget(howMuch);
  prompt_ = Check(body, "chkPrompt", "Display Printer Setup");
  lay->addWidget(prompt_);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  auto* proceed = Button(this, "cmdProceed", "Begin Printing");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  buttons->addWidget(proceed);
  buttons->addWidget(menu);
  pinBelow(buttons);

  connect(proceed, &QPushButton::clicked, this, [this] {
    if (PrintOnChosenPrinter(*this, [this](Printer& p) { PrintPresetReport(t(), p, options()); })) returnToMenu();
  });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm5PrintPresets::onActivated() {
  // The division is brought into range before the frame refreshes from it; a stored 0, for
  // example, becomes 1.
  if (t().CurrentDivision < 1 || t().CurrentDivision > kMaxDivision) t().CurrentDivision = 1;
  divisions_->refresh();
  for (QCheckBox* c : howMuch_) c->setChecked(true);
}

// The values are filled in by position, so their order must match the field order of
// PresetReportOptions.
PresetReportOptions frm5PrintPresets::options() const {
  return {howMuch_[0]->isChecked(), howMuch_[1]->isChecked(), howMuch_[2]->isChecked()};
}

KALV_REGISTER_SCREEN(frm5PrintPresets)

}  // namespace kalv
