#include "data/SaveJournal.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "data/FileIo.h"
#include "data/RecordFile.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

constexpr char kJournalMagic[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '3'};
// The journal of the version before, tied to its folder by the folder's
// place alone; read so that a start after an update finishes its save.
constexpr char kJournalMagicBefore[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '2'};
constexpr char kFolderIdMagic[8] = {'K', 'A', 'L', 'V', 'F', 'L', 'D', '1'};
constexpr char kRecordMagic[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '2'};
constexpr char kRecordEnd[4] = {'K', 'E', 'N', 'D'};
constexpr std::size_t kJournalFixed = 64;        // the journal header before its texts
constexpr std::size_t kJournalFixedBefore = 48;  // the same in a journal of the version before
constexpr std::size_t kFolderIdSize = 16;        // the random value of a folder's mark
constexpr std::size_t kFolderIdFile = sizeof kFolderIdMagic + kFolderIdSize + 4;
constexpr std::size_t kStateAt = 8;  // the journal header's state byte
constexpr std::size_t kRecordHeader = 52;
constexpr std::size_t kLongestText = 4096;            // a folder's path or a host's name
constexpr std::uint64_t kLongestRecord = 1ull << 40;  // far beyond any save
// A journal past this size is checkpointed at the end of the save.
constexpr long long kCheckpointBytes = 1 << 20;
// A write that did not reach the disk reads back as zeros in blocks of this size.
constexpr std::size_t kBlock = 512;

enum RecordKind : std::uint32_t { kSave = 0, kOutsideDone = 1 };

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

