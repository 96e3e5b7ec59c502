#include "data/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "data/FileIo.h"
#include "data/RecordFile.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '1'};
constexpr std::size_t kHeaderBytes = 40;
// A journal past this size is checkpointed at the end of the save.
constexpr long long kCheckpointBytes = 1 << 20;

// ---- encoding

std::uint32_t crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  const std::uint32_t* t = table.data();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  std::uint32_t c = 0xFFFFFFFFu;
  while (p != end) c = t[(c ^ *p++) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads integers and byte strings off a record, refusing to read past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool number(std::uint64_t& v, int size) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(size)) return false;
    v = 0;
    for (int i = 0; i < size; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + static_cast<std::size_t>(i)]))
           << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return true;
  }
  bool text(std::string& s, std::uint64_t size) {
    if (bytes_.size() - pos_ < size) return false;
    s.assign(bytes_.substr(pos_, static_cast<std::size_t>(size)));
    pos_ += static_cast<std::size_t>(size);
    return true;
  }
  bool view(std::string_view& s, std::uint64_t size) {
    if (bytes_.size() - pos_ < size) return false;
    s = bytes_.substr(pos_, static_cast<std::size_t>(size));
    pos_ += static_cast<std::size_t>(size);
    return true;
  }
  bool done() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

std::string namesOf(const std::vector<journal::FileChange>& changes) {
  std::string names;
  for (const auto& c : changes) names += (names.empty() ? "" : ", ") + fs::path(c.path).filename().string();
  return names;
}

// The name a record keeps for `path`: bare inside the journal's folder.
std::string storedPath(const std::string& path, const std::string& folder) {
  if (fileio::FolderOf(path) == folder) return fs::path(path).filename().string();
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  return ec ? path : abs.string();
}

std::string encodeRecord(std::uint64_t seq, const std::vector<journal::FileChange>& changes,
                         const std::string& folder) {
  // Made in one piece of its own size: a record may carry every data file.
  const std::string names = namesOf(changes);
  std::vector<std::string> paths;
  std::size_t bodyLength = 4;
  for (const auto& c : changes) {
    paths.push_back(storedPath(c.path, folder));
    bodyLength += 4 + paths.back().size() + 1 + 8 + 4;
    for (const auto& span : c.spans) bodyLength += 8 + 8 + span.second.size();
  }
  std::string rec;
  rec.reserve(kHeaderBytes + names.size() + bodyLength);
  rec.append(kMagic, sizeof kMagic);
  put(rec, seq, 8);
  put(rec, names.size(), 4);
  put(rec, crc32(names), 4);
  put(rec, bodyLength, 8);
  put(rec, 0, 8);  // the body's checksum and the header's, below
  rec += names;
  const std::size_t bodyStart = rec.size();
  put(rec, changes.size(), 4);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto& c = changes[i];
    put(rec, paths[i].size(), 4);
    rec += paths[i];
    put(rec, c.remove ? 1 : 0, 1);
    put(rec, static_cast<std::uint64_t>(c.newSize), 8);
    put(rec, c.spans.size(), 4);
    for (const auto& [offset, bytes] : c.spans) {
      put(rec, static_cast<std::uint64_t>(offset), 8);
      put(rec, bytes.size(), 8);
      rec += bytes;
    }
  }
  auto putAt = [&rec](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) rec[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  putAt(32, crc32(std::string_view(rec).substr(bodyStart)));
  putAt(36, crc32(std::string_view(rec).substr(0, 36)));
  return rec;
}

// One record read back.
struct Record {
  std::uint64_t seq = 0;
  std::string names;
  std::vector<journal::FileChange> changes;
};

