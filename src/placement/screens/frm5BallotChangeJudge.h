#pragma once
// "Change a Judge": opened over a ballot-entry screen, which stays open
// beneath it and keeps the one-screen guard.

#include "data/screens/Screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalv {

class frm5BallotChangeJudge : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5BallotChangeJudge(Session& s);

  // It closes when another screen becomes active, dropping the change. Over
  // a ballot screen, which stays open beneath it, the guard stays set.
  bool unloadsOnDeactivation() const override { return ballotScreen_.empty(); }
  void saveWhenLeftOpen() override;

  void search();
  // "Changes are Complete -- Return to Ballot Entry Screen".
  void complete();
  // "Cancel -- Return Without Change".
  void cancel();
  void saveSpelling();

  int found() const { return found_; }
  int beeps() const { return beeps_; }

  QLabel* labAff = nullptr;
  QLabel* labJudge = nullptr;
  QLineEdit* txtSearch = nullptr;
  QLineEdit* txtFound = nullptr;
  QCheckBox* chkFlight = nullptr;
  QLineEdit* txtSpelling = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  int presentJudge();
  // Back to the ballot-entry screen that opened this one.
  void backToBallots();

  std::string ballotScreen_;  // the ballot-entry screen beneath; empty when none
  int found_ = 0;             // the judge the last successful search found; 0 none
  int other_ = 0;             // the other flight's debate
  int beeps_ = 0;
};

}  // namespace kalv
