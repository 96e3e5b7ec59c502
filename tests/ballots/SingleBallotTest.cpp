// Finding, showing, storing and listing single-judge ballots.

#include <gtest/gtest.h>

#include "BallotFixture.h"
#include "data/FileSet.h"
#include "data/Savers.h"
#include "data/Loader.h"
#include "data/print/RecordingBackend.h"

namespace kalv::ballots {
namespace {

struct SingleBallot : test::BallotFixture {
  void SetUp() override {
    BallotFixture::SetUp();
    addSchool(401, "Northside");
    addTeams({"Adams Smith", "Baker Jones", "Clark Hill", "Dunn Ross", "Evans Park", "Ford Lane"},
             {"AD", "BA", "CL", "DU", "EV", "FO"}, "First ", "Second ");
    addTeam(12, "Twelve Team", "TW");
    addJudge(12, "Judge Twelve", 401);
    addJudge(7, "Judge Seven");
    addJudge(8, "Adamson");
    addRoom(1, "Room B");
    addRoom(2, "Room A");
    t.CurrentRound = 2;
    pair(2, 1, 2, 12, 1);
    pair(2, 3, 4, 7, 2);
    pair(2, 6, 5, 8, 0);
  }
  void select(int aff, int neg) {
    t.SelectedAff = static_cast<Int>(aff);
    t.SelectedNeg = static_cast<Int>(neg);
    t.CurrentRoom = t.DebateRoom(aff, 2);
  }
  // Lists round r's ballots out and prints them on a recording printer.
  std::shared_ptr<PrintRecord> printRound(int r, double* width = nullptr) {
    t.CurrentRound = static_cast<Int>(r);
    ListBallotsOut(t, 0);
    BuildBallotsOutPrintList(t);
    std::shared_ptr<PrintRecord> rec;
    auto printer = MakeRecordingPrinter(&rec);
    PrintBallotsOut(t, *printer);
    if (width) *width = printer->width();
    return rec;
  }
  std::vector<std::string> listedNames() {
    std::vector<std::string> v;
    for (const OutLabel& l : BallotsOutLabels(t))
      if (!l.text.empty()) v.push_back(l.red ? "red " + l.text : l.text);
    return v;
  }
};

TEST_F(SingleBallot, ANumberIsAJudgeAndANameSearchMovesOn) {
  // Team 12 has no debate; judge 12 judges teams 1 and 2.
  EXPECT_EQ(FindBallot(t, " 12 "), Found::Debate);
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(t.SelectedJudge1, 12);
  EXPECT_EQ(t.CurrentRoom, 1);
  // A team found on the second side shows its debate with the sides as paired.
  EXPECT_EQ(FindBallot(t, "dunn"), Found::Debate);
  EXPECT_EQ(t.SelectedAff, 3);
  EXPECT_EQ(t.SelectedNeg, 4);
  EXPECT_EQ(t.SelectedJudge1, 7);
  // "ada" is in team 1's name and in judge 8's: the same search twice shows
  // both, then starts again from the first.
  t.RangeStart = 1;
  EXPECT_EQ(FindBallot(t, "ada"), Found::Debate);
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(FindBallot(t, "ada"), Found::Debate);
  EXPECT_EQ(t.SelectedAff, 6);  // judge 8's debate
  EXPECT_EQ(FindBallot(t, "ada"), Found::Debate);
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(FindBallot(t, "nobody"), Found::Beep);
  EXPECT_EQ(FindBallot(t, "99"), Found::Nothing);  // a judge with no debate
  EXPECT_EQ(FindBallot(t, "   "), Found::Nothing);
}

// Only a text whose number rounds to a judge number 1-400 is a judge
// search; anything else is a name, so "0.5" never opens a debate without a
// judge.
TEST_F(SingleBallot, TextThatIsNoJudgeNumberIsANameSearch) {
  addTeam(20, "Rock 0.5", "RK");
  addTeam(21, "Stone", "ST");
  addTeam(22, "Hill", "HI");
  addTeam(23, "Vale", "VA");
  pair(2, 21, 20, 7, 2);
  pair(2, 22, 23, 0, 2);  // no judge yet
  struct Case {
    const char* text;
    Found found;
    int aff;
  } cases[] = {{"0.5", Found::Debate, 21}, {"0.4", Found::Beep, 0},    {"-12", Found::Beep, 0},
               {"400.6", Found::Beep, 0},  {"12.4", Found::Debate, 1}, {"11.5", Found::Debate, 1}};
  for (const Case& c : cases) {
    t.RangeStart = 1;
    EXPECT_EQ(FindBallot(t, c.text), c.found) << c.text;
    EXPECT_EQ(t.SelectedAff, c.aff) << c.text;
  }
}

TEST_F(SingleBallot, TheSearchReachesNumberFourHundredAndGoesOn) {
  addTeam(400, "Last Team", "LT");
  addTeam(399, "Near Last", "NL");
  pair(2, 399, 400, 7, 2);
  t.RangeStart = 1;
  EXPECT_EQ(FindBallot(t, "last"), Found::Debate);
  EXPECT_EQ(t.CurrentTeam, 399);
  EXPECT_EQ(FindBallot(t, "last"), Found::Debate);
  EXPECT_EQ(t.CurrentTeam, 400);
  EXPECT_EQ(t.SelectedAff, 399);
  EXPECT_EQ(t.SelectedNeg, 400);
  EXPECT_EQ(FindBallot(t, "last"), Found::Debate);
  EXPECT_EQ(t.CurrentTeam, 399);
}

TEST_F(SingleBallot, SavingStoresTheBoxesInBothTeamsAndOnFile) {
  select(1, 2);
  TypedDecisions typed;
  RecordDecision(t, typed, false);
  EXPECT_EQ(t.BallotDecision(1, 2, 1), 0);  // the key waits for the save
  t.Speaker2Points(2, 2, 1) = 25;           // replaced by the empty box
  const std::string teamBefore = record(kTeamFile, 1);
  const BallotBoxes boxes{{"28.5", "a", "27", ""}, {"2.5", "1", "3.5", ""}};
  t.ScreenOption = 94;
  ASSERT_TRUE(SaveBallot(t, "Neg: BA", boxes, {"New One", "Second AD", "First BA", "Second BA"}, typed));
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(t.ScreenOption, 0);
  EXPECT_EQ(t.BallotDecision(1, 2, 1), 2);
  EXPECT_EQ(t.BallotDecision(2, 2, 1), 1);
  EXPECT_EQ(t.Speaker1Points(1, 2, 1), 28.5f);
  EXPECT_EQ(t.Speaker2Points(1, 2, 1), 99.5f);
  EXPECT_EQ(t.Speaker2Points(2, 2, 1), 0.0f);
  EXPECT_EQ(t.Speaker1Rank(1, 2, 1), 2);
  EXPECT_EQ(t.Speaker1Rank(2, 2, 1), 4);
  // A fresh load of the folder gives the same ballot and the new name.
  auto again = reload();
  EXPECT_EQ(again->BallotDecision(1, 2, 1), 2);
  EXPECT_EQ(again->Speaker2Points(1, 2, 1), 99.5f);
  EXPECT_EQ(again->Speaker1Rank(2, 2, 1), 4);
  EXPECT_EQ(Field(record(kTeamFile, 1), 33, 24), Left("New One", 24));
  EXPECT_EQ(Field(record(kTeamFile, 1), 1, 32), Field(teamBefore, 1, 32));
  EXPECT_EQ(Field(record(kTeamFile, 1), 57, 44), Field(teamBefore, 57, 44));
  // Without a decision, nothing is kept.
  select(3, 4);
  const std::string before = prelim(3);
  EXPECT_FALSE(SaveBallot(t, " ", boxes, {}));
  EXPECT_EQ(t.Speaker1Points(3, 2, 1), 0.0f);
  EXPECT_EQ(prelim(3), before);
}

TEST_F(SingleBallot, ByeAndForfeitDebatesKeepTheirPoints) {
  ballot(2, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4);
  t.Speaker1Points(2, 2, 1) = 99.5f;
  select(1, 2);
  ApplyByeOption(t, ByeOption::AffByeNegForfeit);
  EXPECT_EQ(t.RoundOutcome(1, 2), 1);
  EXPECT_EQ(t.RoundOutcome(2, 2), 2);
  const ShownBallot s = DescribeBallot(t);
  EXPECT_EQ(s.decision, "Aff Bye Neg Fft");
  EXPECT_EQ(s.shade, Shade::Blue);
  EXPECT_EQ(s.boxes.points, (std::array<std::string, 4>{"", "", "A", ""}));
  // Leaving the shown bye saves it as shown: the blank boxes keep the points.
  ASSERT_TRUE(SaveBallot(t, s.decision, s.boxes, s.speakers));
  EXPECT_EQ(t.Speaker1Points(1, 2, 1), 28.0f);
  EXPECT_EQ(t.Speaker2Rank(2, 2, 1), 4);
  EXPECT_EQ(t.Speaker1Points(2, 2, 1), 99.5f);
  // Back to a normal decision: both codes 0, the ballot as it was.
  select(1, 2);
  ApplyByeOption(t, ByeOption::Normal);
  EXPECT_EQ(t.RoundOutcome(2, 2), 0);
  const ShownBallot n = DescribeBallot(t);
  EXPECT_EQ(n.decision, "Aff: AD");
  EXPECT_EQ(n.boxes.points, (std::array<std::string, 4>{"28", "27", "A", "25"}));
  EXPECT_EQ(n.boxes.ranks, (std::array<std::string, 4>{"1", "2", "3", "4"}));
}

// A decision key is held for the ballot's save: shown, counted in the
// records shown and checked, but in the tables only once the save is made,
// and not at all when the save fails.
TEST_F(SingleBallot, ADecisionKeyWaitsForItsBallotsSave) {
  ballot(2, 1, 2, 2, 26, 25, 29, 28, 3, 4, 1, 2);
  for (int team : {1, 2}) SaveTeamResults(t, team);
  select(1, 2);
  const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  TypedDecisions typed;
  EXPECT_EQ(RecordDecision(t, typed, true).text, "Aff: AD");
  EXPECT_EQ(test::DifferingTables(t, *stored), "");
  const ShownBallot s = DescribeBallot(t, typed);
  EXPECT_EQ(s.decision, "Aff: AD");
  EXPECT_EQ(s.records[0], "1-0");
  EXPECT_EQ(DescribeBallot(t).records[0], "0-1");
  BallotBoxes b;
  b.points = {"29", "28", "26", "25"};
  b.ranks = {"3", "4", "1", "2"};
  EXPECT_EQ(CheckShownBallot(t, b, false, typed), "High Rank Win?");
  {
    test::WriteFaults faults;
    faults.readOnly("PResult.DAT");
    EXPECT_THROW(SaveBallot(t, s.decision, b, {}, typed), FileError);
  }
  EXPECT_EQ(test::DifferingTables(t, *stored), "");
  EXPECT_EQ(t.SelectedAff, 1);  // still shown, to be saved again
  // A key on another debate starts afresh: nothing of this one is written.
  TypedDecisions other;
  select(3, 4);
  RecordDecision(t, other, true);
  select(1, 2);
  ASSERT_TRUE(SaveBallot(t, "Neg: BA", DescribeBallot(t).boxes, {}, other));
  EXPECT_EQ(reload()->BallotDecision(1, 2, 1), 2);
  EXPECT_EQ(t.BallotDecision(3, 2, 1), 0);
  // Saved, the key goes with the points.
  select(1, 2);
  ASSERT_TRUE(SaveBallot(t, s.decision, b, {}, typed));
  auto r = reload();
  EXPECT_EQ(r->BallotDecision(1, 2, 1), 1);
  EXPECT_EQ(r->BallotDecision(2, 2, 1), 2);
  EXPECT_EQ(r->Speaker1Points(1, 2, 1), 29.0f);
}

// A key typed over a bye or forfeit replaces it when the ballot is saved; a
// bye option chosen after the key holds.
TEST_F(SingleBallot, ADecisionKeyOverAByeReplacesItWhenSaved) {
  for (bool optionAfter : {false, true}) {
    select(1, 2);
    ApplyByeOption(t, ByeOption::DoubleForfeit);
    TypedDecisions typed;
    RecordDecision(t, typed, false);
    EXPECT_EQ(t.RoundOutcome(1, 2), 2);
    if (optionAfter) {
      ApplyByeOption(t, ByeOption::AffByeNegForfeit);
      typed.byeChosen();
    }
    const ShownBallot s = DescribeBallot(t, typed);
    EXPECT_EQ(s.decision, optionAfter ? "Aff Bye Neg Fft" : "Neg: BA") << optionAfter;
    ASSERT_TRUE(SaveBallot(t, s.decision, s.boxes, {}, typed));
    auto r = reload();
    EXPECT_EQ(r->RoundOutcome(1, 2), optionAfter ? 1 : 0) << optionAfter;
    EXPECT_EQ(r->RoundOutcome(2, 2), optionAfter ? 2 : 0) << optionAfter;
    EXPECT_EQ(r->BallotDecision(2, 2, 1), 1) << optionAfter;
  }
}

TEST_F(SingleBallot, ShowingADebate) {
  setLine(4, "Open");
  division(1, 2, true, 2, true);
  ballot(1, 1, 3, 1, 28, 28, 27, 27, 1, 2, 3, 4);
  t.RoundOutcome(2, 1) = 1;
  t.TeamDivision[1] = 0;  // shown as division 1
  select(1, 2);
  const ShownBallot s = DescribeBallot(t);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(s.divisionCaption, "Division: Open");
  EXPECT_EQ(s.judge, "Judge Twelve");
  EXPECT_EQ(s.room, "Room: Room B");
  EXPECT_EQ(s.records[0], "1-0");
  EXPECT_EQ(s.records[1], "1-0");
  EXPECT_EQ(s.speakers[0], "First AD");
  EXPECT_EQ(s.speakers[3], "Second BA");
  TypedDecisions typed;
  RecordDecision(t, typed, true);
  EXPECT_EQ(DescribeBallot(t, typed).decision, "Pro: AD");
  EXPECT_EQ(DescribeBallot(t).decision, "");
  // Reverse Sides exchanges the sides and saves them; the decision typed
  // stays with its team.
  ASSERT_TRUE(ReverseSides(t));
  EXPECT_EQ(t.SelectedAff, 2);
  EXPECT_EQ(t.DebateSide(1, 2), 2);
  EXPECT_EQ(reload()->DebateSide(1, 2), 2);
  EXPECT_EQ(DescribeBallot(t, typed).decision, "Con: AD");
}

TEST_F(SingleBallot, TheBallotsOutList) {
  // Debate 1-2 complete, 3-4 lacks a rank, 6-5 has nothing; a bye is never listed.
  ballot(2, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4);
  ballot(2, 3, 4, 3, 28, 27, 26, 25, 1, 2, 0, 4);
  ListBallotsOut(t, 0);
  EXPECT_EQ(t.SortList1.count, 2);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Adamson", "Judge Seven"}));
  EXPECT_EQ(t.SortList1[1], Left("Adamson", 47) + "  6");
  // An average marker needs no rank; a division without ranks needs none.
  t.Speaker1Points(4, 2, 1) = 99.5f;
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Adamson"}));
  t.RoundOutcome(6, 2) = 1;
  t.RoundOutcome(5, 2) = 2;
  ListBallotsOut(t, 0);
  EXPECT_EQ(t.SortList1.count, 0);
  // A debate with no judge is listed by the first team's code; names are cut to 13.
  t.RoundOutcome(6, 2) = t.RoundOutcome(5, 2) = 0;
  t.BallotJudge(6, 2, 1) = 0;
  t.JudgeName[7] = "Judge Seventeen Long";
  t.Speaker1Rank(4, 2, 1) = 0;
  t.Speaker1Points(4, 2, 1) = 26;
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"FO", "Judge Sevente"}));
  // The division filter.
  t.TeamDivision[3] = 2;
  ListBallotsOut(t, 2);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Judge Sevente"}));
  // One person a team: speaker 1 and the decisions only.
  division(1, 1, true, 2);
  t.TeamDivision[3] = 1;
  ListBallotsOut(t, 1);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"FO"}));
}

