// Seeded random histories of the tab room on the stored tournament of the
// save table, played through the screens as an operator plays them: each
// screen opened by its menu item, its boxes typed, its buttons clicked and
// its questions answered through the scripted dialogs. Setup plan letters
// changed and changed back, contestants deleted and entered under the
// numbers the screens offer (a deleted one's among them; in format "8" a
// four-person team in its two halves, the first naming a number still free
// as its partner), schools deleted and rows typed on the tabular page,
// contestant cards saved twice, rounds scheduled again and erased, judges
// and rooms placed (in format "K" over panels set on the display board,
// their judges swapped between debates), ballots typed, judges put by hand
// on debates whose ballots are entered (on the ballot screen's "Change
// Judge" and on the judge change screen, opened on its own or from the
// judge cell of a display, typed or clicked, a judge of the room's other
// debate among them) and taken off there (the judge of an entered ballot
// among them), the quads' ballots with their judges typed (a judge typed
// over another, who is then typed into another quads debate), elimination
// ballots of the bracket with theirs (typed key by key and left for the
// vote) and its panels scheduled automatically in double flight (beside a
// debate with a vote), a debate's teams changed (sides reversed, opponents
// switched, the bye moved), lists uploaded again in another order and the
// round printouts printed, round 9 of the quads among them, and a
// contestant replaced (deleted, another entered under its number) and its
// round paired again. A third of the actions that make one save have one
// of their first writes failing. Each history plays every action once (and
// the rest of its steps drawn by the actions' weights), in a random order.
//
// Each history plays one format: two speakers (format "8" with four-person
// teams in its even seeds, the quads in round 9 but in every third seed,
// points up to 30 in its odd seeds and up to 99 in its even ones), Asian
// Parliamentary ("K"), a three-speaker format ("P") and APDA ("A");
// division 2 is flighted in its even seeds and division 1 in its odd ones,
// their rounds 1 and 2 two debates to a room. After each action:
// - a failed one left memory and every file of the folder as they were;
// - else memory is what a fresh load of the folder gives; nothing the
//   action does not name has changed, in memory and in the data files byte
//   for byte (before against after); every debate of a round has both of its
//   sides alike (opponents, room, flight and judges); no judge or room sits
//   twice in one round or flight, no judge twice on the quads (held at once)
//   nor on one elimination debate; a debate whose ballot is entered (the
//   prelims', the quads', the bracket's) keeps its judges, its empty seats
//   and its flight, ERASE of the automatic judges included (but a seat the
//   action shows, which takes the judge the operator names there); a debate
//   paired anew holds no result on either side; every contestant has a
//   code; and what the action itself must show holds (a card keeps what was
//   typed and saved, a contestant entered under a deleted number takes none
//   of its places, the halves of a four-person team name each other, a list
//   uploaded again moves nothing known by name, a printout pairs no
//   contestant with itself, a judge put by hand sits on the debate or the
//   screen says why not, a judge replaced on the quads ballot goes onto
//   another quads debate, a judge typed on the elimination results sits in
//   his seat or the seat keeps its judge with a refusal, the quads'
//   decision buttons show what is stored).
// The first fault of a history is its report: the seed and step name the
// history that reproduces it. CI plays seeds 1 to 6 of every format, 30
// actions each, and tells what they reached: every action, the quads,
// flights (a debate sharing its room with the other flight's) and the
// bracket each in several histories. By hand, KALV_HISTORY_SEEDS=n plays
// seeds 1 to n of every format (from seed KALV_HISTORY_FIRST when it is
// set, KALV_HISTORY_STEPS actions each instead of 30),
// KALV_HISTORY_LEAVE_OUT="what;what" leaves out the actions named and
// KALV_HISTORY_GO_ON=1 plays each history to its end past its faults;
// KALV_HISTORY_TRACE=1 prints every action.

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>

