/*
 * Checks the formatting that blanks the records after a last good number and leaves the earlier
 * ones alone. The fixture fills the files with recognizable records and loads them into `t`. The
 * text of the boxes becomes a plan, which `FormatAfterLastGood` carries out, or `RunSpecialFormat`
 * after its checks and question. The tests then compare the files with the fill pattern or with
 * bytes saved beforehand, and several also check that the tables in memory agree. The parsing of
 * the box text is tested by itself, without a folder.
 */
#include <filesystem>

#include "MaintFixture.h"
#include "data/Loader.h"
#include "data/maint/PartialFormat.h"
#include "data/shell/screens/frm1FormatNewFiles.h"

namespace kalv::test {
namespace {

// Every record file filled with non-blank records (record n of letter
// 'A' + n % 26, preference rows with values), then loaded.
class PartialFormat : public FormattedFolder {
 protected:
  // The files are told apart by address, so callers must pass the shared shape objects, not
  // copies. The preference files get digits because they are loaded as numbers: a kept row then
  // reads as 1 and a formatted one as 0.
  static std::string filled(const FileShape& f, int n) {
    if (&f == &kPPrefFile || &f == &kEPrefFile) return std::string(static_cast<std::size_t>(f.length), '1');
    if (&f == &kXPrefFile || &f == &kTBlockFile) return std::string(static_cast<std::size_t>(f.length), 'X');
    // Record 35 is all 'J' (35 % 26 = 9) and record 36 all 'K', so neighbours differ and a record
    // that moved by one place is noticed.
    return std::string(static_cast<std::size_t>(f.length), static_cast<char>('A' + n % 26));
  }
  // `kTournFile` is not filled, so tests that leave it alone compare its bytes with a saved copy
  // instead of using `expectKept`.
  static inline const FileShape* kFilled[] = {
      &kSchoolFile,    &kCityFile,       &kTeamFile,    &kSpeaker3File,  &kJudgeFile,      &kRoomFile,
      &kPPrefFile,     &kEPrefFile,      &kXPrefFile,   &kTBlockFile,    &kPResultFile,    &kEResultFile,
      &kETripFile,     &kEDoubFile,      &kERestFile,   &kTeamNotesFile, &kJudgeNotesFile, &kRoomNotesFile,
      &kTeamIndexFile, &kJudgeIndexFile, &kSchedBEFile, &kSchedBPFile,   &kDebaterIdFile,  &kTeamActivationFile};

  // Some tests call this again in mid-test to refill files that an earlier format blanked, so it
  // has to work on a folder already in use.
  void SetUp() override {
    FormattedFolder::SetUp();
    for (const FileShape* f : kFilled) {
      std::vector<std::string> recs;
      for (int n = 1; n <= f->records; ++n) recs.push_back(filled(*f, n));
      openData(t, *f).writeRange(1, recs);
    }
    // Loading comes after the writes so that memory starts out equal to the files; the later
    // checks of the tables depend on it.
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
    // Set in memory only, after the load, which would otherwise come later and could replace it. A
    // nonzero value lets a test see that formatting contestants clears it.
    t.ElimTeam(4, 1, 1, 1) = 7;
  }

