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
#include "data/Savers.h"
#include "data/print/RecordingBackend.h"
#include "printouts/JudgeCardPrints.h"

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
  // What the printed judge card of `judge` draws, and the page's width.
  struct PrintedCard {
    std::shared_ptr<PrintRecord> rec;
    double width = 0;
  };
  PrintedCard printedCard(int judge) {
    PrintedCard card;
    const std::unique_ptr<Printer> printer = MakeRecordingPrinter(&card.rec);
    JudgeCardOptions o;
    o.rangeStart = o.rangeEnd = judge;
    PrintJudgeCards(t, *printer, o);
    printer->endDoc();
    card.width = printer->width();
    return card;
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

// The screen's card lists round 9 as the printed judge card of the same
// folder does. While the quads hold round 9 its entries are seed positions:
// a judge of a quads debate, in any of its three seats, has the debate in
// the rows of round 9 with the teams standing at its two positions, the
// affirmative first, his decision beside them, and the round counts as
// judged; with a round 9 of the division's own, the teams' debates.
// Judge 7 sits on a decided debate (team 4 on the first side beat team 3),
// judge 8 on one not yet decided (teams 1 and 2), judge 9 on none.
TEST_F(Viewers, AJudgeCardListsRoundNineAsThePrintedCardDoes) {
  struct Case {
    char format;
    int panel;  // judges of a prelim debate
    bool quads;
  } cases[] = {{'K', 1, true}, {'C', 3, true}, {'K', 1, false}, {'C', 3, false}};
  for (const Case& c : cases) {
    const std::string what = std::string("format ") + c.format + (c.quads ? ", the quads" : ", a round 9 of its own");
    t.Opponent.fill(0);
    t.DebateSide.fill(0);
    t.DebateRoom.fill(0);
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    setFormat(c.format, 1, c.panel);
    setLine(10, c.quads ? "PPPPPPPPQ" : "PPPPPPPPP");
    for (int n = 1; n <= 4; ++n) addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n));
    for (int j = 7; j <= 9; ++j) addJudge(j, "Judge " + std::to_string(j));
    addRoom(5, "Hall 5");
    // Judge 8 in the last seat a debate of the round has.
    const int seat = c.quads ? 3 : c.panel;
    if (c.quads) {
      // Team 3 at upper position 29 on the second side against team 4 at
      // 100; team 1 at 40 on the first side against team 2 at 89.
      auto seed = [&](int position, int team, int side) {
        t.Opponent(position, 9) = static_cast<Int>(team);
        t.DebateSide(position, 9) = static_cast<Int>(side);
      };
      seed(29, 3, 2);
      seed(100, 4, 1);
      seed(40, 1, 1);
      seed(89, 2, 2);
      t.DebateRoom(29, 9) = t.DebateRoom(100, 9) = 5;
      t.BallotJudge(29, 9, 1) = t.BallotJudge(100, 9, 1) = 7;
      t.BallotDecision(100, 9, 1) = 1;
      t.BallotDecision(29, 9, 1) = 2;
      t.BallotJudge(40, 9, seat) = t.BallotJudge(89, 9, seat) = 8;
      // Judge 9 typed over in seat 1 of that debate: the lower position's
      // entry keeps him, where no quads screen shows him.
      t.BallotJudge(89, 9, 1) = 9;
    } else {
      pair(9, 4, 3, {7}, 5);
      t.BallotDecision(4, 9, 1) = 1;
      t.BallotDecision(3, 9, 1) = 2;
      pair(9, 1, 2, {});
      t.BallotJudge(1, 9, seat) = t.BallotJudge(2, 9, seat) = 8;
    }
    const JudgeCardRow decided{"9", " Hall 5", "W", " Team 4", "L", " Team 3"};
    const JudgeCardRow undecided{"9", " ", "", " Team 1", "", " Team 2"};
    const struct {
      int judge;
      JudgeCardRow row;
      std::vector<std::string> codes;  // the printed card's row of round 9
      int judged;
    } judges[] = {{7, decided, {"T4", "T3"}, 1}, {8, undecided, {"T1", "T2"}, 1}, {9, JudgeCardRow{}, {}, 0}};
    for (const auto& e : judges) {
      const std::string who = what + ", judge " + std::to_string(e.judge);
      t.CurrentJudge = static_cast<Int>(e.judge);
      const JudgeCard card = BuildJudgeCard(t);
      EXPECT_EQ(card.rows[16], e.row) << who;
      EXPECT_EQ(card.rows[17], JudgeCardRow{}) << who;
      EXPECT_EQ(card.count, std::to_string(e.judged)) << who;

      // The printed card of the same judge: the codes of the card's rows
      // (its left half) and its count of rounds judged.
      const auto [rec, width] = printedCard(e.judge);
      std::vector<std::string> rows;
      for (const PrintedText& x : rec->texts)
        if (x.text.size() == 2 && x.text[0] == 'T' && x.x < width / 4) rows.push_back(x.text);
      EXPECT_EQ(rows, e.codes) << who;
      std::vector<std::string> shown;
      for (const JudgeCardRow& row : card.rows)
        for (const std::string* name : {&row.aff, &row.neg})
          if (!name->empty() && *name != " ") shown.push_back("T" + name->substr(name->size() - 1));
      EXPECT_EQ(shown, rows) << who << ": the screen lists what the printed card lists";
      EXPECT_NE(rec->find("Already Judged " + card.count), nullptr) << who;
    }
  }
}

