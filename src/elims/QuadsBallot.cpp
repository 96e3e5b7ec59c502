/*
 * Runs the ballot entry of the quads: lists ballots still out, brings a debate on show, records
 * decisions and judges, and works out the winner. A debate is kept under two seeds, the upper one
 * that names it and its opposite, and decisions are stored per seed while the user works with
 * sides. SelectQuadsDebate or FindQuadsBallot fills a QuadsBallotView, which the editing functions
 * then need; without a selected debate they change no ballot or side. Edits to the tables are
 * saved between opening a SaveOperation and its commit.
 */
#include "elims/QuadsBallot.h"

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "elims/QuadsRound.h"

namespace kalv::elims {

std::string QuadsDivisionText(const Tournament& t, int division) {
  std::string text = "Division " + CStr(division);
  if (division >= 1 && division <= kMaxDivision) {
    const std::string name = Trim(t.TournLines[3 + division]);
    if (!name.empty()) text += ": " + name;
  }
  return text;
}

// Each key is a judge's name cut to 47 characters plus the debate number, so the list sorts by
// judge and QuadsDebateOfKey can read the debate from its end. A judge's slot counts as out while
// its decision is 0; unnamed judges are passed over.
void ListQuadsBallotsOut(Tournament& t) {
  t.SortList1.clear();
  for (int u = 1; u <= kQuadsDebates; ++u) {
    if (!QuadsDebatePlayed(t, u)) continue;
    for (int s = 1; s <= kQuadsSlots; ++s) {
      if (t.BallotDecision(u, kQuadsRound, s) != 0) continue;
      const int judge = QuadsSeatJudge(t, u, s);
      if (judge < 1 || judge > kMaxEntity || Trim(t.JudgeName[judge]).empty()) continue;
      t.SortList1.add(Left(t.JudgeName[judge], 47) + R3(u));
    }
  }
  t.SortList1.sortAscending();
}

// Reads back the last three characters of a list key. The length test keeps the substr start from
// wrapping below zero, and a number that is no quads debate gives 0.
int QuadsDebateOfKey(const std::string& key) {
  if (key.size() < 3 || Trim(key).empty()) return 0;
  const int u = ValInt(Trim(key.substr(key.size() - 3)));
  return IsQuadsDebate(u) ? u : 0;
}

// Builds the view from the upper seed's entries and copies teams, judges and room into the
// tournament's selection fields. An invalid number returns an unselected view and leaves those
// fields alone.
QuadsBallotView SelectQuadsDebate(Tournament& t, int upper) {
  QuadsBallotView v;
  if (!IsQuadsDebate(upper)) return v;
  v.upper = upper;
  v.lower = QuadsOpposite(upper);
  for (int s = 1; s <= kQuadsSlots; ++s) v.judges[static_cast<std::size_t>(s - 1)] = QuadsSeatJudge(t, upper, s);
  // Only side 1 puts the upper seed on gov; any other value puts it on opp.
  const bool upperGov = t.DebateSide(upper, kQuadsRound) == 1;
  v.govSeed = upperGov ? v.upper : v.lower;
  v.oppSeed = upperGov ? v.lower : v.upper;
  // For the quads round, the Opponent entry of a seed is read as the number of the team standing
  // there. The view therefore keeps seeds for table access and teams for display.
  v.gov = t.Opponent(v.govSeed, kQuadsRound);
  v.opp = t.Opponent(v.oppSeed, kQuadsRound);
  v.room = t.DebateRoom(upper, kQuadsRound);
  t.SelectedAff = static_cast<Int>(v.gov);
  t.SelectedNeg = static_cast<Int>(v.opp);
  t.SelectedJudge1 = static_cast<std::int16_t>(v.judges[0]);
  t.SelectedJudge2 = static_cast<std::int16_t>(v.judges[1]);
  t.SelectedJudge3 = static_cast<std::int16_t>(v.judges[2]);
  t.CurrentRoom = static_cast<Int>(v.room);
  return v;
}

// Turns a stored decision, 1 when the upper seed won, into a button, 1 for gov and 2 for opp. With
// the upper seed on opp, a stored 1 gives button 2. An undecided slot gives 0.
int QuadsSlotButton(const Tournament& t, const QuadsBallotView& v, int slot) {
  if (!v.selected() || slot < 1 || slot > kQuadsSlots) return 0;
  const int d = t.BallotDecision(v.upper, kQuadsRound, slot);
  if (d != 1 && d != 2) return 0;
  const bool upperGov = v.govSeed == v.upper;
  return (d == 1) == upperGov ? 1 : 2;
}

// The inverse of QuadsSlotButton. The two seeds must get opposite values, hence 3 minus the upper
// one: if gov wins while the upper seed is on opp, upper gets 2 and lower gets 1.
void RecordQuadsDecision(Tournament& t, const QuadsBallotView& v, int slot, int side) {
  if (!v.selected() || slot < 1 || slot > kQuadsSlots || (side != 1 && side != 2)) return;
  const bool upperGov = v.govSeed == v.upper;
  // The upper team won when the winning side is the one it stands on.
  const int upper = (side == 1) == upperGov ? 1 : 2;
  SaveOperation save(t);
  t.BallotDecision(v.upper, kQuadsRound, slot) = static_cast<Int>(upper);
  t.BallotDecision(v.lower, kQuadsRound, slot) = static_cast<Int>(3 - upper);
  SaveQuadsDebate(t, v.upper);
  save.commit();
}

int QuadsOtherSlotOfJudge(const Tournament& t, const QuadsBallotView& v, int slot, int judge) {
  return v.selected() ? QuadsSlotOfJudge(t, v.upper, judge, slot) : 0;
}

std::string QuadsJudgeTwiceText(const Tournament& t, int judge) {
  const std::string name = judge >= 1 && judge <= kMaxEntity ? Trim(t.JudgeName[judge]) : std::string();
  return "Judge " + name + " already judges this debate.  A judge cannot sit twice on one debate.";
}

// Returns true only when the judge was seated. CurrentJudge takes the typed number even when the
// seat is refused, while table, view and selection change only after all checks pass. `left` may
// be null; otherwise it receives the debates the judge was taken out of.
bool TypeQuadsJudge(Tournament& t, QuadsBallotView& v, int slot, int judge, std::vector<int>* left) {
  if (left) left->clear();
  t.CurrentJudge = static_cast<Int>(judge);
  if (!v.selected() || slot < 1 || slot > kQuadsSlots) return false;
  if (judge < 1 || judge > kMaxEntity || Trim(t.JudgeName[judge]).empty()) return false;
  if (QuadsOtherSlotOfJudge(t, v, slot, judge) != 0) return false;
  // The quads are held at once: the judge leaves another debate of theirs,
  // unless its ballot is entered, which keeps him.
  if (QuadsEnteredDebateOfJudge(t, v.upper, judge) != 0) return false;
  SaveOperation save(t);
  t.BallotJudge(v.upper, kQuadsRound, slot) = static_cast<Int>(judge);
  SaveQuadsDebate(t, v.upper);
  const std::vector<int> leaves = LeaveOtherQuadsDebates(t, v.upper, judge);
  save.commit();
  if (left) *left = leaves;
  // The debate on show takes the judge once it is saved.
  v.judges[static_cast<std::size_t>(slot - 1)] = judge;
  std::int16_t* selected[] = {&t.SelectedJudge1, &t.SelectedJudge2, &t.SelectedJudge3};
  *selected[slot - 1] = static_cast<std::int16_t>(judge);
  return true;
}

// Swaps the sides but leaves the decisions alone, because they belong to seeds. A ballot won by
// the upper seed stays won by it, and QuadsSlotButton then shows it under the other side.
void ReverseQuadsSides(Tournament& t, QuadsBallotView& v) {
  if (!v.selected()) return;
  SaveOperation save(t);
  t.DebateSide(v.govSeed, kQuadsRound) = 2;
  t.DebateSide(v.oppSeed, kQuadsRound) = 1;
  SaveQuadsDebate(t, v.upper);
  save.commit();
  // The seeds must be swapped before the teams are read again, since each team is looked up
  // through its seed.
  std::swap(v.govSeed, v.oppSeed);
  v.gov = t.Opponent(v.govSeed, kQuadsRound);
  v.opp = t.Opponent(v.oppSeed, kQuadsRound);
  t.SelectedAff = static_cast<Int>(v.gov);
  t.SelectedNeg = static_cast<Int>(v.opp);
}

namespace {
std::string QuadsTeamNameOf(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string();
}
}  // namespace

// The larger count is named first, as in "2-1 OPP:... defeats GOV:...". A single ballot only
// "leads", and equal counts give an empty text.
std::string QuadsDecisionMessage(const Tournament& t, const QuadsBallotView& v, int govButtons, int oppButtons) {
  const std::string gov = QuadsTeamNameOf(t, v.gov), opp = QuadsTeamNameOf(t, v.opp);
  if (govButtons > oppButtons)
    return CStr(govButtons) + "-" + CStr(oppButtons) + " GOV:" + gov +
           (govButtons == 1 ? " leads OPP:" : " defeats OPP:") + opp;
  if (oppButtons > govButtons)
    return CStr(oppButtons) + "-" + CStr(govButtons) + " OPP:" + opp +
           (oppButtons == 1 ? " leads GOV:" : " defeats GOV:") + gov;
  return {};
}

namespace {

bool QuadsHoldsTeam(const Tournament& t, int team) {
  for (int p = 1; p <= kQuadsPositions; ++p)
    if (QuadsTeamAt(t, p) == team) return true;
  return false;
}

bool QuadsSeatsJudge(const Tournament& t, int judge) {
  for (int u = 1; u <= kQuadsDebates; ++u)
    if (QuadsSlotOfJudge(t, u, judge) != 0) return true;
  return false;
}

// Only the haystack is raised to capitals here, so the caller must pass a needle already in
// capitals.
bool QuadsContains(const std::string& haystack, const std::string& upperNeedle) {
  return UCase(haystack).find(upperNeedle) != std::string::npos;
}

// The circular name scan from RangeStart: a team in the quads by name, any
// team by code, a seated judge by name. 0 when nothing matched.
struct QuadsNameFind {
  int team = 0, judge = 0;
};
QuadsNameFind FindQuadsByName(Tournament& t, const std::string& text) {
  const std::string needle = UCase(text);
  // A start outside 1 to 400 falls back to 1. That also covers the 401 left behind by a match at
  // entry 400.
  int k = t.RangeStart >= 1 && t.RangeStart <= kMaxEntity ? t.RangeStart : 1;
  // Visits every entry once, stepping from 400 back to 1. At one number a team name is tried
  // before a team code and a judge name, but a lower match in scan order wins whatever its kind.
  for (int n = 0; n < kMaxEntity; ++n, k = k % kMaxEntity + 1) {
    QuadsNameFind f;
    if (QuadsContains(t.TeamName[k], needle) && QuadsHoldsTeam(t, k)) f.team = k;
    else if (QuadsContains(t.TeamCode[k], needle)) f.team = k;
    else if (QuadsContains(t.JudgeName[k], needle) && QuadsSeatsJudge(t, k)) f.judge = k;
    if (f.team != 0 || f.judge != 0) {
      // The next search begins after this match, so repeating the same text moves on to the next
      // one.
      t.RangeStart = static_cast<std::int16_t>(k + 1);
      if (f.team != 0) t.CurrentTeam = static_cast<Int>(k);
      if (f.judge != 0) t.CurrentJudge = static_cast<Int>(k);
      return f;
    }
  }
  return {};
}

// The last played debate with the judge in one of its slots, 0 for none.
int LastQuadsDebateOfJudge(const Tournament& t, int judge) {
  // The loop runs on after a hit, so a judge found in several played debates gives the
  // highest-numbered one.
  int found = 0;
  for (int u = 1; u <= kQuadsDebates; ++u)
    if (QuadsSlotOfJudge(t, u, judge) != 0 && QuadsDebatePlayed(t, u)) found = u;
  return found;
}

}  // namespace

// A number from 1 to 400 is taken as a judge, anything else as a name or code. The beep is set
// only when the name scan matches nothing; a match without a played debate returns an unselected
// view silently.
QuadsSearchResult FindQuadsBallot(Tournament& t, const std::string& text) {
  QuadsSearchResult r;
  const std::string s = Trim(text);
  if (s.empty()) return r;
  t.SelectedAff = 0;
  t.SelectedNeg = 0;
  t.SelectedJudge1 = 0;
  const double n = Val(s);
  t.CurrentJudge = CInt(n);
  int u = 0;
  if (n >= 1 && n <= kMaxEntity) {
    u = LastQuadsDebateOfJudge(t, CInt(n));
  } else {
    t.CurrentJudge = 0;
    t.CurrentTeam = 0;
    const QuadsNameFind f = FindQuadsByName(t, s);
    if (f.judge != 0) {
      u = LastQuadsDebateOfJudge(t, f.judge);
    } else if (f.team != 0) {
      // Stops at the first played debate with the team on either seed. A team matched by code may
      // not be in the quads at all, which leaves u at 0.
      for (int d = 1; d <= kQuadsDebates && u == 0; ++d)
        if (QuadsDebatePlayed(t, d) && (QuadsTeamAt(t, d) == f.team || QuadsTeamAt(t, QuadsOpposite(d)) == f.team))
          u = d;
    } else {
      r.beep = true;
    }
  }
  if (u != 0) r.view = SelectQuadsDebate(t, u);
  return r;
}

// Counts from the upper seed's entries: the first number is ballots won by the upper seed, the
// second those won by the lower. Undecided slots count for neither.
std::pair<int, int> QuadsBallotCount(const Tournament& t, int upper) {
  int won = 0, lost = 0;
  if (!IsQuadsDebate(upper)) return {0, 0};
  for (int s = 1; s <= kQuadsSlots; ++s) {
    const int d = t.BallotDecision(upper, kQuadsRound, s);
    if (d == 1) ++won;
    if (d == 2) ++lost;
  }
  return {won, lost};
}

// Returns a team number, not a seed. Equal counts, including no ballots at all, go to the upper
// team.
int QuadsWinner(const Tournament& t, int upper) {
  if (!IsQuadsDebate(upper)) return 0;
  const auto [won, lost] = QuadsBallotCount(t, upper);
  const int lower = QuadsTeamAt(t, QuadsOpposite(upper));
  // An empty position is a bye, or the place of a contestant withdrawn since
  // the debate: the ballots it won stand.
  if (lower == 0) return won < lost ? 0 : QuadsTeamAt(t, upper);
  return won < lost ? lower : QuadsTeamAt(t, upper);
}

}  // namespace kalv::elims
