/*
 * Turns the journal's header and records into bytes and back, with little-endian numbers and a
 * CRC-32 over each part. The encoders build strings with Put and PutText; the decoders walk them
 * with Reader, which refuses to step past the end, and tell by flags how far the bytes held good.
 * A save's record holds the new bytes of each span plus the old ones only where they differed, and
 * FoundBy puts the two together to give back what the file held. Decoded records keep views into
 * the journal's bytes, so those must outlive them.
 */
#include "data/JournalLayout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace kalv::journal {

namespace fs = std::filesystem;

namespace {

constexpr char kJournalMagic[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '5'};
// The journals of the versions before, read so that a start after an update
// can finish their saves.
constexpr char kJournalMagic4[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '4'};
constexpr char kJournalMagic3[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '3'};
constexpr char kJournalMagic2[8] = {'K', 'A', 'L', 'V', 'J', 'N', 'L', '2'};
// The digits of the records lag behind the journal's: a journal marked 5 holds records marked 4,
// one marked 4 holds records marked 3, and those marked 3 and 2 both hold records marked 2
// (RecordMagic).
constexpr char kRecordMagic[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '4'};
constexpr char kRecordMagic3[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '3'};  // without what a save cuts off
constexpr char kRecordMagic2[8] = {'K', 'A', 'L', 'V', 'S', 'A', 'V', '2'};  // without the bytes before
constexpr char kRecordEnd[4] = {'K', 'E', 'N', 'D'};
// Checked in DecodeHeader before the checksum can be, so that a damaged length is refused instead
// of used.
constexpr std::size_t kLongestText = 4096;      // a folder's path, a host's name, a file's name
constexpr std::uint64_t kMostFiles = 1u << 16;  // far beyond the files of any data folder

// The header before its texts, by the journal's version.
std::size_t headerFixed(int version) { return version == 2 ? 48 : version == 3 ? 64 : 80; }

// Overwrites four bytes already in `out`, low byte first as Put writes them. It fills in checksums
// whose place was kept while the record was built.
void putAt(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool decodeNames(std::string_view bytes, Names& n) {
  Reader r(bytes);
  std::uint64_t count = 0;
  if (!r.text(n.files) || !r.text(n.title) || !r.number(count, 4)) return false;
  // The count is not used to reserve memory: a count too large just ends at the first text that
  // cannot be read.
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
std::vector<std::pair<std::size_t, std::size_t>> differing(const FileChange& c, std::size_t i) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  // A span with no entry in `before` has nothing to tell.
  if (i >= c.before.size()) return runs;
  const std::string_view after = c.spans[i].second, before = c.before[i];
  // A stretch's header is two numbers of four bytes, so carrying a gap of fewer than eight equal
  // bytes costs less than starting a new stretch.
  constexpr std::size_t kJoin = 8;
  // Where the two next agree, or differ, from `from` on (the end when nowhere).
  auto firstDiffering = [&](std::size_t from) {
    // Only the end of `before` bounds the comparison, so the span must write at least as many
    // bytes as `before` holds.
    return static_cast<std::size_t>(std::mismatch(before.begin() + static_cast<std::ptrdiff_t>(from), before.end(),
                                                  after.begin() + static_cast<std::ptrdiff_t>(from))
                                        .first -
                                    before.begin());
  };
  auto firstAgreeing = [&](std::size_t from) {
    while (from < before.size() && before[from] != after[from]) ++from;
    return from;
  };
  // With "abcdef" before and "abXdYf" after, j is 2 and end first 3; the next difference, at 4, is
  // one byte on, so end moves to 5. The result is the single stretch (2, 3), which holds "cde".
  for (std::size_t j = firstDiffering(0); j < before.size(); j = firstDiffering(j)) {
    std::size_t end = firstAgreeing(j + 1);
    for (std::size_t next = firstDiffering(end); next < before.size() && next - end < kJoin; next = firstDiffering(end))
      end = firstAgreeing(next + 1);
    runs.emplace_back(j, end - j);
    j = end;
  }
  return runs;
}

// The bytes a span of `length` at `offset` held before its save, in a file
// of `sizeBefore` bytes then (kNoFile: there was none).
std::uint64_t heldBefore(std::uint64_t sizeBefore, std::uint64_t offset, std::uint64_t length) {
  // A span of 30 bytes at 90 in a file of 100 found 10 bytes there. The test of the offset also
  // keeps the subtraction below from wrapping round.
  if (sizeBefore == kNoFile || offset >= sizeBefore) return 0;
  return std::min(length, sizeBefore - offset);
}

// How many bytes a change cuts off a file of `sizeBefore` bytes (kNoFile:
// there was none): those from its new size, or all for a removal.
std::uint64_t cutLength(std::uint64_t sizeBefore, bool remove, std::uint64_t newSize) {
  if (sizeBefore == kNoFile) return 0;
  // A file of 100 bytes cut to 60 loses 40, a removed one all 100, and one that grows loses none.
  const std::uint64_t kept = remove ? 0 : newSize;
  return kept < sizeBefore ? sizeBefore - kept : 0;
}

}  // namespace

// ---- encoding

std::uint32_t Crc32(std::string_view bytes) {
  // Eight bytes a step (each table the one before it moved on by a byte);
  // a journal record carries every byte a save writes.
  static const std::array<std::array<std::uint32_t, 256>, 8> tables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // The bitwise CRC-32 of one byte, low bit first, with the reflected polynomial.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    // Needs the first table complete, as each further table looks its low byte up there.
    for (std::uint32_t n = 0; n < 256; ++n)
      for (std::size_t k = 1; k < 8; ++k) t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
    return t;
  }();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  std::uint32_t c = 0xFFFFFFFFu;
  for (; end - p >= 8; p += 8) {
    // Put together byte by byte, so neither the machine's byte order nor the alignment of `p`
    // matters. The cast keeps the top byte from being shifted into an int's sign bit.
    const std::uint32_t lo = c ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    // The first of the eight bytes has seven more to pass after it and so takes table 7; the last
    // has none and takes table 0.
    c = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^ tables[4][lo >> 24] ^
        tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^ tables[0][p[7]];
  }
  // The up to seven bytes left over: 19 bytes take two steps of eight above and three here.
  for (; p != end; ++p) c = tables[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Low byte first, whatever the machine's order. `bytes` may be 8 at most, the size of the buffer,
// and higher bytes of `v` are dropped: 0x1234 in two bytes is 34 12.
void Put(std::string& out, std::uint64_t v, int bytes) {
  char little[8];
  for (int i = 0; i < bytes; ++i) little[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  out.append(little, static_cast<std::size_t>(bytes));
}

void PutText(std::string& out, std::string_view text) {
  Put(out, text.size(), 4);
  out += text;
}

bool Reader::number(std::uint64_t& v, int size) {
  // Compares with what is left instead of adding to the position, which a large size could
  // overflow. On failure neither `v` nor the position has changed; view() does the same.
  if (bytes_.size() - pos_ < static_cast<std::size_t>(size)) return false;
  v = 0;
  // Each byte goes through unsigned char, since a negative char would set all the higher bits.
  for (int i = 0; i < size; ++i)
    v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + static_cast<std::size_t>(i)])) << (8 * i);
  pos_ += static_cast<std::size_t>(size);
  return true;
}

