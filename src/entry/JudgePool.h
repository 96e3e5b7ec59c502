#pragma once
// The judge pool editor behind the prelim judge pool screen: one label per
// listed judge, red when not available in the chosen round, bold blue when
// available; a click toggles the judge and writes its nine availability
// flags (JUDGE columns 20-28) at once.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

inline constexpr int kPoolPage = 96;

enum class PoolOrder { Name = 0, School = 1, Rating = 2, Number = 3 };

struct PoolLabel {
  std::string text;
  bool available = false;  // blue and bold; otherwise red
};

class JudgePoolEditor {
 public:
  explicit JudgePoolEditor(Tournament& t) : t(t) {}
  Tournament& t;

  int round = 1;     // 1-9
  int division = 0;  // 0 all, else 1-4
  PoolOrder order = PoolOrder::Name;
  int page = 1;  // 1-3; page 3 holds every judge after the second page
  // The labels of the page shown; pages 1 and 2 have 96, page 3 as many as
  // the list holds beyond them (at least 96).
  std::vector<PoolLabel> labels;
  std::string total;
  bool divisionEnabled[5] = {true, true, true, true, true};
  bool pageButtonsVisible = false, page1On = false, page2On = false, page3On = false;
  std::string page3Caption;

  void activated();  // ResetPoolChoices, page 1, ShowJudgePool
  void ResetPoolChoices();
  void ShowJudgePool();
  void chooseDivision(int d);
  void chooseRound(int r);
  void chooseOrder(PoolOrder o);
  void choosePage(int p);
  void clickLabel(int k);
  void selectAll(bool available);
  void SaveJudgeAvailability();

  // The list position of label k on the page shown.
  int positionOf(int k) const { return (page - 1) * kPoolPage + k + 1; }
  // "/": a blank, the rounds judged other than the chosen one, "/", committed plus hired.
  std::vector<std::string> suffix;

 private:
  void CountRoundsJudged();
  void showLabel(int k, int judge);
  bool listed(int judge) const;
};

}  // namespace kalv
