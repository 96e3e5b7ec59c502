// The quads ballots: the ballots-out list, decisions, typed judges, reversed
// sides, the search, the triple octafinals drawn from the results, and the
// screen "Enter Results From Quads" driven through its controls.

#include <optional>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "ScreenFixture.h"
#include "QuadsBallotFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "elims/QuadsBallot.h"
#include "elims/QuadsTriples.h"
#include "elims/screens/frm5BallotEntryQ.h"

namespace kalv::elims {

namespace {

struct QuadsBallots : test::QuadsBallotFixture {};

TEST_F(QuadsBallots, BallotsOutListsPlayedDebatesByJudgeThenPosition) {
  seedQuads(100);  // debates 29-64 play; 1-28 have no lower team
  judges(1, {5});  // not played: never listed
  judges(40, {3, 2});
  judges(30, {3});
  judges(35, {0, 0, 4});
  ballots(40, {1, 0});    // slot 1 decided
  t.JudgeName[4] = "  ";  // a judge without a name is not listed
  ListQuadsBallotsOut(t);
  ASSERT_EQ(t.SortList1.count, 2);
  EXPECT_EQ(t.SortList1[1], Left("Judge 2", 47) + " 40");
  EXPECT_EQ(t.SortList1[2], Left("Judge 3", 47) + " 30");
  EXPECT_EQ(QuadsDebateOfKey(t.SortList1[1]), 40);
  EXPECT_EQ(QuadsDebateOfKey(std::string(50, ' ')), 0);
  EXPECT_EQ(QuadsDebateOfKey(Left("Judge", 47) + " 99"), 0);
}

TEST_F(QuadsBallots, DecisionsBelongToPositionsAndFollowTheTeamsWhenSidesAreReversed) {
  seedQuads(16);
  judges(3, {1, 2, 3});
  // 16 positions: debate 3 is seeds 3 and 126, but 126 is empty; the
  // debates of a 16-team quads round all lack a lower team.
  EXPECT_FALSE(QuadsDebatePlayed(t, 3));
  place(126, 16);
  QuadsBallotView v = SelectQuadsDebate(t, 3);
  ASSERT_TRUE(v.selected());
  EXPECT_EQ(v.govSeed, 3);
  EXPECT_EQ(v.gov, 3);
  EXPECT_EQ(v.opp, 16);
  EXPECT_EQ(t.SelectedAff, 3);
  RecordQuadsDecision(t, v, 1, 1);  // GOV (the upper team) wins judge 1
  RecordQuadsDecision(t, v, 2, 2);
  RecordQuadsDecision(t, v, 3, 2);
  EXPECT_EQ(t.BallotDecision(3, 9, 1), 1);
  EXPECT_EQ(t.BallotDecision(126, 9, 1), 2);
  EXPECT_EQ(QuadsDecisionMessage(t, v, 1, 2), "2-1 OPP:Team 16 defeats GOV:Team 3");
  EXPECT_EQ(QuadsDecisionMessage(t, v, 1, 0), "1-0 GOV:Team 3 leads OPP:Team 16");
  EXPECT_EQ(QuadsDecisionMessage(t, v, 1, 1), "");
  ReverseQuadsSides(t, v);
  EXPECT_EQ(v.gov, 16);
  EXPECT_EQ(v.govSeed, 126);
  EXPECT_EQ(t.DebateSide(3, 9), 2);
  EXPECT_EQ(t.DebateSide(126, 9), 1);
  EXPECT_EQ(QuadsSlotButton(t, v, 1), 2);  // judge 1's ballot for team 3, now OPP
  EXPECT_EQ(QuadsSlotButton(t, v, 2), 1);
  EXPECT_EQ(t.BallotDecision(3, 9, 1), 1);  // stored decisions unchanged
  auto r = reload();
  EXPECT_EQ(r->BallotDecision(126, 9, 3), 1);
  EXPECT_EQ(r->DebateSide(126, 9), 1);
  EXPECT_EQ(r->Opponent(126, 9), 16);
}

TEST_F(QuadsBallots, TypedJudgesAreTakenOnlyForNamedJudges1To400) {
  seedQuads(128);
  QuadsBallotView v = SelectQuadsDebate(t, 64);
  EXPECT_FALSE(TypeQuadsJudge(t, v, 1, 0));
  EXPECT_FALSE(TypeQuadsJudge(t, v, 1, 401));
  EXPECT_FALSE(TypeQuadsJudge(t, v, 1, 61));  // no name
  EXPECT_FALSE(TypeQuadsJudge(t, v, 4, 7));   // no slot 4
  EXPECT_TRUE(TypeQuadsJudge(t, v, 2, 7));
  EXPECT_EQ(t.BallotJudge(64, 9, 2), 7);
  EXPECT_EQ(t.SelectedJudge2, 7);
  EXPECT_EQ(reload()->BallotJudge(64, 9, 2), 7);
  // A judge casts one decision: the judge of slot 2 is not taken into slot
  // 1 or 3 of the same debate; into his own slot he is.
  const std::string before = openData(t, kPResultFile).read(64);
  for (int slot : {1, 3}) {
    EXPECT_EQ(QuadsOtherSlotOfJudge(t, v, slot, 7), 2) << slot;
    EXPECT_FALSE(TypeQuadsJudge(t, v, slot, 7)) << slot;
    EXPECT_EQ(t.BallotJudge(64, 9, slot), 0) << slot;
  }
  EXPECT_EQ(openData(t, kPResultFile).read(64), before);
  EXPECT_EQ(QuadsOtherSlotOfJudge(t, v, 2, 7), 0);
  EXPECT_TRUE(TypeQuadsJudge(t, v, 2, 7));
  QuadsBallotView none;
  EXPECT_FALSE(TypeQuadsJudge(t, none, 1, 7));
  RecordQuadsDecision(t, none, 1, 1);  // no debate: nothing stored
  ReverseQuadsSides(t, none);
  EXPECT_FALSE(SelectQuadsDebate(t, 0).selected());
  EXPECT_FALSE(SelectQuadsDebate(t, 65).selected());
}

TEST_F(QuadsBallots, SearchByJudgeNumberTeamNameCodeAndJudgeName) {
  seedQuads(128);
  judges(10, {7});
  judges(20, {7});
  judges(30, {8});
  // A number is a judge: the later of his two debates shows.
  EXPECT_EQ(FindQuadsBallot(t, "7").view.upper, 20);
  EXPECT_FALSE(FindQuadsBallot(t, "9").view.selected());
  // The team 100 stands at position 100: debate 29.
  t.RangeStart = 1;
  EXPECT_EQ(FindQuadsBallot(t, "team 100").view.upper, 29);
  EXPECT_EQ(t.RangeStart, 101);
  t.RangeStart = 1;
  EXPECT_EQ(FindQuadsBallot(t, "judge 8").view.upper, 30);
  // A code of a team outside the quads: nothing, and no beep.
  addTeam(200, "Outsider");
  t.TeamCode[200] = "ZZQ";
  const QuadsSearchResult outside = FindQuadsBallot(t, "zzq");
  EXPECT_FALSE(outside.view.selected());
  EXPECT_FALSE(outside.beep);
  EXPECT_TRUE(FindQuadsBallot(t, "nobody").beep);
  EXPECT_FALSE(FindQuadsBallot(t, "  ").view.selected());
}

// Winners by the ballots of the upper seed: a tie or no ballots keep the
// upper seed; the lower seed needs more ballots.
TEST_F(QuadsBallots, TripleOctafinalsFromTheWinners) {
  seedQuads(128);
  struct Case {
    int upper;
    std::initializer_list<int> decisions;
    int winner;
  };
  const Case cases[] = {{1, {1, 2}, 1},      {64, {}, 64},     {2, {1}, 2},     {3, {2}, 126},
                        {4, {2, 1, 2}, 125}, {33, {2, 2}, 96}, {32, {1, 1}, 32}};
  for (const Case& c : cases) {
    ballots(c.upper, c.decisions);
    EXPECT_EQ(QuadsWinner(t, c.upper), c.winner) << c.upper;
  }
  EXPECT_EQ(QuadsTripleSlot(1), (ElimSlot{1, 1}));
  EXPECT_EQ(QuadsTripleSlot(64), (ElimSlot{1, 2}));
  EXPECT_EQ(QuadsTripleSlot(32), (ElimSlot{32, 1}));
  EXPECT_EQ(QuadsTripleSlot(33), (ElimSlot{32, 2}));
  // Division 2's elims stay; division 1's are set afresh.
  pair(3, 1, 5, 6, 2);
  SaveElimLevel(t, 3, 2);
  pair(2, 1, 7, 8, 1);
  panel(2, 1, {1, 2, 1});
  SaveElimLevel(t, 2, 1);
  SetTripleOctafinalBracket(t, 1);
  EXPECT_EQ(teamsOf(6, 1), std::make_pair(1, 64));
  EXPECT_EQ(teamsOf(6, 2), std::make_pair(2, 63));
  EXPECT_EQ(teamsOf(6, 3), std::make_pair(126, 62));
  EXPECT_EQ(teamsOf(6, 32), std::make_pair(32, 96));
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(0, 0));
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 0);
  EXPECT_EQ(teamsOf(3, 1, 2), std::make_pair(5, 6));
  auto r = reload();
  EXPECT_EQ(r->ElimTeam(6, 1, 3, 1), 126);
  EXPECT_EQ(r->ElimTeam(6, 1, 32, 2), 96);
  EXPECT_EQ(r->ElimTeam(2, 1, 1, 1), 0);
  EXPECT_EQ(r->ElimTeam(3, 2, 1, 1), 5);
  EXPECT_EQ(r->ElimTeam(3, 2, 1, 2), 6);
}

