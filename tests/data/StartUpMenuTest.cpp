// The start of a run, the main menu's activation and guard, and the format
// screen, driven through the dialog service.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <map>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/MenuDispatch.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/screens/Screen.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/shell/screens/frm1FormatNewFiles.h"
#include "data/shell/screens/frmMainMenu.h"
#include "data/shell/MainMenuLogic.h"
#include "data/shell/StartUp.h"

namespace kalv::test {

namespace {

struct ShellFixture : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{*t, dialogs};
  std::unique_ptr<ScreenManager> screens = std::make_unique<ScreenManager>(session);

  void TearDown() override {
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void format() { FormatAllFiles(*t, dir.path()); }
  frmMainMenu* menu() { return static_cast<frmMainMenu*>(screens->mainMenu()); }
  std::string line30() { return openData(*t, kTournFile).read(30); }
};

TEST_F(ShellFixture, MissingFolderYesOpensTheFormatScreen) {
  dialogs.yesNo = {true};
  EXPECT_EQ(RunStartUp(session, dir.path()), "frm1FormatNewFiles");
  EXPECT_EQ(dialogs.messages.at(0).text, kDataMissingQuestion);
  EXPECT_EQ(dialogs.messages.at(0).icon, Icon::None);
  ASSERT_NE(screens->find("frm1FormatNewFiles"), nullptr);
  EXPECT_EQ(t->ScreenOpen, 0);
}

TEST_F(ShellFixture, MissingFolderNoEndsTheProgram) {
  dialogs.yesNo = {false};
  EXPECT_THROW(RunStartUp(session, dir.path()), ProgramEnded);
  EXPECT_FALSE(std::filesystem::exists(dir.file("KALVData")));
}

TEST_F(ShellFixture, StartUpOpensTheMenuWhichWritesTheMarker) {
  format();
  openData(*t, kTournFile).write(1, "Spring Invitational");
  openData(*t, kTournFile).write(4, "Varsity");
  auto fresh = makeTournament();
  Session s2{*fresh, dialogs};
  ScreenManager m2(s2);
  EXPECT_EQ(RunStartUp(s2, dir.path()), "frmMainMenu");
  auto* mm = static_cast<frmMainMenu*>(m2.mainMenu());
  ASSERT_NE(mm, nullptr);
  mm->onActivated();
  EXPECT_EQ(mm->label(0)->text(), "Spring Invitational");
  EXPECT_EQ(mm->divisionLabel(0)->text(), "1. Varsity");
  EXPECT_EQ(openData(*fresh, kTournFile).read(30), "X" + Spaces(39));
  EXPECT_TRUE(dialogs.messages.empty());
}

// Every file of the data folder with its bytes.
std::map<std::string, std::string> folderBytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    out[e.path().filename().string()] = fileBytes(e.path().string());
  return out;
}

// A copy that runs holds the folder: a second copy is refused, says so and
// changes nothing, the running copy's marker included.
TEST_F(ShellFixture, ASecondCopyIsRefusedAndLeavesTheFolderAlone) {
  dialogs.messagesAllowed = 1;
  format();
  auto first = makeTournament();
  Session s1{*first, dialogs};
  ScreenManager m1(s1);
  EXPECT_EQ(RunStartUp(s1, dir.path()), "frmMainMenu");
  static_cast<frmMainMenu*>(m1.mainMenu())->onActivated();
  EXPECT_EQ(openData(*first, kTournFile).read(30), "X" + Spaces(39));
  const auto before = folderBytes(dir.file("KALVData"));

  auto second = makeTournament();
  Session s2{*second, dialogs};
  ScreenManager m2(s2);
  EXPECT_THROW(RunStartUp(s2, dir.path()), ProgramEnded);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kSecondCopyWarning);
  EXPECT_EQ(folderBytes(dir.file("KALVData")), before);

  // Once the first copy is gone, a new start goes on without a word.
  first.reset();
  dialogs.messages.clear();
  auto third = makeTournament();
  Session s3{*third, dialogs};
  ScreenManager m3(s3);
  dialogs.messagesAllowed = 1;
  EXPECT_EQ(RunStartUp(s3, dir.path()), "frmMainMenu");
  ASSERT_EQ(dialogs.messages.size(), 1u);  // the first copy's mark is stale now
  EXPECT_EQ(dialogs.messages[0].text, kStaleMarkNotice);
}

