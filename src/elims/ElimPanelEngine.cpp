/*
 * Computes and fills the judging panels of one elimination level for the current division, working
 * on tables that live in Tournament. BuildElimJudgeStack comes first: it rates the available
 * judges against the level's debates, leaving a fit class in ElimJudgeColumn, marks in
 * ElimJudgeConflict and a sorted stack of judges in SortList1. The placing routines, by hand or
 * automatic, then read those tables and write ElimJudge, and RecountElimSeats brings the seat
 * counts and the double-flight setting back in line with the seats. Room assignment runs beside
 * this and treats a room as shared by at most two debates of the level, one per flight. The tables
 * are not refreshed by placing a judge, so a change of level, division or ratings needs a new
 * stack.
 */
#include "elims/ElimPanelEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "elims/ElimBracket.h"
#include "placement/PlacementCommon.h"
#include "placement/ShortDebates.h"

namespace kalv {

namespace {

// These two kinds are classified by ElimClassifySides, the others by ElimClassifyMarks, and the
// same mark number means different things in the two schemes. Code that reads marks has to know
// which kind filled them.
bool ElimPanelIsSideMarks(ElimPanelKind kind) { return kind == ElimPanelKind::RestJP || kind == ElimPanelKind::DoubJP; }
bool ElimPanelIsTriple(ElimPanelKind kind) { return kind == ElimPanelKind::Trip || kind == ElimPanelKind::TripMP; }

int ElimTeamOf(const Tournament& t, int level, int k, int side) {
  return t.ElimTeam(level, t.CurrentDivision, k, side);
}
bool ElimTeamOk(int team) { return team >= 1 && team <= kMaxEntity; }
// An absent or out-of-range team yields school 0, so two empty sides compare as equal schools. The
// tests for different schools below rely on this to leave out debates without teams.
int ElimSchoolOf(const Tournament& t, int team) { return ElimTeamOk(team) ? t.TeamSchool[team] : 0; }
std::int16_t& ElimMark(Tournament& t, int judge, int k, int kind) { return t.ElimJudgeConflict(judge, k, kind); }
bool ElimHasMark(const Tournament& t, int judge, int k, int kind) { return t.ElimJudgeConflict(judge, k, kind) != 0; }
// For the circle/strike kinds mark 0 is a region clash, 1 an earlier prelim meeting or an
// ineligible judge, and 2 a meeting in the quads or in another elimination level. For the side
// kinds marks 1 and 2 are the regions of the two teams.
bool ElimNoMark012(const Tournament& t, int j, int k) {
  return !ElimHasMark(t, j, k, 0) && !ElimHasMark(t, j, k, 1) && !ElimHasMark(t, j, k, 2);
}

// Pref class of the two ratings: 1 both circle, 2 both neutral, 3 circle
// neutral, 4 neutral circle, 0 any other pair.
int ElimPairClass(int r1, int r2) {
  // A rating of 0 or of 3 and above on either side falls through to 0. For example ratings 1 and 3
  // give 0, although the first team circled the judge.
  if (r1 == 1 && r2 == 1) return 1;
  if (r1 == 2 && r2 == 2) return 2;
  if (r1 == 1 && r2 == 2) return 3;
  if (r1 == 2 && r2 == 1) return 4;
  return 0;
}
// The preference bands of the triple-octafinal alternative screen.
int ElimBandClass(int r1, int r2) {
  if (r1 <= 2) return r2 <= 2 ? 1 : 0;
  if (r1 <= 4) return r2 <= 4 ? 2 : 0;
  if (r1 == 5) return r2 <= 5 ? 3 : 0;
  return 0;
}

// What the classification needs besides the tables: the quads judges and,
// per team and judge, where they met in the other elimination levels.
struct ElimHistory {
  bool quads = false;
  // Slots 1 to 3 are used and slot 0 stays empty, so team 7 with slot 2 sits at index 30.
  std::vector<std::int16_t> quadsJudge;  // [team * 4 + slot]
  std::vector<int> firstElim;            // [team * 401 + judge]: order of the first debate, or kNone
  // Larger than any debate order that can be counted here, so std::min replaces it at the first
  // meeting and a team that has not met the judge loses every comparison with one that has.
  static constexpr int kNone = 1 << 30;

