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

bool RunKilledBeforeWrite(int k, const std::function<void()>& action) {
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
      if (!a.puttingBack && ++seen == k) ::kill(::getpid(), SIGKILL);
      return std::nullopt;
    });
    try {
      action();
    } catch (...) {}
    ::_exit(0);
  }
  int status = 0;
  for (int waited = 0; waited < 60000; waited += 5) {
    if (::waitpid(child, &status, WNOHANG) == child) return true;
    ::usleep(5000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

std::vector<Files> DisksBeforeEachWrite(const std::string& root, const std::function<void()>& action) {
  std::vector<Files> disks;
  Files now;
  SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    if (a.puttingBack) return std::nullopt;
    RefreshFolderFiles(root, now);
    disks.push_back(now);
    return std::nullopt;
  });
  try {
    action();
  } catch (...) {
    SetWriteFaultHook({});
    throw;
  }
  SetWriteFaultHook({});
  return disks;
}

int RealKill(int writes) { return (writes + 1) / 2; }

FlushesTakenOver::FlushesTakenOver() {
  SetDiskFlush(true);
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
  static std::vector<char> buffer;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  std::size_t got = 0;
  if (::fstat(fd, &st) == 0) {
    if (buffer.size() < static_cast<std::size_t>(st.st_size) + 1)
      buffer.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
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
  SetFlushHook([this](const std::string& path) {
    moment(true);
    flush(path);
    moment(false);
    return std::optional<int>(0);
  });
  SetWriteFaultHook([this](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    moment(false);
    if (!a.puttingBack && failAt_ > 0 && --failAt_ == 0) return WriteVerdict{a.size / 2, EIO};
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
  kept_.push_back(c);
  return hashes_[c.get()] = std::hash<std::string>()(*c);
}

void PowerCutModel::add(const Disk& d) {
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
      variants.push_back(part(before, after, false, true));
      variants.push_back(part(before, after, true, true));
      if (before) variants.push_back(part(before, after, false, false));
      else variants.push_back(std::make_shared<const std::string>());
    }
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
    fs::rename(aside, home, ec);
    Files copy;
    for (const auto& [path, bytes] : FolderFiles(there, true)) copy[home + path.substr(there.size())] = bytes;
    PutFolderFiles(home, FolderFiles(home, true), copy);
    fs::remove_all(there, ec);
  }};
  start(relocated ? there : home);
}

std::string MarkOfTheVersionBefore(const std::string& mark) {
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
  for (const auto& [path, content] : disk_) f[path] = content ? *content : std::string();
  return f;
}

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
      if (p.rfind(root_, 0) != 0 || disk_.count(p)) continue;
      auto f = pending_.find(p);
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
  const std::size_t ends = most / 6, between = most - 2 * ends;
  for (std::size_t i = 0; i < ends; ++i) at.push_back(i);
  for (std::size_t k = 0; k < between; ++k) at.push_back(ends + k * (count - 2 * ends) / between);
  for (std::size_t i = count - ends; i < count; ++i) at.push_back(i);
  return at;
}

}  // namespace kalv::test
