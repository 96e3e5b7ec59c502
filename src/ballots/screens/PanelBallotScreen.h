#pragma once
// The panel ballot screens: one judge's ballot at a time for panels of up
// to three judges. One base serves the four forms; the differences (three
// speakers with replies, tenths) are parameters.

#include <array>
#include <vector>

#include "ballots/PanelBallot.h"
#include "ballots/PanelKeys.h"
#include "data/screens/Screen.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalv {

class PanelBallotScreen : public KalvScreen {
  Q_OBJECT
 public:
  PanelBallotScreen(Session& s, const std::string& name, const std::string& caption, bool threeSpeakers, bool tenths);

  bool unloadsOnDeactivation() const override { return false; }
  void saveOnUnload() override { saveBallot(); }
  void onActivated() override;

  // The work of the screen, as its controls trigger it.
  void saveBallot();
  void findBallot();
  void pickListed(int label);
  // Shows the selected debate; `keepTyped` keeps the decision keys typed on
  // it (a re-showing after its sides or its bye option changed).
  void showBallot(bool keepTyped = false);
  void listBallotsOut();
  void reverseSides();
  void calculateAverage();
  int beeps() const { return beeps_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build();
  QLineEdit* box(const QString& name, QWidget* parent, int width);
  void clearBallotFields();
  void clearTotals();
  PanelBoxes boxes() const;
  EntryRules rules();
  void byeClicked(int option);
  void roundClicked();
  // The round option of CurrentRound, without a click.
  void showRound();
  void changeJudge(int k);
  void decide(int side);
  void checkBallot();
  void showWinLoss();
  void applyMove(const KeyMove& m, int box);
  void focusTarget(Focus f, int index);
  void beep();
  void pointsReleased(int i, const QKeyEvent& e);
  void ranksReleased(int i, const QKeyEvent& e);
  void decisionReleased(int k, const QKeyEvent& e);
  // The limit check of a points or rank box the operator leaves (see
  // LeaveCheck): false when it refuses the box's text, with the message and
  // the focus back in the box, its text selected to be typed over.
  bool leaveBox(QLineEdit* box);
  // The number LeaveCheck knows a points or rank box by; -1 for another box.
  int checkedBox(const QObject* box) const;
  // The box the focus is in, when it is a points or rank box.
  QLineEdit* focusedBallotBox() const;
  void ctrlS();

  PanelForm form_;
  int round_ = 0;      // the round of the shown debate
  int slots_ = 3;      // PanelJudgeCount of the screen
  int entrySlot_ = 1;  // the slot shown and focused (three-speaker screens)
  bool ranksDiv1_ = false, ncfl_ = false;
  bool ballotRefused_ = false, keepCaret_ = false;
  bool refocusing_ = false;  // a refused box takes the focus back
  PanelBoxes shown_;
  LeaveCheck leaveCheck_;
  TypedDecisions typed_;  // the decision keys typed on the shown debate, saved with its ballot
  std::vector<bool> typedSinceFocus_;
  int beeps_ = 0;

  std::vector<QLineEdit*> pts_, ranks_;
  std::array<QLineEdit*, 3> decision_{}, judge_{};
  std::array<QLineEdit*, 6> names_{};
  std::array<QLineEdit*, 2> teamName_{}, wl_{};
  std::array<QLineEdit*, 3> total_{};
  std::vector<QLabel*> out_;
  QLineEdit *search_ = nullptr, *message_ = nullptr, *totOut_ = nullptr;
  QLabel *room_ = nullptr, *division_ = nullptr, *labTotal_ = nullptr;
  std::array<QLabel*, 2> summaryLabels_{};
  QPushButton *reverse_ = nullptr, *searchButton_ = nullptr, *average_ = nullptr;
  QButtonGroup *bye_ = nullptr, *rounds_ = nullptr, *entryMode_ = nullptr;
  QGroupBox* ballotFrame_ = nullptr;
};

class frm5BallotEntryA : public PanelBallotScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryA(Session& s) : PanelBallotScreen(s, "frm5BallotEntryA", "Ballot Entry", false, false) {}
};
class frm5BallotEntryA3 : public PanelBallotScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryA3(Session& s) : PanelBallotScreen(s, "frm5BallotEntryA3", "Enter Ballots", true, false) {}
};
class frm5BallotEntryAt : public PanelBallotScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryAt(Session& s) : PanelBallotScreen(s, "frm5BallotEntryAt", "Form1", false, true) {}
};
class frm5BallotEntryA3t : public PanelBallotScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryA3t(Session& s)
      : PanelBallotScreen(s, "frm5BallotEntryA3t", "Ballot Entry Screen -- Tenths of Points Enabled", true, true) {}
};

}  // namespace kalv
