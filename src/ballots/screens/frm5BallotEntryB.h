#pragma once
// The single-judge ballot screens: "Ballot Entry" and its tenth-point twin,
// which adds two-digit entry of tenths and the web-ballot download. Both
// are one class; the work itself is in SingleBallot.

#include <array>

#include "ballots/SingleBallot.h"
#include "data/screens/Screen.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalv {

namespace ballots {
class WebBallotDownload;
}

class BallotEntryScreen : public KalvScreen {
  Q_OBJECT
 public:
  BallotEntryScreen(Session& s, const std::string& name, const std::string& caption, bool tenths);

  bool unloadsOnDeactivation() const override { return false; }
  void saveOnUnload() override;
  void onActivated() override;

  // The operator's actions, as the buttons and boxes call them.
  // Saves the ballot shown; false when the save failed (the failure is told,
  // and the ballot stays on the screen to be saved again).
  bool saveBallot();
  void search();
  void chooseRound(int round);
  void chooseDivision(int filter);
  void chooseByeOption(int option);
  void reverseSides();
  void changeJudge();
  void toggleDoubleCheck();
  void pickListed(int label);
  void printBallotsOut();
  void download();

  ballots::WebBallotDownload* webDownload() const { return web_; }
  // The name of the box that has the focus.
  QString focusName() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildPage();
  void buildDownload(QWidget* parent);
  void initRoundAndDivision();
  void clearBallotScreen();
  // Shows the selected debate; `keepTyped` keeps the decision keys typed on
  // it (a re-showing after its sides or its bye option changed).
  void showBallot(bool keepTyped = false);
  void listBallotsOut();
  void applyDoubleCheckLook();
  void selectOption(int option);
  // The round option of CurrentRound, without a click.
  void showRound();
  int divisionFilter() const;

  BallotBoxes boxes() const;
  void putBoxes(const BallotBoxes& b);
  std::array<std::string, 4> speakerNames() const;
  DivisionRules rules();
  void moveFocus(const ballots::Move& m, int fromPoints);
  void focusBox(QLineEdit* box);
  void enteredBox(QLineEdit* box);
  // The check of a box being left (see LeaveCheck); false when it refused
  // the value, with the message and the focus back in the box, its text
  // selected to be typed over.
  bool leaveBox(QLineEdit* box);
  // The number LeaveCheck knows a points or rank box by; -1 for another box.
  int checkedBox(const QObject* box) const;
  void setMessage(const std::string& text);
  void refuse(QLineEdit* box, const std::string& message);

  void pointsKeyUp(int i, char key);
  void rankKeyUp(int i, char key);
  void decisionKeyUp(int key);
  void searchKeyUp(char key);
  void recordWin(bool first);

  const bool tenths_;
  // The decision key typed on the shown debate, saved with its ballot.
  TypedDecisions typed_;
  bool ranksRecorded_ = false;  // tenths form: division 1 records ranks
  int lastDecisionSide_ = 0;
  bool reverseEnabled_ = false;
  bool checking_ = false;         // a box check's message is up
  bool moving_ = false;           // the screen itself is moving the focus
  QLineEdit* current_ = nullptr;  // the box with the focus
  BallotBoxes shown_;             // the boxes as the shown debate filled them
  LeaveCheck leaveCheck_;

  std::array<QLineEdit*, 2> teamName_{}, wl_{};
  std::array<QLineEdit*, 4> speaker_{}, pts_{}, ranks_{};
  QLineEdit *decision_, *judge_, *message_, *search_, *totOut_;
  QLabel *room_, *div_, *labDouble_;
  QPushButton *cmdSearch_, *cmdReverse_, *cmdJudgeChange_, *cmdHelp_, *cmdDoubleCheck_, *cmdPrint_;
  QButtonGroup *divGroup_, *roundGroup_, *byeGroup_;
  QGroupBox* listFrame_;
  std::array<QLabel*, ballots::kOutLabels> out_{};
  // tenths form
  QRadioButton *normal_ = nullptr, *twoDigit_ = nullptr;
  QLineEdit *host_ = nullptr, *user_ = nullptr, *password_ = nullptr, *tournId_ = nullptr, *roundId_ = nullptr;
  QPushButton* cmdDownload_ = nullptr;
  QLabel* label2_ = nullptr;
  ballots::WebBallotDownload* web_ = nullptr;
};

class frm5BallotEntryB : public BallotEntryScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryB(Session& s) : BallotEntryScreen(s, "frm5BallotEntryB", "Ballot Entry", false) {}
};

class frm5BallotEntryBt : public BallotEntryScreen {
  Q_OBJECT
 public:
  explicit frm5BallotEntryBt(Session& s)
      : BallotEntryScreen(s, "frm5BallotEntryBt", "Ballot Entry Screen for Tenths of Point Entry", true) {}
};

}  // namespace kalv
