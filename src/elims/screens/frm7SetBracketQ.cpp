/*
 * Shows the quads bracket one half at a time in a fixed grid of seed number, team number box and
 * team code, and lets the operator seed it automatically or type over it. Automatic seeding takes
 * its round count and win threshold from the two boxes at the top and writes to the tournament,
 * from which showHalf then refills the grid. Typed numbers live only in the boxes until
 * saveTypedSeeds stores them. The same widgets serve both halves, so the buttons that switch
 * halves or leave the screen save first and go on only if nothing was refused.
 */
#include "elims/screens/frm7SetBracketQ.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "elims/QuadsRound.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

// The widgets are built first and onActivated runs last, because it fills the labels and boxes and
// hides three of the buttons.
frm7SetBracketQ::frm7SetBracketQ(Session& s) : KalvScreen(s, "frm7SetBracketQ", "Set the Bracket for Quads") {
  QWidget* body = page();
  auto* lay = new QVBoxLayout(body);
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel("Based on How Many Rounds Completed:", body));
  rounds_ = Box(body, "txtRounds");
  rounds_->setMaximumWidth(50);
  head->addWidget(rounds_);
  head->addWidget(new QLabel("Wins need to qualify", body));
  wins_ = Box(body, "txtWins");
  wins_->setMaximumWidth(50);
  head->addWidget(wins_);
  division_ = new QLabel(body);
  division_->setObjectName("labDivision");
  head->addWidget(division_);
  head->addStretch(1);
  lay->addLayout(head);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  for (int i = 0; i < elims::kQuadsGridCells; ++i) {
    const auto k = static_cast<std::size_t>(i);
    seeds_[k] = new QLabel(body);
    seeds_[k]->setObjectName(QStringLiteral("labBracketNum%1").arg(i));
    seeds_[k]->setMinimumWidth(28);
    boxes_[k] = Box(body, QStringLiteral("txtTeamNum%1").arg(i).toLatin1().constData());
    boxes_[k]->setMaximumWidth(48);
    boxes_[k]->installEventFilter(this);
    codes_[k] = new QLabel(body);
    codes_[k]->setObjectName(QStringLiteral("txtName%1").arg(i));
    codes_[k]->setMinimumWidth(90);
    // Cells run down 16 rows and then into the next block of three grid columns: cell 17 gives row
    // 1, block 1, so its seed, box and code stand in grid columns 3, 4 and 5.
    const int row = i % 16, col = i / 16;
    grid->addWidget(seeds_[k], row, 3 * col);
    grid->addWidget(boxes_[k], row, 3 * col + 1);
    grid->addWidget(codes_[k], row, 3 * col + 2);
  }
  lay->addLayout(grid);
  lay->addStretch(1);
  auto* buttons = new QHBoxLayout;
  auto* set = Button(this, "cmdSetBracket", "Auto Set or Reset Bracket");
  top_ = Button(this, "cmdTop", "Display Top Half");
  bottom_ = Button(this, "cmdBottom", "Display Bottom Half");
  judges_ = Button(this, "cmdJudges", "Proceed to Judge Selection");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  for (QPushButton* b : {set, top_, bottom_, judges_, menu}) buttons->addWidget(b);
  pinBelow(buttons);

  connect(set, &QPushButton::clicked, this, [this] { guarded([this] { setBracket(); }); });
  connect(top_, &QPushButton::clicked, this, [this] {
    // showHalf overwrites every box it fills, so switching before a successful save would lose the
    // numbers typed in the half on show.
    guarded([this] {
      if (saveTypedSeeds()) showHalf(1);
    });
  });
  connect(bottom_, &QPushButton::clicked, this, [this] {
    guarded([this] {
      if (saveTypedSeeds()) showHalf(2);
    });
  });
  connect(judges_, &QPushButton::clicked, this, [this] {
    // ok starts false and becomes true only when the save returns true, so a refused number keeps
    // the operator on this screen.
    bool ok = false;
    guarded([this, &ok] { ok = saveTypedSeeds(); });
    if (ok) handOver("frm5DisplayQ");
  });
  connect(menu, &QPushButton::clicked, this, [this] {
    bool ok = false;
    guarded([this, &ok] { ok = saveTypedSeeds(); });
    if (ok) returnToMenu();
  });
  guarded([this] { onActivated(); });
}

