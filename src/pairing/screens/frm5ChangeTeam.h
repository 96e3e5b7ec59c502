#pragma once
// "Change the Teams": opened from a schedule display for the debate of the
// clicked team; reverses its sides, switches opponents with another debate
// or moves the bye, then returns to the display named by CallerCode.

#include <vector>

#include "data/screens/LabelClick.h"
#include "data/screens/Screen.h"
#include "pairing/ChangeTeam.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kalv {

class frm5ChangeTeam : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5ChangeTeam(Session& s);

  void onActivated() override;
  // Clicks on the buttons and list lines.
  void reverseSides();
  void showSwitchList();
  void showByeList();
  void lineClicked(int line);
  void returnToDisplay();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void showSelection();
  void showList();

  ChangeTeamList list_;
  QGroupBox* selection_ = nullptr;
  QLabel* name_ = nullptr;
  QGroupBox* contestants_ = nullptr;
  std::vector<QLabel*> lines_;
  QPushButton* reverse_ = nullptr;
  QPushButton* otherSide_ = nullptr;
  QPushButton* bye_ = nullptr;
  LabelClick click_;
};

}  // namespace kalv
