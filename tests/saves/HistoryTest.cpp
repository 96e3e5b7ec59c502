// Seeded random histories of the tab room on the stored tournament of the
// save table, played through the screens as an operator plays them: each
// screen opened by its menu item, its boxes typed, its buttons clicked and
// its questions answered through the scripted dialogs. Setup plan letters
// changed and changed back, contestants deleted and entered under the
// numbers the screens offer (a deleted one's among them), schools deleted
// and rows typed on the tabular page, contestant cards saved twice, rounds
// scheduled again and erased, judges and rooms placed (in format "K" over
// panels set on the display board), ballots typed, lists uploaded again in
// another order and the round printouts printed, round 9 of the quads among
// them. A few actions that have no screen of their own here (the judge
// change screens are reached from the displays' rows) run through the
// engine. A third of the actions that make one save have one of their first
// writes failing.
//
// Each history plays one format: two speakers (its odd seeds with the quads
// in round 9 and points up to 30, its even ones without the quads and
// points up to 99), Asian Parliamentary ("K"), a three-speaker format ("P")
// and APDA ("A"). After each action:
// - a failed one left memory and folder as they were;
// - else memory is what a fresh load of the folder gives, nothing the
//   action does not name has changed (before against after), every debate
//   of a round has both of its sides alike (opponents, room, flight and
//   judges) and no judge or room sits twice in one round, and what the
//   action itself must show holds (a card keeps what was typed and saved, a
//   contestant entered under a deleted number takes none of its places, a
//   list uploaded again moves nothing known by name, a printout pairs no
//   contestant with itself).
// The first fault of a history is its report: the seed and step name the
// history that reproduces it. By hand, KALV_HISTORY_SEEDS=n plays seeds 1 to
// n of every format instead of the two each plays by default (from seed
// KALV_HISTORY_FIRST when it is set, KALV_HISTORY_STEPS actions each instead
// of 30), and KALV_HISTORY_LEAVE_OUT="what;what" leaves out the actions named
// (to play on past a known fault).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "PlacementInvariants.h"
#include "SaveTable.h"
#include "ScreenDriver.h"
#include "ballots/PanelBallot.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/MenuDispatch.h"
#include "data/QuadsModel.h"
#include "data/Settings.h"
#include "data/print/PrinterSource.h"
#include "data/screens/ScreenKit.h"
#include "data/shell/screens/ShellFlow.h"
#include "elims/QuadsBallot.h"
#include "elims/QuadsRound.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "placement/BallotJudgeChange.h"
#include "placement/JudgeChange.h"
#include "placement/screens/frm5AutoJudge.h"
#include "placement/screens/frm5RoomAssignment.h"