// The record at `pos`, when it is whole; `names` is filled whenever the
// header and the names are whole.
bool decodeRecord(std::string_view all, std::size_t& pos, Record& r, std::string& names) {
  std::string_view rest = all.substr(pos);
  if (rest.size() < kHeaderBytes || std::memcmp(rest.data(), kMagic, sizeof kMagic) != 0) return false;
  if (crc32(rest.substr(0, 36)) != [&] {
        std::uint64_t v = 0;
        Reader(rest.substr(36, 4)).number(v, 4);
        return static_cast<std::uint32_t>(v);
      }())
    return false;
  Reader h(rest.substr(8, 28));
  std::uint64_t seq = 0, namesLength = 0, namesCrc = 0, bodyLength = 0, bodyCrc = 0;
  h.number(seq, 8);
  h.number(namesLength, 4);
  h.number(namesCrc, 4);
  h.number(bodyLength, 8);
  h.number(bodyCrc, 4);
  if (rest.size() - kHeaderBytes < namesLength) return false;
  std::string_view namesBytes = rest.substr(kHeaderBytes, static_cast<std::size_t>(namesLength));
  if (crc32(namesBytes) != namesCrc) return false;
  names.assign(namesBytes);
  if (rest.size() - kHeaderBytes - namesLength < bodyLength) return false;
  std::string_view body = rest.substr(kHeaderBytes + namesLength, static_cast<std::size_t>(bodyLength));
  if (crc32(body) != bodyCrc) return false;
  Reader b(body);
  std::uint64_t files = 0;
  if (!b.number(files, 4)) return false;
  std::vector<journal::FileChange> changes;
  for (std::uint64_t i = 0; i < files; ++i) {
    journal::FileChange c;
    std::uint64_t length = 0, kind = 0, size = 0, spans = 0;
    if (!b.number(length, 4) || !b.text(c.path, length) || !b.number(kind, 1) || !b.number(size, 8) ||
        !b.number(spans, 4) || kind > 1 || c.path.empty())
      return false;
    c.remove = kind == 1;
    c.newSize = static_cast<long long>(size);
    for (std::uint64_t s = 0; s < spans; ++s) {
      std::uint64_t offset = 0, count = 0;
      std::string_view bytes;
      if (!b.number(offset, 8) || !b.number(count, 8) || !b.view(bytes, count)) return false;
      c.spans.emplace_back(static_cast<long long>(offset), bytes);
    }
    changes.push_back(std::move(c));
  }
  if (!b.done()) return false;
  r.seq = seq;
  r.names = names;
  r.changes = std::move(changes);
  pos += kHeaderBytes + static_cast<std::size_t>(namesLength + bodyLength);
  return true;
}

// ---- the journal of this run

struct State {
  std::string configured;  // SetJournalFolder
  std::string path;        // the journal holding records of this run ("" when none)
  long long end = 0;       // its whole records
  std::uint64_t seq = 0;
  std::set<std::string> dirtyFiles, dirtyFolders;  // written since the last checkpoint
  std::chrono::steady_clock::time_point lastSave;
  bool atExit = false;
  // No journal of this run any more (removed, or left for its own start).
  void forget() {
    path.clear();
    end = 0;
    dirtyFiles.clear();
    dirtyFolders.clear();
  }
};

State& state() {
  static State s;
  return s;
}

[[noreturn]] void journalFailure(const std::string& path, const std::string& what, FileError::Outcome outcome) {
  throw FileError(path, what, outcome);
}

bool isFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// ---- writing a record's change to its file (recovery)

std::string resolved(const std::string& stored, const std::string& folder) {
  return stored.find('/') == std::string::npos ? folder + "/" + stored : stored;
}

// Whether the file already holds what the change leaves in it.
bool holds(const std::string& path, const journal::FileChange& c) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return c.remove;
  if (c.remove) return false;
  if (!S_ISREG(st.st_mode) || static_cast<long long>(st.st_size) != c.newSize) return false;
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDONLY, err, notRegular);
  if (!f.valid()) return false;
  for (const auto& [offset, bytes] : c.spans) {
    std::string now(bytes.size(), '\0');
    if (fileio::ReadAt(f.get(), offset, now.data(), now.size()) != static_cast<long long>(now.size()) || now != bytes)
      return false;
  }
  return true;
}

void redo(const std::string& path, const journal::FileChange& c) {
  const std::string what = journal::WriteChange(path, c, false, true);
  if (!what.empty()) journalFailure(path, what, FileError::Outcome::NoSave);
}

bool folderEmpty(const std::string& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec) && fs::directory_iterator(folder, ec) == fs::directory_iterator();
}

}  // namespace

