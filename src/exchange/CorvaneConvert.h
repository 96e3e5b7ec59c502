#pragma once
// The entry file of the Corvane tournament: semicolon-separated records of
// events (E), schools (S), competitor entries (C) and judges (J), rewritten
// in memory into the lines of the Joy of Tournaments export, which the
// import then reads like an export file.

#include <optional>
#include <string>
#include <vector>

#include "exchange/JotExport.h"

namespace kalv {

// The export lines of a Corvane file, in the export's layout: six division
// header lines (POV, LDV, LDJ, PFV, POJ, PFJ; blank lines when the file has
// no "E;" line, so that no division can be chosen), then the schools, the
// entries event by event and the judges.
std::vector<std::string> CorvaneExportLines(const std::vector<std::string>& fileLines);

// Converts a Corvane file into the line list; refused (the list unchanged)
// when the file or its conversion exceeds 20000 lines, a line is too long,
// or the file gives no school, entry or judge to import.
std::optional<JotRefusal> ConvertCorvaneLines(const std::vector<std::string>& fileLines, JotLines& out);

}  // namespace kalv
