#pragma once
// The start of a run: lock the data folder below `folder`, finish or undo a
// save that the end of the last run interrupted, load the folder and open
// the main menu, or offer to format a new file set when there is none.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// Loads the data folder and returns the screen the start-up hands over to
// ("frmMainMenu" or "frm1FormatNewFiles"); ends the program when the operator
// declines, or when another copy of KALV has the folder open (then nothing
// in the folder is changed). The screens side shows it (RunStartUp,
// data/shell/screens/ShellFlow.h).
std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder);

// Takes the lock of the data folder of t.AppFolder for this copy. When
// another copy holds it, shows the second-copy warning and ends the program
// without writing anything.
void LockDataFolder(Tournament& t, DialogService& dialogs);
// Whether this copy holds the lock of its data folder.
bool HoldsDataFolder(const Tournament& t);

inline constexpr const char* kSecondCopyWarning =
    "Another copy of KALV has the KALVData folder open.  Running two copies on one folder endangers your "
    "tournament data, so this copy will now close without changing anything.  Please go on working in the copy "
    "that is already running (look for it on the task bar at the bottom of the screen).";
inline constexpr const char* kStaleMarkNotice =
    "The KALVData folder was still marked as open by a copy of KALV that is no longer running: KALV was not "
    "closed properly the last time (for example after a power failure).  KALV has cleared that mark and goes on.";

}  // namespace kalv