bool Reader::view(std::string_view& s, std::uint64_t size) {
  if (bytes_.size() - pos_ < size) return false;
  // No copy: the view is good only as long as the bytes the reader was given.
  s = bytes_.substr(pos_, static_cast<std::size_t>(size));
  pos_ += static_cast<std::size_t>(size);
  return true;
}

bool Reader::text(std::string& s) {
  std::uint64_t size = 0;
  std::string_view v;
  // When the length is read but the text is cut short, the position stays past the length, so a
  // caller must give up on the whole input after a failure.
  if (!number(size, 4) || !view(v, size)) return false;
  s.assign(v);
  return true;
}

// Gives 0 when fewer than `size` bytes stand at `at`, and substr throws when `at` is past the end;
// the decoders check the length first.
std::uint64_t NumberAt(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t v = 0;
  Reader(bytes.substr(at, static_cast<std::size_t>(size))).number(v, size);
  return v;
}

bool BareName(std::string_view name) {
  // The length 3 is given because the set itself holds a zero byte, at which a plain C string
  // would end.
  return !name.empty() && name != "." && name != ".." && name != kJournalName &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---- what ties a journal to its folder

namespace {
std::string& machineNameTest() {
  static std::string name;
  return name;
}
}  // namespace

std::string MachineName() {
  // A name set by SetMachineNameTest stands in for the system's until it is set to empty again.
  if (!machineNameTest().empty()) return machineNameTest();
  // Zeroed, and its last byte kept from gethostname, so the name is terminated even when it is cut
  // short.
  char host[256] = {};
  return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

// Does not fail: when the folder cannot be looked up, device and inode keep their defaults and the
// path stays as given. The folder's value and the save id are not filled in here.
FolderTie TieOf(const std::string& folder) {
  FolderTie tie;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    tie.device = static_cast<std::uint64_t>(st.st_dev);
    tie.inode = static_cast<std::uint64_t>(st.st_ino);
  }
  char real[PATH_MAX];
  tie.path = ::realpath(folder.c_str(), real) ? std::string(real) : folder;
  tie.host = MachineName();
  return tie;
}

bool SameFolder(const FolderTie& a, const FolderTie& b) {
  // Either the path or device and inode is enough: a folder renamed on its disk keeps its inode,
  // and one put back under its old path keeps the path. Inode numbers mean nothing between
  // machines, so the host must agree in both cases.
  return a.host == b.host && (a.path == b.path || (a.device == b.device && a.inode == b.inode));
}

// ---- the header

std::string EncodeHeader(std::uint64_t id, const FolderTie& tie, const std::vector<FileSum>& files) {
  std::string h;
  h.append(kJournalMagic, sizeof kJournalMagic);
  Put(h, 0, 8);  // the state and seven bytes kept free
  Put(h, id, 8);
  Put(h, tie.device, 8);
  Put(h, tie.inode, 8);
  // An empty id is written as zeros, so the fields after it keep their fixed places. An id that is
  // given must have exactly the full length.
  h += tie.folderId.empty() ? std::string(kFolderIdSize, '\0') : tie.folderId;
  h += tie.saveId.empty() ? std::string(kSaveIdSize, '\0') : tie.saveId;
  // Both lengths end the fixed part, ahead of the texts, so DecodeHeader finds them 8 and 4 bytes
  // before its end in each version.
  Put(h, tie.path.size(), 4);
  Put(h, tie.host.size(), 4);
  h += tie.path;
  h += tie.host;
  Put(h, files.size(), 4);
  for (const FileSum& f : files) {
    PutText(h, f.name);
    Put(h, static_cast<std::uint64_t>(f.size), 8);
    Put(h, f.sum.a, 8);
    Put(h, f.sum.b, 8);
  }
  Put(h, Crc32(h), 4);
  return h;
}

// The version is set as soon as the magic is known, but the rest counts only when `whole` is set,
// after the checksum agreed.
Header DecodeHeader(std::string_view all) {
  Header h;
  if (all.size() < sizeof kJournalMagic) return h;
  for (const auto& [magic, version] :
       {std::pair{kJournalMagic, kVersion}, {kJournalMagic4, 4}, {kJournalMagic3, 3}, {kJournalMagic2, 2}})
    if (std::memcmp(all.data(), magic, sizeof kJournalMagic) == 0) h.version = version;
  if (h.version == 0) return h;
  const std::size_t fixed = headerFixed(h.version);
  if (all.size() < fixed) return h;
  const std::uint64_t pathLength = NumberAt(all, fixed - 8, 4), hostLength = NumberAt(all, fixed - 4, 4);
  if (pathLength > kLongestText || hostLength > kLongestText) return h;
  std::size_t size = fixed + pathLength + hostLength;
  if (h.version == kVersion) {
    // The data files' state: read to its end before the checksum is known.
    Reader r(all.substr(std::min(size, all.size())));
    std::uint64_t count = 0;
    if (!r.number(count, 4) || count > kMostFiles) return h;
    for (std::uint64_t i = 0; i < count; ++i) {
      FileSum f;
      std::uint64_t length = 0, bytes = 0;
      std::string_view name;
      if (!r.number(length, 4) || length > kLongestText || !r.view(name, length) || !r.number(bytes, 8) ||
          bytes > kLongestRecord || !r.number(f.sum.a, 8) || !r.number(f.sum.b, 8))
        return h;
      f.name.assign(name);
      f.size = static_cast<long long>(bytes);
      h.files.push_back(std::move(f));
    }
    size += r.at();
  }
  size += 4;
  if (all.size() < size) return h;
  std::string checked(all.substr(0, size - 4));
  // EncodeHeader took the checksum with the state at zero, so the state can be changed in place
  // without a new checksum. It must be zeroed here too, or a header marked as finishing would not
  // be whole.
  checked[kStateAt] = 0;
  if (Crc32(checked) != NumberAt(all, size - 4, 4)) {
    h.files.clear();
    return h;
  }
  h.whole = true;
  h.size = size;
  h.finishing = all[kStateAt] == 1;
  h.id = NumberAt(all, 16, 8);
  h.tie.device = NumberAt(all, 24, 8);
  h.tie.inode = NumberAt(all, 32, 8);
  if (h.version >= 3) h.tie.folderId.assign(all.substr(40, kFolderIdSize));
  if (h.version >= 4) h.tie.saveId.assign(all.substr(40 + kFolderIdSize, kSaveIdSize));
  if (h.tie.saveId.find_first_not_of('\0') == std::string::npos) h.tie.saveId.clear();
  h.tie.path.assign(all.substr(fixed, pathLength));
  h.tie.host.assign(all.substr(fixed + pathLength, hostLength));
  return h;
}

// ---- records

std::string EncodeNames(const Names& n) {
  // The order must stay that of decodeNames, which also refuses bytes left over at the end.
  std::string out;
  PutText(out, n.files);
  PutText(out, n.title);
  Put(out, n.outside.size(), 4);
  for (const std::string& p : n.outside) PutText(out, p);
  return out;
}

std::string_view RecordMagic(int version) {
  const char* magic = version == kVersion ? kRecordMagic : version == 4 ? kRecordMagic3 : kRecordMagic2;
  return std::string_view(magic, sizeof kRecordMagic);
}

std::string EncodeRecord(std::string prefix, std::uint64_t id, std::uint64_t seq, RecordKind kind,
                         const std::string& names, const std::vector<FileChange>& changes, std::uint64_t doneSeq) {
  // A save's body begins with its count of changes; another kind's is only the eight bytes of
  // `doneSeq`.
  std::size_t bodyLength = kind == kSave ? 4 : 8;
  // Change by change, span by span: where the file held other bytes.
  std::vector<std::vector<std::vector<std::pair<std::size_t, std::size_t>>>> runs;
  if (kind == kSave)
    for (const auto& c : changes) {
      // These sums must match, field for field, what is written below: the length goes into the
      // header before the body exists, and the decoder finds the record's end by it.
      bodyLength += 4 + fs::path(c.path).filename().native().size() + 1 + 8 + 8 + 4 + 8 + c.cut.size();
      runs.emplace_back();
      for (std::size_t i = 0; i < c.spans.size(); ++i) {
        runs.back().push_back(differing(c, i));
        bodyLength += 8 + 8 + c.spans[i].second.size() + 4;
        for (const auto& [from, length] : runs.back().back()) bodyLength += 4 + 4 + length;
      }
    }
  std::string rec = std::move(prefix);
  // The record starts after whatever the prefix holds, so places within it are counted from here.
  const std::size_t at = rec.size();
  rec.reserve(at + kRecordHeader + names.size() + bodyLength + sizeof kRecordEnd);
  rec.append(kRecordMagic, sizeof kRecordMagic);
  Put(rec, id, 8);
  Put(rec, seq, 8);
  Put(rec, kind, 4);
  Put(rec, names.size(), 4);
  Put(rec, Crc32(names), 4);
  Put(rec, bodyLength, 8);
  Put(rec, 0, 8);  // the body's checksum and the header's, below
  rec += names;
  const std::size_t bodyStart = rec.size();
  if (kind == kSave) {
    Put(rec, changes.size(), 4);
    for (std::size_t n = 0; n < changes.size(); ++n) {
      const FileChange& c = changes[n];
      // Only the bare name is kept; the folder is known from the journal's header.
      PutText(rec, fs::path(c.path).filename().native());
      Put(rec, c.remove ? 1 : 0, 1);
      Put(rec, static_cast<std::uint64_t>(c.newSize), 8);
      Put(rec, c.sizeBefore < 0 ? kNoFile : static_cast<std::uint64_t>(c.sizeBefore), 8);
      Put(rec, c.spans.size(), 4);
      for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const auto& [offset, bytes] = c.spans[i];
        Put(rec, static_cast<std::uint64_t>(offset), 8);
        Put(rec, bytes.size(), 8);
        rec += bytes;
        // What the file held there, where it differs from what the span writes.
        Put(rec, runs[n][i].size(), 4);
        for (const auto& [from, length] : runs[n][i]) {
          Put(rec, from, 4);
          Put(rec, length, 4);
          rec += c.before[i].substr(from, length);
        }
      }
      Put(rec, c.cut.size(), 8);
      rec += c.cut;
    }
  } else {
    Put(rec, doneSeq, 8);
  }
  // The body's checksum must come first, as it lies at 44 to 47 within the 48 bytes the header's
  // checksum covers. Both are taken before the end mark is added, which belongs to neither.
  putAt(rec, at + 44, Crc32(std::string_view(rec).substr(bodyStart)));
  putAt(rec, at + 48, Crc32(std::string_view(rec).substr(at, 48)));
  rec.append(kRecordEnd, sizeof kRecordEnd);
  return rec;
}

