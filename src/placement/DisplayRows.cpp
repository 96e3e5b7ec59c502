/*
 * Fills the work tables that the schedule displays draw from and turns them into row texts,
 * colours and paging. Counting comes first: CountDisplayTotals clears WorkTable and fills the
 * judge totals and team records, which the bracket order, the row texts and CountHaveNeed then
 * read. BuildDisplayOrder writes one sortable key per debate or bye to SortList1, and RowTeam maps
 * a row position through TopRow back to the team at the end of its key. BuildDisplayRow starts
 * from that team. The functions that clear or save judges change both teams of a debate and write
 * them under one SaveOperation.
 */
#include "placement/DisplayRows.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

// Number 0 is read from the table as it stands; any other number that is no entity counts as 0.
int Total(const Tournament& t, int n, int row) { return IsEntity(n) || n == 0 ? t.WorkTable(n, row) : 0; }
// Turns a seat value that is no entity into 0, so callers can use the result both as a condition
// and as an index.
int DisplaySlotJudge(const Tournament& t, int team, int r, int slot) {
  const int j = t.BallotJudge(team, r, slot);
  return IsEntity(j) ? j : 0;
}
int Pref(const Tournament& t, int team, int judge) {
  return IsEntity(team) && judge >= 0 && judge <= kMaxEntity ? t.TeamJudgePref(team, judge) : 0;
}
bool Blocked(const Tournament& t, int team, int judge) {
  return IsEntity(team) && IsEntity(judge) && t.TeamJudgeBlock(team, judge) == 1;
}
std::string RatingLetter(const Tournament& t, int judge) {
  return IsEntity(judge) ? JudgeRatingLetter(t.JudgeRating[judge]) : "";
}
// School numbers start above 400 while the region table starts at 1: school 403 reads
// SchoolRegion[3]. Anything outside that range has region 0.
int Region(const Tournament& t, int school) {
  return school > 400 && school <= 400 + kMaxEntity ? t.SchoolRegion[school - 400] : 0;
}
int JudgeRegion(const Tournament& t, int judge) { return IsEntity(judge) ? t.JudgeRegion[judge] : 0; }
bool PowerMatched(const Tournament& t, int d, int r) {
  const char letter = RoundPlanLetter(t, d, r);
  return letter == 'L' || letter == 'H';
}

// How a round's ballots become wins and losses: each ballot counted, or
// the round's record (RoundRecord) with the bye and forfeit codes first or
// only where slot 1 holds no decision.
enum class Tally { EachBallot, DisplayRecord, StandingsRecord };

// Shared by the three record counts. Only the rounds before r are read, so a result already
// entered for round r does not change the records shown for it.
void TallyRecords(Tournament& t, int d, int r, Tally tally) {
  const int slots = t.PrelimJudges;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int team = 1; team <= maxTeam; ++team) {
    const bool scheduled = t.TeamDivision[team] == d && t.StopScheduling[team] != 1;
    // Division 0 drops the StopScheduling test along with the division test. A team skipped here
    // keeps whatever its two rows held before.
    if ((d != 0 && !scheduled) || !TeamNamed(t, team)) continue;
    int wins = 0, losses = 0;
    for (int k = 1; k < r && k <= kMaxRound; ++k) {
      const DebateBallots b = BallotsOf(t, team, k);
      if (tally != Tally::EachBallot) {
        const WinsLosses w =
            RoundRecord(b, slots, tally == Tally::DisplayRecord ? CodeRule::Always : CodeRule::UnlessDecided);
        wins += w.wins;
        losses += w.losses;
        continue;
      }
      // A round with outcome 1 or 2 adds exactly one win or loss, and its ballots are not looked
      // at.
      if (b.outcome == 1 || b.outcome == 2) {
        (b.outcome == 1 ? wins : losses) += 1;
        continue;
      }
      // Each ballot counts by itself: decisions 1, 2, 1 in three slots add two wins and one loss.
      // Slots count from 1, the decision array from 0.
      for (int s = 1; s <= slots && s <= kMaxSlot; ++s) {
        wins += b.decision[static_cast<std::size_t>(s - 1)] == 1;
        losses += b.decision[static_cast<std::size_t>(s - 1)] == 2;
      }
    }
    t.WorkTable(team, kWins) = static_cast<Int>(wins);
    t.WorkTable(team, kLosses) = static_cast<Int>(losses);
  }
}

}  // namespace

