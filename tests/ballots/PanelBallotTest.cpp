// The panel ballot's tables: the list of ballots still out, the records,
// the search, storing the boxes and the speaker names.

#include "BallotFixture.h"
#include "ballots/BallotRules.h"
#include "ballots/PanelBallot.h"
#include "data/Codec.h"
#include "data/Savers.h"

namespace kalv::test {

namespace {

const PanelForm kTwo{false, false, 'N'};
const PanelForm kThreeP{true, false, 'P'};
const PanelForm kThreeK{true, false, 'K'};

struct PanelTables : BallotFixture {
  void SetUp() override {
    BallotFixture::SetUp();
    setFormat('N', 1, 3);
    division(1, 2, true, 2);
    addTeam(1, "Alpha", "AL");
    addTeam(2, "Beta", "BE");
    addTeam(3, "Gamma", "GA");
    addTeam(4, "Delta", "DE");
    addJudge(1, "Smith, Ann");
    addJudge(2, "Jones, Bob");
    addJudge(3, "Adams, Cy");
    addJudge(4, "Smithers, Di");
  }
  std::vector<std::string> listed(const PanelForm& f, int judges) {
    std::vector<std::string> v;
    int n = ListPanelBallotsOut(t, f, 1, judges);
    for (int i = 1; i <= n; ++i) v.push_back(Trim(t.SortList1[i].substr(0, 46)) + "/" + t.SortList1[i].substr(46));
    return v;
  }
};

}  // namespace

TEST_F(PanelTables, OutListNamesEachMissingBallotUnderItsJudge) {
  pair(1, 1, 2, {1, 2, 3});
  pair(1, 3, 4, {4, 0, 0});
  fillBallot(1, 1, 2, 1, true);
  fillBallot(1, 1, 2, 2, true);
  // Judges 1 and 2 are in; Adams owes the third ballot. The debate without
  // judges 2 and 3 is listed once, under its judge of slot 1.
  EXPECT_EQ(listed(kTwo, 3), (std::vector<std::string>{"Adams, Cy/3  1", "Smithers, Di/1  3"}));
  EXPECT_EQ(t.SortList6[1], "1");
  EXPECT_EQ(t.SortList6[2], "1");
  // With two judges a debate only the first two slots count.
  EXPECT_EQ(listed(kTwo, 2), (std::vector<std::string>{"Smithers, Di/1  3"}));
  // A slot 1 without a judge stands under the first team's code.
  t.BallotJudge(3, 1, 1) = t.BallotJudge(4, 1, 1) = 0;
  EXPECT_EQ(listed(kTwo, 2), (std::vector<std::string>{"GA/1  3"}));
  // Byes and forfeits are never listed.
  t.RoundOutcome(3, 1) = 1;
  EXPECT_EQ(listed(kTwo, 2), (std::vector<std::string>{}));
}

TEST_F(PanelTables, OutTestFollowsTheFormAndTheDivision) {
  pair(1, 1, 2, {1});
  fillBallot(1, 1, 2, 1, true);
  EXPECT_EQ(listed(kTwo, 1).size(), 0u);
  // "A" points need no rank; other points do.
  t.Speaker1Points(1, 1, 1) = 99.5f;
  t.Speaker1Rank(1, 1, 1) = 0;
  EXPECT_EQ(listed(kTwo, 1).size(), 0u);
  t.Speaker2Rank(1, 1, 1) = 0;
  EXPECT_EQ(listed(kTwo, 1).size(), 1u);
  // Without ranks recorded, no rank is needed.
  division(1, 2, false, 2);
  EXPECT_EQ(listed(kTwo, 1).size(), 0u);
  // One person a team: speaker 1 and the decision only.
  division(1, 1, true, 2);
  t.Speaker2Points(2, 1, 1) = 0;
  EXPECT_EQ(listed(kTwo, 1).size(), 0u);
  // Three speakers: speaker 3 is needed, with its rank outside format K; the reply only in K.
  division(1, 2, true, 2);
  fillBallot(1, 1, 2, 1, true);
  EXPECT_EQ(listed(kThreeP, 1).size(), 1u);
  for (int x : {1, 2}) t.Speaker3Points(x, 1, 1) = 27;
  EXPECT_EQ(listed(kThreeP, 1).size(), 1u);  // ranks of speaker 3 missing
  EXPECT_EQ(listed(kThreeK, 1).size(), 1u);  // replies missing
  for (int x : {1, 2}) t.ReplyPoints(x, 1, 1) = 13;
  EXPECT_EQ(listed(kThreeK, 1).size(), 0u);
  for (int x : {1, 2}) t.Speaker3Rank(x, 1, 1) = 5;
  EXPECT_EQ(listed(kThreeP, 1).size(), 0u);
}

TEST_F(PanelTables, OutListHoldsEveryBallotOfALargeRound) {
  // 400 teams on three-judge panels: 600 ballots, more than the 400 a list nominally holds.
  for (int n = 5; n <= 400; ++n) addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n));
  for (int j = 5; j <= 400; ++j) addJudge(j, "Judge " + std::to_string(j));
  for (int a = 1; a <= 399; a += 2) pair(1, a, a + 1, {a, a + 1, (a + 2) % 400 + 1});
  EXPECT_EQ(ListPanelBallotsOut(t, kTwo, 1, 3), 600);
  EXPECT_EQ(t.SortList1.count, 600);
}

