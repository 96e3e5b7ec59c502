#include "RoadFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <array>

#include "ScreenDriver.h"
#include "PageBounds.h"
#include "ballots/screens/PanelBallotScreen.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/MenuDispatch.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/Settings.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/ManualChecks.h"
#include "pairing/ManualSave.h"
#include "placement/RoundCheck.h"
#include "placement/screens/frm5AutoJudge.h"
#include "placement/screens/frm5RoomAssignment.h"

namespace kalv::test {

namespace {

const std::array<const char*, 32> kRoadSchoolNames = {
    "Alder",    "Birch",   "Cedar",  "Dogwood",  "Elm",     "Fir",      "Ginkgo", "Hazel",
    "Ironwood", "Juniper", "Kapok",  "Linden",   "Maple",   "Nutmeg",   "Oak",    "Pine",
    "Quince",   "Rowan",   "Spruce", "Tamarack", "Upas",    "Viburnum", "Walnut", "Xylosma",
    "Yew",      "Zelkova", "Acacia", "Banyan",   "Catalpa", "Deodar",   "Ebony",  "Fig"};
const std::array<const char*, 16> kRoadStates = {"TX", "CA", "OH", "VA", "WA", "NY", "FL", "GA",
                                                 "MN", "CO", "AZ", "OR", "UT", "NM", "KS", "IA"};

std::string RoadTwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The screens a road step may leave open by mistake.
const std::array<const char*, 27> kRoadScreens = {
    "frm3TabularEntry",    "frm3RoomEntry",      "frm3EnterJudgeBlocks", "frm3EnterTeamBlocks",
    "frm3EnterPrefSheets", "frm5AutoSchedule",   "frmHS5AutoScheduleHS", "frm5AutoSchedAPDA",
    "frm5AutoPreset",      "frmHS5AutoPresetHS", "Frm5DoHighHigh",       "FrmHS5DoHighHighHS",
    "frm5AutoJudge",       "frm5RoomAssignment", "frm5Display",          "frm5Display1",
    "frm5Check",           "frm5PrintBallots",   "frm5PrintTournSched",  "frm5BallotEntryB",
    "frm5BallotEntryA",    "frm6TeamOrder",      "frm7SetBracketQ",      "frm5DisplayQ",
    "frm5ChangeJudgeQ",    "frm5ChangeRoomsQ",   "frm5BallotEntryQ"};

}  // namespace

namespace {

// Whether the screen has the control, not hidden (no failure when it has none).
bool RoadShown(QWidget* s, const std::string& name) {
  QWidget* w = ScreenDriver(s).find(name);
  return w && !w->isHidden();
}

}  // namespace

std::string RoadPrintedText(const PrintRecord& r) {
  std::string all;
  for (const auto& x : r.texts) all += x.text + "|";
  return all;
}

void RoadFixture::SetUp() { screens = std::make_unique<ScreenManager>(session); }

void RoadFixture::TearDown() {
  screens.reset();
  flush();
  // Everything the run printed stays on its pages.
  for (std::size_t run = 0; run < printers.runs.size(); ++run)
    for (const std::string& problem : PastTheBottom(*printers.runs[run]))
      ADD_FAILURE() << "print run " << run + 1 << ": " << problem;
}

void RoadFixture::flush() {
  // Every posted event, layouts and repaints included: left waiting, the
  // queue of a whole tournament's screens grows long enough to slow Qt down.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string RoadFixture::openScreens() const {
  std::string open;
  for (const char* name : kRoadScreens)
    if (screens->find(name)) open += std::string(open.empty() ? "" : ", ") + name;
  return open;
}

void RoadFixture::expectClean(const std::vector<std::string>& problems, const std::string& what) {
  EXPECT_TRUE(problems.empty()) << what << ":" << RoadProblemText(problems);
}

KalvScreen* RoadFixture::openFromMenu(const std::string& item) {
  EXPECT_EQ(openScreens(), "") << "before " << item;
  EXPECT_EQ(t.ScreenOpen, 0) << "before " << item;
  const std::string name = ScreenForMenuItem(t, item);
  SelectMenuItem(session, item);
  KalvScreen* s = screens->find(name);
  if (!s) {
    ADD_FAILURE() << "the menu item " << item << " opened no screen " << name
                  << "; last message: " << dialogs.lastText();
    return nullptr;
  }
  s->onActivated();
  return s;
}

KalvScreen* RoadFixture::openFor(const std::string& item, int division, int round) {
  t.CurrentDivision = static_cast<Int>(division);
  t.CurrentRound = static_cast<Int>(round);
  KalvScreen* s = openFromMenu(item);
  if (s) choose(s, division, round);
  return s;
}

void RoadFixture::playTournament(const RoadFormat& f) {
  formatTournament(f);
  if (HasFatalFailure()) return;
  enterEntries();
  for (int r = 1; r <= format.rounds && !HasFatalFailure(); ++r) playRound(r);
  if (HasFatalFailure()) return;
  // Every printout once, in the two-person run only, to keep the runs short.
  if (f.letter == '1') {
    printEveryPrintout();
    printSampleAsPdf();
  }
  if (!HasFatalFailure()) playElims();
  if ((f.letter == '1' || f.letter == 'H') && !HasFatalFailure()) printElimPrintouts();
  // The whole tournament, to the final, through the XML exchange file.
  if (!HasFatalFailure()) exchangeRoundTrip();
}

void RoadFixture::leaveToMenu(KalvScreen* s) {
  if (!s) return;
  QPointer<KalvScreen> watched(s);
  const std::string name = s->screenName();
  QAbstractButton* leave = s->findChild<QAbstractButton*>("cmdMainMenu");
  if (!leave)
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>())
      if (b->text().contains("Main Menu")) leave = b;
  ASSERT_NE(leave, nullptr) << name << " has no way back to the main menu";
  leave->click();
  flush();
  EXPECT_TRUE(watched.isNull()) << name << " stayed open";
  EXPECT_EQ(t.ScreenOpen, 0) << name;
}

