#include "data/maint/BackupRestore.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

std::vector<const BackupFile*> inOrder(int BackupFile::*place) {
  std::vector<const BackupFile*> out;
  for (const BackupFile& f : BackupFileList())
    if (f.*place > 0) out.push_back(&f);
  std::sort(out.begin(), out.end(), [&](const BackupFile* a, const BackupFile* b) { return a->*place < b->*place; });
  return out;
}

// The labels of a list without their "; " separators at the end.
std::string cutLastSeparator(std::string list) {
  if (list.size() >= 2 && list.compare(list.size() - 2, 2, "; ") == 0) list.resize(list.size() - 2);
  return list;
}

}  // namespace

const std::vector<BackupFile>& BackupFileList() {
  static const std::vector<BackupFile> list = {
      {&kTournFile, "Tournament Setup; ", true, 1, 5, 2, 0},
      {&kSchoolFile, "School Entries; ", true, 2, 10, 3, 10},
      {&kTeamFile, "Contestant Entries; ", true, 3, 20, 4, 20},
      {&kJudgeFile, "Judge Entries; ", true, 4, 30, 5, 30},
      {&kRoomFile, "Room Entries; ", true, 5, 40, 6, 40},
      {&kPPrefFile, "Prelim Preference; ", true, 6, 50, 7, 50},
      {&kEPrefFile, "Elim Preference; ", true, 7, 60, 8, 60},
      {&kXPrefFile, "Judge Blocks; ", true, 8, 70, 9, 70},
      {&kTBlockFile, "Team Blocks; ", false, 9, 80, 1, 5},
      {&kPResultFile, "Prelim Record Info; ", true, 10, 90, 10, 90},
      {&kSchedBPFile, "Message for Schedule Bottom Prelims; ", false, 11, 92, 11, 92},
      {&kSchedBEFile, "Message for Schedule Bottom Elims; ", false, 12, 94, 12, 94},
      {&kETripFile, "Triples Info; ", false, 13, 96, 13, 96},
      {&kEDoubFile, "Doubles Info; ", false, 14, 98, 14, 98},
      {&kERestFile, "Elim Info; ", false, 15, 100, 15, 100},
      {&kCityFile, "TFA City Names; ", false, 16, 0, 16, 0},
      {&kJudgeNotesFile, "Judge Notes; ", false, 17, 0, 17, 0},
      {&kTeamNotesFile, "Team Notes; ", false, 18, 0, 19, 0},
      {&kRoomNotesFile, "Room Notes; ", false, 19, 0, 18, 0},
      {&kSpeaker3File, nullptr, false, 20, 0, 20, 0},
      {&kJudgeIndexFile, nullptr, false, 21, 0, 24, 0},
      {&kDebaterIdFile, nullptr, false, 22, 0, 25, 0},
      {&kTeamIndexFile, nullptr, false, 23, 0, 21, 0},
      {&kTeamActivationFile, nullptr, false, 24, 0, 22, 0},
      {&kJudgeActivationFile, nullptr, false, 25, 0, 23, 0},
  };
  return list;
}

const std::vector<const char*>& BackupTextFiles() {
  static const std::vector<const char*> list = {kSchoolCodesFileName};
  return list;
}

std::vector<const BackupFile*> BackupOrder() { return inOrder(&BackupFile::backupPlace); }

std::vector<const BackupFile*> RestoreOrder() { return inOrder(&BackupFile::restorePlace); }

void CopyWholeFile(const std::string& from, const std::string& to) { writeFileBytes(to, readFileBytes(from)); }

void CopyReport::add(const BackupFile& f) {
  if (!f.label) return;
  ++failed;
  labels += f.label;
  if (f.essential) essential = true;
}

void CopyReport::addFailedCopy(const BackupFile& f) {
  if (f.label) add(f);
  else addFailedCopy(f.shape->name);
}

void CopyReport::addFailedCopy(const std::string& name) { labels += name + "; "; }

std::string ReportText(const CopyReport& report, RunKind kind) {
  if (report.labels.empty()) return {};
  bool backup = kind == RunKind::Backup;
  if (report.failed > 16)
    return backup ? "The location you have chosen does not have sufficient room for KALVData backup."
                  : "The location you have chosen does not contain the KALV backup files.  If the files are stored "
                    "in a subfolder, such as KALVData, you should remove them from the folder so that the files are "
                    "at the main directory of the diskette or folder. KALV will close down when you click OK. When "
                    "you re-start KALV, try to locate the data files you wish to restore.";
  std::string text = backup ? "Report on Backup Errors: " : "Error Report on Files Missing: ";
  text += cutLastSeparator(report.labels);
  if (report.essential)
    text +=
        ". One or more of these files are essential to KALV operation. KALV will close down when you click OK. "
        "Then try to re-locate the KALV files you wish to restore.";
  else if (backup)
    text +=
        ". Fortunately, none of these backup files are essential to KALV operation. KALV will now close down. "
        "Re-start the program to read files into current memory.";
  else
    text +=
        ". Fortunately, none of these missing files are essential to KALV operation. KALV will now close down. "
        "Re-start the program to read files into current memory.";
  return text;
}