// A position emptied after its debate (its contestant withdrawn, and another
// entered under the number) keeps the ballots it won: the team it beat does
// not advance in its place; an empty position without ballots is a bye.
TEST_F(QuadsBallots, AnEmptiedPositionKeepsTheBallotsItWon) {
  seedQuads(128);
  struct Case {
    int upper;
    std::initializer_list<int> decisions;
    int emptied;  // the position emptied after the ballots
    int winner;
  };
  const Case cases[] = {{3, {2}, 126, 0},  {4, {2, 1, 2}, 125, 0}, {5, {1}, 124, 5},   {6, {}, 123, 6},
                        {7, {1, 1}, 7, 0}, {8, {2}, 8, 121},       {9, {1, 2}, 120, 9}};
  for (const Case& c : cases) {
    ballots(c.upper, c.decisions);
    t.Opponent(c.emptied, kQuadsRound) = 0;
    EXPECT_EQ(QuadsWinner(t, c.upper), c.winner) << c.upper;
  }
}

TEST_F(QuadsBallots, SixteenPositionsAdvanceEveryUpperSeedWithoutDebating) {
  seedQuads(16);
  ListQuadsBallotsOut(t);
  EXPECT_EQ(t.SortList1.count, 0);
  SetTripleOctafinalBracket(t, 1);
  EXPECT_EQ(teamsOf(6, 1), std::make_pair(1, 0));  // seed 64's place is empty
  EXPECT_EQ(teamsOf(6, 16), std::make_pair(16, 0));
  EXPECT_EQ(teamsOf(6, 17), std::make_pair(0, 0));
}

