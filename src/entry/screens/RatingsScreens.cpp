/*
 * Runs two screens: one edits ratings in a grid of text boxes through a RatingsEditor, the other
 * shows judges as clickable labels through a JudgePoolEditor. On activation each asks its editor
 * to start work, and scatter copies the editor's state to the controls. The ratings screen also
 * has gather, because its boxes hold typed text; the pool screen takes its input from clicks
 * alone. Pool labels are created as pages need them and later hidden rather than deleted, so a
 * label's index stays its position on the page.
 */
#include "entry/screens/RatingsScreens.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "data/print/screens/ScreenImage.h"

namespace kalv {

// ------------------------------------------------------------------ ratings

frm3EnterRatings::frm3EnterRatings(Session& s)
    : PrefScreen(s, "frm3EnterRatings", "Enter Ratings"), editor_(s.t, s.dialogs) {
  auto* main = new QVBoxLayout(page());
  const OptionFrameParts division =
      OptionFrame(page(), nullptr, "Division?", "optDiv(%1)", {"ALL", "1", "2", "3", "4"}, {.frameName = "frmDiv"});
  optDiv_ = division.group;
  frmDiv_ = division.frame;
  // The ids start at 0, so "ALL" is passed on as 0 and each other option as its own division
  // number.
  connect(optDiv_, &QButtonGroup::idClicked, this, [this](int d) { run([this, d] { editor_.divisionChosen(d); }); });
  main->addWidget(frmDiv_);
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  for (int k = 0; k < kRatingRows; ++k) {
    QLabel* l = label(QStringLiteral("labRating(%1)").arg(k));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* b = box(QStringLiteral("txtRating(%1)").arg(k));
    b->setMaximumWidth(60);
    watch(b);
    labRating_[static_cast<std::size_t>(k)] = l;
    txtRating_[static_cast<std::size_t>(k)] = b;
    // Boxes run downwards, 21 to a column, each with its label on the left. Box 25 lands in grid
    // row 4 (25 % 21), label in column 2 and box in column 3.
    grid->addWidget(l, k % 21, (k / 21) * 2);
    grid->addWidget(b, k % 21, (k / 21) * 2 + 1);
  }
  main->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  cmdNext_ = button("cmdNext", "Next Group", [this] { editor_.nextGroup(); });
  cmdPrevious_ = button("cmdPrevious", "Previous Group", [this] { editor_.previousGroup(); });
  auto* menu = button("cmdMainMenu", "Main Menu", {});
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  buttons->addWidget(cmdPrevious_);
  buttons->addWidget(cmdNext_);
  buttons->addWidget(menu);
  main->addStretch();
  // The ways out stay in view below the scrolled page.
  pinBelow(buttons);
}

// Gives -1 for a widget that is not a rating box; keyReleased and focusOut then do nothing.
int frm3EnterRatings::rowOf(QWidget* w) const {
  for (int k = 0; k < kRatingRows; ++k)
    if (txtRating_[static_cast<std::size_t>(k)] == w) return k;
  return -1;
}

void frm3EnterRatings::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { editor_.activated(); });
}

// Only the box texts go back to the editor. Labels, division and button visibility are set by the
// editor and only shown here.
void frm3EnterRatings::gather() {
  for (int k = 0; k < kRatingRows; ++k)
    editor_.boxes[static_cast<std::size_t>(k)] = textOf(txtRating_[static_cast<std::size_t>(k)]);
}

void frm3EnterRatings::scatter() {
  RatingsEditor& e = editor_;
  setWindowTitle(toQt(e.caption));
  frmDiv_->setVisible(e.divisionVisible);
  // A division without a button gives null, and the checked option then stays as it was.
  if (QAbstractButton* b = optDiv_->button(e.divisionOption)) b->setChecked(true);
  cmdNext_->setVisible(e.groupButtonsVisible);
  cmdPrevious_->setVisible(e.groupButtonsVisible);
  for (int k = 0; k < kRatingRows; ++k) {
    auto i = static_cast<std::size_t>(k);
    setText(txtRating_[i], e.boxes[i]);
    setText(labRating_[i], e.labels[i]);
    setBold(txtRating_[i], true, 10);
    // Rating boxes are always bold at size 10, while the labels lose their bold and drop to size 8
    // when teamFonts is set.
    setBold(labRating_[i], !e.teamFonts, e.teamFonts ? 8 : 10);
  }
  if (e.focusRow >= 0 && e.focusRow < kRatingRows) focusControl(txtRating_[static_cast<std::size_t>(e.focusRow)]);
  // The request is cleared once handled, so that a later scatter does not move the focus again.
  e.focusRow = -1;
}

