#pragma once
// The judge pool of an elimination time block: the list of judges by name,
// school, rating or number, each judge's caption, and the save of a judge's
// six block flags to JUDGE.DAT.

#include <string>

#include "data/Tournament.h"

namespace kalv {

enum class ElimPoolOrder { Name = 0, School = 1, Rating = 2, Number = 3 };

// Fills SortList2 with the keys of the listed judges (division 0 = all),
// sorted; each key ends in the judge number.
void BuildElimPoolList(Tournament& t, int division, ElimPoolOrder order);
// The caption of a judge in the chosen order.
std::string ElimPoolCaption(const Tournament& t, int judge, ElimPoolOrder order);
// The number of listed judges in the block's pool.
int ElimPoolTotal(const Tournament& t, int block);
// Writes the six block flags of CurrentJudge to columns 29-34 of its
// JUDGE.DAT record, leaving every other column as read.
void SaveJudgeElimAvailability(Tournament& t);
// A judge clicked in the pool of block b (1-6): in or out, and saved.
void ToggleElimAvailability(Tournament& t, int judge, int block);
// Every named judge into (or out of) the pool of block b; one save.
void SetElimAvailabilityOfAll(Tournament& t, int block, bool in);

}  // namespace kalv
