#pragma once
// The manual scheduling screen without its widgets: the six entry rows (Aff,
// Neg, Room and the judge slots), the list beside them and the reports, and
// what Enter, the Search buttons, a click on the list, Save, the bye and
// Cancel do to them. The screen class shows this state and feeds it events.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "pairing/ManualChecks.h"
#include "pairing/ManualLists.h"

namespace kalv {

// The entry rows; the judge rows are kJudge1 + slot - 1.
enum ManualRow { kAffRow = 0, kNegRow = 1, kRoomRow = 2, kJudge1Row = 3, kJudge2Row = 4, kJudge3Row = 5 };

// Where the focus goes after an action: an entry row's search box or Save.
enum class ManualFocus { Stay, Aff, Neg, Room, Judge1, Judge2, Judge3, Save };

class ManualSchedule {
 public:
  ManualSchedule(Tournament& t, DialogService& d) : t(t), d(d) {}

  Tournament& t;
  DialogService& d;

  ManualBoxes boxes;                      // number and name boxes, reports, beeps
  std::array<std::string, 6> search;      // txtSearch(0..5)
  ManualList list;                        // labOut and labTotalOut
  std::string last;                       // txtLast
  bool autoRooms = true;                  // optRoom(0)
  bool judgedBefore = false;              // chkBefore
  ManualFocus focus = ManualFocus::Stay;  // set by each action

  // The judge slots in use (1-3) and the division count (at least 1).
  int judgeSlots() const;
  int divisions() const;

  // Loading: the cursors, the judges per debate, the round and division
  // made valid, the boxes cleared and the unscheduled teams listed.
  void open();
  // Each time the screen becomes active: room choice and judge loads.
  void activated();
  // A division or round option button: CurrentDivision and CurrentRound are
  // already set. The debate under construction is discarded with the boxes.
  void roundChosen();

  // Enter in a row's search box (after IgnoreNextEnter is looked at) and
  // any other key released there.
  void enterPressed(int row);
  void otherKey() { t.IgnoreNextEnter = 0; }
  // A row's Search button.
  void searchButton(int row);
  // A click on shown list entry k (0-25).
  void listClicked(int k);

  // Save and the bye write nothing into round 9 while the quads hold it:
  // they say so, and the boxes stay.
  void save();
  void bye();
  void cancel();

  // ---- the steps the actions are made of
  void clearDebateBoxes();
  void clearSelection();
  void affChosen();
  void negChosen();
  void roomChosen();
  void judgeChosen(int slot);
  // The judge checks of every slot in use, in order.
  void checkJudges();
  // Name searches from RangeStart; the match, or 0.
  int findTeamByName(const std::string& text);
  int findRoomByName(const std::string& text);
  int findJudgeByName(const std::string& text);

 private:
  bool refusedForQuads();
  template <typename Name>
  int findByName(const std::string& text, Name name);
  // The number typed in a search box (1-400), or 0 when it is not one.
  int typedNumber(int row) const;
  std::string searchText(int row) const;
  void notFound(const char* what);
  void negStep(int neg, bool showList, bool byNumber);
  void judgeTaken(int slot, int judge, bool byNumber);
  ManualFocus afterJudge(int slot) const;
  void showRoom(int room);
  void pickRoom();
};

}  // namespace kalv
