#pragma once
// The judge cards: four to a portrait page, one per selected judge, with
// the judge's availability, the debates judged round by round, the teams
// heard or barred, the rounds owed and judged and what a hired judge is owed.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class JudgeCardSelection { All = 0, ExtraRounds = 1, Hired = 2, AvailableInRound = 3 };

struct JudgeCardOptions {
  JudgeCardSelection selection = JudgeCardSelection::All;
  int rangeStart = 1, rangeEnd = 400;  // judge numbers examined
  int round = 1;                       // AvailableInRound: the round
  int division = 0;                    // AvailableInRound: 1-4, or 0 for any division
  bool unusedOnly = true;              // AvailableInRound: judges on no ballot of the round
  bool ratings = true;                 // the rating letter on the cards
};

// The judges selected, in card order (by name as held, then number).
std::vector<int> SelectJudgesForCards(Tournament& t, const JudgeCardOptions& o);

void PrintJudgeCards(Tournament& t, Printer& p, const JudgeCardOptions& o);

}  // namespace kalv
