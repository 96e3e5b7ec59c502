/*
 * Builds judge preference sheets as text and reads back returned sheets, e-mail sheets, the web
 * export and strike lists. The builders return paths and bytes, which WriteSheetFiles puts on
 * disk. The parsers change no tournament data: they collect values and a report, in which a skip
 * concerns one line and a refusal the whole text, so a caller has to look at the report before
 * using the values. ReplaceAllSheets is the step that stores a finished matrix in memory and in
 * the file.
 */
#include "entry/PrefFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "data/Codec.h"
#include "data/OutsideText.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "entry/EntryCommon.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// A text's numeric value taken as a whole number (halves to even, 16 bits).
int WholeValue(std::string_view s) { return CInt(ReadDecimal(s)); }

// Returns empty text for a judge without a valid school number. NdtJudgeLine fills in 24 blanks
// for it to hold its columns; on the slash and bracket lines the school comes last, so they simply
// end sooner.
std::string JudgeSchoolName(const Tournament& t, int judge) {
  int s = t.JudgeSchool[judge];
  return s >= 401 && s <= 800 ? Left(t.SchoolName[s - 400], 24) : std::string();
}

// A "Number Required" box as its three-character count field.
std::string CountField(const std::string& box) { return R3(WholeValue(box)); }

// Fifty characters, as wide as the blank lines that JoinLines puts after it.
const std::string kEndLine = "ZZZ" + std::string(47, ' ');

// A fixed-column line: "FFF" in columns 1-3, four counts in 4-15, the team in 16-18.
// ParseReturnedSheet reads the team from column 16, so a field added or widened before it breaks
// the return path.
std::string NdtHeader(const Tournament& t, int team, const std::array<std::string, 5>& counts, int units) {
  return "FFF" + counts[0] + counts[1] + counts[2] + counts[3] + R3(team) + counts[4] + R3(units) +
         Left(Trim(t.TournLines[1]), 40) + "   " + Left(t.TeamName[team], 24) + std::string(9, ' ');
}

// Columns 4-6 hold the judge and column 7 is left blank for the team's rating, the places
// ParseReturnedSheet reads. A judge of the team's own school gets "JJX", which that parser passes
// over, so a rating written there has no effect.
std::string NdtJudgeLine(const Tournament& t, int judge, bool ownSchool) {
  std::string school = JudgeSchoolName(t, judge);
  return std::string(ownSchool ? "JJX" : "JJW") + R3(judge) + " " + (JudgeRounds(t, judge) >= 6 ? "2" : "1") +
         Left(t.JudgeName[judge], 16) + (school.empty() ? std::string(24, ' ') : school) + "  ";
}

// The team writes its value between the number and the slash. On an untouched line the first
// character after the number is the slash itself, which ParseReturnedSheet takes as no value.
std::string SlashJudgeLine(const Tournament& t, int judge) {
  return R3(judge) + " /" + Left(t.JudgeName[judge], 26) + JudgeSchoolName(t, judge);
}

// ParseEmailSheet finds the judge by the "%" and the value by the brackets, so both marks have to
// survive a change of this layout.
std::string BracketJudgeLine(const Tournament& t, int judge) {
  return "%" + R3(judge) + " [ ] " + Left(t.JudgeName[judge], 26) + JudgeSchoolName(t, judge);
}

// Adds the end line that the sheet parsers demand as proof of a complete file. The seven blank
// lines behind it do not count as judge lines and so do not undo that proof.
std::string JoinLines(std::vector<std::string> lines) {
  lines.push_back(kEndLine);
  for (int i = 0; i < 7; ++i) lines.push_back(std::string(50, ' '));
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

std::string JprefPath(const Tournament& t, const std::string& name) { return t.dataPath("JPREF") + "/" + name; }

// The end line of a returned or e-mailed sheet ("ZZZ", as the blank sheets
// end), also when blanks or an e-mail's quote marks stand before it.
bool IsSheetEndLine(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" >");
  return start != std::string_view::npos && line.substr(start, 3) == "ZZZ";
}

