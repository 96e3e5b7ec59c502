#include "Support.h"

#include <fstream>
#include <iterator>
#include <algorithm>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "data/RecordFile.h"

namespace kalv::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / ("kalvtest-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(p);
  path_ = p.string();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string fileBytes(const std::string& path) {
  // In one read: the tests read whole data folders again and again.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

Files FolderFiles(const std::string& root, bool withFolders) {
  Files all;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return all;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_directory()) {
      if (withFolders) all[e.path().string() + "/"] = "";
    } else if (e.is_regular_file()) {
      all[e.path().string()] = fileBytes(e.path().string());
    }
  }
  return all;
}

void putFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

WriteFaults::WriteFaults() {
  SetWriteFaultHook([this](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    std::string name = fs::path(a.path).filename().string();
    if (a.puttingBack) {
      for (const auto& r : stuck_)
        if (r == name) return WriteVerdict{0, EIO};
      return std::nullopt;
    }
    ++writes;
    for (const auto& r : readOnly_)
      if (r == name) return WriteVerdict{0, EACCES};
    if (failAt_ > 0 && --failAt_ == 0) return WriteVerdict{a.size / 2, EIO};
    for (const auto& [file, limit] : full_) {
      long long end = a.offset + static_cast<long long>(a.size);
      if (file == name && end > limit && end > a.fileSize) {
        long long room = std::max(0LL, limit - a.offset);
        return WriteVerdict{static_cast<std::size_t>(room), ENOSPC};
      }
    }
    return std::nullopt;
  });
}

WriteFaults::~WriteFaults() { SetWriteFaultHook({}); }

void WriteFaults::fullAt(const std::string& name, long long bytes) { full_.emplace_back(name, bytes); }
void WriteFaults::readOnly(const std::string& name) { readOnly_.push_back(name); }
void WriteFaults::failWrite(int n) { failAt_ = n; }
void WriteFaults::cannotPutBack(const std::string& name) { stuck_.push_back(name); }

FlushFaults::FlushFaults(std::string name) : name_(std::move(name)) {
  SetFlushHook([this](const std::string& path) -> std::optional<int> {
    const fs::path p(path);
    if (p.filename() != name_ && !fs::exists(p / name_)) return std::nullopt;
    ++failed;
    return EIO;
  });
}

FlushFaults::~FlushFaults() { SetFlushHook({}); }

Fifo::Fifo(std::string path) : path_(std::move(path)) {
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path_);
  watchdog_ = std::thread([this] {
    for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done_) return;
    int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
}

Fifo::~Fifo() {
  done_ = true;
  watchdog_.join();
}

std::string DifferingTables(const DataTables& a, const DataTables& b) {
  std::string names;
  auto note = [&](bool same, const char* name) {
    if (!same) names += (names.empty() ? "" : " ") + std::string(name);
  };
  note(a.AppFolder == b.AppFolder && a.PPrefPath == b.PPrefPath, "paths");
  note(a.AnotherCopyOpen == b.AnotherCopyOpen && a.MatchDisplayDelay == b.MatchDisplayDelay, "settings");
#define KALV_NOTE_TABLE(name) note(a.name == b.name, #name);
  KALV_DATA_TABLES(KALV_NOTE_TABLE)
#undef KALV_NOTE_TABLE
  return names;
}

}  // namespace kalv::test
