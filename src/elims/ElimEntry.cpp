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
  SaveElimEntry(t, pending, level, division, std::vector<int>{debate}, entry);
}

void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, const std::vector<int>& debates,
                   const std::function<void()>& entry) {
  pending.savePart(
      t,
      [&] {
        entry();
        for (int debate : debates) SaveOneElimDebate(t, level, division, debate);
      },
      [&](DataTables& kept) {
        for (int debate : debates) StoredElimDebate(kept, t, level, division, debate);
      });
}

}  // namespace kalv::elims
