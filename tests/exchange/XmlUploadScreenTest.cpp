// The upload screen: its guards (the formatted-files box, the warning), a
// cancelled file dialog, a refused file, a full upload and the
// preference-only update.

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "Support.h"
#include "XmlSiteFile.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/screens/Screen.h"
#include "data/Win1252.h"

namespace kalv::test {
namespace {

struct XmlUploadScreenTest : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{t, dialogs};
  std::unique_ptr<ScreenManager> screens = std::make_unique<ScreenManager>(session);
  KalvScreen* screen = nullptr;
  std::string file;

  void SetUp() override {
    SetDiskFlush(false);
    FormatAllFiles(t, folder.path());
    file = folder.file("TourneyData.xml");
    putFile(file, XmlSiteFile());
    screen = screens->showGuarded("frm0UploadUnivDataStruct");
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    delete screens->mainMenu();
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string status() { return fromQt(text(screen, "lblStatus")); }
  std::string teamFile() { return fileBytes(t.dataPath("TEAM.DAT")); }
};

TEST_F(XmlUploadScreenTest, TheFullUploadAsksForTheFormatAndTheWarning) {
  dialogs.messagesAllowed = 3;
  dialogs.files = {std::nullopt};  // the entry file dialog, cancelled
  std::string before = teamFile();
  click(screen, "cmdUDSUpload");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(),
            "You MUST format the files before uploading the file.  Please format the files, click the box above to "
            "indicate that the format has been completed, and try again.");
  child<QCheckBox>(screen, "Check1")->setChecked(true);
  dialogs.yesNo = {false};
  click(screen, "cmdUpload");
  EXPECT_EQ(dialogs.lastText(), "Load Cancelled");
  // Yes, then the file dialog cancelled: nothing happens.
  dialogs.messages.clear();
  dialogs.yesNo = {true};
  click(screen, "cmdUDSUpload");
  EXPECT_EQ(dialogs.messages.size(), 1u);  // the warning only
  EXPECT_EQ(teamFile(), before);
  EXPECT_NE(screens->find("frm0UploadUnivDataStruct"), nullptr);
}

TEST_F(XmlUploadScreenTest, AFullUploadCompletesAndTheScreenStays) {
  child<QCheckBox>(screen, "Check1")->setChecked(true);
  dialogs.yesNo = {true};
  dialogs.files = {file};
  click(screen, "cmdUDSUpload");
  EXPECT_EQ(t.ChosenFilePath, file);
  EXPECT_EQ(Trim(t.TeamName[1]), "Lakeside AB");
  EXPECT_EQ(status().rfind("Upload COMPLETE. Total time to process: ", 0), 0u) << status();
  EXPECT_NE(status().find(" seconds.  You may now return to the main menu."), std::string::npos);
  EXPECT_NE(screens->find("frm0UploadUnivDataStruct"), nullptr);
  // The preference-only update needs no box and no question.
  dialogs.messages.clear();
  t.JudgeExternalId[1] = 0;  // judge 81 no longer held: judge 1's preferences are its own now
  t.TeamJudgePref(1, 1) = 6;
  t.TeamJudgePref(2, 2) = 1;  // changed since: the file's comes back
  dialogs.files = {file};
  click(screen, "butPrefsOnly");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(status(), "COMPLETE.");
  EXPECT_EQ(t.TeamJudgePref(1, 1), 6);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 9);
}

TEST_F(XmlUploadScreenTest, ARefusedFileIsReportedAndChangesNothing) {
  dialogs.messagesAllowed = 2;
  putFile(file, XmlDocument("<TOURN><ID>7</ID><TOURNNAME>T</TOURNNAME></TOURN><EVENT><ID>1</ID><N>V</N></EVENT>"
                            "<ENTRY><ID>1</ID><S>1</S><EVENT>4</EVENT></ENTRY>"));
  std::string before = teamFile();
  child<QCheckBox>(screen, "Check1")->setChecked(true);
  dialogs.yesNo = {true};
  dialogs.files = {file};
  click(screen, "cmdUDSUpload");
  EXPECT_NE(dialogs.lastText().find("ENTRY row 1: its EVENT names no event of the file"), std::string::npos)
      << dialogs.lastText();
  EXPECT_EQ(teamFile(), before);
  // A file that cannot be read is reported with its name.
  dialogs.files = {folder.file("missing.xml")};
  click(screen, "cmdPref");
  EXPECT_NE(dialogs.lastText().find("missing.xml"), std::string::npos) << dialogs.lastText();
  // Command1 does nothing.
  dialogs.messages.clear();
  click(screen, "Command1");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace kalv::test
