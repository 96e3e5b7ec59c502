#include "data/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "data/FileIo.h"
#include "data/SaveJournal.h"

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
          ".  KALV could not undo what it had already written of this change either, so it keeps the whole change "
          "in its journal: the next start of KALV finishes writing it.  KALV saves nothing more until then; please "
          "close KALV and start it again.");
      break;
    case Outcome::OutsideNotPutBack:
      m.text(
          ".  Nothing was saved in the KALVData folder: the data files are as they were before this change.  "
          "KALV could not put back every file it had written outside the KALVData folder, so those files may be "
          "incomplete.");
      break;
  }
  return m;
}

std::string FileError::message() const { return report().joined(); }

// ---------------------------------------------------------------- the save

struct WriteTransaction::Journal {
  // A file the save touched. The file on the disk stays as it was until the
  // save is written; the save keeps only what it changes: the bytes it
  // writes and the size it leaves. A byte below that size that no span
  // holds is the disk's.
  struct File {
    std::string path;
    bool existed = false;
    long long diskSize = 0;  // on the disk, when the save first touched it
    long long size = 0;      // as the save leaves it
    bool removed = false;
    std::map<long long, std::string> spans;  // offset -> bytes written; apart and not touching
    // What the writing of the save overwrites or cuts off, read just before
    // it: to put the file back when the save fails.
    std::vector<std::pair<long long, std::string>> before;
  };
  std::deque<File> files;
  std::string outsideTitle;  // nameOutsideFiles
  bool failed = false;       // a step failed, or a part of the save was abandoned
  std::string failedPath;    // the first failure
  std::string failedWhat;

  File* find(const std::string& path) {
    for (File& f : files)
      if (f.path == path) return &f;
    return nullptr;
  }
  // The file as the save sees it: its entry, made when the save first
  // touches it (whether it exists, and its size).
  File& touch(const std::string& path);
  // Ends the save after a failure: nothing of it will be written.
  void abandon(const std::string& path, const std::string& what) {
    if (failed) return;
    failed = true;
    failedPath = path;
    failedWhat = what;
  }
  // Journals the save and writes its files; throws FileError when that fails.
  void write();
};

namespace {

thread_local WriteTransaction::Journal* current = nullptr;

// Flushes a folder that new files went into, and the folder that holds it:
// the operator may have made it in the dialog that chose it just before (a
// backup's folder, the folder of a PDF printout), and the dialog leaves its
// entry unflushed. A folder above that cannot be read (no folder could be
// flushed there) is passed. 0, or the error of the flush that failed.
int flushFolderAndItsEntry(const std::string& folder) {
  if (int err = fileio::FlushPath(folder)) return err;
  const int err = fileio::FlushPath(fileio::FolderOf(folder));
  return err == EACCES ? 0 : err;
}

// A failure of the record layer: when a save is under way it ends there, and
// the error says that nothing of it was saved.
[[noreturn]] void raise(const std::string& path, const std::string& what) {
  FileError::Outcome outcome = FileError::Outcome::NoSave;
  if (current) {
    current->abandon(path, what);
    outcome = FileError::Outcome::NothingSaved;
  }
  throw FileError(path, what, outcome);
}

[[noreturn]] void fail(const std::string& path, const std::string& action, int err) {
  raise(path, fileio::FailureText(action, err));
}

// Opens a data file. `create`: a missing file in an existing folder is
// created empty.
fileio::Fd openChecked(const std::string& path, int flags, bool create) {
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, flags, err, notRegular);
  if (!f.valid() && !notRegular && err == ENOENT && create && folderExists(fileio::FolderOf(path)))
    f = fileio::OpenRegular(path, (flags & ~O_ACCMODE) | O_RDWR | O_CREAT, err, notRegular);
  if (!f.valid()) raise(path, fileio::OpenFailureText(path, err, notRegular));
  return f;
}

// The file as the open save sees it; nullptr when the save has not touched it.
const WriteTransaction::Journal::File* pending(const std::string& path) {
  return current ? current->find(path) : nullptr;
}

