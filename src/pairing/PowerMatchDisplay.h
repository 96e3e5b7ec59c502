#pragma once
// The pages of a freshly paired power-matched round: a high-low round one
// loss bracket at a time, a high-high round thirty debates at a time. Each
// page lists the affirmatives on the left and the negatives on the right,
// each column in ranked order, with a line from every affirmative to its
// opponent. Plain code; the power-match screen shows the pages.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// Where a bracket page lies on its drawing area, in twips: `rows` rows of
// 225 twips per column; the left column's labels are labAff(0) to
// labAff(stride - 1), the right column's labAff(stride) on; a line runs from
// x = leftEnd to x = rightStart.
struct BracketLayout {
  int rows;
  int stride;
  double leftEnd;
  double rightStart;
  double heightTwips;
};
// The power-match screen's pages: thirty rows a column.
inline constexpr BracketLayout kPowerMatchLayout{30, 30, 3000, 6500, 7000};

struct BracketPage {
  static constexpr int kRows = kPowerMatchLayout.rows;
  std::string caption;
  // The labels of both columns (2 x stride of the layout): by default
  // labAff(0-29) the affirmative column, labAff(30-59) the negative column.
  std::vector<std::string> labels = std::vector<std::string>(2 * kPowerMatchLayout.stride);
  // The lines to draw: (left row, right row), rows from 1.
  std::vector<std::pair<int, int>> lines;
};

// A team of one column of a page: its sort value, the entry number of its
// debate on the page, and its number.
struct BracketRow {
  int order;
  int entry;
  int team;
};

// Sorts each column by sort value, entry and team, labels at most
// layout.rows rows of each (labels of the right column from layout.stride
// on) and joins every left row to the first right row of the same entry.
// The two columns are sorted apart, so a row of the right column is not
// always the opponent of the same row on the left.
void LayBracketRows(BracketPage& page, const BracketLayout& layout, std::vector<BracketRow> left,
                    std::vector<BracketRow> right, const std::function<std::string(int)>& leftText,
                    const std::function<std::string(int)>& rightText);

// "Zero" to "Nine": the word of a loss bracket; empty past nine.
std::string LossBracketWord(int bracket);

// " for Division" and its number, with ": " and the division's name when it
// has one; empty in a tournament of one division.
std::string DivisionCaptionSuffix(const Tournament& t);

// A row's text: the team's name and its record; the NCFCA screen puts the
// record first in the right (negative) column.
enum class PowerMatchLabels { NameFirst, RecordFirstOnRight };

class PowerMatchPager {
 public:
  enum class Step { Page, Keep, End };
  static constexpr int kDefaultDelaySeconds = 5;

  explicit PowerMatchPager(Tournament& t, PowerMatchLabels labels = PowerMatchLabels::NameFirst);
  // The call at activation: the first page of a high-high round; a high-low
  // round shows its first page at the first tick, 10 ms later.
  void start();
  // A tick of the page timer: the next page, the page kept for another
  // interval, or the end.
  Step tick();
  const BracketPage& page() const { return page_; }
  // The timer interval in milliseconds (a delay of 0 uses the default).
  int intervalMs() const { return interval_; }
  // At the end: the screen to open. Judge placement gets kPlacementAfterPairing;
  // the 1-9 preference system's display is opened without it.
  std::string handOverTarget();

 private:
  void showDebates(const std::vector<int>& debates, const std::string& title, bool byBracket);
  int delayMs() const;
  int lastBracket() const;

  Tournament& t_;
  PowerMatchLabels labels_;
  char letter_;
  BracketPage page_;
  int interval_ = 0;
  std::vector<int> pending_;  // debates of a large bracket still to show
  std::string pendingTitle_;
};

}  // namespace kalv
