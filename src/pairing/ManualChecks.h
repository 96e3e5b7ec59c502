#pragma once
// The advisory checks of manual round scheduling: they look at the debate
// under construction (SelectedAff, SelectedNeg, CurrentRoom and the judges
// of the slots in CurrentRound) and write warnings into three report boxes.
// They never refuse a debate. The aff check also loads a team's existing
// debate into the entry rows.

#include <array>
#include <string>

#include "data/Tournament.h"

namespace kalv {

// A report box: its text and whether it shows in green ("OK") or red.
struct ReportBox {
  std::string text;
  bool green = false;
};

// The entry rows (0 Aff, 1 Neg, 2 Room, 3-5 the judge slots) and the
// reports, as the checks leave them.
struct ManualBoxes {
  static constexpr int kRows = 6;
  std::array<std::string, kRows> number;  // the number box of each row
  std::array<std::string, kRows> name;    // the name box of each row
  ReportBox team, room, judge;
  int beeps = 0;  // beeps the checks asked for since the caller last reset it
};

// The judge slot the judge check works on; slots 1-3.
std::int16_t& SelectedJudge(Tournament& t, int slot);

// Whether sides are warned about: an even round in a division that does not
// flip a coin for sides.
bool SideWarnings(const Tournament& t);
// Whether the current division is flighted.
bool DivisionFlighted(const Tournament& t);
// The judge's trimmed name, with its school in brackets when it has one.
std::string JudgeText(const Tournament& t, int judge);

void CheckAffTeam(Tournament& t, ManualBoxes& b);
void CheckNegTeam(Tournament& t, ManualBoxes& b);
void CheckTeamPair(Tournament& t, ManualBoxes& b);
void CheckDebateRoom(Tournament& t, ManualBoxes& b);
// Checks the judge of slot ModeCode.
void CheckPanelJudge(Tournament& t, ManualBoxes& b);

}  // namespace kalv