TEST_F(PanelTables, RecordsCountBallotsOrTheMajority) {
  pair(1, 1, 2, {1, 2, 3});
  fillBallot(1, 1, 2, 1, true);
  fillBallot(1, 1, 2, 2, false);
  fillBallot(1, 1, 2, 3, true);
  t.RoundOutcome(1, 2) = 1;
  t.RoundOutcome(2, 2) = 2;
  EXPECT_EQ(WinLossText(t, 1, 2, 3), "2-0");  // a 2-1 win and a bye
  EXPECT_EQ(WinLossText(t, 2, 2, 3), "0-2");
  EXPECT_EQ(WinLossText(t, 1, 1, 2), "1-1");  // two judges split: one each
  EXPECT_EQ(WinLossText(t, 1, 1, 1), "1-0");
  fillBallot(1, 1, 2, 3, false);
  EXPECT_EQ(WinLossText(t, 1, 1, 3), "0-1");
  // A split of three with the third ballot not in: neither a win nor a loss.
  t.BallotDecision(1, 1, 3) = t.BallotDecision(2, 1, 3) = 0;
  EXPECT_EQ(WinLossText(t, 1, 1, 3), "0-0");
  // A bye or forfeit written over a decided ballot counts once, as the code:
  // never a win and a loss for one round.
  t.RoundOutcome(1, 1) = 1;
  EXPECT_EQ(WinLossText(t, 1, 1, 1), "1-0");
  EXPECT_EQ(WinLossText(t, 1, 1), "1-0");  // the single-judge screen
  t.RoundOutcome(2, 1) = 2;
  t.BallotDecision(2, 1, 1) = 1;
  EXPECT_EQ(WinLossText(t, 2, 1), "0-1");
}

TEST_F(PanelTables, SearchFindsJudgesByNumberAndNamesRoundTheList) {
  pair(1, 1, 2, {1, 2, 3}, 7);
  pair(1, 4, 3, {4, 1, 2});
  // A number is a judge: the first debate (lowest first-side team) where the judge sits.
  SearchResult r = FindPanelDebate(t, "3", 1);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.slot, 3);
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(t.ModeCode, 3);
  EXPECT_EQ(t.CurrentRoom, 7);
  // A team found on the second side shows with its opponent first.
  r = FindPanelDebate(t, "gamma", 1);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(t.SelectedAff, 4);
  EXPECT_EQ(t.SelectedNeg, 3);
  EXPECT_EQ(r.slot, 1);
  // The same text again finds the next match.
  t.RangeStart = 1;
  FindPanelDebate(t, "smith", 1);
  EXPECT_EQ(t.CurrentJudge, 1);
  FindPanelDebate(t, "smith", 1);
  EXPECT_EQ(t.CurrentJudge, 4);
  FindPanelDebate(t, "smith", 1);
  EXPECT_EQ(t.CurrentJudge, 1);
  r = FindPanelDebate(t, "nobody", 1);
  EXPECT_FALSE(r.found);
  EXPECT_TRUE(r.beep);
}

