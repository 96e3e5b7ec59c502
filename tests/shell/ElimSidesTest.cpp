/*
 * Exercises AssignElimSides, which decides which team of an elimination debate takes the
 * affirmative. The fixture fills a tournament with earlier meetings and earlier elimination
 * debates; assign then passes in the pairing and the debate number and fixes the coin by seeding.
 * Results come back in the same tournament as reordered selections, a caption and a side flag.
 * Earlier state must be set before the call, and a flag stored by one call governs the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Support.h"
#include "data/ElimSides.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::test {

namespace {

// A seed whose first coin comes up `face`.
std::uint32_t seedForCoin(int face) {
  // Tries seeds upward from 1 until the first coin shows the wanted face. A face the coin cannot
  // show would keep the loop from ending; the tests here ask for 0 and 1.
  for (std::uint32_t s = 1;; ++s) {
    Rng r;
    r.seed(s);
    if (r.coin() == face) return s;
  }
}

constexpr int A = 11, B = 22;  // side-1 and side-2 teams
// Earlier elimination levels have higher numbers, so levels 4 and 5 were debated before this one.
constexpr int kLevel = 3, kDivision = 2, kDebate = 4;

struct Meeting {
  int round;
  int sideOfA;  // DebateSide of A in that round (B gets the other)
};

// One elimination debate; flag 1 means team1 was affirmative, 2 means team2 was.
struct ElimSideAt {
  int level, debate, team1, team2, flag;
};

class ElimSides : public ::testing::Test {
 protected:
  // Also called by hand whenever t is replaced, since a new tournament has neither its folder nor
  // the current level and division. Creating a folder that already exists does no harm.
  void SetUp() override {
    t->AppFolder = dir.path();
    std::filesystem::create_directories(dir.file("KALVData"));
    t->TournLines[8] = "012N";
    t->CurrentElimRound = kLevel;
    t->CurrentDivision = kDivision;
  }

  // Opponent and side are stored per team, so both entries are written. Side 1 for A gives B side
  // 2 and the reverse; a 0 goes to both and stands for a meeting without a recorded side.
  void meet(const Meeting& m) {
    t->Opponent(A, m.round) = B;
    t->Opponent(B, m.round) = A;
    t->DebateSide(A, m.round) = static_cast<Int>(m.sideOfA);
    t->DebateSide(B, m.round) = static_cast<Int>(m.sideOfA == 1 ? 2 : m.sideOfA == 2 ? 1 : m.sideOfA);
  }
  void earlierElim(const ElimSideAt& e) {
    t->ElimTeam(e.level, kDivision, e.debate, 1) = static_cast<Int>(e.team1);
    t->ElimTeam(e.level, kDivision, e.debate, 2) = static_cast<Int>(e.team2);
    t->ElimSideFlag(e.level, kDivision, e.debate) = static_cast<Int>(e.flag);
  }
  // Reseeds on every call, so the first coin drawn has the given face however many calls came
  // before. The default debate text matches kDebate, the entry that flag() reads.
  void assign(int side1, int side2, int coin, const char* debate = " 4") {
    t->SelectedAff = static_cast<Int>(side1);
    t->SelectedNeg = static_cast<Int>(side2);
    t->ScratchTexts[10] = debate;
    t->rng.seed(seedForCoin(coin));
    AssignElimSides(*t);
  }
  Int& flag() { return t->ElimSideFlag(kLevel, kDivision, kDebate); }

  // The side flag of the debate as stored in the elimination file.
  int savedFlag() {
    ElimPlace place = ElimPlaceOf(kLevel, kDebate);
    std::string rec = openData(*t, *place.file).read(place.record);
    auto fresh = makeTournament();
    // A record holds the divisions' segments end to end, so division 2 starts at (2 - 1) *
    // segmentLength. Loading into a new tournament makes the result come from the file and not
    // from t.
    ApplyElimSegment(*fresh, kLevel, kDivision, kDebate,
                     rec.substr(static_cast<std::size_t>((kDivision - 1) * place.segmentLength),
                                static_cast<std::size_t>(place.segmentLength)));
    return fresh->ElimSideFlag(kLevel, kDivision, kDebate);
  }

  // Declared before t, so the folder outlives the tournament that points at it.
  test::TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
};

// Column 1 of line17 picks the rule, and a '1' in column 2 lets the computer flip when the rule
// gives no answer. In the first row A was affirmative in round 2, so B is now: the flag goes from
// 0 to 2 and the selections become B, A, although coin 1 would have favoured A.
TEST_F(ElimSides, DecisionsByRule) {
  struct Case {
    const char* name;
    const char* line17;
    char format;
    std::vector<Meeting> meetings;
    std::vector<ElimSideAt> earlier;
    int coin;
    // 0 is undecided; a stored 1 or 2 wins over both meetings and coin.
    int flagBefore;
    // expected
    const char* caption;
    int flagAfter;
    int first, second;
  } cases[] = {
      {"met, A aff then", "000", 'N', {{2, 1}}, {}, 1, 0, " (Aff)", 2, B, A},
      {"met, A aff then, format 6", "000", '6', {{2, 1}}, {}, 1, 0, " (Gov)", 2, B, A},
      {"met, A aff then, format K", "000", 'K', {{2, 1}}, {}, 1, 0, " (Gov)", 2, B, A},
      {"met, A neg then", "000", 'N', {{2, 2}}, {}, 0, 0, " (Aff)", 1, A, B},
      {"met twice: earliest counts", "000", 'N', {{2, 1}, {5, 2}}, {}, 0, 0, " (Aff)", 2, B, A},
      {"met in round 9", "000", 'N', {{9, 2}}, {}, 0, 0, " (Aff)", 1, A, B},
      {"meeting without a side is no meeting", "000", 'N', {{3, 0}}, {}, 0, 0, " (Flip)", 0, A, B},
      {"never met: teams flip", "000", 'N', {}, {}, 0, 0, " (Flip)", 0, A, B},
      {"never met, computer flips heads", "010", 'N', {}, {}, 1, 0, " (Aff)", 1, A, B},
      {"never met, computer flips tails", "010", 'N', {}, {}, 0, 0, " (Aff)", 2, B, A},
      {"blank rule is the traditional rule", "   ", 'N', {}, {}, 0, 0, " (Flip)", 0, A, B},
      {"unknown rule is the traditional rule", "9", 'N', {{4, 1}}, {}, 0, 0, " (Aff)", 2, B, A},
      {"rule 2 met in round 3", "200", 'N', {{3, 2}}, {}, 0, 0, " (Aff)", 1, A, B},
      {"rule 2 ignores round 9", "200", 'N', {{9, 1}}, {}, 1, 0, " (Aff)", 1, A, B},
      {"rule 2 flips without column 2", "200", 'N', {}, {}, 0, 0, " (Aff)", 2, B, A},
      {"stored 1 keeps its order", "000", 'N', {}, {}, 0, 1, " (Flip)", 1, A, B},
      {"stored 2 keeps its order", "010", 'N', {}, {}, 1, 2, " (Aff)", 2, B, A},
      {"stored 1 over a meeting", "000", 'N', {{2, 1}}, {}, 0, 1, " (Aff)", 1, A, B},
      // side equalization
      {"equalization: met reverses", "100", 'N', {{6, 1}}, {}, 1, 0, " (Aff)", 2, B, A},
      {"equalization: A had more aff sides",
       "100",
       'N',
       {},
       {{4, 1, A, 31, 1}, {5, 3, 32, A, 2}, {4, 2, B, 33, 1}},
       1,
       0,
       " (Aff)",
       2,
       B,
       A},
      {"equalization: B had more aff sides", "100", 'N', {}, {{4, 2, 33, B, 2}}, 0, 0, " (Aff)", 1, A, B},
      {"equalization: negative sides do not count",
       "100",
       'N',
       {},
       {{4, 1, A, 31, 2}, {4, 2, 33, B, 1}},
       0,
       0,
       " (Flip)",
       0,
       A,
       B},
      {"equalization: later levels do not count",
       "100",
       'N',
       {},
       {{2, 1, A, 31, 1}, {3, 1, A, 31, 1}},
       0,
       0,
       " (Flip)",
       0,
       A,
       B},
      {"equalization: even, teams flip",
       "100",
       'N',
       {},
       {{4, 1, A, 31, 1}, {4, 2, B, 33, 1}},
       1,
       0,
       " (Flip)",
       0,
       A,
       B},
      {"equalization: even, computer flips",
       "110",
       'N',
       {},
       {{4, 1, A, 31, 1}, {4, 2, B, 33, 1}},
       0,
       0,
       " (Aff)",
       2,
       B,
       A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tournament for each row keeps the previous row's meetings, debates and flags out.
    t = makeTournament();
    SetUp();
    t->TournLines[17] = c.line17;
    // The fourth character selects the wording: 6 and K give "(Gov)" where N gives "(Aff)".
    t->TournLines[8][3] = c.format;
    for (const Meeting& m : c.meetings) meet(m);
    for (const ElimSideAt& e : c.earlier) earlierElim(e);
    flag() = static_cast<Int>(c.flagBefore);
    assign(A, B, c.coin);
    EXPECT_EQ(t->ScratchTexts[9], c.caption);
    EXPECT_EQ(flag(), c.flagAfter);
    EXPECT_EQ(t->SelectedAff, c.first);
    EXPECT_EQ(t->SelectedNeg, c.second);
  }
}

TEST_F(ElimSides, PartialRoundsCountUnlessColumn3SaysNot) {
  // Double octafinals (level 5) were partial: 2 of 16 debates held; A was
  // affirmative there. Octafinals (level 4) were full; B was affirmative.
  earlierElim({5, 1, A, 31, 1});
  earlierElim({5, 2, 32, 33, 1});
  // Fills all eight debates with teams 41 to 48 against 51 to 58. The next line then replaces
  // debate 1, which puts B on the affirmative and keeps the round full.
  for (int d = 1; d <= 8; ++d) earlierElim({4, d, 40 + d, 50 + d, 2});
  earlierElim({4, 1, B, 34, 1});
  EXPECT_EQ(ElimAffirmativeSides(*t, A, kDivision, kLevel, false), 1);
  EXPECT_EQ(ElimAffirmativeSides(*t, A, kDivision, kLevel, true), 0);
  EXPECT_EQ(ElimAffirmativeSides(*t, B, kDivision, kLevel, true), 1);

  t->TournLines[17] = "100";  // partial rounds count: one each, a flip
  assign(A, B, 0);
  EXPECT_EQ(t->ScratchTexts[9], " (Flip)");
  // The next call depends on this 0: a stored side would be kept and column 3 would have no
  // effect.
  EXPECT_EQ(flag(), 0);

  t->TournLines[17] = "101";  // not counted: B had more, A takes the affirmative
  assign(A, B, 0);
  EXPECT_EQ(t->ScratchTexts[9], " (Aff)");
  EXPECT_EQ(flag(), 1);
  EXPECT_EQ(t->SelectedAff, A);
}

// The team that is present ends up in SelectedAff. Column 2 allows a computer flip here, yet the
// flag keeps its earlier value, so no coin result is stored for a debate that is not held.
TEST_F(ElimSides, DebatesWithAMissingTeam) {
  struct Case {
    const char* name;
    int side1, side2, flagBefore;
    const char* caption;
    int first, second;
  } cases[] = {
      {"side 1 empty", 0, B, 0, " Advances Without Debating", B, B},
      {"side 2 empty", A, 0, 0, " Advances Without Debating", A, 0},
      {"both empty", 0, 0, 0, "", 0, 0},
      // A stored 2 never leaves the affirmative empty.
      {"side 2 empty, stored 2", A, 0, 2, " Advances Without Debating", A, 0},
      {"side 1 empty, stored 2", 0, B, 2, " Advances Without Debating", B, B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t->TournLines[17] = "010";
    flag() = static_cast<Int>(c.flagBefore);
    assign(c.side1, c.side2, 1);
    EXPECT_EQ(t->ScratchTexts[9], c.caption);
    EXPECT_EQ(flag(), c.flagBefore);
    EXPECT_EQ(t->SelectedAff, c.first);
    EXPECT_EQ(t->SelectedNeg, c.second);
  }
}

TEST_F(ElimSides, CoinDecisionIsSavedWithTheDebate) {
  t->TournLines[17] = "010";
  t->ScratchTexts[4] = "Elimination Schedule";  // the printout's page title survives
  t->ScratchTexts[1] = "kept";
  // Differs from debate 4, which is being assigned, so a save that moved the current debate would
  // show.
  t->CurrentElimDebate = 9;
  assign(A, B, 0);
  EXPECT_EQ(flag(), 2);
  EXPECT_EQ(savedFlag(), 2);
  EXPECT_EQ(t->ScratchTexts[4], "Elimination Schedule");
  EXPECT_EQ(t->ScratchTexts[1], "kept");
  EXPECT_EQ(t->CurrentElimDebate, 9);

  // After a restart the debate loads with its flag; the other face of the
  // coin no longer changes the sides.
  auto restarted = makeTournament();
  // The old tournament stays alive in restarted, while the folder still holds the file that
  // savedFlag reads.
  std::swap(t, restarted);
  SetUp();
  flag() = static_cast<Int>(savedFlag());
  // Coin 1 would put A first if the debate were undecided; the loaded 2 keeps B there.
  assign(A, B, 1);
  EXPECT_EQ(t->SelectedAff, B);
  EXPECT_EQ(t->SelectedNeg, A);
}

TEST_F(ElimSides, AFlipLeftToTheTeamsSavesNothing) {
  t->TournLines[17] = "000";
  assign(A, B, 1);
  EXPECT_EQ(flag(), 0);
  // The folder is new for this test, so the file could exist only if the call had written it.
  EXPECT_FALSE(fileExists(t->dataPath("EREST.DAT")));
}

TEST_F(ElimSides, DebateNumberOutsideTheTablesStoresNothing) {
  t->TournLines[17] = "010";
  // Nothing is stored, so each pass starts undecided and coin 0 gives B the affirmative again.
  for (const char* number : {"0", "33", "", "-2"}) {
    SCOPED_TRACE(number);
    assign(A, B, 0, number);
    EXPECT_EQ(t->SelectedAff, B);  // the coin's order is still printed
    EXPECT_EQ(t->ScratchTexts[9], " (Aff)");
  }
  for (int d = 0; d <= kMaxElimDebate; ++d) EXPECT_EQ(t->ElimSideFlag(kLevel, kDivision, d), 0);
}

// Both teams are empty, yet one coin is still used, so later random draws do not depend on how a
// debate was decided. assign is avoided because it would reseed the generator.
TEST_F(ElimSides, OneCoinIsDrawnOnEveryCall) {
  t->rng.seed(77);
  t->SelectedAff = 0;
  t->SelectedNeg = 0;
  AssignElimSides(*t);
  Rng reference;
  reference.seed(77);
  reference.coin();
  EXPECT_EQ(t->rng.next(), reference.next());
}

}  // namespace
}  // namespace kalv::test