// Puts `data` at `offset` into the spans of `f`, joining the spans it
// overlaps or touches.
void putSpan(WriteTransaction::Journal::File& f, long long offset, std::string_view data) {
  if (data.empty()) return;
  const long long end = offset + static_cast<long long>(data.size());
  auto it = f.spans.upper_bound(offset);
  if (it != f.spans.begin()) {
    auto prev = std::prev(it);
    if (prev->first + static_cast<long long>(prev->second.size()) >= offset) it = prev;
  }
  if (it == f.spans.end() || it->first > end) {
    f.spans.emplace_hint(it, offset, std::string(data));
    return;
  }
  // The span it starts in grows in place (a record written after the one
  // before it); the spans it reaches are joined to it.
  long long from = offset;
  std::string joined;
  if (it->first <= offset) {
    from = it->first;
    joined = std::move(it->second);
    it = f.spans.erase(it);
  }
  const std::size_t at = static_cast<std::size_t>(offset - from);
  if (joined.size() < at + data.size()) joined.resize(at + data.size());
  std::copy(data.begin(), data.end(), joined.begin() + static_cast<std::ptrdiff_t>(at));
  while (it != f.spans.end() && it->first <= from + static_cast<long long>(joined.size())) {
    const long long joinedEnd = from + static_cast<long long>(joined.size());
    const long long stop = it->first + static_cast<long long>(it->second.size());
    if (stop > joinedEnd) joined.append(it->second, static_cast<std::size_t>(joinedEnd - it->first));
    it = f.spans.erase(it);
  }
  f.spans.emplace(from, std::move(joined));
}

// The file grows from its size to `to`: bytes there that the disk still
// holds (past a cut) read as zeros from now on.
void growTo(WriteTransaction::Journal::File& f, long long to) {
  const long long stop = std::min(to, f.diskSize);
  if (stop > f.size) putSpan(f, f.size, std::string(static_cast<std::size_t>(stop - f.size), '\0'));
  if (to > f.size) f.size = to;
}

// The file cut to `to` bytes.
void cutTo(WriteTransaction::Journal::File& f, long long to) {
  if (to >= f.size) {
    growTo(f, to);
    return;
  }
  for (auto it = f.spans.lower_bound(to); it != f.spans.end();) it = f.spans.erase(it);
  if (!f.spans.empty()) {
    auto last = std::prev(f.spans.end());
    if (last->first + static_cast<long long>(last->second.size()) > to)
      last->second.resize(static_cast<std::size_t>(to - last->first));
  }
  f.size = to;
}

// Bytes [from, from + n) of the file as the save leaves it, into `out`;
// how many there are (none past its end).
std::size_t readPending(const WriteTransaction::Journal::File& f, long long from, char* out, std::size_t n) {
  if (f.removed || from >= f.size) return 0;
  n = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(n), f.size - from));
  const long long end = from + static_cast<long long>(n);
  std::size_t got = 0;
  if (f.existed && from < f.diskSize) {
    fileio::Fd fd = openChecked(f.path, O_RDONLY, false);
    const long long want = std::min(end, f.diskSize) - from;
    const long long r = fileio::ReadAt(fd.get(), from, out, static_cast<std::size_t>(want));
    if (r < 0) fail(f.path, "reading", errno);
    got = static_cast<std::size_t>(r);
  }
  if (got < n) std::memset(out + got, '\0', n - got);
  auto it = f.spans.upper_bound(from);
  if (it != f.spans.begin()) --it;
  for (; it != f.spans.end() && it->first < end; ++it) {
    const long long a = std::max(from, it->first);
    const long long b = std::min(end, it->first + static_cast<long long>(it->second.size()));
    if (b > a) std::memcpy(out + (a - from), it->second.data() + (a - it->first), static_cast<std::size_t>(b - a));
  }
  return n;
}

// One write of a save: `data` at `offset`, then (when `cut` >= 0) the file
// cut to `cut` bytes. It changes the save's copy of the file only.
void writeBytes(const std::string& path, long long offset, const std::string& data, long long cut) {
  WriteTransaction save;  // joins the open save, or is one of its own
  auto& f = current->touch(path);
  f.removed = false;
  const long long end = offset + static_cast<long long>(data.size());
  if (offset > f.size) growTo(f, offset);
  putSpan(f, offset, data);
  if (end > f.size) f.size = end;
  if (cut >= 0) cutTo(f, cut);
  save.commit();
}

