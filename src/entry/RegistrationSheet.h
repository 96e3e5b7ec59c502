#pragma once
// The registration sheet viewer's work as plain code: choosing a school by
// number or name, stepping through the schools in use, the speaker names of
// TEAM.DAT, and the sheet of one school (its contestants and judges).

#include <array>
#include <string>

#include "data/Tournament.h"

namespace kalv::cards {

constexpr int kSheetTeams = 23;
constexpr int kSheetJudges = 16;

struct SheetTeamRow {
  std::string number, division, team, abbrev, rating, speaker1, speaker2;
  bool divisionRed = false;
};
struct SheetJudgeRow {
  std::string number, name, division, rounds;
  bool divisionRed = false;
};
struct RegistrationSheet {
  std::string schoolNumber, schoolName, region;
  std::array<SheetTeamRow, kSheetTeams> teams;
  std::array<SheetJudgeRow, kSheetJudges> judges;
  // Which division cells were filled (their colour is set only then).
  int teamRows = 0, judgeRows = 0;
};

// Reads columns 33-80 of TEAM.DAT records 1-400 into SortList6 entries 1-400.
void LoadSpeakerList(Tournament& t);
// The school a search text names: its leading number when 401-800, else the
// name search from RangeStart (the text as typed, upper-cased). Sets
// CurrentSchool: to the number read (the Search button, keepNumber) or to 0
// (Enter), unless the name search finds a school. True when 401-800 results.
bool ChooseSchool(Tournament& t, const std::string& searchText, bool searchEmpty, bool keepNumber);
// "Step": the next school in use after CurrentSchool, wrapping.
void StepSchool(Tournament& t);
// The prelim rounds a sheet looks at: the longest round plan of the divisions.
int SheetRoundCount(const Tournament& t);
// The sheet of CurrentSchool; blank when not 401-800. Sets CurrentJudge to
// the last judge of the summary.
RegistrationSheet BuildRegistrationSheet(Tournament& t);

}  // namespace kalv::cards
