// The quads screens driven through their controls: the bracket setting, the
// management screen and the judge and room change screens.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ScreenFixture.h"
#include "QuadsFixture.h"

namespace kalv::test {

namespace {

// Each test sets up a tournament through the fixture, opens one screen by its form name, works its
// controls, and compares the labels with the tournament's own tables and sometimes with what was
// stored. Debate n pairs position n with position 129 - n, and most expected texts follow from
// that. The screens find their debate through fields of the shared tournament such as TopRow,
// QuadsSeedA and QuadsSeedB, so these are set before the screen is opened. Messages and yes/no
// answers go through the scripted dialogs, which have to be prepared before the click that raises
// them.
struct QuadsScreens : ScreenFixture<QuadsFixture> {
  void clickItem(const char* list, int row) {
    // Emitting the signal runs the screen's handler but leaves the list's own selection alone. The
    // bounds check comes first because item() gives null past the end; a failed ASSERT leaves this
    // helper only, and the calling test runs on.
    auto* l = get<QListWidget>(list);
    ASSERT_LT(row, l->count());
    Q_EMIT l->itemClicked(l->item(row));
  }
};

TEST_F(QuadsScreens, SetBracketSeedsShowsHalvesAndSavesTypedSeeds) {
  dialogs.messagesAllowed = 1;
  enterTeams(256);
  open("frm7SetBracketQ");
  EXPECT_EQ(get<QLineEdit>("txtWins")->text(), "5");
  EXPECT_EQ(get<QLineEdit>("txtRounds")->text(), "8");
  // The way on to the judges is hidden until a bracket has been set; the same button is expected
  // to be visible after cmdSetBracket.
  EXPECT_TRUE(get<QWidget>("cmdJudges")->isHidden());
  click("cmdSetBracket");
  EXPECT_EQ(text("labBracketNum0"), "1");
  EXPECT_EQ(text("labBracketNum16"), "128");
  EXPECT_FALSE(get<QWidget>("cmdBottom")->isHidden());
  EXPECT_FALSE(get<QWidget>("cmdJudges")->isHidden());
  EXPECT_TRUE(get<QWidget>("cmdTop")->isHidden());
  // A number outside 0-400 is refused with a message; nothing moves.
  const int first = at(1);
  setText("txtTeamNum0", "401");
  // Changing halves saves the typed seeds first, so a refused number also stops the page change:
  // label 0 still reads 1, not 33.
  click("cmdBottom");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("seed 1"), std::string::npos);
  EXPECT_EQ(at(1), first);
  EXPECT_EQ(text("labBracketNum0"), "1");
  // A typed team shows its code on the key release and is saved by the next button.
  get<QLineEdit>("txtTeamNum0")->clear();
  // The box is cleared first so that the digits do not join on to text already there. Real key
  // events are needed here because the code label is filled in on key release.
  QTest::keyClicks(get<QLineEdit>("txtTeamNum0"), "250");
  EXPECT_EQ(text("txtName0"), " T250");
  click("cmdBottom");
  EXPECT_EQ(at(1), 250);
  EXPECT_TRUE(stored(1));
  EXPECT_EQ(text("labBracketNum0"), "33");
  EXPECT_FALSE(get<QWidget>("cmdTop")->isHidden());
  // Typed and then re-seeded: the typing is discarded.
  setText("txtTeamNum0", "0");
  // Box 0 now stands for seed 33, so a saved 0 would show in at(33). The changed at(1) shows that
  // seeding also replaces a team saved earlier.
  click("cmdSetBracket");
  EXPECT_NE(at(33), 0);
  EXPECT_NE(at(1), 250);
  click("cmdJudges");
  EXPECT_TRUE(stillOpen("frm5DisplayQ"));
}

TEST_F(QuadsScreens, ReseedingFromAnotherDivisionAsksNamingBoth) {
  setFormat('1', 2);
  StoreTournLine(t, 4, "Open");
  StoreTournLine(t, 5, "Novice");
  enterTeams(32);
  // Position 17 holds team 17 before the re-seed, so the zero expected at the end shows that the
  // old seeding was cleared and not merely overwritten where new teams qualified.
  for (int p = 1; p <= 20; ++p) seat(p, p);
  t.QuadsDivision = 2;
  open("frm7SetBracketQ");
  // The refusal has to leave QuadsDivision at 2, because the second click must meet the same
  // question again before the accepted answer changes it to 1.
  dialogs.yesNo.push_back(false);
  click("cmdSetBracket");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "The quads round holds the seeding of division 2 (Novice). Re-seed it from division 1 (Open)?");
  EXPECT_EQ(t.QuadsDivision, 2);
  dialogs.yesNo.push_back(true);
  click("cmdSetBracket");
  EXPECT_EQ(t.QuadsDivision, 1);
  EXPECT_EQ(at(17), 0);  // team 17 has no wins
}