// The first line a reader skipped, as a note to a refusal: " (line N: reason)".
std::string FirstSkipNote(const ImportReport& r) {
  if (r.skipped.empty()) return {};
  return " (line " + CStr(r.skipped[0].line) + ": " + r.skipped[0].reason + ")";
}

}  // namespace

// ------------------------------------------------------------- the report

std::string ImportReport::message(const std::string& fileName) const {
  if (skipped.empty()) return {};
  std::string m = "KALV skipped " + CStr(static_cast<long long>(skipped.size())) +
                  (skipped.size() == 1 ? " line" : " lines") + " of " + fileName + ":";
  // Lists at most 25 reasons to keep the message readable: with 30 skipped lines it shows 25 and
  // ends in "... and 5 more."
  const std::size_t shown = std::min<std::size_t>(skipped.size(), 25);
  for (std::size_t i = 0; i < shown; ++i) m += "\nline " + CStr(skipped[i].line) + ": " + skipped[i].reason;
  if (skipped.size() > shown) m += "\n... and " + CStr(static_cast<long long>(skipped.size() - shown)) + " more.";
  return m;
}

PathMessage ImportReport::refusalMessage(const std::string& fileName) const {
  return PathMessage().text("KALV did not read ").path(fileName).text(": it " + refusal + ". Nothing was changed.");
}

// ------------------------------------------------------------- blank sheets

std::vector<int> BlankSheetJudges(const Tournament& t, int division) {
  division = std::clamp(division, 1, 4);
  std::vector<std::pair<std::string, int>> keys;
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (!IsNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1 || t.DivisionEligibility(j, division) != 1) continue;
    bool rounds = t.JudgeCommitment(j, 1) > 0 || t.JudgeCommitment(j, 2) > 0;
    for (int r = 1; r <= kMaxRound && !rounds; ++r) rounds = t.PrelimAvailability(j, r) == 1;
    // The number at the end of the key orders judges of the same name by number, so the sheets
    // come out the same on each run.
    if (rounds) keys.push_back({Trim(t.JudgeName[j]) + R3(j), j});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> judges;
  for (const auto& k : keys) judges.push_back(k.second);
  return judges;
}

// Drops characters other than plain letters, digits, blank, "_" and "-", then makes the result
// unique. Names are compared in upper case because some file systems treat "AB" and "ab" as one
// file. With codes "A/B" for team 3 and "ab" for team 7, the first gives "AB" and the second
// "ab_7". A code with nothing left becomes "Team" and the number.
std::string SheetFileName(const std::string& teamCode, int team, std::set<std::string>& used) {
  std::string name;
  for (char c : teamCode) {
    bool keep =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
    if (keep) name += c;
  }
  name = Trim(name);
  if (name.empty()) name = "Team" + CStr(team);
  while (used.count(UCase(name))) name += "_" + CStr(team);
  used.insert(UCase(name));
  return name;
}

