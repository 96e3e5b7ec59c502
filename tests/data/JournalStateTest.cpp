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
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "Crashes.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/FolderState.h"
#include "data/JournalLayout.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/shell/StartUp.h"
#include "entry/PrefFiles.h"

namespace kalv::test {
namespace {

// Whether `now` is one of the states `wholes` from the `from`th on (the
// saves reported done by then, and any after).
bool OneOfFrom(const Files& now, const std::vector<Files>& wholes, int from) {
  for (std::size_t k = static_cast<std::size_t>(from); k < wholes.size(); ++k)
    if (now == wholes[k]) return true;
  return false;
}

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
  // The folder's files without the mark and the journal.
  Files withoutMark(Files f) const {
    f.erase(markPath());
    f.erase(journal());
    return f;
  }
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
      {0, "Start", -1},
      {3, "Across words", -1},
      {995, "Past the end", -1},
      {1500, "After a gap", -1},
      {7, "Seventh", 700},
      {690, "Cut and long again", 2000},
      {1999, "Z", 40},
      {0, std::string(40, 'x'), -1},
      // Runs of words that move alike: blank records over nothing, over
      // other blanks, over other bytes, and a record of one letter.
      {2103, std::string(300, ' '), -1},
      {2000, std::string(710, ' '), -1},
      {5, std::string(29, 'q'), -1},
      {1, std::string(3000, ' '), -1},
  };
  // A record written again with three bytes of it changed, two a few words
  // apart, one far from them.
  {
    const std::string was = file.substr(10, 400);
    std::string record = was;
    record[3] = static_cast<char>(record[3] ^ 1);
    record[30] = static_cast<char>(record[30] ^ 1);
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
  // A file made whole by one write: the sum of its bytes.
  for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{400}, std::size_t{4003}}) {
    journal::Sum made;
    journal::MoveSum(made, 0, {}, std::string(size, ' '));
    EXPECT_EQ(made, journal::SumOf(std::string(size, ' '))) << size;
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

// The journal's checksum is the CRC-32 of zip and PNG, whatever the length
// and alignment of what it covers (journals written before read back).
TEST(JournalChecksum, IsTheStandardCrc32) {
  EXPECT_EQ(journal::Crc32(""), 0u);
  EXPECT_EQ(journal::Crc32("123456789"), 0xCBF43926u);
  auto bitByBit = [](std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  };
  std::string text(1000, ' ');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 131 % 256);
  for (const std::size_t from : {0, 1, 3, 7})
    for (const std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 993})
      EXPECT_EQ(journal::Crc32(std::string_view(text).substr(from, length)),
                bitByBit(std::string_view(text).substr(from, length)))
          << from << " " << length;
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
// written. A block wholly as one of its saves left it is the journal's; so
// is a block whose first bytes the last save's put-back reached before its
// write failed, where a write of that save after it failed (the other files
// and their mark not as it wrote them).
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
    const Files& rest;  // the other files and their mark
    bool theirs;
  } cases[] = {
      {"as the journal began, with bytes of its first save", mixed(began, first), start, false},
      {"as the journal began, with bytes of its last save", mixed(began, last), start, false},
      {"as its last save left it, with bytes of its first, the rest as it left them", mixed(last, first), after, false},
      {"as its last save left it, with bytes of its first, the rest as the journal began", mixed(last, first), start,
       true},
      {"as its first save left it", first, start, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutFolderFiles(dir.path(), c.rest);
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
  // Its record, the two records of TEAM.DAT (one write: the save joins what
  // it writes within a block), PResult.DAT, the mark.
  ASSERT_GE(writes, 4);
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
  // The journal begins without one data file (a folder of an earlier version).
  const std::string debaterIds = data() + "/" + kDebaterIdFile.name;
  std::filesystem::remove(debaterIds);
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
      {"a data file more", [&](Files& f) { f[debaterIds] = "x"; }, "DR_Debater.DAT is new"},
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
        EXPECT_TRUE(OneOfFrom(now, wholes, cut.reported)) << cut.reported << " reported, " << text;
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

// ---- what else the data folder holds

// The data folder holds more than the tournament's record files: the
// sheets the preference screen writes for the contestants (JPREF, and the
// e-mail sheet beside the data files), and whatever the operator or another
// program keeps there. Added, changed or taken away between a kill (or a
// power cut) and the next start, none of it is a data file: the journal is
// finished, every save reported done whole, and those files are left as
// they are.
TEST_F(JournalState, WhatElseTheDataFolderHoldsIsNoPartOfTheJournal) {
  {
    std::array<std::string, 9> ratings;
    ratings.fill("1");
    t.TeamName[1] = "Aurora AF";  // a sheet is written for a named contestant
    t.TeamCode[1] = "AUR";
    WriteSheetFiles(BlankSheetFiles(t, PrefScale::Six, ratings));
    WriteSheetFiles({EmailBlankSheet(t, PrefScale::Six, ratings, false)});
  }
  const std::string sheets = data() + "/JPREF/", own = dir.file("KALVData/Notes of the tab room/");
  ASSERT_TRUE(std::filesystem::is_directory(sheets));
  putFile(data() + "/notes.txt", "Ask the judges about the late room.\r\n");
  CheckpointJournal();
  const Files start = FolderFiles(dir.path(), true);
  // Two saves reported done, and the last of them as a kill leaves it before
  // each of its writes, or a power cut that kept the journal alone.
  std::string carried;
  const Files after = savedWithJournal(
      [&] {
        SaveRecord(t, 3, "First");
        SaveRecord(t, 4, "Second");
      },
      carried);
  PutFolderFiles(dir.path(), start);
  ForgetJournalOfRun();
  SetJournalFolder(data());
  std::vector<std::pair<std::string, Files>> stops;
  {
    FlushesTakenOver flushes;
    SaveRecord(t, 3, "First");
    const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { SaveRecord(t, 4, "Second"); });
    ASSERT_GT(disks.size(), 3u);
    for (std::size_t k = 1; k < disks.size(); ++k)
      stops.emplace_back("a kill before write " + std::to_string(k + 1) + " of the last save", disks[k]);
    CheckpointJournal();
  }
  ForgetJournalOfRun();
  stops.emplace_back("a power cut that kept the journal alone", withJournal(start, carried));
  const struct {
    const char* what;
    std::function<void(Files&)> change;
  } others[] = {
      {"nothing else changed", [](Files&) {}},
      {"the sheets taken away",
       [&](Files& f) {
         for (auto it = f.begin(); it != f.end();) it = it->first.rfind(sheets, 0) == 0 ? f.erase(it) : std::next(it);
       }},
      {"a sheet changed by hand", [&](Files& f) { f[data() + "/EmailBlank"] += "Typed over.\r\n"; }},
      {"an operator's file added", [&](Files& f) { f[data() + "/Pairings to post.txt"] = "Round 3\r\n"; }},
      {"an operator's file taken away", [&](Files& f) { f.erase(data() + "/notes.txt"); }},
      {"an operator's folder added",
       [&](Files& f) {
         f[own] = "";
         f[own + "Judges.txt"] = "Call Judge 4.\r\n";
       }},
  };
  TempFolder elsewhere;
  for (const auto& [stop, disk] : stops)
    for (const auto& other : others)
      for (const StartAt at : {StartAt::InPlace, StartAt::Copied}) {
        SCOPED_TRACE(stop + ", " + other.what + ", " + StartPlaceText(at));
        Files put = disk;
        other.change(put);
        PutFolderFiles(dir.path(), put);
        JournalRecovery r;
        StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
        const std::string text = RecoveryMessage(r).joined();
        EXPECT_TRUE(r.kind == JournalRecovery::Kind::Finished || r.kind == JournalRecovery::Kind::Nothing) << text;
        EXPECT_EQ(text.find("changed since without it"), std::string::npos) << text;
        // The data files as the last save leaves them; the rest as it was put there.
        Files expected = put;
        expected.erase(journal());
        for (const auto& [path, bytes] : after)
          if (journal::IsDataFileName(std::filesystem::path(path).filename().string()) || path == markPath())
            expected[path] = bytes;
        EXPECT_TRUE(FolderFiles(dir.path(), true) == expected) << text;
      }
}

// ---- a start cut while it finishes a journal

// Four saves reported done write records 3 and 4 of TEAM.DAT and
// PResult.DAT in turn ("A1", "B2", "C3", "D4"); a fifth is killed before
// its first data write, or a power cut keeps the journal alone. The start
// that finishes it is killed before each of its steps, or cut by the power
// at each moment of its writes and flushes (any of its blocks kept); the
// next start finishes the journal, and so does the one after a second cut:
// the five saves whole, every time.
TEST_F(JournalState, AStartCutWhileItFinishesIsFinishedByTheNextStart) {
  // Whole records ("A1aaa...", ...): a write cut half-way leaves some of each.
  auto saveOf = [&](int record, const std::string& text) {
    SaveOperation s(t);
    const char fill = static_cast<char>(text[0] - 'A' + 'a');
    openData(t, kTeamFile).write(record, text + std::string(kTeamFile.length - 2, fill));
    openData(t, kPResultFile).write(record, text + std::string(kPResultFile.length - 2, fill));
    s.commit();
  };
  const char* texts[] = {"A1", "B2", "C3", "D4", "E5"};
  const Files start = FolderFiles(dir.path(), true);
  Files after;
  std::vector<std::pair<std::string, Files>> stops;
  {
    FlushesTakenOver flushes;
    for (int k = 0; k < 4; ++k) saveOf(3 + k % 2, texts[k]);
    const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { saveOf(3, texts[4]); });
    ASSERT_GT(disks.size(), 1u);
    stops.emplace_back("the fifth save killed before its first data write", disks[1]);
    after = FolderFiles(dir.path(), true);
    Files alone = start;
    alone[journal()] = after.at(journal());
    stops.emplace_back("a power cut that kept the journal alone", alone);
    CheckpointJournal();
  }
  // The same saves in a run of their own, the fifth's mark's write failing
  // (its record, TEAM.DAT, PResult.DAT, the mark) and putting TEAM.DAT back
  // cut half-way: the run keeps the save for the next start, and puts the
  // rest back.
  ForgetJournalOfRun();
  PutFolderFiles(dir.path(), start);
  SetJournalFolder(data());
  {
    FlushesTakenOver flushes;
    for (int k = 0; k < 4; ++k) saveOf(3 + k % 2, texts[k]);
    int writes = 0, backWrites = 0;
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.puttingBack) return ++backWrites == 1 ? std::optional(WriteVerdict{a.size / 2, EIO}) : std::nullopt;
      return ++writes == 4 ? std::optional(WriteVerdict{0, ENOSPC}) : std::nullopt;
    });
    EXPECT_THROW(saveOf(3, texts[4]), FileError);
    SetWriteFaultHook({});
    stops.emplace_back("the fifth save's last write failing, its put-back cut part-way", FolderFiles(dir.path(), true));
  }
  PutFolderFiles(dir.path(), after);
  after.erase(journal());
  ForgetJournalOfRun();
  ASSERT_EQ(Trim(openData(t, kTeamFile).read(3)).substr(0, 2), "E5");
  ASSERT_EQ(Trim(openData(t, kTeamFile).read(4)).substr(0, 2), "D4");
  // The disks a start on `disk` leaves: killed before each of its writes
  // and flushes, and as a power cut at each moment of them may leave it.
  auto cutStarts = [&](const Files& disk) {
    std::vector<Files> cuts;
    PutFolderFiles(dir.path(), disk);
    Files now;
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.finishing) {
        RefreshFolderFiles(dir.path(), now);
        cuts.push_back(now);
      }
      return std::nullopt;
    });
    SetFlushHook([&](const std::string&) -> std::optional<int> {
      RefreshFolderFiles(dir.path(), now);
      cuts.push_back(now);
      return std::nullopt;
    });
    RecoverJournal(data());
    SetWriteFaultHook({});
    SetFlushHook({});
    PutFolderFiles(dir.path(), disk);
    {
      PowerCutModel model(dir.path());
      ReplayJournal(data());
      model.stop();
      for (std::size_t i = 0; i < model.count(); ++i) cuts.push_back(model.cut(i).disk);
    }
    return cuts;
  };
  auto finishes = [&](const std::string& what) {
    JournalRecovery r;
    r = RecoverJournal(data());
    const std::string text = RecoveryMessage(r).joined();
    EXPECT_TRUE(r.kind == JournalRecovery::Kind::Finished || r.kind == JournalRecovery::Kind::Nothing)
        << what << ": " << text;
    EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << what << ": the saves are not whole";
  };
  std::size_t starts = 0;
  for (const auto& [stop, disk] : stops) {
    const std::vector<Files> cuts = cutStarts(disk);
    ASSERT_GT(cuts.size(), 2u) << stop;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      const std::string what = stop + ", the start cut at moment " + std::to_string(i + 1);
      if (!cuts[i].count(journal())) continue;  // the start had removed the journal
      PutFolderFiles(dir.path(), cuts[i]);
      finishes(what);
      ++starts;
      // Cut again, once, at its middle moment.
      const std::vector<Files> again = cutStarts(cuts[i]);
      const Files& twice = again[again.size() / 2];
      if (!twice.count(journal())) continue;
      PutFolderFiles(dir.path(), twice);
      finishes(what + ", then the next start cut too");
    }
  }
  EXPECT_GT(starts, 4u);
}