TEST_F(SingleBallot, DoubleCheckCompareSlotThreeWithSlotOne) {
  ballot(2, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4);
  ballot(2, 3, 4, 3, 28, 27, 26, 25, 1, 2, 3, 4);
  t.DoubleCheckMode = 1;
  t.BallotSlot = 3;
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Adamson", "Judge Seven", "Judge Twelve"}));
  // An identical second entry leaves the list; a different one is red, and
  // the second entry of a debate with no first entry is compared with nothing.
  ballot(2, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4, 3);
  ballot(2, 3, 4, 4, 28, 27, 26, 25, 1, 2, 3, 4, 3);
  ballot(2, 6, 5, 6, 28, 27, 26, 25, 1, 2, 3, 4, 3);
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"red Judge Seven"}));
  // "A" against "A" agrees; "A" against points does not.
  ballot(2, 3, 4, 3, 99.5f, 27, 26, 25, 1, 2, 3, 4, 3);
  t.Speaker1Points(3, 2, 1) = 99.5f;
  ListBallotsOut(t, 0);
  EXPECT_TRUE(listedNames().empty());
  t.Speaker1Points(3, 2, 3) = 28;
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"red Judge Seven"}));
  // Out of the mode the first entries decide: only 6-5 lacks one.
  t.DoubleCheckMode = 0;
  t.BallotSlot = 1;
  ListBallotsOut(t, 0);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Adamson"}));
}