std::vector<SheetFile> BlankSheetFiles(const Tournament& t, PrefScale scale, const std::array<std::string, 9>& r) {
  const bool ndt = TournamentFormat(t) == '5';
  const bool six = scale == PrefScale::Six;
  // The Six scale writes a fixed first count and takes its last count from the sixth box; the
  // other scale takes its five counts from the first five boxes.
  std::array<std::string, 5> counts = {six ? R3(60) : CountField(r[0]), CountField(r[1]), CountField(r[2]),
                                       CountField(r[3]), CountField(six ? r[5] : r[4])};
  const int units = six ? 1 : 0;
  std::map<std::string, std::string> files;  // a later division's pass replaces an earlier file
  // Shared by the passes of the divisions, so teams of different divisions with the same code
  // still get separate files.
  std::set<std::string> used;
  for (int d = 1; d <= std::max<int>(t.DivisionCount, 1); ++d) {
    std::vector<int> judges = BlankSheetJudges(t, d);
    for (int team = 1; team <= kMaxEntity; ++team) {
      // With the Six scale there is one common sheet, made out for team 1 whatever its division.
      // Otherwise a team is handled in the pass of its own division, with that division's judges.
      if (six ? team != 1 : t.TeamDivision[team] != d) continue;
      if (!IsNamed(t.TeamName[team]) || !IsNamed(t.TeamCode[team])) continue;
      std::vector<std::string> lines;
      // The NDT header stands on the third line after two empty ones. The plain layout writes the
      // team as its number plus 400, which is how ParseReturnedSheet tells it from a judge: team 5
      // goes out as 405, judge 5 as 5.
      if (ndt) lines = {"", "", NdtHeader(t, team, counts, units)};
      else lines = {R3(team + 400) + " " + Left(t.TeamName[team], 24)};
      for (int j : judges) {
        // The test for a school above 0 keeps a team without a school from matching judges without
        // one. An own judge stays on the NDT sheet under another mark but is left off the plain
        // sheet.
        bool own = !six && t.TeamSchool[team] > 0 && t.JudgeSchool[j] == t.TeamSchool[team];
        if (ndt) lines.push_back(NdtJudgeLine(t, j, own));
        else if (!own) lines.push_back(SlashJudgeLine(t, j));
      }
      std::string path = JprefPath(t, six ? std::string("NDT Pref") : SheetFileName(t.TeamCode[team], team, used));
      files[path] = JoinLines(std::move(lines));
    }
  }
  std::vector<SheetFile> out;
  for (auto& [path, bytes] : files) out.push_back({path, bytes});
  return out;
}

// One sheet for general mailing: it uses the judges of division 1, names team 1 in the NDT header
// and marks no judge as belonging to the team's own school.
SheetFile EmailBlankSheet(const Tournament& t, PrefScale scale, const std::array<std::string, 9>& r, bool useUnits) {
  const bool ndt = TournamentFormat(t) == '5';
  std::array<std::string, 5> counts = {CountField(r[0]), CountField(r[1]), CountField(r[2]), CountField(r[3]),
                                       CountField(r[4])};
  int units = scale == PrefScale::Six && useUnits ? 1 : 0;
  std::vector<std::string> lines;
  if (ndt) lines = {"", "", NdtHeader(t, 1, counts, units)};
  else
    lines = {"Instructions: Enter your choice for judge preference between the brackets. Do not remove the brackets",
             ""};
  for (int j : BlankSheetJudges(t, 1)) lines.push_back(ndt ? NdtJudgeLine(t, j, false) : BracketJudgeLine(t, j));
  return {t.dataPath("EmailBlank"), JoinLines(std::move(lines))};
}

void WriteSheetFiles(const std::vector<SheetFile>& files) {
  // A folder made for the sheets (JPREF) is on the disk before they are.
  for (const SheetFile& f : files) makeFolder(std::filesystem::path(f.path).parent_path().string());
  // One transaction spans the whole set, so the commit stands after the last sheet and not inside
  // the loop.
  WriteTransaction tx;
  for (const SheetFile& f : files) writeFileBytes(f.path, f.bytes);
  tx.commit();
}

// ----------------------------------------------------------- returned sheets

