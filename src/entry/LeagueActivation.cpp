/*
 * Keeps an activation flag for each contestant and judge in memory and in record files, and erases
 * those whose flag is 0. The Write functions derive the record from the flag, so the flag has to
 * be set first. The two bulk commands check the typed word, then ask, and only then open one
 * SaveOperation round their changes. EraseInactiveTeams and EraseInactiveJudges open none
 * themselves and run inside the caller's.
 */
#include "entry/LeagueActivation.h"

#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"
#include "entry/EntryCommon.h"

namespace kalv {

namespace {
bool valid(int n) { return n >= 1 && n <= kMaxEntity; }
}  // namespace

void WriteTeamActivation(const Tournament& t, int team) {
  if (!valid(team)) return;
  openData(t, kTeamActivationFile).write(team, ActivationRecord(t.TeamActivated[team] == 1));
}

void WriteJudgeActivation(const Tournament& t, int judge) {
  if (!valid(judge)) return;
  openData(t, kJudgeActivationFile).write(judge, ActivationRecord(t.JudgeActivated[judge] == 1));
}

void SetTeamActivation(Tournament& t, int team, bool ticked) {
  if (EntryFormat(t) != 'B') return;
  t.CurrentTeam = static_cast<Int>(team);
  // The current team is already set here, so it follows the click even when the number fails this
  // check; the flag and the file do not change then.
  if (!valid(team)) return;
  SaveOperation save(t);
  t.TeamActivated[team] = ticked ? 1 : 0;
  WriteTeamActivation(t, team);
  save.commit();
}

void SetJudgeActivation(Tournament& t, int judge, bool ticked) {
  if (EntryFormat(t) != 'B') return;
  t.CurrentJudge = static_cast<Int>(judge);
  if (!valid(judge)) return;
  SaveOperation save(t);
  t.JudgeActivated[judge] = ticked ? 1 : 0;
  WriteJudgeActivation(t, judge);
  save.commit();
}

void ClearTeamActivations(const Tournament& t) {
  openData(t, kTeamActivationFile).blankToEnd(1, kTeamActivationFile.records);
}

void ClearJudgeActivations(const Tournament& t) {
  openData(t, kJudgeActivationFile).blankToEnd(1, kJudgeActivationFile.records);
}

// Edits a copy of the whole file in memory and writes it back once. Record and memory fields are
// blanked in the same pass so that they agree, and ForgetTeams gets the full list of erased
// numbers at the end.
void EraseInactiveTeams(Tournament& t) {
  RecordFile file = openData(t, kTeamFile);
  std::vector<std::string> recs = file.readRange(1, kMaxEntity);
  std::vector<int> erased;
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (t.TeamActivated[n] != 0) continue;
    // The vector starts at 0 and the records at 1, so team 1 is recs[0].
    recs[static_cast<std::size_t>(n - 1)] = Spaces(kTeamFile.length);
    BlankTeamFields(t, n);
    t.Speaker3Name[n] = Spaces(24);
    erased.push_back(n);
  }
  file.replaceAll(recs);
  ForgetTeams(t, erased);
}

// Works as EraseInactiveTeams does, on the judge file and tables; a judge is erased when the flag
// is exactly 0.
void EraseInactiveJudges(Tournament& t) {
  RecordFile file = openData(t, kJudgeFile);
  std::vector<std::string> recs = file.readRange(1, kMaxEntity);
  std::vector<int> erased;
  for (int n = 1; n <= kMaxEntity; ++n) {
    if (t.JudgeActivated[n] != 0) continue;
    recs[static_cast<std::size_t>(n - 1)] = Spaces(kJudgeFile.length);
    BlankJudgeFields(t, n);
    erased.push_back(n);
  }
  file.replaceAll(recs);
  ForgetJudges(t, erased);
}

void DeactivateAllEntrants(Tournament& t, DialogService& dialogs, const std::string& typed) {
  if (!IsProceedWord(typed)) {
    dialogs.message(
        "Since the word 'proceed' was not entered in the edit box above, no contestants or judges were deActivated.",
        Icon::Critical);
    return;
  }
  if (!dialogs.askYesNo("Are you sure you want to deActivate ALL contestants and judges?", Icon::None)) return;
  // Both files and the flags, or nothing.
  SaveOperation save(t);
  ClearTeamActivations(t);
  ClearJudgeActivations(t);
  // Starts at 0 so that the unused slot 0 is reset along with the entrants 1 to kMaxEntity.
  for (int n = 0; n <= kMaxEntity; ++n) {
    t.TeamActivated[n] = 0;
    t.JudgeActivated[n] = 0;
  }
  save.commit();
}

void EraseDeactivatedEntrants(Tournament& t, DialogService& dialogs, const std::string& typed) {
  if (!IsProceedWord(typed)) {
    dialogs.message(
        "Since the word 'proceed' was not entered in the edit box above, no contestants or judges were erased.",
        Icon::Critical);
    return;
  }
  if (!dialogs.askYesNo("Are you sure you want to erase ALL contestants and judges that have not been re-activated?",
                        Icon::None))
    return;
  // The setters change flags in format B only. In another format a 0 would not mean that the
  // operator left somebody out, and the erase would take entrants nobody had the chance to tick.
  if (EntryFormat(t) != 'B') {
    dialogs.message(
        "Since you have not selected the Kestmoore UDL option on the Tournament Setup screen, no contestants or "
        "judges were erased.",
        Icon::Critical);
    return;
  }
  // Every contestant and judge erased with all they leave behind, or none.
  SaveOperation save(t);
  EraseInactiveTeams(t);
  EraseInactiveJudges(t);
  save.commit();
}

}  // namespace kalv
