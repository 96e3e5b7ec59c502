#pragma once
// The changes a screen makes in the tables before the save that stores them
// (judges and rooms placed on an elimination level, the tally of a level,
// the judges of the district board): they belong to that save, stored with
// it or dropped with it. The screen keeps the tables as they stand when it
// becomes active, which are as stored (the screens that stay open behind it
// have saved by then), and runs its saves through this object. A save that
// fails puts the tables back as stored, so that nothing it would have stored
// stays in memory for the standings, the reports or a later save of the
// same records; the screen reports the failure as any other.
//
// Every save the screen makes while it is open goes through here (none of
// them inside another save), or the tables kept would no longer be as stored.

#include <functional>
#include <memory>

#include "data/Tournament.h"

namespace kalv {

class PendingChanges {
 public:
  PendingChanges();
  ~PendingChanges();
  PendingChanges(const PendingChanges&) = delete;
  PendingChanges& operator=(const PendingChanges&) = delete;

  // Keeps the tables as they stand now, with no change of the screen's
  // waiting.
  void keep(const Tournament& t);
  // Runs `write` as one save (SaveOperation) of every change made since the
  // tables were kept. When it fails (throws), the tables are put back as
  // kept, the changes dropped with the save, and the failure goes on; once
  // saved, the tables as they stand are the stored ones. With nothing kept
  // yet, a failure leaves the tables as the save found them.
  void save(Tournament& t, const std::function<void()>& write);
  // Runs `write` as one save of part of the changes (an entry saved as it is
  // made), the others still waiting: a failure leaves the tables as the save
  // found them and goes on; once saved, `wrote` brings the kept tables up to
  // what the save stored.
  void savePart(Tournament& t, const std::function<void()>& write, const std::function<void(DataTables& kept)>& wrote);

 private:
  std::unique_ptr<DataTables> kept_;
};

}  // namespace kalv
