/*
 * Turns ballot text into stored points and ranks and back, checks it, and works out what a
 * debate's ballot shows and lacks. The text conversions, warnings and limits work on their
 * arguments alone; the debate functions read the tournament tables. Decision keys are gathered by
 * record, read over the tables through decision, outcome and ballots, and written by store, so a
 * typed decision is visible at once but reaches the tables only then. Throughout, a place holding
 * 0 is a team that is gone, and its results are derived from the team still there.
 */
#include "ballots/BallotRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"

namespace kalv {

float PointsFromBox(const std::string& text) {
  // The marker is tested before Val, which would read "A" as 0; the letter must be the whole text.
  if (UCase(text) == "A") return kAveragePointsMarker;
  return static_cast<float>(Val(text));
}

double BoxValue(const std::string& text) { return Val(text); }

// CInt rounds halves to even, so 2.5 is kept as 2 and 3.5 as 4.
Int RankFromBox(const std::string& text) { return CInt(Val(text)); }

std::string NumberText(double v) { return Trim(StrDouble(v)); }

std::string HalfPoint(const std::string& text) { return NumberText(Val(text.substr(0, 2)) + 0.5); }

std::string PointsShown(float stored, bool showHigh) {
  if (stored == kAveragePointsMarker) return "A";
  // Without showHigh a stored 100 gives an empty box, since it lies above the 99.5 marker.
  if (stored > 0 && (showHigh || stored < kAveragePointsMarker)) return Trim(StrSingle(stored));
  return "";
}

std::string RankShown(int rank) { return rank > 0 ? CStr(rank) : std::string(); }

DivisionRules RulesOf(const Tournament& t, int d) {
  if (d < 1 || d > kMaxDivision) d = 1;
  DivisionRules r;
  r.persons = t.DivisionSettings(d, 3);
  // Setting 4 is inverted: 0 means that ranks are recorded.
  r.ranksRecorded = t.DivisionSettings(d, 4) == 0;
  r.maxPoints = t.DivisionSettings(d, 5);
  return r;
}

// Code 1 is a bye and 2 a forfeit; OptionOfCodes is the inverse and must change along with this
// table.
OutcomeCodes CodesOf(ByeOption o) {
  switch (o) {
    case ByeOption::DoubleBye: return {1, 1};
    case ByeOption::DoubleForfeit: return {2, 2};
    case ByeOption::AffByeNegForfeit: return {1, 2};
    case ByeOption::AffForfeitNegBye: return {2, 1};
    default: return {0, 0};
  }
}

std::optional<ByeOption> OptionOfCodes(int first, int second) {
  if (first == 1 && second == 2) return ByeOption::AffByeNegForfeit;
  if (first == 2 && second == 1) return ByeOption::AffForfeitNegBye;
  if (first == 1 && second == 1) return ByeOption::DoubleBye;
  if (first == 2 && second == 2) return ByeOption::DoubleForfeit;
  // A mixed pair such as 1 and 0 ends here as well as 0 and 0, so callers wanting Normal must test
  // for code 0 first.
  return std::nullopt;
}

ByeCaption CaptionOf(ByeOption o, char format) {
  const bool proOpp = format == '6' || format == 'K';
  switch (o) {
    case ByeOption::AffByeNegForfeit: return {proOpp ? "Pro Bye Opp Fft" : "Aff Bye Neg Fft", Shade::Blue};
    case ByeOption::AffForfeitNegBye: return {proOpp ? "Opp Bye Gov Fft" : "Neg Bye Aff Fft", Shade::Red};
    case ByeOption::DoubleBye: return {"Double BYE", Shade::Magenta};
    case ByeOption::DoubleForfeit: return {"Double FFT", Shade::Magenta};
    default: return {"", Shade::Black};
  }
}

DecisionLabels SingleJudgeLabels(char format, bool proConLabels) {
  // These formats decide the labels by themselves; proConLabels counts only for the others.
  if (format == '6' || format == 'K') return {"Pro: ", "Opp: "};
  if (proConLabels) return {"Pro: ", "Con: "};
  return {"Aff: ", "Neg: "};
}

bool ProConDivision(const Tournament& t, int d) {
  if (d < 1 || d > kMaxDivision) return false;
  return t.FlipCoin[d] == 1 && t.CombineSpeakerNames[d] == 1;
}

std::string DecisionWarning(bool secondSideWon, int firstRanks, int secondRanks, double firstPoints,
                            double secondPoints) {
  // The point test runs last and overwrites the rank warning. If the second side wins with ranks 3
  // to 7 and points 55 to 54 against it, both tests hold and "Low Point Win?" is returned. Equal
  // totals give no warning.
  std::string w;
  if (secondSideWon) {
    if (firstRanks < secondRanks) w = "High Rank Win";
    if (firstPoints > secondPoints) w = "Low Point Win?";
  } else {
    if (secondRanks < firstRanks) w = "High Rank Win?";
    if (secondPoints > firstPoints) w = "Low Point Win?";
  }
  return w;
}

bool TiedPoints(const std::array<std::string, 4>& points) {
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = i + 1; j < 4; ++j) {
      const double v = BoxValue(points[i]);
      // Blank boxes and "A" both count 0, so without the test above 0 two of them would pass for a
      // tie.
      if (v > 0 && v == BoxValue(points[j])) return true;
    }
  return false;
}

