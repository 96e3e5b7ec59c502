#pragma once
// The file buttons of the two preference sheet screens, as plain steps on the
// screen's editor: blank sheets and the e-mail sheet, the returned sheet and
// e-mail imports, the web imports and the strike list. A file dialog that is
// cancelled leaves the screen as it was; a file that cannot be read or written
// throws FileError (the screen reports it with the file's name) and changes
// nothing; a file its reader refuses whole (PrefFiles.h) gets one message
// and changes nothing, in memory, on disk or on the screen; lines a reader
// skipped are listed in one message at the end.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "entry/PrefSheets.h"

namespace kalv {

// The web ratings the nine-point screen adds up for its judge list, per judge.
struct WebRatingTotals {
  std::array<int, kMaxEntity + 1> sum{}, count{};
};

// "Create Blank ..." and "Create Email Blank Sheet ...": true when written
// (the screen then returns to the main menu).
bool CreateBlankSheets(PrefSheetEditor& e);
bool CreateEmailBlankSheet(PrefSheetEditor& e);

// "Import NDT Pref" / "Import File": reads a returned sheet into the team it
// names, shows and saves it.
void ImportPrefTextFile(PrefSheetEditor& e, DialogService& d);
// "Upload Email Text": reads an e-mail sheet into the open team's sheet
// (shown, saved when the team is left); block requests only on confirmation.
void UploadEmailSheet(PrefSheetEditor& e, DialogService& d);

// The web imports: all teams' sheets; one judge's column (six categories);
// strikes only, with the judge list file (nine points).
void ImportWebPrefs(PrefSheetEditor& e, DialogService& d);
void ImportWebPrefsForJudge(PrefSheetEditor& e, DialogService& d, const std::string& kalvNumber,
                            const std::string& webNumber);
void ImportWebPrefsAndJudgeList(PrefSheetEditor& e, DialogService& d, WebRatingTotals& totals);

// "Upload Tallowmere Strikes".
void ImportStrikeList(PrefSheetEditor& e, DialogService& d);

inline constexpr const char* kWebPrefsQuestion =
    "You are about to replace ALL mutual judge preference information with the information contained in the Joy of "
    "Tournaments file named 'JOT_JP.txt.' This will load the preference information for ALL teams as entered on the "
    "Joy of Tournaments Web site. This will over-write any judge preference files that you have entered manually. "
    "The correct procedure is to download the judge preference information from Joy of Tournaments BEFORE you begin "
    "making any manual entries to the judge preference file. Again, If you proceed, ALL mutual preference "
    "information will be erased and replaced with the information from the web download. Do you wish to proceed?";

}  // namespace kalv