ReturnedSheet ParseReturnedSheet(std::string_view bytes, bool ndt, int currentTeam) {
  // Reads the lines once from top to bottom and carries the team along: a team line sets it and
  // the judge lines below belong to it. Judge lines before the first team line go to currentTeam.
  // A refusal does not empty the values already collected.
  ReturnedSheet out;
  const OutsideText text = ReadOutsideText(bytes);
  if (!text.ok()) {
    out.report.refuse(NotTextReason(text));
    return out;
  }
  int team = currentTeam;
  int badTeamLine = 0;  // the line of a team line outside 1-400 whose judge lines are skipped
  bool ended = false;   // the end line follows the last team or judge line
  // A number outside the tables refuses the whole sheet and is also noted as a skipped line, so
  // the report has both the verdict and the place.
  auto outside = [&out](int line, const char* what, int number) {
    std::string reason = std::string(what) + " number " + CStr(number) + " is outside 1-400";
    out.report.refuse("gives " + std::string(what) + " number " + CStr(number) + " on line " + CStr(line) +
                      ", outside 1-400");
    out.report.skip(line, std::move(reason));
  };
  std::vector<std::string> lines = SplitFileLines(text.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (IsSheetEndLine(line)) {
      ended = true;
      continue;
    }
    std::string head = Field(line, 1, 3);
    int judge = 0, value = 0;
    if (ndt) {
      if (head == "FFF") {
        // A new team line reopens the sheet. In a file of several sheets joined together, the last
        // one therefore needs its own end line.
        ended = false;
        team = WholeValue(Field(line, 16, 3));
        badTeamLine = IsEntity(team) ? 0 : n;
        if (badTeamLine) outside(n, "team", team);
        continue;
      }
      // The "JJX" lines of own-school judges drop out here along with blank and free text, and do
      // not count as judge lines.
      if (head != "JJW") continue;
      judge = WholeValue(Field(line, 4, 3));
      value = WholeValue(Field(line, 7, 1));
    } else {
      double v = ReadDecimal(head);
      // Three columns hold either kind of number: 405 means team 5 and 12 means judge 12. A number
      // such as 850 gives team 450 and is reported as outside.
      if (v > 400) {
        ended = false;
        team = CInt(v - 400);
        badTeamLine = IsEntity(team) ? 0 : n;
        if (badTeamLine) outside(n, "team", team);
        continue;
      }
      if (!(v > 0)) continue;
      judge = CInt(v);
      // The value is the first non-blank character after the number: "3" in " 12 3/", but "/" on
      // an untouched line. A number with nothing behind it is not taken as a judge line.
      std::string rest = Trim(Field(line, 4, 70));
      if (rest.empty()) continue;
      value = WholeValue(rest.substr(0, 1));
    }
    // Counted before the checks below, so that a sheet whose judge lines are all skipped is not
    // refused as having none.
    ++out.judgeLines;
    ended = false;
    if (badTeamLine) {
      out.report.skip(n, "it belongs to the team of line " + CStr(badTeamLine) + ", which is outside 1-400");
      continue;
    }
    if (!IsEntity(judge)) {
      outside(n, "judge", judge);
      continue;
    }
    // Reached when the sheet has no team line so far and currentTeam is not a valid team either.
    if (!IsEntity(team)) {
      out.report.skip(n, "no team line names the team of this judge");
      continue;
    }
    // A judge left unrated reads as 0 and is stored as 5.
    out.values.push_back({team, judge, value == 0 ? 5 : value, n});
  }
  // The last team of the sheet. With several teams in one file the values still carry their own
  // team numbers.
  out.team = IsEntity(team) ? team : 0;
  if (out.judgeLines == 0)
    out.report.refuse(ndt ? "holds no judge line of a returned sheet (\"JJW\" and a judge number)"
                          : "holds no judge line of a returned sheet (a judge number, then a value or \"/\")");
  else if (out.values.empty() || out.team == 0) out.report.refuse("names no team of 1-400 for its judge lines");
  // The blank sheets end with their end line: a sheet without it was cut off.
  if (!ended) out.report.refuse(CutOffReason());
  return out;
}

