#include "data/shell/MainMenuLogic.h"

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Sorts.h"
#include "data/shell/StartUp.h"

namespace kalv {

void UpdateMainMenuLabels(const Tournament& t, MainMenuLabels& labels) {
  labels.name = Trim(t.TournLines[1]);
  labels.place = Trim(t.TournLines[2]);
  labels.dates = Trim(t.TournLines[3]);
  for (int d = 1; d <= 4; ++d) {
    std::string name = Trim(t.TournLines[d + 3]);
    auto& label = labels.divisions[static_cast<std::size_t>(d - 1)];
    if (d > 1 && t.DivisionCount < d) label.clear();
    else if (!name.empty()) label = std::to_string(d) + ". " + name;
  }
}

void ActivateMainMenu(Tournament& t, DialogService& dialogs, MainMenuLabels& labels) {
  if (t.CurrentDivision == 0) t.CurrentDivision = 1;
  UpdateMainMenuLabels(t, labels);
  // Knowing the folder is its own, this copy knows the marker is its own (or
  // one the start-up found stale).
  if (OwnsDataFolder(t)) t.AnotherCopyOpen = 0;
  if (t.AnotherCopyOpen == 1) AskMarkedFolder(t, dialogs);
  // The marker is this copy's from here on: it is written where it is not
  // there as this copy writes it (the first showing, a backup or a restore
  // blanked it), and a failure is told as the marker's, never as a change
  // of the tournament.
  if (HoldsInUseMarker(t)) return;
  try {
    WriteInUseMarker(t);
  } catch (const FileError& e) { dialogs.pathMessage(InUseMarkerFailure(e, false), Icon::Critical); }
}

}  // namespace kalv