void frm7SetBracketQ::onActivated() {
  Tournament& tt = t();
  // An invalid division is replaced by 1 in the tournament itself, so the calls below and later
  // readers of CurrentDivision see the same value.
  if (!IsDivision(tt.CurrentDivision)) tt.CurrentDivision = 1;
  elims::FindQuadsRounds(tt, tt.CurrentDivision);
  rounds_->setText(toQt(Trim(CStr(tt.ThroughRound))));
  wins_->setText("5");
  division_->setText(toQt("Division: " + elims::QuadsDivisionName(tt, tt.CurrentDivision)));
  // The three buttons are hidden before showHalf, which brings them back only when enough
  // positions are filled; in the other order a filled bracket would have no way on to the judges.
  top_->hide();
  bottom_->hide();
  judges_->hide();
  showHalf(1);
}

void frm7SetBracketQ::setBracket() {
  Tournament& tt = t();
  const int division = IsDivision(tt.CurrentDivision) ? tt.CurrentDivision : 1;
  // The quads belong to one division: re-seeding them from another asks first.
  if (IsDivision(tt.QuadsDivision) && tt.QuadsDivision != division && elims::QuadsUpperFilled(tt) > 0 &&
      !dialogs().askYesNo("The quads round holds the seeding of division " +
                          elims::QuadsDivisionName(tt, tt.QuadsDivision) + ". Re-seed it from division " +
                          elims::QuadsDivisionName(tt, division) + "?"))
    return;
  elims::AutoSetQuadsBracket(tt, division, fromQt(rounds_->text()), fromQt(wins_->text()));
  showHalf(1);
}

void frm7SetBracketQ::showHalf(int half) {
  // Anything other than 2 counts as the top half, so half_ is always 1 or 2.
  half_ = half == 2 ? 2 : 1;
  const auto cells = elims::QuadsBracketHalf(t(), half_);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    seeds_[k]->setText(toQt(cells[k].seed));
    boxes_[k]->setText(toQt(cells[k].box));
    codes_[k]->setText(toQt(cells[k].code));
  }
  // With 10 or fewer filled positions the buttons stay as they are, which after onActivated means
  // hidden; from 11 on, the button for the other half appears.
  if (elims::QuadsUpperFilled(t()) <= 10) return;
  if (half_ == 1) {
    judges_->show();
    bottom_->show();
    top_->hide();
  } else {
    top_->show();
    bottom_->hide();
  }
}

// Each box is paired with the seed text beside it, so the save learns the position from the label
// and not from the cell's index. Only the half on show is passed on.
bool frm7SetBracketQ::saveTypedSeeds() {
  std::vector<std::pair<std::string, std::string>> cells;
  for (std::size_t k = 0; k < boxes_.size(); ++k)
    cells.emplace_back(fromQt(seeds_[k]->text()), fromQt(boxes_[k]->text()));
  const std::vector<int> refused = elims::SaveTypedQuadsSeeds(t(), cells);
  if (refused.empty()) return true;
  std::string seeds;
  // The separator is added only once the text is non-empty, so refused seeds 3 and 17 read "3,
  // 17".
  for (int p : refused) seeds += (seeds.empty() ? "" : ", ") + CStr(p);
  dialogs().message("Team numbers run from 1 to 400, and 0 empties a seed position. Please correct seed " + seeds + ".",
                    Icon::Critical);
  return false;
}

// Returns false throughout, so the box still handles its own keys; the filter only watches them.
bool frm7SetBracketQ::eventFilter(QObject* watched, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(box, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // The code is looked up on release because the box has taken in the character by then. This
    // changes the label alone; the number is not stored here.
    if (!ke->isAutoRepeat() && ownsRelease(box, *ke))
      for (std::size_t k = 0; k < boxes_.size(); ++k)
        if (boxes_[k] == box) codes_[k]->setText(toQt(elims::QuadsCodeOfTyped(t(), fromQt(box->text()))));
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(box);
  }
  return false;
}

KALV_REGISTER_SCREEN(frm7SetBracketQ)

}  // namespace kalv
