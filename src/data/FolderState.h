#pragma once
// The state of a data folder's files as the save journal keeps it
// (SaveJournal.h), and the folder's mark of its files.
//
// The data files of a folder are the tournament's record files, which the
// start-up load reads and the saves write through the journal
// (DataFileNames). They alone enter the start's rule (JournalStart.cpp):
// whatever else the folder holds (the sheets written for contestants in
// JPREF, the text copies and exports the program writes, an operator's
// notes, what another program leaves there) is no part of it. A journal's
// header keeps each data file's size and the sum of its bytes when the
// journal began: the state its first save began from. The sum is a sum over
// the file's bytes, each taken with a weight of its place, modulo a prime:
// a save moves it on from the bytes it writes and those it found there, so
// the journal of a run keeps it up to date without reading a file again.
// The run reads each file once (its first save, or when the file was
// changed outside its saves, as the system's record of the file tells) and
// moves the sums on as it saves; a save that finds a data file changed
// outside the run's saves (its size, its times) begins a new journal from
// the files as they are.
//
// The mark, KALVFolder.DAT beside the data files: the folder's value, drawn
// when its files have no mark and kept from then on (a copy of the folder
// takes it along), and the id of the last save the files hold, which every
// save that changes a data file moves on within its own record.
//   "KALVFLD2"  16 bytes: the folder's value  16 bytes: the save id  u32 CRC of all before
//   (the version before's "KALVFLD1" holds the folder's value alone)

#include <sys/stat.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/JournalLayout.h"

namespace kalv::journal {

// ---- sums

// The sum of `bytes`, a whole file.
Sum SumOf(std::string_view bytes);
// Moves the sum of a file on for a write of `now` at `offset` over `was`
// (what the file held there, as long or shorter: no byte was there past it).
void MoveSum(Sum& sum, long long offset, std::string_view was, std::string_view now);

// ---- the data files of a folder

// The data files' names, sorted.
const std::vector<std::string>& DataFileNames();
// Whether `name` is one of them.
bool IsDataFileName(std::string_view name);

// A data file of a folder as it is now: its bytes.
struct FileNow {
  bool regular = true;  // false: something else stands under its name
  std::string bytes;
  // A regular file of the size and sum DataFilesNow was given for it: its
  // bytes are not kept.
  bool asGiven = false;
};
// Every data file of `folder` as it is now, by name (something else under a
// data file's name too); throws FileError naming what could not be read. A
// file `given` names (a journal's state of a file no save of it writes) that
// is read as that size and sum is only told so (`asGiven`); the others'
// bytes are kept. (A start reads every data file: most are as they were.)
std::map<std::string, FileNow> DataFilesNow(const std::string& folder,
                                            const std::map<std::string, const FileSum*>& given = {});

// The data files' state as the journal of a run knows it: each file's size
// and sum, with the system's record of the file when the run last read or
// wrote it, to tell a file changed outside the run's saves.
class KnownState {
 public:
  // The state of the data files of `folder` now (sorted by name): the
  // files this run knows and that have not changed since, and the others
  // read. Throws FileError naming what cannot be read.
  std::vector<FileSum> now(const std::string& folder);
  // Whether the state known of `folder` agrees with what the changes of a
  // save found (their sizes before): false when a file was changed outside
  // the run's saves since.
  bool agrees(const std::string& folder, const std::vector<FileChange>& inside) const;
  // Whether every data file of `folder` is as the run last read or wrote it,
  // by the system's record of it (there or not, its size and times): false
  // when one may have changed outside the run's saves since.
  bool unchanged(const std::string& folder) const;
  // The save `inside` (its changes of the data files of `folder`) is in the
  // journal: the sums move on with it.
  void saved(const std::string& folder, const std::vector<FileChange>& inside);
  // Its files were written: the system's record of each is taken anew.
  void written(const std::vector<FileChange>& inside);
  // A file may have changed otherwise than the state says (a save put
  // back, a file replaced outside the saves): it is read again next time.
  void unsure(const std::string& path);
  void forget();

 private:
  struct Known {
    long long size = 0;
    Sum sum;
    bool seen = false;   // the system's record below is the file's after the run last read or wrote it
    bool doubt = false;  // its sum may be wrong (a save of it was put back): only reading it tells
    unsigned long long device = 0, inode = 0;
    long long mtime = 0, ctime = 0;
  };
  static bool sameRecord(const Known& k, const struct stat& st);
  static void record(Known& k, const struct stat& st);
  std::string folder_;
  std::map<std::string, Known> files_;
};

// ---- the folder's mark of its files

std::string FolderMarkPath(const std::string& folder);

struct FolderMark {
  enum class State { Missing, Damaged, Whole };
  State state = State::Missing;
  std::string value;   // the folder's value
  std::string saveId;  // the id of the last save; "" in a mark of the version before
};
FolderMark DecodeFolderMark(std::string_view bytes);
std::string EncodeFolderMark(const std::string& value, const std::string& saveId);
// The mark of the files of `folder` as it is on the disk.
FolderMark ReadFolderMark(const std::string& folder);

}  // namespace kalv::journal
