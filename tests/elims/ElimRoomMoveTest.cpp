// The elimination room-move notices: the bracket relations, the stay and
// move wordings, the teams met next, the special events, and the screen.

#include <QCheckBox>

#include "ScreenFixture.h"
#include "ElimSchedFixture.h"
#include "elims/printouts/ElimRoomMoveNotices.h"

namespace kalv::test {

namespace {

// Checks the notices that tell the teams of an elimination debate where the winner goes next. The
// fixture supplies teams A to H and Rooms 101 to 106; a test sets pairings and rooms for a level
// and the one after it, and print stores the level as the current round, since the printout takes
// it from the tournament. Notices come one to a page in debate order. The last tests drive the
// printout through its screen, whose output is read from printers and not from the fixture's
// record.
struct ElimRoomMove : ElimSchedFixture {
  void SetUp() override {
    ElimSchedFixture::SetUp();
    for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::string(1, static_cast<char>('A' + i - 1)), 1, 400 + i);
    for (int r = 1; r <= 6; ++r) room(r, "Room " + std::to_string(100 + r));
  }
  void print(int level, bool omit = false, int kind = 0) {
    t.CurrentElimRound = static_cast<Int>(level);
    PrintElimRoomMoves(t, printer, omit, kind);
  }
};

TEST_F(ElimRoomMove, BracketRelations) {
  // Quarterfinals: 1 and 4 feed semifinal 1, 2 and 3 semifinal 2.
  const int next[] = {0, 1, 2, 2, 1}, partner[] = {0, 4, 3, 2, 1};
  // Debates pair off from the outside in: i and 5 - i feed the same next debate, which takes the
  // lower of the two numbers. Index 0 is filler.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(ElimNextDebate(i, 4), next[i]);
    EXPECT_EQ(ElimPartnerDebate(i, 4), partner[i]);
  }
}

TEST_F(ElimRoomMove, SemifinalsNameTheFinalRoomAndTheOtherSemifinal) {
  pair(2, 1, 1, 2);
  pair(2, 2, 3, 4);
  t.ElimRoom(2, 1, 1) = 1;
  t.ElimRoom(2, 1, 2) = 2;
  // Debate 1 sits in room 1 and has to move, while debate 2 is already in room 2 and gets the stay
  // wording.
  t.ElimRoom(1, 1, 1) = 2;  // the final stays in room 102
  print(2);
  ASSERT_EQ(record->pageCount(), 2);
  const auto one = page(1), two = page(2);
  EXPECT_TRUE(has(one, "Room Move Notice"));
  EXPECT_TRUE(has(one, "Notice to Team A and Team B now in the following room: "));
  EXPECT_TRUE(has(one, "The winner will move to the following room for the Final Round Debate: "));
  EXPECT_TRUE(has(one, "Room 102"));
  EXPECT_TRUE(has(one, "To meet the winner of Team C and Team D"));
  EXPECT_TRUE(has(two, "The winner will stay in the same room (Room 102) for the Final Round Debate"));
  EXPECT_TRUE(has(two, "To meet the winner of Team A and Team B"));
  // The moved-to room in large type, the spoken lines in 12 point.
  for (const auto& x : record->texts) {
    // The distance below the notice line singles out the destination from anything printed near
    // the top.
    if (x.page == 1 && x.text == "Room 102" &&
        x.y > record->find("Notice to Team A and Team B now in the following room: ")->y + 2000)
      EXPECT_EQ(x.font.size, 18);
  }
  EXPECT_TRUE(t.ScratchTexts[16].empty());
  EXPECT_EQ(t.ScratchTexts[14], "24");
}

