// The start judges a journal by the data files as a whole: it finishes the
// journal exactly where they are the state its first save began from,
// changed only by its own saves' writes, wherever the journal is found and
// whatever the files' mark holds. Files that went on without the journal
// (another copy's saves, a school added, a backup put back, another
// tournament's files), brought back beside it with their mark or without,
// set it aside with nothing written; saves that cut a file short or remove
// it and then write it again are finished after any power cut, whatever the
// mark.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "Crashes.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/FolderState.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/shell/StartUp.h"

namespace kalv::test {
namespace {

struct JournalState : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;

  void SetUp() override {
    FormatAllFiles(t, dir.path());
    CheckpointJournal();
  }
  std::string data() const { return t.dataFolder(); }
  std::string journal() const { return data() + "/" + kJournalName; }
  std::string markPath() const { return data() + "/" + kFolderIdName; }
  // The data folder's files (the journal and its folders aside), by name.
  static Files DataOf(const std::string& folder) {
    Files files;
    for (const auto& [path, bytes] : FolderFiles(folder))
      if (std::filesystem::path(path).filename() != kJournalName)
        files[std::filesystem::path(path).filename().string()] = bytes;
    return files;
  }
  // Runs `saves` with the journal kept between them, then lets the run's
  // journal go: the journal they left into `carried`, and the folder's
  // files after them (the journal aside) returned.
  Files savedWithJournal(const std::function<void()>& saves, std::string& carried) {
    Files after;
    {
      FlushesTakenOver flushes;
      saves();
      carried = fileBytes(journal());
      after = FolderFiles(dir.path(), true);
      CheckpointJournal();
    }
    ForgetJournalOfRun();
    after.erase(journal());
    return after;
  }
  // The disk `disk` with the journal `carried` beside its files.
  Files withJournal(Files disk, const std::string& carried) const {
    disk[journal()] = carried;
    return disk;
  }
  // Makes the data folder `folder` hold `files` (by name), its journal and
  // (without `withMark`) its files' mark left as they are.
  static void PutData(const std::string& folder, const Files& files, bool withMark) {
    for (const auto& [name, bytes] : DataOf(folder))
      if (!files.count(name) && (withMark || name != kFolderIdName)) std::filesystem::remove(folder + "/" + name);
    for (const auto& [name, bytes] : files)
      if (withMark || name != kFolderIdName) putFile(folder + "/" + name, bytes);
  }
};

// The tournament below `root` started into `tt`, as the program starts.
void StartIn(Tournament& tt, const std::string& root) {
  ScriptedDialogs d;
  d.messagesAllowed = 1;
  EXPECT_EQ(LoadAtStartUp(tt, d, root), "frmMainMenu");
}

// A save of record `n` of TEAM.DAT, PResult.DAT and SCHOOL.DAT in `tt`.
void SaveRecord(Tournament& tt, int n, const std::string& name) {
  SaveOperation s(tt);
  openData(tt, kTeamFile).write(n, name);
  openData(tt, kPResultFile).write(n, name);
  openData(tt, kSchoolFile).write(n, name);
  s.commit();
}

// The sum of a data file moves on with what a save writes, finds and cuts
// off, as the journal of a run keeps it without reading the file again:
// writes inside the file, across its end, past it (a gap left as zeros), a
// file cut short and made longer again.
TEST(FileSums, MoveOnWithWhatASaveWrites) {
  std::string file(1000, ' ');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>('a' + i % 23);
  journal::Sum sum = journal::SumOf(file);
  const struct {
    long long offset;
    std::string bytes;
    long long size;  // the file's size after the write (-1: as the write leaves it)
  } writes[] = {
      {0, "Start", -1},    {3, "Across words", -1},           {995, "Past the end", -1}, {1500, "After a gap", -1},
      {7, "Seventh", 700}, {690, "Cut and long again", 2000}, {1999, "Z", 40},           {0, std::string(40, 'x'), -1},
  };
  // A record written again with two bytes of it changed, far apart.
  {
    const std::string was = file.substr(10, 400);
    std::string record = was;
    record[3] = static_cast<char>(record[3] ^ 1);
    record[390] = static_cast<char>(record[390] ^ 1);
    file.replace(10, record.size(), record);
    journal::MoveSum(sum, 10, was, record);
    EXPECT_EQ(sum, journal::SumOf(file));
  }
  for (const auto& w : writes) {
    SCOPED_TRACE(w.bytes);
    const auto at = static_cast<std::size_t>(w.offset);
    const std::string was = at < file.size() ? file.substr(at, w.bytes.size()) : std::string();
    if (file.size() < at + w.bytes.size()) file.resize(at + w.bytes.size(), '\0');
    file.replace(at, w.bytes.size(), w.bytes);
    journal::MoveSum(sum, w.offset, was, w.bytes);
    if (w.size >= 0 && static_cast<std::size_t>(w.size) < file.size()) {
      journal::MoveSum(sum, w.size, file.substr(static_cast<std::size_t>(w.size)), {});
      file.resize(static_cast<std::size_t>(w.size));
    } else if (w.size >= 0) {
      file.resize(static_cast<std::size_t>(w.size), '\0');
    }
    EXPECT_EQ(sum, journal::SumOf(file));
  }
  // A byte changed anywhere changes it; zeros past the end do not (the
  // journal keeps the size beside it).
  for (std::size_t at : {std::size_t{0}, std::size_t{6}, std::size_t{7}, file.size() - 1}) {
    std::string other = file;
    other[at] = static_cast<char>(other[at] ^ 1);
    EXPECT_NE(journal::SumOf(other), sum) << at;
  }
  EXPECT_EQ(journal::SumOf(file + std::string(9, '\0')), sum);
}

// ---- item: files that went on, brought back beside the journal

TEST_F(JournalState, FilesThatWentOnWithoutTheJournalAreNeverWrittenFromIt) {
  // Before the journal: a backup of the whole folder, then a save of its own.
  const Files backup = DataOf(data());
  {
    SaveOperation s(t);
    openData(t, kJudgeFile).write(2, "Judge Common");
    s.commit();
  }
  CheckpointJournal();
  const Files common = FolderFiles(dir.path(), true);
  // The journal of a save of record 3: a power cut that kept only the
  // journal, or a kill half-way through its files.
  std::string carried;
  Files afterSave;
  {
    FlushesTakenOver flushes;
    SaveRecord(t, 3, "F Three");
    carried = fileBytes(journal());
    CheckpointJournal();
  }
  afterSave = FolderFiles(dir.path(), true);
  PutFolderFiles(dir.path(), common);
  Files halfWay;
  {
    const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { SaveRecord(t, 3, "F Three"); });
    std::vector<const Files*> journalled;
    for (const Files& disk : disks)
      if (disk.count(journal())) journalled.push_back(&disk);
    ASSERT_GT(journalled.size(), 2u);
    halfWay = *journalled[journalled.size() / 2];
    CheckpointJournal();
  }
  PutFolderFiles(dir.path(), common);
  ForgetJournalOfRun();
  const struct {
    const char* what;
    Files disk;
  } stops[] = {
      {"a power cut that kept only the journal", withJournal(common, carried)},
      {"a kill half-way through its files", halfWay},
  };

