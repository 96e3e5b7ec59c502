#include "placement/PlacementCommon.h"

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"

#include <algorithm>
#include <deque>

namespace kalv::placement {

namespace {
// A debate of round r by its first-listed team, whichever team names it.
int FirstListed(const Tournament& t, int r, int team) {
  const int o = t.Opponent(team, r);
  return t.DebateSide(team, r) != 1 && IsEntity(o) && t.DebateSide(o, r) == 1 ? o : team;
}
}  // namespace

int LastRoundOfDivision(const Tournament& t, int d) {
  for (int r = 1; r <= LastOwnRound(t); ++r)
    if (RoundPlanLetter(t, d, r) == 'N') return r - 1;
  return LastOwnRound(t);
}

char JudgeSystemOf(const Tournament& t, int d) { return Col(t.TournLines[15], d); }

int StrikeValue(const Tournament& t, int d) { return JudgeSystemOf(t, d) == '3' ? 9 : 6; }

bool GeographyApplies(const Tournament& t, int d) { return JudgeSystemOf(t, d) != '3'; }

bool ShareJudge(const Tournament& t, int r, int u, int v) {
  if (!IsEntity(u) || !IsEntity(v) || !IsRound(r)) return false;
  for (int s = 1; s <= kMaxSlot; ++s) {
    const int j = t.BallotJudge(u, r, s);
    if (!IsEntity(j)) continue;
    for (int sv = 1; sv <= kMaxSlot; ++sv)
      if (t.BallotJudge(v, r, sv) == j) return true;
  }
  return false;
}

int SetDebateFlight(Tournament& t, int r, int team, int flight) {
  if (!IsEntity(team) || !IsRound(r)) return 0;
  t.DebateFlight(team, r) = static_cast<Int>(flight);
  const int o = t.Opponent(team, r);
  if (!IsEntity(o) || o == team || t.Opponent(o, r) != team) return 0;
  t.DebateFlight(o, r) = static_cast<Int>(flight);
  return o;
}

int FlightMate(const Tournament& t, int r, int u, const std::vector<bool>* skip) {
  for (int m = 1; m <= LastTeam(t); ++m) {
    if (m == u || t.DebateSide(m, r) != 1) continue;
    if (skip && (*skip)[static_cast<std::size_t>(m)]) continue;
    if (ShareJudge(t, r, u, m)) return m;
  }
  return 0;
}

bool FlightsApart(const Tournament& t, int r, int u, int v) {
  if (!IsEntity(u) || !IsEntity(v) || u == v) return false;
  if (!IsFlighted(t, t.TeamDivision[u]) || !IsFlighted(t, t.TeamDivision[v])) return false;
  const int fu = t.DebateFlight(u, r), fv = t.DebateFlight(v, r);
  return (fu == 1 && fv == 2) || (fu == 2 && fv == 1);
}

std::vector<unsigned char> JudgesSittingInRound(const Tournament& t, int r) {
  std::vector<unsigned char> sitting(kEnt, 0);
  if (!IsRound(r)) return sitting;
  for (int team = 1; team <= kMaxEntity; ++team)
    for (int s = 1; s <= kMaxSlot; ++s)
      if (const int j = t.BallotJudge(team, r, s); IsEntity(j)) sitting[static_cast<std::size_t>(j)] = 1;
  return sitting;
}

std::vector<std::vector<int>> DebatesOfJudges(const Tournament& t, int r) {
  std::vector<std::vector<int>> held(kEnt);
  if (!IsRound(r)) return held;
  for (int u = 1; u <= LastTeam(t); ++u) {
    if (!ListsDebate(t, r, u)) continue;
    for (int s = 1; s <= kMaxSlot; ++s)
      if (const int j = t.BallotJudge(u, r, s); IsEntity(j)) held[static_cast<std::size_t>(j)].push_back(u);
  }
  return held;
}

bool FreeInFlight(const Tournament& t, int r, const std::vector<int>& held, int to, int from) {
  for (int u : held)
    if (u != from && !FlightsApart(t, r, u, to)) return false;
  return true;
}

std::vector<std::pair<int, int>> ChainFlights(const Tournament& t, int r, int u, int flight,
                                              const std::function<bool(int)>& fixed) {
  std::vector<std::pair<int, int>> out;
  if (!IsEntity(u) || !IsRound(r) || (flight != 1 && flight != 2)) return out;
  u = FirstListed(t, r, u);
  const std::vector<std::vector<int>> held = DebatesOfJudges(t, r);
  std::vector<int> given(kEnt, 0);
  std::deque<int> next;
  auto give = [&](int x, int f) {
    int& g = given[static_cast<std::size_t>(x)];
    if (g != 0) return g == f;
    if (fixed && fixed(x) && t.DebateFlight(x, r) != f) return false;
    g = f;
    out.push_back({x, f});
    next.push_back(x);
    return true;
  };
  if (!give(u, flight)) return {};
  while (!next.empty()) {
    const int x = next.front();
    next.pop_front();
    const int other = 3 - given[static_cast<std::size_t>(x)];
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(x, r, s);
      if (!IsEntity(j)) continue;
      for (int y : held[static_cast<std::size_t>(j)]) {
        if (y == x) continue;
        // Two debates that share a judge are apart only in two flights of flighted divisions.
        if (!IsFlighted(t, t.TeamDivision[x]) || !IsFlighted(t, t.TeamDivision[y]) || !give(y, other)) return {};
      }
    }
  }
  return out;
}

