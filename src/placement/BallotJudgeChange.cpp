/*
 * Replaces one judge on the debate a ballot screen shows, which it takes from the Tournament's
 * Selected fields and CurrentRound rather than from arguments. SearchJudge proposes a judge,
 * DebateSeatingTwice and EnteredDebateInTheWay return the team of a debate that forbids him, and
 * the text functions turn such a team into a message. ApplyJudge repeats both checks before it
 * writes. A debate's judges are held under each of its teams, so a change has to write and save
 * both sides.
 */
#include "placement/BallotJudgeChange.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "placement/PlacementCommon.h"

namespace kalv::ballotjudge {

namespace {
bool HasName(const Tournament& t, int j) { return IsEntity(j) && !Trim(t.JudgeName[j]).empty(); }
void SaveTeam(Tournament& t, int team) {
  if (!IsEntity(team)) return;
  SaveTeamResults(t, team);
}
// The team of the shown debate whose entries hold its judges: the
// affirmative, or the negative where the affirmative's place is gone (a
// debate that took place against a contestant withdrawn since).
int ShownTeam(const Tournament& t) { return IsEntity(t.SelectedAff) ? t.SelectedAff : t.SelectedNeg; }
}  // namespace

int SearchJudge(Tournament& t, const std::string& text) {
  // The leading number rounded (halves to the even number): a judge number
  // 1-400 is taken as it is, anything else is a name.
  const int j = ValInt(text);
  // A number in range settles the search: if that judge has no name the answer is 0, and the text
  // is not tried as part of a name.
  if (IsEntity(j)) return HasName(t, j) ? j : 0;
  const std::string wanted = UCase(Trim(text));
  int start = std::clamp<int>(t.RangeStart, 1, kMaxEntity);
  // With matches at 12 and 40 and RangeStart 1, repeated searches give 12, 40, then 0, after which
  // the cycle starts over. One call does not wrap, so judges before RangeStart are not looked at.
  for (int j = start; j <= kMaxEntity; ++j) {
    if (HasName(t, j) && UCase(t.JudgeName[j]).find(wanted) != std::string::npos) {
      t.RangeStart = static_cast<Int>(j == kMaxEntity ? 1 : j + 1);
      return j;
    }
  }
  t.RangeStart = 1;
  return 0;
}

int OtherFlightDebate(const Tournament& t) {
  const int judge = t.SelectedJudge1;
  if (!IsEntity(judge)) return 0;
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  // Looking at side 1 alone meets a debate once. The shown debate is skipped because its own slot
  // 1 would normally match.
  for (int n = 1; n <= maxTeam; ++n)
    if (t.DebateSide(n, t.CurrentRound) == 1 && n != ShownTeam(t) && t.BallotJudge(n, t.CurrentRound, 1) == judge)
      return n;
  return 0;
}

bool FlightOptionShown(const Tournament& t) { return t.DivisionSettings(1, 3) == 1 && t.PrelimJudges <= 1; }

int DebateSeatingTwice(const Tournament& t, int slot, int judge, int otherFlight) {
  const int round = t.CurrentRound;
  if (!IsEntity(judge) || round < 1 || round > kMaxRound) return 0;
  for (int team : {ShownTeam(t), otherFlight})
    if (placement::SitsOnDebate(t, round, team, judge, slot)) return team;
  return 0;
}

namespace {
constexpr const char* kSearchAgain = "Search for another judge, or cancel the change.";
std::string DebateOf(const Tournament& t, int team) { return placement::DebateNames(t, t.CurrentRound, team); }
// The slot's present judge: the one its ballot names; the shown one only
// where no debate is chosen.
int SeatedJudge(const Tournament& t, int slot) {
  if (IsEntity(ShownTeam(t))) return t.BallotJudge(ShownTeam(t), t.CurrentRound, slot);
  return slot == 1 ? t.SelectedJudge1 : slot == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
}
int ShownJudge(const Tournament& t, int slot) {
  return slot == 1 ? t.SelectedJudge1 : slot == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
}
// A judge found for the slot other than its present one leaves the debates
// that clash with the debates he now hears (a debate in the other flight
// keeps him).
bool LeavesClashes(const Tournament& t, int slot, int judge) {
  // The screen and the ballot must both name him already for the change to count as none. If the
  // ballot holds 7 but the screen shows 9, putting in 7 is treated as a new seating.
  return judge != ShownJudge(t, slot) || judge != SeatedJudge(t, slot);
}
std::vector<int> Onto(const Tournament& t, int otherFlight) {
  std::vector<int> onto{ShownTeam(t)};
  if (IsEntity(otherFlight)) onto.push_back(otherFlight);
  return onto;
}
}  // namespace

std::string SeatedTwiceText(const Tournament& t, int judge, int team) {
  return placement::SeatedTwiceText(t, judge, DebateOf(t, team), kSearchAgain);
}

int EnteredDebateInTheWay(const Tournament& t, int slot, int judge, int otherFlight) {
  const int round = t.CurrentRound;
  if (!IsEntity(judge) || round < 1 || round > kMaxRound || slot < 1 || slot > kMaxSlot) return 0;
  // The other flight's entered ballot blocks the change only if its slot would get a different
  // judge. This test must precede the LeavesClashes exit, since that slot is written even when the
  // shown debate already has the judge.
  if (IsEntity(otherFlight) && t.BallotJudge(otherFlight, round, slot) != judge && DebateEntered(t, round, otherFlight))
    return otherFlight;
  if (!LeavesClashes(t, slot, judge)) return 0;
  return placement::EnteredClash(t, round, judge, Onto(t, otherFlight));
}

std::string EnteredInTheWayText(const Tournament& t, int judge, int team, int otherFlight) {
  if (IsEntity(team) && team == otherFlight) {
    const int present = t.BallotJudge(team, t.CurrentRound, 1);
    const std::string who = IsEntity(present) ? Trim(t.JudgeName[present]) : std::string();
    return "The ballot of " + DebateOf(t, team) + ", which Judge " + who +
           " also judges in the other flight, has been entered: its judge is not changed.  Clear \"Change this "
           "judge in both flights\" to change this debate alone, or cancel the change.";
  }
  return placement::EnteredDebateText(t, judge, DebateOf(t, team), kSearchAgain);
}

std::string LeftText(const Tournament& t, int judge, const std::vector<int>& left) {
  std::vector<std::string> debates;
  for (int a : left) debates.push_back(DebateOf(t, a));
  return placement::LeftDebatesText(t, judge, debates);
}

bool ApplyJudge(Tournament& t, int slot, int judge, int otherFlight, std::vector<int>* left) {
  if (slot < 1 || slot > kMaxSlot || !HasName(t, judge) || t.CurrentRound < 1 || t.CurrentRound > kMaxRound)
    return false;
  if (DebateSeatingTwice(t, slot, judge, otherFlight) != 0) return false;
  if (EnteredDebateInTheWay(t, slot, judge, otherFlight) != 0) return false;
  const int round = t.CurrentRound;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  Int& present = slot == 1 ? t.SelectedJudge1 : slot == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
  std::vector<int> leaves;
  // Must run before the seat is written: LeavesClashes compares the judge with the slot's old
  // contents, and once the screen field and the ballot named him it would see no change and his
  // clashing seats would stay.
  if (LeavesClashes(t, slot, judge)) leaves = placement::LeaveClashingSeats(t, round, judge, Onto(t, otherFlight));
  present = static_cast<Int>(judge);
  for (int team : {static_cast<int>(t.SelectedAff), static_cast<int>(t.SelectedNeg)})
    if (IsEntity(team)) t.BallotJudge(team, round, slot) = static_cast<Int>(judge);
  SaveTeam(t, t.SelectedAff);
  SaveTeam(t, t.SelectedNeg);
  if (IsEntity(otherFlight)) {
    const int opp = t.Opponent(otherFlight, round);
    t.BallotJudge(otherFlight, round, slot) = static_cast<Int>(judge);
    if (IsEntity(opp)) t.BallotJudge(opp, round, slot) = static_cast<Int>(judge);
    SaveTeam(t, otherFlight);
    SaveTeam(t, opp);
  }
  save.commit();
  // Reached only after the commit. If something throws earlier, save is destroyed before shown,
  // the reverse of their declaration.
  shown.saved();
  if (left) *left = leaves;
  return true;
}

bool SaveJudgeSpelling(Tournament& t, int judge, const std::string& typed) {
  const std::string text = Trim(typed);
  if (!IsEntity(judge) || text.empty() || text == Trim(t.JudgeName[judge])) return false;
  const RecordFile file(t.dataPath(kJudgeFile.name), kJudgeFile.length);
  std::string rec = file.read(judge);
  const std::string name = Left(text, 16);
  rec.replace(0, 16, name);
  file.write(judge, rec);
  // Memory follows the file, so a write that throws leaves the old name in memory.
  t.JudgeName[judge] = name;
  return true;
}

bool CompleteJudgeChange(Tournament& t, int presentJudge, const std::string& spelling, int slot, int judge,
                         int otherFlight, std::vector<int>* left) {
  if (left) left->clear();
  // ApplyJudge makes the same two checks, but by then the spelling would already be written.
  // `left` is cleared first, so a refusal does not hand back an old list.
  if (judge != 0 &&
      (DebateSeatingTwice(t, slot, judge, otherFlight) != 0 || EnteredDebateInTheWay(t, slot, judge, otherFlight) != 0))
    return false;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  SaveJudgeSpelling(t, presentJudge, spelling);
  if (judge != 0) ApplyJudge(t, slot, judge, otherFlight, left);
  save.commit();
  shown.saved();
  return true;
}

}  // namespace kalv::ballotjudge
