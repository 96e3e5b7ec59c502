// A screen's own message boxes, questions and file dialogs on a real
// desktop: each takes the activation from the screen beneath it, and none
// of them leaves, saves or resets the screen; while one is open the files
// hold what they held before it opened, so a kill then keeps nothing the
// operator has not confirmed. Only another screen of the program becoming
// active leaves the screen, and that still saves what it holds open.

#include "Desktop.h"
#include "WindowedDialogs.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "setup/SetupLines.h"

#include <QPlainTextEdit>
#include <QSlider>

#include <functional>
#include <vector>

namespace kalv::test {
namespace {

struct OwnDialogs : Desktop {
  WindowedDialogs windowed;
  DialogService& service() override { return windowed; }
  OwnDialogs() {
    windowed.isActive = [](QWidget* w) { return w->isActiveWindow() && activeOnDesktop(w); };
  }

  // Opens the screen by its menu item, for the data as it now stands; the
  // screen once it is the active window, else nullptr.
  KalvScreen* openByMenu(const char* item, const std::string& screen) {
    menu()->refreshMenuItems();
    choose(item);
    return settled(screen) ? activeScreen() : nullptr;
  }
  std::string fileLine(int n) const { return RecordFile(tp->dataPath("TOURN.DAT"), 40).read(n); }
};

// Division 1's "Flip Coin Each Rd?" "Yes" chosen with the mouse asks first.
// While the question is open line 9 holds what it held, in the file and in
// memory, and the screen is open; answered No, nothing is stored and "No"
// shows; answered Yes, the setting is stored at once. Leaving for the main
// menu still saves the screen.
TEST_F(OwnDialogs, FlipCoinIsStoredOnlyWhenTheQuestionIsAnsweredYes) {
  for (bool answer : {false, true}) {
    const std::string how = answer ? "answered Yes" : "answered No";
    StoreSettingLines(*tp, {{8, "0121"}, {9, ""}});
    const std::string before = fileLine(9);
    KalvScreen* s = openByMenu("menu1c", "frmSetup2");
    ASSERT_NE(s, nullptr) << activeSeen();
    auto* no = child<QRadioButton>(s, "radD1Flt_2");
    auto* yes = child<QRadioButton>(s, "radD1Flt_3");
    ASSERT_TRUE(no->isChecked());
    std::vector<std::string> seen;
    windowed.whileOpen = [&](const std::string&) {
      seen.push_back(fileLine(9));
      EXPECT_EQ(tp->TournLines[9], before) << how;
      EXPECT_EQ(tp->FlipCoin[1], 0) << how;
      EXPECT_EQ(screens->find("frmSetup2"), s) << how;
    };
    windowed.yesNo = {answer};
    QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
    windowed.whileOpen = nullptr;
    ASSERT_EQ(seen.size(), 1u) << how;
    EXPECT_EQ(seen[0], before) << how << ": the question's window saved the screen";
    ASSERT_TRUE(settled("frmSetup2")) << how;
    EXPECT_EQ(yes->isChecked(), answer) << how;
    EXPECT_EQ(no->isChecked(), !answer) << how;
    EXPECT_EQ(Col(fileLine(9), 1), answer ? 'Y' : ' ') << how;
    EXPECT_EQ(tp->FlipCoin[1], answer ? 1 : 0) << how;
    // Division 2's ranks not recorded: kept on the screen until it is left.
    const std::string answered = fileLine(9);
    child<QRadioButton>(s, "radD2Rank_1")->click();
    EXPECT_EQ(fileLine(9), answered) << how;
    activate(menu());
    ASSERT_TRUE(settled("frmMainMenu")) << how;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screens->find("frmSetup2"), nullptr) << how;
    EXPECT_EQ(Col(fileLine(9), 1), answer ? 'Y' : ' ') << how;
    EXPECT_EQ(Col(fileLine(9), 18), '1') << how;
    EXPECT_EQ(tp->TournLines[9], fileLine(9)) << how;
  }
}

// The screens that save what they hold open when another screen of the
// program becomes active, each with a change of the operator's on it.
struct SavingScreen {
  const char* screen;
  const char* item;                      // the menu item that opens it
  void (*prepare)(Tournament&);          // the data it needs; none
  std::function<void(QWidget*)> change;  // a change its leaving stores
  const char* file;                      // the file that leaving writes
};

void twoPersonFormat(Tournament& t) { StoreSettingLines(t, {{8, "0111"}}); }
std::function<void(QWidget*)> typed(const char* box, const char* text) {
  return [box, text](QWidget* s) { child<QLineEdit>(s, box)->setText(text); };
}
std::function<void(QWidget*)> slid(const char* slider, int value) {
  return [slider, value](QWidget* s) { child<QSlider>(s, slider)->setValue(value); };
}

const std::vector<SavingScreen>& savingScreens() {
  static const std::vector<SavingScreen> rows = {
      {"frmSetup1", "menu1b", nullptr, typed("txtTName_0", "Renamed Invitational"), "TOURN.DAT"},
      {"frmSetup2", "menu1c", nullptr, [](QWidget* s) { child<QRadioButton>(s, "radD1Rank_1")->click(); }, "TOURN.DAT"},
      {"frmSetup5", "menu1f", nullptr, typed("txtTeam_1", "B"), "TOURN.DAT"},
      {"frmSetup8", "menu1j", nullptr, typed("txtRegion_0", "North"), "TOURN.DAT"},
      {"frm3SchoolEntry", "menu3a", nullptr, typed("txtSchoolName", "Lincoln High"), "SCHOOL.DAT"},
      {"frm3RoomEntry", "menu3d", nullptr, typed("txtRoomName", "Room 101"), "ROOM.DAT"},
      // It stays open behind the menu and saves its page when it is left so.
      {"frm3TabularEntry", "menuTab", nullptr, typed("txtSchool", "Lincoln High"), "SCHOOL.DAT"},
      {"frm5PrintLabels", "menu5i", nullptr, slid("Slider1", 3), "TOURN.DAT"},
      {"frm6PacketResults", "menu6a", twoPersonFormat, slid("Slider1", 4), "TOURN.DAT"},
      {"frm5PrintTournSched", "menu5l2", nullptr,
       [](QWidget* s) { child<QPlainTextEdit>(s, "txtSchedBottom")->setPlainText("Lunch in the cafeteria"); },
       "SchedBP.DAT"},
      // It stays open behind the menu and saves the host lines when it is left so.
      {"frm7IQTReport", "menuiqt", nullptr, typed("txtAddress0", "Host High School"), "CITY.DAT"},
  };
  return rows;
}

struct SavingRow : OwnDialogs, ::testing::WithParamInterface<std::size_t> {};

// Each of the screen's own dialogs (a question, a message, a file dialog)
// opened over its change: while it is open, and once it is answered, the
// files are as before and the screen is open with its change. Then the main
// menu activated: the screen saves its change to its file as before.
TEST_P(SavingRow, OwnDialogsStoreNothingAndAnotherScreenSaves) {
  const SavingScreen& row = savingScreens()[GetParam()];
  if (row.prepare) row.prepare(*tp);
  QPointer<KalvScreen> s = openByMenu(row.item, row.screen);
  ASSERT_FALSE(s.isNull()) << activeSeen();
  row.change(s);
  const Files before = FolderFiles(folder.path());
  const std::string file = tp->dataPath(row.file);
  const std::string fileBefore = fileBytes(file);
  const std::vector<std::pair<const char*, std::function<void(DialogService&)>>> dialogsOfTheScreen = {
      {"question", [](DialogService& d) { d.askYesNo("Proceed?", Icon::Question); }},
      {"message", [](DialogService& d) { d.message("Nothing to report.", Icon::Information); }},
      {"file dialog", [](DialogService& d) { d.openFileName("Choose a file", "*.*"); }},
  };
  for (const auto& [kind, show] : dialogsOfTheScreen) {
    const std::string how = std::string(row.screen) + " under its " + kind;
    int looked = 0;
    windowed.whileOpen = [&](const std::string&) {
      ++looked;
      EXPECT_TRUE(FolderFiles(folder.path()) == before) << how << ": stored while it is open";
      EXPECT_EQ(screens->find(row.screen), s.data()) << how << ": the screen was left";
    };
    windowed.yesNo = {false};
    show(s->dialogs());
    windowed.whileOpen = nullptr;
    EXPECT_EQ(looked, 1) << how;
    ASSERT_TRUE(settled(row.screen)) << how;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(s.isNull()) << how << ": the screen was unloaded";
    EXPECT_TRUE(FolderFiles(folder.path()) == before) << how << ": stored once answered";
  }
  activate(menu());
  ASSERT_TRUE(settled("frmMainMenu")) << row.screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(fileBytes(file), fileBefore) << row.screen << ": leaving for the main menu saved nothing";
  if (s) {
    EXPECT_FALSE(s->unloadsOnDeactivation()) << row.screen << ": left open behind the main menu";
    s->close();
    ASSERT_TRUE(settled("frmMainMenu")) << row.screen;
  }
}

std::string SavingRowName(const ::testing::TestParamInfo<std::size_t>& info) {
  return savingScreens()[info.param].screen;
}

INSTANTIATE_TEST_SUITE_P(ScreensThatSaveOnLeaving, SavingRow, ::testing::Range<std::size_t>(0, savingScreens().size()),
                         SavingRowName);

}  // namespace
}  // namespace kalv::test
