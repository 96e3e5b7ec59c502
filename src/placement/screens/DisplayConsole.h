#pragma once
// What the schedule displays share: the division, round and "Order?"
// frames, the grid of rows and its clicks, paging by twelve, the have/need
// counts, the clicks that open the team, room and judge change screens for a
// row, and the double click that clears a row's judges. Round 9 while the
// quads hold it is theirs: choosing it hands over to the quads' console, the
// display lists none of its debates, and every action on it is refused.

#include <utility>
#include <vector>

#include "data/screens/Screen.h"
#include "placement/screens/DisplayGrid.h"

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace kalv {

class DisplayConsole : public KalvScreen {
  Q_OBJECT
 public:
  // A placement console keeps ThroughRound on the round shown and shows
  // "Bracket" in the order frame on activation; the plain schedule display
  // leaves ThroughRound alone and shows the order in use.
  enum class Kind { Placement, Schedule };
  DisplayConsole(Session& s, std::string name, const std::string& caption, int callerCode, Kind kind = Kind::Placement);
  // Repaints the rows (rebuilding the order first when RebuildFlag is 1).
  virtual void showRows() = 0;
  // A click on column `column` of row position p: the teams and the room
  // (columns 0-2 of every display) open their change screens; the other
  // columns go to clickColumn.
  void clickCell(int column, int p);
  int callerCode() const { return callerCode_; }
  // A double click on the watched column of row position p: clears the
  // judges of the row's debate, saving its teams, and repaints.
  void doubleClicked(int p);

 protected:
  // The page's column layout (into outer) and its first row, for the frames.
  QHBoxLayout* beginPage(QVBoxLayout*& outer);
  // The division, round and order frames of the schedule displays, added to
  // a row: the division frame above the round frame, so that the frames a
  // display adds beside them fit the width of a laptop's screen.
  void addScheduleFrames(QBoxLayout* row, const char* divisionName = nullptr, const char* roundName = "fraRound",
                         const char* orderName = "fraOrder");
  // The rows: a grid of these label columns whose clicks run clickCell.
  displays::DisplayGrid* makeGrid(const std::vector<const char*>& columns, QWidget* parent);
  // The "Order?" frame; choosing an order sets SelectedIndex and RebuildFlag.
  QWidget* makeOrderFrame(QWidget* parent, const char* name = "frmOrder");
  // Checks the order option `order` (nothing for an order outside 0-3).
  void showOrder(int order);
  // The round frame; choosing a round runs roundChosen, by default as a
  // new division. Choosing round 9 while the quads hold it hands over to
  // the quads' console instead.
  RoundFrame* makeRoundFrame(QWidget* parent, const char* name = "frmRd");
  virtual void roundChosen() { divisionChosen(); }
  // The division frame; choosing a division runs divisionChosen: by default
  // prepareRound, then the rows rebuilt and drawn.
  DivisionFrame* makeDivisionFrame(QWidget* parent, const char* name = nullptr);
  virtual void divisionChosen();
  // What the display prepares for a newly chosen division or round.
  virtual void prepareRound() {}
  // A click on a column other than the teams and the room of a row shown;
  // team is the row's first-side team (0 for an empty row).
  virtual void clickColumn(int column, int p, int team) = 0;
  // The rows the display draws (the grid may hold more).
  virtual int rowsShown() const { return displays::kDisplayRows; }
  QAbstractButton* makeButton(QWidget* parent, const char* name, const char* caption,
                              const std::function<void()>& action);
  // A button that acts on the round shown (places, erases, optimises, or
  // opens a screen that does): refused while the quads hold the round.
  QAbstractButton* makeRoundButton(QWidget* parent, const char* name, const char* caption,
                                   const std::function<void()>& action);
  // Whether the quads hold the round shown: the rows and their clicks are
  // none of this display's then.
  bool quadsHoldShownRound();
  // "HELP" (with the display's code) and "Main Menu".
  QAbstractButton* makeHelpButton(QWidget* parent);
  QAbstractButton* makeMenuButton(QWidget* parent);
  // The fixed-width face for the mark columns of one, two or three judges
  // a debate (the list for PrelimJudges - 1).
  void fixMarkColumns(const std::vector<std::vector<int>>& byPanel);
  // Paging buttons "Up ..." and "Down ..." added to a layout.
  void addPaging(QBoxLayout* l, QWidget* parent, const char* up, const char* down);
  // The "Have:" and "Need:" labels, added to a layout.
  void addCountLabels(QBoxLayout* l, QWidget* parent);
  // The start of every activation: the display's code, the window
  // maximized, no pending debate, round and division in range and the round
  // shown; a placement console also sets ThroughRound to the round and shows
  // "Bracket" in the order frame (SelectedIndex is left as it is).
  void beginActivation();
  // A click on the first (aff) or second team of the row of team `row`.
  void openTeam(bool first, int row);
  // A click on the room of the row of team `row`.
  void openRoom(int row);
  // A click on a judge of the row of team `row`: the judge change screen.
  void openJudge(int row, int modeCode, int screenOption, const char* screen);
  // Recounts what a change of judges alters: the have/need count, shown in
  // the count labels when the display has them.
  virtual void recountJudges();

  // Double clicks on one column of the grid run doubleClicked.
  void watchDoubleClicks(displays::DisplayGrid* grid, int column);
  bool eventFilter(QObject* watched, QEvent* e) override;

  RoundFrame* rounds_ = nullptr;
  DivisionFrame* divisions_ = nullptr;
  QButtonGroup* order_ = nullptr;
  displays::DisplayGrid* grid_ = nullptr;
  QLabel* have_ = nullptr;
  QLabel* need_ = nullptr;

 private:
  int callerCode_;
  Kind kind_;
  std::vector<QObject*> doubleClickCells_;
};

}  // namespace kalv