// ---- a failed save whose put-back is cut

// A save of record 4 of TEAM.DAT and PResult.DAT (and the files' mark): one
// of its data writes fails half-way, and one write putting the files back
// fails half-way too, so that the run keeps the save for the next start and
// says so; the put-back goes on to its end, or the program is killed before
// each later write of it. The next start finishes the save, wherever the
// folder starts.
TEST_F(JournalState, AFailedSaveWhosePutBackIsCutIsFinishedByTheNextStart) {
  // Whole records of other bytes: a write cut half-way leaves some of each.
  auto saveOf = [&](const std::string& text) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(4, std::string(kTeamFile.length, text[0]));
    openData(t, kPResultFile).write(4, std::string(kPResultFile.length, text[0]));
    s.commit();
  };
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal([&] { saveOf("Kept for the start"); }, carried);
  struct Cut {
    std::string what;
    Files disk;
  };
  std::vector<Cut> cuts;
  // Its record, TEAM.DAT, PResult.DAT and the mark.
  for (int fail = 2; fail <= 4; ++fail)
    for (int back = 1; back <= 3; ++back) {
      PutFolderFiles(dir.path(), start);
      ForgetJournalOfRun();
      SetJournalFolder(data());
      std::vector<Files> disks;  // a kill before each put-back write after the one cut
      Files now;
      int writes = 0, backWrites = 0;
      FileError::Outcome outcome = FileError::Outcome::NoSave;
      {
        FlushesTakenOver flushes;
        SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
          if (a.puttingBack) {
            ++backWrites;
            if (backWrites > back) {
              RefreshFolderFiles(dir.path(), now);
              disks.push_back(now);
            }
            return backWrites == back ? std::optional(WriteVerdict{a.size / 2, EIO}) : std::nullopt;
          }
          return ++writes == fail ? std::optional(WriteVerdict{a.size / 2, EIO}) : std::nullopt;
        });
        try {
          saveOf("Kept for the start");
        } catch (const FileError& e) { outcome = e.outcome(); }
        SetWriteFaultHook({});
        disks.push_back(FolderFiles(dir.path(), true));
      }
      ForgetJournalOfRun();
      if (backWrites < back) continue;  // the put-back had fewer writes
      const std::string what =
          "write " + std::to_string(fail) + " failing, put-back write " + std::to_string(back) + " cut";
      EXPECT_EQ(outcome, FileError::Outcome::NotPutBack) << what;
      for (std::size_t k = 0; k + 1 < disks.size(); ++k)
        cuts.push_back({what + ", a kill before put-back write " + std::to_string(back + 1 + k), disks[k]});
      cuts.push_back({what + ", the put-back gone on to its end", disks.back()});
    }
  ASSERT_GT(cuts.size(), 5u);
  TempFolder elsewhere;
  for (const Cut& cut : cuts)
    for (const StartAt at : kEveryStartPlace) {
      SCOPED_TRACE(cut.what + ", " + StartPlaceText(at));
      PutFolderFiles(dir.path(), cut.disk);
      JournalRecovery r;
      StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
      EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
      EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the save is not whole";
      SetJournalFolder(data());
    }
}

