#include "data/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kalv {

namespace fs = std::filesystem;

PathMessage FileError::report() const {
  PathMessage m;
  m.text("KALV could not use the file ").path(path_).text(std::string(": ") + what());
  switch (outcome_) {
    case Outcome::NoSave: break;
    case Outcome::NothingSaved:
      m.text(".  Nothing was saved: the data files are as they were before this change.");
      break;
    case Outcome::NotPutBack:
      m.text(
          ".  The change was only partly written and KALV could not put every file back as it was; please "
          "check the KALVData folder (or restore your latest backup) before you go on.");
      break;
  }
  return m;
}

std::string FileError::message() const { return report().joined(); }

// ---------------------------------------------------------------- the journal

namespace {

WriteFaultHook& faultHook() {
  static WriteFaultHook hook;
  return hook;
}

bool& diskFlush() {
  static bool on = true;
  return on;
}

std::string reasonOf(int err) { return err ? std::strerror(err) : "unknown error"; }

}  // namespace

struct WriteTransaction::Journal {
  // What a file held before the save first wrote to it.
  struct Undo {
    std::string path;
    long long oldSize = 0;
    bool created = false;
    std::vector<std::pair<long long, std::string>> kept;  // (offset, bytes overwritten), in write order
  };
  std::vector<Undo> files;
  bool failed = false;     // a write failed, or a part of the save was abandoned
  std::string failedPath;  // the first failure
  std::string failedWhat;
  FileError::Outcome outcome = FileError::Outcome::NothingSaved;

  Undo& entry(const std::string& path, long long size, bool created) {
    for (Undo& u : files)
      if (u.path == path) return u;
    files.push_back(Undo{path, size, created, {}});
    return files.back();
  }
  // Puts every file back as it was; the outcome says whether that worked.
  void rollBack();
  // Ends the save after a failure: puts the files back and remembers why.
  FileError::Outcome abandon(const std::string& path, const std::string& what) {
    if (!failed) {
      failed = true;
      failedPath = path;
      failedWhat = what;
    }
    rollBack();
    return outcome;
  }
};

