#include "data/shell/StartUp.h"

#include "data/FileSet.h"
#include "data/FolderLock.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"

namespace kalv {

void LockDataFolder(Tournament& t, DialogService& dialogs) {
  if (FolderLock::Take(t.dataFolder(), t.folderLock) == FolderLock::Outcome::Busy) {
    dialogs.message(kSecondCopyWarning, Icon::None);
    dialogs.endProgram();
  }
}

bool HoldsDataFolder(const Tournament& t) { return t.folderLock && t.folderLock->holds(t.dataFolder()); }

std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder) {
  SetAppFolder(t, folder);
  std::string notices;
  if (folderExists(t.dataFolder())) {
    // Nothing is read or written before this copy holds the folder: the
    // journal of a running copy is that copy's business.
    LockDataFolder(t, dialogs);
    try {
      notices = RecoveryMessage(RecoverJournal(t.dataFolder()));
    } catch (const FileError& e) {
      dialogs.pathMessage(
          PathMessage()
              .text("KALV could not finish the change it was saving when it last stopped: it could not write ")
              .path(e.path())
              .text(std::string(" (") + e.what() +
                    ").  KALV will now close without reading the data files; once the file can be written, start "
                    "KALV again and it will finish the change."),
          Icon::Critical);
      dialogs.endProgram();
    }
  }
  LoadResult r = LoadDataFiles(t);
  if (r.outcome == LoadOutcome::DataMissing) {
    if (!dialogs.askYesNo(kDataMissingQuestion, Icon::None)) dialogs.endProgram();
    t.ScreenOpen = 0;
    return "frm1FormatNewFiles";
  }
  // A mark left by a copy that is gone: this copy holds the folder.
  if (t.AnotherCopyOpen == 1 && HoldsDataFolder(t)) {
    t.AnotherCopyOpen = 0;
    notices += (notices.empty() ? "" : "\n\n") + std::string(kStaleMarkNotice);
  }
  if (!notices.empty()) dialogs.message(notices, Icon::Exclamation);
  if (!r.damaged.empty() && !dialogs.askYesNo(DamagedFilesQuestion(r), Icon::Critical)) dialogs.endProgram();
  if (r.outcome == LoadOutcome::LateFailure) dialogs.pathMessage(LateFailureMessage(r), Icon::Critical);
  t.ScreenOpen = 0;
  return "frmMainMenu";
}

}  // namespace kalv
