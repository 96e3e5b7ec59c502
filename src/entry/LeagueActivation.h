#pragma once
// The league registration format (format "B"): contestants and judges count
// as not activated until the operator ticks them on the tabular page; one
// choice resets everybody to not activated, another erases everybody still
// not activated. The flags live in TeamActivated / JudgeActivated and in
// KestUDLTeam.DAT / KestUDLJudge.DAT.

#include <string>

#include "data/Codec.h"
#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// The operator's click on a row's activation box (format "B" only; a
// number outside 1-400 changes nothing).
void SetTeamActivation(Tournament& t, int team, bool ticked);
void SetJudgeActivation(Tournament& t, int judge, bool ticked);
// Write the activation record of one number from its flag.
void WriteTeamActivation(const Tournament& t, int team);
void WriteJudgeActivation(const Tournament& t, int judge);
// Write 400 blank records.
void ClearTeamActivations(const Tournament& t);
void ClearJudgeActivations(const Tournament& t);
// Erase every contestant / judge not activated (TEAM.DAT / JUDGE.DAT
// records and the memory tables), with what each leaves behind.
void EraseInactiveTeams(Tournament& t);
void EraseInactiveJudges(Tournament& t);

// "Proceed With DeActivated ALL Contestants and Judges": the word check,
// the question, then every flag and both files back to not activated.
void DeactivateAllEntrants(Tournament& t, DialogService& dialogs, const std::string& typed);
// "Proceed With Erasure of All Non-Activated Contestants and Judges": the
// word check, the question, the format check, then the erase.
void EraseDeactivatedEntrants(Tournament& t, DialogService& dialogs, const std::string& typed);

}  // namespace kalv
