#include "placement/JudgeChange.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv::judgechange {

namespace {

//                      system          strike mate  region slot1  dioc   all3   mateFl replace1 key
const Rules kPref{System::Pref, 5, true, true, false, false, false, false, false, KeyKind::SortOption};
const Rules kRating{System::Rating, 5, true, true, true, false, false, true, false, KeyKind::Random};
const Rules kApda{System::Apda, 5, true, true, true, false, true, true, true, KeyKind::Random};
const Rules kNcfl{System::Ncfl, 5, true, true, true, true, false, true, false, KeyKind::Random};
const Rules kNine{System::Nine, 8, false, false, false, false, false, false, false, KeyKind::PrefSum};

bool HasName(const Tournament& t, int j) { return IsEntity(j) && !Trim(t.JudgeName[j]).empty(); }

Int& SelectedJudgeSlot(Tournament& t, int k) {
  return k == 1 ? t.SelectedJudge1 : k == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
}
int SelectedJudgeOf(const Tournament& t, int k) {
  return k == 1 ? t.SelectedJudge1 : k == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
}
bool IsPresent(const Tournament& t, int j) {
  return j != 0 && (j == t.SelectedJudge1 || j == t.SelectedJudge2 || j == t.SelectedJudge3);
}

void SaveTeam(Tournament& t, int team) {
  if (!IsEntity(team)) return;
  SaveTeamResults(t, team);
}
void SetSlot(Tournament& t, int team, int slot, int judge) {
  if (IsEntity(team)) t.BallotJudge(team, t.CurrentRound, slot) = static_cast<Int>(judge);
}
int OpponentOf(const Tournament& t, int team) {
  const int o = IsEntity(team) ? t.Opponent(team, t.CurrentRound) : 0;
  return IsEntity(o) ? o : 0;
}

std::string Diocese(const Tournament& t, int school) {
  return school > kMaxEntity && school <= 2 * kMaxEntity ? t.SchoolDiocese[school - kMaxEntity] : std::string();
}
std::string SchoolPart(const Tournament& t, int j) {
  const int s = t.JudgeSchool[j];
  if (s <= kMaxEntity || s > 2 * kMaxEntity) return {};
  const std::string name = Trim(t.SchoolName[s - kMaxEntity]);
  return name.empty() ? std::string() : " (" + name + ")";
}
std::string DiocesePart(const Tournament& t, int j) {
  const std::string code = Trim(Diocese(t, t.JudgeSchool[j]));
  return code.empty() ? std::string() : " (" + code + ")";
}
// A judge's NCFL label of `width` characters: the prefix and the name, cut
// where they must be so that the diocese code after them shows whole.
std::string NcflJudgeText(const Tournament& t, const std::string& prefix, int j, int width) {
  const std::string part = DiocesePart(t, j);
  const int room = width - static_cast<int>(part.size());
  return Left(RTrim(Left(prefix + " " + Trim(t.JudgeName[j]), room)) + part, width);
}

Int Work(const Tournament& t, int x, int row) { return x >= 0 && x <= kMaxEntity ? t.WorkTable(x, row) : 0; }

// The teams of the shown room: the debate and, when there is one, its flight mate.
std::vector<int> RoomTeams(const Tournament& t) {
  std::vector<int> v{t.SelectedAff, t.SelectedNeg};
  if (t.FlightMateTeam > 0) {
    v.push_back(t.FlightMateTeam);
    v.push_back(t.FlightMateOpponent);
  }
  return v;
}

int Pref(const Tournament& t, int team, int j) { return IsEntity(team) ? t.TeamJudgePref(team, j) : 0; }
bool Blocked(const Tournament& t, int team, int j) { return IsEntity(team) && t.TeamJudgeBlock(team, j) == 1; }

// The judge sat on a panel of one of the teams in another preliminary round.
bool HeardBefore(const Tournament& t, const std::vector<int>& teams, int j, int slots) {
  for (int team : teams) {
    if (!IsEntity(team)) continue;
    for (int rd = 1; rd <= LastOwnRound(t); ++rd) {
      if (rd == t.CurrentRound) continue;
      for (int s = 1; s <= slots; ++s)
        if (t.BallotJudge(team, rd, s) == j) return true;
    }
  }
  return false;
}

// The repeat limits of the district format: a team's 1 or 2 allows three
// earlier hearings, a 3 or 4 one, a 5 or no category none.
bool DistrictAllows(const Tournament& t, const std::vector<Int>& prior, int j) {
  for (int team : {static_cast<int>(t.SelectedAff), static_cast<int>(t.SelectedNeg)}) {
    if (!IsEntity(team)) continue;
    const int p = Pref(t, team, j);
    const int h = prior[static_cast<std::size_t>(team + j * kEnt)];
    const int limit = (p == 1 || p == 2) ? 3 : (p == 3 || p == 4) ? 1 : 0;
    if (h > limit) return false;
  }
  return true;
}

// Accepted categories of the six-category filter (ScreenOption 2-14).
struct Accepts {
  int a1, a2, n1, n2;
};
Accepts PrefAccepts(int option) {
  switch (option) {
    case 2: return {1, 2, 1, 2};
    case 3: return {3, 4, 3, 4};
    case 4: return {1, 0, 1, 0};
    case 5: return {1, 0, 2, 0};
    case 6: return {2, 0, 1, 0};
    case 7: return {1, 2, 3, 4};
    case 8: return {3, 4, 1, 2};
    case 9: return {3, 0, 3, 0};
    case 10: return {3, 0, 4, 0};
    case 11: return {4, 0, 3, 0};
    case 12: return {5, 0, 5, 0};
    case 13: return {1, 2, 5, 0};
    case 14: return {5, 0, 1, 2};
    default: return {1, 0, 1, 0};
  }
}
bool Accepted(int value, int first, int second) {
  const int v = value == 0 ? first : value;
  return v == first || (second != 0 && v == second);
}

bool NinePasses(int filter, int a, int n) {
  if (filter >= 1 && filter <= 5) {
    const int c = filter;
    if (c == 1) return a <= 1 && n <= 1;
    return (a == c || a == 0) && (n == c || n == 0);
  }
  if (filter >= 6 && filter <= 9) {
    const int top = filter - 4;  // "1 2 Range" .. "1 5 Range"
    return std::max(a, 1) <= top && std::max(n, 1) <= top;
  }
  if (filter >= 10 && filter <= 13) {
    if (a == 0) a = n;
    if (n == 0) n = a;
    if (a >= 9 || n >= 9) return false;
    if (filter == 10) return a == n;
    // "<=1", "<=2", "<=3": the difference the caption names.
    return std::abs(a - n) <= filter - 10;
  }
  return filter == 0;
}

char RatingLetter(int rating) {
  if (rating == 1) return 'A';
  if (rating == 2) return 'B';
  if (rating == 3) return 'C';
  if (rating > 3) return 'K';
  return ' ';
}

// The rating mark of the rating, APDA and NCFL screens.
std::string RatingMark(const Tournament& t, System s, int j) {
  const int rating = t.JudgeRating[j];
  if (s == System::Apda) return rating > 0 ? CStr(rating) : std::string(" ");
  return std::string(1, RatingLetter(rating));
}

std::string Use(const Tournament& t, int j) { return Str(Work(t, j, 2)) + "/" + CStr(Work(t, j, 1)); }

// A team's six-category mark for a judge: the blocked mark, else the
// category's digit followed by `tail`, "S"-style strike text, or the text of
// no category; each screen's labels spell these a little differently.
std::string CategoryMark(const Tournament& t, int team, int j, const char* blocked, const char* tail,
                         const char* strike, const char* none) {
  if (Blocked(t, team, j)) return blocked;
  const int p = Pref(t, team, j);
  if (p >= 1 && p <= 5) return CStr(p) + tail;
  return p == 6 ? strike : none;
}
// Two characters in the candidate labels.
std::string PrefMark2(const Tournament& t, int team, int j) { return CategoryMark(t, team, j, "X ", " ", "S ", "- "); }
// One character in the flighted labels ("- " keeps two).
std::string PrefMark1(const Tournament& t, int team, int j) { return CategoryMark(t, team, j, "X", "", "S", "- "); }
// The marks of the present-judge lines.
std::string PresentMark(const Tournament& t, int team, int j) { return CategoryMark(t, team, j, "X", " ", "S", "-"); }
// The 1-9 marks: the value, "-" when none, "X" when blocked.
std::string NineMark(const Tournament& t, int team, int j) {
  if (Blocked(t, team, j)) return "X";
  const int p = Pref(t, team, j);
  return p == 0 ? "-" : CStr(p);
}

std::string Record(const Tournament& t, int team) { return CStr(Work(t, team, 5)) + "-" + CStr(Work(t, team, 6)); }
// The records of the debate a column-4 judge sits on, from round 2 on.
std::string JudgingRecords(const Tournament& t, int j, const char* between) {
  if (t.CurrentRound <= 1) return {};
  const int team = Work(t, j, 7);
  return "  " + Record(t, team) + between + Record(t, OpponentOf(t, team)) + " ";
}

std::string First(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

std::string LabelText(const Tournament& t, const Rules& r, const Candidate& c) {
  const int j = c.judge;
  const std::string& name = t.JudgeName[j];
  switch (r.system) {
    case System::Pref: {
      const bool flighted = t.FlightMateTeam > 0;
      std::string marks = flighted ? PrefMark1(t, t.SelectedAff, j) + PrefMark1(t, t.SelectedNeg, j) + " " +
                                         PrefMark1(t, t.FlightMateTeam, j) + PrefMark1(t, t.FlightMateOpponent, j)
                                   : PrefMark2(t, t.SelectedAff, j) + PrefMark2(t, t.SelectedNeg, j);
      const std::string head = marks + Use(t, j);
      switch (c.column) {
        case 1: return head + " " + Trim(name) + SchoolPart(t, j);
        case 2: return Trim(Left(head + " " + name, 26));
        case 3: return First(head + Str(t.JudgeRegion[j]) + " " + name, 20);
        default:
          if (!flighted) return Left(head + " " + Trim(name), 20) + JudgingRecords(t, j, " vs ");
          return Left(Left(head + " " + Trim(name), 20) + JudgingRecords(t, j, " ") + Spaces(10), 25) +
                 (c.geography ? "(G)" : "");
      }
    }
    case System::Rating:
    case System::Apda:
    case System::Ncfl: {
      const std::string prefix = RatingMark(t, r.system, j) + Use(t, j);
      switch (c.column) {
        case 1:
          if (r.system == System::Ncfl) return NcflJudgeText(t, prefix, j, 30);
          return Left(prefix + " " + Trim(name) + SchoolPart(t, j), 30);
        case 2:
        case 3: return First(prefix + " " + name, 13);
        default: {
          const std::string a = Left(prefix + " " + Trim(name), 12);
          const std::string b = Left(a + JudgingRecords(t, j, " "), 22);
          return Left(b + (c.geography ? "(G)" : ""), 32);
        }
      }
    }
    case System::Nine: {
      const std::string head = NineMark(t, t.SelectedAff, j) + NineMark(t, t.SelectedNeg, j) + Use(t, j) + " ";
      switch (c.column) {
        case 1: return head + Trim(name) + SchoolPart(t, j);
        case 2: return First(head + name, 13);
        default: return Left(Left(head + Trim(name), 15) + JudgingRecords(t, j, " "), 25);
      }
    }
  }
  return {};
}

std::string SortField(Tournament& t, const Options& o, int j) {
  switch (o.sort) {
    case 0: return R3(t.rng.randomKey());
    case 1: return RightText(Str(Work(t, j, 3) + 100), 3);
    case 2: return RightText(Str(999 - Work(t, j, 3)), 3);
    default: return "   ";
  }
}

SortList& ListOf(Tournament& t, int column) {
  return column == 1 ? t.SortList2 : column == 2 ? t.SortList3 : column == 3 ? t.SortList4 : t.SortList5;
}

}  // namespace

const Rules& RulesOf(System s) {
  switch (s) {
    case System::Pref: return kPref;
    case System::Rating: return kRating;
    case System::Apda: return kApda;
    case System::Ncfl: return kNcfl;
    case System::Nine: return kNine;
  }
  return kPref;
}

bool FilterPasses(const Tournament& t, System s, int filter, int a, int n, int judge) {
  switch (s) {
    case System::Pref: {
      if (filter == 1) return true;
      const Accepts acc = PrefAccepts(filter);
      return Accepted(a, acc.a1, acc.a2) && Accepted(n, acc.n1, acc.n2);
    }
    case System::Rating: {
      static constexpr char kLetters[] = {'\0', 'A', 'B', 'C', 'K'};
      if (filter == 0) return true;
      return filter >= 1 && filter <= 4 && RatingLetter(t.JudgeRating[judge]) == kLetters[filter];
    }
    case System::Apda: return filter == 0 || t.JudgeRating[judge] == filter;
    case System::Ncfl: return true;
    case System::Nine: return NinePasses(filter, a, n);
  }
  return false;
}

bool MateJoins(const Tournament& t, const Rules& r) {
  if (!r.hasFlightMate || t.FlightMateTeam <= 0) return false;
  if (DebateEntered(t, t.CurrentRound, t.FlightMateTeam)) return false;
  return !r.mateOnlyWhenFlighted || IsFlighted(t, t.CurrentDivision);
}

int PanelSlots(const Tournament& t, const Rules& r) {
  if (r.allSlots) return 3;
  return std::clamp<int>(t.PrelimJudges, 1, 3);
}

void SetUpDebate(Tournament& t, const Rules& r) {
  const int round = t.CurrentRound;
  const int aff = t.SelectedAff;
  t.FlightMateTeam = 0;
  t.FlightMateOpponent = 0;
  t.CurrentRoom = IsEntity(aff) ? t.DebateRoom(aff, round) : 0;
  if (r.hasFlightMate && IsEntity(t.CurrentRoom)) {
    for (int i = 1; i <= kMaxEntity; ++i) {
      if (t.TeamDivision[i] == t.CurrentDivision && t.DebateSide(i, round) == 1 && i != aff &&
          t.DebateRoom(i, round) == t.CurrentRoom) {
        t.FlightMateTeam = static_cast<Int>(i);
        t.FlightMateOpponent = static_cast<Int>(OpponentOf(t, i));
        break;
      }
    }
  }
  t.SelectedNeg = static_cast<Int>(OpponentOf(t, aff));
  for (int k = 1; k <= 3; ++k) SelectedJudgeSlot(t, k) = IsEntity(aff) ? t.BallotJudge(aff, round, k) : Int{0};
}

std::string WonLost(const Tournament& t, const Rules& r, int team) {
  WinsLosses total;
  // The APDA screen (every slot) takes the decision of every panel, whatever
  // its size; the others count as their displays and the standings do.
  const int judges = r.allSlots ? 3 : t.PrelimJudges;
  for (int rd = 1; IsEntity(team) && rd <= t.CurrentRound && rd <= kMaxRound; ++rd) {
    const WinsLosses w = RoundRecord(t, team, rd, judges, CodeRule::Always);
    total.wins += w.wins;
    total.losses += w.losses;
  }
  return CStr(total.wins) + "-" + CStr(total.losses);
}

std::string DebateHeader(const Tournament& t, const Rules& r) {
  auto name = [&](int team) { return IsEntity(team) ? Trim(t.TeamName[team]) : std::string(); };
  auto pairing = [&](int a, int n) {
    return WonLost(t, r, a) + " " + name(a) + " vs " + WonLost(t, r, n) + " " + name(n);
  };
  std::string dioceses;
  if (r.diocese) {
    auto code = [&](int team) { return IsEntity(team) ? Diocese(t, t.TeamSchool[team]) : std::string(); };
    dioceses = " " + code(t.SelectedAff) + "-" + code(t.SelectedNeg);
  }
  const int room = t.CurrentRoom >= 0 && t.CurrentRoom <= kMaxEntity ? t.CurrentRoom : 0;
  std::string h = pairing(t.SelectedAff, t.SelectedNeg) + "  --  " + t.RoomName[room] + dioceses;
  if (r.hasFlightMate && t.FlightMateTeam > 0) h += "   " + pairing(t.FlightMateTeam, t.FlightMateOpponent) + dioceses;
  return h;
}

std::string PresentLine(const Tournament& t, const Rules& r, int j, bool setUp) {
  if (!HasName(t, j)) return {};
  const std::string& name = t.JudgeName[j];
  switch (r.system) {
    case System::Pref: {
      std::string line = PresentMark(t, t.SelectedAff, j) + PresentMark(t, t.SelectedNeg, j);
      if (setUp && t.FlightMateTeam > 0)
        line += " " + PresentMark(t, t.FlightMateTeam, j) + PresentMark(t, t.FlightMateOpponent, j);
      line += Use(t, j) + " " + Trim(name);
      const int s = t.JudgeSchool[j];
      if (s > kMaxEntity && s <= 2 * kMaxEntity && !Trim(t.SchoolName[s - kMaxEntity]).empty()) {
        const int region = t.SchoolRegion[s - kMaxEntity];
        line += " (" + (setUp ? Str(region) : CStr(region)) + " " + Trim(t.SchoolName[s - kMaxEntity]) + ")";
      }
      return Left(line, 45);
    }
    case System::Rating:
    case System::Apda: return Left(RatingMark(t, r.system, j) + Use(t, j) + " " + Trim(name) + SchoolPart(t, j), 25);
    case System::Ncfl: return NcflJudgeText(t, RatingMark(t, r.system, j) + Use(t, j), j, 25);
    case System::Nine:
      return NineMark(t, t.SelectedAff, j) + NineMark(t, t.SelectedNeg, j) + Use(t, j) + " " + Trim(name) +
             SchoolPart(t, j);
  }
  return {};
}

Columns BuildCandidates(Tournament& t, const Rules& r, const Options& o) {
  Columns out;
  for (int c = 1; c <= 4; ++c) ListOf(t, c).clear();
  const int round = t.CurrentRound;
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  const bool mate = r.hasFlightMate && t.FlightMateTeam > 0;
  const std::vector<int> room = RoomTeams(t);
  const int slots = PanelSlots(t, r);
  const bool format5 = Col(t.TournLines[8], 4) == '5';
  const bool flightedDivision = IsFlighted(t, t.CurrentDivision);
  const int affRegion = TeamRegion(t, aff), negRegion = TeamRegion(t, neg);
  const int maxJudge = std::min<int>(t.MaxJudge, kMaxEntity);

  std::vector<Candidate> listed;
  for (int j = 1; j <= maxJudge; ++j) {
    if (!HasName(t, j)) continue;
    const int a = Pref(t, aff, j), n = Pref(t, neg, j);
    if (!FilterPasses(t, r.system, o.filter, a, n, j)) continue;
    bool fits = true;
    for (int team : room) {
      if (!IsEntity(team)) continue;
      if (Blocked(t, team, j) || Pref(t, team, j) > r.strikeAbove ||
          placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[team]))
        fits = false;
    }
    if (!fits) continue;
    if (r.diocese) {
      // A diocese conflict needs two codes: a school without one conflicts with none.
      const std::string code = Trim(Diocese(t, t.JudgeSchool[j]));
      bool clash = false;
      for (int team : {aff, neg})
        if (IsEntity(team) && !code.empty() && code == Trim(Diocese(t, t.TeamSchool[team]))) clash = true;
      if (clash) continue;
    }
    if (o.availableOnly && (t.PrelimAvailability(j, round) == 0 || t.DivisionEligibility(j, t.CurrentDivision) == 0))
      continue;
    const int used = Work(t, j, 2), committed = Work(t, j, 1);
    if (used > committed) continue;
    if (r.system == System::Pref && !mate && format5 && o.availableOnly && used >= committed) continue;
    if (t.JudgeStop[j] == 1) continue;
    if (r.system == System::Pref && !mate && o.prior) {
      if (!DistrictAllows(t, *o.prior, j)) continue;
    } else if (HeardBefore(t, room, j, slots)) {
      continue;
    }

    Candidate c;
    c.judge = j;
    c.column = t.JudgeColumn[j] == 2 ? 2 : 1;
    if (r.regionColumn && affRegion != negRegion) {
      const int schoolRegion = SchoolRegionOf(t, t.JudgeSchool[j]);
      std::vector<int> regions{affRegion, negRegion};
      if (mate) {
        regions.push_back(TeamRegion(t, t.FlightMateTeam));
        regions.push_back(TeamRegion(t, t.FlightMateOpponent));
      }
      for (int reg : regions)
        if ((schoolRegion >= 1 && schoolRegion == reg) || (t.JudgeRegion[j] >= 1 && t.JudgeRegion[j] == reg))
          c.column = 3;
    }
    c.geography = c.column == 3;
    int judging = IsPresent(t, j) ? 0 : Work(t, j, 4);
    if (r.slotOneJudging && !flightedDivision) {
      for (int team = 1; team <= kMaxEntity; ++team)
        if (t.TeamDivision[team] == t.CurrentDivision && t.BallotJudge(team, round, 1) == j) {
          judging = 1;
          break;
        }
    }
    if (judging > 0) c.column = 4;

    const std::string tail = (c.geography ? " (G)" : "    ") + R3(j);
    switch (r.key) {
      case KeyKind::SortOption: c.key = SortField(t, o, j) + Spaces(40) + tail; break;
      case KeyKind::Random: c.key = R3(t.rng.randomKey()) + Spaces(40) + tail; break;
      case KeyKind::PrefSum: c.key = " " + R3(a + n + 100) + R3(t.rng.randomKey()) + Spaces(40) + R3(j); break;
    }
    c.red = used == committed;
    c.yellow = IsPresent(t, j);
    if (r.system == System::Pref && !mate && c.column == 4 && !format5 && affRegion != negRegion) {
      const int schoolRegion = SchoolRegionOf(t, t.JudgeSchool[j]);
      c.redBack = schoolRegion == affRegion || schoolRegion == negRegion;
    }
    listed.push_back(std::move(c));
  }
  for (auto& c : listed) out.col[static_cast<std::size_t>(c.column - 1)].push_back(std::move(c));
  for (int k = 0; k < 4; ++k) {
    auto& col = out.col[static_cast<std::size_t>(k)];
    std::stable_sort(col.begin(), col.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
    SortList& list = ListOf(t, k + 1);
    for (auto& c : col) {
      list.add(c.key);
      c.text = LabelText(t, r, c);
    }
  }
  return out;
}

namespace {
// Whether a put replaces the judge of slot 1 rather than filling an empty slot.
bool PutReplaces(const Tournament& t, const Rules& r) {
  return r.slotOneReplace ? t.ModeCode == 1 : PanelSlots(t, r) == 1;
}
}  // namespace

bool PanelTakesJudge(const Tournament& t, const Rules& r) {
  if (PutReplaces(t, r)) return true;
  for (int k = 1; k <= PanelSlots(t, r); ++k)
    if (SelectedJudgeOf(t, k) == 0) return true;
  return false;
}

std::string RefusedRemovalText(const Tournament& t, const Rules& r, int slot) {
  if (slot < 1 || slot > 3 || placement::EnteredSeatOfJudge(t, t.CurrentRound, t.SelectedAff, {slot}) == 0) return {};
  const bool replaces = slot == 1 && (r.slotOneReplace || PanelSlots(t, r) == 1);
  return placement::EnteredSeatText(
      t, t.CurrentRound, t.SelectedAff, slot,
      replaces ? "Choose the judge who heard the debate in his place, and the ballot goes to that judge."
               : "To give the ballot to another judge, change its judge on the \"Enter Ballots\" screen.");
}

bool RemoveJudge(Tournament& t, const Rules& r, int slot) {
  if (slot < 1 || slot > 3) return false;
  // His ballot, once entered, stays with its judge.
  if (!RefusedRemovalText(t, r, slot).empty()) return false;
  const int removed = SelectedJudgeOf(t, slot);
  const bool mate = MateJoins(t, r);
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  SetSlot(t, t.SelectedAff, slot, 0);
  SetSlot(t, t.SelectedNeg, slot, 0);
  if (mate && removed != 0) {
    // The room's other debate took the judge with the put: it loses him too.
    for (int team : {static_cast<int>(t.FlightMateTeam), static_cast<int>(t.FlightMateOpponent)})
      if (IsEntity(team) && t.BallotJudge(team, t.CurrentRound, slot) == removed) SetSlot(t, team, slot, 0);
  }
  SaveTeam(t, t.SelectedAff);
  SaveTeam(t, t.SelectedNeg);
  if (mate) {
    SaveTeam(t, t.FlightMateTeam);
    SaveTeam(t, t.FlightMateOpponent);
  }
  save.commit();
  shown.saved();
  SelectedJudgeSlot(t, slot) = 0;
  RecountJudgeUse(t, r, removed);
  return true;
}

namespace {
// The slot a put writes: slot 1 where it replaces the present judge, else
// the first empty slot of the panel; 0 on a full panel.
int PutSlot(const Tournament& t, const Rules& r) {
  const int slots = PanelSlots(t, r);
  if (PutReplaces(t, r)) return 1;
  for (int k = 1; k <= slots; ++k)
    if (SelectedJudgeOf(t, k) == 0) return k;
  return 0;
}
// The debates a put writes: the shown one and, when it takes part, the room's other.
std::vector<int> PutOnto(const Tournament& t, const Rules& r) {
  std::vector<int> onto{t.SelectedAff};
  if (MateJoins(t, r)) onto.push_back(t.FlightMateTeam);
  return onto;
}
}  // namespace

int MateSeatingTwice(const Tournament& t, const Rules& r, int judge) {
  if (!IsEntity(judge) || IsPresent(t, judge) || !MateJoins(t, r)) return 0;
  const int slot = PutSlot(t, r);
  if (slot == 0) return 0;
  return placement::SitsOnDebate(t, t.CurrentRound, t.FlightMateTeam, judge, slot) ? t.FlightMateTeam : 0;
}

int EnteredSeatInTheWay(const Tournament& t, const Rules& r, int judge) {
  if (!IsEntity(judge) || IsPresent(t, judge)) return 0;
  return placement::EnteredClash(t, t.CurrentRound, judge, PutOnto(t, r));
}

std::string RefusedPutText(const Tournament& t, const Rules& r, int judge) {
  const int round = t.CurrentRound;
  if (const int m = MateSeatingTwice(t, r, judge))
    return placement::SeatedTwiceText(t, judge, placement::DebateNames(t, round, m), "");
  if (const int e = EnteredSeatInTheWay(t, r, judge))
    return placement::EnteredDebateText(t, judge, placement::DebateNames(t, round, e), "");
  return {};
}

void PutJudge(Tournament& t, const Rules& r) {
  const int j = t.CurrentJudge;
  if (!HasName(t, j)) return;
  const int slots = PanelSlots(t, r);
  // A judge already on the debate, in any seat (one beyond the panel's too), is not put on it again;
  // nor on the room's other debate, which the put writes too, in a seat besides the one written.
  if (IsPresent(t, j)) return;
  const bool mate = MateJoins(t, r);
  if (MateSeatingTwice(t, r, j) != 0) return;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  auto write = [&](int k) {
    SetSlot(t, t.SelectedAff, k, j);
    SetSlot(t, t.SelectedNeg, k, j);
    if (mate) {
      SetSlot(t, t.FlightMateTeam, k, j);
      SetSlot(t, t.FlightMateOpponent, k, j);
    }
    SelectedJudgeSlot(t, k) = static_cast<Int>(j);
  };
  int replaced = 0;
  if (PutReplaces(t, r)) {
    // The judge named takes the seat and its ballot, entered or not: the
    // present judge leaves it in the same save.
    if (IsEntity(t.SelectedJudge1)) {
      t.ModeCode = 1;
      replaced = t.SelectedJudge1;
    }
    write(1);
  } else {
    for (int k = 1; k <= slots; ++k)
      if (SelectedJudgeOf(t, k) == 0) {
        write(k);
        break;
      }
  }
  // The flights of a shared room are drawn again only where all four teams
  // are saved, and not once the shown debate has been heard in its flight.
  if (mate && !DebateEntered(t, t.CurrentRound, t.SelectedAff))
    for (int x : ChooseDebateFlights(t)) {
      SaveTeam(t, x);
      SaveTeam(t, OpponentOf(t, x));
    }
  SaveTeam(t, t.SelectedAff);
  SaveTeam(t, t.SelectedNeg);
  if (mate) {
    SaveTeam(t, t.FlightMateTeam);
    SaveTeam(t, t.FlightMateOpponent);
  }
  save.commit();
  shown.saved();
  RecountJudgeUse(t, r, replaced);
  RecountJudgeUse(t, r, j);
}

void ChooseJudge(Tournament& t, const Rules& r, int judge, bool fromAnotherDebate, bool typed) {
  // A judge the put refuses leaves no debate either.
  if (!RefusedPutText(t, r, judge).empty()) return;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  if (!IsPresent(t, judge)) TakeJudgeOff(t, r, judge, typed || !fromAnotherDebate);
  t.CurrentJudge = static_cast<Int>(judge);
  PutJudge(t, r);
  save.commit();
  shown.saved();
}

void TakeJudgeOff(Tournament& t, const Rules& r, int judge, bool typed) {
  if (!IsEntity(judge)) return;
  const int round = t.CurrentRound;
  // He leaves the debates that clash with the ones he goes onto: the shown
  // debate and, when it takes the judge too, its flight mate. A debate in
  // the other flight of a flighted division keeps him.
  const std::vector<int> onto = PutOnto(t, r);
  // A debate whose ballot is entered keeps its judge: the move is refused.
  if (placement::EnteredClash(t, round, judge, onto) != 0) return;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  const std::vector<int> clashing = placement::LeaveClashingSeats(t, round, judge, onto);
  if (clashing.empty()) {
    save.commit();
    shown.saved();
    return;
  }
  t.PendingDebateTeam = static_cast<Int>(clashing.front());
  if (!typed) {
    // The column-4 move takes him out of the rooms he leaves: the other
    // debate of such a room loses him as well.
    const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
    for (int n : clashing) {
      const int room = t.DebateRoom(n, round);
      if (!IsEntity(room)) continue;
      for (int m = 1; m <= maxTeam; ++m) {
        if (m == n || t.DebateSide(m, round) != 1 || t.DebateRoom(m, round) != room) continue;
        if (std::find(onto.begin(), onto.end(), m) != onto.end()) continue;
        // That debate lies in the other flight: where its ballot is entered it keeps him.
        if (DebateEntered(t, round, m)) continue;
        if (!placement::TakeJudgeOffDebate(t, round, m, judge)) continue;
        SaveTeam(t, m);
        SaveTeam(t, OpponentOf(t, m));
      }
    }
  }
  save.commit();
  shown.saved();
  t.WorkTable(judge, 4) = static_cast<Int>(t.WorkTable(judge, 4) - static_cast<int>(clashing.size()));
}

std::vector<int> ChooseDebateFlights(Tournament& t) {
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  if (!IsEntity(aff) || !IsEntity(neg)) return {};
  const int round = t.CurrentRound;
  const int ma = t.FlightMateTeam, mo = t.FlightMateOpponent;
  if (!IsEntity(ma) || !IsEntity(mo)) {
    t.DebateFlight(aff, round) = 1;
    t.DebateFlight(neg, round) = 1;
    return {};
  }
  auto asks = [&](int a, int b, int f) { return t.FlightRequest[a] == f || t.FlightRequest[b] == f; };
  const int key = t.rng.randomKey();
  int f;
  if (key % 2 == 1) f = asks(ma, mo, 2) ? 1 : asks(aff, neg, 1) ? 1 : 2;
  else f = asks(aff, neg, 2) ? 2 : asks(ma, mo, 1) ? 2 : 1;
  // A judge of either debate who hears a third debate elsewhere keeps it in
  // the other flight, and so does the room of that debate: when the draw
  // would put them into one flight, the room's debates take the flights the
  // other way round. When neither way keeps the rest of the round as it is,
  // the whole chain of judges and rooms turns with the room (a debate whose
  // ballot is entered keeps its flight); when no turns keep it apart
  // either, the room keeps its flights where they are apart (a room of the
  // triple flight among them), and takes them as drawn where they are not.
  const auto elsewhere = [&](int x) { return x != aff && x != neg && x != ma && x != mo; };
  const auto keepsApart = [&](int shown) {
    return !placement::ChainFlights(t, round, aff, shown, elsewhere).empty() &&
           !placement::ChainFlights(t, round, ma, 3 - shown, elsewhere).empty();
  };
  std::vector<int> turned;
  if (!keepsApart(f) && keepsApart(3 - f)) {
    f = 3 - f;
  } else if (!keepsApart(f)) {
    const auto entered = [&](int x) { return DebateEntered(t, round, x); };
    std::vector<std::pair<int, int>> chain;
    for (int g : {f, 3 - f}) {
      chain = placement::ChainFlights(t, round, aff, g, entered);
      if (chain.empty()) continue;
      f = g;
      break;
    }
    const bool mateTurns =
        std::any_of(chain.begin(), chain.end(), [&](const auto& x) { return x.first == ma && x.second == 3 - f; });
    // Apart as the room rules see a room (FlightFreeInRoom): in flights of
    // their own, as A and B, or A and C in a room of the triple flight.
    const bool apart =
        placement::FlightFreeInRoom({placement::RoomFlightOf(t, round, ma)}, placement::RoomFlightOf(t, round, aff));
    if (!mateTurns && apart) return {};
    if (mateTurns)
      for (const auto& [x, g] : chain)
        if (x != aff && x != ma && t.DebateFlight(x, round) != g) {
          placement::SetDebateFlight(t, round, x, g);
          turned.push_back(x);
        }
  }
  t.DebateFlight(aff, round) = static_cast<Int>(f);
  t.DebateFlight(neg, round) = static_cast<Int>(f);
  t.DebateFlight(ma, round) = static_cast<Int>(3 - f);
  t.DebateFlight(mo, round) = static_cast<Int>(3 - f);
  return turned;
}

void RecountJudgeUse(Tournament& t, const Rules& r, int judge) {
  if (!IsEntity(judge)) return;
  const int slots = PanelSlots(t, r);
  int count = 0;
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  for (int i = 1; i <= maxTeam; ++i) {
    if (t.DebateSide(i, t.CurrentRound) != 1) continue;
    for (int s = 1; s <= slots; ++s)
      if (t.BallotJudge(i, t.CurrentRound, s) == judge) ++count;
  }
  t.WorkTable(judge, 4) = static_cast<Int>(count);
  t.WorkTable(judge, 7) = t.SelectedAff;
}

bool TypedJudgeFits(const Tournament& t, const Rules& r, int j, const std::vector<Int>* prior) {
  if (!HasName(t, j) || t.JudgeStop[j] == 1) return false;
  const std::vector<int> room = RoomTeams(t);
  for (int team : room) {
    if (!IsEntity(team)) continue;
    if (Blocked(t, team, j) || Pref(t, team, j) > r.strikeAbove ||
        placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[team]))
      return false;
  }
  if (prior) return DistrictAllows(t, *prior, j);
  return !HeardBefore(t, room, j, PanelSlots(t, r));
}

