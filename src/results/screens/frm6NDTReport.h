#pragma once
// "NDT Ranking Report": which divisions are NDT and varsity divisions, the
// host school and the hybrid teams; prints the ranking points school by
// school.

#include <array>

#include "results/NdtRanking.h"
#include "results/screens/RankingScreenParts.h"

class QButtonGroup;
class QLineEdit;

namespace kalv {

class frm6NDTReport : public results::SchoolReportScreen {
  Q_OBJECT
 public:
  explicit frm6NDTReport(Session& s);
  void onActivated() override;

  // The choices as the points read them.
  results::NdtInputs inputs() const;

 protected:
  std::function<void(Printer&)> reportJob() override;

 private:
  void fill();

  bool filled_ = false;
  std::array<QLineEdit*, kDiv> divisionNames_{};
  std::array<QButtonGroup*, kDiv> varsity_{}, ndt_{};
  QLineEdit* hostNum_ = nullptr;
  QLineEdit* hostName_ = nullptr;
  std::array<QLineEdit*, 9> hybridNum_{}, hybridName_{};
};

}  // namespace kalv
