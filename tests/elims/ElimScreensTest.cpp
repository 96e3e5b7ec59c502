// The elimination screens: the round chooser, the bracket editor and the
// results screen, driven through their controls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ScreenFixture.h"
#include "ElimFixture.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "elims/BracketEditor.h"
#include "elims/screens/frm7Bracket.h"
#include "elims/screens/frm7ChooseElim.h"
#include "elims/screens/frm7ElimResults.h"
#include "elims/screens/frm7Results.h"

namespace kalv::test {

namespace {

struct ElimScreens : ScreenFixture<ElimFixture> {};

TEST_F(ElimScreens, ChooserOpensOnTheDivisionsFirstLevelAndStackOrder) {
  setFormat('1', 2);
  StoreTournLine(t, 13, "QD");
  StoreTournLine(t, 15, "01");
  t.CurrentDivision = 2;
  open("frm7ChooseElim");
  EXPECT_TRUE(checked("optRd1"));  // "Doub les"
  EXPECT_TRUE(checked("Option10"));
  EXPECT_EQ(t.ElimJudgeOrder, 1);
  EXPECT_EQ(t.CurrentElimRound, 5);
  EXPECT_FALSE(enabled("optDiv2"));
  EXPECT_TRUE(enabled("optDiv1"));
  click("Option11");
  EXPECT_EQ(t.ElimJudgeOrder, 2);
  // Division 1 uses the random system.
  t.CurrentDivision = 1;
  screen->onActivated();
  EXPECT_TRUE(checked("Option12"));
  EXPECT_EQ(t.ElimJudgeOrder, 3);
  EXPECT_TRUE(checked("optRd3"));
  click("optRd0");
  EXPECT_EQ(t.CurrentElimRound, 6);
}

TEST_F(ElimScreens, ChooserHandsEachLevelToItsJudgeScreen) {
  struct Case {
    char format, system;
    int level;
    const char* screen;
  } cases[] = {
      {'5', '2', 3, "frm7SchedJudgesRest"},   {'5', '2', 5, "frm7SchedJudgesDoubJP"},
      {'1', '2', 1, "frm7SchedJudgesRestJP"}, {'1', '1', 4, "frm7SchedJudgesRest"},
      {'1', '0', 5, "frm7SchedJudgesDoub"},   {'5', '2', 6, "frm7SchedJudgesTrip"},
      {'1', '2', 6, "frm7SchedJudgesTrip"},   {'1', '2', 0, ""},
  };
  for (const Case& c : cases) {
    setFormat(c.format);
    StoreTournLine(t, 15, std::string(1, c.system));
    t.CurrentDivision = 1;
    t.CurrentElimRound = static_cast<Int>(c.level);
    EXPECT_EQ(ElimJudgeScreenName(t), c.screen) << c.format << c.system << c.level;
  }
}

struct BracketEditor : ElimScreens {
  frm7Bracket* editor() { return static_cast<frm7Bracket*>(screen); }
  void SetUp() override {
    ElimScreens::SetUp();
    for (int i = 1; i <= 16; ++i) {
      addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
      t.TeamCode[i] = "T" + std::to_string(i);
    }
    StoreTournLine(t, 13, "Q");
    for (int d = 1; d <= 4; ++d) pair(3, d, d, 9 - d);
  }
};

TEST_F(BracketEditor, ShowsTheLevelAndMovesATypedTeam) {
  open("frm7Bracket");
  EXPECT_TRUE(checked("optRd3"));  // "Q"
  EXPECT_EQ(text("txtTeamNum0"), "1");
  EXPECT_EQ(text("txtName0"), "1. T1");
  EXPECT_EQ(text("txtTeamNum31"), "8");  // seed 8 opposes seed 1
  EXPECT_EQ(text("txtName31"), "8. T8");
  // Team 5 (seed 5, box 28) typed into seed 7's box (box 30).
  setText("txtTeamNum30", "5");
  editor()->TypedInBox(30);
  EXPECT_EQ(text("txtName30"), "7. T5");
  editor()->LeftBox(30);
  EXPECT_EQ(text("txtTeamNum28"), "");
  dialogs.yesNo = {true};
  click("cmdSaveChanges");
  EXPECT_EQ(dialogs.lastText(), "Are you REALLY sure that you want to re-set the bracket?");
  EXPECT_EQ(teamsOf(3, 4), std::make_pair(4, 0));
  EXPECT_EQ(teamsOf(3, 2), std::make_pair(2, 5));
  EXPECT_EQ(openData(t, kERestFile).read(12).substr(0, 6), "  4  0");
}

TEST_F(BracketEditor, ANumberOutsideTheTeamsIsRefused) {
  dialogs.messagesAllowed = 1;
  open("frm7Bracket");
  setText("txtTeamNum30", "999");
  editor()->TypedInBox(30);
  EXPECT_EQ(text("txtName30"), "7. T7");  // not marked
  const std::string before = openData(t, kERestFile).read(11);
  dialogs.yesNo = {true};
  click("cmdSaveChanges");
  EXPECT_NE(dialogs.lastText().find("seed 7 does not hold a team number from 0 to 400"), std::string::npos);
  EXPECT_EQ(teamsOf(3, 2), std::make_pair(2, 7));
  EXPECT_EQ(openData(t, kERestFile).read(11), before);
  // No to the question writes nothing either.
  setText("txtTeamNum30", "3");
  dialogs.yesNo = {false};
  click("cmdSaveChanges");
  EXPECT_EQ(teamsOf(3, 2), std::make_pair(2, 7));
}

TEST_F(BracketEditor, AutoBreakPartsPairsOfOneSchoolUntilSaved) {
  t.TeamSchool[5] = t.TeamSchool[4];
  open("frm7Bracket");
  click("cmdAutoBreak");
  // Debate 4 takes seed 6's team; debate 3 gets seed 5's team.
  EXPECT_EQ(text("txtTeamNum28"), "6");
  EXPECT_EQ(text("txtTeamNum29"), "5");
  EXPECT_EQ(teamsOf(3, 4), std::make_pair(4, 5));  // the tables are untouched
  click("cmdCancel");
  EXPECT_EQ(text("txtTeamNum28"), "5");
  // Octafinals, seeds 1 and 16 of one school: seed 16 changes with seed 15.
  for (int d = 1; d <= 8; ++d) pair(4, d, d, 17 - d);
  t.TeamSchool[16] = t.TeamSchool[1];
  auto seeds = elims::AutoBreakSchoolClashes(t, 4, 1);
  EXPECT_EQ(seeds[16], 15);
  EXPECT_EQ(seeds[15], 16);
  // The final is never changed.
  pair(1, 1, 1, 16);
  EXPECT_EQ(elims::AutoBreakSchoolClashes(t, 1, 1)[2], 16);
}

struct Results : ElimScreens {
  frm7Results* results() { return static_cast<frm7Results*>(screen); }
  void SetUp() override {
    ElimScreens::SetUp();
    for (int i = 1; i <= 16; ++i) {
      addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
      t.TeamCode[i] = "T" + std::to_string(i);
    }
    for (int j = 1; j <= 50; ++j) t.JudgeName[j] = "Judge " + std::to_string(j);
    t.MaxJudge = 50;
    t.MaxTeam = 16;
    StoreTournLine(t, 13, "Q");
    for (int d = 1; d <= 4; ++d) pair(3, d, d, 9 - d);
  }
};

TEST_F(Results, OpensOnTheFirstLevelAndRecordsAVote) {
  t.CurrentElimRound = 6;
  open("frm7Results");
  EXPECT_EQ(t.CurrentElimRound, 3);
  EXPECT_TRUE(checked("optRd3"));
  EXPECT_EQ(text("labT10"), "1. T1");
  EXPECT_EQ(text("labT20"), "8. T8");
  EXPECT_EQ(text("labTeam1"), "Aff: T1");
  // Quarterfinal 3 (3 v 6): judges 11, 12, 13; 2-1 for the side-2 team.
  results()->SelectRow(2);
  for (int k = 1; k <= 3; ++k) {
    setText(("txtJudNum" + std::to_string(k - 1)).c_str(), QString::number(10 + k));
    results()->JudgeTyped(k);
  }
  EXPECT_EQ(text("labJud2"), "Judge 12");
  results()->Vote(1, 1);
  results()->Vote(2, 0);
  EXPECT_FALSE(results()->rowMark(3).blue);  // a seated judge has no vote yet
  results()->Vote(3, 1);
  EXPECT_EQ(text("optDec3_1"), "NEG");
  EXPECT_EQ(text("labClick2"), "2-1");
  EXPECT_EQ(text("labDecision"), "2-1 for Team 6");
  EXPECT_TRUE(results()->rowMark(3).blue);
  EXPECT_TRUE(results()->rowMark(3).bold2);
  click("cmdMainMenu");
  EXPECT_EQ(teamsOf(2, 2), std::make_pair(0, 6));
  EXPECT_EQ(openData(t, kERestFile).read(14).substr(0, 6), "  0  6");
  EXPECT_EQ(openData(t, kERestFile).read(11).substr(0, 6), "  3  6");
}

// Semifinals the operator set in the bracket editor while the quarterfinals
// have no votes survive opening the results screen and leaving it.
TEST_F(Results, ALaterLevelSetByHandSurvivesOpeningAndLeaving) {
  pair(2, 1, 1, 4);
  pair(2, 2, 2, 6);
  elims::SaveElimDivision(t, 1);
  ASSERT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  4");
  open("frm7Results");
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(1, 4));
  results()->ChooseLevel(2);
  results()->ChooseLevel(3);
  click("cmdMainMenu");
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(1, 4));
  EXPECT_EQ(teamsOf(2, 2), std::make_pair(2, 6));
  EXPECT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  4");
  EXPECT_EQ(openData(t, kERestFile).read(14).substr(0, 6), "  2  6");
}

