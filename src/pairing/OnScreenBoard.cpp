/*
 * Pairs one round of a division by hand or automatically and writes the result back to the
 * tournament data. ChooseBoardRound settles round and division, LoadBoard refreshes the standings,
 * and BuildBoard fills per-team arrays for presence, bracket, side and partner. ShowBoard derives
 * the lists, rows and joining lines of the chosen bracket from those arrays, so the commands
 * change the arrays and mostly end by calling it. Pairs stay on the board until CommitBoard writes
 * them as one save, whereas a bracket move and the automatic bye enter the tournament data in
 * memory at once.
 */
#include "pairing/OnScreenBoard.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "pairing/CommitPairList.h"
#include "pairing/Conflicts.h"
#include "pairing/PairingProcedures.h"
#include "pairing/PowerMatch.h"
#include "standings/Standings.h"

namespace kalv {

namespace {
// ChooseBoardRound looks for either letter; AutoPairBracket distinguishes 'H' from the rest.
bool PowerLetter(char c) { return c == 'L' || c == 'H'; }
}  // namespace

void OnScreenBoard::ChooseBoardRound() {
  if (t_.CurrentRound < 1 || t_.CurrentRound > kMaxRound) t_.CurrentRound = 1;
  if (t_.CurrentDivision < 1 || t_.CurrentDivision > kMaxDivision || t_.CurrentDivision > t_.DivisionCount)
    t_.CurrentDivision = 1;
  message_.clear();
  // Goes on to the first power round strictly after the current one: from round 3, with such
  // letters at 3 and 5, it picks 5. Without a later one the round stays as it is.
  for (int r = 1; r <= LastOwnRound(t_); ++r) {
    if (r > t_.CurrentRound && PowerLetter(RoundLetter(t_, t_.CurrentDivision, r))) {
      t_.CurrentRound = static_cast<Int>(r);
      break;
    }
  }
  if (RoundHeldByQuads(t_, t_.CurrentRound)) message_ = kRoundNineHeldByQuads;
  bracket_ = 0;
  mode_ = Mode::Idle;
}

void OnScreenBoard::LoadBoard() {
  message_.clear();
  // The round being paired must not count towards its own standings; for round 1 this gives 0.
  t_.ThroughRound = static_cast<Int>(t_.CurrentRound - 1);
  ComputeStandings(t_);
  RecomputePullFlags(t_, t_.CurrentDivision, t_.CurrentRound);
  // Comes last because the board reads the ranking, the tie values and the pull flags.
  BuildBoard();
}

// Values used from here on: mark_ is 1 for a team on the board, -1 for the automatic bye and 0 for
// a team left off; partner_ is a team number, -1 for a bye and 0 for none; side_ is 1 affirmative,
// 2 negative and 0 not fixed.
void OnScreenBoard::BuildBoard() {
  const int round = t_.CurrentRound;
  std::fill(mark_.begin(), mark_.end(), 0);
  std::fill(bracket_of_.begin(), bracket_of_.end(), 0);
  std::fill(side_.begin(), side_.end(), 0);
  std::fill(partner_.begin(), partner_.end(), 0);
  std::fill(eligible_.begin(), eligible_.end(), 0);
  // In even rounds the sides are due from the round before, so the board shows two lists; in odd
  // rounds it shows one.
  evenRound_ = round % 2 == 0;

  std::vector<int> ranked;
  const int n = std::clamp<int>(t_.TeamOrder(0, 0), 0, kMaxEntity);
  for (int rank = 1; rank <= n; ++rank) {
    const int team = t_.TeamOrder(rank, 0);
    if (!valid(team)) continue;
    ranked.push_back(team);
    // The other team of a debate may have been withdrawn since: deleted (its
    // number blank) or a late entry under its number (the naming ended). A
    // debate that took place stands: its team stays off the board, neither
    // paired, nor given a bye, nor written by the commit; one that did not
    // leaves the team unpaired.
    const int o = t_.Opponent(team, round);
    const bool alone = o == 0 || !TeamNamed(t_, o);
    if (alone && DebateEntered(t_, round, team)) continue;
    mark_[team] = 1;
    // A bracket stored for the round wins over the one from the standings, so a move made by
    // moveToBracket survives a reload.
    bracket_of_[team] = t_.BracketMark(team, round) > 0 ? t_.PairedBracket(team, round) : t_.TeamOrder(team, 3);
    partner_[team] = o == 0 && t_.RoundOutcome(team, round) == 1 ? -1 : alone ? 0 : o;
  }

  // Sides due from the side of the last round.
  int dueAff = 0, dueNeg = 0, free = 0;
  // Each team is due the side opposite to its last one. `free` ends up as the lowest ranked team
  // without a side in the last round; in round 1 that is true of every team, so no side is fixed.
  for (int team : ranked) {
    const int last = round > 1 ? t_.DebateSide(team, round - 1) : 0;
    if (last == 2) {
      side_[team] = 1;
      ++dueAff;
    } else if (last == 1) {
      side_[team] = 2;
      ++dueNeg;
    } else {
      free = team;
    }
  }
  if (ranked.size() % 2 == 0) {
    // The free team fills up the shorter side: with 5 due affirmative and 4 due negative it
    // becomes negative, giving 5 and 5. When the counts are equal its side stays open.
    if (free != 0 && dueNeg < dueAff) side_[free] = 2;
    else if (free != 0 && dueNeg > dueAff) side_[free] = 1;
  } else {
    // The automatic bye: the lowest team without an earlier bye or forfeit,
    // of the side the others are short of.
    const int needed = dueNeg < dueAff ? 1 : dueNeg > dueAff ? 2 : 0;
    // Goes from the bottom of the ranking upwards. With 6 due affirmative and 5 negative the bye
    // must come from the affirmatives, which leaves 5 and 5.
    for (auto it = ranked.rbegin(); it != ranked.rend(); ++it) {
      const int team = *it;
      bool hadBye = false;
      for (int j = 1; j < round; ++j) hadBye = hadBye || t_.RoundOutcome(team, j) > 0;
      // A team that keeps its debate of the round takes no bye as well.
      if (mark_[team] != 1 || partner_[team] > 0 || hadBye || (needed != 0 && side_[team] != needed)) continue;
      t_.RoundOutcome(team, round) = 1;
      // Takes the team out of the lists, whose test is mark_ == 1, and tells CommitBoard to write
      // the bye.
      mark_[team] = -1;
      // The free team takes over the side given up: with 5 and 5 due and an affirmative on the
      // bye, it becomes affirmative and the sides are level again.
      if (free != 0) {
        side_[free] = side_[team];
        side_[team] = 0;
      }
      break;
    }
  }
  ShowBoard();
}

// Counts the rounds before the current one in which the team carries the flag: 1 shows as "U" in
// its row, 2 as "D".
int OnScreenBoard::pulls(int team, int flag) const {
  int count = 0;
  for (int j = 1; j < t_.CurrentRound; ++j) count += t_.PullFlag(team, j) == flag ? 1 : 0;
  return count;
}

OnScreenBoard::Row OnScreenBoard::rowOf(int team, int position) const {
  Row r;
  r.team = team;
  r.label = std::to_string(position + 1) + ". " + Trim(t_.TeamCode[team]);
  r.record = t_.TeamTieValues(team, 1);
  r.breaker = Left(Trim(t_.TeamTieValues(team, 2)), 5);
  r.opposition = std::to_string(t_.TeamOrder(team, 4));
  for (int j = 1; j < t_.CurrentRound; ++j) {
    if (t_.PullFlag(team, j) == 1) r.up += "U";
    if (t_.PullFlag(team, j) == 2) r.down += "D";
    if (t_.RoundOutcome(team, j) == 1) r.bye += "B";
    if (t_.RoundOutcome(team, j) == 2) r.bye += "F";
  }
  // A bye (-1) counts as paired too.
  r.paired = partner_[team] != 0;
  return r;
}

// Collects the teams of the chosen bracket. In even rounds a negative team goes right and any
// other left; in odd rounds all go left, and the right list stays empty.
void OnScreenBoard::buildLists() {
  const bool byOrderWithoutRecord = EveningRuleValue(t_) == 1;
  for (auto& l : list_) l.clear();
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (mark_[team] != 1 || bracket_of_[team] != bracket_) continue;
    list_[evenRound_ && side_[team] == 2 ? kRight : kLeft].push_back(team);
  }
  auto rank = [&](int team) { return t_.TeamOrder(team, byOrderWithoutRecord ? 2 : 1); };
  // The team number breaks equal ranks, so positions on the board do not depend on the sort.
  for (auto& l : list_)
    std::sort(l.begin(), l.end(),
              [&](int a, int b) { return std::make_tuple(rank(a), a) < std::make_tuple(rank(b), b); });
}

