// The rows of the elimination rounds: the bracket editor, the results and
// panel screens left, the judge pool of a time block, the sides the
// schedule decides, the elimination preference sheets and the quads round.

#include <QPlainTextEdit>

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/print/Printer.h"
#include "data/print/PrinterSource.h"
#include "data/print/RecordingBackend.h"
#include "elims/BracketEditor.h"
#include "elims/EPrefImport.h"
#include "elims/EPrefSheets.h"
#include "elims/ElimPanelPool.h"
#include "elims/QuadsBallot.h"
#include "elims/QuadsRound.h"
#include "elims/QuadsTriples.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "elims/screens/frm7Results.h"

namespace kalv::test {
namespace {

// A decision of a debate of division 1's level `level`, and the winner it
// moves into the sides of the level after.
Names DecidedElim(int level, int debate) {
  return {ElimDebates(level, 1, debate), ElimDebates(level - 1, 1, 0, {"ElimTeam"})};
}

TEST_F(SaveTable, TheEliminationsSaveAsOne) {
  // Division 1 plays a quads round 9: debate 1 between positions 1 and 128
  // (Team 1 and Team 2), debate 2 between 2 and 127 (Team 3 and Team 4).
  auto quads = [&] {
    storeLine(10, "PPPPHHHHQ PPPLLL");
    t.CurrentDivision = 1;
    t.QuadsDivision = 1;
    const int seats[4][3] = {{1, 1, 1}, {128, 2, 2}, {2, 3, 1}, {127, 4, 2}};
    for (const auto& s : seats) {
      t.Opponent(s[0], kQuadsRound) = static_cast<Int>(s[1]);
      t.DebateSide(s[0], kQuadsRound) = static_cast<Int>(s[2]);
      SaveTeamResults(t, s[0]);
    }
    for (int j = 1; j <= 10; ++j) t.PrelimAvailability(j, kQuadsRound) = 1;
    for (int r = 1; r <= 8; ++r) t.RoomPrelimAvailability(r, kQuadsRound) = 1;
  };
  elims::QuadsBallotView view;
  auto quadsBallot = [&] {
    quads();
    view = elims::SelectQuadsDebate(t, 1);
  };
  std::unique_ptr<EPrefEditor> sheet;
  auto epref = [&] {
    sheet = std::make_unique<EPrefEditor>(t, EPrefScale::SixRating);
    sheet->activated();
    sheet->search = "3";
    sheet->searchForTeam();
  };
  const std::string returned = folder.file("returned.txt");
  // The results screen on a quarterfinal (Team 4 and Team 5), or on the
  // first triple octafinal (Team 1 and Team 8); each entry is one save.
  auto shown = [&] { return static_cast<frm7Results*>(screens->find("frm7Results")); };
  auto results = [&](int level) {
    return [&, level] {
      t.CurrentDivision = 1;
      t.CurrentElimRound = static_cast<Int>(level);
      if (level == 6) {
        storeLine(13, "T");
        t.ElimTeam(6, 1, 1, 1) = 1;
        t.ElimTeam(6, 1, 1, 2) = 8;
        SaveOneElimDebate(t, 6, 1, 1);
      }
      open("frm7Results");
      shown()->SelectRow(level == 6 ? 0 : 1);
    };
  };
  // The schedule screen of division 1's quarterfinals, opened from the
  // judge screen of the rest, a message typed.
  auto elimSchedule = [&](bool flighted) {
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    t.ScreenOption = 1;
    t.ElimPrintDoubleFlight = flighted ? 1 : 0;
    KalvScreen* s = open("frmElimSchedPrint");
    child<QPlainTextEdit>(s, "txtSchedBottom")->setPlainText("Lunch in the cafeteria");
  };
  run({
      {"an elimination vote entered", results(3), [&] { shown()->Vote(1, 0); }, DecidedElim(3, 2)},
      {"a triple-octafinal vote entered", results(6), [&] { shown()->Vote(2, 1); }, DecidedElim(6, 1)},
      {"an elimination vote erased",
       [&] {
         results(3)();
         shown()->Vote(1, 1);
       },
       [&] { shown()->EraseVote(1); }, DecidedElim(3, 2)},
      {"an elimination team advancing without debating", results(3), [&] { shown()->Advance(2); }, DecidedElim(3, 2)},
      {"an elimination debate's sides reversed", results(3), [&] { shown()->Reverse(); }, {ElimDebates(3, 1, 2)}},
      {"an elimination judge typed",
       results(3),
       [&] {
         type("txtJudNum1", "5");
         shown()->JudgeTyped(2);
         shown()->DecideTypedNumber();
       },
       {ElimDebates(3, 1, 2, {"ElimJudge"})}},
      // Judge 9 hears quarterfinal 3, held at the same time: typed whole, he
      // leaves it in the same save.
      {"an elimination judge typed who leaves another debate",
       results(3),
       [&] {
         type("txtJudNum1", "9");
         shown()->JudgeTyped(2, Qt::Key_Return);
       },
       {ElimDebates(3, 1, 2, {"ElimJudge"}), ElimDebates(3, 1, 3, {"ElimJudge"})}},
      // The same judge typed without Enter: the number waits until the box is
      // left, and he leaves quarterfinal 3 in the one save of the leaving.
      {"an elimination judge typed and the box left, who leaves another debate",
       results(3),
       [&] {
         type("txtJudNum1", "9");
         shown()->JudgeTyped(2);
         shown()->DecideTypedNumber();
       },
       {ElimDebates(3, 1, 2, {"ElimJudge"}), ElimDebates(3, 1, 3, {"ElimJudge"})}},
      {"an elimination room typed",
       results(3),
       [&] {
         type("txtRoomNum", "7");
         shown()->RoomTyped(Qt::Key_Return);
       },
       {ElimDebates(3, 1, 2, {"ElimRoom"})}},
      {"the bracket editor's seeds saved",
       nullptr,
       [&] {
         answer({true});
         elims::StoreLevelSeeds(t, dialogs, 3, 1, {"", "1", "2", "3", "4", "5", "6", "7", "9"});
       },
       {ElimDebates(3, 1)}},
      {"the elimination results screen left",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
         open("frm7Results");
         t.ElimVote(3, 1, 1, 1) = 1;
         t.ElimVote(3, 1, 2, 1) = 2;
       },
       [&] { screens->find("frm7Results")->returnToMenu(); },
       {ElimDebates(3, 1), ElimDebates(2, 1, 0, {"ElimTeam"})},
       "",
       false,
       false,
       true},
      {"an elimination panel screen left",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
         open("frm7SchedJudgesRest");
         t.ElimJudge(3, 1, 1, 2) = 9;
         t.ElimJudge(3, 1, 4, 2) = 10;
       },
       [&] { screens->find("frm7SchedJudgesRest")->returnToMenu(); },
       {ElimDebates(3, 1, 0, {"ElimJudge"})},
       "",
       false,
       false,
       true},
      {"the triple octafinal rooms left",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentElimRound = 6;
         t.ElimTeam(6, 1, 1, 1) = 1;
         t.ElimTeam(6, 1, 1, 2) = 8;
         SaveOneElimDebate(t, 6, 1, 1);
         ScreenDriver(open("frm7TripRooms")).type("txtRoomNum_0", "5");
       },
       [&] { screens->find("frm7TripRooms")->otherScreenActivated(); },
       {ElimDebates(6, 1, 0, {"ElimRoom"})},
       "",
       false,
       false,
       true},
      {"a judge clicked in an elimination pool",
       nullptr,
       [&] { ToggleElimAvailability(t, 3, 2); },
       {JudgeEntries(3, {"ElimAvailability"})}},
      {"every judge taken out of an elimination pool",
       nullptr,
       [&] { SetElimAvailabilityOfAll(t, 2, false); },
       {EveryEntrant(TablePart::Of::Judge, {"ElimAvailability"})}},
      {"the sides of the elimination schedule decided",
       [&] {
         storeLine(17, "2");
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
       },
       [&] {
         Printer p(std::make_unique<RecordingBackend>());
         PrintElimScheduleJob(t, p, ElimSchedJob{}, ElimSchedOptions{});
       },
       {ElimDebates(3, 1)}},
      // One press: the sides the schedule decides, its text copy and the
      // message typed (files of their own), after the pages.
      {"the elimination schedule printed from its screen",
       [&] {
         storeLine(17, "2");
         elimSchedule(false);
       },
       [&] {
         RecordingPrinters printers;
         click("cmdProceed");
       },
       {ElimDebates(3, 1), DataFile(kSchedBPFile.name), DataFile("SchedD1")}},
      // Flighted: debates 1 and 2 share a room (flights A and B). The teams
      // flip for their sides, so the sides of debate 3, stored before and
      // set again, are no longer decided.
      {"the flighted elimination schedule printed from its screen",
       [&] {
         t.ElimRoom(3, 1, 2) = 1;
         t.ElimSideFlag(3, 1, 3) = 1;
         SaveOneElimDebate(t, 3, 1, 2);
         SaveOneElimDebate(t, 3, 1, 3);
         elimSchedule(true);
       },
       [&] {
         RecordingPrinters printers;
         click("cmdProceed");
       },
       {ElimDebates(3, 1), DataFile(kSchedBPFile.name), DataFile("SchedD1")}},
      {"an elimination preference sheet saved",
       [&] {
         epref();
         sheet->rateText[0] = "6";
         sheet->keyReleasedInRow(0, '6');
       },
       [&] { sheet->leave(); },
       {PrefRows({"TeamJudgeElimPref"}, 3)}},
      {"an elimination preference file imported",
       [&] {
         epref();
         putFile(returned, "401 Team 1\r\n001 2\r\n002 3\r\n402 Team 2\r\n006 6\r\nZZZ\r\n");
       },
       [&] {
         dialogs.files = {returned};
         ImportElimRatings(*sheet, dialogs);
       },
       {PrefRows({"TeamJudgeElimPref"}, 1), PrefRows({"TeamJudgeElimPref"}, 2)}},
      {"the quads bracket set",
       [&] { storeLine(10, "PPPPHHHHQ PPPLLL"); },
       [&] { elims::AutoSetQuadsBracket(t, 1, "2", "0"); },
       {QuadsRound()}},
      {"quads seeds typed",
       quads,
       [&] {
         elims::SaveTypedQuadsSeeds(t, {{"3", "5"}, {"126", "6"}, {"128", "8"}});
       },
       {QuadsRound()}},
      {"the quads judges placed", quads, [&] { elims::AutoQuadsJudges(t); }, {QuadsRound(kJudgeTables)}},
      {"the quads rooms placed", quads, [&] { elims::AutoQuadsRooms(t); }, {QuadsRound(kPlaceTables)}},
      {"a quads judge placed, leaving another debate",
       [&] {
         quads();
         t.BallotJudge(2, kQuadsRound, 1) = t.BallotJudge(127, kQuadsRound, 1) = 7;
         SaveQuadsDebate(t, 2);
       },
       [&] { elims::PlaceQuadsJudge(t, 1, 7); },
       {QuadsRound(kJudgeTables)}},
      {"a quads judge removed",
       [&] {
         quads();
         elims::PlaceQuadsJudge(t, 1, 7);
       },
       [&] { elims::RemoveQuadsJudge(t, 1, 1); },
       {QuadsRound(kJudgeTables)}},
      {"a quads room", quads, [&] { elims::AssignQuadsRoom(t, 1, 5); }, {QuadsRound(kPlaceTables)}},
      {"a quads decision",
       quadsBallot,
       [&] { elims::RecordQuadsDecision(t, view, 1, 1); },
       {QuadsRound(kResultTables)}},
      {"a quads ballot's judge typed",
       quadsBallot,
       [&] { elims::TypeQuadsJudge(t, view, 1, 8); },
       {QuadsRound(kJudgeTables)}},
      {"a quads debate's sides reversed", quadsBallot, [&] { elims::ReverseQuadsSides(t, view); }, {QuadsRound()}},
      {"the triple octafinals set from the quads",
       [&] {
         quadsBallot();
         elims::RecordQuadsDecision(t, view, 1, 1);
       },
       [&] { elims::SetTripleOctafinalBracket(t, 1); },
       // Every elimination debate of the division erased, the winners written into its triple octafinals.
       {ElimDebates(0, 1)}},
  });
}

}  // namespace
}  // namespace kalv::test