  bool isQuadsJudge(int team, int judge) const {
    if (!quads || !ElimTeamOk(team)) return false;
    for (int s = 1; s <= 3; ++s)
      if (quadsJudge[static_cast<std::size_t>(team * 4 + s)] == judge) return true;
    return false;
  }
  int elimOrder(int team, int judge) const {
    return ElimTeamOk(team) ? firstElim[static_cast<std::size_t>(team * kEnt + judge)] : kNone;
  }
};

// Collects once, before the judges are classified, what would otherwise be searched again for each
// judge and debate. Both tables are indexed by team, so a later lookup is a plain array read.
ElimHistory ElimReadHistory(const Tournament& t) {
  ElimHistory h;
  const int div = t.CurrentDivision;
  // Ten columns belong to each division and the ninth is the quads flag; for division 2 that is
  // column 19.
  h.quads = Col(t.TournLines[10], (div - 1) * 10 + 9) == 'Q';
  h.quadsJudge.assign(static_cast<std::size_t>(kEnt * 4), 0);
  if (h.quads) {
    for (int p = 1; p <= 64; ++p) {
      // Position p meets position 129 - p: 1 meets 128, and 64 meets 65. With quads on, column 9
      // of Opponent holds their teams, which is why ElimPrelimSide then stops at round 8.
      int a = t.Opponent(p, 9), b = t.Opponent(129 - p, 9);
      if (a > 0 && b > 0 && ElimTeamOk(a) && ElimTeamOk(b))
        for (int s = 1; s <= 3; ++s) {
          h.quadsJudge[static_cast<std::size_t>(a * 4 + s)] = static_cast<std::int16_t>(QuadsSeatJudge(t, p, s));
          h.quadsJudge[static_cast<std::size_t>(b * 4 + s)] = static_cast<std::int16_t>(QuadsSeatJudge(t, p, s));
        }
    }
  }
  // The other levels, in level and debate order: the first debate in which
  // a team met a judge.
  h.firstElim.assign(static_cast<std::size_t>(kEnt * kEnt), ElimHistory::kNone);
  // A running number over levels and debates. Only its relative size matters, and since level 1 is
  // the last one played, a lower number means a lower level and not an earlier meeting in time.
  int order = 0;
  for (int level = 1; level <= kMaxElimLevel; ++level) {
    // The current level is left out because its seats are what is being filled. Otherwise a judge
    // already seated here would be marked as having met the very teams of his own debate.
    if (level == t.CurrentElimRound) continue;
    for (int d = 1; d <= kMaxElimDebate; ++d, ++order) {
      for (int side = 1; side <= 2; ++side) {
        int team = t.ElimTeam(level, div, d, side);
        if (!ElimTeamOk(team)) continue;
        for (int s = 1; s <= kMaxElimSeat; ++s) {
          int j = t.ElimJudge(level, div, d, s);
          if (j < 1 || j > kMaxEntity) continue;
          int& slot = h.firstElim[static_cast<std::size_t>(team * kEnt + j)];
          slot = std::min(slot, order);
        }
      }
    }
  }
  return h;
}

// Prelim history of a judge with the two teams: the side of the last
// ballot found (0 none), rounds 1-8 and 9 unless quads, slots in order,
// the side-1 team before the side-2 team.
int ElimPrelimSide(const Tournament& t, const ElimHistory& h, int judge, int t1, int t2) {
  // Later finds overwrite earlier ones, so the result tells the last side and not whether both
  // were heard. A judge who heard t1 in round 3 and t2 in round 5 gives 2.
  int side = 0;
  int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  int lastRound = h.quads ? 8 : 9;
  for (int r = 1; r <= lastRound; ++r)
    for (int s = 1; s <= slots; ++s) {
      if (t.BallotJudge(t1, r, s) == judge) side = 1;
      if (t.BallotJudge(t2, r, s) == judge) side = 2;
    }
  return side;
}

// Classification of the circle/strike, double and triple screens.
void ElimClassifyMarks(Tournament& t, const ElimHistory& h, ElimPanelKind kind, bool pref, int j, int k, int t1,
                       int t2) {
  // Three separate findings: eligible decides whether there is a class at all, fresh means no
  // earlier meeting, regionClear means no tie to just one side's region. The marks are written
  // between the tests, so the order of the steps below decides what each mark covers.
  bool eligible = true, fresh = true, regionClear = true;
  for (int team : {t1, t2}) {
    int elim = t.TeamJudgeElimPref(team, j);
    // An elimination rating replaces the prelim one, so a judge with elimination rating 2 stays
    // eligible even when his prelim rating is 6. The prelim limit of 5 applies where the
    // elimination rating is 0. One failing team is enough to rule the judge out for the debate.
    if (t.TeamJudgeBlock(team, j) > 0 || elim > 3 || (elim == 0 && t.TeamJudgePref(team, j) > 5) ||
        (IsSchoolNumber(t.TeamSchool[team]) && t.TeamSchool[team] == t.JudgeSchool[j]))
      eligible = fresh = regionClear = false;
  }
  int r1 = TeamRegion(t, t1), r2 = TeamRegion(t, t2);
  // A judge from a region shared by both teams favours neither, so the clash counts only when the
  // regions differ and the first team has one.
  if (r1 >= 1 && r1 != r2 && (t.JudgeRegion[j] == r1 || t.JudgeRegion[j] == r2)) regionClear = false;
  if (ElimPrelimSide(t, h, j, t1, t2) != 0) fresh = false;
  // Written before the quads and elimination tests clear fresh as well, so that mark 1 does not
  // stand for those meetings; they have mark 2. The looser automatic passes forgive mark 1 but not
  // mark 2.
  if (!fresh) ElimMark(t, j, k, 1) = 1;
  if (h.isQuadsJudge(t1, j) || h.isQuadsJudge(t2, j)) {
    ElimMark(t, j, k, 2) = 1;
    fresh = false;
  }
  if (h.elimOrder(t1, j) != ElimHistory::kNone || h.elimOrder(t2, j) != ElimHistory::kNone) {
    ElimMark(t, j, k, 2) = 1;
    fresh = false;
  }
  // An ineligible judge leaves with class 0 from the fill in BuildElimJudgeStack, while the marks
  // already set remain. Placing by hand on these screens refuses class 0.
  if (!eligible) return;
  if (!regionClear) ElimMark(t, j, k, 0) = 1;
  int cls;
  if (pref) {
    int a = ElimTeamRating(t, t1, j), b = ElimTeamRating(t, t2, j);
    cls = kind == ElimPanelKind::TripMP ? ElimBandClass(a, b) : ElimPairClass(a, b);
  } else {
    // Without preferences the class comes from the two findings: 1 fresh and clear, 2 met before
    // but clear, 3 fresh with a region clash, 4 both troubles. A judge who heard one team in round
    // 4 and has no region tie gets 2.
    cls = fresh ? (regionClear ? 1 : 3) : (regionClear ? 2 : 4);
  }
  t.ElimJudgeColumn(j, k) = static_cast<std::int16_t>(cls);
}

// Classification of the 1-6 screens: marks by side, no strike test.
void ElimClassifySides(Tournament& t, const ElimHistory& h, int j, int k, int t1, int t2) {
  // Blocks are not looked at here. The screens of this kind catch them later, through
  // ElimSchoolBlockOk for automatic panels and the "X" of ElimRatingText for placing by hand.
  bool ownSchool = false;
  for (int team : {t1, t2})
    if (IsSchoolNumber(t.TeamSchool[team]) && t.TeamSchool[team] == t.JudgeSchool[j]) ownSchool = true;
  int r1 = TeamRegion(t, t1), r2 = TeamRegion(t, t2);
  int prelim = ElimPrelimSide(t, h, j, t1, t2);
  if (prelim == 1) ElimMark(t, j, k, 3) = 1;
  if (prelim == 2) ElimMark(t, j, k, 4) = 1;
  if (h.isQuadsJudge(t1, j)) ElimMark(t, j, k, 5) = 1;
  if (h.isQuadsJudge(t2, j)) ElimMark(t, j, k, 6) = 1;
  int o1 = h.elimOrder(t1, j), o2 = h.elimOrder(t2, j);
  // One mark is set even if both teams met the judge, for the side with the lower order; a tie,
  // which means one shared debate, goes to side 2. With o1 at 12 and o2 at kNone the mark is 5.
  if (o1 != ElimHistory::kNone || o2 != ElimHistory::kNone) ElimMark(t, j, k, o2 <= o1 ? 6 : 5) = 1;
  // A judge of either team's school keeps his history marks but gets no region marks and stays at
  // class 0.
  if (ownSchool) return;
  if (r1 >= 1 && r1 != r2) {
    if (t.JudgeRegion[j] == r1) ElimMark(t, j, k, 1) = 1;
    if (t.JudgeRegion[j] == r2) ElimMark(t, j, k, 2) = 1;
  }
  t.ElimJudgeColumn(j, k) =
      static_cast<std::int16_t>(ElimPairClass(ElimTeamRating(t, t1, j), ElimTeamRating(t, t2, j)));
}

std::string ElimLast3(int v) {
  std::string s = CStr(v);
  return s.size() > 3 ? s.substr(s.size() - 3) : s;
}

// Builds the text by which SortList1 is sorted. The judge number in three places ends every key,
// and ElimStackJudge reads it back from there, so anything added must go in front of it.
std::string ElimStackKey(Tournament& t, ElimPanelKind kind, bool pref, int j, int circles) {
  const std::string jj = R3(j);
  const bool randomTie = kind == ElimPanelKind::Rest || ElimPanelIsSideMarks(kind);
  if (t.ElimJudgeOrder == 1 || t.ElimJudgeOrder == 2) {
    if (pref) {
      // Three characters keep text order equal to number order. In order 1, 12 circles give "987"
      // and 5 give "994", so the most circled judges come first; in order 2 they give "112" and
      // "105", so the least circled do.
      std::string prefix = t.ElimJudgeOrder == 1 ? ElimLast3(999 - circles) : ElimLast3(circles + 100);
      return prefix + (randomTie ? CStr(t.rng.randomKey()) : std::string()) + jj;
    }
    int r = t.JudgeRating[j];
    // The letters put ratings in the order 1, 10, 2, 3, then the rest, with 10 ranking between 1
    // and 2. The other branch uses letters that give exactly the reverse order.
    if (t.ElimJudgeOrder == 1)
      return std::string(r == 1 ? "A" : r == 10 ? "B" : r == 2 ? "C" : r == 3 ? "D" : "Z") + jj;
    return std::string(r == 1 ? "Z" : r == 10 ? "X" : r == 2 ? "W" : r == 3 ? "B" : "A") + jj;
  }
  return CStr(t.rng.randomKey()) + jj;
}

int ElimEmptySeat(const Tournament& t, int k, int seats) {
  for (int s = 1; s <= seats; ++s)
    if (t.ElimJudge(t.CurrentElimRound, t.CurrentDivision, k, s) == 0) return s;
  return 0;
}

bool ElimOnPanel(const Tournament& t, int j, int k, int seats) {
  for (int s = 1; s <= seats; ++s)
    if (t.ElimJudge(t.CurrentElimRound, t.CurrentDivision, k, s) == j) return true;
  return false;
}

// Both teams present and of different schools.
bool ElimDebateStaffable(const Tournament& t, int k) {
  // The school test also drops two teams whose school entry is equal because neither has one.
  int t1 = ElimTeamOf(t, t.CurrentElimRound, k, 1), t2 = ElimTeamOf(t, t.CurrentElimRound, k, 2);
  return t1 > 0 && t2 > 0 && ElimSchoolOf(t, t1) != ElimSchoolOf(t, t2);
}

// The school and block test of the 1-6 screens' automatic panels.
bool ElimSchoolBlockOk(const Tournament& t, int j, int k) {
  // Needed because the classes of the side screens take no account of blocks. A side without a
  // valid team is skipped and so raises no objection.
  for (int side = 1; side <= 2; ++side) {
    int team = ElimTeamOf(t, t.CurrentElimRound, k, side);
    if (!ElimTeamOk(team)) continue;
    if (IsSchoolNumber(t.TeamSchool[team]) && t.TeamSchool[team] == t.JudgeSchool[j]) return false;
    if (t.TeamJudgeBlock(team, j) > 0) return false;
  }
  return true;
}

// The single-flight pass tests.
bool ElimPassTest(const Tournament& t, ElimPanelKind kind, bool pref, int pass, int j, int k) {
  // Pass 1 accepts perfect fits without marks. Pass 2 loosens this: with preferences it forgives
  // marks 0 and 1, without them triples take the fresh judges with a region clash (class 3), and
  // doubles take any class without mark 2. Pass 3 lets the TripMP screen fall back on its second
  // preference band.
  int col = t.ElimJudgeColumn(j, k);
  if (ElimPanelIsSideMarks(kind) && !ElimSchoolBlockOk(t, j, k)) return false;
  switch (pass) {
    case 1: return col == 1 && ElimNoMark012(t, j, k);
    case 2:
      if (pref) return col == 1 && !ElimHasMark(t, j, k, 2);
      if (ElimPanelIsTriple(kind)) return col == 3;
      return col >= 1 && !ElimHasMark(t, j, k, 2);
    case 3: return kind == ElimPanelKind::TripMP && pref && col == 2 && !ElimHasMark(t, j, k, 2);
    default: return false;
  }
}

// The double-flight test of a judge for the pair of debates a and b.
bool ElimPairTest(const Tournament& t, ElimPanelKind kind, bool pref, bool same, bool ratingsVariant, int j, int a,
                  int b) {
  // Called with a and b equal when just one debate of a pair is open; both halves of each test
  // then look at the same debate.
  int ca = t.ElimJudgeColumn(j, a), cb = t.ElimJudgeColumn(j, b);
  if (pref) {
    if (ca != 1 || cb != 1) return false;
    if (!same) return ElimNoMark012(t, j, a) && ElimNoMark012(t, j, b);
    if (ElimPanelIsTriple(kind)) return !ElimHasMark(t, j, a, 2) && !ElimHasMark(t, j, b, 2);
    return true;
  }
  if (ratingsVariant && t.JudgeRating[j] != 1) return false;
  if (same || kind == ElimPanelKind::TripMP) return ca == 1 && cb == 1;
  return (ca == 1 || ca == 3) && (cb == 1 || cb == 3);
}

// Rooms that another division holds in the same time block.
std::vector<bool> ElimRoomsHeldElsewhere(const Tournament& t, int block) {
  std::vector<bool> held(kEnt, false);
  for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
    if (d == t.CurrentDivision) continue;
    // A division with nothing in this block yields level 0, and the loop relies on ElimDebateCount
    // giving no debates for it.
    int lvl = ElimLevelInBlock(t, d, block);
    for (int k = 1; k <= ElimDebateCount(lvl); ++k) {
      int r = t.ElimRoom(lvl, d, k);
      if (r >= 1 && r <= kMaxEntity) held[static_cast<std::size_t>(r)] = true;
    }
  }
  return held;
}

bool ElimRoomUsable(const Tournament& t, int r, int block) {
  return !Trim(t.RoomName[r]).empty() && t.RoomElimAvailability(r, block) == 1 &&
         t.RoomDivisions(r, t.CurrentDivision) == 1;
}

}  // namespace

