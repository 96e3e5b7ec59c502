// The rows of the settings: the setup screens, and what the printout and
// report screens keep in the data folder (label and packet offsets, the
// ballot instruction, the schedule message, sheet requirements, the IQT
// host lines), the pull-up flags of the tab-room check and the seeding of
// the elimination bracket.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "data/QuadsModel.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/print/Printer.h"
#include "data/print/PrinterSource.h"
#include "data/print/RecordingBackend.h"
#include "printouts/BallotList.h"
#include "printouts/RoundLabels.h"
#include "printouts/SelectionSheets.h"
#include "printouts/TabSchedule.h"
#include "printouts/TournSchedule.h"
#include "results/ElimSeeding.h"
#include "results/IqtReport.h"
#include "results/PacketPages.h"
#include "setup/SetupLines.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

TEST_F(SaveTable, TheSettingsSaveAsOne) {
  // Division 1 plays a quads round 9 whose lower positions 127 and 128 lie
  // beyond the highest contestant (12): Team 1 beat Team 2 and Team 4 beat
  // Team 3, each debate with a judge and a room.
  auto quads = [&] {
    storeLine(10, "PPPPHHHHQ PPPLLL");
    const int seats[4][3] = {{1, 1, 1}, {128, 2, 2}, {2, 3, 1}, {127, 4, 2}};
    for (const auto& s : seats) {
      const int p = s[0];
      t.Opponent(p, kQuadsRound) = static_cast<Int>(s[1]);
      t.DebateSide(p, kQuadsRound) = static_cast<Int>(s[2]);
      t.DebateRoom(p, kQuadsRound) = static_cast<Int>(QuadsUpperOf(p));
      t.BallotJudge(p, kQuadsRound, 1) = static_cast<Int>(6 + QuadsUpperOf(p));
      t.BallotDecision(p, kQuadsRound, 1) = static_cast<Int>(s[1] == 1 || s[1] == 4 ? 1 : 2);
      SaveTeamResults(t, p);
    }
  };
  // The elimination ballot screen of division 1's quarterfinals, opened from
  // the judge screen of the rest, an instruction typed and the labels moved.
  auto elimBallots = [&] {
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    t.ScreenFlag = 1;
    KalvScreen* s = open("frm7ElimBallotLabels");
    type("txtSchedBottom", "Sign the ballot.");
    child<QSlider>(s, "Slider1")->setValue(3);
  };
  // Kept in the last records of CITY.DAT.
  const Named hostLines{"the host lines", [](const TablePart& p, const Tournament&) {
                          return p.table == "SchoolCity" && p.a >= kMaxEntity + results::kIqtFirstHostRecord;
                        }};
  // The packet screen, its height moved.
  auto packets = [&] {
    KalvScreen* s = open("frm6PacketResults");
    child<QSlider>(s, "Slider1")->setValue(4);
  };
  run({
      {"the quads round's letter changed away, its positions beyond the highest contestant kept",
       quads,
       [&] {
         StoreSettingLines(t, {{10, "PPPPHHHHN PPPLLL"}});
       },
       {SettingLines({10})}},
      {"the quads round's letter set again, its positions beyond the highest contestant kept",
       [&] {
         quads();
         StoreSettingLines(t, {{10, "PPPPHHHHP PPPLLL"}});
       },
       [&] {
         StoreSettingLines(t, {{10, "PPPPHHHHQ PPPLLL"}});
       },
       {SettingLines({10})}},
      {"the setup lines of a screen",
       nullptr,
       [&] {
         StoreSettingLines(t, {{1, "Renamed Invitational"}, {8, " 132"}, {9, "YY    1132 Y    3041"}, {35, " 9"}});
       },
       {SettingLines({1, 8, 9, 35})}},
      {"the first setup screen left for the menu",
       nullptr,
       [&] {
         KalvScreen* s = open("frmSetup1");
         child<QLineEdit>(s, "txtTName_0")->setText("Renamed Invitational");
         child<QLineEdit>(s, "txtDName_1")->setText("Varsity");
         s->returnToMenu();
       },
       // The lines the screen holds: the name, place and dates, the division names and line 8.
       {SettingLines({1, 2, 3, 4, 5, 6, 7, 8})}},
      {"the ballot labels' position",
       nullptr,
       [&] {
         SaveLabelPosition(t, {3, 7});
       },
       {SettingLines({36})}},
      {"the packets' print format",
       nullptr,
       [&] {
         results::SavePacketPrintFormat(t, {4, 6});
       },
       {SettingLines({36})}},
      {"the ballot instruction",
       nullptr,
       [&] { StoreInstructionText(t, "Sign the ballot."); },
       // Record 400 of the judges' notes.
       {JudgeEntries(kMaxEntity, {"JudgeNotes"})}},
      // A file of its own, none of the tables.
      {"the schedule message",
       nullptr,
       [&] { StoreScheduleMessage(t, "Lunch in the cafeteria"); },
       {DataFile(kSchedBPFile.name)}},
      // After the pages, the message typed and the schedule's text copy.
      {"the tournament schedule printed from its screen",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentRound = 2;
         KalvScreen* s = open("frm5PrintTournSched");
         type("txtCopies", "1");
         child<QPlainTextEdit>(s, "txtSchedBottom")->setPlainText("Lunch in the cafeteria");
       },
       [&] {
         RecordingPrinters printers;
         click("cmdProceed");
       },
       {DataFile(kSchedBPFile.name), DataFile("SchedD1")}},
      // One press each: what the screen stores (the instruction typed, the
      // labels' or the packets' position, the host lines) in one save before
      // the pages, which its leaving does not make again.
      {"elimination ballots printed from their screen",
       elimBallots,
       [&] {
         RecordingPrinters printers;
         click("cmdBallots");
       },
       {JudgeEntries(kMaxEntity, {"JudgeNotes"}), SettingLines({36})}},
      {"the elimination ballot screen left by its return button",
       elimBallots,
       [&] { click("cmdMainMenu"); },
       {JudgeEntries(kMaxEntity, {"JudgeNotes"}), SettingLines({36})}},
      {"the IQT report printed from its screen",
       [&] {
         open("frm7IQTReport");
         type("txtAddress0", "Host High School");
       },
       [&] {
         RecordingPrinters printers;
         click("cmdPrintNames");
       },
       {hostLines}},
      {"the packet pages printed from their screen",
       packets,
       [&] {
         RecordingPrinters printers;
         click("cmdProceed");
       },
       {SettingLines({36})}},
      // The results' text copy and the packets' position.
      {"the results' disk copy written from the packet screen",
       packets,
       [&] { click("Command1"); },
       {SettingLines({36}), DataFile("ResultD1")}},
      {"a selection sheet's requirements",
       nullptr,
       [&] {
         SelectionSheetEditor e(t);
         t.CurrentDivision = 1;
         e.user = {"6", "2", "2", "2", "2", "3"};
         e.cancel();
       },
       // Division 1's line of sheet requirements.
       {SettingLines({37})}},
      {"the IQT host lines",
       nullptr,
       [&] {
         std::array<std::string, results::kIqtHostLines> lines;
         for (int k = 0; k < results::kIqtHostLines; ++k)
           lines[static_cast<std::size_t>(k)] = "Host line " + std::to_string(k);
         results::SaveIqtHostLines(t, lines);
       },
       {hostLines}},
      {"the pull-up check printed (its flags saved)",
       [&] {
         storeLine(10, "PLLLLL    PPPLLL");
         t.CurrentRound = 2;
       },
       [&] {
         Printer p(std::make_unique<RecordingBackend>());
         PrintPullUpCheck(t, p);
       },
       {AnyEntryOf({"PullFlag"})}},
      {"the elimination bracket seeded",
       [&] {
         t.ThroughRound = 2;
         ComputeStandings(t);
       },
       [&] {
         results::SeedElimBracket(t, dialogs, {true, "proceed", 0});
       },
       // Division 1's bracket, its first level seeded.
       {ElimDebates(0, 1)}},
  });
}

}  // namespace
}  // namespace kalv::test
