/*
 * Checks a debate put together by hand, step by step: affirmative, negative, the two together,
 * room, and each judge. The choices are kept in the tournament's selected fields, while the rows
 * and reports to be shown go into ManualBoxes. CheckAffTeam comes first, since it resets the
 * reports and may load the debate already scheduled. The team checks after it add to the same
 * report, so their order decides what the operator reads.
 */
#include "pairing/ManualChecks.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

std::string teamName(const Tournament& t, int team) { return Trim(t.TeamName[team]); }

// The warning of a check: each condition that holds replaces the message.
struct Warning {
  std::string message;
  int beeps = 0;
  // Only the last message survives, but the beeps add up: two conditions that hold give the second
  // text and two beeps. The order of the calls is therefore the order of importance, the
  // weightiest last.
  void set(std::string m, int beep = 1) {
    message = std::move(m);
    beeps += beep;
  }
};

// Appends a check's message to a report: shown in red when anything stands.
void appendTeamReport(ManualBoxes& b, const Warning& w) {
  // The joined text always contains two spaces, so it is trimmed for the test; with nothing to
  // say, the report is left as it was.
  b.beeps += w.beeps;
  const std::string joined = b.team.text + "  " + w.message;
  if (!Trim(joined).empty()) b.team = {joined, false};
}

// Row 0 holds the affirmative, row 1 the negative, row 2 the room, and the rows from 3 on the
// judges, at slot + 2.
void showRow(ManualBoxes& b, int row, int number, const std::string& name) {
  b.number[static_cast<std::size_t>(row)] = CStr(number);
  b.name[static_cast<std::size_t>(row)] = name;
}

void clearRows(ManualBoxes& b, int last) {
  for (int row = 0; row <= last && row < ManualBoxes::kRows; ++row) {
    b.number[static_cast<std::size_t>(row)].clear();
    b.name[static_cast<std::size_t>(row)].clear();
  }
}

// At least one slot counts as in use, even when the number of judges is set to 0.
int judgeSlotsInUse(const Tournament& t) { return std::clamp<int>(t.PrelimJudges, 1, kMaxSlot); }

// The side warnings and the rest of the single-team checks.
Warning teamWarnings(const Tournament& t, int team, int side, const char* sideWord, const char* lastWord,
                     const char* missing) {
  // Side 1 is affirmative and 2 negative, so 3 - side is the opposite one. For an affirmative, a
  // scheduled side of 2 brings the switch warning, and a side of 1 in the round before brings the
  // side problem. Round r - 1 exists because SideWarnings holds only from round 2 on.
  Warning w;
  const std::string name = teamName(t, team);
  const int r = t.CurrentRound;
  if (SideWarnings(t)) {
    if (t.DebateSide(team, r) == 3 - side)
      w.set("SIDE SWITCH: " + name + " is currently scheduled to be " + sideWord + ".  ");
    if (t.DebateSide(team, r - 1) == side)
      w.set("SIDE PROBLEM: " + name + " was " + lastWord + " last round and this is an even numbered round.  ");
  }
  if (t.StopScheduling[team] == 1) w.set(name + " has its 'STOP SCHEDULING' box checked in the team entry screen.  ");
  // Tested last so that a missing name replaces the warnings above, which would have had a blank
  // in its place.
  if (name.empty()) w.set(missing);
  return w;
}

// The teams (1-400, other than the affirmative team, with a name) that
// list the debates of the round (ListsDebate): one per debate, its room and
// judges held there.
template <typename F>
void forOtherDebates(const Tournament& t, F f) {
  for (int team = 1; team <= kMaxEntity; ++team)
    if (team != t.SelectedAff && !Trim(t.TeamName[team]).empty() && ListsDebate(t, t.CurrentRound, team)) f(team);
}

// In a flighted division a single other use passes without comment and the second brings the
// warning; elsewhere the first does. These warnings don't beep.
void useWarning(const Tournament& t, Warning& w, const std::string& name, int count) {
  if (DivisionFlighted(t)) {
    if (count > 1) w.set(name + " is already used" + " " + CStr(count) + " times in this round.  ", 0);
  } else if (count > 0) {
    w.set(name + " is already used in this round.  ", 0);
  }
}

}  // namespace