// The walk to the final: every quarterfinal vote entered, a look at the
// still empty semifinals, back to the quarterfinals and on to the semifinals
// again. The semifinals are debates between the winners, nobody walks over,
// and neither those votes nor the ones entered in a semifinal are lost.
TEST_F(Results, LookingAtTheNextLevelFirstMakesNoWalkOver) {
  open("frm7Results");
  const int winners[] = {0, 1, 7, 6, 4};  // 1 v 8, 2 v 7, 3 v 6, 4 v 5, each 2-1
  for (int d = 1; d <= 4; ++d) {
    results()->SelectRow(d - 1);
    const int button = winners[d] == d ? 0 : 1;
    for (int k = 1; k <= 3; ++k) results()->Vote(k, k == 3 ? 1 - button : button);
  }
  results()->ChooseLevel(2);
  results()->ChooseLevel(3);
  results()->ChooseLevel(2);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(1, 4));
  EXPECT_EQ(teamsOf(2, 2), std::make_pair(7, 6));
  EXPECT_EQ(t.ElimAdvance(2, 1, 1), 0);
  EXPECT_EQ(t.ElimAdvance(2, 1, 2), 0);
  EXPECT_EQ(teamsOf(1, 1), std::make_pair(0, 0));
  EXPECT_EQ(text("optAdvance1"), "Normal Debate");
  EXPECT_EQ(text("labDecision"), "");
  EXPECT_FALSE(results()->rowMark(1).blue);
  EXPECT_FALSE(results()->rowMark(2).blue);
  // A semifinal vote survives the same walk and decides its debate.
  results()->Vote(1, 0);
  results()->ChooseLevel(3);
  results()->ChooseLevel(2);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 1);
  EXPECT_EQ(text("labDecision"), "1-0 for Team 1");
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(elims::ElimScoreText(elims::CountElimVotes(t, 3, 1, d)), "2-1") << d;
  click("cmdMainMenu");
  EXPECT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  4");
  EXPECT_EQ(openData(t, kERestFile).read(14).substr(0, 6), "  7  6");
  EXPECT_EQ(openData(t, kERestFile).read(15).substr(0, 6), "  1  0");
}

