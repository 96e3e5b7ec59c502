/*
 * Works out what a killed program or a power cut can leave in a folder, and puts such states back
 * for a test to start from. The code takes over the write and flush hooks, runs an action and
 * looks at the folder as the hooks are called. PowerCutModel keeps the flushed state beside the
 * live one and derives mixtures of the two; UnflushedVersions collects the contents of files since
 * their last flush, and BlockCuts mixes those block by block. The hooks belong to the whole
 * process and are cleared at the end, so two users of them must not overlap.
 */
#include "Crashes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string_view>

#include "Support.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"

namespace kalv::test {

namespace fs = std::filesystem;

namespace {
// Eats every paint of the child: the painter's helper threads stayed behind
// in the parent, and a paint that waits for them would never end.
class NoPainting : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest || e->type() == QEvent::UpdateLater;
  }
};
}  // namespace

void PutFolderFiles(const std::string& root, const Files& now, const Files& wanted) {
  (void)root;
  std::error_code ec;
  // Backwards through the sorted paths, so that the contents of a folder go before the folder
  // itself. `now` must match what is really there: it decides what is removed and which writes are
  // skipped.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!wanted.count(it->first)) fs::remove_all(it->first, ec);
  for (const auto& [path, bytes] : wanted) {
    if (!path.empty() && path.back() == '/') {
      fs::create_directories(path, ec);
      continue;
    }
    auto it = now.find(path);
    if (it == now.end() || it->second != bytes) putFile(path, bytes);
  }
}

void PutFolderFiles(const std::string& root, const Files& wanted) {
  PutFolderFiles(root, FolderFiles(root, true), wanted);
}

// Returns true once the forked child has ended, which also happens when the action makes fewer
// than k writes or throws. With k = 3 the first two writes stand and the third does not start.
// False means that the fork failed or the child was still running after about a minute.
bool RunKilledBeforeWrite(int k, const std::function<void()>& action) {
  // The child inherits copies of the stdio buffers; text still waiting in them could otherwise
  // come out twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The child is killed just before its k-th write, as the operator or a
    // crash would end the program. It says nothing on the way.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    NoPainting noPainting;
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(&noPainting);
    int seen = 0;
    SetWriteFaultHook([k, &seen](const WriteAttempt& a) -> std::optional<WriteVerdict> {
      if (!a.puttingBack && !a.finishing && ++seen == k) ::kill(::getpid(), SIGKILL);
      return std::nullopt;
    });
    // Neither an exception nor a return may carry the child back into the test runner; _exit also
    // skips the exit handlers and static destructors inherited from the parent.
    try {
      action();
    } catch (...) {}
    ::_exit(0);
  }
  int status = 0;
  // Polls every 5 ms, so a child that hangs cannot hang the tests: after 12000 polls it is killed
  // and reaped.
  for (int waited = 0; waited < 60000; waited += 5) {
    if (::waitpid(child, &status, WNOHANG) == child) return true;
    ::usleep(5000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

// The action runs in this process, with a copy of the folder taken before each counted write.
// Three writes give three copies, the first showing the folder at the start; the state after the
// last write is not among them.
std::vector<Files> DisksBeforeEachWrite(const std::string& root, const std::function<void()>& action) {
  std::vector<Files> disks;
  Files now;
  SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    if (a.puttingBack || a.finishing) return std::nullopt;
    RefreshFolderFiles(root, now);
    disks.push_back(now);
    return std::nullopt;
  });
  try {
    action();
  } catch (...) {
    // The hook refers to locals of this function, so it must be gone before the exception leaves.
    SetWriteFaultHook({});
    throw;
  }
  SetWriteFaultHook({});
  return disks;
}

// The middle write, rounded up: 5 writes give 3, 4 give 2, and 0 give 0, at which
// RunKilledBeforeWrite kills nothing.
int RealKill(int writes) { return (writes + 1) / 2; }

FlushesTakenOver::FlushesTakenOver() {
  SetDiskFlush(true);
  // The hook answers a flush with 0 itself. The destructor switches both settings off and does not
  // restore what was set before.
  SetFlushHook([](const std::string&) { return std::optional<int>(0); });
}

FlushesTakenOver::~FlushesTakenOver() {
  SetFlushHook({});
  SetDiskFlush(false);
}

