/*
 * Two entry screens for elimination judge preference sheets, one for circles and strikes and one
 * for ratings, built on a common base. The editor holds the sheet's state: gather copies typed
 * values from the boxes into it, and scatter writes its values back. The derived constructors
 * place their boxes in required_ and have_ at the positions of the editor's arrays, so both copies
 * work by index for either screen.
 */
#include "elims/screens/EPrefScreens.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/Codec.h"
#include "data/print/screens/PrintDialog.h"
#include "elims/EPrefImport.h"
#include "elims/EPrefPrint.h"
#include "entry/screens/EntryScreen.h"

namespace kalv {

namespace {

// The key code of a key in a code box: the entry screens' codes, with the
// comma, full stop and slash keys of the circle/strike key table.
int EPrefKeyCode(const QKeyEvent& e) {
  // The shifted sign shares the code of its key, so a comma and a less-than sign both give 188.
  // Other keys keep the code of the entry screens.
  switch (e.key()) {
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    default: return EntryKeyCode(e);
  }
}

}  // namespace

// The base is constructed before the member editor_, so its constructor may bind the reference it
// is given but must not use the editor yet.
EPrefScreen::EPrefScreen(Session& s, const std::string& name, const std::string& caption, EPrefScale scale)
    : PrefSheetPage(s, name, caption, editor_, true), editor_(s.t, scale) {
  auto* counterFrame = new QGroupBox(page());
  counterFrame->setObjectName("frmACounter");
  counters_ = new QGridLayout(counterFrame);
  left_->addWidget(counterFrame);
  left_->addStretch();
  right_->addStretch();
}

void EPrefScreen::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { editor_.activated(); });
  // On the circle/strike screen, division buttons beyond the tournament's count are disabled. With
  // 3 divisions button 4 is off, and with a count of 0 button 1 still works.
  if (!editor_.six())
    for (int d = 1; d <= 4; ++d)
      if (QAbstractButton* b = optDiv_->button(d)) b->setEnabled(d <= std::max<int>(t().DivisionCount, 1));
  focusControl(txtSearch_);
}

void EPrefScreen::gather() {
  PrefSheetPage::gather();
  // Read-only boxes are skipped, so figures that are merely shown never overwrite the editor's
  // own. The null test is needed because the circle/strike screen fills only two places.
  for (std::size_t k = 0; k < required_.size(); ++k)
    if (required_[k] && !required_[k]->isReadOnly()) editor_.required[k] = textOf(required_[k]);
}

void EPrefScreen::scatter() {
  PrefSheetPage::scatter();
  EPrefEditor& e = editor_;
  for (std::size_t k = 0; k < required_.size(); ++k) {
    if (required_[k]) setText(required_[k], e.required[k]);
    // Places a screen left unfilled are null. Only the rating screen colours its counts, from
    // haveRed at the same index.
    if (have_[k]) {
      setText(have_[k], e.have[k]);
      if (e.six()) setRed(have_[k], e.haveRed[k]);
    }
  }
}

// Remembers the code at the press, and only in the code boxes, because the release handler
// receives just a number that may not name the key.
void EPrefScreen::keyPressed(QWidget* w, QKeyEvent* e) {
  if (rowOf(w) >= 0) pressedKey_ = EPrefKeyCode(*e);
}

// A release of the comma key arrives as 255 and is passed on as the 188 noted at its press. This
// relies on the press reaching the same screen first.
void EPrefScreen::keyReleased(QWidget* w, int key) {
  // The comma, full stop and slash keys, which the entry key codes do not name.
  if (key == 255 && rowOf(w) >= 0) key = pressedKey_;
  PrefSheetPage::keyReleased(w, key);
}

// ----------------------------------------------------------- the two screens