// The data folder has no mark (it was taken out, or the folder comes from a
// version that kept none): a save of TEAM.DAT and PResult.DAT makes it, and
// that write of the mark fails, at once or half-way, leaving the new file
// empty or with a part of the mark. The save is put back, and the put-back
// of TEAM.DAT fails half-way and goes on. A kill before each later put-back
// write, or the put-back gone on to its end (the mark it made removed),
// leaves a state of the program's own: the next start finishes the save.
TEST_F(JournalState, APutBackCutAfterTheWriteThatMakesTheMarkFailedIsFinished) {
  auto saveOf = [&](const std::string& text) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(4, std::string(kTeamFile.length, text[0]));
    openData(t, kPResultFile).write(4, std::string(kPResultFile.length, text[0]));
    s.commit();
  };
  std::filesystem::remove(markPath());
  ForgetJournalOfRun();
  SetJournalFolder(data());
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal([&] { saveOf("Kept for the start"); }, carried);
  ASSERT_TRUE(after.count(markPath()));
  struct Cut {
    std::string what;
    Files disk;
  };
  std::vector<Cut> cuts;
  for (const bool markHalf : {false, true}) {
    PutFolderFiles(dir.path(), start);
    ForgetJournalOfRun();
    SetJournalFolder(data());
    const std::string how = markHalf ? "the mark's write failing half-way" : "the mark's write failing at once";
    Files now;
    int backWrites = 0;
    FileError::Outcome outcome = FileError::Outcome::NoSave;
    {
      FlushesTakenOver flushes;
      SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
        if (!a.puttingBack)
          return a.path == markPath() ? std::optional(WriteVerdict{markHalf ? a.size / 2 : 0, EIO}) : std::nullopt;
        if (++backWrites > 1) {
          RefreshFolderFiles(dir.path(), now);
          cuts.push_back({how + ", a kill before put-back write " + std::to_string(backWrites) + " (" +
                              std::filesystem::path(a.path).filename().string() + ")",
                          now});
        }
        return backWrites == 1 ? std::optional(WriteVerdict{a.size / 2, EIO}) : std::nullopt;
      });
      try {
        saveOf("Kept for the start");
      } catch (const FileError& e) { outcome = e.outcome(); }
      SetWriteFaultHook({});
      cuts.push_back({how + ", the put-back gone on to its end", FolderFiles(dir.path(), true)});
    }
    ForgetJournalOfRun();
    EXPECT_EQ(outcome, FileError::Outcome::NotPutBack) << how;
    EXPECT_EQ(backWrites, 2) << how;  // TEAM.DAT, PResult.DAT; the mark it made is removed
  }
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.what);
    PutFolderFiles(dir.path(), cut.disk);
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
    // The mark the save makes names a folder value of its own run.
    Files left = FolderFiles(dir.path(), true), whole = after;
    EXPECT_EQ(journal::ReadFolderMark(data()).state, journal::FolderMark::State::Whole) << "no mark";
    left.erase(markPath());
    whole.erase(markPath());
    EXPECT_TRUE(left == whole) << "the save is not whole";
    SetJournalFolder(data());
  }
}

