// The quads road: one division plays eight prelim rounds, then the quads
// round 9 through the scheduler, which hands over to the bracket setting;
// the bracket is seeded, shown half by half and one pair of seeds swapped by
// hand; judges and rooms are placed automatically and one of each changed by
// hand; the pairing, the qualifiers and the text copy are printed; every
// played debate's ballots are entered and the results printed; the winners
// seed the triple octafinals, which are played down to the final.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <fstream>
#include <iterator>
#include <set>

#include "ScreenDriver.h"
#include "RoadFixture.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "exchange/XmlExport.h"
#include "elims/screens/frm5BallotEntryQ.h"

namespace kalv::test {

KalvScreen* RoadFixture::activated(const char* name) {
  flush();
  KalvScreen* s = screens->find(name);
  if (!s) {
    ADD_FAILURE() << name << " is not shown; last message: " << dialogs.lastText();
    return nullptr;
  }
  s->onActivated();
  return s;
}

void RoadFixture::playQuadsTournament(const RoadFormat& f) {
  formatTournament(f);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(DivisionPlaysQuads(t, 1));
  enterEntries();
  for (int r = 1; r <= format.rounds && !HasFatalFailure(); ++r) playRound(r);
  if (!HasFatalFailure()) setQuadsBracket();
  if (!HasFatalFailure()) manageQuads();
  if (!HasFatalFailure()) enterQuadsBallots();
  if (HasFatalFailure()) return;
  StoreTournLine(t, 13, format.elimFirst);
  StoreTournLine(t, 14, format.elimBlocks);
  {
    SCOPED_TRACE("elims after the quads");
    partSchoolPairs(1);
    playElimLevels();
  }
  if (HasFatalFailure()) return;
  exchangeRoundTrip();
  // The exchange file takes the quads round for no prelim round.
  std::ifstream in(XmlExportPath(t), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("<TAG>nPrelims</TAG>\r\n <VALUE>8</VALUE>"), std::string::npos);
  EXPECT_NE(bytes.find("<LABEL>Open prelim 8</LABEL>"), std::string::npos);
  EXPECT_EQ(bytes.find("prelim 9"), std::string::npos);
}

void RoadFixture::setQuadsBracket() {
  SCOPED_TRACE("quads bracket");
  // The scheduler, asked for round 9 whose letter is "Q", hands over to the
  // bracket setting.
  KalvScreen* sched = openFor("menu5d", 1, kQuadsRound);
  ASSERT_NE(sched, nullptr);
  click(sched, "optExisting0");
  click(sched, "cmdProceed");
  KalvScreen* s = activated("frm7SetBracketQ");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(text(s, "txtWins"), "5");
  // Every team qualifies: no wins needed, on all eight rounds.
  child<QLineEdit>(s, "txtRounds")->setText("8");
  child<QLineEdit>(s, "txtWins")->setText("0");
  click(s, "cmdSetBracket");
  flush();

  // The seeds in order of wins, every team of the division once; the
  // positions past the last team empty.
  auto wins = [&](int team) {
    int w = 0;
    for (int r = 1; r <= format.rounds; ++r) w += entered.count({team, r}) && entered.at({team, r});
    return w;
  };
  std::vector<int> division;
  for (int team : RoadActiveTeams(t))
    if (t.TeamDivision[team] == 1) division.push_back(team);
  const int n = static_cast<int>(division.size());
  ASSERT_GT(n, kQuadsDebates) << "no quads debate would be played";
  std::set<int> seeded;
  for (int p = 1; p <= kQuadsPositions; ++p) {
    const int team = QuadsTeamAt(t, p);
    if (p > n) {
      EXPECT_EQ(team, 0) << "position " << p << " of " << n << " teams";
      continue;
    }
    ASSERT_NE(team, 0) << "position " << p;
    EXPECT_TRUE(seeded.insert(team).second) << team << " is seeded twice";
    if (p > 1) EXPECT_LE(wins(team), wins(QuadsTeamAt(t, p - 1))) << "seed " << p;
  }
  // Sides of the played debates: the opposite of the two teams' latest
  // meeting, a coin's when they never met.
  for (int u = 1; u <= kQuadsDebates; ++u) {
    if (!QuadsDebatePlayed(t, u)) continue;
    const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
    EXPECT_EQ(t.DebateSide(u, kQuadsRound) + t.DebateSide(QuadsOpposite(u), kQuadsRound), 3) << "debate " << u;
    int last = 0;
    for (int r = 1; r <= 8; ++r)
      if (t.Opponent(a, r) == b) last = r;
    if (last != 0) EXPECT_EQ(t.DebateSide(u, kQuadsRound), 3 - t.DebateSide(a, last)) << "debate " << u;
  }

  // The upper half first, then the lower, where the operator swaps the
  // teams of seeds 69 and 70 (the opponents of seeds 60 and 59).
  EXPECT_EQ(text(s, "labBracketNum0"), "1");
  EXPECT_EQ(text(s, "labBracketNum16"), "128");
  click(s, "cmdBottom");
  EXPECT_EQ(text(s, "labBracketNum0"), "33");
  const int at69 = QuadsTeamAt(t, 69), at70 = QuadsTeamAt(t, 70);
  for (auto [seed, team] : {std::pair<int, int>{69, at70}, std::pair<int, int>{70, at69}}) {
    int cell = -1;
    for (int c = 0; c < 64; ++c)
      if (text(s, "labBracketNum" + std::to_string(c)) == QString::number(seed)) cell = c;
    ASSERT_GE(cell, 0) << "seed " << seed << " is not on the lower half";
    ScreenDriver(s).retype("txtTeamNum" + std::to_string(cell), QString::number(team));
    EXPECT_EQ(text(s, "txtName" + std::to_string(cell)).toStdString(), " " + Trim(t.TeamCode[team]));
  }
  click(s, "cmdTop");
  EXPECT_EQ(QuadsTeamAt(t, 69), at70);
  EXPECT_EQ(QuadsTeamAt(t, 70), at69);
  EXPECT_EQ(text(s, "labBracketNum0"), "1");
  expectClean(CheckFreshLoad(t), "the data folder after the quads bracket");
  click(s, "cmdJudges");
}

void RoadFixture::manageQuads() {
  SCOPED_TRACE("quads management");
  KalvScreen* s = activated("frm5DisplayQ");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CurrentRound, kQuadsRound);
  EXPECT_EQ(t.CurrentDivision, 1);
  for (int i = 0; i < 6; ++i) click(s, "cmdUp12");  // to the first rows
  click(s, "cmdAutoJudge");
  click(s, "cmdRooms");
  flush();
  // Row k shows debate 65 - k: the played debates 64 down to 57 first.
  std::vector<int> played;
  for (int u = kQuadsDebates; u >= 1; --u)
    if (QuadsDebatePlayed(t, u)) played.push_back(u);
  ASSERT_FALSE(played.empty());
  for (std::size_t r = 0; r < played.size(); ++r) {
    const int u = played[r];
    const std::string row = "_" + std::to_string(r);
    EXPECT_EQ(text(s, "labSeedH" + row), QString::number(u)) << "row " << r;
    EXPECT_NE(text(s, "labJud1" + row).trimmed(), "") << "row " << r;
    EXPECT_EQ(text(s, "labRoom" + row).trimmed().toStdString(), Trim(t.RoomName[t.DebateRoom(u, kQuadsRound)]))
        << "row " << r;
  }
  expectClean(CheckQuadsRound(t, false), "the automatic judges and rooms of the quads");

