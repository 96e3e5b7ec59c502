/*
 * Builds the controls of both judge preference screens and passes what the user does on to one
 * PrefSheetEditor, which holds the sheet's logic. gather() copies the boxes into the editor's
 * fields and scatter() writes those fields back, so no rating is interpreted here. Clicks reach
 * the editor through run(), while watched boxes arrive through keyReleased(), focusIn() and
 * doubleClicked(), where rowOf() turns a widget into a row number. The two screen classes add
 * their own import and blank-sheet buttons to the grid the base has started.
 */
#include "entry/PrefSheetScreens.h"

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
#include "data/print/PrinterSource.h"
#include "entry/EntryCommon.h"
#include "entry/PrefPrintouts.h"
#include "entry/PrefSheetFiles.h"

namespace kalv {

// Lays out everything the two screens share; scale decides the number of categories, their heads
// and the kind of units control. Row 0 of buttonGrid_ is filled here, so a derived constructor
// places its buttons from row 1 down.
PrefSheetScreen::PrefSheetScreen(Session& s, const std::string& name, const std::string& caption, PrefScale scale)
    : PrefScreen(s, name, caption), editor_(s.t, scale) {
  const int cats = editor_.categories();
  auto* main = new QHBoxLayout(page());

  // The 64 rows: four columns of sixteen, filled top to bottom.
  auto* rows = new QGridLayout;
  rows->setSpacing(1);
  for (int i = 0; i < kSheetRows; ++i) {
    auto* judge = box(QStringLiteral("txtJudge(%1)").arg(i));
    judge->setReadOnly(true);
    // Click focus keeps the judge names out of the tab order, so Tab goes from one rating to the
    // next while a name can still be clicked.
    judge->setFocusPolicy(Qt::ClickFocus);
    setBold(judge, true);
    judge->setFixedWidth(150);
    auto* rate = box(QStringLiteral("txtRate(%1)").arg(i));
    rate->setFixedWidth(36);
    setRed(rate, false);
    // textEdited fires for typing but not for setText(), so putting the capitals back does not
    // call this handler again. The comparison also avoids resetting text, and with it the cursor,
    // when nothing changed.
    if (scale == PrefScale::Six)
      connect(rate, &QLineEdit::textEdited, rate, [rate](const QString& typed) {
        QString upper = typed.toUpper();
        if (upper != typed) rate->setText(upper);
      });
    watch(rate);
    txtJudge_[static_cast<std::size_t>(i)] = judge;
    txtRate_[static_cast<std::size_t>(i)] = rate;
    // Each column of sixteen takes two grid columns, name and rating. Row 17 goes to grid row 1,
    // columns 2 and 3; row 63 goes to grid row 15, columns 6 and 7.
    rows->addWidget(judge, i % 16, (i / 16) * 2);
    rows->addWidget(rate, i % 16, (i / 16) * 2 + 1);
  }
  auto* left = new QVBoxLayout;
  // The rows use grid columns 0 to 7, so the empty column 8 takes up the spare width and the boxes
  // stay together.
  rows->setColumnStretch(8, 1);
  left->addLayout(rows);
  auto* messageRow = new QHBoxLayout;
  // OK is the second step of a copy: cmdCopy asks the question and this button carries it out.
  messageRow->addWidget(button("cmdOK", "OK", [this] { editor_.confirmCopy(); }));
  txtMessage_ = box("txtMessage", true);
  messageRow->addWidget(txtMessage_, 1);
  left->addLayout(messageRow);

  // The bottom panel: counters, units, order and the lower buttons.
  auto* counts = new QGridLayout;
  // Column 0 holds the row labels, which puts category k in column k + 1 and the missing-sheets
  // count after the last category, in column cats + 1.
  counts->addWidget(label("Label3", "Number Required"), 1, 0);
  counts->addWidget(label("Label4", "This Sheet"), 2, 0);
  const char* sixHeads[] = {"A+", "A", "B+", "B", "C+", "Strikes"};
  for (int k = 0; k < cats; ++k) {
    QString head = scale == PrefScale::Six ? QString(sixHeads[k]) : QString::number(k + 1);
    auto* h = label(QStringLiteral("Label6(%1)").arg(k), head);
    // The last category is the strikes on either scale, hence the red head.
    if (k == cats - 1) setRed(h, true);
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
  counts->addWidget(label("Label2", "Number of Sheets Missing"), 0, cats + 1);
  txtNumMissing_ = box("txtNumMissing", true);
  txtNumMissing_->setMaximumWidth(60);
  counts->addWidget(txtNumMissing_, 1, cats + 1);
  auto* panel = new QHBoxLayout;
  panel->addLayout(counts);
  auto* opts = new QVBoxLayout;
  // Just one kind of units control is created and the pointer to the other stays null; gather()
  // and scatter() test optUnits0_ to know which one exists. The two radio buttons have no click
  // handler, so their state reaches the editor only through gather().
  if (scale == PrefScale::Six) {
    auto* units = new QButtonGroup(this);
    optUnits0_ = new QRadioButton("Use Judge Units", page());
    optUnits0_->setObjectName("optUnits(0)");
    auto* head = new QRadioButton("Use Judge Head Count", page());
    head->setObjectName("optUnits(1)");
    units->addButton(optUnits0_, 0);
    units->addButton(head, 1);
    opts->addWidget(optUnits0_);
    opts->addWidget(head);
  } else {
    chkUnits_ = new QCheckBox("Use Judge Units Rather than Head Count", page());
    chkUnits_->setObjectName("chkUnits");
    // clicked comes from the user and not from setChecked(), so scatter() can set the box without
    // starting unitsClicked().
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
  buttonGrid_->addWidget(button("Command1", "Print ALL Sheets",
                                [this, six] {
                                  // The six-category screen builds its judge list when the first
                                  // page is shown, so printing before any search would find none
                                  // built for this visit. The nine-point screen already has one
                                  // from divisionChosen().
                                  if (six) editor_.BuildList();
                                  // When no printer comes back, nothing is printed; the same test
                                  // guards the other print buttons.
                                  if (auto p = ChoosePrinter(this)) PrintAllPrefSheets(t(), *p, six, editor_.ratings);
                                }),
                         0, 0);
  cmdPrintThis_ = button("cmdPrintThisSheet", "Print This Sheet", [this, six] {
    if (auto p = ChoosePrinter(this)) PrintThisPrefSheet(t(), *p, six, editor_.ratings);
  });
  buttonGrid_->addWidget(cmdPrintThis_, 0, 1);
  buttonGrid_->addWidget(button("cmdPrintInstructions", "Print Instructions",
                                [this, six] {
                                  if (auto p = ChoosePrinter(this))
                                    PrintSheetInstructions(*p, InstructionNumbers(editor_.ratings, six));
                                }),
                         0, 2);
  buttonGrid_->addWidget(button("cmdPrintMissingSheets", "Print List of Missing Sheets",
                                [this] {
                                  if (auto p = ChoosePrinter(this)) PrintMissingSheets(t(), *p);
                                }),
                         0, 3);
  left->addLayout(panel);
  left->addLayout(buttonGrid_);
  left->addStretch();
  main->addLayout(left, 1);

  // The right: HELP, team, division and copy frames, "Next", "Return to Main Menu".
  auto* right = new QVBoxLayout;
  auto* help = button("cmdHelp", "HELP", {});
  connect(help, &QPushButton::clicked, this, [this] { openHelp(7); });
  right->addWidget(help);
  auto* search = new QGroupBox("   Which TEAM?    ", page());
  search->setObjectName("frmSearch");
  auto* sl = new QGridLayout(search);
  txtSearch_ = box("txtSearch");
  watch(txtSearch_);
  cmdSearch_ = button("cmdSearch", "Search", [this] { editor_.searchForTeam(); });
  cmdBack_ = button("cmdBack", "Prev      64 ", [this] { editor_.previousPage(); });
  cmdForward_ = button("cmdForward", "Next     64", [this] { editor_.nextPage(); });
  sl->addWidget(txtSearch_, 0, 0, 1, 2);
  sl->addWidget(cmdSearch_, 1, 0, 1, 2);
  sl->addWidget(cmdBack_, 2, 0);
  sl->addWidget(cmdForward_, 2, 1);
  right->addWidget(search);
  auto* div = new QGroupBox("   Which Division?  ", page());
  div->setObjectName("frmDiv");
  auto* dl = new QHBoxLayout(div);
  optDiv_ = new QButtonGroup(this);
  for (int d = 0; d < 4; ++d) {
    auto* r = new QRadioButton(QStringLiteral("Div %1").arg(d + 1), div);
    r->setObjectName(QStringLiteral("optDiv(%1)").arg(d));
    // The button ids are the division numbers 1 to 4, not the indexes 0 to 3, so idClicked can go
    // straight to divisionChosen() and scatter() can look a button up by CurrentDivision.
    optDiv_->addButton(r, d + 1);
    dl->addWidget(r);
  }
  connect(optDiv_, &QButtonGroup::idClicked, this, [this](int d) { run([this, d] { editor_.divisionChosen(d); }); });
  right->addWidget(div);
  auto* copy = new QGroupBox("Copy another sheet?", page());
  copy->setObjectName("frmCopy");
  auto* cl = new QVBoxLayout(copy);
  auto* hint = new QLabel("To copy, enter team # from which you wish to copy in the box and click copy.", copy);
  hint->setObjectName("Label1");
  hint->setWordWrap(true);
  cl->addWidget(hint);
  txtCopyNum_ = box("txtCopyNum");
  cl->addWidget(txtCopyNum_);
  cmdCopy_ = button("cmdCopy", "Copy", [this] { editor_.copy(); });
  cl->addWidget(cmdCopy_);
  right->addWidget(copy);
  labLast_ = label("labLast");
  right->addWidget(labLast_);
  right->addWidget(button("cmdNext", "Next", [this] { editor_.nextTeam(); }));
  auto* menu = button("cmdMainMenu", "Return to Main Menu", {});
  connect(menu, &QPushButton::clicked, this, [this] {
    // Two methods share this name. The editor's saves the sheet and the requirements, and must
    // come first; the screen's then leaves.
    run([this] { editor_.returnToMenu(); });
    returnToMenu();
  });
  right->addStretch();
  main->addLayout(right);
  // The way out stays in view below the scrolled page.
  pinBelow(menu);
}

// The button is made without an action and connected separately, because leaving the screen
// depends on the result. written starts false and is set by reference inside run(), so a step that
// does not complete keeps the screen open.
QPushButton* PrefSheetScreen::sheetWriter(const QString& name, const QString& caption, bool email) {
  auto* b = button(name, caption, {});
  connect(b, &QPushButton::clicked, this, [this, email] {
    bool written = false;
    run([this, email, &written] { written = email ? CreateEmailBlankSheet(editor_) : CreateBlankSheets(editor_); });
    if (written) returnToMenu();
  });
  return b;
}

QPushButton* PrefSheetScreen::importButton(const QString& name, const QString& caption) {
  return button(name, caption, [this] { ImportPrefTextFile(editor_, dialogs()); });
}

// Gives the row of a rating box, or -1 for any other widget, which the event handlers take as
// nothing to do.
int PrefSheetScreen::rowOf(QWidget* w) const {
  for (int i = 0; i < kSheetRows; ++i)
    if (txtRate_[static_cast<std::size_t>(i)] == w) return i;
  return -1;
}

void PrefSheetScreen::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { editor_.activated(); });
}

// The editor is called directly here and not through run(), so the boxes are gathered first;
// otherwise leave() could save without the latest texts. Only the sheet is saved on this path, not
// the number required per category.
void PrefSheetScreen::saveOnUnload() {
  gather();
  editor_.leave();
}

// Reads just what the user can change. Judge names, counts and messages are the editor's output
// and are never read back.
void PrefSheetScreen::gather() {
  PrefSheetEditor& e = editor_;
  for (int i = 0; i < kSheetRows; ++i) e.rateText[static_cast<std::size_t>(i)] = textOf(txtRate_[static_cast<std::size_t>(i)]);
  for (int k = 0; k < e.categories(); ++k) e.ratings[static_cast<std::size_t>(k)] = textOf(txtRatings_[static_cast<std::size_t>(k)]);
  e.search = textOf(txtSearch_);
  e.copyNum = textOf(txtCopyNum_);
  e.byNumber = chkNumber_->isChecked();
  e.useUnits = optUnits0_ ? optUnits0_->isChecked() : chkUnits_->isChecked();
}

// Redraws the whole screen from the editor. focusRow and beep are requests for one redraw and are
// cleared once served.
void PrefSheetScreen::scatter() {
  PrefSheetEditor& e = editor_;
  setWindowTitle(toQt(e.caption));
  for (int i = 0; i < kSheetRows; ++i) {
    auto idx = static_cast<std::size_t>(i);
    setText(txtJudge_[idx], e.judgeText[idx]);
    setText(txtRate_[idx], e.rateText[idx]);
    setRed(txtRate_[idx], e.rateRed[idx]);
  }
  for (int k = 0; k < e.categories(); ++k) {
    auto idx = static_cast<std::size_t>(k);
    setText(txtRatings_[idx], e.ratings[idx]);
    setText(txtHave_[idx], e.have[idx]);
    setRed(txtHave_[idx], e.haveRed[idx]);
  }
  setText(txtSearch_, e.search);
  setText(txtCopyNum_, e.copyNum);
  setText(txtMessage_, e.message);
  setRed(txtMessage_, e.messageQuestion);
  setBold(txtMessage_, false, e.messageQuestion ? 8 : 12);
  setText(txtNumMissing_, e.numMissing);
  setText(labLast_, e.lastSaved);
  cmdSearch_->setEnabled(e.searchEnabled);
  cmdBack_->setEnabled(e.backEnabled);
  cmdForward_->setEnabled(e.forwardEnabled);
  cmdCopy_->setEnabled(e.copyEnabled);
  cmdPrintThis_->setEnabled(e.printThisEnabled);
  // The import button is created by the derived constructors, so the pointer is null until one of
  // them has set it.
  if (cmdImport_) cmdImport_->setEnabled(e.importEnabled);
  {
    QSignalBlocker b1(chkNumber_);
    chkNumber_->setChecked(e.byNumber);
  }
  if (optUnits0_) {
    if (e.useUnits) optUnits0_->setChecked(true);
    else if (auto* head = findChild<QRadioButton*>("optUnits(1)")) head->setChecked(true);
  } else {
    QSignalBlocker b2(chkUnits_);
    chkUnits_->setChecked(e.useUnits);
  }
  // A division number outside 1 to 4 has no button, and the current choice is then left alone.
  if (QAbstractButton* d = optDiv_->button(t().CurrentDivision)) d->setChecked(true);
  if (e.focusRow >= 0 && e.focusRow < kSheetRows) focusControl(txtRate_[static_cast<std::size_t>(e.focusRow)]);
  // Without this reset each later redraw would pull the focus back to the same row, even while the
  // user works in another box.
  e.focusRow = -1;
  if (e.beep) {
    e.beep = false;
    beep();
  }
}

// In the search box only Enter (13) does anything. In a rating box every released key goes to the
// editor, which decides whether the text is a rating.
void PrefSheetScreen::keyReleased(QWidget* w, int key) {
  if (w == txtSearch_) {
    if (key == 13) run([this] { editor_.searchForTeam(); });
    return;
  }
  int row = rowOf(w);
  if (row >= 0) run([this, row] { editor_.rateKeyReleased(row); });
}

void PrefSheetScreen::focusIn(QWidget* w) {
  if (w == txtSearch_) {
    run([this] { editor_.searchGotFocus(); });
  } else {
    int row = rowOf(w);
    if (row < 0) return;
    run([this, row] { editor_.rateGotFocus(row); });
  }
  // Selecting waits for the next pass of the event loop, since the mouse press that gave the focus
  // would otherwise clear the selection again. With the box as context, the call is dropped if the
  // box is gone by then.
  if (auto* le = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, le, &QLineEdit::selectAll);
}

void PrefSheetScreen::doubleClicked(QWidget* w) {
  int row = rowOf(w);
  if (row >= 0) run([this, row] { editor_.rateDoubleClicked(row); });
}

// ----------------------------------------------------------- the two screens

frm3EnterPrefSheets::frm3EnterPrefSheets(Session& s)
    : PrefSheetScreen(s, "frm3EnterPrefSheets", "Enter Judge Preference Sheets", PrefScale::Six) {
  buttonGrid_->addWidget(sheetWriter("cmdCreateFolder", "Create Blank Preference Sheet for the NDT", false), 1, 0);
  buttonGrid_->addWidget(sheetWriter("cmdCreateEmail", "Create Email Blank Sheet Saved to C:\\EmailBlank", true), 1, 1);
  // Kept in the base's member so that scatter() can enable and disable it.
  cmdImport_ = importButton("cmdImportFloppy", "Import NDT Pref");
  buttonGrid_->addWidget(cmdImport_, 1, 2);
  buttonGrid_->addWidget(button("cmdUploadEmail", "Upload Email Text", [this] { UploadEmailSheet(editor_, dialogs()); }),
                         1, 3);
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
  connect(extract, &QPushButton::clicked, this, [this, kalvNumber, jotNumber] {
    // Both numbers are copied before the import runs, so the step does not depend on the boxes,
    // which are emptied afterwards.
    std::string kalv = textOf(kalvNumber), web = textOf(jotNumber);
    // Both numbers must be above zero. Otherwise nothing is imported and the typed text stays for
    // correction.
    if (CInt(ReadDecimal(kalv)) <= 0 || CInt(ReadDecimal(web)) <= 0) return;
    run([this, kalv, web] { ImportWebPrefsForJudge(editor_, dialogs(), kalv, web); });
    kalvNumber->clear();
    jotNumber->clear();
    focusControl(kalvNumber);
  });
  jl->addWidget(extract, 2, 0, 1, 2);
  // The single-judge frame stays hidden until "JOT Advanced" shows it.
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

// Row 1 gives its first button two columns because of the long caption, which moves the e-mail
// button to column 2.
frm3EnterPref9::frm3EnterPref9(Session& s)
    : PrefSheetScreen(s, "frm3EnterPref9", "Enter Judge Preference", PrefScale::Nine) {
  buttonGrid_->addWidget(
      sheetWriter("cmdCreateFolder", "Create Blank Judge Preference Files for ALL teams stored in a folder called Jpref",
                  false),
      1, 0, 1, 2);
  buttonGrid_->addWidget(sheetWriter("cmdCreateEmail", "Create Email Blank Sheet saved to C:\\EmailBlank", true), 1, 2);
  cmdImport_ = importButton("cmdImportFloppy", "Import File");
  buttonGrid_->addWidget(cmdImport_, 2, 0);
  buttonGrid_->addWidget(button("cmdUploadEmail", "Upload Email Text", [this] { UploadEmailSheet(editor_, dialogs()); }),
                         2, 1);
  buttonGrid_->addWidget(
      button("cmdPolicyCorvane", "Upload JOT Corvane Policy", [this] { ImportWebPrefs(editor_, dialogs()); }), 2, 2);
  // The totals are a member passed by reference, so they outlive one click and last as long as the
  // screen object.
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
