// The save journal: the next start finishes a save that a kill or a power
// cut interrupted after its journal record, drops one cut off while the
// record was written, says so once, and two copies never share a folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include "Crashes.h"
#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/FolderLock.h"
#include "data/maint/BackupRestore.h"
#include "data/shell/StartUp.h"

namespace kalv::test {
namespace {

namespace fs = std::filesystem;

// The name this machine goes by, for the life of the object.
struct AnotherMachine {
  explicit AnotherMachine(const std::string& name) { SetMachineNameTest(name); }
  ~AnotherMachine() { SetMachineNameTest(""); }
};

std::string ThisMachine() {
  char host[256] = {};
  return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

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
      FlushesTakenOver flushes;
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
  // The record's names for the operator end with two empty lists (the files
  // outside the data folder: none).
  const std::string names = "TEAM.DAT, PResult.DAT";
  const std::size_t namesEnd = record.find(names) + names.size() + 8;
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
      {0, JournalRecovery::Kind::Undone, false},  // made, and cut off before its first byte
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
    const std::string text = RecoveryMessage(r).joined();
    EXPECT_NE(text.find(c.named ? "the last change (to TEAM.DAT, PResult.DAT)" : "the last change"), std::string::npos)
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

// A start finishes a long journal with one flush of each file it wrote, of
// the journal and of the folder, however many saves the journal holds; a
// start without a journal flushes nothing.
TEST_F(Journalled, TheStartFlushesEachFileOnce) {
  const std::string many = journalOf([&] {
    for (int i = 1; i <= 40; ++i) save("Save " + std::to_string(i));
  });
  std::map<std::string, int> flushes;
  SetDiskFlush(true);
  SetFlushHook([&](const std::string& path) {
    ++flushes[path];
    return std::optional<int>(0);
  });
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Nothing);  // no journal
  EXPECT_TRUE(flushes.empty());
  putFile(journal(), many);
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Finished);
  SetFlushHook({});
  SetDiskFlush(false);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "Save 40");
  for (const std::string& file :
       {t.dataPath("TEAM.DAT"), t.dataPath("PResult.DAT"), t.dataPath(kFolderIdName), journal()})
    EXPECT_EQ(flushes[file], 1) << file;
  EXPECT_LE(flushes[data()], 2);
  EXPECT_LE(flushes.size(), 5u);
}

// A save the start cannot finish (a folder has taken its file's name) is
// named, with what to do; the program ends without writing anything or
// reading the folder, and the journal waits for the next start.
TEST_F(Journalled, ASaveTheStartCannotFinishIsNamedAndKept) {
  const std::string record = journalOf([&] { save("Saved Team"); });
  putFile(journal(), record);
  // A folder has taken the contestants' file's name (the file kept aside).
  const std::string team = fileBytes(t.dataPath("TEAM.DAT"));
  fs::remove(t.dataPath("TEAM.DAT"));
  fs::create_directories(t.dataPath("TEAM.DAT"));
  const Files ahead = FolderFiles(dir.path(), true);
  auto fresh = makeTournament();
  ScriptedDialogs d;
  EXPECT_THROW(LoadAtStartUp(*fresh, d, dir.path()), ProgramEnded);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_NE(d.messages[0].text.find(t.dataPath("TEAM.DAT")), std::string::npos) << d.messages[0].text;
  EXPECT_NE(d.messages[0].text.find("it is a folder"), std::string::npos) << d.messages[0].text;
  EXPECT_NE(d.messages[0].text.find("remove or rename what is there"), std::string::npos) << d.messages[0].text;
  EXPECT_EQ(FolderFiles(dir.path(), true), ahead) << "the start wrote a file";
  EXPECT_TRUE(fs::exists(journal()));
  fs::remove(t.dataPath("TEAM.DAT"));
  putFile(t.dataPath("TEAM.DAT"), team);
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
  // After the next start's recovery the folder holds the whole file set, or
  // no data at all (the start then asks to format, EmptyDataFolder).
  // The folder's mark of its files is drawn anew for each new folder, and
  // is no data.
  auto withoutMark = [&](Files f) {
    f.erase(dir.file("KALVData/") + kFolderIdName);
    return f;
  };
  auto nextStart = [&] {
    if (fs::exists(dir.file("KALVData"))) RecoverJournal(dir.file("KALVData"));
    const Files now = withoutMark(FolderFiles(dir.path(), true));
    if (now == withoutMark(formatted)) return true;
    for (const auto& [path, bytes] : now)
      if (!bytes.empty()) return false;
    return true;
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
  PowerCutModel model(dir.path());
  FormatAllFiles(*t, dir.path());
  CheckpointJournal();
  model.stop();
  ASSERT_GT(model.count(), 0u);
  EXPECT_EQ(withoutMark(model.flushed()), withoutMark(formatted));
  for (std::size_t i : SomeCuts(model.count(), 96)) {
    PutFolderFiles(dir.path(), model.cut(i).disk);
    EXPECT_TRUE(nextStart()) << "power cut " << i + 1 << " of " << model.count();
  }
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

// ---- a save after a failed save, and the failed save's put-back

// A failed save takes its record back and its number with it: a save after
// it is finished by the next start like any other (it was lost when the
// numbering had a gap), and the failed one never comes back.
TEST_F(Journalled, ASaveAfterAFailedSaveIsFinishedAndTheFailedOneNeverComesBack) {
  Files before = FolderFiles(dir.path(), true);
  std::string bytes;
  Files after;
  {
    FlushesTakenOver flushes;
    save("First");
    {
      // The record, TEAM.DAT, then PResult.DAT, which fails halfway.
      WriteFaults faults;
      faults.failWrite(3);
      try {
        SaveOperation s(t);
        openData(t, kTeamFile).write(5, "A deletion that fails");
        openData(t, kPResultFile).write(5, "A deletion that fails");
        s.commit();
        ADD_FAILURE() << "the save went through";
      } catch (const FileError& e) { EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved) << e.message(); }
    }
    // The failed save was put back: the next save does not know the files'
    // state without reading them, and begins a journal of its own from them
    // (the one before checkpointed).
    const Files beforeThird = FolderFiles(dir.path(), true);
    SaveOperation third(t);
    openData(t, kJudgeFile).write(1, "Judge Third");
    third.commit();
    bytes = fileBytes(journal());
    EXPECT_NE(bytes.substr(16, 8), beforeThird.at(journal()).substr(16, 8)) << "the journal went on";
    before = beforeThird;
    before.erase(journal());
    after = FolderFiles(dir.path(), true);
    after.erase(journal());
    CheckpointJournal();
  }
  EXPECT_EQ(FolderFiles(dir.path(), true), after);
  // Killed while idle: the files hold every save.
  putFile(journal(), bytes);
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Nothing);
  EXPECT_EQ(FolderFiles(dir.path(), true), after);
  // A power cut that lost every data file's write since the last checkpoint.
  PutFolderFiles(dir.path(), before);
  putFile(journal(), bytes);
  const JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished);
  EXPECT_EQ(r.names, "JUDGE.DAT");
  const std::string text = RecoveryMessage(r).joined();
  EXPECT_NE(text.find("the last change (to JUDGE.DAT)"), std::string::npos) << text;
  EXPECT_NE(text.find("has now finished writing it"), std::string::npos) << text;
  EXPECT_EQ(FolderFiles(dir.path(), true), after);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(5)), "");
}

// The files a failed save wrote are put back and on the disk before its
// record goes: whatever a power cut keeps, the next start leaves the saves
// reported as done and never the failed one (before its failure was
// reported, the failed save may still be finished whole).
TEST_F(Journalled, AFailedSaveIsPutBackOnTheDiskBeforeItsRecordGoes) {
  const Files start = FolderFiles(dir.path(), true);
  auto failing = [&] {
    SaveOperation s(t);
    openData(t, kTeamFile).write(5, "A deletion that fails");
    openData(t, kPResultFile).write(5, "A deletion that fails");
    s.commit();
  };
  PowerCutModel model(dir.path());
  save("First");
  model.reported();
  const Files first = FolderFiles(dir.path(), true);
  model.failWrite(3);
  EXPECT_THROW(failing(), FileError);
  model.reported();  // the failure reported
  CheckpointJournal();
  model.stop();
  auto without = [&](Files f) {
    f.erase(journal());
    return f;
  };
  PutFolderFiles(dir.path(), without(first));
  failing();
  const Files failed = FolderFiles(dir.path(), true);  // the failed save, had it gone through
  for (std::size_t i = 0; i < model.count(); ++i) {
    const PowerCutModel::Cut cut = model.cut(i);
    PutFolderFiles(dir.path(), cut.disk);
    const JournalRecovery r = RecoverJournal(data());
    ASSERT_NE(r.kind, JournalRecovery::Kind::SetAside) << "power cut " << i + 1 << ": " << RecoveryMessage(r).joined();
    const Files now = FolderFiles(dir.path(), true);
    const bool whole =
        (cut.reported == 0 && now == start) || now == without(first) || (cut.reported == 1 && now == without(failed));
    EXPECT_TRUE(whole) << "power cut " << i + 1 << " of " << model.count() << " (" << cut.reported
                       << " reported): " << Trim(openData(t, kTeamFile).read(5));
  }
}

