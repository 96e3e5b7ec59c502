#include "data/FolderState.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "data/FileIo.h"
#include "data/RecordFile.h"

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

bool asideJournalName(std::string_view name) {
  constexpr std::string_view head = "KALVJournal-", tail = ".DAT";
  return name.size() > head.size() + tail.size() && name.substr(0, head.size()) == head &&
         name.substr(name.size() - tail.size()) == tail;
}

// Reads the whole file open at `fd` (of `path`); throws FileError when that fails.
std::string readWhole(int fd, const std::string& path) {
  std::string bytes(static_cast<std::size_t>(fileio::SizeOf(fd)), '\0');
  const long long got = fileio::ReadAt(fd, 0, bytes.data(), bytes.size());
  if (got < 0) throw FileError(path, fileio::FailureText("reading", errno));
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

// The entries of a folder, closed with the object.
struct Listing {
  DIR* dir = nullptr;
  explicit Listing(const std::string& folder) : dir(::opendir(folder.c_str())) {}
  ~Listing() {
    if (dir) ::closedir(dir);
  }
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
};

long long nanos(const struct timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

}  // namespace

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

void MoveSum(Sum& sum, long long offset, std::string_view was, std::string_view now) {
  const std::size_t n = std::max(was.size(), now.size());
  if (n == 0 || offset < 0) return;
  const auto at = static_cast<std::uint64_t>(offset);
  // Byte i of each (a byte past `was` was not there: zero).
  auto nowAt = [&](std::size_t i) {
    return i < now.size() ? static_cast<std::uint64_t>(static_cast<unsigned char>(now[i])) : 0;
  };
  auto wasAt = [&](std::size_t i) {
    return i < was.size() ? static_cast<std::uint64_t>(static_cast<unsigned char>(was[i])) : 0;
  };
  // Only the words where the two differ move it (a save writes a record
  // whole, and changes a few fields of it): the weight of each is reached
  // from the one before.
  std::uint64_t word = ~0ull, wa = 1, wb = 1;  // the word the weights are of
  for (std::size_t i = 0; i < n; ++i) {
    if (nowAt(i) == wasAt(i)) continue;
    const std::uint64_t k = (at + i) / kWordBytes;
    if (word == ~0ull) {
      wa = power(kWeightA, k);
      wb = power(kWeightB, k);
    } else if (k > word) {
      wa = times(wa, power(kWeightA, k - word));
      wb = times(wb, power(kWeightB, k - word));
    }
    word = k;
    // The word's bytes now and before, at their places, from byte i on.
    const std::size_t end = std::min<std::size_t>(n, static_cast<std::size_t>((k + 1) * kWordBytes - at));
    std::uint64_t added = 0, taken = 0;
    for (; i < end; ++i) {
      const auto place = static_cast<int>(8 * ((at + i) % kWordBytes));
      added |= nowAt(i) << place;
      taken |= wasAt(i) << place;
    }
    --i;
    const std::uint64_t d = added >= taken ? added - taken : added + kPrime - taken;
    sum.a = plus(sum.a, times(d, wa));
    sum.b = plus(sum.b, times(d, wb));
  }
}

// ---- the data files of a folder

bool IsDataFileName(std::string_view name) {
  return BareName(name) && name != kFolderIdName && name.front() != '.' &&
         name.find(".kalvnew-") == std::string_view::npos && !asideJournalName(name);
}

std::map<std::string, FileNow> DataFilesNow(const std::string& folder) {
  std::map<std::string, FileNow> files;
  Listing list(folder);
  if (!list.dir) throw FileError(folder, fileio::FailureText("reading the folder", errno));
  while (const dirent* e = ::readdir(list.dir)) {
    const std::string name = e->d_name;
    if (!IsDataFileName(name)) continue;
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) continue;  // gone meanwhile
    FileNow& f = files[name];
    if (!S_ISREG(st.st_mode)) {
      f.regular = false;
      continue;
    }
    int err = 0;
    bool notRegular = false;
    fileio::Fd fd = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!fd.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    f.bytes = readWhole(fd.get(), path);
  }
  return files;
}