TEST_F(QuadsBallots, TheQuadsDivisionIsRememberedAndNamed) {
  StoreTournLine(t, 5, "Novice");
  seedQuads(20, 2);
  t.CurrentDivision = 1;
  EXPECT_EQ(QuadsPlayingDivision(t), 2);  // from the teams seeded
  t.QuadsDivision = 3;
  EXPECT_EQ(QuadsPlayingDivision(t), 3);
  EXPECT_NE(SetTriplesQuestion(t, 2).find("Division 2: Novice"), std::string::npos);
  EXPECT_EQ(
      SetTriplesQuestion(t, 2).rfind("If you proceed now with setting the triples bracket, you will erase any "
                                     "information which now exists in your tournament data folder for elims.  Are "
                                     "you sure you wish to proceed?",
                                     0),
      0u);
}

// ---- the screen ----------------------------------------------------------

struct QuadsEntryScreen : test::ScreenFixture<test::QuadsBallotFixture> {
  frm5BallotEntryQ* q() { return static_cast<frm5BallotEntryQ*>(screen); }
  void SetUp() override {
    test::ScreenFixture<test::QuadsBallotFixture>::SetUp();
    seedQuads(128);
    for (int u = 1; u <= 64; ++u) judges(u, {u % 60 + 1});
  }
};

