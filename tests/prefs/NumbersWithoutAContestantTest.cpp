// A number without a contestant holds no preference nor block, in memory as
// in the files: whatever wrote there, the sheets typed for it, a block
// stored for it or a row an older file left, memory is what the next start
// loads, before a contestant is entered under the number and after, and the
// contestant entered begins without any.

#include <functional>
#include <vector>

#include "ContestantEntry.h"
#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "elims/EPrefImport.h"
#include "elims/EPrefSheets.h"
#include "entry/Blocks.h"
#include "entry/EntrantCleanup.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

constexpr int kLate = 14;  // a number no contestant had yet
constexpr int kJudges = 14;

struct NumbersWithoutAContestant : PrefsFixture {
  // Format "K", contestants 1-13 and judges 1-14, as the start loads them.
  void SetUp() override {
    PrefsFixture::SetUp();
    restart();
    setFormat('K', 1, 1);
    for (int n = 1; n < kLate; ++n) addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n));
    addJudges(kJudges);
  }
  // The program started again on the folder.
  void restart() {
    ResetDataTables(t);
    SetAppFolder(t, folder.path());
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
  }
  // What memory holds of the number in the preference and block tables: its
  // rows and its column of the contestants' blocks.
  std::string heldFor(const Tournament& x, int n) const {
    std::string held;
    for (int j = 1; j <= kMaxEntity; ++j) {
      if (x.TeamJudgePref(n, j)) held += " prelim preference of judge " + std::to_string(j) + ";";
      if (x.TeamJudgeElimPref(n, j)) held += " elimination preference of judge " + std::to_string(j) + ";";
      if (x.TeamJudgeBlock(n, j)) held += " block of judge " + std::to_string(j) + ";";
      if (x.TeamTeamBlock(n, j)) held += " block against contestant " + std::to_string(j) + ";";
      if (x.TeamTeamBlock(j, n)) held += " block of contestant " + std::to_string(j) + ";";
    }
    return held;
  }
  // The sheet of `team` shown on a preference sheet screen.
  template <typename Sheet>
  void show(Sheet& e, int team) {
    e.search = std::to_string(team);
    e.searchForTeam();
  }
  // A file of `bytes` taken on the number's sheet (`import`: the screen's button).
  template <typename Sheet>
  void importOnTheNumber(Sheet& e, const std::string& bytes, void (*import)(Sheet&, DialogService&)) {
    e.activated();
    show(e, kLate);
    const std::string path = folder.path() + "/sheet.txt";
    writeFileBytes(path, bytes);
    dialogs.files.push_back(path);
    import(e, dialogs);
    e.leave();
  }
  // Team 1's sheet rated (`rate`: the first row's box left), the copy of it
  // asked on team 2's sheet and its OK clicked on the number's, the box typed
  // again.
  template <typename Sheet, typename Rate>
  void copyOntoTheNumber(Sheet& e, Rate rate) {
    e.activated();
    show(e, 1);
    e.rateText[0] = "3";
    rate();
    show(e, 2);
    e.copyNum = "1";
    e.copy();
    show(e, kLate);
    e.copyNum = "1";
    e.confirmCopy();
    e.leave();
  }
  // Memory against the next start, the number's files' records and what
  // memory holds for it.
  void expectNothingHeld(const char* when, int n = kLate) {
    SCOPED_TRACE(when);
    const auto fresh = reload();
    EXPECT_EQ(DifferingTables(t, *fresh), "");
    EXPECT_EQ(heldFor(t, n), "");
    for (const FileShape* f : {&kPPrefFile, &kEPrefFile, &kXPrefFile, &kTBlockFile})
      EXPECT_EQ(record(*f, n), Spaces(400)) << f->name;
  }
};