  // Another tournament's files, saved on.
  TempFolder otherRoot;
  auto other = makeTournament();
  FormatAllFiles(*other, otherRoot.path());
  {
    SaveOperation s(*other);
    openData(*other, kTeamFile).write(7, "Another Tournament");
    s.commit();
  }
  CheckpointJournal();
  const Files another = DataOf(other->dataFolder());
  other.reset();
  SetJournalFolder(data());

  // A copy G of the folder as the stop left it, started elsewhere (which
  // finishes the save there) and used: its data folder's files.
  auto wentOn = [&](const std::function<void(Tournament & g)>& use) {
    return [use, this](const Files& stop) {
      TempFolder g;
      PutFolderFiles(dir.path(), stop);
      std::filesystem::copy(data(), g.file("KALVData"), std::filesystem::copy_options::recursive);
      {
        auto copy = makeTournament();
        StartIn(*copy, g.path());
        use(*copy);
        CheckpointJournal();
      }
      ForgetJournalOfRun();
      SetJournalFolder(data());
      return DataOf(g.file("KALVData"));
    };
  };
  const struct {
    const char* what;
    std::function<Files(const Files& stop)> files;
    const char* tells;  // what the start says of the files
  } cases[] = {
      {"a copy that saved another record", wentOn([](Tournament& g) { SaveRecord(g, 5, "G Five"); }),
       "PResult.DAT, SCHOOL.DAT and TEAM.DAT hold other bytes"},
      {"a copy that saved the journal's record again", wentOn([](Tournament& g) { SaveRecord(g, 3, "G Three"); }),
       "PResult.DAT, SCHOOL.DAT and TEAM.DAT hold other bytes"},
      {"a copy that saved the first part of the journal's record",
       wentOn([](Tournament& g) { SaveRecord(g, 3, "F Th"); }),
       "PResult.DAT, SCHOOL.DAT and TEAM.DAT hold other bytes"},
      {"a copy that added a school past the file's end", wentOn([](Tournament& g) {
         SaveOperation s(g);
         openData(g, kSchoolFile).write(kSchoolFile.records + 1, "G School");
         s.commit();
       }),
       "SCHOOL.DAT has another length"},
      {"a copy that put the record back as it was, and saved a judge", wentOn([](Tournament& g) {
         SaveOperation s(g);
         for (const FileShape* f : {&kTeamFile, &kPResultFile, &kSchoolFile}) openData(g, *f).write(3, "");
         openData(g, kJudgeFile).write(9, "Judge Of G");
         s.commit();
       }),
       "JUDGE.DAT holds other bytes"},
      {"a backup of the whole folder from before the save of its own", [&](const Files&) { return backup; },
       "JUDGE.DAT holds other bytes"},
      {"another tournament's files", [&](const Files&) { return another; }, "JUDGE.DAT and TEAM.DAT hold other bytes"},
  };
  TempFolder elsewhere;
  for (const auto& stop : stops)
    for (const auto& c : cases) {
      const Files went = c.files(stop.disk);
      for (const bool withMark : {true, false})
        for (const StartAt at : kEveryStartPlace) {
          SCOPED_TRACE(std::string(c.what) + (withMark ? ", with their mark" : ", without their mark") + ", " +
                       stop.what + ", " + StartPlaceText(at));
          PutFolderFiles(dir.path(), stop.disk);
          PutData(data(), went, withMark);
          const Files ahead = FolderFiles(dir.path(), true);
          JournalRecovery r;
          StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
          const std::string text = RecoveryMessage(r).joined();
          EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside) << text;
          EXPECT_EQ(r.why, JournalRecovery::Why::WentOn) << text;
          EXPECT_NE(text.find("have been changed since without it"), std::string::npos) << text;
          EXPECT_NE(text.find(c.tells), std::string::npos) << text;
          for (const char* untrue : {"come here from", "hold it whole", "as they were"})
            EXPECT_EQ(text.find(untrue), std::string::npos) << text;
          Files now = FolderFiles(dir.path(), true);
          EXPECT_EQ(now[data() + "/KALVJournal-1.DAT"], ahead.at(journal()));
          now.erase(data() + "/KALVJournal-1.DAT");
          Files expected = ahead;
          expected.erase(journal());
          EXPECT_EQ(now, expected) << "the start wrote into the files";
        }
    }
  // The journal's own files, their mark put back to the backup's, are
  // finished wherever they start.
  for (const auto& stop : stops)
    for (const StartAt at : kEveryStartPlace) {
      SCOPED_TRACE(std::string("the journal's own files, ") + stop.what + ", " + StartPlaceText(at));
      PutFolderFiles(dir.path(), stop.disk);
      putFile(markPath(), backup.at(kFolderIdName));
      JournalRecovery r;
      StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
      EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
      Files now = FolderFiles(dir.path(), true);
      EXPECT_EQ(now, afterSave);
    }
}

