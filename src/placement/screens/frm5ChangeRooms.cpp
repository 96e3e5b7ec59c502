/*
 * Moves one debate of the current round to a different room, picked from three ranked lists or
 * typed as a number. Activation reads the debate from the Tournament's current division, round and
 * selected team into debate_, and the lists, the room line and the moves all work from that
 * record. A row picked in a list goes through chooseListed and a key release in the number box
 * through typedKeyReleased; both set CurrentRoom and then call MoveDebateToRoom. Leaving hands
 * over to a display screen chosen from CallerCode or the division's judge system.
 */
#include "placement/screens/frm5ChangeRooms.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Codec.h"
#include "data/screens/ScreenKit.h"
#include "data/Win1252.h"
#include "placement/PlacementCommon.h"
#include "placement/screens/RoomChangePage.h"

namespace kalv {

frm5ChangeRooms::frm5ChangeRooms(Session& s) : KalvScreen(s, "frm5ChangeRooms", "Change Rooms") {
  const RoomChangePage pg = BuildRoomChangePage(this, this, [this](int column, int row) { chooseListed(column, row); });
  QGridLayout* grid = pg.grid;
  topLine_ = pg.topLine;
  existingRoom_ = pg.existingRoom;
  roomMessage_ = pg.roomMessage;
  available_ = pg.available;
  for (int c = 0; c < 3; ++c) columns_[c] = pg.columns[static_cast<std::size_t>(c)];
  roomNum_ = pg.roomNum;
  auto* ok = new QPushButton(" OK", this);
  ok->setObjectName("cmdReturn");
  grid->addWidget(ok, 5, 2);
  grid->setRowStretch(4, 1);

  connect(available_, &QButtonGroup::idClicked, this, [this] { guarded([this] { listRoomChoices(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { returnToDisplay(); });
  guarded([this] { initRoomScreen(); });
}

void frm5ChangeRooms::onActivated() {
  guarded([this] { initRoomScreen(); });
}

// Brings every index into range before it is used: division and round are clamped, and a team
// outside 1 to kMaxEntity becomes 0. With no team selected, the opponent and the room are set to 0
// without being looked up, and SelectedNeg and CurrentRoom are overwritten to match.
void frm5ChangeRooms::initRoomScreen() {
  Tournament& tt = t();
  debate_ = {};
  debate_.division = std::clamp<int>(tt.CurrentDivision, 1, kMaxDivision);
  debate_.round = std::clamp<int>(tt.CurrentRound, 1, kMaxRound);
  debate_.aff = tt.SelectedAff >= 1 && tt.SelectedAff <= kMaxEntity ? tt.SelectedAff : 0;
  const int neg = debate_.aff ? tt.Opponent(debate_.aff, debate_.round) : 0;
  debate_.neg = neg >= 1 && neg <= kMaxEntity ? neg : 0;
  tt.SelectedNeg = static_cast<Int>(debate_.neg);
  debate_.room = debate_.aff ? tt.DebateRoom(debate_.aff, debate_.round) : 0;
  tt.CurrentRoom = static_cast<Int>(debate_.room);
  topLine_->setText(toQt(Trim(tt.TeamName[debate_.aff]) + " vs " + Trim(tt.TeamName[debate_.neg])));
  // Checking a button from code does not emit idClicked, so the lists have to be filled by the
  // explicit call that follows.
  available_->button(0)->setChecked(true);
  listRoomChoices();
  showRoomLine();
}

void frm5ChangeRooms::listRoomChoices() {
  roomNum_->clear();
  const placement::RoomColumns c = placement::ListRoomChoices(t(), debate_, available_->checkedId() == 0);
  const std::vector<std::string>* lists[] = {&c.best, &c.medium, &c.poor};
  for (int k = 0; k < 3; ++k) {
    // keys_[k] stays parallel to the rows of columns_[k]; chooseListed turns a row number back
    // into a room through it, so both must be filled in the same order.
    keys_[k] = *lists[k];
    columns_[k]->clear();
    for (const std::string& key : keys_[k]) {
      placement::RoomNote note;
      auto* item = new QListWidgetItem(toQt(placement::RoomChoiceText(t(), key, &note)), columns_[k]);
      if (note == placement::RoomNote::AffLastRound) item->setForeground(Qt::blue);
      if (note == placement::RoomNote::NegLastRound) item->setForeground(Qt::red);
    }
  }
}

void frm5ChangeRooms::showRoomLine() {
  existingRoom_->setText(toQt(placement::RoomLine(t(), debate_.room)));
  switch (placement::RoomMessage(t(), debate_)) {
    case placement::RoomNote::AffLastRound:
      roomMessage_->setText("Aff. team kept in same room");
      roomMessage_->setStyleSheet("color: blue");
      break;
    case placement::RoomNote::NegLastRound:
      roomMessage_->setText("Neg. team kept in same room");
      roomMessage_->setStyleSheet("color: red");
      break;
    default: roomMessage_->clear();
  }
}

// The room number is read from the last three characters of the row's key, so a key ending in
// "012" means room 12. Positions outside the lists and numbers outside 1 to kMaxEntity are
// ignored.
void frm5ChangeRooms::chooseListed(int column, int row) {
  if (column < 0 || column > 2 || row < 0 || row >= static_cast<int>(keys_[column].size())) return;
  const int room = ValInt(RightText(keys_[column][static_cast<std::size_t>(row)], 3));
  if (room < 1 || room > kMaxEntity) return;
  // listRoomChoices replaces keys_, so the room is taken out of its key beforehand and captured by
  // value.
  saveOfClick(
      [this, room] {
        t().CurrentRoom = static_cast<Int>(room);
        placement::MoveDebateToRoom(t(), debate_, room);
        listRoomChoices();
        showRoomLine();
      },
      [this, column] { ClearChoice(columns_[column]); });
}

// Acts at the third character or on Enter: "012" is taken as soon as the last digit is released,
// while "12" waits for Enter.
void frm5ChangeRooms::typedKeyReleased(int key) {
  const std::string text = fromQt(roomNum_->text());
  if (!(text.size() > 2 || key == Qt::Key_Return || key == Qt::Key_Enter)) return;
  placement::RoomOffer offer;
  const int room = placement::TypedRoom(t(), debate_, text, &offer);
  if (!room) {
    // A room whose flight another debate holds is refused, and the message says which.
    if (!offer.text.empty()) dialogs().message(offer.text, Icon::Exclamation);
    return;
  }
  // An Unflown offer needs the operator's consent. Answering no leaves CurrentRoom and the debate
  // as they were, and a yes is passed on to MoveDebateToRoom as its last argument.
  const bool asked = offer.kind == placement::RoomOffer::Kind::Unflown;
  if (asked && !dialogs().askYesNo(offer.text, Icon::Question)) return;
  t().CurrentRoom = static_cast<Int>(room);
  placement::MoveDebateToRoom(t(), debate_, room, asked);
}

// The two caller codes win over the judge system, which is consulted only for other callers.
void frm5ChangeRooms::returnToDisplay() {
  const int caller = t().CallerCode;
  if (caller == 1001) return handOver("frm5Display2");
  if (caller == 23) return handOver("frm5Display3");
  const char system = placement::JudgeSystemOf(t(), std::clamp<int>(t().CurrentDivision, 1, kMaxDivision));
  handOver(system == '2' ? "frm5Display1" : system == '3' ? "frm5Display9" : "frm5Display");
}

// Returns false throughout, so the line edit still handles its own keys. A release counts only
// when ownsRelease accepts it against the noted presses, and auto-repeat is skipped so that a held
// key does not act repeatedly.
bool frm5ChangeRooms::eventFilter(QObject* watched, QEvent* e) {
  if (watched != roomNum_) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat()) notePress(roomNum_, *ke);
  } else if (e->type() == QEvent::KeyRelease) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->isAutoRepeat() && ownsRelease(roomNum_, *ke)) {
      const int key = ke->key();
      guarded([this, key] { typedKeyReleased(key); });
    }
  } else if (e->type() == QEvent::FocusIn) {
    forgetPresses(roomNum_);
    // Selecting at once would be undone by the mouse press that gave the focus, because the press
    // then places the cursor. The zero timer runs after that press has been handled.
    QTimer::singleShot(0, roomNum_, &QLineEdit::selectAll);
  }
  return false;
}

KALV_REGISTER_SCREEN(frm5ChangeRooms)

}  // namespace kalv
