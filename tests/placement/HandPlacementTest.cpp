// Every route on which the operator places a judge by hand, against every
// place the judge may come from: free in the round; on a debate held at the
// same time whose ballot is not entered; on such a debate whose ballot is
// entered; on a debate of the other flight; in another seat of the debate
// itself. One rule holds on all of them: the judge leaves a debate held at
// the same time only while its ballot is not entered, else the placing is
// refused with a message naming that debate and nothing changes; a debate of
// the other flight keeps him; no debate seats him twice. Each case starts
// from a stored tournament and checks what changed in memory (nothing the
// route does not name) and that the folder holds the same.

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../entry/EntryFixture.h"
#include "ScreenDriver.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/screens/Screen.h"
#include "data/shell/screens/ShellFlow.h"
#include "elims/QuadsRound.h"
#include "elims/screens/frm5BallotEntryQ.h"
#include "elims/screens/frm5ChangeJudgeQ.h"
#include "elims/screens/frm7Results.h"
#include "placement/DisplayRows.h"
#include "placement/ExtraJudgeList.h"
#include "placement/screens/JudgeChangeScreen.h"

namespace kalv::test {
namespace {

// Where the judge placed comes from.
enum class From { Free, Undecided, Decided, OtherFlight, OtherSeat };
constexpr std::array<From, 5> kFrom = {From::Free, From::Undecided, From::Decided, From::OtherFlight, From::OtherSeat};
const char* FromText(From f) {
  switch (f) {
    case From::Free: return "free";
    case From::Undecided: return "on an undecided debate of the same flight";
    case From::Decided: return "on a decided debate of the same flight";
    case From::OtherFlight: return "on the other flight's debate";
    case From::OtherSeat: return "on another seat of the same debate";
  }
  return "";
}

// What a route does with him.
enum class Does {
  Places,      // he takes the seat; a debate of the other flight keeps him
  Moves,       // he takes the seat and leaves the debate he sat on
  Refuses,     // a message names the debate that keeps him; nothing changes
  Nothing,     // he is on the debate already: nothing changes, without a word
  NotOffered,  // the route does not offer him: nothing changes
  NoSuchCase,  // the route knows no such place (the quads have no flights)
};

// The three kinds of tables the routes write: the prelim rounds, the quads,
// the elimination results.
enum class World { Prelim, Quads, Elim };

struct HandPlacement : EntryFixture {
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;
  std::unique_ptr<Tournament> before;

  void TearDown() override { closeScreens(); }
  void closeScreens() {
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The judge of each place, and the debate he sits on there (the first-
  // listed team, the upper seed position, the elimination debate; 0 none).
  static int JudgeOf(From f) {
    switch (f) {
      case From::Free: return 5;
      case From::Undecided: return 2;
      case From::Decided: return 3;
      case From::OtherFlight: return 4;
      case From::OtherSeat: return 1;
    }
    return 0;
  }
  static int DebateOf(World w, From f) {
    const int k = f == From::Undecided ? 2 : f == From::Decided ? 3 : f == From::OtherFlight ? 4 : 0;
    if (k == 0) return 0;
    return w == World::Prelim ? 2 * k - 1 : k;
  }
  // "Team 3 vs. Team 4": how a message names the debate of a place.
  static std::string NamesOf(World w, From f) {
    const int d = DebateOf(w, f);
    auto team = [](int n) { return "Team " + std::to_string(n); };
    switch (w) {
      case World::Prelim: return team(d) + " vs. " + team(d + 1);
      case World::Quads: return team(d) + " vs. " + team(4 + d);
      case World::Elim: return team(d) + " vs. " + team(9 - d);
    }
    return "";
  }

  // A new data folder and tournament, no screen open.
  void fresh() {
    closeScreens();
    *tp = std::move(*makeTournament());
    FormatAllFiles(t, folder.path());
    dialogs.messages.clear();
    dialogs.messagesAllowed = 0;
    for (int n = 1; n <= 8; ++n) addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n));
    for (int j = 1; j <= 6; ++j) addJudge(j, "Judge " + std::to_string(j), 0, 6);
    for (int m = 1; m <= 4; ++m) addRoom(m, "Room " + std::to_string(m));
    screens = std::make_unique<ScreenManager>(session);
  }

  // Round 2 of flighted division 1, two judges a debate, each debate alone
  // in its room: the shown 1 v 2 (flight A, judge 1 in seat 1); 3 v 4
  // (flight A, judge 2, not entered); 5 v 6 (flight A, judge 3, entered);
  // 7 v 8 (flight B, judge 4, entered). Judge 5 sits nowhere.
  void prelim(char format, char system) {
    setFormat(format, 1, 2);
    setLine(9, "NN    2021");
    DecodeDivisionOptions(t, false);
    setLine(10, "PPPPPPNNNN");
    setLine(15, std::string(1, system) + "000");
    for (int k = 1; k <= 4; ++k) {
      const int a = 2 * k - 1, n = 2 * k;
      t.Opponent(a, 2) = static_cast<Int>(n);
      t.Opponent(n, 2) = static_cast<Int>(a);
      t.DebateSide(a, 2) = 1;
      t.DebateSide(n, 2) = 2;
      for (int team : {a, n}) {
        t.DebateRoom(team, 2) = static_cast<Int>(k);
        t.DebateFlight(team, 2) = static_cast<Int>(k == 4 ? 2 : 1);
        t.BallotJudge(team, 2, 1) = static_cast<Int>(k);
      }
      if (k >= 3) {
        t.BallotDecision(a, 2, 1) = 1;
        t.BallotDecision(n, 2, 1) = 2;
        t.Speaker1Points(a, 2, 1) = t.Speaker1Points(n, 2, 1) = 28;
      }
    }
    for (int team = 1; team <= 8; ++team) SaveTeamResults(t, team);
    t.CurrentRound = 2;
    t.CurrentDivision = 1;
  }