void putAt(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putText(std::string& out, std::string_view text) {
  put(out, text.size(), 4);
  out += text;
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
  bool view(std::string_view& s, std::uint64_t size) {
    if (bytes_.size() - pos_ < size) return false;
    s = bytes_.substr(pos_, static_cast<std::size_t>(size));
    pos_ += static_cast<std::size_t>(size);
    return true;
  }
  bool text(std::string& s) {
    std::uint64_t size = 0;
    std::string_view v;
    if (!number(size, 4) || !view(v, size)) return false;
    s.assign(v);
    return true;
  }
  bool done() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

std::uint64_t numberAt(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t v = 0;
  Reader(bytes.substr(at, static_cast<std::size_t>(size))).number(v, size);
  return v;
}

// A name a record may give a data file: a bare name of the journal's folder.
bool bareName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name != kJournalName && name != kFolderIdName &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---- what ties a journal to its folder

struct FolderTie {
  std::uint64_t device = 0, inode = 0;
  std::string path, host;
  std::string folderId;  // the folder's mark of its files ("" in a journal of the version before)
};

std::string& machineNameTest() {
  static std::string name;
  return name;
}

std::string machineName() {
  if (!machineNameTest().empty()) return machineNameTest();
  char host[256] = {};
  return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

FolderTie tieOf(const std::string& folder) {
  FolderTie tie;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    tie.device = static_cast<std::uint64_t>(st.st_dev);
    tie.inode = static_cast<std::uint64_t>(st.st_ino);
  }
  char real[PATH_MAX];
  tie.path = ::realpath(folder.c_str(), real) ? std::string(real) : folder;
  tie.host = machineName();
  return tie;
}

// The same folder on the same machine: by its path, or (moved or mounted
// elsewhere) by its identity on the disk. What ties a journal of the version
// before to its folder.
bool sameFolder(const FolderTie& a, const FolderTie& b) {
  return a.host == b.host && (a.path == b.path || (a.device == b.device && a.inode == b.inode));
}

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

// ---- the data folder's mark of its files
//
// A journal belongs to the files of its data folder, not to the place the
// folder stands: a folder moved, copied whole, or opened from another
// machine finishes the save its journal holds, while a journal that comes
// without its folder's files is never written from. What ties the two is
// the folder's mark, KALVFolder.DAT beside the data files, which goes
// wherever they go: a random value drawn for the folder when it has none
// (before its first journal names it) and kept from then on; every journal
// made there carries it in its header.
//   "KALVFLD1"  16 random bytes  u32 CRC of all before

std::string folderIdPath(const std::string& folder) { return folder + "/" + kFolderIdName; }

// The mark of `folder`; "" when it has none, or none whole (`damaged` then
// tells whether something is there in its place).
std::string readFolderId(const std::string& folder, bool* damaged = nullptr) {
  bool ignored = false;
  bool& broken = damaged ? *damaged : ignored;
  struct stat st {};
  broken = ::lstat(folderIdPath(folder).c_str(), &st) == 0;
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(folderIdPath(folder), O_RDONLY | O_NOFOLLOW, err, notRegular);
  if (!f.valid()) return {};
  char bytes[kFolderIdFile + 1];
  if (fileio::ReadAt(f.get(), 0, bytes, sizeof bytes) != static_cast<long long>(kFolderIdFile)) return {};
  const std::string_view all(bytes, kFolderIdFile);
  if (std::memcmp(bytes, kFolderIdMagic, sizeof kFolderIdMagic) != 0 ||
      crc32(all.substr(0, kFolderIdFile - 4)) != numberAt(all, kFolderIdFile - 4, 4))
    return {};
  broken = false;
  return std::string(all.substr(sizeof kFolderIdMagic, kFolderIdSize));
}

[[noreturn]] void journalFailure(const std::string& path, const std::string& what, FileError::Outcome outcome);

// The mark of `folder`, given to it first when it has none whole: on the
// disk, with its entry in the folder, before a journal names it. Throws
// FileError (nothing saved) when it cannot be written.
std::string ensureFolderId(const std::string& folder) {
  std::string id = readFolderId(folder);
  if (!id.empty()) return id;
  id.resize(kFolderIdSize);
  randomBytes(id.data(), id.size());
  std::string bytes(kFolderIdMagic, sizeof kFolderIdMagic);
  bytes += id;
  put(bytes, crc32(bytes), 4);
  const std::string path = folderIdPath(folder);
  auto fail = [&](const std::string& what) { journalFailure(path, what, FileError::Outcome::NothingSaved); };
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_CREAT | O_NOFOLLOW, err, notRegular);
  if (!f.valid()) fail(fileio::OpenFailureText(path, err, notRegular));
  if (!fileio::WriteAll(f.get(), path, 0, bytes.data(), bytes.size(), true))
    fail(fileio::FailureText("writing", errno));
  if (fileio::SizeOf(f.get()) != static_cast<long long>(bytes.size()) &&
      ::ftruncate(f.get(), static_cast<off_t>(bytes.size())) != 0)
    fail(fileio::FailureText("writing", errno));
  if (int e = fileio::FlushFd(f.get(), path)) fail(fileio::FailureText("flushing to the disk", e));
  if (int e = f.close()) fail(fileio::FailureText("writing", e));
  if (int e = fileio::FlushPath(folder)) fail(fileio::FailureText("flushing the folder to the disk", e));
  return id;
}

std::string encodeHeader(std::uint64_t id, const FolderTie& tie) {
  std::string h;
  h.append(kJournalMagic, sizeof kJournalMagic);
  put(h, 0, 8);  // the state and seven bytes kept free
  put(h, id, 8);
  put(h, tie.device, 8);
  put(h, tie.inode, 8);
  h += tie.folderId;
  put(h, tie.path.size(), 4);
  put(h, tie.host.size(), 4);
  h += tie.path;
  h += tie.host;
  put(h, crc32(h), 4);
  return h;
}

struct Header {
  bool whole = false;
  bool before = false;  // a journal of the version before: no folder mark
  std::size_t size = 0;
  std::uint64_t id = 0;
  bool finishing = false;
  FolderTie tie;
};

Header decodeHeader(std::string_view all) {
  Header h;
  if (all.size() < sizeof kJournalMagic) return h;
  h.before = std::memcmp(all.data(), kJournalMagicBefore, sizeof kJournalMagicBefore) == 0;
  if (!h.before && std::memcmp(all.data(), kJournalMagic, sizeof kJournalMagic) != 0) return h;
  const std::size_t fixed = h.before ? kJournalFixedBefore : kJournalFixed;
  if (all.size() < fixed) return h;
  const std::uint64_t pathLength = numberAt(all, fixed - 8, 4), hostLength = numberAt(all, fixed - 4, 4);
  if (pathLength > kLongestText || hostLength > kLongestText) return h;
  const std::size_t size = fixed + pathLength + hostLength + 4;
  if (all.size() < size) return h;
  std::string checked(all.substr(0, size - 4));
  checked[kStateAt] = 0;
  if (crc32(checked) != numberAt(all, size - 4, 4)) return h;
  h.whole = true;
  h.size = size;
  h.finishing = all[kStateAt] == 1;
  h.id = numberAt(all, 16, 8);
  h.tie.device = numberAt(all, 24, 8);
  h.tie.inode = numberAt(all, 32, 8);
  if (!h.before) h.tie.folderId.assign(all.substr(40, kFolderIdSize));
  h.tie.path.assign(all.substr(fixed, pathLength));
  h.tie.host.assign(all.substr(fixed + pathLength, hostLength));
  return h;
}

// What a record names for the operator.
struct Names {
  std::string files;                 // the data files ("TEAM.DAT, PResult.DAT")
  std::string title;                 // what the outside files are ("the backup")
  std::vector<std::string> outside;  // their paths
};

std::string encodeNames(const Names& n) {
  std::string out;
  putText(out, n.files);
  putText(out, n.title);
  put(out, n.outside.size(), 4);
  for (const std::string& p : n.outside) putText(out, p);
  return out;
}

bool decodeNames(std::string_view bytes, Names& n) {
  Reader r(bytes);
  std::uint64_t count = 0;
  if (!r.text(n.files) || !r.text(n.title) || !r.number(count, 4)) return false;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::string p;
    if (!r.text(p)) return false;
    n.outside.push_back(std::move(p));
  }
  return r.done();
}