namespace kalv::test {
namespace {

// The format a history plays.
struct HistoryFormat {
  const char* name;
  char letter;
  bool threeSpeakers = false;
};

// What one action did: its words for the report, a fault it found itself
// (empty when none) and what it names. An action of one save calls `arm`
// just before the click that saves (the write that fails, when one does, is
// that save's), and stops when the save is reported as failed.
struct HistoryStep {
  std::string did, problem;
  Names names;
  std::function<void()> arm = [] {};
};

// Whether the text holds the name as a word of its own.
bool NamesWord(const std::string& text, const std::string& name) {
  auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return true;
  }
  return false;
}

struct TabRoomHistory : SaveTable {
  RecordingPrinters printers;
  std::mt19937 rng;
  HistoryFormat format{};
  bool quads = false;
  int maxPoints = 30;

  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }
  template <class T>
  std::vector<T> shuffled(std::vector<T> v) {
    std::shuffle(v.begin(), v.end(), rng);
    return v;
  }
  template <class T>
  T any(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(pick(0, static_cast<int>(v.size()) - 1))];
  }
  // The first-side teams of round r with an opponent.
  std::vector<int> debates(int r) const {
    std::vector<int> v;
    for (int a = 1; a <= kMaxEntity; ++a)
      if (t.DebateSide(a, r) == 1 && IsEntity(t.Opponent(a, r)) && IsNamed(t.TeamName[a])) v.push_back(a);
    return v;
  }
  static std::vector<int> named(const EntityTable<std::string>& names, int first = 1, int last = kMaxEntity) {
    std::vector<int> v;
    for (int n = first; n <= last; ++n)
      if (IsNamed(names[n])) v.push_back(n);
    return v;
  }
  std::vector<int> teamsOf(int division) const {
    std::vector<int> v;
    for (int n : named(t.TeamName))
      if (t.TeamDivision[n] == division) v.push_back(n);
    return v;
  }
  // A round 1-3 that holds debates, else any of them.
  int pairedRound() {
    std::vector<int> paired;
    for (int r = 1; r <= 3; ++r)
      if (!debates(r).empty()) paired.push_back(r);
    return paired.empty() ? pick(1, 3) : any(paired);
  }

  // ---- the screens

  void flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The screen of a main-menu item, opened as the operator's click opens it
  // (null when the item opened none), with the division and round picked on
  // its frames when given.
  KalvScreen* menu(const std::string& item, int division = 0, int round = 0) {
    t.ScreenOpen = 0;
    if (division) t.CurrentDivision = static_cast<Int>(division);
    if (round) t.CurrentRound = static_cast<Int>(round);
    const std::string name = ScreenForMenuItem(t, item);
    SelectMenuItem(session, item);
    KalvScreen* s = screens->find(name);
    if (!s) return nullptr;
    s->onActivated();
    flush();
    if (division || round) ScreenDriver(s).chooseDivisionAndRound(division, round);
    return s;
  }
  void leave(KalvScreen* s) {
    if (!s) return;
    QPointer<KalvScreen> watched(s);
    if (ScreenDriver(s).has("cmdMainMenu")) ScreenDriver(s).click("cmdMainMenu");
    flush();
    if (watched) watched->close();
    flush();
  }
  // The screens a scheduling run hands over to, followed to the end.
  void followScheduling() {
    QPointer<KalvScreen> activated;
    for (int step = 0; step < 100; ++step) {
      flush();
      KalvScreen* s = nullptr;
      if ((s = screens->find("frm5AutoSchedAPDA"))) {
        ScreenDriver d(s);
        const char* next = nullptr;
        for (const char* b : {"cmdBracket", "cmdJudgePower", "cmdJudgePreset"})
          if (!next && d.has(b) && !d.get(b)->isHidden()) next = b;
        if (!next) break;
        d.click(next);
        continue;
      }
      if ((s = screens->find("frm5AutoPreset"))) {
        s->onActivated();
        ScreenDriver(s).click("cmdProceed");
        continue;
      }
      if ((s = screens->find("Frm5DoHighHigh"))) {
        if (activated != s) {
          s->onActivated();
          activated = s;
        }
        if (auto* matcher = dynamic_cast<Frm5DoHighHigh*>(s)) matcher->timerTick();
        continue;
      }
      if (auto* judges = dynamic_cast<frm5AutoJudge*>(screens->find("frm5AutoJudge"))) {
        judges->proceed();
        continue;
      }
      if (auto* rooms = dynamic_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"))) {
        rooms->proceed();
        continue;
      }
      break;
    }
  }
  // Whether a save of the action so far was reported as failed.
  bool saveFailed() const {
    for (const auto& m : dialogs.messages)
      if (m.text.find("Nothing was saved") != std::string::npos) return true;
    return false;
  }

  // ---- the tournament of a history

  // The stored tournament in the format: its division options, round plan
  // and (with the quads) division 1's quads round 9, its four debates
  // judged, roomed and the first decided.
  void setUpHistory(unsigned seed) {
    restoreBase();
    rng.seed(seed);
    t.rng.seed(seed);
    const bool two = !format.threeSpeakers;
    quads = format.letter == '1' && seed % 2 == 1;
    maxPoints = format.letter == '1' && seed % 2 == 1 ? 30 : 99;
    // Asian Parliamentary debates have panels of three.
    setFormat(format.letter, 2, format.letter == 'K' ? 3 : 1);
    const std::string options = std::string("NN    ") + (two ? "2" : "3") + "0" + (maxPoints == 99 ? "4" : "2") + "0";
    storeLine(9, options + options);
    DecodeDivisionOptions(t, false);
    storeLine(10, quads ? "PPPLLLLLQ PPPLLL" : "PPPLLL    PPPLLL");
    if (quads) {
      // Seeds 1-4 at positions 1-4 against seeds 8-5 at positions 128-125.
      t.QuadsDivision = 1;
      for (int u = 1; u <= 4; ++u) {
        t.Opponent(u, kQuadsRound) = static_cast<Int>(u);
        t.Opponent(QuadsOpposite(u), kQuadsRound) = static_cast<Int>(9 - u);
        t.DebateSide(u, kQuadsRound) = 1;
        t.DebateSide(QuadsOpposite(u), kQuadsRound) = 2;
        SaveQuadsDebate(t, u);
      }
      elims::AutoQuadsJudges(t);
      elims::AutoQuadsRooms(t, 1);
      elims::RecordQuadsDecision(t, elims::SelectQuadsDebate(t, 1), 1, 1);
    }
    t.CurrentDivision = 1;
    t.CurrentRound = 1;
    t.ScreenOpen = 0;
    ASSERT_EQ(DifferingTables(t, *loaded()), "") << "the history's tournament is not what the folder holds";
  }

  // ---- what must hold after every action

  // Every debate of every round of the contestants' own: both sides alike,
  // no judge (any slot) or room twice; no judge twice on a panel of the
  // quads or the eliminations.
  std::string roundProblems() const {
    std::vector<std::string> p;
    for (int r = 1; r <= LastOwnRound(t); ++r) {
      for (const std::string& x : CheckDebatesAlike(t, r)) p.push_back(x);
      PlacementRules rules;
      rules.round = r;
      rules.fit = false;
      rules.slots = kMaxSlot;
      rules.availability = false;
      rules.heardBefore = PlacementRules::Heard::Off;
      for (const std::string& x : CheckPlacedRound(t, rules)) p.push_back(x);
    }
    for (const std::string& x : CheckQuadsAndElimPanels(t)) p.push_back(x);
    return p.empty() ? std::string() : PlacementProblemText(p);
  }
  // What still names number n, apart from its own record: a round of a
  // contestant with a name whose opponent does not name it back, a quads
  // position, an elimination side, a partner.
  std::string placesNaming(int n) const {
    std::string found;
    for (int m : named(t.TeamName))
      for (int r = 1; r <= LastOwnRound(t); ++r)
        if (m != n && t.Opponent(m, r) == n && t.Opponent(n, r) != m)
          found += " round " + std::to_string(r) + " of " + std::to_string(m) + ";";
    if (QuadsHoldRoundNine(t))
      for (int p = 1; p <= kQuadsPositions; ++p)
        if (QuadsTeamAt(t, p) == n) found += " quads position " + std::to_string(p) + ";";
    for (int level = 1; level <= kMaxElimLevel; ++level)
      for (int d = 1; d <= kMaxDivision; ++d)
        for (int k = 1; k <= kMaxElimDebate; ++k)
          for (int side = 1; side <= 2; ++side)
            if (t.ElimTeam(level, d, k, side) == n)
              found += " elimination level " + std::to_string(level) + " debate " + std::to_string(k) + ";";
    for (int m : named(t.TeamName))
      if (m != n && t.PartnerTeam[m] == n) found += " partner of " + std::to_string(m) + ";";
    return found;
  }

  // ---- the actions

  // The entry screen of the menu item, on number n (searched by its
  // number).
  KalvScreen* searched(const char* item, int n) {
    KalvScreen* s = menu(item);
    if (!s) return nullptr;
    ScreenDriver d(s);
    d.enter("txtSearch");
    d.get<QLineEdit>("txtSearch")->clear();
    d.type("txtSearch", QString::number(n));
    d.pressEnter("txtSearch");
    flush();
    return s;
  }
  // The contestant screen, on number n.
  KalvScreen* contestantScreen(int n) { return searched("menu3b", n); }
  void deleteContestant(HistoryStep& step) {
    std::vector<int> teams;
    for (int d = 1; d <= 2; ++d)
      if (teamsOf(d).size() > 4)
        for (int n : teamsOf(d)) teams.push_back(n);
    if (teams.empty()) return void(step.did = "none");
    const int n = any(teams);
    step.did = std::to_string(n);
    step.names = {Contestant(n)};
    KalvScreen* s = contestantScreen(n);
    answer({true});
    step.arm();
    ScreenDriver(s).click("cmdDelete");
    if (saveFailed()) return;
    leave(s);
    if (!saveFailed() && IsNamed(t.TeamName[n])) step.problem = "the contestant was not deleted";
  }
  // A contestant entered under a deleted number (searched by it) or under
  // the number the screen offers.
  void enterContestant(HistoryStep& step) {
    std::vector<int> deleted;
    for (int n = 1; n <= t.MaxTeam; ++n)
      if (!IsNamed(t.TeamName[n])) deleted.push_back(n);
    const bool under = !deleted.empty() && pick(0, 2) > 0;
    KalvScreen* s = under ? contestantScreen(any(deleted)) : menu("menu3b");
    ScreenDriver d(s);
    const int n = d.text("txtTeamNum").toInt();
    const int division = pick(1, 2);
    step.did = std::to_string(n) + (under ? ", a deleted number" : "") + ", division " + std::to_string(division);
    step.names = {TeamEntries(n), FormerPlaces(n)};
    d.fill("txtTeamName", QString("Late Entry %1").arg(n));
    d.fill("txtDivision", QString::number(division));
    d.fill("txtSchoolNum", QString::number(400 + pick(1, 6)));
    step.arm();
    d.click("cmdSAVE");
    if (saveFailed()) return;
    leave(s);
    if (!IsNamed(t.TeamName[n])) step.problem = "the contestant was not entered";
    else if (const std::string places = placesNaming(n); !places.empty())
      step.problem = "the new contestant " + std::to_string(n) + " took places of the number:" + places;
  }
  // The school page of school s, found by its number.
  KalvScreen* schoolPage(int s) { return searched("menuTab", s); }
  std::vector<int> schoolsWithTeams() const {
    std::vector<int> v;
    for (int s = 401; s <= 406; ++s)
      if (IsNamed(t.SchoolName[s - kMaxEntity])) v.push_back(s);
    return v;
  }
  void deleteSchool(HistoryStep& step) {
    if (named(t.TeamName).size() < 10 || schoolsWithTeams().empty()) return void(step.did = "none");
    const int s = any(schoolsWithTeams());
    step.did = std::to_string(s);
    step.names = {SchoolEntries(s)};
    for (int n : named(t.TeamName))
      if (t.TeamSchool[n] == s) step.names.push_back(Contestant(n));
    for (int j : named(t.JudgeName))
      if (t.JudgeSchool[j] == s) step.names.push_back(Judge(j));
    KalvScreen* page = schoolPage(s);
    answer({true});
    step.arm();
    ScreenDriver(page).click("cmdDelete");
    if (saveFailed()) return;
    leave(page);
  }
  void typeIntoSchoolRow(HistoryStep& step) {
    if (schoolsWithTeams().empty()) return void(step.did = "none");
    const int s = any(schoolsWithTeams());
    const auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    KalvScreen* page = schoolPage(s);
    ScreenDriver d(page);
    int row = 0;
    while (row < 8 && !d.text(QString("txtName(%1)").arg(row)).trimmed().isEmpty()) ++row;
    if (row == 8) {
      leave(page);
      return void(step.did = "none");
    }
    std::vector<int> blank;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (!IsNamed(t.TeamName[n])) blank.push_back(n);
    const int division = pick(1, 2);
    const std::string i = "(" + std::to_string(row) + ")";
    d.fill("txtName" + i, QString("Row Entry %1").arg(s));
    d.fill("txtDiv" + i, QString::number(division));
    step.arm();
    d.click("cmdSAVE");
    if (!saveFailed()) leave(page);
    // The number the row took: the lowest free one.
    int n = 0;
    for (int b : blank)
      if (!n && IsNamed(t.TeamName[b])) n = b;
    step.did = "school " + std::to_string(s) + ", row " + std::to_string(row) + ", number " + std::to_string(n);
    // The page saves the school and every row it shows, as shown: its
    // contestants and judges.
    step.names = {SchoolEntries(s)};
    for (int m : named(before->TeamName))
      if (before->TeamSchool[m] == s) step.names.push_back(TeamEntries(m));
    for (int j : named(before->JudgeName))
      if (before->JudgeSchool[j] == s) step.names.push_back(JudgeEntries(j));
    if (n) step.names = step.names + Names{TeamEntries(n), FormerPlaces(n)};
    if (n && !saveFailed())
      if (const std::string places = placesNaming(n); !places.empty())
        step.problem = "the new contestant " + std::to_string(n) + " took places of the number:" + places;
  }
  // A round's letter of a division set to another, the screen left, opened
  // again and the letter set back (with the quads, division 1's round 9 one
  // time in two).
  void changePlanLetter(HistoryStep& step) {
    const bool nine = quads && pick(0, 1) == 0;
    const int division = nine ? 1 : pick(1, 2);
    const int round = nine ? 9 : pick(1, 8);
    const char was = Col(t.TournLines[10], (division - 1) * 10 + round);
    std::vector<char> others;
    for (char c : nine ? std::string("NP") : std::string("NPHL"))
      if (c != was) others.push_back(c);
    const char to = any(others);
    step.did = "division " + std::to_string(division) + ", round " + std::to_string(round) + ": " +
               std::string(1, was) + " to " + std::string(1, to) + " and back";
    // The lines the screen holds: the round plan and the power match's delay.
    step.names = {SettingLines({10, 35})};
    const QString box = QString("txtD%1Rd_%2").arg(division).arg(round - 1);
    for (char letter : {to, was}) {
      KalvScreen* s = menu("menu1d");
      ScreenDriver d(s);
      d.setText(box, letter == ' ' ? QString() : QString(QChar(letter)));
      leave(s);
      if (saveFailed()) return;
    }
  }
  // Two saves on one card, each of one box typed: a speaker's points (100
  // for a third speaker where the maximum is 99, at times) or a rank.
  void saveCardTwice(HistoryStep& step) {
    std::vector<std::pair<int, int>> judged;  // team, round
    for (int n : named(t.TeamName))
      for (int r = 1; r <= 3; ++r)
        if (IsEntity(t.BallotJudge(n, r, 1)) && IsEntity(t.Opponent(n, r))) judged.push_back({n, r});
    if (judged.empty()) return void(step.did = "none");
    const auto [n, r] = any(judged);
    step.names = {TeamRounds(n)};
    step.did = std::to_string(n) + ", round " + std::to_string(r) + ":";
    KalvScreen* s = searched("menu4a", n);
    ScreenDriver d(s);
    const int speakers = format.threeSpeakers ? 3 : 2;
    const bool ranks = format.letter != 'K';
    std::map<std::string, std::pair<float, float>> typed;  // box -> typed, stored
    for (int save = 1; save <= 2; ++save) {
      const int speaker = pick(1, speakers);
      const bool rank = ranks && pick(0, 2) == 0;
      const std::string box =
          "txtJ1" + std::string(rank ? "R" : "S") + std::to_string(speaker) + "(" + std::to_string(r - 1) + ")";
      int value = rank ? pick(1, 2 * speakers) : pick(20, maxPoints);
      if (!rank && speakers == 3 && maxPoints == 99 && pick(0, 3) == 0) value = 100;
      step.did += " " + box + "=" + std::to_string(value);
      d.fill(box, QString::number(value));
      d.click("Command6");
      flush();
      typed[box].first = static_cast<float>(value);
      for (auto& [b, v] : typed) {
        const int k = b[6] - '0';  // "txtJ1S2(0)": speaker 2's points
        const bool isRank = b[5] == 'R';
        v.second = isRank ? static_cast<float>(k == 1   ? t.Speaker1Rank(n, r, 1)
                                               : k == 2 ? t.Speaker2Rank(n, r, 1)
                                                        : t.Speaker3Rank(n, r, 1))
                          : (k == 1   ? t.Speaker1Points(n, r, 1)
                             : k == 2 ? t.Speaker2Points(n, r, 1)
                                      : t.Speaker3Points(n, r, 1));
        if (v.first != v.second && step.problem.empty())
          step.problem = "after save " + std::to_string(save) + " " + b + " typed as " + std::to_string(v.first) +
                         " holds " + std::to_string(v.second) + " (the card of " + d.text("txtTopName").toStdString() +
                         ", " + d.text("txtLast").toStdString() + "; last message: " + dialogs.lastText() + ")";
      }
    }
    leave(s);
  }
  // "Schedule Round Automatically": a round of a division, the existing
  // schedule left or erased, followed through the screens it hands over to.
  void scheduleRound(HistoryStep& step) {
    const int division = pick(1, 2), round = pick(1, 3);
    const bool erase = pick(0, 3) == 0;
    step.did = "division " + std::to_string(division) + ", round " + std::to_string(round) +
               (erase ? ", existing schedule erased" : "");
    step.names = {RoundOf(round, division)};
    KalvScreen* s = menu("menu5d", division, round);
    ScreenDriver(s).click(erase ? "optExisting1" : "optExisting0");
    answer({true, true, true});
    ScreenDriver(s).click("cmdProceed");
    followScheduling();
  }
  // "Schedule Judges Automatically", the existing judges kept or erased,
  // then the rooms it hands over to.
  void placeJudges(HistoryStep& step) {
    const int division = pick(1, 2), round = pairedRound();
    const bool erase = pick(0, 2) == 0;
    step.did = "division " + std::to_string(division) + ", round " + std::to_string(round) +
               (erase ? ", existing judges erased" : "");
    step.names = {RoundOf(round, division, kJudgeTables + kPlaceTables)};
    KalvScreen* s = menu("menu5b", division, round);
    ScreenDriver(s).click(erase ? "optExisting_1" : "optExisting_0");
    if (auto* judges = dynamic_cast<frm5AutoJudge*>(s)) judges->proceed();
    followScheduling();
  }
  void assignRooms(HistoryStep& step) {
    const int division = pick(1, 2), round = pairedRound();
    step.did = "division " + std::to_string(division) + ", round " + std::to_string(round);
    step.names = {RoundOf(round, division, kPlaceTables)};
    KalvScreen* s = menu("menu5Rooms", division, round);
    step.arm();
    if (auto* rooms = dynamic_cast<frm5RoomAssignment*>(s)) rooms->proceed();
    if (!saveFailed()) followScheduling();
  }
  // The panel board of format "K": panels preset, or judges placed.
  void placeOnDisplay(HistoryStep& step) {
    const int division = pick(1, 2), round = pairedRound();
    const char* button = any(std::vector<const char*>{"cmdPreset", "cmdPlace1", "cmdPlace2", "Command1", "cmdPlace3"});
    step.did = std::string(button) + ", division " + std::to_string(division) + ", round " + std::to_string(round);
    step.names = {RoundOf(round, division, kJudgeTables + kPlaceTables)};
    KalvScreen* s = menu("menu5f", division, round);
    if (!s) return;
    step.arm();
    ScreenDriver(s).click(button);
    flush();
    if (!saveFailed()) leave(s);
  }
  // A judge onto a debate of a paired round, chosen at random and shown as
  // the change screens show it (CurrentRound, SelectedAff, SelectedNeg).
  void moveJudge(HistoryStep& step, bool fromBallot) {
    const int r = pairedRound();
    const std::vector<int> d = debates(r);
    const std::vector<int> judges = named(t.JudgeName);
    if (d.empty() || judges.empty()) return void(step.did = "none");
    t.CurrentRound = static_cast<Int>(r);
    t.SelectedAff = static_cast<Int>(any(d));
    t.SelectedNeg = t.Opponent(t.SelectedAff, r);
    // Half the time a judge who already sits in the round: on another
    // debate, or on this one in another seat.
    std::vector<int> seated;
    for (int a : d)
      for (int s = 1; s <= kMaxSlot; ++s)
        if (const int x = t.BallotJudge(a, r, s); IsEntity(x) && IsNamed(t.JudgeName[x])) seated.push_back(x);
    const int j = !seated.empty() && pick(0, 1) == 0 ? any(seated) : any(judges);
    step.did = "judge " + std::to_string(j) + " onto " + std::to_string(t.SelectedAff) + ", round " + std::to_string(r);
    step.names = {RoundOf(r, 0, kJudgeTables)};
    step.arm();
    if (fromBallot) {
      // The "Change" of one seat of the panel on the ballot screen.
      const int slot = pick(1, std::clamp<int>(t.PrelimJudges, 1, kMaxSlot));
      t.SelectedJudge1 = t.BallotJudge(t.SelectedAff, r, 1);
      t.SelectedJudge2 = t.BallotJudge(t.SelectedAff, r, 2);
      t.SelectedJudge3 = t.BallotJudge(t.SelectedAff, r, 3);
      t.ModeCode = static_cast<Int>(slot);
      ballotjudge::CompleteJudgeChange(t, t.BallotJudge(t.SelectedAff, r, slot), "", slot, j, 0);
    } else {
      const auto rules = judgechange::RulesOf(judgechange::System::Pref);
      t.CurrentDivision = t.TeamDivision[t.SelectedAff];
      judgechange::SetUpDebate(t, rules);
      t.ModeCode = 1;
      judgechange::ChooseJudge(t, rules, j, true, false);
    }
  }
  // A ballot: on the single-judge screen, found by its judge's number and
  // typed by its keys; the panel ballots of the other formats as their
  // screens save them.
  void typeBallot(HistoryStep& step) {
    const int r = pairedRound();
    std::vector<int> d;
    for (int a : debates(r))
      if (IsEntity(t.BallotJudge(a, r, 1))) d.push_back(a);
    if (d.empty()) return void(step.did = "none");
    const int a = any(d), n = t.Opponent(a, r);
    step.did = std::to_string(a) + " against " + std::to_string(n) + ", round " + std::to_string(r);
    step.names = {TeamRounds(a, r, kResultTables), TeamRounds(n, r, kResultTables)};
    if (format.letter == '1') {
      KalvScreen* s = menu("menu5a", 0, r);
      ScreenDriver drive(s);
      if (auto* single = dynamic_cast<BallotEntryScreen*>(s)) single->chooseRound(r);
      drive.get<QLineEdit>("txtSearch")->setText(QString::number(t.BallotJudge(a, r, 1)));
      drive.pressEnter("txtSearch");
      auto* single = dynamic_cast<BallotEntryScreen*>(s);
      const bool first = pick(0, 1) == 0;
      const std::string winner = "281272", loser = "263254";
      step.arm();
      TypeIntoFocus((first ? winner + loser : loser + winner) + (first ? "1" : "3") + "\r", [s, single]() -> QWidget* {
        return single ? s->findChild<QLineEdit*>(single->focusName()) : nullptr;
      });
      if (!saveFailed()) leave(s);
      return;
    }
    PanelForm f;
    f.format = TournamentFormat(t);
    f.threeSpeakers = format.threeSpeakers;
    const int slots = PanelSlots(t, f);
    TypedDecisions typed;
    RecordPanelDecision(t, f, typed, a, n, r, 1, pick(1, 2));
    const PanelView v = ShowPanelDebate(t, f, a, n, r, slots);
    PanelBoxes now = v.boxes;
    std::vector<std::string> ranks;
    for (int k = 1; k <= 2 * f.speakers(); ++k) ranks.push_back(std::to_string(k));
    ranks = shuffled(ranks);
    for (int box = 0; box < f.pointsCount(); ++box) {
      const BoxSeat seat = SeatOfBox(f, box);
      if (seat.slot != 1) continue;
      std::string& p = now.pts[static_cast<std::size_t>(box)];
      p = std::to_string(pick(25, 29));
      if (seat.speaker == 3 && maxPoints == 99 && pick(0, 2) == 0) p = "100";
      if (seat.speaker > 0 && box < f.rankCount() && box - BlockStart(f, 1) < static_cast<int>(ranks.size()))
        now.ranks[static_cast<std::size_t>(box)] = ranks[static_cast<std::size_t>(box - BlockStart(f, 1))];
    }
    step.arm();
    SavePanelBallot(t, f, a, n, r, slots, now, v.boxes, nullptr, typed);
  }
  // A list of schools, judges, rooms or contestants uploaded again through
  // the upload screen, in another order; it moves nothing known by name.
  struct ByName {
    std::map<std::string, std::string> names;
  };
  static std::string NameOf(const EntityTable<std::string>& names, int n) {
    return IsEntity(n) ? Trim(names[n]) : std::string();
  }
  ByName byName() const {
    ByName b;
    for (int n : named(t.TeamName)) {
      const std::string team = Trim(t.TeamName[n]) + " #" + std::to_string(n);
      const int school = t.TeamSchool[n];
      b.names[team + " school"] = school > kMaxEntity ? NameOf(t.SchoolName, school - kMaxEntity) : "";
      for (int r = 1; r <= 3; ++r) {
        b.names[team + " round " + std::to_string(r) + " room"] = NameOf(t.RoomName, t.DebateRoom(n, r));
        for (int k = 1; k <= kMaxSlot; ++k)
          b.names[team + " round " + std::to_string(r) + " judge " + std::to_string(k)] =
              NameOf(t.JudgeName, t.BallotJudge(n, r, k));
      }
    }
    return b;
  }
  static std::string Moved(const ByName& before, const ByName& after, const EntityTable<std::string>& listed,
                           const std::string& kind) {
    std::set<std::string> still;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (IsNamed(listed[n])) still.insert(Trim(listed[n]));
    std::string moved;
    for (const auto& [key, name] : before.names) {
      const auto it = after.names.find(key);
      const std::string now = it == after.names.end() ? "(no such)" : it->second;
      const bool listedKind = key.find(kind) != std::string::npos;
      const std::string want = !listedKind || name.empty() || still.count(name) ? name : "";
      if (now != want) moved += " [" + key + ": " + name + " became " + now + "]";
    }
    return moved;
  }
  void uploadList(HistoryStep& step, const char* button, TablePart::Of of) {
    std::vector<std::string> lines, listedNames;
    std::string kind;
    const EntityTable<std::string>* listed = nullptr;
    switch (of) {
      case TablePart::Of::School:
        for (int s : shuffled(named(t.SchoolName)))
          lines.push_back(Trim(t.SchoolName[s]) + ";" + std::to_string(pick(1, 2)));
        if (lines.empty()) lines.push_back("School 401;1");
        kind = " school", listed = &t.SchoolName;
        break;
      case TablePart::Of::Judge:
        for (int j : shuffled(named(t.JudgeName)))
          lines.push_back(Trim(t.JudgeName[j]) + ";School " + std::to_string(400 + pick(1, 6)) + ";6");
        if (pick(0, 1)) lines.push_back("Judge " + std::to_string(20 + pick(0, 9)) + ";School 401;6");
        // A judge renamed: the list no longer names the judge, whose seats empty.
        if (lines.size() > 1 && pick(0, 1)) lines.front() = "New " + lines.front();
        kind = " judge ", listed = &t.JudgeName;
        break;
      case TablePart::Of::Room:
        for (int m : shuffled(named(t.RoomName))) lines.push_back(Trim(t.RoomName[m]));
        if (lines.size() > 4 && pick(0, 1)) lines.pop_back();
        kind = " room", listed = &t.RoomName;
        break;
      default:
        for (int n = 1; n <= 12; ++n)
          lines.push_back("School " + std::to_string(401 + (n - 1) / 2) + (n % 2 ? " AB" : " CD") + ";" +
                          (n <= 8 ? "1" : "2") + ";First " + std::to_string(n) + ";Second " + std::to_string(n));
        lines = shuffled(lines);
        break;
    }
    // The names as their fields keep them.
    const std::size_t field = of == TablePart::Of::Judge || of == TablePart::Of::Room ? 16 : 24;
    std::multiset<std::string> wanted;
    for (const std::string& l : lines) wanted.insert(Trim(l.substr(0, std::min(l.find(';'), field))));
    const std::string path = folder.file("list.txt");
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    putFile(path, text);
    step.did = std::to_string(lines.size()) + " lines";
    step.names = ListOf(of);
    const ByName before = byName();
    KalvScreen* s = menu("menuUB");
    answer({true, true, true});
    dialogs.files = {path};
    step.arm();
    ScreenDriver(s).click(button);
    flush();
    if (saveFailed()) return;
    leave(s);
    const EntityTable<std::string>& names = of == TablePart::Of::School  ? t.SchoolName
                                            : of == TablePart::Of::Judge ? t.JudgeName
                                            : of == TablePart::Of::Room  ? t.RoomName
                                                                         : t.TeamName;
    std::multiset<std::string> now;
    for (int n : named(names)) now.insert(Trim(names[n]));
    if (now != wanted) step.problem = "the list was not taken; last message: " + dialogs.lastText();
    else if (listed)
      if (const std::string moved = Moved(before, byName(), *listed, kind); !moved.empty())
        step.problem = "moved what is known by name:" + moved;
  }
  // A round printout of a round 1-3 or 9, through its screen: no debate it
  // prints pairs a contestant with itself.
  void printRound(HistoryStep& step) {
    const char* item = any(std::vector<const char*>{"menuPAB", "menu5i", "menu5l1", "menu5l2"});
    const int division = pick(1, 2), round = pick(0, 2) == 0 ? 9 : pickRound();
    step.did = std::string(item) + ", division " + std::to_string(division) + ", round " + std::to_string(round);
    // What the screens keep: the labels' position, the ballots' instruction,
    // the schedule's message (a file of its own) and its text copy.
    step.names = {SettingLines({36}), JudgeEntries(kMaxEntity, {"JudgeNotes"}), DataFile(kSchedBPFile.name),
                  DataFile("SchedD" + std::to_string(division))};
    const std::size_t runs = printers.runs.size();
    KalvScreen* s = menu(item, division, round);
    if (!s) return;
    if (auto* copies = s->findChild<QLineEdit*>("txtCopies")) copies->setText("1");
    step.arm();
    ScreenDriver(s).click("cmdProceed");
    flush();
    // While the quads hold round 9, a printout of the prelim rounds names no
    // contestant there: the round's entries hold seed positions.
    const bool held = RoundHeldByQuads(t, round);
    for (std::size_t k = runs; k < printers.runs.size(); ++k)
      for (const auto& x : printers.runs[k]->texts)
        for (int n : named(t.TeamName)) {
          const std::string name = Trim(t.TeamName[n]);
          if (x.text.find(name + " v " + name) != std::string::npos ||
              x.text.find(name + " vs " + name) != std::string::npos || (held && NamesWord(x.text, name)))
            step.problem += " [" + x.text + "]";
        }
    if (!step.problem.empty())
      step.problem = std::string(held ? "a contestant printed in round 9, which the quads hold:"
                                      : "a contestant printed against itself:") +
                     step.problem;
  }
  int pickRound() { return pick(1, 3); }

  struct Action {
    const char* what;
    int weight;
    bool oneSave;  // a fault may be put on its writes
    std::function<void(HistoryStep&)> run;
  };
  std::vector<Action> actions() {
    std::vector<Action> all = {
        {"a contestant deleted", 2, true, [this](HistoryStep& s) { deleteContestant(s); }},
        {"a contestant entered", 3, true, [this](HistoryStep& s) { enterContestant(s); }},
        {"a school deleted on the tabular page", 1, true, [this](HistoryStep& s) { deleteSchool(s); }},
        {"a contestant typed into a school's first empty row", 2, true,
         [this](HistoryStep& s) { typeIntoSchoolRow(s); }},
        {"a plan letter changed and changed back", 2, false, [this](HistoryStep& s) { changePlanLetter(s); }},
        {"a contestant card saved twice", 3, false, [this](HistoryStep& s) { saveCardTwice(s); }},
        {"a round scheduled automatically", 3, false, [this](HistoryStep& s) { scheduleRound(s); }},
        {"judges placed automatically", 3, false, [this](HistoryStep& s) { placeJudges(s); }},
        {"rooms assigned", 2, true, [this](HistoryStep& s) { assignRooms(s); }},
        {"a judge moved on the judge change screen", 2, true, [this](HistoryStep& s) { moveJudge(s, false); }},
        {"a ballot's judge changed", 2, true, [this](HistoryStep& s) { moveJudge(s, true); }},
        {"a ballot typed", 4, true, [this](HistoryStep& s) { typeBallot(s); }},
        {"the school list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdSchool", TablePart::Of::School); }},
        {"the judge list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdJudge", TablePart::Of::Judge); }},
        {"the room list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdRoom", TablePart::Of::Room); }},
        {"the contestant list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdTeam", TablePart::Of::Team); }},
        {"a round printout", 2, true, [this](HistoryStep& s) { printRound(s); }},
    };
    if (format.letter == 'K')
      all.push_back({"panels placed on the display board", 4, true, [this](HistoryStep& s) { placeOnDisplay(s); }});
    return all;
  }

  // The actions KALV_HISTORY_LEAVE_OUT names (apart by ";"), for a history
  // by hand past a known fault.
  static bool leftOut(const std::string& what) {
    const char* list = std::getenv("KALV_HISTORY_LEAVE_OUT");
    return list && (";" + std::string(list) + ";").find(";" + what + ";") != std::string::npos;
  }
  // The failed checks of the case so far.
  static int failures() {
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed();
    return n;
  }
  // Plays the histories of the format: seeds 1 and 2, or 1 (or
  // KALV_HISTORY_FIRST) to KALV_HISTORY_SEEDS.
  void play(const HistoryFormat& f, int steps = 30) {
    format = f;
    unsigned first = 1, last = 2;
    if (const char* n = std::getenv("KALV_HISTORY_SEEDS")) last = static_cast<unsigned>(std::max(1, std::atoi(n)));
    if (const char* n = std::getenv("KALV_HISTORY_FIRST")) first = static_cast<unsigned>(std::max(1, std::atoi(n)));
    if (const char* n = std::getenv("KALV_HISTORY_STEPS")) steps = std::max(1, std::atoi(n));
    for (unsigned seed = first; seed <= last; ++seed) {
      setUpHistory(seed);
      if (HasFatalFailure()) return;
      playHistory(seed, steps);
    }
  }
  // One history; its first fault ends it and is its report.
  void playHistory(unsigned seed, int steps) {
    const int failedBefore = failures();
    std::vector<Action> all;
    for (const Action& a : actions())
      if (!leftOut(a.what)) all.push_back(a);
    std::vector<int> weights;
    for (const Action& a : all) weights.push_back(a.weight);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    for (int step = 1; step <= steps; ++step) {
      const Action& a = all[choose(rng)];
      const bool fault = a.oneSave && pick(0, 2) == 0;
      const int k = pick(1, 3);
      const auto before = std::make_unique<Tournament>(t);
      const Files beforeFiles = files();
      dialogs.messages.clear();
      dialogs.yesNo.clear();
      dialogs.files.clear();
      HistoryStep did;
      std::string report;
      bool failed = false;
      // The tables and the folder just before the save that fails.
      std::unique_ptr<Tournament> armed;
      Files armedFiles;
      {
        WriteFaults faults;
        if (fault)
          did.arm = [&] {
            armed = std::make_unique<Tournament>(t);
            armedFiles = files();
            faults.failWrite(k);
          };
        failed = attempt({a.what, nullptr, [&] { a.run(did); }}, report);
      }
      t.ScreenOpen = 0;
      const std::string where = std::string(format.name) + " seed " + std::to_string(seed) + ", step " +
                                std::to_string(step) + ": " + a.what + " (" + did.did + ")" +
                                (fault ? ", write " + std::to_string(k) + " failing" : "");
      if (failed) {
        EXPECT_TRUE(armed) << where << ": a failure was reported: " << report;
        if (armed) {
          EXPECT_EQ(PartsText(ChangedParts(*armed, t)), "") << where << ": the failure changed memory";
          std::string changed;
          const Files now = files();
          for (const auto& [path, bytes] : now)
            if (!armedFiles.count(path) || armedFiles.at(path) != bytes)
              changed += " " + path.substr(path.rfind('/') + 1);
          for (const auto& [path, bytes] : armedFiles)
            if (!now.count(path)) changed += " -" + path.substr(path.rfind('/') + 1);
          EXPECT_EQ(changed, "") << where << ": the failure changed the folder (" << report << ")";
        }
      } else {
        EXPECT_EQ(did.problem, "") << where;
        EXPECT_EQ(unlikeTheNextStart(), "") << where << ": memory is not what the next start loads";
        EXPECT_EQ(roundsUnlikeTheNextStart(), "") << where;
        // The main menu each screen returns to marks the folder in use.
        const Names names = did.names + Names{SettingLines({kInUseLine})};
        EXPECT_EQ(Unnamed(*before, t, names), "") << where << ": the action changed what it does not name";
        EXPECT_EQ(UnnamedInFiles(*before, beforeFiles, files(), names), "")
            << where << ": the action changed bytes of the files it does not name";
        EXPECT_EQ(roundProblems(), "") << where;
      }
      if (failures() > failedBefore) return;
    }
  }
};

TEST_F(TabRoomHistory, TwoSpeakers) { play({"two speakers", '1'}); }
TEST_F(TabRoomHistory, AsianParliamentary) { play({"Asian Parliamentary", 'K', true}); }
TEST_F(TabRoomHistory, ThreeSpeakers) { play({"three speakers", 'P', true}); }
TEST_F(TabRoomHistory, Apda) { play({"APDA", 'A'}); }

}  // namespace
}  // namespace kalv::test