// Returns a reference, so callers can also assign through it. Any slot other than 2 or 3 means the
// first judge.
std::int16_t& SelectedJudge(Tournament& t, int slot) {
  if (slot == 2) return t.SelectedJudge2;
  if (slot == 3) return t.SelectedJudge3;
  return t.SelectedJudge1;
}

// Holds in rounds 2, 4, 6 and 8, unless the division of the selected affirmative has its coin
// setting at 1. A division outside the table is treated as setting 0, so its warnings stay on.
bool SideWarnings(const Tournament& t) {
  const int r = t.CurrentRound;
  if (r != 2 && r != 4 && r != 6 && r != 8) return false;
  const int aff = t.SelectedAff;
  const int division = IsEntity(aff) ? t.TeamDivision[aff] : 0;
  const int flip = division >= 0 && division < Table<Int, 6>::extent(0) ? t.FlipCoin[division] : 0;
  return flip != 1;
}

// The flag is in the last of the division's ten columns: division 3 reads column 30.
bool DivisionFlighted(const Tournament& t) {
  const int division = t.CurrentDivision;
  if (division < 1 || division > kMaxDivision) return false;
  return Col(t.TournLines[9], 10 * division) == '1';
}

std::string JudgeText(const Tournament& t, int judge) {
  std::string text = Trim(t.JudgeName[judge]);
  const int school = t.JudgeSchool[judge];
  // School numbers start above 400 while the name table counts from 1, so school 403 is
  // SchoolName[3].
  if (IsSchoolNumber(school)) text += " (" + Trim(t.SchoolName[school - 400]) + ")";
  return text;
}

// Normally starts afresh from the affirmative and loads the debate it already has. When the cursor
// says the negative was chosen, the selected negative, room and judges are kept, and only the
// reports and the affirmative's own row are renewed.
void CheckAffTeam(Tournament& t, ManualBoxes& b) {
  const int aff = t.SelectedAff;
  if (!IsEntity(aff) || !IsRound(t.CurrentRound)) return;
  const int r = t.CurrentRound;
  const bool normal = t.ListCursor != kListCursorNegativeChosen;
  if (normal) {
    // Everything is cleared before loading, because a debate may lack a room, a judge or a named
    // opponent, and the previous choice would otherwise remain.
    t.SelectedNeg = 0;
    t.CurrentRoom = 0;
    t.SelectedJudge1 = t.SelectedJudge2 = t.SelectedJudge3 = 0;
    clearRows(b, t.PrelimJudges >= 3 ? 5 : 4);
  }
  b.team = b.room = b.judge = ReportBox{};
  // The debate of the team, with the other team, its room and its judges.
  // Where the other team is gone (a debate that took place against a
  // contestant deleted since) its place stays blank; a debate against him
  // that did not take place is none.
  if (normal && DebateKept(t, r, aff)) {
    if (const int opp = NamedOpponent(t, r, aff); opp != 0) {
      t.SelectedNeg = static_cast<Int>(opp);
      showRow(b, 1, opp, teamName(t, opp));
    }
    const int room = t.DebateRoom(aff, r);
    if (IsEntity(room)) {
      t.CurrentRoom = static_cast<Int>(room);
      showRow(b, 2, room, Trim(t.RoomName[room]));
    }
    for (int slot = 1; slot <= judgeSlotsInUse(t); ++slot) {
      const int judge = t.BallotJudge(aff, r, slot);
      if (!IsEntity(judge)) continue;
      SelectedJudge(t, slot) = static_cast<Int>(judge);
      showRow(b, slot + 2, judge, JudgeText(t, judge));
    }
  }
  appendTeamReport(b, teamWarnings(t, aff, 1, "negative", "affirmative",
                                   "This affirmative team has not been entered -- No team name associated with this "
                                   "number.  "));
  // Comes after clearRows, which also empties row 0.
  showRow(b, 0, aff, teamName(t, aff));
}

