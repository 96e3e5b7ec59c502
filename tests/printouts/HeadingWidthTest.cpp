// Printed headings that carry a name: with every name as long as its field
// holds (a tournament name, place and dates of 40 characters, division,
// school, contestant and speaker names of 24, judge and room names of 16),
// each printout keeps every text within the printable width of its page.

#include <functional>
#include <ostream>
#include <string>

#include "PageBounds.h"
#include "RoundFixture.h"
#include "data/PageHeaders.h"
#include "elims/BracketPrint.h"
#include "elims/ElimPrintouts.h"
#include "entry/PrefPrintouts.h"
#include "printouts/BallotList.h"
#include "printouts/BallotPages.h"
#include "printouts/JudgeCardPrints.h"
#include "printouts/JudgeFormText.h"
#include "printouts/LeagueBallots.h"
#include "printouts/PresetReport.h"
#include "printouts/RegSheetPrints.h"
#include "printouts/RoomMoves.h"
#include "printouts/NotesPrint.h"
#include "printouts/RoundLabels.h"
#include "printouts/SelectionSheets.h"
#include "printouts/TeamCardPrints.h"
#include "printouts/TournSchedule.h"
#include "elims/EPrefPrint.h"
#include "results/CedaReport.h"
#include "results/JudgeReports.h"
#include "results/NdtRanking.h"
#include "results/Sweepstakes.h"

