/*
 * Builds the controls shared by the preference sheets and moves their contents to and from a
 * PrefSheetBase, which holds the working data. gather copies the typed text into the sheet, and
 * scatter writes the sheet's state back to the controls. The key, focus and double-click handlers
 * turn a widget into a row index and hand it to the sheet. A derived screen adds to left_ and
 * right_ after this constructor and may set the optional controls, which scatter tests for null.
 */
#include "entry/screens/PrefSheetPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

// sheet may be a member of the derived screen whose own constructor has not run yet. So this
// constructor only binds the reference and captures this in handlers; it must not read sheet_
// itself.
PrefSheetPage::PrefSheetPage(Session& s, const std::string& name, const std::string& caption, PrefSheetBase& sheet,
                             bool upperCase)
    : PrefScreen(s, name, caption), sheet_(sheet) {
  auto* main = new QHBoxLayout(page());

  // The 64 rows: four columns of sixteen, filled top to bottom.
  auto* rows = new QGridLayout;
  rows->setSpacing(1);
  for (int i = 0; i < kSheetRows; ++i) {
    auto* judge = box(QStringLiteral("txtJudge(%1)").arg(i));
    judge->setReadOnly(true);
    judge->setFocusPolicy(Qt::ClickFocus);
    setBold(judge, true);
    judge->setFixedWidth(150);
    auto* rate = box(QStringLiteral("txtRate(%1)").arg(i));
    rate->setFixedWidth(36);
    setRed(rate, false);
    // textEdited is emitted for the user's typing but not for setText, so the handler does not
    // call itself. Text that is already upper case is left alone, because setText would move the
    // cursor to the end.
    if (upperCase)
      connect(rate, &QLineEdit::textEdited, rate, [rate](const QString& typed) {
        QString upper = typed.toUpper();
        if (upper != typed) rate->setText(upper);
      });
    watch(rate);
    txtJudge_[static_cast<std::size_t>(i)] = judge;
    txtRate_[static_cast<std::size_t>(i)] = rate;
    // Each group of sixteen takes two grid columns, name then code. Row 37 lands in grid row 5 (37
    // % 16), columns 4 and 5 (37 / 16 = 2, doubled).
    rows->addWidget(judge, i % 16, (i / 16) * 2);
    rows->addWidget(rate, i % 16, (i / 16) * 2 + 1);
  }
  left_ = new QVBoxLayout;
  // The pairs fill columns 0 to 7; the empty column 8 takes the spare width, so the pairs stay
  // close together.
  rows->setColumnStretch(8, 1);
  left_->addLayout(rows);
  auto* messageRow = new QHBoxLayout;
  messageRow->addWidget(button("cmdOK", "OK", [this] { sheet_.confirmCopy(); }));
  txtMessage_ = box("txtMessage", true);
  messageRow->addWidget(txtMessage_, 1);
  left_->addLayout(messageRow);
  main->addLayout(left_, 1);

  // The right: team, division and copy frames, "Last:".
  right_ = new QVBoxLayout;
  auto* search = new QGroupBox("   Which TEAM?    ", page());
  search->setObjectName("frmSearch");
  auto* sl = new QGridLayout(search);
  txtSearch_ = box("txtSearch");
  watch(txtSearch_);
  cmdSearch_ = button("cmdSearch", "Search", [this] { sheet_.searchForTeam(); });
  cmdBack_ = button("cmdBack", LineBrokenCaption("Prev      64 "), [this] { sheet_.previousPage(); });
  cmdForward_ = button("cmdForward", LineBrokenCaption("Next     64"), [this] { sheet_.nextPage(); });
  sl->addWidget(txtSearch_, 0, 0, 1, 2);
  sl->addWidget(cmdSearch_, 1, 0, 1, 2);
  sl->addWidget(cmdBack_, 2, 0);
  sl->addWidget(cmdForward_, 2, 1);
  right_->addWidget(search);
  // The button id is passed on as the division number and looked up again from CurrentDivision in
  // scatter, hence the offset of 1.
  const OptionFrameParts division =
      OptionFrame(page(), nullptr, "   Which Division?  ", "optDiv(%1)", {"Div 1", "Div 2", "Div 3", "Div 4"},
                  {.idOffset = 1, .frameName = "frmDiv"});
  optDiv_ = division.group;
  connect(optDiv_, &QButtonGroup::idClicked, this, [this](int d) { run([this, d] { sheet_.divisionChosen(d); }); });
  right_->addWidget(division.frame);
  auto* copy = new QGroupBox("Copy another sheet?", page());
  copy->setObjectName("frmCopy");
  auto* cl = new QVBoxLayout(copy);
  auto* hint = new QLabel("To copy, enter team # from which you wish to copy in the box and click copy.", copy);
  hint->setObjectName("Label1");
  hint->setWordWrap(true);
  cl->addWidget(hint);
  txtCopyNum_ = box("txtCopyNum");
  cl->addWidget(txtCopyNum_);
  cmdCopy_ = button("cmdCopy", "Copy", [this] { sheet_.copy(); });
  cl->addWidget(cmdCopy_);
  right_->addWidget(copy);
  labLast_ = label("labLast");
  right_->addWidget(labLast_);
  main->addLayout(right_);

  auto* menu = button("cmdMainMenu", "Return to Main Menu", {});
  // The button has no action of its own, so that both steps happen here in order: the sheet does
  // its leaving work first, then the page returns to the menu.
  connect(menu, &QPushButton::clicked, this, [this] {
    run([this] { sheet_.leaveSheetToMenu(); }, true);
    returnToMenu();
  });
  // The way out stays in view below the scrolled page.
  pinBelow(menu);
}

