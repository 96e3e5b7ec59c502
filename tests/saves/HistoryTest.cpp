// A seeded random history of the tab room on the stored tournament of the
// save table: lists uploaded again in another order, contestants deleted and
// entered again, rounds erased and paired, judges and rooms placed, judges
// changed, ballots typed; a third of the actions with one of their first
// writes failing. After each action memory is what a fresh load of the folder
// gives (every table), and after a failure memory and folder are as they were
// before the action.

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "SaveTable.h"
#include "ballots/PanelBallot.h"
#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/Settings.h"
#include "entry/TeamEntry.h"
#include "exchange/EntryListUpload.h"
#include "pairing/PresetPairing.h"
#include "pairing/RoundScheduler.h"
#include "placement/BallotJudgeChange.h"
#include "placement/JudgeChange.h"
#include "placement/JudgeDispatch.h"
#include "placement/RoomRules.h"

namespace kalv::test {
namespace {

struct TabRoomHistory : SaveTable {
  std::mt19937 rng;
  int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }
  template <class T>
  std::vector<T> shuffled(std::vector<T> v) {
    std::shuffle(v.begin(), v.end(), rng);
    return v;
  }
  // The first-side teams of round r with an opponent.
  std::vector<int> debates(int r) const {
    std::vector<int> v;
    for (int a = 1; a <= std::min<int>(t.MaxTeam, kMaxEntity); ++a)
      if (t.DebateSide(a, r) == 1 && IsEntity(t.Opponent(a, r))) v.push_back(a);
    return v;
  }
  std::vector<int> named(const EntityTable<std::string>& names, int last) const {
    std::vector<int> v;
    for (int n = 1; n <= std::min(last, kMaxEntity); ++n)
      if (!Trim(names[n]).empty()) v.push_back(n);
    return v;
  }