// A team of a prelim round that names no opponent, its debate not held,
// gives no row and no round judged, whatever it still holds: the side,
// judge and room of a debate whose other team was withdrawn and whose
// number took a late entry (the naming ended), or a number below 1. Its
// debate held, the row shows it with the other team's place blank, and the
// round counts.
TEST_F(Viewers, AJudgeCardGivesARowToATeamWithoutAnOpponentOnlyWhereItsDebateTookPlace) {
  addJudge(7, "Jones, Pat");
  for (int n = 1; n <= 4; ++n) addTeam(n, "Team " + std::to_string(n));
  pair(5, 3, 4, {7});
  for (const int opponent : {0, -1})
    for (const bool decided : {false, true}) {
      const std::string what = "opponent " + std::to_string(opponent) + (decided ? ", decided" : ", not held");
      pair(2, 1, 2, {7});
      t.Opponent(1, 2) = static_cast<Int>(opponent);
      t.Opponent(2, 2) = t.DebateSide(2, 2) = t.BallotJudge(2, 2, 1) = 0;
      t.BallotDecision(1, 2, 1) = decided ? 1 : 0;
      t.CurrentJudge = 7;
      const JudgeCard c = BuildJudgeCard(t);
      const JudgeCardRow held{"2", " ", "W", " Team 1", "", " "};
      EXPECT_EQ(c.rows[2], decided ? held : JudgeCardRow{}) << what;
      EXPECT_EQ(c.rows[3], JudgeCardRow{}) << what;
      EXPECT_EQ(c.rows[8], (JudgeCardRow{"5", " ", "", " Team 3", "", " Team 4"})) << what;
      EXPECT_EQ(c.count, decided ? "2" : "1") << what;
    }
}

// A debate that took place against a contestant withdrawn since stays on
// the judge card screen, as on the printed card of the same folder: its row
// shows the team left, the other team's place blank, and the round counts
// as judged. Four-person teams, a panel of three: Bishop, Lowe and Jensen
// hear Aurora BA against Dunmore NG (number 8) in round 2, the ballots
// entered; Dunmore NG is deleted, and a late entry may take its number;
// Bishop also hears the final.
TEST_F(Viewers, ADebateHeldAgainstAContestantWithdrawnSinceStaysOnTheJudgeCards) {
  struct Case {
    const char* what;
    bool auroraFirst;
    const char* lateEntry;
    bool start;
  } cases[] = {
      {"a late entry under the number", true, "Birch Creek CN", false},
      {"a late entry under the number, started again", true, "Birch Creek CN", true},
      {"deleted, no late entry", true, "", false},
      {"deleted, no late entry, started again", true, "", true},
      {"the first-listed team deleted, a late entry", false, "Birch Creek CN", false},
      {"the first-listed team deleted, a late entry, started again", false, "Birch Creek CN", true},
      {"the first-listed team deleted, no late entry, started again", false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormatAllFiles(t, folder.path());
    setFormat('8', 1, 3);
    addTeam(1, "Aurora BA", "ABA");
    addTeam(2, "Team Two", "T2");
    addTeam(3, "Team Three", "T3");
    addTeam(8, "Dunmore NG", "DNG");
    addJudge(1, "Bishop", 0, 4);
    addJudge(2, "Lowe", 0, 4);
    addJudge(3, "Jensen", 0, 4);
    addRoom(5, "Hall 5");
    const int first = c.auroraFirst ? 1 : 8, second = c.auroraFirst ? 8 : 1;
    pair(2, first, second, {1, 2, 3}, 5);
    for (int s = 1; s <= 3; ++s) fillBallot(2, first, second, s, s != 2);
    SaveDebate(t, first, second);
    elim(1, 1, 1, 2, 3, 1, 1);
    SaveOneElimDebate(t, 1, 1, 1);
    withdraw(8, c.lateEntry, c.start);

    const JudgeCardRow aurora = c.auroraFirst ? JudgeCardRow{"2", " Hall 5", "W", " Aurora BA", "", " "}
                                              : JudgeCardRow{"2", " Hall 5", "", " ", "L", " Aurora BA"};
    auto screen = std::make_unique<frm5JudgeCards>(session);
    screen->onActivated();
    test::ScreenDriver d(screen.get());
    for (const auto& [judge, judged] :
         std::vector<std::pair<const char*, const char*>>{{"bishop", "2"}, {"lowe", "1"}, {"jensen", "1"}}) {
      SCOPED_TRACE(judge);
      d.get<QLineEdit>("txtSearch")->setText(judge);
      d.pressEnter("txtSearch");
      EXPECT_EQ(d.text("labRound(2)").toStdString(), aurora.round);
      EXPECT_EQ(d.text("labRoom(2)").toStdString(), aurora.room);
      EXPECT_EQ(d.text("labAff(2)").toStdString(), aurora.aff);
      EXPECT_EQ(d.text("labNeg(2)").toStdString(), aurora.neg);
      EXPECT_EQ(d.text("labCount").toStdString(), judged) << "Total Rounds Judged";
      const JudgeCard card = BuildJudgeCard(t);
      EXPECT_EQ(card.rows[2].affWL, t.CurrentJudge == 2 ? (c.auroraFirst ? "L" : "") : aurora.affWL);
      EXPECT_EQ(card.rows[2].negWL, t.CurrentJudge == 2 ? (c.auroraFirst ? "" : "W") : aurora.negWL);

      // The printed card of the same judge lists round 2 and counts it.
      const std::shared_ptr<PrintRecord> rec = printedCard(t.CurrentJudge).rec;
      EXPECT_NE(rec->find("ABA"), nullptr);
      EXPECT_NE(rec->find("Already Judged 1"), nullptr) << "the prelim rounds judged";
    }
  }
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
