// The tables of TourneyData.xml after the rounds: results, rooms, judge
// preferences, tie-breaks and scores, elimination seeds and team blocks.

#include <string>
#include <vector>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "exchange/XmlExportWriter.h"

namespace kalv::xmlexport {

namespace {

// Has to pass before an opponent number is used as an index: 0, a negative number or one above
// kMaxEntity stands for no team.
bool XmlTeamNumber(int team) { return team >= 1 && team <= kMaxEntity; }

// The scores of one team on one judged prelim ballot: the ballot, then the
// points and the ranks of each speaker who has them.
void XmlBallotScores(XmlExportRun& run, int team, int round, int slot) {
  const Tournament& t = run.t;
  // Side, decision, points and ranks come from this team's own entries for the round and slot. The
  // caller therefore runs this once for each team of a debate instead of working out the second
  // team's scores from the first's.
  const int side = t.DebateSide(team, round);
  run.out.value(2, "RESULT_SCORE", t.BallotDecision(team, round, slot) == 1 ? "1" : "0",
                {{"Score_Name", "Ballot"},
                 {"ScoreFor", "Team"},
                 {"Recipient", XmlNumber(static_cast<long long>(team))},
                 {"Side", XmlNumber(static_cast<long long>(side))}});
  const float points[] = {t.Speaker1Points(team, round, slot), t.Speaker2Points(team, round, slot),
                          t.Speaker3Points(team, round, slot)};
  const int ranks[] = {t.Speaker1Rank(team, round, slot), t.Speaker2Rank(team, round, slot),
                       t.Speaker3Rank(team, round, slot)};
  // The arrays count from 0 and the speakers from 1, hence k - 1 beside StudentIdTable(team, k). A
  // zero counts as no score and gives no row. Points and ranks are tested apart, so a speaker with
  // 28 points and rank 0 gets a Points row but no Rank row.
  for (int k = 1; k <= 3; ++k)
    if (points[k - 1] > 0)
      run.out.value(2, "RESULT_SCORE", XmlPoints(points[k - 1]),
                    {{"Score_Name", "Points"},
                     {"ScoreFor", "Speaker"},
                     {"Recipient", XmlNumber(static_cast<long long>(run.tables.StudentIdTable(team, k)))}});
  for (int k = 1; k <= 3; ++k)
    if (ranks[k - 1] > 0)
      run.out.value(2, "RESULT_SCORE", XmlNumber(static_cast<long long>(ranks[k - 1])),
                    {{"Score_Name", "Rank"},
                     {"ScoreFor", "Speaker"},
                     {"Recipient", XmlNumber(static_cast<long long>(run.tables.StudentIdTable(team, k)))}});
}

// The scores of a team on a bye (1) or forfeit (2) ballot; any other
// outcome counts as no bye.
void XmlByeScores(XmlExportRun& run, int team, int outcome, bool ranks) {
  const bool bye = outcome == 1;
  run.out.value(2, "RESULT_SCORE", bye ? "1" : "0",
                {{"Score_Name", "Ballot"},
                 {"ScoreFor", "Team"},
                 {"Recipient", XmlNumber(static_cast<long long>(team))},
                 {"Side", "-1"}});
  // Speakers get -1 for points and ranks on a bye and 0 on a forfeit, while the team's Ballot row
  // above holds 1 or 0.
  const std::string value = bye ? "-1" : "0";
  // Speakers 1 and 2 get their rows whatever their IDs are; a third speaker is added only where
  // the ROUND and ENTRY_STUDENT tables' run left an ID above 0 for him.
  std::vector<int> speakers{1, 2};
  if (run.tables.StudentIdTable(team, 3) > 0) speakers.push_back(3);
  for (const char* kind : {"Points", "Rank"}) {
    // Leaving the loop here works only because "Points" comes before "Rank" in the list: without
    // ranks the points rows are already written.
    if (kind[0] == 'R' && !ranks) break;
    for (int k : speakers)
      run.out.value(2, "RESULT_SCORE", value,
                    {{"Score_Name", kind},
                     {"ScoreFor", "Speaker"},
                     {"Recipient", XmlNumber(static_cast<long long>(run.tables.StudentIdTable(team, k)))}});
  }
}

// Goes through the teams in number order and writes each debate from the first of its two teams
// that has something to write. If teams 12 and 30 meet, 12 writes the ballots with the scores of
// both and marks 30, whose turn then writes nothing.
void XmlPrelimRound(XmlExportRun& run, int d, int r, std::vector<bool>& marked) {
  const Tournament& t = run.t;
  auto& out = run.out;
  // Looks for the letter in the whole line, so a rank tie-break in either the team set or the
  // speaker set turns on the Rank rows of byes and forfeits.
  const bool ranksTieBreak = t.TournLines[12].find('R') != std::string::npos;
  out.open(0, "ROUNDRESULT",
           {{"RoundName", run.tables.RoundLabelTable(d, r)},
            {"sortorder", XmlNumber(static_cast<long long>(r))},
            {"RoundType", "Prelim"},
            {"EventID", XmlNumber(static_cast<long long>(d))},
            {"RoundID", XmlNumber(static_cast<long long>(run.tables.PrelimRoundIdTable(d, r)))}});
  // The vector is shared by all rounds, so marks of the round before must go first; a team left
  // marked would lose its ballots in this one.
  std::fill(marked.begin(), marked.end(), false);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!XmlNamed(t.TeamName[team]) || t.TeamDivision[team] != d) continue;
    const int outcome = t.RoundOutcome(team, r);
    const int o = t.Opponent(team, r);
    // The range test comes first so that TeamName is not indexed with a number outside the table.
    // An opponent without a name gets no scores, but the team's own ballot is still written.
    const bool opponentNamed = XmlTeamNumber(o) && XmlNamed(t.TeamName[o]);
    bool panelTaken = false;
    for (int s = 1; s <= kMaxSlot; ++s) {
      if (marked[static_cast<std::size_t>(team)]) break;
      const int judge = t.BallotJudge(team, r, s);
      if (judge > 0 && outcome == 0) {
        // Once the debate is written from this team, its opponent is not
        // written again; a ballot without a decision yet is left out.
        const int decision = t.BallotDecision(team, r, s);
        if (decision != 1 && decision != 2) continue;
        // The number is taken at the first ballot really written and shared by the whole debate.
        // With three judges of whom two have decided, both ballots carry the same Panel, and a
        // debate with no decision uses up no number.
        if (!panelTaken) {
          ++run.panel;
          panelTaken = true;
        }
        // The flight held on the first-listed team, or on this team where
        // the other is gone.
        int flight = t.DebateSide(team, r) == 1 || !opponentNamed ? t.DebateFlight(team, r) : t.DebateFlight(o, r);
        // An unset flight is written as flight 1.
        if (flight == 0) flight = 1;
        out.open(1, "RESULT_BALLOT",
                 {{"JudgeID", XmlNumber(static_cast<long long>(judge))},
                  {"Panel", XmlNumber(static_cast<long long>(run.panel))},
                  {"RoomID", XmlNumber(static_cast<long long>(t.DebateRoom(team, r)))},
                  {"Flight", XmlNumber(static_cast<long long>(flight))}});
        XmlBallotScores(run, team, r, s);
        if (opponentNamed) XmlBallotScores(run, o, r, s);
        out.close(1);
      } else if ((outcome == 1 || outcome == 2) && s == 1) {
        // A bye or a forfeit; a sit-out of a round robin (3) writes nothing.
        ++run.panel;
        out.open(1, "RESULT_BALLOT",
                 {{"JudgeID", "-1"},
                  {"Panel", XmlNumber(static_cast<long long>(run.panel))},
                  {"RoomID", XmlNumber(static_cast<long long>(t.DebateRoom(team, r)))}});
        XmlByeScores(run, team, outcome, ranksTieBreak);
        // The opponent's scores follow its own outcome. With 1 for this team and 2 for the other,
        // the ballot holds 1 and 0 for the teams and -1 and 0 for their speakers.
        if (opponentNamed) XmlByeScores(run, o, t.RoundOutcome(o, r), ranksTieBreak);
        out.close(1);
      }
    }
    // Set after the slot loop, and only when this team wrote something. A debate with no decided
    // ballot on this team's side leaves the opponent unmarked, so its own entries are still looked
    // at when its turn comes.
    if (XmlTeamNumber(o) && (panelTaken || outcome == 1 || outcome == 2)) marked[static_cast<std::size_t>(o)] = true;
  }
  out.close(0);
}

