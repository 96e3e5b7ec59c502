#pragma once
// What the NCFL and nine-point schedule displays share: the "Order?" and
// "Round?" frames, paging by twelve, and the clicks that open the team and
// room change screens for a row.

#include "data/Screen.h"
#include "placement/DisplayGrid.h"

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;

namespace kalv {

class DisplayConsole : public KalvScreen {
  Q_OBJECT
 public:
  DisplayConsole(Session& s, std::string name, const std::string& caption, int callerCode);
  // Repaints the rows (rebuilding the order first when RebuildFlag is 1).
  virtual void showRows() = 0;
  int callerCode() const { return callerCode_; }
  // A double click on the watched column of row position p: clears the
  // judges of the row's debate, saving its teams, and repaints.
  void doubleClicked(int p);

 protected:
  // The "Order?" frame; choosing an order sets SelectedIndex and RebuildFlag.
  QWidget* makeOrderFrame(QWidget* parent);
  // The round frame; choosing a round runs roundChosen.
  RoundFrame* makeRoundFrame(QWidget* parent);
  virtual void roundChosen() = 0;
  QAbstractButton* makeButton(QWidget* parent, const char* name, const char* caption,
                              const std::function<void()>& action);
  // Paging buttons "Up ..." and "Down ..." added to a layout.
  void addPaging(QBoxLayout* l, QWidget* parent, const char* up, const char* down);
  // The start of every activation: the display's code, the window
  // maximized, no pending debate, round and division in range, the round
  // shown and ThroughRound set to it, and "Bracket" shown in the order
  // frame (SelectedIndex is left as it is).
  void beginActivation();
  // A click on the first (aff) or second team of the row of team `row`.
  void openTeam(bool first, int row);
  // A click on the room of the row of team `row`.
  void openRoom(int row);
  // A click on a judge of the row of team `row`: the judge change screen.
  void openJudge(int row, int screenOption, const char* screen);
  // Recounts what a change of judges alters.
  virtual void recountJudges() = 0;

  // Double clicks on one column of the grid run doubleClicked.
  void watchDoubleClicks(displays::DisplayGrid* grid, int column);
  bool eventFilter(QObject* watched, QEvent* e) override;

  RoundFrame* rounds_ = nullptr;
  QButtonGroup* order_ = nullptr;

 private:
  int callerCode_;
  std::vector<QObject*> doubleClickCells_;
};

}  // namespace kalv
