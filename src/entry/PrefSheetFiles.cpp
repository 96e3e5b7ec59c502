#include "entry/PrefSheetFiles.h"

#include <algorithm>
#include <memory>
#include <set>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "entry/EntryCommon.h"
#include "entry/PrefFiles.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asks for a file to read, starting in the data folder; nullopt when cancelled.
std::optional<std::string> AskFile(PrefSheetEditor& e, DialogService& d, const std::string& filterText) {
  auto path = d.openFileIn(filterText, filterText + " (*)", e.t.dataFolder());
  if (!path || path->empty()) return std::nullopt;
  e.t.ChosenFilePath = *path;
  return path;
}

void ShowReport(DialogService& d, const ImportReport& r, const std::string& path) {
  std::string m = r.message(FileNameOf(path));
  if (!m.empty()) d.message(m, Icon::Exclamation);
}

// A file refused whole: its one message, and true.
bool RefusedFile(DialogService& d, const ImportReport& r, const std::string& path) {
  if (!r.refused()) return false;
  d.pathMessage(r.refusalMessage(FileNameOf(path)), Icon::Critical);
  return true;
}

// The team chosen and shown as a search for it would: the caption names it
// and the sheet buttons are enabled.
void ShowTeam(PrefSheetEditor& e, int team) {
  Tournament& t = e.t;
  t.CurrentTeam = static_cast<Int>(team);
  t.RebuildFlag = 1;
  e.ShowPrefPage();
  if (!IsNamed(t.TeamName[team])) return;
  e.caption = "Enter Mutual Preference Sheet for " + CStr(team) + " " + Trim(t.TeamName[team]);
  e.backEnabled = e.forwardEnabled = e.copyEnabled = e.importEnabled = e.printThisEnabled = true;
}

// After an import of every sheet: the six-category screen shows team 1; the
// nine-point screen redraws the team it shows, so no value from before the
// import stays on the page.
void ShowAfterWebImport(PrefSheetEditor& e) {
  Tournament& t = e.t;
  t.SortList1.clear();
  if (e.scale == PrefScale::Six) {
    e.search = "1";
    ShowTeam(e, 1);
  } else if (IsEntity(t.CurrentTeam)) {
    t.RebuildFlag = 1;
    e.ShowPrefPage();
  } else {
    e.BuildList();
  }
}

}  // namespace

// ----------------------------------------------------------- blank sheets

bool CreateBlankSheets(PrefSheetEditor& e) {
  e.ClearPrefPage();
  WriteSheetFiles(BlankSheetFiles(e.t, e.scale, e.ratings));
  return true;
}

bool CreateEmailBlankSheet(PrefSheetEditor& e) {
  e.ClearPrefPage();
  WriteSheetFiles({EmailBlankSheet(e.t, e.scale, e.ratings, e.useUnits)});
  return true;
}

// ----------------------------------------------------------- returned sheets

void ImportPrefTextFile(PrefSheetEditor& e, DialogService& d) {
  Tournament& t = e.t;
  auto path = AskFile(e, d, e.scale == PrefScale::Six ? "Open Text File" : "Open Team Abbreviation File Above");
  if (!path) return;
  ReturnedSheet sheet = ParseReturnedSheet(readFileBytes(*path), TournamentFormat(t) == '5', t.CurrentTeam);
  if (RefusedFile(d, sheet.report, *path) || !IsEntity(sheet.team)) return;
  std::set<int> teams = {sheet.team};
  for (const SheetValue& v : sheet.values) teams.insert(v.team);
  const Int oldTeam = t.CurrentTeam;
  try {
    SaveOperation save(t);
    // The sheet on the screen is kept before the file's team takes its place.
    e.SavePrefSheet();
    // A number without a contestant takes nothing from the file, as from its sheet.
    for (const SheetValue& v : sheet.values)
      if (TeamNamed(t, v.team)) t.TeamJudgePref(v.team, v.judge) = static_cast<Int>(v.value);
    for (int team : teams)
      if (team != sheet.team) WritePrefSheet(t, team);
    t.CurrentTeam = static_cast<Int>(sheet.team);
    e.SavePrefSheet();
    save.commit();
  } catch (...) {
    t.CurrentTeam = oldTeam;
    throw;
  }
  t.SortList1.clear();
  ShowTeam(e, sheet.team);
  ShowReport(d, sheet.report, *path);
}

void UploadEmailSheet(PrefSheetEditor& e, DialogService& d) {
  Tournament& t = e.t;
  const int team = t.CurrentTeam;
  // The sheet of a number without a contestant takes nothing, typed or sent.
  if (!IsEntity(team) || !IsNamed(t.TeamName[team])) return;
  auto path = AskFile(e, d, "Find Your Entry File -- Click Open.");
  if (!path) return;
  EmailSheet sheet = ParseEmailSheet(readFileBytes(*path));
  if (RefusedFile(d, sheet.report, *path)) return;
  // The sheet's values and the blocks it asks for are taken together: a
  // block that cannot be written leaves the values as they were too.
  SaveOperation save(t);
  std::vector<int> blocks;
  for (auto [judge, value] : sheet.values) {
    if (value == kBlockRequest) blocks.push_back(judge);
    else t.TeamJudgePref(team, judge) = static_cast<Int>(value);
  }
  e.ShowPrefPage();
  ShowReport(d, sheet.report, *path);
  if (blocks.empty()) {
    save.commit();
    return;
  }
  std::string ask = "The sheet of " + Trim(t.TeamName[team]) + " asks that these judges be blocked for it:";
  for (int j : blocks) ask += "\n" + CStr(j) + " " + Trim(t.JudgeName[j]);
  ask += "\nBlock them?";
  if (!d.askYesNo(ask, Icon::Question)) {
    save.commit();
    return;
  }
  int columns = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  for (int j : blocks) columns = std::max(columns, j);
  for (int j : blocks) t.TeamJudgeBlock(team, j) = 1;
  openData(t, kXPrefFile).write(team, EncodePrefRow(t, PrefKind::Block, team, columns));
  save.commit();
}

