/*
 * Holds one snapshot of the tables, refreshed after each successful full save and copied back when
 * one throws.
 */
#include "data/PendingChanges.h"

#include "data/SaveOperation.h"

namespace kalv {

PendingChanges::PendingChanges() = default;

PendingChanges::~PendingChanges() = default;

void PendingChanges::keep(const Tournament& t) {
  if (kept_) *kept_ = t;
  else kept_ = std::make_unique<DataTables>(t);
}

void PendingChanges::save(Tournament& t, const std::function<void()>& write) {
  try {
    SaveOperation save(t);
    write();
    save.commit();
  } catch (...) {
    // `save` is already destroyed here, so this copy has the last word; the cast limits it to the
    // DataTables part.
    if (kept_) static_cast<DataTables&>(t) = *kept_;
    throw;
  }
  if (kept_) *kept_ = t;
}

void PendingChanges::savePart(Tournament& t, const std::function<void()>& write,
                              const std::function<void(DataTables& kept)>& wrote) {
  SaveOperation save(t);
  write();
  save.commit();
  if (kept_) wrote(*kept_);
}

}  // namespace kalv