TEST_F(QuadsScreens, DisplayPagesAndOpensTheChangeScreensOnlyFromADebate) {
  debates(3);
  // The debates stand at the end of the list, seed 1 on row 64, so a page starting at the top
  // shows blank rows.
  t.TopRow = 0;
  open("frm5DisplayQ");
  EXPECT_EQ(t.CurrentRound, 9);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(text("labSeedH_0"), "");
  click("labJud1_0");  // a blank row: nothing opens
  EXPECT_TRUE(stillOpen("frm5DisplayQ"));
  // Five clicks of 12 reach 60 and the sixth has no effect. One click up then gives 48, where
  // label 15 is row 48 + 15 + 1 = 64.
  for (int i = 0; i < 6; ++i) click("cmdDown12");
  EXPECT_EQ(t.TopRow, 60);
  click("cmdUp12");
  EXPECT_EQ(t.TopRow, 48);
  EXPECT_EQ(text("labSeedH_15"), "1");  // row 64: 1 v 128
  EXPECT_EQ(text("labSeedL_15"), "128");
  EXPECT_EQ(text("labAff_15"), "0-0 T1");
  // The click hands the debate to the next screen through the tournament: both seeds, both teams,
  // and in ModeCode the judge column clicked, here 2.
  click("labJud2_15");
  EXPECT_FALSE(stillOpen("frm5DisplayQ"));
  EXPECT_TRUE(stillOpen("frm5ChangeJudgeQ"));
  EXPECT_EQ(t.QuadsSeedA, 1);
  EXPECT_EQ(t.QuadsSeedB, 128);
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(t.SelectedNeg, 201);
  EXPECT_EQ(t.ModeCode, 2);
}

TEST_F(QuadsScreens, DisplayAutoJudgesAndRoomsRedrawTheRows) {
  dialogs.messagesAllowed = 1;
  debates(2);
  addJudge(1);
  addJudge(2);
  addRoom(1, "Alpha");
  // With the page at 48, label 15 shows debate 1 and label 14 debate 2, so the redraw can be
  // checked without paging.
  t.TopRow = 48;
  open("frm5DisplayQ");
  click("cmdAutoJudge");
  click("cmdRooms");
  EXPECT_NE(text("labJud1_15"), "");
  EXPECT_NE(text("labJud1_14"), "");
  EXPECT_EQ(room(1), 1);
  EXPECT_EQ(room(2), 0);  // one room: the second debate waits
  EXPECT_EQ(text("labRoom_15"), "Alpha");
}