namespace {

constexpr std::size_t kBlock = 512;

// The bytes of the file at `path`, read into a buffer kept between calls (the
// tables read whole folders again and again: a new string each time costs
// more than the read).
std::string_view readKept(const std::string& path) {
  // The returned view points into this one buffer and is good until the next call, so callers copy
  // what they keep. A file that cannot be opened reads as empty.
  static std::vector<char> buffer;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  std::size_t got = 0;
  if (::fstat(fd, &st) == 0) {
    // One byte more than the size leaves room for the read that finds the end: a file of 100 bytes
    // gets 101, and the second read returns 0.
    if (buffer.size() < static_cast<std::size_t>(st.st_size) + 1)
      buffer.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      // A full buffer must grow first: a read of zero bytes returns 0 and would pass for the end
      // of the file.
      if (got == buffer.size()) buffer.resize(buffer.size() * 2);
    }
  }
  ::close(fd);
  return std::string_view(buffer.data(), got);
}

// Visits the folders (as "path/") and regular files below `root`.
template <typename Visit>
void eachEntry(const std::string& root, Visit visit) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
    if (e.is_directory()) visit(e.path().string() + "/", true);
    else if (e.is_regular_file()) visit(e.path().string(), false);
  }
}

// `was` with a part of what changed in it to become `now`: of the blocks
// that differ, the first half (or with `late` the second half) as in `now`,
// the others as in `was` (zeros past its end); `size` bytes long.
std::string partOf(const std::string& was, const std::string& now, bool late, std::size_t size) {
  const std::size_t longest = std::max(was.size(), now.size());
  // Block b of a text, zeros past its end.
  auto block = [](const std::string& s, std::size_t b, std::size_t n) {
    std::string out(n, '\0');
    if (b < s.size()) s.copy(out.data(), std::min(n, s.size() - b), b);
    return out;
  };
  std::vector<std::size_t> changed;
  for (std::size_t b = 0; b < longest; b += kBlock) {
    const std::size_t n = std::min(kBlock, longest - b);
    if (b + n > was.size() || b + n > now.size() || block(was, b, n) != block(now, b, n)) changed.push_back(b);
  }
  // Rounded up, so the halves can share the middle block: of 5 changed blocks the first half is 0
  // to 2 and the second 2 to 4, and a single changed block is in both.
  const std::size_t half = (changed.size() + 1) / 2;
  const std::size_t from = late ? changed.size() - half : 0, to = late ? changed.size() : half;
  std::string out = block(was, 0, size);
  for (std::size_t k = from; k < to && changed[k] < size; ++k) {
    const std::size_t n = std::min(kBlock, size - changed[k]);
    out.replace(changed[k], n, block(now, changed[k], n));
  }
  return out;
}

}  // namespace

PowerCutModel::PowerCutModel(std::string root) : root_(std::move(root)) {
  disk_ = now();
  SetDiskFlush(true);
  // Both hooks hold `this`, so the model must stay at its address until stop(). Before the flush
  // takes effect, waiting changes may have reached the disk in part; afterwards the new flushed
  // state is noted too.
  SetFlushHook([this](const std::string& path) {
    moment(true);
    flush(path);
    moment(false);
    return std::optional<int>(0);
  });
  SetWriteFaultHook([this](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    moment(false);
    // failAt_ counts down over the counted writes: at 2 the first write passes and the second gets
    // EIO with half its size. It then rests at 0, which fails nothing.
    if (!a.puttingBack && !a.finishing && failAt_ > 0 && --failAt_ == 0) return WriteVerdict{a.size / 2, EIO};
    return std::nullopt;
  });
}

PowerCutModel::~PowerCutModel() { stop(); }

void PowerCutModel::stop() {
  SetFlushHook({});
  SetWriteFaultHook({});
  SetDiskFlush(false);
}

PowerCutModel::Disk PowerCutModel::now() {
  Disk d;
  eachEntry(root_, [&](const std::string& path, bool folder) {
    if (folder) {
      d[path] = nullptr;
      return;
    }
    const std::string_view bytes = readKept(path);
    // The same bytes as on the disk, or as at the last moment, are kept once.
    auto on = disk_.find(path);
    if (on != disk_.end() && on->second && *on->second == bytes) {
      d[path] = on->second;
      return;
    }
    auto seen = since_.find(path);
    if (seen != since_.end() && !seen->second.empty() && *seen->second.back() == bytes) {
      d[path] = seen->second.back();
      return;
    }
    d[path] = std::make_shared<const std::string>(bytes);
  });
  return d;
}

