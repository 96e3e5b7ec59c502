#pragma once
// A kill and a power cut in the middle of an action, for the tests of the
// save journal: the action run in a child process killed just before its
// k-th write, and the disk as it stands after each flush the action makes.

#include <functional>
#include <map>
#include <string>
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

// While it lives, the flush to the disk is on but no flush reaches the disk:
// every flush of a file or a folder below `root` is recorded instead, with
// the disk as it stands after it: every file as at its last flush, a new file
// present only once its folder was flushed after it, a removed one gone only
// then. The files below `root` at the start are on the disk.
class PowerCutModel {
 public:
  explicit PowerCutModel(std::string root);
  ~PowerCutModel();
  PowerCutModel(const PowerCutModel&) = delete;
  PowerCutModel& operator=(const PowerCutModel&) = delete;
  // The disk after each flush so far.
  const std::vector<Files>& cuts() const { return cuts_; }

 private:
  void flushed(const std::string& path);
  std::string root_;
  Files disk_;
  std::map<std::string, std::string> pending_;  // flushed contents of files whose entry is not on the disk yet
  std::vector<Files> cuts_;
};

}  // namespace kalv::test