std::vector<FileSum> KnownState::now(const std::string& folder) {
  if (folder != folder_) {
    files_.clear();
    folder_ = folder;
  }
  Listing list(folder);
  if (!list.dir) throw FileError(folder, fileio::FailureText("reading the folder", errno));
  std::map<std::string, Known> next;
  while (const dirent* e = ::readdir(list.dir)) {
    const std::string name = e->d_name;
    if (!IsDataFileName(name)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(list.dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    auto was = files_.find(name);
    if (was != files_.end() && was->second.seen && was->second.device == st.st_dev && was->second.inode == st.st_ino &&
        was->second.size == static_cast<long long>(st.st_size) && was->second.mtime == nanos(st.st_mtim) &&
        was->second.ctime == nanos(st.st_ctim)) {
      next.emplace(name, was->second);
      continue;
    }
    // New to the run, or changed outside its saves: read.
    const std::string path = folder + "/" + name;
    int err = 0;
    bool notRegular = false;
    fileio::Fd fd = fileio::OpenRegular(path, O_RDONLY | O_NOFOLLOW, err, notRegular);
    if (!fd.valid()) throw FileError(path, fileio::OpenFailureText(path, err, notRegular));
    if (::fstat(fd.get(), &st) != 0) throw FileError(path, fileio::FailureText("reading", errno));
    const std::string bytes = readWhole(fd.get(), path);
    Known k;
    k.size = static_cast<long long>(bytes.size());
    k.sum = SumOf(bytes);
    k.seen = static_cast<long long>(st.st_size) == k.size;
    k.device = st.st_dev;
    k.inode = st.st_ino;
    k.mtime = nanos(st.st_mtim);
    k.ctime = nanos(st.st_ctim);
    next.emplace(name, k);
  }
  files_ = std::move(next);
  std::vector<FileSum> state;
  state.reserve(files_.size());
  for (const auto& [name, k] : files_) state.push_back({name, k.size, k.sum});
  return state;
}

bool KnownState::agrees(const std::string& folder, const std::vector<FileChange>& inside) const {
  if (folder != folder_) return false;
  for (const FileChange& c : inside) {
    const std::string name = std::filesystem::path(c.path).filename().string();
    if (!IsDataFileName(name)) continue;
    auto k = files_.find(name);
    if (k == files_.end() ? c.sizeBefore >= 0 : c.sizeBefore != k->second.size) return false;
  }
  return true;
}

void KnownState::saved(const std::string& folder, const std::vector<FileChange>& inside) {
  if (folder != folder_) return;
  for (const FileChange& c : inside) {
    const std::string name = std::filesystem::path(c.path).filename().string();
    if (!IsDataFileName(name)) continue;
    if (c.remove) {
      files_.erase(name);
      continue;
    }
    Known& k = files_[name];
    for (std::size_t i = 0; i < c.spans.size(); ++i)
      MoveSum(k.sum, c.spans[i].first, i < c.before.size() ? c.before[i] : std::string_view(), c.spans[i].second);
    MoveSum(k.sum, c.newSize, c.cut, {});
    k.size = c.newSize;
    k.seen = false;
  }
}

void KnownState::written(const std::vector<FileChange>& inside) {
  for (const FileChange& c : inside) {
    auto k = files_.find(std::filesystem::path(c.path).filename().string());
    if (k == files_.end() || fileio::FolderOf(c.path) != folder_) continue;
    struct stat st {};
    k->second.seen = ::lstat(c.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                     static_cast<long long>(st.st_size) == k->second.size && !k->second.doubt;
    k->second.device = st.st_dev;
    k->second.inode = st.st_ino;
    k->second.mtime = nanos(st.st_mtim);
    k->second.ctime = nanos(st.st_ctim);
  }
}

void KnownState::unsure(const std::string& path) {
  auto k = files_.find(std::filesystem::path(path).filename().string());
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