void frm3EnterRatings::keyReleased(QWidget* w, int key) {
  int row = rowOf(w);
  if (row < 0) return;
  // Upper-casing applies to judge ratings only and comes before run, so the box already holds the
  // final text when the editor handles the key. The comparison avoids a needless setText, which
  // would send the cursor to the end at each key.
  if (editor_.mode == RatingMode::JudgeRatings) {
    QString upper = txtRating_[static_cast<std::size_t>(row)]->text().toUpper();
    if (upper != txtRating_[static_cast<std::size_t>(row)]->text())
      txtRating_[static_cast<std::size_t>(row)]->setText(upper);
  }
  // The editor learns the row and whether the key was 13, not which other key it was.
  run([this, row, key] { editor_.keyReleased(row, key == 13); });
}

void frm3EnterRatings::focusIn(QWidget* w) {
  // The selection is put off until the event loop runs again, because a mouse click that brought
  // the focus would otherwise clear it by placing the cursor.
  if (auto* le = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, le, &QLineEdit::selectAll);
}

// Leaving a box is reported with its row, so the editor can act on an entry even when the user
// moves on by mouse instead of by key.
void frm3EnterRatings::focusOut(QWidget* w) {
  int row = rowOf(w);
  if (row >= 0) run([this, row] { editor_.lostFocus(row); });
}

// --------------------------------------------------------------- judge pool