// Takes the judge number after "%" and the value from the brackets of the same line. The sheet
// names no team, so the result holds just judges and values, and the caller has to know whose they
// are.
EmailSheet ParseEmailSheet(std::string_view bytes) {
  EmailSheet out;
  const OutsideText text = ReadOutsideText(bytes);
  if (!text.ok()) {
    out.report.refuse(NotTextReason(text));
    return out;
  }
  std::map<int, int> values;
  std::vector<int> order;
  int judgeLines = 0;
  bool ended = false;  // the end line follows the last judge line
  std::vector<std::string> lines = SplitFileLines(text.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (IsSheetEndLine(line)) {
      ended = true;
      continue;
    }
    std::size_t pct = line.find('%');
    if (pct == std::string::npos) continue;
    // pct counts from 0 and Field from 1, hence the 2: a "%" at the start of the line puts the
    // number in columns 2-4.
    std::string judgeText = Trim(Field(line, static_cast<int>(pct) + 2, 3));
    // When the three characters do not read as a number, the last one is tried alone: "> 5"
    // becomes "5".
    if (ReadDecimal(judgeText) == 0 && !judgeText.empty()) judgeText = judgeText.substr(judgeText.size() - 1);
    // A "%" in other text ("100% sure") is followed by no number at all.
    if (judgeText.find_first_of("0123456789") == std::string::npos) {
      out.report.skip(n, "no judge number follows its \"%\"");
      continue;
    }
    // Counted only once a digit is found, so a "%" in text below the end line does not reopen a
    // finished sheet.
    ++judgeLines;
    ended = false;
    int judge = WholeValue(judgeText);
    if (!IsEntity(judge)) {
      // A judge number outside the tables refuses the whole sheet, whereas a value off the scale,
      // further down, costs only its own line.
      out.report.refuse("gives judge number " + CStr(judge) + " on line " + CStr(n) + ", outside 1-400");
      out.report.skip(n, "judge number " + CStr(judge) + " is outside 1-400");
      continue;
    }
    // Joins the contents of the line's closed bracket pairs, so a value is found in whichever pair
    // it was typed. Digits in two pairs join as well: "[1][2]" is read as 12. An unclosed bracket
    // ends the search.
    std::string collected;
    for (std::size_t p = line.find('['); p != std::string::npos; p = line.find('[', p)) {
      std::size_t close = line.find(']', p + 1);
      if (close == std::string::npos) break;
      collected += line.substr(p + 1, close - p - 1);
      p = close + 1;
    }
    int value = WholeValue(collected);
    if (value == 0) value = 5;
    if (value < 1 || (value > 9 && value != kBlockRequest)) {
      out.report.skip(n, "the value " + CStr(value) + " is not on the sheet's scale");
      continue;
    }
    // Has to come before the assignment, which creates the entry. A judge rated twice keeps the
    // first place in the order and takes the later value.
    if (!values.count(judge)) order.push_back(judge);
    values[judge] = value;
  }
  // Goes by the order list because the map alone would return the judges by number and not as the
  // sheet has them.
  for (int j : order) out.values.push_back({j, values[j]});
  if (judgeLines == 0) out.report.refuse("holds no judge line of an e-mail sheet (\"%\" and a judge number)");
  else if (!ended) out.report.refuse(CutOffReason());
  return out;
}

// ----------------------------------------------------------- the web export

namespace {

double DigitsOf(std::string_view s) {
  // Characters that are not digits are passed over and not treated as an end: "12a3" gives 123.
  // The sum is a double so that it compares directly with the external id tables.
  double v = 0;
  for (char c : s)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  return v;
}

// Lowest entity 1-400 whose external id is the web number; 0 when none.
int MatchExternal(const EntityTable<double>& ids, double number) {
  // A line without a number yields 0, which must not match an entity whose external id is 0.
  if (!(number > 0)) return 0;
  for (int n = 1; n <= kMaxEntity; ++n)
    if (ids[n] == number) return n;
  return 0;
}

std::string WebNumberText(double v) { return CStr(static_cast<long long>(v)); }

// A last line without its line end that is a judge line whose rating
// brackets are not closed: the download broke off inside it.
bool WebJudgeLineCut(std::string_view last) {
  if (last.empty() || last[0] != '%') return false;
  const std::size_t open = last.find('[');
  return open == std::string_view::npos || last.find(']', open + 1) == std::string_view::npos;
}

}  // namespace