// ---- a data file changed outside the run between two saves of a journal

// Save "One" leaves its journal; another program changes a character of
// record 9 of TEAM.DAT (its size kept); save "Two" is killed after it wrote
// TEAM.DAT, or after each of its writes. The save found the file not as its
// journal keeps it and began a journal of its own from the files as they
// are: the start finishes it, with the other program's change kept.
TEST_F(JournalState, ASaveAfterADataFileChangedOutsideTheRunBeginsAJournalOfItsOwn) {
  const std::string team = data() + "/" + kTeamFile.name;
  std::vector<Files> disks;
  Files after;
  {
    FlushesTakenOver flushes;
    SaveRecord(t, 3, "One");
    // Written later than the save (the system's clock moves on in steps).
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::string bytes = fileBytes(team);
    bytes[8 * kTeamFile.length + 1] = 'X';
    putFile(team, bytes);
    disks = DisksBeforeEachWrite(dir.path(), [&] { SaveRecord(t, 5, "Two"); });
    after = FolderFiles(dir.path(), true);
    CheckpointJournal();
  }
  after.erase(journal());
  ForgetJournalOfRun();
  ASSERT_EQ(openData(t, kTeamFile).read(9)[1], 'X');
  ASSERT_GT(disks.size(), 2u);
  TempFolder elsewhere;
  // Each disk from the one with TEAM.DAT written on (before it, no file of
  // the save is written: the journal, or the one before it, is finished).
  for (std::size_t k = 2; k < disks.size(); ++k)
    for (const StartAt at : {StartAt::InPlace, StartAt::Moved}) {
      SCOPED_TRACE("killed before write " + std::to_string(k + 1) + ", " + StartPlaceText(at));
      PutFolderFiles(dir.path(), disks[k]);
      JournalRecovery r;
      StartedAt(at, data(), elsewhere.path(), [&](const std::string& folder) { r = RecoverJournal(folder); });
      EXPECT_TRUE(r.kind == JournalRecovery::Kind::Finished || r.kind == JournalRecovery::Kind::Nothing)
          << RecoveryMessage(r).joined();
      EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the save is not whole";
      SetJournalFolder(data());
    }
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// ---- the sums and the checksum against a plain reckoning

// A run's sums move on with every save, without reading a file again: after
// any write (over bytes, across the end, past it leaving a gap, blank
// records over blank records, a record written again with a few bytes
// changed), a file cut short or made longer, the sum is the sum of the
// whole file read anew. Many files, many seeds.
TEST(FileSums, AfterAnyWritesAreTheSumsOfTheWholeFiles) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    std::mt19937 random(seed);
    auto below = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::size_t{random() % n}; };
    // Bytes of one of the shapes the files hold.
    auto bytesOf = [&](std::size_t n) {
      std::string b(n, ' ');
      switch (random() % 6) {
        case 0:
          for (char& c : b) c = static_cast<char>(random());
          break;
        case 1: break;  // blanks
        case 2: std::fill(b.begin(), b.end(), '\0'); break;
        case 3: {
          // a record repeated: every 7 bytes, or another period
          const std::size_t period = random() % 2 ? 7 : 1 + below(20);
          std::string one(period, ' ');
          for (char& c : one) c = static_cast<char>(random() % 3 ? ' ' : 'a' + random() % 26);
          for (std::size_t i = 0; i < n; ++i) b[i] = one[i % period];
          break;
        }
        case 4:
          for (std::size_t i = 0; i < n; ++i) b[i] = random() % 50 ? ' ' : static_cast<char>(random());
          break;
        default:
          for (std::size_t i = 0; i < n; ++i) b[i] = random() % 2 ? '\0' : static_cast<char>(random() % 4);
          break;
      }
      return b;
    };
    std::string file = bytesOf(below(3000));
    journal::Sum sum = journal::SumOf(file);
    for (int step = 0; step < 40; ++step) {
      const int kind = static_cast<int>(random() % 10);
      std::string what;
      if (kind < 6) {
        // A write: inside, across the end, or past it.
        const std::size_t at = below(file.size() + (random() % 4 == 0 ? 600 : 8));
        std::size_t length = 1 + below(random() % 3 == 0 ? 3000 : 120);
        std::string now = bytesOf(length);
        if (kind == 5 && at < file.size()) {
          // The bytes there written again with a few changed.
          now = file.substr(at, std::min(length, file.size() - at));
          for (int k = static_cast<int>(random() % 4); k >= 0 && !now.empty(); --k) now[below(now.size())] ^= 1;
        }
        const std::string was = at < file.size() ? file.substr(at, now.size()) : std::string();
        if (file.size() < at + now.size()) file.resize(at + now.size(), '\0');
        file.replace(at, now.size(), now);
        journal::MoveSum(sum, static_cast<long long>(at), was, now);
        what = "a write of " + std::to_string(now.size()) + " bytes at " + std::to_string(at);
      } else if (kind < 8) {
        const std::size_t to = below(file.size() + 1);
        journal::MoveSum(sum, static_cast<long long>(to), std::string_view(file).substr(to), {});
        file.resize(to);
        what = "cut to " + std::to_string(to);
      } else {
        file.resize(file.size() + below(900), '\0');
        what = "made longer to " + std::to_string(file.size());
      }
      ASSERT_EQ(sum, journal::SumOf(file)) << "seed " << seed << ", step " << step << ": " << what;
    }
  }
}