  changeQuadsJudgeByHand(s);
  s = activated("frm5DisplayQ");
  ASSERT_NE(s, nullptr);
  changeQuadsRoomByHand(s);
  s = activated("frm5DisplayQ");
  ASSERT_NE(s, nullptr);
  expectClean(CheckQuadsRound(t, false), "the quads judges and rooms after the changes by hand");

  // The pairing with its start time, the qualifiers and the text copy.
  child<QLineEdit>(s, "txtStart")->setText("8:30");
  std::size_t runs = printers.runs.size();
  click(s, "cmdSchedule");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "pairing; last message: " << dialogs.lastText();
  std::string printed = RoadPrintedText(printers.last());
  EXPECT_NE(printed.find("Start: 8:30"), std::string::npos) << printed.substr(0, 400);
  for (int u : played)
    for (const std::string& name :
         {Trim(t.TeamName[QuadsTeamAt(t, u)]), Trim(t.TeamName[QuadsTeamAt(t, QuadsOpposite(u))]),
          Trim(t.RoomName[t.DebateRoom(u, kQuadsRound)]), Trim(t.JudgeName[t.BallotJudge(u, kQuadsRound, 3)])})
      EXPECT_NE(printed.find("|" + name + "|"), std::string::npos) << name << " is not on the pairing";

