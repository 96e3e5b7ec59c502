#include "data/FolderState.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

#include "data/FileIo.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::journal {

namespace {

// The sum's arithmetic: modulo the prime 2^61 - 1, the file taken as words
// of 7 bytes (below the prime), word k weighted by x^k for two values x.
__extension__ typedef unsigned __int128 Wide;
constexpr std::uint64_t kPrime = (1ull << 61) - 1;
constexpr std::uint64_t kWeightA = 0x1A2B3C4D5E6F7081ull, kWeightB = 0x0F1E2D3C4B5A6978ull;
constexpr std::size_t kWordBytes = 7;

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
  const Wide z = static_cast<Wide>(a) * b;
  const std::uint64_t r = (static_cast<std::uint64_t>(z) & kPrime) + static_cast<std::uint64_t>(z >> 61);
  return r >= kPrime ? r - kPrime : r;
}

std::uint64_t plus(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t r = a + b;
  return r >= kPrime ? r - kPrime : r;
}

// The bare name of a path.
std::string_view baseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::uint64_t power(std::uint64_t x, std::uint64_t e) {
  std::uint64_t r = 1;
  for (; e; e >>= 1, x = times(x, x))
    if (e & 1) r = times(r, x);
  return r;
}

// Word k of `bytes` (zeros past its end).
std::uint64_t wordAt(std::string_view bytes, std::size_t k) {
  const std::size_t from = k * kWordBytes;
  std::uint64_t w = 0;
  if (from + 8 <= bytes.size()) {
    std::memcpy(&w, bytes.data() + from, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w & ((1ull << 56) - 1);
  }
  for (std::size_t j = 0; j < kWordBytes && from + j < bytes.size(); ++j)
    w |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[from + j])) << (8 * j);
  return w;
}

// Reads the whole file open at `fd` (of `path`) into the start of `buffer`,
// made longer where it is shorter; the bytes read. Throws FileError when that
// fails.
std::string_view readWholeInto(int fd, const std::string& path, std::string& buffer) {
  const auto size = static_cast<std::size_t>(fileio::SizeOf(fd));
  if (buffer.size() < size) buffer.resize(size);
  const long long got = fileio::ReadAt(fd, 0, buffer.data(), size);
  if (got < 0) throw FileError(path, fileio::FailureText("reading", errno));
  return std::string_view(buffer.data(), static_cast<std::size_t>(got));
}

// Reads the whole file open at `fd` (of `path`); throws FileError when that fails.
std::string readWhole(int fd, const std::string& path) {
  std::string bytes;
  bytes.resize(readWholeInto(fd, path, bytes).size());
  return bytes;
}

long long nanos(const struct timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

}  // namespace

bool KnownState::sameRecord(const Known& k, const struct stat& st) {
  return k.device == st.st_dev && k.inode == st.st_ino && k.size == static_cast<long long>(st.st_size) &&
         k.mtime == nanos(st.st_mtim) && k.ctime == nanos(st.st_ctim);
}

void KnownState::record(Known& k, const struct stat& st) {
  k.device = st.st_dev;
  k.inode = st.st_ino;
  k.mtime = nanos(st.st_mtim);
  k.ctime = nanos(st.st_ctim);
}

// ---- sums

Sum SumOf(std::string_view bytes) {
  // Word by word from the last, each step written out: the whole of every
  // data file is summed at a start.
  std::uint64_t a = 0, b = 0;
  const std::size_t words = (bytes.size() + kWordBytes - 1) / kWordBytes;
  const std::size_t whole =
      bytes.size() >= 8 ? (bytes.size() - 8) / kWordBytes + 1 : 0;  // words read 8 bytes at a time
  for (std::size_t k = words; k-- > 0;) {
    std::uint64_t w = 0;
    if (k < whole) {
      std::memcpy(&w, bytes.data() + k * kWordBytes, 8);
      if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
      w &= (1ull << 56) - 1;
    } else {
      w = wordAt(bytes, k);
    }
    const Wide za = static_cast<Wide>(a) * kWeightA, zb = static_cast<Wide>(b) * kWeightB;
    a = (static_cast<std::uint64_t>(za) & kPrime) + static_cast<std::uint64_t>(za >> 61) + w;
    b = (static_cast<std::uint64_t>(zb) & kPrime) + static_cast<std::uint64_t>(zb >> 61) + w;
    // Below 2^61 + 2^61 + 2^56: twice the prime at most.
    a = a >= kPrime ? a - kPrime : a;
    a = a >= kPrime ? a - kPrime : a;
    b = b >= kPrime ? b - kPrime : b;
    b = b >= kPrime ? b - kPrime : b;
  }
  return {a, b};
}

