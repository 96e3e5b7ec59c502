#pragma once
// The page frame of the school-by-school result reports (sweepstakes, NDT
// ranking): the page header with the report's title, a caption block
// between two rules, a rule under each school block and two borders down
// the sides. The borders of a page end where the last thing printed on that
// page ends; a page of captions alone has none.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The school records (1-400) that are named (not "0") and have a named
// team, ordered by their names as stored (character codes), equal names by
// record number.
std::vector<int> SchoolsWithNamedTeams(const Tournament& t);

// The teams of a school (401-800) with a value above 0, the highest value
// first, equal values by team number.
template <typename Value>
std::vector<int> SchoolTeamsByValue(const Tournament& t, int school, Value value);

// The sum of the values of the first two teams of such a list.
template <typename Value>
int BestTwoTotal(const std::vector<int>& teams, Value value) {
  int sum = 0;
  for (std::size_t i = 0; i < teams.size() && i < 2; ++i) sum += value(teams[i]);
  return sum;
}

class SchoolReportPage {
 public:
  // Captions: x as a fraction of the width, and the text (printed at 7 points).
  SchoolReportPage(Tournament& t, Printer& p, std::string title, std::vector<std::pair<double, std::string>> captions);

  double w() const { return p_.width(); }
  double h() const { return p_.height(); }
  Printer& printer() { return p_; }

  // The first page: portrait, header and caption block.
  void start();
  // The borders of this page, a new page with its header and captions, then
  // the type size given.
  void breakPage(double size);
  // The test before a school block that would reach down to `blockEnd`: a
  // block that reaches the bottom moves whole to a new page, at the type
  // size given, unless the page holds no block yet; a block taller than a
  // page then runs on line by line (`fitLine`).
  void fitBlock(double blockEnd, double size);
  // The test before a line of this height: a new page, at the type size
  // given, when the line and the rule under the block would not end above
  // the bottom.
  void fitLine(double lineHeight, double size);
  // A text at a fraction of the width, on the current line.
  void at(double x, const std::string& text);
  // Ends the current line; the borders reach below it.
  void endLine();
  void down(double fractionOfHeight);
  // The rule under a school block.
  void closeBlock();
  // The borders of the last page and the end of the document.
  void finish();

 private:
  void rule();
  void captions();
  void borders();

  Tournament& t_;
  Printer& p_;
  std::string title_;
  std::vector<std::pair<double, std::string>> captions_;
  double top_ = -1;    // below the header of the first page
  double bottom_ = 0;  // the end of the borders on this page
  bool blockOnPage_ = false;
};

template <typename Value>
std::vector<int> SchoolTeamsByValue(const Tournament& t, int school, Value value) {
  std::vector<int> teams;
  for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team)
    if (t.TeamSchool[team] == school && value(team) > 0) teams.push_back(team);
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return value(a) > value(b); });
  return teams;
}

}  // namespace kalv::results
