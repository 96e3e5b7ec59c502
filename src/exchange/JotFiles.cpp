/*
 * Writes an import plan into the tournament, both as fixed-width records in the data files and as
 * the tables in memory. WriteJotImport erases the old entrants, builds one record for every slot
 * through the three record functions, replaces the files and stores the division lines, all within
 * one WriteTransaction. It checks no limits itself, so the plan has to come from PlanJotImport.
 */
#include "exchange/JotFiles.h"

#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "entry/AbbrevTable.h"
#include "exchange/EntrantReset.h"

namespace kalv {

namespace {

// Used both to shape the text and to open the file; the two have to agree.
constexpr int kJotTransferLength = 9;

// The import's proposal, or where it gives none, a code that still names the
// contestant.
std::string JotTeamCode(const std::string& name) { return StoredTeamCode(ProposeImportTeamCode(name), name); }

}  // namespace

// A null school gives the blank record. Both forms use fields of 24, 1, 70 and 5 characters, 100
// in all; a change to one form must be made in the other, or the records after it shift.
std::string JotSchoolRecord(const JotImportPlan::School* s) {
  if (!s) return Spaces(24) + "0" + Spaces(70) + Left("0", 5);
  return Left(s->name, 24) + "0" + Spaces(70) + Left(JotNumberText(s->number), 5);
}

// Both forms add up to 100 characters. The division takes a single one, which holds because the
// plan numbers its divisions 1 to 4.
std::string JotTeamRecord(const JotImportPlan::Team* tm) {
  if (!tm) return Spaces(24) + Spaces(8) + Spaces(48) + Spaces(3) + Left("0", 3) + Spaces(7) + "0" + Left("0", 6);
  return Left(tm->name, 24) + Left(JotTeamCode(tm->name), 8) + Left(tm->debater1, 24) + Left(tm->debater2, 24) +
         Spaces(3) + Left(CStr(tm->school), 3) + Spaces(7) + CStr(tm->division) + Left(JotNumberText(tm->number), 6);
}

std::string JotJudgeRecord(const JotImportPlan::Judge* j) {
  JotImportPlan::Judge blank;
  const JotImportPlan::Judge& judge = j ? *j : blank;
  std::string rec = Left(judge.name, 16) + Left(CStr(judge.school), 3);
  // The record says where a judge is available, the plan where it is out, so the flags are turned
  // round. A null judge therefore gets "Y" for every round and "N" for every division.
  for (int r = 1; r <= kMaxRound; ++r) rec += judge.roundOut[static_cast<std::size_t>(r)] ? 'N' : 'Y';
  rec += judge.noElims ? "NNNNNN" : "YNNNNN";
  for (int d = 1; d <= kMaxDivision; ++d) rec += judge.divisions[static_cast<std::size_t>(d)] ? 'Y' : 'N';
  rec += "0 1006 ";
  rec += Left(JotNumberText(judge.number), 5);
  return rec;
}

void WriteJotImport(Tournament& t, const JotImportPlan& plan) {
  // Opened before the erase, so that erasing and writing belong to the same save; commit comes
  // after the last change.
  WriteTransaction save;
  // Every file that holds entries, preferences, results, elimination debates
  // or notes is formatted first; the rooms and the debaters' download numbers
  // stay.
  EraseEntrants(t, {.schools = true, .teams = true, .judges = true, .debaterIds = false});

  std::vector<std::string> schools, teams, judges, judgeNotes, transfer;
  for (int k = 1; k <= kMaxEntity; ++k) {
    // Plan index 0 becomes record 1. PlanJotImport numbered the schools 401 upward in the same
    // order, so school 401 must land in record 1; reordering here would break the links of teams
    // and judges.
    const auto i = static_cast<std::size_t>(k - 1);
    const JotImportPlan::School* s = i < plan.schools.size() ? &plan.schools[i] : nullptr;
    schools.push_back(JotSchoolRecord(s));
    transfer.push_back(Left(s ? JotNumberText(s->number) : std::string(), kJotTransferLength));
    if (s) {
      t.SchoolName[k] = Left(s->name, 24);
      t.SchoolExternalId[k] = s->number;
      // k only rises, so the last filled slot stays as the maximum; three schools leave 3.
      t.MaxSchool = static_cast<Int>(k);
    }
    const JotImportPlan::Team* tm = i < plan.teams.size() ? &plan.teams[i] : nullptr;
    teams.push_back(JotTeamRecord(tm));
    if (tm) {
      t.TeamName[k] = Left(tm->name, 24);
      t.TeamCode[k] = Left(JotTeamCode(tm->name), 8);
      t.TeamDivision[k] = static_cast<Int>(tm->division);
      t.TeamSchool[k] = static_cast<Int>(tm->school);
      t.TeamExternalId[k] = tm->number;
      t.MaxTeam = static_cast<Int>(k);
    }
    const JotImportPlan::Judge* j = i < plan.judges.size() ? &plan.judges[i] : nullptr;
    judges.push_back(JotJudgeRecord(j));
    // Record 400 of the judges' notes is the ballot instruction text: judge
    // 400 gets no note.
    if (k < kMaxEntity) { judgeNotes.push_back(Spaces(8) + Left(j ? j->notes : std::string(), 232)); }
    // Every judge starts in all nine rounds and elimination block 1, six
    // rounds committed, as a blank record loads.
    for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(k, r) = 1;
    t.ElimAvailability(k, 1) = 1;
    t.JudgeCommitment(k, 1) = 6;
    t.JudgeColumn[k] = 1;
    if (j) {
      t.JudgeName[k] = Left(j->name, 16);
      t.JudgeSchool[k] = static_cast<Int>(j->school);
      t.JudgeExternalId[k] = j->number;
      for (int r = 1; r <= kMaxRound; ++r)
        t.PrelimAvailability(k, r) = j->roundOut[static_cast<std::size_t>(r)] ? 0 : 1;
      t.ElimAvailability(k, 1) = j->noElims ? 0 : 1;
      for (int d = 1; d <= kMaxDivision; ++d)
        t.DivisionEligibility(k, d) = j->divisions[static_cast<std::size_t>(d)] ? 1 : 0;
      // back() is this judge's note only because one was added in this same pass; both places need
      // the same test on k.
      if (k < kMaxEntity) t.JudgeNotes[k] = judgeNotes.back();
      t.MaxJudge = static_cast<Int>(k);
    }
  }
  openData(t, kSchoolFile).replaceAll(schools);
  openData(t, kTeamFile).replaceAll(teams);
  openData(t, kJudgeFile).replaceAll(judges);
  // The list is one record shorter than the file, so it is written as a range from record 1, which
  // leaves the ballot instruction text alone.
  openData(t, kJudgeNotesFile).writeRange(1, judgeNotes);
  RecordFile(t.dataPath(kTransferFileName), kJotTransferLength).replaceAll(transfer);

  for (int d = 1; d <= kMaxDivision; ++d) StoreTournLine(t, 3 + d, plan.divisionName[static_cast<std::size_t>(d)]);
  if (plan.divisionsChosen > 0) {
    std::string line8 = Left(t.TournLines[8], kTournLineLength);
    // The third character holds the number of divisions as one digit, which is enough because
    // PlanJotImport refuses more than four. The line is decoded after it is stored, so the
    // settings in memory follow the new count.
    line8[2] = static_cast<char>('0' + plan.divisionsChosen);
    StoreTournLine(t, 8, line8);
    DecodeFormatLine(t);
  }
  save.commit();
}

}  // namespace kalv