void CountBallotRecords(Tournament& t, int d, int r, bool majorityOfThree) {
  TallyRecords(t, d, r, majorityOfThree ? Tally::DisplayRecord : Tally::EachBallot);
}

void CountRoundRecords(Tournament& t, int d, int r) { TallyRecords(t, d, r, Tally::StandingsRecord); }

// Needs kOwed and kJudgedElsewhere already filled by CountDisplayTotals. It replaces that
// function's kHearsNow and kFirstHeard: here both hold a team number, where kHearsNow was a count
// of debates before.
HaveNeed CountHaveNeed(Tournament& t, int r) {
  HaveNeed hn;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity), maxJudge = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  for (int j = 1; j <= maxJudge; ++j) t.WorkTable(j, kHearsNow) = t.WorkTable(j, kFirstHeard) = 0;
  if (r < 1 || r > kMaxRound) return hn;
  // A judge in any seat of the round hears it, whatever the number of judges
  // a debate has; only the debates' own seats are needed.
  for (int team = 1; team <= maxTeam; ++team) {
    // Both teams of a debate carry its judges, so taking the first side alone keeps an empty seat
    // from being needed twice.
    if (t.DebateSide(team, r) != 1) continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      // With two judges to a debate and the seats 5, 0, 0, seat 2 adds one to need and seat 3 adds
      // nothing. A judge found in seat 3 is still marked as hearing the round.
      const int j = t.BallotJudge(team, r, s);
      if (j < 1) hn.need += s <= slots;
      else if (IsEntity(j)) t.WorkTable(j, kHearsNow) = t.WorkTable(j, kFirstHeard) = static_cast<Int>(team);
    }
  }
  for (int j = 1; j <= maxJudge; ++j) {
    // A nonzero kFirstHeard means the judge already sits in this round, so he is neither free nor
    // marked 300.
    if (Trim(t.JudgeName[j]).empty() || t.WorkTable(j, kFirstHeard) != 0 || t.PrelimAvailability(j, r) != 1) continue;
    // A judge who has done 2 of 2 owed rounds gets 300; one who has done 2 of 6 and is not stopped
    // counts in have.
    if (t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed) || t.JudgeStop[j] == 1)
      t.WorkTable(j, kFirstHeard) = 300;
    else ++hn.have;
  }
  return hn;
}

void SaveDisplayRound(Tournament& t, int d, int r, bool stoppedToo) {
  if (r < 1 || r > kMaxRound) return;
  auto saved = [&](int team) {
    return t.TeamDivision[team] == d && TeamNamed(t, team) && (stoppedToo || t.StopScheduling[team] != 1);
  };
  SaveOperation save(t);
  // The copying has to finish before any team is saved: an opponent with a lower number than its
  // first-side team would otherwise be written with its old judges. Empty seats are copied too, so
  // a judge removed from the first side also leaves the opponent.
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!saved(team) || t.DebateSide(team, r) != 1) continue;
    const int opp = t.Opponent(team, r);
    if (!IsEntity(opp)) continue;
    for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(opp, r, s) = t.BallotJudge(team, r, s);
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!saved(team)) continue;
    SaveTeamResults(t, team);
  }
  save.commit();
}

int EnteredBallots(const Tournament& t, int d, int r, bool stoppedToo) {
  if (!IsRound(r)) return 0;
  // One flag for each team and slot, found at debate * kSlt + s.
  std::vector<bool> counted(static_cast<std::size_t>(kEnt) * kSlt, false);
  int ballots = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d || (!stoppedToo && t.StopScheduling[team] == 1)) continue;
    const int o = t.Opponent(team, r);
    // Both teams of a debate use the first side's number. If 12 is the first side against 30 and
    // slot 2 is entered for both, both reach the flag of team 12, slot 2, and one ballot is
    // counted. A team without an opponent stands under its own number.
    const int debate = t.DebateSide(team, r) != 1 && IsEntity(o) ? o : team;
    for (int s = 1; s <= kMaxSlot; ++s) {
      const bool entered = SlotEntered(t, team, r, s);
      const std::size_t at = static_cast<std::size_t>(debate * kSlt + s);
      if (entered && !counted[at]) {
        counted[at] = true;
        ++ballots;
      }
    }
  }
  return ballots;
}

