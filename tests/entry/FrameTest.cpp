// The frame of the entry screens, as the contestant, judge, school and
// room editors run it: strips, searches, next free numbers, deletion.

#include "EntryFixture.h"
#include "entry/JudgeEntry.h"
#include "entry/RoomEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

struct Frame : EntryFixture {};

TEST_F(Frame, NameListRunsByDivisionThenByCharacterCodes) {
  setFormat('1', 2);
  addTeam(1, "zeta AB", "", 0, 1);
  addTeam(2, "Alpha AB", "", 0, 2);
  addTeam(3, "Zulu AB", "", 0, 1);
  addTeam(4, "Zulu AB", "", 0, 1);
  TeamEditor e(t, dialogs);
  e.open();
  e.strip(StripList::Names, StripMove::First);
  EXPECT_EQ(t.CurrentTeam, 3);  // division 1 first; capitals before small letters
  e.strip(StripList::Names, StripMove::Next);
  EXPECT_EQ(t.CurrentTeam, 4);  // equal names in number order
  e.strip(StripList::Names, StripMove::Next);
  EXPECT_EQ(t.CurrentTeam, 1);
  e.strip(StripList::Names, StripMove::Next);
  EXPECT_EQ(t.CurrentTeam, 2);
  EXPECT_EQ(e.f.name, "Alpha AB");
  EXPECT_EQ(e.focus, team_controls::kName);
  e.strip(StripList::Names, StripMove::Next);  // wraps to the first
  EXPECT_EQ(t.CurrentTeam, 3);
  e.strip(StripList::Names, StripMove::Previous);  // stays on the first
  EXPECT_EQ(t.CurrentTeam, 3);
  e.strip(StripList::Numbers, StripMove::Last);
  EXPECT_EQ(t.CurrentTeam, 4);
  e.strip(StripList::Numbers, StripMove::First);
  EXPECT_EQ(t.CurrentTeam, 1);
}

TEST_F(Frame, NextStopsAtTheLastEntryOnJudgeAndSchoolScreens) {
  addJudge(1, "Adams, A");
  addJudge(2, "Baker, B");
  JudgeEditor j(t, dialogs);
  j.open();
  j.strip(StripList::Names, StripMove::Last);
  j.strip(StripList::Names, StripMove::Next);
  EXPECT_EQ(t.CurrentJudge, 2);
  addSchool(401, "Alpha");
  addSchool(402, "Beta");
  SchoolEditor s(t, dialogs);
  s.open();
  s.strip(StripList::Numbers, StripMove::Last);
  s.strip(StripList::Numbers, StripMove::Next);
  EXPECT_EQ(t.CurrentSchool, 402);
}

TEST_F(Frame, RangeButtonsReadTheReleasePoint) {
  for (int n = 1; n <= 40; ++n) addTeam(n, "Team " + std::string(n < 10 ? "0" : "") + std::to_string(n));
  TeamEditor e(t, dialogs);
  e.open();
  e.strip(StripList::Numbers, StripMove::Range, 250);  // 25 percent of 40
  EXPECT_EQ(t.ListCursor, 10);
  EXPECT_EQ(t.CurrentTeam, 10);
  e.strip(StripList::Numbers, StripMove::Range, 5);  // 0.5 percent rounds to 0: cursor 1
  EXPECT_EQ(t.ListCursor, 1);
  t.ListCursor = 7;
  e.strip(StripList::Numbers, StripMove::Range, 0);  // outside the button: the cursor stays
  EXPECT_EQ(t.ListCursor, 7);
  e.strip(StripList::Numbers, StripMove::Range, 1000);
  EXPECT_EQ(t.ListCursor, 7);

  for (int r = 1; r <= 20; ++r) addSchool(400 + r, "School " + std::to_string(100 + r));
  SchoolEditor s(t, dialogs);
  s.open();
  s.strip(StripList::Numbers, StripMove::Range, 726);  // 726 of 1453 twips: percent 50
  EXPECT_EQ(t.ListCursor, 10);
  EXPECT_EQ(t.CurrentSchool, 410);
}

TEST_F(Frame, EmptyListShowsTheFirstNumber) {
  TeamEditor e(t, dialogs);
  e.open();
  e.strip(StripList::Names, StripMove::Last);
  EXPECT_EQ(t.CurrentTeam, 1);
  SchoolEditor s(t, dialogs);
  s.open();
  s.strip(StripList::Names, StripMove::Next);
  EXPECT_EQ(t.CurrentSchool, 401);
}