// The journal's checksum, eight bytes a step, is the bit-by-bit CRC-32 of
// what it covers at every length and every alignment in memory.
TEST(JournalChecksum, IsTheBitByBitCrc32AtAnyLengthAndAlignment) {
  auto bitByBit = [](std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  };
  std::mt19937 random(7);
  std::string text(9000, '\0');
  for (char& c : text) c = static_cast<char>(random());
  for (int k = 0; k < 3000; ++k) {
    const std::size_t from = random() % 64, length = k < 200 ? static_cast<std::size_t>(k) : random() % 8900;
    const std::string_view part = std::string_view(text).substr(from, length);
    ASSERT_EQ(journal::Crc32(part), bitByBit(part)) << from << " " << length;
  }
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// ---- a failed save's put-back cut by a power cut in two blocks

// A save writes records 3 and 5, then 201 and 203, of TEAM.DAT (two pairs,
// each pair in one block), then record 3 of SCHOOL.DAT, and that write
// fails: the save is put back, TEAM.DAT in the order the save wrote it,
// then flushed. The system may write any block back to the disk at any
// moment of this, and the power may fail before the flush. The save writes
// each block once (the records of a pair, and the record between them as
// the file held it, in one write), so its put-back does too: a block is as
// the save found it, as it wrote it, or as the failing write left it, and
// the start finishes the save or finds it never was, whatever the power cut
// kept. Nothing is set aside.
TEST_F(JournalState, APutBackKeptBetweenItsWritesInTwoBlocksIsFinished) {
  auto saveOf = [&](char c) {
    SaveOperation s(t);
    for (int n : {3, 5, 201, 203}) openData(t, kTeamFile).write(n, std::string(90, c));
    openData(t, kSchoolFile).write(3, std::string(90, c));
    s.commit();
  };
  const auto len = static_cast<std::size_t>(kTeamFile.length);
  ASSERT_EQ(2 * len / journal::kBlock, 4 * len / journal::kBlock);      // records 3 and 5 share a block
  ASSERT_EQ(200 * len / journal::kBlock, 202 * len / journal::kBlock);  // and so do 201 and 203
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal([&] { saveOf('z'); }, carried);
  PutFolderFiles(dir.path(), start);
  ForgetJournalOfRun();
  SetJournalFolder(data());
  // As the folder began, before the failed save, and as it would leave the files.
  std::vector<Files> wholes = {withoutMark(start)};
  PowerCutModel model(dir.path());
  SaveRecord(t, 9, "Reported");  // a save before it, so that the journal stays
  model.reported();
  wholes.push_back(withoutMark(FolderFiles(dir.path(), true)));
  // SCHOOL.DAT's write fails half-way; the writes into each block of
  // TEAM.DAT, the save's and its put-back's, are counted.
  std::map<std::pair<bool, long long>, int> blockWrites;
  SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    if (a.finishing) return std::nullopt;
    if (std::filesystem::path(a.path).filename() == kTeamFile.name)
      for (long long b = a.offset / 512; b * 512 < a.offset + static_cast<long long>(a.size); ++b)
        ++blockWrites[{a.puttingBack, b}];
    if (a.puttingBack || std::filesystem::path(a.path).filename() != kSchoolFile.name) return std::nullopt;
    return WriteVerdict{a.size / 2, EIO};
  });
  EXPECT_THROW(saveOf('z'), FileError);
  SetWriteFaultHook({});
  EXPECT_EQ(blockWrites.size(), 4u);  // two blocks, written and put back
  for (const auto& [block, count] : blockWrites)
    EXPECT_EQ(count, 1) << (block.first ? "put back" : "written") << ", block " << block.second;
  {
    Files whole = wholes.back();
    for (int n : {3, 4, 5, 201, 202, 203}) {
      const std::string team = data() + "/" + kTeamFile.name;
      const std::size_t at = static_cast<std::size_t>(n - 1) * len;
      whole[team].replace(at, len, after.at(team), at, len);
    }
    const std::string school = data() + "/" + kSchoolFile.name;
    const auto record = static_cast<std::size_t>(kSchoolFile.length);
    whole[school].replace(2 * record, record, after.at(school), 2 * record, record);
    wholes.push_back(whole);
  }
  model.stop();
  ForgetJournalOfRun();
  ASSERT_GT(model.count(), 10u);
  for (std::size_t i : SomeCuts(model.count(), 150)) {
    SCOPED_TRACE("power cut " + std::to_string(i + 1) + " of " + std::to_string(model.count()));
    const PowerCutModel::Cut cut = model.cut(i);
    PutFolderFiles(dir.path(), cut.disk);
    const JournalRecovery r = RecoverJournal(data());
    const std::string text = RecoveryMessage(r).joined();
    EXPECT_NE(r.kind, JournalRecovery::Kind::SetAside) << text;
    const Files now = withoutMark(FolderFiles(dir.path(), true));
    EXPECT_TRUE(OneOfFrom(now, wholes, cut.reported)) << cut.reported << " reported, " << text;
  }
  SetJournalFolder(data());
}