// Also ends a selection under way and clears the message, so a text meant to stay has to be set
// after this call.
void OnScreenBoard::ShowBoard() {
  message_.clear();
  mode_ = Mode::Idle;
  buildLists();
  lines_.clear();
  for (int s : {kLeft, kRight}) {
    rows_[s].clear();
    for (std::size_t k = 0; k < list_[s].size(); ++k) rows_[s].push_back(rowOf(list_[s][k], static_cast<int>(k)));
  }
  // A line joins two positions, left then right. A partner who is not in the left list, for
  // instance one in another bracket, gets no line.
  if (evenRound_) {
    for (std::size_t k = 0; k < list_[kRight].size(); ++k) {
      const auto& left = list_[kLeft];
      const auto at = std::find(left.begin(), left.end(), partner_[list_[kRight][k]]);
      if (at != left.end()) lines_.emplace_back(static_cast<int>(at - left.begin()), static_cast<int>(k));
    }
  }
  ShowBracketStatus();
}

void OnScreenBoard::ShowBracketStatus() {
  for (int b = 0; b < kBrackets; ++b) {
    int count = 0, unpaired = 0, negative = 0;
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (mark_[team] != 1 || bracket_of_[team] != b) continue;
      ++count;
      unpaired += partner_[team] == 0 ? 1 : 0;
      negative += side_[team] == 2 ? 1 : 0;
    }
    BracketStatus& s = status_[static_cast<std::size_t>(b)];
    s = BracketStatus{};
    if (count == 0) continue;
    s.enabled = true;
    s.paired = unpaired > 0 ? "Unpaired" : "Paired";
    // In even rounds both sides must be equal in number, a team without a fixed side counting as
    // affirmative: 7 teams with 3 negative are 4 against 3, so uneven. In odd rounds an even count
    // is enough.
    const bool even = evenRound_ ? count - negative == negative : count % 2 == 0;
    s.even = even ? "Even" : "Uneven";
  }
}

