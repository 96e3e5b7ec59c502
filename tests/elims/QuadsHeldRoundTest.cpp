// Round 9 held by the quads, pressed on every screen of the prelim rounds:
// the schedule displays, the placement screens, the ballot screens and the
// print screens of a round. Each button or click either hands the round to
// the quads screens, or is refused with the quads' message (and prints
// nothing), or does nothing; a printout that reads no debate of the round
// still prints. In every case the quads' positions stay as they were, in
// memory and on disk.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "QuadsFixture.h"
#include "ScreenFixture.h"
#include "data/Settings.h"

namespace kalv::test {

namespace {

enum class Outcome { Refused, HandedOver, Nothing, Printed };

struct Press {
  const char* what;  // the case's name
  char format;       // the tournament format
  int judges;        // judges on a prelim debate
  char system;       // division 1's judge system
  const char* screen;
  int round;  // the round the screen opens on
  std::function<void(KalvScreen*)> press;
  Outcome outcome;
  const char* target = nullptr;  // the screen handed over to
  int division = 1;              // the division shown
};

void PrintTo(const Press& p, std::ostream* os) { *os << p.what; }

// Presses a button of the screen, or clicks a label of its first row.
std::function<void(KalvScreen*)> Click(const char* name) {
  return [name](KalvScreen* s) { click(s, name); };
}
// Double-clicks a label of the first row.
std::function<void(KalvScreen*)> DoubleClick(const char* name) {
  return [name](KalvScreen* s) { QTest::mouseDClick(child<QLabel>(s, name), Qt::LeftButton); };
}
// Chooses round 9 in the screen's round frame.
void ChooseRoundNine(KalvScreen* s) {
  auto* frame = s->findChild<RoundFrame*>();
  ASSERT_NE(frame, nullptr) << s->screenName();
  frame->group()->button(kQuadsRound)->click();
}
// Looks for the ballot of judge 1, who judges the quads' debate 1.
std::function<void(KalvScreen*)> SearchJudgeOne(const char* button) {
  return [button](KalvScreen* s) {
    setText(s, "txtSearch", "1");
    if (button) click(s, button);
    else QTest::keyClick(child<QLineEdit>(s, "txtSearch"), Qt::Key_Return);
  };
}

// Division 1 plays the quads (plan "PPPPPPPPQ"): debates 1-4 stand at seed
// positions 1-4 against 128-125 with a judge and a room each, and debate 1
// has its ballot entered. Teams 1-4 (at the upper positions) and 201-204 (at
// the lower ones) are division 1's; a case of division 2 adds its contestant
// 125, whose round-9 entries are the quads' position 125.
struct QuadsHeldRound : ScreenFixture<QuadsFixture>, ::testing::WithParamInterface<Press> {
  void SetUp() override {
    ScreenFixture<QuadsFixture>::SetUp();
    setPlan(1, "PPPPPPPPQ");
    debates(4);
    for (int u = 1; u <= 4; ++u) {
      const int lower = QuadsOpposite(u);
      addJudge(u);
      addRoom(u, "Room " + std::to_string(u));
      t.DebateSide(u, kQuadsRound) = 1;
      t.DebateSide(lower, kQuadsRound) = 2;
      t.BallotJudge(u, kQuadsRound, 1) = t.BallotJudge(lower, kQuadsRound, 1) = static_cast<Int>(u);
      t.DebateRoom(u, kQuadsRound) = t.DebateRoom(lower, kQuadsRound) = static_cast<Int>(u);
    }
    t.BallotDecision(1, kQuadsRound, 1) = 1;
    t.BallotDecision(128, kQuadsRound, 1) = 2;
    t.Speaker1Points(1, kQuadsRound, 1) = 28;
    t.Speaker1Points(128, kQuadsRound, 1) = 27;
  }
  // The round-9 entries of a position, as one text.
  std::string entries(int p) const {
    std::string s = std::to_string(t.Opponent(p, kQuadsRound)) + "," + std::to_string(t.DebateSide(p, kQuadsRound)) +
                    "," + std::to_string(t.RoundOutcome(p, kQuadsRound)) + "," +
                    std::to_string(t.DebateRoom(p, kQuadsRound)) + "," + std::to_string(t.DebateFlight(p, kQuadsRound));
    for (int slot = 1; slot <= kMaxSlot; ++slot)
      s += "," + std::to_string(t.BallotJudge(p, kQuadsRound, slot)) + "," +
           std::to_string(t.BallotDecision(p, kQuadsRound, slot)) + "," +
           std::to_string(t.Speaker1Points(p, kQuadsRound, slot));
    return s;
  }
  std::vector<std::string> quadsEntries() const {
    std::vector<std::string> all;
    for (int p = 1; p <= kQuadsPositions; ++p) all.push_back(entries(p));
    return all;
  }
  // The positions whose entries differ from `before`, by number.
  std::string changedPositions(const std::vector<std::string>& before) const {
    std::string changed;
    for (int p = 1; p <= kQuadsPositions; ++p)
      if (entries(p) != before[static_cast<std::size_t>(p - 1)]) changed += " " + std::to_string(p);
    return changed;
  }
  // The files of the data folder that differ from `before`, by name.
  std::string changedFiles(const std::map<std::string, std::string>& before) const {
    std::string names;
    for (const auto& [path, bytes] : files())
      if (!before.count(path) || before.at(path) != bytes) names += " " + path.substr(path.rfind('/') + 1);
    return names;
  }
};

TEST_P(QuadsHeldRound, NothingOfTheQuadsChanges) {
  const Press& c = GetParam();
  setFormat(c.format, c.division, c.judges);
  // Division 2's contestant 125 stands where the quads' position 125 stands.
  if (c.division == 2) addTeam(125, "Team 125", 2);
  StoreTournLine(t, 15, std::string(1, c.system) + "000");
  storeAll();
  const std::vector<std::string> entries = quadsEntries();
  const auto before = files();
  // Yes to any question and PROCEED to any confirmation, as an operator
  // going on with an erase would answer: a refusal comes before them.
  dialogs.strict = false;
  dialogs.yesNo = {true, true, true};
  dialogs.inputs = {"PROCEED", "PROCEED"};
  t.CurrentDivision = static_cast<Int>(c.division);
  t.CurrentRound = static_cast<Int>(c.round);
  t.SelectedIndex = 0;
  t.TopRow = 0;
  t.ScreenFlag = 1;
  t.RebuildFlag = 1;
  open(c.screen);
  dialogs.messages.clear();
  t.SelectedAff = 0;
  c.press(screen);

  EXPECT_EQ(changedPositions(entries), "") << "the quads' positions in memory";
  EXPECT_EQ(changedFiles(before), "") << "the data folder";
  switch (c.outcome) {
    case Outcome::Refused:
      ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.lastText();
      EXPECT_EQ(dialogs.messages[0].text, kRoundNineHeldByQuads);
      EXPECT_TRUE(stillOpen());
      EXPECT_EQ(t.CurrentRound, c.round) << "the round shown stays";
      EXPECT_EQ(printers.asked, 0) << "nothing is printed";
      break;
    case Outcome::HandedOver:
      EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
      EXPECT_TRUE(stillOpen(c.target)) << c.target;
      EXPECT_FALSE(stillOpen());
      break;
    case Outcome::Nothing:
      EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
      EXPECT_TRUE(stillOpen());
      EXPECT_EQ(t.SelectedAff, 0) << "no debate of the quads is taken up";
      break;
    case Outcome::Printed:
      EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
      EXPECT_EQ(printers.asked, 1);
      break;
  }
}

constexpr auto R = Outcome::Refused;
constexpr auto H = Outcome::HandedOver;
constexpr auto N = Outcome::Nothing;
constexpr auto P = Outcome::Printed;

// The displays and screens, with the round each opens on: round 9 itself
// (the round left current, say, by the quads screens), or round 8 with
// round 9 then chosen.
const Press kPresses[] = {
    // The schedule display of the random and ratings systems.
    {"DisplayRoundNine", '1', 1, '1', "frm5Display", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"DisplayRoundNineOfDivisionTwo", '1', 1, '1', "frm5Display", 8, ChooseRoundNine, H, "frm5DisplayQ", 2},
    {"DisplayViewExtra", '1', 1, '1', "frm5Display", 9, Click("cmdViewExtra"), R},
    {"DisplayTeam", '1', 1, '1', "frm5Display", 9, Click("labAff_0"), N},
    {"DisplayRoom", '1', 1, '1', "frm5Display", 9, Click("labRoom_0"), N},
    {"DisplayJudge", '1', 1, '1', "frm5Display", 9, Click("labJud1_0"), N},
    {"DisplayFlight", '1', 1, '1', "frm5Display", 9, Click("labGeog_0"), N},
    // The 1-6 preference display.
    {"Display1RoundNine", '1', 1, '2', "frm5Display1", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"Display1PlaceJudges", '1', 1, '2', "frm5Display1", 9, Click("cmdPlace1"), R},
    {"Display1AutomaticJudgesRooms", '1', 1, '2', "frm5Display1", 9, Click("cmdPlace3"), R},
    {"Display1AssignRooms", '1', 1, '2', "frm5Display1", 9, Click("cmdRooms"), R},
    {"Display1EraseJudges", '1', 1, '2', "frm5Display1", 9, Click("cmdErase"), R},
    {"Display1EraseJudgesOfDivisionTwo", '1', 1, '2', "frm5Display1", 9, Click("cmdErase"), R, nullptr, 2},
    {"Display1EraseRooms", '1', 1, '2', "frm5Display1", 9, Click("Command1"), R},
    {"Display1Optimize", '1', 1, '2', "frm5Display1", 9, Click("Command4"), R},
    {"Display1ViewExtra", '1', 1, '2', "frm5Display1", 9, Click("cmdViewExtra"), R},
    {"Display1RowE", '1', 1, '2', "frm5Display1", 9, Click("cmdE_0"), N},
    {"Display1Judge", '1', 1, '2', "frm5Display1", 9, Click("labJud1_0"), N},
    {"Display1Flight", '1', 1, '2', "frm5Display1", 9, Click("labFlight_0"), N},
    {"Display1DoubleClick", '1', 1, '2', "frm5Display1", 9, DoubleClick("labRate_0"), N},
    // The 1-9 preference display.
    {"Display9RoundNine", '1', 1, '3', "frm5Display9", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"Display9AssignJudges", '1', 1, '3', "frm5Display9", 9, Click("cmdPlace3"), R},
    {"Display9Optimize", '1', 1, '3', "frm5Display9", 9, Click("Command4"), R},
    {"Display9AssignRooms", '1', 1, '3', "frm5Display9", 9, Click("cmdRooms"), R},
    {"Display9EraseJudges", '1', 1, '3', "frm5Display9", 9, Click("cmdErase"), R},
    {"Display9Varnholt", '1', 1, '3', "frm5Display9", 9, Click("cmdVarnholt"), R},
    {"Display9ViewExtra", '1', 1, '3', "frm5Display9", 9, Click("cmdViewExtra"), R},
    {"Display9Judge", '1', 1, '3', "frm5Display9", 9, Click("labJud1_0"), N},
    {"Display9DoubleClick", '1', 1, '3', "frm5Display9", 9, DoubleClick("labRate_0"), N},
    // The NCFL display.
    {"NcflRoundNine", '3', 1, '0', "frm5Display2", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"NcflTeam", '3', 1, '0', "frm5Display2", 9, Click("labAff_0"), N},
    {"NcflJudge", '3', 1, '0', "frm5Display2", 9, Click("labJud1_0"), N},
    {"NcflDoubleClick", '3', 1, '0', "frm5Display2", 9, DoubleClick("labRate_0"), N},
    // The panel board (format "5" shows its NDT panel).
    {"BoardRoundNine", '5', 3, '2', "frm5Display3", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"BoardPlaceJudge1", '5', 3, '2', "frm5Display3", 9, Click("cmdPlace1"), R},
    {"BoardPlaceJudge2", '5', 3, '2', "frm5Display3", 9, Click("cmdPlace2"), R},
    {"BoardPlaceJudge3", '5', 3, '2', "frm5Display3", 9, Click("Command1"), R},
    {"BoardPlaceTwoAndThree", '5', 3, '2', "frm5Display3", 9, Click("cmd22"), R},
    {"BoardAutomaticJudgesRooms", '5', 3, '2', "frm5Display3", 9, Click("cmdPlace3"), R},
    {"BoardHardToPlace", '5', 3, '2', "frm5Display3", 9, Click("Command2"), R},
    {"BoardAssignRooms", '5', 3, '2', "frm5Display3", 9, Click("cmdRooms"), R},
    {"BoardEraseAllJudges", '5', 3, '2', "frm5Display3", 9, Click("cmdErase"), R},
    {"BoardOptimize", '5', 3, '2', "frm5Display3", 9, Click("Command4"), R},
    {"BoardFullCommitment", '5', 3, '2', "frm5Display3", 9, Click("Command3"), R},
    {"BoardDistrict", '5', 3, '2', "frm5Display3", 9, Click("cmdDistrict"), R},
    {"BoardPowerMatchOptimiser", '5', 3, '2', "frm5Display3", 9, Click("cmdNewJudges"), R},
    {"BoardPresetOptimiser", '5', 3, '2', "frm5Display3", 9, Click("cmdPreset"), R},
    {"BoardNdtAssign", '5', 3, '2', "frm5Display3", 9, Click("cmdNDTAssign"), R},
    {"BoardViewExtra", '5', 3, '2', "frm5Display3", 9, Click("cmdViewExtra"), R},
    {"BoardJudge", '5', 3, '2', "frm5Display3", 9, Click("labJud1_0"), N},
    {"BoardDoubleClick", '5', 3, '2', "frm5Display3", 9, DoubleClick("labRate_0"), N},
    // The placement screens of a round.
    {"AutoJudgeProceed", '1', 1, '1', "frm5AutoJudge", 9, Click("cmdProceed"), R},
    {"AutoJudgeVarnholt", '1', 1, '1', "frm5AutoJudge", 9, Click("Command1"), R},
    {"RoomAssignment", '1', 1, '1', "frm5RoomAssignment", 9, Click("cmdProceed"), R},
    {"DistrictRoundNine", '1', 1, '3', "frm5District1", 8, ChooseRoundNine, H, "frm5DisplayQ"},
    {"CheckRoundNine", '1', 1, '1', "frm5Check", 8, ChooseRoundNine, N},
    // The ballot screens.
    {"SingleBallotRoundNine", '1', 1, '1', "frm5BallotEntryB", 8, Click("optRd_8"), H, "frm5BallotEntryQ"},
    {"SingleBallotSearch", '1', 1, '1', "frm5BallotEntryB", 9, SearchJudgeOne(nullptr), N},
    {"PanelBallotRoundNine", '1', 2, '1', "frm5BallotEntryA", 8, Click("optRd(8)"), R},
    {"PanelBallotSearch", '1', 2, '1', "frm5BallotEntryA", 9, SearchJudgeOne("cmdSearch"), N},
    {"ThreeSpeakerBallotRoundNine", 'K', 3, '2', "frm5BallotEntryA3", 8, Click("optRd(8)"), R},
    {"ThreeSpeakerBallotSearch", 'K', 3, '2', "frm5BallotEntryA3", 9, SearchJudgeOne("cmdSearch"), N},
    // The print screens of a round: what reads the round's debates is
    // refused; a blank ballot and the pull-up check (rounds 1-8) still print.
    {"PrintBallots", '1', 1, '1', "frm5PrintBallots", 9, Click("cmdProceed"), R},
    {"PrintForumBallots", '1', 1, '1', "frm5PrintBallots", 9, Click("Command4"), R},
    {"PrintLDLetterBallots", '1', 1, '1', "frm5PrintBallots", 9, Click("Command6"), R},
    {"PrintLDLegalBallots", '1', 1, '1', "frm5PrintBallots", 9, Click("Command7"), R},
    {"PrintForumPointsBallots", '1', 1, '1', "frm5PrintBallots", 9, Click("Command8"), R},
    {"PrintBlankBallot", '1', 1, '1', "frm5PrintBallots", 9, Click("Command5"), P},
    {"PrintBlankUilBallot", '1', 1, '1', "frm5PrintBallots", 9, Click("Command3"), P},
    {"PrintLabels", '1', 1, '1', "frm5PrintLabels", 9, Click("cmdProceed"), R},
    {"PrintRoomMoves", '1', 1, '1', "frm2PrintRmMove", 9, Click("cmdProceed"), R},
    {"PrintTabSchedule", '1', 1, '1', "frm5PrintTabSched", 9, Click("cmdProceed"), R},
    {"TabSchedulePrefCheck", '1', 1, '1', "frm5PrintTabSched", 9, Click("cmdPref"), R},
    {"TabScheduleBuildingList", '1', 1, '1', "frm5PrintTabSched", 9, Click("Command2"), R},
    {"TabScheduleDiskCopy", '1', 1, '1', "frm5PrintTabSched", 9, Click("Command1"), R},
    {"TabSchedulePullUpCheck", '1', 1, '1', "frm5PrintTabSched", 9, Click("cmdPullUp"), P},
    {"PrintTournSchedule", '1', 1, '1', "frm5PrintTournSched", 9, Click("cmdProceed"), R},
    {"TournScheduleDiskCopy", '1', 1, '1', "frm5PrintTournSched", 9, Click("Command1"), R},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, QuadsHeldRound, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Press>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace kalv::test
