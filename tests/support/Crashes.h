#pragma once
// A kill and a power cut in the middle of an action, for the tests of the
// save journal: the action run in a child process killed just before its
// k-th write, the disk as it stands before each write, and the disks a power
// cut can leave after each system call of the action.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Support.h"

namespace kalv::test {

// Makes the files below `root` (which now hold `now`, as FolderFiles with
// its folders sees them) hold `wanted`.
void PutFolderFiles(const std::string& root, const Files& now, const Files& wanted);
// The same from what the folder holds now.
void PutFolderFiles(const std::string& root, const Files& wanted);

// Runs `action` in a child process that is killed just before its k-th write
// (the journal's writes counted, putting back aside) or, with fewer writes,
// ends when the action has run. False when the child had to be stopped
// because it hung.
bool RunKilledBeforeWrite(int k, const std::function<void()>& action);

// The disk a kill before each write would leave, without a process a kill:
// `action` runs here, and just before each of its writes (counted as above)
// the files below `root` are taken as they stand. Element k-1 is the disk
// of a kill before the k-th write.
std::vector<Files> DisksBeforeEachWrite(const std::string& root, const std::function<void()>& action);

// The write of `writes` at which a real child process is killed as well:
// the middle one (a fork costs as much as a whole run of an action).
int RealKill(int writes);

// While it lives, saves are flushed as the program flushes them, but no
// flush reaches the disk (each one is taken over): a journal then stays
// between saves until a checkpoint, as it does in the program.
class FlushesTakenOver {
 public:
  FlushesTakenOver();
  ~FlushesTakenOver();
  FlushesTakenOver(const FlushesTakenOver&) = delete;
  FlushesTakenOver& operator=(const FlushesTakenOver&) = delete;
};

// While it lives, the flush to the disk is on but no flush reaches the disk:
// the model keeps the disk as the flushes leave it (every file as at its last
// flush, a new file or folder present only once its folder was flushed after
// it, a removed one gone only then, and nothing found in a folder that is
// not there itself; the files below `root` at the start are on the disk).
// Before each write the action makes, and before and after each flush, it
// takes the disks a power cut at that moment can leave: every file as on the
// disk; every file as it stands; and, one file at a time over either of
// those, the file as it stood at an earlier moment since its last flush (a
// later write lost), or a removed one there still; and just before a flush
// also the file with a part of what was written to it since its last flush
// (its changed blocks of 512 bytes, the first half or the second half of
// them kept, the rest as on the disk, zeros past its length there; at its
// new length, or the first half at its old one), or a new file there empty.
// Each disk is kept once.
class PowerCutModel {
 public:
  explicit PowerCutModel(std::string root);
  ~PowerCutModel();
  PowerCutModel(const PowerCutModel&) = delete;
  PowerCutModel& operator=(const PowerCutModel&) = delete;

  // A save the action reported as done: a disk taken from now on must give
  // it back.
  void reported() { ++reported_; }
  // The nth write from now on (1: the next) fails with EIO after writing half
  // of its bytes, as WriteFaults::failWrite.
  void failWrite(int n) { failAt_ = n; }

  // Lets go of the flushes and writes: the model keeps what it took.
  void stop();

  struct Cut {
    Files disk;
    int reported = 0;  // how many saves had been reported as done
  };
  std::size_t count() const { return cuts_.size(); }
  Cut cut(std::size_t i) const;
  // Makes the folder, which holds `now`, hold disk i (and `now` with it);
  // returns how many saves had been reported then.
  int put(std::size_t i, Files& now) const;
  // The disk as the flushes leave it now.
  Files flushed() const;

