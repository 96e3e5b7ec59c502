// The APDA road: a high-low round paired from real standings and committed,
// its bracket pages, and the scheduler screen from the menu to room
// assignment.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "ScreenDriver.h"
#include "ApdaRoadFixture.h"
#include "ContestantEntry.h"
#include "PlacementInvariants.h"
#include "data/DebatesHeld.h"
#include "data/JudgedDebates.h"
#include "entry/JudgeCard.h"
#include "pairing/ManualLists.h"
#include "placement/RoundCheck.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/screens/Screen.h"
#include "pairing/ApdaScheduler.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/screens/frm5AutoSchedAPDA.h"

namespace kalv::test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct ApdaRoad : ApdaRoadFixture {};

// Round 2 after 1, 3, 5 beat 2, 4, 6. Bracket 0 (1, 3, 5) is odd: the
// middle of bracket 1 (2, 4, 6 by standings) is position 2, team 4, pulled
// up; the list 1, 3, 5, 4 meets 1-4 and 3-5, bracket 1 meets 2-6. Sides: 1
// had the first side and 4 had not, so 4 takes it and the coin shows 1; 3
// and 5 had it once each: the coin gives it to 3 and shows 0; 2 and 6 never
// had it: the coin gives it to 6. Whatever the first coin was.
// Kept debate 1-3 ("Leave"): bracket 0 is 5 alone; 4 is pulled up and takes
// the first side from 5 (coin 1); 2 and 6: the coin gives it to 2. Under
// the weakest-opposition rule (1) the candidates 2, 4, 6 have one loss and
// no opposition wins counted: the lowest number, 2, comes up and takes the
// first side from 5; then 4 and 6 by the coin (1): 4.
TEST_F(ApdaRoad, HighLowRoundFromTheStandings) {
  struct Case {
    bool erase;
    const char* rule;
    Pairs expected;  // first side, second side, by first-side team
  };
  const Case cases[] = {
      {true, "", {{3, 5}, {4, 1}, {6, 2}}},
      {false, "", {{1, 3}, {2, 6}, {4, 5}}},
      {false, "1", {{1, 3}, {2, 5}, {4, 6}}},
  };
  roundOneOfSix();
  for (const Case& c : cases) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      clearRound(2);
      StoreTournLine(t, 11, c.rule);
      t.rng.seed(seed);
      pair(2, 1, 3);  // a debate of the round already made
      storeAll();
      t.CurrentRound = 2;
      ApdaHighLowRound(t, c.erase);
      EXPECT_EQ(roundDebates(2), c.expected) << "erase " << c.erase << " rule " << c.rule << " seed " << seed;
      EXPECT_EQ(t.ThroughRound, 1);
      EXPECT_EQ(t.SelectedIndex, 0);
      EXPECT_TRUE(allStored());
    }
  }
}

TEST_F(ApdaRoad, BracketPagesOfTheRound) {
  roundOneOfSix();
  t.CurrentRound = 2;
  ApdaHighLowRound(t, true);
  t.PlacementMode = 0;
  ApdaBracketPager pager(t);
  // Page 1, bracket 0: left 3 and 4 (first sides, by rank without the
  // record), right 1 and 5; 3 meets 5 and 4 meets 1.
  ASSERT_TRUE(pager.next());
  EXPECT_EQ(t.PlacementMode, 1);
  EXPECT_EQ(pager.title(), "Zero Loss Bracket High-Low Power Match in Round 2. Click to proceed.");
  EXPECT_EQ(pager.page().caption, pager.title());
  const auto& labels = pager.page().labels;
  ASSERT_EQ(labels.size(), 80u);
  EXPECT_EQ(labels[0].substr(0, 6), "Team 3");
  EXPECT_EQ(labels[1].substr(0, 6), "Team 4");
  EXPECT_EQ(labels[40].substr(labels[40].size() - 6), "Team 1");
  EXPECT_EQ(labels[41].substr(labels[41].size() - 6), "Team 5");
  EXPECT_EQ(pager.page().lines, Pairs({{1, 2}, {2, 1}}));
  ASSERT_TRUE(pager.next());
  EXPECT_EQ(pager.title().substr(0, 16), "One Loss Bracket");
  EXPECT_EQ(pager.page().lines, Pairs({{1, 1}}));
  EXPECT_EQ(labels[0].substr(0, 6), "Team 6");
  // The first page without a debate ends the display; it keeps its title.
  EXPECT_FALSE(pager.next());
  EXPECT_EQ(t.PlacementMode, 3);
  EXPECT_EQ(pager.title().substr(0, 16), "Two Loss Bracket");
  EXPECT_TRUE(pager.page().lines.empty());
}

