#pragma once
// "On Screen Power Matching": the board of loss brackets paired with the
// mouse. The board and its actions are OnScreenBoard; this class holds the
// controls, turns clicks into its calls and shows what it leaves. The screen
// stays open when another screen of the program becomes active and commits
// the board then; it closes through "Main Menu" and "Assign Judges to This
// Pairing".

#include <QWidget>
#include <array>
#include <vector>

#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "pairing/OnScreenBoard.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace kalv {

// The rows of the board: two columns of seven labels a row and the lines
// between paired teams. A column has 36 rows, or as many as its list needs.
class OnScreenBoardView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumns = 2;
  static constexpr int kFields = 7;
  static constexpr int kMinRows = 36;

  explicit OnScreenBoardView(QWidget* parent = nullptr);
  void display(const OnScreenBoard& board);
  int rowsPerColumn() const { return rows_; }
  // The team label of a row of a column.
  QLabel* teamLabel(int column, int row) const;
  // Where a team label lies: (column, row), or (-1, -1).
  std::pair<int, int> find(QObject* label) const;

 Q_SIGNALS:
  void clicked(int column, int row);
  void doubleClicked(int column, int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void setRows(int rows);
  void placeLabels();
  QLabel* field(int column, int row, int f) const;

  int rows_ = 0;
  std::vector<QLabel*> pool_;    // every label made so far
  std::vector<QLabel*> fields_;  // (column * rows + row) * kFields + field
  std::vector<QLabel*> team_;
  std::vector<std::pair<int, int>> lines_;
  LabelClick click_;
};

class frm6OnScreen : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm6OnScreen(Session& s);

  bool unloadsOnDeactivation() const override { return false; }
  void saveOnUnload() override;
  void saveWhenLeftOpen() override;
  void onActivated() override;

  OnScreenBoard& board() { return board_; }
  OnScreenBoardView* view() const { return view_; }

  // The operator's clicks on the rows (column 0 left, 1 right).
  void clickRow(int column, int row);
  void doubleClickRow(int column, int row);

 private:
  void act(const std::function<void()>& action);
  void showState();
  // The list and position of a row: in an odd round the one list runs down
  // the left column and on down the right one.
  std::pair<OnScreenBoard::Side, int> rowTeam(int column, int row) const;

  OnScreenBoard board_;
  OnScreenBoardView* view_ = nullptr;
  DivisionFrame* divisions_ = nullptr;
  RoundFrame* rounds_ = nullptr;
  std::array<QRadioButton*, OnScreenBoard::kBrackets> optBracket_{};
  std::array<QLabel*, OnScreenBoard::kBrackets> labPaired_{};
  std::array<QLabel*, OnScreenBoard::kBrackets> labEven_{};
  QLabel* labMessage_ = nullptr;
  bool helpReturn_ = false;
};

}  // namespace kalv
