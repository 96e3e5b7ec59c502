#pragma once
// The elimination panel screens: one base serves the final to octafinal
// screens (circle/strike and 1-6) and the double and triple octafinal
// screens. Each shows the level's debates with their panels and rooms, the
// judge stack with its grid of debates, and the buttons of automatic panels,
// rooms and printouts; the rules are those of the engine's ElimPanelKind.

#include <vector>

#include "data/PendingChanges.h"
#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "elims/ElimPanelEngine.h"
#include "elims/screens/ElimScreenParts.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace kalv {

struct ElimPanelShape {
  ElimPanelKind kind;
  const char* name;
  const char* caption;
  int screenCode;  // ElimScreenCode the printouts return by
  int rows;        // debate rows of the page
  const char* flightBox;
};

class ElimPanelScreen : public KalvScreen {
  Q_OBJECT
 public:
  ElimPanelScreen(Session& s, const ElimPanelShape& shape);

  void onActivated() override;
  void saveOnUnload() override;

  // The drawing steps, public for the tests.
  void showElimDebates();
  void showElimPanels();
  void showJudgeStack();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool ratingGrid() const;
  int ratingRow(int side) const;
  int seats() const { return ElimSeatsOfKind(shape_.kind); }
  int level() const;
  int debateOfRow(int r) const;
  int panelSize() const;
  void placeOn(int k);
  void removeAt(int label);
  void search();
  void autoSchedule();
  void dump();
  void leaveFor(const char* screen);
  void drawSeatPlain(QLabel* l, int j, int k);
  void drawSeatPref(QLabel* l, int j, int k);
  int drawSeatRatings(QLabel* l, int j, int k, int& s1, int& s2);
  void drawGridForJudge(int j);

  ElimPanelShape shape_;
  std::vector<QLabel*> debateLabels_, affLabels_, negLabels_, roomLabels_, totals_, seatLabels_, gridLabels_;
  std::vector<QLineEdit*> roomBoxes_;
  ElimRoomTyping roomTyping_;
  elims::HeldElimRoom heldRoom_;
  std::vector<QLabel*> legend_;
  QLabel* judgeLine_ = nullptr;
  QLabel* inStack_ = nullptr;
  QLabel* preference_ = nullptr;
  QLineEdit* search_ = nullptr;
  QCheckBox* flight_ = nullptr;
  QCheckBox* same_ = nullptr;
  QAbstractButton* crossHatch_ = nullptr;
  QButtonGroup* sizes_ = nullptr;
  LabelClick seatClick_;
  // The panels and rooms placed wait for the save of the level on leaving,
  // or go with it.
  PendingChanges pending_;
};

}  // namespace kalv