// A record in one piece of its own size (a record may carry every data
// file), after `prefix` (the journal's header, for a new journal).
std::string encodeRecord(std::string prefix, std::uint64_t id, std::uint64_t seq, RecordKind kind,
                         const std::string& names, const std::vector<journal::FileChange>& changes,
                         std::uint64_t doneSeq) {
  std::size_t bodyLength = kind == kSave ? 4 : 8;
  if (kind == kSave)
    for (const auto& c : changes) {
      bodyLength += 4 + fs::path(c.path).filename().native().size() + 1 + 8 + 4;
      for (const auto& span : c.spans) bodyLength += 8 + 8 + span.second.size();
    }
  std::string rec = std::move(prefix);
  const std::size_t at = rec.size();
  rec.reserve(at + kRecordHeader + names.size() + bodyLength + sizeof kRecordEnd);
  rec.append(kRecordMagic, sizeof kRecordMagic);
  put(rec, id, 8);
  put(rec, seq, 8);
  put(rec, kind, 4);
  put(rec, names.size(), 4);
  put(rec, crc32(names), 4);
  put(rec, bodyLength, 8);
  put(rec, 0, 8);  // the body's checksum and the header's, below
  rec += names;
  const std::size_t bodyStart = rec.size();
  if (kind == kSave) {
    put(rec, changes.size(), 4);
    for (const auto& c : changes) {
      putText(rec, fs::path(c.path).filename().native());
      put(rec, c.remove ? 1 : 0, 1);
      put(rec, static_cast<std::uint64_t>(c.newSize), 8);
      put(rec, c.spans.size(), 4);
      for (const auto& [offset, bytes] : c.spans) {
        put(rec, static_cast<std::uint64_t>(offset), 8);
        put(rec, bytes.size(), 8);
        rec += bytes;
      }
    }
  } else {
    put(rec, doneSeq, 8);
  }
  putAt(rec, at + 44, crc32(std::string_view(rec).substr(bodyStart)));
  putAt(rec, at + 48, crc32(std::string_view(rec).substr(at, 48)));
  rec.append(kRecordEnd, sizeof kRecordEnd);
  return rec;
}