// Writes one elimination round from the bracket table, where a debate holds both its teams. No
// marking is needed here, unlike in the prelim rounds.
void XmlElimRound(XmlExportRun& run, int d, int level) {
  const Tournament& t = run.t;
  auto& out = run.out;
  const int code = ElimRoundCodeOfLevel(level);
  out.open(0, "ROUNDRESULT",
           {{"RoundName", run.tables.RoundLabelTable(d, code - 1)},
            {"sortorder", XmlNumber(static_cast<long long>(run.tables.ElimTimeSlotTable(d, code)))},
            {"RoundType", "Elim"},
            {"EventID", XmlNumber(static_cast<long long>(d))},
            {"RoundID", XmlNumber(static_cast<long long>(run.tables.ElimRoundIdTable(d, code)))}});
  for (int e = 1; e <= kMaxElimDebate; ++e) {
    const int team1 = t.ElimTeam(level, d, e, 1);
    const int team2 = t.ElimTeam(level, d, e, 2);
    // A debate counts as present when its first seat is filled. The second team may be missing, in
    // which case its score row is left out below.
    if (team1 <= 0) continue;
    // Only the seats with a judge whose vote is in: an undecided debate or
    // an empty seat gives no ballot.
    bool panelTaken = false;
    // Flag 2 swaps the sides: the first team is then written with Side 2 and the second with Side
    // 1. Any other flag value leaves the first team on Side 1.
    const bool secondAff = t.ElimSideFlag(level, d, e) == 2;
    const int flight = t.ElimFlight(level, d, e);
    for (int k = 1; k <= kMaxElimSeat; ++k) {
      const int judge = t.ElimJudge(level, d, e, k);
      const int vote = t.ElimVote(level, d, e, k);
      // The vote names the winning seat, 1 or 2, not a team number. Vote 2 gives the first team a
      // Ballot of 0 and the second a 1.
      if (judge <= 0 || (vote != 1 && vote != 2)) continue;
      if (!panelTaken) {
        ++run.panel;
        panelTaken = true;
      }
      out.open(1, "RESULT_BALLOT",
               {{"JudgeID", XmlNumber(static_cast<long long>(judge))},
                {"Panel", XmlNumber(static_cast<long long>(run.panel))},
                {"RoomID", XmlNumber(static_cast<long long>(t.ElimRoom(level, d, e)))},
                {"Flight", flight != 0 && flight != 1 ? "2" : "1"}});
      out.value(2, "RESULT_SCORE", vote == 2 ? "0" : "1",
                {{"Score_Name", "Ballot"},
                 {"ScoreFor", "Team"},
                 {"Recipient", XmlNumber(static_cast<long long>(team1))},
                 {"Side", secondAff ? "2" : "1"}});
      if (team2 > 0)
        out.value(2, "RESULT_SCORE", vote == 2 ? "1" : "0",
                  {{"Score_Name", "Ballot"},
                   {"ScoreFor", "Team"},
                   {"Recipient", XmlNumber(static_cast<long long>(team2))},
                   {"Side", secondAff ? "1" : "2"}});
      out.close(1);
    }
  }
  out.close(0);
}

}  // namespace

