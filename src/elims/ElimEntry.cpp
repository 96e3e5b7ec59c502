#include "elims/ElimEntry.h"

#include "data/Records.h"
#include "data/Savers.h"

namespace kalv::elims {

namespace {
// What the record of one debate holds, as a fresh load reads it: none when
// the debate lies beyond its level's records.
void StoredElimDebate(DataTables& to, const DataTables& from, int level, int division, int debate) {
  if (ElimPlaceOf(level, debate).record == 0) return;
  ApplyElimSegment(to, level, division, debate, EncodeElimSegment(from, level, division, debate));
}
}  // namespace

void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, int debate,
                   const std::function<void()>& entry) {
  pending.savePart(
      t,
      [&] {
        entry();
        SaveOneElimDebate(t, level, division, debate);
      },
      [&](DataTables& kept) { StoredElimDebate(kept, t, level, division, debate); });
}

}  // namespace kalv::elims