// One record read back.
struct Record {
  bool headerWhole = false;  // its header's checksum holds: its length is known
  bool named = false;        // its names are whole too
  bool whole = false;        // all of it is whole
  bool refused = false;      // whole, but it names a data file by more than a bare name
  std::uint64_t id = 0, seq = 0, doneSeq = 0;
  std::uint32_t kind = kSave;
  std::size_t size = 0;  // all of it, as its header says
  Names names;
  std::vector<journal::FileChange> changes;
};

Record decodeRecord(std::string_view all, std::size_t pos) {
  Record r;
  std::string_view rest = all.substr(pos);
  if (rest.size() < kRecordHeader || std::memcmp(rest.data(), kRecordMagic, sizeof kRecordMagic) != 0) return r;
  if (crc32(rest.substr(0, 48)) != numberAt(rest, 48, 4)) return r;
  r.id = numberAt(rest, 8, 8);
  r.seq = numberAt(rest, 16, 8);
  r.kind = static_cast<std::uint32_t>(numberAt(rest, 24, 4));
  const std::uint64_t namesLength = numberAt(rest, 28, 4), namesCrc = numberAt(rest, 32, 4);
  const std::uint64_t bodyLength = numberAt(rest, 36, 8), bodyCrc = numberAt(rest, 44, 4);
  if (bodyLength > kLongestRecord) return r;  // no record is that long: not a header after all
  r.headerWhole = true;
  r.size = kRecordHeader + static_cast<std::size_t>(namesLength + bodyLength) + sizeof kRecordEnd;
  if (rest.size() - kRecordHeader < namesLength) return r;
  std::string_view names = rest.substr(kRecordHeader, static_cast<std::size_t>(namesLength));
  if (crc32(names) != namesCrc || !decodeNames(names, r.names)) return r;
  r.named = true;
  if (rest.size() < r.size) return r;
  std::string_view body = rest.substr(kRecordHeader + namesLength, static_cast<std::size_t>(bodyLength));
  if (crc32(body) != bodyCrc || std::memcmp(rest.data() + r.size - sizeof kRecordEnd, kRecordEnd, 4) != 0) return r;
  Reader b(body);
  if (r.kind == kOutsideDone) {
    if (!b.number(r.doneSeq, 8) || !b.done()) return r;
    r.whole = true;
    return r;
  }
  std::uint64_t files = 0;
  if (r.kind != kSave || !b.number(files, 4)) return r;
  for (std::uint64_t i = 0; i < files; ++i) {
    journal::FileChange c;
    std::uint64_t kind = 0, size = 0, spans = 0;
    if (!b.text(c.path) || !b.number(kind, 1) || !b.number(size, 8) || !b.number(spans, 4) || kind > 1) return r;
    if (!bareName(c.path)) r.refused = true;
    c.remove = kind == 1;
    c.newSize = static_cast<long long>(size);
    for (std::uint64_t s = 0; s < spans; ++s) {
      std::uint64_t offset = 0, count = 0;
      std::string_view bytes;
      if (!b.number(offset, 8) || !b.number(count, 8) || !b.view(bytes, count)) return r;
      c.spans.emplace_back(static_cast<long long>(offset), bytes);
    }
    r.changes.push_back(std::move(c));
  }
  r.whole = b.done();
  return r;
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
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return "it is a folder; remove or rename that folder so that KALV can keep the journal of its saves there";
  std::string link = fileio::DanglingLinkText(path);
  if (!link.empty()) return link + "; remove the link so that KALV can keep the journal of its saves there";
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return "it is not a regular file; remove it so that KALV can keep the journal of its saves there";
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

// ---- writing a record's change to its file (recovery)

// Writes the bytes of a change and sets the file's size, through the file
// open at `fd`. Returns what failed, or "".
std::string writeSpans(int fd, const std::string& path, const journal::FileChange& c, bool seam) {
  for (const auto& [offset, bytes] : c.spans)
    if (!fileio::WriteAll(fd, path, offset, bytes.data(), bytes.size(), seam))
      return fileio::FailureText("writing", errno);
  if (fileio::SizeOf(fd) != c.newSize && ::ftruncate(fd, static_cast<off_t>(c.newSize)) != 0)
    return fileio::FailureText("writing", errno);
  return {};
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

// ---- reading a journal back

// A journal as the start reads it.
struct Parsed {
  enum class Status {
    Whole,    // every record whole
    Tail,     // the last record cut off while it was written
    Damaged,  // not to be trusted
    Foreign,  // made for another folder
  };
  Status status = Status::Whole;
  std::string problem;
  Header header;
  // Where it was made, when that is not where it is read: the folder's path
  // and the machine (else "").
  std::string madeFor, madeOn;
  bool otherFiles = false;      // Foreign: it belongs to other files than the folder's
  std::vector<Record> records;  // the whole records, in order
  Record tail;                  // the cut-off record
  std::set<std::string> named;  // the data files the readable records name (Damaged, Foreign)
  bool namesKnown = true;
};

// Whether a record (of any journal) begins at or after `from`, whole or (with
// `begun`) with a whole header at least: a record written after the one
// before it was on the disk. With `p`, the files the whole ones name are
// noted there.
bool recordFrom(std::string_view all, std::size_t from, Parsed* p, bool begun = false) {
  bool found = false;
  for (std::size_t at = all.find(std::string_view(kRecordMagic, 8), from); at != std::string_view::npos;
       at = all.find(std::string_view(kRecordMagic, 8), at + 1)) {
    Record r = decodeRecord(all, at);
    if (!r.whole && !(begun && r.headerWhole)) continue;
    found = true;
    if (!p) return true;
    if (r.whole && !r.names.files.empty()) p->named.insert(r.names.files);
  }
  return found;
}

// Whether the bytes from `pos` on are a record whose writing was cut off:
// shorter than its header says, or ending in zeros, or with a block of zeros
// where a part of its write did not reach the disk. A record that is all
// there, without such zeros, and still fails its checksum, was damaged after
// it was written.
bool cutOff(std::string_view all, std::size_t pos, const Record& r) {
  if (all.size() - pos < kRecordHeader) return true;
  if (r.headerWhole) {
    if (pos + r.size > all.size()) return true;
    if (pos + r.size < all.size()) return false;  // more was written after it
  }
  if (all.back() == '\0') return true;  // a record ends in "KEND"
  for (std::size_t block = pos / kBlock * kBlock; block < all.size(); block += kBlock) {
    const std::size_t from = std::max(block, pos), to = std::min(block + kBlock, all.size());
    const bool whole = from == block && to == block + kBlock;
    if (!whole && from != pos) continue;
    if (all.substr(from, to - from).find_first_not_of('\0') == std::string_view::npos) return true;
  }
  return false;
}

Parsed parseJournal(std::string_view all, const std::string& folder) {
  Parsed p;
  auto damaged = [&](const std::string& problem) {
    p.status = Parsed::Status::Damaged;
    p.problem = problem;
  };
  if (all.empty()) {
    p.status = Parsed::Status::Tail;  // made, and cut off before its first byte
    return p;
  }
  p.header = decodeHeader(all);
  if (!p.header.whole) {
    if (recordFrom(all, 0, &p)) damaged("its beginning is damaged");
    else p.status = Parsed::Status::Tail;
    p.namesKnown = false;
    return p;
  }
  const FolderTie here = tieOf(folder);
  if (p.header.tie.path != here.path) p.madeFor = p.header.tie.path;
  if (p.header.tie.host != here.host) p.madeOn = p.header.tie.host;
  // It belongs to the files that carry its folder's mark, wherever they are
  // now (a journal of the version before: to the folder where it was made).
  bool markDamaged = false;
  const bool ours =
      p.header.before ? sameFolder(p.header.tie, here) : readFolderId(folder, &markDamaged) == p.header.tie.folderId;
  if (markDamaged) {
    // Whose files these are cannot be told: as a damaged journal.
    damaged(std::string("the folder's mark of its files, ") + kFolderIdName + ", is damaged");
    recordFrom(all, p.header.size, &p);
    return p;
  }
  if (!ours) {
    p.status = Parsed::Status::Foreign;
    p.otherFiles = !p.header.before;
    p.problem = "it was made for another data folder";
    recordFrom(all, p.header.size, &p);
    return p;
  }
  std::size_t pos = p.header.size;
  while (pos < all.size()) {
    Record r = decodeRecord(all, pos);
    const std::uint64_t expected = p.records.size() + 1;
    if (r.whole) {
      std::string problem;
      if (r.id != p.header.id) problem = "it holds a record of another journal";
      else if (r.seq != expected) problem = "its records are out of order";
      else if (r.refused) problem = "a record in it names a file outside the data folder";
      else if (r.kind == kOutsideDone &&
               (p.records.empty() || p.records.back().kind != kSave || p.records.back().seq != r.doneSeq))
        problem = "its records are out of order";
      if (problem.empty()) {
        pos += r.size;
        p.records.push_back(std::move(r));
        continue;
      }
      damaged(problem);
    } else if (recordFrom(all, pos + 1, nullptr, true)) {
      damaged("record " + std::to_string(expected) + " in it is damaged");
    } else if (cutOff(all, pos, r)) {
      p.status = Parsed::Status::Tail;
      p.tail = std::move(r);
      return p;
    } else {
      damaged("its last record is damaged");
    }
    // Damaged: which files its readable records name.
    for (const Record& whole : p.records)
      if (!whole.names.files.empty()) p.named.insert(whole.names.files);
    if (r.named) {
      if (!r.names.files.empty()) p.named.insert(r.names.files);
    } else {
      p.namesKnown = false;
    }
    recordFrom(all, pos + 1, &p);
    return p;
  }
  return p;
}

std::string joinNames(const std::set<std::string>& lists) {
  // Each record gives its files as "A, B": every file once.
  std::set<std::string> files;
  for (const std::string& list : lists) {
    std::size_t from = 0;
    while (from <= list.size()) {
      std::size_t comma = list.find(", ", from);
      std::string one = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (!one.empty()) files.insert(one);
      if (comma == std::string::npos) break;
      from = comma + 2;
    }
  }
  std::string out;
  for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
  return out;
}

std::string journalPath(const std::string& folder) { return folder + "/" + kJournalName; }

// The first name "KALVJournal-<n>.DAT" free in `folder`.
std::string freeAsideName(const std::string& folder) {
  std::string name;
  for (int n = 1; n < 10000; ++n) {
    name = "KALVJournal-" + std::to_string(n) + ".DAT";
    struct stat st {};
    if (::lstat((folder + "/" + name).c_str(), &st) != 0 && errno == ENOENT) break;
  }
  return name;
}

}  // namespace

void SetMachineNameTest(const std::string& name) { machineNameTest() = name; }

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
  if (!bareName(fs::path(path).filename().native())) return false;
  const std::string in = fileio::FolderOf(path);
  if (in == folder) return true;
  struct stat a {
  }, b{};
  return ::stat(in.c_str(), &a) == 0 && ::stat(folder.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Mark Append(const std::string& folder, const std::vector<FileChange>& inside, const std::vector<std::string>& outside,
            const std::string& title) {
  State& s = state();
  const std::string path = journalPath(folder);
  if (!s.stopped.empty()) journalFailure(path, s.stopped, FileError::Outcome::NothingSaved);
  if (!s.path.empty() && s.path != path) CheckpointJournal();
  // The other journal could not be checkpointed; it stays for its own start.
  if (!s.path.empty() && s.path != path) s.forget();
  const bool fresh = s.path.empty();

  Names names;
  for (const auto& c : inside) names.files += (names.files.empty() ? "" : ", ") + fs::path(c.path).filename().string();
  names.title = outside.empty() ? std::string() : title;
  names.outside = outside;
  fileio::Fd f;
  std::uint64_t id = s.id;
  std::string header;
  if (fresh) {
    // The folder's mark first, on the disk before a journal names it.
    FolderTie tie = tieOf(folder);
    tie.folderId = ensureFolderId(folder);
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
    header = encodeHeader(id, tie);
  } else if (!openOwn(s, f)) {
    journalFailure(path, s.stopped, FileError::Outcome::NothingSaved);
  }
  const long long at = fresh ? 0 : s.end;                                          // where the write begins
  const long long begins = fresh ? static_cast<long long>(header.size()) : s.end;  // where the record begins
  const std::string record = encodeRecord(std::move(header), id, s.seq + 1, kSave, encodeNames(names), inside, 0);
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
  if (!s.atExit) {
    s.atExit = true;
    std::atexit([] { CheckpointJournal(); });
  }
  return {path, begins, s.seq};
}

std::string OutsideDone(const Mark& mark) {
  State& s = state();
  fileio::Fd f;
  if (!openOwn(s, f)) return s.stopped;
  const std::string record = encodeRecord({}, s.id, s.seq + 1, kOutsideDone, encodeNames({}), {}, mark.seq);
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
  if (std::string what = writeSpans(f.get(), path, c, seam); !what.empty()) return what;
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
  if (mark.start == s.first) {
    // Nothing else was in it: it goes, as the save leaves nothing behind.
    ::unlink(s.path.c_str());
    fileio::FlushPath(s.folder);
    s.forget();
  }
  return true;
}

void KeepForStart() { state().stopped = kKeptForStart; }

}  // namespace journal

void ForgetJournalOfRun() {
  State& s = state();
  s.forget();
  s.stopped.clear();
}

JournalRecovery ReplayJournal(const std::string& folder) {
  ForgetJournalOfRun();

  JournalRecovery result;
  const std::string path = journalPath(folder);
  result.journal = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return result;
    throw FileError(path, fileio::FailureText("reading", errno));
  }
  result.present = true;
  if (!S_ISREG(st.st_mode)) {
    result.kind = JournalRecovery::Kind::NotAJournal;
    const std::string link = fileio::DanglingLinkText(path);
    std::error_code ec;
    result.problem = S_ISDIR(st.st_mode) ? "it is a folder"
                     : !link.empty()     ? link
                     : S_ISLNK(st.st_mode)
                         ? "it is a link to " + fs::read_symlink(path, ec).string() + ", not a file of its own"
                         : "it is not a regular file";
    return result;
  }
  std::string all;
  {
    int err = 0;
    bool notRegular = false;
    fileio::Fd f = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!f.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    all.resize(static_cast<std::size_t>(fileio::SizeOf(f.get())));
    const long long got = fileio::ReadAt(f.get(), 0, all.data(), all.size());
    if (got < 0) throw FileError(path, fileio::FailureText("reading", errno));
    all.resize(static_cast<std::size_t>(got));
  }
  const Parsed p = parseJournal(all, folder);

  result.madeFor = p.madeFor;
  result.madeOn = p.madeOn;
  if (p.status == Parsed::Status::Damaged || p.status == Parsed::Status::Foreign) {
    result.kind = JournalRecovery::Kind::SetAside;
    result.problem = p.problem;
    result.foreign = p.status == Parsed::Status::Foreign;
    result.otherFiles = p.otherFiles;
    result.keptAs = freeAsideName(folder);
    result.names = joinNames(p.named);
    result.namesKnown = p.namesKnown;
    return result;
  }

  // The last save, and whether its files outside the data folder were done.
  const Record* last = nullptr;
  bool lastDone = false;
  for (const Record& r : p.records) {
    if (r.kind == kSave) {
      last = &r;
      lastDone = false;
    } else if (r.kind == kOutsideDone) {
      lastDone = true;
    }
  }
  auto outsideOf = [&](const Names& n) {
    result.outsideUnfinished = true;
    result.outsideTitle = n.title;
    result.outsideFiles = n.outside;
  };
  if (last && !last->names.outside.empty() && !lastDone) outsideOf(last->names);
  const bool tailIsDone = p.tail.headerWhole && p.tail.kind == kOutsideDone;
  if (p.status == Parsed::Status::Tail && !tailIsDone) {
    // The save cut off had not begun on any file: not in the data folder,
    // nor outside it.
    const bool outsideOnly = p.tail.named && p.tail.names.files.empty() && !p.tail.names.outside.empty();
    if (outsideOnly) {
      outsideOf(p.tail.names);
    } else {
      result.kind = JournalRecovery::Kind::Undone;
      result.names = p.tail.names.files;
      if (p.tail.named && !p.tail.names.outside.empty()) outsideOf(p.tail.names);
    }
  } else if (last && (p.header.finishing || [&] {
               for (const journal::FileChange& c : last->changes)
                 if (!holds(folder + "/" + c.path, c)) return true;
               return false;
             }())) {
    result.kind = JournalRecovery::Kind::Finished;
    result.names = last->names.files;
    // Said in the journal before a file is written: a start killed after its
    // last write tells again that it finished the save.
    if (!p.header.finishing) {
      int err = 0;
      bool notRegular = false;
      fileio::Fd f = fileio::OpenRegular(path, O_RDWR | O_NOFOLLOW, err, notRegular);
      const char one = 1;
      if (!f.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
      if (!fileio::WriteAll(f.get(), path, static_cast<long long>(kStateAt), &one, 1, false))
        throw FileError(path, fileio::FailureText("writing", errno));
      if (int e = fileio::FlushFd(f.get(), path)) throw FileError(path, fileio::FailureText("flushing to the disk", e));
    }
  }

  // Every whole save again, in order, into the data folder alone, each file
  // kept open from its first change to the end; then each file written is
  // flushed once, and the folder, before the journal may go.
  std::set<std::string> written;
  std::map<std::string, fileio::Fd> open;
  for (const Record& r : p.records) {
    if (r.kind != kSave) continue;
    for (const journal::FileChange& c : r.changes) {
      const std::string target = folder + "/" + c.path;
      written.insert(target);
      if (c.remove) {
        open.erase(target);
        const std::string what = journal::WriteChange(target, c, false, false);
        if (!what.empty()) throw FileError(target, what);
        continue;
      }
      auto f = open.find(target);
      if (f == open.end()) {
        int err = 0;
        bool notRegular = false;
        fileio::Fd fd = fileio::OpenRegular(target, O_RDWR | O_CREAT, err, notRegular);
        if (!fd.valid()) throw FileError(target, fileio::OpenFailureText(target, err, notRegular));
        f = open.emplace(target, std::move(fd)).first;
      }
      const std::string what = writeSpans(f->second.get(), target, c, false);
      if (!what.empty()) throw FileError(target, what);
    }
  }
  for (const std::string& target : written) {
    auto f = open.find(target);
    const int e = f != open.end() ? fileio::FlushFd(f->second.get(), target) : fileio::FlushPath(target);
    if (e != 0 && e != ENOENT) throw FileError(target, fileio::FailureText("flushing to the disk", e));
    if (f != open.end())
      if (int c = f->second.close()) throw FileError(target, fileio::FailureText("writing", c));
  }
  if (!written.empty())
    if (int e = fileio::FlushPath(folder))
      throw FileError(folder, fileio::FailureText("flushing the folder to the disk", e));
  return result;
}

void EndRecovery(const std::string& folder, const JournalRecovery& r) {
  if (!r.present) return;  // no journal: nothing to remove, nothing to flush
  const std::string path = journalPath(folder);
  switch (r.kind) {
    case JournalRecovery::Kind::NotAJournal: return;  // not KALV's to remove
    case JournalRecovery::Kind::SetAside: {
      // Kept beside the data files, never over another file.
      std::string aside = folder + "/" + r.keptAs;
      struct stat st {};
      if (::lstat(aside.c_str(), &st) == 0) aside = folder + "/" + freeAsideName(folder);
      int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
      if (moved != 0 && (errno == EINVAL || errno == ENOSYS) && ::lstat(aside.c_str(), &st) != 0)
        moved = ::rename(path.c_str(), aside.c_str());  // a file system without the safe rename
      if (moved != 0)
        throw FileError(path, fileio::FailureText("renaming it to " + fs::path(aside).filename().string(), errno));
      break;
    }
    default:
      if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError(path, fileio::FailureText("removing", errno));
      break;
  }
  fileio::FlushPath(folder);
}

JournalRecovery RecoverJournal(const std::string& folder) {
  JournalRecovery r = ReplayJournal(folder);
  EndRecovery(folder, r);
  return r;
}

}  // namespace kalv
