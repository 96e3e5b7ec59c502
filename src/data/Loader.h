#pragma once
// The start-up load: every file of the data folder into the tables, in a
// fixed order, with the settings decoded on the way.

#include <string>
#include <string_view>
#include <vector>

#include "data/Dialogs.h"
#include "data/Records.h"
#include "data/Tournament.h"

namespace kalv {

enum class LoadOutcome {
  Loaded,       // every file read
  DataMissing,  // a file up to PResult.DAT could not be read (no data folder)
  LateFailure,  // a file after PResult.DAT could not be read; the rest was kept
};

// A data file the load found damaged, and what is wrong with it.
struct DamagedFile {
  std::string name;
  std::string problem;
};

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::Loaded;
  std::string failedFile;  // the file that could not be read
  std::string reason;
  // Files that are not a regular file, whose size is not a whole number of
  // records, or that hold NUL bytes (or line breaks outside the notes) where
  // text belongs. Only their whole records were loaded; the others read as
  // blank.
  std::vector<DamagedFile> damaged;
};

// Loads from the data folder of t.AppFolder. Never throws for file faults,
// and changes nothing on the disk: a missing file reads as blank records.
LoadResult LoadDataFiles(Tournament& t);

// What makes `bytes`, the whole of the data folder's file `name`, another
// shape than the program gives that file (DataShapeOf), in words true of it:
// of a file of records, a size that is not a whole number of records (or,
// where the count is fixed, not the formatted size), records holding bytes
// that never belong in stored text, as the load finds them; nothing of a
// text file. Empty when the bytes are whole.
std::string DataFileDamage(std::string_view name, std::string_view bytes);

// Whether text may stand in a record of a data file as the load takes it:
// no NUL or other control byte but the tab, and in a notes file (`notes`)
// line breaks too.
bool IsStoredText(std::string_view text, bool notes);

// The message of a load that failed after PResult.DAT.
PathMessage LateFailureMessage(const LoadResult& r);
// The one question of a load that found damaged files: Yes goes on with what
// is whole, No ends the program.
std::string DamagedFilesQuestion(const LoadResult& r);
// The question asked when the data files cannot be found.
inline constexpr const char* kDataMissingQuestion =
    "KALV cannot find your tournament data files.  This could be because you have just started up KALV for the "
    "first time, or because you have re-named the KALVData folder.  This folder must be named KALVData.   If you "
    "click 'YES,' KALV will take you to the program which can create new blank files.  If you click 'NO' the "
    "program will end.";

}  // namespace kalv