// A marker whose copy is gone (a power failure, a crash) is cleared: the
// start goes on, saying so, and the main menu takes the folder.
TEST_F(ShellFixture, AStaleMarkerIsClearedAndTheStartGoesOn) {
  dialogs.messagesAllowed = 1;
  format();
  openData(*t, kTournFile).write(30, " X ");
  auto fresh = makeTournament();
  Session s2{*fresh, dialogs};
  ScreenManager m2(s2);
  EXPECT_EQ(RunStartUp(s2, dir.path()), "frmMainMenu");
  EXPECT_EQ(fresh->AnotherCopyOpen, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kStaleMarkNotice);
  auto* mm = static_cast<frmMainMenu*>(m2.mainMenu());
  mm->onActivated();
  EXPECT_EQ(openData(*fresh, kTournFile).read(30), "X" + Spaces(39));
  // A reload that reads the copy's own marker back never ends it.
  LoadDataFiles(*fresh);
  mm->onActivated();
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Where the folder cannot be locked, the marker is all there is to go by:
// the operator is asked; a copy that may be running keeps the folder, and
// this one closes without a change; none running, this one goes on.
TEST_F(ShellFixture, WithoutTheLockTheMarkerAsksAndQuitsWithoutAChange) {
  format();
  openData(*t, kTournFile).write(30, " X ");
  for (bool noneRunning : {false, true}) {
    SCOPED_TRACE(noneRunning);
    const std::string marker = openData(*t, kTournFile).read(30);
    auto fresh = makeTournament();
    SetAppFolder(*fresh, dir.path());
    LoadDataFiles(*fresh);
    EXPECT_EQ(fresh->AnotherCopyOpen, 1);
    ScriptedDialogs asked;
    asked.strict = true;
    asked.yesNo = {noneRunning};
    Session s2{*fresh, asked};
    ScreenManager m2(s2);
    m2.showMainMenu();
    auto* mm = static_cast<frmMainMenu*>(m2.mainMenu());
    if (!noneRunning) {
      EXPECT_THROW(mm->onActivated(), ProgramEnded);
      EXPECT_EQ(openData(*fresh, kTournFile).read(30), marker);
    } else {
      mm->onActivated();
      EXPECT_EQ(fresh->AnotherCopyOpen, 0);
      EXPECT_EQ(openData(*fresh, kTournFile).read(30), "X" + Spaces(39));
    }
    ASSERT_EQ(asked.messages.size(), 1u);
    EXPECT_EQ(asked.messages[0].text, kMarkedOpenQuestion);
  }
}

// The marker is this copy's once it is written: the menu shown again writes
// nothing, so that a full disk, told already by the screen that failed to
// save, is not told again as a change the operator never made. A marker
// blanked meanwhile (a backup does so) is written again; a marker that
// cannot be written, or blanked on quitting, is told in its own words.
TEST_F(ShellFixture, TheMarkerIsWrittenWhereItIsMissingAndItsFailureToldAsItsOwn) {
  format();
  screens->showMainMenu();
  menu()->onActivated();
  EXPECT_EQ(line30(), "X" + Spaces(39));
  const auto before = folderBytes(dir.file("KALVData"));
  {
    WriteFaults faults;
    faults.fullAt("KALVJournal.DAT", 0);
    faults.fullAt("TOURN.DAT", 0);
    menu()->onActivated();
    EXPECT_EQ(faults.writes, 0);
  }
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(folderBytes(dir.file("KALVData")), before);

  ClearInUseMarker(*t);
  dialogs.messagesAllowed = 2;
  for (bool quitting : {false, true}) {
    SCOPED_TRACE(quitting ? "quitting" : "the menu shown");
    WriteFaults faults;
    faults.readOnly("TOURN.DAT");
    if (quitting) EXPECT_THROW(QuitProgram(*t, dialogs), ProgramEnded);
    else menu()->onActivated();
    ASSERT_EQ(dialogs.messages.size(), quitting ? 2u : 1u);
    const std::string& told = dialogs.messages.back().text;
    EXPECT_NE(told.find("in-use mark"), std::string::npos) << told;
    EXPECT_NE(told.find("TOURN.DAT"), std::string::npos) << told;
    EXPECT_EQ(told.find("Nothing was saved"), std::string::npos) << told;
    EXPECT_EQ(told.find("before this change"), std::string::npos) << told;
  }
  EXPECT_EQ(line30(), Spaces(40));
  menu()->onActivated();
  EXPECT_EQ(line30(), "X" + Spaces(39));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(ShellFixture, DivisionLabels) {
  format();
  screens->showMainMenu();
  t->TournLines[4] = "Open";
  t->TournLines[5] = "JV";
  t->DivisionCount = 1;
  t->CurrentDivision = 0;
  menu()->onActivated();
  EXPECT_EQ(t->CurrentDivision, 1);
  EXPECT_EQ(menu()->divisionLabel(0)->text(), "1. Open");
  EXPECT_EQ(menu()->divisionLabel(1)->text(), "");
  // A division within the count whose name is blank keeps its caption.
  t->DivisionCount = 3;
  t->TournLines[5] = "";
  t->TournLines[6] = "Novice";
  menu()->onActivated();
  EXPECT_EQ(menu()->divisionLabel(1)->text(), "");
  EXPECT_EQ(menu()->divisionLabel(2)->text(), "3. Novice");
  t->TournLines[6] = "  ";
  menu()->onActivated();
  EXPECT_EQ(menu()->divisionLabel(2)->text(), "3. Novice");
}

TEST_F(ShellFixture, GuardRefusesASecondChoiceOnce) {
  dialogs.messagesAllowed = 1;
  format();
  screens->showMainMenu();
  t->ScreenOpen = 1;
  SelectMenuItem(session, "menu1a");
  EXPECT_EQ(dialogs.lastText(), kMenuRefusal);
  EXPECT_EQ(dialogs.messages.back().icon, Icon::None);
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(screens->find("frm1FormatNewFiles"), nullptr);
  SelectMenuItem(session, "menu1a");
  EXPECT_NE(screens->find("frm1FormatNewFiles"), nullptr);
  EXPECT_EQ(t->ScreenOpen, 1);
  // A value other than 0 or 1 counts as free.
  t->ScreenOpen = 2;
  screens->find("frm1FormatNewFiles")->close();
  t->ScreenOpen = 2;
  SelectMenuItem(session, "menu1a");
  EXPECT_EQ(t->ScreenOpen, 1);
}

TEST_F(ShellFixture, QuitEndsAtOnceWithTheMarkerBlank) {
  format();
  screens->showMainMenu();
  menu()->onActivated();
  EXPECT_EQ(line30(), "X" + Spaces(39));
  EXPECT_THROW(SelectMenuItem(session, "menu0a"), ProgramEnded);
  EXPECT_EQ(line30(), Spaces(40));
}

TEST_F(ShellFixture, MenuItemsOfScreensNotBuiltAreDisabled) {
  format();
  screens->showMainMenu();
  menu()->refreshMenuItems();
  EXPECT_TRUE(menu()->action("menu0a")->isEnabled());
  EXPECT_TRUE(menu()->action("menu1a")->isEnabled());
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.kind != MenuKind::Item || std::string(e.control) == "menu0a") continue;
    std::string screen = ScreenForMenuItem(*t, e.control);
    EXPECT_EQ(menu()->action(e.control)->isEnabled(), ScreenManager::isBuilt(screen)) << e.control;
  }
}

