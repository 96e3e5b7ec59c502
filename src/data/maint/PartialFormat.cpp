/*
 * Turns the typed last-good numbers into starting points and blanks everything from there on, in
 * the files and in the matching tables. PlanSpecialFormat prepares the plan without touching the
 * tournament. RunSpecialFormat then lets FormatAfterLastGood work only after the word, the folder
 * probe and a Yes have passed in that order. An empty optional in the plan makes the steps for
 * that kind skip.
 */
#include "data/maint/PartialFormat.h"

#include "data/Codec.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"

namespace kalv {

namespace {

void clearTeamLeftovers(Tournament& t, int from) {
  for (int k = from; k <= kMaxEntity; ++k) {
    t.TeamDivision[k] = t.FourPersonLock[k] = t.PartnerTeam[k] = 0;
    t.TeamExternalId[k] = 0;
  }
}

// A blank note is a run of spaces as long as a notes record, not an empty string.
void clearNotes(EntityTable<std::string>& notes, int from) {
  for (int n = from; n <= kMaxEntity; ++n) notes[n] = Spaces(kTeamNotesFile.length);
}

}  // namespace

// With the limits 1 and 399, "35" gives 36, "0" gives 1 and so the whole range, and "399" gives
// 400, which is refused.
std::optional<int> FirstToReformat(const std::string& box, int lo, int hi) {
  std::string text = Trim(box);
  if (text.empty()) return std::nullopt;
  double first = Val(text) + 1;
  // The check allows one number beyond each end, so that values rounding into the range get
  // through: "398.4" gives 399.4 and then 399. A huge number leaves here and never reaches CInt.
  if (first < lo - 1 || first > hi + 1) return std::nullopt;  // far outside: no rounding needed
  int f = CInt(first);
  if (f < lo || f > hi) return std::nullopt;
  return f;
}

SpecialFormatPlan PlanSpecialFormat(const SpecialFormatBoxes& boxes) {
  SpecialFormatPlan p;
  p.setup = boxes.setup;
  p.teamsFrom = FirstToReformat(boxes.contestant, 1, 399);
  p.judgesFrom = FirstToReformat(boxes.judge, 1, 399);
  p.roomsFrom = FirstToReformat(boxes.room, 1, 399);
  p.schoolsFrom = FirstToReformat(boxes.school, 401, 799);
  return p;
}

void FormatAfterLastGood(Tournament& t, const SpecialFormatPlan& plan, const FormatCaption& caption) {
  // Every step is one save: a write that fails puts back every file and table.
  SaveOperation format(t);
  FormatScheduleMessages(t);
  if (plan.setup) {
    ShowFormatCaption(caption, "Formatting Setup . . .");
    FormatTournFile(t);
    // The decoding has to follow FormatTournFile, or the settings in memory would still be those
    // of the old file.
    DecodeFormatLine(t);
    DecodeDivisionOptions(t, false);
    DecodeMatchDisplayDelay(t);
  }
  if (plan.schoolsFrom) {
    ShowFormatCaption(caption, "Formatting Schools . . .");
    // School numbers lie 400 above their table index: last good 450 gives first number 451, so
    // index 51.
    int from = *plan.schoolsFrom - 400;
    FormatSchoolFiles(t, from, false);
    for (int s = from; s <= kMaxEntity; ++s) t.SchoolExternalId[s] = 0;
  }
  if (plan.teamsFrom) {
    ShowFormatCaption(caption, "Formatting Teams . . .");
    FormatTeamFiles(t, *plan.teamsFrom);
    clearTeamLeftovers(t, *plan.teamsFrom);
  }
  if (plan.judgesFrom) {
    ShowFormatCaption(caption, "Formatting Judges . . .");
    FormatJudgeFile(t, *plan.judgesFrom);
    for (int j = *plan.judgesFrom; j <= kMaxEntity; ++j) t.JudgeExternalId[j] = 0;
  }
  if (plan.roomsFrom) {
    ShowFormatCaption(caption, "Formatting Rooms . . .");
    FormatRoomFile(t, *plan.roomsFrom);
  }
  if (plan.teamsFrom) {
    ShowFormatCaption(caption, "Formatting Preference Information . . .");
    FormatPrefFiles(t, *plan.teamsFrom);
    ShowFormatCaption(caption, "Formatting Prelim Record Information . . .");
    FormatResultFiles(t, *plan.teamsFrom);
  }
  // The elimination files always, with their tables.
  FormatElimFiles(t);
  if (plan.teamsFrom) {
    FormatNotesFile(t, kTeamNotesFile, *plan.teamsFrom);
    clearNotes(t.TeamNotes, *plan.teamsFrom);
  }
  if (plan.judgesFrom) {
    FormatNotesFile(t, kJudgeNotesFile, *plan.judgesFrom);
    clearNotes(t.JudgeNotes, *plan.judgesFrom);
  }
  if (plan.roomsFrom) {
    FormatNotesFile(t, kRoomNotesFile, *plan.roomsFrom);
    clearNotes(t.RoomNotes, *plan.roomsFrom);
  }
  // Reached only when no step above has thrown; a step added below this line would fall outside
  // the save.
  format.commit();
}

SpecialFormatOutcome RunSpecialFormat(Tournament& t, DialogService& dialogs, bool wordTyped,
                                      const SpecialFormatPlan& plan, const FormatCaption& caption) {
  if (!wordTyped) {
    dialogs.message(kProceedRefusal, Icon::Critical);
    return SpecialFormatOutcome::Stay;
  }
  SetAppFolder(t, t.AppFolder);
  if (!ProbeTournFile(t)) {
    dialogs.message(kNoDataFolder, Icon::None);
    return SpecialFormatOutcome::ToFormatScreen;
  }
  // A No leaves the files alone but still leads to the menu.
  if (dialogs.askYesNo(kSpecialFormatQuestion, Icon::None)) FormatAfterLastGood(t, plan, caption);
  return SpecialFormatOutcome::ToMenu;
}

}  // namespace kalv
