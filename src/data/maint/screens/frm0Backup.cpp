/*
 * Two screens that put buttons, a progress bar and explanations around RunBackup and RunRestore.
 * Both hand over CopyWholeFile as the copying function and a function that moves the bar, and both
 * go back to the menu when the outcome is ToMenu. The restore also passes on whether the
 * confirmation word was typed.
 */
#include "data/maint/screens/frm0Backup.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/maint/BackupRestore.h"
#include "data/maint/screens/MaintWidgets.h"

namespace kalv {

namespace {

QProgressBar* addProgressBar(QWidget* owner, QVBoxLayout* lay) {
  auto* bar = new QProgressBar(owner);
  bar->setObjectName("ProgressBar1");
  // Values reported to the bar are therefore percentages; QProgressBar ignores a value outside 0
  // to 100.
  bar->setRange(0, 100);
  bar->setValue(0);
  lay->addWidget(bar);
  return bar;
}

// The returned function keeps the bare pointer, so it must not be called after the screen with the
// bar is gone.
ProgressFn moves(QProgressBar* bar) {
  return [bar](int value) {
    bar->setValue(value);
    // Painted at once, because the copying runs inside the click handler and the event loop may
    // get no turn to paint before it ends.
    bar->repaint();
  };
}

// Returns the layout inside the frame, not the frame, so that callers can add their labels
// straight into it. The frame owns that layout.
QVBoxLayout* addFrame1(QWidget* owner, QVBoxLayout* lay) {
  auto* frame = new QGroupBox(owner);  // no title
  frame->setObjectName("Frame1");
  lay->addWidget(frame);
  return new QVBoxLayout(frame);
}

}  // namespace

// ---------------------------------------------------------------- backup

frm0Backup::frm0Backup(Session& s) : KalvScreen(s, "frm0Backup", "Backup KALVData Files") {
  auto* lay = new QVBoxLayout(this);
  auto* frame = addFrame1(this, lay);
  addLabel(this, frame, "Label1", "Backup Data Files");
  addLabel(this, frame, "labExplain_1",
           "Click the purple button below. You will then see a standard \"Open Dialog\" box. Find the location where "
           "you would like to do the backup, then click the Save button. You may choose to perform a backup to any "
           "location on your hard drive, but the safest practice is to backup to removable media (a flash drive, for "
           "example).");
  auto* copy = addButton(this, lay, "Command2", "Copy All Data Files to a Location of Your Choosing");
  // The explanation above tells the operator to click the purple button, so colour and text have
  // to change together.
  copy->setStyleSheet("background-color: #800080; color: white;");
  auto* menu = addButton(this, lay, "Command1", "Return to the Main Menu");
  progress_ = addProgressBar(this, lay);
  lay->addStretch();

  connect(copy, &QPushButton::clicked, this, [this] { backup(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// Empties a bar that an earlier backup left filled when the operator comes back to this screen.
void frm0Backup::onActivated() { progress_->setValue(0); }

// With an outcome other than ToMenu the screen stays open and the backup can be started again.
void frm0Backup::backup() {
  if (RunBackup(t(), dialogs(), CopyWholeFile, moves(progress_)) == BackupOutcome::ToMenu) returnToMenu();
}

// ---------------------------------------------------------------- restore

frm0Restore::frm0Restore(Session& s) : KalvScreen(s, "frm0Restore", "Restore the Data Files") {
  auto* lay = new QVBoxLayout(this);
  auto* frame = addFrame1(this, lay);
  addLabel(this, frame, "Label2", "WARNING");
  addLabel(this, frame, "Label1",
           "If you proceed, you will replace all the KALVData files that are currently on your hard drive -- they "
           "will be replaced with the files that are from a previous file backup (you will be asked to locate this "
           "backup location).  This will not, of course, work properly unless you have a disk in your floppy drive "
           "with a KALVData backup folder on it (or the KALVData file exists at the location you have selected on "
           "your hard drive).  Because of the risk of unintended erasure, KALV will not restore files from the backup "
           "disk unless you have typed the word \"proceed\" in the edit box below.  Any other action will cause a "
           "return to the main menu without change.  KALV will END once the restore function is complete -- You "
           "should then re-start KALV so that the new files will be read into its current memory.");
  // Created with the screen as parent, but adding it to the frame's layout makes the frame its
  // parent.
  txtProceed_ = new ProceedEdit(this);
  frame->addWidget(txtProceed_);
  auto* proceed =
      addButton(this, lay, "CmdProceed1", "Replace the Current Data Files With Files Stored in a Previous Backup");
  auto* menu = addButton(this, lay, "cmdMainMenu", "Return to the Main Menu Without Changing the Data Files");
  progress_ = addProgressBar(this, lay);
  lay->addStretch();

  connect(proceed, &QPushButton::clicked, this, [this] { restore(); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The word is judged here at the moment of the click and goes on as a plain yes or no; the refusal
// of a wrong word is left to RunRestore, so this method must call it in either case.
void frm0Restore::restore() {
  if (RunRestore(t(), dialogs(), isProceed(txtProceed_->text()), CopyWholeFile, moves(progress_)) ==
      RestoreOutcome::ToMenu)
    returnToMenu();
}

KALV_REGISTER_SCREEN(frm0Backup)
KALV_REGISTER_SCREEN(frm0Restore)

}  // namespace kalv