TEST_F(PanelTables, NameSearchReachesNumber400AndGoesOnAfterIt) {
  addTeam(400, "Last Team", "LT");
  addTeam(399, "Other", "OT");
  pair(1, 399, 400, {1});
  pair(1, 1, 2, {2});
  t.RangeStart = 1;
  EXPECT_TRUE(FindPanelDebate(t, "last", 1).found);
  EXPECT_EQ(t.CurrentTeam, 400);
  EXPECT_EQ(t.RangeStart, 401);
  // After number 400 the next search starts again at 1.
  EXPECT_TRUE(FindPanelDebate(t, "last", 1).found);
  EXPECT_EQ(t.CurrentTeam, 400);
  EXPECT_TRUE(FindPanelDebate(t, "alpha", 1).found);
  EXPECT_EQ(t.SelectedAff, 1);
}

TEST_F(PanelTables, UnchangedBoxesKeepTheStoredValues) {
  pair(1, 1, 2, {1, 2});
  division(1, 2, true, 4);  // maximum 99
  t.Speaker1Points(1, 1, 1) = 100;
  t.Speaker2Points(1, 1, 1) = 28;
  t.Speaker1Rank(1, 1, 1) = 2;
  PanelView v = ShowPanelDebate(t, kTwo, 1, 2, 1, 2);
  EXPECT_EQ(v.boxes.pts[0], "");  // 100 cannot be shown here
  EXPECT_EQ(v.boxes.pts[1], "28");
  PanelBoxes now = v.boxes;
  now.pts[2] = "A";
  now.pts[3] = "27.5";
  now.ranks[1] = "2.5";
  StorePanelBoxes(t, kTwo, 1, 2, 1, 2, now, v.boxes);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 100);
  EXPECT_FLOAT_EQ(t.Speaker2Points(1, 1, 1), 28);
  EXPECT_FLOAT_EQ(t.Speaker1Points(2, 1, 1), 99.5f);
  EXPECT_FLOAT_EQ(t.Speaker2Points(2, 1, 1), 27.5f);
  EXPECT_EQ(t.Speaker2Rank(1, 1, 1), 2);
  // A box the operator blanked stores 0.
  now = v.boxes;
  now.pts[1] = "";
  StorePanelBoxes(t, kTwo, 1, 2, 1, 2, now, v.boxes);
  EXPECT_FLOAT_EQ(t.Speaker2Points(1, 1, 1), 0);
}

TEST_F(PanelTables, ByeDebateShowsItsCaptionAndKeepsItsBallots) {
  pair(1, 1, 2, {1, 2, 3});
  fillBallot(1, 1, 2, 1, true);
  t.Speaker1Points(1, 1, 1) = 99.5f;
  t.RoundOutcome(1, 1) = 1;
  t.RoundOutcome(2, 1) = 2;
  PanelView v = ShowPanelDebate(t, kTwo, 1, 2, 1, 3);
  EXPECT_EQ(v.byeOption, 3);
  EXPECT_EQ(v.boxes.decisions[0], "Aff Bye Neg Fft");
  EXPECT_EQ(v.decisionColour[0], TextColour::Blue);
  EXPECT_EQ(v.boxes.pts[0], "A");
  EXPECT_EQ(v.boxes.pts[1], "");
  StorePanelBoxes(t, kTwo, 1, 2, 1, 3, v.boxes, v.boxes);
  EXPECT_FLOAT_EQ(t.Speaker2Points(1, 1, 1), 27);
  EXPECT_EQ(t.Speaker1Rank(2, 1, 1), 3);
  // Other pairs select no option.
  t.RoundOutcome(2, 1) = 0;
  EXPECT_EQ(ShowPanelDebate(t, kTwo, 1, 2, 1, 3).byeOption, -1);
  struct Case {
    int first, second, option;
  } cases[] = {{1, 2, 3}, {2, 1, 4}, {1, 1, 1}, {2, 2, 2}, {0, 1, -1}, {3, 3, -1}};
  for (const Case& c : cases) {
    const std::optional<ByeOption> o = OptionOfCodes(c.first, c.second);
    EXPECT_EQ(o ? static_cast<int>(*o) : -1, c.option) << c.first << c.second;
  }
}