// A row shows the team's record and two figures, mirrored on the right; a
// second division names the division in the caption, not in the title.
TEST_F(ApdaRoad, RowTextsAndCaption) {
  teams(2);
  t.TeamTieValues(1, 1) = "2-1";
  t.TeamTieValues(1, 2) = "   12.25";
  t.TeamTieValues(1, 3) = "  101.5";
  EXPECT_EQ(ApdaLeftRowText(t, 1), "Team 1    101.50    12.3    2-1");
  EXPECT_EQ(ApdaRightRowText(t, 1), "2-1    12.3    101.50    Team 1");

  setFormat('A', 2, 1);
  StoreTournLine(t, 4, Left("Varsity", 40));
  t.PairList(1, 0) = 1;
  t.PairList(1, 1) = 2;
  t.WorkTable.fill(0);
  t.CurrentRound = 3;
  t.PlacementMode = 0;
  ApdaBracketPager pager(t);
  ASSERT_TRUE(pager.next());
  EXPECT_EQ(pager.page().caption,
            "Zero Loss Bracket High-Low Power Match in Round 3. Click to proceed. for Division 1: Varsity");
}

// A bracket of more debates than a page has rows goes on over the next
// pages under the same title; every line stays on the page's rows.
TEST_F(ApdaRoad, LongBracketGoesOnOverPages) {
  const int debates = kApdaLayout.rows + 6;
  teams(2 * debates + 2);
  for (int k = 1; k <= debates; ++k) {
    t.PairList(k, 0) = static_cast<Int>(k);
    t.PairList(k, 1) = static_cast<Int>(debates + k);
    t.TeamOrder(k, 2) = static_cast<Int>(k);
    t.TeamOrder(debates + k, 2) = static_cast<Int>(debates + k);
  }
  t.WorkTable.fill(0);
  t.PairList(debates + 1, 0) = static_cast<Int>(2 * debates + 1);  // bracket 1
  t.PairList(debates + 1, 1) = static_cast<Int>(2 * debates + 2);
  t.WorkTable(2 * debates + 1, 4) = 1;
  t.PlacementMode = 0;
  ApdaBracketPager pager(t);
  std::vector<std::pair<std::string, std::size_t>> pages;  // title's first word, lines
  while (pager.next()) {
    pages.emplace_back(pager.title().substr(0, pager.title().find(' ')), pager.page().lines.size());
    for (auto [left, right] : pager.page().lines) {
      EXPECT_LE(left, kApdaLayout.rows);
      EXPECT_LE(right, kApdaLayout.rows);
    }
  }
  EXPECT_EQ(pages, (std::vector<std::pair<std::string, std::size_t>>{
                       {"Zero", static_cast<std::size_t>(kApdaLayout.rows)}, {"Zero", 6u}, {"One", 1u}}));
  EXPECT_EQ(t.PlacementMode, 3);  // brackets 0, 1 and the empty bracket 2
}

// A preset round of more pairs than the two columns hold lists every pair:
// the columns grow, and every label lies inside the list area.
TEST(ApdaListArea, EveryPairIsListed) {
  BracketCanvas canvas(nullptr, kApdaLayout);
  canvas.resize(800, 600);
  std::vector<std::string> lines;
  for (int k = 1; k <= 90; ++k) lines.push_back("pair " + std::to_string(k));
  canvas.showList(lines);
  EXPECT_EQ(canvas.rows(), 45);
  int listed = 0;
  for (QLabel* l : canvas.labels()) {
    if (l->text().isEmpty()) continue;
    ++listed;
    EXPECT_TRUE(canvas.rect().contains(l->geometry())) << l->text().toStdString();
  }
  EXPECT_EQ(listed, 90);
  EXPECT_EQ(text(&canvas, "labAff0"), "pair 1");
  EXPECT_EQ(text(&canvas, "labAff40"), "pair 46");  // the top of the right column
}