std::string ChosenFolder(const std::string& dialogPath) {
  if (dialogPath.empty()) return {};
  fs::path p(dialogPath);
  std::error_code ec;
  if (fs::is_directory(p, ec)) return p.string();
  return p.parent_path().string();
}

std::string PathIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return (fs::path(folder) / name).string();
}

bool IsInDataFolder(const Tournament& t, const std::string& folder) {
  std::error_code ec;
  fs::path chosen = folder.empty() ? fs::current_path(ec) : fs::path(folder);
  fs::path data = fs::path(t.AppFolder) / "KALVData";
  if (fs::equivalent(chosen, data, ec)) return true;
  std::error_code ec1, ec2;
  fs::path a = fs::weakly_canonical(chosen, ec1), b = fs::weakly_canonical(data, ec2);
  if (ec1 || ec2 || b.empty()) return false;
  // Component by component: the data folder's path is a prefix of the chosen one.
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // a trailing separator
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

CopyReport BackupDataFiles(const Tournament& t, const std::string& folder, const CopyFileFn& copy,
                           const ProgressFn& progress) {
  CopyReport report;
  const std::vector<const BackupFile*> order = BackupOrder();
  // The whole backup is one save: it replaces the previous one there only
  // when every file could be copied, and is on the disk before it is done.
  WriteTransaction save;
  WriteTransaction::nameOutsideFiles("the backup");
  for (const BackupFile* f : order) {
    if (f->backupBar && progress) progress(f->backupBar);
    try {
      copy(t.dataPath(f->shape->name), PathIn(folder, f->shape->name));
    } catch (const std::exception&) { report.addFailedCopy(*f); }
  }
  // The text files: copied when the data folder holds them; a copy an older
  // backup holds of one it does not hold goes.
  for (const char* name : BackupTextFiles()) {
    const std::string to = PathIn(folder, name);
    try {
      if (fileExists(t.dataPath(name))) copy(t.dataPath(name), to);
      else if (fileExists(to)) removeFile(to);
    } catch (const std::exception&) { report.addFailedCopy(name); }
  }
  if (!report.labels.empty()) return report;  // nothing is written
  save.commit();
  return report;
}

std::string CheckRestoreFolder(const std::string& folder) {
  std::string missing, damage;
  int lacking = 0, essentials = 0;
  auto add = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : "; ") + item; };
  // Every file there is read whole and judged by the shape the program gives
  // it (DataShapeOf), so that a damaged backup never replaces the
  // tournament; a file the backup lacks is formatted blank by the restore,
  // or removed where it is a text file, unless the tournament cannot do
  // without it.
  auto judge = [&](const std::string& name, const std::string& label, bool essential) {
    const std::string path = PathIn(folder, name);
    // The file's name where the label is not it (a file without a label
    // goes under its name).
    const std::string named = label == name ? std::string() : name + " ";
    std::error_code ec;
    if (essential) ++essentials;
    if (!fs::exists(fs::symlink_status(path, ec))) {
      if (essential) {
        ++lacking;
        add(missing, label + " (" + name + " is missing)");
      }
      return;
    }
    std::string bytes;
    try {
      bytes = readFileBytes(path);
    } catch (const FileError& e) {
      add(damage, label + " (" + named + "cannot be read: " + e.what() + ")");
      return;
    }
    const std::string problem = DataFileDamage(name, bytes);
    if (!problem.empty()) add(damage, label + " (" + (named.empty() ? "" : name + ": ") + problem + ")");
  };
  for (const BackupFile* f : RestoreOrder())
    judge(f->shape->name, f->label ? cutLastSeparator(f->label) : std::string(f->shape->name), f->essential);
  for (const char* name : BackupTextFiles()) judge(name, name, false);
  if (missing.empty() && damage.empty()) return {};
  if (lacking == essentials)
    return "The location you have chosen does not contain the KALV backup files. Nothing has been restored; your "
           "KALVData files are unchanged.";
  std::string text;
  if (!missing.empty())
    text = "Error Report on Files Missing: " + missing +
           ". These files are essential to KALV operation, so nothing has been restored and your KALVData files are "
           "unchanged. Try to re-locate the KALV files you wish to restore.";
  if (!damage.empty())
    text +=
        (text.empty() ? "The backup files in the location you have chosen are damaged: "
                      : " Other backup files there are damaged: ") +
        damage +
        (missing.empty() ? ". Nothing has been restored; your KALVData files are unchanged. Try another backup." : ".");
  return text;
}

