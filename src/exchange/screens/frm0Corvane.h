#pragma once
// The datalink instruction screen and the upload screen it leads to. No menu
// item opens them.

#include "data/screens/Screen.h"

namespace kalv {

class frm0Corvane : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0Corvane(Session& s);
  // "Print Instructions": the screen's labels on the chosen printer; the
  // screen stays open.
  void printInstructions();
};

// "Upload the Access Database from Datalink": a data control named Debate,
// bound to no record source; nothing else.
class frm0CorvaneProceed : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm0CorvaneProceed(Session& s);
};

}  // namespace kalv