// Joins the spans of `f` that share a block of 512 bytes, the bytes between
// them as the file holds them (zeros past its end): each block of a file is
// then written once by a save, and once by its put-back, so that a kill or a
// power cut finds it as it was, as the save wrote it, or as a failing write
// left it, never between two writes of one save.
bool joinWithinBlocks(WriteTransaction::Journal::File& f, std::string& failedWhat) {
  constexpr long long kBlock = 512;
  if (f.spans.size() < 2) return true;
  fileio::Fd fd;
  for (auto it = f.spans.begin(); std::next(it) != f.spans.end();) {
    auto next = std::next(it);
    const long long end = it->first + static_cast<long long>(it->second.size());
    if ((end - 1) / kBlock != next->first / kBlock) {
      it = next;
      continue;
    }
    std::string gap(static_cast<std::size_t>(next->first - end), '\0');
    const long long onDisk = f.existed ? std::min(next->first, f.diskSize) - end : 0;
    if (onDisk > 0) {
      if (!fd.valid()) {
        int err = 0;
        bool notRegular = false;
        fd = fileio::OpenRegular(f.path, O_RDONLY, err, notRegular);
        if (!fd.valid()) {
          failedWhat = fileio::OpenFailureText(f.path, err, notRegular);
          return false;
        }
      }
      if (fileio::ReadAt(fd.get(), end, gap.data(), static_cast<std::size_t>(onDisk)) != onDisk) {
        failedWhat = fileio::FailureText("reading", errno ? errno : EIO);
        return false;
      }
    }
    it->second += gap;
    it->second += next->second;
    f.spans.erase(next);
  }
  return true;
}

// Reads what the writing of the save will overwrite or cut off of `f`.
bool keepBefore(WriteTransaction::Journal::File& f, std::string& failedWhat) {
  f.before.clear();
  if (!f.existed || f.diskSize == 0) return true;
  std::vector<std::pair<long long, long long>> ranges;
  for (const auto& [offset, bytes] : f.spans) {
    const long long stop = std::min(offset + static_cast<long long>(bytes.size()), f.diskSize);
    if (stop > offset) ranges.emplace_back(offset, stop);
  }
  const long long kept = f.removed ? 0 : std::min(f.size, f.diskSize);
  if (kept < f.diskSize) {
    while (!ranges.empty() && ranges.back().second > kept) {
      if (ranges.back().first < kept) ranges.back().second = kept;
      else ranges.pop_back();
    }
    ranges.emplace_back(kept, f.diskSize);
  }
  int err = 0;
  bool notRegular = false;
  fileio::Fd fd = fileio::OpenRegular(f.path, O_RDONLY, err, notRegular);
  if (!fd.valid()) {
    failedWhat = fileio::OpenFailureText(f.path, err, notRegular);
    return false;
  }
  for (const auto& [from, to] : ranges) {
    std::string bytes(static_cast<std::size_t>(to - from), '\0');
    if (fileio::ReadAt(fd.get(), from, bytes.data(), bytes.size()) != static_cast<long long>(bytes.size())) {
      failedWhat = fileio::FailureText("reading", errno ? errno : EIO);
      return false;
    }
    f.before.emplace_back(from, std::move(bytes));
  }
  return true;
}

// The change a save makes to `f`, with what the file held before it (read
// by keepBefore): the bytes below its size then, span by span, and those it
// cuts off.
journal::FileChange changeOf(const WriteTransaction::Journal::File& f) {
  journal::FileChange c;
  c.path = f.path;
  c.remove = f.removed;
  c.created = !f.existed;
  c.newSize = f.size;
  c.sizeBefore = f.existed ? f.diskSize : -1;
  // keepBefore read the bytes cut off last.
  const long long kept = f.removed ? 0 : std::min(f.size, f.diskSize);
  if (f.existed && kept < f.diskSize && !f.before.empty() && f.before.back().first == kept)
    c.cut = f.before.back().second;
  if (f.removed) return c;
  auto before = f.before.begin();
  for (const auto& [from, bytes] : f.spans) {
    c.spans.emplace_back(from, bytes);
    while (before != f.before.end() && before->first < from) ++before;
    std::string_view held;
    if (f.existed && from < f.diskSize && before != f.before.end() && before->first == from)
      held = std::string_view(before->second)
                 .substr(0, static_cast<std::size_t>(
                                std::min<long long>(static_cast<long long>(bytes.size()), f.diskSize - from)));
    c.before.push_back(held);
  }
  return c;
}

