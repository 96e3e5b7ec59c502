#pragma once
// The steps of the Joy of Tournaments upload screen, apart from its
// controls: reading an export file or converting a Corvane file into the
// line list, and importing the chosen divisions.

#include <array>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "exchange/JotExport.h"

namespace kalv {

inline constexpr const char* kJotFileFilter = "Locate the file to upload.";

// Asks for the file (starting in the program's folder) and reads it into the
// list, as an export file or, with `corvane`, as a Corvane entry file. False
// when the dialog was cancelled or the file was refused (the list as it was):
// not text, an export whose last line was cut off (JotLastLineCut), or a
// file the line list does not take.
bool JotReadFile(Tournament& t, DialogService& dialogs, JotLines& lines, bool corvane);

enum class JotImportOutcome {
  Refused,   // the file or the choice was refused: nothing changed, the screen stays
  Declined,  // the operator did not answer Yes: nothing changed, back to the menu
  Failed,    // a file could not be written: every file and table put back
  Imported,  // the files hold the new entries; the program must be started again
};
JotImportOutcome JotImportEntries(Tournament& t, DialogService& dialogs, const JotLines& lines,
                                  const std::array<bool, kJotMaxDivision + 1>& chosen);

inline constexpr const char* kJotImportQuestion =
    "You are about to replace all school, team, and judge information in your current data file and replace it "
    "with the information in the JOT_Debate.txt file (downloaded from the Joy of Tournaments Web site). If you "
    "proceed, your tournament setup files and your room files will remain unchanged. You would NEVER want to "
    "proceed with this step if you have already started to schedule rounds and enter data; all such files will be "
    "deleted. If you click 'NO' in the choices below, the KALV program will return to the Main Menu and your data "
    "files will remain unchanged. Click 'Yes' if you ARE YOU SURE you wish to erase all existing school, team, and "
    "judge files. Do you wish to erase these files and replace them with the information in the Joy of "
    "Tournaments file? ";

}  // namespace kalv