frm7EPrefEntry::frm7EPrefEntry(Session& s)
    : EPrefScreen(s, "frm7EPrefEntry", "Enter Elim Judge Selection Sheets", EPrefScale::CircleStrike) {
  const char* circleHeads[] = {"Required Circles", "Circles Now", "Circles Left"};
  const char* strikeHeads[] = {"Allowed Strikes", "Strikes Now", "Strikes Left Unused"};
  // Editor boxes: required 0 circles, 1 strikes; have 0 circles, 1 left, 2 strikes, 3 left.
  for (int k = 0; k < 3; ++k) {
    counters_->addWidget(label(QStringLiteral("LabelA(%1)").arg(k), circleHeads[k]), 0, k);
    counters_->addWidget(label(QStringLiteral("LabelS(%1)").arg(k), strikeHeads[k]), 2, k);
    auto* a = box(QStringLiteral("txtA(%1)").arg(k), true);
    auto* st = box(QStringLiteral("txtStrikes(%1)").arg(k), true);
    a->setMaximumWidth(60);
    st->setMaximumWidth(60);
    counters_->addWidget(a, 1, k);
    counters_->addWidget(st, 3, k);
    // Column 0 holds the required figures. For the rest the circle box goes to k - 1 and the
    // strike box to k + 1: column 1 fills have_[0] and have_[2], column 2 fills have_[1] and
    // have_[3].
    if (k == 0) {
      required_[0] = a;
      required_[1] = st;
    } else {
      have_[static_cast<std::size_t>(k - 1)] = a;
      have_[static_cast<std::size_t>(k + 1)] = st;
    }
  }
  counters_->addWidget(label("Label2", "Number of Sheets Missing"), 0, 3);
  txtNumMissing_ = box("txtNumMissing", true);
  txtNumMissing_->setMaximumWidth(60);
  counters_->addWidget(txtNumMissing_, 1, 3);
  // The sheet is saved only once it has printed. A cancelled print leaves it unsaved by this
  // button.
  cmdPrintThis_ = button("cmdPrintThisSheet", "Print This Sheet", [this] {
    if (PrintOnChosenPrinter(*this, [this](Printer& p) { PrintCircleStrikeSheet(t(), p); })) editor_.SaveSheet();
  });
  counters_->addWidget(cmdPrintThis_, 4, 0);
  counters_->addWidget(
      button("Command1", "Print List of Judges by # of Circles",
             [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintJudgeCountLists(t(), p, false); }); }),
      4, 1);
  counters_->addWidget(
      button("Command2", "Print List of Judges by # of Strikes",
             [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintJudgeCountLists(t(), p, true); }); }),
      4, 2);
  // Kept as the screen always had it: enabled with the sheet buttons, no action.
  cmdImport_ = button("cmdImportFloppy", "Import From Floppy", {});
  counters_->addWidget(cmdImport_, 4, 3);
}

// Column k + 1 of the grid shows rating k, and k is also the index in required_ and have_: 0 is
// A+, 4 is the strikes.
frm7EPrefEntry16::frm7EPrefEntry16(Session& s)
    : EPrefScreen(s, "frm7EPrefEntry16", "Enter 1 Through 6 Ratings for Elims", EPrefScale::SixRating) {
  counters_->addWidget(label("Label3", "Number Required"), 1, 0);
  counters_->addWidget(label("Label4", "This Sheet"), 2, 0);
  const char* heads[] = {"A+", "A", "B+", "B", "Strikes"};
  for (int k = 0; k < 5; ++k) {
    auto* h = label(QStringLiteral("Label6(%1)").arg(k), heads[k]);
    if (k == 4) setRed(h, true);
    counters_->addWidget(h, 0, k + 1);
    // Unlike on the circle/strike screen, the required numbers are typed here, so gather takes
    // them into the editor.
    auto* req = box(QStringLiteral("txtRatings(%1)").arg(k));
    auto* got = box(QStringLiteral("txtHave(%1)").arg(k), true);
    req->setMaximumWidth(50);
    got->setMaximumWidth(50);
    required_[static_cast<std::size_t>(k)] = req;
    have_[static_cast<std::size_t>(k)] = got;
    counters_->addWidget(req, 1, k + 1);
    counters_->addWidget(got, 2, k + 1);
  }
  counters_->addWidget(label("Label2", "Number of Sheets Missing"), 0, 6);
  txtNumMissing_ = box("txtNumMissing", true);
  txtNumMissing_->setMaximumWidth(60);
  counters_->addWidget(txtNumMissing_, 1, 6);
  cmdPrintThis_ = button("cmdPrintThisSheet", "Print This Sheet",
                         [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintElimRatingSheet(t(), p); }); });
  counters_->addWidget(cmdPrintThis_, 3, 1, 1, 2);
  counters_->addWidget(
      button("cmdPrintMissingSheets", "Print List of Missing Sheets",
             [this] { PrintOnChosenPrinter(*this, [this](Printer& p) { PrintMissingElimSheets(t(), p); }); }),
      3, 3, 1, 2);
  cmdImport_ = button("cmdImportFloppy", "Import File", [this] { ImportElimRatings(editor_, dialogs()); });
  counters_->addWidget(cmdImport_, 3, 5);
  auto* help = button("cmdHelp", "HELP", {});
  connect(help, &QPushButton::clicked, this, [this] { openHelp(kCallerPrefSheets); });
  counters_->addWidget(help, 3, 6);
}

KALV_REGISTER_SCREEN(frm7EPrefEntry)
KALV_REGISTER_SCREEN(frm7EPrefEntry16)

}  // namespace kalv
