#pragma once
// What every import plan of the Joy of Tournaments lines must hold, and the
// records it becomes: checked by the export and the Corvane fuzz targets.

#include <string_view>

#include "FuzzTournament.h"
#include "data/RecordFile.h"
#include "exchange/CorvaneConvert.h"
#include "exchange/JotExport.h"
#include "exchange/JotFiles.h"

namespace kalv::fuzz {

inline void CheckJotPlan(const JotLines& lines) {
  Require(lines.count() <= kJotMaxLines);
  std::array<bool, kJotMaxDivision + 1> chosen{};
  int ticked = 0;
  for (int d = 1; d <= kJotMaxDivision && ticked < 4; ++d)
    if (lines.hasDivision[static_cast<std::size_t>(d)]) {
      chosen[static_cast<std::size_t>(d)] = true;
      ++ticked;
    }
  JotPlanResult r = PlanJotImport(lines, chosen);
  if (!r.plan) return;
  const JotImportPlan& p = *r.plan;
  Require(p.schools.size() <= 400 && p.teams.size() <= 400 && p.judges.size() <= 400);
  const int schools = static_cast<int>(p.schools.size());
  for (const auto& s : p.schools) Require(JotSchoolRecord(&s).size() == 100);
  for (const auto& tm : p.teams) {
    Require(tm.division >= 1 && tm.division <= 4);
    Require(tm.school == 0 || (tm.school >= 401 && tm.school <= 400 + schools));
    Require(JotTeamRecord(&tm).size() == 100);
  }
  for (const auto& j : p.judges) {
    Require(j.school == 0 || (j.school >= 401 && j.school <= 400 + schools));
    Require(JotJudgeRecord(&j).size() == 50);
  }
}

// A file's bytes read as an export file or converted as a Corvane file, and
// when that is not refused, planned and checked.
inline void CheckJotFile(const unsigned char* data, std::size_t size, bool corvane) {
  std::vector<std::string> fileLines = SplitFileLines(std::string_view(reinterpret_cast<const char*>(data), size));
  JotLines lines;
  auto refusal = corvane ? ConvertCorvaneLines(fileLines, lines) : ReadExportLines(fileLines, lines);
  if (!refusal) CheckJotPlan(lines);
}

}  // namespace kalv::fuzz