TEST_F(PanelTables, ReverseSidesFollowsTheRoundPlan) {
  setLine(10, "PPPPNPPPPP");
  EXPECT_TRUE(ReverseAllowed(t, 9, 1));
  EXPECT_FALSE(ReverseAllowed(t, 4, 1));
  EXPECT_FALSE(ReverseAllowed(t, 3, 1));
  EXPECT_FALSE(ReverseAllowed(t, 5, 1));
  setLine(10, "PPPPPNPPPP");
  EXPECT_TRUE(ReverseAllowed(t, 5, 1));
}

// A judge's decision is held for both teams' slot until the ballot's save
// and names the winner with the form's side word; the records shown count
// it. Reversing the sides is saved at once and moves the selection with
// them; the decisions typed stay with their teams.
TEST_F(PanelTables, DecisionsAndReversedSides) {
  pair(1, 1, 2, {1, 2, 3});
  for (int team : {1, 2}) SaveTeamResults(t, team);
  struct Case {
    PanelForm form;
    int slot, side;
    const char* text;
    TextColour colour;
  } cases[] = {
      {kTwo, 1, 1, "Aff: AL", TextColour::Blue},    {kTwo, 3, 2, "Neg: BE", TextColour::Red},
      {kThreeK, 2, 1, "Gov: AL", TextColour::Blue}, {kThreeK, 2, 2, "Opp: BE", TextColour::Red},
      {kThreeP, 1, 2, "Neg: BE", TextColour::Red},
  };
  TypedDecisions typed;
  for (const Case& c : cases) {
    const PanelDecision d = RecordPanelDecision(t, c.form, typed, 1, 2, 1, c.slot, c.side);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.colour, c.colour) << c.text;
    EXPECT_EQ(typed.decision(t, 1, 1, c.slot), c.side == 1 ? 1 : 2) << c.text;
    EXPECT_EQ(typed.decision(t, 2, 1, c.slot), c.side == 1 ? 2 : 1) << c.text;
    EXPECT_EQ(t.BallotDecision(1, 1, c.slot), 0) << c.text;
  }
  EXPECT_EQ(RecordPanelDecision(t, kTwo, typed, 1, 2, 1, 4, 1).text, "");  // no slot 4
  // Judges 1 and 2 for Alpha, judge 3 for Beta: a 2-1 win shown, none stored.
  RecordPanelDecision(t, kTwo, typed, 1, 2, 1, 1, 1);
  RecordPanelDecision(t, kTwo, typed, 1, 2, 1, 2, 1);
  EXPECT_EQ(WinLossText(t, 1, 1, 3, typed), "1-0");
  EXPECT_EQ(WinLossText(t, 1, 1, 3), "0-0");
  const PanelView v = ShowPanelDebate(t, kTwo, 1, 2, 1, 3, typed);
  EXPECT_EQ(v.boxes.decisions[1], "Aff: AL");
  EXPECT_EQ(v.boxes.decisions[2], "Neg: BE");
  EXPECT_EQ(v.records[1], "0-1");
  t.SelectedAff = 0;
  EXPECT_FALSE(ReverseShownSides(t, 1));
  t.SelectedAff = 1;
  t.SelectedNeg = 2;
  EXPECT_TRUE(ReverseShownSides(t, 1));
  EXPECT_EQ(t.DebateSide(1, 1), 2);
  EXPECT_EQ(t.DebateSide(2, 1), 1);
  EXPECT_EQ(reload()->DebateSide(1, 1), 2);
  EXPECT_EQ(t.SelectedAff, 2);
  EXPECT_EQ(t.SelectedNeg, 1);
  EXPECT_EQ(ShowPanelDebate(t, kTwo, 2, 1, 1, 3, typed).boxes.decisions[1], "Neg: AL");
  // The save writes them with the boxes; a failed save writes nothing.
  const PanelView shown = ShowPanelDebate(t, kTwo, 2, 1, 1, 3);
  const auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  {
    WriteFaults faults;
    faults.readOnly("PResult.DAT");
    EXPECT_THROW(SavePanelBallot(t, kTwo, 2, 1, 1, 3, shown.boxes, shown.boxes, nullptr, typed), FileError);
  }
  EXPECT_EQ(DifferingTables(t, *before), "");
  SavePanelBallot(t, kTwo, 2, 1, 1, 3, shown.boxes, shown.boxes, nullptr, typed);
  auto r = reload();
  EXPECT_EQ(r->BallotDecision(1, 1, 2), 1);
  EXPECT_EQ(r->BallotDecision(2, 1, 2), 2);
  EXPECT_EQ(r->BallotDecision(1, 1, 3), 2);
}