 private:
  using Content = std::shared_ptr<const std::string>;  // nullptr: a folder
  using Disk = std::map<std::string, Content>;
  Disk now();
  // `d` as a start finds it: without what lies in a folder that is not on it.
  Disk reached(const Disk& d) const;
  // The disks of this moment; with `withParts` (just before a flush) also
  // those with a part of a file's unflushed writes.
  void moment(bool withParts);
  Content part(const Content& was, const Content& now, bool late, bool newLength);
  void add(const Disk& d);
  void flush(const std::string& path);
  std::size_t hashOf(const Content& c);
  std::string root_;
  Disk disk_;
  std::map<std::string, Content> pending_;             // flushed contents of files whose entry is not on the disk yet
  std::map<std::string, std::vector<Content>> since_;  // what each file held at the moments since its last flush
  std::vector<std::pair<Disk, int>> cuts_;
  std::unordered_set<std::size_t> seen_;
  std::unordered_map<const std::string*, std::size_t> hashes_;
  std::vector<Content> kept_;  // every content hashed, alive for the model's life
  std::map<std::tuple<const std::string*, const std::string*, bool, bool>, Content> parts_;
  int reported_ = 0;
  int failAt_ = 0;
};

// Brings `files` (the folder's files as FolderFiles with its folders gives
// them) up to what the folder below `root` holds now, copying only what
// changed.
void RefreshFolderFiles(const std::string& root, Files& files);

// What a power cut can keep of the files below a folder that were written
// since their last flush, block by block. It is told of every moment of an
// action (before each write and each flush: `take`) and of each flush that
// reaches the disk (`flushed`, after the moment before it); it keeps, for
// each file, what it held at its last flush (the files there when it began
// are on the disk) and at each moment since, or that it was not there.
class UnflushedVersions {
 public:
  explicit UnflushedVersions(std::string root);
  void take();
  void flushed(const std::string& path);

  using Content = std::shared_ptr<const std::string>;  // nullptr: not there
  struct Moment {
    // Each file's contents at its last flush, then at each moment since
    // where they differ from the moment before.
    std::map<std::string, std::vector<Content>> versions;
    std::set<std::string> folders;  // as FolderFiles with its folders names them
  };
  // What the disk may hold if the power were cut now.
  Moment moment() const { return m_; }

 private:
  std::string root_;
  Files now_;
  Moment m_;
};

// The disks a power cut at a moment can leave: each file's length (or its
// being there) as at one of its versions, and each of its blocks of 512
// bytes as at one of them, each independently of the others (zeros past the
// end of that version). Which ones: every file as on the disk; every file at
// its last version; every length and block as on the disk but one, kept at
// one of its later versions (of many, `singles` of them, as SomeCuts picks
// them); and `random` disks whose blocks and lengths are drawn with the seed
// `seed` (half of them keeping each at a later version with even odds, half
// keeping one in eight), the same each time. Each disk is made when asked.
class BlockCuts {
 public:
  BlockCuts(UnflushedVersions::Moment m, std::size_t singles, std::size_t random, unsigned seed);
  BlockCuts(const BlockCuts&) = delete;
  BlockCuts& operator=(const BlockCuts&) = delete;
  std::size_t count() const { return picks_.size(); }
  // What disk i keeps, and the disk (as FolderFiles with its folders gives
  // it); with `lengthsAtLast` every file at the length of its last version.
  const std::string& what(std::size_t i) const { return whats_[i]; }
  Files disk(std::size_t i, bool lengthsAtLast = false) const;

 private:
  struct Unit {
    const std::string* path;
    long long block;                   // its offset; -1: the file's length, or its being there
    std::vector<std::size_t> choices;  // versions that differ there, the one on the disk first
  };
  UnflushedVersions::Moment m_;
  std::vector<Unit> units_;
  std::map<std::pair<std::string, long long>, std::size_t> unitOf_;
  std::vector<std::vector<std::size_t>> picks_;  // a choice of each unit, disk by disk
  std::vector<std::string> whats_;
};

// Where a start finds a data folder: where it was left, copied to another
// folder (the original gone), moved to another folder of the disk, or opened
// from another computer.
enum class StartAt { InPlace, Copied, Moved, OtherComputer };
inline constexpr StartAt kEveryStartPlace[] = {StartAt::InPlace, StartAt::Copied, StartAt::Moved,
                                               StartAt::OtherComputer};
// "started in place", "started copied elsewhere", ...
const char* StartPlaceText(StartAt at);
// Runs `start` on the data folder `home` (its path) found at the place `at`,
// given the path it then has; `elsewhere` is a folder to copy or move it
// into. Afterwards `home` holds what the start left and is the same folder
// on the disk as before (a copy's files are brought back into it; the
// original was kept aside meanwhile, out of the start's sight).
void StartedAt(StartAt at, const std::string& home, const std::string& elsewhere,
               const std::function<void(const std::string& folder)>& start);

// The files' mark `mark` (KALVFolder.DAT) as the version before wrote it
// ("KALVFLD1"): the folder's value alone, without the id of a save.
std::string MarkOfTheVersionBefore(const std::string& mark);

// Which of `count` disks to try: all of up to `most`; of more, the first and
// the last sixth of `most`, and the others evenly spread between.
std::vector<std::size_t> SomeCuts(std::size_t count, std::size_t most);

}  // namespace kalv::test