namespace {

using Undo = WriteTransaction::Journal::Undo;
thread_local WriteTransaction::Journal* current = nullptr;

// A failure of the record layer: when a save is under way it ends there, its
// files put back, and the error says so.
[[noreturn]] void raise(const std::string& path, const std::string& what) {
  FileError::Outcome outcome = FileError::Outcome::NoSave;
  if (current) outcome = current->abandon(path, what);
  throw FileError(path, what, outcome);
}

[[noreturn]] void fail(const std::string& path, const std::string& action, int err) {
  raise(path, action + " failed (" + reasonOf(err) + ")");
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes, returning the error of the close (0 when it worked).
  int close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

long long sizeOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return 0;
  return static_cast<long long>(st.st_size);
}

// Opens a data file. The type is checked before anything is read, so a
// folder, a pipe or a device in a file's place is a failure and never a
// wait. `create`: a missing file in an existing folder is created empty.
Fd openChecked(const std::string& path, int flags, bool create, bool* created = nullptr) {
  errno = 0;
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 && errno == ENOENT && create) {
    if (!folderExists(fs::path(path).parent_path().string())) fail(path, "opening", ENOENT);
    fd = ::open(path.c_str(), (flags & ~O_ACCMODE) | O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && created) *created = true;
  }
  if (fd < 0) fail(path, "opening", errno);
  Fd f(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(path, "opening", errno);
  if (!S_ISREG(st.st_mode)) raise(path, "opening failed (it is not a regular file)");
  return f;
}

// Writes all bytes at `offset`; false with errno set when it fails. The
// test seam decides first when it is set.
bool writeAll(int fd, const std::string& path, long long offset, const char* data, std::size_t size, bool seam) {
  if (seam && faultHook()) {
    if (auto verdict = faultHook()(WriteAttempt{path, offset, size, sizeOf(fd)})) {
      std::size_t part = std::min(verdict->written, size);
      if (part > 0 && !writeAll(fd, path, offset, data, part, false)) return false;
      if (part < size) {
        errno = verdict->error ? verdict->error : EIO;
        return false;
      }
      return true;
    }
  }
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + static_cast<long long>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads up to `size` bytes at `offset`; the count read, or -1 with errno set.
long long preadAll(int fd, long long offset, char* out, std::size_t size) {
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

// One write of a save: `data` at `offset`, then (when `cutTo` >= 0) the file
// cut to `cutTo` bytes. What it overwrites or cuts off within the file's
// length before the save is kept in the journal first.
void writeBytes(const std::string& path, long long offset, const std::string& data, long long cutTo) {
  WriteTransaction save;  // joins the open save, or is one of its own
  bool created = false;
  Fd f = openChecked(path, O_RDWR, true, &created);
  long long size = sizeOf(f.get());
  Undo& u = current->entry(path, size, created);
  long long end = offset + static_cast<long long>(data.size());
  long long lo = cutTo >= 0 ? std::min(offset, cutTo) : offset;
  long long hi = std::min(cutTo >= 0 ? std::max(end, size) : end, std::min(size, u.oldSize));
  if (hi > lo) {
    std::string old(static_cast<std::size_t>(hi - lo), '\0');
    long long got = preadAll(f.get(), lo, old.data(), old.size());
    if (got < 0) fail(path, "reading", errno);
    old.resize(static_cast<std::size_t>(got));
    u.kept.emplace_back(lo, std::move(old));
  }
  if (!writeAll(f.get(), path, offset, data.data(), data.size(), true)) fail(path, "writing", errno);
  if (cutTo >= 0 && cutTo != std::max(size, end) && ::ftruncate(f.get(), static_cast<off_t>(cutTo)) != 0)
    fail(path, "writing", errno);
  if (int err = f.close()) fail(path, "writing", err);
  save.commit();
}

bool putBack(const Undo& u) {
  if (u.created) {
    std::error_code ec;
    fs::remove(u.path, ec);
    return !ec;
  }
  int fd = ::open(u.path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return u.kept.empty() && errno == ENOENT;
  Fd f(fd);
  bool ok = true;
  for (auto it = u.kept.rbegin(); it != u.kept.rend(); ++it)
    ok = writeAll(fd, u.path, it->first, it->second.data(), it->second.size(), false) && ok;
  if (sizeOf(fd) != u.oldSize) ok = ::ftruncate(fd, static_cast<off_t>(u.oldSize)) == 0 && ok;
  if (diskFlush()) ok = ::fsync(fd) == 0 && ok;
  return f.close() == 0 && ok;
}

}  // namespace

void WriteTransaction::Journal::rollBack() {
  for (auto it = files.rbegin(); it != files.rend(); ++it)
    if (!putBack(*it)) outcome = FileError::Outcome::NotPutBack;
  files.clear();
}

WriteTransaction::WriteTransaction() {
  if (!current) {
    journal_ = std::make_unique<Journal>();
    current = journal_.get();
  }
}

WriteTransaction::~WriteTransaction() {
  if (!done_ && current) {
    // Left without commit: an exception passed, or a part of the save gave up.
    current->abandon(current->failed ? current->failedPath : std::string(), "the save was not completed");
  }
  if (journal_) current = nullptr;
}

bool WriteTransaction::open() { return current != nullptr; }

void WriteTransaction::commit() {
  if (done_) return;
  done_ = true;
  if (!journal_) return;  // the outermost save decides
  Journal& j = *journal_;
  if (j.failed) {
    j.rollBack();
    current = nullptr;
    throw FileError(j.failedPath, j.failedWhat, j.outcome);
  }
  std::vector<std::string> folders;
  for (const Undo& u : j.files) {
    try {
      flushToDisk(u.path);
    } catch (const FileError& e) {
      j.abandon(e.path(), e.what());
      current = nullptr;
      throw FileError(e.path(), e.what(), j.outcome);
    }
    std::string folder = fs::path(u.path).parent_path().string();
    if (u.created && std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  // A file created by the save is on the disk once its folder entry is.
  for (const std::string& folder : folders) {
    try {
      flushToDisk(folder.empty() ? "." : folder);
    } catch (const FileError&) {
      // The files themselves are flushed; a folder that cannot be flushed
      // (some file systems refuse it) is no failure of the save.
    }
  }
  j.files.clear();
  current = nullptr;  // anything written later is a save of its own
}

void SetWriteFaultHook(WriteFaultHook hook) { faultHook() = std::move(hook); }

void SetDiskFlush(bool on) { diskFlush() = on; }

void flushToDisk(const std::string& path) {
  if (!diskFlush()) return;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileError(path, "flushing to the disk failed (" + reasonOf(errno) + ")");
  Fd f(fd);
  if (::fsync(fd) != 0) throw FileError(path, "flushing to the disk failed (" + reasonOf(errno) + ")");
  f.close();
}

// ---------------------------------------------------------------- RecordFile

namespace {
// The record text blank-padded or cut to the record length.
std::string fitRecord(const std::string& r, int len) {
  std::string rec = r.substr(0, static_cast<std::size_t>(len));
  rec.resize(static_cast<std::size_t>(len), ' ');
  return rec;
}
}  // namespace

RecordFile::RecordFile(std::string path, int recordLength) : path_(std::move(path)), len_(recordLength) {}

std::string RecordFile::read(int n) const {
  auto v = readRange(n, n);
  return v.empty() ? std::string(static_cast<std::size_t>(len_), ' ') : v.front();
}

std::vector<std::string> RecordFile::readRange(int first, int last) const {
  std::vector<std::string> out;
  if (last < first || first < 1) return out;
  std::string buf = readBlock(first, last);
  std::size_t count = static_cast<std::size_t>(last - first + 1);
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(buf.substr(i * static_cast<std::size_t>(len_), static_cast<std::size_t>(len_)));
  return out;
}

std::string RecordFile::readBlock(int first, int last) const {
  if (last < first || first < 1) return {};
  std::string buf(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(len_), ' ');
  readInto(buf.data(), first, last);
  return buf;
}

void RecordFile::readInto(char* out, int first, int last) const {
  if (last < first || first < 1) return;
  std::size_t total = static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(len_);
  Fd f = openChecked(path_, O_RDONLY, true);
  long long size = sizeOf(f.get());
  long long start = static_cast<long long>(first - 1) * len_;
  std::size_t got = 0;
  if (start < size) {
    std::size_t want = static_cast<std::size_t>(std::min<long long>(size - start, static_cast<long long>(total)));
    long long n = preadAll(f.get(), start, out, want);
    if (n < 0) fail(path_, "reading", errno);
    got = static_cast<std::size_t>(n);
  }
  // Beyond the end of the file the records read as blanks.
  if (got < total) std::memset(out + got, ' ', total - got);
}

void RecordFile::write(int n, const std::string& record) const { writeRange(n, {record}); }

void RecordFile::writeRange(int first, const std::vector<std::string>& records) const {
  if (first < 1 || records.empty()) return;
  long long start = static_cast<long long>(first - 1) * len_;
  // A gap beyond the end of the file is padded with whole blank records, so
  // the padding and the records go in one write.
  long long size = 0;
  {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) size = static_cast<long long>(st.st_size);
  }
  long long from = start > size ? (size / len_) * len_ : start;
  std::string buf(static_cast<std::size_t>(start - from), ' ');
  buf.reserve(buf.size() + records.size() * static_cast<std::size_t>(len_));
  for (const auto& r : records) buf += fitRecord(r, len_);
  writeBytes(path_, from, buf, -1);
}

void RecordFile::writeBlank(int first, int count) const {
  if (count <= 0) return;
  writeRange(first, std::vector<std::string>(static_cast<std::size_t>(count),
                                             std::string(static_cast<std::size_t>(len_), ' ')));
}

void RecordFile::replaceAll(const std::vector<std::string>& records) const {
  std::string buf;
  for (const auto& r : records) buf += fitRecord(r, len_);
  writeFileBytes(path_, buf);
}

void RecordFile::probe() const { openChecked(path_, O_RDWR, true); }

long long RecordFile::recordCount() const {
  Fd f = openChecked(path_, O_RDONLY, true);
  return sizeOf(f.get()) / len_;
}

long long RecordFile::byteSize() const {
  std::error_code ec;
  auto size = fs::file_size(path_, ec);
  return ec ? 0 : static_cast<long long>(size);
}

// ---------------------------------------------------------------- whole files

void writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  writeFileBytes(path, bytes);
}

std::vector<std::string> SplitFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

std::vector<std::string> readTextLines(const std::string& path) { return SplitFileLines(readFileBytes(path)); }

std::string readFileBytes(const std::string& path) {
  Fd f = openChecked(path, O_RDONLY, false);
  long long size = sizeOf(f.get());
  std::string bytes(static_cast<std::size_t>(size), '\0');
  long long got = preadAll(f.get(), 0, bytes.data(), bytes.size());
  if (got < 0) fail(path, "reading", errno);
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  writeBytes(path, 0, bytes, static_cast<long long>(bytes.size()));
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path.empty() ? "." : path, ec);
}

}  // namespace kalv
