/*
 * Shows two warnings and asks for the confirmation word before the ratings are erased. The click
 * passes the word to ConfirmEraseRatings, and the screen closes to the menu only when the erasure
 * was done.
 */
#include "data/maint/screens/frm1EraseRatings.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/maint/EraseRatings.h"
#include "data/maint/screens/MaintWidgets.h"

namespace kalv {

namespace {
// Hands back the layout inside the new frame, so that a call can stand directly as the layout
// argument of addLabel. The frame owns the layout and needs no further handling.
QVBoxLayout* addFrame(QWidget* owner, QVBoxLayout* lay, const char* name) {
  QGroupBox* frame = Frame(owner, name, "");  // no title
  lay->addWidget(frame);
  return new QVBoxLayout(frame);
}
}  // namespace

frm1EraseRatings::frm1EraseRatings(Session& s) : KalvScreen(s, "frm1EraseRatings", "Erase Ratings") {
  auto* lay = new QVBoxLayout(this);
  addLabel(this, lay, "Label3", "ERASE THE RATINGS IN DATA FILES");
  addLabel(this, addFrame(this, lay, "Frame1"), "Label1",
           "WARNING: This function should be used ONLY at the end of a tournament in situations where you wish to "
           "supply a \"sanitized\" version of the tournament data to someone (for practice in use of KALV or for data "
           "storage purposes).  The \"sanitized\" version will maintain all information, including contestant "
           "records and points, but will NOT contain any judge ratings or team ratings.");
  addLabel(this, addFrame(this, lay, "Frame2"), "Label2",
           "DO NOT \"sanitize\" the data until your tournament is over or you will cripple the capability of KALV to "
           "assign judges properly in subsequent rounds.");
  // The box is kept in a member because its text is read only at the click.
  txtProceed_ = addProceedFrame(this, lay, "frmProceed",
                                "You must type the word \"proceed\" in the box below as verification of your intent "
                                "to erase:");
  auto* proceed = addButton(this, lay, "cmdProceed", "Erase Judge and Team Ratings");
  auto* menu = addButton(this, lay, "cmdMainMenu", "Cancel and Return to Main Menu");
  lay->addStretch();

  connect(proceed, &QPushButton::clicked, this, [this] { eraseRatings(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The flag is added to the present window state, so other state bits stay as they are.
void frm1EraseRatings::onActivated() { setWindowState(windowState() | Qt::WindowMaximized); }

void frm1EraseRatings::eraseRatings() {
  // The return to the menu is inside the guarded part too, so it is skipped if the erasure throws.
  // After an outcome other than Erased the screen stays open with the typed word still in its box.
  guarded([this] {
    if (ConfirmEraseRatings(t(), dialogs(), isProceed(txtProceed_->text())) == EraseRatingsOutcome::Erased)
      returnToMenu();
  });
}

KALV_REGISTER_SCREEN(frm1EraseRatings)

}  // namespace kalv