struct FormatScreenFixture : ShellFixture {
  frm1FormatNewFiles* screen = nullptr;
  void open() {
    t->ScreenOpen = 1;
    screen = static_cast<frm1FormatNewFiles*>(screens->show("frm1FormatNewFiles"));
    screen->setFolder(dir.path());
  }
};

TEST_F(FormatScreenFixture, ConfirmationWordIsRequired) {
  dialogs.messagesAllowed = 3;
  open();
  for (const char* word : {"", "proceeds", "pro ceed"}) {
    screen->txtProceed->setText(word);
    screen->FormatAllFilesClicked();
    EXPECT_EQ(dialogs.lastText(), kProceedRefusal) << word;
    EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("KALVData")));
  EXPECT_EQ(screens->find("frm1FormatNewFiles"), screen);
}

TEST_F(FormatScreenFixture, ProceedAndYesFormatsTheFolderAndReturns) {
  open();
  screen->txtProceed->setText("  ProCeed ");
  dialogs.yesNo = {true};
  screen->FormatAllFilesClicked();
  EXPECT_EQ(dialogs.lastText(), kFormatQuestion);
  EXPECT_EQ(fileBytes(dir.file("KALVData/TOURN.DAT")).size(), 1600u);
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(screens->find("frm1FormatNewFiles"), nullptr);
  EXPECT_NE(screens->mainMenu(), nullptr);
}

TEST_F(FormatScreenFixture, NoLeavesExistingFilesAlone) {
  format();
  openData(*t, kTeamFile).write(1, "Keep Me");
  std::string before = fileBytes(t->dataPath("TEAM.DAT"));
  open();
  screen->txtProceed->setText("proceed");
  dialogs.yesNo = {false};
  screen->FormatAllFilesClicked();
  EXPECT_EQ(fileBytes(t->dataPath("TEAM.DAT")), before);
  EXPECT_EQ(t->ScreenOpen, 0);
}

TEST_F(FormatScreenFixture, CancelWithoutAFolderEndsTheProgram) {
  open();
  t->AppFolder = dir.path();
  EXPECT_THROW(screen->CancelClicked(), ProgramEnded);
}

}  // namespace
}  // namespace kalv::test
