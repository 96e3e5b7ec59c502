#pragma once
// Random-access files of fixed-length text records, numbered from 1.
// Each operation opens the file, reads or writes whole records and closes it
// again before it returns. A file missing from an existing folder is created
// empty by its first open (while a save is open, only when the save writes
// it); a read past the end gives a blank record; a write
// past the end pads the gap with blank records. A failure throws FileError
// naming the file.
//
// Every write belongs to a save: the WriteTransaction open at the time, or
// one of its own. A save either writes all it was asked to or leaves every
// file it touched as it was (see WriteTransaction), also when the program is
// killed or the power fails in the middle of it (see SaveJournal.h); a
// completed save is on the disk before it reports success.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/Dialogs.h"

namespace kalv {

class FileError : public std::runtime_error {
 public:
  // What became of the save the failure ended.
  enum class Outcome {
    NoSave,        // no save was under way (a read, a probe)
    NothingSaved,  // every file of the save was put back as it was
    // A data file of the save could not be put back (or its record not taken
    // back): the save stays in the journal, the next start finishes it, and
    // nothing more is saved until then (SaveJournal.h).
    NotPutBack,
    // The data files were put back, but a file the save wrote outside the
    // data folder could not be.
    OutsideNotPutBack,
  };
  FileError(std::string path, const std::string& what, Outcome outcome = Outcome::NoSave)
      : std::runtime_error(what), path_(std::move(path)), outcome_(outcome) {}
  const std::string& path() const { return path_; }
  Outcome outcome() const { return outcome_; }
  // The message shown to the operator, with the path apart from the text:
  // the file, the reason, and whether anything of the save reached the disk.
  PathMessage report() const;
  // The same joined into one string.
  std::string message() const;

 private:
  std::string path_;
  Outcome outcome_;
};

// One save: every record and file written while it is open (by any
// RecordFile or the whole-file writers below, in any function) joins it.
// Nothing reaches a file while the save is open: the save keeps each file it
// touches in memory, as it was and as the writes leave it, and every read of
// that file while the save is open sees the writes. commit() hands the whole
// save to the journal (SaveJournal.h), which puts it on the disk before any
// file is written, then writes the files: the data files, then those outside
// the data folder, flushed at once. When a write or a flush fails there, the
// save is rolled back as SaveJournal.h says, so that every file is as it was
// before the save; a save left without commit() (an exception passed
// through) writes nothing at all.
// Transactions nest: an inner one joins the outermost open one, which alone
// commits.
class WriteTransaction {
 public:
  WriteTransaction();
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  // Ends the save: journals and writes every file (outermost only). Throws
  // FileError (the files as they were) when that fails or an earlier step of
  // the save failed.
  void commit();
  // Whether any transaction is open.
  static bool open();
  // Whether the open save writes (or removes) the file at `path`.
  static bool writes(const std::string& path);
  // What the files the save writes outside the data folder are, for the
  // start's message when the save did not finish there ("the backup").
  static void nameOutsideFiles(const std::string& title);

  struct Journal;

 private:
  std::unique_ptr<Journal> journal_;  // held by the outermost only
  bool done_ = false;
};

// A test seam: consulted before each write the record layer makes. The
// verdict gives how many of the bytes reach the file before the write fails
// with `error` (ENOSPC for a full disk, EACCES for a read-only file); no
// verdict lets the write through.
struct WriteAttempt {
  const std::string& path;
  long long offset;          // where the write starts
  std::size_t size;          // bytes to write
  long long fileSize;        // the file's size before the write
  bool puttingBack = false;  // a write that puts a file back after a failed save
  // A step of the start that finishes a journal's saves: a write, or (with
  // `size` 0) the file cut to `offset` bytes or removed.
  bool finishing = false;
};
struct WriteVerdict {
  std::size_t written = 0;
  int error = 0;
};
using WriteFaultHook = std::function<std::optional<WriteVerdict>(const WriteAttempt&)>;
void SetWriteFaultHook(WriteFaultHook hook);
// Whether saves are flushed to the disk (on unless turned off; the tests turn
// it off where a power cut is no part of them). Without the flush every save
// is checkpointed at once, so no journal stays between saves.
void SetDiskFlush(bool on);
// A test seam: told of every flush to the disk of a file or a folder (the
// path), before it is made; returning a result takes the flush over (0 for a
// flush that worked, else the error), and the system's flush is not made.
using FlushHook = std::function<std::optional<int>(const std::string& path)>;
void SetFlushHook(FlushHook hook);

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
  // Writes blank records first..last and ends the file after record `last`:
  // whatever the file held beyond it is cut off. Nothing when last < first.
  void blankToEnd(int first, int last) const;
  // Replaces the file with exactly `records` (nothing after them remains).
  void replaceAll(const std::vector<std::string>& records) const;
  // Checks that the file can be opened for writing, or (when missing) be
  // made in its folder by the first save that writes it; makes nothing.
  void probe() const;
  // Number of whole records in the file.
  long long recordCount() const;
  // Size in bytes; 0 when the file is missing (nothing is created).
  long long byteSize() const;

 private:
  // Writes whole records, already of the record length, from record `first`;
  // then (when `cut` >= 0) cuts the file to `cut` bytes.
  void writeRecords(int first, std::string records, long long cut = -1) const;
  std::string path_;
  int len_;
};

// Plain text files whose lines end with CR LF.
void writeTextLines(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> readTextLines(const std::string& path);
// The lines of a file's bytes: CR, LF and CR LF each end one.
std::vector<std::string> SplitFileLines(std::string_view bytes);
// Whole bytes of a file; throws FileError when it cannot be read or is not a
// regular file.
std::string readFileBytes(const std::string& path);
// Replaces the whole file (created when missing), as a save.
void writeFileBytes(const std::string& path, const std::string& bytes);
// Removes the file, as a save (nothing when it is missing).
void removeFile(const std::string& path);
// What a path holds, as the open save sees it.
struct FileState {
  bool exists = false;
  bool regular = false;
  long long size = 0;
};
FileState fileState(const std::string& path);
// Flushes a file or a folder to the disk; throws FileError when it fails.
void flushToDisk(const std::string& path);
// Flushes a file written whole outside the record layer to the disk with its
// folder, and that folder into the one that holds it (the print dialog may
// have made it), so that it is there before its action reports success;
// throws FileError when that fails.
void flushWrittenFile(const std::string& path);
// Makes the folder at `path` where it is missing, with every folder above it
// that is missing too, each flushed into the folder that holds it before
// the next is made, so that a file written into it and flushed is there
// after a power cut. Nothing when the folder is there. Throws FileError
// naming the folder that could not be made or flushed; the folders it made
// are then removed again.
void makeFolder(const std::string& path);
// Replaces the file at `path` whole by `bytes`, outside any save: a file the
// program hands out (a download, an export). The bytes are written beside it
// under a temporary name and flushed to the disk, and only then renamed over
// it, then its folder is flushed. A failure before the rename throws
// FileError and leaves the earlier file as it was, with nothing beside it;
// a failure to flush the folder after it throws FileError saying the new
// file is in place.
void replaceFileWhole(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

}  // namespace kalv
