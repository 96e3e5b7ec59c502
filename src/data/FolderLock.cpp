#include "data/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kalv {

FolderLock::Outcome FolderLock::Take(const std::string& folder, std::shared_ptr<FolderLock>& lock) {
  if (lock && lock->holds(folder)) return Outcome::Taken;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Outcome::Unsupported;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Outcome::Busy : Outcome::Unsupported;
  }
  lock.reset(new FolderLock(fd));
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
