#pragma once
// "Automatic Room Assignment": puts rooms on the debates of a round (or of
// every leading preset round) and returns to the main menu.

#include "data/screens/Screen.h"

class QButtonGroup;

namespace kalv {

inline constexpr const char* kRoundPairedNotice =
    "This round has been paired; please select 'Display Schedule' from the 'Operate' Menu to examine the "
    "assignments.";

class frm5RoomAssignment : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm5RoomAssignment(Session& s);
  void onActivated() override;
  // The click of "Proceed With Room Assignments".
  void proceed();

 private:
  void init();

  DivisionFrame* divisions_;
  RoundFrame* rounds_;
  QButtonGroup* how_;
  QButtonGroup* existing_;
};

}  // namespace kalv
