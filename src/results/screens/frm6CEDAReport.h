#pragma once
// "CEDA Sweepstakes Report": which divisions are CEDA-sanctioned and the
// host school; prints the school standings under the CEDA points system.

#include <array>

#include "results/CedaReport.h"
#include "results/screens/RankingScreenParts.h"

class QButtonGroup;
class QLineEdit;

namespace kalv {

class frm6CEDAReport : public results::SchoolReportScreen {
  Q_OBJECT
 public:
  explicit frm6CEDAReport(Session& s);
  void onActivated() override;

  results::CedaInputs inputs() const;

 protected:
  std::function<void(Printer&)> reportJob() override;

 private:
  bool filled_ = false;
  std::array<QLineEdit*, kDiv> divisionNames_{};
  std::array<QButtonGroup*, kDiv> sanctioned_{};
  QLineEdit* hostNum_ = nullptr;
  QLineEdit* hostName_ = nullptr;
};

}  // namespace kalv
