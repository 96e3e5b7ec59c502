// The elimination rounds of a road run: the standings set the bracket of
// each division, the bracket editor parts pairs of one school, and level by
// level down to the final the panels are placed (automatically, and once by
// hand), rooms typed, labels, ballots and schedules printed and the
// decisions entered, with the invariants checked after every level.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <array>

#include "RoadFixture.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/Settings.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPanelEngine.h"
#include "elims/screens/frm7Bracket.h"
#include "elims/screens/frm7Results.h"

namespace kalv::test {

namespace {

// The quarterfinals: the level of the bracket editor, the panel changed by
// hand and the printouts made once.
constexpr int kRoadQuarterfinals = 3;
// Unless the format says otherwise, the third division breaks to double
// octafinals, where its twenty teams leave twelve byes.
constexpr int kRoadDoublesDivision = 3;

// The time block of a level: its letter's place in the first division's six
// characters of TOURN line 14 that holds it (the run gives each level one
// block over all divisions).
int RoadElimBlock(const Tournament& t, int level) {
  for (int d = 1; d <= t.DivisionCount; ++d)
    for (int block = 1; block <= kMaxBlock; ++block)
      if (Col(t.TournLines[14], (d - 1) * kMaxBlock + block) == ElimLetterOfLevel(level)) return block;
  return 0;
}

const std::array<const char*, 5> kRoadPanelScreens = {"frm7SchedJudgesRest", "frm7SchedJudgesRestJP",
                                                      "frm7SchedJudgesDoub", "frm7SchedJudgesDoubJP",
                                                      "frm7SchedJudgesTrip"};

int RoadPanelSize(const Tournament& t, int division, int level, int debate) {
  int n = 0;
  for (int seat = 1; seat <= kMaxElimSeat; ++seat) n += t.ElimJudge(level, division, debate, seat) != 0;
  return n;
}

}  // namespace

int RoadFixture::roadStrength(int team) const {
  for (const RoadTeam& x : teams)
    if (x.number == team) return x.strength;
  return 0;
}

int RoadFixture::firstElim(int division) const {
  return division >= 1 && division <= static_cast<int>(format.elimFirst.size())
             ? ElimLevelOfLetter(format.elimFirst[static_cast<std::size_t>(division - 1)])
             : 0;
}

void RoadFixture::playElims() {
  SCOPED_TRACE("elims");
  if (format.elimFirst.empty())
    for (int d = 1; d <= format.divisions; ++d) {
      format.elimFirst += d == kRoadDoublesDivision ? 'D' : 'Q';
      format.elimBlocks += d == kRoadDoublesDivision ? "DOQSF " : "  QSF ";
    }
  StoreTournLine(t, 13, format.elimFirst);
  StoreTournLine(t, 14, format.elimBlocks);
  for (int d = 1; d <= format.divisions && !HasFatalFailure(); ++d) seedBracket(d);
  for (int d = 1; d <= format.divisions && !HasFatalFailure(); ++d) partSchoolPairs(d);
  editBracket(1);
  playElimLevels();
}

void RoadFixture::playElimLevels() {
  selectElimPool();
  int top = 0;
  for (int d = 1; d <= format.divisions; ++d) top = std::max(top, firstElim(d));
  for (int level = top; level >= 1 && !HasFatalFailure(); --level) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (int d = 1; d <= format.divisions; ++d) {
      if (firstElim(d) < level) continue;
      if (level < firstElim(d))
        expectClean(CheckElimAdvances(t, d, level), "the teams of division " + std::to_string(d));
      placeElimPanels(d, level, d == 1 && level == kRoadQuarterfinals);
    }
    expectClean(CheckElimBlock(t, RoadElimBlock(t, level)), "the judges and rooms of the time block");
    printElimLevel(level, level == kRoadQuarterfinals);
    for (int d = 1; d <= format.divisions; ++d) {
      if (firstElim(d) < level) continue;
      enterElimDecisions(d, level);
      expectClean(CheckElimDecisions(t, d, level), "the decisions of division " + std::to_string(d));
      if (level > 1) expectClean(CheckElimAdvances(t, d, level - 1), "the advances of division " + std::to_string(d));
    }
    expectClean(CheckFreshLoad(t), "the data folder after level " + std::to_string(level));
  }
  for (int d = 1; d <= format.divisions; ++d)
    EXPECT_NE(RoadElimWinner(t, d, 1, 1), 0) << "no champion in division " << d;
  printElimBracket(1);
  if (format.divisions > 1) printElimBracket(format.divisions);
}

