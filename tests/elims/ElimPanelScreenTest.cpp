#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ElimPanelFixture.h"
#include "ScreenDriver.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/screens/Screen.h"
#include "elims/ElimPanelPool.h"

namespace kalv::test {
namespace {

struct ElimScreenFixture : ::testing::Test {
  TempFolder folder;
  ElimPanelWorld w{3, '0'};
  Tournament& t = w.t;
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;

  void SetUp() override {
    FormatAllFiles(t, folder.path());
    t.AppFolder = folder.path();
    w.configure(3, '0', 1);
    screens = std::make_unique<ScreenManager>(session);
    for (int s = 401; s <= 408; ++s) w.school(s, s - 400);
    for (int n = 1; n <= 8; ++n) w.team(n, 400 + n);
    for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
    for (int r = 1; r <= 4; ++r) w.room(r);
  }
  void TearDown() override {
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  KalvScreen* open(const std::string& name) {
    t.ScreenOpen = 1;
    KalvScreen* s = screens->show(name);
    // Offscreen the window may not be activated: activate it by hand then.
    if (s && !s->isActiveWindow()) s->onActivated();
    return s;
  }
};

TEST_F(ElimScreenFixture, QuarterfinalsShowTheirRowsStackAndRooms) {
  w.judge(11, 0, 9, 1);
  w.judge(12, 0, 3, 2);  // region of debate 3's side 1
  t.TournLines[15] = "1";
  KalvScreen* s = open("frm7SchedJudgesRest");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(text(s, "labDebate_0"), " Seed 1");
  EXPECT_EQ(text(s, "labDebate_4"), " Seed 3");
  EXPECT_EQ(text(s, "labDebate_2"), "");
  EXPECT_EQ(text(s, "labAff_5"), "T4");
  EXPECT_EQ(text(s, "labRoom_4"), "Rm Room 3");
  EXPECT_EQ(child<QLineEdit>(s, "txtRoomNum_5")->text(), "4");
  EXPECT_EQ(text(s, "labInStack"), "2 Unused Judges");
  EXPECT_EQ(text(s, "labJudge"), "A Judge 11 G9");
  EXPECT_EQ(text(s, "labSelA_0"), "1");  // class 1, debate 1
  EXPECT_EQ(text(s, "labExplain_2"), "Region Problem");
  EXPECT_FALSE(child<QAbstractButton>(s, "cmdCrossHatch")->isEnabled());

  // Seat judge 11 on debate 2 by its grid cell; the stack moves on.
  click(s, "labSelA_1");
  EXPECT_EQ(w.panel(2), std::vector<int>{11});
  EXPECT_EQ(text(s, "labJud_11"), "A Judge 11  ");
  EXPECT_EQ(text(s, "labJudge"), "B Judge 12 G3");
  EXPECT_EQ(text(s, "labSelA_18"), "3");  // class 3 "Region Problem" for debate 3
  // A click on debate 3 in any column seats judge 12.
  click(s, "labSelA_2");
  EXPECT_EQ(w.panel(3), std::vector<int>{12});
  EXPECT_EQ(text(s, "labInStack"), "0 Unused Judges");

  // Removing judge 11 shows it at the stack again.
  click(s, "labJud_11");
  EXPECT_EQ(w.panel(2), std::vector<int>{});
  EXPECT_EQ(text(s, "labJudge"), "A Judge 11 G9");

  // A typed room is taken at each key; one beyond 400 is not, and leaves
  // the room the debate held before the typing.
  const int held = w.roomOf(1);
  auto* box = child<QLineEdit>(s, "txtRoomNum_0");
  box->setFocus();
  box->clear();
  QTest::keyClicks(box, "2");
  EXPECT_EQ(w.roomOf(1), 2);
  EXPECT_EQ(text(s, "labRoom_0"), "Rm Room 2");
  QTest::keyClicks(box, "00");
  EXPECT_EQ(w.roomOf(1), 200);
  QTest::keyClicks(box, "0");  // 2000
  EXPECT_EQ(w.roomOf(1), held);
  EXPECT_EQ(box->text(), QString::number(held));

  // Main Menu writes the level.
  click(s, "cmdMainMenu");
  EXPECT_EQ(openData(t, kERestFile).read(11).substr(0, 60), EncodeElimSegment(t, 3, 1, 3));
  EXPECT_EQ(t.ScreenOpen, 0);
}

// A room typed key by key on every screen with room boxes, past 400 (418)
// over debate 1's room 3: no part of the number stays. The debate keeps room
// 3, which its box and name show, and which the screen saves when it is
// left.
TEST_F(ElimScreenFixture, ARoomTypedOnPast400KeepsTheRoomHeldBeforeTheTyping) {
  struct Case {
    const char* screen;
    int level;
    const char* file;
    const char* name;  // what the room's label shows
  } cases[] = {
      {"frm7SchedJudgesRest", 3, "EREST.DAT", "Rm Room 3"},
      {"frm7SchedJudgesDoub", 5, "EDOUB.DAT", "Rm Room 3"},
      {"frm7TripRooms", 6, "ETRIP.DAT", "Room 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    t.CurrentElimRound = static_cast<Int>(c.level);
    for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
    for (int k = 1; k <= 4; ++k) w.roomOf(k) = static_cast<Int>(k + 2);
    KalvScreen* s = open(c.screen);
    ASSERT_NE(s, nullptr);
    auto* box = child<QLineEdit>(s, "txtRoomNum_0");
    ASSERT_EQ(box->text(), "3");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "41");
    EXPECT_EQ(w.roomOf(1), 41);
    QTest::keyClicks(box, "8");
    EXPECT_EQ(w.roomOf(1), 3);
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(text(s, "labRoom_0"), c.name);
    s->otherScreenActivated();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screens->find(c.screen), nullptr);
    auto stored = makeTournament();
    SetAppFolder(*stored, folder.path());
    ASSERT_EQ(LoadDataFiles(*stored).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(stored->ElimRoom(c.level, 1, 1), 3) << c.file;
    t.ScreenOpen = 0;
  }
}

// A room typed on a screen with room boxes goes on through a return to the
// box from another program or from the box's own menu: the typing goes on,
// so that "41" typed before and "8" after still take the number past 400,
// and the debate keeps room 3, the room it held before the typing, not the
// 41 typed on the way.
TEST_F(ElimScreenFixture, ARoomTypingGoesOnWhenTheBoxIsReturnedToFromAnotherWindow) {
  const char* screensWithRooms[] = {"frm7SchedJudgesRest", "frm7SchedJudgesDoub", "frm7TripRooms"};
  const int levels[] = {3, 5, 6};
  for (int n = 0; n < 3; ++n)
    for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
      SCOPED_TRACE(std::string(screensWithRooms[n]) +
                   (away == Qt::PopupFocusReason ? ", its menu" : ", another program"));
      t.CurrentElimRound = static_cast<Int>(levels[n]);
      for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
      for (int k = 1; k <= 4; ++k) w.roomOf(k) = static_cast<Int>(k + 2);
      KalvScreen* s = open(screensWithRooms[n]);
      ASSERT_NE(s, nullptr);
      auto* box = child<QLineEdit>(s, "txtRoomNum_0");
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, "41");
      QFocusEvent out(QEvent::FocusOut, away);
      QCoreApplication::sendEvent(box, &out);
      QFocusEvent in(QEvent::FocusIn, away);
      QCoreApplication::sendEvent(box, &in);
      box->deselect();
      box->setCursorPosition(2);
      QTest::keyClicks(box, "8");
      EXPECT_EQ(w.roomOf(1), 3);
      EXPECT_EQ(box->text(), "3");
      s->otherScreenActivated();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_EQ(screens->find(screensWithRooms[n]), nullptr);
      auto stored = makeTournament();
      SetAppFolder(*stored, folder.path());
      ASSERT_EQ(LoadDataFiles(*stored).outcome, LoadOutcome::Loaded);
      EXPECT_EQ(stored->ElimRoom(levels[n], 1, 1), 3);
      t.ScreenOpen = 0;
    }
}

// A room typed on a screen with room boxes for debate 3 (room 5) that
// debates 1 and 2 hold in flights A and B: not taken at the key ("3" alone
// waits); once the number is whole (Enter), or the box is left for another
// box, the operator is asked, naming the two debates: No keeps room 5, Yes
// takes room 3, which the screen saves when it is left.
TEST_F(ElimScreenFixture, ARoomTypedForAThirdDebateOfAPairIsAskedAbout) {
  struct Case {
    const char* screen;
    int level;
    const char* box;    // debate 3's room box
    const char* label;  // and its name
    const char* name;   // the name of room 5 there
  } cases[] = {
      {"frm7SchedJudgesRest", 3, "txtRoomNum_4", "labRoom_4", "Rm Room 5"},
      {"frm7SchedJudgesDoub", 5, "txtRoomNum_2", "labRoom_2", "Rm Room 5"},
      {"frm7TripRooms", 6, "txtRoomNum_2", "labRoom_2", "Room 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    for (int r = 5; r <= 6; ++r) w.room(r);
    t.CurrentElimRound = static_cast<Int>(c.level);
    for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
    w.roomOf(1) = w.roomOf(2) = 3;
    w.roomOf(3) = 5;
    w.roomOf(4) = 6;
    KalvScreen* s = open(c.screen);
    ASSERT_NE(s, nullptr);
    auto* box = child<QLineEdit>(s, c.box);
    ASSERT_EQ(box->text(), "5");
    const std::string question =
        "Room 3 holds Team 1 vs. Team 8 and Team 2 vs. Team 7 at this time: a room holds one debate a flight, and "
        "Team 3 vs. Team 6 would meet one of them there at one time.  Give it the room all the same?";
    dialogs.yesNo = {false, true, false};
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "3");
    EXPECT_EQ(w.roomOf(3), 5);
    EXPECT_EQ(text(s, c.label), c.name);
    EXPECT_TRUE(dialogs.messages.empty());
    QTest::keyClick(box, Qt::Key_Return);  // No
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), question);
    EXPECT_EQ(w.roomOf(3), 5);
    EXPECT_EQ(box->text(), "5");
    box->selectAll();
    QTest::keyClicks(box, "3");
    QTest::keyClick(box, Qt::Key_Return);  // Yes
    EXPECT_EQ(w.roomOf(3), 3);
    EXPECT_EQ(box->text(), "3");
    // Debate 4 typed into room 3 too, then the box left for another: asked, No.
    auto* next = child<QLineEdit>(s, c.level == 3 ? "txtRoomNum_5" : "txtRoomNum_3");
    next->setFocus();
    next->selectAll();
    QTest::keyClicks(next, "3");
    EXPECT_EQ(w.roomOf(4), 6);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(next, &out);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(w.roomOf(4), 6);
    EXPECT_EQ(next->text(), "6");
    s->otherScreenActivated();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(screens->find(c.screen), nullptr);
    auto stored = makeTournament();
    SetAppFolder(*stored, folder.path());
    ASSERT_EQ(LoadDataFiles(*stored).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(stored->ElimRoom(c.level, 1, 3), 3);
    EXPECT_EQ(stored->ElimRoom(c.level, 1, 4), 6);
    t.ScreenOpen = 0;
    dialogs.messages.clear();
  }
}