  // What the operator knows by name: each contestant's school, and each
  // debate's judges and room.
  struct ByName {
    std::map<std::string, std::string> names;
    bool operator==(const ByName&) const = default;
  };
  static std::string NameOf(const EntityTable<std::string>& names, int n) {
    return IsEntity(n) ? Trim(names[n]) : std::string();
  }
  ByName byName() const {
    ByName b;
    for (int n : named(t.TeamName, t.MaxTeam)) {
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
  // After a list of schools, judges or rooms (`kind`: the words of its
  // entries in ByName) uploaded again: every name the list still holds is
  // where it was, a name it no longer holds is gone, and nothing else moved.
  static std::string Moved(const ByName& before, const ByName& after, const EntityTable<std::string>& listed,
                           const std::string& kind) {
    std::set<std::string> still;
    for (int n = 1; n <= kMaxEntity; ++n)
      if (!Trim(listed[n]).empty()) still.insert(Trim(listed[n]));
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

  // One of the numbers, at random.
  int any(const std::vector<int>& v) { return v[static_cast<std::size_t>(pick(0, static_cast<int>(v.size()) - 1))]; }
  // A judge onto a debate of a paired round, chosen at random and shown as
  // the change screens show it (CurrentRound, SelectedAff, SelectedNeg);
  // `move` makes the change.
  std::string moveJudge(const std::function<void(int)>& move) {
    const int r = pairedRound();
    const std::vector<int> d = debates(r);
    const std::vector<int> judges = named(t.JudgeName, t.MaxJudge);
    if (d.empty() || judges.empty()) return "none";
    t.CurrentRound = static_cast<Int>(r);
    t.SelectedAff = static_cast<Int>(any(d));
    t.SelectedNeg = t.Opponent(t.SelectedAff, r);
    const int j = any(judges);
    move(j);
    return "judge " + std::to_string(j) + " onto " + std::to_string(t.SelectedAff) + ", round " + std::to_string(r);
  }
  // A list of schools, judges or rooms uploaded: "" when it was taken and
  // moved nothing known by name, else what went wrong.
  std::string listAgain(EntryListKind kind, const std::vector<std::string>& lines,
                        const EntityTable<std::string>& names, const std::string& word) {
    const ByName before = byName();
    if (auto refused = ApplyEntryList(t, kind, lines)) return "refused: " + *refused;
    return Moved(before, byName(), names, word);
  }

  // The actions: each chooses what it acts on and says what it did.
  struct Action {
    const char* what;
    int weight;  // how often it comes, against the others
    std::function<std::string()> run;
  };
  // A round 1-3 that holds debates, else any of them.
  int pairedRound() {
    std::vector<int> paired;
    for (int r = 1; r <= 3; ++r)
      if (!debates(r).empty()) paired.push_back(r);
    return paired.empty() ? pick(1, 3) : any(paired);
  }
  std::vector<Action> actions() {
    return {
        {"the school list again", 2,
         [this] {
           std::vector<std::string> lines;
           for (int s : shuffled(named(t.SchoolName, kMaxEntity)))
             lines.push_back(Trim(t.SchoolName[s]) + ";" + std::to_string(pick(1, 2)));
           if (lines.empty()) lines.push_back("School 401;1");
           return listAgain(EntryListKind::Schools, lines, t.SchoolName, " school");
         }},
        {"the judge list again", 2,
         [this] {
           std::vector<std::string> lines;
           for (int j : shuffled(named(t.JudgeName, t.MaxJudge)))
             lines.push_back(Trim(t.JudgeName[j]) + ";" + "School " + std::to_string(400 + pick(1, 6)) + ";6");
           if (pick(0, 1)) lines.push_back("Judge " + std::to_string(20 + pick(0, 9)) + ";School 401;6");
           return listAgain(EntryListKind::Judges, lines, t.JudgeName, " judge ");
         }},
        {"the room list again", 2,
         [this] {
           std::vector<std::string> lines;
           for (int m : shuffled(named(t.RoomName, t.MaxRoom))) lines.push_back(Trim(t.RoomName[m]));
           if (lines.size() > 4 && pick(0, 1)) lines.pop_back();
           return listAgain(EntryListKind::Rooms, lines, t.RoomName, " room");
         }},
        {"the contestant list again", 1,
         [this] {
           std::vector<std::string> lines;
           for (int n = 1; n <= 12; ++n)
             lines.push_back("School " + std::to_string(401 + (n - 1) / 2) + (n % 2 ? " AB" : " CD") + ";" +
                             (n <= 8 ? "1" : "2") + ";First " + std::to_string(n) + ";Second " + std::to_string(n));
           if (auto refused = ApplyEntryList(t, EntryListKind::Teams, shuffled(lines))) return "refused: " + *refused;
           return std::string();
         }},
        {"a contestant deleted", 2,
         [this] {
           const std::vector<int> teams = named(t.TeamName, t.MaxTeam);
           if (teams.size() < 6) return std::string("none");
           const int n = any(teams);
           deleteTeam(n);
           return std::to_string(n);
         }},
        {"a contestant entered under a free number", 2,
         [this] {
           int n = 1;
           while (n < kMaxEntity && !Trim(t.TeamName[n]).empty()) ++n;
           TeamEditor e(t, dialogs);
           t.CurrentTeam = static_cast<Int>(n);
           e.ShowTeam();
           e.f.name = "Entered " + std::to_string(n);
           e.f.division = std::to_string(pick(1, 2));
           e.saveButton();
           return std::to_string(n);
         }},
        {"a round erased", 1,
         [this] {
           t.CurrentDivision = static_cast<Int>(pick(1, 2));
           t.CurrentRound = static_cast<Int>(pick(1, 3));
           SchedulerVariant variant;
           SchedulerChoice c;
           c.type = kOneRound;
           c.erase = true;
           answer({true});
           DispatchScheduling(t, dialogs, variant, c, [](const std::string&) { return true; });
           return "division " + std::to_string(t.CurrentDivision) + ", round " + std::to_string(t.CurrentRound);
         }},
        {"a preset round paired", 3,
         [this] {
           t.CurrentDivision = static_cast<Int>(pick(1, 2));
           t.CurrentRound = static_cast<Int>(pick(1, 3));
           answer({true, true});
           PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), t.CurrentRound, false));
           return "division " + std::to_string(t.CurrentDivision) + ", round " + std::to_string(t.CurrentRound);
         }},
        {"judges placed", 3,
         [this] {
           t.CurrentRound = static_cast<Int>(pairedRound());
           placement::JudgeOptions o;
           o.erase = pick(0, 1) == 1;
           placement::RunJudgeScheduling(t, o, 0);
           return "round " + std::to_string(t.CurrentRound);
         }},
        {"rooms assigned", 3,
         [this] {
           t.CurrentRound = static_cast<Int>(pairedRound());
           placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, pick(0, 1) == 1, 0);
           return "round " + std::to_string(t.CurrentRound);
         }},
        {"a judge moved on the judge change screen", 3,
         [this] {
           return moveJudge([this](int j) {
             const auto rules = judgechange::RulesOf(judgechange::System::Pref);
             t.CurrentDivision = t.TeamDivision[t.SelectedAff];
             judgechange::SetUpDebate(t, rules);
             t.ModeCode = 1;
             judgechange::ChooseJudge(t, rules, j, true, false);
           });
         }},
        {"a ballot's judge changed", 3,
         [this] {
           return moveJudge([this](int j) {
             t.SelectedJudge1 = t.BallotJudge(t.SelectedAff, t.CurrentRound, 1);
             ballotjudge::CompleteJudgeChange(t, t.SelectedJudge1, "", 1, j, 0);
           });
         }},
        {"a ballot typed", 5,
         [this] {
           const int r = pairedRound();
           const std::vector<int> d = debates(r);
           if (d.empty()) return std::string("none");
           const int a = any(d);
           const int n = t.Opponent(a, r);
           PanelForm f;
           f.format = TournamentFormat(t);
           TypedDecisions typed;
           RecordPanelDecision(t, f, typed, a, n, r, 1, pick(1, 2));
           const PanelView v = ShowPanelDebate(t, f, a, n, r, 1);
           PanelBoxes now = v.boxes;
           for (std::string& p : now.pts) p = std::to_string(pick(25, 29));
           now.ranks = shuffled(std::vector<std::string>{"1", "2", "3", "4"});
           SavePanelBallot(t, f, a, n, r, 1, now, v.boxes, nullptr, typed);
           return std::to_string(a) + " against " + std::to_string(n) + ", round " + std::to_string(r);
         }},
    };
  }
};

