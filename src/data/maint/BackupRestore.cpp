#include "data/maint/BackupRestore.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "data/Sorts.h"

namespace kalv {

namespace fs = std::filesystem;

namespace {

// The data folder's own files wait here while a restore copies.
const std::string kHoldFolder = "RestoreHold";
// A backup is written here first, beside the previous one; the files that
// the new backup replaces wait in the second folder until it is in place.
const std::string kBackupNew = "KALVBackup.new";
const std::string kBackupOld = "KALVBackup.old";

// Whether two files hold the same bytes (false when either cannot be read).
bool sameBytes(const std::string& a, const std::string& b) {
  try {
    return readFileBytes(a) == readFileBytes(b);
  } catch (const FileError&) { return false; }
}

// A folder of that name made afresh (emptied when it is left from an
// earlier run).
void freshFolder(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (!ec) fs::create_directories(path, ec);
  if (ec) throw FileError(path, "preparing the folder failed (" + ec.message() + ")");
}

// Moves the staged files over their names in `folder`: each file of the
// previous backup goes aside first (and so does one of the set that this
// backup does not hold, so no file of an older backup stays among the
// new ones). When a move fails, every name is put back as it was.
void installBackup(const std::string& folder, const std::string& stage, const std::vector<const BackupFile*>& copied) {
  std::string aside = PathIn(folder, kBackupOld);
  freshFolder(aside);
  struct Moved {
    std::string name;
    bool hadOld, placed;
  };
  std::vector<Moved> moved;
  auto has = [](const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
  };
  std::error_code ec;
  std::string failedName;
  for (const BackupFile& f : BackupFileList()) {
    std::string name = f.shape->name;
    bool inRun = std::find(copied.begin(), copied.end(), &f) != copied.end();
    std::string target = PathIn(folder, name);
    Moved m{name, false, false};
    if (has(target)) {
      fs::rename(target, PathIn(aside, name), ec);
      if (ec) {
        failedName = name;
        break;
      }
      m.hadOld = true;
    }
    moved.push_back(m);
    if (inRun) {
      fs::rename(PathIn(stage, name), target, ec);
      if (ec) {
        failedName = name;
        break;
      }
      moved.back().placed = true;
    }
  }
  if (!failedName.empty()) {
    std::string reason = ec.message();
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      std::error_code ignored;
      if (it->placed) fs::remove(PathIn(folder, it->name), ignored);
      if (it->hadOld) fs::rename(PathIn(aside, it->name), PathIn(folder, it->name), ignored);
    }
    fs::remove_all(aside, ec);
    throw FileError(PathIn(folder, failedName), "putting the backup in place failed (" + reason + ")");
  }
  fs::remove_all(aside, ec);
  try {
    flushToDisk(folder);
  } catch (const FileError&) {
    // The files are flushed; a folder some file systems cannot flush is no failure.
  }
}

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

std::vector<const BackupFile*> BackupOrder(bool withThirdSpeakers) {
  std::vector<const BackupFile*> out = inOrder(&BackupFile::backupPlace);
  if (!withThirdSpeakers) std::erase_if(out, [](const BackupFile* f) { return f->shape == &kSpeaker3File; });
  return out;
}

std::vector<const BackupFile*> RestoreOrder() { return inOrder(&BackupFile::restorePlace); }

void CopyWholeFile(const std::string& from, const std::string& to) {
  std::string bytes = readFileBytes(from);
  // Written beside the destination first, so that a failure leaves it as it was.
  std::string part = to + ".kalvpart";
  std::error_code ec;
  try {
    writeFileBytes(part, bytes);
  } catch (...) {
    fs::remove(part, ec);
    throw;
  }
  fs::rename(part, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(part, ignored);
    throw FileError(to, "replacing the file failed (" + ec.message() + ")");
  }
}

void CopyReport::add(const BackupFile& f) {
  if (!f.label) return;
  ++failed;
  labels += f.label;
  if (f.essential) essential = true;
}

void CopyReport::addFailedCopy(const BackupFile& f) {
  if (f.label) add(f);
  else labels += std::string(f.shape->name) + "; ";
}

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
  char format = TournamentFormat(t);
  std::string stage = PathIn(folder, kBackupNew);
  const std::vector<const BackupFile*> order = BackupOrder(format == 'P' || format == 'K');
  try {
    freshFolder(stage);
  } catch (const FileError&) {
    // Nothing can be written there: every file of the run fails.
    for (const BackupFile* f : order) report.addFailedCopy(*f);
    return report;
  }
  for (const BackupFile* f : order) {
    if (f->backupBar && progress) progress(f->backupBar);
    try {
      copy(t.dataPath(f->shape->name), PathIn(stage, f->shape->name));
    } catch (const std::exception&) { report.addFailedCopy(*f); }
  }
  std::error_code ec;
  if (!report.labels.empty()) {
    // Nothing replaces the previous backup.
    fs::remove_all(stage, ec);
    return report;
  }
  try {
    installBackup(folder, stage, order);
  } catch (...) {
    fs::remove_all(stage, ec);
    throw;
  }
  fs::remove_all(stage, ec);
  return report;
}