// Looks for the first "*" after the line's opening character and takes the digits among the next
// seven characters, not counting further stars: "$A*12*345" gives 12345. Without a star the result
// is 0.
double WebTeamNumber(std::string_view line) {
  std::size_t star = line.size() > 1 ? line.find('*', 1) : std::string_view::npos;
  if (star == std::string_view::npos) return 0;
  std::string digits;
  int counted = 0;
  for (std::size_t k = star + 1; k < line.size() && counted < 7; ++k) {
    if (line[k] == '*') continue;
    ++counted;
    if (line[k] >= '0' && line[k] <= '9') digits += line[k];
  }
  return DigitsOf(digits);
}

// The number stands in the five characters after the "%". The min is needed because substr throws
// when its start lies past the end, as it would on an empty line.
double WebJudgeNumber(std::string_view line) { return DigitsOf(line.substr(std::min<std::size_t>(1, line.size()), 5)); }

// Returns the first digit from 1 to 9 after the first "[": "[ 3]" gives 3 and "[12]" gives 1.
// Empty brackets, "[0]" and a line without a bracket give 0.
int WebLineRating(std::string_view line) {
  std::size_t open = line.find('[');
  if (open == std::string_view::npos) return 0;
  for (std::size_t k = open + 1; k < line.size(); ++k) {
    if (line[k] == ']') return 0;
    if (line[k] >= '1' && line[k] <= '9') return line[k] - '0';
  }
  return 0;
}

// Works in two ways. With webJudge above 0 only the lines of that web number count and go to the
// given judge; otherwise the judge is looked up by external id. Team lines set the team for the
// judge lines below them.
WebPrefs ParseWebPrefs(const Tournament& t, std::string_view bytes, double webJudge, int judge) {
  WebPrefs out;
  const OutsideText text = ReadOutsideText(bytes);
  if (!text.ok()) {
    out.report.refuse(NotTextReason(text));
    return out;
  }
  int team = 0;
  bool teamLineSeen = false;
  int judgeLines = 0;  // judge lines that count (with `webJudge`, only that judge's)
  std::vector<std::string> lines = SplitFileLines(text.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (line[0] == '$') {
      teamLineSeen = true;
      double number = WebTeamNumber(line);
      // A team line without a match sets the team to 0. The judge lines below it are then skipped
      // and do not fall to the team before.
      team = MatchExternal(t.TeamExternalId, number);
      if (team == 0)
        out.report.skip(n, number > 0 ? "web team number " + WebNumberText(number) + " matches no team"
                                      : "the team line gives no web team number");
      continue;
    }
    if (line[0] != '%') continue;
    double number = WebJudgeNumber(line);
    int j = 0;
    if (webJudge > 0) {
      // Lines of other judges are left out before the count, so judgeLines can later tell whether
      // this judge appears in the export at all.
      if (number != webJudge) continue;
      j = judge;
    } else {
      j = MatchExternal(t.JudgeExternalId, number);
    }
    ++judgeLines;
    if (team == 0) {
      out.report.skip(n, teamLineSeen ? "its team line matched no team" : "no team line comes before it");
      continue;
    }
    if (!IsEntity(j)) {
      out.report.skip(n, number > 0 ? "web judge number " + WebNumberText(number) + " matches no judge"
                                    : "the judge line gives no web judge number");
      continue;
    }
    // A rating of 0 is passed on as well, so a judge line with empty brackets still yields an
    // entry.
    out.ratings.push_back({team, j, WebLineRating(line)});
  }
  // This reader looks for no end line, so a last line that breaks off inside its brackets is its
  // sign of a cut-off download. It refuses even when earlier lines gave ratings.
  if (WebJudgeLineCut(text.unendedLastLine())) {
    out.report.refuse(CutOffReason());
    return out;
  }
  if (!out.ratings.empty()) return out;
  // Not one rating to take: the file would only clear sheets.
  if (webJudge > 0 && judgeLines == 0)
    out.report.refuse("holds no judge line (\"%\") of web judge " + WebNumberText(webJudge));
  else if (judgeLines == 0)
    out.report.refuse(teamLineSeen ? "holds no judge line (\"%\") of the web preference export"
                                   : "holds no team line (\"$\") or judge line (\"%\") of the web preference export");
  else
    out.report.refuse("has no judge line that names a team and a judge of this tournament" + FirstSkipNote(out.report));
  return out;
}

