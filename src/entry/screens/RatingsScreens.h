#pragma once
// The ratings screen (frm3EnterRatings: judge ratings, team ratings, judge
// columns) and the prelim judge pool screen (frm3SpeedJudgePrelim). Both stay
// open behind other screens and take up their work afresh at each activation;
// "Main Menu" unloads them.

#include <array>
#include <vector>

#include "entry/JudgePool.h"
#include "entry/screens/PrefScreen.h"
#include "entry/Ratings.h"

class QButtonGroup;
class QGroupBox;
class QGridLayout;

namespace kalv {

class frm3EnterRatings : public PrefScreen {
  Q_OBJECT
 public:
  explicit frm3EnterRatings(Session& s);
  RatingsEditor& editor() { return editor_; }
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;

 protected:
  void gather() override;
  void scatter() override;
  void keyReleased(QWidget* w, int key) override;
  void focusIn(QWidget* w) override;
  void focusOut(QWidget* w) override;

 private:
  int rowOf(QWidget* w) const;
  RatingsEditor editor_;
  std::array<QLineEdit*, kRatingRows> txtRating_{};
  std::array<QLabel*, kRatingRows> labRating_{};
  QGroupBox* frmDiv_;
  QButtonGroup* optDiv_;
  QPushButton *cmdNext_, *cmdPrevious_;
};

class frm3SpeedJudgePrelim : public PrefScreen {
  Q_OBJECT
 public:
  explicit frm3SpeedJudgePrelim(Session& s);
  JudgePoolEditor& editor() { return editor_; }
  bool unloadsOnDeactivation() const override { return false; }
  void onActivated() override;
  // The label of page position k (a clickable label).
  QLabel* judgeLabel(int k) const;

 protected:
  void scatter() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  JudgePoolEditor editor_;
  std::vector<QLabel*> labJud_;
  QWidget* labelArea_;
  QGridLayout* labelGrid_;
  QButtonGroup *optDiv_, *optTime_, *optOrder_;
  QLabel* labTot_;
  QPushButton *cmdFirst_, *cmdSecond_, *cmdThird_;
};

}  // namespace kalv