RestoreRun RestoreDataFiles(Tournament& t, const std::string& folder, const CopyFileFn& copy,
                            const ProgressFn& progress) {
  RestoreRun run;
  const std::vector<const BackupFile*> order = RestoreOrder();
  std::string current;
  try {
    // One save: the data folder holds wholly the backup, or wholly what it
    // held before, whatever stops the restore.
    SaveOperation save(t);
    for (const BackupFile* f : order) {
      current = f->shape->name;
      if (f->restoreBar && progress) progress(f->restoreBar);
      std::string from = PathIn(folder, f->shape->name);
      if (!fileExists(from)) {
        // An older backup that lacks the file: it is formatted blank, as the
        // start-up load reads a missing file, so that nothing of the running
        // tournament stays beside the backup's.
        run.report.add(*f);
        FormatWholeFile(t, *f->shape);
        continue;
      }
      copy(from, t.dataPath(f->shape->name));
    }
    for (const char* name : BackupTextFiles()) {
      current = name;
      std::string from = PathIn(folder, name);
      if (fileExists(from)) copy(from, t.dataPath(name));
      else if (fileExists(t.dataPath(name))) removeFile(t.dataPath(name));
    }
    current.clear();
    save.commit();
  } catch (const FileError& e) {
    run.failed = true;
    run.failedFile = current.empty() ? e.path() : t.dataPath(current);
    run.reason = e.what();
    run.putBackFailed = e.outcome() == FileError::Outcome::NotPutBack;
  } catch (const std::exception& e) {
    run.failed = true;
    run.failedFile = t.dataPath(current);
    run.reason = e.what();
  }
  return run;
}

// ---- the two clicks --------------------------------------------------------

namespace {
// The folder the operator picks, the dialog's answer kept in ChosenFilePath;
// nothing on Cancel.
std::optional<std::string> pickFolder(Tournament& t, DialogService& dialogs, const char* title) {
  auto answer = dialogs.chooseFolder(title);
  if (!answer) return std::nullopt;
  t.ChosenFilePath = *answer;
  return ChosenFolder(*answer);
}
}  // namespace

BackupOutcome RunBackup(Tournament& t, DialogService& dialogs, const CopyFileFn& copy, const ProgressFn& progress) {
  std::string text;
  try {
    // The copy of TOURN.DAT in the backup holds no in-use marker; the main
    // menu writes it again when it next becomes active.
    ClearInUseMarker(t);
    auto folder = pickFolder(t, dialogs, kBackupDialogTitle);
    if (!folder) return BackupOutcome::Stay;
    if (IsInDataFolder(t, *folder)) {
      dialogs.message(kBackupIntoDataFolder, Icon::Critical);
      return BackupOutcome::Stay;
    }
    text = ReportText(BackupDataFiles(t, *folder, copy, progress), RunKind::Backup);
  } catch (const std::exception&) {
    dialogs.message(kBackupError, Icon::Critical);
    return BackupOutcome::Stay;
  }
  if (text.empty()) return BackupOutcome::ToMenu;
  // The report tells the operator that KALV closes down.
  dialogs.message(text, Icon::Critical);
  dialogs.endProgram();
  std::terminate();  // endProgram does not return
}

RestoreOutcome RunRestore(Tournament& t, DialogService& dialogs, bool wordTyped, const CopyFileFn& copy,
                          const ProgressFn& progress) {
  // A restore that does not go ahead leaves the marker blank until the main
  // menu writes it again.
  auto notAhead = [&] {
    try {
      ClearInUseMarker(t);
    } catch (const FileError&) {
      dialogs.message(kRestoreError, Icon::Critical);
      return RestoreOutcome::Stay;
    }
    return RestoreOutcome::ToMenu;
  };
  if (!wordTyped) return notAhead();
  if (!dialogs.askYesNo(kRestoreQuestion, Icon::None)) return notAhead();
  auto folder = pickFolder(t, dialogs, kRestoreDialogTitle);
  if (!folder) return RestoreOutcome::ToMenu;
  if (IsInDataFolder(t, *folder)) {
    dialogs.message(kRestoreFromDataFolder, Icon::Critical);
    return notAhead();
  }
  std::string refusal = CheckRestoreFolder(*folder);
  if (!refusal.empty()) {
    dialogs.message(refusal, Icon::Critical);
    return notAhead();
  }

  RestoreRun run;
  try {
    run = RestoreDataFiles(t, *folder, copy, progress);
  } catch (const std::exception&) {
    dialogs.message(kRestoreError, Icon::Critical);
    return RestoreOutcome::Stay;
  }
  if (run.failed) {
    auto what = [&] {
      return PathMessage()
          .text("KALV could not copy ")
          .path(run.failedFile)
          .text(" from the backup location (" + run.reason + ")");
    };
    if (run.putBackFailed) {
      dialogs.pathMessage(what().text(", and could not put all of your previous KALVData files back, so it keeps the "
                                      "restore in its journal: when you start KALV again, it finishes the restore "
                                      "and the KALVData folder holds the backup whole. KALV will close down when "
                                      "you click OK."),
                          Icon::Critical);
      dialogs.endProgram();
    }
    dialogs.pathMessage(what().text(". Your previous KALVData files have been put back, so nothing has been restored."),
                        Icon::Critical);
    return notAhead();
  }
  std::string text = ReportText(run.report, RunKind::Restore);
  if (text.empty()) dialogs.message(kRestoreSuccess, Icon::None);
  else dialogs.message(text, Icon::Critical);
  // The next start loads the restored files.
  dialogs.endProgram();
  std::terminate();  // endProgram does not return
}

}  // namespace kalv
