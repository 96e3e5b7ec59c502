// The NDT progress report, the round double-check sheet and the evidence
// storage notice on the recording printer.

#include "ResultsFixture.h"
#include "results/PacketReports.h"

namespace kalv::results {

namespace {

struct PacketReports : test::ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
  void fresh() {
    record.reset();
    printer = MakeRecordingPrinter(&record);
  }
  // A debate of round r: aff against neg under judge j with decision d of slot s.
  void debate(int r, int aff, int neg, int judge, int affDecision, int slot = 1) {
    t.Opponent(aff, r) = static_cast<Int>(neg);
    t.Opponent(neg, r) = static_cast<Int>(aff);
    t.DebateSide(aff, r) = 1;
    t.DebateSide(neg, r) = 2;
    t.BallotJudge(aff, r, slot) = t.BallotJudge(neg, r, slot) = static_cast<Int>(judge);
    t.BallotDecision(aff, r, slot) = static_cast<Int>(affDecision);
    t.BallotDecision(neg, r, slot) = static_cast<Int>(affDecision == 0 ? 0 : 3 - affDecision);
  }
};

TEST_F(PacketReports, NdtReportCountsRoundsAndBallots) {
  t.PrelimJudges = 3;
  teams(3);
  t.TeamName[2] = "Alpha";
  t.ThroughRound = 2;
  // Round 1: team 1 wins 2-1 over team 2; round 2: team 1 loses 1-2 to 3.
  debate(1, 1, 2, 5, 1, 1);
  debate(1, 1, 2, 6, 1, 2);
  debate(1, 1, 2, 7, 2, 3);
  debate(2, 1, 3, 5, 2, 1);
  debate(2, 1, 3, 6, 2, 2);
  debate(2, 1, 3, 7, 1, 3);
  t.RoundOutcome(3, 1) = 1;  // a bye counts nothing
  PrintNdtProgressReport(t, *printer, {});
  const auto p1 = texts(*record);
  EXPECT_TRUE(has(p1, "Results After Round 2"));
  const std::vector<std::string> rows = {"0 - 1", "1", "Alpha", "1 - 1", "3", "Team 1", "1 - 0", "2", "Team 3"};
  std::vector<std::string> body;
  for (const auto& x : record->texts)
    if (x.font.name == "Arial") body.push_back(x.text);
  EXPECT_EQ(body, rows);
  EXPECT_EQ(record->documentsEnded, 1);
}

// A round goes by the panel's decision, as the standings count it: with
// three judges a 1-1 split with the third seat empty is neither won nor
// lost; with two judges a split counts as a round lost, as the report always
// counted it. The ballots won count either way.
TEST_F(PacketReports, NdtReportCountsARoundByThePanelsDecision) {
  for (const int judges : {3, 2}) {
    fresh();
    t.Opponent.fill(0);
    t.BallotDecision.fill(0);
    t.PrelimJudges = static_cast<Int>(judges);
    teams(2);
    t.ThroughRound = 1;
    debate(1, 1, 2, 5, 1, 1);
    debate(1, 1, 2, 6, 2, 2);
    PrintNdtProgressReport(t, *printer, {});
    std::vector<std::string> body;
    for (const auto& x : record->texts)
      if (x.font.name == "Arial") body.push_back(x.text);
    const std::string split = judges == 3 ? "0 - 0" : "0 - 1";
    EXPECT_EQ(body, (std::vector<std::string>{split, "1", "Team 1", split, "1", "Team 2"})) << judges << " judges";
  }
}

TEST_F(PacketReports, NdtReportRunsOnToNewPages) {
  teams(200);
  PrintNdtProgressReport(t, *printer, {true, 9});
  int names = 0;
  for (const auto& x : record->texts) names += x.text.rfind("Team ", 0) == 0;
  EXPECT_EQ(names, 200);
  EXPECT_GE(record->pageCount(), 3);
  for (const auto& x : record->texts) EXPECT_LT(x.y, 15120) << x.text;
}

// Every bye and forfeit is listed once, whichever of the two teams has the
// lower number.
TEST_F(PacketReports, CheckSheetListsEachByeAndForfeitOnce) {
  struct Case {
    int aff, neg;
  } cases[] = {{1, 2}, {2, 1}};
  for (const Case& c : cases) {
    t.Opponent.fill(0);
    t.DebateSide.fill(0);
    t.RoundOutcome.fill(0);
    t.BallotJudge.fill(0);
    teams(4);
    debate(1, c.aff, c.neg, 0, 0);
    t.RoundOutcome(c.aff, 1) = 1;  // aff bye, neg forfeit
    t.RoundOutcome(c.neg, 1) = 2;
    debate(1, 3, 4, 5, 1);
    CheckSheetOptions o;
    o.round = 1;
    o.teamOrder = true;
    const auto entries = CheckSheetEntries(t, o);
    ASSERT_EQ(entries.size(), 2u) << c.aff;
    EXPECT_EQ(entries[0].team, c.aff);
    EXPECT_EQ(entries[1].team, 3);
    fresh();
    PrintRoundCheckSheet(t, *printer, o);
    const auto p1 = texts(*record);
    EXPECT_TRUE(has(p1, "AFF BYE -- NEG FFT"));
    EXPECT_TRUE(has(p1, "AFF -- Team 3"));
    EXPECT_TRUE(has(p1, "Double Check Sheet -- Round 1 -- Div 1 "));
  }
  // A negative team's bye whose affirmative opponent is dropped is listed on its own.
  t.StopScheduling[2] = 1;
  CheckSheetOptions o;
  o.teamOrder = true;
  const auto entries = CheckSheetEntries(t, o);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].team, 1);
}

