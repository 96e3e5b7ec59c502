#pragma once
// The on-screen standings display, "Contestants in Order": the team order
// (CallerCode 101) or the speaker order (102) of the current division as the
// last standings run left it, twenty-two places at a time. It is a window of
// its own that stays open while other screens are used, so it can stand on a
// second monitor. TopRow holds the first place shown; each page shows the
// 22 places from it.

#include <array>
#include <string>

#include "data/screens/Screen.h"

class QLabel;

namespace kalv {

class frmResDisplay : public KalvScreen {
  Q_OBJECT
 public:
  static constexpr int kRows = 22;
  explicit frmResDisplay(Session& s);
  void onActivated() override;
  bool unloadsOnDeactivation() const override { return false; }

  // The caption of the mode and division.
  static std::string CaptionFor(const Tournament& t);
  void showPage();
  void pageDown();
  void pageUp();
  // The six texts of row r as shown.
  std::array<QString, 6> row(int r) const;

 private:
  bool teamMode() { return t().CallerCode != kCallerSpeakerOrder; }
  int count();
  void fillTeam(int row, int team, int place);
  bool fillSpeaker(int row, int place);

  std::array<std::array<QLabel*, 6>, kRows> labels_{};
};

}  // namespace kalv