  runs = printers.runs.size();
  click(s, "Command1");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "qualifiers; last message: " << dialogs.lastText();
  EXPECT_EQ(printers.last().pageCount(), 2);
  printed = RoadPrintedText(printers.last());
  for (int p = 1; p <= kQuadsPositions; ++p)
    if (const int team = QuadsTeamAt(t, p))
      EXPECT_NE(printed.find(Trim(t.TeamName[team]) + " ("), std::string::npos) << team << " is not a qualifier";

  click(s, "cmdTextCopy");
  std::ifstream in(t.dataPath("SchedD1"), std::ios::binary);
  const std::string copy((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(copy.find("SCHEDULE FOR ROUND 9\r\n"), std::string::npos) << copy.substr(0, 300);
  for (int u : played)
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_NE(copy.find(Trim(t.JudgeName[t.BallotJudge(u, kQuadsRound, slot)])), std::string::npos)
          << "debate " << u << " slot " << slot;
  leaveToMenu(s);
  expectClean(CheckFreshLoad(t), "the data folder after the quads judges and rooms");
}

void RoadFixture::changeQuadsJudgeByHand(KalvScreen* display) {
  // Row 0 is debate 64 v 65: its second judge is taken off by a click on the
  // slot, and a judge of the first column put on by a click on the name.
  SCOPED_TRACE("quads judge change");
  const int u = kQuadsDebates, lower = QuadsOpposite(u);
  const int removed = t.BallotJudge(u, kQuadsRound, 2);
  ASSERT_NE(removed, 0);
  click(display, "labJud2_0");
  KalvScreen* s = activated("frm5ChangeJudgeQ");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.QuadsSeedA, u);
  EXPECT_EQ(t.QuadsSeedB, lower);
  click(s, "labExist1");
  EXPECT_EQ(t.BallotJudge(u, kQuadsRound, 2), 0);
  EXPECT_EQ(t.BallotJudge(lower, kQuadsRound, 2), 0);
  auto* column = s->findChild<QListWidget*>("labCol1");
  ASSERT_NE(column, nullptr);
  QListWidgetItem* pick = nullptr;
  const QString old = QString::fromStdString(" " + Trim(t.JudgeName[removed]) + " (");
  for (int i = 0; i < column->count() && !pick; ++i)
    if (!column->item(i)->text().contains(old)) pick = column->item(i);
  ASSERT_NE(pick, nullptr) << "no other judge fits the debate";
  const QString picked = pick->text();  // the click builds the lists again
  Q_EMIT column->itemClicked(pick);
  const int placed = t.BallotJudge(u, kQuadsRound, 2);
  ASSERT_NE(placed, 0);
  EXPECT_NE(placed, removed);
  EXPECT_EQ(t.BallotJudge(lower, kQuadsRound, 2), placed);
  EXPECT_TRUE(picked.contains(QString::fromStdString(" " + Trim(t.JudgeName[placed]) + " ("))) << picked.toStdString();
  click(s, "Command3");
}

void RoadFixture::changeQuadsRoomByHand(KalvScreen* display) {
  // Row 1 is debate 63 v 66: it takes the first free room the lists offer.
  SCOPED_TRACE("quads room change");
  const int u = kQuadsDebates - 1, lower = QuadsOpposite(u);
  const int before = t.DebateRoom(u, kQuadsRound);
  click(display, "labRoom_1");
  KalvScreen* s = activated("frm5ChangeRoomsQ");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(text(s, "labTopLine").toStdString(),
            Trim(t.TeamName[QuadsTeamAt(t, u)]) + " vs " + Trim(t.TeamName[QuadsTeamAt(t, lower)]));
  QListWidget* column = nullptr;
  for (int c = 1; c <= 3 && !column; ++c) {
    auto* l = s->findChild<QListWidget*>(QString("labAccess%1").arg(c));
    if (l && l->count() > 0) column = l;
  }
  ASSERT_NE(column, nullptr) << "no free room is offered";
  Q_EMIT column->itemClicked(column->item(0));
  const int room = t.DebateRoom(u, kQuadsRound);
  EXPECT_NE(room, before);
  EXPECT_EQ(t.DebateRoom(lower, kQuadsRound), room);
  click(s, "cmdReturn");
}

void RoadFixture::enterQuadsBallots() {
  SCOPED_TRACE("quads ballots");
  t.CurrentRound = static_cast<Int>(kQuadsRound);
  KalvScreen* s = openFromMenu("menu5a");
  ASSERT_NE(s, nullptr);
  auto* entry = dynamic_cast<frm5BallotEntryQ*>(s);
  ASSERT_NE(entry, nullptr) << s->screenName();
  int played = 0;
  for (int u = 1; u <= kQuadsDebates; ++u) played += QuadsDebatePlayed(t, u);
  EXPECT_EQ(text(s, "txtTotOut").toInt(), 3 * played);
  quadsWinners.clear();
  for (int n = 0; n < played; ++n) {
    // The first ballot out opens its debate.
    auto* first = s->findChild<QLabel*>("labOut0");
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    // The screen keeps the debate it shows (QuadsSeedA is the management
    // screen's).
    const int u = entry->view().upper;
    ASSERT_TRUE(QuadsDebatePlayed(t, u)) << "no debate opened";
    ASSERT_EQ(quadsWinners.count(u), 0u) << "debate " << u << " is out again: decisions "
                                         << t.BallotDecision(u, kQuadsRound, 1) << t.BallotDecision(u, kQuadsRound, 2)
                                         << t.BallotDecision(u, kQuadsRound, 3) << " judges "
                                         << t.BallotJudge(u, kQuadsRound, 1) << " " << t.BallotJudge(u, kQuadsRound, 2)
                                         << " " << t.BallotJudge(u, kQuadsRound, 3) << " n " << n;
    const int gov = t.SelectedAff, opp = t.SelectedNeg;
    EXPECT_EQ(text(s, "txtTeamName0").toStdString(), Trim(t.TeamName[gov]));
    // The stronger team wins but in every fourth debate; every third is 2-1.
    const bool upset = n % 4 == 1;
    const bool govWins = (roadStrength(gov) >= roadStrength(opp)) != upset;
    const int dissent = n % 3 == 0 ? 2 : 0;
    for (int slot = 1; slot <= 3; ++slot) {
      const bool forGov = slot == dissent ? !govWins : govWins;
      click(s, "optResult" + std::to_string((slot - 1) * 2 + (forGov ? 0 : 1)));
    }
    const int winner = govWins ? gov : opp, loser = govWins ? opp : gov;
    quadsWinners[u] = winner;
    EXPECT_EQ(text(s, "txtMessage").toStdString(),
              std::string(dissent ? "2-1" : "3-0") + (govWins ? " GOV:" : " OPP:") + Trim(t.TeamName[winner]) +
                  (govWins ? " defeats OPP:" : " defeats GOV:") + Trim(t.TeamName[loser]));
    click(s, "Command1");  // OK: the list without the debate
  }
  EXPECT_EQ(text(s, "txtTotOut"), "0");
  expectClean(CheckQuadsRound(t, true), "the quads ballots");
  for (auto [u, winner] : quadsWinners) EXPECT_EQ(RoadQuadsWinner(t, u), winner) << "debate " << u;

  // The results: each played debate's winner first, the other upper seeds
  // advancing without an opponent.
  const std::size_t runs = printers.runs.size();
  click(s, "cmdPrintResults");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "results; last message: " << dialogs.lastText();
  const std::string printed = RoadPrintedText(printers.last());
  for (auto [u, winner] : quadsWinners)
    EXPECT_NE(printed.find("|" + Trim(t.TeamName[winner]) + " ("), std::string::npos) << "debate " << u;
  std::size_t advancing = 0;
  for (std::size_t at = printed.find(" Advances to Triple Octafinals"); at != std::string::npos;
       at = printed.find(" Advances to Triple Octafinals", at + 1))
    ++advancing;
  EXPECT_EQ(advancing, static_cast<std::size_t>(kQuadsDebates - played));

  // The winners seed the triple octafinals.
  dialogs.yesNo = {true};
  click(s, "cmdSetTriples");
  flush();
  expectClean(CheckTriplesFromQuads(t, 1), "the triple octafinals");
  for (auto [u, winner] : quadsWinners) {
    const int k = u <= 32 ? u : 65 - u, side = u <= 32 ? 1 : 2;
    EXPECT_EQ(t.ElimTeam(kMaxElimLevel, 1, k, side), winner) << "the winner of quads debate " << u;
  }
  leaveToMenu(s);
  expectClean(CheckFreshLoad(t), "the data folder after the triple octafinal bracket");
}

KalvScreen* RoadFixture::roomTripleOctafinals(KalvScreen* panel, int division) {
  // The operator types each debate's room on the rooms screen (debate k in
  // room 41 - k, against the rooms the automatic assignment chose) and goes
  // back to the panels, which keep them.
  SCOPED_TRACE("triple octafinal rooms");
  click(panel, "cmdRooms");
  KalvScreen* rooms = activated("frm7TripRooms");
  if (!rooms) return nullptr;
  auto roomOf = [&](int k) { return format.rooms + 1 - k; };
  auto held = [&](int k) {
    return t.ElimTeam(kMaxElimLevel, division, k, 1) != 0 && t.ElimTeam(kMaxElimLevel, division, k, 2) != 0;
  };
  for (int k = 1; k <= ElimDebateCount(kMaxElimLevel); ++k) {
    if (!held(k)) continue;
    ScreenDriver(rooms).retype("txtRoomNum_" + std::to_string(k - 1), QString::number(roomOf(k)));
    EXPECT_EQ(t.ElimRoom(kMaxElimLevel, division, k), roomOf(k)) << "debate " << k;
    EXPECT_EQ(text(rooms, "labRoom_" + std::to_string(k - 1)).toStdString(), Trim(t.RoomName[roomOf(k)]));
  }
  click(rooms, "cmdReturn");
  KalvScreen* back = activated("frm7SchedJudgesTrip");
  if (!back) return nullptr;
  for (int k = 1; k <= ElimDebateCount(kMaxElimLevel); ++k)
    if (held(k)) EXPECT_EQ(t.ElimRoom(kMaxElimLevel, division, k), roomOf(k)) << "debate " << k << " lost its room";

  // The debate list by room name, sixteen debates a page.
  const std::size_t runs = printers.runs.size();
  click(back, "cmdCorvaneTrips");
  flush();
  EXPECT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
  if (printers.runs.size() == runs + 1) {
    EXPECT_EQ(printers.last().pageCount(), 2);
    const std::string printed = RoadPrintedText(printers.last());
    for (int k = 1; k <= ElimDebateCount(kMaxElimLevel); ++k)
      if (held(k)) {
        const int team = t.ElimTeam(kMaxElimLevel, division, k, 1);
        EXPECT_NE(printed.find("|" + Trim(t.RoomName[roomOf(k)]) + "|" + Trim(t.TeamName[team]) + "|"),
                  std::string::npos)
            << "debate " << k << ": " << printed.substr(0, 400);
      }
  }
  return back;
}

}  // namespace kalv::test