TEST_F(ElimScreenFixture, DumpAsksAndDoubleFlightIsChecked) {
  dialogs.yesNo = {false};
  w.judge(11, 0, 9, 1);
  w.seat(1, 1) = 11;
  w.seat(2, 1) = 11;
  w.vote(1, 1) = 1;
  KalvScreen* s = open("frm7SchedJudgesRest");
  EXPECT_TRUE(child<QCheckBox>(s, "Check1")->isChecked());
  EXPECT_EQ(t.ElimDoubleFlight, 1);
  click(s, "cmdDump");
  EXPECT_EQ(dialogs.lastText(), "Are you REALLY sure you want to dump all of the existing judges?");
  EXPECT_EQ(w.seat(1, 1), 11);
  dialogs.yesNo.push_back(true);
  click(s, "cmdDump");
  EXPECT_EQ(w.seat(1, 1), 0);
  EXPECT_EQ(w.vote(1, 1), 0);
}

// A click on the judge of a cast vote, on the panel screens of each seat
// count: one message names him and the debate, and the panel keeps him with
// his vote; a click on a judge without a vote takes him off, and the vote of
// the judge who closes up moves with him into the level's record.
TEST_F(ElimScreenFixture, TheJudgeOfACastVoteIsNotTakenOffHisPanel) {
  struct Screen {
    const char* name;
    int level;
    int record;  // debate 1's record
    const FileShape* file;
    std::size_t segment;
  } screens[] = {
      {"frm7SchedJudgesRest", 3, 9, &kERestFile, 60},
      {"frm7SchedJudgesDoub", 5, 1, &kEDoubFile, 35},
      {"frm7SchedJudgesTrip", 6, 1, &kETripFile, 25},
  };
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.name);
    dialogs.messages.clear();
    dialogs.messagesAllowed = 1;
    t.CurrentElimRound = static_cast<Int>(sc.level);
    for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
    w.judge(11);
    w.judge(12);
    w.seat(1, 1) = 11;
    w.seat(1, 2) = 12;
    w.vote(1, 2) = 1;
    KalvScreen* s = open(sc.name);
    ASSERT_NE(s, nullptr);
    click(s, "labJud_1");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("The ballot of Judge Judge 12 in Team 1 vs. Team 8 has been entered", 0),
              0u)
        << dialogs.messages[0].text;
    EXPECT_EQ(w.panel(1), (std::vector<int>{11, 12}));
    EXPECT_EQ(w.vote(1, 2), 1);
    click(s, "labJud_0");
    EXPECT_EQ(w.panel(1), std::vector<int>{12});
    EXPECT_EQ(w.vote(1, 1), 1);
    EXPECT_EQ(w.vote(1, 2), 0);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    click(s, "cmdMainMenu");
    EXPECT_EQ(openData(t, *sc.file).read(sc.record).substr(0, sc.segment), EncodeElimSegment(t, sc.level, 1, 1));
  }
}

