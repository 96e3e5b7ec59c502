// The bracket model: seeds, places, boxes, advancement and the tally.

#include <functional>
#include <numeric>

#include "ElimFixture.h"
#include "data/Records.h"
#include "elims/BracketEditor.h"
#include "elims/BracketPrint.h"
#include "elims/ElimEntry.h"
#include "elims/ElimPanelEngine.h"
#include "elims/ElimPrintouts.h"

namespace kalv::elims {

namespace {

struct Bracket : test::ElimFixture {};

// A number typed key by key into a box of quarterfinal 1 (seat 1, or the
// room box), over what the place held (judge 30, room 7, or nothing), then
// decided as the box is left unless a key made it whole. No key stores a
// thing: the place holds what it held until the decision, which stores the
// whole number, or leaves the place as it was (a refused judge, a number
// outside 0-400: not its 41 of 418).
TEST_F(Bracket, ANumberTypedKeyByKeyIsStoredOnlyWhenDecided) {
  using Step = ElimNumberTyping::Step;
  constexpr int kRoom = kElimRoomBox;
  for (int d = 1; d <= 4; ++d) pair(3, d, d, 9 - d);
  t.ElimJudge(3, 1, 2, 1) = 12;
  t.ElimJudge(3, 1, 3, 1) = 13;
  t.ElimVote(3, 1, 3, 1) = 1;  // quarterfinal 3's ballot is entered
  t.ElimJudge(3, 1, 4, 1) = 14;
  t.ElimFlight(3, 1, 1) = 1;
  t.ElimFlight(3, 1, 4) = 2;  // quarterfinal 4 is heard in the other flight
  t.ElimJudge(3, 1, 1, 2) = 15;
  struct Key {
    const char* text;  // the box's text after the key
    bool enter = false;
  };
  struct Case {
    const char* what;
    int box, before;
    std::vector<Key> keys;
    Step decided;  // the last key's verdict when it decides, else the decision's
    int holds;     // the place after the decision
    std::vector<int> left = {};
    bool said = false;  // a message says why
  } cases[] = {
      {"a free judge", 1, 30, {{"2"}}, Step::Stored, 2},
      {"a free judge in an empty seat", 1, 0, {{"2"}}, Step::Stored, 2},
      {"a judge of another debate held at once", 1, 30, {{"1"}, {"12"}}, Step::Moved, 12, {2}},
      {"the same, with Enter", 1, 30, {{"1"}, {"12"}, {"12", true}}, Step::Moved, 12, {2}},
      {"a judge of an entered debate", 1, 30, {{"1"}, {"13"}}, Step::Refused, 30, {}, true},
      {"a judge of an entered debate, into an empty seat", 1, 0, {{"1"}, {"13"}}, Step::Refused, 0, {}, true},
      {"a judge of the other flight", 1, 30, {{"1"}, {"14"}}, Step::Stored, 14},
      {"the judge of seat 2", 1, 30, {{"1"}, {"15"}}, Step::Refused, 30, {}, true},
      {"three digits are whole", 1, 30, {{"1"}, {"10"}, {"100"}}, Step::Stored, 100},
      {"a number typed on past 400", 1, 30, {{"4"}, {"41"}, {"418"}}, Step::Refused, 30},
      {"the same, in an empty seat", 1, 0, {{"4"}, {"41"}, {"418"}}, Step::Refused, 0},
      {"the same, then Enter in the blanked box", 1, 30, {{"4"}, {"41"}, {"418"}, {"", true}}, Step::Refused, 30},
      {"the same, then typed on", 1, 30, {{"4"}, {"41"}, {"418"}, {"7"}}, Step::Stored, 7},
      {"a number below 0", 1, 30, {{"-"}, {"-5"}}, Step::Refused, 30},
      {"the box emptied", 1, 30, {{""}}, Step::Stored, 0},
      {"a room", kRoom, 7, {{"4"}, {"41"}}, Step::Stored, 41},
      {"a room typed on past 400", kRoom, 7, {{"4"}, {"41"}, {"418"}}, Step::Refused, 7},
      {"a room of three digits", kRoom, 0, {{"1"}, {"12"}, {"123"}}, Step::Stored, 123},
  };
  auto place = [&](int box) -> Int& { return box == kRoom ? t.ElimRoom(3, 1, 1) : t.ElimJudge(3, 1, 1, box); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.ElimJudge(3, 1, 2, 1) = 12;
    t.ElimJudge(3, 1, 1, 1) = 30;
    t.ElimRoom(3, 1, 1) = 7;
    place(c.box) = static_cast<Int>(c.before);
    ElimNumberTyping typing;
    ElimNumberTyping::Verdict v;
    for (const Key& k : c.keys) {
      v = typing.key(t, 3, 1, 1, c.box, k.text, k.enter);
      StoreTypedElimNumber(t, v);  // what the screen stores at the key
      if (typing.box() != 0) {
        EXPECT_TRUE(v.step == Step::Waiting || v.step == Step::Blanked) << k.text;
        const std::string text = k.text;
        EXPECT_EQ(v.step == Step::Blanked, text == "418" || text == "-5") << text;
        EXPECT_EQ(place(c.box), c.before) << k.text;
        EXPECT_EQ(t.ElimJudge(3, 1, 2, 1), 12) << k.text;
      }
    }
    if (typing.box() != 0) {
      ASSERT_EQ(typing.box(), c.box);
      v = typing.decide(t, v.step == Step::Blanked ? "" : c.keys.back().text);
      StoreTypedElimNumber(t, v);
    }
    EXPECT_EQ(typing.box(), 0);
    EXPECT_EQ(v.step, c.decided);
    EXPECT_EQ(place(c.box), c.holds);
    EXPECT_EQ(v.left, c.left);
    EXPECT_EQ(!v.message.empty(), c.said) << v.message;
    EXPECT_EQ(t.ElimJudge(3, 1, 2, 1), c.left.empty() ? 12 : 0);
  }
  EXPECT_EQ(ElimNumberTyping().decide(t, "5").step, Step::Nothing);
}

TEST_F(Bracket, SeedsPlacesAndBoxes) {
  struct Case {
    int level, seed;
    ElimSlot slot;
    int box;
  } cases[] = {
      {4, 1, {1, 1}, 0},    {4, 16, {1, 2}, 31},  {4, 9, {8, 2}, 24},   {4, 8, {8, 1}, 7},
      {2, 3, {2, 2}, 30},   {2, 4, {1, 2}, 31},   {1, 2, {1, 2}, 31},   {6, 17, {17, 1}, 32},
      {6, 48, {17, 2}, 63}, {6, 32, {32, 1}, 47}, {6, 33, {32, 2}, 48}, {6, 64, {1, 2}, 31},
      {6, 49, {16, 2}, 16}, {5, 17, {16, 2}, 16}, {3, 9, {}, -1},       {0, 1, {}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SlotOfSeed(c.level, c.seed), c.slot) << c.level << " " << c.seed;
    EXPECT_EQ(SeedBox(c.level, c.seed), c.box) << c.level << " " << c.seed;
    if (c.box >= 0) EXPECT_EQ(SeedOfBox(c.level, c.box), c.seed);
  }
  EXPECT_EQ(SeedOfBox(4, 40), 0);  // the right pair of columns holds no octafinal
}

TEST_F(Bracket, LevelsLettersBlocksAndNextPlaces) {
  firstLevels("OTQ ");
  EXPECT_EQ(FirstElimLevel(t, 1), 4);
  EXPECT_EQ(FirstElimLevel(t, 2), 6);
  EXPECT_EQ(FirstElimLevel(t, 4), 0);
  EXPECT_EQ(ElimDebateCount(4), 8);
  EXPECT_EQ(ElimDebateCount(7), 0);
  EXPECT_EQ(ElimStoredSeats(6), 3);
  EXPECT_EQ(ElimStoredSeats(5), 5);
  EXPECT_EQ(ElimStoredSeats(1), 11);
  // Quarterfinal 2 is the winners of octafinals 2 and 7; semifinal 1 of
  // quarterfinals 1 and 4.
  EXPECT_EQ(NextLevelSlot(4, 2), (ElimSlot{2, 1}));
  EXPECT_EQ(NextLevelSlot(4, 7), (ElimSlot{2, 2}));
  EXPECT_EQ(NextLevelSlot(3, 4), (ElimSlot{1, 2}));
  EXPECT_EQ(NextLevelSlot(6, 17), (ElimSlot{16, 2}));
  EXPECT_EQ(NextLevelSlot(1, 1), ElimSlot{});
  // Time blocks: division 2's quarterfinals in block 3; a level the line
  // does not name is in block 1.
  StoreTournLine(t, 14, "OQSF  DOQSF ");
  EXPECT_EQ(ElimBlockOfLevel(t, 1, 3), 2);
  EXPECT_EQ(ElimBlockOfLevel(t, 2, 3), 3);
  EXPECT_EQ(ElimBlockOfLevel(t, 2, 6), 1);
}

// Every bracket size from 2 to 64 teams, run to the final with split panels
// of 3, 5 and 7 judges in which the better seed always wins. By the bracket
// rules the better seed then meets seed 2D + 1 - i in debate i of every level
// (a missing seed gives its opponent a bye) and team 1 wins the final.
TEST_F(Bracket, EverySizeRunsToTheFinal) {
  for (int i = 1; i <= 64; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  for (int n = 2; n <= 64; ++n) {
    for (int l = 1; l <= 6; ++l)
      for (int d = 1; d <= 32; ++d) {
        pair(l, d, 0, 0);
        t.ElimAdvance(l, 1, d) = 0;
        for (int s = 1; s <= 11; ++s) t.ElimVote(l, 1, d, s) = t.ElimJudge(l, 1, d, s) = 0;
      }
    int first = 1;
    while ((2 << (first - 1)) < n) ++first;
    const int teams = 2 * ElimDebateCount(first);
    for (int k = 1; k <= n; ++k) {
      const ElimSlot s = SlotOfSeed(first, k);
      t.ElimTeam(first, 1, s.debate, s.side) = static_cast<Int>(k);
    }
    for (int l = first; l >= 1; --l) {
      const int d = ElimDebateCount(l);
      for (int i = 1; i <= d; ++i) {
        const int worse = 2 * d + 1 - i;
        ASSERT_EQ(teamsOf(l, i), std::make_pair(i, worse <= n ? worse : 0))
            << n << " teams, level " << l << " debate " << i;
        if (worse > n) continue;  // a bye
        const int judges = 3 + 2 * (i % 3);
        std::vector<int> votes;
        for (int j = 0; j < judges; ++j) votes.push_back(j < judges / 2 ? 2 : 1);  // 2-1, 3-2, 4-3
        panel(l, i, votes);
      }
      AdvanceElimLevel(t, l, 1);
    }
    EXPECT_EQ(teamsOf(1, 1), std::make_pair(1, 2)) << n;
    EXPECT_EQ(CountElimVotes(t, 1, 1, 1).winnerSide, 1);
    EXPECT_EQ(teams, 2 * ElimDebateCount(first));
  }
}

TEST_F(Bracket, SplitDecisionsForTheSecondSide) {
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  struct Case {
    std::vector<int> votes;
    int advancing;
    std::string score;
  } cases[] = {
      {{2, 2, 1}, 6, "2-1"},       {{2, 1, 2, 1, 2}, 6, "3-2"},        {{1, 2, 2, 1, 2, 1, 2}, 6, "4-3"},
      {{1, 1, 2, 2, 1}, 3, "3-2"}, {{1, 2, 0, 0, 0, 0, 0}, -1, "1-1"},  // a tie places nobody
  };
  for (const Case& c : cases) {
    pair(3, 3, 3, 6);
    pair(2, 2, 0, 0);
    for (int s = 1; s <= 11; ++s) t.ElimVote(3, 1, 3, s) = t.ElimJudge(3, 1, 3, s) = 0;
    panel(3, 3, c.votes);
    AdvanceElimLevel(t, 3, 1);
    // Quarterfinal 3 feeds semifinal 2 on side 2.
    EXPECT_EQ(t.ElimTeam(2, 1, 2, 2), c.advancing < 0 ? 0 : c.advancing) << c.score;
    EXPECT_EQ(ElimScoreText(CountElimVotes(t, 3, 1, 3)), c.score);
  }
  EXPECT_EQ(ElimDecisionText(t, 3, 1, 3), "1-1");
  panel(3, 3, {2, 2, 1});
  EXPECT_EQ(ElimDecisionText(t, 3, 1, 3), "2-1 for Team 6");
}

TEST_F(Bracket, TallyRules) {
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i));
  t.TeamSchool[1] = t.TeamSchool[8] = 450;
  t.TeamSchool[2] = t.TeamSchool[7] = 0;  // no school: never one school
  struct Case {
    const char* what;
    int a, b, code;
    std::vector<int> votes;
    int placed;  // -1: nothing placed
  } cases[] = {
      {"bye", 4, 0, 0, {}, 4},
      {"one school", 1, 8, 0, {}, 1},
      {"one school, normal debate chosen", 1, 8, 1, {}, -1},
      {"one school, normal debate, votes", 1, 8, 1, {2, 2, 1}, 8},
      {"two teams without a school", 2, 7, 0, {}, -1},
      {"code 2", 3, 6, 2, {}, 3},
      {"code 3", 3, 6, 3, {}, 6},
      {"votes outrank the code", 3, 6, 3, {1, 1, 2}, 3},
      {"close-out code places nobody", 3, 6, 4, {}, -1},
      {"both places empty: nobody to place", 0, 0, 0, {}, -1},
      {"no judges, one vote", 3, 6, 0, {2}, 6},
      // A place emptied after the votes (its team withdrawn): its win stands.
      {"votes for a place emptied since", 4, 0, 0, {2, 2, 1}, -1},
      {"votes for a side-1 place emptied since", 0, 6, 0, {1, 1}, -1},
      {"votes against a place emptied since", 4, 0, 0, {1, 2, 1}, 4},
  };
  for (const Case& c : cases) {
    for (int s = 1; s <= 11; ++s) t.ElimVote(4, 1, 1, s) = t.ElimJudge(4, 1, 1, s) = 0;
    pair(4, 1, c.a, c.b);
    t.ElimAdvance(4, 1, 1) = static_cast<Int>(c.code);
    if (c.what == std::string("no judges, one vote")) t.ElimVote(4, 1, 1, 1) = 2;
    else panel(4, 1, c.votes);
    t.ElimTeam(3, 1, 1, 1) = 99;
    t.ElimAdvance(3, 1, 1) = 1;  // something entered there: nothing is taken back
    AdvanceElimLevel(t, 4, 1);
    EXPECT_EQ(t.ElimTeam(3, 1, 1, 1), c.placed < 0 ? 99 : c.placed) << c.what;
  }
  // A seated judge without a vote leaves the panel incomplete; the vote still decides.
  panel(4, 1, {1, 1, 0});
  EXPECT_FALSE(CountElimVotes(t, 4, 1, 1).complete);
  EXPECT_EQ(CountElimVotes(t, 4, 1, 1).winnerSide, 1);
  // A vote in seat 4 of a triple octafinal counts.
  pair(6, 1, 3, 6);
  t.ElimVote(6, 1, 1, 4) = 2;
  AdvanceElimLevel(t, 6, 1);
  EXPECT_EQ(t.ElimTeam(5, 1, 1, 1), 6);
}

// Only a decision writes into the next level: a debate without one places
// nobody and takes nobody away, so a team the operator put there in the
// bracket editor stays, and so does the winner of a decision undone.
TEST_F(Bracket, ADebateWithoutADecisionPlacesNobodyAndRemovesNobody) {
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i));
  pair(3, 1, 1, 8);
  pair(3, 4, 4, 5);
  // Semifinal 1 set by hand from quarterfinals 1 and 4, neither decided.
  pair(2, 1, 1, 4);
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(1, 4));
  // Quarterfinal 1 decided for team 8: team 8 takes the place.
  panel(3, 1, {2, 2, 1});
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(8, 4));
  // Its votes erased: team 8 stays, also when the semifinal has nothing yet.
  for (int s = 1; s <= 3; ++s) t.ElimVote(3, 1, 1, s) = 0;
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(8, 4));
  // A tie places nobody either.
  panel(3, 1, {1, 2});
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(8, 4));
  // The code set back to a normal debate keeps the team a walkover placed.
  panel(3, 4, {0, 0});
  t.ElimAdvance(3, 1, 4) = 3;
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(8, 5));
  t.ElimAdvance(3, 1, 4) = 1;
  AdvanceElimLevel(t, 3, 1);
  EXPECT_EQ(teamsOf(2, 1), std::make_pair(8, 5));
}

