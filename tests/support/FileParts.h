#pragma once
// The bytes of the data files as the entries of the tables they hold: which
// entry (TablePart) each column of each record of each data file belongs
// to, as the record layouts and the start-up load read them. A field memory
// does not keep (a contestant's speaker names, a school's fees, the
// debaters' download numbers) belongs to its record's entrant under a table
// name of its own; a column no field uses, and a file the load does not
// read, belongs to a part of kind File that only a name of everything
// covers. With this, a check of what an action leaves alone can hold the
// files byte for byte beside memory.

#include <string>
#include <vector>

#include "Support.h"

namespace kalv::test {

// The entries byte `offset` (from 0) of the data file `name` belongs to
// (one, or two for a field two tables read).
std::vector<TablePart> FilePartsOf(const std::string& name, std::size_t offset);

// A run of changed bytes of one data file that belongs to one entry.
struct ChangedBytes {
  std::string file;
  std::size_t from = 0, to = 0;  // offsets, `to` past the last
  TablePart part;
  int length = 0;        // the file's record length, 0 for a file of no records
  std::string was, now;  // the run's bytes before and after
  std::string text() const;
};
// Every run of bytes in which the data folder's files differ, before
// against after (a file made or removed counts every byte of it), with the
// entry it belongs to. `dataFolder` is the data folder's path; files outside
// it, the save journal and the files' mark (the saves' own) are left out.
std::vector<ChangedBytes> ChangedFileBytes(const Files& before, const Files& after, const std::string& dataFolder);

}  // namespace kalv::test