// Whether the changes leave any file otherwise than it was (a save may
// write again what a file holds).
bool changesAny(const std::vector<journal::FileChange>& changes) {
  for (const journal::FileChange& c : changes) {
    if (c.remove || c.created || c.newSize != c.sizeBefore) return true;
    for (std::size_t i = 0; i < c.spans.size(); ++i)
      if (c.spans[i].second != c.before[i]) return true;
  }
  return false;
}

// Puts a file the save had written back as it was and flushes it to the
// disk; the folders whose entries it changed go to `folders`, to be flushed
// too. False when that fails.
bool putBack(const WriteTransaction::Journal::File& f, std::set<std::string>& folders) {
  if (!f.existed) {
    folders.insert(fileio::FolderOf(f.path));
    return ::unlink(f.path.c_str()) == 0 || errno == ENOENT;
  }
  if (f.removed) folders.insert(fileio::FolderOf(f.path));
  int err = 0;
  bool notRegular = false;
  fileio::Fd fd = fileio::OpenRegular(f.path, O_RDWR | O_CREAT, err, notRegular);
  if (!fd.valid()) return false;
  bool ok = true;
  for (const auto& [from, bytes] : f.before)
    ok = fileio::WriteAll(fd.get(), f.path, from, bytes.data(), bytes.size(), true, fileio::Writer::PuttingBack) && ok;
  if (fileio::SizeOf(fd.get()) != f.diskSize) ok = ::ftruncate(fd.get(), static_cast<off_t>(f.diskSize)) == 0 && ok;
  ok = ok && fileio::FlushFd(fd.get(), f.path) == 0;
  return fd.close() == 0 && ok;
}

}  // namespace

WriteTransaction::Journal::File& WriteTransaction::Journal::touch(const std::string& path) {
  if (File* f = find(path)) return *f;
  File f;
  f.path = path;
  int err = 0;
  bool notRegular = false;
  fileio::Fd fd = fileio::OpenRegular(path, O_RDWR, err, notRegular);
  if (notRegular) raise(path, fileio::OpenFailureText(path, err, notRegular));
  if (fd.valid()) {
    f.existed = true;
    f.diskSize = f.size = fileio::SizeOf(fd.get());
  } else {
    // Missing: made by the save, when its folder is there and no link in
    // its place leads nowhere.
    struct stat st {};
    if (err != ENOENT || ::lstat(path.c_str(), &st) == 0 || !folderExists(fileio::FolderOf(path)))
      raise(path, fileio::OpenFailureText(path, err));
  }
  files.push_back(std::move(f));
  return files.back();
}