struct ApdaScreen : ApdaRoadFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager screens{session};

  static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // The scheduler as the main menu opens it.
  frm5AutoSchedAPDA* open() {
    SelectMenuItem(session, "menu5d");
    auto* s = dynamic_cast<frm5AutoSchedAPDA*>(screens.find("frm5AutoSchedAPDA"));
    EXPECT_NE(s, nullptr);
    return s;
  }
  // Judges first..last owe rounds and may judge division 1 in round 2.
  void judgesOwingRoundTwo(int first, int last) {
    for (int j = first; j <= last; ++j) {
      t.JudgeCommitment(j, 1) = 3;
      t.DivisionEligibility(j, 1) = 1;
      t.PrelimAvailability(j, 2) = 1;
    }
  }
  void choose(QWidget* s, int round, bool erase) {
    click(child(s, "frmRd"), "opt" + std::to_string(round));
    click(s, erase ? "optExisting1" : "optExisting0");
  }
  void SetUp() override {
    ApdaRoadFixture::SetUp();
    session.screens = &screens;
  }
  void TearDown() override {
    for (const char* name : {"frm5AutoSchedAPDA", "frm5RoomAssignment"})
      if (KalvScreen* s = screens.find(name)) delete s;
    delete screens.mainMenu();
  }
};

TEST_F(ApdaScreen, OpensFromTheMenuOnTheChoice) {
  t.CurrentRound = 12;
  t.CurrentDivision = 5;
  t.PlacementMode = 55;
  auto* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Auto Schedule Without Side Constraints");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(t.PlacementMode, 0);
  EXPECT_TRUE(checked(s, "optExisting0"));
  for (const char* b : {"cmdProceed", "cmdMainMenu", "Frame1"}) EXPECT_TRUE(shown(s, b)) << b;
  for (const char* b : {"cmdJudgePreset", "cmdJudgePower", "cmdBracket", "lstArea"}) EXPECT_FALSE(shown(s, b)) << b;
}

// The high-low road: the pages one click at a time, then judges, the
// division saved, and room assignment with the number of pages shown.
TEST_F(ApdaScreen, HighLowRoundPagesToJudgesAndRooms) {
  roundOneOfSix();
  judgesOwingRoundTwo(4, 6);
  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 2, true);
  click(s, "cmdProceed");
  EXPECT_EQ(roundDebates(2), Pairs({{3, 5}, {4, 1}, {6, 2}}));
  for (const char* b : {"cmdProceed", "cmdMainMenu", "Frame1"}) EXPECT_FALSE(shown(s, b)) << b;
  EXPECT_TRUE(shown(s, "lstArea"));
  EXPECT_TRUE(shown(s, "cmdBracket"));
  EXPECT_EQ(s->windowTitle(), "Zero Loss Bracket High-Low Power Match in Round 2. Click to proceed.");
  EXPECT_EQ(ScreenDriver(s).get<QAbstractButton>("cmdBracket")->text(), s->windowTitle());
  EXPECT_TRUE(text(s, "labAff0").startsWith("Team 3"));
  EXPECT_EQ(s->canvas()->lines().size(), 2u);
  s->onActivated();  // an activation after Proceed keeps the page
  EXPECT_TRUE(shown(s, "cmdBracket"));
  click(s, "cmdBracket");
  EXPECT_TRUE(text(s, "labAff0").startsWith("Team 6"));
  EXPECT_FALSE(shown(s, "cmdJudgePower"));
  click(s, "cmdBracket");
  EXPECT_FALSE(shown(s, "cmdBracket"));
  EXPECT_TRUE(shown(s, "cmdJudgePower"));
  EXPECT_EQ(text(s, "labAff0"), "");
  QPointer<QWidget> watched(s);
  click(s, "cmdJudgePower");
  flush();
  EXPECT_TRUE(watched.isNull());
  EXPECT_NE(screens.find("frm5RoomAssignment"), nullptr);
  EXPECT_EQ(t.ThroughRound, 2);
  // Three debates, three judges owing rounds: each debate has one.
  for (int aff : {3, 4, 6}) EXPECT_GE(t.BallotJudge(aff, 2, 1), 4) << aff;
  EXPECT_TRUE(allStored());
}