// ----------------------------------------------------------- web imports

namespace {

struct WebPrefsRead {
  WebPrefs web;
  std::string path;
};

// Saves the sheet on screen, asks before a whole-file web import and reads
// the file the operator picks; nothing when a question or the dialog is
// declined.
std::optional<WebPrefsRead> AskAndReadWebPrefs(PrefSheetEditor& e, DialogService& d) {
  e.SavePrefSheet();
  if (!d.askYesNo(kWebPrefsQuestion)) return std::nullopt;
  auto path = AskFile(e, d, "Open the JOT_JP.txt File");
  if (!path) return std::nullopt;
  WebPrefsRead read{ParseWebPrefs(e.t, readFileBytes(*path)), *path};
  if (RefusedFile(d, read.web.report, *path)) return std::nullopt;
  return read;
}

}  // namespace

void ImportWebPrefs(PrefSheetEditor& e, DialogService& d) {
  Tournament& t = e.t;
  auto read = AskAndReadWebPrefs(e, d);
  if (!read) return;
  const WebPrefs& web = read->web;
  auto prefs = std::make_unique<Matrix>();
  for (const WebRating& r : web.ratings)
    (*prefs)(r.team, r.judge) = static_cast<Int>(r.rating ? r.rating : e.scale == PrefScale::Six ? 5 : 8);
  ClearThinWebSheets(t, *prefs, e.scale);
  ReplaceAllSheets(t, *prefs, kMaxEntity, kMaxEntity);
  ShowAfterWebImport(e);
  ShowReport(d, web.report, read->path);
}

void ImportWebPrefsForJudge(PrefSheetEditor& e, DialogService& d, const std::string& kalvNumber,
                            const std::string& webNumber) {
  Tournament& t = e.t;
  const int judge = CInt(ReadDecimal(kalvNumber));
  const double web = CInt(ReadDecimal(webNumber));
  if (judge < 1 || web < 1) return;
  if (judge > kMaxEntity) {
    d.message("The KALV judge number must be 1 to 400.", Icon::Exclamation);
    return;
  }
  e.SavePrefSheet();
  std::string ask = "You are about to replace ALL mutual judge preference information for " + Trim(t.JudgeName[judge]) +
                    " with the information contained in the Joy of Tournaments file named 'JOT_JP.txt.' This will "
                    "load the preference information for ALL teams as entered on the Joy of Tournaments Web site. "
                    "This will over-write any judge preference files for this judge that you have entered manually. "
                    "Do you wish to proceed?";
  if (!d.askYesNo(ask)) return;
  auto path = AskFile(e, d, "Open the JOT_JP.txt File");
  if (!path) return;
  WebPrefs prefsRead = ParseWebPrefs(t, readFileBytes(*path), web, judge);
  if (RefusedFile(d, prefsRead.report, *path)) return;
  auto prefs = std::make_unique<Matrix>(t.TeamJudgePref);
  for (int team = 1; team <= kMaxEntity; ++team) (*prefs)(team, judge) = 0;
  for (const WebRating& r : prefsRead.ratings) (*prefs)(r.team, judge) = static_cast<Int>(r.rating ? r.rating : 5);
  // Only this judge's column is loaded: no other sheet is thinned.
  ReplaceAllSheets(t, *prefs, kMaxEntity, kMaxEntity);
  ShowAfterWebImport(e);
  ShowReport(d, prefsRead.report, *path);
}

void ImportWebPrefsAndJudgeList(PrefSheetEditor& e, DialogService& d, WebRatingTotals& totals) {
  Tournament& t = e.t;
  auto read = AskAndReadWebPrefs(e, d);
  if (!read) return;
  const WebPrefs& web = read->web;
  auto prefs = std::make_unique<Matrix>();
  WebRatingTotals next = totals;
  for (const WebRating& r : web.ratings) {
    auto j = static_cast<std::size_t>(r.judge);
    if (r.rating >= 1 && r.rating <= 8) {
      next.sum[j] += r.rating;
      next.count[j] += 1;
    } else if (r.rating == 9) {
      (*prefs)(r.team, r.judge) = 9;
    }
  }
  SaveOperation save(t);
  ReplaceAllSheets(t, *prefs, kMaxEntity, kMaxEntity);
  std::string bytes;
  for (const std::string& line : WebJudgeListLines(t, next.sum, next.count)) bytes += line + "\r\n";
  writeFileBytes(t.dataPath(kWebJudgeListFile), bytes);
  save.commit();
  totals = next;
  ShowAfterWebImport(e);
  ShowReport(d, web.report, read->path);
}

// ----------------------------------------------------------- strike list

void ImportStrikeList(PrefSheetEditor& e, DialogService& d) {
  Tournament& t = e.t;
  auto path = AskFile(e, d, "Find Your Strike List File -- Click Open.");
  if (!path) return;
  StrikeList list = ParseStrikeList(t, readFileBytes(*path));
  if (RefusedFile(d, list.report, *path)) return;
  auto prefs = std::make_unique<Matrix>(t.TeamJudgePref);
  for (auto [team, judge] : list.strikes) (*prefs)(team, judge) = 9;
  ReplaceAllSheets(t, *prefs, t.MaxTeam, t.MaxJudge);
  if (IsEntity(t.CurrentTeam)) e.ShowPrefPage();
  ShowReport(d, list.report, *path);
}

}  // namespace kalv