// What the automatic panels leave short is named in one message after the
// placement; a level it fills says nothing.
TEST_F(ElimScreenFixture, AutoScheduleNamesTheDebatesItLeftShort) {
  dialogs.messagesAllowed = 1;
  for (int j = 11; j <= 16; ++j) w.judge(j);  // six judges for four panels of three
  KalvScreen* s = open("frm7SchedJudgesRest");
  ASSERT_NE(s, nullptr);
  click(s, "cmdAutoJudge");
  EXPECT_EQ(w.panel(1).size(), 2u);
  EXPECT_EQ(w.panel(4).size(), 1u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement left these debates with fewer than 3 judges; please place the rest by hand:\n"
            "Seed 1 (T1 v T8): 2 judges\n"
            "Seed 2 (T2 v T7): 2 judges\n"
            "Seed 3 (T3 v T6): 1 judge\n"
            "Seed 4 (T4 v T5): 1 judge");
  for (int j = 17; j <= 22; ++j) w.judge(j);
  s = open("frm7SchedJudgesRest");  // the stack takes the new judges in
  click(s, "cmdAutoJudge");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.panel(k).size(), 3u) << k;
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ElimScreenFixture, OneToSixScreenShowsRatingsTotalsAndRefusesStrikes) {
  t.TournLines[15] = "2";
  w.judge(11);
  w.judge(12);
  // Judge 11: side 2 of debate 3 struck him; 1 and 1 on debate 4.
  t.TeamJudgeElimPref(6, 11) = 6;
  t.TeamJudgeElimPref(3, 11) = 2;
  t.TeamJudgeElimPref(4, 11) = 1;
  t.TeamJudgeElimPref(5, 11) = 1;
  t.TeamJudgeElimPref(4, 12) = 3;
  t.TeamJudgeElimPref(5, 12) = 1;
  KalvScreen* s = open("frm7SchedJudgesRestJP");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(child<QCheckBox>(s, "chkSame")->isChecked());
  EXPECT_EQ(text(s, "labJudge"), "2 Judge 11 G9");
  EXPECT_EQ(text(s, "labSelA_2"), "3");
  EXPECT_EQ(text(s, "labSelA_18"), "2");                               // side-1 rating under seed 3
  EXPECT_EQ(text(s, "labSelA_26"), "6");                               // side-2 rating under seed 3
  EXPECT_EQ(child<QLabel>(s, "labSelA_19")->font().pointSizeF(), 12);  // mutual 1 on seed 4
  EXPECT_EQ(child<QLabel>(s, "labSelA_18")->font().pointSizeF(), 9);
  click(s, "labSelA_2");
  EXPECT_EQ(w.panel(3), std::vector<int>{});
  click(s, "labSelA_3");
  EXPECT_EQ(w.panel(4), std::vector<int>{11});
  EXPECT_EQ(text(s, "labJudge"), "1 Judge 12 G9");
  click(s, "labSelA_3");
  EXPECT_EQ(w.panel(4), (std::vector<int>{11, 12}));
  EXPECT_EQ(text(s, "labTotals_5"), "4-2");
  EXPECT_EQ(text(s, "labDebate_5"), "Seed  4");
  EXPECT_EQ(text(s, "labJud_55"), "  11Judge 1");
  EXPECT_EQ(text(s, "labJud_56"), "  31Judge 1");
}