  // The quads of division 1: debates 1-4 between seeds u and 129 - u (teams
  // u and 4 + u): the shown debate 1 (judge 1 in slot 1); debate 2 (judge
  // 2, not entered); debate 3 (judge 3, entered); debate 4 without judges.
  void quads() {
    setFormat('1', 1, 3);
    setLine(10, "        Q ");
    for (int u = 1; u <= 4; ++u) {
      for (int p : {u, kQuadsPositions + 1 - u}) {
        t.Opponent(p, kQuadsRound) = static_cast<Int>(p == u ? u : 4 + u);
        t.DebateSide(p, kQuadsRound) = static_cast<Int>(p == u ? 1 : 2);
        if (u <= 3) t.BallotJudge(p, kQuadsRound, 1) = static_cast<Int>(u);
        if (u == 3) t.BallotDecision(p, kQuadsRound, 1) = static_cast<Int>(p == u ? 1 : 2);
      }
      SaveQuadsDebate(t, u);
    }
    t.CurrentRound = kQuadsRound;
    t.CurrentDivision = 1;
  }

  // The quarterfinals of division 1, debate d between teams d and 9 - d:
  // the shown debate 1 (judge 1 in seat 1, flight A); debate 2 (judge 2, no
  // vote, flight A); debate 3 (judge 3, a vote, flight A); debate 4 (judge
  // 4, a vote, flight B). Judge 6 votes the other way in seat 2 of debates 3
  // and 4, so that no winner goes on to the semifinals.
  void elim() {
    setFormat('1', 1, 3);
    setLine(13, "Q");
    for (int d = 1; d <= 4; ++d) {
      t.ElimTeam(3, 1, d, 1) = static_cast<Int>(d);
      t.ElimTeam(3, 1, d, 2) = static_cast<Int>(9 - d);
      t.ElimJudge(3, 1, d, 1) = static_cast<Int>(d);
      if (d >= 3) {
        t.ElimVote(3, 1, d, 1) = 1;
        t.ElimJudge(3, 1, d, 2) = 6;
        t.ElimVote(3, 1, d, 2) = 2;
      }
      t.ElimFlight(3, 1, d) = static_cast<Int>(d == 4 ? 2 : 1);
      SaveOneElimDebate(t, 3, 1, d);
    }
    t.CurrentElimRound = 3;
    t.CurrentDivision = 1;
  }

  // The seat the routes fill: seat 2 of the shown debate.
  bool seated(World w, int judge) const {
    switch (w) {
      case World::Prelim: return t.BallotJudge(1, 2, 2) == judge && t.BallotJudge(2, 2, 2) == judge;
      case World::Quads: return t.BallotJudge(1, kQuadsRound, 2) == judge;
      case World::Elim: return t.ElimJudge(3, 1, 1, 2) == judge;
    }
    return false;
  }
  // Whether the judge still sits in seat 1 of the debate he came from.
  bool stillThere(World w, From f) const {
    const int d = DebateOf(w, f), j = JudgeOf(f);
    switch (w) {
      case World::Prelim: return t.BallotJudge(d, 2, 1) == j && t.BallotJudge(d + 1, 2, 1) == j;
      case World::Quads:
        return t.BallotJudge(d, kQuadsRound, 1) == j && t.BallotJudge(QuadsOpposite(d), kQuadsRound, 1) == j;
      case World::Elim: return t.ElimJudge(3, 1, d, 1) == j;
    }
    return false;
  }
  // The entries a route may change: the judges of the shown debate and, on
  // a move, of the debate he leaves.
  static bool Named(World w, const TablePart& p, int left) {
    switch (w) {
      case World::Prelim:
        return p.table == "BallotJudge" && p.of == TablePart::Of::Round && p.b == 2 &&
               (p.a == 1 || p.a == 2 || (left != 0 && (p.a == left || p.a == left + 1)));
      case World::Quads:
        return p.table == "BallotJudge" && p.of == TablePart::Of::Round && p.b == kQuadsRound &&
               (QuadsUpperOf(p.a) == 1 || (left != 0 && QuadsUpperOf(p.a) == left));
      case World::Elim:
        return p.table == "ElimJudge" && p.of == TablePart::Of::Elim && p.a == 3 && p.b == 1 &&
               (p.c == 1 || p.c == left);
    }
    return false;
  }
  // The folder's tables against memory; "" when alike.
  std::string unlikeTheFolder() {
    auto loaded = reloaded();
    BlankUnnamedEntrants(*loaded, t);
    return DifferingTables(*loaded, t);
  }