std::size_t PowerCutModel::hashOf(const Content& c) {
  if (!c) return 0x9e3779b97f4a7c15ull;
  auto it = hashes_.find(c.get());
  if (it != hashes_.end()) return it->second;
  // The cache goes by address. Holding the contents keeps that address from being given to another
  // text, which would then get the wrong hash.
  kept_.push_back(c);
  return hashes_[c.get()] = std::hash<std::string>()(*c);
}

PowerCutModel::Disk PowerCutModel::reached(const Disk& d) const {
  Disk out;
  for (const auto& [path, c] : d) {
    // Each folder above the entry, below the root, must be on the disk.
    bool found = true;
    // A folder's own slash is cut off, so that the walk starts with its parent. With the root /r,
    // the path /r/a/b needs /r/a/ on the disk; the slash right after the root ends the walk.
    std::string up = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    for (std::size_t cut = up.rfind('/'); found && cut != std::string::npos && cut > root_.size();
         cut = up.rfind('/', cut - 1))
      found = d.count(up.substr(0, cut + 1)) > 0;
    if (found) out.emplace(path, c);
  }
  return out;
}

void PowerCutModel::add(const Disk& found) {
  const Disk d = reached(found);
  // reported_ goes into the hash, so the same disk under another reported_ is a cut of its own.
  std::size_t h = static_cast<std::size_t>(reported_) * 0x100000001b3ull;
  for (const auto& [path, c] : d) h = h * 1099511628211ull ^ std::hash<std::string>()(path) ^ (hashOf(c) << 1);
  if (!seen_.insert(h).second) return;
  cuts_.emplace_back(d, reported_);
}

PowerCutModel::Content PowerCutModel::part(const Content& was, const Content& now, bool late, bool newLength) {
  const auto key = std::make_tuple(was.get(), now.get(), late, newLength);
  auto it = parts_.find(key);
  if (it != parts_.end()) return it->second;
  static const std::string none;
  const std::string& before = was ? *was : none;
  Content c = std::make_shared<const std::string>(partOf(before, *now, late, newLength ? now->size() : before.size()));
  kept_.push_back(was);
  kept_.push_back(now);
  return parts_[key] = c;
}

// Notes the disks a power cut at this moment could leave: the flushed state, the live state, and
// both of these with one changed file in another form. Varying one file at a time keeps the number
// small: three forms of a file give at most six more disks.
void PowerCutModel::moment(bool withParts) {
  const Disk s = now();
  const Disk& d0 = disk_;
  add(disk_);
  add(s);
  std::set<std::string> paths;
  for (const Disk* d : {&d0, &s})
    for (const auto& [path, c] : *d)
      if (c) paths.insert(path);
  for (const std::string& path : paths) {
    auto was = d0.find(path), is = s.find(path);
    const Content before = was == d0.end() ? nullptr : was->second;
    const Content after = is == s.end() ? nullptr : is->second;
    // What the file held at the moments since its last flush.
    std::vector<Content>& versions = since_[path];
    if (after && (versions.empty() || versions.back() != after)) versions.push_back(after);
    if (before && after && *before == *after) continue;
    std::vector<Content> variants;  // of this file; nullptr: not there
    for (const Content& v : versions)
      if (v != after && (!before || *v != *before)) variants.push_back(v);
    if (!after) {
      variants.push_back(before);  // removed, and still there
    } else if (withParts) {
      // Half the changed blocks at the new length, the other half likewise, then new blocks at the
      // old length. A new file has no old length, so it appears empty instead.
      variants.push_back(part(before, after, false, true));
      variants.push_back(part(before, after, true, true));
      if (before) variants.push_back(part(before, after, false, false));
      else variants.push_back(std::make_shared<const std::string>());
    }
    // The other files are taken once as flushed and once as they are now, because files can reach
    // the disk in either order.
    for (const Disk* base : {&d0, &s})
      for (const Content& v : variants) {
        Disk d = *base;
        d[path] = v;
        add(d);
      }
  }
}

PowerCutModel::Cut PowerCutModel::cut(std::size_t i) const {
  Cut c;
  c.reported = cuts_[i].second;
  for (const auto& [path, content] : cuts_[i].first) c.disk[path] = content ? *content : std::string();
  return c;
}