TEST_F(Frame, NameSearchResumesAndWraps) {
  addTeam(5, "Smith Central AB");
  addTeam(9, "Jones AB");
  addTeam(17, "Goldsmith CD");
  TeamEditor e(t, dialogs);
  e.open();
  e.search = "smi";
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    e.beep = false;
    e.searchEnter();
    shown.push_back(e.beep ? 0 : t.CurrentTeam);
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 17, 0, 5}));
  // A number out of the contestants' range is searched for as text.
  e.search = "401";
  e.beep = false;
  e.searchEnter();
  EXPECT_TRUE(e.beep);
  EXPECT_EQ(t.CurrentTeam, 0);
  // A number in range is shown directly.
  e.search = "9";
  e.searchEnter();
  EXPECT_EQ(e.f.name, "Jones AB");
  EXPECT_EQ(e.focus, team_controls::kName);
}

TEST_F(Frame, SearchFindsSpeakersReadWhenTheScreenBecameActive) {
  addTeam(3, "Central AB", "CENAB", 0, 1, "Ann Zapata", "Bo Young");
  TeamEditor e(t, dialogs);
  e.open();
  e.activated();
  e.search = "zapata";
  e.searchEnter();
  EXPECT_EQ(t.CurrentTeam, 3);
  // A speaker typed during this opening is not found; a new name is.
  t.CurrentTeam = 8;
  e.f.name = "North CD";
  e.f.speaker = {"Cy Quixote", "Di Rowe", ""};
  e.SaveTeam();
  t.RangeStart = 1;
  e.search = "quixote";
  e.beep = false;
  e.searchEnter();
  EXPECT_TRUE(e.beep);
  t.RangeStart = 1;
  e.search = "north";
  e.searchEnter();
  EXPECT_EQ(t.CurrentTeam, 8);
}

TEST_F(Frame, SearchButtonWithAnEmptyBoxTakesTheNumberAtRangeStart) {
  RoomEditor e(t, dialogs);
  e.open();
  t.RangeStart = 1;
  e.search = "";
  e.searchEnter();  // the room screen searches an empty box on Enter too
  EXPECT_EQ(t.CurrentRoom, 1);
  TeamEditor team(t, dialogs);
  team.open();
  t.RangeStart = 6;
  team.focus.clear();
  team.search = "";
  team.searchButton();
  EXPECT_EQ(t.CurrentTeam, 6);
  EXPECT_TRUE(team.focus.empty());  // the button does not move the focus
}

TEST_F(Frame, NextFreeNumbers) {
  for (int n : {1, 2, 3, 4, 5, 9}) addTeam(n, "T" + std::to_string(n));
  TeamEditor e(t, dialogs);
  e.open();
  EXPECT_EQ(t.CurrentTeam, 10);
  EXPECT_EQ(e.f.number, "10");
  addTeam(400, "Last");
  for (int n = 6; n <= 399; ++n)
    if (n != 397) addTeam(n, "T" + std::to_string(n));
  e.saveButton();
  EXPECT_EQ(t.CurrentTeam, 397);
  addTeam(397, "T397");
  e.saveButton();
  EXPECT_EQ(t.CurrentTeam, 0);  // all used: nothing current, nothing saved
  e.f.name = "Lost";
  e.saveButton();
  EXPECT_EQ(t.TeamName[397], Left("T397", 24));

  // The room screen fills gaps first.
  for (int n : {1, 2, 3, 5, 6, 7, 8, 9, 10}) addRoom(n, "R" + std::to_string(n));
  RoomEditor r(t, dialogs);
  r.open();
  EXPECT_EQ(t.CurrentRoom, 4);

  for (int s : {401, 402, 403, 404, 405, 409}) addSchool(s, "S" + std::to_string(s));
  SchoolEditor s(t, dialogs);
  s.open();
  EXPECT_EQ(t.CurrentSchool, 410);
}

TEST_F(Frame, DeleteAsksAndKeepsTheNumber) {
  addTeam(7, "Central AB", "CENAB", 0, 1, "Ann", "Bo");
  TeamEditor e(t, dialogs);
  e.open();
  t.CurrentTeam = 7;
  e.ShowTeam();
  dialogs.yesNo.push_back(false);
  e.deleteButton();
  EXPECT_EQ(dialogs.lastText(), "Are you sure you want to delete Central AB (Ann & Bo)?");
  EXPECT_EQ(t.TeamName[7], Left("Central AB", 24));
  dialogs.yesNo.push_back(true);
  e.deleteButton();
  EXPECT_EQ(e.last, "File Deleted: 7 Central AB (Ann & Bo)");
  EXPECT_EQ(t.CurrentTeam, 7);
  EXPECT_TRUE(e.f.name.empty());
  EXPECT_EQ(record(kTeamFile, 7), ClearedTeamRecord());
  EXPECT_EQ(t.SortList1.count, 0);
}

}  // namespace
}  // namespace kalv::test
