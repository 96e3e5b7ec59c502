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
}  // namespace

int SearchJudge(Tournament& t, const std::string& text) {
  // The leading number rounded (halves to the even number): a judge number
  // 1-400 is taken as it is, anything else is a name.
  const int j = ValInt(text);
  if (IsEntity(j)) return HasName(t, j) ? j : 0;
  const std::string wanted = UCase(Trim(text));
  int start = std::clamp<int>(t.RangeStart, 1, kMaxEntity);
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
  for (int n = 1; n <= maxTeam; ++n)
    if (t.DebateSide(n, t.CurrentRound) == 1 && n != t.SelectedAff && t.BallotJudge(n, t.CurrentRound, 1) == judge)
      return n;
  return 0;
}

bool FlightOptionShown(const Tournament& t) { return t.DivisionSettings(1, 3) == 1 && t.PrelimJudges <= 1; }

int DebateSeatingTwice(const Tournament& t, int slot, int judge, int otherFlight) {
  const int round = t.CurrentRound;
  if (!IsEntity(judge) || round < 1 || round > kMaxRound) return 0;
  for (int team : {static_cast<int>(t.SelectedAff), otherFlight})
    if (placement::SitsOnDebate(t, round, team, judge, slot)) return team;
  return 0;
}

std::string SeatedTwiceText(const Tournament& t, int judge, int team) {
  const int round = t.CurrentRound;
  const int opp = IsEntity(team) && round >= 1 && round <= kMaxRound ? t.Opponent(team, round) : 0;
  auto name = [&](int n) { return IsEntity(n) ? Trim(t.TeamName[n]) : std::string(); };
  const std::string who = IsEntity(judge) ? Trim(t.JudgeName[judge]) : std::string();
  return "Judge " + who + " already judges " + name(team) + " vs. " + name(opp) +
         ".  A judge cannot sit twice on one debate.  Search for another judge, or cancel the change.";
}

bool ApplyJudge(Tournament& t, int slot, int judge, int otherFlight) {
  if (slot < 1 || slot > kMaxSlot || !HasName(t, judge) || t.CurrentRound < 1 || t.CurrentRound > kMaxRound)
    return false;
  if (DebateSeatingTwice(t, slot, judge, otherFlight) != 0) return false;
  const int round = t.CurrentRound;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  Int& present = slot == 1 ? t.SelectedJudge1 : slot == 2 ? t.SelectedJudge2 : t.SelectedJudge3;
  // The slot's judge is the one its ballot names; the shown one only where
  // no debate is chosen.
  const int seated =
      IsEntity(t.SelectedAff) ? static_cast<int>(t.BallotJudge(t.SelectedAff, round, slot)) : static_cast<int>(present);
  if (judge != present || judge != seated) {
    // A judge found for the slot leaves the debates that clash with the
    // debates he now hears (a debate in the other flight keeps him).
    std::vector<int> onto{t.SelectedAff};
    if (IsEntity(otherFlight)) onto.push_back(otherFlight);
    placement::LeaveClashingSeats(t, round, judge, onto);
  }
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
  shown.saved();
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
  t.JudgeName[judge] = name;
  return true;
}

bool CompleteJudgeChange(Tournament& t, int presentJudge, const std::string& spelling, int slot, int judge,
                         int otherFlight) {
  if (judge != 0 && DebateSeatingTwice(t, slot, judge, otherFlight) != 0) return false;
  placement::ShownDebateKept shown(t);
  SaveOperation save(t);
  SaveJudgeSpelling(t, presentJudge, spelling);
  if (judge != 0) ApplyJudge(t, slot, judge, otherFlight);
  save.commit();
  shown.saved();
  return true;
}

}  // namespace kalv::ballotjudge
