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

// The ballot screens' "Change Judge" (the panel screen, second judge).
void BallotScreenChange(HandPlacement& f, int judge) {
  f.t.ScreenOpen = 0;
  SelectMenuItem(f.session, "menu5a");
  KalvScreen* ballots = f.screens->find("frm5BallotEntryA");
  ASSERT_NE(ballots, nullptr);
  ScreenDriver b(ballots);
  b.setText("txtSearch", "Team 1");
  b.click("cmdSearch");
  ASSERT_EQ(f.t.SelectedAff, 1);
  b.click("cmdJudgeChange(1)");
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

// A display's judge cell opens the change screen on seat 2 of 1 v 2, the
// display's counts in WorkTable.
JudgeChangeScreen* OpenChange(HandPlacement& f, const char* screen, int callerCode) {
  displays::CountDisplayTotals(f.t, 2);
  f.t.CallerCode = static_cast<Int>(callerCode);
  f.t.SelectedAff = 1;
  f.t.ModeCode = 2;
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
// The same number typed key by key, the box then left by Tab.
void QuadsBallotTypedAndLeft(HandPlacement& f, int judge) {
  auto* s = dynamic_cast<frm5BallotEntryQ*>(f.show("frm5BallotEntryQ"));
  ASSERT_NE(s, nullptr);
  child<QLineEdit>(s, "txtSearch")->setText("Team 1");
  s->searchEnter();
  ASSERT_EQ(s->view().upper, 1);
  ScreenDriver d(s);
  d.enter("txtJudgeNum1");
  d.retype("txtJudgeNum1", QString::number(judge));
  d.leave("txtJudgeNum1");
}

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
      {"quads ballot screen, a number typed key by key and left", World::Quads, QuadsBallotTypedAndLeft,
       {D::Places, D::Moves, D::Refuses, D::NoSuchCase, D::Refuses}, true},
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

}  // namespace
}  // namespace kalv::test
