/*
 * Changes the room of the quads debate whose seat is in QuadsSeedA, which must be set before the
 * screen opens. listRooms fills three columns and keeps the room numbers in rooms_, so a click is
 * turned into a room by column and row. CurrentRoom is the room that showRoom displays.
 */
#include "elims/screens/frm5ChangeRoomsQ.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "elims/QuadsRound.h"
#include "placement/RoomChoices.h"
#include "placement/screens/RoomChangePage.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

frm5ChangeRoomsQ::frm5ChangeRoomsQ(Session& s) : KalvScreen(s, "frm5ChangeRoomsQ", "Change Rooms for Quads") {
  const RoomChangePage pg =
      BuildRoomChangePage(page(), this, [this](int column, int row) { chooseListed(column, row); });
  topLine_ = pg.topLine;
  existingRoom_ = pg.existingRoom;
  roomMessage_ = pg.roomMessage;
  available_ = pg.available;
  columns_ = pg.columns;
  roomNum_ = pg.roomNum;
  auto* ok = Button(this, "cmdReturn", " OK");
  pinBelow(ok);
  connect(available_, &QButtonGroup::idClicked, this, [this] { guarded([this] { listRooms(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { handOver("frm5DisplayQ"); });
  guarded([this] { onActivated(); });
}

void frm5ChangeRoomsQ::onActivated() {
  Tournament& tt = t();
  const int u = tt.QuadsSeedA;
  // A seat that is no quads debate shows room 0.
  tt.CurrentRoom = IsQuadsDebate(u) ? tt.DebateRoom(u, kQuadsRound) : 0;
  // A seat without a valid team yields an empty name, so TeamName is not indexed out of range.
  auto name = [&tt](int team) { return IsEntity(team) ? Trim(tt.TeamName[team]) : std::string(); };
  topLine_->setText(toQt(name(QuadsTeamAt(tt, u)) + " vs " + name(QuadsTeamAt(tt, QuadsOpposite(u)))));
  available_->button(0)->setChecked(true);
  guarded([this] {
    // The lists are built here because setChecked does not raise idClicked.
    listRooms();
    showRoom();
  });
}

void frm5ChangeRoomsQ::listRooms() {
  roomNum_->clear();
  // The numbers are kept in the order the rows are added; chooseListed depends on that match.
  rooms_ = elims::QuadsRoomChoices(t(), t().QuadsSeedA, QuadsPlayingDivision(t()), available_->checkedId() == 0);
  for (std::size_t c = 0; c < 3; ++c) {
    columns_[c]->clear();
    for (int r : rooms_[c]) columns_[c]->addItem(toQt(Trim(t().RoomName[r]) + " "));
  }
}

void frm5ChangeRoomsQ::showRoom() {
  existingRoom_->setText(toQt(placement::RoomLine(t(), t().CurrentRoom)));
  roomMessage_->clear();
}

void frm5ChangeRoomsQ::chooseListed(int column, int row) {
  if (column < 0 || column > 2 || row < 0 || row >= static_cast<int>(rooms_[static_cast<std::size_t>(column)].size()))
    return;
  // Copied before the save, since listRooms replaces the vectors in rooms_ while it runs.
  const int room = rooms_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  saveOfClick(
      [this, room] {
        t().CurrentRoom = static_cast<Int>(room);
        elims::AssignQuadsRoom(t(), t().QuadsSeedA, room);
        listRooms();
        showRoom();
      },
      [this, column] { ClearChoice(columns_[static_cast<std::size_t>(column)]); });
}

bool frm5ChangeRoomsQ::eventFilter(QObject* watched, QEvent* e) {
  if (watched != roomNum_) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(roomNum_, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // Repeats of a held key are ignored, and a release must match a press noted in this box.
    if (!ke->isAutoRepeat() && ownsRelease(roomNum_, *ke)) {
      const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      guarded([this, enter] {
        std::string refused;
        const int room = elims::TypedQuadsRoom(t(), t().QuadsSeedA, fromQt(roomNum_->text()), enter, &refused);
        // Room 0 means that no room was taken, so CurrentRoom keeps its value; a refusal is
        // reported separately through the text.
        if (room) t().CurrentRoom = static_cast<Int>(room);
        if (!refused.empty()) dialogs().message(refused, Icon::Exclamation);
      });
    }
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(roomNum_);
    // Waits for the event loop, so that a mouse click giving the focus does not undo the
    // selection.
    QTimer::singleShot(0, roomNum_, &QLineEdit::selectAll);
  }
  return false;
}

KALV_REGISTER_SCREEN(frm5ChangeRoomsQ)

}  // namespace kalv