bool ConfirmEraseJudges(const Tournament& t, DialogService& dialogs, int d, int r, bool stoppedToo,
                        const std::string& question, Icon icon) {
  const int ballots = EnteredBallots(t, d, r, stoppedToo);
  if (ballots == 0) return dialogs.askYesNo(question, icon);
  const std::string prompt =
      ballots == 1 ? "1 ballot of this round has already been entered.  Erasing the judges also erases its decision, "
                     "points and ranks."
                   : std::to_string(ballots) +
                         " ballots of this round have already been entered.  Erasing the judges also erases their "
                         "decisions, points and ranks.";
  const std::optional<std::string> typed = dialogs.inputText(
      prompt + "  Type PROCEED to erase all of the judges and ballots for this round and start over.", "");
  // No returned text ends quietly; a wrong word gets the message below.
  if (!typed) return false;
  // Case and surrounding blanks do not matter: " proceed " is accepted.
  if (UCase(Trim(*typed)) == "PROCEED") return true;
  dialogs.message(kEraseJudgesRefused, Icon::Critical);
  return false;
}

// Str puts a blank before the number, which makes the space after the colon; CStr, used in other
// texts, adds none.
std::string HaveText(const HaveNeed& h) { return "Have:" + Str(h.have); }
std::string NeedText(const HaveNeed& h) { return "Need:" + Str(h.need); }

std::string RefusedClearText(const Tournament& t, int a, int r) {
  const int seat = placement::EnteredSeatOfJudge(t, r, a);
  if (seat == 0) return {};
  return placement::EnteredSeatText(
      t, r, a, seat,
      "Nothing has been cleared.  To give the ballot to another judge, change its judge on the \"Enter Ballots\" "
      "screen.");
}

bool ClearDebate(Tournament& t, int a, int r, bool room) {
  if (!IsEntity(a) || r < 1 || r > kMaxRound) return false;
  // Tested before the save begins, so a refusal leaves seats, room and saved results as they were.
  if (!RefusedClearText(t, a, r).empty()) return false;
  SaveOperation save(t);
  // The opponent is read once, when the list is made. For a bye it is no entity and the loop skips
  // it.
  for (int team : {a, static_cast<int>(t.Opponent(a, r))}) {
    if (!IsEntity(team)) continue;
    for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(team, r, s) = 0;
    if (room) t.DebateRoom(team, r) = 0;
    SaveTeamResults(t, team);
  }
  save.commit();
  return true;
}

// Division 0 takes in the teams no longer scheduled, which can still be opponents in the rows.
void CountRecords(Tournament& t, int r) { CountBallotRecords(t, 0, r, true); }

void CountDisplayTotals(Tournament& t, int r) {
  // This also wipes the team records, so they have to be counted after it, as the last step does.
  t.WorkTable.fill(0);
  const int slots = PrelimSlots(t);
  // The rounds in which each judge sits on some slot.
  std::vector<unsigned short> sitsIn(kEnt, 0);
  // Round k sets bit k, so a judge found on both teams' ballots, or in two debates of one round,
  // still has that round once. Seats in rounds 2, 2 and 5 give one round elsewhere when r is 5.
  for (int k = 1; k <= kMaxRound; ++k)
    for (int team = 1; team <= t.MaxTeam && team <= kMaxEntity; ++team)
      for (int s = 1; s <= slots; ++s)
        if (const int j = DisplaySlotJudge(t, team, k, s)) sitsIn[static_cast<std::size_t>(j)] |= 1u << k;
  for (int j = 1; j <= t.MaxJudge && j <= kMaxEntity; ++j) {
    if (Trim(t.JudgeName[j]).empty()) continue;
    for (int team = 1; team <= t.MaxTeam && team <= kMaxEntity; ++team) {
      if (t.TeamJudgePref(team, j) == 1) ++t.WorkTable(j, kFirstPrefs);
      // Every seat of the round, whatever the number of judges a debate has.
      for (int s = 1; s <= kMaxSlot; ++s) {
        if (t.BallotJudge(team, r, s) != j) continue;
        // Counted on the first side only, so a debate carried by both teams adds one.
        if (t.DebateSide(team, r) == 1) ++t.WorkTable(j, kHearsNow);
        // Teams come in ascending order: the first match stays in kFirstHeard and later ones
        // overwrite kOtherHeard. A judge of the debate between 12 and 30 gets 12 and 30.
        Int& first = t.WorkTable(j, kFirstHeard);
        (first == 0 ? first : t.WorkTable(j, kOtherHeard)) = static_cast<Int>(team);
      }
    }
    t.WorkTable(j, kOwed) = static_cast<Int>(t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2));
    int elsewhere = 0;
    for (int k = 1; k <= kMaxRound; ++k)
      if (k != r && (sitsIn[static_cast<std::size_t>(j)] >> k & 1u)) ++elsewhere;
    t.WorkTable(j, kJudgedElsewhere) = static_cast<Int>(elsewhere);
  }
  // In round 1 the records stay at the zeros of the fill, and RecordText writes nothing.
  if (r >= 2) CountRecords(t, r);
}