std::vector<int> ClashingSeats(const Tournament& t, int r, int judge, const std::vector<int>& onto) {
  std::vector<int> out;
  if (!IsEntity(judge) || !IsRound(r)) return out;
  // The debates put on, by their first-listed teams.
  std::vector<int> firsts;
  for (int x : onto)
    if (IsEntity(x)) firsts.push_back(FirstListed(t, r, x));
  for (int a = 1; a <= LastTeam(t); ++a) {
    if (t.DebateSide(a, r) != 1 || std::find(firsts.begin(), firsts.end(), a) != firsts.end()) continue;
    bool sits = false;
    for (int s = 1; s <= kMaxSlot; ++s) sits = sits || t.BallotJudge(a, r, s) == judge;
    if (!sits) continue;
    for (int x : firsts)
      if (!FlightsApart(t, r, a, x)) {
        out.push_back(a);
        break;
      }
  }
  return out;
}

bool SitsOnDebate(const Tournament& t, int r, int a, int judge, int except) {
  if (!IsEntity(a) || !IsRound(r) || !IsEntity(judge)) return false;
  const int o = t.Opponent(a, r);
  for (int s = 1; s <= kMaxSlot; ++s)
    if (s != except && (t.BallotJudge(a, r, s) == judge || (IsEntity(o) && t.BallotJudge(o, r, s) == judge)))
      return true;
  return false;
}

bool TakeJudgeOffDebate(Tournament& t, int r, int a, int judge) {
  if (!IsEntity(a) || !IsRound(r) || !IsEntity(judge)) return false;
  const int o = t.Opponent(a, r);
  bool left = false;
  for (int s = 1; s <= kMaxSlot; ++s) {
    if (t.BallotJudge(a, r, s) != judge) continue;
    t.BallotJudge(a, r, s) = 0;
    if (IsEntity(o) && t.BallotJudge(o, r, s) == judge) t.BallotJudge(o, r, s) = 0;
    left = true;
  }
  return left;
}

int EnteredClash(const Tournament& t, int r, int judge, const std::vector<int>& onto) {
  for (int a : ClashingSeats(t, r, judge, onto))
    if (DebateEntered(t, r, a)) return a;
  return 0;
}

bool SeatEntered(const Tournament& t, int r, int a, int s) {
  if (!IsEntity(a) || !IsRound(r)) return false;
  const int o = t.Opponent(a, r);
  return SlotEntered(t, a, r, s) || SlotEntered(t, o, r, s);
}

namespace {
// The judge of seat s of the debate of team a: the first-listed team's, else the other's.
int SeatJudge(const Tournament& t, int r, int a, int s) {
  if (!IsEntity(a) || !IsRound(r) || s < 1 || s > kMaxSlot) return 0;
  if (const int j = t.BallotJudge(a, r, s); IsEntity(j)) return j;
  const int o = t.Opponent(a, r);
  const int j = IsEntity(o) ? t.BallotJudge(o, r, s) : 0;
  return IsEntity(j) ? j : 0;
}
}  // namespace

int EnteredSeatOfJudge(const Tournament& t, int r, int a, const std::vector<int>& seats) {
  const std::vector<int> all{1, 2, 3};
  for (int s : seats.empty() ? all : seats)
    if (SeatJudge(t, r, a, s) != 0 && SeatEntered(t, r, a, s)) return s;
  return 0;
}

std::string DebateNames(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return {};
  const int first = FirstListed(t, r, a);
  const int second = t.Opponent(first, r);
  auto name = [&](int n) { return IsEntity(n) ? Trim(t.TeamName[n]) : std::string(); };
  return name(first) + " vs. " + name(second);
}

namespace {
std::string JudgeWords(const Tournament& t, int judge) {
  return "Judge " + (IsEntity(judge) ? Trim(t.JudgeName[judge]) : std::string());
}
std::string Hinted(std::string text, const std::string& hint) { return hint.empty() ? text : text + "  " + hint; }
}  // namespace

std::string SeatedTwiceText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted(JudgeWords(t, judge) + " already judges " + debate + ".  A judge cannot sit twice on one debate.",
                hint);
}

std::string EnteredDebateText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted(JudgeWords(t, judge) + " already judges " + debate +
                    " at the same time, and its ballot has been entered.  The judge of an entered ballot is not "
                    "moved to another debate.",
                hint);
}

std::string LeftDebatesText(const Tournament& t, int judge, const std::vector<std::string>& debates) {
  std::string text = JudgeWords(t, judge) + " has been taken off ";
  for (std::size_t k = 0; k < debates.size(); ++k)
    text += (k == 0 ? "" : k + 1 == debates.size() ? " and " : ", ") + debates[k];
  return text + (debates.size() == 1 ? ", which now needs another judge." : ", which now need another judge.");
}