// Finds the time block in which a division plays a level, from six schedule columns per division;
// division 2, block 3 is column 9. A level that is not scheduled is reported as block 1, so the
// result alone does not prove it has a place in the schedule. If a letter stands in several
// columns, the last one wins.
int ElimBlockOfLevel(const Tournament& t, int division, int level) {
  char letter = ElimLetterOfLevel(level);
  int block = 1;
  if (letter == ' ' || division < 1 || division > kMaxDivision) return block;
  for (int b = 1; b <= kMaxBlock; ++b)
    if (Col(t.TournLines[14], (division - 1) * 6 + b) == letter) block = b;
  return block;
}

// The inverse lookup, with the difference that here an empty or unknown column gives 0 and not a
// default.
int ElimLevelInBlock(const Tournament& t, int division, int block) {
  if (division < 1 || division > kMaxDivision || block < 1 || block > kMaxBlock) return 0;
  char c = Col(t.TournLines[14], (division - 1) * 6 + block);
  for (int level = 1; level <= kMaxElimLevel; ++level)
    if (ElimLetterOfLevel(level) == c) return level;
  return 0;
}

// Spreads the few debates of the late levels over the page: semifinals on rows 1 and 5,
// quarterfinals on 1, 2, 5 and 6. The range check comes before the arrays are indexed and returns
// 0 for a debate the level does not have.
int ElimPageRow(int level, int k) {
  static constexpr int kSemis[] = {0, 1, 5};
  static constexpr int kQuarters[] = {0, 1, 2, 5, 6};
  if (k < 1 || k > ElimDebateCount(level)) return 0;
  switch (level) {
    case 1: return 1;
    case 2: return kSemis[k];
    case 3: return kQuarters[k];
    default: return k;
  }
}

// Searches ElimPageRow instead of keeping a second table, so the two cannot disagree. A gap, such
// as row 3 of the quarterfinals, gives 0.
int ElimDebateOfRow(int level, int r) {
  for (int k = 1; k <= ElimDebateCount(level); ++k)
    if (ElimPageRow(level, k) == r) return k;
  return 0;
}

char ElimJudgeSystem(const Tournament& t, int division) { return Col(t.TournLines[15], division); }

int ElimSeatsOfKind(ElimPanelKind kind) {
  switch (kind) {
    case ElimPanelKind::Doub:
    case ElimPanelKind::DoubJP: return 5;
    case ElimPanelKind::Trip:
    case ElimPanelKind::TripMP: return 3;
    default: return kMaxElimSeat;
  }
}

