/*
 * Carries a single-judge ballot from search to storage, using the Tournament tables as the shared
 * state. FindBallot or OpenListedDebate selects a debate, DescribeBallot turns it into screen
 * contents, and SaveBallot writes the boxes back and clears the selection. Decision keys stay in
 * TypedDecisions until that save, and BallotSlot (1, or 3 in double-check mode) picks the set of
 * entries shown and stored. DescribeBallot has to run before decisions and limits are asked for,
 * because they read the CurrentDivision it sets. The ballots-out functions likewise build on each
 * other: list, labels, print list, printout.
 */
#include "ballots/SingleBallot.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/JudgedDebates.h"
#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/EntityRanges.h"

namespace kalv::ballots {

namespace {
// The stored count is held within the table size, so it can serve as an upper bound for indexes.
int maxTeam(const Tournament& t) { return std::clamp<int>(t.MaxTeam, 0, kMaxEntity); }
int slotOf(const Tournament& t) { return t.BallotSlot == 3 ? 3 : 1; }
// The second argument must already be in upper case; only the name is converted here.
bool contains(const std::string& name, const std::string& upperText) {
  return UCase(name).find(upperText) != std::string::npos;
}
}  // namespace

int BallotRound(const Tournament& t) { return t.CurrentRound >= 1 && t.CurrentRound <= kMaxRound ? t.CurrentRound : 1; }

bool DebateSelected(const Tournament& t) { return BallotPlaces(t, t.SelectedAff, t.SelectedNeg, BallotRound(t)); }

namespace {
// Selects the debate that `team` holds in round r (the other team's place 0
// where that team is gone), with its room and the judge of slot 1, from the
// team's own entries; false where it holds none.
bool selectDebateOf(Tournament& t, int team, int r) {
  const DebateTeams teams = TeamsOfDebate(t, r, team);
  const int side = t.DebateSide(team, r);
  // Nothing has been written up to here, so a false result leaves the selection as the caller set
  // it.
  if ((side != 1 && side != 2) || (teams.first == 0 && teams.second == 0)) return false;
  t.SelectedAff = static_cast<Int>(teams.first);
  t.SelectedNeg = static_cast<Int>(teams.second);
  // Either place may be 0, so the judge is looked up through the team that is still there.
  t.SelectedJudge1 = t.BallotJudge(PlaceHeld(teams.first, teams.second), r, 1);
  t.CurrentRoom = t.DebateRoom(team, r);
  return true;
}
}  // namespace

// ---- Finding a debate ----

void MatchSearchName(Tournament& t, const std::string& text) {
  const int r = BallotRound(t);
  const std::string upper = UCase(text);
  // A match on the last number leaves RangeStart one past the table, which this test turns back
  // into 1.
  const int start = t.RangeStart >= 1 && t.RangeStart <= kMaxEntity ? t.RangeStart : 1;
  // A judge of slot 1 of a debate of the round; a team holding a debate of
  // the round (its other team there, or gone since).
  auto judges = [&](int k) { return !DebatesJudgedIn(t, k, r, 1).empty(); };
  // For one number the team is tried before the judge, and only one of CurrentTeam and
  // CurrentJudge is set. RangeStart moves on a match only, so repeating a search finds the next
  // name.
  auto tryNumber = [&](int k) {
    const bool paired = t.DebateSide(k, r) != 0 && DebateKept(t, r, k);
    if (paired && (contains(t.TeamName[k], upper) || contains(t.TeamCode[k], upper))) {
      t.CurrentTeam = static_cast<Int>(k);
    } else if (contains(t.JudgeName[k], upper) && judges(k)) {
      t.CurrentJudge = static_cast<Int>(k);
    } else {
      return false;
    }
    t.RangeStart = static_cast<Int>(k + 1);
    return true;
  };
  // From where the last search stopped to the last number, then from the first.
  for (int k = start; k <= kMaxEntity; ++k)
    if (tryNumber(k)) return;
  // Numbers from start on have already failed, so this pass can match only the lower ones; without
  // a match nothing is changed.
  for (int k = 1; k <= kMaxEntity; ++k)
    if (tryNumber(k)) return;
}

Found FindBallot(Tournament& t, const std::string& searchText) {
  const std::string text = Trim(searchText);
  if (text.empty()) return Found::Nothing;
  const int r = BallotRound(t);
  // Cleared before the search, so a search that fails leaves no debate selected.
  t.SelectedAff = t.SelectedNeg = t.SelectedJudge1 = 0;
  // Round 9 while the quads hold it holds their ballots, which the quads' ballot screen enters.
  if (RoundHeldByQuads(t, r)) return Found::Nothing;
  // The leading number rounded (halves to the even number): a judge number
  // 1-400 is a judge search, anything else a name.
  int judge = ValInt(text);
  // "12" is taken as judge 12, while "412" is outside the range and is looked for as text in names
  // and codes.
  if (!IsEntity(judge)) {
    // Both are cleared because MatchSearchName leaves them alone when it finds nothing; an old
    // value would pass for a match.
    t.CurrentJudge = t.CurrentTeam = 0;
    MatchSearchName(t, text);
    if (IsEntity(t.CurrentJudge)) {
      judge = t.CurrentJudge;
    } else if (IsEntity(t.CurrentTeam)) {
      return selectDebateOf(t, t.CurrentTeam, r) ? Found::Debate : Found::Nothing;
    } else {
      return Found::Beep;
    }
  }
  t.CurrentJudge = static_cast<Int>(judge);
  const std::vector<JudgedDebate> heard = DebatesJudgedIn(t, judge, r, 1);
  if (heard.empty()) return Found::Nothing;
  // A judge hearing several debates in the round gets the first one of the list.
  t.SelectedAff = static_cast<Int>(heard.front().aff);
  t.SelectedNeg = static_cast<Int>(heard.front().neg);
  t.SelectedJudge1 = static_cast<Int>(judge);
  t.CurrentRoom = static_cast<Int>(heard.front().room);
  return Found::Debate;
}

bool OpenListedDebate(Tournament& t, int label) {
  if (label < 0 || label >= kOutLabels) return false;
  // Labels count from 0 and list entries from 1. Each entry ends in the three-character team
  // number that ListBallotsOut appended.
  const int team = t.SortList1.capacity() > label ? ValInt(RightText(t.SortList1[label + 1], 3)) : 0;
  const int r = BallotRound(t);
  if (team < 1 || team > maxTeam(t) || RoundHeldByQuads(t, r)) return false;
  SelectListedDebate(t, team, r);
  return true;
}

// ---- Showing a debate ----

std::array<std::string, 4> LoadSpeakerNames(const Tournament& t) {
  std::array<std::string, 4> names;
  if (!DebateSelected(t)) return names;
  RecordFile teams = openData(t, kTeamFile);
  const int numbers[] = {t.SelectedAff, t.SelectedNeg};
  for (std::size_t k = 0; k < 2; ++k) {
    // The array slots of a missing team stay empty, so the other team's names keep their
    // positions.
    if (!IsEntity(numbers[k])) continue;  // a place that is gone
    const std::string rec = teams.read(numbers[k]);
    names[2 * k] = Trim(Field(rec, 33, 24));
    names[2 * k + 1] = Trim(Field(rec, 57, 24));
  }
  return names;
}

void SaveSpeakerNames(const Tournament& t, const std::array<std::string, 4>& names) {
  if (!DebateSelected(t)) return;
  RecordFile teams = openData(t, kTeamFile);
  const int numbers[] = {t.SelectedAff, t.SelectedNeg};
  for (int k = 0; k < 2; ++k) {
    if (!IsEntity(numbers[k])) continue;
    // The record is first brought to the file's record length, because substr(80) throws on a
    // shorter string.
    const std::string rec = Left(teams.read(numbers[k]), kTeamFile.length);
    // Characters 1-32 and those from 81 on are kept; the two names fill 33-56 and 57-80. Each name
    // must come out exactly 24 characters wide, or the later columns would shift.
    const std::string updated = rec.substr(0, 32) + Left(Trim(names[static_cast<std::size_t>(2 * k)]), 24) +
                                Left(Trim(names[static_cast<std::size_t>(2 * k + 1)]), 24) + rec.substr(80);
    teams.write(numbers[k], updated);
  }
}

ShownBallot DescribeBallot(Tournament& t, const TypedDecisions& typed) {
  ShownBallot s;
  if (!DebateSelected(t)) return s;
  const int r = BallotRound(t), slot = slotOf(t);
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  // The team there; a place that is gone shows blank.
  const int held = PlaceHeld(aff, neg);
  // Division 0 is shown as 1 and a number above DivisionCount as the last division: 3 becomes 2
  // where two exist. The final clamp also covers a DivisionCount of 0.
  int d = t.TeamDivision[held];
  if (d == 0) d = 1;
  if (d > t.DivisionCount) d = t.DivisionCount;
  d = std::clamp(d, 1, kMaxDivision);
  // Stored for RecordDecision and SingleJudgeLimits, which read the division from here.
  t.CurrentDivision = static_cast<Int>(d);
  const std::string divisionName = Trim(t.TournLines[3 + d]);
  if (!divisionName.empty()) s.divisionCaption = "Division: " + divisionName;
  const char format = TournamentFormat(t);
  const DecisionLabels labels = SingleJudgeLabels(format, ProConDivision(t, d));
  const int teamOfBox[4] = {aff, aff, neg, neg};
  // Boxes 0 and 1 belong to the first team, 2 and 3 to the second; even boxes are speaker 1, odd
  // ones speaker 2.
  auto points = [&](std::size_t i) -> float {
    const int team = teamOfBox[i];
    if (!IsEntity(team)) return 0;
    return i % 2 == 0 ? t.Speaker1Points(team, r, slot) : t.Speaker2Points(team, r, slot);
  };
  auto rank = [&](std::size_t i) -> int {
    const int team = teamOfBox[i];
    if (!IsEntity(team)) return 0;
    return i % 2 == 0 ? t.Speaker1Rank(team, r, slot) : t.Speaker2Rank(team, r, slot);
  };
  auto code = [&](int team) { return IsEntity(team) ? Trim(t.TeamCode[team]) : std::string(); };
  auto name = [&](int team) { return IsEntity(team) ? Trim(t.TeamName[team]) : std::string(); };
  s.option = ShownByeOption(t, typed, aff, neg, r);
  // In a bye or forfeit debate the boxes stay blank except for the "A" of average points.
  // SaveBallot relies on this and does not store those blanks.
  if (typed.outcome(t, held, r) != 0) {
    if (s.option) {
      const ByeCaption c = CaptionOf(*s.option, format);
      s.decision = c.text;
      s.shade = c.shade;
    }
    for (std::size_t i = 0; i < 4; ++i)
      if (points(i) == kAveragePointsMarker) s.boxes.points[i] = "A";
  } else {
    const int decision = typed.firstDecision(t, aff, neg, r, slot);
    if (decision == 1) {
      s.decision = labels.first + code(aff);
      s.shade = Shade::Blue;
    } else if (decision == 2) {
      s.decision = labels.second + code(neg);
      s.shade = Shade::Red;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      s.boxes.points[i] = PointsShown(points(i));
      s.boxes.ranks[i] = RankShown(rank(i));
    }
  }
  // The judge is read from slot 1 even in double-check mode, where points and decision come from
  // slot 3.
  const int judge = t.BallotJudge(held, r, 1);
  if (IsEntity(judge)) s.judge = Trim(t.JudgeName[judge]);
  s.speakers = LoadSpeakerNames(t);
  s.teamNames = {name(aff), name(neg)};
  s.records = {IsEntity(aff) ? WinLossText(t, aff, r, typed) : std::string(),
               IsEntity(neg) ? WinLossText(t, neg, r, typed) : std::string()};
  const int room = t.CurrentRoom;
  s.room = "Room: " + (room >= 0 && room <= kMaxEntity ? Trim(t.RoomName[room]) : std::string());
  return s;
}

// ---- Changing a debate ----

void ApplyByeOption(Tournament& t, ByeOption o) {
  if (!DebateSelected(t)) return;
  const int r = BallotRound(t);
  const OutcomeCodes c = CodesOf(o);
  // Opened before the first table change and committed after SaveDebate, so both teams' codes
  // belong to one operation.
  SaveOperation save(t);
  // A place that is gone takes no code.
  if (IsEntity(t.SelectedAff)) t.RoundOutcome(t.SelectedAff, r) = static_cast<Int>(c.first);
  if (IsEntity(t.SelectedNeg)) t.RoundOutcome(t.SelectedNeg, r) = static_cast<Int>(c.second);
  SaveDebate(t, t.SelectedAff, t.SelectedNeg);
  save.commit();
}

ByeCaption RecordDecision(const Tournament& t, TypedDecisions& typed, bool firstTeamWins) {
  const int r = BallotRound(t), slot = slotOf(t);
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  // The key is recorded for the current slot only; the tables change when SaveBallot calls
  // typed.store.
  typed.record(r, aff, neg, slot, firstTeamWins ? aff : neg, true);
  const DecisionLabels labels =
      SingleJudgeLabels(TournamentFormat(t), ProConDivision(t, std::clamp<int>(t.CurrentDivision, 1, kMaxDivision)));
  const int team = firstTeamWins ? aff : neg;
  const std::string code = IsEntity(team) ? Trim(t.TeamCode[team]) : std::string();
  if (firstTeamWins) return {labels.first + code, Shade::Blue};
  return {labels.second + code, Shade::Red};
}

std::string CheckShownBallot(const Tournament& t, const BallotBoxes& b, bool tenths, const TypedDecisions& typed) {
  // Anything but a decision for the second team counts as a win for the first, including no
  // decision and no selected debate.
  const bool firstWon =
      !DebateSelected(t) || typed.firstDecision(t, t.SelectedAff, t.SelectedNeg, BallotRound(t), 1) != 2;
  return CheckBallot(b, firstWon, tenths);
}

bool ToggleDoubleCheck(Tournament& t) {
  t.DoubleCheckMode = t.DoubleCheckMode == 1 ? 0 : 1;
  // The slot is switched together with the mode, so the boxes shown and stored always match the
  // switch just made.
  t.BallotSlot = t.DoubleCheckMode == 1 ? 3 : 1;
  return t.DoubleCheckMode == 1;
}

bool ReverseSides(Tournament& t) { return DebateSelected(t) && ReverseShownSides(t, BallotRound(t)); }

bool SaveBallot(Tournament& t, const std::string& decisionText, const BallotBoxes& boxes,
                const std::array<std::string, 4>& names, const TypedDecisions& typed) {
  // Returning before IgnoreNextEnter is reset leaves all state untouched when there is nothing to
  // save.
  if (Trim(decisionText).empty() || !DebateSelected(t)) return false;
  t.IgnoreNextEnter = 0;
  const int r = BallotRound(t), slot = slotOf(t);
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  // A bye or forfeit debate shows no points: its blank boxes keep what is stored.
  const bool keepBlank = typed.outcome(t, PlaceHeld(aff, neg), r) != 0;
  const BoxLimits limits = SingleJudgeLimits(t);
  SaveOperation save(t);
  // Decisions are stored inside the save operation, so a failure takes them back along with the
  // points and ranks.
  typed.store(t, r, aff, neg);
  const int teamOfBox[4] = {aff, aff, neg, neg};
  for (std::size_t i = 0; i < 4; ++i) {
    const int team = teamOfBox[i];
    if (!IsEntity(team)) continue;  // a place that is gone holds nothing
    // Both speakers' cells are collected so that i % 2 picks the right one: box 3 is the second
    // team's speaker 2.
    float* points[2] = {&t.Speaker1Points(team, r, slot), &t.Speaker2Points(team, r, slot)};
    Int* ranks[2] = {&t.Speaker1Rank(team, r, slot), &t.Speaker2Rank(team, r, slot)};
    // A box is skipped when it is blank in a bye or forfeit debate, or when the limits refuse its
    // text; either way the stored value survives.
    if (!(keepBlank && Trim(boxes.points[i]).empty()) && limits.pointsRefusal(boxes.points[i]).empty())
      *points[i % 2] = PointsFromBox(boxes.points[i]);
    if (!(keepBlank && Trim(boxes.ranks[i]).empty()) && limits.rankRefusal(boxes.ranks[i]).empty())
      *ranks[i % 2] = RankFromBox(boxes.ranks[i]);
  }
  if (t.ScreenOption == kScreenOptionSpeakerNames) SaveSpeakerNames(t, names);
  SaveDebate(t, aff, neg);
  save.commit();
  // Reached only after the commit: if the save throws, the selection and the screen option remain
  // for another try.
  t.ScreenOption = 0;
  t.SelectedAff = t.SelectedNeg = 0;
  return true;
}

// ---- Fast keyboard entry ----

namespace {
// True for an empty string as well, so callers also test the length.
bool allDigits(const std::string& s) { return std::all_of(s.begin(), s.end(), IsAsciiDigit); }
// On to the next speaker: through the speaker's rank box to the next points box.
Move nextSpeaker(int i) { return {i < 3 ? i + 1 : kDecision, true}; }
}  // namespace

Move PointsKeyWhole(BallotBoxes& b, int i, char key, const DivisionRules& d, bool enterMoves) {
  if (i < 0 || i > 3) return {};
  const auto at = static_cast<std::size_t>(i);
  std::string& box = b.points[at];
  const bool one = d.persons == 1;
  Move m;
  if (key == '\r' && enterMoves) {
    // One-person teams use boxes 0 and 2 only, so Enter skips the partner boxes.
    if (one) m = {i == 0 ? 2 : kDecision, false};
    else if (d.ranksRecorded) m = {kRank + i, false};
    else m = nextSpeaker(i);
  }
  const std::string text = Trim(box);
  const std::size_t len = text.size();
  // This branch returns on every path; the code after it deals only with one-person teams or
  // recorded ranks.
  if (!one && !d.ranksRecorded) {
    // Four digits give the speaker and the partner their points.
    if (box.size() == 4 && allDigits(box)) {
      if (i == 3) return m;  // no partner box after the last one
      // The partner's digits are copied first, because box refers to the same string that the next
      // line cuts. "2827" in box 0 gives "28" and "27" and moves to box 2.
      b.points[at + 1] = box.substr(2, 2);
      box = box.substr(0, 2);
      return {i == 2 ? kDecision : 2, false};
    }
    if (!IsAsciiDigit(key)) return m;
    // "285" becomes a half point at once, while "283" stays and waits for a fourth digit.
    if (len == 3 && key == '5' && allDigits(text)) {
      box = HalfPoint(text);
      return nextSpeaker(i);
    }
    return m;
  }
  if (len == 3 && key == '.' && one) {
    box = HalfPoint(text);
    return {i == 0 ? 2 : kDecision, true};
  }
  // Enter ends here with the move prepared above; only a digit in an all-digit box can expand the
  // text.
  if (!IsAsciiDigit(key) || !allDigits(text)) return m;
  // Unless the maximum is 50, a third digit 5 means a half point. It is therefore kept apart from
  // ranks and from a second team's points.
  if (d.maxPoints != 50) {
    // "281" gives points "28" and rank "1"; "285" falls through and waits for its rank digit.
    if (len == 3 && key != '5' && !one) {
      b.ranks[at] = text.substr(2, 1);
      box = text.substr(0, 2);
      return nextSpeaker(i);
    }
    if (len == 3 && key == '5' && one) {
      box = HalfPoint(text);
      return {i == 0 ? 2 : kDecision, false};
    }
    // Box 0 always takes the first pair and box 2 the second, even when the digits were typed in
    // box 2.
    if (len == 4 && one && text[2] != '5') {
      b.points[0] = text.substr(0, 2);
      b.points[2] = text.substr(2, 2);
      return {kDecision, false};
    }
  } else {
    // With a maximum of 50 the third digit is always the rank, 5 included: "455" gives points "45"
    // and rank "5".
    if (len == 3 && !one) {
      b.ranks[at] = text.substr(2, 1);
      box = text.substr(0, 2);
      return nextSpeaker(i);
    }
    // Here a third digit 5 does not block the split: "4550" becomes "45" and "50".
    if (len == 4 && one) {
      b.points[0] = text.substr(0, 2);
      b.points[2] = text.substr(2, 2);
      return {kDecision, false};
    }
  }
  // The fourth digit completes an entry that waited at three: "2852" gives rank "2" and the half
  // point.
  if (len == 4 && !one && text[2] == '5') {
    b.ranks[at] = text.substr(3, 1);
    box = HalfPoint(text);
    return nextSpeaker(i);
  }
  return m;
}

// Works out the onward move first, then decides whether the key earns it. Whether ranks are
// visited follows the ranksRecorded argument, not the field of the same name in d.
Move PointsKeyTenths(BallotBoxes& b, int i, char key, const DivisionRules& d, bool ranksRecorded, bool twoDigit) {
  if (i < 0 || i > 3) return {};
  std::string& box = b.points[static_cast<std::size_t>(i)];
  Move on;
  if (d.persons == 1) on = {i == 0 ? 2 : i == 2 ? kDecision : kStay, false};
  else if (ranksRecorded) on = {kRank + i, false};
  else on = {i < 3 ? i + 1 : kDecision, false};
  // Enter moves on without converting, so two digits already in the box stay as they are.
  if (key == '\r') return on;
  if (twoDigit) {
    if (box.size() != 2) return {};
    box = TwoDigitPoints(box);
    return on;
  }
  // Normal entry moves on once the box holds four characters, as in "28.5".
  return box.size() == 4 ? on : Move{};
}

Move RankKey(int i, char key) {
  if (i < 0 || i > 3) return {};
  // The digit is not checked against the rank limits here; the focus simply moves to the next
  // speaker's points box, or from box 3 to the decision.
  if (key == '\r' || IsAsciiDigit(key)) return {i < 3 ? i + 1 : kDecision, false};
  return {};
}

BoxLimits SingleJudgeLimits(const Tournament& t) {
  // The two false arguments stand for a three-speaker form and format "3", neither of which
  // applies to this screen.
  return BallotBoxLimits(RulesOf(t, t.CurrentDivision).maxPoints, false, false);
}

// ---- Ballots out ----

void ListBallotsOut(Tournament& t, int divisionFilter) {
  if (t.BallotSlot == 0) t.BallotSlot = 1;
  const int r = BallotRound(t), slot = slotOf(t);
  const bool doubleCheck = t.DoubleCheckMode == 1;
  t.SortList1.clear();
  // Filled up to capacity because the labels and OpenListedDebate read entries by position,
  // including those past the last debate.
  for (int i = 1; i <= t.SortList1.capacity(); ++i) t.SortList1[i] = Spaces(50);
  // Serves as a mark per team number: "1" means the team's debate is already listed.
  t.SortList6.clear();
  // Returning after the clearing leaves an empty list, not the one of an earlier round.
  if (RoundHeldByQuads(t, r)) return;
  // Each debate of the round once, through the team that lists it; where
  // the other team is gone, the ballot is the team's own.
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (divisionFilter != 0 && t.TeamDivision[team] != divisionFilter) continue;
    if (Trim(t.TeamName[team]).empty() || t.SortList6[team] == "1") continue;
    // Debates with a bye or forfeit code have no ballot to wait for.
    if (!ListsDebate(t, r, team) || t.RoundOutcome(team, r) != 0) continue;
    const int opp = NamedOpponent(t, r, team);
    int d = divisionFilter != 0 ? divisionFilter : t.TeamDivision[team];
    // When all divisions are listed, a team whose division number is above the last takes its
    // opponent's, so the completeness test has usable settings. Double-check mode keeps the team's
    // own.
    if (divisionFilter == 0 && !doubleCheck && d > kMaxDivision && opp != 0 && t.TeamDivision[opp] > 0)
      d = t.TeamDivision[opp];
    const bool incomplete = BallotIncomplete(t, team, opp, r, slot, d);
    const bool marked = doubleCheck && EntriesDisagree(t, team, opp, r);
    if (!incomplete && !marked) continue;
    t.SortList6[team] = "1";
    // Marking the opponent too keeps the debate from being listed again when the loop reaches that
    // team.
    if (opp != 0) t.SortList6[opp] = "1";
    const int judge = t.BallotJudge(team, r, 1);
    std::string name = IsEntity(judge) ? Trim(t.JudgeName[judge]) : std::string();
    // Without a judge's name the entry shows the team code, so the debate can still be recognised.
    if (name.empty()) name = t.TeamCode[team];
    // A name of 47 characters and the number make 50; a leading "?" makes it 51. The number is
    // therefore read from the right end, never from a fixed column.
    t.SortList1.add((marked ? "?" : "") + Left(name, 47) + R3(team));
  }
  SortBuffer1(t);
}