TEST_F(QuadsEntryScreen, ListPickDecideAndMessage) {
  open("frm5BallotEntryQ");
  EXPECT_TRUE(checked("optRd8"));
  EXPECT_EQ(text("txtTotOut"), "64");
  // 64 keys: Judge 1 .. Judge 60 with four judges twice; the list shows 13 characters.
  EXPECT_EQ(text("labOut0"), "Judge 1");
  q()->pickListed(0);  // Judge 1 judges debate 60
  EXPECT_EQ(q()->view().upper, 60);
  EXPECT_EQ(text("txtTeamName0"), "Team 60");
  EXPECT_EQ(text("txtTeamName1"), "Team 69");
  EXPECT_EQ(text("txtWL1"), "Seed: 69");
  EXPECT_EQ(text("labJudge0"), "Judge 1");
  get<QRadioButton>("optResult1")->click();  // judge 1: OPP
  EXPECT_EQ(t.BallotDecision(60, 9, 1), 2);
  EXPECT_EQ(text("txtMessage"), "1-0 OPP:Team 69 leads GOV:Team 60");
  // A blank line of the list changes nothing.
  q()->pickListed(91);
  EXPECT_EQ(q()->view().upper, 60);
  click("Command1");
  EXPECT_FALSE(q()->view().selected());
  EXPECT_EQ(text("txtTotOut"), "63");
  EXPECT_EQ(text("txtTeamName0"), "");
  // No debate: a decision click stores nothing.
  get<QRadioButton>("optResult0")->click();
  EXPECT_EQ(t.BallotDecision(60, 9, 1), 2);
}

// A decision or a judge whose save fails is not shown: the debate shows
// what it holds.
TEST_F(QuadsEntryScreen, AnEntryWhoseSaveFailsIsNotShown) {
  dialogs.messagesAllowed = 2;
  open("frm5BallotEntryQ");
  q()->pickListed(0);  // debate 60, judge 1
  {
    test::WriteFaults faults;
    faults.readOnly("PResult.DAT");
    get<QRadioButton>("optResult1")->click();
    get<QLineEdit>("txtJudgeNum0")->setText("12");
    q()->judgeTyped(1, true);
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.BallotDecision(60, 9, 1), 0);
  EXPECT_FALSE(checked("optResult1"));
  EXPECT_EQ(text("txtMessage"), "");
  EXPECT_EQ(t.BallotJudge(60, 9, 1), 1);
  EXPECT_EQ(q()->view().judges[0], 1);
  EXPECT_EQ(text("txtJudgeNum0"), "1");
  EXPECT_EQ(text("labJudge0"), "Judge 1");
}

// A judge typed into a second slot of the debate on show is refused with a
// message; the debate shows the judges it holds.
TEST_F(QuadsEntryScreen, AJudgeTypedIntoASecondSlotIsRefused) {
  dialogs.messagesAllowed = 1;
  open("frm5BallotEntryQ");
  q()->pickListed(0);  // debate 60, judge 1 in slot 1
  get<QLineEdit>("txtJudgeNum1")->setText("1");
  q()->judgeTyped(2, true);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("Judge 1"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.BallotJudge(60, 9, 2), 0);
  EXPECT_EQ(q()->view().judges[1], 0);
  EXPECT_EQ(text("txtJudgeNum1"), "0");
  EXPECT_EQ(t.BallotJudge(60, 9, 1), 1);
}

