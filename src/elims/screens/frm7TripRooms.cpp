/*
 * Lists the 32 debates of the top elimination level for the current division, with teams, judge
 * and room, and lets the operator type a room number for each. The event filter on the boxes turns
 * key releases into roomTyped, which either shows the accepted room's name, puts a question about
 * a room held elsewhere, or falls back to what the debate holds. A held room can wait while the
 * number is still being typed, and leaving the box brings the question up. Activation clears that
 * waiting state and refills the rows.
 */
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/Codec.h"
#include "data/PendingChanges.h"
#include "data/Win1252.h"
#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPanelEngine.h"
#include "elims/OctaTriples.h"
#include "elims/screens/ElimScreenParts.h"

namespace kalv {

// frm7TripRooms: the rooms of the triple octafinals, typed by number. The
// rooms typed are saved with the round's debates when the screen is left,
// whichever way, or go with that save.
class frm7TripRooms : public KalvScreen {
 public:
  explicit frm7TripRooms(Session& s)
      : KalvScreen(s, "frm7TripRooms", "Select/Change Rooms for the Triple Octafinal Round") {
    QWidget* body = page();
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(1);
    // Places a label in row k under a name such as "labAff_3" and returns it for the row to keep.
    auto label = [&](const char* array, int k, int col) {
      auto* l = new QLabel(body);
      l->setObjectName(QStringLiteral("%1_%2").arg(array).arg(k));
      grid->addWidget(l, k, col);
      return l;
    };
    for (int k = 0; k < 32; ++k) {
      rows_[k].debate = label("labDebate", k, 0);
      rows_[k].aff = label("labAff", k, 1);
      rows_[k].neg = label("labNeg", k, 2);
      rows_[k].judge = label("labJud", k, 3);
      auto* box = new QLineEdit(body);
      box->setObjectName(QStringLiteral("txtRoomNum_%1").arg(k));
      box->setMaximumWidth(50);
      box->installEventFilter(this);
      grid->addWidget(box, k, 4);
      rows_[k].box = box;
      rows_[k].room = label("labRoom", k, 5);
    }
    auto* back = new QPushButton("Return to the Judge Scheduling Screen", this);
    back->setObjectName("cmdReturn");
    connect(back, &QPushButton::clicked, this, [this] { handOver("frm7SchedJudgesTrip"); });
    pinBelow(back);
  }

  void saveOnUnload() override {
    // The level and division are read when the save runs, so CurrentDivision must still be the
    // division whose rooms were typed.
    pending_.save(t(), [this] { elims::SaveElimLevel(t(), kMaxElimLevel, t().CurrentDivision); });
  }

  void onActivated() override {
    Tournament& tt = t();
    // A room left waiting from an earlier visit is dropped before the rows are refilled, as its
    // question would concern a box that no longer shows that number.
    heldRoom_.clear();
    pending_.keep(tt);
    const int level = kMaxElimLevel, div = tt.CurrentDivision;
    if (div < 1 || div > kMaxDivision) return;
    for (int k = 0; k < 32; ++k) {
      Row& r = rows_[k];
      const int d = k + 1;
      const int t1 = tt.ElimTeam(level, div, d, 1), t2 = tt.ElimTeam(level, div, d, 2);
      // Team numbers outside 1 to kMaxEntity, such as 0 for an empty place, give a blank code and
      // school 0 instead of indexing the arrays.
      auto code = [&](int team) { return team >= 1 && team <= kMaxEntity ? tt.TeamCode[team] : std::string(); };
      auto school = [&](int team) { return team >= 1 && team <= kMaxEntity ? tt.TeamSchool[team] : 0; };
      r.debate->setText(QString::number(d));
      QFont bold = r.debate->font();
      bold.setBold(true);
      r.debate->setFont(bold);
      // School 0 means none, so two empty places do not count as a pair: schools 12 and 12 turn
      // both codes red, 0 and 0 do not.
      const bool sameSchool = school(t1) != 0 && school(t1) == school(t2);
      for (QLabel* l : {r.aff, r.neg}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(9);
        l->setFont(f);
        // The empty style matters as much as the red one: it clears the colour left by an earlier
        // activation.
        l->setStyleSheet(sameSchool ? "color: rgb(255, 0, 0)" : "");
      }
      r.aff->setText(toQt(code(t1)));
      r.neg->setText(toQt(code(t2)));
      r.judge->setStyleSheet("color: rgb(0, 0, 255)");
      const int j = tt.ElimJudge(level, div, d, 1);
      r.judge->setText(toQt(Left(j >= 1 && j <= kMaxEntity ? tt.JudgeName[j] : std::string(), 8)));
      const int room = tt.ElimRoom(level, div, d);
      r.room->setStyleSheet("color: rgb(0, 0, 255); font-weight: bold");
      r.room->setText(toQt(room >= 1 && room <= kMaxEntity ? Trim(tt.RoomName[room]) : std::string()));
      // The box shows the stored number even when it is 0 or out of range, while the label beside
      // it is then blank.
      r.box->setText(QString::number(room));
    }
  }