// ---- a journal whose start of the version before was cut

// Four saves reported done write records 3 and 4 of TEAM.DAT and
// PResult.DAT in turn ("A1", "B2", "C3", "D4"); a fifth ("E5") is killed
// before its first data write. The version before finishes a journal by
// setting its state byte and writing every save again from the first, in
// order; killed after each of those writes, it leaves the files holding an
// early save's record beside a later one's. Its journal, of this version's
// layout, is finished by the start that follows (the program updated
// meanwhile): the five saves whole.
TEST_F(JournalState, AJournalWhoseStartOfTheVersionBeforeWasCutIsFinished) {
  const std::string team = data() + "/" + kTeamFile.name, results = data() + "/" + kPResultFile.name;
  auto saveOf = [&](int record, const std::string& text) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(record, text);
    openData(t, kPResultFile).write(record, text);
    s.commit();
  };
  const char* texts[] = {"A1", "B2", "C3", "D4", "E5"};
  struct Write {
    std::string path;
    std::size_t at, length;
    std::string bytes;
  };
  std::vector<Write> again;  // the data writes of the saves, in order
  Files killed, after;
  {
    FlushesTakenOver flushes;
    for (int k = 0; k < 5; ++k) {
      const int record = 3 + k % 2;
      if (k < 4) {
        saveOf(record, texts[k]);
      } else {
        const std::vector<Files> disks = DisksBeforeEachWrite(dir.path(), [&] { saveOf(record, texts[k]); });
        ASSERT_GT(disks.size(), 1u);
        killed = disks[1];
      }
      for (const auto& [path, f] : {std::pair{team, &kTeamFile}, std::pair{results, &kPResultFile}}) {
        const std::size_t at = static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(f->length);
        again.push_back({path, at, static_cast<std::size_t>(f->length), fileBytes(path).substr(at, f->length)});
      }
    }
    after = FolderFiles(dir.path(), true);
    CheckpointJournal();
  }
  after.erase(journal());
  ForgetJournalOfRun();
  for (std::size_t m = 1; m < again.size(); ++m) {
    SCOPED_TRACE("the start of the version before killed after its write " + std::to_string(m));
    Files disk = killed;
    disk[journal()][journal::kStateAt] = 1;
    for (std::size_t k = 0; k < m; ++k) disk[again[k].path].replace(again[k].at, again[k].length, again[k].bytes);
    PutFolderFiles(dir.path(), disk);
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
    EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the saves reported done are not whole";
    SetJournalFolder(data());
  }
}