void RoadFixture::seedBracket(int division) {
  SCOPED_TRACE("seeding division " + std::to_string(division));
  KalvScreen* s = openFor("menu6b", division, format.rounds);
  ASSERT_NE(s, nullptr);
  click(s, "optSetBracket1");
  auto* word = s->findChild<QLineEdit*>("txtProceed");
  ASSERT_NE(word, nullptr);
  word->setText("PROCEED");
  const std::size_t runs = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  EXPECT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
  if (screens->find("frm6TeamOrder")) leaveToMenu(screens->find("frm6TeamOrder"));
  // The eight seeds in order of wins, seed k against seed 9 - k; no team
  // left out has more wins than a seed.
  auto wins = [&](int team) {
    int w = 0;
    for (int r = 1; r <= format.rounds; ++r) w += entered.count({team, r}) && entered.at({team, r});
    return w;
  };
  const int level = firstElim(division);
  const int debates = ElimDebateCount(level);
  int entrants = 0;
  for (int team : RoadActiveTeams(t)) entrants += t.TeamDivision[team] == division;
  std::vector<int> seeds;
  for (int seed = 1; seed <= 2 * debates; ++seed) {
    const int debate = seed <= debates ? seed : 2 * debates + 1 - seed;
    const int team = t.ElimTeam(level, division, debate, seed <= debates ? 1 : 2);
    if (seed > entrants) {
      EXPECT_EQ(team, 0) << "seed " << seed << " of " << entrants << " entrants";
      continue;
    }
    ASSERT_NE(team, 0) << "seed " << seed;
    EXPECT_EQ(t.TeamDivision[team], division);
    if (!seeds.empty()) EXPECT_LE(wins(team), wins(seeds.back())) << "seed " << seed;
    seeds.push_back(team);
  }
  for (int team : RoadActiveTeams(t))
    if (t.TeamDivision[team] == division && std::find(seeds.begin(), seeds.end(), team) == seeds.end())
      EXPECT_LE(wins(team), wins(seeds.back())) << team << " was left out";
}

void RoadFixture::partSchoolPairs(int division) {
  // Two teams of one school would close each other out; the operator parts
  // them before the panels are placed.
  const int level = firstElim(division);
  auto clashes = [&] {
    int n = 0;
    for (int k = 1; k <= ElimDebateCount(level); ++k)
      n += elims::SameSchoolPair(t, t.ElimTeam(level, division, k, 1), t.ElimTeam(level, division, k, 2));
    return n;
  };
  if (level == 0 || clashes() == 0) return;
  SCOPED_TRACE("bracket auto break");
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* s = openFromMenu("menu7a");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(t.CurrentElimRound, level);
  click(s, "cmdAutoBreak");
  dialogs.yesNo = {true};
  click(s, "cmdSaveChanges");
  flush();
  EXPECT_EQ(clashes(), 0) << dialogs.lastText();
  if (screens->find("frm7Bracket")) leaveToMenu(screens->find("frm7Bracket"));
  expectClean(CheckFreshLoad(t), "the data folder after the auto break");
}

void RoadFixture::editBracket(int division) {
  // The operator moves seeds 7 and 8 of the first division past each other
  // on the bracket screen and saves.
  SCOPED_TRACE("bracket editor");
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* s = openFromMenu("menu7a");
  ASSERT_NE(s, nullptr);
  auto* editor = dynamic_cast<frm7Bracket*>(s);
  ASSERT_NE(editor, nullptr);
  const int seed7 = t.ElimTeam(kRoadQuarterfinals, division, 2, 2),
            seed8 = t.ElimTeam(kRoadQuarterfinals, division, 1, 2);
  const int box7 = elims::SeedBox(kRoadQuarterfinals, 7), box8 = elims::SeedBox(kRoadQuarterfinals, 8);
  auto* seventh = s->findChild<QLineEdit*>(QString("txtTeamNum%1").arg(box7));
  auto* eighth = s->findChild<QLineEdit*>(QString("txtTeamNum%1").arg(box8));
  ASSERT_TRUE(seventh && eighth);
  seventh->setText(QString::number(seed8));
  editor->TypedInBox(box7);
  editor->LeftBox(box7);
  eighth->setText(QString::number(seed7));
  editor->TypedInBox(box8);
  editor->LeftBox(box8);
  dialogs.yesNo = {true};
  click(s, "cmdSaveChanges");
  flush();
  EXPECT_EQ(t.ElimTeam(kRoadQuarterfinals, division, 2, 2), seed8) << dialogs.lastText();
  EXPECT_EQ(t.ElimTeam(kRoadQuarterfinals, division, 1, 2), seed7);
  if (screens->find("frm7Bracket")) leaveToMenu(screens->find("frm7Bracket"));
  expectClean(CheckFreshLoad(t), "the data folder after the bracket editor");
}

