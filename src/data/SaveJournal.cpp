#include "data/SaveJournal.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include "data/FileIo.h"
#include "data/FolderState.h"
#include "data/JournalLayout.h"
#include "data/RecordFile.h"

// The journal of a run: its records appended as the saves happen, taken
// back after a failed save, and removed at a checkpoint. The start's reading
// of a journal is in JournalStart.cpp, its layout in JournalLayout.cpp.

namespace kalv {

namespace fs = std::filesystem;

namespace {

// A journal past this size is checkpointed at the end of the save.
constexpr long long kCheckpointBytes = 1 << 20;

void randomBytes(char* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::getrandom(out + got, size - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got == size) return;
  static std::uint64_t count = 0;
  for (std::size_t i = got; i < size; ++i) {
    const auto mixed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++count * 0x9E3779B97F4A7C15ull);
    out[i] = static_cast<char>((mixed >> (8 * (i % 8))) & 0xFF);
  }
}

std::uint64_t newJournalId() {
  std::uint64_t id = 0;
  while (id == 0) {
    char bytes[8];
    randomBytes(bytes, sizeof bytes);
    std::memcpy(&id, bytes, sizeof id);
  }
  return id;
}

// ---- the journal of this run

struct State {
  std::string configured;  // SetJournalFolder
  std::string path;        // the journal holding records of this run ("" when none)
  std::string folder;      // its folder
  long long end = 0;       // its whole records end here
  long long first = 0;     // its first record begins here
  std::uint64_t id = 0;    // its journal id
  std::uint64_t seq = 0;   // the number of its last record
  dev_t device = 0;        // the journal file's identity, to tell it is still this run's
  ino_t inode = 0;
  std::set<std::string> dirtyFiles, dirtyFolders;  // written since the last checkpoint
  // The state of the data files, kept up to date as the saves write them:
  // what a new journal begins from (FolderState.h). It outlives a journal.
  journal::KnownState known;
  // The mark the last record gives the folder's files ("" when no record of
  // the journal has given one).
  std::string folderMark;
  std::chrono::steady_clock::time_point lastSave;
  bool atExit = false;
  // Why this run saves nothing more ("" while it saves): a save it could not
  // roll back waits in the journal for the next start, or the journal is no
  // longer this run's.
  std::string stopped;
  // No journal of this run any more (removed, or left for its own start).
  void forget() {
    path.clear();
    folder.clear();
    end = first = 0;
    id = seq = 0;
    dirtyFiles.clear();
    dirtyFolders.clear();
    folderMark.clear();
  }
};

State& state() {
  static State s;
  return s;
}

constexpr const char* kKeptForStart =
    "KALV could not undo an earlier change that failed, so it keeps that change for its next start to finish; it "
    "saves nothing more until then: please close KALV and start it again";
constexpr const char* kJournalLost =
    "the journal of this copy's saves was changed or removed by another program while this copy was running "
    "(another copy of KALV may have been started on the folder); this copy saves nothing more: please close it";

[[noreturn]] void journalFailure(const std::string& path, const std::string& what, FileError::Outcome outcome) {
  throw FileError(path, what, outcome);
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Why a new journal cannot be made at `path`, which is there already.
std::string presentText(const std::string& path) {
  const std::string what = fileio::NotAFileOfItsOwnText(path);
  if (!what.empty())
    return what + "; remove or rename what is there so that KALV can keep the journal of its saves there";
  return "a journal is there already that is not this copy's: another copy of KALV may be working on the folder";
}

// Opens this run's journal to add to it or cut it back: false (and nothing
// more is saved) when it is no longer the file this run wrote, or (with
// `whole`) no longer as this run left it.
bool openOwn(State& s, fileio::Fd& f, bool whole = true) {
  int err = 0;
  bool notRegular = false;
  f = fileio::OpenRegular(s.path, O_RDWR | O_NOFOLLOW, err, notRegular);
  struct stat st {};
  if (f.valid() && ::fstat(f.get(), &st) == 0 && st.st_dev == s.device && st.st_ino == s.inode &&
      (!whole || static_cast<long long>(st.st_size) == s.end))
    return true;
  s.stopped = kJournalLost;
  return false;
}

}  // namespace

void SetJournalFolder(const std::string& folder) {
  State& s = state();
  if (s.configured == folder) return;
  if (!s.path.empty() && s.folder != folder) CheckpointJournal();
  s.configured = folder;
}

bool CheckpointJournal() {
  State& s = state();
  if (s.path.empty()) return true;
  if (!s.stopped.empty()) return false;
  bool ok = true;
  for (const std::string& f : s.dirtyFiles) {
    int err = fileio::FlushPath(f);
    if (err != 0 && err != ENOENT) ok = false;
  }
  for (const std::string& d : s.dirtyFolders)
    if (fileio::FlushPath(d) != 0) ok = false;
  if (!ok) return false;
  // Every write the journal holds is on the disk: it is no longer needed,
  // when it is still the one this run wrote.
  struct stat st {};
  if (::lstat(s.path.c_str(), &st) != 0 || st.st_dev != s.device || st.st_ino != s.inode ||
      static_cast<long long>(st.st_size) != s.end) {
    s.stopped = kJournalLost;
    return false;
  }
  if (::unlink(s.path.c_str()) != 0 && errno != ENOENT) return false;
  fileio::FlushPath(s.folder);
  s.forget();
  return true;
}

void CheckpointJournalIfIdle(std::chrono::milliseconds quiet) {
  State& s = state();
  if (!s.path.empty() && std::chrono::steady_clock::now() - s.lastSave >= quiet) CheckpointJournal();
}

namespace journal {

std::string JournalFolder(const std::string& firstPath) {
  const State& s = state();
  return !s.configured.empty() && isFolder(s.configured) ? s.configured : fileio::FolderOf(firstPath);
}

bool InFolder(const std::string& path, const std::string& folder) {
  if (!BareName(fs::path(path).filename().native())) return false;
  const std::string in = fileio::FolderOf(path);
  if (in == folder) return true;
  struct stat a {
  }, b{};
  return ::stat(in.c_str(), &a) == 0 && ::stat(folder.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string NextFolderMark(const std::string& folder, const std::vector<FileChange>& inside, std::string& current) {
  const State& s = state();
  const bool known = !s.folderMark.empty() && s.path == journal::JournalPath(folder);
  current = known ? s.folderMark : std::string();
  const FolderMark now = known ? DecodeFolderMark(s.folderMark) : ReadFolderMark(folder);
  std::string value = now.state == FolderMark::State::Whole ? now.value : std::string();
  if (value.empty()) {
    value.resize(kFolderIdSize);
    randomBytes(value.data(), value.size());
  }
  // The new id follows from the one before and what the save writes: two
  // copies of the files that make the same save from the same state hold
  // the same files after it, under the same id.
  QCryptographicHash hash(QCryptographicHash::Blake2s_128);
  std::string fixed = value;
  fixed += now.saveId.empty() ? std::string(kSaveIdSize, '\0') : now.saveId;
  for (const FileChange& c : inside) {
    PutText(fixed, fs::path(c.path).filename().native());
    Put(fixed, c.remove ? 1 : 0, 1);
    Put(fixed, static_cast<std::uint64_t>(c.newSize), 8);
    Put(fixed, c.spans.size(), 4);
    hash.addData(QByteArrayView(fixed.data(), static_cast<qsizetype>(fixed.size())));
    fixed.clear();
    for (const auto& [offset, bytes] : c.spans) {
      Put(fixed, static_cast<std::uint64_t>(offset), 8);
      Put(fixed, bytes.size(), 8);
      hash.addData(QByteArrayView(fixed.data(), static_cast<qsizetype>(fixed.size())));
      hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
      fixed.clear();
    }
  }
  hash.addData(QByteArrayView(fixed.data(), static_cast<qsizetype>(fixed.size())));
  const QByteArray result = hash.result();
  std::string id(result.constData(), std::min<std::size_t>(kSaveIdSize, static_cast<std::size_t>(result.size())));
  id.resize(kSaveIdSize, '\0');
  if (id.find_first_not_of('\0') == std::string::npos) id[0] = 1;  // 0 is no id
  return EncodeFolderMark(value, id);
}

Mark Append(const std::string& folder, const std::vector<FileChange>& inside, const std::vector<std::string>& outside,
            const std::string& title) {
  State& s = state();
  const std::string path = journal::JournalPath(folder);
  if (!s.stopped.empty()) journalFailure(path, s.stopped, FileError::Outcome::NothingSaved);
  if (!s.path.empty() && s.path != path) CheckpointJournal();
  // The other journal could not be checkpointed; it stays for its own start.
  if (!s.path.empty() && s.path != path) s.forget();
  // A data file changed outside this run's saves since its journal began
  // (the save found another length than the journal's state gives, or the
  // system's record of a file is not as the run left it): that journal ends
  // here, and a new one begins from the files as they are. Added to, it
  // would hold saves made on two states of the files.
  if (!s.path.empty() && (!s.known.agrees(folder, inside) || !s.known.unchanged(folder))) {
    CheckpointJournal();
    if (!s.stopped.empty()) journalFailure(path, s.stopped, FileError::Outcome::NothingSaved);
    if (!s.path.empty())
      journalFailure(path,
                     "a data file was changed outside KALV, and the changes saved before could not be flushed to "
                     "the disk to begin anew from it",
                     FileError::Outcome::NothingSaved);
  }
  const bool fresh = s.path.empty();

  // The mark the save gives the files (its last data file), if it changes one.
  const FileChange* markChange =
      !inside.empty() && fs::path(inside.back().path).filename() == kFolderIdName ? &inside.back() : nullptr;
  Names names;
  for (const auto& c : inside)
    if (&c != markChange) names.files += (names.files.empty() ? "" : ", ") + fs::path(c.path).filename().string();
  names.title = outside.empty() ? std::string() : title;
  names.outside = outside;
  fileio::Fd f;
  std::uint64_t id = s.id;
  std::string header;
  if (fresh) {
    // The mark the files carry as the journal begins: what its saves start from.
    FolderTie tie = TieOf(folder);
    const FolderMark found = ReadFolderMark(folder);
    const FolderMark given =
        markChange && markChange->spans.size() == 1 ? DecodeFolderMark(markChange->spans[0].second) : FolderMark();
    if (found.state == FolderMark::State::Whole) {
      tie.folderId = found.value;
      tie.saveId = found.saveId;
    }
    if (given.state == FolderMark::State::Whole && given.value != tie.folderId) {
      tie.folderId = given.value;  // drawn by this save: the files had none
      tie.saveId.clear();
    }
    // The data files as the save finds them: what the journal's saves begin
    // from, and all the start may find of them beside its saves' writes.
    std::vector<FileSum> files;
    try {
      files = s.known.now(folder);
    } catch (const FileError& e) { journalFailure(e.path(), e.what(), FileError::Outcome::NothingSaved); }
    // Made new, never over a file that is there: that is not this run's.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
      const int err = errno;
      journalFailure(path, err == EEXIST ? presentText(path) : fileio::OpenFailureText(path, err),
                     FileError::Outcome::NothingSaved);
    }
    f = fileio::Fd(fd);
    id = newJournalId();
    header = EncodeHeader(id, tie, files);
  } else if (!openOwn(s, f)) {
    journalFailure(path, s.stopped, FileError::Outcome::NothingSaved);
  }
  const long long at = fresh ? 0 : s.end;                                          // where the write begins
  const long long begins = fresh ? static_cast<long long>(header.size()) : s.end;  // where the record begins
  const std::string record = EncodeRecord(std::move(header), id, s.seq + 1, kSave, EncodeNames(names), inside, 0);
  auto giveUp = [&](const std::string& what) {
    // The record is taken back for certain: cut off and flushed (a part of
    // it that stayed would be dropped by the next start, as it touched no
    // file), a new journal removed.
    const bool gone = ::ftruncate(f.get(), static_cast<off_t>(at)) == 0 && fileio::FlushFd(f.get(), path) == 0;
    if (fresh) {
      ::unlink(path.c_str());
      fileio::FlushPath(folder);
    }
    if (!gone && !fresh) {
      // It may stay whole on the disk: the next start may finish this save.
      s.stopped = kKeptForStart;
      journalFailure(path, what, FileError::Outcome::NotPutBack);
    }
    journalFailure(path, what, FileError::Outcome::NothingSaved);
  };
  if (!fileio::WriteAll(f.get(), path, at, record.data(), record.size(), true))
    giveUp(fileio::FailureText("writing", errno));
  if (int e = fileio::FlushFd(f.get(), path)) giveUp(fileio::FailureText("flushing to the disk", e));
  if (fresh)
    if (int e = fileio::FlushPath(folder)) giveUp(fileio::FailureText("flushing the folder to the disk", e));
  struct stat st {};
  if (fresh && ::fstat(f.get(), &st) != 0) giveUp(fileio::FailureText("writing", errno));
  if (int e = f.close()) giveUp(fileio::FailureText("writing", e));

  if (fresh) {
    s.path = path;
    s.folder = folder;
    s.first = begins;
    s.id = id;
    s.device = st.st_dev;
    s.inode = st.st_ino;
  }
  s.end = at + static_cast<long long>(record.size());
  ++s.seq;
  const std::string markBefore = s.folderMark;
  if (markChange && markChange->spans.size() == 1) s.folderMark.assign(markChange->spans[0].second);
  // The save has happened: the files' state moves on with it.
  s.known.saved(folder, inside);
  if (!s.atExit) {
    s.atExit = true;
    std::atexit([] { CheckpointJournal(); });
  }
  std::vector<std::string> files;
  for (const FileChange& c : inside) files.push_back(c.path);
  return {path, begins, s.seq, markBefore, std::move(files)};
}

std::string OutsideDone(const Mark& mark) {
  State& s = state();
  fileio::Fd f;
  if (!openOwn(s, f)) return s.stopped;
  const std::string record = EncodeRecord({}, s.id, s.seq + 1, kOutsideDone, EncodeNames({}), {}, mark.seq);
  std::string what;
  if (!fileio::WriteAll(f.get(), s.path, s.end, record.data(), record.size(), true))
    what = fileio::FailureText("writing", errno);
  else if (int e = fileio::FlushFd(f.get(), s.path)) what = fileio::FailureText("flushing to the disk", e);
  else if (int e2 = f.close()) what = fileio::FailureText("writing", e2);
  if (!what.empty()) {
    // Whatever stayed of it goes with the save's record (Cancel).
    return what;
  }
  s.end += static_cast<long long>(record.size());
  ++s.seq;
  return {};
}

void Applied(const std::vector<FileChange>& inside) {
  State& s = state();
  s.known.written(inside);
  for (const FileChange& c : inside) {
    s.dirtyFiles.insert(c.path);
    if (c.created || c.remove) s.dirtyFolders.insert(fileio::FolderOf(c.path));
  }
  s.lastSave = std::chrono::steady_clock::now();
  // Without flushing there is nothing to gain by waiting; a long journal is
  // cut back.
  if (!fileio::DiskFlushOn() || s.end > kCheckpointBytes) CheckpointJournal();
}

std::string WriteChange(const std::string& path, const FileChange& c, bool seam, bool flush, bool* touched) {
  bool ignored = false;
  bool& changed = touched ? *touched : ignored;
  changed = c.remove || c.created;
  if (c.remove)
    return ::unlink(path.c_str()) != 0 && errno != ENOENT ? fileio::FailureText("removing", errno) : std::string();
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_CREAT, err, notRegular);
  if (!f.valid()) return fileio::OpenFailureText(path, err, notRegular);
  changed = true;
  if (std::string what = WriteSpans(f.get(), path, c, seam); !what.empty()) return what;
  if (flush)
    if (int e = fileio::FlushFd(f.get(), path)) return fileio::FailureText("flushing to the disk", e);
  if (int e = f.close()) return fileio::FailureText("writing", e);
  return {};
}

bool Cancel(const Mark& mark) {
  State& s = state();
  if (s.path != mark.journal) return false;
  // The file may have grown past the record (a record after it that failed).
  fileio::Fd f;
  if (!openOwn(s, f, false)) return false;
  if (::ftruncate(f.get(), static_cast<off_t>(mark.start)) != 0) return false;
  if (fileio::FlushFd(f.get(), mark.journal) != 0) return false;
  s.end = mark.start;
  s.seq = mark.seq - 1;
  s.folderMark = mark.folderMark;  // the files were put back, their mark with them
  for (const std::string& file : mark.files) s.known.unsure(file);
  if (mark.start == s.first) {
    // Nothing else was in it: it goes, as the save leaves nothing behind.
    ::unlink(s.path.c_str());
    fileio::FlushPath(s.folder);
    s.forget();
  }
  return true;
}

void KeepForStart() { state().stopped = kKeptForStart; }

void WritingOutsideSaves(const std::string& path) {
  State& s = state();
  if (!s.path.empty() && InFolder(path, s.folder)) CheckpointJournal();
  s.known.unsure(path);
}

std::string WriteSpans(int fd, const std::string& path, const FileChange& c, bool seam) {
  for (const auto& [offset, bytes] : c.spans)
    if (!fileio::WriteAll(fd, path, offset, bytes.data(), bytes.size(), seam))
      return fileio::FailureText("writing", errno);
  if (fileio::SizeOf(fd) != c.newSize && ::ftruncate(fd, static_cast<off_t>(c.newSize)) != 0)
    return fileio::FailureText("writing", errno);
  return {};
}

}  // namespace journal

void ForgetJournalOfRun() {
  State& s = state();
  s.forget();
  s.known.forget();
  s.stopped.clear();
}

}  // namespace kalv
