// A folder the program makes for files it reports made, after a power cut.
//
// Each action makes a folder and files in it, and reports them made: the
// blank preference sheets (JPREF in the data folder, on both scales), the
// data folder itself with every file of a new tournament, a backup and a
// printout to a PDF file each into a folder the operator makes in the
// dialog that chooses where (the dialog makes it as the file system's
// mkdir does, without a flush; the program flushes it). It runs in the
// power-cut model (Crashes.h) with no journal open, and (where the data
// folder is there before it) after a save still in the journal, which its
// own save then adds to. Cut off once the action has reported, the disk
// keeps only what the flushes put there: no folder's change that was not
// flushed, so a folder whose own folder was not flushed after it was made
// is lost with all it holds. After the next start, every file and folder the
// action made or changed (its journal aside) must be there, with the bytes
// the action left in it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Crashes.h"
#include "SaveTable.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/maint/BackupRestore.h"
#include "data/print/PagedBackend.h"
#include "data/print/PrinterSource.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

namespace kalv::test {
namespace {

TEST_F(SaveTable, AFolderMadeForFilesReportedMadeSurvivesAPowerCut) {
  std::unique_ptr<PrefSheetEditor> sheets;
  auto sheetsScreen = [&](PrefScale scale) {
    std::filesystem::remove_all(t.dataPath("JPREF"));
    sheets = std::make_unique<PrefSheetEditor>(t, scale);
    sheets->activated();
  };
  // The dialog's own "Create Folder": the folder made, nothing flushed.
  auto madeInTheDialog = [](const std::string& path) { ASSERT_TRUE(std::filesystem::create_directory(path)); };
  const std::string backup = folder.path() + "/Backup";
  const std::string printouts = folder.path() + "/Printouts";
  // The printer source as it was before, however the test ends.
  struct PdfInPrintouts {
    PrinterSource before = CurrentPrinterSource();
    explicit PdfInPrintouts(const std::string& pdf) {
      SetPrinterSource([pdf](QWidget*) { return MakePdfPrinter(pdf); });
    }
    ~PdfInPrintouts() { SetPrinterSource(before); }
  } pdfPrinter(printouts + "/Schools.pdf");
  struct Row {
    const char* what;
    std::function<void()> prepare;  // before the power-cut model, after the stored tournament
    std::function<void()> action;
    std::string made;             // the folder it makes
    bool dataFolderThere = true;  // a save may be in the journal before it
  } rows[] = {
      {"the blank preference sheets of the nine-point scale, JPREF made for them",
       [&] { sheetsScreen(PrefScale::Nine); }, [&] { EXPECT_TRUE(CreateBlankSheets(*sheets)); }, t.dataPath("JPREF")},
      {"the blank mutual preference sheet, JPREF made for it", [&] { sheetsScreen(PrefScale::Six); },
       [&] { EXPECT_TRUE(CreateBlankSheets(*sheets)); }, t.dataPath("JPREF")},
      {"a new tournament's files, the data folder made for them", [&] { std::filesystem::remove_all(t.dataFolder()); },
       [&] { FormatAllFiles(t, t.AppFolder); }, t.dataFolder(), false},
      {"a backup into a folder made in the folder dialog", [&] { std::filesystem::remove_all(backup); },
       [&] {
         madeInTheDialog(backup);
         dialogs.files = {backup};
         EXPECT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu);
       },
       backup},
      {"a printout to a PDF file in a folder made in the print dialog", [&] { std::filesystem::remove_all(printouts); },
       [&] {
         madeInTheDialog(printouts);
         open("frm2PrintSchools");
         click("cmdTab");
         EXPECT_TRUE(std::filesystem::exists(printouts + "/Schools.pdf")) << "nothing was printed";
       },
       printouts},
  };
  const std::string journal = t.dataPath(kJournalName);
  for (const Row& row : rows)
    for (const bool saveInJournal : {false, true}) {
      if (saveInJournal && !row.dataFolderThere) continue;
      SCOPED_TRACE(std::string(row.what) + (saveInJournal ? ", after a save still in the journal" : ""));
      restoreBase();
      row.prepare();
      Files before = files();
      Files after;
      Files disk;
      {
        PowerCutModel model(folder.path());
        if (saveInJournal) {
          SaveOperation saved(t);
          StoreTournLine(t, 3, "Saved before the action");
          saved.commit();
          model.reported();
          before = files();
          ASSERT_TRUE(before.count(journal)) << "the save before the action is not in the journal";
        }
        row.action();
        model.reported();
        after = files();
        model.stop();
        // A power cut now: the disk as the flushes left it.
        disk = model.flushed();
      }
      ASSERT_FALSE(before.count(row.made + "/")) << "the folder was there before the action";
      ASSERT_TRUE(after.count(row.made + "/")) << "the action made no folder " << row.made;
      PutFolderFiles(folder.path(), disk);
      // The next start: a run of its own.
      ForgetJournalOfRun();
      if (std::filesystem::is_directory(t.dataFolder())) {
        try {
          RecoverJournal(t.dataFolder());
        } catch (const FileError& e) { ADD_FAILURE() << "the next start failed: " << e.message(); }
      }
      const Files& now = files();
      std::string lost;
      for (const auto& [path, bytes] : after) {
        if (path == journal) continue;
        auto was = before.find(path);
        if (was != before.end() && was->second == bytes) continue;
        auto is = now.find(path);
        if (is == now.end()) lost += "\n  " + path + " is not there";
        else if (is->second != bytes) lost += "\n  " + path + " holds other bytes";
      }
      EXPECT_EQ(lost, "") << "what the action reported made is lost";
    }
}

}  // namespace
}  // namespace kalv::test
