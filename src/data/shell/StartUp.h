#pragma once
// The start of a run: take the data folder below `folder` for this copy,
// finish or undo a save that the end of the last run interrupted, load the
// folder and open the main menu, or offer to format a new file set when
// there is none.

#include <string>

#include "data/Dialogs.h"
#include "data/SaveJournal.h"
#include "data/Tournament.h"

namespace kalv {

// Loads the data folder and returns the screen the start-up hands over to
// ("frmMainMenu" or "frm1FormatNewFiles"); ends the program when the operator
// declines, or when another copy of KALV has the folder open. Nothing in the
// folder is read or written before this copy holds it: by its lock where the
// lock reaches every copy, else by the in-use mark of TOURN.DAT, which the
// start reads first (a folder marked open is refused as the main menu
// refuses it). A data folder that holds no data (an empty folder, or one a
// first format left before it wrote anything) leads to the format question
// and is never removed. The screens side shows it (RunStartUp,
// data/shell/screens/ShellFlow.h).
std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder);

// Takes the lock of the data folder of t.AppFolder for this copy. When
// another copy holds it, shows the second-copy warning and ends the program
// without writing anything.
void LockDataFolder(Tournament& t, DialogService& dialogs);
// Whether this copy holds the lock of its data folder.
bool HoldsDataFolder(const Tournament& t);
// Whether this copy knows the data folder is its own, so that an in-use mark
// there is its own or a dead copy's: it holds a lock that reaches every copy,
// or its start found the folder unmarked where the lock cannot tell.
bool OwnsDataFolder(const Tournament& t);
// A copy that finds the folder marked open where the lock cannot tell asks
// the operator (kMarkedOpenQuestion). Yes (no copy runs, for certain: the
// mark is a dead copy's) returns, and the folder is this copy's; No ends the
// program without a change to the folder, mark and journal as they were, so
// that a copy started after it is asked again.
void AskMarkedFolder(Tournament& t, DialogService& dialogs);

// The start-up's message for what it found in the journal; empty when there
// is nothing to tell.
PathMessage RecoveryMessage(const JournalRecovery& r);

inline constexpr const char* kSecondCopyWarning =
    "Another copy of KALV has the KALVData folder open.  Running two copies on one folder endangers your "
    "tournament data, so this copy will now close without changing anything.  Please go on working in the copy "
    "that is already running (look for it on the task bar at the bottom of the screen).";
inline constexpr const char* kStaleMarkNotice =
    "The KALVData folder was still marked as open by a copy of KALV that is no longer running: KALV was not "
    "closed properly the last time (for example after a power failure).  KALV has cleared that mark and goes on.";
// The question where the lock cannot tell and TOURN.DAT holds the in-use
// marker: another copy may be running, or may have died. Only Yes goes on.
inline constexpr const char* kMarkedOpenQuestion =
    "Another copy of KALV appears to have the KALVData folder open, perhaps on another computer.  Running two "
    "copies on one folder endangers your tournament data.\n\nIs it certain that no other copy of KALV is working "
    "on this folder (for example, KALV was stopped by a power failure)?\n\nYes: KALV clears the mark and goes on.  "
    "No: this copy closes without changing anything.";

}  // namespace kalv