TEST_F(ElimScreenFixture, TripleOctafinalsPlaceOnThreeSeatsAndHandOverToTheAlternative) {
  dialogs.messagesAllowed = 1;
  t.CurrentElimRound = 6;
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
  w.judge(11, 0, 9, 1);
  KalvScreen* s = open("frm7SchedJudgesTrip");
  ASSERT_NE(s, nullptr);
  click(s, "labSelA_35");  // column 4 of the second grid row: debate 4
  EXPECT_EQ(w.panel(4, 6), std::vector<int>{11});
  click(s, "cmdAutoJudges");
  click(s, "cmdMP");
  EXPECT_NE(screens->find("frm7SchedJudgesTripMP"), nullptr);
  // The hand-over saved the round: debate 4's record of ETRIP.DAT.
  EXPECT_EQ(openData(t, kETripFile).read(4).substr(0, 25), EncodeElimSegment(t, 6, 1, 4));
}

TEST_F(ElimScreenFixture, DoubleOctafinalsShowSumsAndStepBackWithoutWrapping) {
  t.CurrentElimRound = 5;
  t.TournLines[15] = "2";
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
  w.judge(11);
  w.judge(12);
  t.TeamJudgeElimPref(1, 11) = 1;
  t.TeamJudgeElimPref(8, 11) = 2;
  w.seat(1, 1) = 11;
  KalvScreen* s = open("frm7SchedJudgesDoubJP");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(text(s, "labDebate_0"), " 1 -- 1-2");
  EXPECT_EQ(text(s, "labDebate_1"), " 2 -- 0-0");
  EXPECT_EQ(text(s, "labJudge"), "0 Judge 12 G9");
  // "Back" does not wrap here: judge 11 above is used, the page goes empty.
  click(s, "cmdBack");
  EXPECT_EQ(text(s, "labJudge"), "");
  EXPECT_EQ(t.SelectedIndex, 3);
  click(s, "cmdForward");  // past the end: from the top again
  EXPECT_EQ(text(s, "labJudge"), "0 Judge 12 G9");
  EXPECT_EQ(text(s, "labSelA_20"), "0");  // side-1 rating of debate 5
  click(s, "labSelA_36");                 // side-2 rating of debate 5: no teams, rated 0
  EXPECT_EQ(w.panel(5, 5), std::vector<int>{12});
}

