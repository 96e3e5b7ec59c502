#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <ostream>

#include "ContestantEntry.h"
#include "ScreenDriver.h"
#include "../scheduling/SchedulingFixture.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "pairing/ManualSchedule.h"
#include "pairing/screens/frm5ManualSchedule.h"

namespace kalv::test {
namespace {

// Teams 1-6 of their own schools in division 1 (team 7 in division 2),
// rooms 1-3 and judges 1-4 available in every round, round 3.
struct ManualScreen : SchedulingFixture {
  ManualSchedule m{t, dialogs};

  void SetUp() override {
    SchedulingFixture::SetUp();
    for (auto* table : {&t.Opponent, &t.DebateSide, &t.DebateRoom, &t.RoundOutcome}) table->fill(0);
    for (auto* table : {&t.TeamTeamBlock, &t.TeamJudgeBlock, &t.TeamJudgePref}) table->fill(0);
    t.BallotJudge.fill(0);
    t.StopScheduling.fill(0);
    t.RoomPriority.fill(0);
    t.FlipCoin.fill(0);
    t.JudgeSchool.fill(0);
    addTeamsOwnSchools(1, 6);
    addTeam(7, 401, 2, 0, "Delta Seven");
    t.TeamName[1] = "Alpha One";
    t.TeamName[2] = "Alphabet Two";
    for (int n = 1; n <= 4; ++n) {
      t.RoomName[n] = "Room " + std::to_string(n);
      t.RoomDivisions(n, 1) = 1;
      t.JudgeName[n] = "Judge " + std::to_string(n);
      t.JudgeCommitment(n, 1) = 6;
      for (int d = 1; d <= 4; ++d) t.DivisionEligibility(n, d) = 1;
      for (int r = 1; r <= 9; ++r) {
        t.RoomPrelimAvailability(n, r) = 1;
        t.PrelimAvailability(n, r) = 1;
      }
    }
    t.MaxRoom = t.MaxJudge = 4;
    setFormat('1', 2, 1);
    t.CurrentRound = 3;
    storeAll();
    m.open();
    m.activated();
  }
  void enter(int row, const std::string& text) {
    m.search[static_cast<std::size_t>(row)] = text;
    m.enterPressed(row);
  }
  // The numbers of the listed entries.
  std::vector<int> listed() const {
    std::vector<int> n;
    for (int k = 1; k <= t.SortList5.count; ++k) n.push_back(t.SortList5.itemNumber(k));
    return n;
  }
};

TEST_F(ManualScreen, KeyboardBuildsAndSavesADebate) {
  EXPECT_EQ(m.list.title, "6 TEAMS Unscheduled");
  enter(kAffRow, "1");
  EXPECT_EQ(m.focus, ManualFocus::Neg);
  EXPECT_EQ(m.boxes.name[kAffRow], "Alpha One");
  enter(kNegRow, "2");
  // Auto Rooms: the room is chosen and the judges are listed.
  EXPECT_EQ(m.focus, ManualFocus::Judge1);
  EXPECT_EQ(t.CurrentRoom, 1);
  EXPECT_EQ(m.boxes.number[kRoomRow], "1");
  EXPECT_EQ(static_cast<int>(t.SortList5[1].size()), kJudgeKey);
  enter(kJudge1Row, "3");
  EXPECT_EQ(m.focus, ManualFocus::Save);  // one judge per debate
  EXPECT_EQ(m.boxes.judge.text, "OK");
  t.BallotDecision(1, 3, 1) = 1;  // stale ballot of a debate that no longer holds
  m.save();
  EXPECT_EQ(m.last, "Last:  Alpha One vs. Alphabet Two      Room: Room 1      Judge: Judge 3");
  EXPECT_EQ(t.Opponent(1, 3), 2);
  EXPECT_EQ(t.DebateSide(2, 3), 2);
  EXPECT_EQ(t.DebateRoom(2, 3), 1);
  EXPECT_EQ(t.BallotJudge(2, 3, 1), 3);
  EXPECT_EQ(t.BallotDecision(1, 3, 1), 0);
  EXPECT_TRUE(allStored());
  EXPECT_EQ(m.focus, ManualFocus::Aff);
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(listed(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(m.search[kAffRow], "");
}

TEST_F(ManualScreen, NameSearchTakesTheNextMatchThenStartsOver) {
  dialogs.messagesAllowed = 1;
  enter(kAffRow, "alp");
  EXPECT_EQ(t.SelectedAff, 1);
  enter(kAffRow, "alp");
  EXPECT_EQ(t.SelectedAff, 2);
  enter(kAffRow, "alp");  // no match after team 2
  EXPECT_EQ(t.SelectedAff, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Matching team name not found.");
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(m.boxes.name[kAffRow], "Alphabet Two");  // the boxes keep what they showed
  enter(kAffRow, "alp");                             // the Enter that closed the message
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  enter(kAffRow, "alp");
  EXPECT_EQ(t.SelectedAff, 1);
  // Abbreviations match too, and the Search button beeps instead of a message.
  m.search[kAffRow] = "T5";
  m.searchButton(kAffRow);
  EXPECT_EQ(t.SelectedAff, 5);
  m.search[kAffRow] = "nobody";
  m.searchButton(kAffRow);
  EXPECT_EQ(t.SelectedAff, 5);
  EXPECT_EQ(m.boxes.beeps, 1);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ManualScreen, ListClicksFillTheRowsInTurn) {
  t.PrelimJudges = 2;
  StoreTournLine(t, 8, " 221");
  m.open();
  m.activated();
  m.listClicked(0);  // Alpha One
  EXPECT_EQ(t.SelectedAff, 1);
  m.listClicked(1);  // the list is still the teams: Alphabet Two, then negative
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(static_cast<int>(t.SortList5[1].size()), kJudgeKey);
  const int first = t.SortList5.itemNumber(1), second = t.SortList5.itemNumber(2);
  m.listClicked(0);
  EXPECT_EQ(t.SelectedJudge1, first);
  EXPECT_EQ(m.focus, ManualFocus::Judge2);
  m.listClicked(1);
  EXPECT_EQ(t.SelectedJudge2, second);
  EXPECT_EQ(m.focus, ManualFocus::Save);
  m.listClicked(1);  // every slot filled: the first judge is replaced
  EXPECT_EQ(t.SelectedJudge1, second);
  EXPECT_EQ(t.SelectedJudge2, second);
  EXPECT_NE(m.boxes.judge.text.find("A judge has been repeated."), std::string::npos);
}

TEST_F(ManualScreen, ManualRoomsAskForTheRoomAndSaveWithoutOne) {
  m.autoRooms = false;
  enter(kAffRow, "3");
  enter(kNegRow, "4");
  EXPECT_EQ(m.focus, ManualFocus::Room);
  EXPECT_EQ(m.list.title, "4 ROOMS Unscheduled");
  m.search[kRoomRow] = "nowhere";
  m.searchButton(kRoomRow);
  EXPECT_EQ(t.CurrentRoom, 0);
  EXPECT_EQ(m.boxes.beeps, 1);
  m.listClicked(1);  // Room 2
  EXPECT_EQ(t.CurrentRoom, 2);
  EXPECT_EQ(m.boxes.room.text, "OK");
  EXPECT_EQ(m.list.title.find("JUDGES Available") != std::string::npos, true);
  enter(kRoomRow, "");  // an empty box keeps the room
  EXPECT_EQ(t.CurrentRoom, 2);
  m.cancel();
  enter(kAffRow, "3");
  enter(kNegRow, "4");
  m.save();
  EXPECT_EQ(t.DebateRoom(3, 3), 0);
  EXPECT_EQ(t.DebateRoom(4, 3), 0);
  EXPECT_EQ(t.Opponent(3, 3), 4);
}

TEST_F(ManualScreen, RepairingFreesPartnersAndLoadsExistingDebates) {
  pair(3, 1, 2);
  pair(3, 3, 4);
  t.DebateRoom(1, 3) = t.DebateRoom(2, 3) = 2;
  t.BallotJudge(1, 3, 1) = t.BallotJudge(2, 3, 1) = 4;
  t.BallotDecision(1, 3, 1) = 1;
  storeAll();
  // Taking in the negative team loads its debate with it as affirmative.
  enter(kAffRow, "2");
  EXPECT_EQ(t.SelectedNeg, 1);
  EXPECT_EQ(t.CurrentRoom, 2);
  EXPECT_EQ(t.SelectedJudge1, 4);
  m.save();  // the sides swap; the teams stay, so the ballots stay
  EXPECT_EQ(t.DebateSide(2, 3), 1);
  EXPECT_EQ(t.DebateSide(1, 3), 2);
  EXPECT_EQ(t.BallotDecision(1, 3, 1), 1);
  // Pairing 1 with 3 frees 2 and 4.
  enter(kAffRow, "1");
  m.search[kNegRow] = "3";
  m.enterPressed(kNegRow);
  m.save();
  EXPECT_EQ(t.Opponent(1, 3), 3);
  EXPECT_EQ(t.Opponent(2, 3), 0);
  EXPECT_EQ(t.Opponent(4, 3), 0);
  EXPECT_EQ(t.BallotDecision(1, 3, 1), 0);
  EXPECT_EQ(listed(), (std::vector<int>{2, 4, 5, 6}));
  EXPECT_TRUE(allStored());
}

TEST_F(ManualScreen, SameTeamTwiceIsNotSaved) {
  dialogs.messagesAllowed = 1;
  enter(kAffRow, "5");
  enter(kNegRow, "5");
  m.save();
  EXPECT_EQ(t.Opponent(5, 3), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(t.SelectedAff, 5);  // the boxes stay to be corrected
  EXPECT_TRUE(allStored());
}

TEST_F(ManualScreen, ByeAndRoundChange) {
  pair(3, 1, 2);
  storeAll();
  enter(kAffRow, "1");
  dialogs.yesNo = {false};
  m.bye();
  EXPECT_EQ(m.last, "You decided not to assign a bye.");
  EXPECT_EQ(t.Opponent(1, 3), 2);
  dialogs.yesNo = {true};
  enter(kAffRow, "1");
  m.bye();
  EXPECT_EQ(m.last, "Bye Assigned:  Alpha One");
  EXPECT_EQ(t.RoundOutcome(1, 3), 1);
  EXPECT_EQ(t.Opponent(2, 3), 0);
  EXPECT_EQ(listed(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(allStored());
  // Another round: the boxes and the debate under construction go.
  enter(kAffRow, "3");
  t.CurrentRound = 4;
  m.roundChosen();
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(m.boxes.number[kAffRow], "");
  EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  t.CurrentDivision = 2;
  m.roundChosen();
  EXPECT_EQ(listed(), (std::vector<int>{7}));
}

// The screen itself: typed keys, Enter, the list and Save.
TEST_F(ManualScreen, ScreenPairsFromTheKeyboard) {
  Session session{t, dialogs, nullptr};
  t.ScreenOpen = 1;
  QPointer<frm5ManualSchedule> s(new frm5ManualSchedule(session));
  ScreenDriver drive(s);
  EXPECT_EQ(s->windowTitle(), "Manual Round Scheduling");
  EXPECT_TRUE(drive.get("txtSearch4")->isHidden());  // one judge per debate
  EXPECT_EQ(drive.get<QLabel>("labTotalOut")->text(), "6 TEAMS Unscheduled");
  EXPECT_EQ(drive.get<QLabel>("labOut0")->text(), "   1 Alpha One");
  drive.type("txtSearch0", "alpha");
  drive.pressEnter("txtSearch0");
  EXPECT_EQ(drive.text("txtFound0"), "Alpha One");
  drive.type("txtSearch1", "4");
  drive.pressEnter("txtSearch1");
  EXPECT_EQ(drive.text("txtNum2"), "1");
  EXPECT_TRUE(drive.get<QLabel>("labTotalOut")->text().endsWith("JUDGES Available"));
  QTest::mouseClick(drive.get<QLabel>("labOut0"), Qt::LeftButton);
  EXPECT_FALSE(drive.text("txtNum3").isEmpty());
  drive.click("cmdSave");
  EXPECT_EQ(t.Opponent(1, 3), 4);
  EXPECT_TRUE(drive.text("txtLast").startsWith("Last:  Alpha One vs. Team 4"));
  EXPECT_EQ(drive.text("txtSearch0"), "");
  drive.click("cmdMainMenu");
  EXPECT_EQ(t.ScreenOpen, 0);
  delete s.data();
}

// A debate that took place against a contestant deleted since (its ballots
// entered, or "Aff Bye Neg Fft" written on it) stays a debate of the round
// on the screen, whether a late entry took the number or not, in memory and
// after a start: its team typed as the affirmative loads the debate's room
// and judges, the other team's place blank; a save with that place blank
// writes nothing; typed as the negative of another debate, the team is
// warned of as scheduled. Its ballots stay.
struct HeldDebateCase {
  const char* what;
  bool forfeit, lateEntry, start;
};
void PrintTo(const HeldDebateCase& c, std::ostream* os) { *os << c.what; }
struct ManualHeldDebate : ManualScreen, ::testing::WithParamInterface<HeldDebateCase> {};

TEST_P(ManualHeldDebate, ADebateHeldAgainstAContestantDeletedSinceStaysADebateOfTheRound) {
  const HeldDebateCase& c = GetParam();
  setFormat('1', 2, 3);
  const int r = t.CurrentRound;
  pair(r, 1, 2);
  pair(r, 3, 4);
  for (int team : {1, 2}) {
    t.DebateRoom(team, r) = 1;
    for (int s = 1; s <= 3; ++s) t.BallotJudge(team, r, s) = static_cast<Int>(s);
  }
  t.DebateRoom(3, r) = t.DebateRoom(4, r) = 2;
  t.BallotJudge(3, r, 1) = t.BallotJudge(4, r, 1) = 4;
  if (c.forfeit) {
    t.RoundOutcome(1, r) = 1;
    t.RoundOutcome(2, r) = 2;
  } else {
    for (int s = 1; s <= 3; ++s) {
      t.BallotDecision(1, r, s) = static_cast<Int>(s == 3 ? 2 : 1);
      t.BallotDecision(2, r, s) = static_cast<Int>(s == 3 ? 1 : 2);
      t.Speaker1Points(1, r, s) = t.Speaker2Points(1, r, s) = 27.5f;
      t.Speaker1Points(2, r, s) = t.Speaker2Points(2, r, s) = 26;
    }
  }
  storeContestants();
  storeAll();
  dialogs.yesNo.assign(4, true);
  dialogs.messagesAllowed = 4;
  DeleteContestant(t, dialogs, 2);
  ASSERT_TRUE(Trim(t.TeamName[2]).empty());
  if (c.lateEntry) {
    EnterContestant(t, dialogs, 2, "Late Two");
    ASSERT_EQ(Trim(t.TeamName[2]), "Late Two");
    ASSERT_EQ(t.Opponent(1, r), 0);
  } else {
    ASSERT_EQ(t.Opponent(1, r), 2);
  }
  if (c.start) {
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
  }
  dialogs.yesNo.clear();
  dialogs.messagesAllowed = 0;
  const std::string held = EncodePrelimRecord(t, 1);
  ASSERT_TRUE(stored(1));

  Session session{t, dialogs, nullptr};
  t.ScreenOpen = 1;
  t.CurrentRound = static_cast<Int>(r);
  QPointer<frm5ManualSchedule> s(new frm5ManualSchedule(session));
  ScreenDriver drive(s);
  drive.type("txtSearch0", "1");
  drive.pressEnter("txtSearch0");
  EXPECT_EQ(drive.text("txtFound0"), "Alpha One") << c.what;
  EXPECT_EQ(drive.text("txtNum1"), "") << c.what << ": the other team's place is blank";
  EXPECT_EQ(drive.text("txtFound1"), "") << c.what;
  EXPECT_EQ(drive.text("txtNum2"), "1") << c.what << ": the debate's room";
  EXPECT_EQ(drive.text("txtNum3"), "1") << c.what << ": the debate's judges";
  EXPECT_EQ(drive.text("txtNum4"), "2") << c.what;
  EXPECT_EQ(drive.text("txtNum5"), "3") << c.what;
  drive.click("cmdSave");
  EXPECT_EQ(drive.text("txtLast"), "") << c.what << ": nothing saved";
  EXPECT_EQ(EncodePrelimRecord(t, 1), held) << c.what;

  // Team 1 typed as the negative of the debate of team 3.
  drive.type("txtSearch0", "3");
  drive.pressEnter("txtSearch0");
  EXPECT_EQ(drive.text("txtNum1"), "4") << c.what;
  drive.retype("txtSearch1", "1");
  drive.pressEnter("txtSearch1");
  EXPECT_TRUE(drive.text("txtReportTeam").contains("Alpha One is already scheduled to meet "))
      << c.what << ": " << drive.text("txtReportTeam").toStdString();
  drive.click("cmdCancel");
  EXPECT_EQ(EncodePrelimRecord(t, 1), held) << c.what;
  EXPECT_TRUE(stored(1)) << c.what;
  drive.click("cmdMainMenu");
  delete s.data();
}

INSTANTIATE_TEST_SUITE_P(
    States, ManualHeldDebate,
    ::testing::Values(HeldDebateCase{"every ballot entered", false, false, false},
                      HeldDebateCase{"every ballot entered, after a start", false, false, true},
                      HeldDebateCase{"Aff Bye Neg Fft", true, false, false},
                      HeldDebateCase{"Aff Bye Neg Fft, after a start", true, false, true},
                      HeldDebateCase{"every ballot entered, a late entry under the number", false, true, false},
                      HeldDebateCase{"every ballot entered, a late entry under the number, after a start", false, true,
                                     true},
                      HeldDebateCase{"Aff Bye Neg Fft, a late entry under the number", true, true, false}));

}  // namespace
}  // namespace kalv::test
