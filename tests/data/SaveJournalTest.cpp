// The save journal: the next start finishes a save that a kill or a power
// cut interrupted after its journal record, drops one cut off while the
// record was written, says so once, and two copies never share a folder.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Crashes.h"
#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/shell/StartUp.h"

namespace kalv::test {
namespace {

namespace fs = std::filesystem;

struct Journalled : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;

  void SetUp() override { FormatAllFiles(t, dir.path()); }
  std::string data() const { return t.dataFolder(); }
  std::string journal() const { return data() + "/" + kJournalName; }
  // One save of two files.
  void save(const std::string& name) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(3, name);
    openData(t, kPResultFile).write(3, name);
    s.commit();
  }
  // Runs `action` with the flush on (so that its journal waits for a
  // checkpoint), and gives the journal it left and the folder after it; the
  // folder is then put back as it was.
  std::string journalOf(const std::function<void()>& action, Files* after = nullptr) {
    const Files before = FolderFiles(dir.path(), true);
    std::string bytes;
    {
      PowerCutModel model(dir.path());
      action();
      bytes = fileBytes(journal());
      CheckpointJournal();
    }
    if (after) *after = FolderFiles(dir.path(), true);
    PutFolderFiles(dir.path(), before);
    return bytes;
  }
};

// A kill after the record was written leaves the files as they were and the
// journal whole; a kill or a power cut while it was written leaves it cut.
TEST_F(Journalled, TheStartFinishesAWholeSaveAndDropsACutOne) {
  const Files before = FolderFiles(dir.path(), true);
  Files after;
  const std::string record = journalOf([&] { save("Saved Team"); }, &after);
  ASSERT_GT(record.size(), 60u);
  const std::size_t namesEnd = 40 + std::string("TEAM.DAT, PResult.DAT").size();
  const struct {
    std::size_t length;
    JournalRecovery::Kind kind;
    bool named;
  } cases[] = {
      {record.size(), JournalRecovery::Kind::Finished, true},
      {record.size() - 1, JournalRecovery::Kind::Undone, true},
      {namesEnd + 9, JournalRecovery::Kind::Undone, true},
      {namesEnd - 3, JournalRecovery::Kind::Undone, false},
      {39, JournalRecovery::Kind::Undone, false},
      {5, JournalRecovery::Kind::Undone, false},
      {0, JournalRecovery::Kind::Nothing, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    PutFolderFiles(dir.path(), before);
    putFile(journal(), record.substr(0, c.length));
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.names, c.named ? "TEAM.DAT, PResult.DAT" : "");
    EXPECT_EQ(FolderFiles(dir.path(), true), c.kind == JournalRecovery::Kind::Finished ? after : before);
    EXPECT_FALSE(fs::exists(journal()));
    const std::string text = RecoveryMessage(r);
    if (c.kind == JournalRecovery::Kind::Nothing) EXPECT_EQ(text, "");
    else
      EXPECT_NE(text.find(c.named ? "the last change (to TEAM.DAT, PResult.DAT)" : "the last change"),
                std::string::npos)
          << text;
  }
  // Killed while idle: every save had reached its files, and the start says nothing.
  PutFolderFiles(dir.path(), after);
  putFile(journal(), record);
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Nothing);
  EXPECT_EQ(FolderFiles(dir.path(), true), after);
}

// Saves that reached their files before a power cut lost them from the cache
// are written again; only the last one is reported.
TEST_F(Journalled, EverySaveOfTheJournalIsWrittenAgainInOrder) {
  const Files before = FolderFiles(dir.path(), true);
  Files after;
  const std::string both = journalOf(
      [&] {
        save("First");
        save("Second");
        openData(t, kJudgeFile).write(1, "Judge Later");
      },
      &after);
  putFile(journal(), both);
  const JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished);
  EXPECT_EQ(r.names, "JUDGE.DAT");
  EXPECT_EQ(FolderFiles(dir.path(), true), after);
  // The last cut off: the ones before it are finished, it is dropped.
  PutFolderFiles(dir.path(), before);
  putFile(journal(), both.substr(0, both.size() - 4));
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Undone);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "Second");
  EXPECT_EQ(Trim(openData(t, kJudgeFile).read(1)), "");
}

// The start tells the operator once, then loads what the folder now holds.
TEST_F(Journalled, TheStartSaysOnceWhatItFinished) {
  const std::string record = journalOf([&] { save("Saved Team"); });
  putFile(journal(), record);
  auto fresh = makeTournament();
  ScriptedDialogs d;
  d.messagesAllowed = 1;
  EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].icon, Icon::Exclamation);
  EXPECT_NE(d.messages[0].text.find("has now finished writing it"), std::string::npos) << d.messages[0].text;
  EXPECT_EQ(Trim(fresh->TeamName[3]), "Saved Team");
  EXPECT_FALSE(fs::exists(journal()));
}

