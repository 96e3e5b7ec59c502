// The XML exchange file after the rounds: prelim and elimination results,
// rooms, judge preferences, tie-breaks and scores, seeds and team blocks.

#include "XmlExportFixture.h"

namespace kalv::test {

namespace {

// Each case sets rounds, ballots, rooms or seeds straight into the tournament tables, exports the
// document through doc() and checks the parsed tree. The debate, ballot and elimDebate helpers
// fill the tables for one debate. scoreLines flattens the scores of an exported ballot to strings,
// so that a failed comparison shows them whole. No upload or save lies between the tables and the
// export; of the helpers used here only team() also writes a record, to the contestant file.
struct XmlResults : XmlExportFixture {
  void SetUp() override {
    // The base set-up formats the folder and fills the tables, so it has to run first; the lines
    // after it override its two divisions with one.
    XmlExportFixture::SetUp();
    t.DivisionCount = 1;
    // Sixteen tie-break letters: the first eight make the first set, the last eight the second.
    line(12, "WHPRDOJXHPRDOJYX");
    // Two P letters give two prelim rounds. The N that follows ends them, so a document holds
    // exactly two prelim ROUNDRESULT elements.
    plan(1, "PPNNNNNNN");
  }
  // A prelim debate of round r: aff against neg in a room.
  void debate(int r, int aff, int neg, int room) {
    // A debate has no row of its own. It is held twice, once under each team, and both halves must
    // agree on opponent and room while the sides are 1 for Aff and 2 for Neg.
    t.Opponent(aff, r) = static_cast<Int>(neg);
    t.Opponent(neg, r) = static_cast<Int>(aff);
    t.DebateSide(aff, r) = 1;
    t.DebateSide(neg, r) = 2;
    t.DebateRoom(aff, r) = t.DebateRoom(neg, r) = static_cast<Int>(room);
  }
  // Ballot slot s of a debate: the judge and the winner; points for both.
  void ballot(int r, int s, int a, int b, int judgeNo, int winner) {
    // The judge and the decision are also held under both teams. With winner 4 in a debate of
    // teams 1 and 4, team 4 gets decision 1 and team 1 gets 2. Winner 0 seats the judge but leaves
    // both decisions untouched.
    for (int x : {a, b}) {
      t.BallotJudge(x, r, s) = static_cast<Int>(judgeNo);
      if (winner) t.BallotDecision(x, r, s) = x == winner ? 1 : 2;
    }
  }
  // The elimination debate e of a level of division 1.
  void elimDebate(int level, int e, int side1, int side2, const std::vector<std::pair<int, int>>& seats = {}) {
    // The last index is the place in the bracket pairing, not Aff or Neg; ElimSideFlag settles
    // which of the two is Aff.
    t.ElimTeam(level, 1, e, 1) = static_cast<Int>(side1);
    t.ElimTeam(level, 1, e, 2) = static_cast<Int>(side2);
    for (std::size_t k = 0; k < seats.size(); ++k) {
      // Each pair is a judge and a vote, where vote 1 or 2 names the team in that place and 0
      // means no vote. The list counts from 0 and the seats from 1, hence k + 1.
      t.ElimJudge(level, 1, e, static_cast<int>(k + 1)) = static_cast<Int>(seats[k].first);
      t.ElimVote(level, 1, e, static_cast<int>(k + 1)) = static_cast<Int>(seats[k].second);
    }
  }
  static std::vector<const XmlElement*> scores(const XmlElement& ballot) { return ballot.all("RESULT_SCORE"); }
  static std::string score(const XmlElement& s) {
    // attr() gives "<missing>" for an absent attribute, so Side is added only when present. A
    // team's ballot line reads "Ballot Team 1 side 2 = 1", a speaker's "Points Speaker 1 = 27.5".
    return s.attr("Score_Name") + " " + s.attr("ScoreFor") + " " + s.attr("Recipient") +
           (s.hasAttr("Side") ? " side " + s.attr("Side") : "") + " = " + s.text;
  }
  static std::vector<std::string> scoreLines(const XmlElement& ballot) {
    std::vector<std::string> out;
    // The scores stay in document order, so comparing these lines checks the order of the scores
    // as well as their content.
    for (const XmlElement* s : scores(ballot)) out.push_back(score(*s));
    return out;
  }
};

TEST_F(XmlResults, APanelOfThreeIsWrittenOnceFromTheLowerNumberedTeam) {
  for (int n = 1; n <= 4; ++n)
    team(n, "Team " + std::to_string(n), 1, 401, "A" + std::to_string(n) + " X", "B" + std::to_string(n) + " Y");
  debate(1, 4, 1, 7);  // team 1 is Neg
  // Judges 11 and 13 vote for team 1 and judge 12 for team 4, a 2-1 decision. Each judge's own
  // vote must show on that judge's ballot, not the result of the panel.
  ballot(1, 1, 1, 4, 11, 1);
  ballot(1, 2, 1, 4, 12, 4);
  ballot(1, 3, 1, 4, 13, 1);
  // The indexes are team, round and ballot slot. Only slot 1 gets points and ranks, so the ballot
  // of judge 11 alone carries speaker lines. Values left unset, such as the rank of team 1's
  // second speaker, must give no line at all.
  t.Speaker1Points(1, 1, 1) = 27.5f;
  t.Speaker2Points(1, 1, 1) = 99.5f;
  t.Speaker1Rank(1, 1, 1) = 2;
  t.Speaker1Points(4, 1, 1) = 28;
  t.DebateFlight(4, 1) = 2;  // the flight as held for the Aff team
  debate(1, 2, 3, 8);
  ballot(1, 1, 2, 3, 14, 3);
  for (int j : {11, 12, 13, 14}) judge(j, "Judge " + std::to_string(j));

  const XmlElement root = doc();
  const auto rounds = root.all("ROUNDRESULT");
  ASSERT_EQ(rounds.size(), 2u);  // "PP" then "N"
  const XmlElement& r1 = *rounds[0];
  EXPECT_EQ(r1.attributes, (std::vector<std::pair<std::string, std::string>>{{"RoundName", "Open Policy prelim 1"},
                                                                             {"sortorder", "1"},
                                                                             {"RoundType", "Prelim"},
                                                                             {"EventID", "1"},
                                                                             {"RoundID", "1"}}));
  const auto ballots = r1.all("RESULT_BALLOT");
  ASSERT_EQ(ballots.size(), 4u);
  std::vector<std::string> heads;
  // Judge, panel, room and flight in one string. Panel numbers count debates, not ballots: the
  // three judges of the first debate share panel 1, and judge 14 gets panel 2. That debate never
  // had a flight set and is expected in flight 1.
  for (const XmlElement* b : ballots)
    heads.push_back(b->attr("JudgeID") + "/" + b->attr("Panel") + "/" + b->attr("RoomID") + "/" + b->attr("Flight"));
  EXPECT_EQ(heads, (std::vector<std::string>{"11/1/7/2", "12/1/7/2", "13/1/7/2", "14/2/8/1"}));
  // Student IDs: team 1's debaters are 1 and 2, team 4's are 7 and 8.
  EXPECT_EQ(scoreLines(*ballots[0]),
            (std::vector<std::string>{"Ballot Team 1 side 2 = 1", "Points Speaker 1 = 27.5", "Points Speaker 2 = 99.5",
                                      "Rank Speaker 1 = 2", "Ballot Team 4 side 1 = 0", "Points Speaker 7 = 28"}));
  EXPECT_EQ(scoreLines(*ballots[1]),
            (std::vector<std::string>{"Ballot Team 1 side 2 = 0", "Ballot Team 4 side 1 = 1"}));
  EXPECT_EQ(scoreLines(*ballots[3]),
            (std::vector<std::string>{"Ballot Team 2 side 1 = 0", "Ballot Team 3 side 2 = 1"}));
  // A round without ballots: the element alone.
  EXPECT_TRUE(rounds[1]->children.empty());
  EXPECT_EQ(rounds[1]->attr("RoundName"), "Open Policy prelim 2");
}

TEST_F(XmlResults, ByesForfeitsSitOutsAndUndecidedBallots) {
  for (int n = 1; n <= 6; ++n)
    team(n, "Team " + std::to_string(n), 1, 401, "A" + std::to_string(n) + " X", "B" + std::to_string(n) + " Y");
  t.RoundOutcome(1, 1) = 1;  // a bye
  // A bye has no opponent and no judge, yet a room set for it is expected in the document.
  t.DebateRoom(1, 1) = 3;
  debate(1, 2, 3, 4);  // team 3 forfeits to team 2
  // Both teams of the forfeit carry outcome 2, and the export is expected to write 0 for each of
  // them.
  t.RoundOutcome(2, 1) = 2;
  t.RoundOutcome(3, 1) = 2;
  t.RoundOutcome(4, 1) = 3;  // a round-robin sit-out
  debate(1, 5, 6, 5);        // judged, decision not yet entered
  // Winner 0 seats judge 9 without a decision, so this debate must not appear among the ballots.
  ballot(1, 1, 5, 6, 9, 0);
  judge(9, "Judge Nine");
  const XmlElement root = doc();
  const auto ballots = root.all("ROUNDRESULT")[0]->all("RESULT_BALLOT");
  // Only the bye and the forfeit are written; the sit-out of team 4 and the undecided debate of
  // teams 5 and 6 leave nothing behind.
  ASSERT_EQ(ballots.size(), 2u);
  // The whole attribute list is compared, so this also proves that a bye has no Flight. JudgeID -1
  // stands where no judge sat.
  EXPECT_EQ(ballots[0]->attributes,
            (std::vector<std::pair<std::string, std::string>>{{"JudgeID", "-1"}, {"Panel", "1"}, {"RoomID", "3"}}));
  // Ranks too: the tie-breaks hold "R".
  EXPECT_EQ(scoreLines(*ballots[0]),
            (std::vector<std::string>{"Ballot Team 1 side -1 = 1", "Points Speaker 1 = -1", "Points Speaker 2 = -1",
                                      "Rank Speaker 1 = -1", "Rank Speaker 2 = -1"}));
  EXPECT_EQ(ballots[1]->attr("Panel"), "2");
  EXPECT_EQ(scoreLines(*ballots[1]),
            (std::vector<std::string>{"Ballot Team 2 side -1 = 0", "Points Speaker 3 = 0", "Points Speaker 4 = 0",
                                      "Rank Speaker 3 = 0", "Rank Speaker 4 = 0", "Ballot Team 3 side -1 = 0",
                                      "Points Speaker 5 = 0", "Points Speaker 6 = 0", "Rank Speaker 5 = 0",
                                      "Rank Speaker 6 = 0"}));
}

TEST_F(XmlResults, EliminationBallotsOnlyForSeatedJudgesWithAVote) {
  team(1, "Alpha", 1);
  team(2, "Beta", 1);
  team(3, "Gamma", 1);
  team(4, "Delta", 1);
  // The bracket opens with the semifinals. Level 2 is the semifinals and level 1 the final, so
  // levels count down towards the final.
  firstElim(1, 'S');
  elimBlocks(1, "SF    ");
  // Semifinal 1: five judges voting 3-2, the side-2 team Aff.
  elimDebate(2, 1, 1, 4, {{21, 1}, {22, 2}, {23, 1}, {24, 2}, {25, 1}});
  // Flag 2 makes the team in the second place Aff: team 4 is expected on side 1 and team 1 on side
  // 2.
  t.ElimSideFlag(2, 1, 1) = 2;
  t.ElimRoom(2, 1, 1) = 6;
  t.ElimFlight(2, 1, 1) = 2;
  // Semifinal 2: no judge placed; the final: a judge without a vote and an
  // empty first seat.
  elimDebate(2, 2, 2, 3);
  // Seat 1 is empty, judge 26 has no vote and judge 27 votes for place 2, which is team 3. Only
  // judge 27 may produce a ballot, so the export must look past the empty first seat.
  elimDebate(1, 1, 1, 3, {{0, 0}, {26, 0}, {27, 2}});
  const XmlElement root = doc();
  const auto rounds = root.all("ROUNDRESULT");
  ASSERT_EQ(rounds.size(), 4u);  // prelims 1-2, semis, final
  const XmlElement& semis = *rounds[2];
  // RoundID runs on from the two prelims, giving 3, while sortorder goes to 10 for the semifinals
  // and 11 for the final.
  EXPECT_EQ(semis.attributes, (std::vector<std::pair<std::string, std::string>>{{"RoundName", "Open Policy Semis"},
                                                                                {"sortorder", "10"},
                                                                                {"RoundType", "Elim"},
                                                                                {"EventID", "1"},
                                                                                {"RoundID", "3"}}));
  const auto ballots = semis.all("RESULT_BALLOT");
  ASSERT_EQ(ballots.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(ballots[k]->attr("JudgeID"), std::to_string(21 + k));
    EXPECT_EQ(ballots[k]->attr("Panel"), "1");
    EXPECT_EQ(ballots[k]->attr("RoomID"), "6");
    EXPECT_EQ(ballots[k]->attr("Flight"), "2");
  }
  // Judge 21 voted 1, so team 1 gets the 1. Judge 22 below voted 2, and the values swap while the
  // sides stay.
  EXPECT_EQ(scoreLines(*ballots[0]),
            (std::vector<std::string>{"Ballot Team 1 side 2 = 1", "Ballot Team 4 side 1 = 0"}));
  EXPECT_EQ(scoreLines(*ballots[1]),
            (std::vector<std::string>{"Ballot Team 1 side 2 = 0", "Ballot Team 4 side 1 = 1"}));
  const XmlElement& final = *rounds[3];
  EXPECT_EQ(final.attr("RoundName"), "Open Policy Finals");
  EXPECT_EQ(final.attr("sortorder"), "11");
  const auto finalBallots = final.all("RESULT_BALLOT");
  ASSERT_EQ(finalBallots.size(), 1u);
  EXPECT_EQ(finalBallots[0]->attr("JudgeID"), "27");
  EXPECT_EQ(finalBallots[0]->attr("Panel"), "2");  // the undecided semifinal took no number
  EXPECT_EQ(finalBallots[0]->attr("Flight"), "1");
  EXPECT_EQ(scoreLines(*finalBallots[0]),
            (std::vector<std::string>{"Ballot Team 1 side 1 = 0", "Ballot Team 3 side 2 = 1"}));
}

TEST_F(XmlResults, RoomsPreferencesAndTeamBlocks) {
  // The second division is needed again here, since the room must show one EVENT column for each
  // division.
  t.DivisionCount = 2;
  team(1, "Alpha", 1);
  team(2, "Beta", 1);
  // Number 3 is left without a name. Three named teams and two named judges make the six
  // preference rows expected below, and the gap shows that TEAM holds the table number rather than
  // a running count.
  team(4, "Delta", 2);
  judge(5, "Judge Five");
  judge(9, "Judge Nine");
  t.TeamJudgePref(2, 9) = 4;
  t.TeamJudgePref(4, 5) = 2;
  // The block must win over the rating of 2 set for the same pair: the row comes out as 999.
  t.TeamJudgeBlock(4, 5) = 1;
  // The angle brackets must be escaped in the document for the reader to give the same name back.
  t.RoomName[3] = Left("Hall <B>", 16);
  t.RoomBuilding[3] = 2;
  t.RoomAccess[3] = 1;
  t.RoomStop[3] = 1;
  // Notes are set here, yet the NOTES element is expected to be present and empty.
  t.RoomNotes[3] = "11111111";
  for (int r = 1; r <= 6; ++r) t.RoomPrelimAvailability(3, r) = 1;
  t.RoomDivisions(3, 2) = 1;
  // A block is held in both directions, and each direction becomes a TEAMBLOCK row of its own.
  t.TeamTeamBlock(3, 7) = t.TeamTeamBlock(7, 3) = 1;
  const QByteArray bytes = build();
  const XmlElement root = ReadXmlDocument(bytes);
  const auto rooms = root.all("ROOM");
  ASSERT_EQ(rooms.size(), 1u);
  std::vector<std::string> names = {"ID", "BUILDING", "ROOMNAME", "QUALITY", "CAPACITY", "NOTES", "INACTIVE"};
  for (int n = 1; n <= 15; ++n) names.push_back("TIMESLOT" + std::to_string(n));
  names.insert(names.end(), {"EVENT1", "EVENT2"});
  const XmlElement& room = *rooms[0];
  EXPECT_EQ(room.childNames(), names);
  EXPECT_EQ(room["ROOMNAME"], "Hall <B>");
  EXPECT_EQ(room["BUILDING"], "2");
  EXPECT_EQ(room["QUALITY"], "1");
  EXPECT_EQ(room["CAPACITY"], "25");
  EXPECT_EQ(room["NOTES"], "");
  EXPECT_EQ(room["INACTIVE"], "true");
  EXPECT_EQ(room["TIMESLOT6"], "true");
  EXPECT_EQ(room["TIMESLOT7"], "false");
  EXPECT_EQ(room["TIMESLOT10"], "false");
  EXPECT_EQ(room["EVENT1"], "false");
  EXPECT_EQ(room["EVENT2"], "true");
  // The reader drops the white space between elements, so the layout is checked on the raw bytes:
  // children of ROOM are indented by one blank, those of JUDGEPREF are not.
  EXPECT_TRUE(bytes.contains("\r\n <ROOM>\r\n <ID>3</ID>\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n <NOTES></NOTES>\r\n"));

  const auto prefs = root.all("JUDGEPREF");
  ASSERT_EQ(prefs.size(), 6u);
  // The columns are ID, TEAM, JUDGE and RATING. Pairs without a preference still get a row, with
  // rating 0.
  const char* expected[][4] = {{"1", "1", "5", "0"}, {"2", "1", "9", "0"},   {"3", "2", "5", "0"},
                               {"4", "2", "9", "4"}, {"5", "4", "5", "999"}, {"6", "4", "9", "0"}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(prefs[i]->childNames(), (std::vector<std::string>{"ID", "TEAM", "JUDGE", "RATING"}));
    EXPECT_EQ((*prefs[i])["ID"], expected[i][0]);
    EXPECT_EQ((*prefs[i])["TEAM"], expected[i][1]);
    EXPECT_EQ((*prefs[i])["JUDGE"], expected[i][2]);
    EXPECT_EQ((*prefs[i])["RATING"], expected[i][3]);
  }
  EXPECT_TRUE(bytes.contains("\r\n<JUDGEPREF>\r\n<ID>1</ID>\r\n<TEAM>1</TEAM>"));

  const auto blocks = root.all("TEAMBLOCK");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ((*blocks[0])["ID"], "1");
  EXPECT_EQ((*blocks[0])["TEAM1"], "3");
  EXPECT_EQ((*blocks[0])["TEAM2"], "7");
  EXPECT_EQ((*blocks[1])["ID"], "2");
  EXPECT_EQ((*blocks[1])["TEAM1"], "7");
  EXPECT_EQ((*blocks[1])["TEAM2"], "3");
  EXPECT_EQ(root.children.back().name, "TEAMBLOCK");
}

TEST_F(XmlResults, TieBreaksAndScoreSettings) {
  line(8, "112 ");  // points in tenths
  t.DivisionSettings(1, 5) = 30;
  // MAX is expected to be 30 in both sets, so this 20 for a division beyond the count of one must
  // leave no trace.
  t.DivisionSettings(2, 5) = 20;
  // Position 9, the H, opens the second set; M stands at position 12 and O at 13. These are the
  // elements 8, 11 and 12 checked below.
  line(12, "WHPRDOJXHPDMOJYX");
  const XmlElement root = doc();
  const auto sets = root.all("TIEBREAK_SET");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ((*sets[1])["TBSET_NAME"], "2 teams - Speakers");
  EXPECT_EQ((*sets[1])["SCOREFOR"], "Speaker");
  const auto tbs = root.all("TIEBREAK");
  ASSERT_EQ(tbs.size(), 16u);
  const XmlElement& ninth = *tbs[8];
  EXPECT_EQ(ninth.childNames(), (std::vector<std::string>{"ID", "SortOrder", "SCOREID", "HOWTOCALCULATE", "DROPS",
                                                          "FOROPPONENT", "LABEL", "TAG", "TB_SET"}));
  EXPECT_EQ(ninth["ID"], "9");
  // SortOrder starts again at 1 in each set, while ID runs on through both.
  EXPECT_EQ(ninth["SortOrder"], "1");
  EXPECT_EQ(ninth["SCOREID"], "2");
  EXPECT_EQ(ninth["DROPS"], "1");
  EXPECT_EQ(ninth["LABEL"], "High-Low Speaker Points");
  EXPECT_EQ(ninth["TB_SET"], "2");
  EXPECT_EQ((*tbs[11])["LABEL"], "<missing>");  // M writes no detail lines
  EXPECT_EQ(tbs[11]->childNames(), (std::vector<std::string>{"ID", "SortOrder", "TB_SET"}));
  EXPECT_EQ((*tbs[12])["FOROPPONENT"], "true");
  EXPECT_EQ((*tbs[12])["TAG"], "OppWins");
  const auto kinds = root.all("SCORES");
  ASSERT_EQ(kinds.size(), 5u);
  EXPECT_EQ((*kinds[2])["SCORE_NAME"], "Speaker Rank");
  EXPECT_EQ((*kinds[2])["SORTORDER"], "ASC");
  const auto settings = root.all("SCORE_SETTING");
  ASSERT_EQ(settings.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const XmlElement& s = *settings[i];
    // Five settings for each of the two sets, with c the kind of score. For i = 6, c is 2 and the
    // setting has ID 7 in set 2, with duplicates allowed and steps of .1.
    const int c = static_cast<int>(i % 5) + 1;
    EXPECT_EQ(s["ID"], std::to_string(i + 1)) << "positive IDs, one per setting";
    EXPECT_EQ(s["TB_SET"], i < 5 ? "1" : "2");
    EXPECT_EQ(s["SCORE"], std::to_string(c));
    EXPECT_EQ(s["MAX"], "30");
    EXPECT_EQ(s["MIN"], c == 1 ? "0" : "1");
    EXPECT_EQ(s["DUPESOK"], c == 2 || c == 4 ? "true" : "false");
    EXPECT_EQ(s["DECIMALINCREMENTS"], c == 2 ? ".1" : "0");
  }
}

TEST_F(XmlResults, SeedsFollowTheDebateNumbers) {
  for (int n = 1; n <= 8; ++n) team(n, "Team " + std::to_string(n), 1);
  firstElim(1, 'Q');
  elimBlocks(1, "QSF   ");
  elimDebate(1, 1, 1, 2);
  elimDebate(2, 1, 1, 4);
  elimDebate(2, 2, 2, 3);
  // Debate e pairs team e with 9 - e: 1-8, 2-7, 3-6 and 4-5. Teams are numbered so that each one's
  // number equals its expected seed.
  for (int e = 1; e <= 4; ++e) elimDebate(3, e, e, 9 - e);
  // This overwrites the 4-5 debate just set. Team 4 keeps its seed, the empty place gets no row,
  // and the quarterfinals give seven rows instead of eight.
  elimDebate(3, 4, 4, 0);  // no side-2 team
  // The bracket starts at the quarterfinals, so entries left in a higher level must stay out of
  // the document.
  elimDebate(4, 1, 1, 2);  // octafinals: not a round of this bracket
  const XmlElement root = doc();
  const auto seeds = root.all("ELIMSEED");
  std::vector<std::string> got;
  for (const XmlElement* s : seeds) {
    EXPECT_EQ(s->childNames(), (std::vector<std::string>{"ID", "EVENT", "ROUND", "ENTRY", "SEED"}));
    got.push_back((*s)["ROUND"] + ":" + (*s)["ENTRY"] + "@" + (*s)["SEED"]);
  }
  // Rounds 1-2 prelims, 3 quarters, 4 semis, 5 final.
  EXPECT_EQ(got, (std::vector<std::string>{"5:1@1", "5:2@2", "4:1@1", "4:4@4", "4:2@2", "4:3@3", "3:1@1", "3:8@8",
                                           "3:2@2", "3:7@7", "3:3@3", "3:6@6", "3:4@4"}));
  ASSERT_FALSE(seeds.empty());
  EXPECT_EQ((*seeds.back())["ID"], "13");
}

}  // namespace

namespace {

// 200 contestants and 170 judges make 34,000 preference rows: the running
// numbers go on past 32,767.
TEST_F(XmlResults, RunningNumbersGoPastSixteenBits) {
  for (int n = 1; n <= 200; ++n) {
    // Names go straight into the tables, with no record written for any of the 200 teams; the
    // preference rows need no more than that.
    t.TeamName[n] = "T" + std::to_string(n);
    t.TeamDivision[n] = 1;
  }
  for (int j = 1; j <= 170; ++j) t.JudgeName[j] = "J" + std::to_string(j);
  const XmlElement root = doc();
  const auto prefs = root.all("JUDGEPREF");
  ASSERT_EQ(prefs.size(), 34000u);
  // Index 32767 is the 32,768th row, the first whose number a signed 16-bit counter could not
  // hold.
  EXPECT_EQ((*prefs[32767])["ID"], "32768");
  EXPECT_EQ((*prefs.back())["ID"], "34000");
  // Rows run through all judges of one team before the next team, so the last row pairs the last
  // team with the last judge.
  EXPECT_EQ((*prefs.back())["TEAM"], "200");
  EXPECT_EQ((*prefs.back())["JUDGE"], "170");
}

}  // namespace
}  // namespace kalv::test