namespace kalv::test {

namespace {

// Prints a table of printouts from one tournament whose names fill their fields, and reports the
// texts with a name in them that run past the sides of the page. The fixture stores the names in
// the tournament lines, the arrays and the team file; a table entry then prepares what its
// printout needs and prints to a recording printer. The test keeps the recorded texts that carry
// one of these names and hands them to the bounds check. The constants serve both as data and as
// search keys, so a changed name is still found.
const char* const kTournament = "Lexington Winter Invitational Tournament";
const char* const kPlace = "Cambridge, Massachusetts, Science Center";
const char* const kDates = "Friday through Sunday, February 16 to 18";
const char* const kDivision = "Lincoln Douglas Advanced";
const char* const kSchool = "Thomas Jefferson Science";
const char* const kJudge = "Worthington, Ann";
const char* const kRoom = "Science Hall 204";
// 21 characters, not 24: SetUp() adds " A" and a letter, giving "Montgomery Bell Acad. AB" for
// team 1 up to "AI" for team 8. The search for this stem matches all eight.
const char* const kTeam = "Montgomery Bell Acad.";
const char* const kSpeaker = "Alexandra Worthington-Li";

// Whether a printed text carries one of the names, in any case.
bool CarriesAName(const std::string& text) {
  // Both sides are put in capitals, so a heading printed in capitals still matches. The name must
  // appear whole; a shortened one does not count.
  const std::string upper = UCase(text);
  for (const char* name : {kTournament, kPlace, kDates, kDivision, kSchool, kJudge, kRoom, kTeam, kSpeaker})
    if (upper.find(UCase(name)) != std::string::npos) return true;
  return false;
}

// The name serves twice: as the end of the test's name and, through PrintTo, as the readable form
// of the parameter in failure messages.
struct Heading {
  const char* what;
  std::function<void(Tournament&, Printer&)> print;
  friend void PrintTo(const Heading& h, std::ostream* os) { *os << h.what; }
};

// Four divisions with full-width names; in each of them, round 1, a debate
// of two contestants of full-width names and speakers, of a school of a
// full-width name, with a full-width judge in a full-width room.
struct HeadingWidth : RoundFixture, ::testing::WithParamInterface<Heading> {
  void SetUp() override {
    RoundFixture::SetUp();
    setFormat('1', 4, 1);
    StoreTournLine(t, 1, kTournament);
    StoreTournLine(t, 2, kPlace);
    StoreTournLine(t, 3, kDates);
    for (int d = 1; d <= 4; ++d) StoreTournLine(t, 3 + d, kDivision);
    t.SchoolName[1] = kSchool;
    t.SchoolRegion[1] = 9;
    t.MaxSchool = 1;
    t.CurrentRound = 1;
    for (int d = 1; d <= 4; ++d) {
      // Division 1 gets teams 1 and 2, division 4 teams 7 and 8, so no team sits in two debates.
      const int a = 2 * d - 1, n = 2 * d;
      for (int team : {a, n}) {
        addTeam(team, kTeam + std::string(" A") + static_cast<char>('A' + team), d, 401);
        if (team > t.MaxTeam) t.MaxTeam = static_cast<Int>(team);
        t.TeamCode[team] = "MonBelAc";
        // The record is positional: name 24, code 8, two speakers of 24 each, then the last six
        // characters. The speakers are written without padding, so a name of another length would
        // shift everything after it.
        openData(t, kTeamFile)
            .write(team, Left(t.TeamName[team], 24) + Left(t.TeamCode[team], 8) + kSpeaker +
                             "Benjamin Alexander-Smith   401");
        t.Speaker3Name[team] = "Christopher Wellington-J";
      }
      judge(d, kJudge);
      t.JudgeSchool[d] = 401;
      t.JudgeRating[d] = 1;
      for (int k = 1; k <= 4; ++k) t.DivisionEligibility(d, k) = 1;
      room(d, kRoom);
      debate(a, n, d, 0, d);
    }
    t.CurrentDivision = 2;
  }
};

TEST_P(HeadingWidth, StaysWithinThePrintableWidth) {
  std::shared_ptr<PrintRecord> record;
  {
    // The inner block destroys the printer before the texts are read; the shared pointer keeps the
    // record alive.
    auto printer = MakeRecordingPrinter(&record);
    GetParam().print(t, *printer);
  }
  PrintRecord named;
  named.pages = record->pages;
  for (const PrintedText& x : record->texts)
    if (CarriesAName(x.text)) named.texts.push_back(x);
  // Without this, a printout that selected nothing, or printed no full name, would pass with
  // nothing checked.
  ASSERT_FALSE(named.texts.empty());
  for (const std::string& problem : PastTheSides(named)) ADD_FAILURE() << problem;
}

// An entry must do its own preparation, such as building a list, before it prints. It runs on its
// own fixture and cannot rely on an earlier entry.
const Heading kHeadings[] = {
    {"PageHeader",
     [](Tournament& t, Printer& p) {
       t.ScratchTexts[14] = "24";
       t.ScratchTexts[4] = std::string("Standings of ") + kDivision;
       PrintPageHeader(t, p);
     }},
    {"SmallPageHeader",
     [](Tournament& t, Printer& p) {
       t.ScratchTexts[14] = "24";
       // The same function prints both page headers; this code in ListCursor is what asks for the
       // small one.
       t.ListCursor = kSmallHeaderCode;
       PrintPageHeader(t, p);
     }},
    {"SchedulePageHeader",
     [](Tournament& t, Printer& p) {
       t.ScratchTexts[4] = "9:30 a.m. in the Auditorium";
       PrintSchedulePageHeader(t, p);
     }},
    {"ElimTops", [](Tournament& t, Printer& p) { elims::PrintElimTops(t, p); }},
    {"FormTitle", [](Tournament& t, Printer& p) { PrintRoomMoves(t, p, 1, false, MoveOrder::ToRoom, false); }},
    {"PrefSheetHeading", [](Tournament& t, Printer& p) { PrintSheetHeading(t, p, "Judge Preference Sheet"); }},
    {"Ballots",
     [](Tournament& t, Printer& p) {
       BuildBallotList(t, 2, false);
       PrintFullBallots(t, p, BallotOptions{}, BallotSources{});
     }},
    {"BlankBallot", [](Tournament& t, Printer& p) { PrintBlankBallot(t, p, BallotOptions{}); }},
    {"LDBallots",
     [](Tournament& t, Printer& p) {
       BuildBallotList(t, 2, false);
       PrintLDBallots(t, p, BallotOptions{}, PaperSize::Letter);
     }},
    {"ForumBallots",
     [](Tournament& t, Printer& p) {
       BuildBallotList(t, 2, false);
       BallotSources src;
       PrintForumBallots(t, p, BallotOptions{}, src);
     }},
    {"TournamentSchedule",
     [](Tournament& t, Printer& p) {
       BuildScheduleList(t, ScheduleArrange::Team);
       PrintTournamentSchedule(t, p, TournScheduleOptions{}, 1);
     }},
    {"PresetReport", [](Tournament& t, Printer& p) { PrintPresetReport(t, p, PresetReportOptions{}); }},
    {"TeamCards", [](Tournament& t, Printer& p) { PrintTeamCards(t, p, TeamCardOptions{}); }},
    {"ThreeSpeakerTeamCards",
     [](Tournament& t, Printer& p) {
       StoreTournLine(t, 8, " 14P");
       PrintTeamCards(t, p, TeamCardOptions{});
     }},
    {"JudgeCards", [](Tournament& t, Printer& p) { PrintJudgeCards(t, p, JudgeCardOptions{}); }},
    {"Labels",
     [](Tournament& t, Printer& p) {
       BuildLabelList(t, 0, false);
       PrintBallotLabels(t, p, LabelPrint{});
     }},
    {"Bracket", [](Tournament& t, Printer& p) { elims::PrintElimBracket(t, p, 2); }},
    {"ElimRatingSheet", [](Tournament& t, Printer& p) { PrintElimRatingSheet(t, p); }},
    {"JudgeReport", [](Tournament& t, Printer& p) { results::PrintJudgeReport(t, p, 0, false); }},
    {"SweepstakesReport",
     [](Tournament& t, Printer& p) { results::PrintSweepstakesReport(t, p, results::ComputeSweepstakes(t)); }},
    {"NdtReport",
     [](Tournament& t, Printer& p) {
       results::NdtInputs in;
       in.ndt.fill(true);
       results::PrintNDTReport(t, p, in);
     }},
    {"CedaReport",
     [](Tournament& t, Printer& p) {
       results::CedaInputs in;
       in.sanctioned.fill(true);
       results::PrintCEDAReport(t, p, in);
     }},
    {"NdtSelectionSheets",
     [](Tournament& t, Printer& p) {
       SelectionSheetEditor e(t);
       PrintNDTSelectionSheets(e, p);
     }},
    {"TeamNotes",
     [](Tournament& t, Printer& p) {
       NotesOptions o;
       // A fixed time keeps the printed text, and so its width, the same on whatever day the test
       // runs.
       o.now = QDateTime(QDate(2024, 2, 16), QTime(8, 0));
       PrintNotes(t, p, NotesKind::Teams, o);
     }},
    {"RegistrationSheets",
     [](Tournament& t, Printer& p) {
       RegSheetOptions o;
       o.now = QDateTime(QDate(2024, 2, 16), QTime(8, 0));
       PrintRegistrationSheets(t, p, o);
     }},
};

// The entry's name becomes the end of the test name, so it must be unique in the table and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryPrintout, HeadingWidth, ::testing::ValuesIn(kHeadings),
                         [](const ::testing::TestParamInfo<Heading>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace kalv::test
