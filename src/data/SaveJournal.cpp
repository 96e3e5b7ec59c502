#include "data/SaveJournal.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include "data/FileIo.h"
#include "data/RecordFile.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

constexpr char kJournalMagic[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '4'};
// The journals of the versions before, read so that a start after an update
// finishes their save: tied to the folder's value alone, and to the folder's
// place alone.
constexpr char kJournalMagic3[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '3'};
constexpr char kJournalMagic2[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '2'};
constexpr char kFolderMarkMagic[8] = {'K', 'A', 'L', 'V', 'F', 'L', 'D', '2'};
constexpr char kFolderMarkMagic1[8] = {'K', 'A', 'L', 'V', 'F', 'L', 'D', '1'};  // without a save id
constexpr char kRecordMagic[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '3'};
constexpr char kRecordMagic2[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '2'};  // without the bytes before
constexpr char kRecordEnd[4] = {'K', 'E', 'N', 'D'};
constexpr int kVersion = 4;                // the journal this version writes
constexpr std::size_t kFolderIdSize = 16;  // the folder's value in its mark
constexpr std::size_t kSaveIdSize = 16;    // the id of a save
constexpr std::size_t kFolderMarkFile = sizeof kFolderMarkMagic + kFolderIdSize + kSaveIdSize + 4;
constexpr std::size_t kFolderMarkFile1 = sizeof kFolderMarkMagic1 + kFolderIdSize + 4;
constexpr std::size_t kStateAt = 8;  // the journal header's state byte
constexpr std::size_t kRecordHeader = 52;
constexpr std::size_t kLongestText = 4096;            // a folder's path or a host's name
constexpr std::uint64_t kLongestRecord = 1ull << 40;  // far beyond any save
constexpr std::uint64_t kNoFile = ~0ull;              // the size before of a file the save made
// A journal past this size is checkpointed at the end of the save.
constexpr long long kCheckpointBytes = 1 << 20;
// A write that did not reach the disk reads back as zeros in blocks of this size.
constexpr std::size_t kBlock = 512;

// The header before its texts, and the record's magic, by the journal's version.
std::size_t headerFixed(int version) { return version == 2 ? 48 : version == 3 ? 64 : 80; }
std::string_view recordMagic(int version) {
  return std::string_view(version == kVersion ? kRecordMagic : kRecordMagic2, sizeof kRecordMagic);
}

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
  std::size_t at() const { return pos_; }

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
  return !name.empty() && name != "." && name != ".." && name != kJournalName &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---- what ties a journal to its folder