namespace {

// The 8 bytes at `p` as a number (the first the lowest).
std::uint64_t eight(const unsigned char* p) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// The first place from `i` on (`size` at most) where `s` does not repeat
// what it held 7 bytes before (i >= 7).
std::size_t repeatsTo(const unsigned char* s, std::size_t size, std::size_t i) {
  while (i + 8 <= size && eight(s + i) == eight(s + i - 7)) i += 8;
  while (i < size && s[i] == s[i - 7]) ++i;
  return i;
}

// A write of `now` over `was` (each from the same place of a file, zeros
// past its end), seen word by word: how each word of the file moves.
class Moves {
 public:
  Moves(std::uint64_t at, std::string_view was, std::string_view now)
      : at_(at),
        was_(reinterpret_cast<const unsigned char*>(was.data())),
        now_(reinterpret_cast<const unsigned char*>(now.data())),
        wasSize_(was.size()),
        nowSize_(now.size()),
        last_((at + std::max(was.size(), now.size()) - 1) / kWordBytes) {}
  std::uint64_t last() const { return last_; }
  // How word k moves (each word is below the prime).
  std::uint64_t of(std::uint64_t k) const {
    const std::uint64_t added = word(now_, nowSize_, k), taken = word(was_, wasSize_, k);
    return added >= taken ? added - taken : added + kPrime - taken;
  }
  // The first word from k on that moves (past the last: none).
  std::uint64_t next(std::uint64_t k) const {
    std::size_t i = k * kWordBytes > at_ ? static_cast<std::size_t>(k * kWordBytes - at_) : 0;
    const std::size_t common = std::min(wasSize_, nowSize_), longest = std::max(wasSize_, nowSize_);
    while (i + 8 <= common && eight(now_ + i) == eight(was_ + i)) i += 8;
    while (i < common && now_[i] == was_[i]) ++i;
    if (i >= common) {
      // Past the shorter, a byte moves where the longer holds one but zero.
      const unsigned char* longer = nowSize_ > wasSize_ ? now_ : was_;
      while (i + 8 <= longest && eight(longer + i) == 0) i += 8;
      while (i < longest && longer[i] == 0) ++i;
    }
    return i < longest ? (at_ + i) / kWordBytes : last_ + 1;
  }
  // How many words from k (at least one) move as word k does, where both
  // texts repeat every 7 bytes (a run of blank records, over nothing or
  // over other blanks).
  std::uint64_t alike(std::uint64_t k) const {
    if (k * kWordBytes < at_) return 1;
    const std::size_t from = static_cast<std::size_t>(k * kWordBytes - at_);
    std::size_t i = from + kWordBytes;
    if (from < wasSize_) {
      // Both repeat, up to where `was` ends (it stops repeating there).
      const std::size_t limit = std::min(nowSize_, wasSize_);
      while (i + 8 <= limit && eight(now_ + i) == eight(now_ + i - 7) && eight(was_ + i) == eight(was_ + i - 7)) i += 8;
      while (i < limit && now_[i] == now_[i - 7] && was_[i] == was_[i - 7]) ++i;
    } else {
      i = repeatsTo(now_, nowSize_, i);  // nothing was there: zeros repeat
    }
    return std::max<std::uint64_t>(1, (i - from) / kWordBytes);
  }