// A disk keeps or loses a write a block at a time: a block of a data file
// that holds some bytes as the journal began and some as one of its saves
// left them, or bytes of two of its saves, is no state a kill or a power cut
// leaves, though each byte alone is one of them: the files went on (a copy's
// save of a part of the record), and the journal is set aside with nothing
// written. A block wholly as one of its saves left it is the journal's.
TEST_F(JournalState, ABlockMixingTheBytesOfTwoMomentsOfTheJournalIsFilesThatWentOn) {
  const Files start = FolderFiles(dir.path(), true);
  const std::string team = data() + "/" + kTeamFile.name;
  std::string carried, first;
  const Files after = savedWithJournal(
      [&] {
        SaveRecord(t, 3, "Alpha Beta");
        first = fileBytes(team);
        SaveRecord(t, 3, "Gamma Delta");
      },
      carried);
  const std::string began = start.at(team), last = after.at(team);
  std::size_t at = 0;
  while (at < began.size() && began[at] == first[at]) ++at;
  ASSERT_LT(at + 3, began.size());
  ASSERT_NE(first.substr(at, 3), last.substr(at, 3));
  // `into` with three bytes of `from` where the record begins.
  auto mixed = [&](std::string into, const std::string& from) { return into.replace(at, 3, from, at, 3); };
  const struct {
    const char* what;
    std::string bytes;
    bool theirs;
  } cases[] = {
      {"as the journal began, with bytes of its first save", mixed(began, first), false},
      {"as the journal began, with bytes of its last save", mixed(began, last), false},
      {"as its last save left it, with bytes of its first", mixed(last, first), false},
      {"as its first save left it", first, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutFolderFiles(dir.path(), start);
    putFile(journal(), carried);
    putFile(team, c.bytes);
    const Files ahead = FolderFiles(dir.path(), true);
    const JournalRecovery r = RecoverJournal(data());
    const std::string text = RecoveryMessage(r).joined();
    if (c.theirs) {
      EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << text;
      EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the start did not finish the journal";
      continue;
    }
    EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside) << text;
    EXPECT_EQ(r.why, JournalRecovery::Why::WentOn) << text;
    EXPECT_NE(text.find("TEAM.DAT holds other bytes"), std::string::npos) << text;
    Files now = FolderFiles(dir.path(), true);
    now.erase(data() + "/KALVJournal-1.DAT");
    Files expected = ahead;
    expected.erase(journal());
    EXPECT_TRUE(now == expected) << "the start wrote into the files";
  }
}