// Turns the folder into cut i and updates `now` to match, so the next call touches only what
// differs. `now` must describe the folder when this is called.
int PowerCutModel::put(std::size_t i, Files& now) const {
  const Disk& wanted = cuts_[i].first;
  std::error_code ec;
  for (auto it = now.end(); it != now.begin();) {
    --it;
    if (!wanted.count(it->first)) {
      fs::remove_all(it->first, ec);
      it = now.erase(it);
    }
  }
  for (const auto& [path, content] : wanted) {
    if (!content) {
      fs::create_directories(path, ec);
      now.try_emplace(path);
      continue;
    }
    auto it = now.find(path);
    if (it != now.end() && it->second == *content) continue;
    putFile(path, *content);
    now[path] = *content;
  }
  return cuts_[i].second;
}

void RefreshFolderFiles(const std::string& root, Files& files) {
  std::set<std::string> seen;
  eachEntry(root, [&](const std::string& path, bool folder) {
    seen.insert(path);
    if (folder) {
      files.try_emplace(path);
      return;
    }
    const std::string_view bytes = readKept(path);
    std::string& kept = files[path];
    if (kept != bytes) kept.assign(bytes);
  });
  for (auto it = files.begin(); it != files.end();) it = seen.count(it->first) ? std::next(it) : files.erase(it);
}

const char* StartPlaceText(StartAt at) {
  switch (at) {
    case StartAt::InPlace: return "started in place";
    case StartAt::Copied: return "started copied elsewhere";
    case StartAt::Moved: return "started moved";
    case StartAt::OtherComputer: return "started on another computer";
  }
  return "";
}

void StartedAt(StartAt at, const std::string& home, const std::string& elsewhere,
               const std::function<void(const std::string& folder)>& start) {
  const std::string there = elsewhere + "/KALVData", aside = elsewhere + "/Original";
  const bool relocated = (at == StartAt::Copied || at == StartAt::Moved) && fs::is_directory(home);
  if (relocated && at == StartAt::Copied) {
    fs::copy(home, there, fs::copy_options::recursive);
    fs::rename(home, aside);
  } else if (relocated) {
    fs::rename(home, there);
  }
  if (at == StartAt::OtherComputer) SetMachineNameTest("another-computer");
  // Back home whatever the start does (a start may end the program).
  struct Back {
    std::function<void()> go;
    ~Back() { go(); }
  } back{[&] {
    SetMachineNameTest("");
    if (!relocated) return;
    std::error_code ec;
    if (at == StartAt::Moved) {
      fs::rename(there, home, ec);
      return;
    }
    // The original comes back first and then takes over what the start changed in the copy, so
    // unchanged files are not rewritten. Paths swap their front part: there + /x becomes home +
    // /x.
    fs::rename(aside, home, ec);
    Files copy;
    for (const auto& [path, bytes] : FolderFiles(there, true)) copy[home + path.substr(there.size())] = bytes;
    PutFolderFiles(home, FolderFiles(home, true), copy);
    fs::remove_all(there, ec);
  }};
  start(relocated ? there : home);
}

std::string MarkOfTheVersionBefore(const std::string& mark) {
  // The result is 28 bytes: this tag of 8, 16 bytes of `mark` from position 8, and a CRC-32 of
  // those 24, low byte first, so that 0x11223344 becomes 44 33 22 11. `mark` needs at least 24
  // bytes for that.
  std::string bytes = "KALVFLD1" + mark.substr(8, 16);
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  c ^= 0xFFFFFFFFu;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((c >> (8 * i)) & 0xFF);
  return bytes;
}

Files PowerCutModel::flushed() const {
  Files f;
  for (const auto& [path, content] : reached(disk_)) f[path] = content ? *content : std::string();
  return f;
}

// Applies a flush to disk_. Flushing a file fixes its bytes and flushing a folder fixes its names,
// so a new file needs both: until its folder is flushed, its bytes wait in pending_.
void PowerCutModel::flush(const std::string& path) {
  std::error_code ec;
  auto bare = [](const std::string& p) { return p.back() == '/' ? p.substr(0, p.size() - 1) : p; };
  if (fs::is_directory(path, ec)) {
    const fs::path dir = fs::path(path).lexically_normal();
    auto inDir = [&](const std::string& p) { return fs::path(bare(p)).parent_path().lexically_normal() == dir; };
    // Entries gone from the folder are gone from the disk; new ones are there,
    // with what was flushed of them.
    for (auto it = disk_.begin(); it != disk_.end();) {
      if (inDir(it->first) && !fs::exists(fs::symlink_status(bare(it->first), ec))) it = disk_.erase(it);
      else ++it;
    }
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      const std::string p = e.path().string() + (e.is_directory() ? "/" : "");
      // A known name keeps the bytes it has: flushing a folder does not flush its files.
      if (p.rfind(root_, 0) != 0 || disk_.count(p)) continue;
      auto f = pending_.find(p);
      // A name that got to the disk before its bytes shows an empty file.
      disk_[p] = e.is_directory() ? nullptr : f == pending_.end() ? std::make_shared<const std::string>() : f->second;
    }
  } else if (fs::is_regular_file(path, ec)) {
    since_.erase(path);
    auto bytes = std::make_shared<const std::string>(fileBytes(path));
    if (disk_.count(path)) disk_[path] = bytes;
    else pending_[path] = bytes;
  }
}

