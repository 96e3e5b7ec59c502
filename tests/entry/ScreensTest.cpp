// The entry screens offscreen: each enters, finds, changes and deletes its
// entrants through its controls.

#include "EntryFixture.h"
#include "ScreenDriver.h"
#include "entry/screens/LeagueScreens.h"
#include "entry/screens/frm3JudgeEntry.h"
#include "entry/screens/frm3RoomEntry.h"
#include "entry/screens/frm3SchoolEntry.h"
#include "entry/screens/frm3TabularEntry.h"
#include "entry/screens/frm3TeamEntry.h"

namespace kalv::test {

namespace {

// Runs the entry screens against the tables of the fixture, through their own controls. A test
// opens a screen, sends it keys, focus changes and clicks with ScreenDriver, then checks the
// control texts, lastFocus(), the tables in t and the stored records. The manager is built on the
// session, so session has to be declared first. Most tests never show the window and run the
// opening steps by hand; those about switching windows show it and wait until it is active.
struct Screens : EntryFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};  // tells the screens which window was active before
  template <typename Screen>
  std::unique_ptr<Screen> open() {
    // The screen is not shown, so no window activation arrives and onActivated is called directly.
    // Events it leaves in the queue are handled before the test looks at the controls.
    auto s = std::make_unique<Screen>(session);
    s->onActivated();
    QCoreApplication::processEvents();
    return s;
  }
  // Clicks a button that closes the screen; true when the screen is gone.
  template <typename Screen>
  bool clickAndClose(std::unique_ptr<Screen>& screen, const std::string& button) {
    // The button makes the screen delete itself, so the unique_ptr has to let go of it before the
    // click or it would be deleted twice. The QPointer turns null once the screen is destroyed,
    // which is how the result is known.
    QPointer<QWidget> watched(screen.get());
    Screen* raw = screen.release();
    ScreenDriver(raw).click(button);
    // deleteLater only posts an event, and no event loop runs here to deliver it, so it is sent by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watched.isNull();
  }
};

TEST(EntryKeys, KeyCodes) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int code;
  };
  // Both Enter keys give 13, but a digit differs by where it is typed: 5 is 53 on the main
  // keyboard and 101 on the keypad, which lets the handlers tell them apart. Tab gives 0.
  const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
                        {Qt::Key_5, Qt::NoModifier, 53},       {Qt::Key_5, Qt::KeypadModifier, 101},
                        {Qt::Key_K, Qt::NoModifier, 75},       {Qt::Key_Tab, Qt::NoModifier, 0},
                        {Qt::Key_Backspace, Qt::NoModifier, 8}};
  for (const Case& c : cases) {
    QKeyEvent e(QEvent::KeyRelease, c.key, c.mods);
    EXPECT_EQ(EntryKeyCode(e), c.code) << c.key;
  }
}