TEST_F(ElimScreenFixture, PoolListsEveryJudgeAndSavesTheBlockFlags) {
  // 300 judges: the third page holds every judge past the second.
  for (int j = 1; j <= 300; ++j) w.judge(j);
  for (int j = 1; j <= 300; ++j) t.ElimAvailability(j, 1) = 0;
  w.judge(1, 401, 1, 10);
  t.ElimAvailability(1, 1) = 0;
  openData(t, kJudgeFile).write(1, Left("Judge 1", 28) + "NNNNNN" + "YYYY1K" + Spaces(10));
  KalvScreen* s = open("frm8SpeedJudgeSelect");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->unloadsOnDeactivation());
  EXPECT_EQ(text(s, "labTot"), "0");
  click(s, "cmdThird");
  // Positions 193-300 all have labels on the third page; "Judge 99" is last.
  EXPECT_EQ(text(s, "labJud_107"), "Judge 99");
  click(s, "cmdFirst");
  EXPECT_EQ(text(s, "labJud_0"), "Judge 1 (School 401)");
  click(s, "labJud_0");
  EXPECT_EQ(t.ElimAvailability(1, 1), 1);
  EXPECT_EQ(text(s, "labTot"), "1");
  // Only the six block flags change (the other blocks as held in memory).
  EXPECT_EQ(openData(t, kJudgeFile).read(1), Left("Judge 1", 28) + "YYYYYY" + "YYYY1K" + Spaces(10));
  click(s, "labJud_0");
  EXPECT_EQ(openData(t, kJudgeFile).read(1), Left("Judge 1", 28) + "NYYYYY" + "YYYY1K" + Spaces(10));
  EXPECT_EQ(text(s, "labTot"), "0");
}

