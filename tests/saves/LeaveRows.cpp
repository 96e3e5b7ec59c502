// The screens that change the tables first and store the changes when they
// are left: the elimination panel screens and the triple octafinal rooms,
// the automatic tally of the results screen, the district board and the
// preference sheets, beside screens of the same kind that keep nothing in
// memory (setup, the bracket editor). Each row opens its screen over the
// stored tournament, makes its changes (those the screen saves at once are
// written), then the file its leaving writes refuses every write and the
// screen is left. The failure is reported once with the file's name, and the
// tables are what a fresh load of the folder gives: nothing the failed save
// would have stored is left in memory for the standings, the reports or a
// later save of the same records.

#include <functional>

#include <QApplication>
#include <QTest>

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "WindowedDialogs.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "elims/screens/frm7Results.h"
#include "placement/screens/frm5District1.h"

namespace kalv::test {
namespace {

struct LeaveSave;

// A way of leaving the screen.
struct LeaveWay {
  const char* name;
  std::function<void(KalvScreen&)> leave;
};

const LeaveWay kMenuButton{"MenuButton", [](KalvScreen& s) { ScreenDriver(s).click("cmdMainMenu"); }};
const LeaveWay kOtherScreen{"OtherScreen", [](KalvScreen& s) { s.otherScreenActivated(); }};
const LeaveWay kCloseBox{"CloseBox", [](KalvScreen& s) { s.close(); }};
// The operator goes to another program: no window of this one is active.
const LeaveWay kAnotherProgram{"AnotherProgram", [](KalvScreen& s) {
                                 s.activateWindow();
                                 (void)QTest::qWaitForWindowActive(&s);
                                 QApplication::setActiveWindow(nullptr);
                               }};

struct LeaveCase {
  std::string name;
  const char* screen;
  // Stores what the screen needs (settings, debates) before it opens.
  std::function<void(LeaveSave&)> prepare;
  // The operator's changes on the open screen.
  std::function<void(LeaveSave&, KalvScreen&)> change;
  // The file leaving writes; none for a screen that writes nothing then.
  const char* file;
  LeaveWay way;
  // The changes stay in the screen's boxes until its save.
  bool inBoxes = false;
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

struct LeaveSave : SaveTable, ::testing::WithParamInterface<LeaveCase> {
  using SaveTable::storeLine;
  using SaveTable::t;
  std::unique_ptr<Tournament> stored() const { return loaded(); }
  // Debates 1-4 of a level of division 1, stored: seeds 1-8 as at the quarterfinals.
  void storeDebates(int level) {
    const int seeds[4][2] = {{1, 8}, {4, 5}, {2, 7}, {3, 6}};
    for (int d = 1; d <= 4; ++d) {
      t.ElimTeam(level, 1, d, 1) = static_cast<Int>(seeds[d - 1][0]);
      t.ElimTeam(level, 1, d, 2) = static_cast<Int>(seeds[d - 1][1]);
      SaveOneElimDebate(t, level, 1, d);
    }
  }
};

TEST_P(LeaveSave, AFailedSaveLeavesTheTablesAsStored) {
  const LeaveCase& c = GetParam();
  t.CurrentDivision = 1;
  t.CurrentElimRound = 3;
  if (c.prepare) c.prepare(*this);
  ASSERT_EQ(DifferingTables(t, *stored()), "") << "the preparation left the tables apart from the folder";
  KalvScreen* s = open(c.screen);
  ASSERT_NE(s, nullptr);
  c.change(*this, *s);
  if (c.file && !c.inBoxes) EXPECT_NE(DifferingTables(t, *stored()), "") << "the screen changed nothing";
  dialogs.messages.clear();
  {
    WriteFaults faults;
    if (c.file) faults.readOnly(c.file);
    c.way.leave(*s);
  }
  QCoreApplication::processEvents();
  if (c.file) {
    // Reported with the file's name, once: the one failed save is one message.
    int told = 0;
    for (const auto& m : dialogs.messages) told += m.text.find(c.file) != std::string::npos;
    EXPECT_EQ(told, 1) << "the failure was not reported once with the file's name";
  }
  EXPECT_EQ(DifferingTables(t, *stored()), "");
}

// The panel screens of each size: a judge placed from the stack, a room typed
// where the screen has room boxes, and the rooms the screen assigns itself.
LeaveCase PanelCase(const char* screen, int level, char system, const char* file, const LeaveWay& way) {
  return {std::string(screen) + "_" + way.name,
          screen,
          [level, system](LeaveSave& f) {
            f.storeLine(15, std::string(4, system));
            if (level != 3) f.storeDebates(level);
            f.t.CurrentElimRound = static_cast<Int>(level);
          },
          [](LeaveSave&, KalvScreen& s) {
            ScreenDriver d(s);
            d.click("labSelA_1");
            if (d.has("txtRoomNum_0")) d.type("txtRoomNum_0", "5");
          },
          file,
          way};
}

std::vector<LeaveCase> LeaveCases() {
  std::vector<LeaveCase> cases;
  for (const LeaveWay& way : {kMenuButton, kOtherScreen, kCloseBox}) {
    cases.push_back(PanelCase("frm7SchedJudgesRest", 3, '0', "EREST.DAT", way));
    cases.push_back(PanelCase("frm7SchedJudgesRestJP", 3, '2', "EREST.DAT", way));
    cases.push_back(PanelCase("frm7SchedJudgesDoub", 5, '0', "EDOUB.DAT", way));
    cases.push_back(PanelCase("frm7SchedJudgesDoubJP", 5, '2', "EDOUB.DAT", way));
    cases.push_back(PanelCase("frm7SchedJudgesTrip", 6, '0', "ETRIP.DAT", way));
    cases.push_back(PanelCase("frm7SchedJudgesTripMP", 6, '2', "ETRIP.DAT", way));
    // The results screen: debate 1 decided, so listing the level moves its
    // winner into the semifinals; a vote on debate 2 is saved as it is made.
    cases.push_back({std::string("frm7Results_") + way.name, "frm7Results",
                     [](LeaveSave& f) {
                       f.t.ElimVote(3, 1, 1, 1) = 1;
                       SaveOneElimDebate(f.t, 3, 1, 1);
                     },
                     [](LeaveSave& f, KalvScreen& s) {
                       auto& r = static_cast<frm7Results&>(s);
                       r.SelectRow(1);
                       r.Vote(1, 0);
                       EXPECT_EQ(f.stored()->ElimVote(3, 1, 2, 1), 1);
                     },
                     "EREST.DAT", way});
    // The preference sheets: a code typed for the first judge of team 1.
    for (const char* sheet : {"frm3EnterPrefSheets", "frm7EPrefEntry16"})
      cases.push_back({std::string(sheet) + "_" + way.name, sheet, nullptr,
                       [](LeaveSave&, KalvScreen& s) {
                         ScreenDriver d(s);
                         d.enter("txtSearch");
                         d.type("txtSearch", "1");
                         d.pressEnter("txtSearch");
                         d.retype("txtRate(0)", "5");
                       },
                       sheet[3] == '3' ? "PPref.DAT" : "EPref.DAT", way});
    // Screens that keep their changes in their boxes until they save.
    cases.push_back({std::string("frmSetup1_") + way.name, "frmSetup1", nullptr,
                     [](LeaveSave&, KalvScreen& s) { ScreenDriver(s).setText("txtTName_0", "Renamed Invitational"); },
                     "TOURN.DAT", way, true});
    cases.push_back({std::string("frm7Bracket_") + way.name, "frm7Bracket", nullptr,
                     [](LeaveSave&, KalvScreen& s) { ScreenDriver(s).setText("txtTeamNum30", "5"); }, nullptr, way});
  }
  // A setup screen saves as its window is left for another program too.
  cases.push_back({"frmSetup1_AnotherProgram", "frmSetup1", nullptr,
                   [](LeaveSave&, KalvScreen& s) { ScreenDriver(s).setText("txtTName_0", "Renamed Invitational"); },
                   "TOURN.DAT", kAnotherProgram, true});
  // The triple octafinal rooms, typed by number.
  for (const LeaveWay& way : {kOtherScreen, kCloseBox})
    cases.push_back({std::string("frm7TripRooms_") + way.name, "frm7TripRooms",
                     [](LeaveSave& f) {
                       f.storeDebates(6);
                       f.t.CurrentElimRound = 6;
                     },
                     [](LeaveSave&, KalvScreen& s) { ScreenDriver(s).type("txtRoomNum_0", "5"); }, "ETRIP.DAT", way});
  // The district board: the judge of the first debate of round 2 erased.
  const LeaveWay saveAndExit{"SaveAndExit", [](KalvScreen& s) { ScreenDriver(s).click("cmdExit"); }};
  for (const LeaveWay& way : {saveAndExit, kOtherScreen, kCloseBox})
    cases.push_back({std::string("frm5District1_") + way.name, "frm5District1",
                     [](LeaveSave& f) { f.t.CurrentRound = 2; },
                     [](LeaveSave&, KalvScreen& s) {
                       auto& board = static_cast<frm5District1&>(s);
                       board.selectDebate(0);
                       board.eraseJudge();
                     },
                     "PResult.DAT", way});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaveSave, ::testing::ValuesIn(LeaveCases()),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return i.param.name; });

// The same screens with their changes made, under their own question,
// message and file dialog, each a window that takes the activation from the
// screen: while it is open and once it is answered, the folder and the
// tables are as before and the screen is open. Another screen of the
// program becoming active then saves the changes as before: memory is what
// a fresh load of the folder gives.
struct LeaveUnderOwnDialogs : LeaveSave {};

TEST_P(LeaveUnderOwnDialogs, NothingIsStoredUntilAnotherScreenIsActive) {
  const LeaveCase& c = GetParam();
  t.CurrentDivision = 1;
  t.CurrentElimRound = 3;
  if (c.prepare) c.prepare(*this);
  KalvScreen* s = open(c.screen);
  ASSERT_NE(s, nullptr);
  c.change(*this, *s);
  QCoreApplication::processEvents();
  const std::string apart = DifferingTables(t, *stored());
  const auto tables = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  const Files folder = files();
  const std::string fileBefore = c.file ? fileBytes(t.dataPath(c.file)) : std::string();
  WindowedDialogs own;
  own.yesNo = {true};
  const std::vector<std::pair<const char*, std::function<void()>>> ownDialogs = {
      {"question", [&own] { own.askYesNo("Proceed?", Icon::Question); }},
      {"message", [&own] { own.message("Nothing to report.", Icon::Information); }},
      {"file dialog", [&own] { own.openFileName("Choose a file", "*.*"); }},
  };
  int shown = 0;
  for (const auto& [kind, show] : ownDialogs) {
    own.whileOpen = [&, kind = kind](const std::string&) {
      EXPECT_TRUE(files() == folder) << kind << ": stored while it is open";
      EXPECT_EQ(DifferingTables(t, *tables), "") << kind;
      EXPECT_EQ(screens->find(c.screen), s) << kind << ": the screen was left";
    };
    show();
    EXPECT_EQ(own.opened, ++shown) << kind << ": its window never became active";
    // The screen active again, as the window manager makes it once the
    // dialog closes.
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s)) << kind;
    QCoreApplication::processEvents();
    EXPECT_EQ(screens->find(c.screen), s) << kind << ": the screen was left";
    EXPECT_TRUE(files() == folder) << kind << ": stored once answered";
    EXPECT_EQ(DifferingTables(t, *tables), "") << kind;
  }
  c.way.leave(*s);
  QCoreApplication::processEvents();
  EXPECT_EQ(DifferingTables(t, *stored()), "") << "leaving for another screen left changes unsaved";
  if (c.file && (c.inBoxes || !apart.empty()))
    EXPECT_NE(fileBytes(t.dataPath(c.file)), fileBefore) << "leaving for another screen saved nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaveUnderOwnDialogs, ::testing::ValuesIn([] {
                           std::vector<LeaveCase> cases;
                           for (const LeaveCase& c : LeaveCases())
                             if (std::string(c.way.name) == kOtherScreen.name) cases.push_back(c);
                           return cases;
                         }()),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return i.param.name; });

// A full disk as a screen is left by "Main Menu": the screen's failed save
// is told, once. The main menu that shows holds its in-use marker already
// (it wrote it when it first showed) and writes nothing.
TEST_F(SaveTable, AFullDiskIsToldOnceAsAScreenIsLeftForTheMenu) {
  ASSERT_NE(open("frmMainMenu"), nullptr);
  ASSERT_EQ(openData(t, kTournFile).read(kInUseLine), "X" + Spaces(39));
  KalvScreen* s = open("frmSetup1");
  ASSERT_NE(s, nullptr);
  ScreenDriver(s).setText("txtTName_0", "Renamed Invitational");
  dialogs.messages.clear();
  {
    WriteFaults faults;
    faults.fullAt("KALVJournal.DAT", 0);
    ScreenDriver(s).click("cmdMainMenu");
    ASSERT_TRUE(QTest::qWaitForWindowActive(screens->mainMenu()));
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("Nothing was saved"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(DifferingTables(t, *loaded()), "");
}

}  // namespace
}  // namespace kalv::test