// Decides whether fit classes come from ratings or from freshness and region. The same class
// number means something else in each case, so classification, stack order and automatic panels
// must all ask here.
bool ElimUsesPrefClasses(const Tournament& t, ElimPanelKind kind) {
  if (ElimPanelIsSideMarks(kind)) return true;
  if (kind == ElimPanelKind::Doub) return false;
  return ElimJudgeSystem(t, t.CurrentDivision) == '2';
}

// The elimination rating wins when it is set, otherwise the prelim rating counts. Numbers out of
// range give 0, the same as a judge without any rating.
int ElimTeamRating(const Tournament& t, int team, int judge) {
  if (!ElimTeamOk(team) || judge < 1 || judge > kMaxEntity) return 0;
  int elim = t.TeamJudgeElimPref(team, judge);
  return elim > 0 ? elim : t.TeamJudgePref(team, judge);
}

// PlaceElimStackJudge compares this text with "X" and "6", so a change of wording here changes who
// can be placed.
std::string ElimRatingText(const Tournament& t, int team, int judge) {
  if (ElimTeamOk(team) && judge >= 1 && judge <= kMaxEntity) {
    if (t.TeamJudgeBlock(team, judge) > 0) return "X";
    if (IsSchoolNumber(t.TeamSchool[team]) && t.TeamSchool[team] == t.JudgeSchool[judge]) return "X";
  }
  return CStr(ElimTeamRating(t, team, judge));
}

int ElimStackJudge(const Tournament& t, int i) {
  if (i < 1 || i > t.SortList1.count) return 0;
  int j = t.SortList1.itemNumber(i);
  return j >= 1 && j <= kMaxEntity ? j : 0;
}

// Rebuilds everything the screen's placing routines read. It also fills rooms still missing in the
// level. Judges already seated in this level stay in the stack; those seated by another division
// in the same block do not.
void BuildElimJudgeStack(Tournament& t, ElimPanelKind kind) {
  const int div = t.CurrentDivision, level = t.CurrentElimRound, n = ElimDebateCount(level);
  const ElimHistory h = ElimReadHistory(t);
  // The classifiers set marks and classes but do not clear them, so leftovers from another level
  // or kind would survive without these fills.
  t.ElimJudgeConflict.fill(0);
  t.ElimJudgeColumn.fill(0);
  t.WorkTable.fill(0);
  t.SortList6.clear();
  const int block = ElimBlockOfLevel(t, div, level);
  t.SortList2.clear();
  AssignElimRooms(t);

  // Judges another division seats in the same block.
  std::vector<bool> busy(kEnt, false);
  for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
    if (d == div) continue;
    int lvl = ElimLevelInBlock(t, d, block);
    for (int k = 1; k <= ElimDebateCount(lvl); ++k)
      for (int s = 1; s <= kMaxElimSeat; ++s) {
        int j = t.ElimJudge(lvl, d, k, s);
        if (j >= 1 && j <= kMaxEntity) busy[static_cast<std::size_t>(j)] = true;
      }
  }

  const bool pref = ElimUsesPrefClasses(t, kind);
  t.SortList1.clear();
  if (div < 1 || div > kMaxDivision) {
    t.SelectedIndex = 1;
    return;
  }
  for (int j = 1; j <= kMaxEntity; ++j) {
    // Each flag must hold exactly its expected value, so an unset entry leaves the judge out. The
    // judge must be named, available in this block, not stopped, allowed in this division and not
    // busy elsewhere at the time.
    if (Trim(t.JudgeName[j]).empty() || t.ElimAvailability(j, block) != 1 || t.JudgeStop[j] != 0 ||
        t.DivisionEligibility(j, div) != 1 || busy[static_cast<std::size_t>(j)])
      continue;
    t.WorkTable(j, 0) = 1;
    // Circles are counted over every valid team of the level, even one still without an opponent,
    // while the classes below need both teams.
    int circles = 0;
    for (int k = 1; k <= n; ++k) {
      int t1 = ElimTeamOf(t, level, k, 1), t2 = ElimTeamOf(t, level, k, 2);
      if (ElimTeamOk(t1) && ElimTeamRating(t, t1, j) == 1) ++circles;
      if (ElimTeamOk(t2) && ElimTeamRating(t, t2, j) == 1) ++circles;
      if (!ElimTeamOk(t1) || !ElimTeamOk(t2)) continue;
      if (ElimPanelIsSideMarks(kind)) ElimClassifySides(t, h, j, k, t1, t2);
      else ElimClassifyMarks(t, h, kind, pref, j, k, t1, t2);
    }
    // Indexed by judge number and not by stack position, so the count stays with its judge however
    // SortList1 is sorted.
    t.SortList6[j] = CStr(circles);
    t.SortList1.add(ElimStackKey(t, kind, pref, j, circles));
  }
  t.SortList1.sortAscending();
  t.SelectedIndex = 1;
}

// Counts afresh from the seats, which makes them the one source of truth after any change. A judge
// found in two debates, say 2 and 7, proves the level is double-flighted and switches
// ElimDoubleFlight to 1; nothing here switches it back to 0.
bool RecountElimSeats(Tournament& t) {
  for (int j = 1; j <= kMaxEntity; ++j) ElimSeatsHeld(t, j) = 0;
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  if (div < 1 || div > kMaxDivision) return false;
  bool twice = false;
  for (int k = 1; k <= ElimDebateCount(level); ++k)
    for (int s = 1; s <= kMaxElimSeat; ++s) {
      int j = t.ElimJudge(level, div, k, s);
      if (j >= 1 && j <= kMaxEntity && ++ElimSeatsHeld(t, j) > 1) twice = true;
    }
  if (twice) t.ElimDoubleFlight = 1;
  return twice;
}

int SettleElimStack(Tournament& t) {
  const int count = t.SortList1.count;
  if (t.SelectedIndex > count || t.SelectedIndex < 1) t.SelectedIndex = 1;
  // ElimDoubleFlight serves as the number of seats a judge may already hold. At 0 only unseated
  // judges are offered; at 1 a judge with one seat is still offered for a second.
  auto usable = [&](int i) {
    int j = ElimStackJudge(t, i);
    return j > 0 && ElimSeatsHeld(t, j) <= t.ElimDoubleFlight;
  };
  if (t.StepDirection == 2) {
    for (int i = t.SelectedIndex; i >= 1; --i)
      if (usable(i)) {
        t.SelectedIndex = static_cast<Int>(i);
        return ElimStackJudge(t, i);
      }
    // When stepping back finds nobody, the index is parked past the end, and the next call brings
    // it back to 1. Stepping forward without success leaves the index where it was. Both return 0.
    t.SelectedIndex = static_cast<Int>(count + 1);
    return 0;
  }
  for (int i = t.SelectedIndex; i <= count; ++i)
    if (usable(i)) {
      t.SelectedIndex = static_cast<Int>(i);
      return ElimStackJudge(t, i);
    }
  return 0;
}

int ElimUnusedCount(const Tournament& t) {
  int n = 0;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    int j = ElimStackJudge(t, i);
    if (j > 0 && ElimIsCandidate(t, j) && t.WorkTable(j, 1) <= t.ElimDoubleFlight) ++n;
  }
  return n;
}

// If the judge is not in the stack, the selection stays as it was.
void PositionElimStackAt(Tournament& t, int judge) {
  for (int i = 1; i <= t.SortList1.count; ++i)
    if (ElimStackJudge(t, i) == judge) {
      t.SelectedIndex = static_cast<Int>(i);
      return;
    }
}