std::vector<std::size_t> SomeCuts(std::size_t count, std::size_t most) {
  std::vector<std::size_t> at;
  if (count <= most) {
    for (std::size_t i = 0; i < count; ++i) at.push_back(i);
    return at;
  }
  // A sixth from each end and the rest spread evenly between. For 100 cuts and at most 12: 0 and
  // 1, then 2, 14, 26 and so on up to 86, then 98 and 99.
  const std::size_t ends = most / 6, between = most - 2 * ends;
  for (std::size_t i = 0; i < ends; ++i) at.push_back(i);
  for (std::size_t k = 0; k < between; ++k) at.push_back(ends + k * (count - 2 * ends) / between);
  for (std::size_t i = count - ends; i < count; ++i) at.push_back(i);
  return at;
}

UnflushedVersions::UnflushedVersions(std::string root) : root_(std::move(root)) {
  RefreshFolderFiles(root_, now_);
  for (const auto& [path, bytes] : now_) {
    if (!path.empty() && path.back() == '/') m_.folders.insert(path);
    else m_.versions[path] = {std::make_shared<const std::string>(bytes)};
  }
}

void UnflushedVersions::take() {
  RefreshFolderFiles(root_, now_);
  m_.folders.clear();
  for (const auto& [path, bytes] : now_) {
    if (!path.empty() && path.back() == '/') {
      m_.folders.insert(path);
      continue;
    }
    std::vector<Content>& v = m_.versions[path];
    if (v.empty()) v.push_back(nullptr);  // new since the last flush: not on the disk
    // Equal contents in a row are noted once, but a file that goes from A to B and back has three
    // versions.
    if (!v.back() || *v.back() != bytes) v.push_back(std::make_shared<const std::string>(bytes));
  }
  for (auto& [path, v] : m_.versions)
    if (!now_.count(path) && v.back()) v.push_back(nullptr);
}

// A flushed file is down to one version, the one on the disk. Its name counts as there too,
// without the flush of the folder that PowerCutModel asks for.
void UnflushedVersions::flushed(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  m_.versions[path] = {std::make_shared<const std::string>(fileBytes(path))};
}

namespace {

// Block `at` of a file's contents (nullptr: not there), zeros past its end.
std::string blockAt(const UnflushedVersions::Content& c, std::size_t at) {
  std::string out(kBlock, '\0');
  if (c && at < c->size()) c->copy(out.data(), std::min(kBlock, c->size() - at), at);
  return out;
}
long long lengthOf(const UnflushedVersions::Content& c) { return c ? static_cast<long long>(c->size()) : -1; }

}  // namespace