TEST_F(Screens, OpenedFromTheMenuUnderTheGuard) {
  for (const char* name : {"frm3TeamEntry", "frm3JudgeEntry", "frm3SchoolEntry", "frm3RoomEntry", "frm3TabularEntry",
                           "frm1ReadDUV", "frm1SaveDUV"})
    EXPECT_TRUE(ScreenManager::isBuilt(name)) << name;
  ScreenManager screens(session);
  auto* team = dynamic_cast<frm3TeamEntry*>(screens.showGuarded("frm3TeamEntry"));
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(t.ScreenOpen, 1);
  // type() sends no focus change, so the name has not been through the leaving of its box when the
  // menu button is clicked; the way out has to save it.
  ScreenDriver(team).type("txtTeamName", "Menu AB");
  QPointer<QWidget> watched(team);
  ScreenDriver(team).click("cmdMainMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(t.TeamName[1], Left("Menu AB", 24));
  delete screens.mainMenu();  // it holds the session of this test
}

TEST_F(Screens, ContestantScreen) {
  addSchool(412, "Central High");
  auto screen = open<frm3TeamEntry>();
  ScreenDriver d(screen);
  EXPECT_EQ(screen->windowTitle(), "Enter Contestants");
  EXPECT_EQ(screen->lastFocus(), "txtSearch");
  EXPECT_EQ(d.text("txtTeamNum"), "1");

  // Enter a contestant.
  d.fill("txtTeamName", "Central AB");
  EXPECT_EQ(d.text("txtAbbrev"), "CentraAB");
  EXPECT_EQ(d.text("txtSchoolSearch"), "Central");
  d.enter("txtSchoolSearch");
  // Enter looks up the proposed text: "Central" finds school 412 and the focus goes on to the
  // first speaker.
  d.pressEnter("txtSchoolSearch");
  EXPECT_EQ(d.text("txtSchoolNum"), "412");
  EXPECT_EQ(d.text("txtSchoolName"), "Central High");
  EXPECT_EQ(screen->lastFocus(), "txtSpeaker(0)");
  d.enter("txtSpeaker(0)");
  d.type("txtSpeaker(0)", "Ann Adams");
  d.pressEnter("txtSpeaker(0)");
  EXPECT_EQ(screen->lastFocus(), "txtSpeaker(1)");
  d.fill("txtSpeaker(1)", "Bo Baker");
  d.click("cmdSAVE");
  EXPECT_EQ(t.TeamName[1], Left("Central AB", 24));
  EXPECT_EQ(t.TeamSchool[1], 412);
  // The two speakers lie side by side from offset 32, 24 characters each, which makes the 48
  // compared.
  EXPECT_EQ(record(kTeamFile, 1).substr(32, 48), Left("Ann Adams", 24) + Left("Bo Baker", 24));
  EXPECT_EQ(d.text("txtTeamNum"), "2");
  EXPECT_EQ(d.text("txtLast"), "Last: Central AB (Ann Adams & Bo Baker)");

  // Find it by part of its name and change it.
  d.enter("txtSearch");
  d.type("txtSearch", "centr");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtTeamName"), "Central AB");
  d.fill("txtTeamName", "Central XY");
  // This click stores the changed name too, without cmdSAVE.
  d.click("cmdA");
  EXPECT_EQ(t.TeamName[1], Left("Central XY", 24));

  // The range button and the strip.
  d.releaseOver("cmdRange", 50);
  EXPECT_EQ(d.text("txtTeamNum"), "1");
  EXPECT_EQ(screen->beeps(), 0);

  // Delete it.
  dialogs.yesNo.push_back(true);
  d.click("cmdDelete");
  EXPECT_TRUE(IsBlankName(t.TeamName[1]));
  EXPECT_EQ(d.text("txtLast"), "File Deleted: 1 Central XY (Ann Adams & Bo Baker)");
  EXPECT_TRUE(d.text("txtTeamName").isEmpty());

  // A search that finds nothing beeps.
  d.enter("txtSearch");
  // type() adds to what the box holds, unlike fill(), so the earlier search text is cleared first.
  d.get<QLineEdit>("txtSearch")->clear();
  d.type("txtSearch", "zzz");
  d.pressEnter("txtSearch");
  EXPECT_EQ(screen->beeps(), 1);
}

TEST_F(Screens, ContestantScreenSavesOnEveryWayOut) {
  auto screen = open<frm3TeamEntry>();
  ScreenDriver d(screen);
  d.type("txtTeamName", "Typed AB");
  screen->saveOnUnload();
  EXPECT_EQ(t.TeamName[1], Left("Typed AB", 24));
  EXPECT_EQ(screen->editor().closing, 1);
}

TEST_F(Screens, HelpSavesAndSetsTheTopic) {
  auto screen = open<frm3TeamEntry>();
  ScreenDriver(screen).type("txtTeamName", "Helped AB");
  // open() goes past the manager and its guard, so the flag is raised by hand; otherwise the 0
  // expected after closing would prove nothing.
  t.ScreenOpen = 1;
  EXPECT_TRUE(clickAndClose(screen, "cmdHelp"));
  EXPECT_EQ(t.CallerCode, 4);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(t.TeamName[1], Left("Helped AB", 24));
}

TEST_F(Screens, JudgeScreen) {
  addSchool(412, "Central High");
  setLine(10, "HHHH");
  auto screen = open<frm3JudgeEntry>();
  ScreenDriver d(screen);
  EXPECT_EQ(screen->windowTitle(), "Enter Judges Form");
  EXPECT_EQ(d.text("txtJudgeNum"), "1");
  EXPECT_TRUE(d.get<QCheckBox>("chkPrelim(8)")->isChecked());
  EXPECT_FALSE(d.get<QCheckBox>("chkElim(1)")->isChecked());

  // The driver's focus events are sent one by one and do not follow lastFocus(), so each box is
  // entered and left explicitly, in the order an operator would do it.
  d.enter("txtJudgeName");
  d.type("txtJudgeName", "Smith, Jo");
  d.pressEnter("txtJudgeName");
  EXPECT_EQ(screen->lastFocus(), "txtRating");
  d.leave("txtJudgeName");
  d.enter("txtRating");
  // A single letter is enough: it is turned into a capital and the focus moves on without Enter.
  d.type("txtRating", "k");
  EXPECT_EQ(d.text("txtRating"), "K");
  EXPECT_EQ(screen->lastFocus(), "txtSchoolSearch");
  d.leave("txtRating");
  d.fill("txtSchoolSearch", "central");
  d.pressEnter("txtSchoolSearch");
  EXPECT_EQ(d.text("txtSchoolNum"), "412");
  EXPECT_EQ(screen->lastFocus(), "txtPrelimRds");
  d.enter("txtPrelimRds");
  d.type("txtPrelimRds", "2");
  EXPECT_EQ(screen->lastFocus(), "txtPrelimHired");
  // Box indexes start at 0 and table rounds at 1, so chkElim(1) belongs to round 2 in the table.
  d.get<QCheckBox>("chkElim(1)")->click();
  EXPECT_EQ(t.ElimAvailability(1, 2), 0);  // saved with the judge
  d.click("cmdSAVE");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(t.ElimAvailability(1, 2), 1);
  EXPECT_EQ(t.JudgeName[1], Left("Smith, Jo", 16));
  // The school number follows directly after the 16 characters of the name. Col counts from 1,
  // unlike substr.
  EXPECT_EQ(record(kJudgeFile, 1).substr(16, 3), "412");
  EXPECT_EQ(Col(record(kJudgeFile, 1), 40), 'K');
  EXPECT_EQ(d.text("txtJudgeNum"), "2");
  EXPECT_EQ(d.text("txtNeeded(1)"), "2");
  EXPECT_EQ(d.text("txtRdCount(0)"), "1");

  d.fill("txtSearch", "smith");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtJudgeName"), "Smith, Jo");
  d.fill("txtJudgeName", "Smith, Joan");
  d.click("cmdZ");
  EXPECT_EQ(t.JudgeName[1], Left("Smith, Joan", 16));

  dialogs.yesNo.push_back(true);
  d.click("cmdDelete");
  EXPECT_TRUE(IsBlankName(t.JudgeName[1]));
  EXPECT_EQ(d.text("txtLast"), "File Deleted: 1 Smith, Joan");
}

TEST_F(Screens, SchoolScreen) {
  setLine(23, "Gulf Coast");
  auto screen = open<frm3SchoolEntry>();
  ScreenDriver d(screen);
  EXPECT_EQ(screen->windowTitle(), "School Entry Form");
  EXPECT_EQ(d.text("txtSchoolNum"), "401");
  d.fill("txtSchoolName", "Central High");
  d.enter("txtState");
  // The capitals appear while typing, before the box is left.
  d.type("txtState", "tx");
  EXPECT_EQ(d.text("txtState"), "TX");
  d.fill("txtCity", "Austin");
  d.fill("txtRegion", "3");
  EXPECT_EQ(d.text("txtRegionName"), "Gulf Coast");
  d.fill("txtFee1", "1250");
  EXPECT_EQ(d.text("txtFee1"), "$1,250.00");
  EXPECT_EQ(d.text("txtTotal"), "$1,250.00");
  d.click("cmdSAVE");
  EXPECT_EQ(t.SchoolName[1], Left("Central High", 24));
  // State and city have a record of their own, the two letters of the state first, which is why
  // the city can outlast the deletion below.
  EXPECT_EQ(record(kCityFile, 1), Left("TXAustin", 30));
  // The amount is stored as a plain number in eight columns, without dollar sign, comma or cents;
  // the money form is made again when the school is shown.
  EXPECT_EQ(record(kSchoolFile, 1).substr(26, 8), " 1250   ");
  EXPECT_EQ(d.text("txtSchoolNum"), "402");
  EXPECT_EQ(d.text("txtCount"), "1");

  d.fill("txtSearch", "401");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtSchoolName"), "Central High");
  EXPECT_EQ(d.text("txtFee1"), "$1,250.00");
  d.fill("txtSchoolName", "Central HS");
  d.click("Command1");
  EXPECT_EQ(t.SchoolName[1], Left("Central HS", 24));
  dialogs.yesNo.push_back(true);
  d.click("cmdDelete");
  EXPECT_TRUE(IsFreeSchoolName(t.SchoolName[1]));
  EXPECT_EQ(d.text("txtCity"), "Austin");
}

TEST_F(Screens, DigitsOfTheMainKeyboardMoveOnButNotThoseOfTheKeypad) {
  auto school = open<frm3SchoolEntry>();
  ScreenDriver d(school);
  d.enter("txtRegion");
  // The keypad digit is typed into the box like the other, but its key code differs, so the focus
  // does not move on.
  d.key("txtRegion", Qt::Key_3, Qt::KeypadModifier);
  EXPECT_EQ(d.text("txtRegion"), "3");
  EXPECT_NE(school->lastFocus(), "txtFee1");
  // The box is emptied first so that the next digit stands alone in it, as a region has one digit.
  d.key("txtRegion", Qt::Key_Backspace);
  d.key("txtRegion", Qt::Key_3);
  EXPECT_EQ(school->lastFocus(), "txtFee1");

  auto judge = open<frm3JudgeEntry>();
  ScreenDriver j(judge);
  j.key("txtPrelimRds", Qt::Key_2, Qt::KeypadModifier);
  EXPECT_NE(judge->lastFocus(), "txtPrelimHired");
  j.key("txtPrelimRds", Qt::Key_2);
  EXPECT_EQ(judge->lastFocus(), "txtPrelimHired");
}

TEST_F(Screens, ComingBackFromAMessageBoxKeepsTheTabularPage) {
  auto screen = open<frm3TabularEntry>();
  ScreenDriver d(screen);
  // Real windows are needed here, because the test is about what the screen does when it becomes
  // active. Each switch is waited for, since the window system reports it later.
  screen->show();
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  d.type("txtSchool", "Typed But Not Saved");
  // Another window that is not a screen of the program (a message box, say) and back.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  EXPECT_EQ(d.text("txtSchool"), "Typed But Not Saved");
  // Coming from another screen of the program runs the opening steps again.
  frm1ReadDUV menuLike(session);
  menuLike.show();
  menuLike.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menuLike));
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
  // The opening steps replace what the page showed, so the empty box is the sign that they ran.
  EXPECT_TRUE(d.text("txtSchool").isEmpty());
  screen->hide();
}

