// The room editor: the building box, the building proposal, duplicates,
// the rooms needed and the availability table.

#include "EntryFixture.h"
#include "entry/RoomEntry.h"

namespace kalv::test {

namespace {

// Drives a RoomEditor without widgets: a test sets the editor's f fields, calls the handler a
// control would call, then reads the tables in t, the recorded dialogs and the stored records.
// Typed values stay in f until a handler or a save moves them to the tables. ShowRoom takes no
// number, so t.CurrentRoom is set before it.
struct RoomEntry : EntryFixture {
  std::unique_ptr<RoomEditor> e;
  void SetUp() override {
    EntryFixture::SetUp();
    e = std::make_unique<RoomEditor>(t, dialogs);
  }
};

TEST_F(RoomEntry, BuildingBox) {
  dialogs.messagesAllowed = 1;
  e->open();
  ASSERT_EQ(t.CurrentRoom, 1);
  e->f.name = "Hall 1";
  e->f.building = "A";
  // A letter is refused: the box is emptied and IgnoreNextEnter is set, so the next Enter is
  // swallowed instead of counting as one typed in the box.
  e->buildingKeyUp('A');
  EXPECT_EQ(dialogs.lastText(), "KALV supports only numerical ratings for buildings.");
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Information);
  EXPECT_TRUE(e->f.building.empty());
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  e->buildingKeyUp(13);  // only clears the flag
  EXPECT_EQ(t.IgnoreNextEnter, 0);
  EXPECT_EQ(t.CurrentRoom, 1);
  e->f.building = "3";
  e->buildingKeyUp(13);
  EXPECT_EQ(t.RoomBuilding[1], 3);
  EXPECT_EQ(t.CurrentRoom, 2);
  EXPECT_EQ(e->focus, room_controls::kName);
}

TEST_F(RoomEntry, NameLeavesTheBox) {
  dialogs.messagesAllowed = 1;
  addRoom(5, "Science 105", '4');
  e->open();
  ASSERT_EQ(t.CurrentRoom, 1);
  e->f.name = "Science 210";
  e->nameLostFocus();
  EXPECT_EQ(e->f.building, "4");  // proposed from the room with the same first letters
  EXPECT_EQ(t.RoomName[1], Left("Science 210", 16));
  EXPECT_TRUE(dialogs.messages.empty());
  // A duplicate (case and outer blanks ignored) is reported and kept.
  t.CurrentRoom = 2;
  e->ShowRoom();
  e->f.name = "  science 105 ";
  e->nameLostFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the first 37 characters are compared, up to the blank after the stored name; the text
  // that follows is left open.
  EXPECT_EQ(dialogs.messages[0].text.substr(0, 37), "This entry duplicates 5 Science 105. ");
  EXPECT_EQ(t.RoomName[2], Left("  science 105 ", 16));
  EXPECT_EQ(t.IgnoreNextEnter, 1);
}

TEST_F(RoomEntry, RoomsNeededAndTheTable) {
  setFormat('1', 2);
  for (int n = 1; n <= 11; ++n) addTeam(n, "T" + std::to_string(n), "", 0, 1);
  e->open();
  // Eleven contestants make five debates, 11 / 2 rounded down. Division 2 is in use but has no
  // contestants and shows 0, while the box after it lies beyond the two divisions and stays blank.
  EXPECT_EQ(e->f.needed[0], "5");
  EXPECT_EQ(e->f.needed[1], "0");
  EXPECT_TRUE(e->f.needed[2].empty());
  EXPECT_EQ(e->f.divisionEnabled, (std::array<bool, 4>{true, true, false, false}));
  t.DivisionSettings(1, 6) = 1;
  e->ShowRoomsNeeded();
  EXPECT_EQ(e->f.needed[0], "3");

  addRoom(1, "A101");
  addRoom(2, "A102");
  t.CurrentRoom = 2;
  e->ShowRoom();
  e->ShowRoomAvailability();
  EXPECT_EQ(e->f.table[0][2], 2);
  EXPECT_EQ(e->f.table[1][2], 2);
  EXPECT_EQ(e->f.table[3][2], 0);  // division 3 is not counted with two divisions
  e->f.prelim[2] = false;
  e->prelimChanged(2);
  EXPECT_EQ(e->f.table[0][2], 1);  // before any save
  e->f.elim[0] = true;
  e->elimChanged(0);
  // Columns 0 to 8 are the preliminary rounds, so elimination box 0 lands in column 9.
  EXPECT_EQ(e->f.table[0][9], 1);
  e->f.stop = true;
  e->stopChanged();
  EXPECT_EQ(e->f.table[0][9], 0);
  EXPECT_EQ(e->f.table[0][0], 1);
  e->uncheckAllRounds();
  EXPECT_EQ(e->f.prelim, (std::array<bool, 9>{}));
  // The boxes are typed data: the tables take them with the room's save.
  EXPECT_EQ(t.RoomPrelimAvailability(2, 1), 1);
  EXPECT_EQ(t.RoomStop[2], 0);
  e->SaveRoom();
  EXPECT_EQ(t.RoomPrelimAvailability(2, 1), 0);
  // uncheckAllRounds cleared the elimination box ticked above as well, so the save stores 0. Table
  // rounds start at 1 where the boxes start at 0.
  EXPECT_EQ(t.RoomElimAvailability(2, 1), 0);
  EXPECT_EQ(t.RoomStop[2], 1);
}

TEST_F(RoomEntry, DeletingARoomClearsItsNote) {
  addRoom(3, "Gym");
  t.RoomNotes[3] = Left("01001000Bring chairs", 240);
  putRecord(kRoomNotesFile, 3, t.RoomNotes[3]);
  addTeam(8, "Central AB");
  t.DebateRoom(8, 1) = 3;
  t.CurrentRoom = 3;
  e->ShowRoom();
  // The first eight characters of the stored note are not shown; the box starts at the ninth.
  EXPECT_EQ(e->f.notes, "Bring chairs");
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(dialogs.messages[0].text, "Are you sure you want to delete Gym?");
  EXPECT_EQ(e->last, "File Deleted: 3 Gym");
  EXPECT_EQ(record(kRoomFile, 3), Spaces(40));
  EXPECT_EQ(record(kRoomNotesFile, 3), Spaces(240));
  EXPECT_TRUE(e->f.notes.empty());
  EXPECT_EQ(t.DebateRoom(8, 1), 3);  // debates placed in the room keep it
  // The blank record shows the defaults of a new room.
  EXPECT_EQ(e->f.prelim, (std::array<bool, 9>{true, true, true, true, true, true, true, true, true}));
  EXPECT_EQ(e->f.access, 2);
}

TEST_F(RoomEntry, BlankingAStoredNameKeepsTheRoom) {
  addRoom(3, "Gym");
  t.CurrentRoom = 3;
  e->ShowRoom();
  e->f.name = "";
  e->nameLostFocus();
  // An emptied name box does not free a stored room: neither leaving the box nor saving overwrites
  // the table or the record.
  e->saveButton();
  EXPECT_EQ(t.RoomName[3], Left("Gym", 16));
  EXPECT_EQ(record(kRoomFile, 3).substr(0, 3), "Gym");
}

TEST_F(RoomEntry, EnterOnTheSearchButtonDoesNotSave) {
  addRoom(3, "Gym");
  t.CurrentRoom = 3;
  e->ShowRoom();
  e->f.name = "Changed";
  e->search = "1";
  // Enter on the button jumps to room 1 and drops the typed name, while searchEnter below stores
  // it first.
  e->searchButtonEnter();
  EXPECT_EQ(t.RoomName[3], Left("Gym", 16));
  EXPECT_EQ(t.CurrentRoom, 1);
  t.CurrentRoom = 3;
  e->ShowRoom();
  e->f.name = "Changed";
  e->searchEnter();
  EXPECT_EQ(t.RoomName[3], Left("Changed", 16));
}

}  // namespace
}  // namespace kalv::test