// The double-check switch chooses the slot the screens work on, and the
// check after a decision key reads the winner from slot 1 in either mode.
TEST_F(SingleBallot, DoubleCheckSwitchAndTheDecisionCheck) {
  EXPECT_TRUE(ToggleDoubleCheck(t));
  EXPECT_EQ(t.BallotSlot, 3);
  EXPECT_EQ(t.DoubleCheckMode, 1);
  EXPECT_FALSE(ToggleDoubleCheck(t));
  EXPECT_EQ(t.BallotSlot, 1);
  EXPECT_EQ(t.DoubleCheckMode, 0);
  select(1, 2);
  BallotBoxes b;
  b.points = {"28", "27", "26", "25"};
  b.ranks = {"1", "2", "3", "4"};
  struct Case {
    int slot1Decision, slot3Decision;
    const char* warning;
  } cases[] = {
      {1, 2, ""},                // slot 1: the first team won, as its ranks and points say
      {2, 1, "Low Point Win?"},  // slot 1: the second team won with fewer points and worse ranks
      {0, 2, ""},                // no decision in slot 1 counts as the first team's win
  };
  for (const Case& c : cases) {
    t.BallotDecision(1, 2, 1) = static_cast<Int>(c.slot1Decision);
    t.BallotDecision(1, 2, 3) = static_cast<Int>(c.slot3Decision);
    for (bool doubleCheck : {false, true}) {
      t.DoubleCheckMode = doubleCheck ? 1 : 0;
      t.BallotSlot = doubleCheck ? 3 : 1;
      EXPECT_EQ(CheckShownBallot(t, b, false, {}), c.warning) << c.slot1Decision << doubleCheck;
    }
  }
}

