// Short runs of the formats whose printouts the three long runs do not
// reach: NDT on the 1-9 preference scale, four-person teams, Karl Popper,
// three-person teams, pods and the proposition/government sides. Each plays
// (or only schedules) the rounds its printouts need, then prints each of
// them once through its screen's button.

#include <QAbstractButton>
#include <QLineEdit>

#include "ScreenDriver.h"
#include "RoadFixture.h"
#include "data/Codec.h"

namespace kalv::test {

void RoadFixture::playFormatRun(const RoadFormat& f, const std::vector<RoadPrintout>& printouts, bool lastScheduledOnly,
                                const std::function<void()>& beforePrinting) {
  formatTournament(f);
  if (HasFatalFailure()) return;
  enterEntries();
  if (f.letter == '8' || f.letter == 'U') enterOnTeamScreen();
  const int played = format.rounds - (lastScheduledOnly ? 1 : 0);
  for (int r = 1; r <= played && !HasFatalFailure(); ++r) playRound(r);
  for (int d = 1; d <= format.divisions && lastScheduledOnly && !HasFatalFailure(); ++d)
    scheduleRound(d, format.rounds);
  if (beforePrinting) beforePrinting();
  if (HasFatalFailure()) return;
  for (const RoadPrintout& p : printouts) printPrintout(p);
}

void RoadFixture::enterOnTeamScreen() {
  // The teams of a division in entry order: two by two a four-person team,
  // the first locked on the affirmative, the second on the negative, each
  // the other's partner; in turn in pods 1 to 4.
  const bool fourPerson = format.letter == '8';
  KalvScreen* s = openFromMenu("menu3b");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  for (int division = 1; division <= format.divisions; ++division) {
    std::vector<const RoadTeam*> in;
    for (const RoadTeam& team : teams)
      if (team.division == division) in.push_back(&team);
    ASSERT_EQ(in.size() % 2, 0u) << "division " << division;
    for (std::size_t k = 0; k < in.size(); ++k) {
      const RoadTeam& team = *in[k];
      d.fill("txtSearch", QString::number(team.number));
      d.click("cmdSearch");
      ASSERT_EQ(d.text("txtTeamNum").toInt(), team.number);
      if (fourPerson) {
        d.click(k % 2 == 0 ? "optLock(0)" : "optLock(1)");
        d.fill("txtOtherNum", QString::number(in[k ^ 1]->number));
      } else {
        d.fill("txtRating", QString::number(k % 4 + 1));
      }
      d.click("cmdSAVE");
    }
  }
  leaveToMenu(s);
  for (const RoadTeam& team : teams) {
    if (fourPerson) {
      EXPECT_NE(t.FourPersonLock[team.number], 0) << team.name;
      EXPECT_NE(t.PartnerTeam[team.number], 0) << team.name;
    } else {
      EXPECT_NE(t.TeamRating[team.number], 0) << team.name;
    }
  }
  expectClean(CheckFreshLoad(t), "after the contestant screen");
}

void RoadFixture::placeOnNinePointDisplay(KalvScreen* s) {
  // The judges by the smallest difference of the two teams' ratings, then
  // the rooms, as the tab room does on the display; in the last round the
  // display is printed as it stands, each team with its record.
  s->onActivated();
  click(s, "cmdPlace3");
  flush();
  click(s, "cmdRooms");
  flush();
  if (t.CurrentRound == format.rounds) {
    SCOPED_TRACE("printout: 1-9 judge placement display");
    const std::size_t runs = printers.runs.size();
    click(s, "Command5");
    flush();
    EXPECT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
    const std::string printed = RoadPrintedText(printers.last());
    EXPECT_NE(printed.find("Assign Judges for a 1-9 Mutual Preference System|"), std::string::npos) << printed;
    for (int team : RoadActiveTeams(t))
      if (t.DebateSide(team, t.CurrentRound) == 1) {
        const int wins = t.BallotDecision(team, 1, 1) == 1 ? 1 : 0;
        const std::string line = std::to_string(wins) + "-" + std::to_string(1 - wins) + " " + Trim(t.TeamCode[team]);
        EXPECT_NE(printed.find(line), std::string::npos) << line << " in " << printed.substr(0, 600);
      }
  }
  leaveToMenu(s);
}

void RoadFixture::enterHiredJudges() {
  // The screen opens on a new judge: a hired judge of no school, for three
  // rounds. Then judge 02 of Alder High takes two rounds for hire besides
  // the school's six.
  KalvScreen* s = openFromMenu("menu3c");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  const int hired = d.text("txtJudgeNum").toInt();
  ASSERT_GT(hired, format.schools * format.judgesPerSchool);
  d.fill("txtJudgeName", "Hired, Hana");
  d.fill("txtPrelimHired", "3");
  d.click("radHired(0)");
  d.click("cmdSAVE");
  d.fill("txtSearch", "2");
  d.click("cmdSearch");
  ASSERT_EQ(d.text("txtJudgeNum").toInt(), 2);
  d.fill("txtPrelimHired", "2");
  d.click("cmdSAVE");
  leaveToMenu(s);
  EXPECT_EQ(Trim(t.JudgeName[hired]), "Hired, Hana");
  EXPECT_EQ(t.JudgeCommitment(hired, 2), 3);
  EXPECT_EQ(t.JudgeHired[hired], 1);
  EXPECT_EQ(t.JudgeCommitment(2, 1), 6);
  EXPECT_EQ(t.JudgeCommitment(2, 2), 2);
  expectClean(CheckFreshLoad(t), "after the judge screen");
}

void RoadFixture::enterSweepstakesValues(const std::vector<int>& values) {
  KalvScreen* s = openFromMenu("menu1m");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  for (std::size_t k = 0; k < values.size(); ++k) d.fill("txtD1S_" + std::to_string(k), QString::number(values[k]));
  leaveToMenu(s);
  for (std::size_t k = 0; k < values.size(); ++k)
    EXPECT_EQ(ValInt(Field(t.TournLines[31], 3 * static_cast<int>(k) + 1, 3)), values[k]) << "value " << k + 1;
}

namespace {

using RoadFormats = RoadFixture;

// A short run of one division of fourteen schools: `rounds` rounds of the
// plan, every one preset.
RoadFormat RoadShortFormat(char letter, int rounds, char judgeSystem = '0') {
  RoadFormat f;
  f.letter = letter;
  f.plan = std::string(static_cast<std::size_t>(rounds), 'P');
  f.judgeSystem = judgeSystem;
  f.tieBreaks = "WHPRDOJXHPRDOJYX";
  f.rounds = rounds;
  f.divisions = 1;
  f.schools = 14;
  f.rooms = 25;
  return f;
}

// A one-round run judged by panels of three: five judges a school, enough
// for every debate's panel.
RoadFormat RoadPanelFormat(char letter) {
  RoadFormat f = RoadShortFormat(letter, 1);
  f.prelimJudges = 3;
  f.judgesPerSchool = 5;
  return f;
}

TEST_F(RoadFormats, NdtTournamentOnTheNinePointScale) {
  // Judge placement hands each round over to the 1-9 display, which places
  // the judges and rooms and prints itself in the last round; the NDT forms
  // and the evidence storage notice.
  playFormatRun(RoadShortFormat('5', 2, '3'),
                {
                    {"1-9 preference sheets", "menu3f", "", "Command1", "Judge 01"},
                    {"NDT ballots", "menuPAB", "", "cmdProceed", "Ann "},
                    {"NDT judge selection sheets", "menu2c3", "", "Command1", "Judge 01"},
                    {"NDT judge conflict forms", "menu2c4", "", "cmdProceed", "Team 01 Alder"},
                    {"NDT ballot labels", "menu5i", "", "cmdProceed", "Open -- Rd 2"},
                    {"NDT tab room schedule", "menu5l1", "", "cmdProceed", "1-0 Team"},
                    {"NDT tournament schedule", "menu5l2", "", "cmdProceed", "RD 2 "},
                    {"NDT schedule display", "menu5f", "", "Command5", ""},
                    {"NDT packet results", "menu6a", "", "cmdProceed", "Team 01 Alder"},
                    {"NDT judge report", "menu6d", "", "cmdProceed", "Judge 01"},
                    {"evidence storage notice", "menu6a", "", "txtDoNotify", "Hall B|Team 01 Alder", "", "",
                     "txtWhichNight=Friday;txtInstructions=Leave your tubs by the door.;txtRound=2;txtBuilding0=1;"
                     "txtRoom0=Hall A;txtBuilding1=2;txtRoom1=Hall B"},
                });
}

TEST_F(RoadFormats, FourPersonTournamentAndTheLeagueBallots) {
  // The four-person lists, and the league ballot forms of the prelim ballot
  // screen, which any format can print.
  playFormatRun(RoadShortFormat('8', 2),
                {
                    {"four-person teams in order", "menu6b", "", "cmdProceed", "Team 01 Alder -- Team 02 Birch"},
                    {"speakers in order with the sides", "menu6c", "", "cmdProceed", "Negative Speakers in Order|H/L"},
                    {"four-person registration sheets", "menu2a2", "", "cmdAll", "(Aff-"},
                    {"packet results", "menu6a", "", "cmdProceed", "Team 01 Alder"},
                    {"UIL ballots", "menuPAB", "", "cmdProceed", "Affirmative: Team ", "", "chkUIL"},
                    {"blank ballot", "menuPAB", "", "Command5", "ROAD INVITATIONAL"},
                    {"blank UIL ballot", "menuPAB", "", "Command3", "University Interscholastic League"},
                    {"public forum ballots", "menuPAB", "", "Command4", " vs. Team "},
                    {"LD ballots, letter size", "menuPAB", "", "Command6", "Affirmative: Team "},
                    {"LD ballots, legal size", "menuPAB", "", "Command7", "Affirmative: Team "},
                    {"Corvane public forum ballots", "menuPAB", "", "Command8", " vs. Team "},
                });
}

TEST_F(RoadFormats, KarlPopperBallots) {
  // Three speakers a team, on the proposition and the opposition: the
  // panels filled on the display board, each judge's ballot typed on the
  // three-speaker ballot screen (each side's speakers with the reply), then
  // the results of the three-speaker standings.
  playFormatRun(
      RoadPanelFormat('K'),
      {
          {"three-speaker ballots", "menuPAB", "", "cmdProceed", "Summary Speech Points"},
          {"Karl Popper ballot labels", "menu5i", "", "cmdProceed", "Open -- Rd 1"},
          {"Karl Popper preset rounds", "menu5j", "", "cmdProceed", "PRO vs."},
          {"Karl Popper tab room schedule", "menu5l1", "", "cmdProceed", "PROPOSITION|OPPOSITION|ROOM|JUDGES|Team"},
          {"Karl Popper tournament schedule", "menu5l2", "", "cmdProceed", "GOVERNMENT|OPPOSITION|ROOM|JUDGES|Team"},
          {"Karl Popper packet results", "menu6a", "", "cmdProceed", "|1-0|  -95.00|   95.00|  -28.00|   28.00|"},
          {"three-speaker team order", "menu6b", "", "cmdProceed", ")|1|-95|95|"},
          {"three-speaker speakers in order", "menu6c", "", "cmdProceed", "|Cal 01 (Team 01 Alder)|-24|24|"},
      });
}

TEST_F(RoadFormats, NcflSweepstakes) {
  // Three judges a prelim debate, their ballots typed one by one on the
  // panel ballot screen; the sweepstakes count each ballot of the first
  // four rounds.
  // Five points a ballot won, two a ballot lost; of the values only "Max
  // teams" counts: a school's best two teams.
  playFormatRun(RoadPanelFormat('3'),
                {{"NCFL sweepstakes", "menu6e", "", "cmdProceed",
                  "| 30|Fir High| 15|Team 14 Fir|Open|3-0| 15|Team 17 Fir|Open|3-0| 15|Team 18 Fir|Open|3-0|"}},
                false, [this] {
                  enterSweepstakesValues({12, 8, 6, 4, 2, 1, 3, 2, 1, 1, 2});
                });
}

TEST_F(RoadFormats, CedaTournamentAndHiredJudges) {
  // The CEDA report of a CEDA tournament counts every prelim round; the
  // judge cards of the judges who judge for hire.
  playFormatRun(RoadShortFormat('2', 1),
                {
                    {"CEDA report of a CEDA tournament", "menu6f2", "", "cmdProceed",
                     "| 2|Alder High| 1| 1| 0|Team 01 Alder 1-0 |"},
                    {"judge cards of extra-round judges", "menu2c2", "", "cmdExtra", "Judge 02"},
                    {"judge cards of hired judges", "menu2c2", "", "cmdHired", "Hired, Hana"},
                },
                false, [this] { enterHiredJudges(); });
  // The extra-round cards leave out the hired judge of no school.
  ASSERT_GE(printers.runs.size(), 2u);
  const std::string extra = RoadPrintedText(*printers.runs[printers.runs.size() - 2]);
  EXPECT_EQ(extra.find("Hired, Hana"), std::string::npos) << extra.substr(0, 800);
}

TEST_F(RoadFormats, ThreePersonTeams) {
  // Three speakers a team, typed on the tabular page: the lists and cards
  // name the third, and the round's ballots are of three speakers.
  playFormatRun(RoadShortFormat('P', 1),
                {
                    {"three-person contestant list", "menu2b1", "", "cmdPrintTab", "Cal 01"},
                    {"three-person team cards", "menu2b2", "", "cmdPrintAll", "Cal 01"},
                    {"three-person ballots", "menuPAB", "", "cmdProceed", "Cal "},
                    {"three-person packet results", "menu6a", "", "cmdProceed", "Cal 01"},
                },
                true);
}

TEST_F(RoadFormats, PodTeamOrder) {
  // The standings of each pod, the pods typed as the teams' ratings.
  playFormatRun(RoadShortFormat('U', 1), {{"pod standings", "menu6b", "", "cmdProceed",
                                           "Team Order for Pod 2|WINS|H/L|PTS|RKS|D H/L|OppWn|J VAR|RND|1. Team"}});
}

TEST_F(RoadFormats, PropositionAndGovernmentSides) {
  // Format "6" names the first side the proposition on the schedules and
  // the government in the side report.
  playFormatRun(RoadShortFormat('6', 1),
                {{"proposition schedule", "menu5l2", "", "cmdProceed", "PROPOSITION|"},
                 {"proposition tab room schedule", "menu5l1", "", "cmdProceed", "PROPOSITION|"},
                 {"proposition preset rounds", "menu5j", "", "cmdProceed", "PRO vs."},
                 {"proposition packet results", "menu6a", "", "cmdProceed", "|Pro|"},
                 {"government side report", "menu6d", "", "cmdSideReport", "Percent of Government Wins"}});
}

}  // namespace
}  // namespace kalv::test
