#pragma once
// "Erase Ratings": team ratings and team preferences removed for a sanitized copy.

#include "data/screens/Screen.h"

namespace kalv {

class ProceedEdit;

class frm1EraseRatings : public KalvScreen {
  Q_OBJECT
 public:
  explicit frm1EraseRatings(Session& s);
  void onActivated() override;
  // The click of "Erase Judge and Team Ratings".
  void eraseRatings();

 private:
  ProceedEdit* txtProceed_;
};

}  // namespace kalv
