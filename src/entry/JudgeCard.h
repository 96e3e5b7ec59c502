#pragma once
// The judge card viewer's work as plain code: choosing a judge by number or
// name, stepping through the judges in use or the hired ones, and the card
// of one judge (its debates, elimination panels and round counts).

#include <array>
#include <string>

#include "data/Tournament.h"

namespace kalv::cards {

constexpr int kJudgeCardRows = 30;  // 0-17 prelim rounds 1-9, 18-29 elimination levels

struct JudgeCardRow {
  std::string round, room, affWL, aff, negWL, neg;
  bool operator==(const JudgeCardRow&) const = default;
};

struct JudgeCard {
  std::string name, school;
  bool hired = false;
  std::string count, forHire;
  std::array<JudgeCardRow, kJudgeCardRows> rows;
};

// The search box: a number 1-400 chooses that judge, any other text is
// sought in the judge names from RangeStart on. Sets CurrentJudge; true when
// a judge (1-400) is chosen.
bool ChooseJudge(Tournament& t, const std::string& searchText);
// "Step ALL": the next judge with a name after CurrentJudge, wrapping.
void StepAllJudges(Tournament& t);
// "Step HIRED": the next hired judge with a name after CurrentJudge,
// wrapping; judge 1 when none is hired.
void StepHiredJudges(Tournament& t);
// Whether a judge counts as hired (JudgeHired or HiredRounds above 0).
bool JudgeIsHired(const Tournament& t, int judge);
// The card of CurrentJudge (blank when not 1-400); sets CurrentSchool.
JudgeCard BuildJudgeCard(Tournament& t);

}  // namespace kalv::cards