std::string CheckBallot(const BallotBoxes& b, bool firstTeamWon, bool tenths) {
  const double firstPoints = BoxValue(b.points[0]) + BoxValue(b.points[1]);
  const double secondPoints = BoxValue(b.points[2]) + BoxValue(b.points[3]);
  const int firstRanks = CInt(BoxValue(b.ranks[0]) + BoxValue(b.ranks[1]));
  const int secondRanks = CInt(BoxValue(b.ranks[2]) + BoxValue(b.ranks[3]));
  std::array<int, 5> tally{};
  for (const std::string& r : b.ranks) {
    const int v = RankFromBox(r);
    // Ranks outside 1 to 4 are not tallied, which keeps blank boxes from counting as a repeated
    // rank and the index within the array.
    if (v >= 1 && v <= 4) ++tally[static_cast<std::size_t>(v)];
  }
  std::string warning;
  if (std::any_of(tally.begin() + 1, tally.end(), [](int n) { return n > 1; })) warning = "Rank Repeated?";
  if (tenths && TiedPoints(b.points)) warning = "Tied Speaker Points";
  const std::string w = DecisionWarning(!firstTeamWon, firstRanks, secondRanks, firstPoints, secondPoints);
  return w.empty() ? warning : w;
}

std::string MaxPointsMessage(int maximum) {
  // Str puts a blank before a number that is not negative, so the text ends in "at" without one.
  return "In the entry screen for this division, you set maximum speaker points at" + Str(maximum) + ".";
}

std::string BoxLimits::pointsRefusal(const std::string& text, bool reply) const {
  // The maximum is tested before the marker: with a maximum of 30, typing 99.5 gets the maximum
  // message, and the marker message appears only where the limit is high enough.
  const double v = BoxValue(text);
  if (reply && v > replies) return kSummaryMaxMessage;
  if (!reply && v > points) return MaxPointsMessage(points);
  // The record keeps 99.5 as the average marker, which "A" types.
  if (v == static_cast<double>(kAveragePointsMarker)) return kAveragePointsTypedMessage;
  return PointsKeptExactly(v) ? "" : kPointsTenthsMessage;
}

std::string BoxLimits::rankRefusal(const std::string& text) const {
  // The unrounded value is tested, so 4.4 is refused at a limit of 4 although RankFromBox would
  // make it 4.
  const double v = BoxValue(text);
  if (v < 0 || v > ranks) return "Ranks must be between 0 and " + std::to_string(ranks) + ".";
  return "";
}

BoxLimits BallotBoxLimits(int maxPoints, bool threeSpeakers, bool ncfl) {
  BoxLimits l;
  l.points = threeSpeakers && maxPoints == 99 ? 100 : maxPoints;
  // Three speakers take precedence: with both flags set the limit is 6, not 7.
  l.ranks = threeSpeakers ? 6 : ncfl ? 7 : 4;
  return l;
}

// Only the last refused box and its text are remembered. With "27" shown and "35" typed over a
// maximum of 30, the first leave refuses and remembers "35"; a second leave with "35" restores
// "27" and lets the operator go. A refusal in another box replaces the memory.
LeaveCheck::Verdict LeaveCheck::leave(int box, const std::string& text, const std::string& refusal,
                                      const std::string& shown) {
  Verdict v;
  if (refusal.empty()) {
    if (box == box_) clear();
    return v;
  }
  if (box == box_ && text == text_) {
    // Refused once already: the stored value stands. Should the box have
    // shown a value out of the limits, leaving it as it is stays allowed.
    v.restore = shown;
    // Remembering the restored text means that leaving with it again lands in this branch, even if
    // the limits refuse that text too.
    text_ = shown;
    return v;
  }
  v.refusal = refusal;
  box_ = box;
  text_ = text;
  return v;
}

void LeaveCheck::edited(int box) {
  if (box == box_) clear();
}

std::string TwoDigitPoints(const std::string& s) {
  if (s.size() != 2) return s;
  // The leading 2 is supplied, so "85" becomes "28.5"; after a first digit of 3 just "30" is
  // accepted.
  if (s[0] != '3') return std::string("2") + s[0] + "." + s[1];
  if (s == "30") return "30.0";
  return "";
}