frm3SpeedJudgePrelim::frm3SpeedJudgePrelim(Session& s)
    : PrefScreen(s, "frm3SpeedJudgePrelim",
                 "Change Prelim Judge Availability (red means not selected, big blue means selected)"),
      editor_(s.t) {
  auto* main = new QVBoxLayout(page());
  auto* top = new QHBoxLayout;
  optDiv_ = OptionFrame(page(), top, "Select Judges for Which Division?", "optDiv(%1)",
                        {"ALL", "Div 1", "Div 2", "Div 3", "Div 4"}, {.frameName = "frmDiv"});
  // All nine prelim rounds can be chosen.
  optTime_ = OptionFrame(page(), top, "Which Prelim Round?  ", "optTime(%1)",
                         {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {.frameName = "frmTime"});
  optOrder_ = OptionFrame(page(), top, "Order of the Judge List", "optOrder(%1)",
                          {"Judge Name", "School", "Rating", "Number"}, {.frameName = "frmOrder"});
  auto* totalFrame = new QGroupBox("Total", page());
  totalFrame->setObjectName("frmTotal");
  auto* tl = new QVBoxLayout(totalFrame);
  labTot_ = label("labTot");
  tl->addWidget(labTot_);
  top->addWidget(totalFrame);
  main->addLayout(top);
  connect(optDiv_, &QButtonGroup::idClicked, this, [this](int d) { run([this, d] { editor_.chooseDivision(d); }); });
  // Button ids start at 0 and rounds at 1: choosing "3" gives id 2 and calls chooseRound(3).
  // scatter subtracts 1 again to find the button.
  connect(optTime_, &QButtonGroup::idClicked, this, [this](int r) { run([this, r] { editor_.chooseRound(r + 1); }); });
  // The id is cast straight to PoolOrder, so the captions above must stay in the order of the
  // enumerators.
  connect(optOrder_, &QButtonGroup::idClicked, this,
          [this](int o) { run([this, o] { editor_.chooseOrder(static_cast<PoolOrder>(o)); }); });

  // The area starts empty; scatter adds the labels once the editor has some to show.
  labelArea_ = new QWidget(page());
  labelArea_->setObjectName("fraJudges");
  labelGrid_ = new QGridLayout(labelArea_);
  labelGrid_->setSpacing(2);
  main->addWidget(labelArea_);

  auto* buttons = new QHBoxLayout;
  cmdFirst_ = button("cmdFirst", "1", [this] { editor_.choosePage(1); });
  cmdSecond_ = button("cmdSecond", "2", [this] { editor_.choosePage(2); });
  cmdThird_ = button("cmdThird", "3", [this] { editor_.choosePage(3); });
  buttons->addWidget(cmdFirst_);
  buttons->addWidget(cmdSecond_);
  buttons->addWidget(cmdThird_);
  buttons->addWidget(button("cmdSelectAll", "Select All", [this] { editor_.selectAll(true); }));
  buttons->addWidget(button("cmdUnselectAll", "Unselect All", [this] { editor_.selectAll(false); }));
  buttons->addWidget(button("cmdPrint", "Print Screen", [this] { PrintScreenImage(*this); }));
  auto* menu = button("cmdMenu", "Main Menu", {});
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
  buttons->addWidget(menu);
  main->addStretch();
  // The ways out stay in view below the scrolled page.
  pinBelow(buttons);
}

void frm3SpeedJudgePrelim::onActivated() {
  setWindowState(windowState() | Qt::WindowMaximized);
  run([this] { editor_.activated(); });
}

// Covers the labels created so far, including hidden ones. A negative or too large k gives null,
// as does each k before scatter has made a label.
QLabel* frm3SpeedJudgePrelim::judgeLabel(int k) const {
  return k >= 0 && k < static_cast<int>(labJud_.size()) ? labJud_[static_cast<std::size_t>(k)] : nullptr;
}

void frm3SpeedJudgePrelim::scatter() {
  JudgePoolEditor& e = editor_;
  // As many labels as the page holds, four columns of them.
  while (labJud_.size() < e.labels.size()) {
    int k = static_cast<int>(labJud_.size());
    QLabel* l = new QLabel(labelArea_);
    l->setObjectName(QStringLiteral("labJud(%1)").arg(k));
    // A QLabel has no clicked signal, so this screen filters the label's events and picks out the
    // mouse release in eventFilter.
    l->installEventFilter(this);
    // Labels fill columns of 24, and each further page starts 24 grid rows lower. Label 30 of the
    // first page goes to row 6, column 1. The columns line up only while kPoolPage is a multiple
    // of 24.
    labelGrid_->addWidget(l, k % 24 + (k / kPoolPage) * 24, (k % kPoolPage) / 24);
    labJud_.push_back(l);
  }
  // The loop covers the surplus labels from a longer page too. They are hidden and take the values
  // of the default PoolLabel, so that e.labels is not read past its end.
  for (std::size_t k = 0; k < labJud_.size(); ++k) {
    QLabel* l = labJud_[k];
    bool used = k < e.labels.size();
    l->setVisible(used);
    const PoolLabel none;
    const PoolLabel& p = used ? e.labels[k] : none;
    setText(l, p.text);
    setRed(l, !p.available);
    setBold(l, p.available, 8);
  }
  // The five buttons come from the constructor, so they are not tested for null. The lookups below
  // depend on editor values and are.
  for (int d = 0; d <= 4; ++d) optDiv_->button(d)->setEnabled(e.divisionEnabled[d]);
  if (QAbstractButton* b = optDiv_->button(e.division)) b->setChecked(true);
  if (QAbstractButton* b = optTime_->button(e.round - 1)) b->setChecked(true);
  if (QAbstractButton* b = optOrder_->button(static_cast<int>(e.order))) b->setChecked(true);
  setText(labTot_, e.total);
  for (QPushButton* b : {cmdFirst_, cmdSecond_, cmdThird_}) b->setVisible(e.pageButtonsVisible);
  cmdFirst_->setEnabled(e.page1On);
  cmdSecond_->setEnabled(e.page2On);
  cmdThird_->setEnabled(e.page3On);
  // The first two captions are fixed and blanked while the buttons are hidden; the third button's
  // caption comes from the editor.
  cmdFirst_->setText(e.pageButtonsVisible ? "1" : "");
  cmdSecond_->setText(e.pageButtonsVisible ? "2" : "");
  cmdThird_->setText(CaptionText(toQt(e.page3Caption)));
}

// The label's place in labJud_ is the position passed to clickLabel, so the vector must keep its
// order. Only the event type is tested, so a release of any mouse button counts. The event still
// goes on to the base class afterwards.
bool frm3SpeedJudgePrelim::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    for (std::size_t k = 0; k < labJud_.size(); ++k)
      if (labJud_[k] == watched) {
        int index = static_cast<int>(k);
        run([this, index] { editor_.clickLabel(index); });
        break;
      }
  }
  return PrefScreen::eventFilter(watched, e);
}

KALV_REGISTER_SCREEN(frm3EnterRatings)
KALV_REGISTER_SCREEN(frm3SpeedJudgePrelim)

}  // namespace kalv