// Clears the sheet of a team that rated fewer than half of the judges. With 41 named judges on the
// other scale half is 20.5: a team with 20 ratings is cleared and one with 21 is kept. A team at
// exactly half is kept too.
void ClearThinWebSheets(const Tournament& t, Matrix& prefs, PrefScale scale) {
  const bool six = scale == PrefScale::Six;
  const int maxJudge = CountInTables(t.MaxJudge);
  double half = 0;
  if (six) {
    half = t.MaxJudge * 0.5;
  } else {
    int namedJudges = 0;
    for (int j = 1; j <= kMaxEntity; ++j)
      if (IsNamed(t.JudgeName[j])) ++namedJudges;
    half = namedJudges * 0.5;
  }
  // The two limits differ on purpose of the test: Six counts values 1-4 but clears those below 6,
  // the other scale counts 1-7 and clears below 9. So a 5 or an 8 does not help a team reach half,
  // yet goes with the rest; higher values stay.
  const int topCounted = six ? 4 : 7, keepFrom = six ? 6 : 9;
  for (int team = 1; team <= kMaxEntity; ++team) {
    int rated = 0;
    for (int j = 1; j <= maxJudge; ++j)
      if (prefs(team, j) >= 1 && prefs(team, j) <= topCounted) ++rated;
    if (!(half > rated)) continue;
    for (int j = 1; j <= maxJudge; ++j)
      if (prefs(team, j) < keepFrom) prefs(team, j) = 0;
  }
}

// Rounds to hundredths and writes no leading or trailing zeros: 7 over 2 gives "3.5", 1 over 4
// gives ".25" and 6 over 2 gives "3.". The point always stays, so a count of 0 gives just ".".
std::string WebAverageText(int sum, int count) {
  double v = count == 0 ? 0.0 : static_cast<double>(sum) / count;
  long long cents = std::llround(v * 100);
  bool negative = cents < 0;
  cents = std::llabs(cents);
  std::string text = negative ? "-" : "";
  if (cents / 100 != 0) text += CStr(cents / 100);
  text += ".";
  int frac = static_cast<int>(cents % 100);
  if (frac != 0) {
    // Both digits are built first so that a zero in the tenths survives: 5 hundredths give "05",
    // while 50 gives "50" and is cut to "5".
    std::string f = std::string(1, static_cast<char>('0' + frac / 10)) + static_cast<char>('0' + frac % 10);
    if (f[1] == '0') f.resize(1);
    text += f;
  }
  return text;
}

// One line for each named judge, as name, average, school and number of teams from that school,
// each closed by "#": "Smith#3.5#Northside#4#". sum and count are indexed by judge number.
std::vector<std::string> WebJudgeListLines(const Tournament& t, const std::array<int, kMaxEntity + 1>& sum,
                                           const std::array<int, kMaxEntity + 1>& count) {
  std::vector<std::string> lines;
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (!IsNamed(t.JudgeName[j])) continue;
    int school = t.JudgeSchool[j];
    std::string schoolName = school >= 401 && school <= 800 ? Trim(t.SchoolName[school - 400]) : std::string();
    int teams = 0;
    // Without this test a judge with no school would be credited with the teams that have none
    // either.
    if (school > 0)
      for (int team = 1; team <= CountInTables(t.MaxTeam); ++team)
        if (t.TeamSchool[team] == school) ++teams;
    auto idx = static_cast<std::size_t>(j);
    lines.push_back(Trim(t.JudgeName[j]) + "#" + WebAverageText(sum[idx], count[idx]) + "#" + schoolName + "#" +
                    CStr(teams) + "#");
  }
  return lines;
}