// A save whose writes fall into one block of a file (two records of it a
// few bytes apart), after another save of the same block in the journal,
// cut off between its writes: by a kill before each of them; by a write
// that failed half-way with the put-back killed before each of its writes,
// failing, or one write of it failing half-way (the save kept for the
// start). Each leaves a block with bytes
// of two moments of the save, and a write of it half done: the program's
// own state, which nothing else touched. Wherever the folder starts, the
// journal is finished and every file holds the cut save whole.
TEST_F(JournalState, ASaveCutBetweenItsWritesIntoOneBlockIsFinished) {
  const std::string team = data() + "/" + kTeamFile.name;
  auto saveOf = [&](char c) {
    SaveOperation s(t);
    for (int n : {3, 5}) openData(t, kTeamFile).write(n, std::string(90, c));
    openData(t, kPResultFile).write(3, std::string(500, c));
    s.commit();
  };
  const Files start = FolderFiles(dir.path(), true);
  Files after;
  {
    FlushesTakenOver flushes;
    saveOf('a');
    saveOf('b');
    after = FolderFiles(dir.path(), true);
    CheckpointJournal();
  }
  after.erase(journal());
  ForgetJournalOfRun();
  // The disks the second save leaves when its `fail`-th write (0: none)
  // fails half-way, taken before each write (with `fail`, before each write
  // putting the files back); with `stuck`, every write putting the files
  // back fails (or with `backHalf`, only its `backHalf`-th, half-way) and
  // the disk is taken as the save leaves it.
  auto disksOf = [&](int fail, bool stuck, int backHalf = 0) {
    PutFolderFiles(dir.path(), start);
    ForgetJournalOfRun();
    SetJournalFolder(data());
    std::vector<Files> disks;
    FlushesTakenOver flushes;
    saveOf('a');
    Files now;
    int writes = 0, backWrites = 0;
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.puttingBack) {
        if (stuck && backHalf == 0) return WriteVerdict{0, EIO};
        if (stuck) return ++backWrites == backHalf ? std::optional(WriteVerdict{a.size / 2, EIO}) : std::nullopt;
        RefreshFolderFiles(dir.path(), now);
        disks.push_back(now);
        return std::nullopt;
      }
      ++writes;
      if (fail == 0) {
        RefreshFolderFiles(dir.path(), now);
        disks.push_back(now);
      }
      if (writes == fail) return WriteVerdict{a.size / 2, EIO};
      return std::nullopt;
    });
    try {
      saveOf('b');
    } catch (const FileError&) {}
    SetWriteFaultHook({});
    if (stuck) disks.push_back(FolderFiles(dir.path(), true));
    ForgetJournalOfRun();
    SetJournalFolder(data());
    return std::make_pair(disks, writes);
  };
  struct Cut {
    std::string what;
    Files disk;
  };
  std::vector<Cut> cuts;
  const auto [killed, writes] = disksOf(0, false);
  ASSERT_GE(writes, 5);  // its record, two records of TEAM.DAT, PResult.DAT, the mark
  // The first disk is before the record of the save: the journal holds the first alone.
  for (std::size_t k = 1; k < killed.size(); ++k)
    cuts.push_back({"a kill before write " + std::to_string(k + 1), killed[k]});
  for (int fail = 2; fail <= writes; ++fail) {
    std::size_t backWrites = 0;  // the writes putting the files back
    for (bool stuck : {false, true}) {
      const std::vector<Files> disks = disksOf(fail, stuck).first;
      if (!stuck) backWrites = disks.size();
      for (std::size_t k = 0; k < disks.size(); ++k)
        cuts.push_back({"write " + std::to_string(fail) + " failing half-way, " +
                            (stuck ? "its put-back failing" : "a kill before put-back write " + std::to_string(k + 1)),
                        disks[k]});
    }
    for (int back = 1; back <= static_cast<int>(backWrites); ++back)
      cuts.push_back({"write " + std::to_string(fail) + " failing half-way, put-back write " + std::to_string(back) +
                          " failing half-way",
                      disksOf(fail, true, back).first.back()});
  }
  TempFolder elsewhere;
  bool mixed = false;  // some disk holds the two records of TEAM.DAT at two moments
  for (const Cut& cut : cuts) {
    const std::string& t3 = cut.disk.at(team);
    mixed = mixed || t3.substr(2 * kTeamFile.length, 1) != t3.substr(4 * kTeamFile.length, 1);
    for (const StartAt at : kEveryStartPlace) {
      SCOPED_TRACE(cut.what + ", " + StartPlaceText(at));
      PutFolderFiles(dir.path(), cut.disk);
      JournalRecovery r;
      StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
      // (Stopped before its mark alone, it finds every data file written.)
      EXPECT_TRUE(r.kind == JournalRecovery::Kind::Finished || r.kind == JournalRecovery::Kind::Nothing)
          << RecoveryMessage(r).joined();
      EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the cut save is not whole";
    }
  }
  EXPECT_TRUE(mixed);
}

