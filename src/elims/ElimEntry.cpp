#include "elims/ElimEntry.h"

#include "data/SaveOperation.h"
#include "data/Savers.h"

namespace kalv::elims {

void SaveElimEntry(Tournament& t, int level, int division, int debate, const std::function<void()>& entry) {
  SaveOperation save(t);
  entry();
  SaveOneElimDebate(t, level, division, debate);
  save.commit();
}

}  // namespace kalv::elims