#include "PlacementInvariants.h"
#include "SaveTable.h"
#include "ScreenDriver.h"
#include "ballots/PanelBallot.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/MenuDispatch.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/print/PrinterSource.h"
#include "data/screens/ScreenKit.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/ElimLevels.h"
#include "elims/ElimBracket.h"
#include "elims/QuadsBallot.h"
#include "elims/QuadsRound.h"
#include "elims/screens/frm5BallotEntryQ.h"
#include "elims/screens/frm7ChooseElim.h"
#include "elims/screens/frm7Results.h"
#include "entry/EntryCommon.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/screens/frm5ChangeTeam.h"
#include "placement/BallotJudgeChange.h"
#include "placement/JudgeChange.h"
#include "placement/PlacementCommon.h"
#include "placement/BoardRound.h"
#include "placement/DisplayRows.h"
#include "placement/screens/DisplayConsole.h"
#include "placement/screens/JudgeChangeScreen.h"
#include "placement/screens/frm5AutoJudge.h"
#include "placement/screens/frm5BallotChangeJudge.h"
#include "placement/screens/frm5Display.h"
#include "placement/screens/frm5Display3.h"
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
  // The debates the action shows, whose judges the operator changes there:
  // a team and round of each (the quads' by their positions), and the
  // elimination debates (level, division, debate); and the judges he names
  // there, whom a seat of such a debate may take.
  std::set<std::pair<int, int>> shown;
  std::set<std::tuple<int, int, int>> shownElim;
  std::set<int> named;
  // The action gives the contestants new numbers (a list uploaded again).
  bool renumbers = false;
  // The tables a pairing of the action began from, where the action gave a
  // number to another contestant first: the debates and ballots are checked
  // against them.
  std::shared_ptr<const Tournament> pairedFrom;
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
  bool fourPerson = false;         // format "8"
  std::array<bool, 3> flighted{};  // by division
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
  static constexpr const char* kMoveOnChangeScreen = "a judge moved on the judge change screen";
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
    quads = format.letter == '1' && seed % 3 != 0;
    // The two-speaker histories of the even seeds play four-person teams.
    fourPerson = format.letter == '1' && seed % 2 == 0;
    maxPoints = format.letter == '1' && seed % 2 == 1 ? 30 : 99;
    // Asian Parliamentary debates have panels of three.
    setFormat(fourPerson ? '8' : format.letter, 2, format.letter == 'K' ? 3 : 1);
    // Division 2 is flighted in the even seeds, division 1 in the odd ones.
    flighted = {false, seed % 2 == 1, seed % 2 == 0};
    // Division 1 flips a coin for its sides, which lets its elimination
    // panels be double-flighted.
    auto options = [&](bool coin, bool flights) {
      return std::string(coin ? "YN    " : "NN    ") + (two ? "2" : "3") + "0" + (maxPoints == 99 ? "4" : "2") +
             (flights ? "1" : "0");
    };
    storeLine(9, options(true, flighted[1]) + options(false, flighted[2]));
    DecodeDivisionOptions(t, false);
    for (int d = 1; d <= 2; ++d)
      if (flighted[static_cast<std::size_t>(d)]) shareRooms(d);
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
      elims::AutoQuadsRooms(t);
      elims::RecordQuadsDecision(t, elims::SelectQuadsDebate(t, 1), 1, 1);
    }
    t.CurrentDivision = 1;
    t.CurrentRound = 1;
    t.ScreenOpen = 0;
    ASSERT_EQ(DifferingTables(t, *loaded()), "") << "the history's tournament is not what the folder holds";
  }

  // A flighted division's debates of rounds 1 and 2 two to a room, in
  // flights A and B, each with the judges it had; but the judges of the
  // first room's flight-A debate hear its flight-B debate too, whose ballot
  // is not entered, while the flight-A debate's is.
  void shareRooms(int division) {
    for (int r = 1; r <= 2; ++r) {
      std::vector<int> firsts;
      for (int a : teamsOf(division))
        if (t.DebateSide(a, r) == 1 && IsEntity(t.Opponent(a, r))) firsts.push_back(a);
      for (std::size_t k = 0; k < firsts.size(); ++k) {
        const int a = firsts[k], n = t.Opponent(a, r), room = t.DebateRoom(firsts[k - k % 2], r);
        for (int team : {a, n}) {
          t.DebateRoom(team, r) = static_cast<Int>(room);
          t.DebateFlight(team, r) = static_cast<Int>(1 + k % 2);
          if (k == 1) {
            t.RoundOutcome(team, r) = 0;
            for (int slot = 1; slot <= kMaxSlot; ++slot) {
              t.BallotJudge(team, r, slot) = t.BallotJudge(firsts[0], r, slot);
              t.BallotDecision(team, r, slot) = 0;
              t.Speaker1Points(team, r, slot) = t.Speaker2Points(team, r, slot) = t.Speaker3Points(team, r, slot) = 0;
              t.ReplyPoints(team, r, slot) = 0;
              t.Speaker1Rank(team, r, slot) = t.Speaker2Rank(team, r, slot) = t.Speaker3Rank(team, r, slot) = 0;
            }
          }
        }
        if (k == 0 && !DebateEntered(t, r, a)) {
          t.BallotDecision(a, r, 1) = 1;
          t.BallotDecision(n, r, 1) = 2;
          t.Speaker1Points(a, r, 1) = 28;
          t.Speaker1Points(n, r, 1) = 26;
        }
        SaveDebate(t, a, n);
      }
    }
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
  // Every contestant with a name has a code, by whatever route it came.
  std::string contestantsWithoutCode() const {
    std::string found;
    for (int n : named(t.TeamName))
      if (Trim(t.TeamCode[n]).empty()) found += " " + std::to_string(n) + " (" + Trim(t.TeamName[n]) + ")";
    return found.empty() ? "" : "contestants without a code:" + found;
  }
  static std::string JudgeNameOf(const Tournament& x, int j) { return IsEntity(j) ? Trim(x.JudgeName[j]) : ""; }
  // A debate whose ballot is entered (a decision, points, ranks or a
  // forfeit; on the quads a decision; on the bracket a vote) is a fact the
  // judges' statistics, cards and the heard-before checks read: no action
  // changes its judges, fills its empty seats or turns its flight, ERASE of
  // the automatic judges included. Only on a debate the action shows may the
  // operator change a seat: it takes the judge he names (an empty seat
  // filled, or the present judge replaced with his ballot), or one whose own
  // ballot is not entered empties (its judge taken off, or moved to another
  // seat). A debate the action paired anew or whose ballot it erased is
  // another; a judge whose name is gone (his list uploaded again without him,
  // his school deleted) leaves his seat empty. Judges are known by name,
  // which a list uploaded again keeps.
  std::string enteredDebatesChanged(const Tournament& before, const HistoryStep& step) const {
    std::set<std::string> judges;
    for (int j : named(t.JudgeName)) judges.insert(Trim(t.JudgeName[j]));
    std::set<std::string> namedThere;
    for (int j : step.named)
      if (const std::string name = JudgeNameOf(before, j); !name.empty()) namedThere.insert(name);
    std::string changed;
    // One seat: `shown` where the operator may change it, `own` whether its
    // own ballot was entered.
    auto seat = [&](int was, int now, bool shown, bool own, const std::string& where) {
      const std::string wasName = JudgeNameOf(before, was), nowName = JudgeNameOf(t, now);
      const std::string kept = wasName.empty() || judges.count(wasName) ? wasName : "";
      if (nowName == kept || (shown && (namedThere.count(nowName) || (!own && nowName.empty())))) return;
      changed += " [" + where + ": judge " + std::to_string(was) + (wasName.empty() ? "" : " (" + wasName + ")") +
                 " became " + std::to_string(now) + (nowName.empty() ? "" : " (" + nowName + ")") + "]";
    };
    auto flight = [&](int was, int now, const std::string& where) {
      if (was != now)
        changed += " [" + where + ": flight " + std::to_string(was) + " became " + std::to_string(now) + "]";
    };
    for (int r = 1; r <= kMaxRound; ++r) {
      if (RoundHeldByQuads(before, r)) {
        if (!RoundHeldByQuads(t, r)) continue;
        // The quads' debates by their upper positions, whose judges every
        // quads screen reads.
        for (int u = 1; u <= kQuadsDebates; ++u) {
          const int v = QuadsOpposite(u);
          if (!QuadsDebateEntered(before, u) || !QuadsDebateEntered(t, u) ||
              QuadsTeamAt(before, u) != QuadsTeamAt(t, u) || QuadsTeamAt(before, v) != QuadsTeamAt(t, v))
            continue;
          const bool shown = step.shown.count({u, r}) > 0;
          for (int k = 1; k <= kMaxSlot; ++k)
            seat(before.BallotJudge(u, r, k), t.BallotJudge(u, r, k), shown,
                 before.BallotDecision(u, r, k) != 0 || before.BallotDecision(v, r, k) != 0,
                 "quads debate " + std::to_string(u) + ", slot " + std::to_string(k));
        }
        continue;
      }
      for (int a = 1; a <= kMaxEntity; ++a) {
        const int n = before.Opponent(a, r);
        if (before.DebateSide(a, r) != 1 || !IsEntity(n) || t.Opponent(a, r) != n || t.Opponent(n, r) != a) continue;
        if (!IsNamed(before.TeamName[a]) || !IsNamed(t.TeamName[a]) || !IsNamed(before.TeamName[n]) ||
            !IsNamed(t.TeamName[n]))
          continue;
        if (!DebateEntered(before, r, a) || !DebateEntered(t, r, a)) continue;
        const bool shown = step.shown.count({a, r}) > 0 || step.shown.count({n, r}) > 0;
        const std::string where = "entered debate " + DebateText(a, n, r);
        for (int team : {a, n}) {
          for (int k = 1; k <= kMaxSlot; ++k)
            seat(before.BallotJudge(team, r, k), t.BallotJudge(team, r, k), shown,
                 placement::SeatEntered(before, r, a, k),
                 where + ", contestant " + std::to_string(team) + ", slot " + std::to_string(k));
          flight(before.DebateFlight(team, r), t.DebateFlight(team, r), where + ", contestant " + std::to_string(team));
        }
      }
    }
    for (int level = 1; level <= kMaxElimLevel; ++level)
      for (int d = 1; d <= kMaxDivision; ++d)
        for (int k = 1; k <= ElimDebateCount(level); ++k) {
          if (!elims::ElimDebateEntered(before, level, d, k) || !elims::ElimDebateEntered(t, level, d, k)) continue;
          if (before.ElimTeam(level, d, k, 1) != t.ElimTeam(level, d, k, 1) ||
              before.ElimTeam(level, d, k, 2) != t.ElimTeam(level, d, k, 2))
            continue;
          const std::string where = "elimination level " + std::to_string(level) + ", division " + std::to_string(d) +
                                    ", debate " + std::to_string(k);
          const bool shown = step.shownElim.count({level, d, k}) > 0;
          for (int s = 1; s <= kMaxElimSeat; ++s)
            seat(before.ElimJudge(level, d, k, s), t.ElimJudge(level, d, k, s), shown,
                 before.ElimVote(level, d, k, s) != 0, where + ", seat " + std::to_string(s));
          flight(before.ElimFlight(level, d, k), t.ElimFlight(level, d, k), where);
        }
    return changed.empty() ? "" : "an entered debate changed:" + changed;
  }
  // A debate the action paired anew begins without a result on either side.
  std::string newDebatesWithResults(const Tournament& before) const {
    std::vector<std::string> p;
    for (int r = 1; r <= LastOwnRound(t); ++r)
      for (const std::string& x : CheckNewDebatesBeginClean(before, t, r)) p.push_back(x);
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
  // The contestants of divisions of more than four.
  std::vector<int> deletable() const {
    std::vector<int> teams;
    for (int d = 1; d <= 2; ++d)
      if (teamsOf(d).size() > 4)
        for (int n : teamsOf(d)) teams.push_back(n);
    return teams;
  }
  void deleteContestant(HistoryStep& step, int which = 0) {
    const std::vector<int> teams = deletable();
    if (teams.empty()) return void(step.did = "none");
    const int n = which ? which : any(teams);
    step.did = std::to_string(n);
    step.names = {Contestant(n), PartnerLinksTo(n)};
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
  void enterContestant(HistoryStep& step, int underNumber = 0, int inDivision = 0) {
    std::vector<int> deleted;
    for (int n = 1; n <= t.MaxTeam; ++n)
      if (!IsNamed(t.TeamName[n])) deleted.push_back(n);
    const bool under = underNumber || (!deleted.empty() && pick(0, 2) > 0);
    KalvScreen* s = under ? contestantScreen(underNumber ? underNumber : any(deleted)) : menu("menu3b");
    ScreenDriver d(s);
    const int n = d.text("txtTeamNum").toInt();
    const int division = inDivision ? inDivision : pick(1, 2);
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
  // Format "8": a four-person team entered in its two halves on "Enter
  // Contestants". The affirmative half under the number the screen offers,
  // locked AFF, its partner a number still free (half the time the next);
  // then that number searched on the screen, the negative half's name and
  // school typed, Speaker One clicked into (the screen saves the record
  // there), the speakers typed, locked NEG, its partner the first half. The
  // two halves name each other.
  void enterFourPersonTeam(HistoryStep& step) {
    if (!fourPerson) return void(step.did = "none");
    KalvScreen* s = menu("menu3b");
    ScreenDriver d(s);
    const int first = d.text("txtTeamNum").toInt();
    std::vector<int> free;
    for (int n = first + 1; n <= std::min(kMaxEntity, first + 12); ++n)
      if (!IsNamed(t.TeamName[n])) free.push_back(n);
    if (!IsEntity(first) || free.empty()) {
      leave(s);
      return void(step.did = "none");
    }
    const int second = pick(0, 1) == 0 ? free.front() : any(free), division = pick(1, 2);
    step.did = std::to_string(first) + " and " + std::to_string(second) + ", division " + std::to_string(division);
    step.names = {TeamEntries(first), FormerPlaces(first), TeamEntries(second), FormerPlaces(second)};
    const QString school = QString::number(400 + pick(1, 6));
    auto half = [&](int n, int lock, int partner) {
      d.fill("txtTeamName", QString("Fourfold %1 %2").arg(first).arg(lock == 0 ? "A" : "N"));
      d.fill("txtDivision", QString::number(division));
      d.fill("txtSchoolNum", school);
      for (int k = 0; k < 2; ++k)
        d.fill(QString::fromStdString(team_controls::speaker(k)), QString("Speaker %1 of %2").arg(k + 1).arg(n));
      d.click(QString("optLock(%1)").arg(lock));
      d.fill("txtOtherNum", QString::number(partner));
      d.click("cmdSAVE");
      flush();
    };
    half(first, 0, second);
    d.enter("txtSearch");
    d.get<QLineEdit>("txtSearch")->clear();
    d.type("txtSearch", QString::number(second));
    d.pressEnter("txtSearch");
    flush();
    if (d.text("txtTeamNum").toInt() != second) {
      leave(s);
      return void(step.problem = "the search did not find number " + std::to_string(second));
    }
    half(second, 1, first);
    leave(s);
    for (auto [n, partner, lock] : {std::tuple{first, second, 1}, std::tuple{second, first, 2}})
      if (t.PartnerTeam[n] != partner || t.FourPersonLock[n] != lock)
        step.problem += " [" + std::to_string(n) + ": partner " + std::to_string(t.PartnerTeam[n]) + ", lock " +
                        std::to_string(t.FourPersonLock[n]) + "]";
    if (!step.problem.empty()) step.problem = "the halves do not name each other:" + step.problem;
  }
  // A contestant replaced: deleted, another entered under its number in its
  // division, and a round of the division in which the deleted one debated
  // paired again, the existing schedule kept (a late entry in the place of a
  // withdrawn one). Three saves.
  void replaceContestant(HistoryStep& step) {
    const std::vector<int> teams = deletable();
    if (teams.empty()) return void(step.did = "none");
    const int n = any(teams), division = t.TeamDivision[n];
    std::vector<int> rounds;
    for (int r = 1; r <= 3; ++r)
      if (IsEntity(t.Opponent(n, r))) rounds.push_back(r);
    const int round = rounds.empty() ? pick(1, 3) : any(rounds);
    step.did = std::to_string(n) + ", division " + std::to_string(division) + ", round " + std::to_string(round);
    step.names = {Contestant(n), PlacesOf(n), RoundOf(round, division)};
    HistoryStep deleted, entered, scheduled;
    deleteContestant(deleted, n);
    if (saveFailed() || !deleted.problem.empty()) return void(step.problem = deleted.problem);
    enterContestant(entered, n, division);
    if (saveFailed() || !entered.problem.empty()) return void(step.problem = entered.problem);
    step.pairedFrom = std::make_shared<const Tournament>(t);
    scheduleRound(scheduled, division, round);
    step.problem = scheduled.problem;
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
      if (t.TeamSchool[n] == s) step.names = step.names + Names{Contestant(n), PartnerLinksTo(n)};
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
  // again and the letter set back (with the quads, division 1's round 9 two
  // times in three).
  void changePlanLetter(HistoryStep& step) {
    const bool nine = quads && pick(0, 2) > 0;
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
      // Between the two, memory is what the next start loads too.
      if (letter == to)
        if (const std::string unlike = unlikeTheNextStart() + roundsUnlikeTheNextStart(); !unlike.empty())
          step.problem =
              "with the letter " + std::string(1, to) + ", memory is not what the next start loads: " + unlike;
    }
  }
  // Two saves on one card, each of one box typed: a speaker's points (on a
  // three-speaker card where the maximum is 99, 100 half the time) or a
  // rank.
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
      if (!rank && speakers == 3 && maxPoints == 99 && pick(0, 1) == 0) value = 100;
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
  // Half the time, where there is one, a round in which a contestant holds
  // the result of a debate whose opponent is gone (entered again under its
  // number, or deleted).
  void scheduleRound(HistoryStep& step, int inDivision = 0, int inRound = 0) {
    std::vector<std::pair<int, int>> lonely;  // division, round
    for (int m : named(t.TeamName))
      for (int r = 1; r <= 3; ++r)
        if (t.Opponent(m, r) == 0 && t.RoundOutcome(m, r) == 0 && t.BallotDecision(m, r, 1) != 0)
          lonely.push_back({t.TeamDivision[m], r});
    auto [division, round] = inDivision                           ? std::pair{inDivision, inRound}
                             : !lonely.empty() && pick(0, 1) == 0 ? any(lonely)
                                                                  : std::pair{pick(1, 2), pick(1, 3)};
    const bool erase = !inDivision && pick(0, 3) == 0;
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
    // Erasing the existing judges leaves a debate whose ballot is entered as
    // it is.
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
  // The panel board of format "K": panels preset, judges placed, or judges
  // swapped between debates (optimised, by district too).
  void placeOnDisplay(HistoryStep& step) {
    const char* button = any(std::vector<const char*>{"cmdPreset", "cmdPlace1", "cmdPlace2", "Command1", "cmdPlace3",
                                                      "Command4", "cmdDistrict"});
    int division = pick(1, 2), round = pairedRound();
    // The swaps mostly where a judge hears a debate of each flight: a
    // flighted division's round 1 or 2.
    if (const std::string b = button; (b == "Command4" || b == "cmdDistrict") && pick(0, 3) != 0) {
      std::vector<std::pair<int, int>> flights;
      for (int dv = 1; dv <= 2; ++dv)
        for (int x = 1; x <= 2; ++x)
          if (flighted[static_cast<std::size_t>(dv)] && !debates(x).empty()) flights.push_back({dv, x});
      if (!flights.empty()) std::tie(division, round) = any(flights);
    }
    step.did = std::string(button) + ", division " + std::to_string(division) + ", round " + std::to_string(round);
    step.names = {RoundOf(round, division, kJudgeTables + kPlaceTables)};
    KalvScreen* s = menu("menu5f", division, round);
    if (!s) return;
    step.arm();
    ScreenDriver(s).click(button);
    flush();
    if (!saveFailed()) leave(s);
  }
  // A judge put by hand on a debate of a paired round, half the time one who
  // already sits in the round (on another debate, its ballot entered or not,
  // in the same flight or the other, or on this one in another seat): on the
  // ballot screen's "Change Judge" (the debate found by its first judge's
  // number, the judge searched by number), or on the judge change screen a
  // display opens for the debate (typed by number, or clicked among the
  // candidates). The move puts the judge on the debate, or says why not (a
  // message or a beep).
  void moveJudge(HistoryStep& step, bool fromBallot) {
    // The ballot screen finds a debate by its judge: a round with one.
    std::vector<int> judged;
    for (int x = 1; x <= 3; ++x)
      for (int a : debates(x))
        if (const int j = t.BallotJudge(a, x, 1); IsEntity(j) && IsNamed(t.JudgeName[j])) judged.push_back(x);
    const int r = fromBallot && !judged.empty() ? any(judged) : pairedRound();
    std::vector<int> d;
    for (int a : debates(r))
      if (const int j = t.BallotJudge(a, r, 1); !fromBallot || (IsEntity(j) && IsNamed(t.JudgeName[j]))) d.push_back(a);
    const std::vector<int> judges = named(t.JudgeName);
    if (d.empty() || judges.empty()) return void(step.did = "none");
    int a = any(d);
    // On the judge change screen half the time a debate sharing its room
    // with the other flight's, which a put writes too.
    if (std::vector<int> shared; !fromBallot && pick(0, 1) == 0) {
      const auto rooms = SharedRooms(t);
      for (int x : d)
        if (rooms.count({x, r})) shared.push_back(x);
      if (!shared.empty()) a = any(shared);
    }
    std::vector<int> seated;
    for (int x : debates(r))
      for (int k = 1; k <= kMaxSlot; ++k)
        if (const int j = t.BallotJudge(x, r, k); IsEntity(j) && IsNamed(t.JudgeName[j])) seated.push_back(j);
    // Half the time a judge on another debate of the flight whose ballot is
    // entered, a quarter one seated anywhere in the round.
    std::vector<int> decided;
    for (int x : debates(r))
      for (int k = 1; k <= kMaxSlot; ++k)
        if (const int j = t.BallotJudge(x, r, k);
            x != a && IsEntity(j) && IsNamed(t.JudgeName[j]) && t.BallotDecision(x, r, k) != 0 &&
            (t.DebateFlight(x, r) == t.DebateFlight(a, r) || !IsFlighted(t, t.TeamDivision[x]) ||
             !IsFlighted(t, t.TeamDivision[a])))
          decided.push_back(j);
    const int choice = pick(0, 3);
    int j = choice <= 1 && !decided.empty() ? any(decided) : choice == 2 && !seated.empty() ? any(seated) : any(judges);
    // On the judge change screen half the time, where a debate whose ballot
    // is entered shares its room with one of the other flight whose ballot
    // is not, in a round 1-3: a judge of the entered debate is moved onto
    // another debate of the other one's flight (of a flighted division) by a
    // click where the screen lists him among the judges seated elsewhere
    // (column 4), which takes him out of the rooms he leaves, but not off the
    // entered debate (a debate whose put writes the room's other debate too
    // would take him off it, and is refused). Where he does not hear the room's other debate yet, he
    // is first put on it (typed on its change screen).
    if (std::vector<std::tuple<int, int, int, int>> onto; !fromBallot) {
      const auto rooms = SharedRooms(t);
      for (int x = 1; x <= 3; ++x)
        for (int e : debates(x))
          for (int y : debates(x)) {
            if (e == y || !rooms.count({e, x}) || t.DebateRoom(e, x) != t.DebateRoom(y, x) ||
                t.DebateFlight(e, x) == t.DebateFlight(y, x) || !DebateEntered(t, x, e) || DebateEntered(t, x, y))
              continue;
            for (int k = 1; k <= kMaxSlot; ++k)
              if (const int straddler = t.BallotJudge(e, x, k); IsEntity(straddler) && IsNamed(t.JudgeName[straddler]))
                for (int z : debates(x))
                  if (z != y && IsFlighted(t, t.TeamDivision[z]) && t.DebateFlight(z, x) == t.DebateFlight(y, x) &&
                      !sitsOn(z, x, straddler) && !joinedByMate(x, z))
                    onto.push_back({x, z, straddler, y});
          }
      // The first step of a history, where the stored tournament's shared
      // rooms stand as they were set up: this move, or a judge free in the
      // round typed onto the entered debate itself, whose put writes the
      // room's other debate too and leaves the room's flights as they are.
      const bool opening = stepNumber == 1 && !onto.empty();
      if (opening && pick(0, 1) == 0) {
        const auto [x, onto2, straddler, y] = any(onto);
        (void)onto2;
        int e = 0;
        for (int k : debates(x))
          if (k != y && t.DebateRoom(k, x) == t.DebateRoom(y, x) && sitsOn(k, x, straddler)) e = k;
        std::vector<int> others;
        for (int m : named(t.JudgeName))
          if (const std::vector<int> held = debates(x);
              std::none_of(held.begin(), held.end(), [&](int k) { return sitsOn(k, x, m); }))
            others.push_back(m);
        if (IsEntity(e) && !others.empty()) {
          step.names = {RoundOf(x, 0, kJudgeTables + TableNames{"DebateFlight"})};
          return moveOnChangeScreen(step, x, e, any(others), false, true);
        }
      }
      if (!onto.empty() && (opening || pick(0, 1) == 0)) {
        int x = 0, y = 0;
        std::tie(x, a, j, y) = any(onto);
        step.names = {RoundOf(x, 0, kJudgeTables + TableNames{"DebateFlight"})};
        if (!sitsOn(y, x, j)) {
          // He has no other seat to leave: the put takes him off nothing.
          bool fromDisplay = false;
          JudgeChangeScreen* s = changeScreenFor(x, y, 1, fromDisplay);
          if (!s) return void(step.problem = "the judge change screen did not open");
          step.did = "first judge " + std::to_string(j) + " put onto " + DebateText(y, t.Opponent(y, x), x) + "; ";
          step.shown = {{y, x}, {t.Opponent(y, x), x}};
          ScreenDriver(s).retype("txtJudNum", QString::number(j));
          ScreenDriver(s).pressEnter("txtJudNum");
          flush();
          leaveChangeScreen(s);
        }
        const std::string first = step.did;
        const auto shownFirst = step.shown;
        moveOnChangeScreen(step, x, a, j, true);
        step.did = first + step.did;
        step.shown.insert(shownFirst.begin(), shownFirst.end());
        return;
      }
    }
    // The flights of a room's two debates are drawn again with a put.
    step.names = {RoundOf(r, 0, kJudgeTables + TableNames{"DebateFlight"})};
    if (fromBallot) moveOnBallotScreen(step, r, a, j);
    else moveOnChangeScreen(step, r, a, j, false);
  }
  static std::string DebateText(int a, int n, int r) {
    return std::to_string(a) + " v " + std::to_string(n) + ", round " + std::to_string(r);
  }
  // Whether a put onto the debate of team a in round r writes the room's
  // other debate too: one of the other flight whose ballot is not entered.
  bool joinedByMate(int r, int a) const {
    for (int m : debates(r))
      if (m != a && t.DebateRoom(m, r) == t.DebateRoom(a, r) && IsEntity(t.DebateRoom(a, r)) &&
          t.DebateFlight(m, r) != t.DebateFlight(a, r) && !DebateEntered(t, r, m))
        return true;
    return false;
  }
  bool sitsOn(int team, int r, int j) const {
    for (int k = 1; k <= kMaxSlot; ++k)
      if (t.BallotJudge(team, r, k) == j) return true;
    return false;
  }
  void moveOnBallotScreen(HistoryStep& step, int r, int a, int j) {
    KalvScreen* s = menu("menu5a", 0, r);
    if (!s) return void(step.problem = "the ballot screen did not open");
    ScreenDriver d(s);
    auto* single = dynamic_cast<BallotEntryScreen*>(s);
    if (single) single->chooseRound(r);
    d.get<QLineEdit>("txtSearch")->setText(QString::number(t.BallotJudge(a, r, 1)));
    if (single) d.pressEnter("txtSearch");
    else d.click("cmdSearch");
    flush();
    const int aff = t.SelectedAff, neg = t.SelectedNeg;
    const int slots = single ? 1 : std::clamp<int>(t.PrelimJudges, 1, kMaxSlot), slot = pick(1, slots);
    step.did = "judge " + std::to_string(j) + " onto " + DebateText(aff, neg, r) + ", slot " + std::to_string(slot) +
               ", on the ballot screen";
    // A debate that took place against a contestant deleted since is found
    // through the team left.
    const int left = IsEntity(aff) ? aff : neg;
    if (!IsEntity(left)) return void(step.problem = "the search found no debate");
    step.shown = {{left, r}};
    if (IsEntity(aff) && IsEntity(neg)) step.shown.insert({neg, r});
    step.named = {j};
    d.click(single ? QString("cmdJudgeChange") : QString("cmdJudgeChange(%1)").arg(slot - 1));
    flush();
    QPointer<KalvScreen> change = screens->find("frm5BallotChangeJudge");
    if (!change) return void(step.problem = "\"Change Judge\" opened no screen");
    ScreenDriver c(change);
    c.setText("txtSearch", QString::number(j));
    c.click("cmdSearch");
    const std::size_t told = dialogs.messages.size();
    step.arm();
    c.click("cmdReturn");
    flush();
    if (saveFailed()) return;
    const bool refused = dialogs.messages.size() > told;
    if (change && change->isVisible()) ScreenDriver(change).click("cmdNoChange");
    flush();
    if (!refused && t.BallotJudge(left, r, slot) != j)
      step.problem = "the change put judge " + std::to_string(j) + " nowhere and said nothing: the slot holds " +
                     std::to_string(t.BallotJudge(left, r, slot));
    leave(screens->find(ScreenForMenuItem(t, "menu5a")));
  }
  // The judge change screen of the debate of team a in round r: half the
  // time (or where `viaDisplay`, which counts the debates each judge sits
  // on) opened as the operator opens it, by a click on the judge cell of
  // the debate's row on "Display Schedule" (where the display lists it on
  // its first page), else on its own. Null when none opened.
  JudgeChangeScreen* changeScreenFor(int r, int a, int slot, bool& fromDisplay, bool viaDisplay = false) {
    fromDisplay = false;
    if (viaDisplay || pick(0, 1) == 0) {
      auto* display = dynamic_cast<DisplayConsole*>(menu("menu5f", t.TeamDivision[a], r));
      int column = -1;
      if (dynamic_cast<frm5Display*>(display)) column = displays::DisplayRow::Jud1 + slot - 1;
      else if (dynamic_cast<frm5Display3*>(display)) column = board::BoardRowText::Column::Jud1 + slot - 1;
      int row = -1;
      for (int p = 0; p < displays::kDisplayRows && column >= 0; ++p)
        if (displays::RowTeam(t, p) == a) row = p;
      if (row >= 0) {
        display->clickCell(column, row);
        flush();
        for (const char* name : {"frm5ChangeJudgeAPDA", "frm5ChangeJudgePref", "frm5ChangeJudgeRating"})
          if (auto* s = dynamic_cast<JudgeChangeScreen*>(screens->find(name)); s && s->isVisible()) {
            fromDisplay = true;
            return s;
          }
      }
      leave(display);
    }
    t.CurrentRound = static_cast<Int>(r);
    t.CurrentDivision = t.TeamDivision[a];
    t.SelectedAff = static_cast<Int>(a);
    t.SelectedNeg = t.Opponent(a, r);
    t.CallerCode = 0;
    t.ScreenOpen = 0;
    auto* s = dynamic_cast<JudgeChangeScreen*>(
        screens->show(format.letter == 'A' ? "frm5ChangeJudgeAPDA" : "frm5ChangeJudgePref"));
    flush();
    return s;
  }
  // The change screen closed, and the display it came from left.
  void leaveChangeScreen(JudgeChangeScreen* s) {
    QPointer<JudgeChangeScreen> open(s);
    if (open) open->close();
    flush();
    leave(screens->find(ScreenForMenuItem(t, "menu5f")));
  }
  // `moved`: judge j is clicked where the screen lists him among the judges
  // seated elsewhere; `typed`: his number typed; else typed or clicked at
  // random.
  void moveOnChangeScreen(HistoryStep& step, int r, int a, int j, bool moved, bool typedOnly = false) {
    // A quarter of the time a present judge taken off, half of those the
    // judge of an entered ballot where the debate has one.
    std::vector<int> enteredSeats;
    for (int k = 1; k <= 3; ++k)
      if (IsEntity(t.BallotJudge(a, r, k)) && placement::SeatEntered(t, r, a, k)) enteredSeats.push_back(k);
    const bool removal = !moved && !typedOnly && pick(0, 3) == 0;
    const int slot = removal && !enteredSeats.empty() && pick(0, 1) == 0 ? any(enteredSeats) : pick(1, 3);
    bool fromDisplay = false;
    JudgeChangeScreen* s = changeScreenFor(r, a, slot, fromDisplay, moved);
    if (!s) return void(step.problem = "the judge change screen did not open");
    const int n = t.SelectedNeg;
    // The room's other debate, which a put writes too, is not shown: where
    // its ballot is entered it keeps its panel and flight.
    step.shown = {{a, r}, {n, r}};
    // Half the time where the room's other debate takes part, a judge of
    // that debate's (the put would seat him on it twice).
    if (std::vector<int> mates; !moved && !typedOnly && IsEntity(t.FlightMateTeam) && pick(0, 1) == 0) {
      for (int k = 1; k <= kMaxSlot; ++k)
        if (const int m = t.BallotJudge(t.FlightMateTeam, r, k); IsEntity(m) && !sitsOn(a, r, m)) mates.push_back(m);
      if (!mates.empty()) j = any(mates);
    }
    // The present judge taken off (a click on his line in the header): the
    // seat is empty after it, unless his ballot is entered: then he stays,
    // and the screen says why.
    if (removal && IsEntity(t.BallotJudge(a, r, slot))) {
      const int present = t.BallotJudge(a, r, slot);
      const bool entered = placement::SeatEntered(t, r, a, slot);
      step.did = "judge " + std::to_string(present) + " taken off " + DebateText(a, n, r) + ", slot " +
                 std::to_string(slot) + " on the judge change screen" + (fromDisplay ? " of a display" : "") +
                 (entered ? " (his ballot entered)" : "");
      step.arm();
      const std::size_t told = dialogs.messages.size();
      s->clickPresent(slot - 1);
      flush();
      if (saveFailed()) return;
      if (entered && (t.BallotJudge(a, r, slot) != present || dialogs.messages.size() == told))
        step.problem = "judge " + std::to_string(present) + " of an entered ballot was taken off, or kept unsaid";
      else if (!entered && t.BallotJudge(a, r, slot) == present && t.ModeCode == slot)
        step.problem = "judge " + std::to_string(present) + " was not taken off";
      leaveChangeScreen(s);
      return;
    }
    // Typed by number, or a candidate clicked: the judge where he is listed,
    // else any listed.
    const bool typed = typedOnly || (!moved && pick(0, 1) == 0);
    int column = 0, index = 0, chosen = j;
    if (!typed) {
      std::vector<std::pair<int, int>> listed, his;
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i < std::min<int>(judgechange::kShown, static_cast<int>(s->columns().col[c].size())); ++i) {
          listed.push_back({c + 1, i});
          if (s->columns().col[c][static_cast<std::size_t>(i)].judge == j) his.push_back({c + 1, i});
        }
      if (listed.empty()) {
        leaveChangeScreen(s);
        return void(step.did = "none");
      }
      std::tie(column, index) = his.empty() ? any(listed) : moved ? his.back() : his.front();
      chosen = s->columns().col[column - 1][static_cast<std::size_t>(index)].judge;
    }
    step.named = {chosen};
    step.did = "judge " + std::to_string(chosen) + " onto " + DebateText(a, n, r) +
               (typed ? ", typed" : ", clicked in column " + std::to_string(column)) + " on the judge change screen" +
               (fromDisplay ? " of a display" : "");
    const int beeps = s->beeps();
    const std::size_t told = dialogs.messages.size();
    step.arm();
    if (typed) {
      ScreenDriver(s).retype("txtJudNum", QString::number(j));
      ScreenDriver(s).pressEnter("txtJudNum");
    } else {
      s->clickCandidate(column, index);
    }
    flush();
    if (saveFailed()) return;
    const bool refused = s->beeps() > beeps || dialogs.messages.size() > told;
    if (!refused && !sitsOn(a, r, chosen))
      step.problem = "the change put judge " + std::to_string(chosen) + " nowhere and said nothing";
    leaveChangeScreen(s);
  }
  // The teams of a debate of a paired round changed on "Change the Teams"
  // (opened from a display for one of them): its sides reversed, its
  // opponents switched with another debate's, or the round's bye moved to a
  // team the list offers.
  void changeTeams(HistoryStep& step) {
    const int r = pairedRound();
    const std::vector<int> d = debates(r);
    if (d.empty()) return void(step.did = "none");
    const int a = any(d), division = t.TeamDivision[a];
    t.CurrentRound = static_cast<Int>(r);
    t.CurrentDivision = static_cast<Int>(division);
    t.SelectedAff = static_cast<Int>(a);
    t.SelectedNeg = t.Opponent(a, r);
    t.CallerCode = 0;
    t.ScreenOpen = 0;
    auto* s = dynamic_cast<frm5ChangeTeam*>(screens->show("frm5ChangeTeam"));
    if (!s) return void(step.problem = "the change of teams did not open");
    s->onActivated();
    flush();
    const int how = pick(0, 2);
    step.did = std::string(how == 0   ? "sides reversed"
                           : how == 1 ? "opponents switched"
                                      : "the bye moved") +
               " from " + DebateText(a, t.SelectedNeg, r);
    step.names = {RoundOf(r, division)};
    answer({true, true});
    if (how == 0) {
      step.arm();
      ScreenDriver(s).click("cmdReverseSides");
    } else {
      ScreenDriver(s).click(how == 1 ? "cmdOtherSide" : "cmdBye");
      int lines = 0;
      while (lines < ChangeTeamList::kLines && !ScreenDriver(s).text(QString("labContestant%1").arg(lines)).isEmpty())
        ++lines;
      if (lines == 0) {
        s->close();
        return void(step.did += ": none offered");
      }
      const int line = pick(0, lines - 1);
      step.did += ", line " + std::to_string(line);
      step.arm();
      s->lineClicked(line);
    }
    flush();
    if (saveFailed()) return;
    if (QPointer<KalvScreen> open = screens->find("frm5ChangeTeam")) open->close();
    flush();
  }
  // A quads debate on "Enter Results From Quads" (the ballots of round 9
  // while the quads hold it), found by its upper team's name: a judge typed
  // into a slot, half the time one who sits on another quads debate, then
  // at times a decision.
  void typeQuadsBallot(HistoryStep& step) {
    if (!QuadsHoldRoundNine(t)) return void(step.did = "none");
    std::vector<int> played;
    for (int u = 1; u <= kQuadsDebates; ++u)
      if (const int team = QuadsTeamAt(t, u);
          IsEntity(team) && IsNamed(t.TeamName[team]) && IsEntity(QuadsTeamAt(t, QuadsOpposite(u))))
        played.push_back(u);
    const std::vector<int> judges = named(t.JudgeName);
    if (played.empty() || judges.empty()) return void(step.did = "none");
    const int wanted = any(played);
    auto* q = dynamic_cast<frm5BallotEntryQ*>(menu("menu5a", 1, kQuadsRound));
    if (!q) return void(step.problem = "round 9 of the quads did not open their ballots");
    ScreenDriver d(q);
    d.setText("txtSearch", QString::fromStdString(Trim(t.TeamName[QuadsTeamAt(t, wanted)])));
    d.pressEnter("txtSearch");
    flush();
    const int u = q->view().upper;
    if (!IsQuadsDebate(u)) return void(step.problem = "the search found no quads debate");
    // A slot: half the time one that holds a judge (the judge typed over
    // him). Half the time a judge of another quads debate, a quarter one of
    // another slot of this one.
    std::vector<int> held;
    for (int k = 1; k <= elims::kQuadsSlots; ++k)
      if (IsEntity(t.BallotJudge(u, kQuadsRound, k))) held.push_back(k);
    const int slot = !held.empty() && pick(0, 1) == 0 ? any(held) : pick(1, elims::kQuadsSlots);
    std::vector<int> others, mine;
    for (int v = 1; v <= kQuadsDebates; ++v)
      for (int k = 1; k <= kMaxSlot; ++k)
        if (const int x = t.BallotJudge(v, kQuadsRound, k); IsEntity(x) && IsNamed(t.JudgeName[x]))
          (v != u ? others : mine).push_back(x);
    const int choice = pick(0, 3);
    const int j = choice <= 1 && !others.empty() ? any(others) : choice == 2 && !mine.empty() ? any(mine) : any(judges);
    step.did =
        "judge " + std::to_string(j) + " into slot " + std::to_string(slot) + " of quads debate " + std::to_string(u);
    step.names = {TeamRounds(u, kQuadsRound), TeamRounds(QuadsOpposite(u), kQuadsRound)};
    // A judge of another quads debate (held at the same time) leaves it.
    for (int v = 1; v <= kQuadsDebates; ++v)
      for (int k = 1; k <= kMaxSlot; ++k)
        if (v != u && (t.BallotJudge(v, kQuadsRound, k) == j || t.BallotJudge(QuadsOpposite(v), kQuadsRound, k) == j))
          for (int x : {v, QuadsOpposite(v)}) step.names.push_back(TeamRounds(x, kQuadsRound, kJudgeTables));
    step.shown = {{u, kQuadsRound}, {QuadsOpposite(u), kQuadsRound}};
    step.named = {j};
    // Half the time where the typing replaces a judge, the judge
    // replaced is then typed into a slot of another quads debate: no screen
    // shows him on this one any more.
    const int replaced = t.BallotJudge(u, kQuadsRound, slot);
    std::vector<int> elsewhere;
    for (int v : played)
      if (v != u) elsewhere.push_back(v);
    const bool moveReplaced = IsEntity(replaced) && replaced != j && !elsewhere.empty() && pick(0, 1) == 0;
    const int wantedThere = moveReplaced ? any(elsewhere) : 0, slotThere = pick(1, elims::kQuadsSlots);
    if (moveReplaced) {
      for (int w = 1; w <= kQuadsDebates; ++w)
        for (int k = 1; k <= kMaxSlot; ++k)
          if (t.BallotJudge(w, kQuadsRound, k) == replaced ||
              t.BallotJudge(QuadsOpposite(w), kQuadsRound, k) == replaced)
            for (int x : {w, QuadsOpposite(w)}) step.names.push_back(TeamRounds(x, kQuadsRound, kJudgeTables));
      step.named.insert(replaced);
    }
    // The judge typed, and two times in three a decision, whose save is then
    // the one that may fail (else the move of the judge replaced).
    const bool decide = pick(0, 2) > 0, armDecision = decide && !moveReplaced;
    if (!armDecision && !moveReplaced) step.arm();
    d.retype(QString("txtJudgeNum%1").arg(slot - 1), QString::number(j));
    d.pressEnter(QString("txtJudgeNum%1").arg(slot - 1));
    flush();
    if (saveFailed()) return;
    if (decide) {
      const int side = pick(1, 2);
      step.did += ", decision " + std::to_string(side);
      if (armDecision) step.arm();
      q->decide(slot, side);
      // The slot's buttons show what is stored, its save failing or not.
      const int stored = elims::QuadsSlotButton(t, q->view(), slot);
      for (int b = 1; b <= 2; ++b)
        if (ScreenDriver(q).checked(QString("optResult%1").arg(2 * (slot - 1) + b - 1)) != (stored == b))
          step.problem = "the decision buttons of slot " + std::to_string(slot) + " do not show the stored " +
                         std::to_string(stored);
      if (saveFailed()) return;
    }
    if (moveReplaced && t.BallotJudge(u, kQuadsRound, slot) == j) {
      d.setText("txtSearch", QString::fromStdString(Trim(t.TeamName[QuadsTeamAt(t, wantedThere)])));
      d.pressEnter("txtSearch");
      flush();
      const int v = q->view().upper;
      if (!IsQuadsDebate(v) || v == u) return leave(q);
      step.did += "; judge " + std::to_string(replaced) + " replaced there typed into slot " +
                  std::to_string(slotThere) + " of quads debate " + std::to_string(v);
      step.names = step.names + Names{TeamRounds(v, kQuadsRound), TeamRounds(QuadsOpposite(v), kQuadsRound)};
      step.shown.insert({v, kQuadsRound});
      step.shown.insert({QuadsOpposite(v), kQuadsRound});
      bool shownOnU = false;
      for (int k = 1; k <= kMaxSlot; ++k) shownOnU |= t.BallotJudge(u, kQuadsRound, k) == replaced;
      const std::size_t told = dialogs.messages.size();
      step.arm();
      d.retype(QString("txtJudgeNum%1").arg(slotThere - 1), QString::number(replaced));
      d.pressEnter(QString("txtJudgeNum%1").arg(slotThere - 1));
      flush();
      if (saveFailed()) return;
      // He stays off debate v only where a screen shows him on another
      // quads debate whose ballot is entered, or in another slot of v.
      bool kept = false;
      for (int w = 1; w <= kQuadsDebates; ++w)
        for (int k = 1; k <= kMaxSlot; ++k)
          kept |= t.BallotJudge(w, kQuadsRound, k) == replaced &&
                  ((w != v && QuadsDebateEntered(t, w)) || (w == v && k != slotThere));
      if (t.BallotJudge(v, kQuadsRound, slotThere) != replaced && !kept)
        step.problem = "judge " + std::to_string(replaced) + ", replaced on quads debate " + std::to_string(u) +
                       ", was not put on quads debate " + std::to_string(v) + " (last message: " + dialogs.lastText() +
                       ")";
      const std::string debateU = elims::QuadsDebateNames(t, u);
      for (std::size_t m = told; m < dialogs.messages.size() && !shownOnU; ++m)
        if (dialogs.messages[m].text.find(debateU) != std::string::npos)
          step.problem = "the move of judge " + std::to_string(replaced) + " names quads debate " + std::to_string(u) +
                         ", where no screen shows him: " + dialogs.messages[m].text;
    }
    leave(q);
  }
  // A debate of division 1's bracket on "Enter Elimination Round Results":
  // a judge typed into a seat (half the time one who sits on another debate
  // of the level or in another seat of this one) and a vote, each saved as
  // it is made; the tally of the level, which the screen keeps in memory
  // while it is open, is saved as it is left.
  void typeElimBallot(HistoryStep& step) {
    t.CurrentDivision = 1;
    auto* e = dynamic_cast<frm7Results*>(menu("menu7d"));
    if (!e) return void(step.problem = "the elimination results did not open");
    const int level = t.CurrentElimRound, division = t.CurrentDivision;
    std::vector<int> held, seated;
    for (int k = 1; k <= ElimDebateCount(level); ++k)
      if (IsEntity(t.ElimTeam(level, division, k, 1)) && IsEntity(t.ElimTeam(level, division, k, 2))) {
        held.push_back(k);
        for (int seat = 1; seat <= kMaxElimSeat; ++seat)
          if (const int x = t.ElimJudge(level, division, k, seat); IsEntity(x) && IsNamed(t.JudgeName[x]))
            seated.push_back(x);
      }
    const std::vector<int> judges = named(t.JudgeName);
    if (held.empty() || judges.empty()) {
      leave(e);
      return void(step.did = "none");
    }
    const int k = any(held), seat = pick(1, 3), vote = pick(0, 1);
    const int j = !seated.empty() && pick(0, 1) == 0 ? any(seated) : any(judges);
    step.did = "judge " + std::to_string(j) + " into seat " + std::to_string(seat) + " of debate " + std::to_string(k) +
               " of level " + std::to_string(level) + ", division " + std::to_string(division) + ", vote " +
               std::to_string(vote);
    // The tally of the level places its winners in the next.
    step.names = {ElimDebates(0, division)};
    step.shownElim = {{level, division, k}};
    step.named = {j};
    e->SelectRow(k - 1);
    // The number typed key by key, and the box left by a click on the seat's
    // vote (a third of the time after Enter): the seat takes the judge typed,
    // or the screen refuses him and the seat keeps the judge it held.
    const int was = t.ElimJudge(level, division, k, seat);
    const std::size_t told = dialogs.messages.size();
    ScreenDriver d(e);
    const QString box = QString("txtJudNum%1").arg(seat - 1);
    d.retype(box, QString::number(j));
    if (pick(0, 2) == 0) {
      step.did += ", Enter";
      d.pressEnter(box);
    }
    d.click(QString("optDec%1_%2").arg(seat).arg(vote));
    flush();
    bool refused = false;
    for (std::size_t m = told; m < dialogs.messages.size(); ++m)
      refused |= dialogs.messages[m].icon == Icon::Exclamation;
    if (const int now = t.ElimJudge(level, division, k, seat); now != j && !(refused && now == was))
      step.problem = "the seat holds judge " + std::to_string(now) + (refused ? " after a refusal" : ", unsaid") +
                     "; it held " + std::to_string(was);
    leave(e);
  }
  // "Schedule Elim Judges" for the level of division 1's bracket that the
  // results open on: where no debate of the level has a vote, half the time
  // one cast first on the results (a judge typed and his vote); then "Auto
  // Schedule" in double flight, and the screen left, which saves the panels.
  // A debate with a vote keeps its judges, seats and flight (the check of
  // every action).
  void autoElimPanels(HistoryStep& step) {
    t.CurrentDivision = 1;
    auto* choose = menu("menu7c");
    if (!choose) return void(step.problem = "the elimination judge scheduling did not open");
    const int division = t.CurrentDivision;
    auto heldAt = [&](int level) {
      std::vector<int> held;
      for (int k = 1; k <= ElimDebateCount(level); ++k) {
        const int a = t.ElimTeam(level, division, k, 1), b = t.ElimTeam(level, division, k, 2);
        if (IsEntity(a) && IsEntity(b) && t.TeamSchool[a] != t.TeamSchool[b] &&
            !elims::ElimSettledWithoutDebate(t, level, division, k))
          held.push_back(k);
      }
      return held;
    };
    // The level the screen opens on, else another that holds debates (its
    // option clicked).
    int level = t.CurrentElimRound;
    const bool opened = !heldAt(level).empty();
    if (!opened) {
      std::vector<int> levels;
      for (int l = 1; l <= kMaxElimLevel; ++l)
        if (!heldAt(l).empty()) levels.push_back(l);
      // None holds one: the level it opens on, its panels scheduled all the same.
      if (!levels.empty()) {
        level = any(levels);
        ScreenDriver(choose).click(QString("optRd%1").arg(kMaxElimLevel - level));
      }
    }
    std::vector<int> held = heldAt(level);
    bool voted = false;
    for (int k : held) voted |= elims::ElimDebateEntered(t, level, division, k);
    step.names = {ElimDebates(0, division)};
    if (opened && !voted && pick(0, 1) == 0) {
      leave(choose);
      HistoryStep vote;
      typeElimBallot(vote);
      step.did = "first " + vote.did + "; ";
      step.shownElim = vote.shownElim;
      step.named = vote.named;
      if (!vote.problem.empty()) return void(step.problem = vote.problem);
      choose = menu("menu7c");
      if (!choose) return void(step.problem = "the elimination judge scheduling did not open");
      if (t.CurrentElimRound != level) return leave(choose);
      held = heldAt(level);
    }
    // What the panel screen changes from its opening on (the rooms of the
    // level among them) waits in memory for the save as it is left, which
    // stores it or drops it.
    step.arm();
    ScreenDriver(choose).click("cmdProceed");
    flush();
    KalvScreen* panels = screens->find(ElimJudgeScreenName(t));
    if (!panels) return void(step.problem = "\"Proceed to Judge Selection\" opened no panels");
    panels->onActivated();
    flush();
    QCheckBox* flights = nullptr;
    for (QCheckBox* box : panels->findChildren<QCheckBox*>())
      if (box->text().startsWith("Double Flight")) flights = box;
    if (!flights || !flights->isEnabled()) {
      leave(panels);
      return void(step.did += "level " + std::to_string(level) + ": no double flight");
    }
    std::vector<int> heard;
    for (int k : held)
      if (elims::ElimDebateEntered(t, level, division, k)) heard.push_back(k);
    step.did += "level " + std::to_string(level) + ", division " + std::to_string(division) + ", " +
                std::to_string(heard.size()) + " of " + std::to_string(held.size()) + " debates with a vote";
    flights->click();
    ScreenDriver(panels).click(ScreenDriver(panels).has("cmdAutoJudges") ? "cmdAutoJudges" : "cmdAutoJudge");
    flush();
    leave(panels);
  }
  // A ballot: on the single-judge screen, found by its judge's number and
  // typed by its keys; the panel ballots of the other formats as their
  // screens save them.
  void typeBallot(HistoryStep& step) {
    // A debate with a judge, in a round that has one.
    std::vector<int> rounds;
    for (int r = 1; r <= 3; ++r)
      for (int a : debates(r))
        if (IsEntity(t.BallotJudge(a, r, 1)) && (rounds.empty() || rounds.back() != r)) rounds.push_back(r);
    if (rounds.empty()) return void(step.did = "none");
    const int r = any(rounds);
    // The ballot screen finds a debate by its judge: one who hears a debate
    // of each flight is no way to the second.
    auto hears = [&](int j) {
      int n = 0;
      for (int x : debates(r)) n += sitsOn(x, r, j);
      return n;
    };
    std::vector<int> d;
    for (int a : debates(r))
      if (const int j = t.BallotJudge(a, r, 1); IsEntity(j) && (format.letter != '1' || hears(j) == 1)) d.push_back(a);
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
        step.renumbers = true;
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
    // While the quads hold round 9, its printouts half the time, of their
    // division.
    const bool nine = QuadsHoldRoundNine(t) ? pick(0, 1) == 0 : pick(0, 2) == 0;
    const int round = nine ? 9 : pickRound();
    const int division = nine && QuadsHoldRoundNine(t) ? 1 : pick(1, 2);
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
  int stepNumber = 0;  // of the history played

  struct Action {
    const char* what;
    int weight;
    bool oneSave;  // a fault may be put on its writes
    std::function<void(HistoryStep&)> run;
  };
  std::vector<Action> actions() {
    std::vector<Action> all = {
        {"a contestant deleted", 2, true, [this](HistoryStep& s) { deleteContestant(s); }},
        {"a contestant entered", 2, true, [this](HistoryStep& s) { enterContestant(s); }},
        {"a contestant replaced and the round paired again", 1, false,
         [this](HistoryStep& s) { replaceContestant(s); }},
        {"a school deleted on the tabular page", 1, true, [this](HistoryStep& s) { deleteSchool(s); }},
        {"a contestant typed into a school's first empty row", 2, true,
         [this](HistoryStep& s) { typeIntoSchoolRow(s); }},
        {"a plan letter changed and changed back", 1, false, [this](HistoryStep& s) { changePlanLetter(s); }},
        {"a contestant card saved twice", 4, false, [this](HistoryStep& s) { saveCardTwice(s); }},
        {"a round scheduled automatically", 3, false, [this](HistoryStep& s) { scheduleRound(s); }},
        {"a debate's teams changed", 2, true, [this](HistoryStep& s) { changeTeams(s); }},
        {"judges placed automatically", 3, false, [this](HistoryStep& s) { placeJudges(s); }},
        {"rooms assigned", 2, true, [this](HistoryStep& s) { assignRooms(s); }},
        {kMoveOnChangeScreen, 3, true, [this](HistoryStep& s) { moveJudge(s, false); }},
        {"a ballot's judge changed", 3, true, [this](HistoryStep& s) { moveJudge(s, true); }},
        {"a ballot typed", 6, true, [this](HistoryStep& s) { typeBallot(s); }},
        // Several saves, and a tally the screen keeps until it is left.
        {"an elimination ballot typed", 3, false, [this](HistoryStep& s) { typeElimBallot(s); }},
        {"elimination panels scheduled automatically in double flight", 3, true,
         [this](HistoryStep& s) { autoElimPanels(s); }},
        {"the school list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdSchool", TablePart::Of::School); }},
        {"the judge list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdJudge", TablePart::Of::Judge); }},
        {"the room list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdRoom", TablePart::Of::Room); }},
        {"the contestant list uploaded again", 1, true,
         [this](HistoryStep& s) { uploadList(s, "cmdTeam", TablePart::Of::Team); }},
        {"a round printout", 1, true, [this](HistoryStep& s) { printRound(s); }},
    };
    if (format.letter == 'K')
      all.push_back({"panels placed on the display board", 4, true, [this](HistoryStep& s) { placeOnDisplay(s); }});
    if (format.letter == '1') {
      all.push_back({"a quads ballot typed", 3, true, [this](HistoryStep& s) { typeQuadsBallot(s); }});
      all.push_back(
          {"a four-person team entered in its halves", 1, false, [this](HistoryStep& s) { enterFourPersonTeam(s); }});
    }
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
  // What one history reached: the actions it did (not refused nor failed,
  // and finding something to do), and whether an action changed round 9
  // while the quads held it, a debate sharing its room with the other
  // flight's debate, or an elimination debate.
  struct Reached {
    std::set<std::string> actions;
    bool quads = false, flights = false, bracket = false;
  };
  // The histories of a case that reached each.
  struct Tally {
    int histories = 0;
    std::map<std::string, int> actions;
    int quads = 0, flights = 0, bracket = 0;
    void add(const Reached& r) {
      ++histories;
      for (const std::string& a : r.actions) ++actions[a];
      quads += r.quads, flights += r.flights, bracket += r.bracket;
    }
  };
  Tally tally;
  // The teams (by round) of debates that share their room with a debate of
  // the other flight.
  static std::set<std::pair<int, int>> SharedRooms(const Tournament& x) {
    std::set<std::pair<int, int>> shared;
    for (int r = 1; r <= LastOwnRound(x); ++r) {
      std::map<int, std::vector<int>> firsts;  // room -> first-listed teams
      for (int a = 1; a <= kMaxEntity; ++a)
        if (x.DebateSide(a, r) == 1 && IsEntity(x.Opponent(a, r)) && IsEntity(x.DebateRoom(a, r)))
          firsts[x.DebateRoom(a, r)].push_back(a);
      for (const auto& [room, teams] : firsts) {
        std::set<int> flights;
        for (int a : teams) flights.insert(x.DebateFlight(a, r));
        if (teams.size() < 2 || flights.size() < 2) continue;
        for (int a : teams) shared.insert({a, r}), shared.insert({x.Opponent(a, r), r});
      }
    }
    return shared;
  }
  void reach(Reached& r, const std::string& what, const Tournament& before) const {
    r.actions.insert(what);
    const auto sharedBefore = SharedRooms(before), sharedNow = SharedRooms(t);
    for (const TablePart& p : ChangedParts(before, t)) {
      if (p.of == TablePart::Of::Elim) r.bracket = true;
      if (p.of != TablePart::Of::Round) continue;
      if (p.b == kQuadsRound && QuadsHoldRoundNine(before)) r.quads = true;
      else if (sharedBefore.count({p.a, p.b}) || sharedNow.count({p.a, p.b})) r.flights = true;
    }
  }
  // The seeds CI plays of each format, and how many histories of them must
  // reach each action of the format, the quads (two speakers), flights and
  // the bracket.
  static constexpr unsigned kSeeds = 6;
  static constexpr int kSeveral = 3;
  // Plays the histories of the format: seeds 1 to kSeeds, or 1 (or
  // KALV_HISTORY_FIRST) to KALV_HISTORY_SEEDS; then tells what they reached,
  // and (as CI plays them, none failing) that they reached enough.
  void play(const HistoryFormat& f, int steps = 30) {
    format = f;
    unsigned first = 1, last = kSeeds;
    bool byHand = false;
    if (const char* n = std::getenv("KALV_HISTORY_SEEDS"))
      last = static_cast<unsigned>(std::max(1, std::atoi(n))), byHand = true;
    if (const char* n = std::getenv("KALV_HISTORY_FIRST"))
      first = static_cast<unsigned>(std::max(1, std::atoi(n))), byHand = true;
    if (const char* n = std::getenv("KALV_HISTORY_STEPS")) steps = std::max(1, std::atoi(n)), byHand = true;
    byHand = byHand || std::getenv("KALV_HISTORY_LEAVE_OUT") || std::getenv("KALV_HISTORY_GO_ON");
    tally = {};
    for (unsigned seed = first; seed <= last; ++seed) {
      setUpHistory(seed);
      if (HasFatalFailure()) return;
      playHistory(seed, steps);
    }
    std::string text = std::string(format.name) + ", seeds " + std::to_string(first) + "-" + std::to_string(last) +
                       " of " + std::to_string(steps) + " actions: " + std::to_string(tally.histories) +
                       " histories reached the quads in " + std::to_string(tally.quads) + ", flights in " +
                       std::to_string(tally.flights) + ", the bracket in " + std::to_string(tally.bracket);
    for (const Action& a : actions()) text += "; " + std::string(a.what) + " " + std::to_string(tally.actions[a.what]);
    std::printf("%s\n", text.c_str());
    if (byHand || HasFailure()) return;
    for (const Action& a : actions()) EXPECT_GE(tally.actions[a.what], kSeveral) << a.what << " (" << text << ")";
    if (format.letter == '1') EXPECT_GE(tally.quads, kSeveral) << "the quads (" << text << ")";
    EXPECT_GE(tally.flights, kSeveral) << "flights (" << text << ")";
    EXPECT_GE(tally.bracket, kSeveral) << "the bracket (" << text << ")";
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
    // Every action once, where the history is long enough, and the other
    // steps drawn by the actions' weights, all in a random order.
    std::vector<std::size_t> plan;
    for (std::size_t i = 0; i < all.size() && static_cast<int>(all.size()) <= steps; ++i) plan.push_back(i);
    while (static_cast<int>(plan.size()) < steps) plan.push_back(choose(rng));
    plan = shuffled(plan);
    // The first step moves a judge on the judge change screen, while the
    // rooms the history's tournament shares between flights stand.
    for (std::size_t i = 0; i < plan.size(); ++i)
      if (std::string(all[plan[i]].what) == kMoveOnChangeScreen) {
        std::swap(plan[0], plan[i]);
        break;
      }
    Reached reached;
    for (int step = 1; step <= steps; ++step) {
      stepNumber = step;
      const Action& a = all[plan[static_cast<std::size_t>(step - 1)]];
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
      if (std::getenv("KALV_HISTORY_TRACE")) std::printf("%s%s\n", where.c_str(), failed ? ": failed" : "");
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
        EXPECT_EQ(did.problem, "") << where;
        // What the action saved before its save that failed holds too.
        EXPECT_EQ(roundProblems(), "") << where;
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
        EXPECT_EQ(contestantsWithoutCode(), "") << where;
        if (!did.renumbers) {
          const Tournament& from = did.pairedFrom ? *did.pairedFrom : *before;
          EXPECT_EQ(enteredDebatesChanged(from, did), "") << where;
          EXPECT_EQ(newDebatesWithResults(from), "") << where;
        }
      }
      // An action counts where it found something to do, its save failing or not.
      if (did.did != "none") reach(reached, a.what, *before);
      if (failures() > failedBefore && !std::getenv("KALV_HISTORY_GO_ON")) break;
    }
    tally.add(reached);
  }
};

TEST_F(TabRoomHistory, TwoSpeakers) { play({"two speakers", '1'}); }
TEST_F(TabRoomHistory, AsianParliamentary) { play({"Asian Parliamentary", 'K', true}); }
TEST_F(TabRoomHistory, ThreeSpeakers) { play({"three speakers", 'P', true}); }
TEST_F(TabRoomHistory, Apda) { play({"APDA", 'A'}); }

}  // namespace
}  // namespace kalv::test
