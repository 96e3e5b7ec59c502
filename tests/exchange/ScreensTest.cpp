// The two upload screens offscreen, driven through their controls.

#include "../entry/EntryFixture.h"
#include "ScreenDriver.h"
#include "data/Sorts.h"
#include "exchange/screens/EntryListScreen.h"
#include "exchange/screens/JotUploadScreen.h"

namespace kalv::test {

namespace {

// These tests click the controls of two upload screens and check both the screen and the
// tournament tables behind it. Answers to file and yes/no dialogs are queued in `dialogs` before
// the click that asks for them. SetUp writes a small export file and sets the in-use marker, which
// the shutdown step must find set to show that it clears it.
struct UploadScreens : EntryFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  std::string exportFile;

  void SetUp() override {
    EntryFixture::SetUp();
    exportFile = folder.file("JOT_Debate.txt");
    std::vector<std::string> lines;
    // Six divisions leave two more than the four that may be ticked, and leave the box chkDiv6
    // without a division.
    for (int d = 1; d <= 6; ++d) lines.push_back("$$" + std::to_string(d) + "Division " + std::to_string(d));
    lines.push_back("#00101 Alpha");
    // This entry is in division 2 and points to the school line above by its number, #00101.
    lines.push_back("$2*000001;Ann Lee;Bo Ray; #00101");
    writeTextLines(exportFile, lines);
    WriteInUseMarker(t);
  }
};

TEST_F(UploadScreens, JotScreenReadsTicksImportsAndShutsDown) {
  dialogs.messagesAllowed = 1;
  EXPECT_TRUE(ScreenManager::isBuilt("frm0UploadTextGrape"));
  frm0UploadTextGrape screen(session);
  ScreenDriver drive(screen);
  EXPECT_TRUE(drive.get("frmDivision")->isHidden());
  EXPECT_TRUE(drive.get("cmdImport")->isHidden());
  EXPECT_TRUE(drive.get("cmdShutDown")->isHidden());

  dialogs.files.push_back(std::nullopt);
  drive.click("cmdRead");  // cancelled: nothing read
  EXPECT_TRUE(drive.get("chkDiv0")->isHidden());
  dialogs.files.push_back(exportFile);
  drive.click("cmdRead");
  // Boxes count from 0 and divisions from 1, so chkDiv1 carries division 2 and chkDiv5 the last
  // one, division 6.
  EXPECT_EQ(drive.get<QCheckBox>("chkDiv1")->text(), "Division 2");
  EXPECT_FALSE(drive.get("chkDiv5")->isHidden());
  EXPECT_TRUE(drive.get("chkDiv6")->isHidden());

  // A fifth tick is refused, by mouse or keyboard: the first four in box order stay.
  for (int i : {5, 0, 1, 2, 3}) drive.click("chkDiv" + std::to_string(i));
  // Box 3 is the fifth tick, yet box 5 is the one cleared although it was ticked first, because
  // boxes 0 to 3 come before it.
  EXPECT_EQ(dialogs.lastText(), kJotFourDivisions);
  EXPECT_FALSE(drive.get<QCheckBox>("chkDiv5")->isChecked());
  EXPECT_TRUE(drive.get<QCheckBox>("chkDiv3")->isChecked());
  EXPECT_FALSE(drive.get("cmdImport")->isHidden());
  // Its own message box resets nothing.
  screen.onActivated();
  EXPECT_FALSE(drive.get("chkDiv5")->isHidden());

  dialogs.yesNo.push_back(true);
  drive.click("cmdImport");
  EXPECT_TRUE(drive.get("cmdMainMenu")->isHidden());
  EXPECT_FALSE(drive.get("cmdShutDown")->isHidden());
  // The name joins the school with the initials of the speakers' last names, Lee and Ray. The
  // entry is imported because box 1, its division 2, is among the ticked ones.
  EXPECT_EQ(Trim(t.TeamName[1]), "Alpha LR");
  EXPECT_EQ(t.TeamDivision[1], 2);
  // "Shut Down" ends the program by the orderly quit: the in-use marker is cleared.
  EXPECT_THROW(drive.click("cmdShutDown"), ProgramEnded);
  EXPECT_EQ(dialogs.ended, 1);
  EXPECT_EQ(Trim(ReadTournLine(t, kInUseLine)), "");
}

TEST_F(UploadScreens, EntryListScreenUploadsAndStaysOpen) {
  dialogs.messagesAllowed = 1;
  EXPECT_TRUE(ScreenManager::isBuilt("frm0UploadText"));
  frm0UploadText screen(session);
  EXPECT_FALSE(screen.unloadsOnDeactivation());
  ScreenDriver drive(screen);
  const std::string list = folder.file("Rooms.txt");
  writeTextLines(list, {"Hall 101", "Gym"});
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(list);
  drive.click("cmdRoom");
  // The list's second line becomes room 2.
  EXPECT_EQ(Trim(t.RoomName[2]), "Gym");
  const std::string bad = folder.file("Schools.txt");
  // The same screen object takes this second upload, so the first must have left it usable. This
  // line is refused, and the message must give its line number.
  writeTextLines(bad, {"Alpha;12"});
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(bad);
  drive.click("cmdSchool");
  EXPECT_NE(dialogs.lastText().find("line 1"), std::string::npos);
}

}  // namespace
}  // namespace kalv::test