struct FolderTie {
  std::uint64_t device = 0, inode = 0;
  std::string path, host;
  // The mark of the files when the journal began: the folder's value ("" in
  // a journal of version 2) and the id of their last save ("" in one of
  // version 3, or when the files had none).
  std::string folderId, saveId;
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
// KALVFolder.DAT beside the data files: the folder's value, drawn when its
// files have no mark and kept from then on (a copy of the folder takes it
// along), and the id of the last save the files hold, which every save that
// changes a data file moves on within its own record (NextFolderMark).
//   "KALVFLD2"  16 bytes: the folder's value  16 bytes: the save id  u32 CRC of all before

std::string folderIdPath(const std::string& folder) { return folder + "/" + kFolderIdName; }

struct FolderMark {
  enum class State { Missing, Damaged, Whole };
  State state = State::Missing;
  std::string value;   // the folder's value
  std::string saveId;  // the id of the last save; "" in a mark of the version before
};

FolderMark decodeFolderMark(std::string_view bytes) {
  FolderMark m;
  m.state = FolderMark::State::Damaged;
  const bool now = bytes.size() == kFolderMarkFile && std::memcmp(bytes.data(), kFolderMarkMagic, 8) == 0;
  const bool before = bytes.size() == kFolderMarkFile1 && std::memcmp(bytes.data(), kFolderMarkMagic1, 8) == 0;
  if ((!now && !before) || crc32(bytes.substr(0, bytes.size() - 4)) != numberAt(bytes, bytes.size() - 4, 4)) return m;
  m.state = FolderMark::State::Whole;
  m.value.assign(bytes.substr(8, kFolderIdSize));
  if (now) m.saveId.assign(bytes.substr(8 + kFolderIdSize, kSaveIdSize));
  if (m.saveId.find_first_not_of('\0') == std::string::npos) m.saveId.clear();
  return m;
}

std::string encodeFolderMark(const std::string& value, const std::string& saveId) {
  std::string bytes(kFolderMarkMagic, sizeof kFolderMarkMagic);
  bytes += value;
  bytes += saveId;
  put(bytes, crc32(bytes), 4);
  return bytes;
}

// The mark of the files of `folder` as it is on the disk.
FolderMark readFolderMark(const std::string& folder) {
  struct stat st {};
  if (::lstat(folderIdPath(folder).c_str(), &st) != 0) return {};
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(folderIdPath(folder), O_RDONLY | O_NOFOLLOW, err, notRegular);
  if (!f.valid()) return {FolderMark::State::Damaged, {}, {}};
  char bytes[kFolderMarkFile + 1];
  const long long got = fileio::ReadAt(f.get(), 0, bytes, sizeof bytes);
  if (got < 0) return {FolderMark::State::Damaged, {}, {}};
  return decodeFolderMark(std::string_view(bytes, static_cast<std::size_t>(got)));
}

std::string encodeHeader(std::uint64_t id, const FolderTie& tie) {
  std::string h;
  h.append(kJournalMagic, sizeof kJournalMagic);
  put(h, 0, 8);  // the state and seven bytes kept free
  put(h, id, 8);
  put(h, tie.device, 8);
  put(h, tie.inode, 8);
  h += tie.folderId.empty() ? std::string(kFolderIdSize, '\0') : tie.folderId;
  h += tie.saveId.empty() ? std::string(kSaveIdSize, '\0') : tie.saveId;
  put(h, tie.path.size(), 4);
  put(h, tie.host.size(), 4);
  h += tie.path;
  h += tie.host;
  put(h, crc32(h), 4);
  return h;
}

struct Header {
  bool whole = false;
  int version = 0;  // 4 (this version's), 3 (no save id) or 2 (no folder mark)
  std::size_t size = 0;
  std::uint64_t id = 0;
  bool finishing = false;
  FolderTie tie;
};

Header decodeHeader(std::string_view all) {
  Header h;
  if (all.size() < sizeof kJournalMagic) return h;
  for (const auto& [magic, version] : {std::pair{kJournalMagic, kVersion}, {kJournalMagic3, 3}, {kJournalMagic2, 2}})
    if (std::memcmp(all.data(), magic, sizeof kJournalMagic) == 0) h.version = version;
  if (h.version == 0) return h;
  const std::size_t fixed = headerFixed(h.version);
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
  if (h.version >= 3) h.tie.folderId.assign(all.substr(40, kFolderIdSize));
  if (h.version >= 4) h.tie.saveId.assign(all.substr(40 + kFolderIdSize, kSaveIdSize));
  if (h.tie.saveId.find_first_not_of('\0') == std::string::npos) h.tie.saveId.clear();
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

// The stretches of span `i` of a change, below the file's size before,
// where the file held other bytes than the span writes: (where in the span,
// length). Stretches a few bytes apart are joined, as each costs a header.
std::vector<std::pair<std::size_t, std::size_t>> differing(const journal::FileChange& c, std::size_t i) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  if (i >= c.before.size()) return runs;
  const std::string_view after = c.spans[i].second, before = c.before[i];
  constexpr std::size_t kJoin = 8;
  // Where the two next agree, or differ, from `from` on (the end when nowhere).
  auto firstDiffering = [&](std::size_t from) {
    return static_cast<std::size_t>(std::mismatch(before.begin() + static_cast<std::ptrdiff_t>(from), before.end(),
                                                  after.begin() + static_cast<std::ptrdiff_t>(from))
                                        .first -
                                    before.begin());
  };
  auto firstAgreeing = [&](std::size_t from) {
    while (from < before.size() && before[from] != after[from]) ++from;
    return from;
  };
  for (std::size_t j = firstDiffering(0); j < before.size(); j = firstDiffering(j)) {
    std::size_t end = firstAgreeing(j + 1);
    for (std::size_t next = firstDiffering(end); next < before.size() && next - end < kJoin; next = firstDiffering(end))
      end = firstAgreeing(next + 1);
    runs.emplace_back(j, end - j);
    j = end;
  }
  return runs;
}

// A record in one piece of its own size (a record may carry every data
// file), after `prefix` (the journal's header, for a new journal).
std::string encodeRecord(std::string prefix, std::uint64_t id, std::uint64_t seq, RecordKind kind,
                         const std::string& names, const std::vector<journal::FileChange>& changes,
                         std::uint64_t doneSeq) {
  std::size_t bodyLength = kind == kSave ? 4 : 8;
  // Change by change, span by span: where the file held other bytes.
  std::vector<std::vector<std::vector<std::pair<std::size_t, std::size_t>>>> runs;
  if (kind == kSave)
    for (const auto& c : changes) {
      bodyLength += 4 + fs::path(c.path).filename().native().size() + 1 + 8 + 8 + 4;
      runs.emplace_back();
      for (std::size_t i = 0; i < c.spans.size(); ++i) {
        runs.back().push_back(differing(c, i));
        bodyLength += 8 + 8 + c.spans[i].second.size() + 4;
        for (const auto& [from, length] : runs.back().back()) bodyLength += 4 + 4 + length;
      }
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
    for (std::size_t n = 0; n < changes.size(); ++n) {
      const journal::FileChange& c = changes[n];
      putText(rec, fs::path(c.path).filename().native());
      put(rec, c.remove ? 1 : 0, 1);
      put(rec, static_cast<std::uint64_t>(c.newSize), 8);
      put(rec, c.sizeBefore < 0 ? kNoFile : static_cast<std::uint64_t>(c.sizeBefore), 8);
      put(rec, c.spans.size(), 4);
      for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const auto& [offset, bytes] = c.spans[i];
        put(rec, static_cast<std::uint64_t>(offset), 8);
        put(rec, bytes.size(), 8);
        rec += bytes;
        // What the file held there, where it differs from what the span writes.
        put(rec, runs[n][i].size(), 4);
        for (const auto& [from, length] : runs[n][i]) {
          put(rec, from, 4);
          put(rec, length, 4);
          rec += c.before[i].substr(from, length);
        }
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
  // Change by change, span by span, one after the other: the stretches
  // where the file held other bytes before (as the layout gives them), read
  // when needed (heldOf).
  std::vector<std::string_view> differed;
  bool toldBefore = false;  // it tells what the files held before it (this version's)
};

// The bytes a span of `length` at `offset` held before its save, in a file
// of `sizeBefore` bytes then (kNoFile: there was none).
std::uint64_t heldBefore(std::uint64_t sizeBefore, std::uint64_t offset, std::uint64_t length) {
  if (sizeBefore == kNoFile || offset >= sizeBefore) return 0;
  return std::min(length, sizeBefore - offset);
}

Record decodeRecord(std::string_view all, std::size_t pos, int version) {
  Record r;
  std::string_view rest = all.substr(pos);
  if (rest.size() < kRecordHeader || rest.substr(0, sizeof kRecordMagic) != recordMagic(version)) return r;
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
  r.changes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(files, 16)));
  for (std::uint64_t i = 0; i < files; ++i) {
    journal::FileChange c;
    std::uint64_t kind = 0, size = 0, sizeBefore = kNoFile, spans = 0;
    const bool now = version == kVersion;
    if (!b.text(c.path) || !b.number(kind, 1) || !b.number(size, 8) || (now && !b.number(sizeBefore, 8)) ||
        !b.number(spans, 4) || kind > 1)
      return r;
    // The mark of the files is written by the saves of this version alone.
    if (!bareName(c.path) || (!now && c.path == kFolderIdName)) r.refused = true;
    c.remove = kind == 1;
    c.newSize = static_cast<long long>(size);
    c.sizeBefore = sizeBefore == kNoFile || !now ? -1 : static_cast<long long>(std::min(sizeBefore, kLongestRecord));
    for (std::uint64_t s = 0; s < spans; ++s) {
      std::uint64_t offset = 0, count = 0;
      std::string_view bytes;
      if (!b.number(offset, 8) || !b.number(count, 8) || !b.view(bytes, count)) return r;
      c.spans.emplace_back(static_cast<long long>(offset), bytes);
      if (!now) continue;
      // The stretches that held other bytes, each within what the file held.
      const std::uint64_t held = heldBefore(sizeBefore, offset, count);
      const std::size_t from = b.at();
      std::uint64_t runs = 0;
      if (!b.number(runs, 4)) return r;
      for (std::uint64_t k = 0; k < runs; ++k) {
        std::uint64_t at = 0, length = 0;
        std::string_view was;
        if (!b.number(at, 4) || !b.number(length, 4) || at + length > held || !b.view(was, length)) return r;
      }
      r.differed.push_back(body.substr(from, b.at() - from));
    }
    r.changes.push_back(std::move(c));
  }
  r.whole = b.done();
  r.toldBefore = version == kVersion;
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

// ---- what a folder's files hold of a journal's saves

// What a data file holds of the saves of a journal that name it.
struct Held {
  bool known = true;      // the journal tells what the file held before its saves
  bool explained = true;  // every byte its saves write holds what one found there or wrote there
  bool some = false;      // some such byte holds what a save wrote there, and not what the first found there
  bool whole = true;      // every such byte holds what the last save that wrote it wrote, at the last size
};

// What span `i` of change `c` (of a record read back, `differed` its
// stretches that held other bytes) found in the file: the bytes below the
// file's size then.
std::string foundBy(const journal::FileChange& c, std::size_t i, std::string_view differed) {
  const auto& [offset, bytes] = c.spans[i];
  const std::uint64_t size = c.sizeBefore < 0 ? kNoFile : static_cast<std::uint64_t>(c.sizeBefore);
  std::string found(
      bytes.substr(0, static_cast<std::size_t>(heldBefore(size, static_cast<std::uint64_t>(offset), bytes.size()))));
  Reader r(differed);
  std::uint64_t runs = 0, at = 0, length = 0;
  std::string_view was;
  r.number(runs, 4);
  for (std::uint64_t k = 0; k < runs && r.number(at, 4) && r.number(length, 4) && r.view(was, length); ++k)
    found.replace(static_cast<std::size_t>(at), was.size(), was);
  return found;
}

// The data files of the whole saves `records` of a journal (its mark
// aside), and what each of them in `folder` holds of those saves.
std::map<std::string, Held> heldOf(const std::vector<Record>& records, const std::string& folder) {
  struct Change {
    const journal::FileChange* change;
    const std::string_view* differed;  // span by span; null: the journal does not tell what it found
  };
  std::map<std::string, std::vector<Change>> byFile;
  for (const Record& r : records)
    if (r.kind == kSave) {
      std::size_t spans = 0;  // of the changes before
      for (const journal::FileChange& c : r.changes) {
        if (c.path != kFolderIdName) byFile[c.path].push_back({&c, r.toldBefore ? r.differed.data() + spans : nullptr});
        spans += c.spans.size();
      }
    }
  std::map<std::string, Held> held;
  for (const auto& [name, changes] : byFile) {
    Held& h = held[name];
    const std::string path = folder + "/" + name;
    // The file as it is (none: no byte there).
    std::string now;
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (there) {
      int err = 0;
      bool notRegular = false;
      fileio::Fd f = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
      now.resize(f.valid() ? static_cast<std::size_t>(fileio::SizeOf(f.get())) : 0);
      if (!f.valid() || fileio::ReadAt(f.get(), 0, now.data(), now.size()) != static_cast<long long>(now.size())) {
        h.explained = h.whole = false;  // something else in its place
        continue;
      }
    }
    // The stretches its saves write, each span within one of them.
    std::vector<std::pair<long long, long long>> spans;
    for (const Change& c : changes) {
      if (c.change->remove) continue;
      if (!c.differed && !c.change->spans.empty()) h.known = false;
      for (const auto& [offset, bytes] : c.change->spans) {
        if (offset < 0 || offset > static_cast<long long>(kLongestRecord)) h.known = false;  // no file is that long
        if (h.known) spans.emplace_back(offset, offset + static_cast<long long>(bytes.size()));
      }
    }
    if (!h.known) {
      h.explained = h.whole = false;
      continue;
    }
    std::sort(spans.begin(), spans.end());
    // Per byte: written by a save of the journal; holds what the first save
    // writing it found; what any save found; what any save wrote; what the
    // last save writing it wrote.
    enum : unsigned char { kSeen = 1, kFirstBefore = 2, kSomeBefore = 4, kSomeAfter = 8, kLastAfter = 16 };
    std::map<long long, std::vector<unsigned char>> stretches;
    for (std::size_t i = 0; i < spans.size();) {
      const long long from = spans[i].first;
      long long to = spans[i].second;
      for (++i; i < spans.size() && spans[i].first <= to; ++i) to = std::max(to, spans[i].second);
      stretches.emplace(from, std::vector<unsigned char>(static_cast<std::size_t>(to - from), 0));
    }
    for (const Change& c : changes) {
      if (c.change->remove) continue;
      for (std::size_t i = 0; i < c.change->spans.size(); ++i) {
        const auto& [offset, bytes] = c.change->spans[i];
        const std::string before = foundBy(*c.change, i, c.differed[i]);
        auto stretch = std::prev(stretches.upper_bound(offset));
        unsigned char* flags = stretch->second.data() + (offset - stretch->first);
        for (std::size_t j = 0; j < bytes.size(); ++j) {
          const long long at = offset + static_cast<long long>(j);
          const bool present = at >= 0 && at < static_cast<long long>(now.size());
          const char byte = present ? now[static_cast<std::size_t>(at)] : '\0';
          // Past the size before, the file held nothing: the byte is not
          // there, or reads as zero where the size reached the disk alone.
          const bool wasThere = j < before.size() ? present && byte == before[j] : !present || byte == '\0';
          const bool written = present && byte == bytes[j];
          unsigned char& b = flags[j];
          if (!(b & kSeen)) b |= kSeen | (wasThere ? kFirstBefore : 0);
          if (wasThere) b |= kSomeBefore;
          if (written) b |= kSomeAfter;
          b = static_cast<unsigned char>(written ? b | kLastAfter : b & ~kLastAfter);
        }
      }
    }
    for (const auto& [from, flags] : stretches)
      for (unsigned char b : flags) {
        if (!(b & kSeen)) continue;
        if (!(b & (kSomeBefore | kSomeAfter))) h.explained = false;
        if (!(b & kFirstBefore) && (b & kSomeAfter)) h.some = true;
        if (!(b & kLastAfter)) h.whole = false;
      }
    const journal::FileChange& last = *changes.back().change;
    if (last.remove ? there : !there || static_cast<long long>(now.size()) != last.newSize) h.whole = false;
    if (h.whole) h.some = true;
  }
  return held;
}

// ---- reading a journal back

// A journal as the start reads it.
struct Parsed {
  enum class Status {
    Whole,    // every record whole
    Tail,     // the last record cut off while it was written
    Damaged,  // not to be trusted
    Foreign,  // made on other files, or on these in another state
  };
  Status status = Status::Whole;
  std::string problem;
  Header header;
  // Where it was made, when that is not where it is read: the folder's path
  // and the machine (else "").
  std::string madeFor, madeOn;
  JournalRecovery::Foreign foreign = JournalRecovery::Foreign::No;  // Foreign: whose files it is
  std::string markLacking;      // the files taken as its own by what they hold: their mark was this
  std::vector<Record> records;  // the whole records, in order
  Record tail;                  // the cut-off record
  std::set<std::string> named;  // the data files the readable records name (Damaged, Foreign)
  bool namesKnown = true;
  std::map<std::string, Held> held;  // Foreign: what the files here hold of its saves
  bool heldKnown = false;
};

// Whether a record (of a journal of `version`, or 0: of any) begins at or
// after `from`, whole or (with `begun`) with a whole header at least: a
// record written after the one before it was on the disk. With `p`, the
// files the whole ones name are noted there.
bool recordFrom(std::string_view all, std::size_t from, int version, Parsed* p, bool begun = false) {
  bool found = false;
  for (int v : {kVersion, 3}) {
    if (version != 0 && recordMagic(version) != recordMagic(v)) continue;
    for (std::size_t at = all.find(recordMagic(v), from); at != std::string_view::npos;
         at = all.find(recordMagic(v), at + 1)) {
      Record r = decodeRecord(all, at, v);
      if (!r.whole && !(begun && r.headerWhole)) continue;
      found = true;
      if (!p) return true;
      if (r.whole && !r.names.files.empty()) p->named.insert(r.names.files);
    }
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

// Whether the mark `mark` (whole, with a save id) is one a journal of this
// version may find on its files: the one they carried when it began, or
// the one a whole save of it gives them; `value` tells whether the
// journal's marks have its folder's value.
bool markOf(const Parsed& p, const FolderMark& mark, bool& value) {
  value = mark.value == p.header.tie.folderId;
  if (value && mark.saveId == p.header.tie.saveId) return true;
  const std::string bytes = encodeFolderMark(mark.value, mark.saveId);
  for (const Record& r : p.records)
    for (const journal::FileChange& c : r.changes) {
      if (c.path != kFolderIdName || c.remove || c.spans.size() != 1 || c.spans[0].first != 0) continue;
      const std::string_view given = c.spans[0].second;
      if (given == bytes) return value = true;
      value = value || (given.size() == bytes.size() && given.substr(8, kFolderIdSize) == mark.value);
    }
  return false;
}

// Whether the journal belongs to the files of `folder` (SaveJournal.h:
// "Which files a journal belongs to"); when not, p.foreign says whose they
// are. `recordsWhole`: its records read without damage.
bool belongs(Parsed& p, const std::string& folder, const FolderTie& here, bool recordsWhole) {
  using Foreign = JournalRecovery::Foreign;
  if (p.header.version == 2) {
    if (sameFolder(p.header.tie, here)) return true;
    p.foreign = Foreign::OtherFolder;
    return false;
  }
  const FolderMark mark = readFolderMark(folder);
  const bool whole = mark.state == FolderMark::State::Whole;
  if (p.header.version == 3) {
    // The version before: the files with the folder's value are its own.
    if (whole && mark.value == p.header.tie.folderId) return true;
    p.foreign = whole ? Foreign::OtherFiles : Foreign::Unmarked;
    return false;
  }
  bool sameValue = whole && mark.value == p.header.tie.folderId;
  if (whole && !mark.saveId.empty() && markOf(p, mark, sameValue)) return true;
  // The mark does not tie the files to the journal. How it differs from
  // what the journal began from ("" where it does not: the files had no
  // mark naming a save, and the first save, which gives them one, was cut
  // off before its mark reached the disk).
  const bool beganWithId = !p.header.tie.saveId.empty();
  std::string lacking;
  if (whole && !sameValue) lacking = "another tournament's";
  else if (whole && !mark.saveId.empty()) lacking = "another save's";
  else if (beganWithId)
    lacking = mark.state == FolderMark::State::Missing   ? "missing"
              : mark.state == FolderMark::State::Damaged ? "damaged"
                                                         : "without a save id";
  p.foreign = lacking == "another tournament's" ? Foreign::OtherFiles
              : lacking == "another save's"     ? Foreign::OtherState
                                                : Foreign::Unmarked;
  // In a folder that is not the one the journal names, a mark that differs
  // is evidence that the files went on without it (or cannot tell a copy
  // that went its own way from them).
  if (!recordsWhole || (!lacking.empty() && !sameFolder(p.header.tie, here))) return false;
  // Else the files are its own while they hold nothing but what its saves
  // found or wrote.
  p.held = heldOf(p.records, folder);
  p.heldKnown = true;
  p.markLacking = lacking;
  for (const auto& [name, h] : p.held)
    if (!h.explained) {
      p.foreign = Foreign::ChangedSince;
      return false;
    }
  p.foreign = Foreign::No;
  return true;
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
    if (recordFrom(all, 0, 0, &p)) damaged("its beginning is damaged");
    else p.status = Parsed::Status::Tail;
    p.namesKnown = false;
    return p;
  }
  const int version = p.header.version;
  const FolderTie here = tieOf(folder);
  if (p.header.tie.path != here.path) p.madeFor = p.header.tie.path;
  if (p.header.tie.host != here.host) p.madeOn = p.header.tie.host;
  if (version == 3 && readFolderMark(folder).state == FolderMark::State::Damaged) {
    // Whose files these are cannot be told: as a damaged journal.
    damaged(std::string("the folder's mark of its files, ") + kFolderIdName + ", is damaged");
    recordFrom(all, p.header.size, version, &p);
    return p;
  }

  // Its records, up to the first that is not whole.
  std::size_t pos = p.header.size;
  Record stop;  // the record it stopped at
  while (pos < all.size()) {
    Record r = decodeRecord(all, pos, version);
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
    } else if (recordFrom(all, pos + 1, version, nullptr, true)) {
      damaged("record " + std::to_string(expected) + " in it is damaged");
    } else if (cutOff(all, pos, r)) {
      p.status = Parsed::Status::Tail;
    } else {
      damaged("its last record is damaged");
    }
    stop = std::move(r);
    break;
  }

  const bool recordsWhole = p.status != Parsed::Status::Damaged;
  if (!belongs(p, folder, here, recordsWhole)) {
    const bool markOfIt = p.foreign == JournalRecovery::Foreign::OtherState;
    if (p.status == Parsed::Status::Damaged && (markOfIt || p.foreign == JournalRecovery::Foreign::Unmarked)) {
      // A damaged journal that may well be these files' own: as damaged.
      p.foreign = JournalRecovery::Foreign::No;
    } else {
      p.status = Parsed::Status::Foreign;
      p.problem = "it was made for another data folder";
      p.named.clear();
      recordFrom(all, p.header.size, version, &p);
      if (version == kVersion && recordsWhole && !p.heldKnown) {
        p.held = heldOf(p.records, folder);
        p.heldKnown = true;
      }
      return p;
    }
  }
  if (p.status == Parsed::Status::Tail) {
    p.tail = std::move(stop);
  } else if (p.status == Parsed::Status::Damaged) {
    // Which files its readable records name.
    for (const Record& whole : p.records)
      if (!whole.names.files.empty()) p.named.insert(whole.names.files);
    if (stop.named) {
      if (!stop.names.files.empty()) p.named.insert(stop.names.files);
    } else {
      p.namesKnown = false;
    }
    recordFrom(all, pos + 1, version, &p);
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

std::string NextFolderMark(const std::string& folder, const std::vector<FileChange>& inside, std::string& current) {
  const State& s = state();
  const bool known = !s.folderMark.empty() && s.path == journalPath(folder);
  current = known ? s.folderMark : std::string();
  const FolderMark now = known ? decodeFolderMark(s.folderMark) : readFolderMark(folder);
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
    putText(fixed, fs::path(c.path).filename().native());
    put(fixed, c.remove ? 1 : 0, 1);
    put(fixed, static_cast<std::uint64_t>(c.newSize), 8);
    put(fixed, c.spans.size(), 4);
    hash.addData(QByteArrayView(fixed.data(), static_cast<qsizetype>(fixed.size())));
    fixed.clear();
    for (const auto& [offset, bytes] : c.spans) {
      put(fixed, static_cast<std::uint64_t>(offset), 8);
      put(fixed, bytes.size(), 8);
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
  return encodeFolderMark(value, id);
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
    FolderTie tie = tieOf(folder);
    const FolderMark found = readFolderMark(folder);
    const FolderMark given =
        markChange && markChange->spans.size() == 1 ? decodeFolderMark(markChange->spans[0].second) : FolderMark();
    if (found.state == FolderMark::State::Whole) {
      tie.folderId = found.value;
      tie.saveId = found.saveId;
    }
    if (given.state == FolderMark::State::Whole && given.value != tie.folderId) {
      tie.folderId = given.value;  // drawn by this save: the files had none
      tie.saveId.clear();
    }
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
  const std::string markBefore = s.folderMark;
  if (markChange && markChange->spans.size() == 1) s.folderMark.assign(markChange->spans[0].second);
  if (!s.atExit) {
    s.atExit = true;
    std::atexit([] { CheckpointJournal(); });
  }
  return {path, begins, s.seq, markBefore};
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
  s.folderMark = mark.folderMark;  // the files were put back, their mark with them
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
  if (::lstat(path.c_str(), &st) == 0) result.present = true;
  else if (errno != ENOENT) throw FileError(path, fileio::FailureText("reading", errno));
  if (result.present) {
    result.problem = fileio::NotAFileOfItsOwnText(path);
    if (!result.problem.empty()) {
      result.kind = JournalRecovery::Kind::NotAJournal;
      return result;
    }
  }
  // Something else in the place of the files' mark (a folder, a link): no
  // save can give them their mark, nor can the start; nothing is written
  // until it is gone.
  result.problem = fileio::NotAFileOfItsOwnText(folderIdPath(folder));
  if (!result.problem.empty()) {
    result.kind = JournalRecovery::Kind::Blocked;
    result.blocked = folderIdPath(folder);
    return result;
  }
  if (!result.present) return result;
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
  result.markLacking = p.markLacking;
  if (p.status == Parsed::Status::Damaged || p.status == Parsed::Status::Foreign) {
    result.kind = JournalRecovery::Kind::SetAside;
    result.problem = p.problem;
    result.foreign = p.status == Parsed::Status::Foreign ? p.foreign : JournalRecovery::Foreign::No;
    result.keptAs = freeAsideName(folder);
    result.names = joinNames(p.named);
    result.namesKnown = p.namesKnown;
    if (result.foreign != JournalRecovery::Foreign::No && p.heldKnown) {
      result.filesKnown = true;
      for (const auto& [name, h] : p.held) {
        if (!h.known) result.filesKnown = false;
        if (!h.explained) result.otherBytes = true;
        using Holds = JournalRecovery::Holds;
        result.files.push_back({name, h.whole ? Holds::All : h.some ? Holds::Part : Holds::None});
      }
    }
    return result;
  }

  // Something else (a folder) where a save of it writes a data file: nothing
  // is written, not even the journal's state, until it is gone.
  std::vector<std::string_view> looked;  // a few names, again in every record
  for (const Record& r : p.records)
    for (const journal::FileChange& c : r.changes) {
      if (std::find(looked.begin(), looked.end(), c.path) != looked.end()) continue;
      looked.push_back(c.path);
      const std::string target = folder + "/" + c.path;
      struct stat at {};
      if (::stat(target.c_str(), &at) != 0 || S_ISREG(at.st_mode)) continue;
      result.kind = JournalRecovery::Kind::Blocked;
      result.problem = S_ISDIR(at.st_mode) ? "it is a folder" : "it is not a regular file";
      result.blocked = target;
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
               // The mark aside: it moves on with the files, and tells nothing
               // of whether they hold the save.
               for (const journal::FileChange& c : last->changes)
                 if (c.path != kFolderIdName && !holds(folder + "/" + c.path, c)) return true;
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
  // The files' mark is written whole by every save: the last one alone counts.
  const journal::FileChange* lastMark = nullptr;
  for (const Record& r : p.records)
    for (const journal::FileChange& c : r.changes)
      if (c.path == kFolderIdName) lastMark = &c;
  const bool markWhole = lastMark && !lastMark->remove && lastMark->spans.size() == 1 &&
                         lastMark->spans[0].first == 0 &&
                         static_cast<long long>(lastMark->spans[0].second.size()) == lastMark->newSize;
  std::set<std::string> written;
  std::map<std::string, fileio::Fd> open;
  for (const Record& r : p.records) {
    if (r.kind != kSave) continue;
    for (const journal::FileChange& c : r.changes) {
      if (markWhole && c.path == kFolderIdName && &c != lastMark) continue;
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
    case JournalRecovery::Kind::Blocked: return;      // the journal waits for a start that can write it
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
