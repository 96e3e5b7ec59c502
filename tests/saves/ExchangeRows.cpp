// The rows of the preference sheets and of the files from outside: the
// sheet editors, returned and web preference files, strike lists, the
// entry lists, the Joy of Tournaments and NCFCA uploads and the XML upload.

#include "SaveTable.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "elims/EPrefSheets.h"
#include "entry/PrefFiles.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"
#include "exchange/EntryListUpload.h"
#include "exchange/JotFiles.h"
#include "exchange/JotUpload.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlUpload.h"

namespace kalv::test {
namespace {

// Puts the preference sheet editors, the preference file imports, the entry lists and the upload
// routines through one table of saves. A row gives a label, a setup (nullptr where none is
// needed), the action under test, and the names of the stored parts that the action may change.
// The setup leaves its work in the locals declared ahead of the table, and the action picks it up
// there, so anything one row leaves in them is still there for the next unless its setup replaces
// it. Imports take their input from a file written by the setup and their dialog answers from a
// script set just before the call.
TEST_F(SaveTable, TheSheetsAndUploadsSaveAsOne) {
  // Held outside the rows because the setup opens the editor and the action, a separate lambda,
  // goes on with the same one.
  std::unique_ptr<PrefSheetEditor> sheet;
  std::unique_ptr<EPrefEditor> esheet;
  // The mutual preference sheet of Team 3 open, on the scale given.
  auto open3 = [&](PrefScale scale) {
    // A new editor for each call, so typed text and ratings from an earlier row are not carried
    // into this one.
    sheet = std::make_unique<PrefSheetEditor>(t, scale);
    sheet->activated();
    sheet->search = "3";
    sheet->searchForTeam();
  };
  // Takes no arguments, so it can be called inside a setup or stand as the whole setup of a row,
  // as the requirements row does.
  auto six = [&] { open3(PrefScale::Six); };
  // A sheet screen open on Team 1, a code typed for its first judge.
  auto typeOnSheet = [&](const char* screen) {
    // The driver ends with this lambda, but the screen does not: the action finds it again by the
    // same name and tells it that another screen was activated.
    ScreenDriver d(open(screen));
    d.enter("txtSearch");
    d.type("txtSearch", "1");
    d.pressEnter("txtSearch");
    // The code is only typed here. The row expects contestant 1's preferences to change when the
    // screen is left, not by a save asked for.
    d.retype("txtRate(0)", "5");
  };
  const std::string file = folder.file("outside.txt");
  // A file from outside, and the open dialog's answer.
  auto outside = [&](const std::string& bytes) { putFile(file, bytes); };
  auto pick = [&] { dialogs.files = {file}; };
  // Web numbers: teams 50 + n, judges 100 + j, stored.
  auto webIds = [&] {
    for (int n = 1; n <= 12; ++n) {
      // Decodes the stored record, changes one field and writes it back, so the contestant's other
      // fields keep their values.
      TeamRecord r = TeamRecord::decode(openData(t, kTeamFile).read(n));
      r.externalId = std::to_string(50 + n);
      openData(t, kTeamFile).write(n, r.encode());
      // The table in memory gets the same number as the record, as a number here and as text in
      // the file. With only one of them set, the two would disagree before the import starts.
      t.TeamExternalId[n] = 50 + n;
    }
    for (int j = 1; j <= 10; ++j) {
      JudgeRecord r = JudgeRecord::decode(openData(t, kJudgeFile).read(j));
      r.externalId = std::to_string(100 + j);
      openData(t, kJudgeFile).write(j, r.encode());
      t.JudgeExternalId[j] = 100 + j;
    }
  };
  // Two contestants' ratings by web number, with lines ended by a bare carriage return. With the
  // numbers webIds gives, 51 is team 1 and 53 is team 3, and 101 to 104 are judges 1 to 4, so
  // "$T*53" followed by "%104 [4]" is a 4 from team 3 for judge 4.
  const std::string web = "$T*51\r%101 [1]\r%102 [2]\r%103 [9]\r$T*53\r%101 [3]\r%104 [4]\r";
  WebRatingTotals totals;
  std::string xml;
  JotLines jot;
  run({
      {"a preference sheet saved",
       [&] {
         six();
         sheet->rateText[0] = "2";
         // Setting the text from code raises no key event, so the handler is called by hand after
         // it, in the order a keystroke would give.
         sheet->rateKeyReleased(0);
       },
       [&] { sheet->leave(); },
       {PrefRows({"TeamJudgePref"}, 3)}},
      {"a preference sheet copied from another",
       [&] {
         six();
         sheet->copyNum = "1";
         // The pending state is set directly here, while the elimination sheet's row reaches
         // confirmCopy through copy().
         t.ScreenFlag = kCopyPending;
       },
       [&] { sheet->confirmCopy(); },
       {PrefRows({"TeamJudgePref"}, 3)}},
      {"the preference sheet screen left for the menu",
       [&] {
         six();
         sheet->rateText[0] = "2";
         sheet->rateKeyReleased(0);
         sheet->ratings[0] = "3";
       },
       // Its sheet, and division 1's line of sheet requirements.
       [&] { sheet->returnToMenu(); },
       {PrefRows({"TeamJudgePref"}, 3), SettingLines({37})}},
      {"a preference sheet's requirements",
       six,
       [&] {
         sheet->ratings[0] = "3";
         sheet->SavePrefRequirements();
       },
       {SettingLines({37})}},
      {"a preference sheet equalized",
       [&] {
         six();
         // Gives all ten judges the same rating in the table, so the sheet is as uneven as it can
         // be before equalize runs.
         for (int j = 1; j <= 10; ++j) t.TeamJudgePref(3, j) = 1;
       },
       [&] { sheet->equalize(); },
       {PrefRows({"TeamJudgePref"}, 3)},
       "",
       true},
      {"a returned preference file imported",
       [&] {
         six();
         // The heading names Team 1 while the sheet is open on Team 3. The row expects contestant
         // 1's preferences to change, so the file decides whose they are, not the screen.
         outside("401 Team 1\r\n  1 2/Judge 1\r\n  2 5/Judge 2\r\nZZZ\r\n");
       },
       [&] {
         pick();
         ImportPrefTextFile(*sheet, dialogs);
       },
       {PrefRows({"TeamJudgePref"}, 1)}},
      {"an e-mailed sheet uploaded, its blocks taken",
       [&] {
         six();
         // No line here names a contestant, unlike the returned file above, and the changes are
         // expected on the open sheet, contestant 3.
         outside("%  2 [ 1 ] Judge 2\r\n%  3 [10] Judge 3\r\nZZZ\r\n");
       },
       [&] {
         pick();
         // The answer has to be in place before the call, because the import asks its question
         // while it runs.
         answer({true});
         UploadEmailSheet(*sheet, dialogs);
       },
       // The sheet shown, saved when the contestant is left.
       {PrefRows({"TeamJudgePref", "TeamJudgeBlock"}, 3)},
       "",
       false,
       true},
      {"web preferences imported",
       [&] {
         webIds();
         six();
         outside(web);
       },
       [&] {
         pick();
         answer({true});
         ImportWebPrefs(*sheet, dialogs);
       },
       // Every contestant's sheet, as the file gives it.
       {PrefRows({"TeamJudgePref"}, 0)}},
      {"web preferences of one judge imported",
       [&] {
         webIds();
         six();
         outside(web);
       },
       [&] {
         pick();
         answer({true});
         // Judge 1 is passed with its web number, 100 + 1. The file also rates judges 102 to 104,
         // but only judge 1's column is named as allowed to change.
         ImportWebPrefsForJudge(*sheet, dialogs, "1", "101");
       },
       {PrefRows({"TeamJudgePref"}, 0, 1)}},
      {"web preferences and the judge list imported",
       [&] {
         webIds();
         open3(PrefScale::Nine);
         // The totals live outside the rows and are handed to the import, so they are cleared here
         // to start from nothing.
         totals = WebRatingTotals();
         outside(web);
       },
       [&] {
         pick();
         answer({true});
         ImportWebPrefsAndJudgeList(*sheet, dialogs, totals);
       },
       // The judge list of the web, kept beside the data files.
       {PrefRows({"TeamJudgePref"}, 0), DataFile(kWebJudgeListFile)}},
      {"a strike list imported",
       [&] {
         six();
         // Strikes for two contestants, neither of them the one open on the sheet: Team 1 against
         // judges 2 and 3, Team 4 against judge 1. Rows 1 and 4 are the ones expected to change.
         outside("Team 1; Judge 2; Judge 3\r\nTeam 4; Judge 1\r\n");
       },
       [&] {
         pick();
         ImportStrikeList(*sheet, dialogs);
       },
       {PrefRows({"TeamJudgePref", "TeamJudgeBlock"}, 1), PrefRows({"TeamJudgePref", "TeamJudgeBlock"}, 4)}},
      {"an elimination sheet copied from another",
       [&] {
         esheet = std::make_unique<EPrefEditor>(t, EPrefScale::SixRating);
         esheet->activated();
         esheet->search = "3";
         esheet->searchForTeam();
         esheet->copyNum = "1";
         // Starts the copy from contestant 1 to contestant 3 as part of the setup, which leaves
         // the confirmation alone as the action.
         esheet->copy();
       },
       [&] { esheet->confirmCopy(); },
       {PrefRows({"TeamJudgeElimPref"}, 3)}},
      {"the elimination sheet screen left for the menu",
       [&] {
         esheet = std::make_unique<EPrefEditor>(t, EPrefScale::SixRating);
         esheet->activated();
         esheet->search = "3";
         esheet->searchForTeam();
         esheet->rateText[0] = "6";
         esheet->keyReleasedInRow(0, '6');
         esheet->required = {"2", "2", "2", "2", "1"};
       },
       [&] { esheet->returnToMenu(); },
       {PrefRows({"TeamJudgeElimPref"}, 3), SettingLines({37})}},
      {"the preference sheet screen left for another",
       [&] { typeOnSheet("frm3EnterPrefSheets"); },
       [&] { screens->find("frm3EnterPrefSheets")->otherScreenActivated(); },
       {PrefRows({"TeamJudgePref"}, 1)},
       "",
       false,
       false,
       true},
      {"the elimination sheet screen left for another",
       [&] { typeOnSheet("frm7EPrefEntry16"); },
       [&] { screens->find("frm7EPrefEntry16")->otherScreenActivated(); },
       {PrefRows({"TeamJudgeElimPref"}, 1)},
       "",
       false,
       false,
       true},
      {"an elimination sheet's requirements",
       nullptr,
       [&] {
         // A local editor is enough, as the row has no setup. No contestant is searched for, so
         // the requirements are saved without an open sheet.
         EPrefEditor e(t, EPrefScale::SixRating);
         e.activated();
         e.required = {"2", "2", "2", "2", "1"};
         e.SaveQuotas();
       },
       {SettingLines({37})}},
      {"an entry list of schools", nullptr,
       [&] {
         // The first school has a third field and the second stops after two, so lines of both
         // lengths are taken in.
         ApplyEntryList(t, EntryListKind::Schools, {"Central High;3;Austin", "Bellaire;2"});
       },
       ListOf(TablePart::Of::School)},
      {"an entry list of contestants", nullptr,
       [&] {
         ApplyEntryList(t, EntryListKind::Teams, {"Central AB;2;Ann Lee;Bo Ray", "Bellaire CD;1;Cy Ng;Di Fox"});
       },
       ListOf(TablePart::Of::Team)},
      {"an entry list of judges", nullptr,
       [&] {
         // Semicolons part the fields, which leaves the comma free for use within a name such as
         // "Lee, Ann".
         ApplyEntryList(t, EntryListKind::Judges, {"Lee, Ann;School 401;6; 3,5", "Ray, Bo;School 402;2;3"});
       },
       ListOf(TablePart::Of::Judge)},
      {"an entry list of judges in another order, which keep their debates", nullptr,
       [&] {
         std::vector<std::string> judges;
         // Counts down, so Judge 10 is listed first and Judge 1 tenth. The list holds the same
         // judges in reverse, and what refers to a judge by number has to follow.
         for (int j = 10; j >= 1; --j)
           judges.push_back("Judge " + std::to_string(j) + ";School " + std::to_string(400 + j) + ";6");
         ApplyEntryList(t, EntryListKind::Judges, judges);
       },
       ListOf(TablePart::Of::Judge)},
      {"an entry list of rooms", nullptr,
       [&] {
         ApplyEntryList(t, EntryListKind::Rooms, {"Hall 201", "Gym 1"});
       },
       ListOf(TablePart::Of::Room)},
      {"a Joy of Tournaments import",
       [&] {
         setFormat('C', 3);
         const std::string path = folder.file("JOT_Debate.txt");
         // The lines mix references that match and some that do not: the first judge gives #101
         // where the school line has #00101, while #99999 and #999 have no school line at all.
         writeTextLines(path, {"$$1Policy", "$$2Lincoln Douglas", "#00101 The Alpha High School",
                               "$1*000001;Ann Lee;Bo Ray; #00101", "$2*000004;Gus Hall; #99999",
                               "%00201;Judge, One; #101;$1;*3;*N;+Eats late", "%00202;Judge, Two; #999;$2;+"});
         dialogs.files = {path};
         jot = JotLines();
         // The file is read in the setup, so the action covers only the import of the lines
         // already held in jot.
         JotReadFile(t, dialogs, jot, false);
       },
       [&] {
         // One place more than the highest division, so that a division's number is its index. The
         // braces start them all at false, and the two divisions the file declares are then
         // chosen.
         std::array<bool, kJotMaxDivision + 1> chosen{};
         chosen[1] = chosen[2] = true;
         answer({true});
         JotImportEntries(t, dialogs, jot, chosen);
       },
       // The schools, contestants and judges of the file, and what refers to
       // contestants and judges: every result, preference, block, note and
       // elimination debate.
       // The divisions' names and number; the schools' export numbers.
       ListOf(TablePart::Of::School) + ListOf(TablePart::Of::Team) + ListOf(TablePart::Of::Judge) +
           Names{AnyEntryOf(kElimTables), SettingLines({4, 5, 6, 7, 8}), DataFile(kTransferFileName)},
       // The program is started again after it.
       "", false, true},
      {"an NCFCA upload", nullptr,
       [&] {
         // The upload is dereferenced without a test, so this text must stay one the parser
         // accepts. One name has the NN_ prefix and the other has not.
         NcfcaUpload u = *ParseNcfcaFile(t, "J, NN_Smith, John\nJ, Doe, Jane\n", NcfcaKind::Judges).upload;
         WriteNcfcaUpload(t, u);
       },
       // The judges, and what refers to contestants or judges: every result,
       // preference, block, note and elimination debate.
       ListOf(TablePart::Of::Judge) + ListOf(TablePart::Of::Team) + Names{AnyEntryOf(kElimTables)}},
      {"an NCFCA contestant upload, which leaves the judges of other clubs without a school", nullptr,
       [&] { WriteNcfcaUpload(t, *ParseNcfcaFile(t, "C, 1, NN_ER, A - B, a, b\n", NcfcaKind::Contestants).upload); },
       ListOf(TablePart::Of::School) + ListOf(TablePart::Of::Team) +
           Names{AnyEntryOf(kElimTables), EveryEntrant(TablePart::Of::Judge, {"JudgeNotes"})}},
      {"an NCFCA room upload in another order, the debates keeping their rooms", nullptr,
       [&] {
         // Room 102 comes before Room 101, so rooms change places in the list and the debates'
         // room numbers have to follow them.
         NcfcaUpload u = *ParseNcfcaFile(t, "R, Room 102\nR, Room 101\nR, Gym\n", NcfcaKind::Rooms).upload;
         WriteNcfcaUpload(t, u);
       },
       ListOf(TablePart::Of::Room)},
      {"the program's own XML file uploaded",
       [&] {
         xml = BuildXmlExport(t, XmlExportSite(1)).toStdString();
         // Changed after the export is taken, so the tournament and the file differ and the upload
         // has something to bring back.
         storeLine(1, "Changed since the export");
       },
       // The whole tournament of the file.
       [&] { RunXmlUpload(t, xml); },
       {Everything()}},
      {"the preferences of an XML file uploaded",
       [&] {
         xml = BuildXmlExport(t, XmlExportSite(1)).toStdString();
         // Changed in memory and, on the next line, in the file, after the export. The upload then
         // has a preference of contestant 1 that differs from the one in the XML.
         t.TeamJudgePref(1, 1) = 6;
         openData(t, kPPrefFile).write(1, "6");
       },
       [&] { RunXmlPrefUpload(t, xml); },
       {PrefRows({"TeamJudgePref"}, 0)},
       "",
       true},
  });
}

}  // namespace
}  // namespace kalv::test