// Writes the prelim rounds of every division in use before the first elimination round. The panel
// count in run goes on through both passes, so a panel number stands for one debate across the
// whole document.
void WriteXmlRoundResults(XmlExportRun& run) {
  const Tournament& t = run.t;
  std::vector<bool> marked(kEnt, false);
  for (int d = 1; d <= run.divisions; ++d) {
    if (!XmlDivisionInUse(t, d)) continue;
    const int n = XmlPrelimRoundsPlayed(t, d);
    for (int r = 1; r <= n; ++r) XmlPrelimRound(run, d, r, marked);
  }
  for (int d = 1; d <= run.divisions; ++d) {
    if (!XmlDivisionInUse(t, d)) continue;
    // Runs from the division's first elimination round down to the final: a first level of 3
    // writes levels 3, 2 and 1, with codes 14, 15 and 16. Level 0 means no elimination rounds, and
    // the loop does not start.
    for (int level = XmlFirstElimLevel(t, d); level >= 1; --level) XmlElimRound(run, d, level);
  }
}

void WriteXmlRoomsAndPrefs(XmlExportRun& run) {
  const Tournament& t = run.t;
  auto& out = run.out;
  for (int room = 1; room <= kMaxEntity; ++room) {
    if (!XmlNamed(t.RoomName[room])) continue;
    out.open(1, "ROOM");
    out.value(1, "ID", room);
    out.value(1, "BUILDING", static_cast<int>(t.RoomBuilding[room]));
    out.value(1, "ROOMNAME", Trim(t.RoomName[room]));
    out.value(1, "QUALITY", static_cast<int>(t.RoomAccess[room]));
    // The capacity is a fixed 25 for each room; no room field is read for it.
    out.value(1, "CAPACITY", 25);
    out.value(1, "NOTES", XmlNoteText(t.RoomNotes[room]));
    out.flag(1, "INACTIVE", t.RoomStop[room] == 1);
    for (int n = 1; n <= 9; ++n)
      out.flag(1, QStringLiteral("TIMESLOT%1").arg(n), t.RoomPrelimAvailability(room, n) == 1);
    // Slots 10-15 are the six elimination blocks, held in a table of their own that counts from 1:
    // TIMESLOT10 reads block 1 and TIMESLOT15 block 6.
    for (int n = 10; n <= 15; ++n)
      out.flag(1, QStringLiteral("TIMESLOT%1").arg(n), t.RoomElimAvailability(room, n - 9) == 1);
    for (int n = 1; n <= run.divisions; ++n)
      out.flag(1, QStringLiteral("EVENT%1").arg(n), t.RoomDivisions(room, n) == 1);
    out.close(1);
  }
  // The named judges are gathered once, so the names are not tested again for each team. Each
  // named team then gets one row per judge in this list, with IDs running on from team to team.
  std::vector<int> judges;
  for (int j = 1; j <= kMaxEntity; ++j)
    if (XmlNamed(t.JudgeName[j])) judges.push_back(j);
  long long id = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!XmlNamed(t.TeamName[team])) continue;
    for (int j : judges) {
      out.open(0, "JUDGEPREF");
      out.value(0, "ID", ++id);
      out.value(0, "TEAM", team);
      out.value(0, "JUDGE", j);
      // A block takes the place of the preference: 999 is written and the rating under it does not
      // show in this row. XmlOwnBlockedPrefs builds the row that keeps that rating.
      out.value(0, "RATING", t.TeamJudgeBlock(team, j) == 1 ? 999 : static_cast<int>(t.TeamJudgePref(team, j)));
      out.close(0);
    }
  }
}

