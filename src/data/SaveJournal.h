#pragma once
// The save journal: what makes a save survive a kill or a power cut.
//
// A save (WriteTransaction) touches no file until it is complete. Its commit
// first appends one record to the journal, KALVJournal.DAT in the data
// folder: every data file the save changes, by its bare name, with the new
// bytes of every span it wrote, the file's new size, or that the file goes;
// and, only to be named to the operator, the files it writes outside the data
// folder. The record is flushed to the disk (and the folder with it when the
// journal is new) before any file is touched; that flush is the moment the
// save happens. The data files are then written in place and left to the
// system's cache. Files outside the data folder (a backup, a sheet for a
// diskette, an export) are written next and flushed at once, and a second,
// small record says they are done. Now and then (when the journal grows past
// a limit, when the program has been idle for a moment, and at its end) a
// checkpoint flushes every data file written since the last one and removes
// the journal.
//
// A failed save. When a write of a save fails after its record, the save is
// rolled back: every file it wrote is put back as it was and the put-back is
// flushed to the disk, and only then is its record taken back (the journal
// cut back to where the record began, and flushed); the next record takes
// its number, so the numbering stays whole. Until its record is taken back a
// kill or a power cut leaves the save to the next start, which finishes it:
// the save had not been reported. When the put-back or the taking back
// fails, the save cannot be rolled back: its record stays, the next start
// finishes it, and this run saves nothing more (FileError::NotPutBack says
// so). A save reported as failed therefore never comes back, and one reported
// as done is in the journal until its files are on the disk.
//
// The start-up (ReplayJournal, then EndRecovery once the operator has been
// told) runs before the data folder is read, while the copy holds the folder
// (StartUp.h). Every whole record of the journal is written again, in order,
// into the data folder only, which finishes a save that a kill or a power
// cut interrupted and brings back writes a power cut lost from the cache;
// files outside the data folder are never written by a start, and a save
// whose outside files were not done is reported as not finished. A record
// cut off while it was being written (the last one: its length, its
// checksums and the zeros of a write that did not reach the disk tell)
// belongs to a save that had not happened: no file was touched, and it is
// dropped.
//
// Which files a journal belongs to. The data folder's files carry a mark,
// KALVFolder.DAT: a value drawn for the folder (its files, wherever they are
// copied or moved) and the id of the last save they hold. Every save that
// changes a data file moves the id on, within its own record: the new id is
// drawn from the id before and what the save writes, and the mark is the
// last file the save writes. So the files and their mark reach the disk
// together, the journal replays the mark with the rest, and two copies of a
// folder carry one id only while they hold the same saves. The journal's
// header keeps the mark the files carried when it began. A journal whose
// records are whole is finished unless there is evidence that its files went
// on without it:
//   - the files' mark has its folder's value and an id that it began from
//     or that one of its saves writes: they are its files, wherever they now
//     are (a folder moved, copied whole or opened from another machine
//     finishes its save there);
//   - everywhere else the files are its own only while every byte its saves
//     write holds what a save of it found there or what a save of it wrote
//     (what a kill or a power cut leaves of its own saves); a file that holds
//     other bytes has been changed since without it;
//   - and, in a folder that is not the one the journal names (its path, or
//     its place on the disk, on this machine), the mark must not say
//     otherwise: a mark of its tournament with another id says the files
//     were saved since without it (a copy that went its own way), another
//     tournament's mark that they are other files, and no mark (or the
//     version before's), where the journal began from one with an id, cannot
//     tell a copy that went its own way from its own files. A journal that
//     began from files whose mark named no save (a new folder's formatting,
//     before it the folder had no mark; the first save after an update, the
//     version before's mark) finds them without one, or with that mark, when
//     its first save was cut off: that is no evidence.
//
// A journal that is not the files' (the operator is told, file by file,
// whether the files here hold any of its changes), whose header or records
// do not belong to this journal, that holds a damaged record with a whole
// one after it, a damaged record that was written whole, or a record naming
// anything but a bare file name, is not used: it is set aside under another
// name (never deleted), and the operator is told which files may be
// affected.
//
// Layout (integers little-endian, CRC-32):
//   journal header, once:
//     "KALVJNL4"  u8 state (1 while a start finishes the last save, which it
//     found unfinished; not in the checksum)  7 bytes 0  u64 journal id (a
//     random value drawn for this journal)  u64 data folder device  u64 data
//     folder inode  16 bytes: the folder's value of its mark  16 bytes: the
//     id of the last save the files held when the journal began (0 when
//     their mark had none)  u32 folder path length  u32 host name length
//     the folder's path  the host name  u32 CRC of all before (state as 0)
//     (the versions before: "KALVJNL3" lacks the save id, and belongs to
//     the files whose mark has its folder's value; "KALVJNL2" lacks the
//     mark, and belongs to the folder at its path, or with its device and
//     inode, on its machine; both hold records "KALVSAV2", whose body lacks
//     what the files held before)
//   record:
//     "KALVSAV3"  u64 journal id  u64 sequence (1, 2, ... in the journal)
//     u32 kind (0 save, 1 outside files done)  u32 names length  u32 names
//     CRC  u64 body length  u32 body CRC  u32 CRC of the 48 bytes before
//     names: u32 length, the data files' names for the operator ("TEAM.DAT,
//            PResult.DAT"); u32 length, what the outside files are ("the
//            backup", or empty); u32 count, then per outside file: u32
//            length, its full path
//     body of a save: u32 file count, then per data file: u32 name length,
//            bare name, u8 kind (0 written, 1 removed), u64 new size, u64
//            size before (all ones: there was no file), u32 span count,
//            then per span: u64 offset, u64 length, the bytes, u32 count,
//            then per stretch of the span (below the size before) where the
//            file held other bytes before: u32 where in the span, u32
//            length, those bytes (elsewhere below the size before it held
//            what the span writes)
//     body of "outside files done": u64 sequence of the save
//     "KEND"
//   the folder's mark, KALVFolder.DAT:
//     "KALVFLD2"  16 bytes: the folder's value  16 bytes: the id of the last
//     save  u32 CRC of all before
//     (the version before's "KALVFLD1" holds the folder's value alone)

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalv {

inline constexpr const char* kJournalName = "KALVJournal.DAT";
// The data folder's mark of its files (see "Which files a journal belongs
// to" above).
inline constexpr const char* kFolderIdName = "KALVFolder.DAT";

// The folder the journal of every save is kept in: the data folder. Set with
// the data folder (SetAppFolder); a journal held for another folder is
// checkpointed first. Without it (or while it does not exist) a save keeps
// its journal in the folder of the first file it writes.
void SetJournalFolder(const std::string& folder);

// Flushes every data file written since the last checkpoint and removes the
// journal. False (the journal kept) when a flush failed, or when the journal
// is not this run's to remove.
bool CheckpointJournal();
// The same when the journal holds records and the last save is at least
// `quiet` ago (the program calls it from an idle timer).
void CheckpointJournalIfIdle(std::chrono::milliseconds quiet);

// Lets go of the journal of this run: nothing of it counts any more, and
// saves go on (a new run begins; the start-up does this before it reads the
// journal).
void ForgetJournalOfRun();

// A test seam: the name this machine goes by in a journal ("" for the
// system's own).
void SetMachineNameTest(const std::string& name);

// What the start-up found in the journal of `folder`.
struct JournalRecovery {
  enum class Kind {
    Nothing,      // no journal, or every save in it had reached its files
    Finished,     // the last save had not reached every file; it is now complete
    Undone,       // the last save was cut off before any file was touched; it is dropped
    SetAside,     // the journal cannot be trusted: nothing of it is written, and it is kept aside
    NotAJournal,  // something else has the journal's name: there is nothing to finish
    Blocked,      // something else stands where the files' mark or a data file must be written: nothing
                  // is written, and the journal stays
  };
  Kind kind = Kind::Nothing;
  std::string journal;   // the journal's path
  bool present = false;  // there was something under the journal's name
  std::string names;     // the data files of the last save, when the journal tells
  // SetAside: what is wrong with it (or the folder it was made for), the
  // name it is kept under in the data folder, and the data files its saves
  // name (`namesKnown` false when it names more than can be read).
  // NotAJournal, Blocked: what is there.
  std::string problem;
  std::string keptAs;
  bool namesKnown = true;
  // Blocked: the path where the files' mark or a data file must be written.
  std::string blocked;
  // SetAside: why the journal is not this folder's files' (else No).
  enum class Foreign {
    No,
    OtherFolder,   // made by the version before for another folder
    OtherFiles,    // the files here carry another tournament's mark
    Unmarked,      // the files here carry no mark with a save id, where it began from one
    OtherState,    // the files here carry its mark, but have been saved since without it
    ChangedSince,  // the files here hold other bytes than its saves found there or wrote there
  };
  Foreign foreign = Foreign::No;
  // SetAside, not this folder's: what each data file here that its saves
  // change holds of those changes, when the journal tells (`filesKnown`).
  enum class Holds { None, Part, All };
  struct FileHolds {
    std::string name;
    Holds holds = Holds::None;
  };
  std::vector<FileHolds> files;
  bool filesKnown = false;
  // Unmarked, `filesKnown`: some data file here holds bytes where its saves
  // write that none of them found or wrote there.
  bool otherBytes = false;
  // Finished or Undone: the files here did not carry the journal's mark
  // (`markLacking` says how: "missing", "damaged", "another tournament's",
  // "without a save id", "another save's": of its tournament, with an id it
  // neither began from nor gives), and were taken as its files by what they
  // hold; ChangedSince: how their mark differs ("" when it is as the journal
  // began, or as its saves leave it).
  std::string markLacking;
  // Where the journal was made, when that is not where the start found it:
  // the data folder's path then, the machine then (else ""). A folder
  // moved, copied whole or opened from another machine takes its journal
  // along, and its saves are finished where it now is.
  std::string madeFor;
  std::string madeOn;
  // A save that wrote outside the data folder and had not finished there:
  // what those files are ("the backup", or "") and their paths.
  bool outsideUnfinished = false;
  std::string outsideTitle;
  std::vector<std::string> outsideFiles;
};
// The start-up's recovery in two steps, so that a start killed before the
// operator was told tells again: ReplayJournal finishes the saves of the
// journal in `folder` (or finds it cannot be used) and leaves the journal;
// EndRecovery then removes it (or sets it aside). Both throw FileError
// naming a file they could not read or write; the journal then stays for
// the next start.
JournalRecovery ReplayJournal(const std::string& folder);
void EndRecovery(const std::string& folder, const JournalRecovery& r);
// Both at once.
JournalRecovery RecoverJournal(const std::string& folder);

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
  // What the file held before the save: its size (-1: there was no file)
  // and, span by span, the bytes it held there (those below that size; the
  // save's own change only: a change read back from the journal keeps them
  // in its record).
  long long sizeBefore = -1;
  std::vector<std::string_view> before;
};
// A save's place in the journal, to finish it or take it back.
struct Mark {
  std::string journal;
  long long start = 0;     // where its record begins
  std::uint64_t seq = 0;   // its number
  std::string folderMark;  // the mark of the folder's files before it, as this run knows it ("" unknown)
};
// The folder whose journal a save goes to: the data folder (SetJournalFolder)
// while it exists, else the folder of the save's first file.
std::string JournalFolder(const std::string& firstPath);
// Whether `path` is a file of `folder` (a data file of its journal) rather
// than one outside it.
bool InFolder(const std::string& path, const std::string& folder);
// The mark of the files of `folder` after a save whose changes of its data
// files are `inside`: the folder's value (drawn when the files have none)
// and the id of this save, drawn from the id before it and what the save
// writes. The save writes it as its last data file (KALVFolder.DAT).
// `current` is set to the mark the files carry as this run wrote it, or ""
// when the file had to be read (or was not whole).
std::string NextFolderMark(const std::string& folder, const std::vector<FileChange>& inside, std::string& current);
// Appends the record of a save to the journal of `folder` and flushes it:
// the changes of the data files (`inside`, files of `folder`), and the paths
// of the files it writes outside the data folder with what they are
// (`title`). Throws FileError (outcome NothingSaved, the journal as it was)
// when that fails, or when the journal is no longer this run's.
Mark Append(const std::string& folder, const std::vector<FileChange>& inside, const std::vector<std::string>& outside,
            const std::string& title);
// The files outside the data folder of the save are written and flushed:
// says so in the journal (flushed). Returns what failed, or "".
std::string OutsideDone(const Mark& mark);
// After the files of the record were written: notes them for the next
// checkpoint and checkpoints when one is due.
void Applied(const std::vector<FileChange>& inside);
// Takes the record back (and any record after it) after its files were put
// back as they were and flushed; the next save takes its number. False when
// the journal could not be cut back for certain.
bool Cancel(const Mark& mark);
// The save could not be rolled back: its record stays for the next start,
// which finishes it, and nothing more is saved in this run.
void KeepForStart();
// Writes one change to the file at `path` (the save after its record, or
// the start finishing a record): the bytes, the size, or the removal. The
// writes pass the write fault hook when `seam` is set; with `flush` the
// file is flushed to the disk. Returns what failed, or ""; `touched` is set
// once the file may have changed.
std::string WriteChange(const std::string& path, const FileChange& c, bool seam, bool flush, bool* touched = nullptr);

}  // namespace journal

}  // namespace kalv
