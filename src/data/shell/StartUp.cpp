#include "data/shell/StartUp.h"

#include "data/FileSet.h"
#include "data/Loader.h"

namespace kalv {

std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder) {
  SetAppFolder(t, folder);
  LoadResult r = LoadDataFiles(t);
  if (r.outcome == LoadOutcome::DataMissing) {
    if (!dialogs.askYesNo(kDataMissingQuestion, Icon::None)) dialogs.endProgram();
    t.ScreenOpen = 0;
    return "frm1FormatNewFiles";
  }
  if (!r.damaged.empty() && !dialogs.askYesNo(DamagedFilesQuestion(r), Icon::Critical)) dialogs.endProgram();
  if (r.outcome == LoadOutcome::LateFailure) dialogs.pathMessage(LateFailureMessage(r), Icon::Critical);
  t.ScreenOpen = 0;
  return "frmMainMenu";
}

}  // namespace kalv