TEST_F(Results, SidesAdvanceCodesAndCloseOuts) {
  open("frm7Results");
  // Reversed sides: the left button votes for the side-2 team.
  results()->Reverse();
  EXPECT_EQ(t.ElimSideFlag(3, 1, 1), 2);
  EXPECT_EQ(text("labTeam1"), "Aff: T8");
  results()->Vote(1, 0);
  EXPECT_EQ(t.ElimVote(3, 1, 1, 1), 2);
  EXPECT_EQ(text("optDec1_0"), "AFF");
  // The left advance button of the reversed debate: the side-2 team advances.
  results()->Advance(0);
  EXPECT_EQ(t.ElimAdvance(3, 1, 1), 3);
  EXPECT_EQ(t.ElimVote(3, 1, 1, 1), 0);  // advancing without debating erased the votes
  EXPECT_EQ(t.ElimSideFlag(3, 1, 1), 0);
  EXPECT_EQ(text("optAdvance2"), "Advances w/o Debating");
  EXPECT_EQ(text("labDecision"), "Team 8 Advances Without Debating");
  results()->Advance(1);
  EXPECT_EQ(t.ElimAdvance(3, 1, 1), 1);
  // A semifinal of one school while the other semifinal is too: close out.
  for (int i = 1; i <= 4; ++i) t.TeamSchool[i] = 450;
  pair(2, 1, 1, 4);
  pair(2, 2, 2, 3);
  results()->ChooseLevel(2);
  EXPECT_EQ(text("optAdvance0"), "Close Out at Semis");
  EXPECT_EQ(text("optAdvance2"), "Close Out at Semis");
  EXPECT_EQ(text("labDecision"), "Close Out in Semis");
  EXPECT_EQ(t.ElimAdvance(2, 1, 1), 2);
}

// The results screen names the judge of each seat: a vote stays in its
// seat when another judge is typed there (it is his), and when the box is
// blanked (a vote without a judge counts).
TEST_F(Results, AVoteStaysInItsSeatWhenItsJudgeIsTypedAnew) {
  open("frm7Results");
  results()->SelectRow(2);
  setText("txtJudNum0", "11");
  results()->JudgeTyped(1);
  results()->Vote(1, 1);
  ASSERT_EQ(t.ElimVote(3, 1, 3, 1), 2);
  setText("txtJudNum0", "12");
  results()->JudgeTyped(1, Qt::Key_Return);
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 1), 12);
  EXPECT_EQ(t.ElimVote(3, 1, 3, 1), 2);
  setText("txtJudNum0", "");
  results()->JudgeTyped(1, Qt::Key_Backspace);
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 1), 12);  // not decided yet
  EXPECT_TRUE(results()->DecideTypedNumber());
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 1), 0);
  EXPECT_EQ(t.ElimVote(3, 1, 3, 1), 2);
  EXPECT_EQ(text("labClick2"), "1-0");
  click("cmdMainMenu");
  EXPECT_EQ(openData(t, kERestFile).read(11).substr(0, 60), EncodeElimSegment(t, 3, 1, 3));
}

// A judge casts one vote: a number typed into one seat of a debate whose
// other seat holds that judge is not stored. No key stores a number before
// it is decided (the seat keeps its judge, no name shows, the box keeps
// what is typed), whatever judge its digits name on the way.
TEST_F(Results, AJudgeIsNeverSeatedTwiceOnOneDebate) {
  open("frm7Results");
  results()->SelectRow(2);
  setText("txtJudNum0", "11");
  results()->JudgeTyped(1);
  results()->Vote(1, 1);
  const int vote = t.ElimVote(3, 1, 3, 1);
  ASSERT_NE(vote, 0);
  setText("txtJudNum1", "9");
  results()->JudgeTyped(2, Qt::Key_Return);
  ASSERT_EQ(t.ElimJudge(3, 1, 3, 2), 9);
  // Judge 11 sits in seat 1; judges 1 and 12 are free.
  for (const char* typed : {"1", "11", "12", "11"}) {
    setText("txtJudNum1", typed);
    results()->JudgeTyped(2);
    EXPECT_EQ(t.ElimJudge(3, 1, 3, 2), 9) << typed;
    EXPECT_EQ(text("labJud2"), "") << typed;
    EXPECT_EQ(text("txtJudNum1"), typed) << typed;  // typing goes on
  }
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 1), 11);
  EXPECT_EQ(t.ElimVote(3, 1, 3, 1), vote);
  EXPECT_EQ(t.ElimVote(3, 1, 3, 2), 0);
  // The number left in the box is decided as the next debate is chosen:
  // judge 11 is refused, and the seat holds what it held before the typing,
  // none of the numbers stored on the way.
  dialogs.messagesAllowed = 1;
  results()->SelectRow(2);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("A judge cannot sit twice on one debate"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 2), 9);
  EXPECT_EQ(text("txtJudNum1"), "9");
  EXPECT_EQ(text("labJud2"), "Judge 9");
}

