#pragma once
// Preference sheets as text files: the blank sheets written for the teams
// (slash, bracket and NDT layouts), the returned sheets read back, the web
// service's preference export, and the strike list.
//
// Everything read here comes from outside. Each reader takes the file's
// bytes through ReadOutsideText (UTF-16 and UTF-8 decoded), takes a carriage
// return, a line feed or both as the end of a line, parses the whole file,
// checking every number before it names a team, a judge or a category, and
// gives what it found plus the lines it skipped (line number and reason).
// A file is refused whole when it holds bytes that are not text, a team or
// judge number outside 1-400, or no line of the kind the reader looks for,
// and when its end shows that it was cut off: the import then changes
// nothing and shows only the refusal. Otherwise the
// apply steps change the tables, and a sheet file that cannot be written
// puts the tables back as they were.

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Dialogs.h"
#include "data/RecordFile.h"
#include "data/Tournament.h"
#include "entry/PrefSheets.h"

namespace kalv {

// ---- what a reader skipped -------------------------------------------------

struct SkippedLine {
  int line;  // 1-based line of the file
  std::string reason;
};

struct ImportReport {
  std::vector<SkippedLine> skipped;
  // Why the whole file is refused (what follows "it"), the first reason
  // found; empty when the file can be taken.
  std::string refusal;
  void skip(int line, std::string reason) { skipped.push_back({line, std::move(reason)}); }
  void refuse(std::string reason) {
    if (refusal.empty()) refusal = std::move(reason);
  }
  bool refused() const { return !refusal.empty(); }
  // One message listing the skipped lines (the first 25, then how many more);
  // empty when nothing was skipped.
  std::string message(const std::string& fileName) const;
  // The one message of a refused file: "KALV did not read <file>: it
  // <reason>. Nothing was changed."
  PathMessage refusalMessage(const std::string& fileName) const;
};

// ---- blank sheets ----------------------------------------------------------

// The judges listed on a division's blank sheets, in name order (equal names
// in number order): named, not stopped, eligible for the division, with
// committed or hired rounds or a prelim round available.
std::vector<int> BlankSheetJudges(const Tournament& t, int division);

// A sheet file's name from a team abbreviation: only letters, digits, blank,
// "_" and "-" are kept, blanks at the ends dropped; an empty result becomes
// "Team" and the team number. A name already in `used` (compared without
// regard to case) gets "_" and the team number added until it is free; the
// name given is added to `used`.
std::string SheetFileName(const std::string& teamCode, int team, std::set<std::string>& used);

struct SheetFile {
  std::string path;
  std::string bytes;
};

// What the two blank-sheet buttons write. `ratings` are the screen's
// "Number Required" boxes; `useUnits` its units choice (six-category e-mail
// sheet only). Files go into the data folder: JPREF/<name> and EmailBlank.
std::vector<SheetFile> BlankSheetFiles(const Tournament& t, PrefScale scale, const std::array<std::string, 9>& ratings);
SheetFile EmailBlankSheet(const Tournament& t, PrefScale scale, const std::array<std::string, 9>& ratings,
                          bool useUnits);
// Writes the files as one save (creating the JPREF folder when missing).
// Throws FileError naming the file that failed.
void WriteSheetFiles(const std::vector<SheetFile>& files);

// ---- returned sheets -------------------------------------------------------

struct SheetValue {
  int team, judge, value;
  int line = 0;  // 1-based line of the file
};

struct ReturnedSheet {
  int team = 0;                    // the team the file leaves current (its last team line), 0 when none
  std::vector<SheetValue> values;  // category 1-9 for a team and judge of 1-400, in file order
  int judgeLines = 0;              // judge lines found, read or skipped
  ImportReport report;
};

// Reads a returned blank sheet: the NDT layout when `ndt`, else the slash
// layout. Judge lines before any team line belong to `currentTeam`. A team
// line outside 1-400 is skipped and so are its judge lines. Refused: bytes
// that are not text, a team or judge number outside 1-400, no judge line,
// no judge line with a team of 1-400, or no end line ("ZZZ", with which the
// blank sheets end) after the last team or judge line.
ReturnedSheet ParseReturnedSheet(std::string_view bytes, bool ndt, int currentTeam);

// The category a returned e-mail sheet asks to block the judge with.
inline constexpr int kBlockRequest = 10;

struct EmailSheet {
  std::vector<std::pair<int, int>> values;  // judge, category 1-9 or kBlockRequest; the last line of a judge wins
  ImportReport report;
};

// Reads a returned e-mail sheet (bracket layout). Refused: bytes that are
// not text, a judge number outside 1-400, no judge line ("%" and a number),
// or no end line ("ZZZ") after the last judge line.
EmailSheet ParseEmailSheet(std::string_view bytes);

// ---- the web preference export ---------------------------------------------

struct WebRating {
  int team;    // the program's team, 1-400
  int judge;   // the program's judge, 1-400
  int rating;  // 1-9, or 0 when the line gives none
};

struct WebPrefs {
  std::vector<WebRating> ratings;  // in file order
  ImportReport report;
};

// Reads the web export. Team lines are matched against TeamExternalId; judge
// lines against JudgeExternalId, or, with `webJudge` above 0, only the lines
// of that web judge number count and they all go to `judge`. Refused: bytes
// that are not text, not one judge line that names a team and a judge (of
// `webJudge`) of this tournament, or a last line without its line end that
// is a judge line stopping before its rating's "]".
WebPrefs ParseWebPrefs(const Tournament& t, std::string_view bytes, double webJudge = 0, int judge = 0);

// The web number of a team line (digits among the seven characters after
// the first "*", a further "*" not counted) and of a judge line (digits among
// characters 2-6), and a judge line's rating (first digit 1-9 after the
// first "[", before a "]"; 0 for none).
double WebTeamNumber(std::string_view line);
double WebJudgeNumber(std::string_view line);
int WebLineRating(std::string_view line);

// Clears the sheets too thin to use, keeping their strikes: six-category, a
// team with fewer judges rated 1-4 than half of MaxJudge keeps only 6 and
// above; nine-point, fewer rated 1-7 than half the named judges keeps only 9.
void ClearThinWebSheets(const Tournament& t, Matrix& prefs, PrefScale scale);

// The average of a judge's web ratings as the judge list prints it: at most
// two decimals, no leading zero, no trailing zeros, the point always written.
std::string WebAverageText(int sum, int count);
// The lines of the judge list file: name, average, school, teams of the
// school, and an empty last field (the judges' notes stay in the program).
std::vector<std::string> WebJudgeListLines(const Tournament& t, const std::array<int, kMaxEntity + 1>& sum,
                                           const std::array<int, kMaxEntity + 1>& count);
inline constexpr const char* kWebJudgeListFile = "CorvaneJudgeList.txt";

// ---- the strike list -------------------------------------------------------

struct StrikeList {
  std::vector<std::pair<int, int>> strikes;  // team, judge
  ImportReport report;
};

// Reads a strike list: "team name; judge name; judge name ..." a line, at
// most 30 judges a line, names compared trimmed and in capitals, the lowest
// number of that name taken. An empty field strikes nobody; a name that
// matches no judge (as, as a rule, one cut short by a download that broke
// off) is skipped and reported. Refused: bytes that are not text, or not one
// line that names a team and a judge.
StrikeList ParseStrikeList(const Tournament& t, std::string_view bytes);

// ---- writing the sheets ----------------------------------------------------

// Replaces TeamJudgePref with `prefs` and rewrites PPref.DAT records
// 1..`records` (judge columns 1..`columns`) as one save; when the save fails the old sheets are put back
// in memory (the file is left as it was) and the FileError passes on.
void ReplaceAllSheets(Tournament& t, const Matrix& prefs, int records, int columns);

}  // namespace kalv
