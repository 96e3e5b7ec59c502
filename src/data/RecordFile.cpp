#include "data/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace kalv {

namespace fs = std::filesystem;

PathMessage FileError::report() const {
  return PathMessage().text("KALV could not use the file ").path(path_).text(std::string(": ") + what());
}

std::string FileError::message() const { return report().joined(); }

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(const std::string& path, const std::string& action) {
  std::string reason = errno ? std::strerror(errno) : "unknown error";
  throw FileError(path, action + " failed (" + reason + ")");
}

// Opens for reading and writing, creating the file when missing (the folder
// must exist).
FilePtr openUpdate(const std::string& path) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (!f && errno == ENOENT) {
    if (!folderExists(fs::path(path).parent_path().string())) fail(path, "opening");
    errno = 0;
    f = std::fopen(path.c_str(), "w+b");
  }
  if (!f) fail(path, "opening");
  return FilePtr(f);
}

// Opens for reading only when the file exists; a missing file in an existing
// folder is created empty, as any open does.
FilePtr openRead(const std::string& path) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return openUpdate(path);
  return FilePtr(f);
}

void closeChecked(FilePtr& f, const std::string& path) {
  std::FILE* raw = f.release();
  errno = 0;
  if (std::fclose(raw) != 0) fail(path, "writing");
}

// The record text blank-padded or cut to the record length.
std::string fitRecord(const std::string& r, int len) {
  std::string rec = r.substr(0, static_cast<std::size_t>(len));
  rec.resize(static_cast<std::size_t>(len), ' ');
  return rec;
}

long long sizeOf(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return 0;
  long long s = std::ftell(f);
  return s < 0 ? 0 : s;
}

}  // namespace

RecordFile::RecordFile(std::string path, int recordLength) : path_(std::move(path)), len_(recordLength) {}

std::string RecordFile::read(int n) const {
  auto v = readRange(n, n);
  return v.empty() ? std::string(static_cast<std::size_t>(len_), ' ') : v.front();
}

std::vector<std::string> RecordFile::readRange(int first, int last) const {
  std::vector<std::string> out;
  if (last < first || first < 1) return out;
  std::string buf = readBlock(first, last);
  std::size_t count = static_cast<std::size_t>(last - first + 1);
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(buf.substr(i * static_cast<std::size_t>(len_), static_cast<std::size_t>(len_)));
  return out;
}

std::string RecordFile::readBlock(int first, int last) const {
  if (last < first || first < 1) return {};
  std::string buf(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(len_), ' ');
  readInto(buf.data(), first, last);
  return buf;
}

void RecordFile::readInto(char* out, int first, int last) const {
  if (last < first || first < 1) return;
  std::size_t total = static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(len_);
  FilePtr f = openRead(path_);
  long long size = sizeOf(f.get());
  long long start = static_cast<long long>(first - 1) * len_;
  std::size_t got = 0;
  if (start < size) {
    std::fseek(f.get(), static_cast<long>(start), SEEK_SET);
    std::size_t want = static_cast<std::size_t>(std::min<long long>(size - start, static_cast<long long>(total)));
    errno = 0;
    got = std::fread(out, 1, want, f.get());
    if (got != want && std::ferror(f.get())) fail(path_, "reading");
  }
  // Beyond the end of the file the records read as blanks.
  if (got < total) std::memset(out + got, ' ', total - got);
}

void RecordFile::write(int n, const std::string& record) const { writeRange(n, {record}); }

void RecordFile::writeRange(int first, const std::vector<std::string>& records) const {
  if (first < 1 || records.empty()) return;
  std::string buf;
  buf.reserve(records.size() * static_cast<std::size_t>(len_));
  for (const auto& r : records) buf += fitRecord(r, len_);
  FilePtr f = openUpdate(path_);
  long long size = sizeOf(f.get());
  long long start = static_cast<long long>(first - 1) * len_;
  errno = 0;
  if (start > size) {
    // Pad the gap with whole blank records.
    long long gapStart = (size / len_) * len_;
    std::fseek(f.get(), static_cast<long>(gapStart), SEEK_SET);
    std::string pad(static_cast<std::size_t>(start - gapStart), ' ');
    if (std::fwrite(pad.data(), 1, pad.size(), f.get()) != pad.size()) fail(path_, "writing");
  } else {
    std::fseek(f.get(), static_cast<long>(start), SEEK_SET);
  }
  if (std::fwrite(buf.data(), 1, buf.size(), f.get()) != buf.size()) fail(path_, "writing");
  if (std::fflush(f.get()) != 0) fail(path_, "writing");
  closeChecked(f, path_);
}

void RecordFile::writeBlank(int first, int count) const {
  if (count <= 0) return;
  writeRange(first, std::vector<std::string>(static_cast<std::size_t>(count), std::string(static_cast<std::size_t>(len_), ' ')));
}

void RecordFile::replaceAll(const std::vector<std::string>& records) const {
  std::string buf;
  for (const auto& r : records) buf += fitRecord(r, len_);
  writeFileBytes(path_, buf);
}

void RecordFile::probe() const {
  FilePtr f = openUpdate(path_);
  closeChecked(f, path_);
}

long long RecordFile::recordCount() const {
  FilePtr f = openRead(path_);
  return sizeOf(f.get()) / len_;
}

void writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  writeFileBytes(path, bytes);
}

std::vector<std::string> readTextLines(const std::string& path) {
  std::string bytes = readFileBytes(path);
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

std::string readFileBytes(const std::string& path) {
  errno = 0;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) fail(path, "reading");
  long long size = sizeOf(f.get());
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::fseek(f.get(), 0, SEEK_SET);
  if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) fail(path, "reading");
  return bytes;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  errno = 0;
  FilePtr f(std::fopen(path.c_str(), "wb"));
  if (!f) fail(path, "writing");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) fail(path, "writing");
  if (std::fflush(f.get()) != 0) fail(path, "writing");
  closeChecked(f, path);
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path.empty() ? "." : path, ec);
}

}  // namespace kalv