std::string CheckRestoreFolder(const std::string& folder) {
  std::string problems;
  int missing = 0, essentials = 0;
  for (const BackupFile* f : RestoreOrder()) {
    if (!f->essential) continue;
    ++essentials;
    std::string label = cutLastSeparator(f->label);
    std::string path = PathIn(folder, f->shape->name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
      ++missing;
      problems += (problems.empty() ? "" : "; ") + label + " (" + f->shape->name + " is missing)";
      continue;
    }
    auto size = fs::file_size(path, ec);
    auto expected = static_cast<std::uintmax_t>(f->shape->length) * static_cast<std::uintmax_t>(f->shape->records);
    if (ec || size != expected)
      problems += (problems.empty() ? "" : "; ") + label + " (" + f->shape->name + " holds " +
                  (ec ? std::string("an unreadable size") : std::to_string(size) + " bytes") + " instead of " +
                  std::to_string(expected) + ")";
  }
  if (problems.empty()) return {};
  if (missing == essentials)
    return "The location you have chosen does not contain the KALV backup files. Nothing has been restored; your "
           "KALVData files are unchanged.";
  return "Error Report on Files Missing: " + problems +
         ". These files are essential to KALV operation, so nothing has been restored and your KALVData files are "
         "unchanged. Try to re-locate the KALV files you wish to restore.";
}

RestoreRun RestoreDataFiles(Tournament& t, const std::string& folder, const CopyFileFn& copy,
                            const ProgressFn& progress) {
  RestoreRun run;
  const std::vector<const BackupFile*> order = RestoreOrder();
  // A folder of its own: one left by an earlier restore may still hold files.
  std::string hold = t.dataPath(kHoldFolder);
  std::error_code ec;
  // A name that cannot even be looked at counts as taken.
  auto taken = [&](const std::string& p) { return fs::symlink_status(p, ec).type() != fs::file_type::not_found; };
  for (int n = 2; taken(hold); ++n) {
    if (n > 999) throw FileError(hold, "no free name for a folder beside the data files");
    hold = t.dataPath(kHoldFolder + std::to_string(n));
  }
  fs::create_directories(hold, ec);
  if (ec) throw FileError(hold, "creating the folder failed (" + ec.message() + ")");

  // The data folder's own files, kept aside until the restore is complete.
  std::vector<bool> had;
  try {
    for (const BackupFile* f : order) {
      bool exists = fileExists(t.dataPath(f->shape->name));
      if (exists) copy(t.dataPath(f->shape->name), PathIn(hold, f->shape->name));
      had.push_back(exists);
    }
  } catch (...) {
    fs::remove_all(hold, ec);
    throw;
  }

  std::string current;
  try {
    current = kTeamActivationFile.name;
    FormatActivationFile(t, kTeamActivationFile);
    current = kJudgeActivationFile.name;
    FormatActivationFile(t, kJudgeActivationFile);
    for (const BackupFile* f : order) {
      current = f->shape->name;
      if (f->restoreBar && progress) progress(f->restoreBar);
      std::string from = PathIn(folder, f->shape->name);
      if (!fileExists(from)) {
        run.report.add(*f);
        continue;
      }
      copy(from, t.dataPath(f->shape->name));
    }
  } catch (const std::exception& e) {
    run.failed = true;
    run.failedFile = current;
    run.reason = e.what();
    // Every file back as it was before the restore began.
    for (std::size_t i = 0; i < order.size(); ++i) {
      std::string name = order[i]->shape->name;
      try {
        if (had[i]) {
          // A file the restore never reached is already as it was.
          if (!sameBytes(PathIn(hold, name), t.dataPath(name))) copy(PathIn(hold, name), t.dataPath(name));
        } else {
          std::error_code rm;
          fs::remove(t.dataPath(name), rm);
          if (rm) throw FileError(t.dataPath(name), "removing the file failed (" + rm.message() + ")");
        }
      } catch (const std::exception&) {
        // The copy may have failed after the bytes were in place.
        if (!had[i] || !sameBytes(PathIn(hold, name), t.dataPath(name))) run.putBackFailed = true;
      }
    }
  }
  if (run.putBackFailed) run.keptIn = hold;
  else fs::remove_all(hold, ec);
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
      dialogs.pathMessage(what()
                              .text(", and could not put all of your previous KALVData files back. Copies of your "
                                    "previous files are kept in the folder ")
                              .path(run.keptIn)
                              .text(". KALV will close down when you click OK; copy those files back into the "
                                    "KALVData folder before you re-start KALV."),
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
