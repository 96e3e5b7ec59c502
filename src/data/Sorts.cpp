#include "data/Sorts.h"

#include <exception>
#include <vector>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv {

void ClearInUseMarker(const Tournament& t) { openData(t, kTournFile).write(kInUseLine, Spaces(40)); }

void WriteInUseMarker(const Tournament& t) { openData(t, kTournFile).write(kInUseLine, "X" + Spaces(39)); }

void QuitProgram(Tournament& t, DialogService& dialogs) {
  try {
    ClearInUseMarker(t);
  } catch (const FileError& e) { dialogs.pathMessage(e.report(), Icon::Critical); }
  dialogs.endProgram();
  std::terminate();  // endProgram does not return
}

void BuildTeamCodeConflicts(Tournament& t) {
  t.TeamCodeConflict.fill(0);
  auto mark = [&](int first, int len) {
    std::vector<std::string> part(kEnt);
    for (int i = 1; i <= kMaxEntity; ++i)
      part[static_cast<std::size_t>(i)] = Trim(Field(Left(t.TeamCode[i], 8), first, len));
    for (int i = 1; i <= kMaxEntity; ++i) {
      const std::string& pi = part[static_cast<std::size_t>(i)];
      if (pi.empty()) continue;
      for (int j = 1; j <= kMaxEntity; ++j)
        if (part[static_cast<std::size_t>(j)] == pi) t.TeamCodeConflict(i, j) = t.TeamCodeConflict(j, i) = 1;
    }
  };
  if (t.SeparateRegion == 1) mark(1, 1);
  if (t.SeparateState == 1) mark(2, 2);
  if (t.SeparateClub == 1) mark(4, 2);
}

}  // namespace kalv