// The smallest evidence that the files went on, beside a journal of two
// saves of TEAM.DAT, PResult.DAT and SCHOOL.DAT (a kill before the second
// one's mark, or a power cut that kept the journal alone): one byte of a
// file no save writes, one byte where they write that neither they found
// nor wrote, a file longer or shorter by one byte, a data file more, one
// less. Wherever the folder starts, the journal is set aside, the start
// names the file and how it tells, and writes nothing.
TEST_F(JournalState, TheLeastChangeOfTheFilesOutsideTheJournalSetsItAside) {
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal(
      [&] {
        SaveRecord(t, 3, "First");
        SaveRecord(t, 4, "Second");
      },
      carried);
  const std::string judge = data() + "/" + kJudgeFile.name, team = data() + "/" + kTeamFile.name;
  auto flipped = [](std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    return bytes;
  };
  const struct {
    const char* what;
    std::function<void(Files&)> change;
    const char* tells;
  } cases[] = {
      {"a byte of a file no save writes", [&](Files& f) { f[judge] = flipped(f[judge], 7); },
       "JUDGE.DAT holds other bytes"},
      {"a byte where the saves write", [&](Files& f) { f[team] = flipped(f[team], 3 * kTeamFile.length + 2); },
       "TEAM.DAT holds other bytes"},
      {"a file a byte longer", [&](Files& f) { f[judge] += ' '; }, "JUDGE.DAT has another length"},
      {"a file a zero longer", [&](Files& f) { f[judge] += '\0'; }, "JUDGE.DAT has another length"},
      {"a file a byte shorter", [&](Files& f) { f[judge].pop_back(); }, "JUDGE.DAT has another length"},
      {"a data file more", [&](Files& f) { f[data() + "/Extra.DAT"] = "x"; }, "Extra.DAT is new"},
      {"a data file less", [&](Files& f) { f.erase(judge); }, "JUDGE.DAT is missing"},
  };
  const struct {
    const char* what;
    Files disk;
  } stops[] = {
      {"a kill before the last save's mark",
       [&] {
         Files d = withJournal(after, carried);
         d[markPath()] = start.at(markPath());
         return d;
       }()},
      {"a power cut that kept the journal alone", withJournal(start, carried)},
  };
  TempFolder elsewhere;
  for (const auto& stop : stops)
    for (const auto& c : cases)
      for (const StartAt at : kEveryStartPlace) {
        SCOPED_TRACE(std::string(c.what) + ", " + stop.what + ", " + StartPlaceText(at));
        Files disk = stop.disk;
        c.change(disk);
        PutFolderFiles(dir.path(), disk);
        JournalRecovery r;
        StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
        const std::string text = RecoveryMessage(r).joined();
        EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside) << text;
        EXPECT_EQ(r.why, JournalRecovery::Why::WentOn) << text;
        EXPECT_NE(text.find(c.tells), std::string::npos) << text;
        Files now = FolderFiles(dir.path(), true);
        EXPECT_EQ(now[data() + "/KALVJournal-1.DAT"], carried);
        now.erase(data() + "/KALVJournal-1.DAT");
        disk.erase(journal());
        EXPECT_TRUE(now == disk) << "the start wrote into the files";
      }
}