void RoadFixture::selectElimPool() {
  // Every judge into the pool of the elimination blocks, then the
  // first judge of the list out of block 1 again by a click on the name.
  SCOPED_TRACE("judge pool");
  KalvScreen* s = openFromMenu("menu7bb");
  ASSERT_NE(s, nullptr);
  for (int block = 1; block <= RoadElimBlock(t, 1); ++block) {
    click(s, "optTime_" + std::to_string(block - 1));
    click(s, "cmdSelectAll");
    auto* total = s->findChild<QLabel*>("labTot");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text().toInt(), format.schools * format.judgesPerSchool) << "block " << block;
  }
  click(s, "optTime_0");
  auto* first = s->findChild<QLabel*>("labJud_0");
  ASSERT_NE(first, nullptr);
  QTest::mouseClick(first, Qt::LeftButton);
  int out = 0;
  for (int j = 1; j <= t.MaxJudge; ++j)
    if (!Trim(t.JudgeName[j]).empty() && t.ElimAvailability(j, 1) != 1) out = j;
  EXPECT_NE(out, 0) << "the click took no judge out of block 1";
  leaveToMenu(s);
  expectClean(CheckFreshLoad(t), "the data folder after the judge pool");
}

void RoadFixture::placeElimPanels(int division, int level, bool byHand) {
  SCOPED_TRACE("panels of division " + std::to_string(division));
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* chooser = openFromMenu("menu7c");
  ASSERT_NE(chooser, nullptr);
  click(chooser, "optRd" + std::to_string(kMaxElimLevel - level));
  ASSERT_EQ(t.CurrentElimRound, level);
  click(chooser, "cmdProceed");
  flush();
  KalvScreen* s = nullptr;
  for (const char* name : kRoadPanelScreens)
    if (!s) s = screens->find(name);
  ASSERT_NE(s, nullptr) << "no panel screen; last message: " << dialogs.lastText();
  s->onActivated();
  if (s->findChild<QAbstractButton*>("cmdAutoJudges")) click(s, "cmdAutoJudges");
  else click(s, "cmdAutoJudge");
  flush();
  // On preferences the automatic panels take mutually preferred judges
  // only; the operator fills the other seats from the stack.
  if (format.judgeSystem == '2') fillElimPanelsByHand(s, division, level);
  for (int k = 1; k <= ElimDebateCount(level); ++k)
    if (t.ElimTeam(level, division, k, 1) != 0 && t.ElimTeam(level, division, k, 2) != 0)
      EXPECT_EQ(RoadPanelSize(t, division, level, k), 3) << "debate " << k;
  if (byHand) changeElimPanelByHand(s, division, level);
  if (level == kMaxElimLevel) s = roomTripleOctafinals(s, division);
  else typeElimRooms(s, division, level);
  if (s) leaveToMenu(s);
}

void RoadFixture::changeElimPanelByHand(KalvScreen* s, int division, int level) {
  // The judge in the first seat of debate 1 is taken off by a click on the
  // name, the stack steps on to the next unused judge, and a click on the
  // grid seats that judge on debate 1.
  const int removed = t.ElimJudge(level, division, 1, 1);
  ASSERT_NE(removed, 0);
  const int row = ElimPageRow(level, 1);
  ASSERT_GE(row, 1);
  const int seats = 3;
  auto* seat = s->findChild<QLabel*>(QString("labJud_%1").arg((row - 1) * seats));
  ASSERT_NE(seat, nullptr);
  QTest::mouseClick(seat, Qt::LeftButton);
  flush();
  EXPECT_EQ(RoadPanelSize(t, division, level, 1), 2);
  click(s, "cmdForward");
  fillElimPanelsByHand(s, division, level);
  EXPECT_EQ(RoadPanelSize(t, division, level, 1), 3) << child<QLabel>(s, "labJudge")->text().toStdString();
  bool changed = true;
  for (int k = 1; k <= kMaxElimSeat; ++k) changed = changed && t.ElimJudge(level, division, 1, k) != removed;
  EXPECT_TRUE(changed) << "the hand change put back judge " << removed;
}

