// The double and triple octafinal panel screens: the elimination panel
// screen with 16 debates of five seats or 32 debates of three.

#include "elims/screens/ElimPanelScreen.h"

namespace kalv {

// Only the shape differs from the other panel screens; the behaviour is the base's, chosen by the
// kind.
class frm7SchedJudgesDoub : public ElimPanelScreen {
 public:
  explicit frm7SchedJudgesDoub(Session& s)
      : ElimPanelScreen(s, {ElimPanelKind::Doub, "frm7SchedJudgesDoub",
                            "Schedule Judges for the Double Octafinal Round", kElimScreenDoub, 16, "Check1"}) {}
};

// Same rows and flight box as frm7SchedJudgesDoub, but with its own kind and its own screen code
// for the printouts to return by.
class frm7SchedJudgesDoubJP : public ElimPanelScreen {
 public:
  explicit frm7SchedJudgesDoubJP(Session& s)
      : ElimPanelScreen(s, {ElimPanelKind::DoubJP, "frm7SchedJudgesDoubJP", "Form1", kElimScreenDoubJP, 16, "Check1"}) {
  }
};

// Its flight box is named chkFlight, where the double screens use Check1.
class frm7SchedJudgesTrip : public ElimPanelScreen {
 public:
  explicit frm7SchedJudgesTrip(Session& s)
      : ElimPanelScreen(s, {ElimPanelKind::Trip, "frm7SchedJudgesTrip", "Schedule Judges for a Triple Octafinal Round",
                            kElimScreenTrip, 32, "chkFlight"}) {}
};

// Passes the same screen code as frm7SchedJudgesTrip, so the kind and the name tell the two apart,
// not the code.
class frm7SchedJudgesTripMP : public ElimPanelScreen {
 public:
  explicit frm7SchedJudgesTripMP(Session& s)
      : ElimPanelScreen(s,
                        {ElimPanelKind::TripMP, "frm7SchedJudgesTripMP", "Form1", kElimScreenTrip, 32, "chkFlight"}) {}
};

// Each class is registered under the identifier its shape also carries as a name; a rename has to
// change both.
KALV_REGISTER_SCREEN(frm7SchedJudgesDoub)
KALV_REGISTER_SCREEN(frm7SchedJudgesDoubJP)
KALV_REGISTER_SCREEN(frm7SchedJudgesTrip)
KALV_REGISTER_SCREEN(frm7SchedJudgesTripMP)

}  // namespace kalv