// A save whose put-back fails cannot be rolled back: it stays in the journal
// for the next start, which finishes it whole, and nothing more is saved in
// the run.
TEST_F(Journalled, ASaveThatCannotBeRolledBackIsFinishedByTheNextStart) {
  FlushesTakenOver flushes;
  const Files before = FolderFiles(dir.path(), true);
  {
    WriteFaults faults;
    faults.failWrite(3);
    faults.cannotPutBack("TEAM.DAT");
    try {
      save("Kept for the start");
      ADD_FAILURE() << "the save went through";
    } catch (const FileError& e) {
      EXPECT_EQ(e.outcome(), FileError::Outcome::NotPutBack);
      EXPECT_NE(e.message().find("the next start of KALV finishes writing it"), std::string::npos) << e.message();
    }
  }
  try {
    save("After it");
    ADD_FAILURE() << "a save went through after one that was kept for the start";
  } catch (const FileError& e) { EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved); }
  EXPECT_FALSE(CheckpointJournal());
  ASSERT_TRUE(fs::exists(journal()));
  const JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "Kept for the start");
  EXPECT_EQ(Trim(openData(t, kPResultFile).read(3)), "Kept for the start");
  save("After the start");  // a new run saves again
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "After the start");
  (void)before;
}

// ---- a journal the start cannot trust

std::uint32_t Crc(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

void Put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const std::string& text) {
  Put(out, text.size(), 4);
  out += text;
}

// A record of a save writing `bytes` at the start of the file `name`, made
// by hand as the layout in SaveJournal.h gives it: as this version writes it
// (the file new to the save), or as the versions before did.
std::string HandRecord(std::uint64_t id, std::uint64_t seq, const std::string& name, const std::string& bytes,
                       bool versionBefore = false) {
  std::string names;
  PutText(names, name);
  PutText(names, "");
  Put(names, 0, 4);
  std::string body;
  Put(body, 1, 4);
  PutText(body, name);
  Put(body, 0, 1);
  Put(body, bytes.size(), 8);
  if (!versionBefore) Put(body, ~0ull, 8);  // no file before it
  Put(body, 1, 4);
  Put(body, 0, 8);
  Put(body, bytes.size(), 8);
  body += bytes;
  if (!versionBefore) Put(body, 0, 8);  // nothing cut off
  std::string rec = versionBefore ? "KALVSAV2" : "KALVSAV4";
  Put(rec, id, 8);
  Put(rec, seq, 8);
  Put(rec, 0, 4);
  Put(rec, names.size(), 4);
  Put(rec, Crc(names), 4);
  Put(rec, body.size(), 8);
  Put(rec, Crc(body), 4);
  Put(rec, Crc(rec), 4);
  return rec + names + body + "KEND";
}

std::uint64_t JournalId(const std::string& journal) {
  std::uint64_t id = 0;
  for (int i = 0; i < 8; ++i) id |= static_cast<std::uint64_t>(static_cast<unsigned char>(journal[16 + i])) << (8 * i);
  return id;
}

// The folder below `root` as a kill half-way through the save `act` leaves
// it: the journal holds the save, record `n` of TEAM.DAT begins with `name`
// and that of PResult.DAT does not yet.
Files KilledHalfWay(const Tournament& t, const std::string& root, int n, const std::string& name,
                    const std::function<void()>& act) {
  const std::vector<Files> disks = DisksBeforeEachWrite(root, act);
  for (const Files& disk : disks) {
    auto holds = [&](const FileShape& shape) {
      auto file = disk.find(t.dataPath(shape.name));
      const auto length = static_cast<std::size_t>(shape.length), at = static_cast<std::size_t>(n - 1) * length;
      return file != disk.end() && file->second.size() >= at + length &&
             Trim(file->second.substr(at, length)).rfind(name, 0) == 0;
    };
    if (disk.count(t.dataPath(kJournalName)) && holds(kTeamFile) && !holds(kPResultFile)) return disk;
  }
  ADD_FAILURE() << "no write of the save left TEAM.DAT written and PResult.DAT not";
  return {};
}