// Repeated calls with the same text walk through the matches: a hit at judge 40 makes the next
// search start at 41. A miss returns 0 and resets the start to 1, so the following call begins
// from the top. Case is ignored and the text may stand anywhere in the name; an empty text matches
// any named judge.
int FindElimJudgeByName(Tournament& t, const std::string& text) {
  const std::string wanted = UCase(Trim(text));
  int from = std::clamp<int>(t.RangeStart, 1, kMaxEntity);
  for (int j = from; j <= kMaxEntity; ++j) {
    const std::string name = Trim(t.JudgeName[j]);
    if (!name.empty() && UCase(name).find(wanted) != std::string::npos) {
      t.ListCursor = static_cast<Int>(j);
      t.RangeStart = static_cast<Int>(j == kMaxEntity ? 1 : j + 1);
      return j;
    }
  }
  t.RangeStart = 1;
  return 0;
}

// Puts the selected judge into the first empty seat of debate k. Every refusal comes before the
// first write, so a false result leaves the panel unchanged.
bool PlaceElimStackJudge(Tournament& t, ElimPanelKind kind, int k) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  if (k < 1 || k > ElimDebateCount(level) || div < 1 || div > kMaxDivision) return false;
  if (t.SelectedIndex < 1 || t.SelectedIndex > t.SortList1.count) return false;
  const int j = ElimStackJudge(t, t.SelectedIndex);
  const int seats = ElimSeatsOfKind(kind);
  if (j == 0 || !ElimIsCandidate(t, j) || ElimSeatsHeld(t, j) > t.ElimDoubleFlight) return false;
  // The side screens go by each team's rating and not by class, so a judge rated 1 and 3, whose
  // class is 0, can still be placed here by hand.
  if (ElimPanelIsSideMarks(kind)) {
    for (int side = 1; side <= 2; ++side) {
      std::string shown = ElimRatingText(t, ElimTeamOf(t, level, k, side), j);
      if (shown == "X" || shown == "6") return false;
    }
  } else if (t.ElimJudgeColumn(j, k) < 1) {
    return false;
  }
  // Looks through all seats, also those beyond the ones this kind uses, so a judge cannot end up
  // twice in one debate.
  if (ElimOnPanel(t, j, k, kMaxElimSeat)) return false;
  const int s = ElimEmptySeat(t, k, seats);
  if (s == 0) return false;
  t.ElimJudge(level, div, k, s) = static_cast<Int>(j);
  RecountElimSeats(t);
  // The selection moves on once the judge has no seat left to take. In single flight that is after
  // the first placement, in double flight after the second, so he stays selected for his other
  // debate.
  if (ElimSeatsHeld(t, j) > t.ElimDoubleFlight) ++t.SelectedIndex;
  return true;
}

// An empty text means the removal may go ahead, and also covers a seat outside the panel or
// without a judge. RemoveElimSeatJudge uses it as its own test, so the message and the refusal
// agree.
std::string ElimRemovalRefusedText(const Tournament& t, ElimPanelKind kind, int k, int s) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  if (k < 1 || k > ElimDebateCount(level) || s < 1 || s > ElimSeatsOfKind(kind) || div < 1 || div > kMaxDivision)
    return {};
  const int judge = t.ElimJudge(level, div, k, s);
  if (!IsEntity(judge) || t.ElimVote(level, div, k, s) == 0) return {};
  return placement::EnteredSeatText(
      t, judge, elims::ElimDebateNames(t, level, div, k),
      "To give the vote to another judge, type that judge in its seat on \"Enter Elim Results\".");
}

bool RemoveElimSeatJudge(Tournament& t, ElimPanelKind kind, int k, int s) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision, seats = ElimSeatsOfKind(kind);
  if (k < 1 || k > ElimDebateCount(level) || s < 1 || s > seats || div < 1 || div > kMaxDivision) return false;
  // His vote, once cast, stays with its judge.
  if (!ElimRemovalRefusedText(t, kind, k, s).empty()) return false;
  const int y = t.ElimJudge(level, div, k, s);
  t.ElimJudge(level, div, k, s) = 0;
  if (y >= 1 && y <= kMaxEntity) {
    if (ElimSeatsHeld(t, y) > 0) --ElimSeatsHeld(t, y);
    // The removed judge becomes the selected one, ready to be placed elsewhere.
    PositionElimStackAt(t, y);
  }
  // Close the panel up: the judges move into the first seats, each with his
  // vote; a vote cast in a seat without a judge follows them.
  std::vector<std::pair<Int, Int>> kept, unjudged;
  // Taking 21 out of seats 21, 34, 57 gives 34, 57 and an empty third seat. Judge and vote travel
  // as a pair, since votes are stored by seat and would otherwise pass to the wrong judge.
  for (int q = 1; q <= seats; ++q) {
    const int j = t.ElimJudge(level, div, k, q);
    const Int vote = t.ElimVote(level, div, k, q);
    if (j >= 1 && j <= kMaxEntity) kept.emplace_back(static_cast<Int>(j), vote);
    else if (vote != 0) unjudged.emplace_back(Int{0}, vote);
  }
  kept.insert(kept.end(), unjudged.begin(), unjudged.end());
  for (int q = 1; q <= seats; ++q) {
    bool filled = q <= static_cast<int>(kept.size());
    t.ElimJudge(level, div, k, q) = filled ? kept[static_cast<std::size_t>(q - 1)].first : Int{0};
    t.ElimVote(level, div, k, q) = filled ? kept[static_cast<std::size_t>(q - 1)].second : Int{0};
  }
  RecountElimSeats(t);
  return true;
}

// Fills empty seats with judges who hold no seat yet, in up to three passes of falling strictness.
// It trusts the seat counts on entry, so they must be current, and it leaves alone any debate with
// an entered result. Seats for which nobody qualifies stay empty.
void AutoElimPanelsSingleFlight(Tournament& t, ElimPanelKind kind, int panelSize, bool sameRegion) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision, n = ElimDebateCount(level);
  const int seats = std::min(panelSize, ElimSeatsOfKind(kind));
  if (div < 1 || div > kMaxDivision) return;
  const bool pref = ElimUsesPrefClasses(t, kind);
  std::vector<int> stack;
  for (int i = 1; i <= t.SortList1.count; ++i) stack.push_back(ElimStackJudge(t, i));
  for (int pass = 1; pass <= 3; ++pass) {
    if (pass == 2 && !sameRegion) continue;
    if (pass == 3 && kind != ElimPanelKind::TripMP) continue;
    // Seats are the outer loop: every debate gets its chance at a first judge before any gets a
    // second, so the top debates do not use up the good fits.
    for (int s = 1; s <= seats; ++s)
      for (int k = 1; k <= n; ++k) {
        if (!ElimDebateStaffable(t, k) || elims::ElimDebateEntered(t, level, div, k) ||
            t.ElimJudge(level, div, k, s) != 0)
          continue;
        for (int j : stack) {
          if (j == 0 || ElimSeatsHeld(t, j) != 0 || !ElimPassTest(t, kind, pref, pass, j, k)) continue;
          t.ElimJudge(level, div, k, s) = static_cast<Int>(j);
          // Counted at once, because the next debate tests this value and would otherwise take the
          // same judge again.
          ElimSeatsHeld(t, j) = 1;
          break;
        }
      }
  }
  RecountElimSeats(t);
}