void WriteTransaction::Journal::write() {
  // What each file holds now where the save writes, to put it back; the data
  // files (those of the journal's folder) apart from the files outside it.
  struct Part {
    std::vector<journal::FileChange> changes;
    std::vector<File*> files;
  } inside, outside;
  std::string folder;
  for (File& f : files) {
    if (f.removed && !f.existed) continue;
    std::string what;
    if (!joinWithinBlocks(f, what) || !keepBefore(f, what))
      throw FileError(f.path, what, FileError::Outcome::NothingSaved);
    if (folder.empty()) folder = journal::JournalFolder(f.path);
    Part& part = journal::InFolder(f.path, folder) ? inside : outside;
    part.changes.push_back(changeOf(f));
    part.files.push_back(&f);
  }
  if (folder.empty()) return;
  if (changesAny(inside.changes)) {
    // The files' mark moves on with them: the last data file of the save.
    const std::string markPath = folder + "/" + kFolderIdName;
    // Something else in its place takes its name (as the start tells).
    if (const std::string what = fileio::NotAFileOfItsOwnText(markPath); !what.empty())
      throw FileError(markPath,
                      what + "; remove or rename what is there so that KALV can keep the mark of its data files there",
                      FileError::Outcome::NothingSaved);
    std::string current;
    const std::string mark = journal::NextFolderMark(folder, inside.changes, current);
    File* m = find(markPath);
    for (std::size_t i = 0; m && i < inside.files.size(); ++i)
      if (inside.files[i] == m) {
        inside.files.erase(inside.files.begin() + static_cast<std::ptrdiff_t>(i));
        inside.changes.erase(inside.changes.begin() + static_cast<std::ptrdiff_t>(i));
      }
    if (!m && !current.empty()) {
      // As this run's last save left it: nothing to read.
      File known;
      known.path = markPath;
      known.existed = true;
      known.diskSize = known.size = static_cast<long long>(current.size());
      files.push_back(std::move(known));
      m = &files.back();
    }
    try {
      if (!m) m = &touch(markPath);
    } catch (const FileError& e) { throw FileError(e.path(), e.what(), FileError::Outcome::NothingSaved); }
    m->removed = false;
    putSpan(*m, 0, mark);
    cutTo(*m, static_cast<long long>(mark.size()));
    std::string what;
    if (!current.empty() && m->diskSize == static_cast<long long>(current.size())) m->before = {{0, current}};
    else if (!keepBefore(*m, what)) throw FileError(m->path, what, FileError::Outcome::NothingSaved);
    inside.changes.push_back(changeOf(*m));
    inside.files.push_back(m);
  }
  std::vector<std::string> outsidePaths;
  for (const journal::FileChange& c : outside.changes) outsidePaths.push_back(c.path);
  const journal::Mark mark = journal::Append(folder, inside.changes, outsidePaths, outsideTitle);

  // The save is in the journal: now the data files, then the files outside
  // the data folder, each flushed at once, and the journal told they are done.
  std::vector<std::pair<File*, bool>> touched;  // the files written, and whether a data file
  std::string failedPath, failedWhat;
  auto writePart = [&](const Part& part, bool data) {
    for (std::size_t i = 0; i < part.changes.size(); ++i) {
      bool changed = false;
      const journal::FileChange& c = part.changes[i];
      failedWhat = journal::WriteChange(c.path, c, true, !data, &changed);
      if (changed) touched.emplace_back(part.files[i], data);
      if (!failedWhat.empty()) {
        failedPath = c.path;
        return false;
      }
    }
    return true;
  };
  bool ok = writePart(inside, true) && writePart(outside, false);
  if (ok && !outside.changes.empty()) {
    std::set<std::string> folders;
    for (const journal::FileChange& c : outside.changes)
      if (c.created || c.remove) folders.insert(fileio::FolderOf(c.path));
    for (const std::string& d : folders)
      if (int e = flushFolderAndItsEntry(d)) {
        ok = false;
        failedPath = d;
        failedWhat = fileio::FailureText("flushing the folder to the disk", e);
        break;
      }
    if (ok) {
      failedWhat = journal::OutsideDone(mark);
      if (!failedWhat.empty()) {
        ok = false;
        failedPath = mark.journal;
      }
    }
  }
  if (ok) {
    journal::Applied(inside.changes);
    return;
  }
  // The save is rolled back (SaveJournal.h): every file it wrote put back and
  // flushed, and only then its record taken back.
  bool dataBack = true, outsideBack = true;
  std::set<std::string> dataFolders, outsideFolders;
  for (const auto& [file, data] : touched)
    if (!putBack(*file, data ? dataFolders : outsideFolders)) (data ? dataBack : outsideBack) = false;
  for (const std::string& d : dataFolders)
    if (fileio::FlushPath(d) != 0) dataBack = false;
  for (const std::string& d : outsideFolders)
    if (fileio::FlushPath(d) != 0) outsideBack = false;
  if (dataBack && journal::Cancel(mark))
    throw FileError(failedPath, failedWhat,
                    outsideBack ? FileError::Outcome::NothingSaved : FileError::Outcome::OutsideNotPutBack);
  journal::KeepForStart();
  throw FileError(failedPath, failedWhat, FileError::Outcome::NotPutBack);
}

WriteTransaction::WriteTransaction() {
  if (!current) {
    journal_ = std::make_unique<Journal>();
    current = journal_.get();
  }
}

WriteTransaction::~WriteTransaction() {
  // Left without commit (an exception passed, or a part of the save gave
  // up): nothing of the save is written, and a part ends the whole.
  if (!done_ && !journal_ && current)
    current->abandon(current->failed ? current->failedPath : std::string(), "the save was not completed");
  if (journal_ && current == journal_.get()) current = nullptr;
}