// A damaged journal, a record of another journal or another folder, or one
// naming a file outside the data folder: the start writes nothing of it,
// keeps it aside whole, names the files it may concern, points to the backup
// and goes on; never "nothing was touched". A journal of this folder whose
// files lost their mark, carry another tournament's, or carry one of its
// own tournament put back (an earlier one, one these files had after
// another save, one no save gave), in place or started on another
// computer, is still finished where they are the files it began from,
// changed only by its saves (after a kill or a power cut); files that hold
// other bytes are not written, and the start says what they hold of it.
TEST_F(Journalled, AJournalTheStartCannotTrustIsSetAsideUnused) {
  // A mark of these files earlier than the one the journals below begin from.
  const std::string earlierMark = fileBytes(data() + "/" + kFolderIdName);
  {
    SaveOperation s(t);
    openData(t, kJudgeFile).write(5, "Judge Earlier");
    s.commit();
  }
  const Files before = FolderFiles(dir.path(), true);
  Files afterTwo;
  const std::string two = journalOf(
      [&] {
        save("First");
        SaveOperation s(t);
        openData(t, kJudgeFile).write(1, "Judge Second");
        s.commit();
      },
      &afterTwo);
  // A kill half-way through the first of them, and the folder had it run whole.
  const Files killed = KilledHalfWay(t, dir.path(), 3, "First", [&] { save("First"); });
  const Files afterFirst = FolderFiles(dir.path(), true);
  // A save that makes a file longer (Grown.DAT, one record of ten bytes, to
  // three), killed after TEAM.DAT, before Grown.DAT.
  PutFolderFiles(dir.path(), before);
  const RecordFile grown(data() + "/Grown.DAT", 10);
  grown.write(1, "One");
  const Files killedGrowing = KilledHalfWay(t, dir.path(), 3, "Grown", [&] {
    SaveOperation s(t);
    openData(t, kTeamFile).write(3, "Grown");
    grown.write(3, "Grown");
    s.commit();
  });
  const Files afterGrowing = FolderFiles(dir.path(), true);
  // The mark these files have after another save made instead.
  PutFolderFiles(dir.path(), before);
  save("Saved On Instead");
  const std::string savedOnMark = fileBytes(data() + "/" + kFolderIdName);
  PutFolderFiles(dir.path(), before);
  const std::size_t first = two.find("KALVSAV4");
  const std::size_t second = two.find("KALVSAV4", first + 1);
  ASSERT_NE(second, std::string::npos);
  const std::uint64_t id = JournalId(two);
  auto flip = [](std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
  };
  // Another data folder's journal, copied in with its files.
  TempFolder other;
  auto t2 = makeTournament();
  FormatAllFiles(*t2, other.path());
  std::string foreign;
  {
    FlushesTakenOver flushes;
    SaveOperation s(*t2);
    openData(*t2, kTeamFile).write(3, "Another Tournament");
    s.commit();
    foreign = fileBytes(t2->dataPath(kJournalName));
    CheckpointJournal();
  }
  const std::string anotherMark = fileBytes(t2->dataPath(kFolderIdName));
  const std::string letter = dir.file("Letter.txt");
  // The mark as the version before wrote it: the folder's value alone.
  const std::string markBefore = MarkOfTheVersionBefore(fileBytes(data() + "/" + kFolderIdName));
  // A whole mark of this tournament with an id no save gave.
  std::string noSavesMark = fileBytes(data() + "/" + kFolderIdName).substr(0, 24) + std::string(16, 'N');
  Put(noSavesMark, Crc(noSavesMark), 4);
  // This folder's mark of its files taken away, damaged, replaced by
  // another tournament's, by the mark these files had after another save,
  // by the version before's, by an earlier one, or by one no save gave.
  enum FolderMark { Kept, Gone, Damaged, Another, SavedOn, VersionBefore, Earlier, NoSaves };
  using Kind = JournalRecovery::Kind;
  const struct {
    std::string what;
    std::string journal;  // "" : the one `stop` holds
    std::string names;    // the files the message names
    // A journal of other files: what the message says it is.
    std::string said = {};
    FolderMark mark = Kept;
    // The folder as the journal found it: `stop` (a kill half-way), or
    // before it (a power cut that kept the journal alone).
    const Files* stop = nullptr;
    Kind kind = Kind::SetAside;
    const Files* after = nullptr;         // Finished: the folder after the start
    std::vector<std::string> holds = {};  // what the message says the files hold of it
    bool changedSince = false;            // TEAM.DAT written since by something else
    bool otherComputer = false;           // started on another computer: the folder has moved
  } cases[] = {
      {"the journal's name flipped", flip(two, 2), "PResult.DAT, TEAM.DAT"},
      {"the journal's id flipped", flip(two, 17), "PResult.DAT, TEAM.DAT"},
      {"the journal's folder flipped", flip(two, 49), "PResult.DAT, TEAM.DAT"},
      {"the journal's checksum flipped", flip(two, first - 2), "PResult.DAT, TEAM.DAT"},
      {"the record's name flipped", flip(two, first + 1), "JUDGE.DAT"},
      {"the record's journal id flipped", flip(two, first + 9), "JUDGE.DAT"},
      {"the record's number flipped", flip(two, first + 16), "JUDGE.DAT"},
      {"the record's kind flipped", flip(two, first + 24), "JUDGE.DAT"},
      {"the record's names length flipped", flip(two, first + 28), "JUDGE.DAT"},
      {"the record's names checksum flipped", flip(two, first + 33), "JUDGE.DAT"},
      {"the record's body length flipped", flip(two, first + 37), "JUDGE.DAT"},
      {"the record's body checksum flipped", flip(two, first + 45), "JUDGE.DAT"},
      {"the record's header checksum flipped", flip(two, first + 49), "JUDGE.DAT"},
      {"the record's names flipped", flip(two, first + 60), "JUDGE.DAT"},
      {"the record's body flipped", flip(two, second - 40), "JUDGE.DAT"},
      {"the record's end flipped", flip(two, second - 2), "JUDGE.DAT"},
      {"the last record's body flipped", flip(two, two.size() - 12), "PResult.DAT, TEAM.DAT"},
      {"a record's header flipped, and the one after it cut off", flip(two, first + 17).substr(0, two.size() - 30), ""},
      {"a record of another journal", two + HandRecord(id + 1, 3, "TEAM.DAT", "Another Run"), "PResult.DAT, TEAM.DAT"},
      {"a record out of order", two + HandRecord(id, 5, "TEAM.DAT", "Out Of Order"), "PResult.DAT, TEAM.DAT"},
      {"a record naming a file outside", two + HandRecord(id, 3, "../Letter.txt", "Overwritten"), "../Letter.txt"},
      {"a record naming a file in a folder", two + HandRecord(id, 3, "Sub/TEAM.DAT", "Overwritten"), "Sub/TEAM.DAT"},
      {"a record naming a full path", two + HandRecord(id, 3, letter, "Overwritten"), letter},
      {"another tournament's journal copied in alone",
       foreign,
       "",
       "have been changed since without it",
       Kept,
       nullptr,
       Kind::SetAside,
       nullptr,
       {"TEAM.DAT holds nothing they write to it"}},
      // The mark gone or replaced after a kill, or after a power cut.
      {"killed half-way, then the files' mark removed", "", "", "", Gone, &killed, Kind::Finished, &afterFirst},
      {"killed half-way, then another tournament's mark in its place", "", "", "", Another, &killed, Kind::Finished,
       &afterFirst},
      {"killed half-way, then the version before's mark of the folder in its place", "", "", "", VersionBefore, &killed,
       Kind::Finished, &afterFirst},
      // The folder has not moved: the mark put back tells nothing of the files.
      {"killed half-way, then the mark of these files saved on since in its place", "", "", "", SavedOn, &killed,
       Kind::Finished, &afterFirst},
      {"killed half-way, then an earlier mark of these files in its place", "", "", "", Earlier, &killed,
       Kind::Finished, &afterFirst},
      {"killed half-way, then a mark of this tournament that no save gave in its place", "", "", "", NoSaves, &killed,
       Kind::Finished, &afterFirst},
      // Moved, the files decide as in place: the mark put back tells nothing of them.
      {"killed half-way, then the mark of these files saved on since, started on another computer",
       "",
       "",
       "",
       SavedOn,
       &killed,
       Kind::Finished,
       &afterFirst,
       {},
       false,
       true},
      {"killed half-way, then the mark of these files saved on since, and TEAM.DAT written since by something else",
       "",
       "PResult.DAT",
       "have been changed since without it",
       SavedOn,
       &killed,
       Kind::SetAside,
       nullptr,
       {"TEAM.DAT holds part of what they write to it"},
       true},
      {"a power cut that kept only the journal, then the files' mark removed", two, "", "", Gone, nullptr,
       Kind::Finished, &afterTwo},
      {"killed half-way through a save that makes a file longer, then the files' mark removed", "", "", "", Gone,
       &killedGrowing, Kind::Finished, &afterGrowing},
      {"a power cut that kept only the journal, then another tournament's mark in its place", two, "", "", Another,
       nullptr, Kind::Finished, &afterTwo},
      {"a power cut that kept only the journal, then the mark of these files saved on since in its place", two, "", "",
       SavedOn, nullptr, Kind::Finished, &afterTwo},
      {"a power cut that kept only the journal, then an earlier mark of these files in its place", two, "", "", Earlier,
       nullptr, Kind::Finished, &afterTwo},
      {"a power cut that kept only the journal, then the mark of these files saved on since, started on another "
       "computer",
       two,
       "",
       "",
       SavedOn,
       nullptr,
       Kind::Finished,
       &afterTwo,
       {},
       false,
       true},
      {"a power cut that kept only the journal, the mark of its files damaged", two, "", "", Damaged, nullptr,
       Kind::Finished, &afterTwo},
      {"this folder's journal, its files without their mark and written since by something else",
       two,
       "JUDGE.DAT, PResult.DAT",
       "have been changed since without it: they are not the files its first save began from, changed only by its "
       "saves (TEAM.DAT holds other bytes), and their mark (KALVFolder.DAT) is missing",
       Gone,
       nullptr,
       Kind::SetAside,
       nullptr,
       {},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutFolderFiles(dir.path(), c.stop ? *c.stop : before);
    putFile(letter, "Dear operator");
    if (!c.journal.empty()) putFile(journal(), c.journal);
    const std::string journalBytes = fileBytes(journal());
    const std::string mark = data() + "/" + kFolderIdName;
    if (c.mark == Gone) fs::remove(mark);
    if (c.mark == Damaged) putFile(mark, flip(fileBytes(mark), 12));
    if (c.mark == Another) putFile(mark, anotherMark);
    if (c.mark == SavedOn) putFile(mark, savedOnMark);
    if (c.mark == VersionBefore) putFile(mark, markBefore);
    if (c.mark == Earlier) putFile(mark, earlierMark);
    if (c.mark == NoSaves) putFile(mark, noSavesMark);
    if (c.changedSince) {
      std::string team = fileBytes(t.dataPath("TEAM.DAT"));
      team.replace(static_cast<std::size_t>(2 * kTeamFile.length), 16, "Written Since...");
      putFile(t.dataPath("TEAM.DAT"), team);
    }
    const Files ahead = FolderFiles(dir.path(), true);
    auto fresh = makeTournament();
    ScriptedDialogs d;
    {
      std::optional<AnotherMachine> machine;
      if (c.otherComputer) machine.emplace("another-laptop");
      EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
    }
    ASSERT_EQ(d.messages.size(), 1u);
    const std::string& text = d.messages[0].text;
    EXPECT_EQ(text.find("come here from"), std::string::npos) << text;
    EXPECT_EQ(text.find("in on "), std::string::npos) << text;
    if (c.kind == Kind::Finished) {
      // The files are the journal's own: its saves finished, the mark given back.
      EXPECT_EQ(d.messages[0].icon, Icon::Exclamation);
      EXPECT_NE(text.find("has now finished writing it"), std::string::npos) << text;
      EXPECT_NE(text.find(kFolderIdName), std::string::npos) << text;
      Files expected = *c.after;
      expected[letter] = "Dear operator";
      EXPECT_EQ(FolderFiles(dir.path(), true), expected);
      continue;
    }
    EXPECT_EQ(d.messages[0].icon, Icon::Critical);
    EXPECT_NE(text.find("KALVJournal-1.DAT"), std::string::npos) << text;
    EXPECT_NE(text.find("Retrieve Backup Files"), std::string::npos) << text;
    EXPECT_NE(text.find(c.names), std::string::npos) << text;
    if (!c.said.empty()) {
      EXPECT_NE(text.find(c.said), std::string::npos) << text;
      // The journal's saves were not made on these files as they are: the
      // message says what they hold of them.
      EXPECT_EQ(text.find("may not hold"), std::string::npos) << text;
    }
    for (const std::string& h : c.holds) EXPECT_NE(text.find(h), std::string::npos) << text;
    EXPECT_EQ(text.find("as they were"), std::string::npos) << text;
    EXPECT_EQ(text.find("no data file had been touched"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(journal()));
    EXPECT_EQ(fileBytes(data() + "/KALVJournal-1.DAT"), journalBytes);
    Files now = FolderFiles(dir.path(), true);
    now.erase(data() + "/KALVJournal-1.DAT");
    Files expected = ahead;
    expected.erase(journal());
    EXPECT_EQ(now, expected) << "the start wrote a file";
    EXPECT_FALSE(fs::exists(dir.file("Sub")));
  }
}

// Two saves reported done (the second writes again where the first wrote,
// and another file), a power cut at any moment before the checkpoint, then
// the files' mark removed or replaced by another tournament's (a tidying
// tool, or an operator who takes it for debris): the start finishes what the
// journal holds as it does with the mark in place, and gives the files their
// mark back where it writes a save again (and leaves the mark alone where
// every file held the saves already); no save reported done is lost or left
// half-written.
TEST_F(Journalled, APowerCutThenTheFilesMarkRemovedOrReplacedLosesNoSave) {
  TempFolder other;
  auto t2 = makeTournament();
  FormatAllFiles(*t2, other.path());
  const std::string anotherMark = fileBytes(t2->dataPath(kFolderIdName));
  SetJournalFolder(data());  // the saves below are this folder's again
  const std::string markPath = data() + "/" + kFolderIdName;
  auto second = [&] {
    SaveOperation s(t);
    openData(t, kTeamFile).write(3, "Second");
    openData(t, kJudgeFile).write(1, "Judge Second");
    s.commit();
  };
  // The folder after none, one and both of the saves (the journal aside).
  std::vector<Files> wholes;
  auto whole = [&] {
    wholes.push_back(FolderFiles(dir.path(), true));
    wholes.back().erase(journal());
  };
  whole();
  PowerCutModel model(dir.path());
  save("First");
  model.reported();
  whole();
  second();
  model.reported();
  whole();
  CheckpointJournal();
  model.stop();
  ForgetJournalOfRun();
  ASSERT_GT(model.count(), 0u);
  auto withoutMark = [&](Files f) {
    f.erase(markPath);
    return f;
  };
  for (const bool replaced : {false, true})
    for (std::size_t i : SomeCuts(model.count(), 96)) {
      SCOPED_TRACE(std::string(replaced ? "the mark replaced" : "the mark removed") + ", power cut " +
                   std::to_string(i + 1) + " of " + std::to_string(model.count()));
      const PowerCutModel::Cut cut = model.cut(i);
      PutFolderFiles(dir.path(), cut.disk);
      const bool journalled = fs::exists(journal());
      if (replaced) putFile(markPath, anotherMark);
      else fs::remove(markPath);
      const Files found = FolderFiles(dir.path(), true);
      const JournalRecovery r = RecoverJournal(data());
      const std::string text = RecoveryMessage(r).joined();
      EXPECT_NE(r.kind, JournalRecovery::Kind::SetAside) << text;
      EXPECT_EQ(text.find("come here from"), std::string::npos) << text;
      EXPECT_FALSE(fs::exists(journal()));
      const Files now = FolderFiles(dir.path(), true);
      int k = cut.reported;
      while (k < static_cast<int>(wholes.size()) &&
             withoutMark(now) != withoutMark(wholes[static_cast<std::size_t>(k)]))
        ++k;
      ASSERT_LT(k, static_cast<int>(wholes.size()))
          << cut.reported << " reported, journal " << journalled << ", " << text << ": TEAM.DAT "
          << Trim(openData(t, kTeamFile).read(3)) << ", PResult.DAT " << Trim(openData(t, kPResultFile).read(3))
          << ", JUDGE.DAT " << Trim(openData(t, kJudgeFile).read(1));
      // A save the start wrote again gives the files its mark; a start that
      // wrote no data file leaves the mark as it found it.
      Files foundData = withoutMark(found);
      foundData.erase(journal());
      if (withoutMark(now) == foundData) EXPECT_EQ(fs::exists(markPath), replaced);
      if (withoutMark(now) == foundData && replaced) EXPECT_EQ(fileBytes(markPath), anotherMark);
      if (withoutMark(now) != foundData)
        EXPECT_EQ(fileBytes(markPath), wholes[static_cast<std::size_t>(k)].at(markPath));
    }
}

// A tournament copied whole from another (F to G, one mark) goes its own way:
// both are used, and each start finishes its own save after a kill. Later F
// is killed half-way through a save and its journal is copied into G: G's
// start writes nothing of it, says what G's files hold of it and not that G
// came from F; F's own start still finishes it.
TEST_F(Journalled, AJournalCarriedIntoACopyOfItsTournamentIsNotWritten) {
  save("Common");
  TempFolder g;
  fs::copy(data(), g.file("KALVData"), fs::copy_options::recursive);
  const std::string f = dir.path();
  // A save of record n of TEAM.DAT and PResult.DAT in the tournament below
  // `root`, killed half-way: the folder as it leaves it.
  auto killed = [&](const std::string& root, int n, const std::string& name) {
    auto copy = makeTournament();
    ScriptedDialogs d;
    EXPECT_EQ(LoadAtStartUp(*copy, d, root), "frmMainMenu");
    const Files half = KilledHalfWay(*copy, root, n, name, [&] {
      SaveOperation s(*copy);
      openData(*copy, kTeamFile).write(n, name);
      openData(*copy, kPResultFile).write(n, name);
      s.commit();
    });
    copy.reset();
    PutFolderFiles(root, half);
  };
  // The start of the tournament below `root`: what it says.
  auto start = [&](const std::string& root, JournalRecovery::Kind kind) {
    auto copy = makeTournament();
    ScriptedDialogs d;
    EXPECT_EQ(LoadAtStartUp(*copy, d, root), "frmMainMenu");
    EXPECT_EQ(d.messages.size(), 1u);
    const std::string text = d.messages.empty() ? std::string() : d.messages[0].text;
    EXPECT_NE(text.find(kind == JournalRecovery::Kind::Finished ? "has now finished writing it" : "KALVJournal-1.DAT"),
              std::string::npos)
        << text;
    return text;
  };
  auto record = [](const std::string& root, const FileShape& shape, int n) {
    const std::string bytes = fileBytes(root + "/KALVData/" + shape.name);
    return Trim(bytes.substr(static_cast<std::size_t>((n - 1) * shape.length), static_cast<std::size_t>(shape.length)));
  };
  killed(f, 3, "F Three");
  start(f, JournalRecovery::Kind::Finished);
  killed(g.path(), 3, "G Three");
  start(g.path(), JournalRecovery::Kind::Finished);
  EXPECT_EQ(record(f, kPResultFile, 3), "F Three");
  EXPECT_EQ(record(g.path(), kPResultFile, 3), "G Three");
  // F killed half-way through a save of record 4, and its journal copied into G.
  killed(f, 4, "F Four");
  const std::string carried = fileBytes(f + "/KALVData/" + kJournalName);
  const Files fStopped = FolderFiles(f, true);
  putFile(g.file("KALVData/") + kJournalName, carried);
  const Files gBefore = FolderFiles(g.path(), true);
  const std::string text = start(g.path(), JournalRecovery::Kind::SetAside);
  EXPECT_EQ(text.find("come here from"), std::string::npos) << text;
  EXPECT_NE(text.find("have been changed since without it"), std::string::npos) << text;
  EXPECT_NE(text.find("PResult.DAT and TEAM.DAT hold other bytes"), std::string::npos) << text;
  EXPECT_NE(text.find(fs::canonical(f + "/KALVData").string()), std::string::npos) << text;
  EXPECT_NE(text.find("PResult.DAT and TEAM.DAT hold nothing they write to them"), std::string::npos) << text;
  EXPECT_EQ(text.find("as they were"), std::string::npos) << text;
  Files gNow = FolderFiles(g.path(), true);
  EXPECT_EQ(gNow[g.file("KALVData/KALVJournal-1.DAT")], carried);
  gNow.erase(g.file("KALVData/KALVJournal-1.DAT"));
  Files gExpected = gBefore;
  gExpected.erase(g.file("KALVData/") + kJournalName);
  EXPECT_EQ(gNow, gExpected) << "G's start wrote F's save";
  EXPECT_EQ(record(g.path(), kTeamFile, 4), "");
  EXPECT_EQ(FolderFiles(f, true), fStopped);
  // F's own start finishes it.
  start(f, JournalRecovery::Kind::Finished);
  EXPECT_EQ(record(f, kPResultFile, 4), "F Four");
}

// ---- a folder that travels

// A save in the journal when KALV stopped (killed part way through its
// files, or a power cut that kept only the journal on the disk), then the
// KALVData folder copied or moved whole, or opened from another machine: the
// start where it now is finishes the save, and says where the folder came
// from.
TEST_F(Journalled, AFolderThatTravelsWithItsJournalFinishesItsSave) {
  save("Before");
  const Files before = FolderFiles(dir.path(), true);
  std::vector<std::pair<std::string, Files>> stops;
  stops.emplace_back("killed half-way through its files",
                     KilledHalfWay(t, dir.path(), 3, "Travelling", [&] { save("Travelling"); }));
  PutFolderFiles(dir.path(), before);
  {
    PowerCutModel model(dir.path());
    save("Travelling");
    model.reported();
    model.stop();
    stops.emplace_back("a power cut before the checkpoint", model.flushed());
  }
  ForgetJournalOfRun();  // the run that made them is over
  const std::string from = fs::canonical(data()).string();
  TempFolder there;
  const std::string shm = "/dev/shm/" + fs::path(there.path()).filename().string();
  struct stat here {
  }, other{};
  const bool otherDisk = ::stat(dir.path().c_str(), &here) == 0 && fs::create_directories(shm) &&
                         ::stat(shm.c_str(), &other) == 0 && here.st_dev != other.st_dev;
  const struct {
    std::string what;
    std::function<std::string()> go;  // the folder KALVData is now in
    std::string said;                 // where the start says it came from
  } travels[] = {
      {"copied to another folder",
       [&] {
         fs::copy(data(), there.file("KALVData"), fs::copy_options::recursive);
         return there.path();
       },
       from},
      {"copied to another disk",
       [&] {
         fs::copy(data(), shm + "/KALVData", fs::copy_options::recursive);
         return shm;
       },
       from},
      {"renamed (moved to another folder of the disk)",
       [&] {
         fs::rename(data(), there.file("KALVData"));
         return there.path();
       },
       from},
      {"opened from another machine", [&] { return dir.path(); }, "\"" + ThisMachine() + "\""},
  };
  for (const auto& [stop, disk] : stops) {
    for (const auto& travel : travels) {
      SCOPED_TRACE(stop + ", " + travel.what);
      if (travel.what == "copied to another disk" && !otherDisk) {
        std::cout << "no other disk at /dev/shm: " << travel.what << " not tried\n";
        continue;
      }
      fs::create_directories(data());
      PutFolderFiles(dir.path(), disk);
      ASSERT_TRUE(fs::exists(journal()));
      ASSERT_NE(Trim(openData(t, kPResultFile).read(3)), "Travelling") << "the stop left the save whole";
      std::string root;
      {
        std::optional<AnotherMachine> machine;
        if (travel.what == "opened from another machine") machine.emplace("another-laptop");
        root = travel.go();
        auto fresh = makeTournament();
        ScriptedDialogs d;
        d.messagesAllowed = 1;
        EXPECT_EQ(LoadAtStartUp(*fresh, d, root), "frmMainMenu");
        ASSERT_EQ(d.messages.size(), 1u);
        const std::string& text = d.messages[0].text;
        EXPECT_NE(text.find("has now finished writing it"), std::string::npos) << text;
        EXPECT_NE(text.find(travel.said), std::string::npos) << text;
        EXPECT_EQ(Trim(fresh->TeamName[3]), "Travelling");
        EXPECT_EQ(Trim(openData(*fresh, kPResultFile).read(3)), "Travelling");
        EXPECT_FALSE(fs::exists(root + "/KALVData/" + kJournalName));
      }
      if (root != dir.path()) fs::remove_all(root + "/KALVData");
    }
  }
  fs::remove_all(shm);
}

// A folder's first save under this version begins on files whose mark
// names no save: a new folder's formatting (no mark yet) and the first save
// after an update (the version before's mark, the folder's value alone).
// Killed half-way, or cut off by the power after it was reported, it is
// finished wherever the folder is started next: in place, copied elsewhere,
// moved or on another computer. The start says where the folder came from,
// and nothing of a mark the files lack: they carry what they carried when
// the save began.
TEST_F(Journalled, AFoldersFirstSaveCutOffIsFinishedWhereverItStarts) {
  const std::string markPath = data() + "/" + kFolderIdName;
  const Files formatted = FolderFiles(dir.path(), true);
  const struct {
    std::string what;
    std::function<void()> ready;  // the folder as the first save finds it
    std::function<void()> first;
  } firsts[] = {
      {"a new folder's formatting",
       [&] {
         fs::remove_all(data());
         fs::create_directories(data());
       },
       [&] { FormatAllFiles(t, dir.path()); }},
      {"the first save after an update",
       [&] {
         PutFolderFiles(dir.path(), formatted);
         putFile(markPath, MarkOfTheVersionBefore(fileBytes(markPath)));
       },
       [&] { save("After The Update"); }},
  };
  const std::string from = fs::canonical(data()).string();
  TempFolder there;
  for (const auto& first : firsts) {
    // The disks a kill half-way and a power cut leave, each with the folder
    // after the run of the save that left it (a new folder's value is drawn
    // anew by each run).
    struct Stop {
      std::string what;
      Files disk, after;
    };
    std::vector<Stop> stops;
    first.ready();
    const Files ready = FolderFiles(dir.path(), true);
    {
      const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), first.first);
      CheckpointJournal();
      std::vector<const Files*> journalled;
      for (const Files& disk : disks)
        if (disk.count(journal())) journalled.push_back(&disk);
      ASSERT_GT(journalled.size(), 1u) << first.what;
      stops.push_back({"killed half-way", *journalled[journalled.size() / 2], FolderFiles(dir.path(), true)});
    }
    PutFolderFiles(dir.path(), ready);
    {
      // A power cut while the save was written (its journal on the disk, its
      // files not all), and one after it was reported where the journal was
      // still there (a formatting's journal is long enough to be checkpointed
      // before the format is reported).
      PowerCutModel model(dir.path());
      first.first();
      model.reported();
      Files reported = model.flushed();
      CheckpointJournal();
      model.stop();
      const Files after = FolderFiles(dir.path(), true);
      auto cutOff = [&](Files disk) {
        if (!disk.count(journal())) return false;
        disk.erase(journal());
        return disk != after;
      };
      std::vector<std::size_t> cuts;
      for (std::size_t i = 0; i < model.count(); ++i)
        if (cutOff(model.cut(i).disk)) cuts.push_back(i);
      ASSERT_FALSE(cuts.empty()) << first.what;
      stops.push_back({"a power cut while it was written", model.cut(cuts[cuts.size() / 2]).disk, after});
      if (cutOff(reported)) stops.push_back({"a power cut after it was reported", std::move(reported), after});
    }
    ForgetJournalOfRun();  // the run that made them is over
    for (const Stop& stop : stops)
      for (const StartAt place : kEveryStartPlace) {
        SCOPED_TRACE(first.what + ", " + stop.what + ", " + StartPlaceText(place));
        PutFolderFiles(dir.path(), stop.disk);
        ASSERT_TRUE(fs::exists(journal()));
        StartedAt(place, data(), there.path(), [&](const std::string& folder) {
          auto fresh = makeTournament();
          ScriptedDialogs d;
          d.messagesAllowed = 1;
          EXPECT_EQ(LoadAtStartUp(*fresh, d, fs::path(folder).parent_path().string()), "frmMainMenu");
          ASSERT_EQ(d.messages.size(), 1u);
          const std::string& text = d.messages[0].text;
          EXPECT_EQ(d.messages[0].icon, Icon::Exclamation) << text;
          EXPECT_NE(text.find("has now finished writing it"), std::string::npos) << text;
          if (place == StartAt::InPlace) EXPECT_EQ(text.find("Since then"), std::string::npos) << text;
          else
            EXPECT_NE(text.find(place == StartAt::OtherComputer ? "\"" + ThisMachine() + "\"" : from),
                      std::string::npos)
                << text;
          EXPECT_EQ(text.find(kFolderIdName), std::string::npos) << text;
        });
        EXPECT_EQ(FolderFiles(dir.path(), true), stop.after);
      }
    SetJournalFolder(data());
  }
}

