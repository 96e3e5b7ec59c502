#include "data/shell/StartUp.h"

#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/screens/Screen.h"

namespace kalv {

std::string RunStartUp(Session& s, const std::string& folder) {
  Tournament& t = s.t;
  SetAppFolder(t, folder);
  LoadResult r = LoadDataFiles(t);
  if (r.outcome == LoadOutcome::DataMissing) {
    if (!s.dialogs.askYesNo(kDataMissingQuestion, Icon::None)) s.dialogs.endProgram();
    t.ScreenOpen = 0;
    if (s.screens) s.screens->show("frm1FormatNewFiles");
    return "frm1FormatNewFiles";
  }
  if (!r.damaged.empty() && !s.dialogs.askYesNo(DamagedFilesQuestion(r), Icon::Critical)) s.dialogs.endProgram();
  if (r.outcome == LoadOutcome::LateFailure) s.dialogs.pathMessage(LateFailureMessage(r), Icon::Critical);
  t.ScreenOpen = 0;
  if (s.screens) s.screens->showMainMenu();
  return "frmMainMenu";
}

}  // namespace kalv