 protected:
  // The matching box is found by pointer, and its index k stands for debate k + 1. Returning false
  // lets the box process the event as well.
  bool eventFilter(QObject* watched, QEvent* e) override {
    for (int k = 0; k < 32; ++k) {
      if (watched != rows_[k].box) continue;
      if (e->type() == QEvent::FocusIn) {
        forgetPresses(watched);
        // Back from another window or the box's menu, the typing goes on.
        if (EntersFromScreenControl(e)) roomTyping_.begin();
      }
      // Left with a room another debate holds: the operator decides.
      if (LeavesForScreenControl(e) && !isUnloading() && heldRoom_.waitsIn(rows_[k].box))
        guarded([this, k] { askHeldRoom(k); });
      if (e->type() == QEvent::KeyPress) notePress(watched, *static_cast<QKeyEvent*>(e));
      if (e->type() == QEvent::KeyRelease && ownsRelease(watched, *static_cast<QKeyEvent*>(e))) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        guarded([this, k, key] { roomTyped(k, key == Qt::Key_Return || key == Qt::Key_Enter); });
      }
      return false;
    }
    return KalvScreen::eventFilter(watched, e);
  }

 private:
  struct Row {
    QLabel *debate = nullptr, *aff = nullptr, *neg = nullptr, *judge = nullptr, *room = nullptr;
    QLineEdit* box = nullptr;
  };

  // Runs on each key release the box owns, so it sees partial numbers too. With room 1 held by
  // another debate, typing 12 passes through "1": the label goes back to the debate's own room,
  // but the box keeps "1" so that the 2 can follow.
  void roomTyped(int k, bool enter) {
    Tournament& tt = t();
    const int div = tt.CurrentDivision;
    if (div < 1 || div > kMaxDivision) return;
    ElimRoomHeld held;
    const auto name = TypeTripleRoom(tt, roomTyping_, div, k + 1, fromQt(rows_[k].box->text()), &held);
    // A room another debate holds waits for the number to be whole.
    const bool ask = heldRoom_.key(rows_[k].box, k + 1, held, enter);
    if (name) {
      rows_[k].room->setText(toQt(*name));
    } else if (ask) {
      askHeldRoom(k);
    } else {
      // Not taken: the box shows the room the debate keeps, ready to be
      // typed over (while a held room waits, its name alone).
      showRoom(k, held.room == 0);
    }
  }

  // Whatever the answer, typing starts afresh and the row is read back from the tournament, so box
  // and label agree with what is stored.
  void askHeldRoom(int k) {
    heldRoom_.ask(dialogs(), t(), kMaxElimLevel, t().CurrentDivision);
    roomTyping_.begin();
    showRoom(k, true);
  }

  // The room the debate holds, in its label and, when `box`, in its box.
  void showRoom(int k, bool box) {
    const Tournament& tt = t();
    if (tt.CurrentDivision < 1 || tt.CurrentDivision > kMaxDivision) return;
    const int room = tt.ElimRoom(kMaxElimLevel, tt.CurrentDivision, k + 1);
    rows_[k].room->setText(toQt(room >= 1 && room <= kMaxEntity ? Trim(tt.RoomName[room]) : std::string()));
    if (!box) return;
    rows_[k].box->setText(QString::number(room));
    // Selected text is replaced by the next digit: with 12 in the box, typing 7 gives 7 and not
    // 127.
    rows_[k].box->selectAll();
  }

  Row rows_[32];
  // One typing state serves all 32 boxes, which is why it begins anew when a box is entered from
  // another control.
  ElimRoomTyping roomTyping_;
  elims::HeldElimRoom heldRoom_;
  PendingChanges pending_;
};

KALV_REGISTER_SCREEN(frm7TripRooms)

}  // namespace kalv