void OnScreenBoard::ClearBoardMarks() {
  for (auto& rows : rows_)
    for (Row& r : rows) r.red = false;
}

void OnScreenBoard::selectBracket(int bracket) {
  if (bracket < 0 || bracket >= kBrackets) return;
  bracket_ = bracket;
  ShowBoard();
}

void OnScreenBoard::setMode(Mode m) {
  // Red marks from a selection that was broken off would otherwise stay on the rows.
  ClearBoardMarks();
  mode_ = m;
  switch (m) {
    case Mode::MoveUp: message_ = "Click on a team abbreviation to move up."; break;
    case Mode::MoveDown: message_ = "Click on a team abbreviation to move down."; break;
    case Mode::Bye: message_ = "Click on a team abbreviation to assign a bye."; break;
    default: break;
  }
}

// Returns 0 for a position outside the list. In odd rounds either side reads the one list there
// is.
int OnScreenBoard::team(Side side, int position) const {
  const auto& l = list_[evenRound_ ? side : kLeft];
  return position >= 0 && position < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(position)] : 0;
}

// The test a != b matters in odd rounds, where both partners come from the same list.
bool OnScreenBoard::compatible(int a, int b) const {
  return a != b && !SameSchool(t_, a, b) && !TeamsBlocked(t_, a, b) && !MetInAnyRound(t_, a, b, t_.CurrentRound);
}

