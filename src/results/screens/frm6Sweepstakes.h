#pragma once
// "Sweepstakes Report": computes every team's and school's sweepstakes
// points and prints them school by school.

#include "results/screens/RankingScreenParts.h"

namespace kalv {

class frm6Sweepstakes : public results::SchoolReportScreen {
  Q_OBJECT
 public:
  explicit frm6Sweepstakes(Session& s);

 protected:
  std::function<void(Printer&)> reportJob() override;
};

}  // namespace kalv