TEST_F(TabRoomHistory, AfterEveryActionMemoryIsWhatTheNextStartLoads) {
  for (unsigned seed : {1u, 2u, 3u}) {
    rng.seed(seed);
    t.rng.seed(seed);
    const std::vector<Action> all = actions();
    std::vector<int> weights;
    for (const Action& a : all) weights.push_back(a.weight);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    for (int step = 1; step <= 40; ++step) {
      const Action& a = all[choose(rng)];
      const bool fault = pick(0, 2) == 0;
      const int k = pick(1, 3);
      const auto before = std::make_unique<Tournament>(t);
      const Files beforeFiles = files();
      dialogs.messages.clear();
      dialogs.yesNo.clear();
      std::string did, report;
      bool failed = false;
      {
        WriteFaults faults;
        if (fault) faults.failWrite(k);
        failed = attempt({a.what, nullptr, [&] { did = a.run(); }}, report);
      }
      const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + a.what +
                                " (" + did + ")" + (fault ? ", write " + std::to_string(k) + " failing" : "");
      // A list uploaded again is taken, and moves nothing the operator knows by name.
      if (!failed && std::string(a.what).find(" list again") != std::string::npos) EXPECT_EQ(did, "") << where;
      if (failed) {
        EXPECT_TRUE(fault) << where << ": " << report;
        EXPECT_EQ(DifferingTables(t, *before), "") << where << ": the failure changed memory";
        EXPECT_TRUE(files() == beforeFiles) << where << ": the failure changed the folder";
      } else {
        EXPECT_EQ(DifferingTables(t, *loaded()), "") << where << ": memory is not what the next start loads";
        EXPECT_EQ(roundsUnlikeTheNextStart(), "") << where;
      }
      if (HasFailure()) return;  // one history's first fault is its report
    }
  }
}

}  // namespace
}  // namespace kalv::test
