#pragma once
// The five judge change screens: one debate of the current round with its
// present judges, the candidates of its judge system in four columns (three
// on the 1-9 screen), filters, and OK back to the display that opened it.

#include <QLineEdit>
#include <array>
#include <utility>
#include <vector>

#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "placement/JudgeChange.h"

class QLabel;
class QRadioButton;

namespace kalv {

struct FilterButton {
  const char* caption;
  int code;  // the ScreenOption it sets
};

class JudgeChangeScreen : public KalvScreen {
  Q_OBJECT
 public:
  struct Shape {
    judgechange::System system;
    std::vector<FilterButton> filters;
    int helpCode;  // 0: no HELP button
    bool sortOptions;
  };
  JudgeChangeScreen(Session& s, const std::string& name, const std::string& caption, Shape shape);

  // The candidates as last built, and the beeps given so far.
  const judgechange::Columns& columns() const { return columns_; }
  int beeps() const { return beeps_; }

  // The operator's actions (the controls call these).
  void clickCandidate(int column, int index);
  void clickPresent(int index);
  void typedKeyUp(int key);
  void chooseFilter(int code);
  void ok();

  QLabel* labTheDebate = nullptr;
  std::array<QLabel*, 3> labExist{};
  QLineEdit* txtJudNum = nullptr;
  std::array<std::array<QLabel*, judgechange::kShown>, 4> labCol{};
  std::array<QRadioButton*, 2> optAvailable{};
  std::array<QRadioButton*, 3> optSort{};

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  // The display OK returns to when no display's code was kept.
  virtual std::string defaultReturn() = 0;

 private:
  void activate();
  void setUpDebate();
  void showPresentJudges(bool setUp);
  void buildCandidates();
  void refresh();
  void beep();
  // Says why a put of judge j is refused (RefusedPutText); whether it is.
  bool refusePut(int j);
  int presentSlots();

  Shape shape_;
  const judgechange::Rules& rules_;
  bool districtMode_ = false;
  std::vector<Int> prior_;
  judgechange::Columns columns_;
  int beeps_ = 0;
  LabelClick click_;
  std::vector<QLabel*> clickable_;
};

class frm5ChangeJudgePref : public JudgeChangeScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudgePref(Session& s);

 protected:
  std::string defaultReturn() override;
};

class frm5ChangeJudgeRating : public JudgeChangeScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudgeRating(Session& s);

 protected:
  std::string defaultReturn() override;
};

class frm5ChangeJudgeAPDA : public JudgeChangeScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudgeAPDA(Session& s);

 protected:
  std::string defaultReturn() override;
};

class frm5ChangeJudgeD : public JudgeChangeScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudgeD(Session& s);

 protected:
  std::string defaultReturn() override { return "frm5Display2"; }
};

class frm5ChangeJudge9 : public JudgeChangeScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeJudge9(Session& s);

 protected:
  std::string defaultReturn() override { return "frm5Display9"; }
};

}  // namespace kalv