std::string ShortElimPanelsReport(const Tournament& t, ElimPanelKind kind, int panelSize) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  const int size = std::min(panelSize, ElimSeatsOfKind(kind));
  if (size <= 0 || div < 1 || div > kMaxDivision || level < 1 || level > kMaxElimLevel) return "";
  std::vector<placement::ShortDebate> debates;
  for (int k = 1; k <= ElimDebateCount(level); ++k) {
    const int t1 = ElimTeamOf(t, level, k, 1), t2 = ElimTeamOf(t, level, k, 2);
    // A debate settled without debating needs no panel.
    if (!ElimTeamOk(t1) || !ElimTeamOk(t2) || elims::ElimSettledWithoutDebate(t, level, div, k)) continue;
    int judges = 0;
    // Counts judges in every seat, also past the wanted size. With a size of 3 and two judges
    // seated, the debate is listed with 2.
    for (int s = 1; s <= kMaxElimSeat; ++s) judges += t.ElimJudge(level, div, k, s) != 0;
    if (judges >= size) continue;
    debates.push_back(
        {"Seed " + std::to_string(k) + " (" + Trim(t.TeamCode[t1]) + " v " + Trim(t.TeamCode[t2]) + ")", judges});
  }
  return placement::ShortDebatesReport(size, debates);
}

// Staffs debates in pairs, so that one judge hears both in turn in the same room. It pairs the
// debates, gathers free rooms, picks a window of the most flexible judges and then deals rooms and
// judges pair by pair. Debates with a vote keep what they have. It needs the stack, the classes
// and current seat counts.
void AutoElimPanelsDoubleFlight(Tournament& t, ElimPanelKind kind, int panelSize, bool sameRegion) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision, n = ElimDebateCount(level);
  if (div < 1 || div > kMaxDivision) return;
  const int seats = std::min(panelSize, ElimSeatsOfKind(kind));
  const bool pref = ElimUsesPrefClasses(t, kind);
  const bool ratingsVariant = kind == ElimPanelKind::Trip && ElimJudgeSystem(t, div) == '1';
  const int block = ElimBlockOfLevel(t, div, level);
  // Columns 5 and 6 are indexed by room (given out, in the pool) and column 10 by judge (number of
  // optimal fits). They share the table with the candidate flag in column 0, so only these columns
  // are cleared.
  for (int x = 0; x <= kMaxEntity; ++x) {
    t.WorkTable(x, 5) = 0;
    t.WorkTable(x, 6) = 0;
    t.WorkTable(x, 10) = 0;
  }

  // The debates in their pairs.
  std::vector<std::pair<int, int>> pairs;
  std::vector<bool> paired(static_cast<std::size_t>(n + 1), false);
  if (ratingsVariant) {
    // The upper half is paired with the lower: with 16 debates, 1 goes with 9 and 8 with 16.
    for (int f = 1; f <= n / 2; ++f) {
      pairs.emplace_back(f, f + n / 2);
      paired[static_cast<std::size_t>(f)] = paired[static_cast<std::size_t>(f + n / 2)] = true;
    }
  } else {
    t.SortList4.clear();
    char reg1 = '1', reg2 = '2';
    for (int k = 1; k <= n; ++k) {
      int s1 = ElimSchoolOf(t, ElimTeamOf(t, level, k, 1)), s2 = ElimSchoolOf(t, ElimTeamOf(t, level, k, 2));
      // Debates within one school, or without teams, are not paired; they keep their rooms, which
      // the pool below leaves out.
      if (s1 == s2) continue;
      if (IsSchoolNumber(s1)) reg1 = CStr(t.SchoolRegion[s1 - 400]).back();
      if (IsSchoolNumber(s2)) reg2 = CStr(t.SchoolRegion[s2 - 400]).back();
      // The two region characters are put in order first, so region 3 against 1 and region 1
      // against 3 both start with "13". Sorting then brings debates with the same regions
      // together, and neighbours become pairs.
      t.SortList4.add(std::string(1, std::min(reg1, reg2)) + std::string(1, std::max(reg1, reg2)) + R3(k));
      paired[static_cast<std::size_t>(k)] = true;
    }
    t.SortList4.sortAscending();
    // With an odd number of debates the last has no partner and gets 0 in its place, which the
    // loops below test for.
    for (int i = 1; i <= t.SortList4.count; i += 2)
      pairs.emplace_back(t.SortList4.itemNumber(i), i + 1 <= t.SortList4.count ? t.SortList4.itemNumber(i + 1) : 0);
  }

  // The room pool: no room that another division holds in the block, nor
  // one that a debate of the level left out of the pairs or a debate with a
  // vote (which keeps its room) holds.
  std::vector<bool> held = ElimRoomsHeldElsewhere(t, block);
  for (int k = 1; k <= n; ++k) {
    int r = t.ElimRoom(level, div, k);
    const bool kept = !paired[static_cast<std::size_t>(k)] || elims::ElimDebateEntered(t, level, div, k);
    if (kept && r >= 1 && r <= kMaxEntity) held[static_cast<std::size_t>(r)] = true;
  }
  t.SortList2.clear();
  for (int r = 1; r <= kMaxEntity; ++r) {
    if (!ElimRoomUsable(t, r, block) || held[static_cast<std::size_t>(r)]) continue;
    t.WorkTable(r, 6) = 1;
    int blocks = 0;
    for (int b = 1; b <= kMaxBlock; ++b) blocks += t.RoomElimAvailability(r, b) == 1 ? 1 : 0;
    // Rooms open in the most blocks come first: a room open in 4 blocks starts with "5", one open
    // in a single block with "8".
    t.SortList2.add(CStr(9 - blocks) + R3(r));
  }
  t.SortList2.sortAscending();

  // The candidates: the judges with two or more optimal fits.
  t.SortList5.clear();
  for (int i = 1; i <= t.SortList1.count; ++i) {
    int j = ElimStackJudge(t, i);
    if (j == 0) continue;
    int fits = 0;
    for (int k = 1; k <= n; ++k) fits += t.ElimJudgeColumn(j, k) == 1 ? 1 : 0;
    t.WorkTable(j, 10) = static_cast<Int>(fits);
    // Adding 10 gives the count two digits, so text order matches number order: 3 fits become
    // "13". The most flexible judges stand at the end of the list, where the window below takes
    // them.
    if (fits > 1) t.SortList5.add(" " + RightNum(fits + 10, 2) + R3(j));
  }
  t.SortList5.sortAscending();
  int empty = 0;
  for (int k = 1; k <= n; ++k)
    for (int s = 1; s <= seats; ++s) empty += t.ElimJudge(level, div, k, s) == 0 ? 1 : 0;
  // One judge fills two seats, so about half as many judges as empty seats are needed. Seven empty
  // seats give 4, five give 2.
  int half = empty / 2;
  if (empty % 2 == 1 && half % 2 == 1) ++half;  // a half goes to the even neighbour
  // The window is the last half + 2 entries of the list. With 20 candidates and 12 empty seats,
  // half is 6 and the window runs from 13 to 20, which is 8 judges; those with fewer fits are held
  // back.
  const int firstInWindow = std::max(1, t.SortList5.count - half - 1);

  int nextRoom = 1;
  // Hands out each pooled room at most once and returns 0 when none is left. The check of column 5
  // also passes over rooms that were given back to their former debate further down.
  auto freshRoom = [&] {
    while (nextRoom <= t.SortList2.count && t.WorkTable(t.SortList2.itemNumber(nextRoom), 5) != 0) ++nextRoom;
    if (nextRoom > t.SortList2.count) return 0;
    const int r = t.SortList2.itemNumber(nextRoom++);
    t.WorkTable(r, 5) = 1;
    return r;
  };
  // The debates of the pairs without a vote take their rooms anew: the rooms
  // they held are given out by this run, and one of them comes back to its
  // debate only where the run gives it none and the room is still free for
  // it in its flight.
  std::vector<int> former(static_cast<std::size_t>(n + 1), 0);
  // All old rooms are cleared before any is dealt. Done pair by pair, ElimRoomHolder would still
  // see the rooms of later pairs as occupied.
  for (auto [a, b] : pairs)
    for (int k : {a, b})
      if (k > 0 && !elims::ElimDebateEntered(t, level, div, k)) {
        former[static_cast<std::size_t>(k)] = t.ElimRoom(level, div, k);
        t.ElimRoom(level, div, k) = 0;
      }
  for (auto [a, b] : pairs) {
    // A debate with a vote keeps its judges, its empty seats and its room;
    // the other debate of its pair is staffed as it would be alone and
    // shares that room, where the room is free for it in its flight.
    const bool heardA = elims::ElimDebateEntered(t, level, div, a);
    const bool heardB = b > 0 && elims::ElimDebateEntered(t, level, div, b);
    std::vector<int> open;
    if (!heardA) open.push_back(a);
    if (b > 0 && !heardB) open.push_back(b);
    // When one debate of the pair has a vote, its room is fixed and the open one tries to join it
    // there.
    const int keptRoom = heardA ? t.ElimRoom(level, div, a) : heardB ? t.ElimRoom(level, div, b) : 0;
    if (open.empty()) continue;
    if (keptRoom >= 1 && keptRoom <= kMaxEntity) {
      for (int k : open)
        t.ElimRoom(level, div, k) =
            static_cast<Int>(ElimRoomHolder(t, level, div, k, keptRoom).debate == 0 ? keptRoom : freshRoom());
    } else if (const int r = freshRoom()) {
      for (int k : open) t.ElimRoom(level, div, k) = static_cast<Int>(r);
    }
    for (int k : open) {
      const int was = former[static_cast<std::size_t>(k)];
      // Applies only where the run found no room. The holder test matters because an earlier pair
      // may have been dealt this very room in the meantime.
      if (t.ElimRoom(level, div, k) != 0 || !IsEntity(was) || ElimRoomHolder(t, level, div, k, was).debate != 0)
        continue;
      t.ElimRoom(level, div, k) = static_cast<Int>(was);
      t.WorkTable(was, 5) = 1;
    }
    // A debate without a partner has its room by now, but no judges are dealt to it here.
    if (b == 0) continue;
    // Both debates: one judge in the same seat of each. One of them: a judge
    // who fits it, in its own empty seat.
    const int x = open.front(), y = open.back();
    for (int s = 1; s <= seats; ++s) {
      // The seat must be empty in both debates, since the judge takes the same seat number in
      // each.
      if (t.ElimJudge(level, div, x, s) != 0 || t.ElimJudge(level, div, y, s) != 0) continue;
      for (int i = firstInWindow; i <= t.SortList5.count; ++i) {
        int j = t.SortList5.itemNumber(i);
        if (j < 1 || j > kMaxEntity || ElimSeatsHeld(t, j) != 0) continue;
        if (!ElimPairTest(t, kind, pref, sameRegion, ratingsVariant, j, x, y)) continue;
        t.ElimJudge(level, div, x, s) = static_cast<Int>(j);
        t.ElimJudge(level, div, y, s) = static_cast<Int>(j);
        ElimSeatsHeld(t, j) = static_cast<std::int16_t>(x == y ? 1 : 2);
        break;
      }
    }
  }
  RecountElimSeats(t);
}