TEST_F(ElimRoomMove, QuarterfinalsOmitAndMissingNames) {
  pair(3, 2, 5, 6);
  pair(3, 3, 0, 7);
  print(3, true);
  // Debates 1 and 4 have no teams and still get their pages, so page 3 is debate 3.
  ASSERT_EQ(record->pageCount(), 4);
  // No rooms: every notice stays, with an empty room name.
  EXPECT_TRUE(has(page(3), "Notice to  and Team G now in the following room: "));
  // With no rooms set, the present and the next room are equal, which selects the stay wording.
  EXPECT_TRUE(has(page(3), "The winner will stay in the same room () for the Semifinal Round Debate"));
  for (const auto& x : record->texts) EXPECT_EQ(x.text.find("To meet the winner"), std::string::npos);
}

TEST_F(ElimRoomMove, TheNoticeOfDebateThreeNamesDebateTwo) {
  pair(3, 2, 5, 6);
  pair(3, 3, 1, 7);
  print(3);
  // In a round of four debates the partner of debate 3 is 4 + 1 - 3 = 2.
  EXPECT_TRUE(has(page(3), "To meet the winner of Team E and Team F"));
}

TEST_F(ElimRoomMove, SpecialEventTutorials) {
  StoreTournLine(t, 1, "Wendlow Forum");
  StoreTournLine(t, 4, "Open");
  pair(3, 1, 1, 2);
  t.ElimRoom(3, 1, 1) = 1;
  // The next round is level 2, so its room comes from there, and so does the title Fourth
  // Tutorial.
  t.ElimRoom(2, 1, 1) = 3;
  print(3, false, 3);
  EXPECT_TRUE(has(page(1), "The team invited to participate in the next tutorial"));
  EXPECT_TRUE(has(page(1), "     will move to the following room for the Fourth Tutorial Debate: "));
  // The partner, debate 4, is unpaired, which leaves both names empty.
  EXPECT_TRUE(has(page(1), "To participate in a tutorial with  and "));
  // The triple octafinals keep the plain name of the next round.
  record->texts.clear();
  print(6, true, 3);
  EXPECT_TRUE(has(page(1), "     will stay in the same room () for the Double Octafinal Round Debate"));
}

TEST_F(ElimRoomMove, TheFinalPrintsNoNotice) {
  pair(1, 1, 1, 2);
  // No round follows the final, so there is nowhere to send a winner and not even an empty page is
  // started.
  print(1);
  EXPECT_TRUE(record->texts.empty());
  EXPECT_EQ(record->pageCount(), 0);
}

struct ElimRoomMoveScreen : ScreenFixture<ElimRoomMove> {};

TEST_F(ElimRoomMoveScreen, PrintsAndReturnsToTheJudgeScreenOfItsCode) {
  pair(3, 1, 1, 2);
  t.CurrentElimRound = 3;
  t.ScreenOption = 1;
  open("frm7RoomMove");
  EXPECT_FALSE(checked("chkOmit"));
  click("chkOmit");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  // Debate 4 is unpaired, so without the tick the first notice would hold this line with empty
  // names; its absence shows that the option reached the printout.
  EXPECT_EQ(printers.last().find("To meet the winner of  and "), nullptr);
  EXPECT_NE(printers.last().find("Room Move Notice"), nullptr);
  EXPECT_FALSE(stillOpen("frm7RoomMove"));
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRest"));
}

TEST_F(ElimRoomMoveScreen, ReturnWithoutPrintingAndACancelledDialogStays) {
  t.CurrentElimRound = 5;
  t.ScreenOption = 5;
  open("frm7RoomMove");
  // Cancelling the printer dialog must keep the screen open and start no run.
  printers.cancel = true;
  click("cmdProceed");
  EXPECT_TRUE(stillOpen("frm7RoomMove"));
  click("cmdMainMenu");
  EXPECT_FALSE(stillOpen("frm7RoomMove"));
  // The way back depends on ScreenOption: 5 leads here, and 1 to the screen in the test above.
  EXPECT_TRUE(stillOpen("frm7SchedJudgesDoubJP"));
  EXPECT_TRUE(printers.runs.empty());
}

}  // namespace
}  // namespace kalv::test