// ----------------------------------------------------------- the strike list

StrikeList ParseStrikeList(const Tournament& t, std::string_view bytes) {
  // A line is a team's name followed by judges' names, with ";" between them. Text without a ";"
  // is noted and passed over, and a name that matches nobody costs only itself or, for a team, its
  // line.
  StrikeList out;
  const OutsideText text = ReadOutsideText(bytes);
  if (!text.ok()) {
    out.report.refuse(NotTextReason(text));
    return out;
  }
  bool listLineSeen = false;
  // Compares whole names, trimmed and in upper case, so the key has to come in that form. When two
  // entrants share a name, the lowest number wins.
  auto find = [](const EntityTable<std::string>& names, int highestNumber, const std::string& key) {
    for (int n = 1; n <= highestNumber; ++n)
      if (IsNamed(names[n]) && UCase(Trim(names[n])) == key) return n;
    return 0;
  };
  std::vector<std::string> lines = SplitFileLines(text.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    std::size_t semi = line.find(';');
    if (semi == std::string::npos) {
      if (IsNamed(line)) out.report.skip(n, "it holds no \";\"");
      continue;
    }
    listLineSeen = true;
    std::string teamKey = UCase(Trim(line.substr(0, semi)));
    int team = teamKey.empty() ? 0 : find(t.TeamName, CountInTables(t.MaxTeam), teamKey);
    if (team == 0) {
      out.report.skip(n, teamKey.empty() ? "it names no team" : "no team is named " + Trim(line.substr(0, semi)));
      continue;
    }
    int fields = 0;
    std::size_t start = semi + 1;
    // A line that ends in ";" yields one last empty field, since a start equal to the line's
    // length is valid for find and substr. Empty fields name nobody but count towards the 30.
    while (true) {
      std::size_t end = line.find(';', start);
      std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (++fields > 30) {
        out.report.skip(n, "only the first 30 judges of a line are struck");
        break;
      }
      std::string key = UCase(Trim(field));
      if (!key.empty()) {
        int judge = find(t.JudgeName, CountInTables(t.MaxJudge), key);
        if (judge == 0) out.report.skip(n, "no judge is named " + Trim(field));
        else out.strikes.push_back({team, judge});
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (!out.strikes.empty()) return out;
  if (!listLineSeen)
    out.report.refuse("holds no line of a strike list (a team's name, then judges' names, each after a \";\")");
  else out.report.refuse("has no line that names a team and a judge of this tournament" + FirstSkipNote(out.report));
  return out;
}

// ------------------------------------------------------ writing the sheets

void ReplaceAllSheets(Tournament& t, const Matrix& prefs, int records, int columns) {
  SaveOperation save(t);
  // Set before the rows are built, because EncodePrefRow is handed the tournament and not the new
  // matrix.
  t.TeamJudgePref = prefs;
  // Both sizes are clamped to the tables. With fewer rows than the file has records, only records
  // 1 up to that number are written; with no rows the file is left alone.
  std::vector<std::string> rows;
  for (int team = 1; team <= std::clamp(records, 0, kMaxEntity); ++team)
    rows.push_back(EncodePrefRow(t, PrefKind::Prelim, team, std::clamp(columns, 0, kMaxEntity)));
  // Every row of the file is written whole, and nothing after the last remains.
  if (rows.size() == static_cast<std::size_t>(kPPrefFile.records)) openData(t, kPPrefFile).replaceAll(rows);
  else if (!rows.empty()) openData(t, kPPrefFile).writeRange(1, rows);
  save.commit();
}

}  // namespace kalv