// A judge typed on the results screen one key at a time, as an operator
// types, is decided when his number is whole: on Enter, on leaving the box,
// or when another control of the screen is used. The same rule on every
// route, from every state: a free judge is stored; a judge of the other
// semifinal moves unless its ballot is entered, which keeps him (refused,
// with a message); a judge of another seat of this debate is refused; a
// refused number, or one typed on past 400 (418), leaves the seat as it was
// before the typing, its judge and vote, empty or not. No key stores a part
// of the number on the way (the "1" of "12", the "41" of "418"): neither
// memory nor EREST.DAT holds it, also while a refusal's message is open. A
// failed save changes nothing and the box shows what the seat holds. Memory
// and disk hold the same.
//
// A control whose use decides the number acts only when the number is
// taken: after a refusal, a failed save or a number beyond 400 it does
// nothing else and shows what is stored (a vote is not given to the judge
// the seat kept, nor to an empty seat; the sides, advance code, room, other
// seat, debate and level shown stay; "Main Menu" stays), so the operator
// sees why and clicks again. A button pressed with the mouse, as the box
// loses the focus to it, is that control. A click after the decision the
// operator has seen (the box left by Tab first) acts on what the seat holds,
// as does leaving for another screen.
TEST_F(Results, AJudgeTypedKeyByKeyIsDecidedWhenTheBoxIsLeft) {
  StoreTournLine(t, 13, "S");
  pair(2, 1, 1, 4);
  pair(2, 2, 2, 3);
  // Own: the box's key or its leaving, no control acts. Decides: acts only
  // when the number is taken. After: acts on what is stored. Leaves: the
  // screen is left whatever the decision.
  enum class Kind { Own, Decides, After, Leaves };
  ScreenDriver d = controls();
  auto shown = [&] { return t.SelectedIndex == 2 && text("labTeam1") == "Aff: T2"; };
  struct Control {
    const char* name;
    Kind kind;
    std::function<void()> use;
    std::function<bool()> acted;  // what it does, in the tables and on the screen
    bool goes = false;            // acting, it shows another debate or leaves the screen
  } uses[] = {
      {"Enter", Kind::Own, [&] { d.pressEnter("txtJudNum0"); }, [] { return false; }},
      {"Tab", Kind::Own, [&] { d.leave("txtJudNum0"); }, [] { return false; }},
      {"the search box clicked", Kind::Own, [&] { get<QLineEdit>("txtSearch")->setFocus(Qt::MouseFocusReason); },
       [] { return false; }},
      {"the vote button pressed with the mouse, the focus going to it", Kind::Decides,
       [&] { QTest::mouseClick(get<QPushButton>("optDec1_0"), Qt::LeftButton); },
       [&] { return t.ElimVote(2, 1, 1, 1) == 1 && checked("optDec1_0"); }},
      {"the vote button clicked, the focus staying", Kind::Decides, [&] { click("optDec1_0"); },
       [&] { return t.ElimVote(2, 1, 1, 1) == 1 && checked("optDec1_0"); }},
      {"the vote of seat 2 erased", Kind::Decides, [&] { click("cmdRelease1"); },
       [&] { return t.ElimVote(2, 1, 1, 2) == 0 && !checked("optDec2_1"); }},
      {"an advance button", Kind::Decides, [&] { click("optAdvance0"); },
       [&] { return t.ElimAdvance(2, 1, 1) == 2 && checked("optAdvance0"); }},
      {"Reverse Sides", Kind::Decides, [&] { click("cmdReverse"); },
       [&] { return t.ElimSideFlag(2, 1, 1) == 2 && text("labTeam1") == "Aff: T4"; }},
      {"the vote of seat 2 clicked", Kind::Decides, [&] { click("optDec2_0"); },
       [&] { return t.ElimVote(2, 1, 1, 2) == 1 && checked("optDec2_0"); }},
      {"a key in the room box", Kind::Decides,
       [&] {
         d.type("txtRoomNum", "5");
         d.pressEnter("txtRoomNum");
       },
       [&] { return t.ElimRoom(2, 1, 1) == 5 && text("txtRoomNum") == "5"; }},
      {"a key in another seat's box", Kind::Decides,
       [&] {
         d.type("txtJudNum2", "9");
         d.pressEnter("txtJudNum2");
       },
       [&] { return t.ElimJudge(2, 1, 1, 3) == 9 && text("txtJudNum2") == "9"; }},
      {"the other semifinal chosen in the list", Kind::Decides, [&] { click("labT11"); }, shown, true},
      {"Step", Kind::Decides, [&] { click("cmdStep"); }, shown, true},
      {"Team Search", Kind::Decides,
       [&] {
         setText("txtSearch", "T2");
         click("cmdTeamSearch");
       },
       shown, true},
      {"Judge Search", Kind::Decides,
       [&] {
         setText("txtSearch", "15");
         click("cmdJudgeSearch");
       },
       shown, true},
      {"the final chosen", Kind::Decides, [&] { click("optRd5"); },
       [&] { return t.CurrentElimRound == 1 && checked("optRd5"); }, true},
      {"Main Menu", Kind::Decides, [&] { click("cmdMainMenu"); }, [&] { return !stillOpen(); }, true},
      {"Tab, then the vote button", Kind::After,
       [&] {
         d.leave("txtJudNum0");
         click("optDec1_0");
       },
       [&] { return t.ElimVote(2, 1, 1, 1) == 1 && checked("optDec1_0"); }},
      {"another screen activated", Kind::Leaves, [&] { screen->otherScreenActivated(); }, [&] { return !stillOpen(); },
       true},
  };
  struct State {
    const char* name;
    const char* typed;
    int before;         // seat 1 of semifinal 1 before the typing
    int vote;           // its vote
    const char* paste;  // put over the number typed without a key, or nullptr
    bool entered;       // semifinal 2 (judges 6, 12 and 15) has a vote
    bool fails;         // EREST.DAT cannot be written
    int seated;         // seat 1 of semifinal 1 after the decision
    bool leaves;        // semifinal 2 loses him
    const char* said;
  } states[] = {
      {"a free judge", "2", 0, 0, nullptr, false, false, 2, false, ""},
      {"a judge of the other semifinal", "6", 0, 0, nullptr, false, false, 6, true,
       "has been taken off Team 2 vs. Team 3"},
      {"a judge of the other semifinal, his first digit free", "12", 0, 0, nullptr, false, false, 12, true,
       "has been taken off Team 2 vs. Team 3"},
      {"a judge of the other semifinal, its ballot entered", "6", 0, 0, nullptr, true, false, 0, false,
       "already judges Team 2 vs. Team 3 at the same time, and its ballot has been entered"},
      {"a judge of the other semifinal, its ballot entered, typed over judge 5", "6", 5, 0, nullptr, true, false, 5,
       false, "already judges Team 2 vs. Team 3 at the same time, and its ballot has been entered"},
      {"a judge of the other semifinal, its ballot entered, his first digit free", "12", 0, 0, nullptr, true, false, 0,
       false, "already judges Team 2 vs. Team 3 at the same time, and its ballot has been entered"},
      {"a judge of seat 2 of this semifinal, his first digit free", "14", 0, 0, nullptr, false, false, 0, false,
       "A judge cannot sit twice on one debate"},
      {"a judge of seat 2 of this semifinal, typed over judge 5 and his vote", "14", 5, 2, nullptr, false, false, 5,
       false, "A judge cannot sit twice on one debate"},
      {"a judge of the other semifinal, the save failing", "6", 0, 0, nullptr, false, true, 0, false, "EREST.DAT"},
      {"a judge of the other semifinal, 999 put over his number", "6", 5, 0, "999", false, false, 5, false, ""},
      {"418 typed over judge 5 and his vote", "418", 5, 2, nullptr, false, false, 5, false, ""},
      {"418 typed into an empty seat", "418", 0, 0, nullptr, false, false, 0, false, ""},
  };
  for (const State& st : states)
    for (const Control& c : uses) {
      SCOPED_TRACE(std::string(st.name) + ", decided by " + c.name);
      for (int deb = 1; deb <= 2; ++deb) {
        for (int k = 1; k <= kMaxElimSeat; ++k) t.ElimJudge(2, 1, deb, k) = t.ElimVote(2, 1, deb, k) = 0;
        t.ElimAdvance(2, 1, deb) = t.ElimSideFlag(2, 1, deb) = t.ElimRoom(2, 1, deb) = 0;
      }
      t.ElimJudge(2, 1, 1, 1) = static_cast<Int>(st.before);
      t.ElimVote(2, 1, 1, 1) = static_cast<Int>(st.vote);
      t.ElimJudge(2, 1, 1, 2) = 14;
      t.ElimVote(2, 1, 1, 2) = 2;
      t.ElimJudge(2, 1, 2, 1) = 6;
      t.ElimJudge(2, 1, 2, 2) = 12;
      t.ElimJudge(2, 1, 2, 3) = 15;
      if (st.entered) t.ElimVote(2, 1, 2, 1) = 1;
      elims::SaveElimDivision(t, 1);
      open("frm7Results");
      d = controls();
      screen->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
      ASSERT_EQ(t.CurrentElimRound, 2);
      ASSERT_EQ(t.SelectedIndex, 1);
      dialogs.messages.clear();
      dialogs.messagesAllowed = st.fails ? 3 : 1;
      // Seat 1 of semifinal 1 as EREST.DAT holds it: judge and vote.
      auto onDisk = [&] {
        auto stored = makeTournament();
        SetAppFolder(*stored, folder.path());
        EXPECT_EQ(LoadDataFiles(*stored).outcome, LoadOutcome::Loaded);
        return std::make_pair(int{stored->ElimJudge(2, 1, 1, 1)}, int{stored->ElimVote(2, 1, 1, 1)});
      };
      // The seat is on the disk as before the typing while a refusal or a
      // failure is told; a judge who moved is there with the message saying
      // so.
      dialogs.whileShown = [&](const ScriptedDialogs::Shown& m) {
        const int judge = m.icon == Icon::Information ? st.seated : st.before;
        EXPECT_EQ(onDisk(), std::make_pair(judge, st.vote)) << "while showing " << m.text;
      };
      auto* box = get<QLineEdit>("txtJudNum0");
      box->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), box);
      {
        std::optional<WriteFaults> faults;
        if (st.fails) faults.emplace().readOnly("EREST.DAT");
        box->selectAll();
        d.type("txtJudNum0", st.typed);
        if (st.paste) setText("txtJudNum0", st.paste);
        // Typed, not decided: nothing of it is stored.
        EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), st.before);
        EXPECT_EQ(onDisk(), std::make_pair(st.before, st.vote));
        c.use();
      }
      dialogs.whileShown = nullptr;
      const bool taken = st.seated == std::stoi(st.typed);
      const bool acts = c.kind == Kind::Decides ? taken : c.kind == Kind::After ? !st.fails : c.kind == Kind::Leaves;
      EXPECT_EQ(c.acted(), acts);
      EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), st.seated);
      if (!acts) EXPECT_EQ(t.ElimVote(2, 1, 1, 1), st.vote);
      EXPECT_EQ(t.ElimJudge(2, 1, 1, 2), 14);
      const int typed = std::stoi(st.typed);
      int onOther = 0;
      for (int k = 1; k <= kMaxElimSeat; ++k) onOther += t.ElimJudge(2, 1, 2, k) == typed ? 1 : 0;
      if (typed == 6 || typed == 12) EXPECT_EQ(onOther, st.leaves ? 0 : 1);
      EXPECT_EQ(t.ElimVote(2, 1, 2, 1), st.entered ? 1 : 0);
      if (!(acts && c.goes)) {
        // The box and the name show what the seat holds, a number beyond
        // 400 decided too.
        const int shows = st.seated;
        EXPECT_EQ(text("txtJudNum0"), shows ? QString::number(shows) : QString());
        EXPECT_EQ(text("labJud1"), shows ? QString("Judge %1").arg(shows) : QString());
      }
      if (*st.said) {
        if (!st.fails) EXPECT_EQ(dialogs.messages.size(), 1u);
        const std::string first = dialogs.messages.empty() ? std::string() : dialogs.messages.front().text;
        EXPECT_NE(first.find(st.said), std::string::npos) << first;
      } else {
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
      }
      auto loaded = makeTournament();
      SetAppFolder(*loaded, folder.path());
      ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
      for (int deb = 1; deb <= 2; ++deb) {
        for (int k = 1; k <= kMaxElimSeat; ++k) {
          EXPECT_EQ(loaded->ElimJudge(2, 1, deb, k), t.ElimJudge(2, 1, deb, k)) << deb << " " << k;
          EXPECT_EQ(loaded->ElimVote(2, 1, deb, k), t.ElimVote(2, 1, deb, k)) << deb << " " << k;
        }
        EXPECT_EQ(loaded->ElimAdvance(2, 1, deb), t.ElimAdvance(2, 1, deb)) << deb;
        EXPECT_EQ(loaded->ElimSideFlag(2, 1, deb), t.ElimSideFlag(2, 1, deb)) << deb;
        EXPECT_EQ(loaded->ElimRoom(2, 1, deb), t.ElimRoom(2, 1, deb)) << deb;
      }
      dialogs.messagesAllowed = 0;
      if (stillOpen()) click("cmdMainMenu");
      ASSERT_FALSE(stillOpen());
      t.CurrentElimRound = 2;
    }
}