void WriteXmlTieBreaksAndScores(XmlExportRun& run) {
  const Tournament& t = run.t;
  auto& out = run.out;
  struct TieBreakSetRow {
    const char* name;
    const char* scoreFor;
  };
  static const TieBreakSetRow kSets[] = {{"2 teams - Team Prelims", "Team"}, {"2 teams - Speakers", "Speaker"}};
  for (int s = 1; s <= 2; ++s) {
    out.open(0, "TIEBREAK_SET");
    out.value(1, "ID", s);
    out.value(1, "TBSET_NAME", kSets[s - 1].name);
    out.value(1, "SCOREFOR", kSets[s - 1].scoreFor);
    out.close(0);
  }

  struct TieBreakDetail {
    char letter;
    int scoreId;
    int drops;
    bool forOpponent;
    const char* label;
    const char* tag;
  };
  // Maps a tie-break letter to its calculation. The scoreId numbers are the IDs of the SCORES rows
  // below (1 Ballot, 2 Speaker Points, 3 Speaker Rank), so a change in the order of kScores has to
  // be made here too.
  static const TieBreakDetail kDetails[] = {
      {'W', 1, 0, false, "Wins", "Wins"},
      {'B', 1, 0, false, "Ballots", "Ballots"},
      {'P', 2, 0, false, "Total Points", "None"},
      {'H', 2, 1, false, "High-Low Speaker Points", "None"},
      {'D', 2, 2, false, "2x High-Low Speaker Points", "None"},
      {'T', 2, 3, false, "3x High-Low Speaker Points", "None"},
      {'Q', 2, 4, false, "4x High-Low Speaker Points", "None"},
      {'J', 2, 0, false, "Judge Variance", "JudgeVariance"},
      {'R', 3, 0, false, "Ranks", "None"},
      {'K', 3, 1, false, "H-L Ranks", "None"},
      {'L', 3, 2, false, "2x H-L Ranks", "None"},
      {'O', 1, 0, true, "Opponent Wins", "OppWins"},
      {'Y', 2, 0, true, "Opponent Points", "None"},
      {'X', 1, 0, false, "Random", "Random"},
      {'A', 1, 0, false, "MBA HLPts+OppWins", "MBA"},
  };
  // The line's 16 columns hold two lists of eight. Column 3 is the third tie-break of set 1;
  // column 11 gets SortOrder 3 in set 2. A letter that kDetails does not hold still gives a
  // TIEBREAK row, with its ID, order and set but no calculation.
  for (int k = 1; k <= 16; ++k) {
    const char letter = Col(t.TournLines[12], k);
    out.open(0, "TIEBREAK");
    out.value(1, "ID", k);
    out.value(1, "SortOrder", k <= 8 ? k : k - 8);
    for (const TieBreakDetail& d : kDetails) {
      if (d.letter != letter) continue;
      out.value(1, "SCOREID", d.scoreId);
      out.value(1, "HOWTOCALCULATE", "Sum");
      out.value(1, "DROPS", d.drops);
      out.flag(1, "FOROPPONENT", d.forOpponent);
      out.value(1, "LABEL", d.label);
      out.value(1, "TAG", d.tag);
    }
    out.value(1, "TB_SET", k <= 8 ? 1 : 2);
    out.close(0);
  }

  struct ScoreRow {
    const char* name;
    const char* scoreFor;
    const char* order;
  };
  static const ScoreRow kScores[] = {{"Ballot", "Team", "DESC"},
                                     {"Speaker Points", "Speaker", "DESC"},
                                     {"Speaker Rank", "Speaker", "ASC"},
                                     {"Team Points", "Team", "DESC"},
                                     {"Team Rank", "Team", "ASC"}};
  for (int c = 1; c <= 5; ++c) {
    out.open(0, "SCORES");
    out.value(1, "ID", c);
    out.value(1, "SCORE_NAME", kScores[c - 1].name);
    out.value(1, "SCOREFOR", kScores[c - 1].scoreFor);
    out.value(1, "SORTORDER", kScores[c - 1].order);
    out.close(0);
  }

  const bool tenths = Col(t.TournLines[8], 1) == '1';
  // The maximum is taken from division 1 and written for each score of both sets, whatever the
  // other divisions hold.
  const int maxPoints = t.DivisionSettings(1, 5);
  for (int set = 1; set <= 2; ++set)
    for (int c = 1; c <= 5; ++c) {
      out.open(0, "SCORE_SETTING");
      out.value(1, "ID", c + 5 * (set - 1));  // 1-10: each setting its own positive ID
      out.value(1, "TB_SET", set);
      out.value(1, "SCORE", c);
      out.value(1, "MAX", maxPoints);
      // Score 1, the ballot, may be 0; the other four start at 1. Equal values are allowed for the
      // two points scores (2 and 4), and tenths only for speaker points.
      out.value(1, "MIN", c == 1 ? 0 : 1);
      out.flag(1, "DUPESOK", c == 2 || c == 4);
      out.value(1, "DECIMALINCREMENTS", c == 2 && tenths ? ".1" : "0");
      out.close(0);
    }
}

