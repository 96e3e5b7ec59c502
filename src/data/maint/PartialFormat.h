#pragma once
// Clearing phantom entries: for each kind of entry the operator gives the
// last good record number, and every record after it is formatted blank
// again, in the data files and in the tables, while the records up to that
// number stay as they are. The setup files may be formatted as well.

#include <optional>
#include <string>

#include "data/Dialogs.h"
#include "data/FileSet.h"
#include "data/Tournament.h"

namespace kalv {

// What the operator typed in the screen's boxes.
struct SpecialFormatBoxes {
  bool setup = false;
  std::string contestant, judge, room, school;
};

// The first number to format from a box holding the last good number: the
// box's number plus 1, rounded halves to even. Nothing for an empty box or a
// first number outside lo..hi (1-399 for contestants, judges and rooms,
// 401-799 for schools).
std::optional<int> FirstToReformat(const std::string& box, int lo, int hi);

// What the formatting does: each kind from its first number on (schools by
// school number), nothing for a kind without one.
struct SpecialFormatPlan {
  bool setup = false;
  std::optional<int> teamsFrom, judgesFrom, roomsFrom, schoolsFrom;
};
SpecialFormatPlan PlanSpecialFormat(const SpecialFormatBoxes& boxes);

// The formatting steps in their order. Besides the fields the full format
// steps clear, the per-entry fields that a fresh load of a blank record
// leaves at 0 (division, partner, four-person lock, external numbers,
// flights and brackets, notes) are cleared for the same numbers, and the
// highest-number counters follow the entries still named (as at the end of
// every save), so that the tables agree with the files. After a setup format the settings
// decoded from TOURN.DAT are decoded afresh. All steps are one save: a
// write that fails leaves every file and table as it was.
void FormatAfterLastGood(Tournament& t, const SpecialFormatPlan& plan, const FormatCaption& caption = {});

enum class SpecialFormatOutcome { Stay, ToMenu, ToFormatScreen };

// The click of "Clean Unused Data Files": the word, the data folder probe,
// the question, the steps.
SpecialFormatOutcome RunSpecialFormat(Tournament& t, DialogService& dialogs, bool wordTyped,
                                      const SpecialFormatPlan& plan, const FormatCaption& caption = {});

inline constexpr const char* kNoDataFolder =
    "Your KALVData folder does not yet exist. This probably means that you have not formatted your main tournament "
    "files. When you click OK, you will be taken back to the main formatting menu. You need to format ALL of your "
    "files, not just some of them.";
inline constexpr const char* kSpecialFormatQuestion =
    "Are you REALLY sure you wish to erase all of the KALVData files starting after the numbers you have listed? "
    "(Files where no numbers have been entered will remain unchanged).";

}  // namespace kalv