TEST(ElimPanelPoolList, OrdersAndCaptions) {
  ElimPanelWorld w;
  w.school(401, 1);
  w.t.SchoolName[1] = "Central";
  w.judge(3, 401, 1, 10);
  w.judge(12, 0, 1, 1);
  w.judge(40, 0, 1, 2);
  w.t.JudgeName[3] = Left("Baker", 16);
  w.t.JudgeName[12] = Left("Adams", 16);
  w.t.JudgeName[40] = Left("Alden", 16);
  auto listed = [&] {
    std::vector<int> v;
    for (int i = 1; i <= w.t.SortList2.count; ++i) v.push_back(w.t.SortList2.itemNumber(i));
    return v;
  };
  BuildElimPoolList(w.t, 0, ElimPoolOrder::Name);
  EXPECT_EQ(listed(), (std::vector<int>{12, 40, 3}));
  BuildElimPoolList(w.t, 0, ElimPoolOrder::School);
  EXPECT_EQ(listed(), (std::vector<int>{3, 12, 40}));
  BuildElimPoolList(w.t, 0, ElimPoolOrder::Rating);
  EXPECT_EQ(listed(), (std::vector<int>{12, 3, 40}));
  EXPECT_EQ(ElimPoolCaption(w.t, 3, ElimPoolOrder::Rating), "K Baker (Central)");
  EXPECT_EQ(ElimPoolCaption(w.t, 12, ElimPoolOrder::School), " -- Adams");
  EXPECT_EQ(ElimPoolCaption(w.t, 3, ElimPoolOrder::Number), " 3 Baker (Central)");
  EXPECT_EQ(ElimPoolCaption(w.t, 40, ElimPoolOrder::Number), " 40 Alden");
  w.t.DivisionEligibility(40, 2) = 0;
  w.t.JudgeStop[12] = 1;
  BuildElimPoolList(w.t, 2, ElimPoolOrder::Number);
  EXPECT_EQ(listed(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace kalv::test