TEST_F(Screens, TheTabularPageSavesWhatWasTypedWhenAnotherScreenBecomesActive) {
  // Opened through the fixture's manager, which can then find the page by name and tells it which
  // window was active before.
  auto* screen = dynamic_cast<frm3TabularEntry*>(manager.show("frm3TabularEntry"));
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  ScreenDriver d(screen);
  ASSERT_EQ(t.CurrentSchool, 401);
  d.type("txtSchool", "Central High");
  d.type("txtName(0)", "Central AB");
  d.type("txtJudge(0)", "Lee, Al");
  // A window that is no screen of the program (a message box, say) saves nothing.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(IsBlankName(t.SchoolName[1]));
  // Another screen of the program (the main menu, say) becoming active saves the page.
  frm1ReadDUV menuLike(session);
  menuLike.show();
  menuLike.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menuLike));
  // One switch of windows saves the whole page: the school, its contestant and its judge, the
  // contestant tied to school 401.
  EXPECT_EQ(t.SchoolName[1], Left("Central High", 24));
  EXPECT_EQ(t.TeamName[1], Left("Central AB", 24));
  EXPECT_EQ(t.TeamSchool[1], 401);
  EXPECT_EQ(t.JudgeName[1], Left("Lee, Al", 16));
  EXPECT_EQ(record(kTeamFile, 1).substr(0, 10), "Central AB");
  EXPECT_EQ(manager.find("frm3TabularEntry"), screen);  // the page stays open behind
  EXPECT_EQ(d.text("txtLast"), "Last School: 401 Central High");
  // Back on the page: it opens on the next empty school; the saved one is found again.
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  EXPECT_EQ(t.CurrentSchool, 402);
  menuLike.hide();
  // The page is still open and no unique_ptr holds it, so the test deletes it while the session it
  // uses still exists.
  delete screen;
}

