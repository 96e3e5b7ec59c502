/*
 * Collects a check box, up to four last-good numbers and the confirmation word, and runs the
 * special format with them. A click turns the boxes into a plan, RunSpecialFormat carries it out,
 * and its outcome decides between staying, the menu and the main formatting screen. While the
 * steps run, the directions label doubles as a large progress caption.
 */
#include "data/maint/screens/frm0FormatSpecial.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileSet.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/maint/screens/MaintWidgets.h"
#include "data/maint/PartialFormat.h"

namespace kalv {

namespace {
// The promise to keep the listed number itself rests on FirstToReformat, which starts one record
// after it.
constexpr const char* kFormatSpecialDirections =
    "If you proceed, you will create all NEW data files for certain segments of KALV Data.  "
    "This action is appropriate if you need to clear out phantom entries.  Sometimes an error in original file "
    "formatting may create a situation where your tournament seems to have 400 team entries even though you know "
    "you only entered 35. "
    "Similarly, you may have too many rooms, judges, or schools showing in the entry screen. To correct this "
    "situation, list the highest good computer file number for each type of data you wish to have cleared.  "
    "KALV will leave alone any file records up to and including the number you have listed. If no beginning point "
    "is entered, KALV will not alter that particular data file.  "
    "As with the main formatting screen, the word 'proceed' must be entered to proceed.";
}  // namespace

frm0FormatSpecial::frm0FormatSpecial(Session& s) : KalvScreen(s, "frm0FormatSpecial", "Special Formatting Options") {
  auto* lay = new QVBoxLayout(this);
  labWarn_ = addLabel(this, lay, "labWarn", "Read Carefully !");
  labDirect_ = addLabel(this, lay, "labDirect", kFormatSpecialDirections);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame2");
  auto* frameLay = new QVBoxLayout(frame);
  addLabel(frame, frameLay, "Frame2Caption",
           "Enter the last 'Good' data record number for each type of data in the edit boxes below.");
  chkMain_ = new QCheckBox("Check here to reformat (erase) tournament setup files (name, tiebreakers, etc.)", frame);
  chkMain_->setObjectName("chkMain");
  frameLay->addWidget(chkMain_);
  auto* boxes = new QFormLayout();
  // Makes one named edit box, puts it in the form as a labelled row and returns it for the member
  // that reads it later.
  auto box = [&](const char* name, const char* label) {
    QLineEdit* edit = Box(frame, name);
    boxes->addRow(label, edit);
    return edit;
  };
  txtContestant_ = box("txtContestant", "Contestant Entries (Range is 1 to 400)");
  txtJudge_ = box("txtJudge", "Judge Entries (Range is 1 to 400)");
  txtRoom_ = box("txtRoom", "Room Entries (Range is 1 to 400)");
  txtSchool_ = box("txtSchool", "School Entries (Range is 400 to 800)");
  frameLay->addLayout(boxes);
  addLabel(frame, frameLay, "Label1",
           "If no number is entered, that data type will remain unchanged in the KALVData folder.");
  lay->addWidget(frame);

  txtProceed_ = addProceedFrame(this, lay, "Frame1",
                                "You must type the word 'proceed' in the text box below to proceed with formatting:");
  auto* format = addButton(this, lay, "cmdFormat", "Clean Unused Data Files");
  auto* cancelButton = addButton(this, lay, "cmdCancel", "Cancel and Return to Main Menu");
  lay->addStretch();

  connect(format, &QPushButton::clicked, this, [this] { formatAfterLastGood(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

void frm0FormatSpecial::onActivated() { dataFolderFound_ = true; }

void frm0FormatSpecial::formatAfterLastGood() {
  // The values fill the struct by position: setup, contestant, judge, room, school. Two swapped
  // texts would still compile and would blank the wrong kind of record.
  SpecialFormatBoxes boxes{chkMain_->isChecked(), fromQt(txtContestant_->text()), fromQt(txtJudge_->text()),
                           fromQt(txtRoom_->text()), fromQt(txtSchool_->text())};
  bool captionShown = false;
  auto caption = [&](const std::string& text) {
    // Only the first caption clears the warning and enlarges the font; later ones just replace the
    // text. If the run is refused before the first step, the directions stay readable.
    if (!captionShown) {
      labWarn_->clear();
      QFont f = labDirect_->font();
      f.setPointSize(24);
      f.setBold(true);
      labDirect_->setFont(f);
      captionShown = true;
    }
    labDirect_->setText(toQt(text));
    // The formatting keeps the click handler busy, so a caption left to the event loop could
    // appear too late.
    labDirect_->repaint();
  };
  // Starts as Stay so that, if the guarded work stops before it assigns an outcome, neither branch
  // below leaves the screen.
  SpecialFormatOutcome outcome = SpecialFormatOutcome::Stay;
  guarded([&] {
    // The plan is worked out even when the word is wrong; that does no harm, since
    // PlanSpecialFormat only reads the boxes.
    outcome = RunSpecialFormat(t(), dialogs(), isProceed(txtProceed_->text()), PlanSpecialFormat(boxes), caption);
  });
  if (outcome == SpecialFormatOutcome::ToFormatScreen) {
    dataFolderFound_ = false;
    handOver("frm1FormatNewFiles");
  } else if (outcome == SpecialFormatOutcome::ToMenu) {
    returnToMenu();
  }
}

// Without a tournament file the program is ended here instead of going on to the menu as usual.
void frm0FormatSpecial::cancel() {
  if (!ProbeTournFile(t())) dialogs().endProgram();
  returnToMenu();
}

KALV_REGISTER_SCREEN(frm0FormatSpecial)

}  // namespace kalv