TEST_F(SingleBallot, AListLongerThanTheLabels) {
  for (int k = 101; k <= 300; ++k) addTeam(k, "Team " + std::to_string(k), "T" + std::to_string(k));
  t.CurrentRound = 3;
  for (int k = 0; k < 100; ++k) pair(3, 101 + 2 * k, 102 + 2 * k, 7, k % 2 ? 1 : 2);
  ListBallotsOut(t, 0);
  EXPECT_EQ(t.SortList1.count, 100);
  EXPECT_EQ(BallotsOutLabels(t)[91].text, "Judge Seven");
  ASSERT_TRUE(OpenListedDebate(t, 91));
  EXPECT_EQ(t.SelectedAff, 101 + 2 * 91);  // the same judge's debates by team number
  BuildBallotsOutPrintList(t);
  EXPECT_EQ(t.SortList3.count, 92);
  EXPECT_EQ(t.SortList3[1], Left("Room A", 16) + "101");
}

TEST_F(SingleBallot, ThePrintoutIsOrderedByRoom) {
  double w = 0;
  std::shared_ptr<PrintRecord> rec = printRound(2, &w);
  EXPECT_EQ(t.ScratchTexts[4], "Ballots Out for Round  2 (3)");
  ASSERT_EQ(rec->pageCount(), 1);
  // The debate without a room first, then Room A, then Room B.
  std::vector<std::string> rows;
  for (const PrintedText& x : rec->onPage(1))
    if (x.font.size == 9 && std::abs(x.x - 0.25 * w) < 1) rows.push_back(x.text);
  EXPECT_EQ(rows, (std::vector<std::string>{"Adamson ", "Judge Seven ", "Judge Twelve  (Northside)"}));
  const PrintedText* team = rec->find("Clark Hill");
  ASSERT_NE(team, nullptr);
  EXPECT_NEAR(team->x, 0.6 * w, 1);
  ASSERT_NE(rec->find("Room A"), nullptr);
  EXPECT_NEAR(rec->find("Room A")->y, team->y, 1);
  // An empty round prints the header only.
  std::shared_ptr<PrintRecord> empty = printRound(5);
  EXPECT_EQ(t.ScratchTexts[4], "Ballots Out for Round  5 (0)");
  EXPECT_EQ(empty->pageCount(), 1);
}