void WriteXmlElimSeeds(XmlExportRun& run) {
  const Tournament& t = run.t;
  auto& out = run.out;
  long long id = 0;
  const auto seed = [&](int d, int round, int entry, int position) {
    out.open(0, "ELIMSEED");
    out.value(1, "ID", ++id);
    out.value(1, "EVENT", d);
    out.value(1, "ROUND", round);
    out.value(1, "ENTRY", entry);
    out.value(1, "SEED", position);
    out.close(0);
  };
  for (int d = 1; d <= run.divisions; ++d)
    for (int level = 1; level <= kMaxElimLevel; ++level) {
      // Only rounds the ROUND table wrote: a seed never names a missing round.
      const int round = run.tables.ElimRoundIdTable(d, ElimRoundCodeOfLevel(level));
      if (round == 0) continue;
      for (int e = 1; e <= kMaxElimDebate; ++e) {
        const int team1 = t.ElimTeam(level, d, e, 1);
        if (team1 <= 0) continue;
        seed(d, round, team1, e);
        const int team2 = t.ElimTeam(level, d, e, 2);
        // The two seeds of a debate add up to the bracket size plus one. At level 3, with 8 teams,
        // debate 2 holds seeds 2 and 7 (8 + 1 - 2); at level 1 the final holds 1 and 2.
        if (team2 > 0) seed(d, round, team2, (1 << level) + 1 - e);
      }
    }
}

void WriteXmlTeamBlocks(XmlExportRun& run) {
  const Tournament& t = run.t;
  auto& out = run.out;
  long long id = 0;
  for (int a = 1; a <= kMaxEntity; ++a)
    for (int b = 1; b <= kMaxEntity; ++b) {
      // The pair is read as ordered: a block stored under (a, b) and (b, a) gives two rows, one
      // stored a single way gives one. Names are not looked at.
      if (t.TeamTeamBlock(a, b) != 1) continue;
      out.open(0, "TEAMBLOCK");
      out.value(1, "ID", ++id);
      out.value(1, "TEAM1", a);
      out.value(1, "TEAM2", b);
      out.close(0);
    }
}

}  // namespace kalv::xmlexport