std::vector<OutLabel> BallotsOutLabels(const Tournament& t) {
  std::vector<OutLabel> labels(kOutLabels);
  for (int i = 0; i < kOutLabels && i + 1 <= t.SortList1.capacity(); ++i) {
    std::string text = Trim(Field(t.SortList1[i + 1], 1, 13));
    OutLabel& l = labels[static_cast<std::size_t>(i)];
    // The "?" set for disagreeing entries becomes the red flag and is not shown. It takes one of
    // the 13 characters, leaving 12 for the name.
    if (!text.empty() && text[0] == '?') {
      text.erase(0, 1);
      l.red = true;
    }
    l.text = text;
  }
  return labels;
}

void BuildBallotsOutPrintList(Tournament& t) {
  const int r = BallotRound(t);
  t.SortList3.clear();
  for (int i = 1; i <= std::min(t.SortList1.count, kOutLabels); ++i) {
    const std::string number = RightText(t.SortList1[i], 3);
    const int team = ValInt(number);
    // The list may be older than the tables, so a team that no longer lists a debate in this round
    // is dropped.
    if (team < 1 || team > maxTeam(t) || !ListsDebate(t, r, team)) continue;
    const int room = t.DebateRoom(team, r);
    const std::string roomName = room >= 0 && room <= kMaxEntity ? t.RoomName[room] : std::string();
    // The room name comes first in 16 characters so that sorting the entries orders them by room;
    // the team number follows as the last three.
    t.SortList3.add(Left(roomName, 16) + number);
  }
  SortBuffer3(t);
}