// A box the screen refuses when it is left (points above the division's
// maximum or finer than a tenth, which the record would cut, a rank outside
// 0-4) never reaches the tables nor PResult.DAT, whichever way the ballot is
// saved, in double-check mode's slot 3 alike: the save keeps what is stored
// for it and stores the boxes that pass.
TEST_F(SingleBallot, ARefusedBoxKeepsTheStoredValue) {
  const struct {
    int slot;
    const char *points, *rank;
    float pointsStored;
    int rankStored;
  } cases[] = {
      {1, "31", "5", 28, 1}, {1, "30", "4", 30, 4},    {3, "45", "36", 28, 1},   {1, "A", "-1", 99.5f, 1},
      {3, "29", "7", 29, 1}, {1, "27.25", "2", 28, 2}, {3, "29.75", "3", 28, 3}, {1, "7.25", "", 28, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.points) + " " + c.rank + " in slot " + std::to_string(c.slot));
    t.DoubleCheckMode = c.slot == 3 ? 1 : 0;
    t.BallotSlot = static_cast<Int>(c.slot);
    ballot(2, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4, c.slot);
    for (int team : {1, 2}) SaveTeamResults(t, team);
    select(1, 2);
    const ShownBallot s = DescribeBallot(t);
    BallotBoxes b = s.boxes;
    b.points[0] = c.points;
    b.ranks[0] = c.rank;
    b.points[1] = "26";
    ASSERT_TRUE(SaveBallot(t, s.decision, b, s.speakers));
    auto r = reload();
    for (const Tournament* x : {&t, r.get()}) {
      const std::string where = x == &t ? "memory" : "folder";
      EXPECT_EQ(x->Speaker1Points(1, 2, c.slot), c.pointsStored) << where;
      EXPECT_EQ(x->Speaker1Rank(1, 2, c.slot), c.rankStored) << where;
      EXPECT_EQ(x->Speaker2Points(1, 2, c.slot), 26.0f) << where;
    }
  }
}

}  // namespace
}  // namespace kalv::ballots