TEST_F(PacketReports, CheckSheetJudgeOrderAndPoints) {
  t.PrelimJudges = 2;
  teams(4);
  t.JudgeName[5] = "Zane";
  t.JudgeName[6] = "Abel";
  speakers(1, "Ann", "Bo");
  speakers(2, "Cy", "Di");
  debate(1, 1, 2, 5, 2, 1);
  debate(1, 1, 2, 6, 1, 2);
  t.Speaker1Points(1, 1, 1) = 27.5f;
  t.Speaker1Rank(1, 1, 1) = 2;
  CheckSheetOptions o;
  o.allDivisions = true;
  const auto entries = CheckSheetEntries(t, o);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].slot, 2);  // Abel first
  EXPECT_EQ(entries[1].slot, 1);
  PrintRoundCheckSheet(t, *printer, o);
  const auto p1 = texts(*record);
  for (const char* s : {"Double Check Sheet -- Round 1 -- All Divisions", "Abel", "Zane", "27.5", "0.0", "2",
                        "NEG -- Team 2", "AFF -- Team 1", "Ann", "Di"})
    EXPECT_TRUE(has(p1, s)) << s;
  // A quads round 9 holds positions: nothing is read from it.
  setPlan(1, "PPPPPPPPQN");
  debate(9, 1, 2, 5, 1);
  o.round = 9;
  EXPECT_TRUE(CheckSheetEntries(t, o).empty());
}

TEST_F(PacketReports, NoticeInstructionsBreakAfter94Characters) {
  EXPECT_EQ(NoticeInstructionLines("Keep it dry.")[0], "Keep it dry.");
  const std::string first(94, 'a');
  const auto lines = NoticeInstructionLines(first + "bb cc dd");
  EXPECT_EQ(lines[0], first + "bb");
  EXPECT_EQ(lines[1], " cc dd");
  EXPECT_EQ(lines[2], "");
}

TEST_F(PacketReports, NoticeListsEveryTeamOfItsBuilding) {
  t.MaxTeam = 60;
  for (int i = 1; i <= 60; ++i) {
    addTeam(i, std::string("Team ") + (i < 10 ? "0" : "") + std::to_string(i));
    t.DebateRoom(i, 2) = static_cast<Int>(i <= 50 ? 1 : 2);
  }
  t.RoomBuilding[1] = 3;
  t.RoomBuilding[2] = 0;  // no building: not listed
  EvidenceNotice n;
  n.night = "Friday";
  n.round = "2";
  n.building[0] = "3";
  n.building[2] = "3";
  n.place[0] = "Gym";
  n.place[1] = "Hall";
  const auto lists = NoticeTeamLists(t, n);
  EXPECT_EQ(lists[0].size(), 50u);
  EXPECT_EQ(lists[1].size(), 0u);
  EXPECT_EQ(lists[2].size(), 50u);
  EXPECT_EQ(lists[0][0], "Team 01");
  PrintEvidenceStorageNotice(t, *printer, n);
  int names = 0;
  for (const auto& x : record->texts) names += x.text.rfind("Team ", 0) == 0;
  EXPECT_EQ(names, 100);
  EXPECT_TRUE(record->find("Evidence Storage for Friday Night"));
  EXPECT_TRUE(record->find("Hall"));
  for (const auto& x : record->texts) EXPECT_LT(x.y, 15120) << x.text;

  for (const char* round : {"9", "0", "x"}) {
    n.round = round;
    EXPECT_TRUE(NoticeTeamLists(t, n)[0].empty()) << round;
  }
}

}  // namespace
}  // namespace kalv::results
