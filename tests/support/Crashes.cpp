#include "Crashes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QtGlobal>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "Support.h"
#include "data/RecordFile.h"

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
  SetWriteFaultHook([&](const WriteAttempt& a) -> std::optional<WriteVerdict> {
    if (!a.puttingBack) disks.push_back(FolderFiles(root, true));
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

PowerCutModel::PowerCutModel(std::string root) : root_(std::move(root)), disk_(FolderFiles(root_, true)) {
  SetDiskFlush(true);
  SetFlushHook([this](const std::string& path) {
    flushed(path);
    return true;
  });
}

PowerCutModel::~PowerCutModel() {
  SetFlushHook({});
  SetDiskFlush(false);
}

void PowerCutModel::flushed(const std::string& path) {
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
      disk_[p] = f == pending_.end() ? std::string() : f->second;
    }
  } else if (fs::is_regular_file(path, ec)) {
    const std::string bytes = fileBytes(path);
    if (disk_.count(path)) disk_[path] = bytes;
    else pending_[path] = bytes;
  }
  cuts_.push_back(disk_);
}

}  // namespace kalv::test