// Two judges owing rounds for three debates: the debate left without a judge
// is named in one message before room assignment.
TEST_F(ApdaScreen, TheDebateLeftWithoutAJudgeIsNamedBeforeRooms) {
  dialogs.messagesAllowed = 1;
  roundOneOfSix();
  judgesOwingRoundTwo(4, 5);
  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 2, true);
  click(s, "cmdProceed");
  click(s, "cmdBracket");
  click(s, "cmdBracket");
  click(s, "cmdJudgePower");
  flush();
  EXPECT_NE(screens.find("frm5RoomAssignment"), nullptr);
  std::string lines;
  for (int aff : {3, 4, 6})
    if (t.BallotJudge(aff, 2, 1) == 0)
      lines += "\nRound 2 (" + Trim(t.TeamCode[aff]) + " v " + Trim(t.TeamCode[t.Opponent(aff, 2)]) + "): 0 judges";
  ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement left these debates without a judge; please place the rest by hand:" + lines);
}

// The preset road: one line per pair, then judges.
TEST_F(ApdaScreen, PresetRoundListsThePairs) {
  teams(4);
  for (int n = 1; n <= 4; ++n) t.TeamRating[n] = static_cast<Int>(n <= 2 ? 1 : 4);
  auto* s = open();
  ASSERT_NE(s, nullptr);
  click(s, "cmdProceed");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(t.TeamRating[t.Opponent(n, 1)] + t.TeamRating[n], 5) << n;
  EXPECT_TRUE(text(s, "labAff0").contains(" (Full) vs. ")) << text(s, "labAff0").toStdString();
  EXPECT_TRUE(text(s, "labAff1").contains(" (Full) vs. "));
  EXPECT_EQ(text(s, "labAff2"), "");
  EXPECT_TRUE(shown(s, "cmdJudgePreset"));
  EXPECT_FALSE(shown(s, "cmdJudgePower"));
  EXPECT_TRUE(allStored());
}

// "H" closes the screen and pairs nothing; a letter the screen does not
// schedule is refused with a message and the choice stays. Neither erases.
TEST_F(ApdaScreen, RoundsThatAreNotPairedHereKeepTheirSchedule) {
  dialogs.messagesAllowed = 1;
  struct Case {
    char letter;
    bool closes;
  };
  roundOneOfSix();
  for (const Case& c : {Case{'H', true}, Case{'N', false}}) {
    setPlan(1, std::string("P") + c.letter);
    win(2, 1, 3, 4, 30, 29);
    storeAll();
    dialogs.messages.clear();
    auto* s = open();
    ASSERT_NE(s, nullptr);
    QPointer<QWidget> watched(s);
    choose(s, 2, true);
    click(s, "cmdProceed");
    flush();
    EXPECT_EQ(watched.isNull(), c.closes) << c.letter;
    EXPECT_EQ(t.Opponent(1, 2), 3) << c.letter;
    EXPECT_EQ(dialogs.messages.size(), c.closes ? 0u : 1u) << c.letter;
    if (!c.closes) {
      EXPECT_EQ(dialogs.messages[0].text, ApdaNotScheduledHereMessage(2, c.letter));
      EXPECT_TRUE(shown(s, "cmdProceed"));
      EXPECT_TRUE(shown(s, "cmdMainMenu"));
      s->close();
      flush();
    }
    EXPECT_TRUE(allStored());
  }
}

