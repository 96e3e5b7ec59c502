#pragma once
// The system calls under the record layer and the save journal: opening a
// data file with its type checked, whole reads and writes at an offset, the
// flush to the disk, and the reasons of a failure in words an operator can
// act on. Every write of a save passes the test seam of RecordFile.h.

#include <string>

namespace kalv::fileio {

// An open file descriptor, closed with the object.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd();
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd& operator=(Fd&& o) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes, returning the error of the close (0 when it worked).
  int close();

 private:
  int fd_;
};

// The reason of a failed system call: the system's words and, where one
// helps, what the operator can do about it ("No space left on device: the
// disk is full; make room on it and try again").
std::string ReasonText(int err);
// "<action> failed (<reason>)".
std::string FailureText(const std::string& action, int err);
// Why `path` cannot be opened when OpenRegular said `err` (or `notRegular`):
// not a regular file, a link whose target is missing, a folder that does not
// exist, or the reason of `err`.
std::string OpenFailureText(const std::string& path, int err, bool notRegular = false);

// "it is a link to <target>, which does not exist" when `path` is a link
// that leads nowhere; empty otherwise.
std::string DanglingLinkText(const std::string& path);
// What stands at `path` when it is there and is not a file of its own:
// "it is a folder", a link that leads nowhere (as DanglingLinkText), "it is
// a link to <target>, not a file of its own", "it is not a regular file";
// empty for a regular file, or when nothing is there.
std::string NotAFileOfItsOwnText(const std::string& path);

// Size of an open file; 0 when it cannot be told.
long long SizeOf(int fd);

// Opens a file that must be a regular file. The type is checked before
// anything is read, so a folder, a pipe or a device in a file's place is a
// failure and never a wait. Returns an invalid Fd with `err` set when the
// open fails; `notRegular` is set when the path is not a regular file.
Fd OpenRegular(const std::string& path, int flags, int& err, bool& notRegular);

// Who writes, as the write fault hook is told (RecordFile.h): a save, the
// put-back of a failed save, or the start finishing a journal's saves.
enum class Writer { Save, PuttingBack, Finishing };
// Writes all bytes at `offset`; false with errno set when it fails. With
// `seam` the write fault hook decides first (RecordFile.h).
bool WriteAll(int fd, const std::string& path, long long offset, const char* data, std::size_t size, bool seam,
              Writer writer = Writer::Save);
// The start is about to cut the file at `path` (open at `fd`, or -1 when it
// is removed) to `size` bytes: the write fault hook is told, and may fail
// the step (false, errno set).
bool StartCuts(int fd, const std::string& path, long long size);
// Reads up to `size` bytes at `offset`; the count read, or -1 with errno set.
long long ReadAt(int fd, long long offset, char* out, std::size_t size);

// Flushes an open file, or the file or folder at `path`, to the disk: the
// flush hook is told first and may take the flush over; otherwise, when
// flushing is on, fsync. Returns 0 or the error.
int FlushFd(int fd, const std::string& path);
int FlushPath(const std::string& path);
// Whether completed saves are flushed to the disk (SetDiskFlush).
bool DiskFlushOn();

// The folder holding `path` ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace kalv::fileio
