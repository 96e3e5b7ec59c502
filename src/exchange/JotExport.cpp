/*
 * Turns the text lines of a Joy of Tournaments export into a plan for an import, working only in
 * memory. ReadExportLines checks the lines through the Parse functions and stores them trimmed;
 * PlanJotImport then parses the stored lines again, for the chosen divisions, and gives either a
 * plan or a refusal text. Both go through the same parsers, so the numbers checked are the ones
 * planned. The reading has to come first, because the plan does not repeat its checks on numbers
 * that must fit a field.
 */
#include "exchange/JotExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/Codec.h"

namespace kalv {

namespace {

std::string JotLineNote(int n) { return "line " + std::to_string(n) + " of the file"; }

std::string JotRefusalText(int n, const std::string& what) {
  return "KALV cannot read this file: " + JotLineNote(n) + " " + what + " Nothing was changed.";
}

// One or two digits at index i (0-based); 0 when no digit stands there.
int JotTwoDigits(const std::string& s, std::size_t i) {
  if (i >= s.size() || !IsAsciiDigit(s[i])) return 0;
  int v = s[i] - '0';
  if (i + 1 < s.size() && IsAsciiDigit(s[i + 1])) v = v * 10 + (s[i + 1] - '0');
  return v;
}

// substr throws when its start lies beyond the end of the text; here such a start gives an empty
// text, so a short line parses to empty fields.
std::string JotSub(const std::string& s, std::size_t from, std::size_t len = std::string::npos) {
  return from >= s.size() ? std::string() : s.substr(from, len);
}

// The surname initial of a debater whose text starts at `from`: the first
// non-blank character after the first blank at its `minPos`-th character or
// later; the first character of the name when that is a ";".
std::string JotSurnameInitial(const std::string& s, std::size_t from, int minPos, const std::string& name) {
  // `minPos` counts from 1: with 3, the search starts two characters after `from`. In "Ann Lee" it
  // starts at the second "n", finds the blank and gives "L".
  std::size_t blank = s.find(' ', from + static_cast<std::size_t>(minPos - 1));
  if (blank == std::string::npos) return {};
  std::size_t next = s.find_first_not_of(' ', blank);
  if (next == std::string::npos) return {};
  // A ";" right after the blanks means the name was a single word with blanks behind it, as in
  // "Lee ;", so its own first letter serves.
  if (s[next] == ';') return name.empty() ? std::string() : name.substr(0, 1);
  return s.substr(next, 1);
}

// The width is measured on the text that will be written, not on the value: 123456 and 12.5 fit
// six characters, 1234567 does not. The finite test comes first, since JotNumberText would turn an
// infinite value into a harmless-looking "0".
bool JotFits(double v, int width) {
  return std::isfinite(v) && v >= 0 && static_cast<int>(JotNumberText(v).size()) <= width;
}

}  // namespace

std::string JotNumberText(double v) {
  if (!std::isfinite(v)) return "0";
  // Whole numbers below 1e15 go through long long, so they never show an exponent; the bound also
  // keeps the cast in range.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[40];
  // Precision grows until the text reads back as the same double: 12.5 gives "1e+01", then "12",
  // then "12.5", which matches. Seventeen significant digits are enough for every double, so the
  // loop ends with an exact text.
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

JotDivisionLine ParseJotDivisionLine(const std::string& asRead) {
  JotDivisionLine d;
  d.number = JotTwoDigits(asRead, 2);
  // The name starts after "$$" and one or two digits: at index 3 in "$$7 Novice", at index 4 in
  // "$$12 Open".
  std::size_t after = 2 + ((asRead.size() > 3 && IsAsciiDigit(asRead[3])) ? 2 : 1);
  d.name = Trim(Left(JotSub(asRead, after), 30));
  return d;
}

JotSchoolLine ParseJotSchoolLine(const std::string& line) {
  JotSchoolLine s;
  s.number = Val(JotSub(line, 1, 5));
  std::size_t blank = line.find(' ');
  // The name follows the first blank, so it moves with the length of the number; a line without a
  // blank is read from index 7 instead.
  s.name = Trim(JotSub(line, blank == std::string::npos ? 7 : blank + 1, 40));
  return s;
}

// Finds the fields by their marks: "*" before the team number, "#" before the school number, ";"
// around the debaters. A field whose mark is absent keeps its zero or empty default, which the
// callers have to expect.
JotTeamLine ParseJotTeamLine(const std::string& line) {
  JotTeamLine tl;
  tl.division = JotTwoDigits(line, 1);
  if (std::size_t star = line.find('*'); star != std::string::npos) {
    std::string six = JotSub(line, star + 1, 6);
    // A number of five characters leaves its closing ";" as the sixth: "*12345;" gives "12345;",
    // cut here to "12345".
    if (six.size() == 6 && six[5] == ';') six.resize(5);
    tl.number = Val(six);
  }
  if (std::size_t hash = line.find('#'); hash != std::string::npos) tl.school = Val(JotSub(line, hash + 1, 5));
  std::size_t p1 = line.find(';');
  // npos is carried along on purpose: npos + 1 wraps to 0, and a search from there would find the
  // first ";" again and take it for a later one.
  std::size_t p2 = p1 == std::string::npos ? p1 : line.find(';', p1 + 1);
  std::size_t p3 = p2 == std::string::npos ? p2 : line.find(';', p2 + 1);
  if (p2 != std::string::npos) tl.debater1 = Trim(line.substr(p1 + 1, p2 - p1 - 1));
  // With three separators there are two debaters, and each gives a surname initial: ";Ann Lee;Bob
  // Ray;" gives "L" and "R". PlanJotImport joins the two to the school name to make the team name.
  if (p3 != std::string::npos) {
    tl.debater2 = Trim(line.substr(p2 + 1, p3 - p2 - 1));
    tl.hasSecondDebater = true;
    tl.initial1 = JotSurnameInitial(line, p1 + 1, 3, tl.debater1);
    tl.initial2 = JotSurnameInitial(line, p2 + 1, 2, tl.debater2);
  } else if (p2 != std::string::npos) {
    // A lone debater supplies both letters, first name and surname: ";Ann Lee;" gives "A" and "L".
    tl.initial1 = tl.debater1.substr(0, tl.debater1.empty() ? 0 : 1);
    tl.initial2 = JotSurnameInitial(line, p1 + 1, 3, tl.debater1);
  } else if (p1 != std::string::npos) {
    // With a single ";" the name has no closing mark, so the debater fields stay empty and only
    // one initial is taken.
    tl.initial1 = JotSurnameInitial(line, p1 + 1, 3, Trim(line.substr(p1 + 1)));
  }
  return tl;
}

JotJudgeLine ParseJotJudgeLine(const std::string& line) {
  JotJudgeLine j;
  j.number = Val(JotSub(line, 1, 5));
  std::size_t p1 = line.find(';');
  std::size_t p2 = p1 == std::string::npos ? p1 : line.find(';', p1 + 1);
  if (p2 != std::string::npos) j.name = Trim(line.substr(p1 + 1, p2 - p1 - 1));
  if (std::size_t hash = line.find('#'); hash != std::string::npos) {
    std::size_t semi = line.find(';', hash + 1);
    if (semi != std::string::npos) {
      std::string digits;
      // The school number runs to the next ";", and further "#" characters inside it are dropped:
      // "##45;" reads as 45. Without that ";" the school stays 0.
      for (char c : line.substr(hash + 1, semi - hash - 1))
        if (c != '#') digits += c;
      j.school = Val(digits);
    }
  }
  // The marks may stand anywhere and repeat: "$3$12*4*N" gives divisions 3 and 12, round 4 out and
  // no elimination debates. Only "1" to "9" after "*" count as rounds, which keeps the index
  // inside `roundOut`.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '$' && i + 1 < line.size() && IsAsciiDigit(line[i + 1]))
      j.divisions.push_back(JotTwoDigits(line, i + 1));
    if (line[i] == '*' && i + 1 < line.size()) {
      char c = line[i + 1];
      if (c == 'N') j.noElims = true;
      else if (c >= '1' && c <= '9') j.roundOut[static_cast<std::size_t>(c - '0')] = true;
    }
  }
  if (std::size_t plus = line.find('+'); plus != std::string::npos)
    for (char c : line.substr(plus + 1))
      if (c != '+') j.notes += c;
  return j;
}

std::string CleanSchoolName(const std::string& raw) {
  std::string name = raw;
  if (UCase(name.substr(0, 4)) == "THE ") name = Trim(name.substr(4)).substr(0, 40);
  // Each suffix is tried once, in this order, on what the earlier ones left. Longer endings must
  // precede the shorter ones they contain: with " SCHOOL" first, "Lincoln High School" would
  // become "Lincoln High" instead of "Lincoln". The comparison ignores case, while the name keeps
  // its own.
  static const char* const kSuffixes[] = {
      " STUDIES HIGH SCHOOL", " SENIOR HIGH SCHOOL", " HIGH SCHOOL", " HS", " SCHOOL", " H.S.", " H. S.",
      " SCHOOL OF TEXAS",     " SENIOR HIGH"};
  for (const char* suffix : kSuffixes) {
    std::string sfx = suffix;
    if (name.size() >= sfx.size() && UCase(name.substr(name.size() - sfx.size())) == sfx)
      name.resize(name.size() - sfx.size());
  }
  if (UCase(name) == "JESUIT - NEW ORLEANS") name = "New Orleans Jesuit";
  name = Trim(name);
  if (name.size() > 23) name.resize(23);
  return name;
}

std::optional<JotRefusal> ReadExportLines(const std::vector<std::string>& fileLines, JotLines& out,
                                          bool needDivisionLine) {
  // Everything is gathered in a local list, so a refusal at any line leaves `out` as the caller
  // had it.
  JotLines read;
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string& asRead = fileLines[i];
    if (asRead.size() > static_cast<std::size_t>(kJotMaxLineLength))
      return JotRefusal{JotRefusalText(n, "is longer than " + std::to_string(kJotMaxLineLength) + " characters.")};
    const std::string line = Trim(asRead);
    // The mark is looked for in the untrimmed line, so an indented "$$" is no division line;
    // neither is a bare "$$". If a number comes twice, the later name replaces the earlier.
    if (asRead.compare(0, 2, "$$") == 0 && line.size() > 2) {
      JotDivisionLine d = ParseJotDivisionLine(asRead);
      if (d.number < 1 || d.number > kJotMaxDivision)
        return JotRefusal{JotRefusalText(n, "names a division that is not 1 to 24.")};
      read.divisionName[static_cast<std::size_t>(d.number)] = d.name;
      read.hasDivision[static_cast<std::size_t>(d.number)] = true;
    }
    if (n > kJotMaxLines) continue;  // only division lines count beyond the list
    // Empty lines are stored too, so that line n stays at index n and a later refusal from
    // PlanJotImport names the right line of the file.
    read.lines.push_back(line);
    if (line.empty()) continue;
    if (line[0] == '#') {
      JotSchoolLine s = ParseJotSchoolLine(line);
      if (!std::isfinite(s.number)) return JotRefusal{JotRefusalText(n, "holds a school number KALV cannot read.")};
    } else if (line[0] == '$' && line.size() > 1 && line[1] != '$') {
      JotTeamLine tl = ParseJotTeamLine(line);
      if (tl.division < 1 || tl.division > kJotMaxDivision)
        return JotRefusal{JotRefusalText(n, "names a division that is not 1 to 24.")};
      if (!JotFits(tl.number, 6)) return JotRefusal{JotRefusalText(n, "holds a team number that does not fit.")};
      if (!std::isfinite(tl.school)) return JotRefusal{JotRefusalText(n, "holds a school number KALV cannot read.")};
    } else if (line[0] == '%') {
      JotJudgeLine j = ParseJotJudgeLine(line);
      for (int d : j.divisions)
        if (d < 1 || d > kJotMaxDivision) return JotRefusal{JotRefusalText(n, "names a division that is not 1 to 24.")};
      if (!std::isfinite(j.number) || !std::isfinite(j.school))
        return JotRefusal{JotRefusalText(n, "holds a number KALV cannot read.")};
      // Numbers of zero or less pass here because PlanJotImport skips such judges, so they never
      // reach a record.
      if (j.number > 0 && !JotFits(j.number, 5))
        return JotRefusal{JotRefusalText(n, "holds a judge number that does not fit.")};
    }
  }
  // What an import needs: divisions to choose, and entries to take.
  const bool divisions = std::find(read.hasDivision.begin(), read.hasDivision.end(), true) != read.hasDivision.end();
  if (needDivisionLine && !divisions)
    return JotRefusal{
        "KALV cannot read this file: it holds no division line (a line beginning \"$$\"), so it is not "
        "a Joy of Tournaments export. Nothing was changed."};
  if (!JotHoldsEntries(read))
    return JotRefusal{
        "KALV cannot read this file: it holds no school, team or judge line (lines beginning \"#\", "
        "\"$\" or \"%\"), so an import would erase every entry and put none back. Nothing was changed."};
  // A fresh reading replaces the list and the divisions of any earlier file.
  out = std::move(read);
  return std::nullopt;
}