// The files hold a row, or a column of the contestants' blocks, for a
// number no contestant had (memory, loaded up to the highest contestant,
// holds none of it); a contestant entered under the number begins without
// it, and memory is what the next start loads.
TEST_F(NumbersWithoutAContestant, ARowTheFilesHoldIsNoLateEntrysPreference) {
  struct Leftover {
    const char* what;
    std::function<void(NumbersWithoutAContestant&)> write;
  };
  const Leftover leftovers[] = {
      {"PPref.DAT",
       [](NumbersWithoutAContestant& x) { x.putRecord(kPPrefFile, kLate, Left(std::string(kJudges, '5'), 400)); }},
      {"EPref.DAT", [](NumbersWithoutAContestant& x) { x.putRecord(kEPrefFile, kLate, Left("12S", 400)); }},
      {"XPref.DAT", [](NumbersWithoutAContestant& x) { x.putRecord(kXPrefFile, kLate, Left("X X", 400)); }},
      {"TBlock.DAT's row", [](NumbersWithoutAContestant& x) { x.putRecord(kTBlockFile, kLate, Left("  X", 400)); }},
      {"TBlock.DAT's column",
       [](NumbersWithoutAContestant& x) { x.putRecord(kTBlockFile, 3, Left(std::string(kLate - 1, ' ') + "X", 400)); }},
  };
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    SetUp();
    leftover.write(*this);
    restart();
    EXPECT_EQ(heldFor(t, kLate), "");
    EnterContestant(t, dialogs, kLate, "Late Entry");
    ASSERT_EQ(Trim(t.TeamName[kLate]), "Late Entry");
    expectNothingHeld("the late entry saved");
    EXPECT_EQ(record(kTBlockFile, 3), Spaces(400));
  }
}