// Goes as far as the bytes hold good and tells it by stages: `headerWhole`, then `named`, then
// `whole`. So a record whose body was cut off can still give the names of its files. `pos` must
// not be past the end of `all`.
Record DecodeRecord(std::string_view all, std::size_t pos, int version) {
  Record r;
  std::string_view rest = all.substr(pos);
  if (rest.size() < kRecordHeader || rest.substr(0, sizeof kRecordMagic) != RecordMagic(version)) return r;
  if (Crc32(rest.substr(0, 48)) != NumberAt(rest, 48, 4)) return r;
  r.id = NumberAt(rest, 8, 8);
  r.seq = NumberAt(rest, 16, 8);
  r.kind = static_cast<std::uint32_t>(NumberAt(rest, 24, 4));
  const std::uint64_t namesLength = NumberAt(rest, 28, 4), namesCrc = NumberAt(rest, 32, 4);
  const std::uint64_t bodyLength = NumberAt(rest, 36, 8), bodyCrc = NumberAt(rest, 44, 4);
  if (bodyLength > kLongestRecord) return r;  // no record is that long: not a header after all
  r.headerWhole = true;
  r.size = kRecordHeader + static_cast<std::size_t>(namesLength + bodyLength) + sizeof kRecordEnd;
  if (rest.size() - kRecordHeader < namesLength) return r;
  std::string_view names = rest.substr(kRecordHeader, static_cast<std::size_t>(namesLength));
  if (Crc32(names) != namesCrc || !decodeNames(names, r.names)) return r;
  r.named = true;
  if (rest.size() < r.size) return r;
  std::string_view body = rest.substr(kRecordHeader + namesLength, static_cast<std::size_t>(bodyLength));
  if (Crc32(body) != bodyCrc || std::memcmp(rest.data() + r.size - sizeof kRecordEnd, kRecordEnd, 4) != 0) return r;
  Reader b(body);
  if (r.kind == kOutsideDone) {
    if (!b.number(r.doneSeq, 8) || !b.done()) return r;
    r.whole = true;
    return r;
  }
  std::uint64_t files = 0;
  if (r.kind != kSave || !b.number(files, 4)) return r;
  // Room for 16 at most, whatever count the record claims.
  r.changes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(files, 16)));
  const bool toldBefore = version >= 4, toldCut = version == kVersion;
  for (std::uint64_t i = 0; i < files; ++i) {
    FileChange c;
    std::uint64_t kind = 0, size = 0, sizeBefore = kNoFile, spans = 0;
    if (!b.text(c.path) || !b.number(kind, 1) || !b.number(size, 8) || (toldBefore && !b.number(sizeBefore, 8)) ||
        !b.number(spans, 4) || kind > 1)
      return r;
    // The mark of the files is written by the saves of versions that know it.
    if (!BareName(c.path) || (!toldBefore && c.path == kFolderIdName)) r.refused = true;
    c.remove = kind == 1;
    c.newSize = static_cast<long long>(size);
    c.sizeBefore = sizeBefore == kNoFile ? -1 : static_cast<long long>(std::min(sizeBefore, kLongestRecord));
    for (std::uint64_t s = 0; s < spans; ++s) {
      std::uint64_t offset = 0, count = 0;
      std::string_view bytes;
      if (!b.number(offset, 8) || !b.number(count, 8) || !b.view(bytes, count)) return r;
      c.spans.emplace_back(static_cast<long long>(offset), bytes);
      if (!toldBefore) continue;
      // The stretches that held other bytes, each within what the file held.
      const std::uint64_t held = heldBefore(sizeBefore, offset, count);
      const std::size_t from = b.at();
      std::uint64_t runs = 0;
      if (!b.number(runs, 4)) return r;
      for (std::uint64_t k = 0; k < runs; ++k) {
        std::uint64_t at = 0, length = 0;
        std::string_view was;
        // Both numbers were read from four bytes, so their sum cannot overflow in 64 bits.
        if (!b.number(at, 4) || !b.number(length, 4) || at + length > held || !b.view(was, length)) return r;
      }
      // Kept undecoded, count included, in the order of the spans over all changes; FoundBy reads
      // it again.
      r.differed.push_back(body.substr(from, b.at() - from));
    }
    if (toldCut) {
      std::uint64_t length = 0;
      // The length cut off follows from the sizes before and after, so a record where they
      // disagree is not whole.
      if (!b.number(length, 8) || length != cutLength(sizeBefore, c.remove, size) || !b.view(c.cut, length)) return r;
    }
    r.changes.push_back(std::move(c));
  }
  r.whole = b.done();
  r.toldBefore = toldBefore;
  r.toldCut = toldCut;
  return r;
}

