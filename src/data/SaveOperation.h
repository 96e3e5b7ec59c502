#pragma once
// One change of the tournament, all or nothing: every file it writes (one
// WriteTransaction of the record layer) and every table it changes. Left
// without commit() (a write failed, or anything else threw), the files are
// put back and the tables are as they were when it began; after commit()
// the files are on the disk. Operations nest: an inner one joins the
// outermost, which alone keeps the tables, puts back or flushes. The
// outermost one's commit first brings the numbers without a name to what the
// next start loads of them (SettleUnnamedNumbers), within the save.

#include "data/RecordFile.h"
#include "data/Tournament.h"

namespace kalv {

class SaveOperation {
 public:
  explicit SaveOperation(Tournament& t);
  ~SaveOperation();
  SaveOperation(const SaveOperation&) = delete;
  SaveOperation& operator=(const SaveOperation&) = delete;
  // Ends the change; throws FileError (files and tables put back) when the
  // flush fails or a write of the change failed.
  void commit();

 private:
  Tournament& t_;
  DataTables* kept_;  // the tables as they were (outermost only)
  WriteTransaction files_;
  bool committed_ = false;
};

}  // namespace kalv