// Every way of writing a preference or a block for a number without a
// contestant: what it leaves is what the next start loads, and a contestant
// entered under the number later begins without any.
TEST_F(NumbersWithoutAContestant, NothingWrittenForTheNumberOutlivesTheAction) {
  struct Route {
    const char* what;
    std::function<void(NumbersWithoutAContestant&)> write;
  };
  const Route routes[] = {
      {"the 1-6 sheet",
       [](NumbersWithoutAContestant& x) {
         PrefSheetEditor e(x.t, PrefScale::Six);
         e.activated();
         e.search = std::to_string(kLate);
         e.searchForTeam();
         e.rateText[0] = "5";
         e.rateKeyReleased(0);
         e.rateDoubleClicked(1);
         e.leave();
       }},
      {"the 1-9 sheet",
       [](NumbersWithoutAContestant& x) {
         PrefSheetEditor e(x.t, PrefScale::Nine);
         e.activated();
         e.search = std::to_string(kLate);
         e.searchForTeam();
         e.rateText[0] = "5";
         e.rateKeyReleased(0);
         e.equalize();
         e.leave();
       }},
      {"the elimination sheet",
       [](NumbersWithoutAContestant& x) {
         EPrefEditor e(x.t, EPrefScale::SixRating);
         e.activated();
         e.search = std::to_string(kLate);
         e.searchForTeam();
         e.rateText[0] = "5";
         e.keyReleasedInRow(0, 0);
         e.rateDoubleClicked(1);
         e.leave();
       }},
      {"an e-mail sheet sent for the number",
       [](NumbersWithoutAContestant& x) {
         PrefSheetEditor e(x.t, PrefScale::Six);
         x.dialogs.messagesAllowed = 1;
         x.importOnTheNumber(e, "%  2 [ 1 ] Judge\r\n%  3 [ 4 ] Judge\r\nZZZ\r\n", UploadEmailSheet);
       }},
      {"a returned sheet imported on the number's sheet",
       [](NumbersWithoutAContestant& x) {
         PrefSheetEditor e(x.t, PrefScale::Six);
         x.importOnTheNumber(e, "  1 2/Judge\r\n  3  /Judge\r\nZZZ\r\n", ImportPrefTextFile);
       }},
      {"elimination ratings imported on the number's sheet",
       [](NumbersWithoutAContestant& x) {
         EPrefEditor e(x.t, EPrefScale::SixRating);
         x.importOnTheNumber(e, "001 2\r\n003 1\r\nZZZ\r\n", ImportElimRatings);
       }},
      {"a sheet copied onto the number after the question",
       [](NumbersWithoutAContestant& x) {
         PrefSheetEditor e(x.t, PrefScale::Six);
         x.copyOntoTheNumber(e, [&] { e.rateKeyReleased(0); });
       }},
      {"an elimination sheet copied onto the number after the question",
       [](NumbersWithoutAContestant& x) {
         EPrefEditor e(x.t, EPrefScale::SixRating);
         x.copyOntoTheNumber(e, [&] { e.keyReleasedInRow(0, 0); });
       }},
      {"a judge's block",
       [](NumbersWithoutAContestant& x) {
         // A free number typed after a contestant leaves Store as it was.
         JudgeBlocksEditor e(x.t);
         e.activated();
         e.searchA = "1";
         e.judgeSearch();
         e.searchB = "3";
         e.teamBlockSearch();
         e.searchB = std::to_string(kLate);
         e.teamBlockSearch();
         e.store();
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    SetUp();
    dialogs.files.clear();
    dialogs.yesNo.clear();
    dialogs.messagesAllowed = 0;
    route.write(*this);
    expectNothingHeld("after the action");
    restart();
    EnterContestant(t, dialogs, kLate, "Late Entry");
    expectNothingHeld("the late entry saved");
  }
}

// An older file keeps the records of a contestant deleted from a number
// below the highest contestant (its rows and its column of the contestants'
// blocks, left by the deletion): the start loads none of it, a save that has
// nothing to do with the number finds none, and a contestant entered under
// the number begins without it, its records and the contestants' blocks
// written blank.
TEST_F(NumbersWithoutAContestant, WhatAnOlderFileKeepsForADeletedNumberIsNotLoaded) {
  constexpr int kDeleted = 7;
  putRecord(kTeamFile, kDeleted, ClearedTeamRecord());
  putRecord(kPPrefFile, kDeleted, Left(std::string(kJudges, '5'), 400));
  putRecord(kEPrefFile, kDeleted, Left("12S", 400));
  putRecord(kXPrefFile, kDeleted, Left("X X", 400));
  putRecord(kTBlockFile, kDeleted, Left("  X", 400));
  putRecord(kTBlockFile, 3, Left(std::string(kDeleted - 1, ' ') + "X", 400));
  restart();
  ASSERT_TRUE(Trim(t.TeamName[kDeleted]).empty());
  ASSERT_GT(t.MaxTeam, kDeleted);
  EXPECT_EQ(heldFor(t, kDeleted), "");
  EnterContestant(t, dialogs, 3, "Team 3 Renamed");
  EXPECT_EQ(heldFor(t, kDeleted), "");
  EXPECT_EQ(DifferingTables(t, *reload()), "");
  EnterContestant(t, dialogs, kDeleted, "Late Entry");
  ASSERT_EQ(Trim(t.TeamName[kDeleted]), "Late Entry");
  expectNothingHeld("the late entry saved", kDeleted);
  EXPECT_EQ(record(kTBlockFile, 3), Spaces(400));
}

// A save that blanks a contestant's record and leaves the rest to the end of
// the save: the number's rows and its column of the contestants' blocks
// go, in memory and in its records (the other contestants' block records
// where the next start reads the column), whether it is the highest
// contestant, one below it, or one of many the save ends at once.
TEST_F(NumbersWithoutAContestant, TheSaveThatEndsAContestantTakesItsPreferencesAndBlocks) {
  struct Case {
    const char* what;
    std::vector<int> ended;
  };
  const Case cases[] = {
      {"one below the highest", {5}},
      {"the highest", {13}},
      {"ten at once", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  constexpr int kBlocker = 12;  // blocks 5 and 13
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int n : {5, 13}) {
      putRecord(kPPrefFile, n, Left(std::string(kJudges, '5'), 400));
      putRecord(kEPrefFile, n, Left("12S", 400));
      putRecord(kXPrefFile, n, Left("X X", 400));
      putRecord(kTBlockFile, n, Left(" X", 400));
    }
    putRecord(kTBlockFile, kBlocker, Left("    X       X", 400));
    restart();
    ASSERT_NE(heldFor(t, 5), "");
    ASSERT_NE(heldFor(t, 13), "");
    {
      SaveOperation save(t);
      for (int n : c.ended) {
        BlankTeamFields(t, n);
        openData(t, kTeamFile).write(n, ClearedTeamRecord());
      }
      save.commit();
    }
    for (int n : c.ended) {
      SCOPED_TRACE(n);
      EXPECT_EQ(heldFor(t, n), "");
      if (n != 5 && n != 13) continue;
      for (const FileShape* f : {&kPPrefFile, &kEPrefFile, &kXPrefFile, &kTBlockFile})
        EXPECT_EQ(record(*f, n), Spaces(400)) << f->name;
      if (n < t.MaxTeam) EXPECT_EQ(Col(record(kTBlockFile, kBlocker), n), ' ');
    }
    EXPECT_EQ(DifferingTables(t, *reload()), "");
  }
}

}  // namespace
}  // namespace kalv::test
