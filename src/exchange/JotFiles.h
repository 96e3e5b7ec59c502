#pragma once
// The files the Joy of Tournaments import writes: every file of entries,
// preferences, results, elimination debates and notes formatted blank, then
// the new schools, teams and judges, the names of the chosen divisions and
// the export numbers of the schools (TRANSFER_DEBATE.DAT). Everything is one
// save: a failed write leaves every file as it was and throws FileError.

#include "data/Tournament.h"
#include "exchange/JotExport.h"

namespace kalv {

inline constexpr const char* kTransferFileName = "TRANSFER_DEBATE.DAT";

// Formats the files, writes the plan's entries and sets the tables in memory
// to match them. TOURN.DAT lines 4-7 get the chosen division names and line 8
// the number of chosen divisions (when any is chosen). JudgeNotes.DAT record
// 400, the ballot instruction text, is kept.
void WriteJotImport(Tournament& t, const JotImportPlan& plan);

// The records as written (for the tests and the writers).
std::string JotSchoolRecord(const JotImportPlan::School* s);
std::string JotTeamRecord(const JotImportPlan::Team* tm);
std::string JotJudgeRecord(const JotImportPlan::Judge* j);

}  // namespace kalv