TEST_F(QuadsScreens, DisplayAutoJudgesNamesTheDebatesItLeftShort) {
  dialogs.messagesAllowed = 1;
  debates(2);
  for (int j = 1; j <= 5; ++j) addJudge(j);
  open("frm5DisplayQ");
  click("cmdAutoJudge");
  // Five judges for two panels of three: one debate stays one judge short.
  int shortDebate = 0;
  // Either debate may be the short one, so the test finds it from the ballots instead of assuming
  // an order. Each filled place adds 1 to the count.
  for (int u : {1, 2}) {
    int judges = 0;
    for (int s = 1; s <= 3; ++s) judges += t.BallotJudge(u, kQuadsRound, s) != 0;
    if (judges < 3) shortDebate = u;
  }
  ASSERT_NE(shortDebate, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& m = dialogs.messages[0].text;
  EXPECT_NE(m.find("fewer than 3 judges"), std::string::npos) << m;
  // With debate 2 short, the line reads "Seed 2 v 127 (T2 v T202): 2 judges". The full debate,
  // number 3 - 2 = 1, must not be named.
  const std::string line = "Seed " + std::to_string(shortDebate) + " v " + std::to_string(129 - shortDebate) + " (T" +
                           std::to_string(shortDebate) + " v T" + std::to_string(200 + shortDebate) + "): 2 judges";
  EXPECT_NE(m.find(line), std::string::npos) << m;
  EXPECT_EQ(m.find("Seed " + std::to_string(3 - shortDebate) + " v"), std::string::npos) << m;
  // Every panel full: no message.
  addJudge(6);
  dialogs.messages.clear();
  // The second run has only the one empty place left to fill, and judge 6 takes it.
  click("cmdAutoJudge");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QuadsScreens, DisplayPrintsThePairingAndTheQualifiersAndWritesTheTextCopy) {
  debates(2);
  const auto printed = [this](const std::string& part) {
    // Only the latest print run is searched, so each printout has to be checked before the next
    // button is clicked.
    for (const PrintedText& x : printers.last().texts)
      if (x.text.find(part) != std::string::npos) return true;
    return false;
  };
  open("frm5DisplayQ");
  setText("txtStart", "9:00");
  click("cmdSchedule");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_TRUE(printed("Start: 9:00"));
  EXPECT_TRUE(printed("Team 201"));
  click("Command1");
  ASSERT_EQ(printers.runs.size(), 2u);
  EXPECT_TRUE(printed("Team 1"));
  click("cmdTextCopy");
  EXPECT_NE(fileBytes(t.dataPath("SchedD1")).find("Team 202"), std::string::npos);
  EXPECT_TRUE(stillOpen("frm5DisplayQ"));  // the printouts leave the screen as it is
}

TEST_F(QuadsScreens, ChangeJudgeListsPlacesAndRemoves) {
  debates(2);
  addJudge(1);
  addJudge(2);
  addJudge(3);
  t.QuadsSeedA = 1;
  t.QuadsSeedB = 128;
  elims::PlaceQuadsJudge(t, 2, 3);  // judge 3 sits on debate 2
  open("frm5ChangeJudgeQ");
  // Judges 1 and 2 are free and stand in labCol1; judge 3, already seated on debate 2, is listed
  // apart in labCol4.
  EXPECT_EQ(get<QListWidget>("labCol1")->count(), 2);
  EXPECT_EQ(get<QListWidget>("labCol4")->count(), 1);
  dialogs.messagesAllowed = 1;
  clickItem("labCol4", 0);  // he moves here, and the screen names the debate he left
  EXPECT_EQ(judge(1, 1), 3);
  EXPECT_EQ(judge(2, 1), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("taken off Team 2 vs. Team 202 (seeds 2 and 127)"), std::string::npos)
      << dialogs.lastText();
  EXPECT_TRUE(positionsStored());
  EXPECT_EQ(text("labExist0").trimmed(), "0/0 Judge 3");
  // Clicking a seated judge's label takes him off the debate, which leaves the place free for the
  // number typed next.
  click("labExist0");
  EXPECT_EQ(judge(1, 1), 0);
  EXPECT_EQ(text("labExist0"), "");
  // Typing alone must not place a judge: the number may still be incomplete, and only Return
  // enters it.
  QTest::keyClicks(get<QLineEdit>("txtJudNum"), "2");
  EXPECT_EQ(judge(1, 1), 0);
  QTest::keyClick(get<QLineEdit>("txtJudNum"), Qt::Key_Return);
  EXPECT_EQ(judge(1, 1), 2);
  click("Command3");
  EXPECT_TRUE(stillOpen("frm5DisplayQ"));
}

TEST_F(QuadsScreens, ChangeRoomListsAndTakesARoom) {
  debates(2);
  addRoom(1, "Alpha", 1);
  addRoom(2, "Beta", 3);
  addRoom(3, "Gamma");
  elims::AssignQuadsRoom(t, 2, 3);
  t.QuadsSeedA = 1;
  open("frm5ChangeRoomsQ");
  EXPECT_EQ(text("labTopLine"), "Team 1 vs Team 201");
  // With no room assigned the name part is empty, so the text begins with the blank before the
  // bracket.
  EXPECT_EQ(text("labExistingRoom"), " (Normal Access)");
  EXPECT_EQ(get<QListWidget>("labAccess2")->count(), 0);  // Gamma is taken
  clickItem("labAccess3", 0);
  EXPECT_EQ(room(1), 2);
  EXPECT_EQ(text("labExistingRoom"), "Beta (Poor Access)");
  dialogs.messagesAllowed = 1;
  // Number 3 is Gamma, which debate 2 holds. Debate 1 must therefore keep Beta, room 2, taken by
  // the click before.
  QTest::keyClicks(get<QLineEdit>("txtRoomNum"), "3");
  QTest::keyClick(get<QLineEdit>("txtRoomNum"), Qt::Key_Return);
  EXPECT_EQ(room(1), 2);  // held: refused, and the debate that holds it named
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(),
            "Gamma holds the quads debate Team 2 vs. Team 202 (seeds 2 and 127): the quads "
            "debates are held at one time, one a room.  The room has not been changed.");
  click("cmdReturn");
  EXPECT_TRUE(stillOpen("frm5DisplayQ"));
}

