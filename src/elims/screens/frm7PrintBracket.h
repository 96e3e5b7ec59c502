#pragma once
// "Print the Current Elim Bracket": the division and the printout of its
// bracket.

#include "data/screens/Screen.h"

class QButtonGroup;

namespace kalv {

class frm7PrintBracket : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm7PrintBracket(Session& s);
  void onActivated() override;

 private:
  QButtonGroup* division_ = nullptr;
};

}  // namespace kalv