void SetJournalFolder(const std::string& folder) {
  State& s = state();
  if (s.configured == folder) return;
  if (!s.path.empty() && fileio::FolderOf(s.path) != folder) CheckpointJournal();
  s.configured = folder;
}

bool CheckpointJournal() {
  State& s = state();
  if (s.path.empty()) return true;
  bool ok = true;
  for (const std::string& f : s.dirtyFiles) {
    int err = fileio::FlushPath(f);
    if (err != 0 && err != ENOENT) ok = false;
  }
  for (const std::string& d : s.dirtyFolders)
    if (fileio::FlushPath(d) != 0) ok = false;
  if (!ok) return false;
  // Every write the journal holds is on the disk: it is no longer needed.
  if (::unlink(s.path.c_str()) != 0 && errno != ENOENT) return false;
  fileio::FlushPath(fileio::FolderOf(s.path));
  s.forget();
  return true;
}

void CheckpointJournalIfIdle(std::chrono::milliseconds quiet) {
  State& s = state();
  if (!s.path.empty() && std::chrono::steady_clock::now() - s.lastSave >= quiet) CheckpointJournal();
}

namespace journal {

Mark Append(const std::vector<FileChange>& changes) {
  State& s = state();
  std::string folder = !s.configured.empty() && isFolder(s.configured)
                           ? s.configured
                           : fileio::FolderOf(changes.empty() ? std::string(".") : changes.front().path);
  std::string path = folder + "/" + kJournalName;
  if (!s.path.empty() && s.path != path) CheckpointJournal();
  // The other journal could not be checkpointed; it stays for its own start.
  if (!s.path.empty() && s.path != path) s.forget();
  const bool fresh = s.path.empty();
  const std::string record = encodeRecord(s.seq + 1, changes, folder);
  const long long start = fresh ? 0 : s.end;

  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_CREAT | (fresh ? O_TRUNC : 0), err, notRegular);
  if (!f.valid())
    journalFailure(path, fileio::OpenFailureText(path, err, notRegular), FileError::Outcome::NothingSaved);
  auto giveUp = [&](const std::string& what) {
    // The record is taken back; a part of it that stays is cut off, which
    // the next start drops (it touched no data file).
    if (fresh) ::unlink(path.c_str());
    else if (::ftruncate(f.get(), static_cast<off_t>(start)) == 0) fileio::FlushFd(f.get(), path);
    journalFailure(path, what, FileError::Outcome::NothingSaved);
  };
  if (!fileio::WriteAll(f.get(), path, start, record.data(), record.size(), true))
    giveUp(fileio::FailureText("writing", errno));
  if (int e = fileio::FlushFd(f.get(), path)) giveUp(fileio::FailureText("flushing to the disk", e));
  if (fresh)
    if (int e = fileio::FlushPath(folder)) giveUp(fileio::FailureText("flushing the folder to the disk", e));
  if (int e = f.close()) giveUp(fileio::FailureText("writing", e));

  s.path = path;
  s.end = start + static_cast<long long>(record.size());
  ++s.seq;
  if (!s.atExit) {
    s.atExit = true;
    std::atexit([] { CheckpointJournal(); });
  }
  return {path, start};
}

void Applied(const Mark& mark, const std::vector<FileChange>& changes) {
  State& s = state();
  const std::string folder = fileio::FolderOf(mark.journal);
  bool outside = false;
  for (const FileChange& c : changes) {
    s.dirtyFiles.insert(c.path);
    const std::string in = fileio::FolderOf(c.path);
    if (c.created || c.remove) s.dirtyFolders.insert(in);
    if (in != folder) outside = true;
  }
  s.lastSave = std::chrono::steady_clock::now();
  // Without flushing there is nothing to gain by waiting; a save that wrote
  // outside the data folder (a backup, a sheet for a diskette) is on its
  // disk before it reports success; a long journal is cut back.
  if (!fileio::DiskFlushOn() || outside || s.end > kCheckpointBytes) CheckpointJournal();
}