// Writes the bracket into the tournament data at once; a mark above 0 is what makes BuildBoard
// prefer it. moved_ makes CommitBoard save the team even when it ends without a partner. Keeping
// the bracket in range is up to the caller.
void OnScreenBoard::moveToBracket(int team, int bracket) {
  bracket_of_[team] = bracket;
  moved_[team] = 1;
  t_.PairedBracket(team, t_.CurrentRound) = static_cast<Int>(bracket);
  t_.BracketMark(team, t_.CurrentRound) = 9;
}

void OnScreenBoard::startSelection(Side side, int first) {
  std::fill(eligible_.begin(), eligible_.end(), 1);
  // A team that already has a partner or a bye cannot start a selection; it has to be unpaired
  // first.
  if (partner_[first] != 0) {
    mode_ = Mode::Idle;
    return;
  }
  const Side other = evenRound_ ? (side == kLeft ? kRight : kLeft) : kLeft;
  for (std::size_t k = 0; k < list_[other].size(); ++k) {
    const int candidate = list_[other][k];
    if (compatible(first, candidate)) continue;
    eligible_[candidate] = 0;
    // In odd rounds the first team stands in the list searched. It is ruled out as its own
    // opponent but not shown in red.
    if (candidate != first) rows_[other][k].red = true;
  }
  const std::string name = Trim(t_.TeamName[first]);
  if (!evenRound_) {
    message_ = "Select an opponent for " + name;
  } else if (side == kLeft) {
    message_ = "Select a negative opponent " + name;
  } else {
    message_ = "Select an affirmative opponent " + name;
  }
  // The first team is kept here until the second click, which clickTeam reads back according to
  // the mode.
  if (side == kLeft) t_.SelectedAff = static_cast<Int>(first);
  else t_.SelectedNeg = static_cast<Int>(first);
  mode_ = side == kLeft ? Mode::ChooseLeft : Mode::ChooseRight;
}

// One click means something different in each mode: move the team, give it a bye, start a
// selection or complete one. In odd rounds the side is set to left first, as the code below relies
// on it.
void OnScreenBoard::clickTeam(Side side, int position) {
  if (!evenRound_) side = kLeft;
  const int clicked = team(side, position);
  if (clicked == 0) return;
  switch (mode_) {
    case Mode::MoveUp:
    case Mode::MoveDown:
      // Bracket 0 is the top, so moving up subtracts one; at 0 or 9 a move outwards leaves the
      // team where it is.
      moveToBracket(clicked, std::clamp(bracket_of_[clicked] + (mode_ == Mode::MoveUp ? -1 : 1), 0, 9));
      ShowBoard();
      return;
    case Mode::Bye: {
      const int former = partner_[clicked];
      // The former partner must be released, or it would still point at a team that now has the
      // bye.
      if (valid(former)) partner_[former] = 0;
      partner_[clicked] = -1;
      for (auto& rows : rows_)
        for (Row& r : rows)
          if (r.team == clicked || r.team == former) r.paired = r.team == clicked;
      message_.clear();
      mode_ = Mode::Idle;
      ShowBracketStatus();
      return;
    }
    case Mode::Idle: startSelection(side, clicked); return;
    case Mode::ChooseLeft:
    case Mode::ChooseRight: {
      const Side firstSide = mode_ == Mode::ChooseLeft ? kLeft : kRight;
      const int first = firstSide == kLeft ? t_.SelectedAff : t_.SelectedNeg;
      // Another click on the same side replaces the first choice instead of completing the pair.
      if (evenRound_ && side == firstSide) {
        ClearBoardMarks();
        startSelection(side, clicked);
        return;
      }
      if (!evenRound_) ClearBoardMarks();
      // Both teams must still be unpaired and the second one eligible. When that fails, an even
      // round drops the selection, while an odd round keeps its mode, so that another opponent can
      // be clicked.
      if (valid(first) && eligible_[clicked] == 1 && partner_[clicked] == 0 && partner_[first] == 0) {
        partner_[first] = clicked;
        partner_[clicked] = first;
        ShowBoard();
      } else if (evenRound_) {
        ShowBoard();
      }
      return;
    }
  }
}