void RoadFixture::choose(QWidget* s, int division, int round) {
  ScreenDriver(s).chooseDivisionAndRound(division, round);
}

// ---------------------------------------------------------------- the tournament

void RoadFixture::formatTournament(const RoadFormat& f) {
  format = f;
  ASSERT_LE(f.schools, static_cast<int>(kRoadSchoolNames.size()));
  FormatAllFiles(t, folder.path());
  t.rng.seed(28);
  StoreTournLine(t, 1, "Road Invitational");
  StoreTournLine(t, 4, "Open");
  StoreTournLine(t, 5, "Junior Varsity");
  StoreTournLine(t, 6, "Novice");
  StoreTournLine(t, 8,
                 " " + std::to_string(f.prelimJudges) + std::to_string(format.divisions) + std::string(1, f.letter));
  // Two speakers a team, ranks recorded, points up to 30, in every division.
  std::string options, plan, systems;
  for (int d = 1; d <= format.divisions; ++d) {
    options += "NN    2020";
    plan += Left(f.plan, 10);
    systems += f.judgeSystem;
  }
  StoreTournLine(t, 9, options);
  StoreTournLine(t, 10, plan);
  StoreTournLine(t, 12, f.tieBreaks);
  StoreTournLine(t, 15, systems);
  // What the program finds on its next start.
  SetAppFolder(t, folder.path());
  const LoadResult loaded = LoadDataFiles(t);
  ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << loaded.failedFile;
  ASSERT_EQ(t.DivisionCount, format.divisions);
  ASSERT_EQ(t.PrelimJudges, f.prelimJudges);

  // The entries: three teams and three judges of each school. Schools 1-6 go
  // in pairs that swap a team, so that each of them has two teams in one
  // division; every other school has one team in each division.
  teams.clear();
  for (int k = 0; k < format.schools * kTeamsPerSchool; ++k) {
    int school = k / 3;
    for (int pair = 0; pair < 3; ++pair) {
      const int a = 2 * pair, b = 2 * pair + 1;
      if (k == 3 * a + 1) school = b;
      else if (k == 3 * b) school = a;
    }
    RoadTeam team;
    team.school = school + 1;
    team.division = k % format.divisions + 1;
    team.name = "Team " + RoadTwoDigits(k + 1) + " " + kRoadSchoolNames[static_cast<std::size_t>(school)];
    // Region, state and club (the school), then the team's letter.
    team.code = std::to_string(school % 4 + 1) + kRoadStates[static_cast<std::size_t>(school / 2)] +
                RoadTwoDigits(school + 1) + std::string(1, static_cast<char>('A' + k % 3));
    team.speaker1 = "Ann " + RoadTwoDigits(k + 1);
    team.speaker2 = "Ben " + RoadTwoDigits(k + 1);
    team.strength = static_cast<int>((k * 37) % 60);
    teams.push_back(team);
  }
}