// Only the code boxes are searched. A judge box or another control gives -1, which callers must
// test before using the row.
int PrefSheetPage::rowOf(QWidget* w) const {
  for (int i = 0; i < kSheetRows; ++i)
    if (txtRate_[static_cast<std::size_t>(i)] == w) return i;
  return -1;
}

// gather must come first, or text typed since the last transfer would be missing when leaveSheet
// runs.
void PrefSheetPage::saveOnUnload() {
  gather();
  sheet_.leaveSheet();
}

// Only what the user can type is read back. Judge names, the message and the division flow from
// the sheet to the controls and not the other way here.
void PrefSheetPage::gather() {
  for (int i = 0; i < kSheetRows; ++i)
    sheet_.rateText[static_cast<std::size_t>(i)] = textOf(txtRate_[static_cast<std::size_t>(i)]);
  sheet_.search = textOf(txtSearch_);
  sheet_.copyNum = textOf(txtCopyNum_);
}

void PrefSheetPage::scatter() {
  PrefSheetBase& e = sheet_;
  setWindowTitle(toQt(e.caption));
  for (int i = 0; i < kSheetRows; ++i) {
    auto idx = static_cast<std::size_t>(i);
    setText(txtJudge_[idx], e.judgeText[idx]);
    setText(txtRate_[idx], e.rateText[idx]);
    setRed(txtRate_[idx], e.rateRed[idx]);
  }
  setText(txtSearch_, e.search);
  setText(txtCopyNum_, e.copyNum);
  setText(txtMessage_, e.message);
  setRed(txtMessage_, e.messageQuestion);
  setBold(txtMessage_, false, e.messageQuestion ? 8 : 12);
  if (txtNumMissing_) setText(txtNumMissing_, e.numMissing);
  setText(labLast_, e.lastSaved);
  cmdSearch_->setEnabled(e.searchEnabled);
  cmdBack_->setEnabled(e.backEnabled);
  cmdForward_->setEnabled(e.forwardEnabled);
  cmdCopy_->setEnabled(e.copyEnabled);
  if (cmdPrintThis_) cmdPrintThis_->setEnabled(e.printThisEnabled);
  if (cmdImport_) cmdImport_->setEnabled(e.importEnabled);
  // A checked state set by code does not emit idClicked, so divisionChosen is not called again. A
  // division without a button gives null and leaves the choice as it was.
  if (QAbstractButton* d = optDiv_->button(t().CurrentDivision)) d->setChecked(true);
  if (e.focusRow >= 0 && e.focusRow < kSheetRows) focusControl(txtRate_[static_cast<std::size_t>(e.focusRow)]);
  // A focus request counts once. Without the reset to -1, each later scatter would pull the focus
  // back to the same row.
  e.focusRow = -1;
  if (e.beep) {
    e.beep = false;
    beep();
  }
}

void PrefSheetPage::keyReleased(QWidget* w, int key) {
  if (w == txtSearch_) {
    // The search box acts on key 13 alone, while a code box passes each released key to the sheet
    // with its row.
    if (key == 13) run([this] { sheet_.searchForTeam(); });
    return;
  }
  int row = rowOf(w);
  if (row >= 0) run([this, row, key] { sheet_.keyReleasedInRow(row, key); });
}

void PrefSheetPage::focusIn(QWidget* w) {
  if (w == txtSearch_) {
    run([this] { sheet_.searchGotFocus(); });
  } else {
    int row = rowOf(w);
    if (row < 0) return;
    run([this, row] { sheet_.rateGotFocus(row); });
  }
  // The selection waits for the event loop, because a mouse click that gave the focus would
  // otherwise place the cursor afterwards and undo it. With le as the context, the call is dropped
  // if the box is destroyed first.
  if (auto* le = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, le, &QLineEdit::selectAll);
}

void PrefSheetPage::doubleClicked(QWidget* w) {
  int row = rowOf(w);
  if (row >= 0) run([this, row] { sheet_.rateDoubleClicked(row); });
}

}  // namespace kalv