// A save put back after one of its writes failed, and the same files saved
// again in the journal: the next journal begins from the files as they are
// (the state the run keeps of them does not take the failed save for done),
// so that a kill before its first file leaves a journal the start finishes.
TEST_F(JournalState, AJournalAfterAFailedSaveBeginsFromTheFilesAsTheyAre) {
  {
    FlushesTakenOver flushes;  // the journal stays between the saves
    SaveRecord(t, 2, "Saved");
    {
      WriteFaults faults;
      faults.failWrite(3);  // the record, TEAM.DAT, then PResult.DAT halfway
      EXPECT_THROW(SaveRecord(t, 4, "Put Back"), FileError);
    }
    SaveRecord(t, 4, "Written Again");
    CheckpointJournal();
  }
  const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { SaveRecord(t, 6, "Next"); });
  ASSERT_GT(disks.size(), 1u);
  ASSERT_TRUE(disks[1].count(journal()));  // the journal written, no data file yet
  PutFolderFiles(dir.path(), disks[1]);
  ForgetJournalOfRun();
  const JournalRecovery r = RecoverJournal(data());
  EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(4)), "Written Again");
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(6)), "Next");
}

// Every data file already as the journal's last save leaves it (its writes
// reached the disk before a power cut, the checkpoint did not): the start
// writes no data file. A mark put back (removed, another tournament's, one
// of a save the journal did not make) it leaves as it is; a mark of the
// journal's own (the one it began from, or one its first save gave: a
// write of the mark the disk lost) it brings up to the last.
TEST_F(JournalState, AStartWithNothingToWriteLeavesAMarkPutBackAlone) {
  TempFolder otherRoot;
  auto other = makeTournament();
  FormatAllFiles(*other, otherRoot.path());
  const std::string anotherMark = fileBytes(other->dataPath(kFolderIdName));
  other.reset();
  SetJournalFolder(data());
  const Files start = FolderFiles(dir.path(), true);
  const std::string began = fileBytes(markPath());
  // A mark these files would carry after another save, made instead.
  SaveRecord(t, 9, "Made Instead");
  CheckpointJournal();
  const std::string savedOn = fileBytes(markPath());
  PutFolderFiles(dir.path(), start);
  ForgetJournalOfRun();
  SetJournalFolder(data());
  std::string carried, afterFirst;
  Files after;
  {
    FlushesTakenOver flushes;
    SaveRecord(t, 3, "First");
    afterFirst = fileBytes(markPath());
    SaveRecord(t, 4, "Second");
    carried = fileBytes(journal());
    after = FolderFiles(dir.path(), true);
    CheckpointJournal();
  }
  ForgetJournalOfRun();
  after.erase(journal());
  const std::string last = after.at(markPath());
  const struct {
    const char* what;
    std::string mark;  // "" : none
    bool own;
  } marks[] = {
      {"the mark removed", "", false},
      {"another tournament's mark", anotherMark, false},
      {"the mark of a save the journal did not make", savedOn, false},
      {"the mark the journal began from", began, true},
      {"the mark its first save gave", afterFirst, true},
      {"its last mark", last, true},
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.what);
    PutFolderFiles(dir.path(), after);
    putFile(journal(), carried);
    if (m.mark.empty()) std::filesystem::remove(markPath());
    else putFile(markPath(), m.mark);
    Files expected = FolderFiles(dir.path(), true);
    expected.erase(journal());
    if (m.own) expected[markPath()] = last;
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, JournalRecovery::Kind::Nothing) << RecoveryMessage(r).joined();
    EXPECT_EQ(FolderFiles(dir.path(), true), expected);
  }
}

