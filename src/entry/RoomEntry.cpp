/*
 * Moves one room at a time between the tournament's tables, two record files and the boxes in f.
 * ShowRoom fills f for t.CurrentRoom, the tick events change only f and recount, and SaveRoom
 * writes f back to the tables and both files in one save. Both act on whatever number
 * t.CurrentRoom holds, so a save has to come before that number changes. The availability count
 * mixes the two sources: boxes for the room shown, tables for the others.
 */
#include "entry/RoomEntry.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"

namespace kalv {

RoomEditor::RoomEditor(Tournament& tour, DialogService& d) : RecordFrame(tour, d, FrameShape{1, 1000, false}) {}

bool RoomEditor::isUsed(int n) const { return !IsBlankName(t.RoomName[n]); }

// Matches anywhere in the name, so "LAB" finds "Chem Lab 2". Only the stored name is upper-cased
// here, so the text must arrive in upper case.
bool RoomEditor::nameMatches(int n, const std::string& text) const {
  return UCase(t.RoomName[n]).find(text) != std::string::npos;
}

std::string RoomEditor::deleteQuestion() const { return "Are you sure you want to delete " + Trim(f.name) + "?"; }

std::string RoomEditor::deleteLine() const { return "File Deleted: " + CStr(t.CurrentRoom) + " " + Trim(f.name); }

// The flag holds back only saves that come through this override; leaving the page, the name box
// and Enter in the building box call SaveRoom directly.
void RoomEditor::save() {
  if (!skipSave_) SaveRoom();
}

// The boxes of the room shown are typed data: the tables take them with the
// room's save (SaveRoom), and the availability table counts them from the
// boxes until then.
void RoomEditor::setPrelim(int i, bool on) { f.prelim[static_cast<std::size_t>(i)] = on; }
void RoomEditor::setElim(int i, bool on) { f.elim[static_cast<std::size_t>(i)] = on; }
void RoomEditor::setDivision(int i, bool on) { f.division[static_cast<std::size_t>(i)] = on; }
void RoomEditor::setStop(bool on) { f.stop = on; }

// ---------------------------------------------------------------- record steps

void RoomEditor::ShowRoom() {
  // A number out of range leaves the boxes as they were.
  int n = t.CurrentRoom;
  if (!inRange(n)) return;
  std::string rec = openData(t, kRoomFile).read(n);
  f.number = CStr(n);
  f.name = Trim(Field(rec, 1, 16));
  f.building = Trim(Field(rec, 17, 1));
  t.CurrentBuilding = ValInt(f.building);
  char access = Col(rec, 38);
  // A blank column counts as 2. Any other character outside 1-3 selects no button (-1), and
  // SaveRoom stores that as 2.
  if (access == ' ') access = '2';
  f.access = access == '1' ? 1 : access == '2' ? 2 : access == '3' ? 3 : -1;
  setStop(ValInt(Field(rec, 37, 1)) == 1);
  std::string avail = Field(rec, 18, 15);
  // Characters 0-8 are the preliminary rounds and 9-14 the eliminations, so the default opens all
  // nine preliminaries and no elimination. A room without a name takes the default whatever its
  // columns hold.
  if (Trim(avail).empty() || f.name.empty()) avail = "YYYYYYYYYNNNNNN";
  for (int i = 0; i < 9; ++i) setPrelim(i, avail[static_cast<std::size_t>(i)] == 'Y');
  for (int i = 0; i < 6; ++i) setElim(i, avail[static_cast<std::size_t>(9 + i)] == 'Y');
  std::string divisions = Field(rec, 33, 4);
  if (Trim(divisions).empty() || f.name.empty()) divisions = "YYYY";
  for (int i = 0; i < 4; ++i) setDivision(i, divisions[static_cast<std::size_t>(i)] == 'Y');
  NoteRecordToBoxes(t.RoomNotes[n], f.noteRounds, f.notes);
  // Comes last because the count reads the shown room from the boxes filled above.
  ShowRoomAvailability();
}

void RoomEditor::SaveRoom() {
  int n = t.CurrentRoom;
  // Emptying the name box therefore does not delete a room: nothing is written and the stored
  // record stays. Deletion goes through ClearRoom.
  if (!inRange(n) || Trim(f.name).empty()) return;
  // The room's records and tables change together or not at all.
  SaveOperation save(t);
  RoomRecord r;
  r.name = Left(f.name, 16);
  t.RoomName[n] = r.name;
  // Only the first character is kept: "12" is stored as '1', and the table gets 1 from that same
  // character.
  r.building = f.building.empty() ? ' ' : f.building[0];
  t.RoomBuilding[n] = ValInt(std::string(1, r.building));
  // Boxes count from 0 and the tables from 1, so f.prelim[0] goes to round 1. The same shift holds
  // for eliminations and divisions below.
  for (int i = 0; i < 9; ++i) {
    r.prelim[static_cast<std::size_t>(i)] = f.prelim[static_cast<std::size_t>(i)];
    t.RoomPrelimAvailability(n, i + 1) = f.prelim[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  for (int i = 0; i < 6; ++i) {
    r.elim[static_cast<std::size_t>(i)] = f.elim[static_cast<std::size_t>(i)];
    t.RoomElimAvailability(n, i + 1) = f.elim[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  for (int i = 0; i < 4; ++i) {
    r.divisions[static_cast<std::size_t>(i)] = f.division[static_cast<std::size_t>(i)];
    t.RoomDivisions(n, i + 1) = f.division[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  r.access = f.access == 1 ? '1' : f.access == 3 ? '3' : '2';
  t.RoomAccess[n] = static_cast<Int>(r.access - '0');
  r.stop = f.stop ? '1' : '0';
  t.RoomStop[n] = f.stop ? 1 : 0;
  openData(t, kRoomFile).write(n, r.encode());
  // The duplicate check and the availability count stop at MaxRoom, so a room saved above it must
  // raise it to be seen.
  if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  std::string note = NoteRecordFromBoxes(f.noteRounds, f.notes);
  openData(t, kRoomNotesFile).write(n, note);
  t.RoomNotes[n] = note;
  save.commit();
  last = "Last entered: " + Trim(f.name);
}

void RoomEditor::ClearRoom() {
  int n = t.CurrentRoom;
  if (!inRange(n)) return;
  SaveOperation save(t);
  // The tables and the record are blanked before ForgetRooms runs, all within one save. The name
  // lists are rebuilt after the commit because they derive from RoomName.
  BlankRoomFields(t, n);
  openData(t, kRoomFile).write(n, Spaces(kRoomFile.length));
  ForgetRooms(t, {n});
  save.commit();
  BuildRoomNameLists();
}

void RoomEditor::BuildRoomNameLists() {
  // SortList1 is sorted by name key while SortList2 stays in number order, so equal positions need
  // not mean the same room.
  t.SortList1.clear();
  t.SortList2.clear();
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (IsBlankName(t.RoomName[n])) continue;
    t.SortList1.add(NameListKey(t.RoomName[n], n));
    t.SortList2.add(R3(n));
  }
  t.SortList1.sortAscending();
}

void RoomEditor::ClearRoomScreen() {
  f.name.clear();
  f.number.clear();
  f.building.clear();
  search.clear();
  f.notes.clear();
  f.noteRounds = {};
}

void RoomEditor::ShowRoomsNeeded() {
  // Two teams share a room, and a flighted division needs half as many, rounded up: 15 teams give
  // 7 rooms, or 4 when flighted. Teams stopped from scheduling are not counted.
  int divisions = EntryDivisionCount(t);
  for (int d = 1; d <= divisions; ++d) {
    int teams = 0;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (t.TeamDivision[n] == d && !IsBlankName(t.TeamName[n]) && t.StopScheduling[n] != 1) ++teams;
    int rooms = teams / 2;
    if (IsFlighted(t, d)) rooms = (rooms + 1) / 2;
    f.needed[static_cast<std::size_t>(d - 1)] = CStr(rooms);
  }
}

void RoomEditor::ShowRoomAvailability() {
  // Row 0 counts each usable room once; rows 1 and up count it again under every division it
  // serves, so those rows can add up to more than row 0.
  AvailabilityTable table{};
  int divisions = EntryDivisionCount(t);
  // The room shown counts as its boxes show it, the others as stored.
  const int shown = inRange(t.CurrentRoom) ? t.CurrentRoom : 0;
  auto usable = [&](int n, int col) {
    const auto c = static_cast<std::size_t>(col);
    if (n == shown) return c < 9 ? f.prelim[c] : f.elim[c - 9];
    // Column 9 is elimination 1 in the table and elim[0] in the boxes.
    return (col < 9 ? t.RoomPrelimAvailability(n, col + 1) : t.RoomElimAvailability(n, col - 8)) == 1;
  };
  auto serves = [&](int n, int d) {
    return n == shown ? f.division[static_cast<std::size_t>(d - 1)] : t.RoomDivisions(n, d) == 1;
  };
  for (int n = 1; n <= CountInTables(t.MaxRoom); ++n) {
    // The name is tested in the table even for the room shown, so a newly typed room counts only
    // after it has been saved.
    if (IsBlankName(t.RoomName[n]) || (n == shown ? f.stop : t.RoomStop[n] != 0)) continue;
    for (int col = 0; col < 15; ++col) {
      if (!usable(n, col)) continue;
      ++table[0][static_cast<std::size_t>(col)];
      for (int d = 1; d <= divisions; ++d)
        if (serves(n, d)) ++table[static_cast<std::size_t>(d)][static_cast<std::size_t>(col)];
    }
  }
  f.table = table;
}

// ------------------------------------------------------------------ lifecycle

void RoomEditor::open() {
  t.RangeStart = 1;
  t.ListCursor = 1;
  t.IgnoreNextEnter = 0;
  int count = EntryDivisionCount(t);
  // With two divisions, boxes 0 and 1 are enabled and 2 and 3 are not.
  for (int i = 0; i < 4; ++i) f.divisionEnabled[static_cast<std::size_t>(i)] = i < count;
  nextFree();
  BuildRoomNameLists();
  ShowRoomsNeeded();
}

void RoomEditor::activated() { requestFocus(room_controls::kSearch); }

void RoomEditor::leave() { SaveRoom(); }

// ---------------------------------------------------------------- box events

void RoomEditor::nameKeyUp(int key) {
  // The first key-up after a message only clears the flag, so an Enter that closed the message
  // does not also move the focus.
  if (t.IgnoreNextEnter != 0) t.IgnoreNextEnter = 0;
  else if (key == 13) requestFocus(room_controls::kBuilding);
}

void RoomEditor::nameLostFocus() {
  std::string name = Trim(f.name);
  if (!name.empty()) {
    // Saving first puts the name into the table, which the recount on the next line needs.
    SaveRoom();
    ShowRoomAvailability();
    int shown = ValInt(f.number);
    for (int n = 1; n <= CountInTables(t.MaxRoom); ++n) {
      if (n == shown || UCase(Trim(t.RoomName[n])) != UCase(name)) continue;
      dialogs.message("This entry duplicates " + CStr(n) + " " + Trim(t.RoomName[n]) +
                          ".  KALV will not allow two identical room names. You must either delete this room record "
                          "or change the room name in some way so as to distinguish it from the duplicate record.",
                      Icon::Critical);
      if (inRange(t.CurrentRoom)) t.IgnoreNextEnter = 1;
      break;
    }
  }
  if (Trim(f.building).empty()) {
    // An empty building is taken from the lowest-numbered room with the same first three letters
    // and a building above 0: "SCI 101" follows "Sci 204". It only fills the box; a later save
    // stores it.
    std::string start = UCase(Left(f.name, 3));
    for (int n = 1; n <= CountInTables(t.MaxRoom); ++n)
      if (UCase(Left(t.RoomName[n], 3)) == start && t.RoomBuilding[n] > 0) {
        f.building = D1(t.RoomBuilding[n]);
        break;
      }
  }
}

void RoomEditor::buildingKeyUp(int key) {
  if (key == 13 && t.IgnoreNextEnter != 0) {
    t.IgnoreNextEnter = 0;
    return;
  }
  std::string b = Trim(f.building);
  if (!b.empty() && Val(b) == 0) {
    dialogs.message("KALV supports only numerical ratings for buildings.", Icon::Information);
    t.IgnoreNextEnter = 1;
    f.building.clear();
    requestFocus(room_controls::kBuilding);
    return;
  }
  // The building may stay empty. The save must precede nextFree, which moves on to another room.
  if (key == 13 && (b.empty() || Val(b) > 0)) {
    SaveRoom();
    BuildRoomNameLists();
    nextFree();
    requestFocus(room_controls::kName);
  }
}

void RoomEditor::prelimChanged(int i) {
  setPrelim(i, f.prelim[static_cast<std::size_t>(i)]);
  ShowRoomAvailability();
}

void RoomEditor::elimChanged(int i) {
  setElim(i, f.elim[static_cast<std::size_t>(i)]);
  ShowRoomAvailability();
}

void RoomEditor::divisionChanged(int i) {
  setDivision(i, f.division[static_cast<std::size_t>(i)]);
  ShowRoomAvailability();
}

void RoomEditor::stopChanged() {
  setStop(f.stop);
  ShowRoomAvailability();
}

void RoomEditor::uncheckAllRounds() {
  for (int i = 0; i < 9; ++i) setPrelim(i, false);
  for (int i = 0; i < 6; ++i) setElim(i, false);
  ShowRoomAvailability();
}

void RoomEditor::searchButtonEnter() {
  // The destructor lowers the flag on every way out, including an exception from searchEnter; a
  // flag left up would make later calls of save() do nothing.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{skipSave_};
  skipSave_ = true;
  searchEnter();
}

}  // namespace kalv
