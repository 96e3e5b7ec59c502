/*
 * Takes the user from reading an export file, through ticking divisions, to importing them. Either
 * read button has JotReadFile fill lines_, from which showDivisionBoxes labels and shows the check
 * boxes. A click on a box reveals the import button and enforces the limit of four, and
 * ImportEntries passes the ticked divisions with lines_ to JotImportEntries. Check boxes are
 * counted from 0 but divisions from 1, so box i stands for division i + 1 throughout.
 */
#include "exchange/screens/JotUploadScreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Sorts.h"
#include "data/Win1252.h"
#include "exchange/JotUpload.h"

namespace kalv {

namespace {

// The instruction labels, in the order of their steps (by label index).
constexpr std::pair<int, const char*> kJotSteps[] = {
    {0, "Loading debate files from Joy of Tournaments is an easy process. Just follow these five steps:"},
    {1,
     "Step 1: Select the option from within the Joy of Tournaments web site to export files to KALV. For debate "
     "divisions, you need only the one file called JOT_KALV.txt. After you have exported the files, pay "
     "attention to the location on your hard drive where you have downloaded this file. "},
    {3,
     "Step 2: Click the Red button above labeled \"Read JOT_KALV.txt File.\" Use the Windows Open Dialog box to "
     "locate the desired file (the one named JOT_KALV.txt.) Then click that file and click the \"Open\" button so "
     "that KALV will read the contents of the file."},
    {2,
     "Step 3: Now you should see the names of your debate divisions (as entered in Joy of Tournaments) displayed "
     "in the \"Division Selection\" box above. click the box(es) for any divisions you wish to upload into this "
     "current KALV folder."},
    {4,
     "Step 4: After you have completed the above steps you will see a  Blue Button labeled \"Import Data.\" It "
     "will appear just to the right of the Red Button. Click the Blue Button."},
    {5,
     "Step 5: Now you should see that the Green \"Main Menu\" button has been replaced by a Yellow Button labeled "
     "\"Shut Down.\" When you click this button KALV will shut down. This is necessary so that all KALV files can "
     "be read back into current memory. When you restart KALV you should see all of the school, team, and judge "
     "information contained in the Joy of Tournaments web site for the selection division(s). You will need to "
     "enter tournament setup information and room information manually into KALV. "},
    {6,
     "IMPORTANT NOTE ABOUT JUDGE PREFERENCE: If you plan to use the Joy of Tournaments download for judge "
     "preference, you must go to the 'Enter Mutual Preference' screen to upload the 'JOT_JP.txt' file that you "
     "have earlier exported from the Joy of Tournaments Web site. Uploading the 'JOT_JP.txt' file will erase any "
     "information you have manually entered in the judge preference file. Be sure to upload the 'JOT_JP.txt' "
     "file before you begin entering any manual data."},
};

// The style rule selects by object name, so the colour applies only while the button's object name
// equals `name`. The instruction texts refer to buttons by colour (red, blue, green, yellow), so a
// colour changed in a call needs its text changed too.
QPushButton* JotButton(QWidget* owner, const char* name, const char* caption, const char* colour) {
  QPushButton* b = Button(owner, name, caption);
  b->setStyleSheet(QString("QPushButton#%1 { background-color: %2; }").arg(name, colour));
  return b;
}

}  // namespace

frm0UploadTextGrape::frm0UploadTextGrape(Session& s)
    : KalvScreen(s, "frm0UploadTextGrape", "Upload From the Joy of Tournaments Export File (JOT_Debate.txt)") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  auto* frame = new QGroupBox(CaptionText("Joy of Tournaments Upload System"), body);
  frame->setObjectName("Frame1");
  auto* frameLay = new QVBoxLayout(frame);
  auto* reads = new QHBoxLayout;
  // The two read buttons stay local because nothing changes them after construction. The import,
  // menu and shut-down buttons are members because later steps show or hide them.
  auto* cmdRead = JotButton(frame, "cmdRead", "Read JOT_Debate.txt File", "red");
  auto* command1 = JotButton(frame, "Command1", "Read Corvane Text File", "red");
  cmdImport_ = JotButton(frame, "cmdImport", "Import Data", "lightblue");
  reads->addWidget(cmdRead);
  reads->addWidget(command1);
  reads->addWidget(cmdImport_);
  frameLay->addLayout(reads);
  frmDivision_ = new QGroupBox(CaptionText("Select the divisions to upload into this KALV Data folder"), frame);
  frmDivision_->setObjectName("frmDivision");
  auto* grid = new QGridLayout(frmDivision_);
  for (int i = 0; i < kJotMaxDivision; ++i) {
    auto* box = new QCheckBox(frmDivision_);
    box->setObjectName(QString("chkDiv%1").arg(i));
    // Fills column by column, eight boxes to a column: i = 9 lands in row 1, column 1.
    grid->addWidget(box, i % 8, i / 8);
    chkDiv_[static_cast<std::size_t>(i)] = box;
    // `clicked` fires for the user's clicks but not for setChecked, so the boxes cleared by
    // showDivisionBoxes or FourDivisionCheck do not start the check again.
    connect(box, &QCheckBox::clicked, this, [this] { FourDivisionCheck(); });
  }
  frameLay->addWidget(frmDivision_);
  lay->addWidget(frame);
  for (auto [index, text] : kJotSteps) {
    auto* label = new QLabel(toQt(text), body);
    // The name comes from the stored index, not the position: the text of step 2 is Label2_3 and
    // that of step 3 is Label2_2.
    label->setObjectName(QString("Label2_%1").arg(index));
    label->setWordWrap(true);
    lay->addWidget(label);
  }
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  cmdMainMenu_ = JotButton(this, "cmdMainMenu", "Main Menu", "lightgreen");
  cmdShutDown_ = JotButton(this, "cmdShutDown", "Shut Down", "yellow");
  buttons->addWidget(cmdMainMenu_);
  buttons->addWidget(cmdShutDown_);
  pinBelow(buttons);