// A bye is a debate with a side-1 team and no opponent to come: listing marks
// it and the tally sends its team on. A place that a team of a level above
// can still reach is no bye, however long the level waits for it.
TEST_F(Bracket, AByeIsADebateWithNoOpponentToCome) {
  firstLevels("O");
  for (int i = 1; i <= 16; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  struct Place {
    int level, debate, a, b;
  };
  struct Case {
    const char* what;
    std::vector<Place> bracket;
    int level, debate;  // the debate listed and tallied
    int code;           // its code after the listing
    int placed;         // the team it sends on; -1 none
  } cases[] = {
      {"octafinal without a side-2 team", {{4, 1, 1, 0}}, 4, 1, 2, 1},
      {"quarterfinal waiting for an octafinal", {{4, 8, 8, 9}, {3, 1, 1, 0}}, 3, 1, 0, -1},
      {"quarterfinal whose octafinal is empty", {{3, 2, 2, 0}}, 3, 2, 2, 2},
      {"quarterfinal waiting for an octafinal bye", {{4, 6, 6, 0}, {3, 3, 3, 0}}, 3, 3, 0, -1},
      {"semifinal waiting two levels up", {{4, 5, 5, 12}, {2, 1, 1, 0}}, 2, 1, 0, -1},
      {"semifinal with nothing above", {{2, 1, 1, 0}}, 2, 1, 2, 1},
      {"quarterfinal without teams", {{4, 4, 4, 13}}, 3, 4, 0, -1},
      {"final waiting for a semifinal", {{2, 2, 2, 7}, {1, 1, 1, 0}}, 1, 1, 0, -1},
  };
  for (const Case& c : cases) {
    for (int l = 1; l <= 6; ++l)
      for (int d = 1; d <= 32; ++d) {
        pair(l, d, 0, 0);
        t.ElimAdvance(l, 1, d) = 0;
      }
    for (const Place& p : c.bracket) pair(p.level, p.debate, p.a, p.b);
    const ElimSlot to = NextLevelSlot(c.level, c.debate);
    if (to.debate != 0) t.ElimTeam(c.level - 1, 1, to.debate, to.side) = 99;
    MarkElimByes(t, c.level, 1);
    EXPECT_EQ(t.ElimAdvance(c.level, 1, c.debate), c.code) << c.what;
    AdvanceElimLevel(t, c.level, 1);
    if (to.debate != 0)
      EXPECT_EQ(t.ElimTeam(c.level - 1, 1, to.debate, to.side), c.placed < 0 ? 99 : c.placed) << c.what;
    EXPECT_EQ(SettleElimDebate(t, c.level, 1, c.debate), c.code) << c.what;
  }
}

// Every route through the bracket (listing and stepping through a level,
// tallying, printing, saving, reloading), taken in every order, decides only what the votes and
// byes decide: the quarterfinal winners reach the semifinals, nobody reaches
// the final before a semifinal is decided, the one bye is the only debate
// marked, and no vote is lost.
TEST_F(Bracket, BracketRoutesInEveryOrder) {
  firstLevels("Q");
  for (int i = 1; i <= 7; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  auto start = [&] {
    for (int l = 1; l <= 6; ++l)
      for (int d = 1; d <= 32; ++d) {
        pair(l, d, 0, 0);
        t.ElimAdvance(l, 1, d) = t.ElimSideFlag(l, 1, d) = 0;
        for (int s = 1; s <= 11; ++s) t.ElimVote(l, 1, d, s) = t.ElimJudge(l, 1, d, s) = 0;
      }
    pair(3, 1, 1, 0);  // seed 1 has a bye
    pair(3, 2, 2, 7);
    panel(3, 2, {1, 1, 2});
    pair(3, 3, 3, 6);
    panel(3, 3, {2, 2, 1});
    t.ElimSideFlag(3, 1, 3) = 2;
    pair(3, 4, 4, 5);
    panel(3, 4, {2, 1, 2});
    panel(2, 2, {1, 2});  // a split entered before the teams came
    t.ElimSideFlag(2, 1, 2) = 2;
    SaveElimDivision(t, 1);
  };
  auto record = std::make_shared<PrintRecord>();
  Printer printer{std::make_unique<RecordingBackend>(record)};
  // Listing a level as the results screen does, then stepping through its
  // debates.
  auto list = [&](int level) {
    MarkElimByes(t, level, 1);
    AdvanceElimLevel(t, level, 1);
    for (int d = 1; d <= ElimDebateCount(level); ++d) SettleElimDebate(t, level, 1, d);
  };
  struct Route {
    const char* name;
    std::function<void()> run;
  };
  const Route routes[] = {
      {"list the quarterfinals", [&] { list(3); }},
      {"list the semifinals", [&] { list(2); }},
      {"tally the semifinals", [&] { AdvanceElimLevel(t, 2, 1); }},
      {"print",
       [&] {
         *record = PrintRecord();
         PrintElimResultSheet(t, printer, 1, {});
         PrintReadingCopy(t, printer, 1, {2, false, 0});
         PrintElimBracket(t, printer, 1);
       }},
      {"save", [&] { SaveElimDivision(t, 1); }},
      {"reload",
       [&] {
         for (int l = 1; l <= 6; ++l)
           for (int d = 1; d <= ElimDebateCount(l); ++d) {
             const ElimPlace place = ElimPlaceOf(l, d);
             const std::string rec = openData(t, *place.file).read(place.record);
             ApplyElimSegment(t, l, 1, d,
                              std::string_view(rec).substr(0, static_cast<std::size_t>(place.segmentLength)));
           }
       }},
  };
  const std::vector<int> quarterVotes[] = {{}, {}, {1, 1, 2}, {2, 2, 1}, {2, 1, 2}};
  auto holds = [&](const std::string& where) {
    for (int l = 1; l <= 3; ++l)
      for (int d = 1; d <= ElimDebateCount(l); ++d)
        if (l != 3 || d != 1) ASSERT_EQ(t.ElimAdvance(l, 1, d), 0) << where << ": level " << l << " debate " << d;
    for (int d = 2; d <= 4; ++d)
      for (std::size_t s = 0; s < 3; ++s)
        ASSERT_EQ(t.ElimVote(3, 1, d, static_cast<int>(s + 1)), quarterVotes[d][s]) << where;
    ASSERT_EQ(t.ElimSideFlag(3, 1, 3), 2) << where;
    ASSERT_EQ(t.ElimVote(2, 1, 2, 1), 1) << where;
    ASSERT_EQ(t.ElimVote(2, 1, 2, 2), 2) << where;
    ASSERT_EQ(t.ElimSideFlag(2, 1, 2), 2) << where;
    const std::pair<int, int> semis[] = {{}, {1, 5}, {2, 6}};
    for (int d = 1; d <= 2; ++d) {
      const auto [a, b] = teamsOf(2, d);
      ASSERT_TRUE(a == 0 || a == semis[d].first) << where << ": semifinal " << d;
      ASSERT_TRUE(b == 0 || b == semis[d].second) << where << ": semifinal " << d;
    }
    ASSERT_EQ(teamsOf(1, 1), std::make_pair(0, 0)) << where;
    for (const PrintedText& x : record->texts)
      if (x.text.find("Advances") != std::string::npos) ASSERT_EQ(x.text, "Team 1 Advances without debating") << where;
  };
  std::vector<int> order(std::size(routes));
  std::iota(order.begin(), order.end(), 0);
  do {
    start();
    *record = PrintRecord();
    std::string where;
    for (int k : order) {
      where += std::string(where.empty() ? "" : ", ") + routes[k].name;
      routes[k].run();
      holds(where);
      if (HasFatalFailure()) return;
    }
    list(3);
    list(2);
    EXPECT_EQ(teamsOf(2, 1), std::make_pair(1, 5)) << where;
    EXPECT_EQ(teamsOf(2, 2), std::make_pair(2, 6)) << where;
    EXPECT_EQ(t.ElimAdvance(3, 1, 1), 2) << where;
    holds(where + ", then both levels listed");
    if (HasFatalFailure()) return;
  } while (std::next_permutation(order.begin(), order.end()));
}

// Showing a debate on the results screen settles its code: pairs of one
// school and byes advance the side-1 team, close-outs in the last two
// levels. A pair of one school whose votes are cast is left to its votes,
// and showing never erases a vote or the sides.
TEST_F(Bracket, ShowingADebateSettlesItsAdvanceCode) {
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i));
  t.TeamSchool[1] = t.TeamSchool[2] = t.TeamSchool[3] = t.TeamSchool[4] = 450;
  t.TeamSchool[5] = t.TeamSchool[8] = 460;
  t.TeamSchool[6] = t.TeamSchool[7] = 0;  // no school: never one school
  struct Case {
    const char* what;
    int level, debate, a, b, code;
    int otherA, otherB;           // the other debate of the level (semifinals)
    int state, stored;            // shown state, code stored afterwards
    int votedState, votedStored;  // the same with votes cast
  } cases[] = {
      {"normal debate", 3, 1, 1, 5, 0, 0, 0, 0, 0, 0, 0},
      {"operator's normal debate", 3, 1, 1, 5, 1, 0, 0, 1, 1, 1, 1},
      {"one school in the quarterfinals", 3, 2, 1, 2, 0, 0, 0, 2, 2, 0, 0},
      {"one school, normal debate chosen", 3, 2, 1, 2, 1, 0, 0, 1, 1, 1, 1},
      {"two teams without a school", 3, 2, 6, 7, 0, 0, 0, 0, 0, 0, 0},
      {"bye", 4, 3, 5, 0, 0, 0, 0, 2, 2, 2, 2},
      {"bye after a normal debate was chosen", 4, 3, 5, 0, 1, 0, 0, 2, 2, 2, 2},
      {"both places empty", 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"side-1 place empty", 4, 3, 0, 5, 0, 0, 0, 0, 0, 0, 0},
      {"one school in the final: close-out", 1, 1, 1, 2, 0, 0, 0, 4, 2, 0, 0},
      {"semifinals both of that school", 2, 1, 1, 2, 0, 3, 4, 5, 2, 0, 0},
      {"the other semifinal of another school", 2, 2, 1, 2, 0, 5, 8, 2, 2, 0, 0},
      {"the other semifinal split", 2, 1, 1, 2, 0, 3, 5, 2, 2, 0, 0},
      {"side-2 team advances", 3, 1, 1, 5, 3, 0, 0, 3, 3, 3, 3},
      {"stored close-out at quarters", 3, 1, 1, 5, 6, 0, 0, 6, 6, 6, 6},
  };
  for (const Case& c : cases)
    for (bool voted : {false, true}) {
      const std::string what = std::string(c.what) + (voted ? ", votes cast" : "");
      pair(c.level, c.debate, c.a, c.b);
      if (c.level == 2) pair(2, 3 - c.debate, c.otherA, c.otherB);
      t.ElimAdvance(c.level, 1, c.debate) = static_cast<Int>(c.code);
      panel(c.level, c.debate, voted ? std::vector<int>{1, 2, 1} : std::vector<int>{0, 0, 0});
      t.ElimSideFlag(c.level, 1, c.debate) = 2;
      EXPECT_EQ(SettleElimDebate(t, c.level, 1, c.debate), voted ? c.votedState : c.state) << what;
      EXPECT_EQ(t.ElimAdvance(c.level, 1, c.debate), voted ? c.votedStored : c.stored) << what;
      EXPECT_EQ(ElimScoreText(CountElimVotes(t, c.level, 1, c.debate)), voted ? "2-1" : "0-0") << what;
      EXPECT_EQ(t.ElimSideFlag(c.level, 1, c.debate), 2) << what;
    }
  // A debate the level does not hold changes nothing.
  pair(3, 5, 1, 0);
  EXPECT_EQ(SettleElimDebate(t, 3, 1, 5), 0);
  EXPECT_EQ(t.ElimAdvance(3, 1, 5), 0);
  // Listing a level marks every bye, and no debate without teams.
  pair(4, 1, 1, 0);
  pair(4, 2, 0, 0);
  pair(4, 3, 3, 5);
  for (int d = 1; d <= 3; ++d) t.ElimAdvance(4, 1, d) = 0;
  MarkElimByes(t, 4, 1);
  EXPECT_EQ(t.ElimAdvance(4, 1, 1), 2);
  EXPECT_EQ(t.ElimAdvance(4, 1, 2), 0);
  EXPECT_EQ(t.ElimAdvance(4, 1, 3), 0);
  EXPECT_EQ(t.ElimAdvance(4, 1, 9), 0);  // beyond the octafinals
}

