#include "data/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace kalv {

namespace {

LockReachTest& reachTest() {
  static LockReachTest test;
  return test;
}

// File systems of a local disk (or of memory), by the type statfs gives:
// ext2-4, XFS, Btrfs, F2FS, JFS, ReiserFS, NILFS, bcachefs, ZFS, FAT, exFAT,
// NTFS (the kernel's), HFS+, UDF, tmpfs, ramfs and overlayfs. Network and
// user-space file systems (NFS, SMB/CIFS, FUSE, 9p, ...) are not among them.
constexpr std::array<unsigned long, 19> kLocalTypes = {
    0xEF53,     0x58465342, 0x9123683E, 0xF2F52010, 0x3153464A, 0x52654973, 0x3434,     0xCA451A4E, 0x2FC12FC1, 0x4D44,
    0x2011BAB0, 0x7366746E, 0x482B,     0x15013346, 0x01021994, 0x858458F6, 0x794C7630, 0x5346544E, 0x4244,
};

}  // namespace

LockReach FileSystemLockReach(const std::string& folder) {
  struct statfs fs {};
  if (::statfs(folder.c_str(), &fs) != 0) return LockReach::ThisMachine;
  const auto type = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFul;
  return std::find(kLocalTypes.begin(), kLocalTypes.end(), type) != kLocalTypes.end() ? LockReach::EveryCopy
                                                                                      : LockReach::ThisMachine;
}

void SetLockReachTest(LockReachTest test) { reachTest() = std::move(test); }

FolderLock::Outcome FolderLock::Take(const std::string& folder, std::shared_ptr<FolderLock>& lock) {
  if (lock && lock->holds(folder)) return Outcome::Taken;
  const LockReach reach = reachTest() ? reachTest()(folder) : FileSystemLockReach(folder);
  if (reach == LockReach::None) return Outcome::Unsupported;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Outcome::Unsupported;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Outcome::Busy : Outcome::Unsupported;
  }
  lock.reset(new FolderLock(fd, reach));
  return Outcome::Taken;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::holds(const std::string& folder) const {
  struct stat mine {
  }, now{};
  return ::fstat(fd_, &mine) == 0 && ::stat(folder.c_str(), &now) == 0 && mine.st_dev == now.st_dev &&
         mine.st_ino == now.st_ino;
}

}  // namespace kalv