TEST_F(Screens, RoomScreen) {
  auto screen = open<frm3RoomEntry>();
  ScreenDriver d(screen);
  EXPECT_EQ(screen->windowTitle(), "Enter Rooms Form");
  d.enter("txtRoomName");
  d.type("txtRoomName", "Room 101");
  d.pressEnter("txtRoomName");
  EXPECT_EQ(screen->lastFocus(), "txtBldgNum");
  d.leave("txtRoomName");
  d.type("txtBldgNum", "2");
  // Enter in the building box saves the room and moves on to room 2; no button is clicked.
  d.pressEnter("txtBldgNum");
  EXPECT_EQ(t.RoomName[1], Left("Room 101", 16));
  // The record is 40 characters: 16 for the name, one for the building, nine preliminary rounds
  // open in a new room, six elimination rounds closed, and eight more.
  EXPECT_EQ(record(kRoomFile, 1), Left("Room 101", 16) + "2" + "YYYYYYYYY" + "NNNNNN" + "YYYY" + "0" + "2" + "  ");
  EXPECT_EQ(d.text("txtRoomNum"), "2");
  EXPECT_EQ(d.text("txtRdCount(2)"), "1");

  d.fill("txtSearch", "room");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtRoomName"), "Room 101");
  // The count follows the box at once, while the record changes only with the save below.
  d.get<QCheckBox>("chkPrelim(2)")->click();
  EXPECT_EQ(d.text("txtRdCount(2)"), "0");
  d.click("cmdSAVE");
  // Counted from 1, the name takes columns 1 to 16 and the building 17, so the preliminary rounds
  // start at 18 and chkPrelim(2), the third, is column 20.
  EXPECT_EQ(Col(record(kRoomFile, 1), 20), 'N');
  t.CurrentRoom = 1;
  d.fill("txtSearch", "1");
  d.pressEnter("txtSearch");
  dialogs.yesNo.push_back(true);
  d.click("cmdDelete");
  EXPECT_TRUE(IsBlankName(t.RoomName[1]));
}