void RoadFixture::enterEntries() {
  enterSchools();
  enterRooms();
  enterBlocks();
  if (format.preferenceSheets) enterPreferenceSheets();
  // Everything typed is what the next start of the program finds.
  expectClean(CheckFreshLoad(t), "after the entries");
}

void RoadFixture::enterSchools() {
  KalvScreen* s = openFromMenu("menuTab");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  for (int school = 1; school <= format.schools; ++school) {
    const std::string name = std::string(kRoadSchoolNames[static_cast<std::size_t>(school - 1)]) + " High";
    d.type("txtSchool", QString::fromStdString(name));
    d.pressEnter("txtSchool");
    d.type("txtRegion", QString::number((school - 1) % 4 + 1));
    int row = 0;
    for (const RoadTeam& team : teams) {
      if (team.school != school) continue;
      const std::string i = "(" + std::to_string(row++) + ")";
      d.type("txtName" + i, QString::fromStdString(team.name));
      d.type("txtAbbrev" + i, QString::fromStdString(team.code));
      d.type("txtSpeaker1" + i, QString::fromStdString(team.speaker1));
      d.type("txtSpeaker2" + i, QString::fromStdString(team.speaker2));
      if (format.letter == 'P' || format.letter == 'K')
        d.type("txtSpeaker3" + i, QString::fromStdString("Cal " + team.name.substr(5, 2)));
      d.type("txtDiv" + i, QString::number(team.division));
    }
    for (int k = 0; k < format.judgesPerSchool; ++k) {
      const int judge = (school - 1) * format.judgesPerSchool + k + 1;
      const std::string i = "(" + std::to_string(k) + ")";
      d.type("txtJudge" + i, QString::fromStdString("Judge " + RoadTwoDigits(judge)));
      d.type("txtComm" + i, "6");
    }
    d.click("cmdSAVE");
  }
  leaveToMenu(s);
  // The team numbers the page gave.
  for (RoadTeam& team : teams) {
    for (int n = 1; n <= t.MaxTeam; ++n)
      if (Trim(t.TeamName[n]) == team.name) team.number = n;
    ASSERT_NE(team.number, 0) << team.name << " was not entered";
    EXPECT_EQ(t.TeamDivision[team.number], team.division) << team.name;
    EXPECT_EQ(t.TeamSchool[team.number], 400 + team.school) << team.name;
    EXPECT_EQ(Trim(t.TeamCode[team.number]), team.code) << team.name;
  }
  int judges = 0;
  for (int j = 1; j <= t.MaxJudge; ++j) judges += !Trim(t.JudgeName[j]).empty();
  EXPECT_EQ(judges, format.schools * format.judgesPerSchool);
}

void RoadFixture::enterRooms() {
  KalvScreen* s = openFromMenu("menu3d");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  for (int room = 1; room <= format.rooms; ++room) {
    d.enter("txtRoomName");
    d.type("txtRoomName", QString::fromStdString("Room " + std::to_string(100 + room)));
    d.pressEnter("txtRoomName");
    d.leave("txtRoomName");
    d.type("txtBldgNum", QString::number(1 + room / 20));
    d.pressEnter("txtBldgNum");
  }
  leaveToMenu(s);
  int rooms = 0;
  for (int m = 1; m <= t.MaxRoom; ++m) rooms += !Trim(t.RoomName[m]).empty();
  EXPECT_EQ(rooms, format.rooms);
}

