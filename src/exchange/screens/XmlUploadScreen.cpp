/*
 * Builds the upload page and runs one of two imports on a file the operator picks: the full entry
 * upload or the judge preferences alone. Both paths share runOnChosenFile, which asks for the
 * file, reads its bytes and hands them to the import function it was given, while a callback
 * writes progress to the status label. The full upload must first pass the check box and a warning
 * about erasing data; the preference update starts at the file dialog. A refused file is reported
 * in a message, and the completion text is written by the caller after a successful run.
 */
#include "exchange/screens/XmlUploadScreen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "data/RecordFile.h"
#include "data/Win1252.h"
#include "data/maint/screens/MaintWidgets.h"
#include "exchange/XmlUpload.h"

namespace kalv {

namespace {
// Passed to openFileIn twice: as it stands and with " (*)" added, a pattern that accepts any file
// name, so the entry file need not end in .xml.
constexpr const char* kXmlUploadFilter = "Find Your Entry File -- Click Open.";
}  // namespace

frm0UploadUnivDataStruct::frm0UploadUnivDataStruct(Session& s)
    : KalvScreen(s, "frm0UploadUnivDataStruct", "Universal Data Structure Internet Upload Interface") {
  auto* lay = new QVBoxLayout(page());

  auto* entry = new QGroupBox(CaptionText(" Main Data Entry  "), page());
  entry->setObjectName("frmDataEntry");
  auto* entryLay = new QVBoxLayout(entry);
  check1_ = new QCheckBox(CaptionText("Check here to confirm that you have formatted the data files"), entry);
  check1_->setObjectName("Check1");
  entryLay->addWidget(check1_);
  addLabel(entry, entryLay, "Label1_2",
           "Step One: You must format new data files before performing this upload. If you have not already done "
           "that, click the green button to return to the main menu and select the first choice under the 'Format' "
           "menu to create blank files. ");
  addLabel(entry, entryLay, "Label1_0",
           "Step Two: Click the blue button below. In the \"File Open\" box, find the file of the tournament entries "
           "provided by the registration web site (as a rule named TourneyData.xml) and click Open. KALV will "
           "replace any entry information in the KALV data folder with the information in that file, the judge "
           "preferences included. When the upload is complete, return to the main menu.");
  lay->addWidget(entry);
  auto* uds = addButton(page(), lay, "cmdUDSUpload", "Upload from Universal DataStructure format");
  uds->setStyleSheet("background-color: #4060ff; color: white;");
  auto* upload = addButton(page(), lay, "cmdUpload", "Proceed With Entry Data Upload");

  auto* frame1 = new QGroupBox(CaptionText("  Judge Preference Entry  ONLY"), page());
  frame1->setObjectName("Frame1");
  auto* prefLay = new QVBoxLayout(frame1);
  addLabel(frame1, prefLay, "Label1_1",
           "If you have already uploaded the files and only wish to update the judge preference information, click "
           "the link below.  Note that you will upload the exact same file, but using this function will ONLY "
           "update the judge preference information.  You can use this button even if you have made changes to the "
           "tournament data, such as adding or dropping teams or judges.");
  lay->addWidget(frame1);
  auto* prefsOnlyButton = addButton(page(), lay, "butPrefsOnly", "Update judge pref information only");
  auto* pref = addButton(page(), lay, "cmdPref", "Proceed With Judge Preference Upload");

  addLabel(page(), lay, "Label2",
           "NOTES:  (1) KALV can only process 4 divisions; this upload will fail if the Universal Data Structure "
           "file has more than 4 divisions.  (2) KALV allows a maximum of 9 judge preference categories; if the "
           "upload file has more than 9 categories they will be converted to a 1-9 system. (3) The upload only "
           "supports 2-person teams. (4) If prelim or elim rounds are NOT simultaneous, please double-check the "
           "matching system for each division (setup screens 3, 6, and 7).");
  addLabel(page(), lay, "Label3", "Updated 2-16-13");
  // The starting text "Load status" doubles as the idle text: runOnChosenFile puts it back after a
  // refused file.
  lblStatus_ = addLabel(page(), lay, "lblStatus", "Load status");
  // The form's spare controls: a button whose click has no effect and an unused box.
  auto* command1 = addButton(page(), lay, "Command1", "Command1");
  auto* text1 = new QLineEdit("Text1", page());
  text1->setObjectName("Text1");
  text1->setVisible(false);
  lay->addStretch();

  auto* menu = new QPushButton(CaptionText("Return to the Main Menu"), this);
  menu->setObjectName("cmdMainMenu");
  menu->setStyleSheet("background-color: #40c040;");
  pinBelow(menu);

  // Two buttons lead to fullUpload and two to prefsOnly, so a change in either method affects both
  // of its buttons. The calls run inside guarded, whereas the return to the menu is called
  // directly.
  connect(uds, &QPushButton::clicked, this, [this] { guarded([this] { fullUpload(); }); });
  connect(upload, &QPushButton::clicked, this, [this] { guarded([this] { fullUpload(); }); });
  connect(prefsOnlyButton, &QPushButton::clicked, this, [this] { guarded([this] { prefsOnly(); }); });
  connect(pref, &QPushButton::clicked, this, [this] { guarded([this] { prefsOnly(); }); });
  connect(command1, &QPushButton::clicked, this, [] {});
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

// The import runs inside the button's click, so the event loop cannot redraw the label until the
// click returns. The direct repaint makes each progress text visible while the work goes on.
void frm0UploadUnivDataStruct::showStatus(const std::string& text) {
  lblStatus_->setText(toQt(text));
  lblStatus_->repaint();
}

// ChosenFilePath is cleared before the dialog opens, so a cancel leaves it empty instead of naming
// an earlier file. ScratchTexts[1] is set only once a file is picked and keeps its old value on a
// cancel.
std::optional<std::string> frm0UploadUnivDataStruct::chooseFile() {
  t().ChosenFilePath.clear();
  auto path = dialogs().openFileIn(kXmlUploadFilter, std::string(kXmlUploadFilter) + " (*)", t().AppFolder);
  if (!path) return std::nullopt;
  t().ChosenFilePath = *path;
  t().ScratchTexts[1] = *path;
  return path;
}

// The import is a plain function pointer, so RunXmlUpload and RunXmlPrefUpload share the dialog,
// the reading and the refusal message. A false result covers both a cancel, which shows nothing,
// and a refusal, which has already been shown; callers need only stop.
bool frm0UploadUnivDataStruct::runOnChosenFile(XmlUploadOutcome (*run)(Tournament&, std::string_view,
                                                                       const XmlStatusFn&)) {
  auto path = chooseFile();
  if (!path) return false;
  // The import receives a view of these bytes, not a copy, so the string has to stay alive and
  // unchanged until run returns.
  std::string bytes = readFileBytes(*path);
  showStatus("Loading...");
  XmlUploadOutcome out = run(t(), bytes, [this](const std::string& s) { showStatus(s); });
  if (!out.done) {
    // Without this reset the label would still show "Loading..." or the last progress text behind
    // the refusal message.
    showStatus("Load status");
    dialogs().message(out.refusal, Icon::Exclamation);
  }
  return out.done;
}

// Two gates come before the file dialog: the ticked box and the answer to the warning. Failing
// either returns before a file is chosen or tournament data is touched. The box only records the
// operator's word; nothing here checks that the files were formatted.
void frm0UploadUnivDataStruct::fullUpload() {
  if (!check1_->isChecked()) {
    dialogs().message(
        "You MUST format the files before uploading the file.  Please format the files, click the box above to "
        "indicate that the format has been completed, and try again.");
    return;
  }
  if (!dialogs().askYesNo("WARNING: If you choose to proceed, you will ERASE any existing entry information in your "
                          "KALVData folder and replace it with the entry information on the Quillmere Web upload "
                          "file.  Are you sure you wish to proceed?")) {
    dialogs().message("Load Cancelled");
    return;
  }
  // A steady clock is used because a change of the system time during the upload cannot distort
  // the difference.
  auto start = std::chrono::steady_clock::now();
  if (!runOnChosenFile(RunXmlUpload)) return;
  // The cast drops the fraction: 12.9 seconds are reported as 12, and anything under one second as
  // 0.
  long long seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  showStatus("Upload COMPLETE. Total time to process: " + std::to_string(seconds) +
             " seconds.  You may now return to the main menu.");
}

// This path needs neither the ticked box nor the erase warning. After a cancel or a refusal the
// status label is left as runOnChosenFile set it.
void frm0UploadUnivDataStruct::prefsOnly() {
  if (runOnChosenFile(RunXmlPrefUpload)) showStatus("COMPLETE.");
}

KALV_REGISTER_SCREEN(frm0UploadUnivDataStruct)

}  // namespace kalv
