/*
 * Adds the counters, unit and order choices, and print and file buttons to the common sheet page,
 * and ties them to one PrefSheetEditor. The shared constructor lays out the panel for the given
 * scale and puts the print buttons in row 0 of buttonGrid_; the two concrete screens then fill the
 * rows below. gather and scatter first call the base versions, then carry the ratings, counts and
 * options. The unit choice is a radio pair on one scale and a check box on the other, so one of
 * optUnits0_ and chkUnits_ is null.
 */
#include "entry/screens/PrefSheetScreens.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/Win1252.h"
#include "data/print/screens/PrintDialog.h"
#include "entry/EntryCommon.h"
#include "entry/PrefPrintouts.h"
#include "entry/PrefSheetFiles.h"

namespace kalv {

// The base is built before editor_, so it receives a reference to a member that is not constructed
// yet. Upper-casing of the code boxes is turned on for the six-category scale only, whose headings
// are letters.
PrefSheetScreen::PrefSheetScreen(Session& s, const std::string& name, const std::string& caption, PrefScale scale)
    : PrefSheetPage(s, name, caption, editor_, scale == PrefScale::Six), editor_(s.t, scale) {
  const int cats = editor_.categories();
  QVBoxLayout* left = left_;

  // The bottom panel: counters, units, order and the lower buttons.
  auto* counts = new QGridLayout;
  counts->addWidget(label("Label3", "Number Required"), 1, 0);
  counts->addWidget(label("Label4", "This Sheet"), 2, 0);
  // One heading for each category of the six scale, so categories() must not exceed six there. The
  // other scale numbers its categories from 1.
  const char* sixHeads[] = {"A+", "A", "B+", "B", "C+", "Strikes"};
  for (int k = 0; k < cats; ++k) {
    QString head = scale == PrefScale::Six ? QString(sixHeads[k]) : QString::number(k + 1);
    auto* h = label(QStringLiteral("Label6(%1)").arg(k), head);
    // The last category is marked red: on the six scale that is k = 5, "Strikes".
    if (k == cats - 1) setRed(h, true);
    // Column 0 holds the row captions, so category k sits in column k + 1.
    counts->addWidget(h, 0, k + 1);
    auto* req = box(QStringLiteral("txtRatings(%1)").arg(k));
    req->setMaximumWidth(50);
    auto* got = box(QStringLiteral("txtHave(%1)").arg(k), true);
    got->setMaximumWidth(50);
    txtRatings_[static_cast<std::size_t>(k)] = req;
    txtHave_[static_cast<std::size_t>(k)] = got;
    counts->addWidget(req, 1, k + 1);
    counts->addWidget(got, 2, k + 1);
  }
  // The first free column after the counts: with six categories these take columns 1 to 6, and the
  // missing count goes in column 7.
  counts->addWidget(label("Label2", "Number of Sheets Missing"), 0, cats + 1);
  // This pointer belongs to the base class, whose scatter fills the box once it is set.
  txtNumMissing_ = box("txtNumMissing", true);
  txtNumMissing_->setMaximumWidth(60);
  counts->addWidget(txtNumMissing_, 1, cats + 1);
  auto* panel = new QHBoxLayout;
  panel->addLayout(counts);
  auto* opts = new QVBoxLayout;
  if (scale == PrefScale::Six) {
    // The group makes the two radio buttons exclude each other. No click handler is attached,
    // unlike the check box below; the choice reaches the editor through gather.
    auto* units = new QButtonGroup(this);
    optUnits0_ = new QRadioButton("Use Judge Units", page());
    optUnits0_->setObjectName("optUnits(0)");
    auto* head = new QRadioButton("Use Judge Head Count", page());
    // scatter finds this button by its object name, since no pointer to it is kept. Changing the
    // name here means changing it there.
    head->setObjectName("optUnits(1)");
    units->addButton(optUnits0_, 0);
    units->addButton(head, 1);
    opts->addWidget(optUnits0_);
    opts->addWidget(head);
  } else {
    chkUnits_ = new QCheckBox("Use Judge Units Rather than Head Count", page());
    chkUnits_->setObjectName("chkUnits");
    connect(chkUnits_, &QCheckBox::clicked, this, [this] { run([this] { editor_.unitsClicked(); }); });
    opts->addWidget(chkUnits_);
  }
  chkNumber_ = new QCheckBox("Order Judges by KALV Judge Number", page());
  chkNumber_->setObjectName("chkNumber");
  connect(chkNumber_, &QCheckBox::clicked, this, [this] { run([this] { editor_.orderClicked(); }); });
  opts->addWidget(chkNumber_);
  panel->addLayout(opts);
  panel->addStretch();
  buttonGrid_ = new QGridLayout;
  const bool six = scale == PrefScale::Six;
  // six is captured by value because the constructor's local is gone by the time of a click. On
  // the six scale BuildList runs before the printer is chosen, and the ratings are read from the
  // editor when the printing callback runs.
  buttonGrid_->addWidget(button("Command1", "Print ALL Sheets",
                                [this, six] {
                                  if (six) editor_.BuildList();
                                  PrintOnChosenPrinter(*this, [this, six](Printer& p) {
                                    PrintAllPrefSheets(t(), p, six, editor_.ratings);
                                  });
                                }),
                         0, 0);
  // Stored in the base class member so that its scatter can enable or disable the button from
  // printThisEnabled.
  cmdPrintThis_ = button("cmdPrintThisSheet", "Print This Sheet", [this, six] {
    PrintOnChosenPrinter(*this, [this, six](Printer& p) { PrintThisPrefSheet(t(), p, six, editor_.ratings); });
  });
  buttonGrid_->addWidget(cmdPrintThis_, 0, 1);
  buttonGrid_->addWidget(button("cmdPrintInstructions", "Print Instructions",
                                [this, six] {
                                  PrintOnChosenPrinter(*this, [this, six](Printer& p) {
                                    PrintSheetInstructions(p, InstructionNumbers(editor_.ratings, six));
                                  });
                                }),
                         0, 2);
  buttonGrid_->addWidget(
      button("cmdPrintMissingSheets", "Print List of Missing Sheets",
             [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintMissingSheets(t(), p); }); }),
      0, 3);
  left->addLayout(panel);
  // The grid is already in the left column here, so the buttons that the derived constructors add
  // later appear in place.
  left->addLayout(buttonGrid_);
  left->addStretch();

  // The right: HELP above the frames, "Next" below them.
  auto* help = button("cmdHelp", "HELP", {});
  connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerPrefSheets); });
  right_->insertWidget(0, help);
  right_->addWidget(button("cmdNext", "Next", [this] { editor_.nextTeam(); }));
  right_->addStretch();
}

