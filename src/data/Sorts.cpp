/*
 * Handles the in-use marker of the settings file, ends the program, and builds the table of
 * conflicting team codes. The marker functions go straight to the file and leave TournLines
 * unchanged. QuitProgram blanks the marker before ending; a FileError there becomes a message and
 * does not stop the exit. BuildTeamCodeConflicts works in memory, from TeamCode and the three
 * Separate switches.
 */
#include "data/Sorts.h"

#include <exception>
#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv {

namespace {
std::string markerRecord() { return "X" + Spaces(kTournFile.length - 1); }
}  // namespace

void ClearInUseMarker(const Tournament& t) { openData(t, kTournFile).write(kInUseLine, Spaces(kTournFile.length)); }

void WriteInUseMarker(const Tournament& t) { openData(t, kTournFile).write(kInUseLine, markerRecord()); }

bool HoldsInUseMarker(const Tournament& t) {
  try {
    // The whole record must match, so an X in another column or followed by text gives false.
    return openData(t, kTournFile).read(kInUseLine) == markerRecord();
  } catch (const FileError&) { return false; }
}

PathMessage InUseMarkerFailure(const FileError& e, bool clearing) {
  PathMessage m;
  const char* what = clearing ? "take its in-use mark out of" : "write its in-use mark into";
  m.text(std::string("KALV could not ") + what + " the file ")
      .path(e.path())
      .text(std::string(": ") + e.what() + ".  ");
  if (clearing)
    m.text("The tournament data is not affected; the next start of KALV may find the KALVData folder marked as open.");
  else
    m.text(
        "The mark tells another copy of KALV that this one has the KALVData folder open; the tournament data is "
        "not affected, and KALV writes the mark again the next time the main menu shows.");
  if (e.outcome() == FileError::Outcome::NotPutBack)
    m.text(
        "  KALV could not undo what it had already written of the mark either, so it keeps it in its journal: "
        "the next start of KALV finishes writing it.  KALV saves nothing more until then; please close KALV and "
        "start it again.");
  return m;
}

void QuitProgram(Tournament& t, DialogService& dialogs) {
  try {
    ClearInUseMarker(t);
  } catch (const FileError& e) { dialogs.pathMessage(InUseMarkerFailure(e, true), Icon::Critical); }
  dialogs.endProgram();
  std::terminate();  // endProgram does not return
}

void BuildTeamCodeConflicts(Tournament& t) {
  // Starting from zero, each chosen part only adds marks, so one matching part is enough for a
  // conflict. Codes 3OHAB and 5TXAB conflict through mark(4, 2) alone, since the club is compared
  // without its state.
  t.TeamCodeConflict.fill(0);
  auto mark = [&](int first, int len) {
    std::vector<std::string> part(kEnt);
    for (int i = 1; i <= kMaxEntity; ++i)
      part[static_cast<std::size_t>(i)] = Trim(Field(Left(t.TeamCode[i], 8), first, len));
    for (int i = 1; i <= kMaxEntity; ++i) {
      const std::string& pi = part[static_cast<std::size_t>(i)];
      // Blank parts are skipped, or all teams without a code would conflict with one another.
      if (pi.empty()) continue;
      // j also meets i itself, so a team with this part is marked against itself.
      for (int j = 1; j <= kMaxEntity; ++j)
        if (part[static_cast<std::size_t>(j)] == pi) t.TeamCodeConflict(i, j) = t.TeamCodeConflict(j, i) = 1;
    }
  };
  if (t.SeparateRegion == 1) mark(1, 1);
  if (t.SeparateState == 1) mark(2, 2);
  if (t.SeparateClub == 1) mark(4, 2);
}

}  // namespace kalv