namespace {
// Division settings of any number the tables may hold; 0 beyond them.
int setting(const Tournament& t, int d, int item) {
  // BallotIncomplete passes its division on unchecked, so the bounds are tested here before the
  // table is indexed.
  return d >= 0 && d <= kMaxDivision + 1 ? t.DivisionSettings(d, item) : 0;
}
}  // namespace

void SelectListedDebate(Tournament& t, int lister, int round) {
  const DebateTeams teams = TeamsOfDebate(t, round, lister);
  t.SelectedAff = static_cast<Int>(teams.first);
  t.SelectedNeg = static_cast<Int>(teams.second);
  // Judges and room are read from the lister's own rows, so they are found even when the other
  // place is 0.
  t.SelectedJudge1 = t.BallotJudge(lister, round, 1);
  t.SelectedJudge2 = t.BallotJudge(lister, round, 2);
  t.SelectedJudge3 = t.BallotJudge(lister, round, 3);
  t.CurrentRoom = t.DebateRoom(lister, round);
}

bool BallotPlaces(const Tournament& t, int first, int second, int round) {
  // Two teams pass at once, without a test that they meet in this round; only a debate with a gone
  // place is looked up.
  if (IsEntity(first) && IsEntity(second)) return true;
  if (!IsRound(round) || (first != 0 && second != 0)) return false;
  const int held = PlaceHeld(first, second);
  if (!IsEntity(held)) return false;
  const DebateTeams teams = TeamsOfDebate(t, round, held);
  // The order counts: if TeamsOfDebate gives 0 and 12, the places 12 and 0 are refused.
  return teams.first == first && teams.second == second;
}

bool BallotIncomplete(const Tournament& t, int team, int opp, int round, int slot, int d) {
  for (int who : {team, opp}) {
    if (!IsEntity(who)) continue;
    if (t.Speaker1Points(who, round, slot) == 0) return true;
    // One-speaker divisions skip the ranks and the second speaker altogether, and need just points
    // and a decision.
    if (setting(t, d, 3) != 1) {
      if (setting(t, d, 4) == 0 && d != 5) {
        // Points at or above 99.5 need no rank, which covers a speaker given the average as well
        // as one with 100.
        if (t.Speaker1Points(who, round, slot) < kAveragePointsMarker && t.Speaker1Rank(who, round, slot) == 0)
          return true;
        if (t.Speaker2Points(who, round, slot) < kAveragePointsMarker && t.Speaker2Rank(who, round, slot) == 0)
          return true;
      }
      if (t.Speaker2Points(who, round, slot) == 0) return true;
    }
    if (t.BallotDecision(who, round, slot) == 0) return true;
  }
  return false;
}

bool EntriesDisagree(const Tournament& t, int team, int opp, int round) {
  // A value missing from either entry is no disagreement: 27 against 0 passes, 27 against 27.5
  // differs.
  auto differs = [](double a, double b) { return a > 0 && b > 0 && a != b; };
  for (int who : {team, opp}) {
    if (!IsEntity(who)) continue;
    if (differs(t.Speaker1Points(who, round, 1), t.Speaker1Points(who, round, 3)) ||
        differs(t.Speaker2Points(who, round, 1), t.Speaker2Points(who, round, 3)) ||
        differs(t.Speaker1Rank(who, round, 1), t.Speaker1Rank(who, round, 3)) ||
        differs(t.Speaker2Rank(who, round, 1), t.Speaker2Rank(who, round, 3)) ||
        differs(t.BallotDecision(who, round, 1), t.BallotDecision(who, round, 3)))
      return true;
  }
  return false;
}

void OpenBallotEntry(Tournament& t) {
  t.RangeStart = 1;
  t.PrelimJudges = ValInt(FieldView(t.TournLines[8], 2, 1));
  t.ListCursor = 0;
  t.IgnoreNextEnter = 0;
}

std::string WinLossText(const Tournament& t, int team, int throughRound, int judges, const TypedDecisions& typed) {
  WinsLosses total;
  if (team >= 1 && team <= kMaxEntity) {
    // The typed keys alter only the round they belong to; the other rounds come from the tables. A
    // team number out of range skips the loop and gives "0-0".
    for (int r = 1; r <= std::min(throughRound, kMaxRound); ++r) {
      const WinsLosses w = RoundRecord(typed.ballots(t, team, r), judges, CodeRule::Always);
      total.wins += w.wins;
      total.losses += w.losses;
    }
  }
  return CStr(total.wins) + "-" + CStr(total.losses);
}

// ---- Decision keys held for the ballot's save ----

