#pragma once
// The room editor: one room at a time, its ROOM.DAT and RoomNotes.DAT
// records, with the rooms needed per division and the table of usable rooms.

#include <array>
#include <string>

#include "entry/EntryCommon.h"
#include "entry/RecordFrame.h"

namespace kalv {

struct RoomBoxes {
  std::string number;    // txtRoomNum
  std::string name;      // txtRoomName
  std::string building;  // txtBldgNum
  std::array<bool, 9> prelim{};
  std::array<bool, 6> elim{};
  std::array<bool, 4> division{};
  std::array<bool, 4> divisionEnabled{true, true, true, true};
  int access = 2;     // radAccess: 1 best, 2 normal, 3 poor, -1 none selected
  bool stop = false;  // chkStopSched
  std::array<bool, 8> noteRounds{};
  std::string notes;
  std::array<std::string, 4> needed;  // txtNeeded(0..3)
  AvailabilityTable table{};          // txtRdCount, laid out as on the judge screen
};

namespace room_controls {
inline constexpr const char* kName = "txtRoomName";
inline constexpr const char* kBuilding = "txtBldgNum";
inline constexpr const char* kSearch = "txtSearch";
}  // namespace room_controls

class RoomEditor : public RecordFrame {
 public:
  RoomEditor(Tournament& t, DialogService& dialogs);

  RoomBoxes f;

  int current() const override { return t.CurrentRoom; }
  void setCurrent(int n) override { t.CurrentRoom = static_cast<Int>(n); }
  void show() override { ShowRoom(); }
  void save() override;
  void clearRecord() override { ClearRoom(); }
  void buildLists() override { BuildRoomNameLists(); }
  void clearScreen() override { ClearRoomScreen(); }
  bool isUsed(int n) const override;
  bool nameMatches(int n, const std::string& text) const override;
  std::string nameControl() const override { return room_controls::kName; }
  std::string deleteQuestion() const override;
  std::string deleteLine() const override;
  void nextFree() override { nextFreeLowest(); }

  void ShowRoom();
  void SaveRoom();
  void ClearRoom();
  void BuildRoomNameLists();
  void ClearRoomScreen();
  void ShowRoomsNeeded();
  void ShowRoomAvailability();

  void open();
  void activated();
  void leave();

  // ---- events
  void nameKeyUp(int key);
  void nameLostFocus();
  void buildingKeyUp(int key);
  void prelimChanged(int index);
  void elimChanged(int index);
  void divisionChanged(int index);
  void stopChanged();
  void uncheckAllRounds();
  // Enter released while the "Search" button has the focus: the search-box
  // steps without saving the shown room first.
  void searchButtonEnter();

 protected:
  bool searchesWhenEmpty() const override { return true; }
  bool buttonFocusesName() const override { return true; }
  bool deleteFocusesName() const override { return true; }

 private:
  void setPrelim(int index, bool on);
  void setElim(int index, bool on);
  void setDivision(int index, bool on);
  void setStop(bool on);
  bool skipSave_ = false;
};

}  // namespace kalv