// The keys follow the settings of the shown debate's division; a team
// without one takes division 1's, and the tenth-point two-speaker screen
// takes division 1's rank setting for every debate.
TEST_F(PanelTables, EntryRulesComeFromTheDivision) {
  division(1, 2, true, 2);
  division(2, 1, false, 4);
  const PanelForm tenths{false, true, 'N'};
  struct Case {
    PanelForm form;
    int division;
    bool ranksDivision1;
    bool onePerson, ranks;
    int maxPoints;
  } cases[] = {
      {kTwo, 1, false, false, true, 30},   {kTwo, 2, false, true, false, 99}, {kTwo, 0, false, false, true, 30},
      {kThreeK, 2, true, true, false, 99}, {tenths, 2, true, true, true, 99}, {tenths, 1, false, false, false, 30},
  };
  for (const Case& c : cases) {
    const EntryRules r = PanelEntryRules(t, c.form, c.division, c.ranksDivision1, true, false);
    EXPECT_EQ(r.onePerson, c.onePerson) << c.division;
    EXPECT_EQ(r.ranks, c.ranks) << c.division;
    EXPECT_EQ(r.maxPoints, c.maxPoints) << c.division;
    EXPECT_TRUE(r.ncfl);
    EXPECT_FALSE(r.twoDigit);
    EXPECT_EQ(r.form.threeSpeakers, c.form.threeSpeakers);
  }
}

TEST_F(PanelTables, SpeakerNamesGoBackToTheirFiles) {
  addTeam(1, "Alpha", "AL", 0, 1, "Ann One", "Al Two");
  addTeam(2, "Beta", "BE", 0, 1, "Bea One", "Bo Two");
  t.Speaker3Name[2] = "Old Third";
  SpeakerNames n = LoadSpeakerNames(t, 1, 2);
  EXPECT_EQ(n.names[0], "Ann One");
  EXPECT_EQ(n.names[3], "Bo Two");
  EXPECT_EQ(n.names[5], "Old Third");
  const std::string before = record(kTeamFile, 1);
  n.names[1] = "New Two";
  n.names[4] = "Cal Three";
  n.names[5] = "";
  SaveSpeakerNames(t, 1, 2, n, true);
  const std::string after = record(kTeamFile, 1);
  EXPECT_EQ(after.substr(0, 32), before.substr(0, 32));
  EXPECT_EQ(after.substr(80), before.substr(80));
  EXPECT_EQ(Trim(after.substr(56, 24)), "New Two");
  // Memory holds the names as the next start loads them.
  EXPECT_EQ(t.Speaker3Name[1], Left("Cal Three", 24));
  EXPECT_EQ(t.Speaker3Name[2], Spaces(24));  // the other box was blank
  EXPECT_EQ(Trim(record(kSpeaker3File, 1).substr(0, 24)), "Cal Three");
  n.names[5] = "Cyrilla Threepwood-Montgomery";  // longer than its field
  SaveSpeakerNames(t, 1, 2, n, true);
  auto r = reload();
  EXPECT_TRUE(r->Speaker3Name == t.Speaker3Name);
  // Both third-speaker boxes blank: no third speaker changes.
  n.names[4] = n.names[5] = "";
  SaveSpeakerNames(t, 1, 2, n, true);
  EXPECT_EQ(t.Speaker3Name[1], Left("Cal Three", 24));
}