void RoadFixture::fillElimPanelsByHand(KalvScreen* s, int division, int level) {
  // A click on a debate's column of the grid seats the judge at the top of
  // the stack; a judge the debate cannot take is passed by with Forward.
  for (int k = 1; k <= ElimDebateCount(level); ++k) {
    if (t.ElimTeam(level, division, k, 1) == 0 || t.ElimTeam(level, division, k, 2) == 0) continue;
    auto* cell = s->findChild<QLabel*>(QString("labSelA_%1").arg(k - 1));
    ASSERT_NE(cell, nullptr) << k;
    for (int tries = 0; tries < 2 * format.schools * format.judgesPerSchool && RoadPanelSize(t, division, level, k) < 3;
         ++tries) {
      const int before = RoadPanelSize(t, division, level, k);
      QTest::mouseClick(cell, Qt::LeftButton);
      if (RoadPanelSize(t, division, level, k) == before) click(s, "cmdForward");
    }
    flush();
  }
}

void RoadFixture::typeElimRooms(KalvScreen* s, int division, int level) {
  // Each division its own run of rooms: 10 * division + debate.
  // The double and octafinal blocks hold one division: rooms from 1.
  // Double octafinals show debate r in row r.
  const int rows = level >= 5 ? 16 : 8;
  for (int r = 1; r <= rows; ++r) {
    const int k = level >= 5 ? r : ElimDebateOfRow(level, r);
    if (k == 0 || t.ElimTeam(level, division, k, 1) == 0 || t.ElimTeam(level, division, k, 2) == 0) continue;
    const int room = level >= 4 ? k : 10 * (division - 1) + k;
    auto* box = s->findChild<QLineEdit*>(QString("txtRoomNum_%1").arg(r - 1));
    ASSERT_NE(box, nullptr) << r;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::number(room));
    EXPECT_EQ(t.ElimRoom(level, division, k), room) << "debate " << k;
  }
}

void RoadFixture::printElimLevel(int level, bool everyPrintout) {
  // Labels, full ballots and the schedule of each division from its panel
  // screen; room-move notices and strike cards once.
  for (int d = 1; d <= format.divisions; ++d) {
    if (firstElim(d) < level) continue;
    SCOPED_TRACE("printouts of division " + std::to_string(d));
    std::vector<std::pair<std::string, std::string>> jobs = {
        {"cmdLabels", "cmdProceed"}, {"cmdLabels", "cmdBallots"}, {"cmdSchedule", "cmdProceed"}};
    if (everyPrintout && d == 1) {
      jobs.push_back({"cmdRoomMove", "cmdProceed"});
      jobs.push_back({"cmdStrike", "cmdProceed"});
    }
    for (const auto& [button, print] : jobs) {
      SCOPED_TRACE(button + " " + print);
      t.CurrentDivision = static_cast<Int>(d);
      KalvScreen* chooser = openFromMenu("menu7c");
      ASSERT_NE(chooser, nullptr);
      click(chooser, "optRd" + std::to_string(kMaxElimLevel - level));
      click(chooser, "cmdProceed");
      flush();
      KalvScreen* panel = nullptr;
      for (const char* name : kRoadPanelScreens)
        if (!panel) panel = screens->find(name);
      ASSERT_NE(panel, nullptr);
      panel->onActivated();
      click(panel, button);
      flush();
      KalvScreen* printout = nullptr;
      for (const char* name : {"frm7ElimBallotLabels", "frmElimSchedPrint", "frm7RoomMove", "frm8XSheets"})
        if (!printout) printout = screens->find(name);
      ASSERT_NE(printout, nullptr) << "last message: " << dialogs.lastText();
      printout->onActivated();
      if (auto* copies = printout->findChild<QLineEdit*>("txtCopies")) copies->setText("1");
      const std::size_t runs = printers.runs.size();
      click(printout, print);
      flush();
      ASSERT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
      EXPECT_GE(printers.last().pageCount(), 1);
      // The printout names a team of each debate.
      const std::string printed = RoadPrintedText(printers.last());
      if (button != "cmdStrike")
        for (int k = 1; k <= ElimDebateCount(level); ++k) {
          const int team = t.ElimTeam(level, d, k, 1);
          if (team == 0 || t.ElimTeam(level, d, k, 2) == 0) continue;
          const std::string code = Trim(t.TeamCode[team]), name = Trim(t.TeamName[team]);
          EXPECT_TRUE(printed.find(code) != std::string::npos || printed.find(name) != std::string::npos)
              << code << " is not on the printout: " << printed.substr(0, 400);
        }
      // Printing returns to the panel screen.
      KalvScreen* back = nullptr;
      for (const char* name : kRoadPanelScreens)
        if (!back) back = screens->find(name);
      ASSERT_NE(back, nullptr) << openScreens();
      leaveToMenu(back);
    }
  }
}