std::string EnteredSeatText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted("The ballot of " + JudgeWords(t, judge) + " in " + debate +
                    " has been entered: taking him off would leave its result without a judge.  The judge of an "
                    "entered ballot stays on his debate.",
                hint);
}

std::string EnteredSeatText(const Tournament& t, int r, int a, int seat, const std::string& hint) {
  return EnteredSeatText(t, SeatJudge(t, r, a, seat), DebateNames(t, r, a), hint);
}

std::vector<int> LeaveClashingSeats(Tournament& t, int r, int judge, const std::vector<int>& onto) {
  const std::vector<int> left = ClashingSeats(t, r, judge, onto);
  for (int a : left) {
    TakeJudgeOffDebate(t, r, a, judge);
    SaveTeamResults(t, a);
    if (const int o = t.Opponent(a, r); IsEntity(o)) SaveTeamResults(t, o);
  }
  return left;
}

int KeyJudge(const std::string& key) {
  int n = ValInt(RightText(key, 3));
  return n >= 1 && n <= kMaxEntity ? n : 0;
}
int KeyTeam(const std::string& key) { return KeyJudge(key); }

JudgeFit::JudgeFit(const JudgeRun& run, HeardRule rule) : run_(run), unfit_(static_cast<std::size_t>(kEnt) * kEnt, 0) {
  Tournament& t = run.t;
  const int maxJudge = std::min<int>(t.MaxJudge, kMaxEntity);
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  // The division's teams, and an opponent from another division as well.
  std::vector<bool> listed(kEnt, false);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != run.d) continue;
    listed[static_cast<std::size_t>(team)] = true;
    const int o = t.Opponent(team, run.r);
    if (o >= 1 && o <= kMaxEntity) listed[static_cast<std::size_t>(o)] = true;
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!listed[static_cast<std::size_t>(team)]) continue;
    unsigned char* row = unfit_.data() + team;
    const int school = t.TeamSchool[team];
    for (int j = 1; j <= maxJudge; ++j) {
      if (t.TeamJudgePref(team, j) > 5 || t.TeamJudgeBlock(team, j) > 0 || SameSchool(school, t.JudgeSchool[j]))
        row[j * kEnt] = 1;
    }
    if (rule == HeardRule::OtherRounds) {
      for (int r = 1; r <= LastOwnRound(t); ++r) {
        if (r == run.r) continue;
        for (int s = 1; s <= slots; ++s) {
          const int j = t.BallotJudge(team, r, s);
          if (j >= 1 && j <= kMaxEntity) row[j * kEnt] = 1;
        }
      }
    } else if (run.hearing) {
      // District format: a judge the team rates 1 or 2 may hear it a fourth
      // time, one it rates 3 or 4 a second time, any other only once.
      for (int j = 1; j <= maxJudge; ++j) {
        const int count = (*run.hearing)[static_cast<std::size_t>(team + j * kEnt)];
        const int p = t.TeamJudgePref(team, j);
        const int allowed = p == 1 || p == 2 ? 3 : p == 3 || p == 4 ? 1 : 0;
        if (count > allowed) row[j * kEnt] = 1;
      }
    }
  }
}

int JudgeFit::pref(int team, int judge) const {
  if (team < 0 || team > kMaxEntity || judge < 0 || judge > kMaxEntity) return 0;
  return run_.t.TeamJudgePref(team, judge);
}

bool JudgeFit::geographyAllows(int a, int b, int judge) const {
  if (run_.opt.ignoreGeography) return true;
  const Tournament& t = run_.t;
  const int ra = a >= 0 && a <= kMaxEntity ? t.WorkTable(a, 8) : 0;
  const int rb = b >= 0 && b <= kMaxEntity ? t.WorkTable(b, 8) : 0;
  const int rj = t.JudgeRegion[judge];
  return ra == rb || rj <= 0 || (rj != ra && rj != rb);
}

bool JudgeFit::isFree(int judge) const {
  const Tournament& t = run_.t;
  return judge >= 1 && judge <= kMaxEntity && t.WorkTable(judge, 7) == 0 && t.PrelimAvailability(judge, run_.r) == 1 &&
         t.JudgeStop[judge] == 0;
}

bool JudgeFit::fitsTeams(int a, int b, int judge) const {
  const Tournament& t = run_.t;
  for (int team : {a, b}) {
    if (team < 0 || team > kMaxEntity) return false;
    if (unfit(team, judge) || t.TeamJudgePref(team, judge) > 5 || t.TeamJudgeBlock(team, judge) > 0) return false;
  }
  return true;
}

bool JudgeFit::fits(int a, int b, int judge, bool geography) const {
  return isFree(judge) && fitsTeams(a, b, judge) && (!geography || geographyAllows(a, b, judge));
}

void JudgeFit::place(int a, int b, int slot, int judge) const {
  Tournament& t = run_.t;
  t.BallotJudge(a, run_.r, slot) = static_cast<Int>(judge);
  if (b >= 1 && b <= kMaxEntity) t.BallotJudge(b, run_.r, slot) = static_cast<Int>(judge);
  t.WorkTable(judge, 7) = 1;
}

}  // namespace kalv::placement