void PrintBallotsOut(Tournament& t, Printer& p) {
  const int r = BallotRound(t);
  // The title is set before the first page header is printed and counts the print entries, not the
  // whole ballots-out list.
  t.ScratchTexts[4] = "Ballots Out for Round " + Str(r) + " (" + CStr(t.SortList3.count) + ")";
  p.setOrientation(Orientation::Portrait);
  p.setCopies(1);
  p.setFontSize(12);
  PrintPageHeader(t, p);
  const double w = p.width(), h = p.height();
  const double columns[4] = {0.02 * w, 0.25 * w, 0.6 * w, 0.8 * w};
  p.setCurrentY(0.2 * h);
  for (int i = 1; i <= t.SortList3.count; ++i) {
    const std::string& entry = t.SortList3[i];
    const int team = ValInt(RightText(entry, 3));
    // Set again for each entry because the page header prints at 12, and before textHeight is
    // asked, so the page test measures the right size.
    p.setFontSize(9);
    const DebateTeams teams = TeamsOfDebate(t, r, team);
    const int judge = IsEntity(team) ? t.BallotJudge(team, r, 1) : 0;
    std::string judgeText;
    if (IsEntity(judge)) {
      judgeText = Trim(t.JudgeName[judge]) + " ";
      const int school = t.JudgeSchool[judge];
      // Schools are numbered 401-800 but their names are stored from 1, so school 401 reads
      // SchoolName[1]. Other numbers print the judge without a school.
      if (school >= 401 && school <= 800 && !Trim(t.SchoolName[school - 400]).empty())
        judgeText += " (" + Trim(t.SchoolName[school - 400]) + ")";
    }
    // The debate's two teams, a place that is gone blank.
    const std::string texts[4] = {Trim(Field(entry, 1, 16)), judgeText,
                                  IsEntity(teams.first) ? Trim(t.TeamName[teams.first]) : std::string(),
                                  IsEntity(teams.second) ? Trim(t.TeamName[teams.second]) : std::string()};
    // The bottom 9 percent stays free: at a height of 100 and a text height of 2, an entry at 89
    // or lower goes to a new page. The second test gives each page at least one entry; otherwise a
    // tall line would start new pages forever.
    if (p.currentY() + p.textHeight() + 0.09 * h >= h && p.currentY() > 0.2 * h) {
      p.newPage();
      p.setFontSize(12);
      PrintPageHeader(t, p);
      p.setCurrentY(0.2 * h);
      // Cancels the loop's own step, so the entry that did not fit is printed on the new page.
      --i;
      continue;
    }
    const double y = p.currentY();
    for (int c = 0; c < 3; ++c) {
      p.moveTo(columns[c], y);
      p.printInline(texts[c]);
    }
    // The last column ends the line, and the empty printLine after it leaves a blank line between
    // entries.
    p.moveTo(columns[3], y);
    p.printLine(texts[3]);
    p.printLine();
  }
  p.endDoc();
}

}  // namespace kalv::ballots