std::string FoundBy(const FileChange& c, std::size_t i, std::string_view differed) {
  const auto& [offset, bytes] = c.spans[i];
  const std::uint64_t size = c.sizeBefore < 0 ? kNoFile : static_cast<std::uint64_t>(c.sizeBefore);
  // Starts from the new bytes, as far as the file reached, and lays the old stretches over them:
  // "abXdYf" with "cde" at 2 gives "abcdef" again. With no stretches the file already held what
  // the span writes.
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

// Tells a record whose writing broke off, as the last one in a journal may, from one damaged after
// it was written. Called for a record that did not decode whole; `pos` must not be past the end.
bool CutOff(std::string_view all, std::size_t pos, const Record& r) {
  if (all.size() - pos < kRecordHeader) return true;
  if (r.headerWhole) {
    // A record that ends exactly at the end of the bytes is decided by neither test and goes on to
    // the search for zeros.
    if (pos + r.size > all.size()) return true;
    if (pos + r.size < all.size()) return false;  // more was written after it
  }
  if (all.back() == '\0') return true;  // a record ends in "KEND"
  // A block all of zeros is taken as one whose bytes never arrived though the file had already
  // grown.
  for (std::size_t block = pos / kBlock * kBlock; block < all.size(); block += kBlock) {
    const std::size_t from = std::max(block, pos), to = std::min(block + kBlock, all.size());
    const bool whole = from == block && to == block + kBlock;
    // The first block is looked at from `pos` on. A later block cut short by the end can be passed
    // over: its last byte is not zero, as checked above.
    if (!whole && from != pos) continue;
    if (all.substr(from, to - from).find_first_not_of('\0') == std::string_view::npos) return true;
  }
  return false;
}

}  // namespace kalv::journal

namespace kalv {

void SetMachineNameTest(const std::string& name) { journal::machineNameTest() = name; }

}  // namespace kalv
