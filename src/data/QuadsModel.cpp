#include "data/QuadsModel.h"

#include "data/Savers.h"

namespace kalv {

void SaveQuadsPosition(Tournament& t, int p) {
  if (IsQuadsPosition(p)) SaveTeamResults(t, p);
}

void SaveQuadsDebate(Tournament& t, int p) {
  const int upper = QuadsUpperOf(p);
  if (upper == 0) return;
  SaveQuadsPosition(t, upper);
  SaveQuadsPosition(t, QuadsOpposite(upper));
}

}  // namespace kalv