void OnScreenBoard::doubleClickTeam(Side side, int position) {
  clickTeam(side, position);
  // Looked up after the click, in the lists as the click left them.
  const int clicked = team(evenRound_ ? side : kLeft, position);
  if (clicked == 0) return;
  const int former = partner_[clicked];
  partner_[clicked] = 0;
  // Both ends of the pair are cleared, since each team stores its partner separately.
  if (valid(former)) partner_[former] = 0;
  ShowBoard();
}

void OnScreenBoard::UnpairBracket() {
  // Byes given on the board are stored as -1 in the same array, so they are cleared too.
  for (int team : list_[kLeft]) partner_[team] = 0;
  if (evenRound_)
    for (int team : list_[kRight]) partner_[team] = 0;
  ShowBoard();
}

void OnScreenBoard::PlaceInSingleBracket() {
  // Changes just the board's copy. Unlike moveToBracket it stores no bracket, so BuildBoard brings
  // back the former ones.
  for (int team = 1; team <= kMaxEntity; ++team) bracket_of_[team] = 0;
  ShowBoard();
}

// Works in passes whose order matters: new pairs and board byes first, then the teams whose
// opponent was taken by a new pair, then the automatic bye and the teams left alone. `committed`
// carries from pass to pass which teams have already been written.
void OnScreenBoard::CommitBoard() {
  const int round = t_.CurrentRound;
  // Round 9 while the quads hold it is theirs: the board writes nothing into it.
  if (RoundHeldByQuads(t_, round)) return;
  // The whole board is one save: a write that fails puts back every team.
  SaveOperation change(t_);
  // A random start decides which team of the first pair without fixed sides is negative.
  bool alternate = t_.rng.randomKey() % 2 == 0;
  std::vector<int> committed(kEnt, 0);
  std::vector<int> written;
  const int n = std::clamp<int>(t_.TeamOrder(0, 0), 0, kMaxEntity);
  auto save = [&](int team) { SaveTeamResults(t_, team); };
  for (int rank = 1; rank <= n; ++rank) {
    const int team = t_.TeamOrder(rank, 0);
    // Each pair is met twice in the ranking; `committed` lets the higher ranked team write it for
    // both.
    if (!valid(team) || mark_[team] != 1 || partner_[team] == 0 || committed[team]) continue;
    const int p = partner_[team];
    if (p == -1) {
      committed[team] = 1;
      written.push_back(team);
      // The bye holds nothing of an earlier debate of the round (its room and
      // flight included), as the commit of a pairing list leaves it.
      ClearTeamRound(t_, team, round);
      t_.RoundOutcome(team, round) = 1;
      save(team);
      continue;
    }
    if (!valid(p)) continue;
    // A pair that already stands in both directions is not rewritten, so what is stored for its
    // debate stays.
    const bool same = t_.Opponent(team, round) == p && t_.Opponent(p, round) == team;
    if (same) continue;
    committed[team] = committed[p] = 1;
    written.push_back(team);
    written.push_back(p);
    // Read before WriteDebate, which replaces the sides of the round.
    const int oldTeam = t_.DebateSide(team, round), oldP = t_.DebateSide(p, round);
    bool teamNegative = false;
    if (side_[team] == 1) {
      teamNegative = false;
    } else if (side_[team] == 2) {
      // Fixed sides come first. Otherwise the role changes from pair to pair: starting with
      // `alternate` true, the higher ranked team is negative in the first pair and affirmative in
      // the second. Two teams that both had a side in this round, and opposite ones, also make the
      // higher ranked one negative.
      teamNegative = true;
    } else if (alternate || (oldTeam != 0 && oldP != 0 && oldTeam != oldP)) {
      teamNegative = true;
      alternate = false;
    } else {
      alternate = true;
    }
    // A new debate: nothing of an earlier one of the round stays, its ballots included.
    WriteDebate(t_, round, teamNegative ? p : team, teamNegative ? team : p);
    save(team);
    save(p);
  }
  // A team whose opponent of the round now meets another team (or has the
  // bye) no longer has that debate: its side, room and ballots go with it.
  for (int team = 1; team <= kMaxEntity; ++team) {
    // Teams with mark_ 0 are off the board, such as one whose debate took place against a team
    // since withdrawn; their records must not be touched.
    if (mark_[team] == 0 || committed[team]) continue;
    const int o = t_.Opponent(team, round);
    // Applies just when the opponent was written anew above and no longer points back to this
    // team.
    if (!valid(o) || !committed[o] || t_.Opponent(o, round) == team) continue;
    t_.Opponent(team, round) = 0;
    t_.DebateSide(team, round) = 0;
    t_.DebateRoom(team, round) = 0;
    ClearTeamBallots(t_, team, round);
    save(team);
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (mark_[team] == 0 || committed[team]) continue;
    // The automatic bye is written as a bye given on the board.
    if (mark_[team] == -1) {
      ClearTeamRound(t_, team, round);
      t_.RoundOutcome(team, round) = 1;
      save(team);
      continue;
    }
    // A team left without a partner holds nothing of a debate of the round
    // that did not take place (its other team deleted since); one the board
    // moved to another bracket is stored with its bracket.
    if (!EndDebateNotHeld(t_, team, round) && moved_[team]) save(team);
  }
  // Reached after all passes have run; the moved_ flags are dropped after it, as those brackets
  // are stored by then.
  change.commit();
  std::fill(moved_.begin(), moved_.end(), 0);
}