// The quads are held at once: a judge typed on debate 2 (seeds 2 v 127) who
// sits on debate 1 (seeds 1 v 128) leaves it, and the screen says so; where
// debate 1's ballot is entered he stays there and the typing is refused,
// naming it, with nothing changed in memory or on disk.
TEST_F(QuadsEntryScreen, AJudgeOfAnotherQuadsDebateLeavesItUnlessItsBallotIsEntered) {
  for (bool entered : {false, true}) {
    const char* what = entered ? "entered" : "not entered";
    judges(1, {28});
    judges(27, {0});
    judges(2, {40, 0, 0});
    ballots(1, {entered ? 1 : 0});
    for (int p : {1, 2, 127, 128}) SaveQuadsPosition(t, p);
    const std::string before1 = openData(t, kPResultFile).read(1), before2 = openData(t, kPResultFile).read(2);
    dialogs.messages.clear();
    dialogs.messagesAllowed = 1;
    open("frm5BallotEntryQ");
    get<QLineEdit>("txtSearch")->setText("team 127");
    q()->searchEnter();
    ASSERT_EQ(q()->view().upper, 2) << what;
    get<QLineEdit>("txtJudgeNum2")->setText("28");
    q()->judgeTyped(3, true);
    ASSERT_EQ(dialogs.messages.size(), 1u) << what;
    EXPECT_NE(dialogs.lastText().find("Team 1 vs. Team 128 (seeds 1 and 128)"), std::string::npos)
        << dialogs.lastText();
    auto loaded = reload();
    if (entered) {
      EXPECT_NE(dialogs.lastText().find("ballot has been entered"), std::string::npos) << dialogs.lastText();
      EXPECT_EQ(t.BallotJudge(2, 9, 3), 0);
      EXPECT_EQ(q()->view().judges[2], 0);
      EXPECT_EQ(text("txtJudgeNum2"), "0");
      for (int p : {1, 128}) EXPECT_EQ(t.BallotJudge(p, 9, 1), 28) << p;
      EXPECT_EQ(openData(t, kPResultFile).read(1), before1);
      EXPECT_EQ(openData(t, kPResultFile).read(2), before2);
    } else {
      EXPECT_NE(dialogs.lastText().find("has been taken off"), std::string::npos) << dialogs.lastText();
      EXPECT_EQ(t.BallotJudge(2, 9, 3), 28);
      EXPECT_EQ(text("labJudge2"), "Judge 28");
      for (int p : {1, 128}) EXPECT_EQ(t.BallotJudge(p, 9, 1), 0) << p;
    }
    for (int p : {1, 2, 127, 128})
      for (int s = 1; s <= 3; ++s) EXPECT_EQ(loaded->BallotJudge(p, 9, s), t.BallotJudge(p, 9, s)) << what << p;
  }
}

