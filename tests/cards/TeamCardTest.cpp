// The team card's work without a window: the lists and steps, the search,
// showing a card, saving it, the box checks and the order of the boxes.

#include <gtest/gtest.h>

#include "CardFixture.h"
#include "data/Savers.h"
#include "ballots/PanelKeys.h"
#include "ballots/SingleBallot.h"
#include "data/Settings.h"
#include "entry/TeamCard.h"

namespace kalv::cards {
namespace {

struct TeamCards : test::CardFixture {
  void SetUp() override {
    CardFixture::SetUp();
    setFormat('C', 1, 1);
  }
  std::vector<int> list(bool names) {
    std::vector<int> v;
    SortList& l = names ? t.SortList1 : t.SortList2;
    for (int i = 1; i <= l.count; ++i) v.push_back(l.itemNumber(i));
    return v;
  }
  static BoxLimits limits(int points, int ranks = 4) {
    BoxLimits l;
    l.points = points;
    l.ranks = ranks;
    return l;
  }
  TeamCard show(int team, bool three = false) {
    t.CurrentTeam = static_cast<Int>(team);
    std::optional<TeamCard> c = ShowTeamCard(t, three);
    EXPECT_TRUE(c.has_value());
    return c.value_or(TeamCard{});
  }
};

TEST_F(TeamCards, ListsAreByDivisionThenNameAndByNumber) {
  addTeam(7, "Delta");
  addTeam(3, "alpha");
  addTeam(12, "Bravo");
  BuildTeamCardLists(t);
  EXPECT_EQ(list(true), (std::vector<int>{12, 7, 3}));  // capitals before small letters
  EXPECT_EQ(list(false), (std::vector<int>{3, 7, 12}));
  EXPECT_EQ(t.SortList1[1], "1" + Left("Bravo", 46) + " 12");

  // Two divisions by the legacy ranges: 1-50 and 51 on.
  setFormat('C', 2, 1);
  divisions({{50, 2}, {0, 2}});
  addTeam(60, "Aardvark", "", 0, 2);
  BuildTeamCardLists(t);
  EXPECT_EQ(list(true), (std::vector<int>{12, 7, 3, 60}));
}

TEST_F(TeamCards, WithoutRangesEachTeamKeepsItsOwnDivision) {
  // The current setup screens leave the ranges blank: the team's own
  // division orders the list and gives the card its maximum points.
  setFormat('C', 3, 1);
  divisions({{0, 2}, {0, 1}, {0, 4}});
  addTeam(1, "Zulu", "", 0, 1);
  addTeam(2, "Yankee", "", 0, 2);
  addTeam(3, "Xray", "", 0, 3);
  BuildTeamCardLists(t);
  EXPECT_EQ(list(true), (std::vector<int>{1, 2, 3}));
  t.CurrentDivision = 4;
  EXPECT_EQ(show(2).maxPoints, 20);
  EXPECT_EQ(show(3).maxPoints, 99);
  EXPECT_EQ(show(1).maxPoints, 30);
  EXPECT_EQ(t.CurrentDivision, 4) << "the card leaves CurrentDivision alone";
}

TEST_F(TeamCards, LegacyRangesGiveTheDivision) {
  setFormat('C', 3, 1);
  divisions({{150, 1}, {300, 3}, {0, 4}});
  struct {
    int team, division, max;
  } cases[] = {{150, 1, 20}, {151, 2, 50}, {300, 2, 50}, {301, 3, 99}};
  for (auto c : cases) {
    EXPECT_EQ(CardDivision(t, c.team), c.division) << c.team;
    addTeam(c.team, "T" + std::to_string(c.team));
    EXPECT_EQ(show(c.team).maxPoints, c.max) << c.team;
  }
  // A division count of 0 counts as one division.
  StoreTournLine(t, 8, " 1 C");
  EXPECT_EQ(CardDivision(t, 301), 1);
}

TEST_F(TeamCards, SteppingWrapsOnlyForward) {
  for (int n : {5, 9, 2, 30}) addTeam(n, "Team " + std::string(1, static_cast<char>('A' + n % 26)));
  // Names: Team C (2), Team E (30), Team F (5), Team J (9).
  struct {
    bool names;
    ListMove move;
    int team, cursor;
  } steps[] = {
      {true, ListMove::First, 2, 1}, {true, ListMove::Previous, 2, 1}, {true, ListMove::Next, 30, 2},
      {true, ListMove::Last, 9, 4},  {true, ListMove::Next, 2, 1},     {false, ListMove::Last, 30, 4},
      {false, ListMove::Next, 2, 1}, {false, ListMove::Last, 30, 4},   {false, ListMove::Previous, 9, 3},
  };
  for (auto s : steps) {
    StepTeamList(t, s.names, s.move);
    EXPECT_EQ(t.CurrentTeam, s.team);
    EXPECT_EQ(t.ListCursor, s.cursor);
  }
}

TEST_F(TeamCards, ThePointerPicksAPlaceInTheList) {
  for (int n = 1; n <= 40; ++n) addTeam(n, "Team " + RightNum(n, 3));
  t.ListCursor = 7;
  StepTeamList(t, false, ListMove::Pointer, 500);
  EXPECT_EQ(t.CurrentTeam, 20);
  StepTeamList(t, false, ListMove::Pointer, 12);  // position 0: the first
  EXPECT_EQ(t.CurrentTeam, 1);
  t.ListCursor = 33;
  StepTeamList(t, false, ListMove::Pointer, 1000);  // on the edge: the position stays
  EXPECT_EQ(t.CurrentTeam, 33);
  // No team at all: number 1.
  auto empty = makeTournament();
  empty->AppFolder = t.AppFolder;
  StepTeamList(*empty, true, ListMove::Next);
  EXPECT_EQ(empty->CurrentTeam, 1);
}

TEST_F(TeamCards, SearchByNumberOrResumingNameSearch) {
  addTeam(12, "Smith A");
  addTeam(30, "Jones");
  addTeam(40, "Smithson");
  EXPECT_TRUE(SearchTeam(t, "12abc"));
  EXPECT_EQ(t.CurrentTeam, 12);
  EXPECT_TRUE(SearchTeam(t, "15"));  // a free number is shown too
  EXPECT_EQ(t.CurrentTeam, 15);
  t.RangeStart = 1;
  EXPECT_TRUE(SearchTeam(t, "smi"));
  EXPECT_EQ(t.CurrentTeam, 12);
  EXPECT_TRUE(SearchTeam(t, " smi "));
  EXPECT_EQ(t.CurrentTeam, 40);
  EXPECT_FALSE(SearchTeam(t, "smi"));  // beeps; the number read stays
  EXPECT_EQ(t.CurrentTeam, 0);
  EXPECT_EQ(t.RangeStart, 1);
  EXPECT_TRUE(SearchTeam(t, "smi"));
  EXPECT_EQ(t.CurrentTeam, 12);
  EXPECT_FALSE(SearchTeam(t, "500"));
  EXPECT_EQ(t.CurrentTeam, 500);
  EXPECT_FALSE(SearchTeam(t, "99999999"));  // beyond 16 bits: a name search like any other
  // An empty search steps through the numbers from RangeStart.
  t.RangeStart = 1;
  EXPECT_TRUE(SearchTeam(t, ""));
  EXPECT_EQ(t.CurrentTeam, 1);
  EXPECT_TRUE(SearchTeam(t, ""));
  EXPECT_EQ(t.CurrentTeam, 2);
}

TEST_F(TeamCards, ACardShowsTheRoundsInMemory) {
  setFormat('C', 1, 2);
  t.PanelJudgeCount = 2;
  addTeam(5, "Adams High", "ADAMS", 0, 1, "Ann Adams", "Bob Adams");
  addTeam(12, "Baker", "BAKER");
  addJudge(7, "Jones, Pat");
  addJudge(8, "Lee, Kim");
  addJudge(9, "Third, J");
  addRoom(3, "Hall 3");
  pair(1, 5, 12, {7, 8, 9}, 3);
  t.BallotDecision(5, 1, 1) = 1;
  t.BallotDecision(5, 1, 2) = 2;
  t.Speaker1Points(5, 1, 1) = 27.5f;
  t.Speaker2Points(5, 1, 1) = 99.5f;
  t.Speaker1Points(5, 1, 2) = 99.4f;
  t.Speaker1Rank(5, 1, 1) = 2;
  t.Speaker2Rank(5, 1, 1) = 1;
  t.BallotDecision(5, 1, 3) = 1;  // beyond the panel: not shown
  t.RoundOutcome(5, 2) = 3;       // a sit-out shows blank
  t.DebateRoom(5, 3) = 401;
  t.RoundOutcome(5, 4) = 2;
  t.Opponent(5, 9) = 12;  // round 9 has no row
  TeamCard c = show(5);
  EXPECT_EQ(c.topName, "5 Adams High");
  EXPECT_EQ(c.speakers[0], "Ann Adams");
  EXPECT_EQ(c.speakers[1], "Bob Adams");
  const CardRow& r1 = c.rows[0];
  EXPECT_EQ(r1.rd, "1");
  EXPECT_EQ(r1.side, "A");
  EXPECT_EQ(r1.teamMetNum, "12");
  EXPECT_EQ(r1.teamAbbrev, "BAKER");
  EXPECT_EQ(r1.roomNum, "3");
  EXPECT_EQ(r1.room, "Hall 3");
  EXPECT_EQ(r1.slot[0].judgeNum, "7");
  EXPECT_EQ(r1.slot[0].judge, "Jones, Pat");
  EXPECT_EQ(r1.slot[0].wl, "W");
  EXPECT_EQ(r1.slot[0].s1, "27.5");
  EXPECT_EQ(r1.slot[0].s2, "A");
  EXPECT_EQ(r1.slot[0].r1, "2");
  EXPECT_EQ(r1.slot[1].wl, "L");
  EXPECT_EQ(r1.slot[1].s1, "99.4");
  EXPECT_EQ(r1.slot[1].s2, "");
  EXPECT_EQ(r1.slot[2], CardSlot{});
  EXPECT_EQ(c.rows[1].bye, "");
  EXPECT_EQ(c.rows[2].roomNum, "");
  EXPECT_EQ(c.rows[3].bye, "F");
  EXPECT_EQ(c.rows[7].rd, "8");

  // Teams 0 and 401 show nothing.
  for (int team : {0, 401}) {
    t.CurrentTeam = static_cast<Int>(team);
    EXPECT_FALSE(ShowTeamCard(t, false).has_value());
  }
}

TEST_F(TeamCards, TheThreeSpeakerCardAddsItsColumns) {
  setFormat('P', 1, 1);
  t.PanelJudgeCount = 1;
  addTeam(4, "Four");
  t.Speaker3Name[4] = Left("Cy Three", 24);
  t.Speaker3Points(4, 2, 1) = 26.25f;
  t.Speaker3Rank(4, 2, 1) = 3;
  t.ReplyPoints(4, 2, 1) = 99.5f;
  TeamCard c = show(4, true);
  EXPECT_EQ(c.speakers[2], Left("Cy Three", 24));
  EXPECT_EQ(c.rows[1].slot[0].s3, "26.25");
  EXPECT_EQ(c.rows[1].slot[0].r3, "3");
  EXPECT_EQ(c.rows[1].slot[0].summary, "A");
}

TEST_F(TeamCards, SavingWritesTypedBoxesAndKeepsWhatTheCardCannotShow) {
  setFormat('P', 1, 1);
  t.PanelJudgeCount = 1;
  addTeam(5, "Five", "FIVE");
  addTeam(12, "Twelve", "TW");
  addTeam(14, "Fourteen", "FT");
  pair(1, 5, 12, {7, 8});
  t.BallotDecision(5, 1, 2) = 1;  // slot 2, beyond the panel of one
  t.Speaker1Points(5, 1, 2) = 28.f;
  t.RoundOutcome(5, 2) = 3;           // a round-robin sit-out
  t.Speaker3Points(5, 1, 1) = 27.5f;  // third speaker and summary as stored
  t.ReplyPoints(5, 1, 1) = 13.5f;
  t.DebateRoom(5, 3) = 450;  // outside the boxes' range
  t.Opponent(5, 9) = 30;     // round 9

  TeamCard shown = show(5, true);
  TeamCard typed = shown;
  typed.rows[0].teamMetNum = "14";
  typed.rows[0].slot[0].wl = "L";
  typed.rows[0].slot[0].s1 = "a";
  typed.rows[0].slot[0].s2 = "27.5";
  typed.rows[0].slot[0].r1 = "2.5";
  typed.rows[3].bye = "F";
  typed.rows[3].side = "X";  // not a side: the stored side stays
  typed.rows[4].side = "N";
  std::optional<std::string> last = SaveTeamCard(t, shown, typed, true);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(*last, "Last: " + Left("FIVE", 8));

  EXPECT_EQ(t.Opponent(5, 1), 14);
  EXPECT_EQ(t.Opponent(12, 1), 5) << "the opponent's own card is not touched";
  EXPECT_EQ(t.BallotDecision(5, 1, 1), 2);
  EXPECT_EQ(t.Speaker1Points(5, 1, 1), 99.5f);
  EXPECT_EQ(t.Speaker2Points(5, 1, 1), 27.5f);
  EXPECT_EQ(t.Speaker1Rank(5, 1, 1), 2);
  EXPECT_EQ(t.RoundOutcome(5, 4), 2);
  EXPECT_EQ(t.DebateSide(5, 4), 0);
  EXPECT_EQ(t.DebateSide(5, 5), 2);
  // What the card did not show is kept.
  EXPECT_EQ(t.BallotDecision(5, 1, 2), 1);
  EXPECT_EQ(t.BallotJudge(5, 1, 2), 8);
  EXPECT_EQ(t.Speaker1Points(5, 1, 2), 28.f);
  EXPECT_EQ(t.RoundOutcome(5, 2), 3);
  EXPECT_EQ(t.Speaker3Points(5, 1, 1), 27.5f);
  EXPECT_EQ(t.ReplyPoints(5, 1, 1), 13.5f);
  EXPECT_EQ(t.DebateRoom(5, 3), 450);
  EXPECT_EQ(t.Opponent(5, 9), 30);

  // The files hold what memory holds, for this team alone.
  auto u = reload();
  EXPECT_EQ(u->Opponent(5, 1), 14);
  EXPECT_EQ(u->BallotDecision(5, 1, 2), 1);
  EXPECT_EQ(u->Speaker1Points(5, 1, 1), 99.5f);
  EXPECT_EQ(u->ReplyPoints(5, 1, 1), 13.5f);
  EXPECT_EQ(u->Opponent(12, 1), 0) << "team 12 was never saved";
}

TEST_F(TeamCards, SavingAnUntouchedCardChangesNothing) {
  setFormat('C', 1, 3);
  t.PanelJudgeCount = 3;
  addTeam(5, "Five");
  addTeam(6, "Six");
  pair(2, 6, 5, {1, 2, 3}, 4);
  t.Speaker1Points(5, 2, 3) = 27.123f;  // more digits than the file keeps
  t.Opponent(5, 6) = -3;
  TeamCard shown = show(5);
  const auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  SaveTeamCard(t, shown, shown, false);
  EXPECT_TRUE(static_cast<const DataTables&>(t) == *before);
  // Blank codes give no "Last:" text.
  EXPECT_FALSE(SaveTeamCard(t, shown, shown, false).has_value());
  t.CurrentTeam = 0;
  EXPECT_FALSE(SaveTeamCard(t, shown, shown, false).has_value());
}

TEST_F(TeamCards, BoxChecks) {
  addTeam(12, "Twelve");
  addTeam(14, "Fourteen");
  addTeam(400, "Last One");
  addRoom(3, "Hall");
  addJudge(9, "Judge Nine");
  const std::string teamRange = "The team number for the team met must be between 1 and 400.";
  const std::string points = "The points must be between 0 and 30.";
  const std::string rank = "The rank must be between 0 and 4.";
  struct Case {
    CardBox f;
    const char* text;
    bool refused;
    const char* message;
    const char* name;
    const char* rewrite;
  } cases[] = {
      {CardBox::Side, "   ", false, "", nullptr, nullptr},
      {CardBox::Side, " A ", false, "", nullptr, nullptr},
      {CardBox::Side, "a", true, "The side indicator must either be A (for affirmative) or N (for negative).", nullptr,
       ""},
      {CardBox::Side, "AN", true, "The side indicator must either be A (for affirmative) or N (for negative).", nullptr,
       ""},
      {CardBox::Bye, "F", false, "", nullptr, nullptr},
      {CardBox::Bye, "BF", true, "The bye/forfeit indicator must either be B (for bye) or F (for forfeit).", nullptr,
       ""},
      {CardBox::Decision, "WL", true, "The win/loss indicator must either be W (for win) or L (for loss).", nullptr,
       ""},
      {CardBox::TeamMet, "400", false, "", "Last One", nullptr},
      {CardBox::TeamMet, "12.5", false, "", "Twelve", nullptr},
      {CardBox::TeamMet, "13.5", false, "", "Fourteen", nullptr},
      {CardBox::TeamMet, "0", true, teamRange.c_str(), nullptr, ""},
      {CardBox::TeamMet, "401", true, teamRange.c_str(), nullptr, ""},
      {CardBox::TeamMet, "x", true, teamRange.c_str(), nullptr, ""},
      {CardBox::TeamMet, "99999999999", true, teamRange.c_str(), nullptr, ""},
      {CardBox::TeamMet, "15", false, "This team has not yet been entered.", nullptr, nullptr},
      {CardBox::Room, "3", false, "", "Hall", nullptr},
      {CardBox::Room, "4", false, "This room has not yet been entered.", nullptr, nullptr},
      {CardBox::Room, "500", true, "The room number must be between 1 and 400.", nullptr, ""},
      {CardBox::JudgeNum, "9", false, "", "Judge Nine", nullptr},
      {CardBox::JudgeNum, "10", false, "This judge has not yet been entered.", nullptr, nullptr},
      {CardBox::JudgeNum, "-1", true, "The judge number must be between 1 and 400.", nullptr, ""},
      {CardBox::S1, "a", false, "", nullptr, "A"},
      {CardBox::S2, "  A", false, "", nullptr, "A"},
      {CardBox::S1, "30", false, "", nullptr, nullptr},
      {CardBox::S1, "29.5", false, "", nullptr, nullptr},
      {CardBox::S1, "0", false, "", nullptr, nullptr},
      {CardBox::S1, "zz", false, "", nullptr, nullptr},
      {CardBox::S1, "30.1", true, points.c_str(), nullptr, ""},
      {CardBox::S2, "31", true, points.c_str(), nullptr, ""},
      {CardBox::S2, "-0.5", true, points.c_str(), nullptr, ""},
      {CardBox::R1, "4", false, "", nullptr, nullptr},
      {CardBox::R1, "4.5", false, "", nullptr, nullptr},
      {CardBox::R2, "-0.5", false, "", nullptr, nullptr},
      {CardBox::R2, "q", false, "", nullptr, nullptr},
      {CardBox::R1, "4.6", true, rank.c_str(), nullptr, ""},
      {CardBox::R1, "5", true, rank.c_str(), nullptr, ""},
      {CardBox::R2, "-1", true, rank.c_str(), nullptr, ""},
      {CardBox::S3, "anything", false, "", nullptr, nullptr},
      {CardBox::S2, "7.25", true, kPointsTenthsMessage, nullptr, ""},
      // The third speaker's and the summary boxes take any text the records
      // keep as it is, above the card's limits too.
      {CardBox::S3, "a", false, "", nullptr, "A"},
      {CardBox::S3, "30", false, "", nullptr, nullptr},
      {CardBox::S3, "31", false, "", nullptr, nullptr},
      {CardBox::S3, "100", false, "", nullptr, nullptr},
      {CardBox::S3, "27.555", true, kPointsTenthsMessage, nullptr, ""},
      {CardBox::S3, "99.5", true, kAveragePointsTypedMessage, nullptr, ""},
      {CardBox::Summary, "50", false, "", nullptr, nullptr},
      {CardBox::Summary, "  a", false, "", nullptr, "A"},
      {CardBox::Summary, "9999", false, "", nullptr, nullptr},
      {CardBox::Summary, "99999", true, kPointsTenthsMessage, nullptr, ""},
      {CardBox::Summary, "12.25", true, kPointsTenthsMessage, nullptr, ""},
      {CardBox::R3, "4", false, "", nullptr, nullptr},
      {CardBox::R3, "9", false, "", nullptr, nullptr},
      {CardBox::R3, "36", true, "The rank must be between 0 and 9.", nullptr, ""},
      {CardBox::R3, "-1", true, "The rank must be between 0 and 9.", nullptr, ""},
  };
  for (const Case& c : cases) {
    CheckResult r = CheckCardBox(t, c.f, c.text, limits(30));
    EXPECT_EQ(r.refused, c.refused) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.name.has_value(), c.name != nullptr) << c.text;
    if (c.name && r.name) { EXPECT_EQ(*r.name, c.name) << c.text; }
    EXPECT_EQ(r.text.has_value(), c.rewrite != nullptr) << c.text;
    if (c.rewrite && r.text) { EXPECT_EQ(*r.text, c.rewrite) << c.text; }
  }
  EXPECT_EQ(CheckCardBox(t, CardBox::S1, "21", limits(20)).message, "The points must be between 0 and 20.");
  // Before any card is shown no points pass but 0.
  EXPECT_TRUE(CheckCardBox(t, CardBox::S1, "1", limits(0)).refused);
  // The three-speaker card ranks six speakers, as its ballots do, and takes
  // their 100 under a maximum of 99, but not the average mark typed.
  EXPECT_FALSE(CheckCardBox(t, CardBox::R1, "6", limits(100, 6)).refused);
  EXPECT_EQ(CheckCardBox(t, CardBox::R2, "7", limits(100, 6)).message, "The rank must be between 0 and 6.");
  EXPECT_FALSE(CheckCardBox(t, CardBox::R3, "7", limits(100, 6)).refused);
  EXPECT_FALSE(CheckCardBox(t, CardBox::S2, "100", limits(100, 6)).refused);
  EXPECT_EQ(CheckCardBox(t, CardBox::S1, "100.5", limits(100, 6)).message, "The points must be between 0 and 100.");
  EXPECT_EQ(CheckCardBox(t, CardBox::S1, "99.5", limits(100, 6)).message, kAveragePointsTypedMessage);
}

// A box holding what the card showed for it stands for the stored value,
// whatever stored it (an upload of results above the division's maximum, a
// maximum lowered since): it passes, and only a text typed over it is
// checked.
TEST_F(TeamCards, ABoxAsShownPasses) {
  addTeam(12, "Twelve");
  const struct Case {
    CardBox f;
    const char *text, *shown;
    bool refused;
    const char* name;
  } cases[] = {
      {CardBox::S1, "35", "35", false, nullptr},        {CardBox::S1, "35", "34", true, nullptr},
      {CardBox::S1, " 35", "35", true, nullptr},        {CardBox::R2, "7", "7", false, nullptr},
      {CardBox::R2, "8", "7", true, nullptr},           {CardBox::TeamMet, "12", "12", false, "Twelve"},
      {CardBox::TeamMet, "450", "450", false, nullptr}, {CardBox::TeamMet, "450", "12", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " shown " + c.shown);
    const CheckResult r = CheckCardBox(t, c.f, c.text, limits(30), c.shown);
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(r.name.has_value(), c.name != nullptr);
    if (c.name && r.name) { EXPECT_EQ(*r.name, c.name); }
    if (!c.refused) { EXPECT_EQ(r.message, ""); }
  }
}

// The card takes what the ballots of its division take: the same points and
// ranks as the ballot screens that store them (the panel screens, and in a
// tournament of one judge a debate the single-judge screen).
TEST_F(TeamCards, TheCardTakesWhatItsBallotsTake) {
  const struct Case {
    char format;
    int maxCode;
    bool three;
    int points, ranks;
  } cases[] = {
      {'C', 2, false, 30, 4}, {'C', 1, false, 20, 4}, {'1', 4, false, 99, 4},
      {'3', 3, false, 50, 7}, {'P', 4, true, 100, 6}, {'P', 2, true, 30, 6},
      {'K', 4, true, 100, 6}, {'K', 3, true, 50, 6},  {'K', 4, false, 100, 4},
  };
  addTeam(5, "Five", "", 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.format) + " code " + std::to_string(c.maxCode));
    setFormat(c.format, 1, 1);
    divisions({{0, c.maxCode}});
    DecodeDivisionOptions(t, false);
    const BoxLimits card = CardBoxLimits(t, 5, c.three);
    EXPECT_EQ(card.points, c.points);
    EXPECT_EQ(card.ranks, c.ranks);
    EXPECT_EQ(show(5, c.three).limits.points, c.points);
    const BoxLimits panel = PanelBoxLimits(t, PanelForm{c.three, false, c.format}, 5);
    EXPECT_EQ(card.points, panel.points);
    EXPECT_EQ(card.ranks, panel.ranks);
    if (!c.three) {
      t.CurrentDivision = 1;
      EXPECT_EQ(card.points, ballots::SingleJudgeLimits(t).points);
      EXPECT_GE(card.ranks, ballots::SingleJudgeLimits(t).ranks);
    }
  }
}