void RoadFixture::enterBlocks() {
  // Teams of one division and of different schools kept apart.
  const std::array<std::pair<int, int>, 3> teamBlocks = {{{30, 33}, {31, 34}, {32, 35}}};
  KalvScreen* s = openFromMenu("menu3e2");
  ASSERT_NE(s, nullptr);
  {
    ScreenDriver d(s);
    for (auto [a, b] : teamBlocks) {
      d.fill("txtSearchA", QString::number(teams[static_cast<std::size_t>(a)].number));
      d.click("cmdSearchA");
      d.fill("txtSearchT", QString::number(teams[static_cast<std::size_t>(b)].number));
      d.click("cmdSearchT");
      d.click("cmdStoreT");
    }
  }
  leaveToMenu(s);
  for (auto [a, b] : teamBlocks) {
    const int x = teams[static_cast<std::size_t>(a)].number, y = teams[static_cast<std::size_t>(b)].number;
    EXPECT_TRUE(t.TeamTeamBlock(x, y) != 0 || t.TeamTeamBlock(y, x) != 0) << x << " " << y;
  }
  // Judges kept from teams of other schools.
  const std::array<std::pair<int, int>, 4> judgeBlocks = {{{36, 1}, {37, 10}, {38, 20}, {39, 30}}};
  s = openFromMenu("menu3e1");
  ASSERT_NE(s, nullptr);
  {
    ScreenDriver d(s);
    for (auto [team, judge] : judgeBlocks) {
      d.fill("txtSearchA", QString::fromStdString(teams[static_cast<std::size_t>(team)].name));
      d.click("cmdSearchTeam");
      d.leave("cmdSearchTeam");
      d.fill("txtSearchB", QString::fromStdString("Judge " + RoadTwoDigits(judge)));
      d.click("cmdSearchB1");
      d.click("cmdStore");
    }
  }
  leaveToMenu(s);
  for (auto [team, judge] : judgeBlocks)
    EXPECT_NE(t.TeamJudgeBlock(teams[static_cast<std::size_t>(team)].number, judge), 0) << team << " " << judge;
}

void RoadFixture::enterPreferenceSheets() {
  KalvScreen* s = openFromMenu("menu3f");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const RoadTeam& team = teams[k];
    // A name search starts where the last one stopped and goes no further
    // than the last team; when it beeps the operator presses Enter again.
    for (int attempt = 0; attempt < 2 && !s->windowTitle().endsWith(QString::fromStdString(team.name)); ++attempt) {
      d.enter("txtSearch");
      d.get<QLineEdit>("txtSearch")->clear();
      d.type("txtSearch", QString::fromStdString(team.name));
      d.pressEnter("txtSearch");
    }
    ASSERT_TRUE(s->windowTitle().endsWith(QString::fromStdString(team.name))) << s->windowTitle().toStdString();
    // A partial sheet: two judges in three rated, a few of them struck.
    for (int row = 0; row < 60; ++row) {
      const std::string i = "(" + std::to_string(row) + ")";
      if (d.get<QLineEdit>("txtJudge" + i)->text().trimmed().isEmpty()) continue;
      if ((row + static_cast<int>(k)) % 3 == 0) continue;
      const int category = (row + 2 * static_cast<int>(k)) % 20 == 1 ? 6 : 1 + (row * 7 + static_cast<int>(k) * 3) % 5;
      d.enter("txtRate" + i);
      d.type("txtRate" + i, QString::number(category));
      d.leave("txtRate" + i);
    }
  }
  leaveToMenu(s);
  for (const RoadTeam& team : teams) {
    int rated = 0, struck = 0;
    for (int j = 1; j <= t.MaxJudge; ++j) {
      rated += t.TeamJudgePref(team.number, j) != 0;
      struck += t.TeamJudgePref(team.number, j) == 6;
    }
    EXPECT_GE(rated, 35) << team.name;
    EXPECT_LE(rated, 45) << team.name;
    EXPECT_GE(struck, 1) << team.name;
  }
}

// ---------------------------------------------------------------- a round

bool RoadFixture::scheduled(int division, int r) const {
  for (int team : RoadActiveTeams(t))
    if (t.TeamDivision[team] == division && t.Opponent(team, r) == 0 && t.RoundOutcome(team, r) == 0) return false;
  return true;
}

void RoadFixture::playRound(int r) {
  SCOPED_TRACE("round " + std::to_string(r));
  for (int d = 1; d <= format.divisions; ++d)
    if (!scheduled(d, r)) scheduleRound(d, r);
  expectClean(CheckRoundSchedule(t, r, format.rules), "the schedule of round " + std::to_string(r));
  for (int d = 1; d <= format.divisions; ++d) {
    showDisplay(d, r);
    checkRoundScreen(d, r);
    printRound(d, r);
  }
  enterBallots(r);
  expectClean(CheckRoundBallots(t, r, entered), "the ballots of round " + std::to_string(r));
  for (int d = 1; d <= format.divisions; ++d) runStandings(d, r);
  expectClean(CheckRoundSchedule(t, r, format.rules), "the schedule of round " + std::to_string(r) + " at its end");
  expectClean(CheckFreshLoad(t), "the data folder after round " + std::to_string(r));
}