// ERASE clears the round of every team of the division, stopped teams
// included, and what it clears reaches the results file with the pairing.
TEST_F(ApdaScreen, EraseIsSavedForEveryTeamOfTheDivision) {
  teams(5);
  t.StopScheduling[5] = 1;
  addTeam(6, 0, 2);
  pair(1, 5, 6);
  t.BallotJudge(5, 1, 1) = t.BallotJudge(6, 1, 1) = 2;
  storeAll();
  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 1, true);
  click(s, "cmdProceed");
  EXPECT_EQ(t.Opponent(5, 1), 0);
  EXPECT_EQ(t.BallotJudge(5, 1, 1), 0);
  EXPECT_EQ(t.Opponent(6, 1), 5);  // another division
  EXPECT_TRUE(allStored());
}

// A contestant deleted after round 1 was paired and placed (no ballot
// typed), and another entered under its number: the old opponent's round
// names the number no more, and the round scheduled again ("Leave") pairs
// the two. Their debate starts alike on both sides, without the room the old
// debate had, on disk as in memory; the debate left as it was keeps
// everything on both sides. (A debate whose ballot was typed is left out:
// the next test.)
TEST_F(ApdaScreen, ARoundPairedAgainAfterALateEntryGivesItsDebateOneRoom) {
  teams(4);
  pair(1, 4, 1);
  pair(1, 2, 3);
  t.DebateRoom(4, 1) = t.DebateRoom(1, 1) = 8;
  t.DebateRoom(2, 1) = t.DebateRoom(3, 1) = 7;
  storeAll();
  DeleteContestant(t, dialogs, 4);
  EnterContestant(t, dialogs, 4, "Late Entry");
  ASSERT_EQ(Trim(t.TeamName[4]), "Late Entry");
  ASSERT_EQ(t.Opponent(1, 1), 0);
  const auto before = std::make_unique<Tournament>(t);

  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 1, false);
  click(s, "cmdProceed");
  EXPECT_EQ(t.Opponent(1, 1), 4);
  EXPECT_EQ(t.Opponent(4, 1), 1);
  auto problems = CheckDebatesAlike(t, 1);
  for (auto& p : CheckNewDebatesBeginClean(*before, t, 1)) problems.push_back(p);
  for (auto& p : CheckKeptDebatesKept(*before, t, 1)) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_EQ(t.DebateRoom(2, 1), 7);  // the debate left as it was keeps its room
  EXPECT_TRUE(allStored());
}

// Sixteen teams, round 1 held (9 v 16 among the debates) and its ballots
// typed; contestant 16 deleted and entered again. Team 9's debate took
// place: the round scheduled again ("Leave") leaves it out, its win and
// points standing, and the late entry is paired with no one holding another
// debate's result. Memory and disk alike.
TEST_F(ApdaScreen, ARoundPairedAgainAfterALateEntryKeepsTheResultOfTheDebateHeld) {
  teams(16);
  for (int k = 1; k <= 4; ++k) {
    win(1, 8 + k, 17 - k, 1, 28, 27);
    win(1, k, 9 - k, 1, 28, 27);
  }
  storeAll();
  ASSERT_EQ(t.Opponent(9, 1), 16);
  DeleteContestant(t, dialogs, 16);
  EnterContestant(t, dialogs, 16, "Late Entry");
  ASSERT_EQ(Trim(t.TeamName[16]), "Late Entry");
  ASSERT_EQ(t.Opponent(9, 1), 0);

  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 1, false);
  click(s, "cmdProceed");
  EXPECT_EQ(t.Opponent(9, 1), 0);
  EXPECT_EQ(t.BallotDecision(9, 1, 1), 1);
  EXPECT_EQ(t.Speaker1Points(9, 1, 1), 28.0f);
  EXPECT_FALSE(DebateEntered(t, 1, 16));
  auto problems = CheckDebatesAlike(t, 1);
  for (std::string& p : CheckResultsAlike(t, 1)) problems.push_back(std::move(p));
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_TRUE(allStored());
}