// A folder copied elsewhere with its journal, after a kill half-way through
// a save or a power cut that kept only the journal, and then stripped of its
// files' mark or given another tournament's: the files are still the ones
// the journal began from, changed only by its saves, so the start there
// finishes the save and gives them the journal's mark, and says where the
// folder came from and what their mark lacked; never that the files hold
// something else than its saves found or wrote, nor that they are as they
// were.
TEST_F(Journalled, ACopiedFolderWithoutItsOwnMarkFinishesItsSave) {
  TempFolder other;
  auto t2 = makeTournament();
  FormatAllFiles(*t2, other.path());
  const std::string anotherMark = fileBytes(t2->dataPath(kFolderIdName));
  SetJournalFolder(data());  // the saves below are this folder's again
  save("Before");
  const Files before = FolderFiles(dir.path(), true);
  const struct {
    std::string what;
    Files disk;
  } stops[] = {
      {"killed half-way through its files", KilledHalfWay(t, dir.path(), 3, "Travelling", [&] { save("Travelling"); })},
      {"a power cut that kept only the journal", before},
  };
  PutFolderFiles(dir.path(), before);
  Files after;
  const std::string journalBytes = journalOf([&] { save("Travelling"); }, &after);
  ForgetJournalOfRun();
  const std::string from = fs::canonical(data()).string();
  TempFolder there;
  const std::string copy = there.file("KALVData");
  // The folder after the save, as the copy holds it.
  Files expected;
  for (const auto& [path, bytes] : after)
    if (path.rfind(data(), 0) == 0 && path != journal()) expected[copy + path.substr(data().size())] = bytes;
  for (const bool replaced : {false, true})
    for (const auto& stop : stops) {
      SCOPED_TRACE(stop.what + (replaced ? ", the mark replaced" : ", the mark removed"));
      PutFolderFiles(dir.path(), stop.disk);
      if (!fs::exists(journal())) putFile(journal(), journalBytes);
      fs::copy(data(), copy, fs::copy_options::recursive);
      if (replaced) putFile(copy + "/" + kFolderIdName, anotherMark);
      else fs::remove(copy + "/" + kFolderIdName);
      auto fresh = makeTournament();
      ScriptedDialogs d;
      EXPECT_EQ(LoadAtStartUp(*fresh, d, there.path()), "frmMainMenu");
      ASSERT_EQ(d.messages.size(), 1u);
      const std::string& text = d.messages[0].text;
      EXPECT_EQ(d.messages[0].icon, Icon::Exclamation);
      EXPECT_NE(text.find("has now finished writing it"), std::string::npos) << text;
      EXPECT_NE(text.find("come here from the data folder " + from), std::string::npos) << text;
      EXPECT_NE(text.find(replaced ? "another tournament's mark (KALVFolder.DAT) was there"
                                   : "their mark (KALVFolder.DAT) was missing"),
                std::string::npos)
          << text;
      for (const char* untrue : {"as they were", "do not hold only", "came here without", "KALVJournal-1.DAT"})
        EXPECT_EQ(text.find(untrue), std::string::npos) << text;
      Files now = FolderFiles(there.path(), true);
      now.erase(there.path() + "/");
      now.erase(copy + "/");
      Files want = expected;
      want.erase(copy + "/");
      EXPECT_EQ(now, want) << "the start did not finish the journal's save";
      fs::remove_all(copy);
    }
}