// ---- item: the first save after an update, carried into a copy that went on

TEST_F(JournalState, AFirstSaveAfterAnUpdateCarriedIntoACopyThatWentOnIsNotWritten) {
  // A tournament of the version before (its mark the folder's value alone),
  // and a copy A of it that goes on under the version before.
  putFile(markPath(), MarkOfTheVersionBefore(fileBytes(markPath())));
  ForgetJournalOfRun();
  SetJournalFolder(data());
  TempFolder a;
  std::filesystem::copy(data(), a.file("KALVData"), std::filesystem::copy_options::recursive);
  {
    std::string judges = fileBytes(a.file("KALVData/JUDGE.DAT"));
    judges.replace(static_cast<std::size_t>(4 * kJudgeFile.length), 12, "Judge Of A  ");
    putFile(a.file("KALVData/JUDGE.DAT"), judges);
  }
  // This copy's first save under this version, cut off by the power with
  // its journal alone on the disk; the journal carried into A.
  const Files before = FolderFiles(dir.path(), true);
  std::string carried;
  {
    FlushesTakenOver flushes;
    SaveRecord(t, 3, "After The Update");
    carried = fileBytes(journal());
    CheckpointJournal();
  }
  PutFolderFiles(dir.path(), before);
  ForgetJournalOfRun();
  putFile(a.file("KALVData/") + kJournalName, carried);
  const Files ahead = FolderFiles(a.path(), true);
  const JournalRecovery r = RecoverJournal(a.file("KALVData"));
  const std::string text = RecoveryMessage(r).joined();
  EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside) << text;
  EXPECT_NE(text.find("JUDGE.DAT holds other bytes"), std::string::npos) << text;
  EXPECT_EQ(text.find("come here from"), std::string::npos) << text;
  Files now = FolderFiles(a.path(), true);
  now.erase(a.file("KALVData/KALVJournal-1.DAT"));
  Files expected = ahead;
  expected.erase(a.file("KALVData/") + kJournalName);
  EXPECT_EQ(now, expected) << "the start wrote the save into the copy";
  // In its own folder the journal is finished.
  putFile(journal(), carried);
  EXPECT_EQ(RecoverJournal(data()).kind, JournalRecovery::Kind::Finished);
  EXPECT_EQ(Trim(openData(t, kTeamFile).read(3)), "After The Update");
}

// ---- item: a file cut short or removed, then written again