// Splits what can reach the disk separately into units: the length of a file, and a block that
// differs between its versions. A pick names one choice per unit, and choice 0 is what is on the
// disk.
BlockCuts::BlockCuts(UnflushedVersions::Moment m, std::size_t singles, std::size_t random, unsigned seed)
    : m_(std::move(m)) {
  for (const auto& [path, vs] : m_.versions) {
    if (vs.size() < 2) continue;
    Unit length{&path, -1, {}};
    std::size_t longest = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
      // Keeps the first version with each length: lengths 600, 600 and 1100 leave the choices 0
      // and 2.
      if (std::none_of(length.choices.begin(), length.choices.end(),
                       [&](std::size_t c) { return lengthOf(vs[c]) == lengthOf(vs[i]); }))
        length.choices.push_back(i);
      if (vs[i]) longest = std::max(longest, vs[i]->size());
    }
    if (length.choices.size() > 1) {
      unitOf_[{path, -1}] = units_.size();
      units_.push_back(std::move(length));
    }
    for (std::size_t at = 0; at < longest; at += kBlock) {
      Unit block{&path, static_cast<long long>(at), {}};
      std::vector<std::string> seen;
      for (std::size_t i = 0; i < vs.size(); ++i) {
        std::string b = blockAt(vs[i], at);
        if (std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
        seen.push_back(std::move(b));
        block.choices.push_back(i);
      }
      if (block.choices.size() < 2) continue;
      unitOf_[{path, block.block}] = units_.size();
      units_.push_back(std::move(block));
    }
  }
  // The choice of a unit that gives what version `v` of its file gives there.
  auto choiceOf = [&](const Unit& u, std::size_t v) {
    const auto& vs = m_.versions.at(*u.path);
    for (std::size_t c = 0; c < u.choices.size(); ++c) {
      const auto& w = vs[u.choices[c]];
      if (u.block < 0
              ? lengthOf(w) == lengthOf(vs[v])
              : blockAt(w, static_cast<std::size_t>(u.block)) == blockAt(vs[v], static_cast<std::size_t>(u.block)))
        return c;
    }
    return std::size_t{0};
  };
  const std::vector<std::size_t> onDisk(units_.size(), 0);
  picks_.push_back(onDisk);
  whats_.push_back("every file as on the disk");
  std::vector<std::size_t> last(units_.size());
  // The last version need not be the last choice: after A, B, A it gives the same block as version
  // 0, so its choice is 0.
  for (std::size_t u = 0; u < units_.size(); ++u)
    last[u] = choiceOf(units_[u], m_.versions.at(*units_[u].path).size() - 1);
  picks_.push_back(last);
  whats_.push_back("every file at its last version");
  std::vector<std::pair<std::size_t, std::size_t>> ones;
  for (std::size_t u = 0; u < units_.size(); ++u)
    for (std::size_t c = 1; c < units_[u].choices.size(); ++c) ones.emplace_back(u, c);
  for (std::size_t i : SomeCuts(ones.size(), singles)) {
    const auto [u, c] = ones[i];
    const Unit& unit = units_[u];
    std::vector<std::size_t> pick = onDisk;
    pick[u] = c;
    picks_.push_back(std::move(pick));
    whats_.push_back(fs::path(*unit.path).filename().string() +
                     (unit.block < 0 ? std::string(": its length") : " block " + std::to_string(unit.block / kBlock)) +
                     " as at version " + std::to_string(unit.choices[c] + 1) + " of " +
                     std::to_string(m_.versions.at(*unit.path).size()) + ", the rest as on the disk");
  }
  std::mt19937 draw(seed);
  for (std::size_t r = 0; r < random; ++r) {
    const unsigned odds = r % 2 == 0 ? 2 : 8;
    std::vector<std::size_t> pick(units_.size());
    // A unit has at least two choices, so the modulus is at least 1; with three choices the draw
    // gives 1 or 2, and a unit passed over stays at 0.
    for (std::size_t u = 0; u < units_.size(); ++u)
      if (draw() % odds == 0) pick[u] = 1 + draw() % (units_[u].choices.size() - 1);
    picks_.push_back(std::move(pick));
    whats_.push_back("drawn disk " + std::to_string(r + 1) + " (seed " + std::to_string(seed) + ", one block in " +
                     std::to_string(odds) + " kept late)");
  }
}

Files BlockCuts::disk(std::size_t i, bool lengthsAtLast) const {
  const std::vector<std::size_t>& pick = picks_[i];
  Files d;
  for (const std::string& f : m_.folders) d[f];
  for (const auto& [path, vs] : m_.versions) {
    auto version = [&](long long block) -> const UnflushedVersions::Content& {
      auto u = unitOf_.find({path, block});
      return u == unitOf_.end() ? vs.front() : vs[units_[u->second].choices[pick[u->second]]];
    };
    // The length is chosen apart from the blocks: data beyond it is lost, and a block that its
    // chosen version did not have reads as zeros. A missing length means that the file is not
    // there.
    const UnflushedVersions::Content& length = lengthsAtLast ? vs.back() : version(-1);
    if (!length) continue;
    std::string bytes(length->size(), '\0');
    for (std::size_t at = 0; at < bytes.size(); at += kBlock)
      bytes.replace(at, std::min(kBlock, bytes.size() - at), blockAt(version(static_cast<long long>(at)), at), 0,
                    std::min(kBlock, bytes.size() - at));
    d[path] = std::move(bytes);
  }
  return d;
}

}  // namespace kalv::test
