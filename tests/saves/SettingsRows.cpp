// The rows of the settings: the setup screens, and what the printout and
// report screens keep in the data folder (label and packet offsets, the
// ballot instruction, the schedule message, sheet requirements, the IQT
// host lines), the pull-up flags of the tab-room check and the seeding of
// the elimination bracket.

#include <QLineEdit>

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "data/print/Printer.h"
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
  run({
      {"the setup lines of a screen", nullptr,
       [&] {
         StoreSettingLines(t, {{1, "Renamed Invitational"}, {8, " 132"}, {9, "YY    1132 Y    3041"}, {35, " 9"}});
       }},
      {"the first setup screen left for the menu", nullptr,
       [&] {
         KalvScreen* s = open("frmSetup1");
         child<QLineEdit>(s, "txtTName_0")->setText("Renamed Invitational");
         child<QLineEdit>(s, "txtDName_1")->setText("Varsity");
         s->returnToMenu();
       }},
      {"the ballot labels' position", nullptr,
       [&] {
         SaveLabelPosition(t, {3, 7});
       }},
      {"the packets' print format", nullptr,
       [&] {
         results::SavePacketPrintFormat(t, {4, 6});
       }},
      {"the ballot instruction", nullptr, [&] { StoreInstructionText(t, "Sign the ballot."); }},
      {"the schedule message", nullptr, [&] { StoreScheduleMessage(t, "Lunch in the cafeteria"); }},
      {"a selection sheet's requirements", nullptr,
       [&] {
         SelectionSheetEditor e(t);
         t.CurrentDivision = 1;
         e.user = {"6", "2", "2", "2", "2", "3"};
         e.cancel();
       }},
      {"the IQT host lines", nullptr,
       [&] {
         std::array<std::string, results::kIqtHostLines> lines;
         for (int k = 0; k < results::kIqtHostLines; ++k)
           lines[static_cast<std::size_t>(k)] = "Host line " + std::to_string(k);
         results::SaveIqtHostLines(t, lines);
       }},
      {"the pull-up check printed (its flags saved)",
       [&] {
         storeLine(10, "PLLLLL    PPPLLL");
         t.CurrentRound = 2;
       },
       [&] {
         Printer p(std::make_unique<RecordingBackend>());
         PrintPullUpCheck(t, p);
       }},
      {"the elimination bracket seeded",
       [&] {
         t.ThroughRound = 2;
         ComputeStandings(t);
       },
       [&] {
         results::SeedElimBracket(t, dialogs, {true, "proceed", 0});
       }},
  });
}

}  // namespace
}  // namespace kalv::test
