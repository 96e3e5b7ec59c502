#include "data/SaveOperation.h"

#include "data/UnnamedNumbers.h"

namespace kalv {

SaveOperation::SaveOperation(Tournament& t)
    : t_(t), kept_(WriteTransaction::open() ? nullptr : &t.keptTables.keep(static_cast<const DataTables&>(t))) {}

SaveOperation::~SaveOperation() {
  if (!committed_ && kept_) static_cast<DataTables&>(t_) = *kept_;
}

void SaveOperation::commit() {
  if (committed_) return;
  try {
    // What the next start would not load back goes first, with the save.
    if (kept_) SettleUnnamedNumbers(t_, *kept_, t_.keptTables.contestantsAfresh());
    files_.commit();
  } catch (...) {
    if (kept_) static_cast<DataTables&>(t_) = *kept_;
    committed_ = true;
    throw;
  }
  committed_ = true;
}

}  // namespace kalv