std::vector<Int> PriorHearings(const Tournament& t) {
  std::vector<Int> prior(static_cast<std::size_t>(kEnt) * kEnt, 0);
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  for (int i = 1; i <= maxTeam; ++i)
    for (int rd = 1; rd < t.CurrentRound && rd <= kMaxRound; ++rd)
      for (int s = 1; s <= 3; ++s) {
        const int j = t.BallotJudge(i, rd, s);
        if (IsEntity(j)) ++prior[static_cast<std::size_t>(i + j * kEnt)];
      }
  return prior;
}

void MarkJudgeTeams(Tournament& t) {
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  for (int i = 1; i <= maxTeam; ++i)
    for (int s = 1; s <= 3; ++s) {
      const int j = t.BallotJudge(i, t.CurrentRound, s);
      if (j >= 0 && j <= kMaxEntity) t.WorkTable(j, 7) = static_cast<Int>(i);
    }
}

std::string DisplayOfCaller(int callerCode) {
  switch (callerCode) {
    case kCallerDisplay: return "frm5Display";
    case kCallerDisplay1: return "frm5Display1";
    case kCallerDisplay2: return "frm5Display2";
    case kCallerDisplay3: return "frm5Display3";
    case kCallerDisplay9: return "frm5Display9";
    default: return "";
  }
}

}  // namespace kalv::judgechange