  KalvScreen* show(const std::string& name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.ScreenOpen = 1;
    KalvScreen* s = screens->show(name);
    EXPECT_NE(s, nullptr) << name;
    if (s) s->onActivated();
    return s;
  }
};

struct Route {
  std::string name;
  World world;
  std::function<void(HandPlacement&, int)> place;  // the operator places the judge
  std::array<Does, 5> does;                        // by From
  bool namesLeft;                                  // a move's message names the debate left (else OK shows it pending)
  // The prelim rounds' format letter and judge system.
  char format = '1', system = '0';
};

// The ballot screens' "Change Judge" for seat `seat` of Team 1's debate: the
// single-judge screen's, or the panel screen's button of that seat.
void BallotScreenChangeSeat(HandPlacement& f, int seat, int judge) {
  f.t.ScreenOpen = 0;
  SelectMenuItem(f.session, "menu5a");
  const bool panel = f.t.PrelimJudges > 1;
  KalvScreen* ballots = f.screens->find(panel ? "frm5BallotEntryA" : "frm5BallotEntryB");
  ASSERT_NE(ballots, nullptr);
  ScreenDriver b(ballots);
  b.setText("txtSearch", "Team 1");
  b.click("cmdSearch");
  ASSERT_EQ(f.t.SelectedAff, 1);
  b.click(panel ? "cmdJudgeChange(" + std::to_string(seat - 1) + ")" : std::string("cmdJudgeChange"));
  KalvScreen* change = f.screens->find("frm5BallotChangeJudge");
  ASSERT_NE(change, nullptr);
  ScreenDriver c(change);
  c.setText("txtSearch", QString::number(judge));
  c.click("cmdSearch");
  c.click("cmdReturn");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A refused change leaves the screen open: the operator cancels.
  if (KalvScreen* still = f.screens->find("frm5BallotChangeJudge")) ScreenDriver(still).click("cmdNoChange");
}
// The panel screen's change of the second judge.
void BallotScreenChange(HandPlacement& f, int judge) { BallotScreenChangeSeat(f, 2, judge); }

// A display's judge cell opens the change screen on seat `seat` of 1 v 2,
// the display's counts in WorkTable.
JudgeChangeScreen* OpenChange(HandPlacement& f, const char* screen, int callerCode, int seat = 2) {
  displays::CountDisplayTotals(f.t, 2);
  f.t.CallerCode = static_cast<Int>(callerCode);
  f.t.SelectedAff = 1;
  f.t.ModeCode = static_cast<Int>(seat);
  f.t.ScreenOption = 1;
  f.t.PendingDebateTeam = 0;
  return dynamic_cast<JudgeChangeScreen*>(f.show(screen));
}
// A click on the judge where the screen lists him.
void ClickListed(JudgeChangeScreen* s, int judge) {
  ASSERT_NE(s, nullptr);
  for (int c = 0; c < 4; ++c) {
    const auto& col = s->columns().col[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < col.size() && i < static_cast<std::size_t>(judgechange::kShown); ++i)
      if (col[i].judge == judge) return s->clickCandidate(c + 1, static_cast<int>(i));
  }
  ADD_FAILURE() << "judge " << judge << " is not listed";
}
// The same with the mouse, as the operator clicks (a failed save is reported).
void MouseOnListed(JudgeChangeScreen* s, int judge) {
  ASSERT_NE(s, nullptr);
  for (int c = 0; c < 4; ++c) {
    const auto& col = s->columns().col[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < col.size() && i < static_cast<std::size_t>(judgechange::kShown); ++i)
      if (col[i].judge == judge) return click(s, "labCol" + std::to_string(c + 1) + "_" + std::to_string(i));
  }
  ADD_FAILURE() << "judge " << judge << " is not listed";
}
void TypeNumber(JudgeChangeScreen* s, int judge) {
  ASSERT_NE(s, nullptr);
  s->txtJudNum->setText(QString::number(judge));
  s->typedKeyUp(Qt::Key_Return);
}

// The extra-judge views offer the judges free in the round; one chosen goes
// into the seat of the debate clicked.
void ExtraView(HandPlacement& f, int judge) {
  Tournament& t = f.t;
  displays::CountDisplayTotals(t, 2);
  displays::ListExtraJudges(t, 1, 2);
  bool offered = false;
  for (int i = 1; i <= t.SortList5.count; ++i) offered = offered || placement::KeyJudge(t.SortList5[i]) == judge;
  if (!offered) return;
  t.SortList4.clear();
  t.SortList4.add(Spaces(47) + R3(1));
  EXPECT_TRUE(displays::PlaceExtraJudge(t, 2, judge, 1, 2));
}

// The quads' change screen, on debate 1 as the quads display opens it.
KalvScreen* OpenQuadsChange(HandPlacement& f) {
  Tournament& t = f.t;
  t.QuadsSeedA = 1;
  t.QuadsSeedB = kQuadsPositions;
  t.SelectedAff = QuadsTeamAt(t, 1);
  t.SelectedNeg = QuadsTeamAt(t, kQuadsPositions);
  elims::ComputeQuadsJudgeStats(t);
  return f.show("frm5ChangeJudgeQ");
}
void QuadsChangeClick(HandPlacement& f, int judge) {
  auto* s = dynamic_cast<frm5ChangeJudgeQ*>(OpenQuadsChange(f));
  ASSERT_NE(s, nullptr);
  for (int c = 0; c < 4; ++c) {
    const auto& column = s->lists().judges[static_cast<std::size_t>(c)];
    for (std::size_t row = 0; row < column.size(); ++row)
      if (column[row] == judge) return s->chooseListed(c, static_cast<int>(row));
  }
  ADD_FAILURE() << "judge " << judge << " is not listed";
}
void QuadsChangeTyped(HandPlacement& f, int judge) {
  KalvScreen* s = OpenQuadsChange(f);
  ASSERT_NE(s, nullptr);
  auto* box = child<QLineEdit>(s, "txtJudNum");
  QTest::keyClicks(box, QString::number(judge));
  QTest::keyClick(box, Qt::Key_Return);
}

// The quads' ballot screen: debate 1 found by its team, the judge typed into
// slot 2.
void QuadsBallotTyped(HandPlacement& f, int judge) {
  auto* s = dynamic_cast<frm5BallotEntryQ*>(f.show("frm5BallotEntryQ"));
  ASSERT_NE(s, nullptr);
  child<QLineEdit>(s, "txtSearch")->setText("Team 1");
  s->searchEnter();
  ASSERT_EQ(s->view().upper, 1);
  child<QLineEdit>(s, "txtJudgeNum1")->setText(QString::number(judge));
  s->judgeTyped(2, true);
}
// The same number typed key by key, then Enter, or the box left by Tab
// without it.
void QuadsBallotTypedKeyByKey(HandPlacement& f, int judge, bool enter) {
  auto* s = dynamic_cast<frm5BallotEntryQ*>(f.show("frm5BallotEntryQ"));
  ASSERT_NE(s, nullptr);
  child<QLineEdit>(s, "txtSearch")->setText("Team 1");
  s->searchEnter();
  ASSERT_EQ(s->view().upper, 1);
  ScreenDriver d(s);
  d.enter("txtJudgeNum1");
  d.retype("txtJudgeNum1", QString::number(judge));
  if (enter) d.pressEnter("txtJudgeNum1");
  else d.leave("txtJudgeNum1");
}
void QuadsBallotTypedAndEntered(HandPlacement& f, int judge) { QuadsBallotTypedKeyByKey(f, judge, true); }
void QuadsBallotTypedAndLeft(HandPlacement& f, int judge) { QuadsBallotTypedKeyByKey(f, judge, false); }

// The elimination results: quarterfinal 1, the judge typed into seat 2.
void ElimResultsTyped(HandPlacement& f, int judge) {
  auto* s = dynamic_cast<frm7Results*>(f.show("frm7Results"));
  ASSERT_NE(s, nullptr);
  s->SelectRow(0);
  setText(s, "txtJudNum1", QString::number(judge));
  s->JudgeTyped(2, Qt::Key_Return);
}
// The same number typed key by key, the box then left by Tab.
void ElimResultsTypedAndLeft(HandPlacement& f, int judge) {
  auto* s = dynamic_cast<frm7Results*>(f.show("frm7Results"));
  ASSERT_NE(s, nullptr);
  s->SelectRow(0);
  ScreenDriver d(s);
  d.enter("txtJudNum1");
  d.retype("txtJudNum1", QString::number(judge));
  d.leave("txtJudNum1");
}

TEST_F(HandPlacement, EveryHandRouteKeepsTheJudgeOfAnEnteredBallot) {
  using D = Does;
  // clang-format off
  std::vector<Route> routes = {
      {"ballot screen's Change Judge", World::Prelim, BallotScreenChange,
       {D::Places, D::Moves, D::Refuses, D::Places, D::Refuses}, true},
      {"extra-judge views", World::Prelim, ExtraView,
       {D::Places, D::NotOffered, D::NotOffered, D::NotOffered, D::NotOffered}, false, '1', '2'},
      {"quads change screen, a click", World::Quads, QuadsChangeClick,
       {D::Places, D::Moves, D::Refuses, D::NoSuchCase, D::Nothing}, true},
      {"quads change screen, a typed number", World::Quads, QuadsChangeTyped,
       {D::Places, D::Moves, D::Refuses, D::NoSuchCase, D::Nothing}, true},
      {"quads ballot screen, a typed number", World::Quads, QuadsBallotTyped,
       {D::Places, D::Moves, D::Refuses, D::NoSuchCase, D::Refuses}, true},
      {"quads ballot screen, a number typed key by key and Enter", World::Quads, QuadsBallotTypedAndEntered,
       {D::Places, D::Moves, D::Refuses, D::NoSuchCase, D::Refuses}, true},
      // One or two digits are taken on Enter alone.
      {"quads ballot screen, a number typed key by key and left without Enter", World::Quads, QuadsBallotTypedAndLeft,
       {D::Nothing, D::Nothing, D::Nothing, D::NoSuchCase, D::Nothing}, true},
      {"elimination results, a typed number", World::Elim, ElimResultsTyped,
       {D::Places, D::Moves, D::Refuses, D::Places, D::Refuses}, true},
      {"elimination results, a number typed key by key and left", World::Elim, ElimResultsTypedAndLeft,
       {D::Places, D::Moves, D::Refuses, D::Places, D::Refuses}, true},
  };
  // The change screens, opened from a display (or the board) with its code.
  struct Change {
    const char* name;
    const char* screen;
    int callerCode;
    char format, system;
  } changes[] = {
      {"six-category change screen (frm5Display, frm5Display1)", "frm5ChangeJudgePref", 93, '1', '2'},
      {"six-category change screen from the board (frm5Display3)", "frm5ChangeJudgePref", 23, 'N', '2'},
      {"rating change screen (frm5Display)", "frm5ChangeJudgeRating", 20, '1', '1'},
      {"APDA change screen (frm5Display)", "frm5ChangeJudgeAPDA", 20, 'A', '1'},
      {"NCFL change screen (frm5Display2)", "frm5ChangeJudgeD", 1001, '3', '1'},
      {"1-9 change screen (frm5Display9)", "frm5ChangeJudge9", 1093, '1', '3'},
  };
  // clang-format on
  for (const Change& c : changes) {
    const std::array<Does, 5> does = {D::Places, D::Moves, D::Refuses, D::Places, D::Nothing};
    routes.push_back({std::string(c.name) + ", a click", World::Prelim,
                      [c](HandPlacement& f, int j) { ClickListed(OpenChange(f, c.screen, c.callerCode), j); }, does,
                      false, c.format, c.system});
    routes.push_back({std::string(c.name) + ", a typed number", World::Prelim,
                      [c](HandPlacement& f, int j) { TypeNumber(OpenChange(f, c.screen, c.callerCode), j); }, does,
                      false, c.format, c.system});
  }
  // One route from one place, from a stored tournament (a failed assertion
  // ends the case alone).
  auto run = [this](const Route& route, From from, Does does) {
    fresh();
    switch (route.world) {
      case World::Prelim: prelim(route.format, route.system); break;
      case World::Quads: quads(); break;
      case World::Elim: elim(); break;
    }
    ASSERT_EQ(unlikeTheFolder(), "") << "the stored tournament";
    before = std::make_unique<Tournament>();
    static_cast<DataTables&>(*before) = static_cast<const DataTables&>(t);
    dialogs.messagesAllowed = 1;
    const int judge = JudgeOf(from), left = DebateOf(route.world, from);
    route.place(*this, judge);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<TablePart> parts = ChangedParts(*before, t);
    for (const TablePart& p : parts)
      EXPECT_TRUE(Named(route.world, p, does == Does::Moves ? left : 0)) << "changed: " << p.text();
    EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
    const std::string said = dialogs.messages.empty() ? "" : dialogs.lastText();
    switch (does) {
      case Does::Places:
        EXPECT_TRUE(seated(route.world, judge));
        if (left != 0) EXPECT_TRUE(stillThere(route.world, from));
        EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        break;
      case Does::Moves:
        EXPECT_TRUE(seated(route.world, judge));
        EXPECT_FALSE(stillThere(route.world, from));
        if (route.namesLeft) {
          EXPECT_EQ(dialogs.messages.size(), 1u);
          EXPECT_NE(said.find("has been taken off " + NamesOf(route.world, from)), std::string::npos) << said;
        } else {
          EXPECT_EQ(dialogs.messages.size(), 0u) << said;
          EXPECT_EQ(t.PendingDebateTeam, left);  // OK shows it next
        }
        break;
      case Does::Refuses:
        EXPECT_TRUE(parts.empty()) << PartsText(parts);
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(said.find("Judge " + std::to_string(judge) + " already judges"), std::string::npos) << said;
        if (from == From::Decided) {
          EXPECT_NE(said.find(NamesOf(route.world, from)), std::string::npos) << said;
          EXPECT_NE(said.find("its ballot has been entered"), std::string::npos) << said;
        }
        break;
      case Does::Nothing:
      case Does::NotOffered:
        EXPECT_TRUE(parts.empty()) << PartsText(parts);
        EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        break;
      case Does::NoSuchCase: break;
    }
  };
  for (const Route& route : routes)
    for (std::size_t k = 0; k < kFrom.size(); ++k) {
      if (route.does[k] == Does::NoSuchCase) continue;
      SCOPED_TRACE(route.name + ": the judge " + FromText(kFrom[k]));
      run(route, kFrom[k], route.does[k]);
    }
}

// ---- A quads judge typed over on the ballot screen ----
//
// "Enter Results From Quads" writes a judge typed over another at the upper
// position of the debate alone: the lower position keeps the judge he
// replaced, where no quads screen shows him. That judge sits nowhere: every
// quads route puts him on the shown debate without a word, whether the
// debate he was typed over on is decided or not, and leaves that debate as
// it is. The judge typed over him sits there as the screens show: he leaves
// it while its ballot is not entered, and is kept there once it is.
TEST_F(HandPlacement, AQuadsJudgeTypedOverOnTheBallotScreenSitsNowhere) {
  const struct {
    const char* name;
    std::function<void(HandPlacement&, int)> place;
  } routes[] = {
      {"quads change screen, a click", QuadsChangeClick},
      {"quads change screen, a typed number", QuadsChangeTyped},
      {"quads ballot screen, a typed number", QuadsBallotTyped},
      {"quads ballot screen, a number typed key by key and Enter", QuadsBallotTypedAndEntered},
  };
  constexpr int kTypedOver = 6;
  for (const auto& route : routes)
    for (From from : {From::Undecided, From::Decided})
      for (bool replaced : {true, false}) {
        const int d = DebateOf(World::Quads, from);
        const int judge = replaced ? JudgeOf(from) : kTypedOver;
        SCOPED_TRACE(std::string(route.name) + ": judge " + std::to_string(judge) + ", " +
                     (replaced ? "typed over " : "typed over the judge ") + FromText(from));
        fresh();
        quads();
        // The ballot screen: debate d found by its team, judge 6 typed over its slot 1.
        auto* b = dynamic_cast<frm5BallotEntryQ*>(show("frm5BallotEntryQ"));
        ASSERT_NE(b, nullptr);
        child<QLineEdit>(b, "txtSearch")->setText("Team " + QString::number(d));
        b->searchEnter();
        ASSERT_EQ(b->view().upper, d);
        child<QLineEdit>(b, "txtJudgeNum0")->setText(QString::number(kTypedOver));
        b->judgeTyped(1, true);
        ASSERT_EQ(dialogs.messages.size(), 0u);
        ASSERT_EQ(t.BallotJudge(d, kQuadsRound, 1), kTypedOver);
        ASSERT_EQ(t.BallotJudge(QuadsOpposite(d), kQuadsRound, 1), JudgeOf(from));
        closeScreens();
        screens = std::make_unique<ScreenManager>(session);
        ASSERT_EQ(unlikeTheFolder(), "") << "the stored tournament";
        before = std::make_unique<Tournament>();
        static_cast<DataTables&>(*before) = static_cast<const DataTables&>(t);
        dialogs.messagesAllowed = 1;
        route.place(*this, judge);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::vector<TablePart> parts = ChangedParts(*before, t);
        const bool moves = !replaced && from == From::Undecided;
        for (const TablePart& p : parts) EXPECT_TRUE(Named(World::Quads, p, moves ? d : 0)) << "changed: " << p.text();
        EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
        const std::string said = dialogs.messages.empty() ? "" : dialogs.lastText();
        if (replaced) {
          EXPECT_TRUE(seated(World::Quads, judge));
          EXPECT_EQ(t.BallotJudge(d, kQuadsRound, 1), kTypedOver);
          EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        } else if (moves) {
          EXPECT_TRUE(seated(World::Quads, judge));
          EXPECT_EQ(t.BallotJudge(d, kQuadsRound, 1), 0);
          EXPECT_EQ(dialogs.messages.size(), 1u);
          EXPECT_NE(said.find("has been taken off " + NamesOf(World::Quads, from)), std::string::npos) << said;
        } else {
          EXPECT_TRUE(parts.empty()) << PartsText(parts);
          EXPECT_EQ(dialogs.messages.size(), 1u);
          EXPECT_NE(said.find(NamesOf(World::Quads, from)), std::string::npos) << said;
          EXPECT_NE(said.find("its ballot has been entered"), std::string::npos) << said;
        }
      }
}

// ---- The judge of a seat of the shown debate: taken off, or replaced ----
//
// Every route that takes a judge off a seat by hand, or names another judge
// for it, against what the seat holds. A judge whose ballot is entered stays:
// taking him off would leave its decision, points and ranks in a seat
// without a judge, so the removal is refused with a message naming him and
// the debate, and nothing changes. Another judge named for the seat (one
// judge a debate: the change screens replace him; slot 1 of the APDA
// screen; the ballot screen's "Change Judge") takes the seat with its
// ballot, in one save. A judge whose ballot is not entered is taken off as
// before, beside an entered ballot of the same debate too.

// What the shown debate 1 v 2 holds, and what the operator does with the
// judge of its seat 1 (judge 1).
enum class SeatCase {
  EnteredOff,     // one judge a debate, his ballot entered: he is taken off
  UndecidedOff,   // one judge a debate, no ballot entered: he is taken off
  VotelessOff,    // two judges, the second one's ballot entered: the first is taken off
  Replaced,       // one judge, his ballot entered: judge 5 is clicked for his seat
  ReplacedTyped,  // the same, judge 5's number typed
  PanelReplaced,  // two judges, the first one's ballot entered: judge 5 chosen for his seat
  ReplaceFails,   // as Replaced, the save failing at PResult.DAT
};
constexpr std::array<SeatCase, 7> kSeatCases = {SeatCase::EnteredOff,  SeatCase::UndecidedOff,  SeatCase::VotelessOff,
                                                SeatCase::Replaced,    SeatCase::ReplacedTyped, SeatCase::PanelReplaced,
                                                SeatCase::ReplaceFails};
const char* SeatCaseText(SeatCase c) {
  switch (c) {
    case SeatCase::EnteredOff: return "the judge of an entered ballot taken off";
    case SeatCase::UndecidedOff: return "the judge of an undecided debate taken off";
    case SeatCase::VotelessOff: return "a judge without a ballot taken off beside an entered one";
    case SeatCase::Replaced: return "another judge clicked for the seat of an entered ballot, one judge a debate";
    case SeatCase::ReplacedTyped: return "another judge typed for the seat of an entered ballot, one judge a debate";
    case SeatCase::PanelReplaced: return "another judge chosen for the seat of an entered ballot of a panel";
    case SeatCase::ReplaceFails: return "another judge clicked for the seat of an entered ballot, the save failing";
  }
  return "";
}
// Two judges a debate in these cases, one in the others.
bool OnAPanel(SeatCase c) { return c == SeatCase::VotelessOff || c == SeatCase::PanelReplaced; }
// The seat whose ballot is entered: 0 for none.
int EnteredSeat(SeatCase c) { return c == SeatCase::UndecidedOff ? 0 : c == SeatCase::VotelessOff ? 2 : 1; }

// What the route does.
enum class Gets {
  Refused,     // a message names the judge of the entered ballot and the debate; nothing changes
  Off,         // the seat (every seat, for the displays' clear) is empty for both teams; ballots untouched
  Replaced,    // judge 5 holds the seat and its ballot; judge 1 sits nowhere in the round
  Kept,        // nothing changes, without a word (a full panel takes no judge)
  AsStored,    // the save fails: memory and folder as before, one message naming the file, the screen shows judge 1
  NoSuchCase,  // the route has no such action
};

struct SeatRoute {
  std::string name;
  World world;
  std::function<void(HandPlacement&, SeatCase)> act;
  std::array<Gets, 7> gets;  // by SeatCase
  char format = '1', system = '0';
  const char* screen = nullptr;  // the change screen still open after the action
  bool clearsAll = false;        // every seat of the debate is emptied (the displays' clear)
  bool clearsRoom = false;       // and its room
};

// Round 2 of division 1: debates k = 1..4 (teams 2k-1 v 2k) each alone in
// room k, flight A; the shown 1 v 2 has judge 1 in seat 1 and, on a panel,
// judge 2 in seat 2; the other debates have judges 3, 4 and 6; judge 5 is
// free. The ballot of the case's entered seat is in.
void SeatsPrelim(HandPlacement& f, char format, char system, SeatCase c) {
  Tournament& t = f.t;
  f.setFormat(format, 1, OnAPanel(c) ? 2 : 1);
  f.setLine(9, "NN    2021");
  DecodeDivisionOptions(t, false);
  f.setLine(10, "PPPPPPNNNN");
  f.setLine(15, std::string(1, system) + "000");
  const int judges[] = {0, 1, 3, 4, 6};
  for (int k = 1; k <= 4; ++k) {
    const int a = 2 * k - 1, n = 2 * k;
    t.Opponent(a, 2) = static_cast<Int>(n);
    t.Opponent(n, 2) = static_cast<Int>(a);
    t.DebateSide(a, 2) = 1;
    t.DebateSide(n, 2) = 2;
    for (int team : {a, n}) {
      t.DebateRoom(team, 2) = static_cast<Int>(k);
      t.DebateFlight(team, 2) = 1;
      t.BallotJudge(team, 2, 1) = static_cast<Int>(judges[k]);
      if (k == 1 && OnAPanel(c)) t.BallotJudge(team, 2, 2) = 2;
    }
  }
  if (const int s = EnteredSeat(c)) {
    t.BallotDecision(1, 2, s) = 1;
    t.BallotDecision(2, 2, s) = 2;
    t.Speaker1Points(1, 2, s) = 28;
    t.Speaker1Points(2, 2, s) = 27;
    t.Speaker1Rank(1, 2, s) = 1;
    t.Speaker1Rank(2, 2, s) = 2;
  }
  for (int team = 1; team <= 8; ++team) SaveTeamResults(t, team);
  t.CurrentRound = 2;
  t.CurrentDivision = 1;
}

// The quads of division 1, debates u = 1..4 (teams u and 4 + u at seeds u
// and 129 - u): the shown debate 1 has judge 1 in slot 1 and, on a panel,
// judge 2 in slot 2; debates 2 and 3 have judges 3 and 4. The decision of the
// case's entered slot is in, at both positions.
void SeatsQuads(HandPlacement& f, SeatCase c) {
  Tournament& t = f.t;
  f.setFormat('1', 1, 3);
  f.setLine(10, "        Q ");
  for (int u = 1; u <= 4; ++u) {
    for (int p : {u, QuadsOpposite(u)}) {
      t.Opponent(p, kQuadsRound) = static_cast<Int>(p == u ? u : 4 + u);
      t.DebateSide(p, kQuadsRound) = static_cast<Int>(p == u ? 1 : 2);
      if (u == 1) t.BallotJudge(p, kQuadsRound, 1) = 1;
      if (u == 1 && OnAPanel(c)) t.BallotJudge(p, kQuadsRound, 2) = 2;
      if (u == 2 || u == 3) t.BallotJudge(p, kQuadsRound, 1) = static_cast<Int>(u + 1);
      if (u == 1 && EnteredSeat(c) != 0)
        t.BallotDecision(p, kQuadsRound, EnteredSeat(c)) = static_cast<Int>(p == u ? 1 : 2);
    }
    SaveQuadsDebate(t, u);
  }
  t.CurrentRound = kQuadsRound;
  t.CurrentDivision = 1;
}

// A schedule display (or the board) as the main menu's "Display Schedule" opens it.
KalvScreen* OpenDisplay(HandPlacement& f, const char* name) {
  f.t.SelectedIndex = 0;
  f.t.TopRow = 0;
  f.t.ScreenFlag = 1;
  f.t.RebuildFlag = 1;
  f.t.PlacementMode = 0;
  return f.show(name);
}

TEST_F(HandPlacement, EverySeatRouteKeepsTheJudgeOfAnEnteredBallot) {
  using G = Gets;
  constexpr G N = G::NoSuchCase;
  std::vector<SeatRoute> routes;
  // The change screens, opened from a display (or the board) on seat 1: a
  // click on the present judge's line takes him off; a click on judge 5, or
  // his typed number, puts him.
  struct Change {
    const char* name;
    const char* screen;
    int callerCode;
    char format, system;
    G panel;  // judge 5 chosen for the seat of a panel
  } changes[] = {
      {"six-category change screen (frm5Display, frm5Display1)", "frm5ChangeJudgePref", 93, '1', '2', G::Kept},
      {"six-category change screen from the board (frm5Display3)", "frm5ChangeJudgePref", 23, 'N', '2', G::Kept},
      {"rating change screen (frm5Display)", "frm5ChangeJudgeRating", 20, '1', '1', G::Kept},
      {"APDA change screen (frm5Display), slot 1", "frm5ChangeJudgeAPDA", 20, 'A', '1', G::Replaced},
      {"NCFL change screen (frm5Display2)", "frm5ChangeJudgeD", 1001, '3', '1', G::Kept},
      {"1-9 change screen (frm5Display9)", "frm5ChangeJudge9", 1093, '1', '3', G::Kept},
  };
  for (const Change& c : changes) {
    auto act = [c](HandPlacement& f, SeatCase k) {
      JudgeChangeScreen* s = OpenChange(f, c.screen, c.callerCode, 1);
      ASSERT_NE(s, nullptr);
      switch (k) {
        case SeatCase::EnteredOff:
        case SeatCase::UndecidedOff:
        case SeatCase::VotelessOff: click(s, "labExist_0"); break;
        case SeatCase::ReplacedTyped: TypeNumber(s, 5); break;
        default: MouseOnListed(s, 5); break;
      }
    };
    routes.push_back({c.name,
                      World::Prelim,
                      act,
                      {G::Refused, G::Off, G::Off, G::Replaced, G::Replaced, c.panel, G::AsStored},
                      c.format,
                      c.system,
                      c.screen});
  }
  // The displays' clear of a debate's judges: the double click on a row's
  // marks, and the "E" of the six-category display (which clears the room too).
  struct Clear {
    const char* name;
    const char* display;
    char format, system;
    bool rowE;
  } clears[] = {
      {"six-category display (frm5Display1), \"E\"", "frm5Display1", '1', '2', true},
      {"six-category display (frm5Display1), double click", "frm5Display1", '1', '2', false},
      {"NCFL display (frm5Display2), double click", "frm5Display2", '3', '1', false},
      {"1-9 display (frm5Display9), double click", "frm5Display9", '1', '3', false},
      {"the board (frm5Display3), double click", "frm5Display3", 'N', '2', false},
  };
  for (const Clear& c : clears) {
    auto act = [c](HandPlacement& f, SeatCase) {
      KalvScreen* s = OpenDisplay(f, c.display);
      ASSERT_NE(s, nullptr);
      if (c.rowE) click(s, "cmdE_0");
      else QTest::mouseDClick(child<QLabel>(s, "labRate_0"), Qt::LeftButton);
    };
    SeatRoute route{c.name, World::Prelim, act, {G::Refused, G::Off, G::Refused, N, N, N, N}, c.format, c.system};
    route.clearsAll = true;
    route.clearsRoom = c.rowE;
    routes.push_back(route);
  }
  // The quads' change screen: a click on the judge's slot.
  routes.push_back({"quads change screen (frm5ChangeJudgeQ)",
                    World::Quads,
                    [](HandPlacement& f, SeatCase) {
                      auto* s = dynamic_cast<frm5ChangeJudgeQ*>(OpenQuadsChange(f));
                      ASSERT_NE(s, nullptr);
                      s->removeSlot(1);
                    },
                    {G::Refused, G::Off, G::Off, N, N, N, N}});
  // The ballot screen's "Change Judge", where the ballot goes with the judge named.
  routes.push_back({"ballot screen's Change Judge",
                    World::Prelim,
                    [](HandPlacement& f, SeatCase) { BallotScreenChangeSeat(f, 1, 5); },
                    {N, N, N, G::Replaced, N, G::Replaced, N}});

  auto run = [this](const SeatRoute& route, SeatCase c, Gets gets) {
    fresh();
    if (route.world == World::Quads) SeatsQuads(*this, c);
    else SeatsPrelim(*this, route.format, route.system, c);
    ASSERT_EQ(unlikeTheFolder(), "") << "the stored tournament";
    before = std::make_unique<Tournament>();
    static_cast<DataTables&>(*before) = static_cast<const DataTables&>(t);
    dialogs.messagesAllowed = 1;
    if (c == SeatCase::ReplaceFails) {
      test::WriteFaults faults;
      faults.readOnly("PResult.DAT");
      route.act(*this, c);
    } else {
      route.act(*this, c);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool quads = route.world == World::Quads;
    const int round = quads ? kQuadsRound : 2;
    const int lower = quads ? QuadsOpposite(1) : 2;
    const std::vector<TablePart> parts = ChangedParts(*before, t);
    for (const TablePart& p : parts) {
      const bool shown = p.of == TablePart::Of::Round && p.b == round && (p.a == 1 || p.a == lower);
      EXPECT_TRUE(shown && (p.table == "BallotJudge" || (route.clearsRoom && p.table == "DebateRoom")))
          << "changed: " << p.text();
    }
    EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
    const std::string said = dialogs.messages.empty() ? "" : dialogs.lastText();
    auto seat = [&](int s) { return t.BallotJudge(1, round, s); };
    auto bothSides = [&](int s) { return t.BallotJudge(lower, round, s) == seat(s); };
    switch (gets) {
      case Gets::Refused: {
        EXPECT_TRUE(parts.empty()) << PartsText(parts);
        ASSERT_EQ(dialogs.messages.size(), 1u) << said;
        const std::string debate = quads ? "Team 1 vs. Team 5 (seeds 1 and 128)" : "Team 1 vs. Team 2";
        EXPECT_NE(said.find("The ballot of Judge Judge " + std::to_string(EnteredSeat(c)) + " in " + debate +
                            " has been entered"),
                  std::string::npos)
            << said;
        break;
      }
      case Gets::Off:
        EXPECT_EQ(seat(1), 0);
        EXPECT_TRUE(bothSides(1));
        EXPECT_EQ(seat(2), route.clearsAll || !OnAPanel(c) ? 0 : 2);
        EXPECT_TRUE(bothSides(2));
        EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        break;
      case Gets::Replaced:
        EXPECT_EQ(seat(1), 5);
        EXPECT_TRUE(bothSides(1));
        EXPECT_EQ(seat(2), OnAPanel(c) ? 2 : 0);
        for (int team = 1; team <= 8; ++team)
          for (int s = 1; s <= 3; ++s) EXPECT_NE(t.BallotJudge(team, round, s), 1) << "team " << team << ", seat " << s;
        // The ballot stays in its seat, now the ballot of judge 5.
        EXPECT_EQ(t.BallotDecision(1, round, 1), 1);
        EXPECT_EQ(t.Speaker1Points(2, round, 1), 27);
        EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        break;
      case Gets::AsStored: {
        EXPECT_TRUE(parts.empty()) << PartsText(parts);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(said.find("PResult.DAT"), std::string::npos) << said;
        KalvScreen* s = route.screen ? screens->find(route.screen) : nullptr;
        ASSERT_NE(s, nullptr);
        EXPECT_NE(text(s, "labExist_0").toStdString().find("Judge 1"), std::string::npos)
            << text(s, "labExist_0").toStdString();
        EXPECT_EQ(t.SelectedJudge1, 1);
        EXPECT_EQ(t.WorkTable(1, 4), 1);  // the display's count of his debates
        break;
      }
      case Gets::Kept:
        EXPECT_TRUE(parts.empty()) << PartsText(parts);
        EXPECT_EQ(dialogs.messages.size(), 0u) << said;
        break;
      case Gets::NoSuchCase: break;
    }
  };
  for (const SeatRoute& route : routes)
    for (std::size_t k = 0; k < kSeatCases.size(); ++k) {
      if (route.gets[k] == Gets::NoSuchCase) continue;
      SCOPED_TRACE(route.name + ": " + SeatCaseText(kSeatCases[k]));
      run(route, kSeatCases[k], route.gets[k]);
    }
}

}  // namespace
}  // namespace kalv::test
