/*
 * Selects a school and gathers its teams and judges into the rows of one registration sheet.
 * ChooseSchool and StepSchool leave the choice in CurrentSchool, and BuildRegistrationSheet reads
 * it from there, returning an empty sheet when it is not 401-800. Speaker names come from
 * SortList6, so LoadSpeakerList has to fill it before a sheet is built.
 */
#include "entry/RegistrationSheet.h"

#include <algorithm>
#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "entry/EntryCommon.h"
#include "entry/TeamCard.h"

namespace kalv::cards {

namespace {
bool IsSchool(double n) { return n >= 401 && n <= 800; }
}  // namespace

void LoadSpeakerList(Tournament& t) {
  RecordFile f = openData(t, kTeamFile);
  // The 48 characters are two speaker names of 24 each, which BuildRegistrationSheet splits again.
  for (int team = 1; team <= kMaxEntity; ++team) t.SortList6[team] = Field(f.read(team), 33, 48);
}

// Tries the text as a school number, then as a name searched from RangeStart. With keepNumber an
// out-of-range number stays in CurrentSchool if no name matches, but the result is still false.
bool ChooseSchool(Tournament& t, const std::string& searchText, bool searchEmpty, bool keepNumber) {
  const double n = RoundedValue(searchText);
  t.CurrentSchool = CInt(n);
  if (IsSchool(n)) return true;
  if (!keepNumber) t.CurrentSchool = 0;
  if (searchEmpty || !Trim(searchText).empty()) {
    const int s = SearchSchoolNames(t, t.RangeStart, UCase(searchText));
    if (s) t.CurrentSchool = static_cast<Int>(s + 400);
  }
  return IsSchool(t.CurrentSchool);
}

// Looks for a named school after the current one, then starts over at 401: with 401, 405 and 410
// in use, 405 leads to 410 and 410 to 401. If no school has a name, CurrentSchool is unchanged.
void StepSchool(Tournament& t) {
  const int last = std::min(t.MaxSchool + 400, 800);
  auto inUse = [&](int c) { return !Trim(t.SchoolName[c - 400]).empty(); };
  const int cur = t.CurrentSchool;
  int next = 0;
  if (IsSchool(cur))
    for (int c = cur + 1; c <= last && !next; ++c)
      if (inUse(c)) next = c;
  for (int c = 401; c <= last && !next; ++c)
    if (inUse(c)) next = c;
  if (next) t.CurrentSchool = static_cast<Int>(next);
}

// A division's rounds end before its first 'N', so an 'N' in round 6 means 5 rounds; the division
// with the most rounds decides.
int SheetRoundCount(const Tournament& t) {
  int most = 0;
  for (int d = 1; d <= t.DivisionCount && d <= kMaxDivision; ++d) {
    int count = 9;
    for (int r = 1; r <= 9; ++r)
      if (RoundPlanLetter(t, d, r) == 'N') {
        count = r - 1;
        break;
      }
    most = std::max(most, count);
  }
  return most;
}

RegistrationSheet BuildRegistrationSheet(Tournament& t) {
  RegistrationSheet sh;
  const int rounds = SheetRoundCount(t);
  const int c = t.CurrentSchool;
  if (!IsSchool(c)) return sh;
  sh.schoolName = " " + Trim(t.SchoolName[c - 400]);
  sh.schoolNumber = CStr(c);

  int teams = 0;
  for (int team = 1; team <= t.MaxTeam && team <= kMaxEntity; ++team) {
    // Once the rows are full, further teams are skipped, and the team total below counts the
    // listed ones only.
    if (t.TeamSchool[team] != c || teams > kSheetTeams - 1) continue;
    SheetTeamRow& row = sh.teams[static_cast<std::size_t>(teams)];
    row.number = CStr(team);
    const int d = t.TeamDivision[team];
    row.divisionRed = d < 1 || d > kMaxDivision;
    row.division = " Div: " + (row.divisionRed ? std::string("Not Defined") : DivisionName(t, d));
    row.team = " " + Trim(t.TeamName[team]);
    row.abbrev = " " + Trim(t.TeamCode[team]);
    if (t.TeamRating[team] > 0) row.rating = CStr(t.TeamRating[team]);
    const std::string speakers = Left(t.SortList6[team], 48);
    row.speaker1 = " " + Trim(speakers.substr(0, 24));
    row.speaker2 = " " + Trim(speakers.substr(24, 24));
    ++teams;
  }
  sh.teamRows = teams;

  std::vector<int> listed;
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  for (int j = 1; j <= t.MaxJudge && j <= kMaxEntity; ++j) {
    if (t.JudgeSchool[j] != c || static_cast<int>(listed.size()) > kSheetJudges - 1) continue;
    SheetJudgeRow& row = sh.judges[listed.size()];
    listed.push_back(j);
    row.name = " " + Trim(t.JudgeName[j]);
    row.number = CStr(j);
    std::string div;
    int may = 0;
    std::string which;
    for (int d = 1; d <= divisions; ++d)
      if (t.DivisionEligibility(j, d) == 1) {
        ++may;
        which += " " + CStr(d);
      }
    // With four divisions, a judge eligible for 1 and 3 gets "Div: 1 3 Only". With one division or
    // none the eligibility is not looked at.
    if (divisions <= 1 || may == divisions) div = "Div: Any";
    else if (may == 0) {
      div = "Div: None";
      row.divisionRed = true;
    } else {
      div = "Div:" + which + " Only";
    }
    row.division = " " + div;
    std::string off;
    for (int r = 1; r <= rounds; ++r)
      if (t.PrelimAvailability(j, r) == 0) off += " " + CStr(r);
    if (!off.empty()) row.rounds = " Off Round(s)" + off;
  }
  sh.judgeRows = static_cast<int>(listed.size());

  // A list of at most six judges leaves the rows from index 8 free for a summary: each judge's
  // commitment in the number boxes, the two totals in the name boxes of rows 8 and 9. These rows
  // are not counted in judgeRows.
  if (listed.size() <= 6) {
    int total = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      t.CurrentJudge = static_cast<Int>(listed[i]);
      const int committed = t.JudgeCommitment(listed[i], 1);
      sh.judges[8 + i].number = " " + CStr(committed);
      total += committed;
    }
    sh.judges[8].name = "  Total Teams: " + CStr(teams);
    sh.judges[9].name = "  Total Rds:      " + CStr(total);
  }
  return sh;
}

}  // namespace kalv::cards