void BuildHeardBefore(const Tournament& t, int r, Matrix& heard) {
  heard.fill(0);
  for (int k = 1; k <= LastOwnRound(t); ++k) {
    if (k == r) continue;
    for (int team = 1; team <= t.MaxTeam && team <= kMaxEntity; ++team) {
      const int opp = t.Opponent(team, k);
      for (int s = 1; s <= kMaxSlot; ++s) {
        // Judges are taken from the team's own ballots and from its opponent's, so a judge
        // recorded on only one side still counts as heard.
        if (const int j = DisplaySlotJudge(t, team, k, s)) heard(team, j) = 1;
        if (IsEntity(opp))
          if (const int j = DisplaySlotJudge(t, opp, k, s)) heard(team, j) = 1;
      }
    }
  }
}

void ClampDisplaySelection(Tournament& t) {
  if (t.CurrentRound < 1 || t.CurrentRound > kMaxRound) t.CurrentRound = 1;
  if (t.CurrentDivision < 1 || t.CurrentDivision > t.DivisionCount) t.CurrentDivision = 1;
}

void ChooseDisplayOrder(Tournament& t, int order) {
  t.SelectedIndex = static_cast<Int>(order);
  t.RebuildFlag = 1;
}

void RefreshDisplayOrder(Tournament& t, int d, int r) {
  if (t.RebuildFlag != 1) return;
  // The bracket order reads the losses in WorkTable, so the totals for round r must be counted
  // before this runs.
  BuildDisplayOrder(t, d, r, t.SelectedIndex);
  t.RebuildFlag = 0;
}

void BuildDisplayOrder(Tournament& t, int d, int r, int order) {
  t.SortList1.clear();
  // Round 9 while the quads hold it holds their seed positions, no debates of the division's teams.
  if (RoundHeldByQuads(t, r)) return;
  auto inDivision = [&](int team) { return t.TeamDivision[team] == d && t.StopScheduling[team] != 1; };
  // Byes have no opponent but an outcome above 0. Their key has the same layout as a debate's, 47
  // characters and then the team, and its "zzz" places them at the end of the list.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (inDivision(team) && t.Opponent(team, r) == 0 && t.RoundOutcome(team, r) > 0)
      t.SortList1.add("zzz" + Spaces(44) + R3(team));
  const bool seeded = TournamentFormat(t) == 'A' && RoundPlanLetter(t, d, r) == 'P';
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!inDivision(team) || t.DebateSide(team, r) != 1 || t.Opponent(team, r) <= 0) continue;
    const int opp = t.Opponent(team, r);
    std::string text;
    switch (order) {
      case kOrderAff: text = t.TeamCode[team]; break;
      case kOrderRoom: {
        const int room = t.DebateRoom(team, r);
        text = IsEntity(room) ? t.RoomName[room] : "";
        break;
      }
      // Adding 100 keeps loss counts at three digits, so that as text 2 losses (102) sort before
      // 10 (110). Losses of 2 and 1 give "101102". In a seeded round the ratings lead, lower
      // number first: ratings 3 and 1 with no losses give "13100".
      case kOrderBracket: {
        const int la = Total(t, team, kLosses), ln = Total(t, opp, kLosses);
        const int l2 = std::max(la, ln);
        if (seeded) {
          const int ra = t.TeamRating[team], rn = IsEntity(opp) ? t.TeamRating[opp] : 0;
          text = CStr(std::min(ra, rn)) + CStr(std::max(ra, rn)) + CStr(100 + l2);
        } else {
          text = CStr(100 + std::min(la, ln)) + CStr(100 + l2);
        }
        break;
      }
      case kOrderJudge: {
        const int j = DisplaySlotJudge(t, team, r, 1);
        // "ZZ" moves debates without a first judge behind the named ones.
        text = j ? t.JudgeName[j] : "ZZ";
        break;
      }
      // Any other order leaves the text blank, so the rows sort by team number alone.
      default: break;
    }
    // Padding and cutting to 47 characters puts the team number at a fixed place, where it also
    // settles ties between equal texts.
    t.SortList1.add(Left(text + Spaces(50), 47) + R3(team));
  }
  SortBuffer1(t);
}