// Works on the lists as last built. shortSide holds the number of the longer list, whatever its
// name suggests: with 7 left and 4 right it is 1 and shortfall is 3. In odd rounds an odd count
// asks for one team.
void OnScreenBoard::AutoEvenBracket() {
  int shortSide = 0, shortfall = 0;
  const int nl = static_cast<int>(list_[kLeft].size()), nr = static_cast<int>(list_[kRight].size());
  if (evenRound_) {
    if (nl > nr) {
      shortSide = 1;
      shortfall = nl - nr;
    } else if (nr > nl) {
      shortSide = 2;
      shortfall = nr - nl;
    }
  } else if (nl % 2 == 1) {
    shortSide = 1;
    shortfall = 1;
  }
  if (shortSide == 0 || shortfall == 0) return;
  // Rule 1 fills the gap with teams from lower brackets; otherwise the surplus goes down a
  // bracket.
  if (EveningRuleValue(t_) == 1) PullUpToEven(shortSide, shortfall);
  else PullDownToEven(shortSide, shortfall);
}

void OnScreenBoard::PullUpToEven(int shortSide, int shortfall) {
  struct Candidate {
    int bracket, pulledUp, opposition, team;
    bool operator<(const Candidate& o) const {
      // Nearest bracket first, then the fewest earlier pull-ups, then the weakest opposition; the
      // team number settles what is still equal.
      return std::tie(bracket, pulledUp, opposition, team) < std::tie(o.bracket, o.pulledUp, o.opposition, o.team);
    }
  };
  std::vector<Candidate> candidates;
  const int n = std::clamp<int>(t_.TeamOrder(0, 0), 0, kMaxEntity);
  for (int rank = 1; rank <= n; ++rank) {
    const int team = t_.TeamOrder(rank, 0);
    if (!valid(team) || mark_[team] != 1 || bracket_of_[team] <= bracket_) continue;
    // As shortSide names the longer list, 1 calls for negative teams and 2 for the others.
    if (evenRound_ && (shortSide == 1) != (side_[team] == 2)) continue;
    // Only the last digit of the bracket and of the pull-up count, and the
    // last two of the opposition wins plus 10, count in the key.
    candidates.push_back({bracket_of_[team] % 10, pulls(team, 1) % 10, (t_.TeamOrder(team, 4) + 10) % 100, team});
  }
  std::sort(candidates.begin(), candidates.end());
  // With too few candidates all of them move, and the bracket stays uneven.
  for (std::size_t k = 0; k < candidates.size() && static_cast<int>(k) < shortfall; ++k)
    moveToBracket(candidates[k].team, bracket_);
  ShowBoard();
}

