/*
 * Spreads the current division's teams over cells and lets the operator adjust the rooms before
 * accepting. Activation takes a snapshot, assigns teams and rooms, and shows the first page of
 * cells. Paging and accepting first move typed rooms from the boxes into the tournament, because
 * the boxes hold only the page on view. Accepting saves and sets accepted_; leaving without it
 * makes saveOnUnload put the snapshot back.
 */
#include "pairing/screens/frm6RatingsOptimum.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "entry/EntryCommon.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"

namespace kalv {

frm6RatingsOptimum::frm6RatingsOptimum(Session& s) : KalvScreen(s, "frm6RatingsOptimum", "Assignment to Cells") {
  auto* outer = new QVBoxLayout(this);
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (int d = 0; d < kBlocks; ++d) {
    auto* block = new QFrame(page);
    block->setFrameShape(QFrame::Box);
    auto* lay = new QGridLayout(block);
    lay->setVerticalSpacing(1);
    // A block has 13 labels: 0 is the heading, 1 to 8 the team lines, and 9 to 12 the rooms,
    // placed in the second column above the four room boxes. showCells and roomTyped compute their
    // indexes from this layout.
    for (int i = 0; i < 13; ++i) {
      auto* l = new QLabel(block);
      l->setObjectName(QStringLiteral("labCell%1").arg(13 * d + i));
      labCell_[static_cast<std::size_t>(13 * d + i)] = l;
      if (i == 0) lay->addWidget(l, 0, 0, 1, 2);
      else if (i <= 8) lay->addWidget(l, i, 0);
      else lay->addWidget(l, i - 8, 1);
    }
    for (int i = 0; i < 4; ++i) {
      auto* e = new QLineEdit(block);
      int box = 4 * d + i;
      e->setObjectName(QStringLiteral("txtRoom%1").arg(box));
      e->setMaximumWidth(60);
      txtRoom_[static_cast<std::size_t>(box)] = e;
      lay->addWidget(e, i + 5, 1);
      // textEdited is raised by typing but not by setText, so filling the boxes in showCells does
      // not count as an edit.
      connect(e, &QLineEdit::textEdited, this, [this, box] { roomTyped(box); });
      e->installEventFilter(this);
    }
    grid->addWidget(block, d / 4, d % 4);
  }
  outer->addWidget(NewScrolledPage(this, page), 1);

  auto* buttons = new QHBoxLayout;
  auto* assign = Button(this, "Command1", "Assign to Cells");
  auto* backButton = Button(this, "Command3", "Back");
  auto* forwardButton = Button(this, "Command2", "Forward");
  auto* proceed = Button(this, "cmdProceed", "Accept Cell Assignment Shown and Move to Judge Placement");
  auto* menu = Button(this, "cmdMainMenu", "Main Menu");
  for (QPushButton* b : {assign, backButton, forwardButton, proceed, menu}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(assign, &QPushButton::clicked, this, [this] { guarded([this] { assignToCells(); }); });
  connect(backButton, &QPushButton::clicked, this, [this] { back(); });
  connect(forwardButton, &QPushButton::clicked, this, [this] { forward(); });
  connect(proceed, &QPushButton::clicked, this, [this] { guarded([this] { accept(); }); });
  connect(menu, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

bool frm6RatingsOptimum::eventFilter(QObject* watched, QEvent* e) {
  // A room box that gets the focus has its whole text selected (after the
  // click that gave the focus has placed the cursor).
  if (e->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
  return KalvScreen::eventFilter(watched, e);
}

void frm6RatingsOptimum::onActivated() {
  guarded([this] {
    if (PresetRoundCount(t(), t().CurrentDivision) == 0) {
      dialogs().message(kNoPresetRoundForCells, Icon::Critical);
      accepted_ = true;  // nothing was cleared: nothing to put back
      returnToMenu();
      return;
    }
    assignToCells();
    // The rooms now in the boxes come from the assignment, so there is nothing typed to apply.
    cellRoomsEdited_ = false;
  });
}

void frm6RatingsOptimum::assignToCells() {
  // Taken once, before the first assignment. A later press of "Assign to Cells" must not replace
  // it, or the restore would bring back an earlier assignment instead of the state on entry.
  if (!before_.taken()) before_.take(t(), t().CurrentDivision, PresetRoundCount(t(), t().CurrentDivision));
  CellLeftovers leftovers;
  // Any other outcome leaves the page shown as it is and gives no cell rooms.
  if (AssignTeamsToCells(t(), &leftovers) != CellOutcome::Assigned) return;
  AssignCellRooms(t());
  rangeStart_ = 1;
  showCells();
  // The teams outside the cells appear on no page: say what became of them.
  if (const std::string notice = CellLeftoverNotice(t(), leftovers); !notice.empty())
    dialogs().message(notice, Icon::Information);
}

// Fills the page from cell rangeStart_ on; cells count from 1, blocks from 0. The last page may be
// short, and its unused blocks stay blank from the clearing above. With no cells rangeEnd_ is 0
// and the loop does not run.
void frm6RatingsOptimum::showCells() {
  for (auto* l : labCell_) l->clear();
  for (auto* e : txtRoom_) e->clear();
  const int cells = t().SortList2.count;
  rangeEnd_ = std::min(rangeStart_ + kBlocks - 1, cells);
  for (int c = rangeStart_; c <= rangeEnd_; ++c) {
    int d = c - rangeStart_;
    labCell_[static_cast<std::size_t>(13 * d)]->setText(toQt(CellHeaderText(t(), c)));
    std::vector<int> teams = TeamsOfCell(t(), c);
    for (std::size_t i = 0; i < teams.size(); ++i) {
      // A cell of more than eight teams shows the rest on its eighth line.
      std::size_t line = std::min<std::size_t>(i, 7);
      QLabel* l = labCell_[static_cast<std::size_t>(13 * d) + 1 + line];
      QString text = toQt(CellTeamText(t(), teams[i]));
      // Teams 0 to 7 get a line of their own; team 8 and later are appended to the eighth line
      // after a comma.
      l->setText(i > 7 ? l->text() + "," + text : text);
    }
    std::vector<int> rooms = RoomsOfCell(t(), c);
    for (std::size_t i = 0; i < rooms.size() && i < 4; ++i) {
      labCell_[static_cast<std::size_t>(13 * d) + 9 + i]->setText(toQt(CellRoomText(t(), rooms[i])));
      txtRoom_[static_cast<std::size_t>(4 * d) + i]->setText(QString::number(rooms[i]));
    }
  }
}

void frm6RatingsOptimum::roomTyped(int box) {
  cellRoomsEdited_ = true;
  int room = CInt(Val(fromQt(txtRoom_[static_cast<std::size_t>(box)]->text())));
  // Updates the room label beside the typed box at once. Box 6 is the third box of block 1, so its
  // label is 13 * 1 + 2 + 9 = 24. The tournament itself changes only in applyTypedRooms.
  labCell_[static_cast<std::size_t>(13 * (box / 4) + box % 4 + 9)]->setText(toQt(CellRoomText(t(), room)));
}

// Passes the boxes of all the cells on the page to the tournament, edited or not, once something
// was typed. It must run before rangeStart_ moves, since the boxes belong to the cells of the
// current range.
void frm6RatingsOptimum::applyTypedRooms() {
  if (!cellRoomsEdited_) return;
  cellRoomsEdited_ = false;
  std::vector<std::array<int, 4>> typed;
  for (int c = rangeStart_; c <= rangeEnd_; ++c) {
    int d = c - rangeStart_;
    std::array<int, 4> boxes{};
    for (int i = 0; i < 4; ++i)
      boxes[static_cast<std::size_t>(i)] = CInt(Val(fromQt(txtRoom_[static_cast<std::size_t>(4 * d + i)]->text())));
    typed.push_back(boxes);
  }
  ApplyTypedCellRooms(t(), rangeStart_, typed);
}

void frm6RatingsOptimum::forward() {
  applyTypedRooms();
  rangeStart_ += kBlocks;
  // Past the last cell, paging forward wraps to the first page; back stops there instead.
  if (rangeStart_ > t().SortList2.count) rangeStart_ = 1;
  showCells();
}

void frm6RatingsOptimum::back() {
  applyTypedRooms();
  rangeStart_ -= kBlocks;
  if (rangeStart_ < 1) rangeStart_ = 1;
  showCells();
}

void frm6RatingsOptimum::accept() {
  Tournament& tr = t();
  const int division = tr.CurrentDivision;
  if (CellsFlighted(tr, division)) {
    dialogs().message(kFlightedCellsMessage, Icon::Critical);
    // The teams are scheduled for all presets: the pairing is kept, so it is stored.
    SaveOperation save(tr);
    SaveCellTeams(tr, division);
    save.commit();
    // Set after the commit and before leaving, so that saveOnUnload does not undo what was just
    // stored. The same order holds below.
    accepted_ = true;
    returnToMenu();
    return;
  }
  // The typed rooms, the rooms of the rounds and the division's teams: one save.
  SaveOperation save(tr);
  // The typed rooms go in first, so that AssignCellRoundRooms runs with the operator's changes in
  // place.
  applyTypedRooms();
  AssignCellRoundRooms(tr);
  SaveCellTeams(tr, division);
  save.commit();
  accepted_ = true;
  handOver(JudgePlacementAfterCells(tr, division));
}

void frm6RatingsOptimum::saveOnUnload() {
  if (accepted_ || !before_.taken()) return;
  // Set before restoring, so a second call during the same exit returns at the top.
  accepted_ = true;  // once
  before_.restore(t());
}

KALV_REGISTER_SCREEN(frm6RatingsOptimum)

}  // namespace kalv