int RowTeam(const Tournament& t, int p) {
  // List entries count from 1: with TopRow 12, row position 0 shows entry 13.
  const int entry = t.TopRow + p + 1;
  if (entry < 1 || entry > t.SortList1.capacity()) return 0;
  const int team = t.SortList1.itemNumber(entry);
  return IsEntity(team) ? team : 0;
}

void PageDown(Tournament& t) {
  const int entry = t.TopRow + kPageStep;
  if (entry >= 1 && entry <= t.SortList1.capacity() && !Trim(t.SortList1[entry]).empty())
    t.TopRow = static_cast<Int>(t.TopRow + kPageStep);
}

// Stops at the top: from TopRow 5 it goes to 0.
void PageUp(Tournament& t) { t.TopRow = static_cast<Int>(std::max(0, t.TopRow - kPageStep)); }

const char* TeamClick(Tournament& t, int a, int r, bool neg, int callerCode) {
  // The opponent of a bye is 0. The selection is still written, with both sides 0, but no screen
  // is returned.
  const int chosen = !neg ? a : IsEntity(a) ? t.Opponent(a, r) : 0;
  t.SelectedAff = static_cast<Int>(neg ? 0 : chosen);
  t.SelectedNeg = static_cast<Int>(neg ? chosen : 0);
  t.CallerCode = static_cast<Int>(callerCode);
  return IsEntity(chosen) ? "frm5ChangeTeam" : nullptr;
}

const char* RoomClick(Tournament& t, int a) {
  if (!IsEntity(a)) return nullptr;
  t.SelectedAff = static_cast<Int>(a);
  return "frm5ChangeRooms";
}

// Reads the rows as last counted, so they must have been counted for the same round r.
std::string RecordText(const Tournament& t, int team, int r) {
  if (r <= 1) return "";
  return CStr(Total(t, team, kWins)) + "-" + CStr(Total(t, team, kLosses)) + " ";
}

std::string JudgeCaption(const Tournament& t, int judge) {
  return Left(IsEntity(judge) ? std::string_view(t.JudgeName[judge]) : std::string_view(), 11);
}

std::string CountText(const Tournament& t, int judge) {
  return Str(Total(t, judge, kJudgedElsewhere)) + "/" + CStr(Total(t, judge, kOwed));
}

std::string SeedWord(int seed) {
  switch (seed) {
    case 1: return "Full";
    case 2: return "Half";
    case 3: return "Free";
    default: return "None";
  }
}

// For the first judge the later tests win: rating letter or "-", then S for a preference above 5,
// then X for a block by either team. A preference of 6 or 9 from either team overrides even the
// block and is returned as a lone "S", without marks for the other seats.
std::string JudgeMarks(const Tournament& t, int a, int r) {
  const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
  const int j1 = DisplaySlotJudge(t, a, r, 1);
  const int pa = Pref(t, a, j1), pn = Pref(t, n, j1);
  const bool struck69 = pa == 6 || pa == 9 || pn == 6 || pn == 9;
  std::string m = RatingLetter(t, j1);
  if (m.empty()) m = "-";
  if (pa > 5 || pn > 5) m = "S";
  if (Blocked(t, a, j1) || Blocked(t, n, j1)) m = "X";
  if (struck69) m = "S";
  const int slots = t.PrelimJudges;
  if (slots == 2 || slots == 3) {
    const int j2 = DisplaySlotJudge(t, a, r, 2);
    // A block replaces the second judge's letter but follows the third's. Letters B, A and C, with
    // team a blocking the second and third judges, give "B  X  CX".
    m += "  " + (Blocked(t, a, j2) ? std::string("X") : RatingLetter(t, j2));
    if (slots == 3) {
      const int j3 = DisplaySlotJudge(t, a, r, 3);
      m += "  " + RatingLetter(t, j3) + (Blocked(t, a, j3) ? "X" : "");
    }
  }
  return struck69 ? "S" : m;
}

