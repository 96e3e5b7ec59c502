#pragma once
// Formatting the data folder: the blank file set of a new tournament, and
// the steps that blank one kind of record from a record number on (shared
// by the full format and the partial reformatting). Every step leaves its
// files at their formatted size: what a longer file held after its last
// record (an old schedule message's tail, a piece of a record) is cut off.

#include <functional>
#include <string>

#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv {

// The refusal when the confirmation word is not typed.
inline constexpr const char* kProceedRefusal =
    "If you wish to format new files, you must type the word 'proceed' (correctly spelled) in the edit box above.";

// Shown while a step runs ("Formatting Teams . . .").
using FormatCaption = std::function<void(const std::string&)>;
// Shows the text of the step starting, when there is a caption.
inline void ShowFormatCaption(const FormatCaption& caption, const char* text) {
  if (caption) caption(text);
}

// The formatted TOURN.DAT line n: blank but line 11, which is "1".
std::string FormattedTournLine(int line);

void FormatScheduleMessages(Tournament& t);
// TOURN.DAT, the eight result and schedule texts, and CITY.DAT.
void FormatTournFile(Tournament& t);
// Records `from`..400 of each file, with the tables of those numbers.
void FormatSchoolFiles(Tournament& t, int from = 1, bool debaterIds = true);
void FormatTeamFiles(Tournament& t, int from = 1);
void FormatJudgeFile(Tournament& t, int from = 1);
void FormatRoomFile(Tournament& t, int from = 1);
void FormatPrefFiles(Tournament& t, int from = 1);
void FormatResultFiles(Tournament& t, int from = 1);
// The elimination files, their tables, TeamIndex.DAT and JudgeIndex.DAT.
void FormatElimFiles(Tournament& t);
// A notes file: emptied and written with 400 blank records (from 1), or
// records `from`..400 blanked in place.
void FormatNotesFile(Tournament& t, const FileShape& f, int from = 1);
void FormatActivationFile(Tournament& t, const FileShape& f);
// The file written afresh as the format leaves it: every record blank (but
// the formatted lines of TOURN.DAT). The tables are not touched.
void FormatWholeFile(const Tournament& t, const FileShape& f);

// The whole file set in the data folder below `folder` (which becomes
// AppFolder); creates the data folder when missing. Afterwards every table
// equals what a fresh load of the new files gives. One save: when a write
// fails every file and table is as it was (a data folder it created is
// removed again) and the FileError is passed on.
void FormatAllFiles(Tournament& t, const std::string& folder, const FormatCaption& caption = {});

// Takes `folder` as AppFolder and creates its KALVData folder when missing.
void EnsureDataFolder(Tournament& t, const std::string& folder);
// Sets AppFolder and PPrefPath.
void SetAppFolder(Tournament& t, const std::string& folder);
// Whether TOURN.DAT of the data folder can be opened.
bool ProbeTournFile(const Tournament& t);
// Every table of the data store back to the start of a run.
void ResetDataTables(Tournament& t);

}  // namespace kalv
