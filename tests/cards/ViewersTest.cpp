// The judge card and registration sheet viewers: choosing and stepping,
// what a card and a sheet show, and the screens opened from the menu.

#include <QLabel>
#include <QLineEdit>

#include "ScreenDriver.h"
#include "CardFixture.h"
#include "data/shell/screens/ShellFlow.h"
#include "entry/JudgeCard.h"
#include "entry/RegistrationSheet.h"
#include "entry/screens/frm4RegistrationShow.h"
#include "entry/screens/frm5JudgeCards.h"

namespace kalv::cards {
namespace {

struct Viewers : test::CardFixture {
  void SetUp() override {
    CardFixture::SetUp();
    setFormat('C', 1, 1);
  }
  void hire(int judge, int hired, int hiredRounds) {
    t.JudgeHired[judge] = static_cast<Int>(hired);
    t.JudgeCommitment(judge, 2) = static_cast<Int>(hiredRounds);
  }
  void elim(int level, int division, int debate, int a, int b, int judge, int vote, int flag = 0) {
    t.ElimTeam(level, division, debate, 1) = static_cast<Int>(a);
    t.ElimTeam(level, division, debate, 2) = static_cast<Int>(b);
    t.ElimJudge(level, division, debate, 1) = static_cast<Int>(judge);
    t.ElimVote(level, division, debate, 1) = static_cast<Int>(vote);
    t.ElimSideFlag(level, division, debate) = static_cast<Int>(flag);
  }
};

TEST_F(Viewers, JudgeSearchAndSteps) {
  addJudge(12, "Smith, Al");
  addJudge(30, "Smithers, B");
  addJudge(31, "Jones, C");
  t.RangeStart = 1;
  const int expected[] = {12, 30, -1, 12};
  for (int e : expected) {
    bool chosen = ChooseJudge(t, "smi");
    EXPECT_EQ(chosen, e > 0);
    if (e > 0) { EXPECT_EQ(t.CurrentJudge, e); }
  }
  EXPECT_TRUE(ChooseJudge(t, "250"));  // a free number is chosen too
  EXPECT_EQ(t.CurrentJudge, 250);

  t.CurrentJudge = 30;
  StepAllJudges(t);
  EXPECT_EQ(t.CurrentJudge, 31);
  StepAllJudges(t);
  EXPECT_EQ(t.CurrentJudge, 12);  // after the last comes the first

  StepHiredJudges(t);
  EXPECT_EQ(t.CurrentJudge, 1) << "no hired judge: judge 1";
  hire(30, 1, 0);
  hire(31, 0, 2);
  t.CurrentJudge = 12;
  StepHiredJudges(t);
  EXPECT_EQ(t.CurrentJudge, 30);
  StepHiredJudges(t);
  EXPECT_EQ(t.CurrentJudge, 31);
  StepHiredJudges(t);
  EXPECT_EQ(t.CurrentJudge, 30);
}

TEST_F(Viewers, AJudgeCardShowsDebatesPanelsAndCounts) {
  addSchool(402, "Central High");
  addJudge(7, "Jones, Pat", 402, 6);
  for (int n = 1; n <= 8; ++n) addTeam(n, "Team " + std::to_string(n));
  addRoom(2, "Hall 2");
  // Round 3: flights A and B and a third debate; round 4 a bye.
  pair(3, 1, 2, {7}, 2);
  pair(3, 3, 4, {7});
  pair(3, 5, 6, {7});
  t.BallotDecision(1, 3, 1) = 1;
  t.BallotDecision(2, 3, 1) = 2;
  t.RoundOutcome(4, 3) = 2;  // a forfeit replaces the decision
  t.BallotDecision(4, 3, 1) = 1;
  t.BallotJudge(7, 4, 1) = 7;
  // Semifinals of divisions 1-3 and a final with one team only.
  elim(2, 1, 1, 1, 2, 7, 2);
  elim(2, 2, 1, 3, 4, 7, 1, 2);
  elim(2, 3, 1, 5, 6, 7, 0);
  elim(1, 1, 1, 1, 0, 7, 1);
  t.CurrentJudge = 7;
  JudgeCard c = BuildJudgeCard(t);
  EXPECT_EQ(c.name, " Jones, Pat");
  EXPECT_EQ(c.school, "Central High");
  EXPECT_EQ(t.CurrentSchool, 402);
  EXPECT_FALSE(c.hired);
  const JudgeCardRow r4{"3", " Hall 2", "W", " Team 1", "L", " Team 2"};
  const JudgeCardRow r5{"3", " ", "", " Team 3", "F", " Team 4"};
  EXPECT_EQ(c.rows[4], r4);
  EXPECT_EQ(c.rows[5], r5);
  EXPECT_EQ(c.rows[6], JudgeCardRow{}) << "no bye row, no third debate";
  // Semifinal rows 26 and 27: divisions 1 and 2 (the second with side 2 affirmative).
  EXPECT_EQ(c.rows[26], (JudgeCardRow{"S", " ", "L", " Team 1", "W", " Team 2"}));
  EXPECT_EQ(c.rows[27], (JudgeCardRow{"S", " ", "L", " Team 4", "W", " Team 3"}));
  EXPECT_EQ(c.rows[28], JudgeCardRow{});
  EXPECT_EQ(c.count, "4");  // round 3 once, three semifinal panels
  EXPECT_EQ(c.forHire, "") << "one prelim round less six committed is not shown";

  // A hired judge committed to 1 round: 1 - 1 = 0, plus 3 panels.
  hire(7, 1, 0);
  t.JudgeCommitment(7, 1) = 1;
  EXPECT_EQ(BuildJudgeCard(t).forHire, "3");
  // Hired through hired rounds only: the box is ticked, the panels do not count for hire.
  hire(7, 0, 2);
  c = BuildJudgeCard(t);
  EXPECT_TRUE(c.hired);
  EXPECT_EQ(c.forHire, "");
  t.CurrentJudge = 0;
  EXPECT_EQ(BuildJudgeCard(t).name, "");
}

// While the quads hold round 9 its entries are seed positions: a judge of a
// quads debate has no prelim debate of round 9 on the card.
TEST_F(Viewers, AJudgeCardShowsNoQuadsPositionAsADebate) {
  addJudge(7, "Jones, Pat");
  for (int n = 1; n <= 2; ++n) addTeam(n, "Team " + std::to_string(n));
  StoreTournLine(t, 10, "PPPPPPPPQ");
  // Position 1 holds team 1 on the first side against position 128, team 2.
  t.Opponent(1, 9) = 1;
  t.Opponent(128, 9) = 2;
  t.DebateSide(1, 9) = 1;
  t.DebateSide(128, 9) = 2;
  t.BallotJudge(1, 9, 1) = t.BallotJudge(128, 9, 1) = 7;
  t.BallotDecision(1, 9, 1) = 1;
  t.CurrentJudge = 7;
  const JudgeCard c = BuildJudgeCard(t);
  EXPECT_EQ(c.rows[16], JudgeCardRow{});
  EXPECT_EQ(c.rows[17], JudgeCardRow{});
  EXPECT_EQ(c.count, "0");
}

TEST_F(Viewers, SchoolSearchAndSteps) {
  addSchool(401, "Alpha Academy");
  addSchool(405, "Beta School");
  addSchool(800, "Zeta Prep");
  t.MaxSchool = 400;
  t.RangeStart = 1;
  EXPECT_TRUE(ChooseSchool(t, "prep", false, false));
  EXPECT_EQ(t.CurrentSchool, 800);
  EXPECT_EQ(t.RangeStart, 1) << "a match at 800 starts the next search from 401";
  EXPECT_FALSE(ChooseSchool(t, "", false, false));  // Enter on an empty box does nothing
  EXPECT_TRUE(ChooseSchool(t, "", true, true));     // the button shows slot RangeStart
  EXPECT_EQ(t.CurrentSchool, 401);
  EXPECT_TRUE(ChooseSchool(t, "", true, true));
  EXPECT_EQ(t.CurrentSchool, 402);
  EXPECT_TRUE(ChooseSchool(t, "750", false, false));
  EXPECT_FALSE(ChooseSchool(t, "nothing", false, false));
  EXPECT_EQ(t.CurrentSchool, 0);

  t.CurrentSchool = 405;
  StepSchool(t);
  EXPECT_EQ(t.CurrentSchool, 800);
  StepSchool(t);
  EXPECT_EQ(t.CurrentSchool, 401);
}

TEST_F(Viewers, ARegistrationSheet) {
  setFormat('C', 3, 1);
  setLine(4, "Open");
  setLine(10, std::string("HHHHHHHNNN") + "HHHHHHNNNN" + "HHHHHNNNNN");
  addSchool(410, "River High");
  for (int n = 1; n <= 25; ++n)
    addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n), 410, 1, "Speaker A" + std::to_string(n),
            "Speaker B");
  t.TeamDivision[2] = 0;
  t.TeamRating[3] = 4;
  addJudge(40, "Judge A", 410, 6);
  addJudge(41, "Judge B", 410, 4);
  addJudge(42, "Judge C", 410, 0);
  t.DivisionEligibility(41, 2) = 0;
  for (int d = 1; d <= 3; ++d) t.DivisionEligibility(42, d) = 0;
  t.PrelimAvailability(40, 2) = 0;
  t.PrelimAvailability(40, 5) = 0;
  t.PrelimAvailability(40, 8) = 0;  // beyond round 7: not looked at
  LoadSpeakerList(t);
  EXPECT_EQ(SheetRoundCount(t), 7);
  t.CurrentSchool = 410;
  RegistrationSheet sh = BuildRegistrationSheet(t);
  EXPECT_EQ(sh.schoolName, " River High");
  EXPECT_EQ(sh.schoolNumber, "410");
  EXPECT_EQ(sh.teamRows, 23);
  EXPECT_EQ(sh.teams[22].number, "23");
  EXPECT_EQ(sh.teams[0].division, " Div: Open");
  EXPECT_FALSE(sh.teams[0].divisionRed);
  EXPECT_EQ(sh.teams[1].division, " Div: Not Defined");
  EXPECT_TRUE(sh.teams[1].divisionRed);
  EXPECT_EQ(sh.teams[2].rating, "4");
  EXPECT_EQ(sh.teams[0].rating, "");
  EXPECT_EQ(sh.teams[0].speaker1, " Speaker A1");
  EXPECT_EQ(sh.teams[0].speaker2, " Speaker B");
  EXPECT_EQ(sh.teams[0].abbrev, " T1");
  EXPECT_EQ(sh.judges[0].division, " Div: Any");
  EXPECT_EQ(sh.judges[0].rounds, " Off Round(s) 2 5");
  EXPECT_EQ(sh.judges[1].division, " Div: 1 3 Only");
  EXPECT_EQ(sh.judges[2].division, " Div: None");
  EXPECT_TRUE(sh.judges[2].divisionRed);
  EXPECT_EQ(sh.judges[8].number, " 6");
  EXPECT_EQ(sh.judges[9].number, " 4");
  EXPECT_EQ(sh.judges[10].number, " 0");
  EXPECT_EQ(sh.judges[8].name, "  Total Teams: 23");
  EXPECT_EQ(sh.judges[9].name, "  Total Rds:      10");
  EXPECT_EQ(t.CurrentJudge, 42);

