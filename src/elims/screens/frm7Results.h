#pragma once
// "Enter Elimination Round Results": the debates of one level of one
// division as a list, one debate at a time in a panel with its teams, sides,
// room, advance buttons, decision and eleven panel seats.

#include <array>
#include <functional>
#include <vector>

#include "data/PendingChanges.h"
#include "elims/ElimEntry.h"
#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalv {

class frm7Results : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7Results(Session& s);
  void onActivated() override;
  void saveOnUnload() override;

  void SetElimChoices();
  void ListElimDebates();
  void ShowElimDebate();
  void ClearDebatePanel();
  void TallyRoundAndAdvance();
  void ShowDebateTally();
  void SaveAllElimRecords();

  // The operator's entries.
  void SelectRow(int index);  // a click on row index (0-31)
  void ChooseLevel(int level);
  void ChooseDivision(int division);
  void Step();
  void JudgeSearch();
  void TeamSearch();
  void Vote(int seat, int button);  // seat 1-11, button 0 left, 1 right
  void EraseVote(int seat);
  void Advance(int index);  // 0 left, 1 middle, 2 right
  void Reverse();
  // A key released in a seat's judge box or in the room box: `key` the key
  // (0 for none, as when the box is filled at once).
  void JudgeTyped(int seat, int key = 0);
  void RoomTyped(int key = 0);
  // The box typed in is left, or another control used: the number typed
  // there is decided (ElimNumberTyping). False when it is not taken:
  // refused, beyond 400, or its save failed; the place keeps what it held.
  bool DecideTypedNumber();

  // Row look of the list: blue (decided) or red, and which team is bold.
  struct RowMark {
    bool blue = false;
    bool bold1 = false;
    bool bold2 = false;
  };
  const RowMark& rowMark(int debate) const { return marks_[static_cast<std::size_t>(debate)]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Runs an entry on the debate shown as one save; false when no debate of
  // the level is selected.
  bool enter(const std::function<void()>& entry, const std::vector<int>& alsoDebates = {});
  bool enterOn(int level, int division, int debate, const std::function<void()>& entry,
               const std::vector<int>& alsoDebates);
  // Every control of the screen decides a typed number first, and acts only
  // when it is taken: a number refused, beyond 400 or whose save failed
  // leaves the control without effect, its click undone, so that nothing
  // meant with the number typed goes to the judge the seat keeps. The
  // operator sees the debate as stored (and why, for a refusal), and clicks
  // again. A button pressed with the mouse decides as it is clicked, not as
  // the box loses the focus to it, so that the click of the same press is
  // the one left without effect.
  bool ActsAfterTypedNumber();
  // A key released in box 1-kElimRoomBox.
  void BoxTyped(int box, int key);
  // Stores what a typed number comes to and shows it; whether the place
  // holds the number typed.
  bool SettleTypedNumber(const elims::ElimNumberTyping::Verdict& v);
  QLineEdit* typingBox(int box) const;
  // The box and the label of a place show `value`, as the debate shows it.
  void ShowPlace(int box, int value);
  void MarkRow(int debate, bool blue, bool bold1, bool bold2);
  void ShowAdvanceState(int state);
  void ShowVoteButtons(int seat, int vote);
  void ClearVoteButtons(int seat);
  bool SearchJudgeName();
  bool SearchTeamName();
  int level();
  int division();

  QButtonGroup* level_ = nullptr;
  QButtonGroup* division_ = nullptr;
  std::vector<QLabel*> t1_, t2_, click_;
  QLineEdit* search_ = nullptr;
  QLabel *team1_ = nullptr, *team2_ = nullptr, *decision_ = nullptr, *room_ = nullptr;
  QLineEdit* roomNum_ = nullptr;
  std::array<QPushButton*, 3> advance_{};
  std::array<QLabel*, 12> judgeName_{};
  std::array<std::array<QPushButton*, 2>, 12> vote_{};
  std::array<QLineEdit*, 12> judgeNum_{};
  std::array<RowMark, 33> marks_{};
  LabelClick rowClick_;
  // The entries are saved as they are made; the tally of a level (winners
  // placed, byes and one-school pairs settled) waits for the save of the
  // division, or goes with it.
  PendingChanges pending_;
  elims::ElimNumberTyping typing_;
};

}  // namespace kalv