// A save the start cannot finish (its file cannot be written) is named; the
// program ends without reading the folder, and the journal waits for the
// next start.
TEST_F(Journalled, ASaveTheStartCannotFinishIsNamedAndKept) {
  const std::string record = journalOf([&] { save("Saved Team"); });
  putFile(journal(), record);
  // A folder has taken the contestants' file's name.
  fs::remove(t.dataPath("TEAM.DAT"));
  fs::create_directories(t.dataPath("TEAM.DAT"));
  auto fresh = makeTournament();
  ScriptedDialogs d;
  EXPECT_THROW(LoadAtStartUp(*fresh, d, dir.path()), ProgramEnded);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_NE(d.messages[0].text.find(t.dataPath("TEAM.DAT")), std::string::npos) << d.messages[0].text;
  EXPECT_NE(d.messages[0].text.find("not a regular file"), std::string::npos) << d.messages[0].text;
  EXPECT_TRUE(fs::exists(journal()));
  fs::remove(t.dataPath("TEAM.DAT"));
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Finished);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "Saved Team");
}

// A format of a new folder, killed before each of its writes or cut off by
// the power after each flush, leaves no folder or the whole new file set.
TEST(JournalledFormat, AFormatOfANewFolderIsWholeOrNotThere) {
  TempFolder dir;
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  const Files formatted = FolderFiles(dir.path(), true);
  fs::remove_all(dir.file("KALVData"));
  int writes = 0;
  {
    WriteFaults count;
    FormatAllFiles(*t, dir.path());
    writes = count.writes;
  }
  ASSERT_GT(writes, 1);
  auto nextStart = [&] {
    if (fs::exists(dir.file("KALVData"))) RecoverJournal(dir.file("KALVData"));
    const Files now = FolderFiles(dir.path(), true);
    return now.empty() || now == formatted;
  };
  fs::remove_all(dir.file("KALVData"));
  const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { FormatAllFiles(*t, dir.path()); });
  ASSERT_EQ(static_cast<int>(disks.size()), writes);
  for (std::size_t i = 0; i < disks.size(); ++i) {
    PutFolderFiles(dir.path(), disks[i]);
    EXPECT_TRUE(nextStart()) << "killed before write " << i + 1;
  }
  for (int k : {1, RealKill(writes), writes, writes + 1}) {  // the last: not killed at all
    fs::remove_all(dir.file("KALVData"));
    EXPECT_TRUE(RunKilledBeforeWrite(k, [&] { FormatAllFiles(*t, dir.path()); })) << k;
    EXPECT_TRUE(nextStart()) << "killed before write " << k;
  }
  fs::remove_all(dir.file("KALVData"));
  std::vector<Files> cuts;
  {
    PowerCutModel model(dir.path());
    FormatAllFiles(*t, dir.path());
    CheckpointJournal();
    cuts = model.cuts();
  }
  ASSERT_FALSE(cuts.empty());
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    PutFolderFiles(dir.path(), cuts[i]);
    EXPECT_TRUE(nextStart()) << "power cut after flush " << i + 1;
  }
  EXPECT_EQ(cuts.back(), formatted);
}

// A data file that is a link pointing nowhere is named with its target.
TEST_F(Journalled, ALinkPointingNowhereIsNamedWithItsTarget) {
  fs::remove(t.dataPath("TEAM.DAT"));
  const std::string target = dir.file("Drive/TEAM.DAT");
  fs::create_symlink(target, t.dataPath("TEAM.DAT"));
  try {
    openData(t, kTeamFile).write(1, "A Team");
    FAIL() << "the save went through";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), t.dataPath("TEAM.DAT"));
    EXPECT_NE(e.message().find("it is a link to " + target + ", which does not exist"), std::string::npos)
        << e.message();
  }
  const LoadResult r = LoadDataFiles(t);
  ASSERT_EQ(r.damaged.size(), 1u);
  EXPECT_EQ(r.damaged[0].name, "TEAM.DAT");
  EXPECT_NE(r.damaged[0].problem.find("it is a link to " + target + ", which does not exist"), std::string::npos);
}

// Two copies started at the same moment: one runs, the other is refused
// and changes nothing.
TEST_F(Journalled, TwoCopiesStartedTogetherCannotBothRun) {
  const Files before = FolderFiles(dir.path(), true);
  int go[2], told[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(told), 0);
  pid_t copies[2];
  for (pid_t& p : copies) {
    p = ::fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      char c = 0;
      if (::read(go[0], &c, 1) != 1) ::_exit(9);
      auto copy = makeTournament();
      ScriptedDialogs d;
      d.messagesAllowed = 1;
      char result = 'R';  // refused
      try {
        if (LoadAtStartUp(*copy, d, dir.path()) == "frmMainMenu") result = 'M';
      } catch (const ProgramEnded&) {
        if (d.lastText() != kSecondCopyWarning) result = '?';
      }
      if (::write(told[1], &result, 1) != 1) ::_exit(9);
      // The copy that runs holds the folder until the test lets it go.
      if (::read(go[0], &c, 1) != 1) ::_exit(9);
      ::_exit(0);
    }
  }
  const char start[2] = {'g', 'g'};
  ASSERT_EQ(::write(go[1], start, 2), 2);
  std::string results;
  for (int i = 0; i < 2; ++i) {
    char c = 0;
    ASSERT_EQ(::read(told[0], &c, 1), 1);
    results += c;
  }
  ASSERT_EQ(::write(go[1], start, 2), 2);
  for (pid_t p : copies) ::waitpid(p, nullptr, 0);
  for (int fd : {go[0], go[1], told[0], told[1]}) ::close(fd);
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, "MR");
  EXPECT_EQ(FolderFiles(dir.path(), true), before);
}

}  // namespace
}  // namespace kalv::test
