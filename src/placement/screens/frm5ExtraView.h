#pragma once
// "View Extra Judges": the judges of the displayed division who are free in
// the round and still owe rounds, the debates the chosen one may take, and
// the click that puts it on one of them.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/screens/Screen.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QWidget;

namespace kalv {

class frm5ExtraView : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ExtraView(Session& s);
  void onActivated() override;
  bool unloadsOnDeactivation() const override { return false; }
  // Click on extra label k (0-67).
  void chooseJudge(int k);
  // Click on option row k (0-21) in column `column` (OptionRow::Column).
  void clickOption(int column, int k);
  // Click on line k of the list box.
  void clickLine(int k);
  void saveAndReturn();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void showExtraJudges();
  void blankOptions(int judgeTextColour);
  void showJudgeOptions();

  std::array<std::string, kEnt> avg_{};
  std::vector<QLabel*> extra_;
  std::vector<int> extraFore_;  // text colour of each extra label
  std::function<void()> hideList_;
  std::vector<std::array<QLabel*, 6>> options_;
  QCheckBox* showList_;
  QListWidget* list_;
};

}  // namespace kalv