// A journal the version before left (tied to its folder by the folder's
// place, without the mark) is finished where it was made, and not used in a
// copy of the folder made since.
TEST_F(Journalled, AJournalOfTheVersionBeforeIsFinishedWhereItWasMade) {
  auto before = [](const std::string& folder, std::uint64_t id) {
    struct stat st {};
    EXPECT_EQ(::stat(folder.c_str(), &st), 0);
    const std::string path = fs::canonical(folder).string(), host = ThisMachine();
    std::string h = "KALVJNL2";
    Put(h, 0, 8);
    Put(h, id, 8);
    Put(h, st.st_dev, 8);
    Put(h, st.st_ino, 8);
    Put(h, path.size(), 4);
    Put(h, host.size(), 4);
    h += path + host;
    Put(h, Crc(h), 4);
    return h + HandRecord(id, 1, "Extra.DAT", "From the version before", true);
  };
  putFile(journal(), before(data(), 77));
  JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
  EXPECT_EQ(fileBytes(data() + "/Extra.DAT"), "From the version before");
  fs::remove(data() + "/Extra.DAT");
  putFile(journal(), before(data(), 78));
  TempFolder there;
  fs::copy(data(), there.file("KALVData"), fs::copy_options::recursive);
  fs::remove(journal());
  r = RecoverJournal(there.file("KALVData"));
  EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside);
  EXPECT_FALSE(fs::exists(there.file("KALVData/Extra.DAT")));
  const std::string text = RecoveryMessage(r).joined();
  EXPECT_NE(text.find("it was made for the data folder " + fs::canonical(data()).string() + ", not for this one"),
            std::string::npos)
      << text;
}