void OnScreenBoard::PullDownToEven(int shortSide, int shortfall) {
  const std::vector<int> longer = list_[shortSide == 2 ? kRight : kLeft];
  // Passes from the strictest to the loosest: never pulled down, then down once and up once, then
  // down fewer than twice. A team with two earlier pull-downs stays, even if the bracket remains
  // uneven.
  const std::array<std::function<bool(int)>, 3> passes{
      [&](int team) { return pulls(team, 2) == 0; },
      [&](int team) { return pulls(team, 2) == 1 && pulls(team, 1) == 1; },
      [&](int team) { return pulls(team, 2) < 2; },
  };
  for (const auto& pass : passes) {
    // Goes from the lowest rank upwards, so the teams nearest to the next bracket leave first.
    for (auto it = longer.rbegin(); it != longer.rend() && shortfall > 0; ++it) {
      // `longer` does not change between passes, so a team moved by an earlier pass has to be
      // skipped here.
      if (bracket_of_[*it] != bracket_ || !pass(*it)) continue;
      moveToBracket(*it, bracket_ + 1);
      --shortfall;
    }
    if (shortfall == 0) break;
  }
  ShowBoard();
}

void OnScreenBoard::AutoPairBracket() {
  AutoEvenBracket();
  buildLists();
  const std::vector<int>& left = list_[kLeft];
  // In odd rounds both names mean the one list, and a team is kept from meeting itself by
  // `compatible`.
  const std::vector<int>& right = evenRound_ ? list_[kRight] : list_[kLeft];
  const int nl = static_cast<int>(left.size()), nr = static_cast<int>(right.size());
  std::vector<char> ok(static_cast<std::size_t>(nl) * static_cast<std::size_t>(nr), 0);
  for (int i = 0; i < nl; ++i)
    for (int j = 0; j < nr; ++j)
      ok[static_cast<std::size_t>(i) * nr + j] =
          compatible(left[static_cast<std::size_t>(i)], right[static_cast<std::size_t>(j)]);
  // Tries one pair and says whether it was made; the loops below stop at the first success. Teams
  // that already have a partner are refused, so pairs made by hand stay.
  auto match = [&](int i, int j) {
    const int a = left[static_cast<std::size_t>(i)], b = right[static_cast<std::size_t>(j)];
    if (!ok[static_cast<std::size_t>(i) * nr + j] || partner_[a] != 0 || partner_[b] != 0) return false;
    partner_[a] = b;
    partner_[b] = a;
    return true;
  };
  // Half the left list, an exact half going to the even neighbour.
  const int half = nl % 2 == 0 ? nl / 2 : ((nl / 2) % 2 == 0 ? nl / 2 : nl / 2 + 1);
  const bool highHigh = RoundLetter(t_, t_.CurrentDivision, t_.CurrentRound) == 'H';
  // The first half of the left list chooses from the top down; 5 teams give a half of 2 and 7
  // teams a half of 4. With four compatible teams in an odd round, 'H' pairs first with second,
  // any other letter first with fourth and second with third.
  for (int i = 0; i < half; ++i) {
    if (partner_[left[static_cast<std::size_t>(i)]] != 0) continue;
    if (highHigh) {
      for (int j = 0; j < nr && !match(i, j); ++j) {}
    } else {
      for (int j = nr - 1; j >= 0 && !match(i, j); --j) {}
    }
  }
  // The second pass goes through the right list and gives each open team the lowest ranked left
  // team it can meet. Pairs made earlier are not undone, so a team may remain without a partner.
  auto second = [&](int j) {
    if (partner_[right[static_cast<std::size_t>(j)]] != 0) return;
    for (int i = nl - 1; i >= 0 && !match(i, j); --i) {}
  };
  if (highHigh) {
    for (int j = nr - 1; j >= 0; --j) second(j);
  } else {
    for (int j = 0; j < nr; ++j) second(j);
  }
  ShowBoard();
}

}  // namespace kalv