bool WriteTransaction::open() { return current != nullptr; }

bool WriteTransaction::writes(const std::string& path) { return pending(path) != nullptr; }

void WriteTransaction::nameOutsideFiles(const std::string& title) {
  if (current) current->outsideTitle = title;
}

void WriteTransaction::commit() {
  if (done_) return;
  done_ = true;
  if (!journal_) {
    // A part of an outer save: a failure there ends the outer one as well.
    return;
  }
  Journal& j = *journal_;
  current = nullptr;  // anything written from here on is a save of its own
  if (j.failed) throw FileError(j.failedPath, j.failedWhat, FileError::Outcome::NothingSaved);
  j.write();
}

void flushToDisk(const std::string& path) {
  if (int err = fileio::FlushPath(path)) throw FileError(path, fileio::FailureText("flushing to the disk", err));
}

void flushWrittenFile(const std::string& path) {
  flushToDisk(path);
  if (int err = flushFolderAndItsEntry(fileio::FolderOf(path)))
    throw FileError(path, fileio::FailureText("flushing its folder to the disk", err));
}

void makeFolder(const std::string& path) {
  // The missing folders, from `path` up to the first that is there.
  std::vector<std::string> missing;
  fs::path p = fs::path(path).lexically_normal();
  if (!p.has_filename()) p = p.parent_path();  // a trailing separator
  for (; !p.empty() && !folderExists(p.string()); p = p.parent_path()) missing.push_back(p.string());
  std::vector<std::string> made;  // from the top down
  auto fail = [&](const std::string& folder, const std::string& what) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
    if (!made.empty()) fileio::FlushPath(fileio::FolderOf(made.front()));
    throw FileError(folder, what);
  };
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    const std::string& folder = *it;
    if (::mkdir(folder.c_str(), 0777) != 0) {
      const int err = errno;
      if (err == EEXIST && folderExists(folder)) continue;  // made meanwhile, not by this call
      fail(folder, err == EEXIST ? std::string("creating the folder failed (something else has its name)")
                                 : fileio::FailureText("creating the folder", err));
    }
    made.push_back(folder);
    // Its entry is on the disk before anything goes into it.
    if (int err = fileio::FlushPath(fileio::FolderOf(folder)))
      fail(folder, fileio::FailureText("flushing the folder that holds it to the disk", err));
  }
}

void replaceFileWhole(const std::string& path, const std::string& bytes) {
  journal::WritingOutsideSaves(path);
  // Writes, flushes and failures name the file replaced: the temporary one is
  // only its new content.
  std::string temp = path + ".kalvnew-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw FileError(path, fileio::FailureText("making its new copy beside it", errno));
  fileio::Fd f(fd);
  auto fail = [&](const std::string& what) {
    f.close();
    ::unlink(temp.c_str());
    throw FileError(path, what);
  };
  // The new file gets the earlier one's permissions, or those of a new file.
  struct stat st {};
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644;
  if (::fchmod(fd, mode) != 0) fail(fileio::FailureText("setting the permissions of its new copy", errno));
  if (!fileio::WriteAll(fd, path, 0, bytes.data(), bytes.size(), true))
    fail(fileio::FailureText("writing its new copy", errno));
  if (int err = fileio::FlushFd(fd, path)) fail(fileio::FailureText("flushing its new copy to the disk", err));
  if (int err = f.close()) fail(fileio::FailureText("closing its new copy", err));
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw FileError(path, fileio::FailureText("putting its new copy in its place", err));
  }
  if (int err = fileio::FlushPath(fileio::FolderOf(path)))
    throw FileError(path,
                    "the new file is in place, but " + fileio::FailureText("flushing its folder to the disk", err));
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
  long long start = static_cast<long long>(first - 1) * len_;
  std::size_t got = 0;
  if (const auto* p = pending(path_)) {
    got = readPending(*p, start, out, total);
  } else if (current && !fileState(path_).exists && fileio::DanglingLinkText(path_).empty() &&
             folderExists(fileio::FolderOf(path_))) {
    // Missing while a save is open: blank, and made by the save only when it
    // writes the file.
  } else {
    fileio::Fd f = openChecked(path_, O_RDONLY, true);
    long long size = fileio::SizeOf(f.get());
    if (start < size) {
      std::size_t want = static_cast<std::size_t>(std::min<long long>(size - start, static_cast<long long>(total)));
      long long n = fileio::ReadAt(f.get(), start, out, want);
      if (n < 0) fail(path_, "reading", errno);
      got = static_cast<std::size_t>(n);
    }
  }
  // Beyond the end of the file the records read as blanks.
  if (got < total) std::memset(out + got, ' ', total - got);
}

