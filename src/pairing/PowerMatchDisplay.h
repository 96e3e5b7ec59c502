#pragma once
// The pages of a freshly paired power-matched round: a high-low round one
// loss bracket at a time, a high-high round thirty debates at a time. Each
// page lists the affirmatives on the left and the negatives on the right,
// each column in ranked order, with a line from every affirmative to its
// opponent. Plain code; the power-match screen shows the pages.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

struct BracketPage {
  static constexpr int kRows = 30;
  std::string caption;
  // labAff(0-29) the affirmative column, labAff(30-59) the negative column.
  std::array<std::string, 2 * kRows> labels;
  // The lines to draw: (left row, right row), rows 1-30.
  std::vector<std::pair<int, int>> lines;
};

class PowerMatchPager {
 public:
  enum class Step { Page, Keep, End };
  static constexpr int kDefaultDelaySeconds = 5;

  explicit PowerMatchPager(Tournament& t);
  // The call at activation: the first page of a high-high round; a high-low
  // round shows its first page at the first tick, 10 ms later.
  void start();
  // A tick of the page timer: the next page, the page kept for another
  // interval, or the end.
  Step tick();
  const BracketPage& page() const { return page_; }
  // The timer interval in milliseconds (a delay of 0 uses the default).
  int intervalMs() const { return interval_; }
  // At the end: the screen to open. Judge placement gets PlacementMode 55;
  // the 1-9 preference system's display is opened without it.
  std::string handOverTarget();

 private:
  void showDebates(const std::vector<int>& debates, const std::string& title, bool byBracket);
  std::string divisionSuffix() const;
  int delayMs() const;
  int lastBracket() const;

  Tournament& t_;
  char letter_;
  BracketPage page_;
  int interval_ = 0;
  std::vector<int> pending_;  // debates of a large bracket still to show
  std::string pendingTitle_;
};

}  // namespace kalv
