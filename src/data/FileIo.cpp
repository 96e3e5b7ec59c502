/*
 * Opens, reads, writes and flushes files through POSIX calls and words their failures for the
 * operator. Errors travel as errno values: OpenRegular hands one back by reference, WriteAll and
 * StartCuts leave it in errno, and the flush functions return it, with 0 for success. Two hooks
 * and a flush switch, shared by the whole process, can stand in for writes and flushes, so they
 * must be set before the calls they are to affect.
 */
#include "data/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "data/RecordFile.h"

namespace kalv {

namespace {

// Built on first use, so a hook can be set even while static objects elsewhere are being
// constructed. An empty hook leaves writing to the system.
WriteFaultHook& faultHook() {
  static WriteFaultHook hook;
  return hook;
}

FlushHook& flushHook() {
  static FlushHook hook;
  return hook;
}

bool& diskFlush() {
  static bool on = true;
  return on;
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) { faultHook() = std::move(hook); }
void SetFlushHook(FlushHook hook) { flushHook() = std::move(hook); }
void SetDiskFlush(bool on) { diskFlush() = on; }

namespace fileio {

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

Fd& Fd::operator=(Fd&& o) noexcept {
  if (this != &o) {
    // The descriptor held so far would leak if it were not closed here; the source then drops to
    // -1 so that only one object closes the number.
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

// Gives up the number before closing it, so the destructor cannot close it again even when close
// reports an error. A second call returns 0.
int Fd::close() {
  int fd = fd_;
  fd_ = -1;
  if (fd < 0) return 0;
  return ::close(fd) == 0 ? 0 : errno;
}

std::string ReasonText(int err) {
  // strerror(0) would describe success, which makes no sense inside a failure message.
  if (err == 0) return "unknown error";
  std::string text = std::strerror(err);
  const char* hint = nullptr;
  switch (err) {
    case EACCES:
    case EPERM:
      hint = "KALV may not change it; check that the file is not read-only and that you may write in its folder";
      break;
    case EROFS: hint = "the disk is write-protected or mounted read-only"; break;
    case ENOSPC:
    case EDQUOT: hint = "the disk is full; make room on it and try again"; break;
    case EIO: hint = "the disk reported a fault; check the disk or the drive's connection"; break;
    case EISDIR: hint = "a folder has the file's name"; break;
    case ENAMETOOLONG: hint = "the path is too long; use a folder with a shorter path"; break;
    case ELOOP: hint = "it is a link that leads back to itself"; break;
    case EMFILE:
    case ENFILE: hint = "too many files are open; close other programs and try again"; break;
    case EBUSY:
    case ETXTBSY: hint = "another program is using it"; break;
    default: break;
  }
  if (hint) text += std::string(": ") + hint;
  return text;
}

std::string FailureText(const std::string& action, int err) { return action + " failed (" + ReasonText(err) + ")"; }

std::string DanglingLinkText(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status looks at the link itself, status at what it points to. Anything but a link
  // without an existing target gives an empty text.
  if (!fs::is_symlink(fs::symlink_status(path, ec)) || fs::exists(fs::status(path, ec))) return {};
  std::error_code rc;
  std::string target = fs::read_symlink(path, rc).string();
  return "it is a link to " + (rc ? std::string("a place") : target) + ", which does not exist";
}

std::string NotAFileOfItsOwnText(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link to a regular file is still reported. A path that cannot
  // be examined gives an empty text, as a regular file does.
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  std::string link = DanglingLinkText(path);
  if (!link.empty()) return link;
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    return "it is a link to " + std::filesystem::read_symlink(path, ec).string() + ", not a file of its own";
  }
  return "it is not a regular file";
}

std::string OpenFailureText(const std::string& path, int err, bool notRegular) {
  if (notRegular) return "opening failed (it is not a regular file)";
  namespace fs = std::filesystem;
  std::error_code ec;
  // An exclusive create fails with EEXIST on a link even when its target is missing, so both codes
  // can mean a dangling link.
  if (err == ENOENT || err == EEXIST) {
    std::string link = DanglingLinkText(path);
    if (!link.empty())
      return "opening failed (" + link +
             "; put the file back there, or remove the link so that KALV can make the file)";
    std::string folder = FolderOf(path);
    if (!fs::is_directory(folder, ec))
      return "opening failed (the folder " + folder + " that should hold it does not exist)";
  }
  return FailureText("opening", err);
}

long long SizeOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return 0;
  return static_cast<long long>(st.st_size);
}

Fd OpenRegular(const std::string& path, int flags, int& err, bool& notRegular) {
  err = 0;
  notRegular = false;
  // O_NONBLOCK keeps the open from waiting on a pipe with no other end. The type is checked
  // afterwards on the descriptor, so the file checked is the file opened.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    err = errno;
    // A folder cannot be opened for writing; it is not a regular file all the same.
    if (err == EISDIR) notRegular = true;
    return Fd();
  }
  Fd f(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    err = errno;
    return Fd();
  }
  if (!S_ISREG(st.st_mode)) {
    notRegular = true;
    return Fd();
  }
  return f;
}

bool WriteAll(int fd, const std::string& path, long long offset, const char* data, std::size_t size, bool seam,
              Writer writer) {
  // A verdict replaces the write. With size 100 and 40 written, 40 bytes reach the file, then the
  // call fails with the verdict's error, or EIO if it names none. The inner call passes seam as
  // false so the hook is not asked again.
  if (seam && faultHook()) {
    if (auto verdict = faultHook()(
            WriteAttempt{path, offset, size, SizeOf(fd), writer == Writer::PuttingBack, writer == Writer::Finishing})) {
      std::size_t part = std::min(verdict->written, size);
      if (part > 0 && !WriteAll(fd, path, offset, data, part, false)) return false;
      if (part < size) {
        errno = verdict->error ? verdict->error : EIO;
        return false;
      }
      return true;
    }
  }
  std::size_t done = 0;
  while (done < size) {
    // pwrite may take fewer bytes than asked, so the next turn continues behind them: after 4096
    // bytes at offset 100, it writes at 4196.
    ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + static_cast<long long>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // No progress without an error would repeat forever, so it counts as a full disk.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Cuts nothing itself: it asks the hook about an empty finishing write at `size`, and false means
// the caller should treat the cut as failed.
bool StartCuts(int fd, const std::string& path, long long size) {
  if (!faultHook()) return true;
  const auto verdict = faultHook()(WriteAttempt{path, size, 0, fd >= 0 ? SizeOf(fd) : 0, false, true});
  if (!verdict || verdict->error == 0) return true;
  errno = verdict->error;
  return false;
}

// Returns fewer bytes than asked only at the end of the file, and -1 on an error, even after part
// was read.
long long ReadAt(int fd, long long offset, char* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + static_cast<long long>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(done);
}

// The hook's answer, even 0, takes the place of the flush. Without one, a switched-off flush
// counts as success.
int FlushFd(int fd, const std::string& path) {
  if (flushHook())
    if (std::optional<int> taken = flushHook()(path)) return *taken;
  if (!diskFlush()) return 0;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int FlushPath(const std::string& path) {
  if (flushHook())
    if (std::optional<int> taken = flushHook()(path)) return *taken;
  if (!diskFlush()) return 0;
  // Opening read-only is enough for fsync and also works on a folder.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  Fd f(fd);
  if (::fsync(fd) != 0) return errno;
  return f.close();
}

bool DiskFlushOn() { return diskFlush(); }

// A bare file name lies in the current folder, so "a.dat" gives "." and "x/a.dat" gives "x".
std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

}  // namespace fileio

}  // namespace kalv