// The debates of a level are held at once, but for two in flights A and B.
// A judge typed into a seat of quarterfinal 1 who sits on another one moves
// once his number is typed whole (three digits, or Enter): he leaves
// quarterfinal 2, whose ballot has no vote, and the screen says so; he
// stays on quarterfinal 3, which has a vote, and the typing is refused with a
// message naming it; quarterfinal 4, in the other flight, keeps him and he
// sits here too. Memory and disk hold the same.
TEST_F(Results, AJudgeOfAnotherDebateOfTheLevelMovesUnlessItsBallotIsEntered) {
  t.ElimJudge(3, 1, 2, 1) = 21;
  t.ElimJudge(3, 1, 3, 1) = 22;
  t.ElimVote(3, 1, 3, 1) = 1;
  t.ElimJudge(3, 1, 4, 1) = 23;
  t.ElimFlight(3, 1, 1) = 1;
  t.ElimFlight(3, 1, 4) = 2;
  for (int d = 1; d <= 4; ++d) SaveOneElimDebate(t, 3, 1, d);
  open("frm7Results");
  results()->SelectRow(0);
  struct Case {
    const char* typed;
    int seat, key;
    int stored;        // the seat after the key
    const char* said;  // a part of the message, "" for none
  } cases[] = {
      {"2", 1, Qt::Key_2, 0, ""},   // judge 2: not yet whole
      {"21", 1, Qt::Key_1, 0, ""},  // judge 21: not yet whole
      {"21", 1, Qt::Key_Return, 21, "has been taken off Team 2 vs. Team 7"},
      {"22", 2, Qt::Key_Return, 0, "already judges Team 3 vs. Team 6"},
      {"23", 3, Qt::Key_Return, 23, ""},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    dialogs.messagesAllowed = 1;
    setText(("txtJudNum" + std::to_string(c.seat - 1)).c_str(), c.typed);
    results()->JudgeTyped(c.seat, c.key);
    EXPECT_EQ(t.ElimJudge(3, 1, 1, c.seat), c.stored) << c.typed;
    if (*c.said) {
      ASSERT_EQ(dialogs.messages.size(), 1u) << c.typed;
      EXPECT_NE(dialogs.lastText().find(c.said), std::string::npos) << dialogs.lastText();
    } else {
      EXPECT_TRUE(dialogs.messages.empty()) << c.typed << ": " << dialogs.lastText();
    }
  }
  EXPECT_EQ(t.ElimJudge(3, 1, 2, 1), 0);
  EXPECT_EQ(t.ElimJudge(3, 1, 3, 1), 22);
  EXPECT_EQ(t.ElimVote(3, 1, 3, 1), 1);
  EXPECT_EQ(t.ElimJudge(3, 1, 4, 1), 23);
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
  for (int d = 1; d <= 4; ++d)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(loaded->ElimJudge(3, 1, d, k), t.ElimJudge(3, 1, d, k)) << d << " " << k;
}