// The button is made without an action so that the return to the menu can follow run rather than
// happen inside it. The local flag is captured by reference, which relies on run finishing the
// action before it returns. If the writer reports false, the screen stays open.
QPushButton* PrefSheetScreen::sheetWriter(const QString& name, const QString& caption, bool email) {
  auto* b = button(name, caption, {});
  connect(b, &QPushButton::clicked, this, [this, email] {
    bool written = false;
    run([this, email, &written] { written = email ? CreateEmailBlankSheet(editor_) : CreateBlankSheets(editor_); });
    if (written) returnToMenu();
  });
  return b;
}

// The caller must store the result in cmdImport_, or the base scatter cannot switch the button
// with importEnabled.
QPushButton* PrefSheetScreen::importButton(const QString& name, const QString& caption) {
  return button(name, caption, [this] { ImportPrefTextFile(editor_, dialogs()); });
}

void PrefSheetScreen::onActivated() {
  // Adding the flag with OR keeps the window's other state flags.
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { editor_.activated(); });
  // The sheet opens with no team chosen: the focus starts in the search box,
  // where one is chosen, as on the elimination sheets.
  focusControl(txtSearch_);
}

// The loop stops at categories(), because the box pointers beyond it are null. Whichever unit
// control the scale created supplies useUnits.
void PrefSheetScreen::gather() {
  PrefSheetPage::gather();
  PrefSheetEditor& e = editor_;
  for (int k = 0; k < e.categories(); ++k)
    e.ratings[static_cast<std::size_t>(k)] = textOf(txtRatings_[static_cast<std::size_t>(k)]);
  e.byNumber = chkNumber_->isChecked();
  e.useUnits = optUnits0_ ? optUnits0_->isChecked() : chkUnits_->isChecked();
}

void PrefSheetScreen::scatter() {
  PrefSheetPage::scatter();
  PrefSheetEditor& e = editor_;
  for (int k = 0; k < e.categories(); ++k) {
    auto idx = static_cast<std::size_t>(k);
    setText(txtRatings_[idx], e.ratings[idx]);
    setText(txtHave_[idx], e.have[idx]);
    setRed(txtHave_[idx], e.haveRed[idx]);
  }
  {
    // The blocker keeps the change made here from being signalled, so that showing the editor's
    // state is not taken for a user's choice.
    QSignalBlocker b1(chkNumber_);
    chkNumber_->setChecked(e.byNumber);
  }
  // In an exclusive group the checked radio button cannot be unchecked by code, so head count is
  // shown by checking the other button instead of clearing this one.
  if (optUnits0_) {
    if (e.useUnits) optUnits0_->setChecked(true);
    else if (auto* head = findChild<QRadioButton*>("optUnits(1)")) head->setChecked(true);
  } else {
    QSignalBlocker b2(chkUnits_);
    chkUnits_->setChecked(e.useUnits);
  }
}

// ----------------------------------------------------------- the two screens

