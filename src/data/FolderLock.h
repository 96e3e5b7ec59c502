#pragma once
// The lock that lets one copy of the program at a time work on a data
// folder: an operating-system lock on the folder, held while the copy runs
// and let go by the system when it ends, however it ends. Where the lock
// reaches every copy that can open the folder (a local disk), a mark left in
// the folder by a copy that died is therefore told apart from a copy that
// runs; on a network share it may reach only the copies of this machine.

#include <functional>
#include <memory>
#include <string>

namespace kalv {

// What the lock of a folder reaches, by the kind of its file system.
enum class LockReach {
  EveryCopy,    // a local disk: every copy that can open the folder
  ThisMachine,  // a network share or the like: perhaps only the copies of this machine
  None,         // no lock works there
};
// The file system's answer for `folder`: a local file system known by its
// type reaches every copy; any other may not.
LockReach FileSystemLockReach(const std::string& folder);
// A test seam: the answer for every folder; an empty function restores the
// file system's.
using LockReachTest = std::function<LockReach(const std::string& folder)>;
void SetLockReachTest(LockReachTest test);

class FolderLock {
 public:
  enum class Outcome {
    Taken,        // this copy holds the folder now
    Busy,         // another copy holds it
    Unsupported,  // the folder's file system has no such locks
  };
  // Tries to take the lock of `folder` without waiting.
  static Outcome Take(const std::string& folder, std::shared_ptr<FolderLock>& lock);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Whether this lock is on the folder now at `folder` (not on one that was
  // removed and made again).
  bool holds(const std::string& folder) const;
  // Whether the lock reaches every copy that can open the folder.
  bool reachesEveryCopy() const { return reach_ == LockReach::EveryCopy; }

 private:
  FolderLock(int fd, LockReach reach) : fd_(fd), reach_(reach) {}
  int fd_;
  LockReach reach_;
};

}  // namespace kalv
