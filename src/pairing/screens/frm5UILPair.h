#pragma once
// "UIL Preset Pairings": the statistics of the division, the 'proceed'
// guard over an existing schedule, the draw of rounds 1 and 2, the two
// round lists and the six report questions.

#include "data/screens/Screen.h"
#include "pairing/UilPresets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kalv {

class frm5UILPair : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5UILPair(Session& s);
  void onActivated() override;
  // "Randomize and Schedule" (Command1).
  void randomizeAndSchedule();
  bool scheduleAllowed() const { return scheduleAllowed_; }

 private:
  void listRounds();
  void report();
  QListWidget* addList(QLayout* lay, const char* labelName, const char* listName, const char* caption,
                       QLabel** label = nullptr);

  int division_ = 1;
  bool scheduleAllowed_ = true;
  UilDraw draw_;
  QLabel* labDivision_ = nullptr;
  QLabel* labFirst_ = nullptr;
  QListWidget* lstFirst_ = nullptr;
  QGroupBox* frmExisting_ = nullptr;
  QLineEdit* txtProceed_ = nullptr;
  QListWidget* lstRound1_ = nullptr;
  QListWidget* lstRound2_ = nullptr;
  struct Check {
    QLabel* label;
    QListWidget* list;
    const char* okLine;
    std::vector<std::string> (*run)(const Tournament&, int);
  };
  std::vector<Check> checks_;
};

}  // namespace kalv