void RecordFile::write(int n, const std::string& record) const { writeRange(n, {record}); }

void RecordFile::writeRange(int first, const std::vector<std::string>& records) const {
  std::string buf;
  buf.reserve(records.size() * static_cast<std::size_t>(len_));
  for (const auto& r : records) buf += fitRecord(r, len_);
  writeRecords(first, std::move(buf));
}

void RecordFile::writeBlank(int first, int count) const {
  if (count <= 0) return;
  writeRecords(first, std::string(static_cast<std::size_t>(count) * static_cast<std::size_t>(len_), ' '));
}

void RecordFile::blankToEnd(int first, int last) const {
  if (first < 1) first = 1;
  if (last < first) return;
  writeRecords(first, std::string(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(len_), ' '),
               static_cast<long long>(last) * len_);
}

void RecordFile::writeRecords(int first, std::string records, long long cut) const {
  if (first < 1 || records.empty()) return;
  long long start = static_cast<long long>(first - 1) * len_;
  // A gap beyond the end of the file is padded with whole blank records, so
  // the padding and the records go in one write.
  long long size = fileState(path_).size;
  long long from = start > size ? (size / len_) * len_ : start;
  if (from < start) records.insert(0, static_cast<std::size_t>(start - from), ' ');
  writeBytes(path_, from, records, cut);
}

void RecordFile::replaceAll(const std::vector<std::string>& records) const {
  std::string buf;
  for (const auto& r : records) buf += fitRecord(r, len_);
  writeFileBytes(path_, buf);
}

void RecordFile::probe() const {
  // Nothing is made here: a file made outside a save would be a file of no
  // save, left behind by a kill.
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path_, O_RDWR, err, notRegular);
  if (f.valid()) return;
  if (!notRegular && err == ENOENT && fileio::DanglingLinkText(path_).empty() && folderExists(fileio::FolderOf(path_)))
    return;
  raise(path_, fileio::OpenFailureText(path_, err, notRegular));
}

long long RecordFile::recordCount() const {
  if (const auto* p = pending(path_)) return (p->removed ? 0 : p->size) / len_;
  if (current && !fileState(path_).exists && fileio::DanglingLinkText(path_).empty() &&
      folderExists(fileio::FolderOf(path_)))
    return 0;
  fileio::Fd f = openChecked(path_, O_RDONLY, true);
  return fileio::SizeOf(f.get()) / len_;
}

long long RecordFile::byteSize() const { return fileState(path_).size; }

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
  if (const auto* p = pending(path)) {
    if (p->removed) raise(path, fileio::FailureText("opening", ENOENT));
    std::string bytes(static_cast<std::size_t>(p->size), '\0');
    readPending(*p, 0, bytes.data(), bytes.size());
    return bytes;
  }
  fileio::Fd f = openChecked(path, O_RDONLY, false);
  long long size = fileio::SizeOf(f.get());
  std::string bytes(static_cast<std::size_t>(size), '\0');
  long long got = fileio::ReadAt(f.get(), 0, bytes.data(), bytes.size());
  if (got < 0) fail(path, "reading", errno);
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  writeBytes(path, 0, bytes, static_cast<long long>(bytes.size()));
}

void removeFile(const std::string& path) {
  WriteTransaction save;
  auto& f = current->touch(path);
  f.removed = true;
  f.spans.clear();
  f.size = 0;
  save.commit();
}

FileState fileState(const std::string& path) {
  FileState s;
  if (const auto* p = pending(path)) {
    s.exists = s.regular = !p->removed;
    s.size = p->removed ? 0 : p->size;
    return s;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.regular = S_ISREG(st.st_mode);
  if (s.regular) s.size = static_cast<long long>(st.st_size);
  return s;
}

bool fileExists(const std::string& path) {
  if (const auto* p = pending(path)) return !p->removed;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path.empty() ? "." : path, ec);
}

}  // namespace kalv
