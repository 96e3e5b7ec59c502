#pragma once
// Shared test fixtures: a scripted dialog service, a temporary data folder,
// and a tournament object whose AppFolder points at it.

#include <atomic>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::test {

// Thrown where the program would end.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("program ended") {}
};

// Answers dialogs from queues and records every message shown.
class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    std::string text;
    Icon icon;
  };
  std::vector<Shown> messages;   // messages and questions, in order
  std::deque<bool> yesNo;        // answers to questions; No when empty
  std::deque<std::optional<std::string>> inputs;  // input boxes; cancel when empty
  std::deque<std::optional<std::string>> files;   // file and folder dialogs; cancel when empty
  int ended = 0;

  void message(const std::string& text, Icon icon) override { messages.push_back({text, icon}); }
  bool askYesNo(const std::string& text, Icon icon) override {
    messages.push_back({text, icon});
    if (yesNo.empty()) return false;
    bool a = yesNo.front();
    yesNo.pop_front();
    return a;
  }
  std::optional<std::string> inputText(const std::string& prompt, const std::string&) override {
    messages.push_back({prompt, Icon::None});
    return pop(inputs);
  }
  std::optional<std::string> openFileName(const std::string&, const std::string&) override { return pop(files); }
  std::optional<std::string> saveFileName(const std::string&, const std::string&) override { return pop(files); }
  std::optional<std::string> chooseFolder(const std::string&) override { return pop(files); }
  [[noreturn]] void endProgram() override {
    ++ended;
    throw ProgramEnded();
  }
  std::string lastText() const { return messages.empty() ? std::string() : messages.back().text; }

 private:
  static std::optional<std::string> pop(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

// A fresh temporary folder, removed at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string file(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

// Fault injection in the record layer for the life of the object: a full
// disk, read-only files, a failing write. Files are named by file name.
class WriteFaults {
 public:
  WriteFaults();
  ~WriteFaults();
  WriteFaults(const WriteFaults&) = delete;
  WriteFaults& operator=(const WriteFaults&) = delete;
  // The disk fills up once `name` would grow past `bytes`: a write puts in
  // what fits and fails with ENOSPC.
  void fullAt(const std::string& name, long long bytes);
  // Every write to `name` fails with EACCES before a byte is written.
  void readOnly(const std::string& name);
  // The nth write from now on (1: the next) fails with EIO after writing
  // half of its bytes.
  void failWrite(int n);
  int writes = 0;  // writes seen

 private:
  std::vector<std::pair<std::string, long long>> full_;
  std::vector<std::string> readOnly_;
  int failAt_ = 0;
};

// A named pipe made at `path` for the life of the object. A reader that
// waits on it is let go after a few seconds, so that a test fails rather
// than hangs.
class Fifo {
 public:
  explicit Fifo(std::string path);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread watchdog_;
};

// Reads a whole file as bytes.
std::string fileBytes(const std::string& path);
// Writes bytes to a file, creating folders on the way.
void putFile(const std::string& path, const std::string& bytes);

}  // namespace kalv::test