// Fills two seats at a time with a balanced couple: a judge of class 3 and one of class 4, which
// with preferences means one circled by the first team and one by the second. If either is
// missing, neither is seated, so the panel does not lean to one side.
void CrossHatchElimPanels(Tournament& t, ElimPanelKind kind, bool sameRegion) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision, n = ElimDebateCount(level);
  if (div < 1 || div > kMaxDivision) return;
  const int seats = ElimSeatsOfKind(kind);
  // Returns the first unseated judge in stack order with the wanted class, or 0. The fallback
  // forgives marks 0 and 1 but still refuses mark 2.
  auto pick = [&](int k, int cls, int other, bool fallback) {
    for (int i = 1; i <= t.SortList1.count; ++i) {
      int j = ElimStackJudge(t, i);
      if (j == 0 || j == other || ElimSeatsHeld(t, j) != 0 || t.ElimJudgeColumn(j, k) != cls) continue;
      if (fallback ? !ElimHasMark(t, j, k, 2) : ElimNoMark012(t, j, k)) return j;
    }
    return 0;
  };
  for (int k = 1; k <= n; ++k) {
    if (!ElimDebateStaffable(t, k) || elims::ElimDebateEntered(t, level, div, k)) continue;
    int empty = 0;
    for (int s = 1; s <= seats; ++s) empty += t.ElimJudge(level, div, k, s) == 0 ? 1 : 0;
    if (empty < 2) continue;
    int d = pick(k, 3, 0, false);
    int e = pick(k, 4, d, false);
    if (sameRegion) {
      if (d == 0) d = pick(k, 3, 0, true);
      if (e == 0) e = pick(k, 4, d, true);
    }
    if (d == 0 || e == 0) continue;
    // The first write must come before the second lookup, which then finds the next empty seat.
    // The check for two empty seats above ensures that both lookups succeed.
    t.ElimJudge(level, div, k, ElimEmptySeat(t, k, seats)) = static_cast<Int>(d);
    t.ElimJudge(level, div, k, ElimEmptySeat(t, k, seats)) = static_cast<Int>(e);
    ElimSeatsHeld(t, d) = 1;
    ElimSeatsHeld(t, e) = 1;
  }
  RecountElimSeats(t);
}

// Empties every seat of the level together with its vote, including votes already cast. Rooms and
// the double-flight setting stay as they are.
void DumpElimPanels(Tournament& t) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  if (div < 1 || div > kMaxDivision) return;
  for (int k = 1; k <= ElimDebateCount(level); ++k)
    for (int s = 1; s <= kMaxElimSeat; ++s) {
      t.ElimJudge(level, div, k, s) = 0;
      t.ElimVote(level, div, k, s) = 0;
    }
  for (int j = 1; j <= kMaxEntity; ++j) ElimSeatsHeld(t, j) = 0;
  t.SelectedIndex = 1;
}