// Seat 1 of the first quarterfinal holds judge 5; judge 6 sits on the
// second, whose ballot is entered. The operator types 6 over judge 5 and
// clicks the seat's vote: judge 6 is refused, the seat keeps judge 5, and
// the vote meant for judge 6 is not given to judge 5.
TEST_F(Results, AVoteClickedAfterARefusedTypedJudgeIsNotGivenToTheJudgeTheSeatKept) {
  t.ElimJudge(3, 1, 1, 1) = 5;
  t.ElimJudge(3, 1, 2, 1) = 6;
  t.ElimVote(3, 1, 2, 1) = 1;
  for (int d = 1; d <= 4; ++d) SaveOneElimDebate(t, 3, 1, d);
  open("frm7Results");
  results()->SelectRow(0);
  dialogs.messagesAllowed = 1;
  setText("txtJudNum0", "6");
  results()->JudgeTyped(1, Qt::Key_6);
  results()->Vote(1, 0);
  EXPECT_EQ(t.ElimJudge(3, 1, 1, 1), 5);
  EXPECT_EQ(t.ElimVote(3, 1, 1, 1), 0) << dialogs.lastText();
}

// A number typed on past 400 in a judge or room box blanks the box and
// leaves the place as it was before the typing: once decided, the box shows
// it again.
TEST_F(Results, JudgeAndRoomBoxesKeepToTheTables) {
  open("frm7Results");
  setText("txtJudNum0", "9");
  results()->JudgeTyped(1, Qt::Key_Return);
  for (const char* typed : {"4", "41", "412"}) {
    setText("txtJudNum0", typed);
    results()->JudgeTyped(1);
  }
  EXPECT_EQ(t.ElimJudge(3, 1, 1, 1), 9);
  EXPECT_EQ(text("txtJudNum0"), "");
  EXPECT_EQ(text("labJud1"), "");
  EXPECT_FALSE(results()->DecideTypedNumber());
  EXPECT_EQ(t.ElimJudge(3, 1, 1, 1), 9);
  EXPECT_EQ(text("txtJudNum0"), "9");
  EXPECT_EQ(text("labJud1"), "Judge 9");
  t.RoomName[7] = "Hall 7";
  setText("txtRoomNum", "7");
  results()->RoomTyped(Qt::Key_7);
  EXPECT_EQ(t.ElimRoom(3, 1, 1), 0);  // not decided yet
  EXPECT_TRUE(results()->DecideTypedNumber());
  EXPECT_EQ(t.ElimRoom(3, 1, 1), 7);
  EXPECT_EQ(text("labRoom"), "Room: Hall 7");
  setText("txtRoomNum", "70000");
  results()->RoomTyped();
  EXPECT_EQ(text("txtRoomNum"), "");
  EXPECT_FALSE(results()->DecideTypedNumber());
  EXPECT_EQ(t.ElimRoom(3, 1, 1), 7);
  EXPECT_EQ(text("txtRoomNum"), "7");
  EXPECT_EQ(text("labRoom"), "Room: Hall 7");
  // Judge search by number shows the judge's debate.
  t.ElimJudge(3, 1, 4, 2) = 12;
  setText("txtSearch", "12");
  click("cmdJudgeSearch");
  EXPECT_EQ(t.SelectedIndex, 4);
  setText("txtSearch", "t7");
  click("cmdTeamSearch");
  EXPECT_EQ(t.SelectedIndex, 2);
}