void TypedDecisions::record(int round, int first, int second, int slot, int winner, bool overBye) {
  if (slot < 1 || slot > kMaxSlot || (winner != first && winner != second)) return;
  // The teams are compared in order, so the same debate with its sides exchanged also drops the
  // keys held so far.
  if (round != round_ || first != first_ || second != second_) {
    clear();
    round_ = round;
    first_ = first;
    second_ = second;
  }
  // A place that is gone (0) may win the ballot: kGoneWon stands for it.
  winner_[static_cast<std::size_t>(slot)] = winner == 0 ? kGoneWon : winner;
  overBye_ = overBye;
}

bool TypedDecisions::any() const {
  return std::any_of(winner_.begin(), winner_.end(), [](int w) { return w != 0; });
}

bool TypedDecisions::holds(int team, int round) const {
  // A gone place is held as 0 in first_ or second_, so without the first test team 0 would match
  // the debate.
  return team != 0 && round == round_ && (team == first_ || team == second_);
}

int TypedDecisions::decision(const Tournament& t, int team, int round, int slot) const {
  if (holds(team, round) && slot >= 1 && slot <= kMaxSlot) {
    const int winner = winner_[static_cast<std::size_t>(slot)];
    // kGoneWon equals no team number, so the team still there reads 2, a loss, when the gone place
    // won.
    if (winner != 0) return winner == team ? 1 : 2;
  }
  return t.BallotDecision(team, round, slot);
}

int TypedDecisions::firstDecision(const Tournament& t, int first, int second, int round, int slot) const {
  if (IsEntity(first) || !IsEntity(second)) return decision(t, first, round, slot);
  // The first place is gone, so its result is the opposite of the second team's: a loss there
  // shows as a win here, and no decision stays 0.
  const int d = decision(t, second, round, slot);
  return d == 1 ? 2 : d == 2 ? 1 : 0;
}

int TypedDecisions::outcome(const Tournament& t, int team, int round) const {
  if (overBye_ && holds(team, round) && any()) return 0;
  return t.RoundOutcome(team, round);
}

DebateBallots TypedDecisions::ballots(const Tournament& t, int team, int round) const {
  DebateBallots b;
  b.outcome = outcome(t, team, round);
  for (int s = 1; s <= kMaxSlot; ++s) b.decision[static_cast<std::size_t>(s - 1)] = decision(t, team, round, s);
  return b;
}

std::optional<ByeOption> ShownByeOption(const Tournament& t, const TypedDecisions& typed, int first, int second,
                                        int round) {
  if (!IsEntity(first) || !IsEntity(second)) {
    // A place is gone: the code of the team there, the other's taken as the
    // other result.
    const bool firstHeld = IsEntity(first);
    // With a single code known the other is made up: a held first team with code 2 gives the pair
    // 2 and 1, a held second team with code 2 gives 1 and 2.
    const int code = typed.outcome(t, PlaceHeld(first, second), round);
    if (code == 0) return ByeOption::Normal;
    const int other = code == 1 ? 2 : 1;
    return firstHeld ? OptionOfCodes(code, other) : OptionOfCodes(other, code);
  }
  const int code = typed.outcome(t, first, round);
  if (code == 0) return ByeOption::Normal;
  // The second code can come straight from the table, because keys replacing the bye would have
  // made the first code 0 and returned above.
  return OptionOfCodes(code, t.RoundOutcome(second, round));
}

void TypedDecisions::store(Tournament& t, int round, int first, int second) const {
  // The keys of this debate, its teams in either order (its sides may have
  // been reversed since).
  const bool same = (first == first_ && second == second_) || (first == second_ && second == first_);
  // Keys for another round or other teams are left unwritten without any signal to the caller.
  if (!any() || round != round_ || !same || first == second) return;
  if (!BallotPlaces(t, first, second, round)) return;
  for (int team : {first, second}) {
    if (!IsEntity(team)) continue;  // a place that is gone holds nothing
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int winner = winner_[static_cast<std::size_t>(s)];
      // Each key writes both teams' rows, 1 for the winner and 2 for the other; slots without a
      // key keep their stored decision.
      if (winner != 0) t.BallotDecision(team, round, s) = static_cast<Int>(winner == team ? 1 : 2);
    }
    if (overBye_) t.RoundOutcome(team, round) = 0;
  }
}

bool ReverseShownSides(Tournament& t, int round) {
  const int first = t.SelectedAff, second = t.SelectedNeg;
  // Both places must hold a team, so a debate with a gone place cannot be reversed.
  if (first < 1 || first > kMaxEntity || second < 1 || second > kMaxEntity || round < 1 || round > kMaxRound)
    return false;
  SaveOperation save(t);
  t.DebateSide(first, round) = 2;
  t.DebateSide(second, round) = 1;
  SaveDebate(t, first, second);
  save.commit();
  // The selection is exchanged after the commit, so an exception while saving leaves it as it was.
  std::swap(t.SelectedAff, t.SelectedNeg);
  return true;
}

}  // namespace kalv
