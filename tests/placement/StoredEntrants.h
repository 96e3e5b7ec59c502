#pragma once
// The judges and rooms of a stored tournament that the tests of whole
// routes load as a start loads them, and the check of memory against what
// the next start loads from the folder.

#include <memory>
#include <string>

#include "Support.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv::test {

// Writes judges 1 to `count`, "Judge n", free in every prelim round and
// division (and every elimination block with `elim`), committed to six
// rounds.
inline void StoreNumberedJudges(const Tournament& t, int count, bool elim) {
  for (int j = 1; j <= count; ++j) {
    JudgeRecord r;
    r.name = "Judge " + std::to_string(j);
    r.prelim.fill(true);
    if (elim) r.elim.fill(true);
    r.divisions.fill(true);
    r.committed = 6;
    openData(t, kJudgeFile).write(j, r.encode());
  }
}

// Writes rooms 1 to `count`, "Room n" in building 1 with access 2, free in
// every prelim round and division (and every elimination block with `elim`).
inline void StoreNumberedRooms(const Tournament& t, int count, bool elim) {
  for (int m = 1; m <= count; ++m) {
    RoomRecord r;
    r.name = "Room " + std::to_string(m);
    r.building = '1';
    r.prelim.fill(true);
    if (elim) r.elim.fill(true);
    r.divisions.fill(true);
    r.access = '2';
    openData(t, kRoomFile).write(m, r.encode());
  }
}

// The tables in which memory differs from what the next start loads from
// the tournament's folder; "" when alike.
inline std::string UnlikeTheNextStart(const Tournament& t) {
  auto loaded = makeTournament();
  SetAppFolder(*loaded, t.AppFolder);
  if (LoadDataFiles(*loaded).outcome != LoadOutcome::Loaded) return "the folder does not load";
  auto fresh = std::make_unique<DataTables>(*loaded);
  auto memory = std::make_unique<DataTables>(t);
  BlankUnnamedEntrants(*fresh, *memory);
  return DifferingTables(*fresh, *memory);
}

}  // namespace kalv::test
