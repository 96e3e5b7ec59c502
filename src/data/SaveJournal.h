#pragma once
// The save journal: what makes a save survive a kill or a power cut.
//
// A save (WriteTransaction) touches no data file until it is complete. Its
// commit first appends one record to the journal, KALVJournal.DAT in the
// data folder: every file the save changes, with the new bytes of every span
// it wrote, the file's new size, or that the file goes. The record is flushed
// to the disk (and the folder with it when the journal is new) before any data
// file is touched; that flush is the moment the save happens. The data files
// are then written in place and left to the system's cache. Now and then (when
// the journal grows past a limit, when a save wrote outside the data folder,
// when the program has been idle for a moment, and at its end) a checkpoint
// flushes every file written since the last one and removes the journal.
//
// The start-up runs RecoverJournal before it reads the data folder. Every
// whole record is written again, in order, which finishes a save that a kill
// or a power cut interrupted while its files were being written, and brings
// back writes a power cut lost from the cache. A record cut off while it was
// being written (its length and checksums tell) belongs to a save that had
// not happened yet: no data file was touched, and it is dropped. Either way
// the folder holds wholly the tournament before the last save or wholly the
// one after it, and the journal is removed.
//
// Record layout (integers little-endian):
//   "KALVSAV1"  u64 sequence  u32 names length  u32 names CRC-32
//   u64 body length  u32 body CRC-32  u32 CRC-32 of the 32 bytes before
//   names (the files of the save, for the operator: "TEAM.DAT, PResult.DAT")
//   body: u32 file count, then per file: u32 path length, path (a bare name
//         for a file of the journal's folder, else the full path), u8 kind
//         (0 written, 1 removed), u64 new size, u32 span count, then per
//         span: u64 offset, u64 length, the bytes.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalv {

inline constexpr const char* kJournalName = "KALVJournal.DAT";

// The folder the journal of every save is kept in: the data folder. Set with
// the data folder (SetAppFolder); a journal held for another folder is
// checkpointed first. Without it (or while it does not exist) a save keeps
// its journal in the folder of the first file it writes.
void SetJournalFolder(const std::string& folder);

// Flushes every file written since the last checkpoint and removes the
// journal. False (the journal kept) when a flush failed.
bool CheckpointJournal();
// The same when the journal holds records and the last save is at least
// `quiet` ago (the program calls it from an idle timer).
void CheckpointJournalIfIdle(std::chrono::milliseconds quiet);

// What the start-up found in the journal of `folder`.
struct JournalRecovery {
  enum class Kind {
    Nothing,   // no journal, or every save in it had reached its files
    Finished,  // the last save had not reached every file; it is now complete
    Undone,    // the last save was cut off before any file was touched; it is dropped
  };
  Kind kind = Kind::Nothing;
  std::string names;  // the files of that save, when the journal tells
};
// Finishes or drops the saves of the journal in `folder` and removes it (and
// the folder itself, when a cut-off format of a new folder left it empty).
// Throws FileError naming a file it could not write; the journal then stays
// for the next start.
JournalRecovery RecoverJournal(const std::string& folder);
// The start-up's message for a recovery other than Nothing.
std::string RecoveryMessage(const JournalRecovery& r);

// ---- used by the record layer

namespace journal {

// One file of a save: its new bytes span by span, or its removal.
struct FileChange {
  std::string path;
  bool remove = false;
  bool created = false;  // the save makes the file (not written to the journal)
  long long newSize = 0;
  // The bytes are seen where they are kept (the save's files, the journal
  // read back), which outlive the change.
  std::vector<std::pair<long long, std::string_view>> spans;
};
// Where a record begins, to take it back.
struct Mark {
  std::string journal;
  long long start = 0;
};
// Appends the record of a save and flushes it. Throws FileError (outcome
// NothingSaved, the journal as it was) when that fails.
Mark Append(const std::vector<FileChange>& changes);
// After the files of the record were written: notes them for the next
// checkpoint and checkpoints when one is due.
void Applied(const Mark& mark, const std::vector<FileChange>& changes);
// Takes the record back after its files were put back as they were; false
// when the journal could not be cut back (the next start would finish it).
bool Cancel(const Mark& mark);
// Writes one change to the file at `path` (the save after its record, or
// the start finishing a record): the bytes, the size, or the removal. The
// writes pass the write fault hook when `seam` is set; with `flush` the
// file is flushed to the disk. Returns what failed, or "".
std::string WriteChange(const std::string& path, const FileChange& c, bool seam, bool flush);

}  // namespace journal

}  // namespace kalv
