/*
 * Lets the operator choose a division, a round and one of three amounts of data, and erases that
 * part of a prelim round. The constructor first brings the current round and division into range,
 * then builds the choices from the tournament. The click hands the chosen ids and the typed word
 * to ConfirmEraseRound, and only a finished erasure leads back to the menu.
 */
#include "data/maint/screens/frm1EraseData.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Settings.h"
#include "data/maint/EraseRound.h"
#include "data/maint/screens/MaintWidgets.h"

namespace kalv {

frm1EraseData::frm1EraseData(Session& s) : KalvScreen(s, "frm1EraseData", "Erase Data for a Single Prelim Round") {
  // Opening: the division count and the judges per debate afresh from line 8;
  // the name searches start over and the next printout takes the ordinary
  // page-header fonts.
  DecodeFormatLine(t());
  t().RangeStart = 1;
  t().ListCursor = 0;
  t().IgnoreNextEnter = 0;
  // Put right before the two frames are built from the same tournament. A round of 0, for example,
  // becomes 1.
  if (t().CurrentRound < 1 || t().CurrentRound > kMaxRound) t().CurrentRound = 1;
  if (t().CurrentDivision < 1 || t().CurrentDivision > EraseScreenDivisionCount(t())) t().CurrentDivision = 1;

  auto* lay = new QVBoxLayout(this);
  divisions_ = new DivisionFrame(t(), this, "Which Division?");
  divisions_->setObjectName("Frame3");
  lay->addWidget(divisions_);
  rounds_ = new RoundFrame(t(), this, "Which Round?");
  rounds_->setObjectName("frmRd");
  lay->addWidget(rounds_);

  // The offset of 1 gives the choices the ids 1 to 3. The click casts the id to EraseLevel, so a
  // changed order or offset would change what gets erased.
  levels_ = OptionFrame(
      this, lay, "How much data should be erased?", "Option2_%1",
      {"ALL DATA for Round: Pairings and Judge Assignments", "Erase judge and room data: Leave team pairings",
       "Erase ballot recording: Leave Pairings and Judges"},
      {.column = true, .idOffset = 1, .frameName = "frmHowMuch"});
  // One choice is checked from the start, so checkedId does not give the -1 of an empty group.
  levels_->button(1)->setChecked(true);

  txtProceed_ = addProceedFrame(this, lay, "frmProceed",
                                "In order to proceed with erasure, KALV will require that you type the word 'proceed' "
                                "in the box provided below:");
  auto* proceed = addButton(this, lay, "cmdProceed", "Erase the Selected Data");
  auto* menu = addButton(this, lay, "cmdMainMenu", "Cancel + Return to Main Menu");
  lay->addStretch();

  connect(proceed, &QPushButton::clicked, this, [this] { eraseSelected(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void frm1EraseData::eraseSelected() {
  guarded([this] {
    EraseOutcome o = ConfirmEraseRound(t(), dialogs(), isProceed(txtProceed_->text()), divisions_->group()->checkedId(),
                                       rounds_->group()->checkedId(), static_cast<EraseLevel>(levels_->checkedId()));
    // The focus also selects the refused word, so typing replaces it.
    if (o == EraseOutcome::Refused) txtProceed_->setFocus();
    if (o == EraseOutcome::Erased) returnToMenu();
  });
}

KALV_REGISTER_SCREEN(frm1EraseData)

}  // namespace kalv