// The entries of the results screen name the teams shown left and right;
// the tables keep them by side, whichever side is affirmative.
TEST_F(Bracket, EntriesFollowTheTeamShownOnTheLeft) {
  struct Case {
    int sideFlag, button;
    int vote, code;
  } cases[] = {
      {0, 0, 1, 2}, {0, 1, 2, 1}, {0, 2, 0, 3}, {1, 0, 1, 2}, {1, 2, 0, 3}, {2, 0, 2, 3}, {2, 1, 1, 1}, {2, 2, 0, 2},
  };
  for (const Case& c : cases) {
    t.ElimSideFlag(3, 1, 2) = static_cast<Int>(c.sideFlag);
    EXPECT_EQ(ElimLeftSide(t, 3, 1, 2), c.sideFlag == 2 ? 2 : 1);
    if (c.button < 2) {
      EXPECT_EQ(CastElimVote(t, 3, 1, 2, 4, c.button), c.vote) << c.sideFlag << c.button;
      EXPECT_EQ(t.ElimVote(3, 1, 2, 4), c.vote);
    }
    EXPECT_EQ(ChooseElimAdvance(t, 3, 1, 2, c.button), c.code) << c.sideFlag << c.button;
    EXPECT_EQ(t.ElimAdvance(3, 1, 2), c.code);
  }
  // Reversing: undecided and side-1 affirmative become 2, 2 becomes 1.
  for (int flag : {0, 1, 2}) {
    t.ElimSideFlag(3, 1, 2) = static_cast<Int>(flag);
    ReverseElimSides(t, 3, 1, 2);
    EXPECT_EQ(t.ElimSideFlag(3, 1, 2), flag == 2 ? 1 : 2);
  }
  // A debate number beyond the level still takes entries; a seat beyond 11
  // or a level without debates takes none.
  EXPECT_EQ(CastElimVote(t, 3, 1, 20, 1, 0), 1);
  EXPECT_EQ(t.ElimVote(3, 1, 20, 1), 1);
  EXPECT_EQ(CastElimVote(t, 3, 1, 2, 12, 0), 0);
  EXPECT_EQ(ChooseElimAdvance(t, 0, 1, 1, 0), 0);
}