TEST_F(Screens, TabularScreenRegistersASchoolWithItsEntrants) {
  setFormat('1', 2);
  auto screen = open<frm3TabularEntry>();
  ScreenDriver d(screen);
  EXPECT_EQ(screen->windowTitle(), "Tabular Entry Format");
  // The page stays open when another window becomes active, so what was typed has to be kept or
  // saved at that moment instead of on closing.
  EXPECT_FALSE(screen->unloadsOnDeactivation());
  EXPECT_EQ(t.CurrentSchool, 401);
  EXPECT_EQ(d.get<QLabel>("labSchool")->text(), "Enter New School Name");
  // isHidden tells whether the control itself was hidden. isVisible would be false for every
  // control here, as the screen is never shown.
  EXPECT_TRUE(d.get("DeAct(0)")->isHidden());
  d.type("txtSchool", "Central High");
  d.pressEnter("txtSchool");
  EXPECT_EQ(screen->lastFocus(), "txtRegion");
  EXPECT_EQ(d.get<QGroupBox>("Frame1")->title(), " Contestants From Central High ");
  // One digit completes the region and moves the focus to the first contestant row; the division
  // digit further down moves it to the next row in the same way.
  d.type("txtRegion", "3");
  EXPECT_EQ(screen->lastFocus(), "txtName(0)");
  d.type("txtName(0)", "Central AB");
  d.type("txtAbbrev(0)", "CAB");
  d.type("txtSpeaker1(0)", "Ann");
  d.type("txtSpeaker2(0)", "Bo");
  d.type("txtDiv(0)", "2");
  EXPECT_EQ(screen->lastFocus(), "txtName(1)");
  d.type("txtJudge(0)", "Lee, Al");
  d.type("txtComm(0)", "3");
  d.fill("txtFee(1)", "40");
  // This page shows amounts with a leading blank and two decimals, without the dollar sign of the
  // school screen.
  EXPECT_EQ(d.text("txtFee(1)"), " 40.00");
  EXPECT_EQ(d.get<QLabel>("labTot(0)")->text(), "1");
  EXPECT_EQ(d.get<QLabel>("labTot(3)")->text(), "3");
  // One save stores the school and the rows typed under it, and gives the contestant and the judge
  // the number 401.
  d.click("cmdSAVE");
  EXPECT_EQ(t.SchoolName[1], Left("Central High", 24));
  EXPECT_EQ(t.SchoolRegion[1], 3);
  EXPECT_EQ(t.TeamName[1], Left("Central AB", 24));
  EXPECT_EQ(t.TeamSchool[1], 401);
  EXPECT_EQ(t.TeamDivision[1], 2);
  EXPECT_EQ(t.JudgeName[1], Left("Lee, Al", 16));
  EXPECT_EQ(t.JudgeSchool[1], 401);
  EXPECT_EQ(t.JudgeCommitment(1, 1), 3);
  EXPECT_EQ(t.CurrentSchool, 402);
  EXPECT_EQ(d.text("txtLast"), "Last School: 401 Central High");

  d.fill("txtSearch", "central");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtSchool"), "Central High");
  // A stored contestant comes back with a blank before its name, which the typed text did not
  // have.
  EXPECT_EQ(d.text("txtName(0)"), " Central AB");
  EXPECT_EQ(d.text("txtComm(0)"), "3");
  dialogs.yesNo.push_back(true);
  // A single yes removes the school together with its contestant and its judge.
  d.click("cmdDelete");
  EXPECT_TRUE(IsBlankName(t.SchoolName[1]));
  EXPECT_TRUE(IsBlankName(t.TeamName[1]));
  EXPECT_TRUE(IsBlankName(t.JudgeName[1]));
}