// Sixteen contestants, round 1 paired and judged (judges seated, no ballot
// typed), 12 v 8 heard by judge 10; contestant 8 deleted, its number left
// free. Round 1 scheduled again ("Leave"): Team 12 alone is free and finds
// no partner. The scheduler lists it "vs. (None)", and it holds nothing of
// the debate that did not take place: no opponent, side, room, judge or
// flight, in memory as the next start loads it; judge 10's card counts no
// round; the manual schedule and the round check list Team 12 unscheduled.
TEST_F(ApdaScreen, ATeamLeftWithoutAPartnerHoldsNothingOfADebateNotHeldAgainstADeletedContestant) {
  teams(16);
  for (int j = 7; j <= 10; ++j) t.JudgeName[j] = Left("Judge " + std::to_string(j), 24);
  t.MaxJudge = 10;
  const std::array<std::pair<int, int>, 8> debates{
      {{1, 9}, {2, 10}, {3, 11}, {4, 13}, {5, 14}, {6, 15}, {7, 16}, {12, 8}}};
  for (std::size_t k = 0; k < debates.size(); ++k) {
    const auto [a, n] = debates[k];
    pair(1, a, n);
    for (int team : {a, n}) {
      t.BallotJudge(team, 1, 1) = static_cast<Int>(k + 3);
      t.DebateRoom(team, 1) = static_cast<Int>(k + 1);
      t.DebateFlight(team, 1) = static_cast<Int>(1 + k % 2);
    }
  }
  storeContestants();
  storeAll();
  DeleteContestant(t, dialogs, 8);
  ASSERT_TRUE(Trim(t.TeamName[8]).empty());
  ASSERT_EQ(t.Opponent(12, 1), 8);
  ASSERT_EQ(t.BallotJudge(12, 1, 1), 10);

  auto* s = open();
  ASSERT_NE(s, nullptr);
  choose(s, 1, false);
  click(s, "cmdProceed");
  int alone = 0;
  for (QLabel* l : s->canvas()->labels()) alone += l->text() == "T12 (None) vs.  (None)";
  EXPECT_EQ(alone, 1) << "Team 12 is listed without a partner";
  auto expectNothingOfADebate = [&](const Tournament& x, const std::string& where) {
    EXPECT_EQ(x.Opponent(12, 1), 0) << where;
    EXPECT_EQ(x.DebateSide(12, 1), 0) << where;
    EXPECT_EQ(x.DebateRoom(12, 1), 0) << where;
    EXPECT_EQ(x.DebateFlight(12, 1), 0) << where;
    for (int slot = 1; slot <= kMaxSlot; ++slot) EXPECT_EQ(x.BallotJudge(12, 1, slot), 0) << where;
  };
  expectNothingOfADebate(t, "in memory");
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
  expectNothingOfADebate(*loaded, "as the next start loads it");
  EXPECT_EQ(roundsNotAsLoaded(), "");
  // The debates kept keep their judges and rooms.
  EXPECT_EQ(t.Opponent(1, 1), 9);
  EXPECT_EQ(t.BallotJudge(9, 1, 1), 3);
  EXPECT_EQ(t.DebateRoom(9, 1), 1);

  // Judge 10 heard nothing of round 1.
  t.CurrentJudge = 10;
  const cards::JudgeCard card = cards::BuildJudgeCard(t);
  EXPECT_EQ(card.count, "0");
  EXPECT_TRUE(DebatesJudgedIn(t, 10, 1, 1).empty());
  // Team 12 is unscheduled on the manual schedule and in the round check.
  ManualList unscheduled;
  t.CurrentRound = 1;
  ListUnscheduledTeams(t, unscheduled);
  bool listed = false;
  for (int i = 1; i <= t.SortList5.count; ++i) listed = listed || t.SortList5.itemNumber(i) == 12;
  EXPECT_TRUE(listed) << "the manual schedule lists Team 12 as unscheduled";
  const displays::RoundCheckResult check = displays::CheckRound(t, 1, 1);
  EXPECT_EQ(check.frames[displays::kUnscheduledTeams].marked, std::vector<int>{12});
}

}  // namespace
}  // namespace kalv::test