// A journal of the version before the save id (its header carries the
// folder's value alone) is finished on the files that carry that value;
// with their mark removed it is set aside, named, and the start does not
// say the files are as they were: it cannot tell.
TEST_F(Journalled, AJournalWithoutTheSaveIdIsFinishedOnTheFilesOfItsFolder) {
  const std::string markPath = data() + "/" + kFolderIdName;
  const std::string value = fileBytes(markPath).substr(8, 16);
  auto journalOfVersion3 = [&](std::uint64_t id) {
    struct stat st {};
    EXPECT_EQ(::stat(data().c_str(), &st), 0);
    const std::string path = fs::canonical(data()).string(), host = ThisMachine();
    std::string h = "KALVJNL3";
    Put(h, 0, 8);
    Put(h, id, 8);
    Put(h, st.st_dev, 8);
    Put(h, st.st_ino, 8);
    h += value;
    Put(h, path.size(), 4);
    Put(h, host.size(), 4);
    h += path + host;
    Put(h, Crc(h), 4);
    return h + HandRecord(id, 1, "Extra.DAT", "From the version before", true);
  };
  putFile(journal(), journalOfVersion3(91));
  JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
  EXPECT_EQ(fileBytes(data() + "/Extra.DAT"), "From the version before");
  fs::remove(data() + "/Extra.DAT");
  putFile(journal(), journalOfVersion3(92));
  fs::remove(markPath);
  r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside);
  EXPECT_FALSE(fs::exists(data() + "/Extra.DAT"));
  const std::string text = RecoveryMessage(r).joined();
  EXPECT_NE(text.find("Extra.DAT"), std::string::npos) << text;
  EXPECT_NE(text.find("cannot tell"), std::string::npos) << text;
  EXPECT_EQ(text.find("as they were"), std::string::npos) << text;
}

// A journal cut off while it was written is told from a damaged one by what
// a cut leaves: a shorter file, or zeros where the write did not reach the
// disk.
TEST_F(Journalled, AJournalCutOffWhileItWasWrittenIsDropped) {
  const Files before = FolderFiles(dir.path(), true);
  const std::string one = journalOf([&] { save("First"); });
  const std::string two = journalOf([&] {
    save("First");
    SaveOperation s(t);
    openData(t, kJudgeFile).write(1, "Judge Second");
    s.commit();
  });
  const std::size_t second = two.find("KALVSAV4", two.find("KALVSAV4") + 1);
  auto zeros = [](std::string bytes, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < bytes.size(); ++i) bytes[i] = '\0';
    return bytes;
  };
  const std::size_t block = (second / 512 + 1) * 512;  // the first block wholly in the second record
  const struct {
    std::string what;
    std::string journal;
    JournalRecovery::Kind kind;
  } cases[] = {
      {"the second record's end not on the disk", zeros(two, two.size() - 30, two.size()),
       JournalRecovery::Kind::Undone},
      {"the second record's beginning not on the disk", zeros(two, second, block), JournalRecovery::Kind::Undone},
      {"the second record cut short", two.substr(0, two.size() - 100), JournalRecovery::Kind::Undone},
      {"only the first record's header on the disk", zeros(one, one.find("KALVSAV4") + 60, one.size()),
       JournalRecovery::Kind::Undone},
      {"the second record whole", two, JournalRecovery::Kind::Finished},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutFolderFiles(dir.path(), before);
    putFile(journal(), c.journal);
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, c.kind) << RecoveryMessage(r).joined();
    EXPECT_FALSE(fs::exists(journal()));
  }
}

// Something else in the place of the journal or of the files' mark (a
// folder, a link): the start says what is there and to remove or rename it,
// and closes; it writes and removes nothing. In the journal's place there is
// nothing to finish; in the mark's place (after a kill, as without a
// journal) the journal waits, and once the thing is gone the start finishes
// the save the kill cut off. A save of this run is refused in the same
// words.
TEST_F(Journalled, SomethingElseInTheJournalsOrTheMarksPlaceIsNamedAndLeftAlone) {
  const Files before = FolderFiles(dir.path(), true);
  const Files killed = KilledHalfWay(t, dir.path(), 3, "Kept", [&] { save("Kept"); });
  const std::string markPath = data() + "/" + kFolderIdName;
  const struct {
    const char* what;
    std::function<void(const std::string& at)> make;
    const char* says;
  } things[] = {
      {"a folder", [&](const std::string& at) { fs::create_directories(at + "/Inside"); }, "it is a folder"},
      {"a link that leads nowhere", [&](const std::string& at) { fs::create_symlink(dir.file("Gone/Place"), at); },
       "which does not exist"},
      {"a link to a file",
       [&](const std::string& at) {
         putFile(dir.file("Elsewhere.DAT"), "kept");
         fs::create_symlink(dir.file("Elsewhere.DAT"), at);
       },
       "it is a link to"},
  };
  const struct {
    const char* what;
    std::string path;
    bool journalled;  // after a kill half-way through a save
  } places[] = {
      {"the journal's place", journal(), false},
      {"the mark's place, after a kill", markPath, true},
      {"the mark's place, without a journal", markPath, false},
  };
  for (const auto& place : places)
    for (const auto& thing : things) {
      SCOPED_TRACE(std::string(thing.what) + " in " + place.what);
      const bool mark = place.path == markPath;
      PutFolderFiles(dir.path(), place.journalled ? killed : before);
      if (mark) fs::remove(markPath);
      thing.make(place.path);
      const Files ahead = FolderFiles(dir.path(), true);
      {
        auto fresh = makeTournament();
        ScriptedDialogs d;
        EXPECT_THROW(LoadAtStartUp(*fresh, d, dir.path()), ProgramEnded);
        ASSERT_EQ(d.messages.size(), 1u);
        const std::string& text = d.messages[0].text;
        EXPECT_EQ(d.messages[0].icon, Icon::Critical);
        EXPECT_NE(text.find(place.path), std::string::npos) << text;
        EXPECT_NE(text.find(thing.says), std::string::npos) << text;
        EXPECT_NE(text.find("remove or rename what is there"), std::string::npos) << text;
        EXPECT_EQ(text.find("There is no change there for KALV to finish") == std::string::npos, mark) << text;
        EXPECT_EQ(text.find("finish the change"), std::string::npos) << text;
        EXPECT_EQ(FolderFiles(dir.path(), true), ahead) << "the start wrote a file";
        EXPECT_TRUE(fs::exists(fs::symlink_status(place.path)));
      }
      if (!place.journalled) {
        // A save of this run is refused, naming what is there and what to do.
        try {
          save("Refused");
          ADD_FAILURE() << "the save went through";
        } catch (const FileError& e) {
          EXPECT_EQ(e.path(), place.path);
          EXPECT_NE(e.message().find(thing.says), std::string::npos) << e.message();
          EXPECT_NE(e.message().find("remove or rename what is there"), std::string::npos) << e.message();
        }
        EXPECT_EQ(FolderFiles(dir.path(), true), ahead);
      }
      fs::remove_all(place.path);
      fs::remove(dir.file("Elsewhere.DAT"));
      if (mark) {
        auto fresh = makeTournament();
        ScriptedDialogs d;
        d.messagesAllowed = 1;
        EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
        if (place.journalled) {
          EXPECT_EQ(Trim(openData(*fresh, kPResultFile).read(3)), "Kept");
          EXPECT_TRUE(fs::exists(markPath));
        }
      }
      SetJournalFolder(data());
    }
}