void CheckNegTeam(Tournament& t, ManualBoxes& b) {
  const int neg = t.SelectedNeg;
  if (!IsEntity(neg) || !IsRound(t.CurrentRound)) return;
  Warning w;
  // A debate of the round with another team; the other team's place blank
  // where that team is gone.
  if (DebateKept(t, t.CurrentRound, neg)) {
    const int opp = NamedOpponent(t, t.CurrentRound, neg);
    // A debate already scheduled against the selected affirmative is the one being checked, so it
    // gives no warning. An opponent of 0 means the other team is gone, and that still counts as
    // another debate.
    if (opp == 0 || opp != t.SelectedAff)
      w.set(teamName(t, neg) + " is already scheduled to meet " + (opp != 0 ? teamName(t, opp) : "") + ".  ", 0);
  }
  Warning rest = teamWarnings(t, neg, 2, "affirmative", "negative",
                              "This negative team has not been entered -- No team name associated with this number.  ");
  // The side and entry warnings replace the text about an existing debate, but the beeps of both
  // are kept.
  if (!rest.message.empty()) w.message = rest.message;
  w.beeps += rest.beeps;
  appendTeamReport(b, w);
  showRow(b, 1, neg, teamName(t, neg));
}

// Completes the report begun by CheckAffTeam and CheckNegTeam, and writes OK only if none of the
// three found anything. An OK from an earlier run would count as text here, so the report has to
// be reset first.
void CheckTeamPair(Tournament& t, ManualBoxes& b) {
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  if (!IsEntity(aff) || !IsEntity(neg) || !IsRound(t.CurrentRound)) return;
  const int r = t.CurrentRound;
  Warning w;
  // School 0 is no school: teams without one are never of the same school.
  if (t.TeamSchool[aff] != 0 && t.TeamSchool[aff] == t.TeamSchool[neg]) w.set("TEAMS ARE FROM THE SAME SCHOOL.  ", 2);
  // Earlier and later rounds are searched apart, each up to the first meeting. In round 4 this
  // covers rounds 1 to 3, and the next loop starts at 5, so the current round is not reported as a
  // meeting.
  for (int j = 1; j < r && r > 1; ++j)
    if (t.Opponent(aff, j) == neg) {
      w.set("MET BEFORE: These two teams have already met in round" + std::string(" ") + CStr(j) + ".  ");
      break;
    }
  for (int j = r + 1; j <= kMaxRound; ++j)
    if (t.Opponent(aff, j) == neg) {
      w.set("PROBLEM: These two teams are scheduled to meet in (future) round" + std::string(" ") + CStr(j) + ".  ");
      break;
    }
  if (t.TeamTeamBlock(aff, neg) == 1)
    w.set("TEAM BLOCK: You have instructed KALV that these two teams are not to meet.  ");
  b.beeps += w.beeps;
  const std::string joined = b.team.text + "  " + w.message;
  b.team = Trim(joined).empty() ? ReportBox{"OK", true} : ReportBox{joined, false};
}

// Unlike the team report, the room report is replaced as a whole, so this check can be repeated
// without a reset.
void CheckDebateRoom(Tournament& t, ManualBoxes& b) {
  const int room = t.CurrentRoom;
  if (!IsEntity(room) || !IsRound(t.CurrentRound)) return;
  const int r = t.CurrentRound;
  const std::string name = Trim(t.RoomName[room]);
  int count = 0;
  // Counts debates rather than teams, since forOtherDebates visits one team for each debate.
  forOtherDebates(t, [&](int team) { count += t.DebateRoom(team, r) == room ? 1 : 0; });
  Warning w;
  useWarning(t, w, name, count);
  if (t.RoomPrelimAvailability(room, r) == 0)
    w.set("UNAVAILABLE: You have marked " + name + " as NOT available this round.  ");
  if (t.WorkTable(room, 3) > 0) w.set(name + " is reserved for a team with room priority  ");
  if (t.RoomStop[room] == 1) w.set(name + " has its 'STOP SCHEDULING' box checked in the room entry screen.  ");
  if (name.empty()) w.set("This room has not been entered -- No room name associated with this number.  ");
  b.beeps += w.beeps;
  b.room = w.message.empty() ? ReportBox{"OK", true} : ReportBox{w.message, false};
  showRow(b, 2, room, name);
}