// A number typed key by key into any box of the results screen, the room's
// or a seat's judge's, is decided when Tab takes the focus on to the next
// control: the debate holds it at once, in memory and in EREST.DAT, and the
// box and its label show it. Nothing of it is stored before the Tab.
TEST_F(Results, ANumberTypedIntoABoxIsStoredWhenTabLeavesTheBox) {
  t.RoomName[15] = "Hall 15";
  open("frm7Results");
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  ASSERT_EQ(t.CurrentElimRound, 3);
  ASSERT_EQ(t.SelectedIndex, 1);
  ScreenDriver d = controls();
  auto onDisk = [&] {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
    return r;
  };
  struct TypedBox {
    std::string name, typed;
    std::function<int(const Tournament&)> place;  // what quarterfinal 1 holds there
    std::string label, shown;
  };
  std::vector<TypedBox> boxes = {
      {"txtRoomNum", "15", [](const Tournament& s) { return s.ElimRoom(3, 1, 1); }, "labRoom", "Room: Hall 15"}};
  for (int k = 1; k <= kMaxElimSeat; ++k)
    boxes.push_back({"txtJudNum" + std::to_string(k - 1), std::to_string(20 + k),
                     [k](const Tournament& s) { return s.ElimJudge(3, 1, 1, k); }, "labJud" + std::to_string(k),
                     "Judge " + std::to_string(20 + k)});
  for (const TypedBox& b : boxes) {
    SCOPED_TRACE(b.name);
    auto* box = get<QLineEdit>(b.name);
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    d.type(b.name, QString::fromStdString(b.typed));
    EXPECT_EQ(b.place(t), 0) << "stored before it was decided";
    EXPECT_EQ(b.place(*onDisk()), 0) << "stored before it was decided";
    d.tab(b.name);
    EXPECT_NE(QApplication::focusWidget(), box) << "Tab did not leave the box";
    EXPECT_EQ(b.place(t), std::stoi(b.typed));
    EXPECT_EQ(b.place(*onDisk()), std::stoi(b.typed));
    EXPECT_EQ(text(b.name).toStdString(), b.typed);
    EXPECT_EQ(text(b.label).toStdString(), b.shown);
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
  click("cmdMainMenu");
}

// Every entry of the results screen is on the disk as it is made, the
// screen still open: a vote at each level's file, the judge, the room, the
// sides, an erased vote and an advance code.
TEST_F(Results, EachEntryIsOnTheDiskAsItIsMade) {
  auto stored = [this] {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
    return r;
  };
  struct Level {
    const char* letters;
    char format;
    int level;
  } levels[] = {{"T", '1', 6}, {"D", '1', 5}, {"Q", '1', 3}, {"O", 'A', 4}};
  for (const Level& l : levels) {
    setFormat(l.format, 1);
    firstLevels(l.letters);
    pair(l.level, 1, 1, 16);
    t.CurrentElimRound = static_cast<Int>(l.level);
    open("frm7Results");
    ASSERT_EQ(t.CurrentElimRound, l.level) << l.letters;
    results()->Vote(1, 0);
    EXPECT_EQ(stored()->ElimVote(l.level, 1, 1, 1), 1) << l.letters;
    EXPECT_TRUE(stillOpen()) << l.letters;
    click("cmdMainMenu");
  }
  firstLevels("Q");
  open("frm7Results");
  results()->SelectRow(2);  // T3 v T6
  struct Entry {
    const char* what;
    std::function<void()> enter;
    std::function<int(const Tournament&)> value;
    int expected;
  } entries[] = {
      {"a judge typed", [&] { setText("txtJudNum0", "11"), results()->JudgeTyped(1, Qt::Key_Return); },
       [](const Tournament& s) { return s.ElimJudge(3, 1, 3, 1); }, 11},
      {"a room typed", [&] { setText("txtRoomNum", "5"), results()->RoomTyped(Qt::Key_Return); },
       [](const Tournament& s) { return s.ElimRoom(3, 1, 3); }, 5},
      {"a vote for the right", [&] { results()->Vote(1, 1); },
       [](const Tournament& s) { return s.ElimVote(3, 1, 3, 1); }, 2},
      {"a vote for the left", [&] { results()->Vote(2, 0); },
       [](const Tournament& s) { return s.ElimVote(3, 1, 3, 2); }, 1},
      {"the sides reversed", [&] { results()->Reverse(); }, [](const Tournament& s) { return s.ElimSideFlag(3, 1, 3); },
       2},
      {"a vote erased", [&] { results()->EraseVote(1); }, [](const Tournament& s) { return s.ElimVote(3, 1, 3, 1); },
       0},
      {"an advance without debating", [&] { results()->Advance(2); },
       [](const Tournament& s) { return s.ElimAdvance(3, 1, 3); }, 2},
      {"a normal debate chosen", [&] { results()->Advance(1); },
       [](const Tournament& s) { return s.ElimAdvance(3, 1, 3); }, 1},
  };
  for (const Entry& e : entries) {
    e.enter();
    EXPECT_EQ(e.value(t), e.expected) << e.what;
    EXPECT_EQ(e.value(*stored()), e.expected) << e.what;
  }
  EXPECT_TRUE(stillOpen());
}

// An entry whose save fails is in neither the tables nor the panel.
TEST_F(Results, AnEntryWhoseSaveFailsIsNotShown) {
  dialogs.messagesAllowed = 4;
  open("frm7Results");
  results()->SelectRow(2);
  const auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  {
    WriteFaults faults;
    faults.readOnly("EREST.DAT");
    results()->Vote(1, 1);
    EXPECT_FALSE(checked("optDec1_1"));
    EXPECT_EQ(text("labClick2"), "");
    EXPECT_EQ(text("labDecision"), "");
    setText("txtJudNum0", "11");
    results()->JudgeTyped(1, Qt::Key_Return);
    EXPECT_EQ(text("txtJudNum0"), "");
    EXPECT_EQ(text("labJud1"), "");
    results()->Reverse();
    EXPECT_EQ(text("labTeam1"), "Aff: T3");
    results()->Advance(0);
    EXPECT_EQ(text("optAdvance1"), "Normal Debate");
  }
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_NE(dialogs.lastText().find("EREST.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(DifferingTables(t, *before), "");
}

TEST_F(ElimScreens, ResultPrintScreenOpensOnTheFirstLevel) {
  setFormat('1', 3);
  StoreTournLine(t, 1, "Wendlow Forum");
  StoreTournLine(t, 4, "Varsity LD");
  StoreTournLine(t, 13, "QOS");
  t.CurrentDivision = 2;
  open("frm7ElimResults");
  auto* s = static_cast<frm7ElimResults*>(screen);
  EXPECT_TRUE(checked("optRd2"));  // "Octafinals"
  EXPECT_EQ(s->chosenLevel(), 4);
  EXPECT_EQ(s->copies(), 1);
  EXPECT_EQ(s->WendlowEvent, 2);
  EXPECT_FALSE(enabled("optDiv3"));
  EXPECT_TRUE(enabled("optDiv2"));
  setText("txtNumber", "2.6 copies");
  EXPECT_EQ(s->copies(), 3);
  setText("txtNumber", "none");
  EXPECT_EQ(s->copies(), 0);
}

}  // namespace
}  // namespace kalv::test
