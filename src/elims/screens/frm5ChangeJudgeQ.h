#pragma once
// "Assign Judges to Quads": the judges of one quads debate, four columns of
// candidates, and a judge typed by number.

#include <array>
#include <vector>

#include "data/screens/Screen.h"
#include "elims/QuadsRound.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalv {

class frm5ChangeJudgeQ : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudgeQ(Session& s);
  void onActivated() override;
  // Puts the judge of row `row` of column 0-3 on the debate.
  void chooseListed(int column, int row);
  // Empties slot 1-3.
  void removeSlot(int slot);
  // The judges of the columns as last listed.
  const elims::QuadsJudgeColumns& lists() const { return lists_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildLists();
  void showPanel();
  void typedKeyReleased(int key);
  // Says which debates a placing took the judge off.
  void sayLeft(int judge, const std::vector<int>& left);

  QLabel* debate_;
  std::array<QPushButton*, 3> exist_{};
  QLineEdit* judgeNum_;
  QButtonGroup* available_;
  std::array<QListWidget*, 4> columns_{};
  elims::QuadsJudgeColumns lists_;
};

}  // namespace kalv