  // Seven judges: rows 0-6 and no summary. One division: every judge may hear any.
  for (int j = 43; j <= 46; ++j) addJudge(j, "Judge " + std::to_string(j), 410);
  setFormat('C', 1, 1);
  sh = BuildRegistrationSheet(t);
  EXPECT_EQ(sh.judgeRows, 7);
  EXPECT_EQ(sh.judges[8].name, "");
  EXPECT_EQ(sh.judges[2].division, " Div: Any");
  // A free school shows its number and an empty sheet with the summary.
  t.CurrentSchool = 750;
  sh = BuildRegistrationSheet(t);
  EXPECT_EQ(sh.schoolNumber, "750");
  EXPECT_EQ(sh.teamRows, 0);
  EXPECT_EQ(sh.judges[8].name, "  Total Teams: 0");
}

TEST_F(Viewers, TheScreensFromTheMenu) {
  addSchool(410, "River High");
  addTeam(1, "Team One", "T1", 410, 1, "Ann", "Bo");
  addJudge(7, "Jones, Pat", 410, 3);
  withScreens();

  SelectMenuItem(session, "menujc");
  auto* j = dynamic_cast<frm5JudgeCards*>(screens->find("frm5JudgeCards"));
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->windowTitle(), "Examine a Judge Card              ");
  j->onActivated();
  test::ScreenDriver jd(j);
  jd.get<QLineEdit>("txtSearch")->setText("jon");
  jd.pressEnter("txtSearch");
  EXPECT_EQ(jd.get<QLabel>("labName")->text(), " Jones, Pat");
  EXPECT_EQ(jd.get<QLabel>("labSchool")->text(), "River High");
  EXPECT_EQ(jd.get<QLabel>("labCount")->text(), "0");
  jd.click("cmdMainMenu");
  EXPECT_EQ(t.ScreenOpen, 0);

  SelectMenuItem(session, "menuvrs");
  auto* r = dynamic_cast<frm4RegistrationShow*>(screens->find("frm4RegistrationShow"));
  ASSERT_NE(r, nullptr);
  r->onActivated();
  test::ScreenDriver rd(r);
  rd.get<QLineEdit>("txtSearch")->setText("410");
  rd.pressEnter("txtSearch");
  EXPECT_EQ(rd.get<QLabel>("labSchoolName")->text(), " River High");
  EXPECT_EQ(rd.get<QLabel>("labSpeaker1(0)")->text(), " Ann");
  EXPECT_EQ(rd.get<QLabel>("labJudgeName(8)")->text(), "  Total Teams: 1");
  rd.click("cmdMainMenu");
  EXPECT_EQ(t.ScreenOpen, 0);
}

}  // namespace
}  // namespace kalv::cards