// A box the screens refuse when it is left (points above the division's
// maximum, a reply above 50, points finer than a tenth, which the record
// would cut, a rank outside its range) never reaches the tables nor
// PResult.DAT and Speaker3.DAT, whichever way the ballot is saved: the save
// keeps what is stored for it. A box that passes is stored.
TEST_F(PanelTables, ARefusedBoxKeepsTheStoredValue) {
  const PanelForm twoTenths{false, true, 'N'}, threeKTenths{true, true, 'K'};
  struct Case {
    PanelForm form;
    char format;
    int maxCode;  // 2: 30 points, 4: 99
    int box;      // first side's first speaker (0) or reply (18), judge 1
    bool rank;    // the rank box of that speaker
    const char* typed;
    bool stored;
  } cases[] = {
      {kTwo, 'N', 2, 0, true, "5", false},
      {kTwo, 'N', 2, 0, true, "4", true},
      {kTwo, 'N', 2, 0, true, "-1", false},
      {kTwo, 'N', 2, 0, false, "31", false},
      {kTwo, 'N', 2, 0, false, "30", true},
      {kTwo, '3', 2, 0, true, "7", true},
      {kTwo, '3', 2, 0, true, "8", false},
      {twoTenths, 'N', 2, 0, true, "36", false},
      {twoTenths, 'N', 2, 0, false, "30.5", false},
      {kThreeP, 'P', 4, 0, false, "100", true},
      {kThreeP, 'P', 4, 0, false, "100.5", false},
      {kThreeP, 'P', 4, 0, true, "6", true},
      {kThreeP, 'P', 4, 0, true, "7", false},
      {kThreeK, 'K', 4, 0, true, "36", false},
      {kThreeK, 'K', 4, 18, false, "51", false},
      {kThreeK, 'K', 4, 18, false, "50", true},
      {threeKTenths, 'K', 4, 0, true, "36", false},
      {threeKTenths, 'K', 4, 18, false, "50.5", false},
      {twoTenths, 'N', 2, 0, false, "27.25", false},
      {kTwo, 'N', 2, 0, false, "7.25", false},
      {kThreeP, 'P', 4, 0, false, "28.55", false},
      {threeKTenths, 'K', 4, 18, false, "12.25", false},
      {threeKTenths, 'K', 4, 18, false, "12.5", true},
      {kTwo, 'N', 2, 0, false, "27.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.format) + (c.form.tenths ? " tenths" : "") + " box " + std::to_string(c.box) +
                 (c.rank ? " rank " : " points ") + c.typed);
    setFormat(c.format, 1, 1);
    division(1, c.form.threeSpeakers ? 3 : 2, true, c.maxCode);
    pair(1, 1, 2, {1});
    fillBallot(1, 1, 2, 1, true);
    t.ReplyPoints(1, 1, 1) = 40;
    for (int team : {1, 2}) SaveTeamResults(t, team);
    const PanelView v = ShowPanelDebate(t, c.form, 1, 2, 1, 1);
    PanelBoxes now = v.boxes;
    (c.rank ? now.ranks : now.pts)[static_cast<std::size_t>(c.box)] = c.typed;
    now.pts[1] = "26";  // a box beside it, which passes
    SavePanelBallot(t, c.form, 1, 2, 1, 1, now, v.boxes, nullptr);
    const double typed = Val(c.typed);
    auto r = reload();
    for (const Tournament* x : {&t, r.get()}) {
      const std::string where = x == &t ? "memory" : "folder";
      if (c.rank) EXPECT_EQ(x->Speaker1Rank(1, 1, 1), c.stored ? CInt(typed) : 1) << where;
      else if (c.box == 18) EXPECT_FLOAT_EQ(x->ReplyPoints(1, 1, 1), c.stored ? typed : 40) << where;
      else EXPECT_FLOAT_EQ(x->Speaker1Points(1, 1, 1), c.stored ? typed : 28) << where;
      EXPECT_FLOAT_EQ(x->Speaker2Points(1, 1, 1), 26) << where;
    }
  }
}

}  // namespace kalv::test
