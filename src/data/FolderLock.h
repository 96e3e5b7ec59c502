#pragma once
// The lock that lets one copy of the program at a time work on a data
// folder: an operating-system lock on the folder, held while the copy runs
// and let go by the system when it ends, however it ends. A mark left in the
// folder by a copy that died is therefore told apart from a copy that runs.

#include <memory>
#include <string>

namespace kalv {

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

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace kalv