// A line of a change screen's list clicked while its save fails: the list
// shows no line chosen and the debate what it holds; the click made again
// with room on the disk is taken.
TEST_F(QuadsScreens, AChoiceWhoseSaveFailsIsNotShownChosen) {
  debates(2);
  addJudge(1);
  addJudge(2);
  addRoom(1, "Alpha", 1);
  addRoom(2, "Beta", 3);
  t.QuadsSeedA = 1;
  t.QuadsSeedB = 128;
  const struct {
    const char* screen;
    const char* list;
    const char* shown;  // what the debate holds
    // A function and not a value, because the table entry is read before the failed click, after
    // it and again after the successful one.
    std::function<int()> stored;
  } cases[] = {
      {"frm5ChangeJudgeQ", "labCol1", "labExist0", [&] { return judge(1, 1); }},
      {"frm5ChangeRoomsQ", "labAccess3", "labExistingRoom", [&] { return room(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    auto* list = get<QListWidget>(c.list);
    ASSERT_GT(list->count(), 0);
    const QString before = text(c.shown);
    const int stored = c.stored();
    dialogs.messages.clear();
    dialogs.messagesAllowed = 1;
    {
      // The fault lasts only for this inner block. Once it ends the file can be written again,
      // which the repeated click below depends on.
      WriteFaults faults;
      faults.readOnly("PResult.DAT");
      // This goes through clickLine and not clickItem, whose bare signal selects nothing and would
      // let the selection check below pass without testing anything.
      controls().clickLine(c.list, 0);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.lastText().find("Nothing was saved"), std::string::npos) << dialogs.lastText();
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "the list shows a line chosen that was not stored";
    EXPECT_EQ(text(c.shown), before);
    EXPECT_EQ(c.stored(), stored);
    // The same line is clicked again, so a screen that ignored a repeated choice after the failed
    // save would be caught here.
    controls().clickLine(c.list, 0);
    EXPECT_NE(c.stored(), stored);
    EXPECT_NE(text(c.shown), before);
  }
}

}  // namespace
}  // namespace kalv::test
