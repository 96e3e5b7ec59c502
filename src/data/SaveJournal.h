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
// (StartUp.h). Each file of the data folder that is not yet as the
// journal's last save leaves it is brought to that state (the blocks that
// differ, each written whole), which finishes a save that a kill or a
// power cut interrupted and brings back writes a power cut lost from the
// cache; the journal's header says first that a start is finishing it, so
// that a start stopped on the way is followed by one that finishes it;
// files outside the data folder are never written by a start, and a save
// whose outside files were not done is reported as not finished. A record
// cut off while it was being written (the last one: its length, its
// checksums and the zeros of a write that did not reach the disk tell)
// belongs to a save that had not happened: no file was touched, and it is
// dropped.
//
// Which files a journal belongs to. The data files are the tournament's
// record files (DataFileNames, FolderState.h); nothing else the folder
// holds has a part in this. A journal is finished wherever the data files
// could be what the program itself left: the state its first save began
// from, changed only by its own saves' writes, each as a kill, a power cut,
// a failed write and its put-back, or a start of its own cut part-way
// leaves them: every byte its saves write holds what it held when the
// journal began or what one of them wrote there (or zero, where a file's
// length reached the disk before its bytes), and every other byte, every
// data file's length, and which data files are there at all, are as they
// were when the journal began or as its saves left them. The journal's header keeps that state (each data
// file's size and a sum of its bytes, FolderState.h), and each record the
// bytes its save found where it writes and those it cuts off. Anything
// else, a byte, a length, a file there or missing outside what its saves
// did, is evidence that the files went on without it: the journal is set
// aside (below), nothing of it is written, and the start names the files
// that tell. This holds wherever the journal is found (the folder it names,
// a copy, a folder moved or opened from another machine) and whatever the
// files' mark holds: the mark (KALVFolder.DAT, FolderState.h) tells the
// operator what it lacked, and decides nothing. The start writes the files
// that are not yet as the journal's last save leaves them, and then the
// journal's last mark. Where every file is, it writes nothing but that mark
// over one of the journal's own (the one it began from, or one its saves
// gave: a write of the mark the disk lost); a mark put back, another
// tournament's or none where the journal began from one, it leaves alone.
//
// A journal of an earlier version keeps no state of the files. It is
// finished only in the folder it names (its path, or its place on the
// disk, on this machine), on files that carry the mark it began from or one
// its saves give (the folder's value, for one without the save id), and
// that hold, where its saves write, nothing but what they found or wrote
// there (where its records tell); anywhere else the start cannot tell
// whether the files are its own, and sets it aside saying so.
//
// A journal that is not the files' (the operator is told, file by file,
// whether the files here hold any of its changes), whose header or records
// do not belong to this journal, that holds a damaged record with a whole
// one after it, a damaged record that was written whole, or a record naming
// anything but a bare file name, is not used: it is set aside under another
// name (never deleted), and the operator is told which files may be
// affected. The layout of the journal is in JournalLayout.h.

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
  // SetAside: what is wrong with it (Damaged), the name it is kept under
  // in the data folder, and the data files its saves name (`namesKnown`
  // false when it names more than can be read). NotAJournal, Blocked: what
  // is there.
  std::string problem;
  std::string keptAs;
  bool namesKnown = true;
  // Blocked: the path where the files' mark or a data file must be written.
  std::string blocked;
  // SetAside: why.
  enum class Why {
    Damaged,  // it is damaged, or does not hold one journal's records (`problem`)
    WentOn,   // the data files here are not the state its first save began from, changed only by its saves
    Earlier,  // of an earlier version, which kept no state of the files, and not shown to be these files' own
  };
  Why why = Why::Damaged;
  // WentOn: the data files that tell it, and how.
  enum class How {
    OtherBytes,   // it holds bytes that neither the journal began from nor its saves wrote
    OtherLength,  // it is longer or shorter than the journal began from and its saves left it
    Missing,      // it is not there, and its saves did not remove it
    New,          // it is there, and was not when the journal began, nor did its saves make it
    NotAFile,     // something else stands under its name
  };
  struct Changed {
    std::string name;
    How how = How::OtherBytes;
  };
  std::vector<Changed> changed;
  // WentOn, Earlier: what each data file here that its saves change holds
  // of those changes, when the journal tells (`filesKnown`).
  enum class Holds { None, Part, All };
  struct FileHolds {
    std::string name;
    Holds holds = Holds::None;
  };
  std::vector<FileHolds> files;
  bool filesKnown = false;
  // Earlier: some data file here holds bytes where its saves write that
  // none of them found or wrote there.
  bool otherBytes = false;
  // How the files' mark differs from the ones that tie the files to the
  // journal (the one they carried when it began, or one of its saves
  // gives): "missing", "damaged", "another tournament's", "without a save
  // id", "another save's" (of its tournament, with an id it neither began
  // from nor gives); "" where it ties, or where the journal began from
  // files whose mark named no save and the mark names none. Told with what
  // the start did; it decides nothing but for an earlier version's journal.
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
  // What the save cuts off the file: its bytes from its new size (from 0,
  // for a file it removes) to its size before.
  std::string_view cut;
};
// A save's place in the journal, to finish it or take it back.
struct Mark {
  std::string journal;
  long long start = 0;             // where its record begins
  std::uint64_t seq = 0;           // its number
  std::string folderMark;          // the mark of the folder's files before it, as this run knows it ("" unknown)
  std::vector<std::string> files;  // the data files it changes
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
// A file is about to be written outside any save (replaced whole, as an
// export): when it is a data file of this run's journal, the journal is
// checkpointed first, so that no journal spans a change of its files that
// it does not hold.
void WritingOutsideSaves(const std::string& path);
// Writes one change to the file at `path` (the save after its record, or
// the start finishing a record): the bytes, the size, or the removal. The
// writes pass the write fault hook when `seam` is set; with `flush` the
// file is flushed to the disk. Returns what failed, or ""; `touched` is set
// once the file may have changed.
std::string WriteChange(const std::string& path, const FileChange& c, bool seam, bool flush, bool* touched = nullptr);
// Writes the spans of a change and sets the file's size, through the file
// open at `fd` (of `path`). Returns what failed, or "".
std::string WriteSpans(int fd, const std::string& path, const FileChange& c, bool seam);

}  // namespace journal

}  // namespace kalv