// A judge number typed one key at a time into slot 3 of debate 2 (seeds 2
// and 127) is taken on Enter, or at once with three digits: a free judge is
// taken; judge 28 of debate 1 leaves it, unless its ballot is entered;
// judge 40 of slot 1 is refused; a number that names no judge is not taken
// and stays in the box as typed. One or two digits without Enter are not
// taken: when the box is left (by Tab, or for another control) or another
// control of the screen is used, the box shows the judge the slot holds
// again, no message, nothing stored, and a decision clicked goes to that
// judge's ballot as the screen then shows him. A failed save changes
// nothing. Memory and disk hold the same.
TEST_F(QuadsEntryScreen, AJudgeTypedIntoASlotIsTakenOnEnterAloneAndTheBoxLeftShowsTheSlotsJudge) {
  enum class Route { Enter, Tab, FocusToDecision, DecisionClicked, BoxLeftAlone, OtherBoxTyped, Reverse, Ok };
  struct RouteCase {
    const char* name;
    Route route;
  } routes[] = {
      {"Enter", Route::Enter},
      {"Tab", Route::Tab},
      {"a GOV button pressed with the mouse, the focus going to it", Route::FocusToDecision},
      {"a GOV button clicked, the focus staying", Route::DecisionClicked},
      {"the search box clicked", Route::BoxLeftAlone},
      {"a key in another slot's box", Route::OtherBoxTyped},
      {"Reverse Sides", Route::Reverse},
      {"OK", Route::Ok},
  };
  struct State {
    const char* name;
    const char* typed;
    int before;    // slot 3 of debate 2 before the typing
    bool entered;  // debate 1's ballot is entered
    bool fails;    // PResult.DAT cannot be written
    int seated;    // slot 3 of debate 2 once the number is taken on Enter
    bool leaves;   // debate 1 loses judge 28 then
    const char* said;
  } states[] = {
      {"a free judge", "61", 0, false, false, 61, false, ""},
      {"a free judge typed with three digits", "061", 0, false, false, 61, false, ""},
      {"a judge of debate 1", "28", 0, false, false, 28, true,
       "has been taken off Team 1 vs. Team 128 (seeds 1 and 128)"},
      {"a judge of debate 1 typed over judge 61", "28", 61, false, false, 28, true,
       "has been taken off Team 1 vs. Team 128 (seeds 1 and 128)"},
      {"a judge of debate 1, its ballot entered", "28", 0, true, false, 0, false, "its ballot has been entered"},
      {"the judge of slot 1", "40", 0, false, false, 0, false, "already judges this debate"},
      {"a number that names no judge", "70", 0, false, false, 0, false, ""},
      {"a judge of debate 1, the save failing", "28", 0, false, true, 0, false, "PResult.DAT"},
  };
  t.JudgeName[61] = "Judge 61";
  t.MaxJudge = 61;
  for (const State& st : states)
    for (const RouteCase& rc : routes) {
      SCOPED_TRACE(std::string(st.name) + ", then " + rc.name);
      judges(1, {28});
      judges(27, {0});
      judges(2, {40, 0, st.before});
      ballots(1, {st.entered ? 1 : 0});
      ballots(2, {0, 0, 0});
      for (int p : {1, 2, 127, 128}) {
        t.DebateSide(p, kQuadsRound) = static_cast<Int>(p <= kQuadsDebates ? 1 : 2);
        SaveQuadsPosition(t, p);
      }
      open("frm5BallotEntryQ");
      get<QLineEdit>("txtSearch")->setText("team 127");
      q()->searchEnter();
      ASSERT_EQ(q()->view().upper, 2);
      screen->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
      dialogs.messages.clear();
      dialogs.messagesAllowed = st.fails ? 3 : 1;
      test::ScreenDriver d = controls();
      auto* box = get<QLineEdit>("txtJudgeNum2");
      box->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), box);
      const bool decides = rc.route == Route::FocusToDecision || rc.route == Route::DecisionClicked;
      {
        std::optional<test::WriteFaults> faults;
        if (st.fails) faults.emplace().readOnly("PResult.DAT");
        box->selectAll();
        d.type("txtJudgeNum2", st.typed);
        switch (rc.route) {
          case Route::Enter: d.pressEnter("txtJudgeNum2"); break;
          case Route::Tab: d.leave("txtJudgeNum2"); break;
          case Route::FocusToDecision: {
            // On the button's mark, where a click takes it.
            auto* gov = get<QRadioButton>("optResult4");
            QTest::mouseClick(gov, Qt::LeftButton, {}, QPoint(6, gov->height() / 2));
            break;
          }
          case Route::DecisionClicked: get<QRadioButton>("optResult4")->click(); break;
          case Route::BoxLeftAlone: get<QLineEdit>("txtSearch")->setFocus(Qt::MouseFocusReason); break;
          case Route::OtherBoxTyped:
            get<QLineEdit>("txtJudgeNum1")->selectAll();
            d.type("txtJudgeNum1", "5");
            break;
          case Route::Reverse: click("cmdReverse"); break;
          case Route::Ok: click("Command1"); break;
        }
      }
      const bool taken = rc.route == Route::Enter || std::string(st.typed).size() > 2;
      const int seated = taken ? st.seated : st.before;
      // Untaken, the only message is that of a save the control makes.
      const bool saves = decides || rc.route == Route::Reverse;
      const std::string said = taken ? st.said : st.fails && saves ? "PResult.DAT" : "";
      EXPECT_EQ(t.BallotJudge(2, kQuadsRound, 3), seated);
      EXPECT_EQ(t.BallotJudge(2, kQuadsRound, 1), 40);
      EXPECT_EQ(t.BallotJudge(1, kQuadsRound, 1), taken && st.leaves ? 0 : 28);
      EXPECT_EQ(t.BallotDecision(2, kQuadsRound, 3), decides && !st.fails ? 1 : 0);
      if (rc.route != Route::Ok) {
        const bool kept = rc.route == Route::Enter && std::string(st.typed) == "70";
        EXPECT_EQ(text("txtJudgeNum2"), kept ? QString("70") : QString::number(seated));
        EXPECT_EQ(text("labJudge2"), seated ? QString("Judge %1").arg(seated) : QString());
      }
      if (rc.route == Route::OtherBoxTyped) {
        EXPECT_EQ(text("txtJudgeNum1"), "5");  // typing on there
        EXPECT_EQ(t.BallotJudge(2, kQuadsRound, 2), 0);
      }
      if (!said.empty()) {
        if (!st.fails) EXPECT_EQ(dialogs.messages.size(), 1u);
        const std::string first = dialogs.messages.empty() ? std::string() : dialogs.messages.front().text;
        EXPECT_NE(first.find(said), std::string::npos) << first;
      } else {
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
      }
      auto loaded = reload();
      for (int p : {1, 2, 127, 128})
        for (int slot = 1; slot <= 3; ++slot) {
          EXPECT_EQ(loaded->BallotJudge(p, kQuadsRound, slot), t.BallotJudge(p, kQuadsRound, slot)) << p << " " << slot;
          EXPECT_EQ(loaded->BallotDecision(p, kQuadsRound, slot), t.BallotDecision(p, kQuadsRound, slot))
              << p << " " << slot;
        }
      dialogs.messagesAllowed = 0;
      click("cmdMainMenu");
      ASSERT_FALSE(stillOpen());
    }
}