 private:
  // Word k as `s` leaves it, zeros outside it: the other bytes of the word
  // are the same before and after, and drop out of how it moves.
  std::uint64_t word(const unsigned char* s, std::size_t size, std::uint64_t k) const {
    const long long from = static_cast<long long>(k * kWordBytes) - static_cast<long long>(at_);
    const auto n = static_cast<long long>(size);
    if (from >= 0 && from + 8 <= n) return eight(s + from) & ((1ull << 56) - 1);
    if (from >= n || from + static_cast<long long>(kWordBytes) <= 0) return 0;
    std::uint64_t w = 0;
    for (long long j = std::max(0LL, -from); j < static_cast<long long>(kWordBytes) && from + j < n; ++j)
      w |= static_cast<std::uint64_t>(s[from + j]) << (8 * j);
    return w;
  }
  std::uint64_t at_;
  const unsigned char *was_, *now_;
  std::size_t wasSize_, nowSize_;
  std::uint64_t last_;
};

// One lane of the sum: its weight x, 1/x, 1/(1/x - 1), and the first powers
// of 1/x (the gaps between the words a save moves are short), all modulo
// the prime.
struct Lane {
  std::uint64_t x, back, run;
  std::array<std::uint64_t, 64> backs{};
  explicit Lane(std::uint64_t weight) : x(weight), back(power(weight, kPrime - 2)), run(power(back - 1, kPrime - 2)) {
    backs[0] = 1;
    for (std::size_t i = 1; i < backs.size(); ++i) backs[i] = times(backs[i - 1], back);
  }
  // (1/x)^e.
  std::uint64_t backTo(std::uint64_t e) const { return e < backs.size() ? backs[e] : power(back, e); }
};

}  // namespace

void MoveSum(Sum& sum, long long offset, std::string_view was, std::string_view now) {
  if (std::max(was.size(), now.size()) == 0 || offset < 0) return;
  static const Lane laneA(kWeightA), laneB(kWeightB);
  const Moves moves(static_cast<std::uint64_t>(offset), was, now);
  // The words that move, summed from the first to the last with 1/x
  // (Horner's rule: one product a word and lane; the words between that
  // move by nothing, a power of 1/x), then weighed with x to the power of
  // the last. A run of words that move alike is taken at once: after `len`
  // of them the sum holds g y^len + d (y^len - 1) / (y - 1), y being 1/x.
  std::uint64_t end = moves.next(0);
  if (end > moves.last()) return;
  std::uint64_t a = 0, b = 0;  // `end`: one past the last word summed
  auto of = [&](std::uint64_t k) { return k <= moves.last() ? moves.of(k) : 0; };
  std::uint64_t d = moves.of(end);  // how word `end` moves: never by nothing
  for (;;) {
    std::uint64_t len = 1, following = of(end + 1);
    if (following == d) {
      len = moves.alike(end);
      if (len > 1) following = of(end + len);
    }
    if (len == 1) {
      a = plus(times(a, laneA.back), d);
      b = plus(times(b, laneB.back), d);
    } else {
      // (A power of 1/x is never 0.)
      const std::uint64_t ya = laneA.backTo(len), yb = laneB.backTo(len);
      a = plus(times(a, ya), times(d, times(ya - 1, laneA.run)));
      b = plus(times(b, yb), times(d, times(yb - 1, laneB.run)));
    }
    end += len;
    if (following != 0) {
      d = following;
      continue;
    }
    const std::uint64_t next = moves.next(end);
    if (next > moves.last()) break;
    // The words between move by nothing.
    a = times(a, laneA.backTo(next - end));
    b = times(b, laneB.backTo(next - end));
    end = next;
    d = moves.of(end);
  }
  sum.a = plus(sum.a, times(a, power(laneA.x, end - 1)));
  sum.b = plus(sum.b, times(b, power(laneB.x, end - 1)));
}

// ---- the data files of a folder

const std::vector<std::string>& DataFileNames() {
  // The record files of a tournament: what the start-up load reads into the
  // tables and the saves write back record by record.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const FileShape* f :
         {&kTournFile,           &kSchoolFile,    &kCityFile,       &kTeamFile,      &kSpeaker3File,
          &kJudgeFile,           &kRoomFile,      &kPPrefFile,      &kEPrefFile,     &kXPrefFile,
          &kTBlockFile,          &kPResultFile,   &kEResultFile,    &kETripFile,     &kEDoubFile,
          &kERestFile,           &kTeamNotesFile, &kJudgeNotesFile, &kRoomNotesFile, &kTeamActivationFile,
          &kJudgeActivationFile, &kTeamIndexFile, &kJudgeIndexFile, &kSchedBEFile,   &kSchedBPFile,
          &kDebaterIdFile})
      all.emplace_back(f->name);
    std::sort(all.begin(), all.end());
    return all;
  }();
  return names;
}