void RoadFixture::scheduleRound(int division, int r) {
  SCOPED_TRACE("scheduling division " + std::to_string(division));
  KalvScreen* s = openFor("menu5d", division, r);
  ASSERT_NE(s, nullptr);
  click(s, "optExisting0");
  click(s, "cmdProceed");
  flush();
  if (format.letter == 'A') {
    // The APDA scheduler pairs on its own page: the brackets one click at a
    // time, then judge placement.
    QPointer<KalvScreen> apda(s);
    for (int step = 0; step < 100 && apda; ++step) {
      if (RoadShown(apda, "cmdBracket")) click(apda, "cmdBracket");
      else if (RoadShown(apda, "cmdJudgePower")) click(apda, "cmdJudgePower");
      else if (RoadShown(apda, "cmdJudgePreset")) click(apda, "cmdJudgePreset");
      else break;
      flush();
    }
    ASSERT_TRUE(apda.isNull()) << "the APDA scheduler stayed open; last message: " << dialogs.lastText();
  }
  followScheduling();
  if (!scheduled(division, r)) pairLeftOverTeams(division, r);
  EXPECT_TRUE(scheduled(division, r)) << "last message: " << dialogs.lastText();
  // On preferences the automatic placement seats only judges both teams
  // rate high; the operator seats a judge by hand on a debate it leaves.
  if (format.judgeSystem == '2') seatLeftOverJudges(division, r);
  if (format.letter == 'K' && format.prelimJudges == 3) {
    // Karl Popper panels are filled on the display board.
    KalvScreen* board = openFor("menu5f", division, r);
    ASSERT_NE(board, nullptr);
    click(board, "cmdPlace3");
    flush();
    leaveToMenu(board);
  }
}

bool RoadFixture::mayMeet(int a, int b, int r) const {
  if (a == b || t.TeamDivision[a] != t.TeamDivision[b]) return false;
  for (int before = 1; before < r; ++before)
    if (t.Opponent(a, before) == b) return false;
  if (t.TeamTeamBlock(a, b) != 0 || t.TeamTeamBlock(b, a) != 0) return false;
  if (format.rules.teamCodes) return t.TeamCodeConflict(a, b) == 0;
  return t.TeamSchool[a] == 0 || t.TeamSchool[a] != t.TeamSchool[b];
}

void RoadFixture::pairLeftOverTeams(int division, int r) {
  // The power matcher names the teams it could not pair; the tab room pairs
  // them by hand: each takes the place of a team of a debate, which then
  // meets the other.
  std::vector<int> left;
  for (int team : RoadActiveTeams(t))
    if (t.TeamDivision[team] == division && t.Opponent(team, r) == 0 && t.RoundOutcome(team, r) == 0)
      left.push_back(team);
  ASSERT_EQ(left.size(), 2u);
  const int u = left[0], g = left[1];
  // The operator was told which teams have no debate.
  bool told = false;
  for (const auto& m : dialogs.messages)
    told = told || (m.text.rfind("No opponent could be found in round " + std::to_string(r), 0) == 0 &&
                    m.text.find(Trim(t.TeamName[u])) != std::string::npos &&
                    m.text.find(Trim(t.TeamName[g])) != std::string::npos);
  EXPECT_TRUE(told) << "the teams left without a debate were not named";
  for (int x : RoadActiveTeams(t)) {
    if (t.TeamDivision[x] != division || t.DebateSide(x, r) != 1) continue;
    const int y = t.Opponent(x, r);
    for (auto [p, q] : {std::pair<int, int>{u, g}, std::pair<int, int>{g, u}}) {
      if (!mayMeet(x, p, r) || !mayMeet(q, y, r)) continue;
      // The manual schedule's save, debate by debate, without judge or room.
      t.CurrentRound = static_cast<Int>(r);
      t.CurrentDivision = static_cast<Int>(division);
      for (auto [aff, neg] : {std::pair<int, int>{x, p}, std::pair<int, int>{q, y}}) {
        t.SelectedAff = static_cast<Int>(aff);
        t.SelectedNeg = static_cast<Int>(neg);
        t.CurrentRoom = 0;
        for (int slot = 1; slot <= kMaxSlot; ++slot) SelectedJudge(t, slot) = 0;
        EXPECT_NE(SaveManualDebate(t), "");
      }
      // Judges and rooms for the two debates, the others kept.
      KalvScreen* judges = openFor("menu5b", division, r);
      ASSERT_NE(judges, nullptr);
      static_cast<frm5AutoJudge*>(judges)->proceed();
      followScheduling();
      return;
    }
  }
  ADD_FAILURE() << "no debate of division " << division << " can take teams " << u << " and " << g;
}