void RoadFixture::enterElimDecisions(int division, int level) {
  SCOPED_TRACE("decisions of division " + std::to_string(division));
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* s = openFromMenu("menu7d");
  ASSERT_NE(s, nullptr);
  auto* results = dynamic_cast<frm7Results*>(s);
  ASSERT_NE(results, nullptr);
  results->ChooseDivision(division);
  results->ChooseLevel(level);
  ASSERT_EQ(t.CurrentElimRound, level);
  for (int k = 1; k <= ElimDebateCount(level); ++k) {
    const int a = t.ElimTeam(level, division, k, 1), b = t.ElimTeam(level, division, k, 2);
    if (a == 0 || b == 0) continue;
    results->SelectRow(k - 1);
    // The stronger team wins three debates in four; a split panel now and then.
    const bool upset = std::uniform_int_distribution<int>(0, 3)(luck) == 0;
    const bool side1Wins = (roadStrength(a) >= roadStrength(b)) != upset;
    const int dissent = std::uniform_int_distribution<int>(0, 2)(luck) == 0 ? 3 : 0;
    // The left buttons vote for the team shown first, side 1 unless the
    // sides of the debate are reversed.
    auto* shown = s->findChild<QLabel*>("labTeam1");
    ASSERT_NE(shown, nullptr);
    const QString first = shown->text();
    const bool side1Left = first.endsWith(QString::fromStdString(": " + Trim(t.TeamCode[a])));
    EXPECT_TRUE(side1Left || first.endsWith(QString::fromStdString(": " + Trim(t.TeamCode[b])))) << first.toStdString();
    for (int seat = 1; seat <= 3; ++seat) {
      const bool forSide1 = seat == dissent ? !side1Wins : side1Wins;
      results->Vote(seat, forSide1 == side1Left ? 0 : 1);
    }
    EXPECT_EQ(RoadElimWinner(t, division, level, k), side1Wins ? a : b) << "debate " << k;
  }
  leaveToMenu(s);
}

void RoadFixture::printElimBracket(int division) {
  SCOPED_TRACE("bracket printout");
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* s = openFromMenu("menu7g");
  ASSERT_NE(s, nullptr);
  const std::size_t runs = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
  std::string printed = RoadPrintedText(printers.last());
  const int champion = RoadElimWinner(t, division, 1, 1);
  EXPECT_NE(printed.find(Trim(t.TeamCode[champion])), std::string::npos) << printed.substr(0, 600);
  if (screens->find("frm7PrintBracket")) leaveToMenu(screens->find("frm7PrintBracket"));

  // The result sheet of the whole bracket: each debate's winner first.
  s = openFromMenu("menu7h");
  ASSERT_NE(s, nullptr);
  const std::size_t sheets = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  ASSERT_EQ(printers.runs.size(), sheets + 1) << "last message: " << dialogs.lastText();
  printed = RoadPrintedText(printers.last());
  EXPECT_NE(printed.find("Final Round Results|" + Trim(t.TeamName[champion]) + " ("), std::string::npos)
      << printed.substr(0, 600);
  if (screens->find("frm7ElimResults")) leaveToMenu(screens->find("frm7ElimResults"));
}

}  // namespace kalv::test