bool IsDataFileName(std::string_view name) {
  const std::vector<std::string>& names = DataFileNames();
  return std::binary_search(names.begin(), names.end(), name, std::less<>());
}

std::map<std::string, FileNow> DataFilesNow(const std::string& folder,
                                            const std::map<std::string, const FileSum*>& given) {
  std::map<std::string, FileNow> files;
  std::string buffer;  // the files `given` names, each read over the one before
  for (const std::string& name : DataFileNames()) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) continue;
      throw FileError(path, fileio::FailureText("reading", errno));
    }
    FileNow& f = files[name];
    if (!S_ISREG(st.st_mode)) {
      f.regular = false;
      continue;
    }
    int err = 0;
    bool notRegular = false;
    fileio::Fd fd = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!fd.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    auto g = given.find(name);
    if (g == given.end() || !g->second) {
      f.bytes = readWhole(fd.get(), path);
      continue;
    }
    const std::string_view bytes = readWholeInto(fd.get(), path, buffer);
    if (static_cast<long long>(bytes.size()) == g->second->size && SumOf(bytes) == g->second->sum) f.asGiven = true;
    else f.bytes.assign(bytes);
  }
  return files;
}

std::vector<FileSum> KnownState::now(const std::string& folder) {
  if (folder != folder_) {
    files_.clear();
    folder_ = folder;
  }
  std::map<std::string, Known> next;
  std::string buffer;  // each file read over the one before
  for (const std::string& name : DataFileNames()) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    auto was = files_.find(name);
    if (was != files_.end() && was->second.seen && sameRecord(was->second, st)) {
      next.emplace(name, was->second);
      continue;
    }
    // New to the run, or changed outside its saves: read.
    int err = 0;
    bool notRegular = false;
    fileio::Fd fd = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!fd.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    if (::fstat(fd.get(), &st) != 0) throw FileError(path, fileio::FailureText("reading", errno));
    const std::string_view bytes = readWholeInto(fd.get(), path, buffer);
    Known k;
    k.size = static_cast<long long>(bytes.size());
    k.sum = SumOf(bytes);
    k.seen = static_cast<long long>(st.st_size) == k.size;
    record(k, st);
    next.emplace(name, k);
  }
  files_ = std::move(next);
  std::vector<FileSum> state;
  state.reserve(files_.size());
  for (const auto& [name, k] : files_) state.push_back({name, k.size, k.sum});
  return state;
}

bool KnownState::unchanged(const std::string& folder) const {
  if (folder != folder_) return false;
  std::string path;
  path.reserve(folder.size() + 32);
  // The names and the files known, both in order.
  auto k = files_.begin();
  for (const std::string& name : DataFileNames()) {
    while (k != files_.end() && k->first < name) ++k;  // not a data file's name
    const bool known = k != files_.end() && k->first == name;
    path.assign(folder).append("/").append(name);
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!known ? there : !there || !k->second.seen || !sameRecord(k->second, st)) return false;
  }
  return true;
}

bool KnownState::agrees(const std::string& folder, const std::vector<FileChange>& inside) const {
  if (folder != folder_) return false;
  for (const FileChange& c : inside) {
    const std::string_view name = baseName(c.path);
    if (!IsDataFileName(name)) continue;
    auto k = files_.find(std::string(name));
    if (k == files_.end() ? c.sizeBefore >= 0 : c.sizeBefore != k->second.size) return false;
  }
  return true;
}

