#pragma once
// The Joy of Tournaments entry export (JOT_Debate.txt): its line list, the
// division, school, team and judge lines read from it, and the plan of an
// import of chosen divisions. Everything here is read and checked before
// anything is erased or written; a refusal names the line at fault.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalv {

constexpr int kJotMaxLines = 20000;      // lines kept of a file
constexpr int kJotMaxDivision = 24;      // division numbers of an export
constexpr int kJotMaxLineLength = 4000;  // longer lines are refused
constexpr int kJotMaxEntries = 400;      // schools, teams, judges

// The line list of the import screen: line n at index n (index 0 unused),
// trimmed, and the division names of the export by division number.
struct JotLines {
  std::vector<std::string> lines{std::string()};
  std::array<std::string, kJotMaxDivision + 1> divisionName{};
  std::array<bool, kJotMaxDivision + 1> hasDivision{};
  int count() const { return static_cast<int>(lines.size()) - 1; }
};

// A reading that was refused: the message for the operator.
struct JotRefusal {
  std::string message;
};

// The file's lines as read (line ends removed) into the line list; refused
// when a line is too long or holds a division number outside 1-24, or a
// number that does not fit its field, and when the file holds no school,
// team or judge line or (`needDivisionLine`) no division line: such a file
// is not an export, and its import would erase every entry.
std::optional<JotRefusal> ReadExportLines(const std::vector<std::string>& fileLines, JotLines& out,
                                          bool needDivisionLine = true);
// Whether the list holds a school, team or judge line.
bool JotHoldsEntries(const JotLines& lines);
// Whether the last line of a file, when it has no line end, stops inside an
// entry: a team line before the five characters of its school number, a
// judge line before the "+" of its notes. A download that broke off leaves
// such a line; read, it would give the team no school or the judge fewer
// divisions, marks or notes than the export holds.
bool JotLastLineCut(std::string_view unendedLastLine);

// The fields of the lines (positions count from 1 in the trimmed line).
struct JotDivisionLine {
  int number = 0;
  std::string name;
};
struct JotSchoolLine {
  double number = 0;
  std::string name;
};
struct JotTeamLine {
  int division = 0;
  double number = 0;
  std::string debater1, debater2;
  bool hasSecondDebater = false;
  double school = 0;
  std::string initial1, initial2;
};
struct JotJudgeLine {
  double number = 0;
  std::string name;
  double school = 0;
  std::vector<int> divisions;
  bool noElims = false;
  std::array<bool, 10> roundOut{};  // [1..9]
  std::string notes;
};
// `asRead` is the line before trimming: a division line starts in column 1.
JotDivisionLine ParseJotDivisionLine(const std::string& asRead);
JotSchoolLine ParseJotSchoolLine(const std::string& line);
JotTeamLine ParseJotTeamLine(const std::string& line);
JotJudgeLine ParseJotJudgeLine(const std::string& line);
std::string CleanSchoolName(const std::string& name);
// A number as the shortest decimal text ("0" for zero).
std::string JotNumberText(double v);

// What an import of the chosen divisions makes of the line list.
struct JotImportPlan {
  struct School {
    double number = 0;
    std::string name;
  };
  struct Team {
    std::string name;
    int division = 0;  // the new division 1-4
    double number = 0;
    std::string debater1, debater2;
    int school = 0;  // 401-800, or 0 when no school line above matched
  };
  struct Judge {
    std::string name;
    int school = 0;
    double number = 0;
    std::array<bool, 5> divisions{};  // [1..4]
    std::array<bool, 10> roundOut{};  // [1..9]
    bool noElims = false;
    std::string notes;
  };
  std::vector<School> schools;
  std::vector<Team> teams;
  std::vector<Judge> judges;
  std::array<std::string, 5> divisionName{};  // new divisions 1-4
  int divisionsChosen = 0;
};

inline constexpr const char* kJotFourDivisions =
    "KALV has a maximum of 4 divisions per folder; you may not check more than 4 divisions to upload into this "
    "current folder.";

// The plan of an import; `chosen`[n] marks export division n. Refused when
// more than four divisions are chosen, when the file holds more than 400
// schools, or more than 400 teams or judges of the chosen divisions, and
// when it would import no school, team or judge at all.
struct JotPlanResult {
  std::optional<JotImportPlan> plan;
  std::string refusal;
};
JotPlanResult PlanJotImport(const JotLines& lines, const std::array<bool, kJotMaxDivision + 1>& chosen);

}  // namespace kalv