TEST_F(Screens, LeagueScreens) {
  setFormat('B');
  addTeam(1, "Kept AB");
  addTeam(2, "Gone AB");
  t.TeamActivated[1] = 1;
  // Despite its name, frm1SaveDUV erases the entrants that are not activated. Only contestant 1
  // was activated above, so contestant 2 goes.
  auto erase = open<frm1SaveDUV>();
  EXPECT_EQ(erase->windowTitle(), "Erase All DeActivated Entrants");
  // The word is accepted in small letters as well as in capitals, and the question still has to be
  // answered with yes.
  ScreenDriver(erase).get<QLineEdit>("txtProceed")->setText("proceed");
  dialogs.yesNo.push_back(true);
  EXPECT_TRUE(clickAndClose(erase, "Command1"));
  EXPECT_EQ(t.TeamName[1], Left("Kept AB", 24));
  EXPECT_TRUE(IsBlankName(t.TeamName[2]));

  // frm1ReadDUV clears the activation of the contestants and keeps their names. It has to come
  // after the erasing, which would otherwise find contestant 1 deactivated and remove it too.
  auto reset = open<frm1ReadDUV>();
  EXPECT_EQ(reset->windowTitle(), "DeActivate All Contestants Using the Kestmoore UDL Process");
  ScreenDriver(reset).get<QLineEdit>("txtProceed")->setText("PROCEED");
  dialogs.yesNo.push_back(true);
  EXPECT_TRUE(clickAndClose(reset, "Command1"));
  EXPECT_EQ(t.TeamActivated[1], 0);
}

}  // namespace
}  // namespace kalv::test
