#pragma once
// Random-access files of fixed-length text records, numbered from 1.
// Each operation opens the file, reads or writes whole records and closes it
// again before it returns. A file missing from an existing folder is created
// empty by its first open; a read past the end gives a blank record; a write
// past the end pads the gap with blank records. A failure throws FileError
// naming the file.

#include <stdexcept>
#include <string>
#include <vector>

#include "data/Dialogs.h"

namespace kalv {

class FileError : public std::runtime_error {
 public:
  FileError(std::string path, const std::string& what)
      : std::runtime_error(what), path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // The message shown to the operator, with the path apart from the text.
  PathMessage report() const;
  // The same joined into one string.
  std::string message() const;

 private:
  std::string path_;
};

class RecordFile {
 public:
  RecordFile(std::string path, int recordLength);

  const std::string& path() const { return path_; }
  int recordLength() const { return len_; }

  // Record n (1-based), blanks when beyond the end of the file.
  std::string read(int n) const;
  // The bytes of records first..last in one open, blank-padded where the
  // file ends.
  std::string readBlock(int first, int last) const;
  // The same into `out` (room for last-first+1 records), which need not be
  // initialised.
  void readInto(char* out, int first, int last) const;
  // Records first..last in one open.
  std::vector<std::string> readRange(int first, int last) const;
  // Writes one record (the text is blank-padded or cut to the record length).
  void write(int n, const std::string& record) const;
  // Writes records first, first+1, ... in one open.
  void writeRange(int first, const std::vector<std::string>& records) const;
  // Writes `count` blank records from record `first` on.
  void writeBlank(int first, int count) const;
  // Replaces the file with exactly `records` (nothing after them remains).
  void replaceAll(const std::vector<std::string>& records) const;
  // Checks that the file can be opened (creating it empty when missing).
  void probe() const;
  // Number of whole records in the file.
  long long recordCount() const;

 private:
  std::string path_;
  int len_;
};

// Plain text files whose lines end with CR LF.
void writeTextLines(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> readTextLines(const std::string& path);
// Whole bytes of a file; throws FileError when it cannot be read.
std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

}  // namespace kalv