TEST_F(QuadsEntryScreen, MoreThan92BallotsOutShowTheFirst92) {
  for (int u = 1; u <= 64; ++u) judges(u, {1, 2, 3});
  open("frm5BallotEntryQ");
  EXPECT_EQ(text("txtTotOut"), "192");
  EXPECT_EQ(text("labOut91"), "Judge 2");
  q()->pickListed(91);  // key 92: judge 2 (keys 65-128), the 28th: debate 28
  EXPECT_EQ(q()->view().upper, 28);
}

TEST_F(QuadsEntryScreen, JudgeBoxReverseAndSearch) {
  open("frm5BallotEntryQ");
  auto* search = get<QLineEdit>("txtSearch");
  search->setText("team 70");
  q()->searchEnter();
  EXPECT_EQ(q()->view().upper, 59);
  auto* box = get<QLineEdit>("txtJudgeNum1");
  box->setText("12");
  q()->judgeTyped(2, false);  // two digits wait for Enter
  EXPECT_EQ(t.BallotJudge(59, 9, 2), 0);
  // Judge 12 leaves debate 11, whose ballot is not entered: the screen says so.
  dialogs.messagesAllowed = 1;
  q()->judgeTyped(2, true);
  EXPECT_EQ(t.BallotJudge(59, 9, 2), 12);
  EXPECT_EQ(text("labJudge1"), "Judge 12");
  EXPECT_EQ(t.BallotJudge(11, 9, 1), 0);
  EXPECT_NE(dialogs.lastText().find("Team 11 vs. Team 118"), std::string::npos) << dialogs.lastText();
  get<QRadioButton>("optResult2")->click();  // judge 12: GOV (team 59)
  q()->reverseSides();
  EXPECT_EQ(text("txtTeamName0"), "Team 70");
  EXPECT_TRUE(checked("optResult3"));  // the ballot stays with team 59, now OPP
  EXPECT_FALSE(checked("optResult2"));
  EXPECT_EQ(text("txtMessage"), "1-0 OPP:Team 59 leads GOV:Team 70");
}

TEST_F(QuadsEntryScreen, SetTriplesAsksNamingTheDivisionAndRoundsLeave) {
  open("frm5BallotEntryQ");
  dialogs.yesNo.push_back(false);
  click("cmdSetTriples");
  EXPECT_EQ(t.ElimTeam(6, 1, 1, 1), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("Division 1"), std::string::npos);
  dialogs.yesNo.push_back(true);
  click("cmdSetTriples");
  EXPECT_EQ(t.ElimTeam(6, 1, 1, 1), 1);
  EXPECT_EQ(t.ElimTeam(6, 1, 1, 2), 64);
  click("cmdPrintResults");
  EXPECT_EQ(printers.runs.size(), 1u);
  click("optRd2");
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_FALSE(stillOpen("frm5BallotEntryQ"));
}

}  // namespace
}  // namespace kalv::elims
