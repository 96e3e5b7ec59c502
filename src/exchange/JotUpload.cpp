/*
 * Turns a chosen export or Corvane file into a line list, then turns that list and the chosen
 * divisions into new tournament files. JotReadFile fills the list that JotImportEntries plans
 * from, so the reading comes first. A refusal or a failed write is told to the operator in a
 * dialog; a cancelled file choice or a No ends the step silently.
 */
#include "exchange/JotUpload.h"

#include "data/OutsideText.h"
#include "data/RecordFile.h"
#include "exchange/CorvaneConvert.h"
#include "exchange/EntrantReset.h"
#include "exchange/JotFiles.h"

namespace kalv {

bool JotReadFile(Tournament& t, DialogService& dialogs, JotLines& lines, bool corvane) {
  auto path = dialogs.openFileIn(kJotFileFilter, kJotFileFilter, t.AppFolder);
  if (!path || path->empty()) return false;
  t.ChosenFilePath = *path;
  try {
    // The file is read whole and checked before anything is taken from it.
    const OutsideText text = ReadOutsideText(readFileBytes(*path));
    std::string why;
    // Bytes that are not text are reported first; the cut-off test runs only on readable text, and
    // not on a Corvane file.
    if (!text.ok()) why = NotTextReason(text);
    else if (!corvane && JotLastLineCut(text.unendedLastLine())) why = CutOffReason();
    if (!why.empty()) {
      dialogs.message("KALV cannot read this file: it " + why + ". Nothing was changed.", Icon::Exclamation);
      return false;
    }
    std::vector<std::string> fileLines = SplitFileLines(text.text);
    auto refusal = corvane ? ConvertCorvaneLines(fileLines, lines) : ReadExportLines(fileLines, lines);
    if (refusal) {
      dialogs.message(refusal->message, Icon::Exclamation);
      return false;
    }
  } catch (const FileError& e) {
    dialogs.pathMessage(e.report(), Icon::Critical);
    return false;
  }
  return true;
}

JotImportOutcome JotImportEntries(Tournament& t, DialogService& dialogs, const JotLines& lines,
                                  const std::array<bool, kJotMaxDivision + 1>& chosen) {
  // The plan is made before the question, so a choice that cannot be imported is refused without
  // asking the operator to erase anything.
  JotPlanResult planned = PlanJotImport(lines, chosen);
  if (!planned.plan) {
    dialogs.message(planned.refusal, Icon::Critical);
    return JotImportOutcome::Refused;
  }
  if (!dialogs.askYesNo(kJotImportQuestion, Icon::None)) return JotImportOutcome::Declined;
  try {
    SaveUploadOrPutBack(t, [&] { WriteJotImport(t, *planned.plan); });
  } catch (const FileError& e) {
    dialogs.pathMessage(e.report(), Icon::Critical);
    return JotImportOutcome::Failed;
  }
  return JotImportOutcome::Imported;
}

}  // namespace kalv