void RoadFixture::seatLeftOverJudges(int division, int r) {
  std::vector<int> bare;
  for (int a : RoadActiveTeams(t))
    if (t.TeamDivision[a] == division && t.DebateSide(a, r) == 1 && t.BallotJudge(a, r, 1) == 0) bare.push_back(a);
  for (int a : bare) {
    const int o = t.Opponent(a, r);
    // The first judge who may hear both teams and judges no debate yet.
    int judge = 0;
    for (int j = 1; j <= kMaxEntity && judge == 0; ++j) {
      if (Trim(t.JudgeName[j]).empty() || t.PrelimAvailability(j, r) == 0 || t.DivisionEligibility(j, division) == 0)
        continue;
      bool fits = true;
      for (int team : {a, o})
        fits = fits && !(t.JudgeSchool[j] != 0 && t.JudgeSchool[j] == t.TeamSchool[team]) &&
               t.TeamJudgeBlock(team, j) == 0 && t.TeamJudgePref(team, j) != 6;
      for (int x = 1; x <= kMaxEntity && fits; ++x)
        for (int slot = 1; slot <= kMaxSlot; ++slot) fits = fits && t.BallotJudge(x, r, slot) != j;
      if (fits) judge = j;
    }
    ASSERT_NE(judge, 0) << "no judge is left for team " << a << " v " << o;
    // The manual schedule's save of the same debate with the judge added.
    t.CurrentRound = static_cast<Int>(r);
    t.CurrentDivision = static_cast<Int>(division);
    t.SelectedAff = static_cast<Int>(a);
    t.SelectedNeg = static_cast<Int>(o);
    t.CurrentRoom = t.DebateRoom(a, r);
    for (int slot = 1; slot <= kMaxSlot; ++slot) SelectedJudge(t, slot) = slot == 1 ? static_cast<Int>(judge) : Int{0};
    EXPECT_NE(SaveManualDebate(t), "");
    EXPECT_EQ(t.BallotJudge(o, r, 1), judge);
  }
}

void RoadFixture::followScheduling() {
  QPointer<KalvScreen> activated;
  for (int step = 0; step < 200; ++step) {
    flush();
    KalvScreen* s = nullptr;
    if ((s = screens->find("frm5AutoPreset")) || (s = screens->find("frmHS5AutoPresetHS"))) {
      s->onActivated();  // pairs on its first activation
      click(s, "cmdProceed");
      continue;
    }
    if ((s = screens->find("Frm5DoHighHigh")) || (s = screens->find("FrmHS5DoHighHighHS"))) {
      if (activated != s) {
        s->onActivated();  // pairs on its first activation
        activated = s;
      }
      if (auto* matcher = dynamic_cast<Frm5DoHighHigh*>(s)) matcher->timerTick();
      continue;
    }
    if (auto* judges = dynamic_cast<frm5AutoJudge*>(screens->find("frm5AutoJudge"))) {
      // On the 1-9 scale its activation hands over to the 1-9 display.
      if (format.judgeSystem == '3') judges->onActivated();
      else judges->proceed();
      continue;
    }
    if (KalvScreen* nine = screens->find("frm5Display9")) {
      placeOnNinePointDisplay(nine);
      continue;
    }
    if (auto* rooms = dynamic_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"))) {
      rooms->proceed();
      continue;
    }
    break;
  }
  EXPECT_EQ(openScreens(), "") << "last message: " << dialogs.lastText();
  EXPECT_EQ(t.ScreenOpen, 0);
}

