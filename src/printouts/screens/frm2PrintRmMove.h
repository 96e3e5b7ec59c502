#pragma once
// "Print Room Move Notices": the round, the order, the division (or all)
// and whether the room now prints only its building code.

#include "data/screens/Screen.h"

class QButtonGroup;
class QCheckBox;

namespace kalv {

class RoundFrame;

class frm2PrintRmMove : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm2PrintRmMove(Session& s);
  void onActivated() override;

 private:
  void InitRoomMoveScreen();

  RoundFrame* rounds_ = nullptr;
  QButtonGroup* arrange_ = nullptr;
  QButtonGroup* division_ = nullptr;
  QCheckBox* building_ = nullptr;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace kalv