// An advance code holds for the pair of teams it was given to. When a place
// of the debate takes another team (a corrected quarterfinal tallied again,
// a team typed into the bracket editor), the code is worked out again for the
// new pair: a bye advances its team, a pair of one school is left to the
// one-school rule, any other debate is debated. A place that keeps its team
// keeps the code, also when it is written again.
TEST_F(Bracket, AnAdvanceCodeHoldsOnlyForItsPair) {
  firstLevels("Q");
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  t.TeamSchool[4] = 401;  // teams 1 and 4: one school
  // The editor's boxes of the semifinals with the box of `seed` typed.
  auto typed = [&](int seed, const std::string& text) {
    std::vector<std::string> boxes;
    for (int team : LevelSeeds(t, 2, 1)) boxes.push_back(std::to_string(team));
    if (seed != 0) boxes[static_cast<std::size_t>(seed)] = text;
    ASSERT_TRUE(StoreLevelSeeds(t, dialogs, 2, 1, boxes));
  };
  struct Case {
    const char* what;
    int code;                      // semifinal 1's code once it is 1 v 4
    std::function<void()> change;  // what then happens
    std::pair<int, int> teams;     // semifinal 1 afterwards
    int codeAfter;
    bool settled;
  } cases[] = {
      {"quarterfinal 1 corrected and tallied again",
       2,
       [&] {
         panel(3, 1, {2, 2, 1});
         AdvanceElimLevel(t, 3, 1);
       },
       {8, 4},
       0,
       false},
      {"the quarterfinals tallied again unchanged", 3, [&] { AdvanceElimLevel(t, 3, 1); }, {1, 4}, 3, true},
      {"the operator's normal debate, another team typed", 1, [&] { typed(4, "5"); }, {1, 5}, 0, false},
      {"another team typed and the first one back",
       1,
       [&] {
         typed(4, "5");
         typed(4, "4");
       },
       {1, 4},
       0,
       true},
      {"a team typed into a bye's empty place",
       2,
       [&] {
         pair(3, 4, 0, 0);
         t.ElimTeam(2, 1, 1, 2) = 0;
         MarkElimByes(t, 2, 1);
         typed(4, "5");
       },
       {1, 5},
       0,
       false},
      {"a team taken out leaves a bye",
       1,
       [&] {
         pair(3, 4, 0, 0);
         typed(4, "");
       },
       {1, 0},
       2,
       true},
      {"the bracket saved unchanged", 3, [&] { typed(0, ""); }, {1, 4}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int l = 1; l <= 3; ++l)
      for (int d = 1; d <= 4; ++d) {
        pair(l, d, 0, 0);
        t.ElimAdvance(l, 1, d) = 0;
        for (int s = 1; s <= 3; ++s) t.ElimVote(l, 1, d, s) = t.ElimJudge(l, 1, d, s) = 0;
      }
    for (int d = 1; d <= 4; ++d) pair(3, d, d, 9 - d);
    panel(3, 1, {1, 1, 2});
    panel(3, 4, {1, 2, 1});
    AdvanceElimLevel(t, 3, 1);
    ASSERT_EQ(teamsOf(2, 1), std::make_pair(1, 4));
    t.ElimAdvance(2, 1, 1) = static_cast<Int>(c.code);
    AdvanceElimLevel(t, 2, 1);
    const int finalist = t.ElimTeam(1, 1, 1, 1);
    c.change();
    EXPECT_EQ(teamsOf(2, 1), c.teams);
    EXPECT_EQ(t.ElimAdvance(2, 1, 1), c.codeAfter);
    EXPECT_EQ(ElimSettledWithoutDebate(t, 2, 1, 1), c.settled);
    // Nobody reaches the final by a code given to another pair.
    AdvanceElimLevel(t, 2, 1);
    if (!c.settled) EXPECT_EQ(t.ElimTeam(1, 1, 1, 1), finalist);
  }
  // The editor writes the code worked out with the teams.
  EXPECT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  4");
  EXPECT_EQ(openData(t, kERestFile).read(13)[10], '3');
  typed(4, "5");
  EXPECT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  5");
  EXPECT_EQ(openData(t, kERestFile).read(13)[10], '0');
}

TEST_F(Bracket, SavingALevelWritesItsRecordsOnly) {
  firstLevels("S");
  pair(1, 1, 12, 34);
  pair(2, 1, 1, 4);
  pair(2, 2, 2, 3);
  const std::string before = openData(t, kERestFile).read(12);
  t.CurrentElimRound = 4;
  t.CurrentDivision = 1;
  SaveElimLevel(t, 2, 1);
  EXPECT_EQ(openData(t, kERestFile).read(13).substr(0, 6), "  1  4");
  EXPECT_EQ(openData(t, kERestFile).read(14).substr(0, 6), "  2  3");
  EXPECT_EQ(openData(t, kERestFile).read(15).substr(0, 6), "      ");
  EXPECT_EQ(openData(t, kERestFile).read(12), before);
  EXPECT_EQ(t.CurrentElimRound, 4);
  SaveElimDivision(t, 1);
  EXPECT_EQ(openData(t, kERestFile).read(15).substr(0, 6), " 12 34");
}

}  // namespace
}  // namespace kalv::elims
