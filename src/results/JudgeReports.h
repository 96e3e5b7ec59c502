#pragma once
// The judge report screen's outputs: the judge statistics report, the judge
// fit text file, the distribution of wins by side and round, and the judge
// preference experience report. Each reads the tables in memory.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The arrangements of the judge report, as the option buttons number them.
enum JudgeArrangement { kByVariance = 0, kByPreference = 1, kByStrikes = 2, kAlphabetical = 3, kByAffWins = 4 };

// 7 in the NDT format ("5"), else 6.
int StrikeCategory(const Tournament& t);

struct JudgeStats {
  std::array<int, kEnt> ballotsDecided{}, affWins{}, prelimDebates{}, elimDebates{}, pointEntries{}, deviationCount{};
  std::array<float, kEnt> pointsGiven{}, deviationSum{}, variance{};
};
JudgeStats ComputeJudgeStats(const Tournament& t);

// Fills SortList1 with one key per listed judge in the arrangement's order.
// A judge without a decided ballot stands last in the affirmative-win order.
void BuildJudgeList(Tournament& t, const JudgeStats& s, int arrangement);

void PrintJudgeReport(Tournament& t, Printer& p, int arrangement, bool omitRatings);

// The lines of the judge fit file and its writing: "JudgeFit" in the data
// folder, written whole or not at all (a failure throws FileError). Each
// judge's name is quoted (inner quotes doubled), so a name holding ";"
// stays one field.
std::vector<std::string> JudgeFitLines(Tournament& t);
std::string JudgeFitPath(const Tournament& t);
void SaveJudgeFitFile(Tournament& t);

// The side distribution: the entries (label, affirmative won, decided) in
// printed order, and the page.
struct SideEntry {
  std::string label;
  int affWon = 0, decided = 0;
};
std::vector<SideEntry> SideDistribution(Tournament& t);
void PrintSideReport(Tournament& t, Printer& p);

// The preference experience of one team: the average preference of the
// judges of its rounds up to its fourth loss, the sums it adds to the
// division and three-down averages.
struct PrefExperience {
  double sum = 0, count = 0, downSum = 0, downCount = 0;
  double average() const { return count > 0 ? sum / count : 0; }
};
PrefExperience TeamPrefExperience(const Tournament& t, int team, int division);
void PrintPrefExperienceReport(Tournament& t, Printer& p);

}  // namespace kalv::results
