#pragma once
// Backup and restore: the data files copied as whole files between the data
// folder and a folder the operator picks. A backup leaves the running program
// as it was. A restore first checks the whole backup (every essential file
// there, every file of the shape the program gives it: DataShapeOf) and then
// copies it as one save, so a failed or interrupted restore never leaves files
// of two tournaments side by side.

#include <functional>
#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv {

// One data file of the backup set.
struct BackupFile {
  const FileShape* shape;  // name and formatted size
  const char* label;       // report label ("School Entries; "), nullptr when never reported
  bool essential;
  int backupPlace, backupBar;    // place in the backup run; bar value, 0 when the bar is not moved
  int restorePlace, restoreBar;  // the same for the restore run
};

// The 25 files, in the order of the table.
const std::vector<BackupFile>& BackupFileList();
// The text files of the tournament that both runs carry whole after the set
// when the folder they come from holds them, and remove on the other side
// when it does not (the school codes of the ballots). They have no label and
// are never essential.
const std::vector<const char*>& BackupTextFiles();
// The files of each run in their run order: every file of the set, whatever
// the tournament's format.
std::vector<const BackupFile*> BackupOrder();
std::vector<const BackupFile*> RestoreOrder();

// Copies one whole file, as a save (or a part of the open one); throws
// FileError when it fails. A failed copy leaves the destination as it was.
using CopyFileFn = std::function<void(const std::string& from, const std::string& to)>;
void CopyWholeFile(const std::string& from, const std::string& to);
// Moves the progress bar (0-100).
using ProgressFn = std::function<void(int)>;

// The failures of one run.
struct CopyReport {
  std::string labels;  // labels of the labelled files that failed, in run order
  int failed = 0;      // how many labelled files failed
  bool essential = false;
  // A labelled file (nothing for the others).
  void add(const BackupFile& f);
  // A failed copy of a backup: a labelled file as add(), an unlabelled one
  // under its file name (not counted in `failed`).
  void addFailedCopy(const BackupFile& f);
  // A failed copy of a file outside the set, under its name.
  void addFailedCopy(const std::string& name);
};
enum class RunKind { Backup, Restore };
// The message closing a run whose report is not empty; empty otherwise.
std::string ReportText(const CopyReport& report, RunKind kind);

// The folder a dialog's answer names: the answer itself when it is a folder,
// the folder holding it when it names a file.
std::string ChosenFolder(const std::string& dialogPath);
// The path of `name` inside `folder`.
std::string PathIn(const std::string& folder, const std::string& name);
// Whether `folder` is the data folder or a folder inside it.
bool IsInDataFolder(const Tournament& t, const std::string& folder);

// Copies the backup set in backup order, then the text files, into `folder`
// as one save (never stopping at a failed file): only when every copy worked
// do the new files replace those of the previous backup there, and a text
// file the data folder does not hold is removed there, so a failed backup
// leaves the previous one whole. Throws FileError when the files cannot be
// written (the previous backup is then as it was).
CopyReport BackupDataFiles(const Tournament& t, const std::string& folder, const CopyFileFn& copy,
                           const ProgressFn& progress = {});

// The refusal when `folder` lacks an essential file, or holds a file of the
// set or a text file that cannot be read or is of another shape than the
// program gives it (DataFileDamage), naming every such file; empty when the
// backup can be restored.
std::string CheckRestoreFolder(const std::string& folder);

struct RestoreRun {
  CopyReport report;       // labelled files the backup folder lacks
  bool failed = false;     // a copy failed: the previous files were put back
  std::string failedFile;  // the file whose copy failed
  std::string reason;
  bool putBackFailed = false;  // the previous files could not all be put back
};
// As one save: copies the backup set in restore order, then the text files,
// from `folder`; on a failed copy nothing is changed. A file of the set the
// backup folder lacks (a backup made before the set held it) is formatted
// blank, and a text file it lacks is removed from the data folder: nothing of
// the running tournament stays. A lacking file of the set is reported when
// it has a label.
RestoreRun RestoreDataFiles(Tournament& t, const std::string& folder, const CopyFileFn& copy,
                            const ProgressFn& progress = {});

// ---- the two clicks --------------------------------------------------------

enum class BackupOutcome { Stay, ToMenu };
// The click of the backup button: clears the in-use marker, asks for the
// folder, copies and reports. After a report of failed files the program
// ends, as the report says.
BackupOutcome RunBackup(Tournament& t, DialogService& dialogs, const CopyFileFn& copy = CopyWholeFile,
                        const ProgressFn& progress = {});

enum class RestoreOutcome { Stay, ToMenu };
// The click of the restore button. A completed restore ends the program; a
// restore that does not go ahead clears the in-use marker and returns to the
// menu.
RestoreOutcome RunRestore(Tournament& t, DialogService& dialogs, bool wordTyped, const CopyFileFn& copy = CopyWholeFile,
                          const ProgressFn& progress = {});

// Texts of the two screens
inline constexpr const char* kBackupDialogTitle = "Locate the place where you wish to back up files.";
inline constexpr const char* kRestoreDialogTitle = "Locate the place from which to restore files.";
inline constexpr const char* kBackupError = "The program has encountered an error in the process of backing up.";
inline constexpr const char* kRestoreError = "KALV has encountered an error in the attempt to restore files.";
inline constexpr const char* kRestoreQuestion =
    "Are you REALLY sure you wish to replace the KALVData files with backup files from another location on your "
    "hard drive?  If you proceed, KALV will ask you to specify the location of the backup files by opening the "
    "Windows File Dialog Box.";
inline constexpr const char* kRestoreSuccess =
    "Successfully Restored! KALV has restored your data files from the selected location. When you click OK, KALV "
    "will close down. It is necessary to re-start KALV to read your new data files into current memory. (It is NOT "
    "necessary to re-start your computer.)";
inline constexpr const char* kBackupIntoDataFolder =
    "The location you have chosen is the KALVData folder or a folder inside it. A backup must be stored in another "
    "location; please choose another folder.";
inline constexpr const char* kRestoreFromDataFolder =
    "The location you have chosen is the KALVData folder or a folder inside it, where the files now in use are "
    "kept. Nothing has been restored; please choose the folder that holds your backup files.";

}  // namespace kalv