std::string WriteChange(const std::string& path, const FileChange& c, bool seam, bool flush) {
  if (c.remove)
    return ::unlink(path.c_str()) != 0 && errno != ENOENT ? fileio::FailureText("removing", errno) : std::string();
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_CREAT, err, notRegular);
  if (!f.valid()) return fileio::OpenFailureText(path, err, notRegular);
  for (const auto& [offset, bytes] : c.spans)
    if (!fileio::WriteAll(f.get(), path, offset, bytes.data(), bytes.size(), seam))
      return fileio::FailureText("writing", errno);
  if (fileio::SizeOf(f.get()) != c.newSize && ::ftruncate(f.get(), static_cast<off_t>(c.newSize)) != 0)
    return fileio::FailureText("writing", errno);
  if (flush)
    if (int e = fileio::FlushFd(f.get(), path)) return fileio::FailureText("flushing to the disk", e);
  if (int e = f.close()) return fileio::FailureText("writing", e);
  return {};
}

bool Cancel(const Mark& mark) {
  State& s = state();
  if (mark.start == 0) {
    if (::unlink(mark.journal.c_str()) != 0 && errno != ENOENT) return false;
    fileio::FlushPath(fileio::FolderOf(mark.journal));
    s.forget();
    return true;
  }
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(mark.journal, O_RDWR, err, notRegular);
  if (!f.valid() || ::ftruncate(f.get(), static_cast<off_t>(mark.start)) != 0) return false;
  if (fileio::FlushFd(f.get(), mark.journal) != 0) return false;
  s.end = mark.start;
  return true;
}

}  // namespace journal

JournalRecovery RecoverJournal(const std::string& folder) {
  JournalRecovery result;
  const std::string path = folder + "/" + kJournalName;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    // An empty data folder is what a format of a new folder leaves when it
    // is cut off before its journal: there is no tournament in it.
    if (folderEmpty(folder) && ::rmdir(folder.c_str()) == 0) fileio::FlushPath(fileio::FolderOf(folder));
    return result;
  }
  const std::string all = readFileBytes(path);
  std::size_t pos = 0;
  std::set<std::string> files, folders;
  std::uint64_t lastSeq = 0;
  bool first = true;
  bool lastDiffered = false;
  std::string lastNames;
  for (;;) {
    Record r;
    std::string names;
    std::size_t at = pos;
    bool whole = decodeRecord(all, pos, r, names);
    if (whole && !first && r.seq != lastSeq + 1) {
      whole = false;  // left from an older journal: not of this run's saves
      pos = at;
    }
    if (!whole) {
      if (at < all.size()) {
        result.kind = JournalRecovery::Kind::Undone;
        result.names = names;
      }
      break;
    }
    first = false;
    lastSeq = r.seq;
    lastNames = r.names;
    lastDiffered = false;
    for (const journal::FileChange& c : r.changes) {
      const std::string target = resolved(c.path, folder);
      if (!holds(target, c)) lastDiffered = true;
      redo(target, c);
      files.insert(target);
      folders.insert(fileio::FolderOf(target));
    }
  }
  if (result.kind != JournalRecovery::Kind::Undone && lastDiffered) {
    result.kind = JournalRecovery::Kind::Finished;
    result.names = lastNames;
  }
  for (const std::string& d : folders)
    if (int e = fileio::FlushPath(d)) throw FileError(d, fileio::FailureText("flushing the folder to the disk", e));
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError(path, fileio::FailureText("removing", errno));
  fileio::FlushPath(folder);
  if (files.empty() && folderEmpty(folder) && ::rmdir(folder.c_str()) == 0) fileio::FlushPath(fileio::FolderOf(folder));
  return result;
}

std::string RecoveryMessage(const JournalRecovery& r) {
  const std::string what = r.names.empty() ? "the last change" : "the last change (to " + r.names + ")";
  switch (r.kind) {
    case JournalRecovery::Kind::Nothing: return {};
    case JournalRecovery::Kind::Finished:
      return "KALV was stopped while it was writing " + what +
             " into the data files.  The change was complete when it stopped, so KALV has now finished writing it: "
             "your data files hold it whole.";
    case JournalRecovery::Kind::Undone:
      return "KALV was stopped before it had finished saving " + what +
             ".  That change has been undone: no data file had been touched, and your data files are as they were "
             "before it.  Please check the last thing you entered and enter it again if it is missing.";
  }
  return {};
}

}  // namespace kalv