void RoadFixture::showDisplay(int division, int r) {
  SCOPED_TRACE("display of division " + std::to_string(division));
  t.CurrentDivision = static_cast<Int>(division);
  t.CurrentRound = static_cast<Int>(r);
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  KalvScreen* s = openFromMenu("menu5f");
  ASSERT_NE(s, nullptr);
  leaveToMenu(s);
  // Looking at the round changes nothing of it.
  for (int team : RoadActiveTeams(t)) {
    EXPECT_EQ(before->Opponent(team, r), t.Opponent(team, r)) << team;
    EXPECT_EQ(before->BallotJudge(team, r, 1), t.BallotJudge(team, r, 1)) << team;
    EXPECT_EQ(before->DebateRoom(team, r), t.DebateRoom(team, r)) << team;
  }
}

void RoadFixture::checkRoundScreen(int division, int r) {
  SCOPED_TRACE("round check of division " + std::to_string(division));
  KalvScreen* s = openFor("menu5k", division, r);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->windowTitle().startsWith(QString("Round %1 Check").arg(r))) << s->windowTitle().toStdString();
  // The check finds no fault but judges who heard a team before and, in
  // APDA, a team past four debates on one side (the side rule weighs the two
  // teams of a debate only, so a team can come to a fifth). Four-person
  // teams keep their locked side, which the check counts as a side problem.
  const displays::RoundCheckResult check = displays::CheckRound(t, division, r);
  const bool sidesFree = format.letter != 'A' && format.letter != '8';
  for (int f = 0; f < displays::kCheckFrames; ++f)
    if (f != displays::kJudgeHeardBefore && (sidesFree || f != displays::kSideProblem)) {
      EXPECT_EQ(check.frames[static_cast<std::size_t>(f)].problems, 0) << "check frame " << f;
    }
  leaveToMenu(s);
}

void RoadFixture::printRound(int division, int r) {
  SCOPED_TRACE("printouts of division " + std::to_string(division));
  KalvScreen* s = openFor("menuPAB", division, r);
  ASSERT_NE(s, nullptr);
  std::size_t runs = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "ballots; last message: " << dialogs.lastText();
  // A ballot for each judge of the division's debates.
  int debates = 0;
  for (int team : RoadActiveTeams(t)) debates += t.TeamDivision[team] == division && t.DebateSide(team, r) == 1;
  EXPECT_GE(printers.last().pageCount(), debates);
  std::string printed;
  for (const auto& x : printers.last().texts) printed += x.text + "|";
  for (int team : RoadActiveTeams(t))
    if (t.TeamDivision[team] == division && t.DebateSide(team, r) == 1) {
      const std::string judge = Trim(t.JudgeName[t.BallotJudge(team, r, 1)]);
      EXPECT_NE(printed.find(judge), std::string::npos)
          << "no ballot names " << judge << ": " << printed.substr(0, 600);
    }
  if (screens->find("frm5PrintBallots")) leaveToMenu(screens->find("frm5PrintBallots"));

  s = openFor("menu5l2", division, r);
  ASSERT_NE(s, nullptr);
  if (auto* copies = s->findChild<QLineEdit*>("txtCopies")) copies->setText("1");
  runs = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  ASSERT_EQ(printers.runs.size(), runs + 1) << "schedule; last message: " << dialogs.lastText();
  printed.clear();
  for (const auto& x : printers.last().texts) printed += x.text + "|";
  EXPECT_NE(printed.find("RD " + std::to_string(r) + " "), std::string::npos) << printed.substr(0, 600);
  if (screens->find("frm5PrintTournSched")) leaveToMenu(screens->find("frm5PrintTournSched"));
  // The printed schedule goes on to the round check.
  if (screens->find("frm5Check")) leaveToMenu(screens->find("frm5Check"));
}

