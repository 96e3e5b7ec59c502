#pragma once
// The shared sorts of the sort lists, ending the program, and the team-code
// conflict table of the league scheduling.

#include "data/Dialogs.h"
#include "data/RecordFile.h"
#include "data/Tournament.h"

namespace kalv {

inline void SortBuffer1(Tournament& t) { t.SortList1.sortAscending(); }
inline void SortBuffer2(Tournament& t) { t.SortList2.sortAscending(); }
inline void SortBuffer3(Tournament& t) { t.SortList3.sortAscending(); }
inline void SortBuffer4(Tournament& t) { t.SortList4.sortAscending(); }
inline void SortBuffer5(Tournament& t) { t.SortList5.sortAscending(); }
inline void SortBuffer6(Tournament& t) { t.SortList6.sortAscending(); }
inline void SortBuffer6Descending(Tournament& t) { t.SortList6.sortDescending(); }

// Blanks the in-use marker (TOURN.DAT line 30) and ends the program at once.
[[noreturn]] void QuitProgram(Tournament& t, DialogService& dialogs);
// Blanks the in-use marker; a failure is reported by a FileError.
void ClearInUseMarker(const Tournament& t);
// Writes the in-use marker "X".
void WriteInUseMarker(const Tournament& t);
// Whether TOURN.DAT holds the in-use marker as WriteInUseMarker writes it
// (false when the file cannot be read).
bool HoldsInUseMarker(const Tournament& t);
// The message of an in-use marker that could not be written (or, with
// `clearing`, blanked): the marker is no change of the tournament, and the
// message says what it is and what it means.
PathMessage InUseMarkerFailure(const FileError& e, bool clearing);

// Marks the pairs of teams whose codes share a chosen part (region,
// state, club) in TeamCodeConflict.
void BuildTeamCodeConflicts(Tournament& t);

}  // namespace kalv
