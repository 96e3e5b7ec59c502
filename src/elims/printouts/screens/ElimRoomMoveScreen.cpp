// "Print Elim Room Move Notices": one notice per debate of the elimination
// round, then back to the judge screen that opened it.

#include <QCheckBox>
#include <QVBoxLayout>

#include "data/screens/Screen.h"
#include "data/screens/ScreenKit.h"
#include "elims/ElimPrintouts.h"
#include "elims/printouts/ElimRoomMoveNotices.h"
#include "elims/printouts/screens/ElimSchedScreens.h"
#include "printouts/screens/PrintScreenControls.h"

namespace kalv {

// Two values steer the job: the check box, read at the press, and the event kind, looked up at
// activation. Both go into locals before printing, so the job does not depend on the controls
// while it runs. printAndReturn leaves the screen only if the job printed.
class frm7RoomMove : public ElimPrintoutScreen {
 public:
  explicit frm7RoomMove(Session& s) : ElimPrintoutScreen(s, "frm7RoomMove", "Print Elim Room Move Notices") {
    auto* lay = new QVBoxLayout(page());
    omit_ = Check(page(), "chkOmit",
                  "The notices will list the teams each team will hit next (which discloses a portion of the bracket; "
                  "Click the box at left to omit such notification.");
    lay->addWidget(omit_);
    lay->addStretch();
    pinPrintoutButtons([this] {
      const bool omit = omit_->isChecked();
      const int kind = wendlowKind_;
      printAndReturn([&](Printer& p) { PrintElimRoomMoves(t(), p, omit, kind); });
    });
  }

  void onActivated() override {
    // Cleared at each activation, so a tick made for one round does not carry over to the next.
    omit_->setChecked(false);
    wendlowKind_ = elims::WendlowEventOf(t());
  }

 private:
  QCheckBox* omit_ = nullptr;
  int wendlowKind_ = 0;
};

KALV_REGISTER_SCREEN(frm7RoomMove)

}  // namespace kalv
