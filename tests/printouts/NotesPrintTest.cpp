// The notes printouts: which notes print, their labels, pages and documents.

#include "RegFixture.h"
#include "entry/EntryCommon.h"
#include "printouts/NotesPrint.h"

namespace kalv::test {

namespace {

// A note record is 240 characters: 8 round marks, then 232 of text, with both parts padded or cut
// to length by Left. The options start with no limit to a round and with a fixed date and time, so
// the heading can be compared exactly. The tests change the limit and the round as they need.
struct Notes : RegFixture {
  NotesOptions o{false, 1, QDateTime(QDate(2014, 3, 15), QTime(14, 2, 3))};
  std::string note(const std::string& rounds, const std::string& text) { return Left(rounds, 8) + Left(text, 232); }
};

TEST_F(Notes, Selection) {
  const std::string marked3 = note("00100000", "Needs a ramp");
  // Without the limit the marks do not matter and a note prints if it has text. With it, the mark
  // of the chosen round must be "1" as well: marked3 prints for round 3 and not for round 2. Marks
  // alone, a blank record and an empty one print nothing.
  struct Case {
    std::string record;
    bool limit;
    int round;
    bool printed;
  } cases[] = {{marked3, false, 1, true},
               {marked3, true, 3, true},
               {marked3, true, 2, false},
               {note("11111111", ""), false, 1, false},
               {std::string(240, ' '), false, 1, false},
               {std::string(), false, 1, false},
               // No note carries a mark for round 9: its first text character is no mark.
               {note("00000000", "1st floor"), true, 9, false}};
  for (const auto& c : cases) {
    o.limitToRound = c.limit;
    o.round = c.round;
    EXPECT_EQ(NoteSelected(c.record, o), c.printed) << c.record << " round " << c.round;
  }
}

TEST_F(Notes, TeamNotesWithLabelsAndHeading) {
  team(1, "Alpha", 0, 1, "Lee", "Kim");
  team(2, "Beta");
  team(3, "Gamma", 0, 1, "", "Kim");
  team(4, "Delta", 0, 1, "Ode");
  t.TeamNotes[1] = note("00100000", "Late arrival");
  t.TeamNotes[2] = note("00100000", "No speakers");
  t.TeamNotes[3] = note("00000000", "Second only");
  t.TeamNotes[4] = note("00100000", "Above max");
  // Team 4 has text and a mark for round 3, so only this limit keeps its note out. Gamma is within
  // the limit but has no mark for the round.
  t.MaxTeam = 3;
  o.limitToRound = true;
  o.round = 3;
  PrintNotes(t, p, NotesKind::Teams, o);
  EXPECT_EQ(rec->documentsEnded, 1);
  EXPECT_TRUE(has("SPRING CLASSIC CONTESTANT NOTES"));
  EXPECT_EQ(find("SPRING CLASSIC CONTESTANT NOTES")->font.name, "Arial");
  EXPECT_TRUE(has("03-15-2014 -- 14:02:03 -- ROUND: 3"));
  EXPECT_TRUE(has("Alpha (Lee/Kim) -- "));
  EXPECT_TRUE(has("Late arrival"));
  EXPECT_TRUE(has("Beta () -- "));
  EXPECT_FALSE(has("Gamma (/Kim) -- "));
  EXPECT_FALSE(has("Above max"));
}

TEST_F(Notes, JudgeAndRoomLabels) {
  school(401, "Central");
  school(402, "");
  judge(1, "Moss, Ann", 401);
  judge(2, "Abel, Bo", 402);
  judge(3, "Cole, Cy", 0);
  // The three judges cover the three labels: a school with a name, a school whose name is blank,
  // which leaves empty brackets, and no school, which leaves the brackets out.
  for (int j = 1; j <= 3; ++j) t.JudgeNotes[j] = note("00000000", "note " + std::to_string(j));
  PrintNotes(t, p, NotesKind::Judges, o);
  EXPECT_TRUE(has("Moss, Ann (Central) -- "));
  EXPECT_TRUE(has("Abel, Bo () -- "));
  EXPECT_TRUE(has("Cole, Cy -- "));
  EXPECT_TRUE(has("03-15-2014 -- 14:02:03"));
  room(5, "Hall A");
  t.RoomNotes[5] = note("00000000", "Projector");
  std::shared_ptr<PrintRecord> r;
  // The first printer already holds the finished judges' report, so the rooms get a record of
  // their own.
  auto printer = MakeRecordingPrinter(&r);
  PrintNotes(t, *printer, NotesKind::Rooms, o);
  EXPECT_NE(r->find("Hall A -- "), nullptr);
  EXPECT_NE(r->find("SPRING CLASSIC ROOM NOTES"), nullptr);
}

TEST_F(Notes, LongNotesWrapAndPagesRepeatTheHeadingWithoutTheRound) {
  std::string text;
  // The forty words come to 270 characters, so the note cuts them at 232: a full text with blanks
  // to wrap at.
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  for (int n = 1; n <= 60; ++n) {
    room(n, "Room " + std::to_string(n));
    t.RoomNotes[n] = note("10000000", text);
  }
  o.limitToRound = true;
  o.round = 1;
  PrintNotes(t, p, NotesKind::Rooms, o);
  ASSERT_GE(pages(), 2);
  EXPECT_EQ(count("03-15-2014 -- 14:02:03 -- ROUND: 1"), 1);
  // The round stands in the heading of the first page alone; each later page has the date and time
  // without it.
  EXPECT_EQ(count("03-15-2014 -- 14:02:03"), pages() - 1);
  for (const auto& x : rec->texts) EXPECT_LE(x.x + 10, p.width()) << x.text;
  // A text without blanks is broken at the page edge.
  t.RoomNotes[1] = note("10000000", std::string(232, 'x'));
  std::shared_ptr<PrintRecord> r;
  auto printer = MakeRecordingPrinter(&r);
  PrintNotes(t, *printer, NotesKind::Rooms, o);
  // Here the right end of each piece is measured, not just its start, with 1 unit allowed for
  // rounding.
  for (const auto& x : r->texts) EXPECT_LE(x.x + printer->textWidth(x.text), printer->width() + 1) << x.text;
}

TEST_F(Notes, NoNotesStillPrintsTheHeadingPage) {
  PrintNotes(t, p, NotesKind::Judges, o);
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(has("SPRING CLASSIC JUDGE NOTES"));
}

}  // namespace
}  // namespace kalv::test