std::string Geography(const Tournament& t, int a, int r, bool* conflict) {
  *conflict = false;
  const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
  // Without two teams that both have a school number above 400 there is nothing to compare: the
  // text is empty and conflict stays false.
  if (!IsEntity(a) || !IsEntity(n) || t.TeamSchool[a] <= 400 || t.TeamSchool[n] <= 400) return "";
  const int ra = Region(t, t.TeamSchool[a]), rn = Region(t, t.TeamSchool[n]);
  const int g1 = JudgeRegion(t, DisplaySlotJudge(t, a, r, 1));
  // Team regions 2 and 3 with a first judge from region 3 give "23 3" and a conflict, because the
  // judge shares a region with just one team. Two teams of the same region give no conflict, nor
  // does a judge whose region is 0.
  std::string g = CStr(ra) + CStr(rn) + Str(g1);
  if (t.PrelimJudges >= 2) g += CStr(JudgeRegion(t, DisplaySlotJudge(t, a, r, 2)));
  if (t.PrelimJudges >= 3) g += CStr(JudgeRegion(t, DisplaySlotJudge(t, a, r, 3)));
  *conflict = ra != rn && g1 > 0 && (g1 == ra || g1 == rn);
  return g;
}

// Team a must be a valid entity, which StartRow checks first. Without an opponent the room text is
// left untouched, and so is neg unless the outcome is 1.
int DebateTexts(const Tournament& t, int a, int r, std::string& aff, std::string& neg, std::string& room) {
  aff = RecordText(t, a, r) + t.TeamCode[a];
  const int n = t.Opponent(a, r);
  if (!IsEntity(n)) {
    if (t.RoundOutcome(a, r) == 1) neg = "BYE";
    return 0;
  }
  neg = RecordText(t, n, r) + t.TeamCode[n];
  const int at = t.DebateRoom(a, r);
  room = IsEntity(at) ? t.RoomName[at] : "";
  return n;
}

DisplayRow BuildDisplayRow(const Tournament& t, int d, int r, int p) {
  DisplayRow row;
  const int n = StartRow(t, r, p, row);
  // Empty rows and byes stop here, with the default colour and no judges or marks.
  if (!n) return row;
  const int a = row.team;
  auto& c = row.text;
  if (PowerMatched(t, d, r)) {
    const int wa = Total(t, a, kWins), wn = Total(t, n, kWins);
    if (wa > 0 || wn > 0) {
      // Records of 3-1 against 2-2 differ by one win and get kPullOne; 3-1 against 1-3 gets
      // kPullTwo.
      const int diff = std::abs(wa - wn);
      if (diff == 1) row.back = kPullOne;
      if (diff >= 2) row.back = kPullTwo;
    }
  }
  for (int s = 1; s <= kMaxSlot; ++s) c[DisplayRow::Jud1 + s - 1] = JudgeCaption(t, DisplaySlotJudge(t, a, r, s));
  // Under judge system '2' the row ends with the judges' names; marks, regions and ratings stay
  // blank.
  if (placement::JudgeSystemOf(t, d) == '2') return row;

  const int j1 = DisplaySlotJudge(t, a, r, 1);
  if (TournamentFormat(t) == 'A') {
    c[DisplayRow::Rate] = RoundPlanLetter(t, d, r) == 'P' ? SeedWord(t.TeamRating[a]) + "-" + SeedWord(t.TeamRating[n])
                                                          : CountText(t, j1);
    std::string ratings = j1 ? CStr(t.JudgeRating[j1]) : "";
    for (int s = 2; s <= kMaxSlot; ++s)
      if (const int j = DisplaySlotJudge(t, a, r, s)) ratings += "  " + CStr(t.JudgeRating[j]);
    c[DisplayRow::Geog] = ratings;
    return row;
  }
  bool conflict = false;
  const std::string marks = JudgeMarks(t, a, r);
  const std::string geog = Geography(t, a, r, &conflict);
  // Notes which column received the regions, since that changes with the number of judges and the
  // conflict colour must follow it.
  auto place = [&](int marksAt, int geogAt) {
    c[marksAt] = marks;
    c[geogAt] = geog;
    row.geographyColumn = geogAt;
    row.geographyConflict = conflict;
  };
  // Marks and regions move into the columns that unused seats leave free, replacing the captions
  // written there above, so this must come after that loop. One judge uses Jud2 and Jud3, two use
  // Jud3 and Rate, three use Rate and Geog. Only with one judge is there room left for the judging
  // count and the flight.
  switch (t.PrelimJudges) {
    case 1: {
      place(DisplayRow::Jud2, DisplayRow::Jud3);
      c[DisplayRow::Rate] = CountText(t, j1);
      const int flight = t.DebateFlight(a, r);
      c[DisplayRow::Geog] = flight == 1 ? "A" : flight == 2 ? "B" : "";
      break;
    }
    case 2: place(DisplayRow::Jud3, DisplayRow::Rate); break;
    case 3: place(DisplayRow::Rate, DisplayRow::Geog); break;
    default: break;
  }
  return row;
}

}  // namespace kalv::displays