// ---- a start whose write fails part-way

// Four saves reported done write record 3 of TEAM.DAT and of PResult.DAT
// over and over ("a" to "d", whole records); a power cut keeps the journal
// alone. The start that finishes it has one of its writes fail half-way (a
// failing disk) and stops, saying so; the journal stays. The next start
// finishes it: the four saves whole.
TEST_F(JournalState, AStartWhoseWriteFailedPartWayIsFinishedByTheNextStart) {
  auto saveOf = [&](char c) {
    SaveOperation s(t);
    openData(t, kTeamFile).write(3, std::string(kTeamFile.length, c));
    openData(t, kPResultFile).write(3, std::string(kPResultFile.length, c));
    s.commit();
  };
  const Files start = FolderFiles(dir.path(), true);
  std::string carried;
  const Files after = savedWithJournal(
      [&] {
        for (char c : {'a', 'b', 'c', 'd'}) saveOf(c);
      },
      carried);
  int tried = 0;
  for (int fail = 1;; ++fail) {
    SCOPED_TRACE("the start's write " + std::to_string(fail) + " failing half-way");
    PutFolderFiles(dir.path(), withJournal(start, carried));
    int writes = 0;
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.finishing && a.size > 0 && ++writes == fail) return WriteVerdict{a.size / 2, EIO};
      return std::nullopt;
    });
    bool failed = false;
    try {
      RecoverJournal(data());
    } catch (const FileError&) { failed = true; }
    SetWriteFaultHook({});
    if (!failed) break;  // the start had fewer writes
    ++tried;
    const JournalRecovery r = RecoverJournal(data());
    EXPECT_EQ(r.kind, JournalRecovery::Kind::Finished) << RecoveryMessage(r).joined();
    EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the saves reported done are not whole";
    SetJournalFolder(data());
  }
  EXPECT_GE(tried, 3);
}

// ---- neither the files' mark nor the files beside them decide