// Two saves reported done, the first cutting a file short (a list replaced
// by a shorter one) or removing it (as a restore does), the second writing
// past its new end or making it again; a power cut at any moment before the
// checkpoint; the files' mark kept, removed, or the version before's (the
// first saves after an update). The start never sets the journal aside:
// nothing but its own saves changed the files, and every save reported done
// is there whole.
TEST_F(JournalState, AFileCutShortOrRemovedThenWrittenAgainIsFinishedAfterAPowerCut) {
  const std::string sched = t.dataPath("SchedD1");
  writeTextLines(sched, {"A schedule", "of two lines"});
  CheckpointJournal();
  const struct {
    const char* what;
    std::function<void()> first, second;
  } pairs[] = {
      {"cut short, then written past its new end",
       [&] {
         SaveOperation s(t);
         openData(t, kTeamFile).replaceAll({"Only One", "And Two"});
         s.commit();
       },
       [&] {
         SaveOperation s(t);
         openData(t, kTeamFile).write(5, "Fifth");
         s.commit();
       }},
      {"removed, then made again",
       [&] {
         SaveOperation s(t);
         removeFile(sched);
         s.commit();
       },
       [&] {
         SaveOperation s(t);
         writeTextLines(sched, {"Made again"});
         s.commit();
       }},
  };
  enum Mark { Kept, Removed, VersionBefore };
  const Files start = FolderFiles(dir.path(), true);
  for (const auto& pair : pairs)
    for (const Mark mark : {Kept, Removed, VersionBefore}) {
      SCOPED_TRACE(std::string(pair.what) + (mark == Kept      ? ", the mark kept"
                                             : mark == Removed ? ", the mark removed"
                                                               : ", the version before's mark"));
      PutFolderFiles(dir.path(), start);
      ForgetJournalOfRun();
      SetJournalFolder(data());
      if (mark == VersionBefore) putFile(markPath(), MarkOfTheVersionBefore(fileBytes(markPath())));
      auto withoutMark = [&](Files f) {
        f.erase(markPath());
        f.erase(journal());
        return f;
      };
      std::vector<Files> wholes{withoutMark(FolderFiles(dir.path(), true))};
      PowerCutModel model(dir.path());
      pair.first();
      model.reported();
      wholes.push_back(withoutMark(FolderFiles(dir.path(), true)));
      pair.second();
      model.reported();
      wholes.push_back(withoutMark(FolderFiles(dir.path(), true)));
      CheckpointJournal();
      model.stop();
      ForgetJournalOfRun();
      for (std::size_t i : SomeCuts(model.count(), 120)) {
        SCOPED_TRACE("power cut " + std::to_string(i + 1) + " of " + std::to_string(model.count()));
        const PowerCutModel::Cut cut = model.cut(i);
        PutFolderFiles(dir.path(), cut.disk);
        if (mark == Removed) std::filesystem::remove(markPath());
        const JournalRecovery r = RecoverJournal(data());
        const std::string text = RecoveryMessage(r).joined();
        EXPECT_NE(r.kind, JournalRecovery::Kind::SetAside) << text;
        EXPECT_EQ(text.find("changed since"), std::string::npos) << text;
        const Files now = withoutMark(FolderFiles(dir.path(), true));
        bool whole = false;
        for (std::size_t k = static_cast<std::size_t>(cut.reported); k < wholes.size(); ++k) whole |= now == wholes[k];
        EXPECT_TRUE(whole) << cut.reported << " reported, " << text;
      }
      SetJournalFolder(data());
    }
}

// A save that writes a record of TEAM.DAT in place, then adds one past the
// end of SCHOOL.DAT: the addition fails (a full disk), and putting TEAM.DAT
// back fails half-way; SCHOOL.DAT is cut back to its size. Nothing after the
// cut put-back write holds what the save found, yet the files are as the
// program left them: the start finishes the save.
TEST_F(JournalState, APutBackCutPartWayBeforeAFileTheSaveOnlyMadeLongerIsFinished) {
  const int added = static_cast<int>(openData(t, kSchoolFile).recordCount()) + 1;
  auto saveOf = [&](char c, bool add) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(3, std::string(90, c));
    if (add) openData(t, kSchoolFile).write(added, std::string(90, c));
    s.commit();
  };
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal(
      [&] {
        saveOf('a', false);
        saveOf('b', true);
      },
      carried);
  for (const StartAt at : kEveryStartPlace) {
    SCOPED_TRACE(StartPlaceText(at));
    PutFolderFiles(dir.path(), start);
    ForgetJournalOfRun();
    SetJournalFolder(data());
    Files disk;
    {
      FlushesTakenOver flushes;
      saveOf('a', false);
      int writes = 0;
      SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
        if (a.puttingBack) return WriteVerdict{a.size / 2, EIO};
        // Its record, TEAM.DAT, then SCHOOL.DAT: the disk is full.
        if (++writes == 3) return WriteVerdict{0, ENOSPC};
        return std::nullopt;
      });
      EXPECT_THROW(saveOf('b', true), FileError);
      SetWriteFaultHook({});
      disk = FolderFiles(dir.path(), true);
    }
    ForgetJournalOfRun();
    TempFolder elsewhere;
    PutFolderFiles(dir.path(), disk);
    JournalRecovery r;
    StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
    EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
    EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the cut save is not whole";
    SetJournalFolder(data());
  }
}

}  // namespace
}  // namespace kalv::test