  // Records 1..keep as filled, the rest blank.
  void expectKept(const FileShape& f, int keep) const {
    std::vector<std::string> recs = openData(t, f).readRange(1, f.records);
    for (int n = 1; n <= f.records; ++n) {
      std::string want = n <= keep ? filled(f, n) : Spaces(f.length);
      // Record numbers start at 1, the vector at 0.
      if (recs[static_cast<std::size_t>(n - 1)] != want) {
        ADD_FAILURE() << f.name << " record " << n << (n <= keep ? " changed" : " not blank");
        // One failure per file is enough; a wrong cut would otherwise report hundreds of records.
        return;
      }
    }
    // Reading records 1 to `records` can't show bytes left after the last one, so the size is
    // checked too.
    EXPECT_EQ(bytes(f).size(), static_cast<std::size_t>(f.length) * static_cast<std::size_t>(f.records)) << f.name;
  }
  void expectBlank(const FileShape& f) const { expectKept(f, 0); }
  void run(const SpecialFormatBoxes& boxes) { FormatAfterLastGood(t, PlanSpecialFormat(boxes), {}); }
};

const FileShape* const kContestantFiles[] = {&kTeamFile,  &kSpeaker3File, &kPPrefFile,   &kEPrefFile,
                                             &kXPrefFile, &kTBlockFile,   &kPResultFile, &kTeamNotesFile};
// Formatting contestants blanks these from record 1, whatever the last good number. The exception
// is `kEResultFile`, which stays whole when the number is 399.
const FileShape* const kAlwaysBlank[] = {&kETripFile,      &kEDoubFile,   &kERestFile,   &kTeamIndexFile,
                                         &kJudgeIndexFile, &kSchedBPFile, &kSchedBEFile, &kEResultFile};

TEST_F(PartialFormat, ContestantsAfterTheLastGoodNumber) {
  // Taken before the format: these files belong to kinds whose boxes stay empty, and must come out
  // byte for byte the same.
  std::string tourn = bytes(kTournFile), judges = bytes(kJudgeFile), rooms = bytes(kRoomFile),
              schools = bytes(kSchoolFile), cities = bytes(kCityFile), debaters = bytes(kDebaterIdFile);
  std::vector<std::string> captions;
  FormatAfterLastGood(t, PlanSpecialFormat({.contestant = " 35 "}),
                      [&](const std::string& c) { captions.push_back(c); });

  for (const FileShape* f : kContestantFiles) expectKept(*f, 35);
  for (const FileShape* f : kAlwaysBlank) expectBlank(*f);
  EXPECT_EQ(bytes(kTournFile), tourn);
  EXPECT_EQ(bytes(kJudgeFile), judges);
  EXPECT_EQ(bytes(kRoomFile), rooms);
  EXPECT_EQ(bytes(kSchoolFile), schools);
  EXPECT_EQ(bytes(kCityFile), cities);
  EXPECT_EQ(bytes(kDebaterIdFile), debaters);
  expectKept(kJudgeNotesFile, 400);
  expectKept(kTeamActivationFile, 400);
  EXPECT_EQ(captions, (std::vector<std::string>{"Formatting Teams . . .", "Formatting Preference Information . . .",
                                                "Formatting Prelim Record Information . . ."}));

  // The tables agree with the files.
  EXPECT_EQ(t.TeamName[35], std::string(24, 'A' + 35 % 26));
  EXPECT_EQ(Trim(t.TeamName[36]), "");
  EXPECT_EQ(t.MaxTeam, 35);
  // The first, a middle and the last judge, so a row cleared only in part is caught.
  for (int j : {1, 200, 400}) {
    EXPECT_EQ(t.TeamJudgePref(35, j), 1);
    EXPECT_EQ(t.TeamJudgePref(36, j), 0);
    EXPECT_EQ(t.TeamJudgeElimPref(400, j), 0);
    EXPECT_EQ(t.TeamJudgeBlock(36, j), 0);
    EXPECT_EQ(t.TeamTeamBlock(36, j), 0);
  }
  EXPECT_EQ(t.TeamNotes[35], filled(kTeamNotesFile, 35));
  EXPECT_EQ(t.TeamNotes[36], Spaces(240));
  EXPECT_EQ(t.ElimTeam(4, 1, 1, 1), 0);
  EXPECT_EQ(Trim(t.JudgeName[400]), std::string(16, 'A' + 400 % 26));
}

// A contestant kept whose four-person partner is formatted names none: the
// format ends the link, and record 5 is written without it (its other bytes
// as they were); a link between two contestants kept stays. Memory holds
// what the next start loads.
TEST_F(PartialFormat, AKeptContestantsLinkToAFormattedPartnerEnds) {
  // Partner 40 lies beyond the last good number 35, partner 7 within it. Each record goes both to
  // the file and through `ApplyTeamRecord`, so that memory and disk name the same partner before
  // the format.
  for (const auto& [n, partner] : {std::pair{5, 40}, std::pair{6, 7}}) {
    std::string rec = filled(kTeamFile, n);
    rec.replace(90, 3, R3(partner));
    openData(t, kTeamFile).write(n, rec);
    ApplyTeamRecord(t, n, rec);
  }
  run({.contestant = "35"});
  std::string five = filled(kTeamFile, 5), six = filled(kTeamFile, 6);
  five.replace(90, 3, "   ");
  six.replace(90, 3, "  7");
  EXPECT_EQ(record(kTeamFile, 5), five);
  EXPECT_EQ(record(kTeamFile, 6), six);
  // A second tournament loaded from the same folder shows what was stored, independently of what
  // `t` holds.
  auto fresh = makeTournament();
  SetAppFolder(*fresh, t.AppFolder);
  ASSERT_EQ(LoadDataFiles(*fresh).outcome, LoadOutcome::Loaded);
  for (const Tournament* x : {&t, fresh.get()}) {
    SCOPED_TRACE(x == &t ? "memory" : "the next start");
    EXPECT_EQ(x->PartnerTeam[5], 0);
    EXPECT_EQ(x->PartnerTeam[6], 7);
  }
}

// Schools are numbered from 401, so 420 is record 20 and the blank records begin at 21.
TEST_F(PartialFormat, SchoolsAfterTheLastGoodNumber) {
  std::string cities = bytes(kCityFile), teams = bytes(kTeamFile), debaters = bytes(kDebaterIdFile);
  run({.school = "420"});
  expectKept(kSchoolFile, 20);
  EXPECT_EQ(bytes(kCityFile), cities);
  EXPECT_EQ(bytes(kTeamFile), teams);
  EXPECT_EQ(bytes(kDebaterIdFile), debaters);
  EXPECT_EQ(Trim(t.SchoolName[21]), "");
  EXPECT_EQ(t.SchoolName[20], std::string(24, 'A' + 20 % 26));
  EXPECT_EQ(t.MaxSchool, 20);
}

TEST_F(PartialFormat, JudgesAndRoomsWithTheirNotes) {
  run({.judge = "10", .room = "5"});
  expectKept(kJudgeFile, 10);
  expectKept(kJudgeNotesFile, 10);
  expectKept(kRoomFile, 5);
  expectKept(kRoomNotesFile, 5);
  expectKept(kTeamFile, 400);
  EXPECT_EQ(t.MaxJudge, 10);
  EXPECT_EQ(t.MaxRoom, 5);
  EXPECT_EQ(t.JudgeNotes[11], Spaces(240));
}

TEST_F(PartialFormat, ZeroOrNoNumberFormatsEveryRecordAnd399Nothing) {
  for (const char* box : {"0", "abc"}) {
    SCOPED_TRACE(box);
    // The pass before left the contestant files blank; without a refill the second box would pass
    // even if it formatted nothing.
    SetUp();
    run({.contestant = box});
    for (const FileShape* f : kContestantFiles) expectBlank(*f);
    EXPECT_EQ(t.MaxTeam, 0);
  }
  SetUp();
  // No contestant record is blanked, yet the format still runs: the other files it clears whole
  // are blank afterwards.
  run({.contestant = "399"});
  for (const FileShape* f : kContestantFiles) expectKept(*f, 400);
  expectKept(kEResultFile, 64);  // formatted with the prelim results only
  for (const FileShape* f : kAlwaysBlank)
    if (f != &kEResultFile) expectBlank(*f);
  EXPECT_EQ(t.MaxTeam, 400);
}

TEST_F(PartialFormat, SetupFiles) {
  run({.setup = true});
  for (int n = 1; n <= 40; ++n) {
    // Record 11 is the one setup record that isn't blank after a format: it begins with "1".
    std::string want = n == 11 ? "1" + Spaces(39) : Spaces(40);
    EXPECT_EQ(record(kTournFile, n), want) << n;
    EXPECT_EQ(t.TournLines[n], want) << n;
  }
  expectBlank(kCityFile);
  EXPECT_EQ(t.SchoolCity[5], "");
  EXPECT_EQ(fileBytes(t.dataPath("ResultD3")), "\r\n");
  EXPECT_EQ(t.DivisionCount, 0);
  expectKept(kSchoolFile, 400);
}

// Files longer than their formatted size: each file the steps format is cut
// after its last record (an old schedule message leaves no tail to print);
// the files of the kinds left alone keep every byte.
TEST_F(PartialFormat, FormattedFilesAreCutAtTheirSize) {
  putFile(t.dataPath(kSchedBPFile.name), "Thank you for judging.  Please bring your ballot back to tab.\r\n");
  for (const FileShape* f : {&kTeamFile, &kPResultFile, &kTeamNotesFile, &kSchedBEFile, &kJudgeFile})
    putFile(t.dataPath(f->name), bytes(*f) + std::string(150, 'x'));
  // Saved with the 150 extra bytes in place, since the judges' file has to keep its tail.
  const std::string judges = bytes(kJudgeFile);
  run({.contestant = "35"});
  // The size check inside `expectKept` is what proves the tail is gone.
  for (const FileShape* f : kContestantFiles) expectKept(*f, 35);
  for (const FileShape* f : kAlwaysBlank) expectBlank(*f);
  EXPECT_EQ(bytes(kJudgeFile), judges);
}

TEST(PartialFormatBoxes, FirstRecordToFormat) {
  const struct {
    const char* box;
    int lo, hi;
    // Empty when nothing is to be formatted.
    std::optional<int> first;
  } cases[] = {
      {"35", 1, 399, 36},     {"  35  ", 1, 399, 36}, {"0", 1, 399, 1},      {"abc", 1, 399, 1},
      {"", 1, 399, {}},       {"   ", 1, 399, {}},    {"399", 1, 399, {}},   {"398", 1, 399, 399},
      {"-1", 1, 399, {}},     {"1.5", 1, 399, 2},     {"0.5", 1, 399, 2},    {"420", 401, 799, 421},
      {"400", 401, 799, 401}, {"399", 401, 799, {}},  {"799", 401, 799, {}}, {"35", 401, 799, {}},
      {"1e9", 1, 399, {}},
  };
  // Numbers from `lo` - 1 to `hi` - 1 give the next one: "398" gives 399, "399" nothing. Text
  // without a number counts as 0, but a blank box asks for no format. The fractions fit adding one
  // and rounding halves to even: 0.5 becomes 1.5 and 1.5 becomes 2.5, both giving 2.
  for (const auto& c : cases) EXPECT_EQ(FirstToReformat(c.box, c.lo, c.hi), c.first) << '"' << c.box << '"';
}

TEST_F(PartialFormat, WordFolderAndQuestion) {
  std::string teams = bytes(kTeamFile), trip = bytes(kETripFile);
  SpecialFormatPlan plan = PlanSpecialFormat({.contestant = "35"});
  // With the flag false the run is refused before the question, so no answer is set up yet.
  EXPECT_EQ(RunSpecialFormat(t, dialogs, false, plan), SpecialFormatOutcome::Stay);
  EXPECT_EQ(dialogs.lastText(), kProceedRefusal);
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);

  dialogs.yesNo = {false};
  // Yes and No both lead to the menu, so only the files tell them apart. `kETripFile` is compared
  // as well because this plan would blank it entirely.
  EXPECT_EQ(RunSpecialFormat(t, dialogs, true, plan), SpecialFormatOutcome::ToMenu);
  EXPECT_EQ(dialogs.lastText(), kSpecialFormatQuestion);
  EXPECT_EQ(bytes(kTeamFile), teams);
  EXPECT_EQ(bytes(kETripFile), trip);

  dialogs.yesNo = {true};
  EXPECT_EQ(RunSpecialFormat(t, dialogs, true, plan), SpecialFormatOutcome::ToMenu);
  expectKept(kTeamFile, 35);

  TempFolder empty;
  SetAppFolder(t, empty.path());
  EXPECT_EQ(RunSpecialFormat(t, dialogs, true, plan), SpecialFormatOutcome::ToFormatScreen);
  EXPECT_EQ(dialogs.lastText(), kNoDataFolder);
  // A missing data folder is reported, not created.
  EXPECT_FALSE(std::filesystem::exists(empty.file("KALVData")));
}

}  // namespace
}  // namespace kalv::test
