/*
 * Asks for a typed word and then a yes before it replaces the tournament's data files with a blank
 * set. The format path makes sure of the folder, takes its lock, asks the question, writes the
 * files while the labels report progress, and goes back to the menu. The cancel path goes back to
 * the menu only when the folder's tournament file can be found.
 */
#include "data/shell/screens/frm1FormatNewFiles.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QVBoxLayout>

#include "data/FileSet.h"
#include "data/shell/StartUp.h"

namespace kalv {

frm1FormatNewFiles::frm1FormatNewFiles(Session& s)
    : KalvScreen(s, "frm1FormatNewFiles", "Format Files for New Tournament"),
      folder_(QDir::currentPath().toStdString()) {
  auto* lay = new QVBoxLayout(this);
  labWarn = new QLabel(this);
  labWarn->setObjectName("labWarn");
  QFont warn = labWarn->font();
  warn.setPointSize(24);
  warn.setBold(true);
  labWarn->setFont(warn);
  labWarn->setAlignment(Qt::AlignCenter);
  labDirect = new QLabel(this);
  labDirect->setObjectName("labDirect");
  labDirect->setWordWrap(true);
  auto* frame1 =
      new QGroupBox("You must type the word 'proceed' in the text box below to proceed with formatting:", this);
  frame1->setObjectName("Frame1");
  auto* fl = new QVBoxLayout(frame1);
  txtProceed = new QLineEdit(frame1);
  txtProceed->setObjectName("txtProceed");
  fl->addWidget(txtProceed);
  cmdFormat = new QPushButton("Format NEW Files", this);
  cmdFormat->setObjectName("cmdFormat");
  cmdCancel = new QPushButton("Cancel and Return to Main Menu", this);
  cmdCancel->setObjectName("cmdCancel");
  Command1 = new QPushButton("Additional Formatting Options", this);
  Command1->setObjectName("Command1");
  lay->addWidget(labWarn);
  lay->addWidget(labDirect);
  lay->addWidget(frame1);
  lay->addWidget(cmdFormat);
  lay->addWidget(cmdCancel);
  lay->addWidget(Command1);
  lay->addStretch();

  connect(cmdFormat, &QPushButton::clicked, this, [this] { guarded([this] { FormatAllFilesClicked(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
  connect(Command1, &QPushButton::clicked, this, [this] { handOver("frm0FormatSpecial"); });
  ShowFormatWarning();
}

// The warning is written again on every activation, because a format clears one label and leaves
// its last progress caption in the other.
void frm1FormatNewFiles::onActivated() { ShowFormatWarning(); }

void frm1FormatNewFiles::ShowFormatWarning() {
  labWarn->setText("WARNING");
  labDirect->setText(
      "If you proceed, you will create all NEW data files for your tournament, replacing any existing files.  "
      "This action is appropriate if you have just downloaded KALV or you are just starting a new tournament.  "
      "You would not want to erase data files, however, if you have already entered data for your tournament.  "
      "If you wish to proceed with setting up new files, KALV will require that you type the word 'proceed' in the "
      "edit box below.  "
      "Any other action will result in a return to the main menu without changes.");
}

void frm1FormatNewFiles::FormatAllFilesClicked() {
  // The typed word is checked before anything touches the disk, so a refusal leaves the folder as
  // it was and the screen open for another try.
  if (!isProceed(txtProceed->text())) {
    dialogs().message(kProceedRefusal, Icon::Critical);
    return;
  }
  // The folder has to exist before its lock can be taken, so it is made even if the operator then
  // answers No.
  EnsureDataFolder(t(), folder_);
  // A folder made here is this copy's from now on; one another copy holds
  // is not formatted.
  LockDataFolder(t(), dialogs());
  if (dialogs().askYesNo(kFormatQuestion, Icon::None)) {
    labWarn->clear();
    QFont f = labDirect->font();
    f.setPointSize(24);
    f.setBold(true);
    labDirect->setFont(f);
    FormatAllFiles(t(), folder_, [this](const std::string& caption) {
      labDirect->setText(QString::fromStdString(caption));
      // Repaints the caption between steps. User input is held back, so a second click on the
      // format button cannot start another format inside this one.
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  }
  // Reached after a No as well, in which case no file has been formatted.
  returnToMenu();
}

void frm1FormatNewFiles::CancelClicked() {
  // A folder that is already set stays in use; the screen's own folder serves only when the run
  // has none yet.
  SetAppFolder(t(), t().AppFolder.empty() ? folder_ : t().AppFolder);
  // Without a tournament file the menu has nothing to work on, so cancelling then ends the
  // program.
  if (!ProbeTournFile(t())) dialogs().endProgram();
  returnToMenu();
}

KALV_REGISTER_SCREEN(frm1FormatNewFiles)

}  // namespace kalv
