// The backup and restore screens over a tournament that the other screens
// have worked on: a backup stored after them is one the restore brings back.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <filesystem>
#include <map>

#include "MaintFixture.h"
#include "ScreenFixture.h"
#include "data/Loader.h"
#include "data/Win1252.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/screens/frm0Backup.h"
#include "printouts/BallotList.h"

namespace kalv::test {
namespace {

struct RestoreScreens : ScreenFixture<SmallTournament> {
  TempFolder backup;

  // "Store Backup Files": the backup screen's copy button into `backup`.
  void storeBackup() {
    open("frm0Backup");
    dialogs.files = {backup.path()};
    click("Command2");
    EXPECT_FALSE(stillOpen()) << dialogs.lastText();
  }
  // "Retrieve Backup Files": the word, Yes, the backup's folder; the program
  // ends after a restore that went ahead.
  bool restoreBackup() {
    open("frm0Restore");
    setText("txtProceed", "proceed");
    dialogs.yesNo = {true};
    dialogs.files = {backup.path()};
    try {
      static_cast<frm0Restore*>(screen)->restore();
    } catch (const ProgramEnded&) { return true; }
    return false;
  }
};

// Leaving the tournament schedule's screen, or the elimination schedule's,
// keeps its bottom message as text in SchedBP.DAT (a line break alone when
// the message is empty). The backup stored then is whole, and the restore
// takes it: every file as backed up.
TEST_F(RestoreScreens, ABackupAfterAScheduleScreenIsRestored) {
  for (const char* schedule : {"frm5PrintTournSched", "frmElimSchedPrint"}) {
    SCOPED_TRACE(schedule);
    FormatScheduleMessages(t);
    t.CurrentRound = 3;
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    open(schedule);
    click("cmdMainMenu");
    ASSERT_EQ(fileBytes(t.dataPath(kSchedBPFile.name)), "\r\n");
    t.ScreenOpen = 0;
    storeBackup();
    std::map<std::string, std::string> saved;
    for (const auto& e : std::filesystem::directory_iterator(backup.path()))
      saved[e.path().filename().string()] = fileBytes(e.path().string());
    ASSERT_EQ(saved.at(kSchedBPFile.name), "\r\n");
    dialogs.messages.clear();
    EXPECT_TRUE(restoreBackup());
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    for (const auto& [name, bytes] : saved) EXPECT_EQ(fileBytes(t.dataPath(name)), bytes) << name;
  }
}

// Text copied elsewhere comes with control characters: a spreadsheet's cell
// with its line end, a word processor's note with a manual line break or a
// page break. Pasted into the room screen's name box or note box, it is the
// name or the note: the record holds nothing the next start takes for
// damage (and would read as blank), the next start loads the room as it was
// entered, and the backup stored then is restored.
TEST_F(RestoreScreens, TextPastedWithControlCharactersIsKeptAsTheRecordsKeepIt) {
  const struct {
    const char* name;  // pasted into the name box
    const char* note;  // pasted into the note box
    std::string storedName, storedNote;
  } cases[] = {
      {"Room 101\r\n", "", Left("Room 101", 16), ""},
      {"Room\t101\r\n", "", Left("Room\t101", 16), ""},
      {"Room 101\x01", "", Left("Room 101", 16), ""},
      {"Room 101", "Stairs\vonly\x01\fno ramp\nLab\tbench", Left("Room 101", 16), "Stairs only  no ramp\r\nLab\tbench"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string(" / ") + c.note);
    FormatRoomFile(t);
    FormatNotesFile(t, kRoomNotesFile);
    t.MaxRoom = 0;
    open("frm3RoomEntry");
    ScreenDriver d = controls();
    d.enter("txtRoomName");
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.name));
    get<QLineEdit>("txtRoomName")->paste();
    d.pressEnter("txtRoomName");
    d.leave("txtRoomName");
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.note));
    get<QPlainTextEdit>("txtNotes")->paste();
    d.type("txtBldgNum", "2");
    d.pressEnter("txtBldgNum");
    const std::string name = openData(t, kRoomFile).read(1).substr(0, 16);
    const std::string note = openData(t, kRoomNotesFile).read(1);
    EXPECT_EQ(name, c.storedName);
    EXPECT_EQ(Trim(note.substr(8)), c.storedNote);
    EXPECT_EQ(t.RoomName[1], name);
    EXPECT_EQ(t.RoomNotes[1], note);
    click("cmdMainMenu");
    t.ScreenOpen = 0;
    auto started = makeTournament();
    SetAppFolder(*started, t.AppFolder);
    const LoadResult loaded = LoadDataFiles(*started);
    EXPECT_TRUE(loaded.damaged.empty()) << DamagedFilesQuestion(loaded);
    EXPECT_EQ(started->RoomName[1], name);
    EXPECT_EQ(started->RoomNotes[1], note);
    storeBackup();
    dialogs.messages.clear();
    EXPECT_TRUE(restoreBackup());
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
  }
}

// The message under the schedules, pasted with a word processor's manual
// line break, is kept as text the program's own file carries (an upload of
// that file takes the message only as a note's text).
TEST_F(RestoreScreens, AScheduleMessagePastedWithControlCharactersKeepsOnlyText) {
  for (const char* schedule : {"frm5PrintTournSched", "frmElimSchedPrint"}) {
    SCOPED_TRACE(schedule);
    t.CurrentRound = 3;
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    open(schedule);
    QGuiApplication::clipboard()->setText(QString::fromLatin1("Lunch\vat noon\nBallots\tin"));
    auto* box = get<QPlainTextEdit>("txtSchedBottom");
    box->selectAll();
    box->paste();
    click("cmdMainMenu");
    t.ScreenOpen = 0;
    const std::string message = fileBytes(t.dataPath(kSchedBPFile.name));
    EXPECT_EQ(message, "Lunch at noon\r\nBallots\tin\r\n");
    EXPECT_TRUE(IsStoredText(message, true));
  }
}

// The ballot instruction lives in a notes record, which keeps line breaks
// (an upload of the program's own file brings them): its box shows them and
// a screen left without a change stores the text as it was.
TEST_F(RestoreScreens, TheBallotInstructionKeepsItsLineBreaks) {
  for (const char* screenName : {"frm5PrintBallots", "frm7ElimBallotLabels"}) {
    SCOPED_TRACE(screenName);
    StoreInstructionText(t, "Topic:\r\nResolved");
    const std::string before = openData(t, kJudgeNotesFile).read(kMaxEntity);
    t.CurrentRound = 3;
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    open(screenName);
    EXPECT_EQ(fromQt(text("txtSchedBottom")), "Topic:\r\nResolved");
    click("cmdMainMenu");
    t.ScreenOpen = 0;
    EXPECT_EQ(openData(t, kJudgeNotesFile).read(kMaxEntity), before);
  }
}

}  // namespace
}  // namespace kalv::test