// Tells which debate stands in the way of giving debate k this room; a result with debate 0 means
// the room is free for it. An invalid room, division or level also gives that empty result.
ElimHeldDebate ElimRoomHolder(const Tournament& t, int level, int division, int k, int room) {
  const int n = ElimDebateCount(level);
  if (!IsEntity(room) || n == 0 || division < 1 || division > kMaxDivision) return {};
  // The room's debates with the flights they take: another division's of
  // the block hold it alone (0); the level's take A and B in turn.
  std::vector<std::pair<ElimHeldDebate, int>> held;
  const int block = ElimBlockOfLevel(t, division, level);
  for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
    if (d == division) continue;
    const int lvl = ElimLevelInBlock(t, d, block);
    for (int x = 1; x <= ElimDebateCount(lvl); ++x)
      if (t.ElimRoom(lvl, d, x) == room) held.push_back({{lvl, d, x}, 0});
  }
  int flights = 0;
  for (int x = 1; x <= n; ++x)
    if (x != k && t.ElimRoom(level, division, x) == room) {
      ++flights;
      held.push_back({{level, division, x}, flights <= 2 ? flights : 0});
    }
  // With no other debate of the level in the room, k would take the first flight, and with one
  // other the second. With two already there it gets 0, the whole room, which clashes with them.
  const int mine = flights < 2 ? flights + 1 : 0;
  for (const auto& [place, flight] : held)
    if (!placement::FlightFreeInRoom({flight}, mine)) return place;
  return {};
}

std::string ElimRoomHeldQuestion(const Tournament& t, int level, int division, int k, int room) {
  std::string holders;
  int count = 0;
  for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
    // Names every debate found in the room and not just the one that clashes, so the user sees the
    // full occupation before answering.
    const int lvl = d == division ? level : ElimLevelInBlock(t, d, ElimBlockOfLevel(t, division, level));
    for (int x = 1; x <= ElimDebateCount(lvl); ++x) {
      if ((d == division && x == k) || t.ElimRoom(lvl, d, x) != room) continue;
      holders += (count++ ? " and " : "") + elims::ElimDebateNames(t, lvl, d, x);
      if (d != division) holders += " (division " + std::to_string(d) + ")";
    }
  }
  const std::string name = IsEntity(room) && IsNamed(t.RoomName[room]) ? Trim(t.RoomName[room]) : "Room " + CStr(room);
  return name + " holds " + holders + " at this time: a room holds one debate a flight, and " +
         elims::ElimDebateNames(t, level, division, k) +
         " would meet one of them there at one time.  Give it the room all the same?";
}

// Fills gaps and keeps rooms already given to full debates. If every debate has a room, nothing
// changes at all. First choice is the room of the level before, then the lowest free number.
void AssignElimRooms(Tournament& t) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision, n = ElimDebateCount(level);
  if (div < 1 || div > kMaxDivision || n == 0) return;
  bool allHave = true;
  for (int k = 1; k <= n; ++k) allHave = allHave && t.ElimRoom(level, div, k) > 0;
  if (allHave) return;
  const int block = ElimBlockOfLevel(t, div, level);
  // Free rooms: usable in the block by the division, held by no other
  // division's debate of the block and by no debate of the level.
  std::vector<bool> held = ElimRoomsHeldElsewhere(t, block);
  std::vector<bool> free(kEnt, false);
  for (int r = 1; r <= kMaxEntity; ++r)
    free[static_cast<std::size_t>(r)] = ElimRoomUsable(t, r, block) && !held[static_cast<std::size_t>(r)];
  // This has to come before the next loop, which strikes rooms in use from the free list. A room
  // given up here can then go to another debate.
  for (int k = 1; k <= n; ++k)
    if (t.ElimTeam(level, div, k, 1) == 0 || t.ElimTeam(level, div, k, 2) == 0) t.ElimRoom(level, div, k) = 0;
  for (int k = 1; k <= n; ++k) {
    int r = t.ElimRoom(level, div, k);
    if (r >= 1 && r <= kMaxEntity) free[static_cast<std::size_t>(r)] = false;
  }
  // Writes the room and takes it off the free list in one step, so it cannot be given twice.
  auto take = [&](int k, int r) {
    t.ElimRoom(level, div, k) = static_cast<Int>(r);
    free[static_cast<std::size_t>(r)] = false;
  };
  // Carry-over from the level played before (twice as many debates): a
  // debate may stay in the room where one of its teams has just debated.
  const int before = level + 1;
  if (level > 1 && before <= kMaxElimLevel) {
    for (int k = 1; k <= n; ++k) {
      if (t.ElimRoom(level, div, k) != 0) continue;
      const int t1 = t.ElimTeam(level, div, k, 1), t2 = t.ElimTeam(level, div, k, 2);
      // The first team is looked up before the second, each starting with the side it has now. The
      // first room found settles the matter: if it is not free, the other team's room is not
      // tried.
      const std::pair<int, int> searches[] = {{t1, 1}, {t1, 2}, {t2, 2}, {t2, 1}};
      int candidate = 0;
      for (auto [team, side] : searches) {
        if (team <= 0) continue;
        for (int d = 1; d <= 2 * n && d <= kMaxElimDebate; ++d)
          if (t.ElimTeam(before, div, d, side) == team) {
            candidate = t.ElimRoom(before, div, d);
            break;
          }
        if (candidate > 0) break;
      }
      if (candidate >= 1 && candidate <= kMaxEntity && free[static_cast<std::size_t>(candidate)]) take(k, candidate);
    }
  }
  // The search does not go back to lower numbers between debates, because rooms only leave the
  // free list. When the numbers run out, the remaining debates keep room 0.
  int r = 1;
  for (int k = 1; k <= n; ++k) {
    if (t.ElimRoom(level, div, k) != 0) continue;
    while (r <= kMaxEntity && !free[static_cast<std::size_t>(r)]) ++r;
    if (r > kMaxEntity) break;
    take(k, r);
  }
}

// Remembers the room a debate had when typing in it began. Later calls for the same debate return
// that room even though ElimRoom has changed meanwhile; a call for another place starts anew.
int ElimRoomTyping::before(const Tournament& t, int level, int division, int debate) {
  if (typing_.debate == 0 || typing_.level != level || typing_.division != division || typing_.debate != debate)
    typing_ = {level, division, debate, t.ElimRoom(level, division, debate)};
  return typing_.room;
}

// Takes the text of a room field as it is typed. A number out of range or a room that clashes puts
// the former room back and returns false; for a clash, held also receives the room and the
// question to ask. Going back to the former room raises no question.
bool TypeElimRoom(Tournament& t, ElimRoomTyping& typing, int k, const std::string& text, ElimRoomHeld* held) {
  if (held) *held = {};
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  if (k < 1 || k > ElimDebateCount(level) || div < 1 || div > kMaxDivision) return false;
  // Has to be read before anything is written, since the first call for a debate takes its value
  // from ElimRoom.
  const int before = typing.before(t, level, div, k);
  double v = std::nearbyint(Val(text));  // halves to the even number
  const int room = v < 0 || v > kMaxEntity ? -1 : static_cast<int>(v);
  if (room > 0 && room != before && ElimRoomHolder(t, level, div, k, room).debate != 0) {
    if (held) *held = {room, ElimRoomHeldQuestion(t, level, div, k, room)};
    t.ElimRoom(level, div, k) = static_cast<Int>(before);
    return false;
  }
  t.ElimRoom(level, div, k) = static_cast<Int>(room < 0 ? before : room);
  return room >= 0;
}

// Writes the room without asking who holds it, which suits a user who has answered the question
// with yes. Room 0 takes the room away; values out of range are ignored.
void TakeElimRoom(Tournament& t, int level, int division, int k, int room) {
  if (k < 1 || k > ElimDebateCount(level) || division < 1 || division > kMaxDivision || room < 0 || room > kMaxEntity)
    return;
  t.ElimRoom(level, division, k) = static_cast<Int>(room);
}

}  // namespace kalv