// The slot to check comes in through ModeCode. Slots should be checked in ascending order from 1:
// the first clears the report, the later ones add to it, and the last one in use may write OK.
void CheckPanelJudge(Tournament& t, ManualBoxes& b) {
  const int slot = t.ModeCode;
  if (slot < 1 || slot > kMaxSlot || !IsRound(t.CurrentRound)) return;
  const int judge = SelectedJudge(t, slot);
  if (!IsEntity(judge)) return;
  const int r = t.CurrentRound;
  const int aff = t.SelectedAff, neg = t.SelectedNeg;
  if (slot == 1) b.judge = ReportBox{};
  const std::string name = Trim(t.JudgeName[judge]);
  int count = 0;
  forOtherDebates(t, [&](int team) {
    // Every possible slot is counted here, while heard looks only at the slots in use.
    for (int s = 1; s <= kMaxSlot; ++s) count += t.BallotJudge(team, r, s) == judge ? 1 : 0;
  });
  // Whether the judge is on a ballot of either team in one of the rounds.
  const int slots = judgeSlotsInUse(t);
  // An empty span of rounds gives false, so asking for the rounds after the last one needs no
  // special case.
  auto heard = [&](int from, int to) {
    for (int team : {aff, neg}) {
      if (!IsEntity(team)) continue;
      for (int j = from; j <= to; ++j)
        for (int s = 1; s <= slots; ++s)
          if (t.BallotJudge(team, j, s) == judge) return true;
    }
    return false;
  };
  // Passes over a team not yet selected, so a judge can be checked while only one side is known.
  auto eitherTeam = [&](auto pred) {
    for (int team : {aff, neg})
      if (IsEntity(team) && pred(team)) return true;
    return false;
  };
  Warning w;
  useWarning(t, w, name, count);
  if (t.PrelimAvailability(judge, r) == 0)
    w.set("UNAVAILABLE: You have marked " + name + " as NOT available this round.  ");
  if (t.JudgeStop[judge] == 1) w.set(name + " has the 'STOP SCHEDULING' box checked in the judge entry screen.  ");
  if (name.empty())
    w.set("Judge " + CStr(judge) + " has not been entered -- No judge name associated with this number.  ");
  if (r >= 2 && heard(1, r - 1)) w.set("Judge " + name + " has already heard one of the teams before.  ");
  if (heard(r + 1, kMaxRound))
    w.set("Judge " + name + " will hear one of the teams in a future round which is already scheduled.  ");
  if (eitherTeam([&](int team) { return t.TeamJudgeBlock(team, judge) == 1; }))
    w.set("Judge " + name + " is blocked against one of these teams.  ");
  if (eitherTeam([&](int team) { return t.TeamJudgePref(team, judge) == 6; }))
    w.set("Judge " + name + " is struck by one of these teams.  ");
  // School 0 is no school: a judge without one shares it with nobody.
  if (t.JudgeSchool[judge] != 0 && eitherTeam([&](int team) { return t.TeamSchool[team] == t.JudgeSchool[judge]; }))
    w.set("Judge " + name + " is from the SAME SCHOOL as one of the teams.  ");
  std::string repeat;
  const int j1 = t.SelectedJudge1, j2 = t.SelectedJudge2, j3 = t.SelectedJudge3;
  // With the first two judges known to be set, an empty third slot of 0 can't equal either, so it
  // isn't taken for a repeat. The text is kept apart from the warnings so that it is shown beside
  // them instead of replacing them.
  if (j1 > 0 && j2 > 0 && (j1 == j2 || j1 == j3 || j2 == j3)) repeat = "A judge has been repeated.  ";
  b.beeps += w.beeps;
  const std::string joined = Trim(b.judge.text) + "  " + w.message + "  " + repeat;
  if (!Trim(joined).empty()) b.judge = {joined, false};
  else if (slot == t.PrelimJudges) b.judge = {"OK", true};
  showRow(b, slot + 2, judge, JudgeText(t, judge));
}

}  // namespace kalv