  connect(cmdRead, &QPushButton::clicked, this, [this] { ReadExportFile(); });
  connect(command1, &QPushButton::clicked, this, [this] { ConvertCorvaneFile(); });
  connect(cmdImport_, &QPushButton::clicked, this, [this] { ImportEntries(); });
  connect(cmdMainMenu_, &QPushButton::clicked, this, [this] { returnToMenu(); });
  connect(cmdShutDown_, &QPushButton::clicked, this, [this] { ShutDown(); });

  // A fresh screen shows only the read buttons, "Main Menu" and the labels.
  // (Its own message boxes and file dialogs reset nothing.)
  for (QCheckBox* box : chkDiv_) box->setVisible(false);
  frmDivision_->setVisible(false);
  cmdImport_->setVisible(false);
  cmdShutDown_->setVisible(false);
}

// Brings the boxes in line with the file just read. Every tick is cleared first, so a choice made
// for an earlier file cannot carry over to a division of the new one. Boxes of divisions the file
// lacks are hidden, which also keeps them out of the import.
void frm0UploadTextGrape::showDivisionBoxes() {
  for (int n = 1; n <= kJotMaxDivision; ++n) {
    QCheckBox* box = chkDiv_[static_cast<std::size_t>(n - 1)];
    const bool shown = lines_.hasDivision[static_cast<std::size_t>(n)];
    box->setChecked(false);
    box->setText(CaptionText(toQt(lines_.divisionName[static_cast<std::size_t>(n)])));
    box->setVisible(shown);
  }
}

void frm0UploadTextGrape::ReadExportFile() {
  // The frame appears before the read and stays even if the read returns false. The boxes are then
  // left as they were, which on a fresh screen means an empty frame.
  frmDivision_->setVisible(true);
  if (JotReadFile(t(), dialogs(), lines_, false)) showDivisionBoxes();
}

// Differs from ReadExportFile only in the last argument, which tells JotReadFile that the file is
// in the Corvane form. Both fill the same lines_, so the steps after it are shared.
void frm0UploadTextGrape::ConvertCorvaneFile() {
  frmDivision_->setVisible(true);
  if (JotReadFile(t(), dialogs(), lines_, true)) showDivisionBoxes();
}

// Runs after each click on a box, including one that removes a tick, and shows the import button
// either way. The boxes are counted in order, and those from the fifth tick on are cleared.
// Position decides, not the order of clicking: with boxes 2, 3, 4 and 5 ticked, a click on box 0
// makes box 5 the fifth, so box 5 is cleared and box 0 stays ticked.
void frm0UploadTextGrape::FourDivisionCheck() {
  cmdImport_->setVisible(true);
  int count = 0;
  std::vector<QCheckBox*> surplus;
  for (QCheckBox* box : chkDiv_) {
    if (box->isChecked()) ++count;
    // Once the count has passed four, unticked boxes are collected as well; clearing those changes
    // nothing.
    if (count > 4) surplus.push_back(box);
  }
  if (count >= 5) {
    dialogs().message(kJotFourDivisions, Icon::Critical);
    for (QCheckBox* box : surplus) box->setChecked(false);
  }
}

void frm0UploadTextGrape::ImportEntries() {
  // One element longer than the number of boxes, so that it can be indexed by division number;
  // element 0 stays false.
  std::array<bool, kJotMaxDivision + 1> chosen{};
  for (int i = 0; i < kJotMaxDivision; ++i) {
    QCheckBox* box = chkDiv_[static_cast<std::size_t>(i)];
    // isHidden reports whether the box itself was hidden, whereas isVisible would also depend on
    // its parents being on screen.
    chosen[static_cast<std::size_t>(i + 1)] = !box->isHidden() && box->isChecked();
  }
  // Declining leaves for the main menu. A refused or failed import leaves the screen as it is, so
  // the user can change the selection or read another file.
  switch (JotImportEntries(t(), dialogs(), lines_, chosen)) {
    case JotImportOutcome::Declined: returnToMenu(); break;
    case JotImportOutcome::Imported:
      // After an import the way back to the menu is replaced by the shut-down button, because, as
      // step 5 tells the user, the imported files are read into memory at the next start.
      cmdMainMenu_->setVisible(false);
      cmdShutDown_->setVisible(true);
      break;
    case JotImportOutcome::Refused:
    case JotImportOutcome::Failed: break;
  }
}

void frm0UploadTextGrape::ShutDown() { QuitProgram(t(), dialogs()); }

KALV_REGISTER_SCREEN(frm0UploadTextGrape)

}  // namespace kalv