// Every form of the start's message reads as sentences: a place is named
// with its own words ("in the data folder ...", "on the computer ..."), never
// as "in on the computer", and no word, mark or space is left over where a
// part of it is missing; it names the folder and the computer it gives.
TEST(RecoveryMessages, EveryFormReadsAsSentences) {
  using Kind = JournalRecovery::Kind;
  using Why = JournalRecovery::Why;
  using How = JournalRecovery::How;
  using Holds = JournalRecovery::Holds;
  std::vector<JournalRecovery> forms;
  const std::string journal = "/Tourney/KALVData/KALVJournal.DAT";
  for (const std::string& madeFor : {std::string(), std::string("/Elsewhere/KALVData")})
    for (const std::string& madeOn : {std::string(), std::string("vm")})
      for (const bool outside : {false, true}) {
        JournalRecovery r;
        r.journal = journal;
        r.present = true;
        r.madeFor = madeFor;
        r.madeOn = madeOn;
        if (outside) {
          r.outsideUnfinished = true;
          r.outsideTitle = "the backup";
          r.outsideFiles = {"/Stick/Backup/TEAM.DAT"};
        }
        if (outside) {
          JournalRecovery f = r;  // every save reached the data files; the backup had not finished
          f.kind = Kind::Nothing;
          forms.push_back(f);
        }
        for (const Kind kind : {Kind::Finished, Kind::Undone})
          for (const char* names : {"", "TEAM.DAT, PResult.DAT"})
            for (const char* lacking :
                 {"", "missing", "damaged", "another tournament's", "without a save id", "another save's"}) {
              JournalRecovery f = r;
              f.kind = kind;
              f.names = names;
              f.markLacking = lacking;
              forms.push_back(f);
            }
        for (const Why why : {Why::Damaged, Why::WentOn, Why::Earlier})
          for (int files = 0; files < 5; ++files) {
            JournalRecovery f = r;
            if (why != Why::Damaged) f.markLacking = files == 0 ? "" : files == 1 ? "missing" : "another save's";
            if (why == Why::WentOn)
              f.changed = files % 2 == 0 ? std::vector<JournalRecovery::Changed>{{"TEAM.DAT", How::OtherBytes}}
                                         : std::vector<JournalRecovery::Changed>{
                                               {"TEAM.DAT", How::OtherBytes},    {"PResult.DAT", How::OtherBytes},
                                               {"SCHOOL.DAT", How::OtherLength}, {"JUDGE.DAT", How::Missing},
                                               {"Extra.DAT", How::New},          {"ROOM.DAT", How::NotAFile},
                                               {"CITY.DAT", How::NotAFile}};
            f.kind = Kind::SetAside;
            f.why = why;
            f.keptAs = "KALVJournal-1.DAT";
            f.problem = "its last record is damaged";
            f.names = files == 0 ? "" : "PResult.DAT, TEAM.DAT";
            f.namesKnown = files != 2;
            f.filesKnown = files >= 3;
            f.otherBytes = files == 4;
            if (files == 3) f.files = {{"TEAM.DAT", Holds::All}, {"PResult.DAT", Holds::None}};
            if (files == 4)
              f.files = {{"TEAM.DAT", Holds::Part}, {"PResult.DAT", Holds::Part}, {"JUDGE.DAT", Holds::None}};
            forms.push_back(f);
          }
      }
  JournalRecovery notAJournal;
  notAJournal.kind = Kind::NotAJournal;
  notAJournal.journal = journal;
  notAJournal.present = true;
  notAJournal.problem = "it is a folder";
  forms.push_back(notAJournal);
  for (const char* blocked : {"/Tourney/KALVData/KALVFolder.DAT", "/Tourney/KALVData/TEAM.DAT"})
    for (const bool journalled : {false, true}) {
      JournalRecovery r = notAJournal;
      r.kind = Kind::Blocked;
      r.blocked = blocked;
      r.present = journalled;
      forms.push_back(r);
    }

  // Words and marks that never stand side by side in a sentence.
  const std::pair<const char*, const char*> faults[] = {
      {R"(\b(in|on|for|from|of|to|at|by|with)\s+(in|on|for|from|of|to|at|by|with)\s)", "two prepositions in a row"},
      {R"( [,.;:)])", "a space before a mark"},
      {R"([,;:][^ \n])", "no space after a mark"},
      {R"([,;:]\s*[,.;:])", "two marks in a row"},
      {R"([^.]  )", "two spaces within a sentence"},
      {R"(\.  [a-z])", "a sentence that begins in small letters"},
      {R"(\(\s|\(\)|"")", "an empty or open bracket or quote"},
      {R"(\b(\w+) \1\b)", "a word twice"},
  };
  for (const JournalRecovery& r : forms) {
    const std::string text = RecoveryMessage(r).joined();
    SCOPED_TRACE(text);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '.');
    for (const auto& [pattern, what] : faults) EXPECT_FALSE(std::regex_search(text, std::regex(pattern))) << what;
    const bool placed =
        r.kind == Kind::Finished || r.kind == Kind::Undone || (r.kind == Kind::SetAside && r.why != Why::Damaged);
    if (placed && !r.madeFor.empty()) EXPECT_NE(text.find(r.madeFor), std::string::npos);
    if (placed && !r.madeOn.empty()) EXPECT_NE(text.find("on the computer \"" + r.madeOn + "\""), std::string::npos);
  }
}

// A start stopped after its last write, or while its message was on the
// screen, tells at the next start what it finished.
TEST_F(Journalled, AStartStoppedAfterItFinishedASaveTellsAgain) {
  const Files before = FolderFiles(dir.path(), true);
  Files after;
  const std::string record = journalOf([&] { save("Saved Team"); }, &after);
  putFile(journal(), record);
  const JournalRecovery first = ReplayJournal(data());  // and then stopped
  EXPECT_EQ(first.kind, JournalRecovery::Kind::Finished);
  after.erase(journal());
  Files now = FolderFiles(dir.path(), true);
  now.erase(journal());
  EXPECT_EQ(now, after);
  auto fresh = makeTournament();
  ScriptedDialogs d;
  EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_NE(d.messages[0].text.find("has now finished writing it"), std::string::npos) << d.messages[0].text;
  EXPECT_FALSE(fs::exists(journal()));
  (void)before;
}

// ---- files outside the data folder

struct OutsideFiles : Journalled {
  std::string backup() const { return dir.file("Stick/Backup"); }
  Files dataFiles() const {
    Files f = FolderFiles(data(), true);
    f.erase(journal());
    return f;
  }
};

// A backup is on its drive before it is done, and is never written by a
// start: a kill in the middle of it is told at the next start ("make the
// backup again"), which goes on also when the drive is gone; the data folder
// is as it was.
TEST_F(OutsideFiles, ABackupCutOffIsReportedAndNeverBlocksTheStart) {
  fs::create_directories(backup());
  BackupDataFiles(t, backup(), CopyWholeFile);
  StoreTournLine(t, 1, "Changed since the backup");
  const Files data = dataFiles();
  const Files all = FolderFiles(dir.path(), true);
  int writes = 0;
  {
    FlushesTakenOver flushes;
    WriteFaults count;
    BackupDataFiles(t, backup(), CopyWholeFile);
    writes = count.writes;
    CheckpointJournal();
  }
  ASSERT_GT(writes, 3);
  for (bool driveGone : {false, true})
    for (int k : {2, writes / 2, writes}) {
      SCOPED_TRACE(std::to_string(k) + (driveGone ? ", the drive gone" : ""));
      PutFolderFiles(dir.path(), all);
      {
        FlushesTakenOver flushes;
        EXPECT_TRUE(RunKilledBeforeWrite(k, [&] { BackupDataFiles(t, backup(), CopyWholeFile); }));
      }
      ASSERT_TRUE(fs::exists(journal()));
      if (driveGone) fs::remove_all(dir.file("Stick"));
      auto fresh = makeTournament();
      ScriptedDialogs d;
      EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
      ASSERT_EQ(d.messages.size(), 1u);
      EXPECT_NE(d.messages[0].text.find("make the backup again"), std::string::npos) << d.messages[0].text;
      EXPECT_NE(d.messages[0].text.find(backup()), std::string::npos) << d.messages[0].text;
      EXPECT_EQ(dataFiles(), data);
      EXPECT_FALSE(fs::exists(journal()));
    }
}