// A box holding what the records cannot keep (a rank of 36, points finer
// than a tenth, a judge above 400) is refused when it is left. Should the
// save meet one all the same, the stored value stays: memory holds what the
// next start loads, and nothing the box was refused for is stored.
TEST_F(TeamCards, ASaveKeepsTheStoredValueOfABoxItsCheckRefuses) {
  setFormat('P', 1, 1);
  t.PanelJudgeCount = 1;
  addTeam(5, "Five");
  addTeam(12, "Twelve");
  addJudge(7, "Judge Seven");
  addRoom(3, "Hall");
  pair(1, 5, 12, {7}, 3);
  t.Speaker1Points(5, 1, 1) = 28;
  t.Speaker1Rank(5, 1, 1) = 1;
  t.Speaker3Points(5, 1, 1) = 27;
  t.Speaker3Rank(5, 1, 1) = 2;
  t.ReplyPoints(5, 1, 1) = 14;
  SaveTeamResults(t, 5);
  // The cells of team 5's round 1, judge slot 1, that the cases type into.
  using Cell = double (*)(const Tournament&);
  const Cell points1 = [](const Tournament& x) -> double { return x.Speaker1Points(5, 1, 1); };
  const Cell rank1 = [](const Tournament& x) -> double { return x.Speaker1Rank(5, 1, 1); };
  const Cell points3 = [](const Tournament& x) -> double { return x.Speaker3Points(5, 1, 1); };
  const Cell rank3 = [](const Tournament& x) -> double { return x.Speaker3Rank(5, 1, 1); };
  const Cell summary = [](const Tournament& x) -> double { return x.ReplyPoints(5, 1, 1); };
  const Cell judge = [](const Tournament& x) -> double { return x.BallotJudge(5, 1, 1); };
  const Cell opponent = [](const Tournament& x) -> double { return x.Opponent(5, 1); };
  const Cell room = [](const Tournament& x) -> double { return x.DebateRoom(5, 1); };
  const struct Case {
    std::string CardSlot::*box;    // a judge slot's box, or
    std::string CardRow::*rowBox;  // a box of the round
    const char* typed;
    Cell cell;
    double stored;  // what memory and the folder hold after the save
  } cases[] = {
      {&CardSlot::s3, nullptr, "27.555", points3, 27},
      {&CardSlot::s3, nullptr, "26.5", points3, 26.5},
      {&CardSlot::r3, nullptr, "36", rank3, 2},
      {&CardSlot::r3, nullptr, "6", rank3, 6},
      {&CardSlot::r1, nullptr, "5", rank1, 5},
      {&CardSlot::summary, nullptr, "123456", summary, 14},
      {&CardSlot::summary, nullptr, "12.25", summary, 14},
      {&CardSlot::s1, nullptr, "7.25", points1, 28},
      {&CardSlot::judgeNum, nullptr, "500", judge, 7},
      {nullptr, &CardRow::teamMetNum, "-5", opponent, 12},
      {nullptr, &CardRow::roomNum, "401", room, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TeamCard shown = show(5, true);
    TeamCard typed = shown;
    if (c.box) typed.rows[0].slot[0].*c.box = c.typed;
    else typed.rows[0].*c.rowBox = c.typed;
    SaveTeamCard(t, shown, typed, true);
    auto u = reload();
    EXPECT_FLOAT_EQ(static_cast<float>(c.cell(t)), static_cast<float>(c.stored)) << "memory";
    EXPECT_FLOAT_EQ(static_cast<float>(c.cell(*u)), static_cast<float>(c.stored)) << "folder";
    SaveTeamCard(t, typed, shown, true);  // the card as it was
  }
}

TEST_F(TeamCards, EnterRunsThroughARowJudgeByJudge) {
  auto order = [](int panel, bool ranks, int row) {
    std::vector<BoxPos> seen;
    BoxPos at{CardBox::Side, 1, row};
    for (int i = 0; i < 30; ++i) {
      seen.push_back(at);
      std::optional<BoxPos> n = NextCardBox(at, panel, ranks);
      if (!n) break;
      if (n->row != row) {
        seen.push_back(*n);
        break;
      }
      at = *n;
    }
    return seen;
  };
  using F = CardBox;
  const std::vector<BoxPos> three{
      {F::Side, 1, 7}, {F::Bye, 1, 7}, {F::TeamMet, 1, 7}, {F::Room, 1, 7}, {F::JudgeNum, 1, 7}, {F::Decision, 1, 7},
      {F::S1, 1, 7},   {F::R1, 1, 7},  {F::S2, 1, 7},      {F::R2, 1, 7},   {F::JudgeNum, 2, 7}, {F::Decision, 2, 7},
      {F::S1, 2, 7},   {F::R1, 2, 7},  {F::S2, 2, 7},      {F::R2, 2, 7},   {F::JudgeNum, 3, 7}, {F::Decision, 3, 7},
      {F::S1, 3, 7},   {F::R1, 3, 7},  {F::S2, 3, 7},      {F::R2, 3, 7},   {F::Side, 1, 0}};
  EXPECT_EQ(order(3, true, 7), three);
  // A panel of one ends the row after the first judge; of two after the second.
  EXPECT_EQ(NextCardBox({F::R2, 1, 2}, 1), (BoxPos{F::Side, 1, 3}));
  EXPECT_EQ(NextCardBox({F::R2, 2, 2}, 2), (BoxPos{F::Side, 1, 3}));
  EXPECT_EQ(NextCardBox({F::R2, 1, 2}, 0), std::nullopt);
  EXPECT_EQ(NextCardBox({F::R2, 2, 2}, 1), std::nullopt);
  EXPECT_EQ(NextCardBox({F::R2, 3, 2}, 1), (BoxPos{F::Side, 1, 3}));
  // Hidden ranks (format "K") are passed over.
  EXPECT_EQ(NextCardBox({F::S1, 1, 0}, 2, false), (BoxPos{F::S2, 1, 0}));
  EXPECT_EQ(NextCardBox({F::S2, 1, 0}, 2, false), (BoxPos{F::JudgeNum, 2, 0}));
  // Fill lengths: letters and ranks 0, numbers 2, points 3.
  EXPECT_EQ(FillLength(F::Side), 0);
  EXPECT_EQ(FillLength(F::R2), 0);
  EXPECT_EQ(FillLength(F::Room), 2);
  EXPECT_EQ(FillLength(F::S1), 3);
  EXPECT_FALSE(HasKeys(F::S3));
  EXPECT_FALSE(HasKeys(F::Summary));
}

TEST_F(TeamCards, PanelSizeFollowsTheJudgesAndFormat) {
  setFormat('C', 1, 2);
  EXPECT_EQ(CardPanelSize(t), 2);
  setFormat('A', 1, 1);
  EXPECT_EQ(CardPanelSize(t), 3);
  StoreTournLine(t, 8, "  1C");
  EXPECT_EQ(CardPanelSize(t), 0);
}

// Opening the screen: the judges from the format line, the searches and the
// list at their start, and the first team of the name list on show when the
// list holds two teams or more.
TEST_F(TeamCards, OpeningTakesTheFormatLineAndTheFirstListedTeam) {
  setFormat('C', 1, 2);
  t.PrelimJudges = 3;
  t.RangeStart = t.ListCursor = t.IgnoreNextEnter = 9;
  t.CurrentTeam = 40;
  addTeam(7, "Delta");
  EXPECT_FALSE(OpenTeamCards(t));  // one team: no card
  EXPECT_EQ(t.CurrentTeam, 40);
  EXPECT_EQ(t.PrelimJudges, 2);
  EXPECT_EQ(t.PanelJudgeCount, 2);
  EXPECT_EQ(t.RangeStart, 1);
  EXPECT_EQ(t.ListCursor, 1);
  EXPECT_EQ(t.IgnoreNextEnter, 0);
  addTeam(12, "Bravo");
  EXPECT_TRUE(OpenTeamCards(t));
  EXPECT_EQ(t.CurrentTeam, 12);
  setFormat('A', 1, 1);
  OpenTeamCards(t);
  EXPECT_EQ(t.PrelimJudges, 1);
  EXPECT_EQ(t.PanelJudgeCount, 3);
  // Rank boxes: all but the three-speaker card of format "K".
  struct Case {
    char format;
    bool three, ranks;
  } cases[] = {{'K', true, false}, {'K', false, true}, {'P', true, true}, {'C', false, true}};
  for (const Case& c : cases) {
    setFormat(c.format, 1, 1);
    EXPECT_EQ(CardRanksShown(t, c.three), c.ranks) << c.format << c.three;
  }
}

}  // namespace
}  // namespace kalv::cards