bool JotLastLineCut(std::string_view unendedLastLine) {
  const std::string line = Trim(std::string(unendedLastLine));
  if (line.size() > 1 && line[0] == '$' && line[1] != '$') {
    const std::size_t hash = line.find('#');
    // After trimming, "#123" has three characters behind the mark and counts as cut; "#12345" has
    // five and counts as complete.
    return hash == std::string::npos || line.size() - hash - 1 < 5;
  }
  return !line.empty() && line[0] == '%' && line.find('+') == std::string::npos;
}

bool JotHoldsEntries(const JotLines& lines) {
  for (int n = 1; n <= lines.count(); ++n) {
    const std::string& line = lines.lines[static_cast<std::size_t>(n)];
    if (!line.empty() && (line[0] == '#' || line[0] == '%' || (line[0] == '$' && line.compare(0, 2, "$$") != 0)))
      return true;
  }
  return false;
}

// Goes through the list once, in file order. A refusal leaves `plan` empty and fills `refusal`;
// success does the reverse.
JotPlanResult PlanJotImport(const JotLines& lines, const std::array<bool, kJotMaxDivision + 1>& chosen) {
  JotPlanResult result;
  JotImportPlan plan;
  // Export division to new division, 0 for one not chosen. Choosing 3, 7 and 12 maps them to 1, 2
  // and 3, in ascending order.
  std::array<int, kJotMaxDivision + 1> mapping{};
  for (int d = 1; d <= kJotMaxDivision; ++d) {
    if (!chosen[static_cast<std::size_t>(d)]) continue;
    if (++plan.divisionsChosen > 4) {
      result.refusal = kJotFourDivisions;
      return result;
    }
    mapping[static_cast<std::size_t>(d)] = plan.divisionsChosen;
    plan.divisionName[static_cast<std::size_t>(plan.divisionsChosen)] =
        Trim(lines.divisionName[static_cast<std::size_t>(d)]);
  }
  // Looks only at the schools planned so far, so a school line must stand above the teams and
  // judges that name it. The first planned school is 401, the next 402; with a repeated number the
  // first match wins.
  auto schoolOf = [&plan](double number) {
    if (!(number > 0)) return 0;
    for (std::size_t k = 0; k < plan.schools.size(); ++k)
      if (plan.schools[k].number == number) return 401 + static_cast<int>(k);
    return 0;
  };
  auto tooMany = [&result](int n, const char* what) {
    result.refusal = "KALV holds at most 400 " + std::string(what) + ": " + JotLineNote(n) +
                     " would be the 401st. "
                     "Nothing was changed.";
    return result;
  };
  for (int n = 1; n <= lines.count(); ++n) {
    const std::string& line = lines.lines[static_cast<std::size_t>(n)];
    if (line.empty() || line.compare(0, 2, "$$") == 0) continue;
    if (line[0] == '#') {
      JotSchoolLine s = ParseJotSchoolLine(line);
      if (!(s.number > 0)) continue;
      if (plan.schools.size() == kJotMaxEntries) return tooMany(n, "schools");
      plan.schools.push_back({s.number, CleanSchoolName(s.name)});
    } else if (line[0] == '%') {
      JotJudgeLine j = ParseJotJudgeLine(line);
      if (!(j.number > 0)) continue;
      JotImportPlan::Judge judge;
      bool taken = false;
      // A judge is kept when at least one of its divisions was chosen; the others are dropped.
      // Repeated codes only set the same flag again.
      for (int code : j.divisions) {
        if (code < 1 || code > kJotMaxDivision) continue;
        int d = mapping[static_cast<std::size_t>(code)];
        if (d == 0) continue;
        taken = true;
        judge.divisions[static_cast<std::size_t>(d)] = true;
      }
      if (!taken) continue;
      // Judges are counted after the division test, so those of divisions not chosen do not use up
      // the 400.
      if (plan.judges.size() == kJotMaxEntries) return tooMany(n, "judges");
      judge.name = j.name;
      judge.number = j.number;
      judge.school = schoolOf(j.school);
      judge.roundOut = j.roundOut;
      judge.noElims = j.noElims;
      judge.notes = j.notes;
      plan.judges.push_back(std::move(judge));
    } else if (line[0] == '$') {
      JotTeamLine tl = ParseJotTeamLine(line);
      if (tl.division < 1 || tl.division > kJotMaxDivision || mapping[static_cast<std::size_t>(tl.division)] == 0)
        continue;
      if (plan.teams.size() == kJotMaxEntries) return tooMany(n, "teams");
      JotImportPlan::Team team;
      team.division = mapping[static_cast<std::size_t>(tl.division)];
      team.number = tl.number;
      team.debater1 = tl.debater1;
      team.debater2 = tl.debater2;
      team.school = schoolOf(tl.school);
      // 21 characters of school, a blank and two initials make 24, the width JotTeamRecord gives
      // the team name.
      std::string schoolPart =
          team.school ? Trim(Left(plan.schools[static_cast<std::size_t>(team.school - 401)].name, 21)) : std::string();
      team.name = schoolPart + " " + tl.initial1 + tl.initial2;
      auto taken = [&plan](const std::string& name) {
        std::string key = UCase(Trim(name));
        for (const auto& other : plan.teams)
          if (UCase(Trim(other.name)) == key) return true;
        return false;
      };
      // A second "Lincoln LR" becomes "Lincoln XX" and a third "Lincoln ZZ". The team is added
      // only afterwards, so it cannot match itself.
      if (taken(team.name)) team.name = schoolPart + " XX";
      if (taken(team.name)) team.name = schoolPart + " ZZ";
      plan.teams.push_back(std::move(team));
    }
  }
  // An import of nothing would erase every entry and put none back.
  if (plan.schools.empty() && plan.teams.empty() && plan.judges.empty()) {
    result.refusal =
        "KALV cannot import: the file read holds no school, team or judge for the chosen divisions. "
        "Nothing was changed.";
    return result;
  }
  result.plan = std::move(plan);
  return result;
}

}  // namespace kalv