// The same files that went on (a block of TEAM.DAT as the journal's last
// save left it but for a few bytes of the record, which hold what its first
// save wrote: a copy's save of a part of the record; the other files as the
// last save left them), brought back beside the journal, which began from
// files with a mark. The last save also wrote a text copy beside the data
// files, after its records. The mark as the last save wrote it, removed,
// another tournament's or the version before's (none of them a mark the
// program leaves there), the text copy changed by hand or taken away: the
// mark and the files beside the data files decide nothing, and the journal
// is set aside with nothing written every time.
TEST_F(JournalState, FilesThatWentOnAreSetAsideWhateverTheMarkAndTheTextCopiesHold) {
  const std::string team = data() + "/" + kTeamFile.name, sched = t.dataPath("SchedD1");
  std::string carried, first;
  const Files after = savedWithJournal(
      [&] {
        SaveRecord(t, 3, "Alpha Beta");
        first = fileBytes(team);
        SaveOperation s(t);
        for (const FileShape* f : {&kTeamFile, &kPResultFile, &kSchoolFile}) openData(t, *f).write(3, "Gamma Delta");
        writeTextLines(sched, {"Round 1: Gamma Delta"});
        s.commit();
      },
      carried);
  const std::string last = after.at(team);
  std::size_t at = 0;
  while (at < last.size() && last[at] == first[at]) ++at;
  ASSERT_LT(at + 3, last.size());
  std::string bytes = last;
  bytes.replace(at, 3, first, at, 3);
  const std::string mark = after.at(markPath());
  std::string another = mark;
  another[10] ^= 1;  // another folder's value
  another = journal::EncodeFolderMark(another.substr(8, journal::kFolderIdSize),
                                      another.substr(8 + journal::kFolderIdSize, journal::kSaveIdSize));
  const struct {
    const char* what;
    std::optional<std::string> mark, text;
  } cases[] = {
      {"the mark and the text copy as the last save wrote them", mark, after.at(sched)},
      {"the mark removed", std::nullopt, after.at(sched)},
      {"another tournament's mark", another, after.at(sched)},
      {"the version before's mark", MarkOfTheVersionBefore(mark), after.at(sched)},
      {"the text copy changed by hand", mark, after.at(sched) + "Typed over.\r\n"},
      {"the text copy taken away", mark, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Files disk = withJournal(after, carried);
    disk[team] = bytes;
    if (c.mark) disk[markPath()] = *c.mark;
    else disk.erase(markPath());
    if (c.text) disk[sched] = *c.text;
    else disk.erase(sched);
    PutFolderFiles(dir.path(), disk);
    const JournalRecovery r = RecoverJournal(data());
    const std::string text = RecoveryMessage(r).joined();
    EXPECT_EQ(r.kind, JournalRecovery::Kind::SetAside) << text;
    Files now = FolderFiles(dir.path(), true);
    now.erase(data() + "/KALVJournal-1.DAT");
    disk.erase(journal());
    EXPECT_TRUE(now == disk) << "the start wrote into the files";
  }
}

// ---- a start stopped before it cuts a file short

// Saves reported done leave a data file shorter than the journal found it,
// at a length inside a block: TEAM.DAT replaced by a list of 30 teams (from
// 400) and team 27 changed after, or DR_Debater.DAT removed and made again
// with 5 records. A
// power cut keeps the journal alone. The start that finishes it is killed
// before each of its steps (each write, the file cut to its length, each
// flush): killed after it wrote the file's last block but before it cut the
// file, it leaves that block with the save's last bytes and, past them, the
// bytes the file held before. The next start finishes the journal: the
// saves whole.
TEST_F(JournalState, AStartStoppedBeforeItCutsAFileShortIsFinishedByTheNextStart) {
  std::vector<std::string> teams;
  for (int n = 1; n <= 30; ++n) teams.push_back("Team " + std::to_string(n));
  const struct {
    const char* what;
    std::function<void()> save;
  } saves[] = {
      {"a list replaced by a shorter one, then a team of its last block changed",
       [&] {
         {
           SaveOperation s(t);
           openData(t, kTeamFile).replaceAll(teams);
           s.commit();
         }
         SaveOperation s(t);
         openData(t, kTeamFile).write(27, "Team 27 renamed");
         s.commit();
       }},
      {"a file removed and made again",
       [&] {
         {
           SaveOperation s(t);
           removeFile(data() + "/" + kDebaterIdFile.name);
           s.commit();
         }
         SaveOperation s(t);
         openData(t, kDebaterIdFile).write(5, "Made again");
         s.commit();
       }},
  };
  const Files start = FolderFiles(dir.path(), true);
  for (const auto& save : saves) {
    SCOPED_TRACE(save.what);
    PutFolderFiles(dir.path(), start);
    ForgetJournalOfRun();
    SetJournalFolder(data());
    std::string carried;
    const Files after = savedWithJournal(save.save, carried);
    // Before each step of the start.
    std::vector<Files> stops;
    PutFolderFiles(dir.path(), withJournal(start, carried));
    Files now;
    SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (a.finishing) {
        RefreshFolderFiles(dir.path(), now);
        stops.push_back(now);
      }
      return std::nullopt;
    });
    SetFlushHook([&](const std::string&) -> std::optional<int> {
      RefreshFolderFiles(dir.path(), now);
      stops.push_back(now);
      return std::nullopt;
    });
    RecoverJournal(data());
    SetWriteFaultHook({});
    SetFlushHook({});
    ASSERT_TRUE(FolderFiles(dir.path(), true) == after);
    ASSERT_GT(stops.size(), 2u);
    for (std::size_t k = 0; k < stops.size(); ++k) {
      SCOPED_TRACE("the start killed before its step " + std::to_string(k + 1));
      if (!stops[k].count(journal())) continue;
      PutFolderFiles(dir.path(), stops[k]);
      const JournalRecovery r = RecoverJournal(data());
      EXPECT_TRUE(r.kind == JournalRecovery::Kind::Finished || r.kind == JournalRecovery::Kind::Nothing)
          << RecoveryMessage(r).joined();
      EXPECT_TRUE(FolderFiles(dir.path(), true) == after) << "the saves reported done are not whole";
    }
    SetJournalFolder(data());
  }
}

}  // namespace
}  // namespace kalv::test