void RoadFixture::enterBallots(int r) {
  SCOPED_TRACE("ballots");
  t.CurrentRound = static_cast<Int>(r);
  KalvScreen* s = openFromMenu("menu5a");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  auto* single = dynamic_cast<BallotEntryScreen*>(s);
  auto* panel = dynamic_cast<PanelBallotScreen*>(s);
  ASSERT_TRUE(single || panel) << s->screenName();
  if (single) single->chooseRound(r);
  if (panel) {
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QCoreApplication::processEvents();
  }
  std::vector<int> firsts;
  for (int team : RoadActiveTeams(t))
    if (t.DebateSide(team, r) == 1) firsts.push_back(team);
  // A panel screen lists each judge's ballot of a debate apart.
  const int judges = panel ? std::max<int>(1, t.PrelimJudges) : 1;
  const int ballots = static_cast<int>(firsts.size()) * judges;
  EXPECT_EQ(d.text("txtTotOut").toInt(), ballots);
  auto focused = [&]() -> QWidget* {
    if (single) return s->findChild<QLineEdit*>(single->focusName());
    return QApplication::focusWidget();
  };
  auto typeKeys = [&](const std::string& keys) { TypeIntoFocus(keys, focused); };
  for (int n = 0; n < ballots; ++n) {
    if (single) {
      // The debate found by its judge's number.
      const int first = firsts[static_cast<std::size_t>(n)];
      const int judge = t.BallotJudge(first, r, 1);
      d.get<QLineEdit>("txtSearch")->setText(QString::number(judge));
      d.pressEnter("txtSearch");
    } else {
      // The first debate still out.
      QLabel* l = d.get<QLabel>("labOut(0)");
      ASSERT_NE(l, nullptr);
      QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(l, &e);
    }
    const int aff = t.SelectedAff, neg = t.SelectedNeg;
    ASSERT_TRUE(aff >= 1 && aff <= kMaxEntity && neg >= 1 && neg <= kMaxEntity) << "no debate opened";
    ASSERT_EQ(t.Opponent(aff, r), neg);
    // The stronger team wins three debates in four; every judge of a panel
    // gives the debate to the team its first ballot did.
    auto strength = [&](int team) {
      for (const RoadTeam& x : teams)
        if (x.number == team) return x.strength;
      return 0;
    };
    const auto decided = entered.find({aff, r});
    const bool upset = decided == entered.end() && std::uniform_int_distribution<int>(0, 3)(luck) == 0;
    const bool affWins = decided != entered.end() ? decided->second : (strength(aff) >= strength(neg)) != upset;
    // Each speaker: points and rank; the winners 28 and 27, the losers 26 and
    // 25. Three speakers a side (Karl Popper): points only, the winners 28,
    // 27 and 26 with a reply of 14, the losers 26, 25 and 24 with 13.
    const bool threeSpeakers = format.letter == 'K';
    const std::string winner = threeSpeakers ? "28272614" : "281272", loser = threeSpeakers ? "26252413" : "263254";
    const std::string speakers = affWins ? winner + loser : loser + winner;
    if (format.letter == '3') {
      // NCFL points with ranks stay in their box: the operator clicks the
      // rank box, and the rank typed moves on to the next speaker.
      for (std::size_t k = 0; k + 3 <= speakers.size(); k += 3) {
        typeKeys(speakers.substr(k, 2));
        QWidget* points = focused();
        ASSERT_NE(points, nullptr);
        auto* rank = s->findChild<QLineEdit*>(points->objectName().replace("txtPts", "txtRanks"));
        ASSERT_NE(rank, nullptr) << points->objectName().toStdString();
        QTest::mouseClick(rank, Qt::LeftButton);
        typeKeys(speakers.substr(k + 2, 1));
      }
    } else {
      typeKeys(speakers);
    }
    typeKeys(affWins ? "1" : "3");
    typeKeys("\r");
    entered[{aff, r}] = affWins;
    entered[{neg, r}] = !affWins;
    if (judges == 1)
      ASSERT_EQ(t.BallotDecision(aff, r, 1), affWins ? 1 : 2)
          << "the ballot of " << aff << " was not saved; message " << d.text("txtMessage").toStdString() << " / "
          << dialogs.lastText();
    else
      ASSERT_EQ(d.text("txtTotOut").toInt(), ballots - n - 1)
          << "the ballot of " << aff << " was not saved; " << dialogs.lastText();
  }
  EXPECT_EQ(d.text("txtTotOut"), "0");
  leaveToMenu(s);
}

void RoadFixture::runStandings(int division, int r) {
  SCOPED_TRACE("standings of division " + std::to_string(division));
  KalvScreen* s = openFor("menu6b", division, r);
  ASSERT_NE(s, nullptr);
  const std::size_t runs = printers.runs.size();
  click(s, "cmdProceed");
  flush();
  EXPECT_EQ(printers.runs.size(), runs + 1) << "last message: " << dialogs.lastText();
  if (screens->find("frm6TeamOrder")) leaveToMenu(screens->find("frm6TeamOrder"));
  EXPECT_EQ(t.ThroughRound, r);
  EXPECT_EQ(t.CurrentDivision, division);
  expectClean(CheckStandingsWins(t, division, r, entered), "the standings of division " + std::to_string(division));
}

}  // namespace kalv::test
