#pragma once
// The registration sheet viewer: one school's contestants and judges, with
// divisions, speakers and rounds off. The work is in RegistrationSheet.

#include <array>

#include "entry/screens/CardViewer.h"
#include "entry/RegistrationSheet.h"

class QLabel;
class QLineEdit;

namespace kalv {

class frm4RegistrationShow : public CardViewer {
  Q_OBJECT
 public:
  explicit frm4RegistrationShow(Session& s);

  void onActivated() override;

  void searchEnter() override;
  void searchButton();
  void step();

 protected:
  // The focus entering the search box starts the name search again.
  void searchFocused() override { t().RangeStart = 1; }

 private:
  void showSheet();

  QLabel *number_ = nullptr, *name_ = nullptr, *region_ = nullptr;
  std::array<std::array<QLabel*, 7>, cards::kSheetTeams> teams_{};
  std::array<std::array<QLabel*, 4>, cards::kSheetJudges> judges_{};
};

}  // namespace kalv