// A backup whose drive fails to flush, or goes while it is written, is a
// failed backup: the operator is told, the data folder is as it was, and the
// checkpoints after it and the next start go on.
TEST_F(OutsideFiles, ABackupWhoseDriveFailsIsAFailedBackup) {
  fs::create_directories(backup());
  const struct {
    const char* what;
    bool writesFail;
  } cases[] = {{"the drive fails to flush", false}, {"the drive goes while it is written", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Files data = dataFiles();
    {
      FlushesTakenOver flushes;
      auto onStick = [&](const std::string& path) { return path.rfind(dir.file("Stick"), 0) == 0; };
      SetFlushHook([&](const std::string& path) -> std::optional<int> { return onStick(path) ? EIO : 0; });
      if (c.writesFail)
        SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
          if (onStick(a.path)) return WriteVerdict{a.puttingBack ? 0 : a.size / 2, EIO};
          return std::nullopt;
        });
      save("Before the backup");
      ScriptedDialogs d;
      d.files = {backup()};
      EXPECT_EQ(RunBackup(t, d), BackupOutcome::Stay);
      EXPECT_EQ(d.lastText(), kBackupError);
      SetFlushHook([](const std::string&) { return std::optional<int>(0); });
      SetWriteFaultHook({});
      save("After the backup");
      EXPECT_TRUE(CheckpointJournal()) << "a checkpoint after the failed backup failed";
    }
    EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "After the backup");
    EXPECT_FALSE(fs::exists(journal()));
  }
  // A backup done, then its drive gone: the checkpoints go on.
  {
    FlushesTakenOver flushes;
    ScriptedDialogs d;
    d.files = {backup()};
    EXPECT_EQ(RunBackup(t, d), BackupOutcome::ToMenu);
    fs::remove_all(dir.file("Stick"));
    save("The drive gone");
    EXPECT_TRUE(CheckpointJournal());
  }
  // The next start opens the tournament without a word.
  auto fresh = makeTournament();
  StrictDialogs d;
  EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frmMainMenu");
  EXPECT_EQ(Trim(openData(*fresh, kTeamFile).read(3)), "The drive gone");
}

// ---- two copies

struct TwoCopies : Journalled {
  void TearDown() override { SetLockReachTest({}); }
  // A copy that runs: started, its menu's mark written, a save in its
  // journal.
  std::unique_ptr<Tournament> running() {
    auto copy = makeTournament();
    ScriptedDialogs d;
    d.messagesAllowed = 5;
    EXPECT_EQ(LoadAtStartUp(*copy, d, dir.path()), "frmMainMenu");
    WriteInUseMarker(*copy);
    SaveOperation s(*copy);
    openData(*copy, kTeamFile).write(3, "The running copy");
    s.commit();
    EXPECT_TRUE(fs::exists(copy->dataPath(kJournalName)));
    return copy;
  }
};

// Where the lock may not reach every copy (a network share), or where there
// is no lock, a second copy finds the running copy's mark before it touches
// the journal, and asks; told that a copy may be running, it closes and
// leaves the folder as it found it, mark and journal alike, so that a third
// copy started after it is refused the same way. The running copy's journal
// stays its own.
TEST_F(TwoCopies, WhereTheLockCannotTellTheMarkRefusesASecondCopy) {
  for (LockReach reach : {LockReach::ThisMachine, LockReach::None}) {
    SCOPED_TRACE(static_cast<int>(reach));
    SetLockReachTest([reach](const std::string&) { return reach; });
    FlushesTakenOver flushes;
    auto first = running();
    first->folderLock.reset();  // a lock on another machine, which this one does not see
    const Files folder = FolderFiles(dir.path(), true);
    for (const char* copy : {"second", "third"}) {
      SCOPED_TRACE(copy);
      auto another = makeTournament();
      StrictDialogs d;
      d.yesNo = {false};
      EXPECT_THROW(LoadAtStartUp(*another, d, dir.path()), ProgramEnded);
      EXPECT_EQ(d.lastText(), kMarkedOpenQuestion);
      EXPECT_EQ(FolderFiles(dir.path(), true), folder) << "a copy that closed changed the folder";
    }
    // The running copy goes on saving into its journal.
    SaveOperation s(*first);
    openData(*first, kTeamFile).write(4, "Still running");
    s.commit();
    EXPECT_TRUE(CheckpointJournal());
    EXPECT_EQ(Trim(openData(*first, kTeamFile).read(4)), "Still running");
    ClearInUseMarker(*first);  // as its Quit does
  }
}

// A mark a copy that died left is stale only where the lock reaches every
// copy (a local disk): there it is cleared, said, and the start goes on.
// Elsewhere only the operator can tell: asked, a copy closes without a
// change, or (no copy running, for certain) clears the mark and goes on.
TEST_F(TwoCopies, AStaleMarkIsClearedOnlyWhereTheLockReachesEveryCopy) {
  for (LockReach reach : {LockReach::EveryCopy, LockReach::ThisMachine, LockReach::None}) {
    SCOPED_TRACE(static_cast<int>(reach));
    WriteInUseMarker(t);
    SetLockReachTest([reach](const std::string&) { return reach; });
    auto second = makeTournament();
    StrictDialogs d;
    d.messagesAllowed = 1;
    if (reach == LockReach::EveryCopy) {
      EXPECT_EQ(LoadAtStartUp(*second, d, dir.path()), "frmMainMenu");
      EXPECT_EQ(d.lastText(), kStaleMarkNotice);
      EXPECT_TRUE(OwnsDataFolder(*second));
      continue;
    }
    const Files folder = FolderFiles(dir.path(), true);
    d.yesNo = {false};
    EXPECT_THROW(LoadAtStartUp(*second, d, dir.path()), ProgramEnded);
    EXPECT_EQ(d.lastText(), kMarkedOpenQuestion);
    EXPECT_EQ(FolderFiles(dir.path(), true), folder);
    second.reset();  // that copy has ended
    auto third = makeTournament();
    StrictDialogs d3;
    d3.yesNo = {true};
    EXPECT_EQ(LoadAtStartUp(*third, d3, dir.path()), "frmMainMenu");
    EXPECT_EQ(d3.lastText(), kMarkedOpenQuestion);
    EXPECT_TRUE(OwnsDataFolder(*third));
    EXPECT_EQ(third->AnotherCopyOpen, 0);
  }
  EXPECT_EQ(FileSystemLockReach("/proc"), LockReach::ThisMachine);
}

// A copy never adds to a journal that is no longer the one it wrote (another
// copy's start took it and made its own): its saves are refused, and the
// other journal is left as it is.
TEST_F(TwoCopies, ACopyNeverAddsToAJournalItNoLongerOwns) {
  const struct {
    const char* what;
    std::function<void()> takeOver;
  } cases[] = {
      {"removed", [&] { fs::remove(journal()); }},
      {"made again",
       [&] {
         fs::remove(journal());
         putFile(journal(), "another copy's journal");
       }},
      {"grown", [&] { putFile(journal(), fileBytes(journal()) + "more"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetJournalOfRun();
    FlushesTakenOver flushes;
    save("Mine");
    c.takeOver();
    const bool there = fs::exists(journal());
    const std::string bytes = there ? fileBytes(journal()) : std::string();
    try {
      save("Mine again");
      ADD_FAILURE() << "the save went through";
    } catch (const FileError& e) {
      EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved);
      EXPECT_NE(e.message().find("another copy of KALV"), std::string::npos) << e.message();
    }
    EXPECT_FALSE(CheckpointJournal());
    EXPECT_EQ(fs::exists(journal()), there);
    if (there) EXPECT_EQ(fileBytes(journal()), bytes);
    fs::remove(journal());
  }
}

// ---- an empty data folder

// A data folder with no data (one the operator made, or one a first format
// left before its first write) is not a tournament: the start asks to format
// and never removes it.
TEST(EmptyDataFolder, TheStartAsksToFormatAndKeepsTheFolder) {
  for (bool emptyTourn : {false, true}) {
    TempFolder dir;
    fs::create_directories(dir.file("KALVData"));
    if (emptyTourn) putFile(dir.file("KALVData/TOURN.DAT"), "");
    for (bool yes : {false, true}) {
      auto t = makeTournament();
      ScriptedDialogs d;
      d.yesNo = {yes};
      if (yes) EXPECT_EQ(LoadAtStartUp(*t, d, dir.path()), "frm1FormatNewFiles");
      else EXPECT_THROW(LoadAtStartUp(*t, d, dir.path()), ProgramEnded);
      EXPECT_EQ(d.lastText(), kDataMissingQuestion);
      EXPECT_TRUE(fs::is_directory(dir.file("KALVData")));
    }
  }
}

// A first format cut off at its first write, in a data folder that is there
// already (as the format screen makes it), leaves no data file behind, and
// the next start asks to format.
TEST(EmptyDataFolder, AFormatCutOffAtItsFirstWriteLeavesNoDataFile) {
  TempFolder dir;
  fs::create_directories(dir.file("KALVData"));
  auto t = makeTournament();
  EXPECT_TRUE(RunKilledBeforeWrite(1, [&] { FormatAllFiles(*t, dir.path()); }));
  for (const auto& [path, bytes] : FolderFiles(dir.path(), true))
    EXPECT_TRUE(path.back() == '/' || fs::path(path).filename() == kJournalName ||
                fs::path(path).filename() == kFolderIdName)
        << path;
  auto fresh = makeTournament();
  ScriptedDialogs d;
  d.yesNo = {true};
  EXPECT_EQ(LoadAtStartUp(*fresh, d, dir.path()), "frm1FormatNewFiles");
  EXPECT_EQ(d.lastText(), kDataMissingQuestion);
  EXPECT_TRUE(fs::is_directory(dir.file("KALVData")));
  EXPECT_FALSE(fs::exists(dir.file("KALVData/") + kJournalName));
}

}  // namespace
}  // namespace kalv::test