void KnownState::saved(const std::string& folder, const std::vector<FileChange>& inside) {
  if (folder != folder_) return;
  for (const FileChange& c : inside) {
    const std::string_view name = baseName(c.path);
    if (!IsDataFileName(name)) continue;
    if (c.remove) {
      files_.erase(std::string(name));
      continue;
    }
    Known& k = files_[std::string(name)];
    for (std::size_t i = 0; i < c.spans.size(); ++i)
      MoveSum(k.sum, c.spans[i].first, i < c.before.size() ? c.before[i] : std::string_view(), c.spans[i].second);
    MoveSum(k.sum, c.newSize, c.cut, {});
    k.size = c.newSize;
    k.seen = false;
  }
}

void KnownState::written(const std::vector<FileChange>& inside) {
  for (const FileChange& c : inside) {
    const std::string_view name = baseName(c.path);
    if (!IsDataFileName(name)) continue;
    auto k = files_.find(std::string(name));
    if (k == files_.end() || c.path.size() != folder_.size() + 1 + name.size() ||
        c.path.compare(0, folder_.size(), folder_) != 0)
      continue;
    struct stat st {};
    k->second.seen = ::lstat(c.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                     static_cast<long long>(st.st_size) == k->second.size && !k->second.doubt;
    record(k->second, st);
  }
}

void KnownState::unsure(const std::string& path) {
  auto k = files_.find(std::string(baseName(path)));
  if (k == files_.end()) return;
  k->second.seen = false;
  k->second.doubt = true;
}

void KnownState::forget() {
  folder_.clear();
  files_.clear();
}

// ---- the folder's mark of its files

std::string FolderMarkPath(const std::string& folder) { return folder + "/" + kFolderIdName; }

namespace {
constexpr char kFolderMarkMagic[8] = {'K', 'A', 'L', 'V', 'F', 'L', 'D', '2'};
constexpr char kFolderMarkMagic1[8] = {'K', 'A', 'L', 'V', 'F', 'L', 'D', '1'};  // without a save id
constexpr std::size_t kFolderMarkFile = sizeof kFolderMarkMagic + kFolderIdSize + kSaveIdSize + 4;
constexpr std::size_t kFolderMarkFile1 = sizeof kFolderMarkMagic1 + kFolderIdSize + 4;
}  // namespace

FolderMark DecodeFolderMark(std::string_view bytes) {
  FolderMark m;
  m.state = FolderMark::State::Damaged;
  const bool now = bytes.size() == kFolderMarkFile && std::memcmp(bytes.data(), kFolderMarkMagic, 8) == 0;
  const bool before = bytes.size() == kFolderMarkFile1 && std::memcmp(bytes.data(), kFolderMarkMagic1, 8) == 0;
  if ((!now && !before) || Crc32(bytes.substr(0, bytes.size() - 4)) != NumberAt(bytes, bytes.size() - 4, 4)) return m;
  m.state = FolderMark::State::Whole;
  m.value.assign(bytes.substr(8, kFolderIdSize));
  if (now) m.saveId.assign(bytes.substr(8 + kFolderIdSize, kSaveIdSize));
  if (m.saveId.find_first_not_of('\0') == std::string::npos) m.saveId.clear();
  return m;
}

std::string EncodeFolderMark(const std::string& value, const std::string& saveId) {
  std::string bytes(kFolderMarkMagic, sizeof kFolderMarkMagic);
  bytes += value;
  bytes += saveId;
  Put(bytes, Crc32(bytes), 4);
  return bytes;
}

FolderMark ReadFolderMark(const std::string& folder) {
  struct stat st {};
  if (::lstat(FolderMarkPath(folder).c_str(), &st) != 0) return {};
  int err = 0;
  bool notRegular = false;
  fileio::Fd f = fileio::OpenRegular(FolderMarkPath(folder), O_RDONLY | O_NOFOLLOW, err, notRegular);
  if (!f.valid()) return {FolderMark::State::Damaged, {}, {}};
  char bytes[kFolderMarkFile + 1];
  const long long got = fileio::ReadAt(f.get(), 0, bytes, sizeof bytes);
  if (got < 0) return {FolderMark::State::Damaged, {}, {}};
  return DecodeFolderMark(std::string_view(bytes, static_cast<std::size_t>(got)));
}

}  // namespace kalv::journal
