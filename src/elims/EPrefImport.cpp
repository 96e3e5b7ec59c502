#include "elims/EPrefImport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/OutsideText.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"

namespace kalv {

ReturnedSheet ParseEPrefImport(std::string_view bytes, bool ndt, int currentTeam) {
  const OutsideText outside = ReadOutsideText(bytes);
  if (!outside.ok()) {
    ReturnedSheet refused;
    refused.report.refuse(NotTextReason(outside));
    return refused;
  }
  // Over-long lines are blanked (so the line numbers stay) before the
  // returned-sheet reader sees them.
  std::vector<std::string> lines = SplitFileLines(outside.text);
  std::vector<int> tooLong;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > kEPrefImportLineCap) {
      tooLong.push_back(static_cast<int>(i) + 1);
      lines[i].clear();
    }
    text += lines[i] + "\n";
  }
  ReturnedSheet sheet = ParseReturnedSheet(text, ndt, currentTeam);
  for (int n : tooLong)
    sheet.report.skip(n, "it is longer than " + CStr(static_cast<long long>(kEPrefImportLineCap)) + " characters");
  std::vector<SheetValue> kept;
  for (const SheetValue& v : sheet.values) {
    if (v.value >= 1 && v.value <= 6) kept.push_back(v);
    else sheet.report.skip(v.line, "rating " + CStr(v.value) + " is outside 1-6");
  }
  sheet.values = std::move(kept);
  std::stable_sort(sheet.report.skipped.begin(), sheet.report.skipped.end(),
                   [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
  return sheet;
}

void ImportElimRatings(EPrefEditor& e, DialogService& d) {
  Tournament& t = e.t;
  t.ChosenFilePath.clear();
  const std::string filter = "Open Team Abbreviation File Above";
  auto path = d.openFileIn(filter, filter + " (*)", t.dataFolder());
  if (!path || path->empty()) return;
  t.ChosenFilePath = *path;
  ReturnedSheet sheet = ParseEPrefImport(readFileBytes(*path), TournamentFormat(t) == '5', t.CurrentTeam);
  const std::string fileName = std::filesystem::path(*path).filename().string();
  if (sheet.report.refused()) {
    d.pathMessage(sheet.report.refusalMessage(fileName), Icon::Critical);
    return;
  }
  // The sheet on the screen, the file's sheets and the sheet opened after
  // them are one save: a write that fails leaves every row as it was.
  e.SaveWithSheet([&] {
    SaveOperation save(t);
    e.SaveSheet();
    std::set<int> teams;
    for (const SheetValue& v : sheet.values) teams.insert(v.team);
    for (const SheetValue& v : sheet.values) {
      // A number without a contestant takes nothing from the file, as from its sheet.
      if (!TeamNamed(t, v.team)) continue;
      t.CurrentJudge = static_cast<Int>(v.judge);
      t.TeamJudgeElimPref(v.team, v.judge) = static_cast<Int>(v.value);
    }
    for (int team : teams) WriteEPrefSheet(t, team, EPrefScale::SixRating);
    if (sheet.team != 0) {
      e.openTeam(sheet.team);
      e.SaveSheet();
    }
    save.commit();
  });
  std::string m = sheet.report.message(fileName);
  if (!m.empty()) d.message(m, Icon::Exclamation);
}

}  // namespace kalv
