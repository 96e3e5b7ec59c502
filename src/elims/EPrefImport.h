#pragma once
// "Import File" of the 1-6 elimination sheet screen: a returned sheet file
// (the NDT layout for format "5", numbered lines otherwise) read into
// TeamJudgeElimPref. The whole file is read and checked first, and a file
// refused whole changes nothing; every team it rates is then written to
// EPref.DAT in one save (the tables are put back when that save fails), and
// the last team it names is opened on the screen.
// The file dialog starts in the data folder; the current folder never changes.

#include <string>
#include <string_view>

#include "data/Dialogs.h"
#include "elims/EPrefSheets.h"
#include "entry/PrefFiles.h"

namespace kalv {

// Lines longer than this are no line of a returned sheet: they are skipped.
inline constexpr std::size_t kEPrefImportLineCap = 512;

// Reads a returned 1-6 sheet: ratings 1-6 (a blank, "0" or no digit counts
// 5), judge lines before any team line rating `currentTeam`. Ratings 7-9 and
// over-long lines are skipped and reported. The file is refused whole (as
// the returned-sheet reader refuses) when it holds bytes that are not text,
// a team or judge number outside 1-400, no judge line with a team, or no end
// line ("ZZZ") after its last team or judge line.
ReturnedSheet ParseEPrefImport(std::string_view bytes, bool ndt, int currentTeam);

// The button: asks for the file and imports it; a cancelled dialog changes nothing.
void ImportElimRatings(EPrefEditor& e, DialogService& d);

}  // namespace kalv