frm3EnterPrefSheets::frm3EnterPrefSheets(Session& s)
    : PrefSheetScreen(s, "frm3EnterPrefSheets", "Enter Judge Preference Sheets", PrefScale::Six) {
  // The long caption of the email sheet spans two columns, so that the
  // page keeps room for its scroll bar.
  buttonGrid_->addWidget(sheetWriter("cmdCreateFolder", "Create Blank Preference Sheet for the NDT", false), 1, 0);
  buttonGrid_->addWidget(
      sheetWriter("cmdCreateEmail", "Create Email Blank Sheet Saved to EmailBlank in the KALVData Folder", true), 1, 1,
      1, 2);
  // The email button covers columns 1 and 2, which leaves column 3 for the import.
  cmdImport_ = importButton("cmdImportFloppy", "Import NDT Pref");
  buttonGrid_->addWidget(cmdImport_, 1, 3);
  buttonGrid_->addWidget(
      button("cmdUploadEmail", "Upload Email Text", [this] { UploadEmailSheet(editor_, dialogs()); }), 2, 3);
  buttonGrid_->addWidget(button("cmdJOT", "Upload Joy of Tournaments", [this] { ImportWebPrefs(editor_, dialogs()); }),
                         2, 0);
  auto* jot = new QGroupBox("Upload a Single Judge From JP_JOT.txt File", page());
  jot->setObjectName("frmJOT_Transfer");
  auto* jl = new QGridLayout(jot);
  jl->addWidget(new QLabel("KALV Judge Number", jot), 0, 0);
  auto* kalvNumber = box("txtKALV_Number");
  jl->addWidget(kalvNumber, 0, 1);
  jl->addWidget(new QLabel("JOTJudge Number", jot), 1, 0);
  auto* jotNumber = box("txtJOT_Number");
  jl->addWidget(jotNumber, 1, 1);
  auto* extract = button("Command3", "Extract Judge Prefs ", {});
  // The two number boxes are not part of gather, so their text is read here directly. The box
  // pointers are captured by value, being locals of the constructor.
  connect(extract, &QPushButton::clicked, this, [this, kalvNumber, jotNumber] {
    std::string kalv = textOf(kalvNumber), web = textOf(jotNumber);
    // Both numbers must come out above zero. With "12" and "0" the click does nothing and the text
    // stays in the boxes.
    if (CInt(ReadDecimal(kalv)) <= 0 || CInt(ReadDecimal(web)) <= 0) return;
    // The import receives the text as typed, not the converted numbers; the conversion above
    // serves only as a check.
    run([this, kalv, web] { ImportWebPrefsForJudge(editor_, dialogs(), kalv, web); });
    // Both boxes are emptied and the focus returns to the first, ready for the next judge.
    kalvNumber->clear();
    jotNumber->clear();
    focusControl(kalvNumber);
  });
  jl->addWidget(extract, 2, 0, 1, 2);
  // The frame starts hidden and is opened by the "JOT Advanced" button; nothing here closes it
  // again.
  jot->hide();
  auto* advanced = button("Command4", "JOT Advanced", {});
  connect(advanced, &QPushButton::clicked, this, [jot, kalvNumber] {
    jot->show();
    kalvNumber->setFocus(Qt::OtherFocusReason);
  });
  buttonGrid_->addWidget(advanced, 2, 1);
  buttonGrid_->addWidget(
      button("Command2", "Upload Tallowmere Strikes", [this] { ImportStrikeList(editor_, dialogs()); }), 2, 2);
  buttonGrid_->addWidget(jot, 3, 0, 1, 4);
}

// Each sheet writer spans two of the grid's four columns in row 1, and the four imports share row
// 2.
frm3EnterPref9::frm3EnterPref9(Session& s)
    : PrefSheetScreen(s, "frm3EnterPref9", "Enter Judge Preference", PrefScale::Nine) {
  buttonGrid_->addWidget(
      sheetWriter("cmdCreateFolder",
                  "Create Blank Judge Preference Files for ALL teams stored in a folder called Jpref", false),
      1, 0, 1, 2);
  buttonGrid_->addWidget(
      sheetWriter("cmdCreateEmail", "Create Email Blank Sheet saved to EmailBlank in the KALVData Folder", true), 1, 2,
      1, 2);
  cmdImport_ = importButton("cmdImportFloppy", "Import File");
  buttonGrid_->addWidget(cmdImport_, 2, 0);
  buttonGrid_->addWidget(
      button("cmdUploadEmail", "Upload Email Text", [this] { UploadEmailSheet(editor_, dialogs()); }), 2, 1);
  buttonGrid_->addWidget(
      button("cmdPolicyCorvane", "Upload JOT Corvane Policy", [this] { ImportWebPrefs(editor_, dialogs()); }), 2, 2);
  // The totals are a member, not a local, so they last from one upload to the next while the
  // screen exists. The policy upload beside it does not use them.
  buttonGrid_->addWidget(button("cmdJOTCorvaneLD", "Upload JOT Corvane LD",
                                [this] { ImportWebPrefsAndJudgeList(editor_, dialogs(), webTotals_); }),
                         2, 3);
  // Kept hidden, as the screen always had it.
  auto* equalize = button("cmdEqualize", "Equalize", [this] { editor_.equalize(); });
  equalize->hide();
  buttonGrid_->addWidget(equalize, 3, 0);
}

KALV_REGISTER_SCREEN(frm3EnterPrefSheets)
KALV_REGISTER_SCREEN(frm3EnterPref9)

}  // namespace kalv
