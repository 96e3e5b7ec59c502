// Whole schedules of small divisions and round robins, on a division of
// each size.

#include <cstdlib>

#include "SmallDivFixture.h"
#include "entry/EntryCommon.h"
#include "pairing/SmallDivisions.h"

namespace kalv::test {

namespace {

struct Schedules : SmallDivFixture {
  std::vector<int> addTeams(int count, int division = 1, int first = 1) {
    std::vector<int> teams;
    for (int k = 0; k < count; ++k) {
      addTeam(first + k, division);
      teams.push_back(first + k);
    }
    return teams;
  }
  // The first two teams with a bye in one of rounds 1..rounds that could
  // have met there: not of one school, not blocked, meeting in no round.
  // Empty when every bye was needed.
  std::string pairableByes(const std::vector<int>& teams, int rounds) const {
    auto meet = [&](int a, int b) {
      for (int r = 1; r <= kMaxRound; ++r)
        if (t.Opponent(a, r) == b) return true;
      return false;
    };
    for (int r = 1; r <= rounds; ++r)
      for (int a : teams)
        for (int b : teams) {
          if (a >= b || t.RoundOutcome(a, r) != 1 || t.RoundOutcome(b, r) != 1) continue;
          if (t.TeamSchool[a] > 0 && t.TeamSchool[a] == t.TeamSchool[b]) continue;
          if (t.TeamTeamBlock(a, b) == 1 || t.TeamTeamBlock(b, a) == 1 || meet(a, b)) continue;
          return "round " + std::to_string(r) + ": teams " + std::to_string(a) + " and " + std::to_string(b);
        }
    return {};
  }
  // A result left from an earlier schedule.
  void oldResult(int team, int round) {
    t.Opponent(team, round) = 399;
    t.BallotDecision(team, round, 1) = 1;
    t.Speaker1Points(team, round, 1) = 28;
    t.Speaker3Points(team, round, 1) = 27;
    t.BallotJudge(team, round, 1) = 5;
  }
};

TEST_F(Schedules, SmallDivisionOfEachSize) {
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    t.TeamName.fill("");
    t.Opponent.fill(0);
    t.DebateSide.fill(0);
    t.RoundOutcome.fill(0);
    setPlan(1, "PPPPPPPPLL");
    std::vector<int> teams = addTeams(n);
    dialogs.messages.clear();
    EXPECT_EQ(ScheduleSmallDivision(t, dialogs, 1), ScheduleResult::Scheduled);
    EXPECT_EQ(t.PlacementMode, 35);
    const int rounds = n <= 6 ? 4 : n <= 8 ? 6 : 8;
    bool repeated = false;
    for (int r = 1; r <= 8; ++r) {
      expectConsistentRound(teams, r);
      int byes = 0;
      for (int team : teams) {
        bool debates = t.Opponent(team, r) > 0;
        EXPECT_EQ(t.RoundOutcome(team, r), debates ? 0 : 1);  // a bye wherever there is no debate
        byes += !debates;
      }
      if (r <= rounds && n >= 6) EXPECT_EQ(byes, n % 2);  // only an odd division leaves an empty slot
    }
    EXPECT_EQ(pairableByes(teams, 8), "");
    for (int team : teams) {
      std::multiset<int> o = opponents(team, 1, 8);
      repeated |= std::set<int>(o.begin(), o.end()).size() != o.size();
    }
    EXPECT_EQ(repeated, !dialogs.messages.empty());
    if (n >= 6) EXPECT_TRUE(dialogs.messages.empty());  // no schools, no blocks: the templates never repeat
  }
}

}  // namespace

namespace {

TEST_F(Schedules, SmallDivisionKeepsASchoolApart) {
  // Twelve teams, four of one school: the school's first team never meets
  // the others; teams without a school are placed like any other.
  setPlan(1, "PPPPLL");
  std::vector<int> teams = addTeams(12);
  for (int team : {2, 5, 7}) t.TeamSchool[team] = 410;
  t.TeamSchool[3] = 411;
  for (int seed = 1; seed <= 20; ++seed) {
    t.rng.seed(static_cast<std::uint32_t>(seed));
    dialogs.messages.clear();
    ScheduleSmallDivision(t, dialogs, 1);
    for (int r = 1; r <= 4; ++r) expectConsistentRound(teams, r);
    for (int r = 1; r <= 4; ++r) {
      EXPECT_NE(t.TeamSchool[t.Opponent(2, r)], 410) << "seed " << seed << " round " << r;
      for (int team : teams) EXPECT_GT(t.Opponent(team, r), 0) << "team " << team << " left out";
    }
    EXPECT_EQ(t.Opponent(3, 5), 0);  // round 5 is not a preset round
  }
}

TEST_F(Schedules, SmallDivisionGivesAByeOnlyWhereNoDebateIsLeft) {
  // The teams the table leaves without a debate (drawn against an empty
  // slot, a school's team that found no slot, every team in a round beyond
  // the table) meet each other where they may; a bye is a win, so a round
  // has more than one only where none of them may meet.
  dialogs.messagesAllowed = 1000;
  enum Shape { NoSchools, SchoolsOfThree, OneBigSchool, Blocks };
  for (Shape shape : {NoSchools, SchoolsOfThree, OneBigSchool, Blocks})
    for (int n = 1; n <= 16; ++n)
      for (const char* plan : {"PPPL", "PPPPPL", "PPPPPPPPP"})
        for (int seed = 1; seed <= 2; ++seed) {
          SCOPED_TRACE("shape " + std::to_string(shape) + ", " + std::to_string(n) + " teams, plan " + plan +
                       ", seed " + std::to_string(seed));
          t.TeamName.fill("");
          t.TeamTeamBlock.fill(0);
          setPlan(1, plan);
          std::vector<int> teams = addTeams(n);
          for (int team : teams) {
            t.TeamSchool[team] = static_cast<Int>(shape == SchoolsOfThree ? 401 + (team - 1) / 3
                                                  : shape == OneBigSchool ? (team <= n / 2 ? 401 : 400 + team)
                                                                          : 0);
            if (shape == Blocks && team % 2 == 0) t.TeamTeamBlock(team - 1, team) = 1;
          }
          t.rng.seed(static_cast<std::uint32_t>(seed));
          dialogs.messages.clear();
          ScheduleSmallDivision(t, dialogs, 1);
          const int p = PresetRoundCount(t, 1);
          for (int r = 1; r <= p; ++r) {
            expectConsistentRound(teams, r);
            for (int team : teams) EXPECT_EQ(t.RoundOutcome(team, r), t.Opponent(team, r) > 0 ? 0 : 1);
          }
          EXPECT_EQ(pairableByes(teams, p), "");
          // The debates of the teams left over keep to the rules: without
          // schools and blocks nothing is to be warned of (the table itself
          // may still seat two of a school or a blocked pair together).
          if (shape == NoSchools) EXPECT_TRUE(dialogs.messages.empty());
        }
}

TEST_F(Schedules, SmallDivisionTeamsLeftOverMeetUnlessTheyMayNot) {
  // Two teams: the six-slot table never pairs them in round 1 (they take
  // two of its first three slots); they meet there once, unless one school
  // or a block keeps them apart.
  struct Case {
    const char* what;
    int school1, school2;
    bool blocked, meet;
  } cases[] = {
      {"no schools", 0, 0, false, true},
      {"two schools", 401, 402, false, true},
      {"one school", 401, 401, false, false},
      {"a block", 401, 402, true, false},
  };
  for (const Case& c : cases)
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      t.TeamName.fill("");
      t.TeamTeamBlock.fill(0);
      setPlan(1, "PPL");
      std::vector<int> teams = addTeams(2);
      t.TeamSchool[1] = static_cast<Int>(c.school1);
      t.TeamSchool[2] = static_cast<Int>(c.school2);
      if (c.blocked) t.TeamTeamBlock(2, 1) = 1;
      t.rng.seed(static_cast<std::uint32_t>(seed));
      dialogs.messages.clear();
      ScheduleSmallDivision(t, dialogs, 1);
      EXPECT_TRUE(dialogs.messages.empty());
      EXPECT_EQ(t.Opponent(1, 1), c.meet ? 2 : 0);
      expectConsistentRound(teams, 1);
      for (int team : teams) {
        EXPECT_EQ(t.RoundOutcome(team, 1), c.meet ? 0 : 1);
        EXPECT_EQ(t.Opponent(team, 2), 0);  // never twice
        EXPECT_EQ(t.RoundOutcome(team, 2), 1);
        EXPECT_EQ(t.Opponent(team, 3), 0);  // not a preset round
        EXPECT_EQ(t.RoundOutcome(team, 3), 0);
      }
      EXPECT_EQ(ValInt(prelimRecord(1).substr(0, 3)), t.Opponent(1, 1));  // saved as paired
    }
}

TEST_F(Schedules, SmallDivisionGivesNoSecondByeWhereAnotherTeamCanTakeIt) {
  // More preset rounds than the table holds: the rounds beyond it are
  // paired from the debates left, and the bye of an odd division goes to a
  // team that had none. No team then has two.
  struct Case {
    int teams;
    const char* plan;
  } cases[] = {{5, "PPPPPL"},     {7, "PPPPPPPL"},   {9, "PPPPPPPPP"},
               {11, "PPPPPPPPP"}, {13, "PPPPPPPPP"}, {15, "PPPPPPPPP"}};
  for (const Case& c : cases)
    for (int seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::to_string(c.teams) + " teams, seed " + std::to_string(seed));
      t.TeamName.fill("");
      setPlan(1, c.plan);
      std::vector<int> teams = addTeams(c.teams);
      t.rng.seed(static_cast<std::uint32_t>(seed));
      ScheduleSmallDivision(t, dialogs, 1);
      const int p = PresetRoundCount(t, 1);
      for (int r = 1; r <= p; ++r) {
        int byes = 0;
        for (int team : teams) byes += t.RoundOutcome(team, r) == 1;
        EXPECT_EQ(byes, 1) << "round " << r;
      }
      for (int team : teams) {
        int byes = 0;
        for (int r = 1; r <= p; ++r) byes += t.RoundOutcome(team, r) == 1;
        EXPECT_LE(byes, 1) << "team " << team;
        std::multiset<int> o = opponents(team, 1, p);
        EXPECT_EQ(std::set<int>(o.begin(), o.end()).size(), o.size()) << "team " << team << " meets a team twice";
        EXPECT_LE(std::abs(sideCount(team, 1, 1, p) - sideCount(team, 2, 1, p)), 2) << "team " << team;
      }
      EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(Schedules, RoundRobinsLeaveNoByeThatADebateCouldTake) {
  // A round robin short of teams gives byes against its empty places; two
  // teams with a bye in one round always meet in another, so every bye
  // there is needed (the pools of the quads never meet each other).
  dialogs.messagesAllowed = 100;
  for (int n = 2; n <= 5; ++n) {
    SCOPED_TRACE(std::to_string(n) + " of six teams");
    t.TeamName.fill("");
    std::vector<int> teams = addTeams(n);
    ScheduleSixTeamDivision(t, dialogs, 1);
    EXPECT_EQ(pairableByes(teams, 5), "");
  }
  for (int n = 2; n <= 6; ++n) {
    SCOPED_TRACE(std::to_string(n) + " of seven in a pool");
    t.TeamName.fill("");
    std::vector<int> teams = addTeams(n);
    for (int team : teams) t.TeamRating[team] = 1;
    ScheduleQuadRoundRobin(t, dialogs, 1);
    EXPECT_EQ(pairableByes(teams, 7), "");
  }
}

TEST_F(Schedules, SmallDivisionWarnsOfBlockedMeetings) {
  dialogs.messagesAllowed = 35;
  setPlan(1, "PPPP");
  std::vector<int> teams = addTeams(6);
  t.TeamTeamBlock(2, 5) = 1;
  bool warned = false, clean = false;
  // With schools, and without (a block holds all the same).
  for (int seed = 1; seed <= 40; ++seed) {
    for (int team : teams) t.TeamSchool[team] = static_cast<Int>(seed <= 20 ? 400 + team : 0);
    t.rng.seed(static_cast<std::uint32_t>(seed));
    dialogs.messages.clear();
    ScheduleSmallDivision(t, dialogs, 1);
    bool meet = opponents(2, 1, 4).count(5) > 0;
    ASSERT_EQ(dialogs.messages.size(), meet ? 1u : 0u);
    if (meet) EXPECT_EQ(dialogs.messages[0].text, kSmallDivisionFailed);
    warned |= meet;
    clean |= !meet;
    // Everything is saved whatever the check found.
    EXPECT_EQ(ValInt(prelimRecord(2).substr(0, 3)), t.Opponent(2, 1));
  }
  EXPECT_TRUE(warned && clean);
}

TEST_F(Schedules, SmallDivisionTouchesOnlyItsActiveTeams) {
  setPlan(1, "PPLL");
  setPlan(2, "P");
  std::vector<int> teams = addTeams(7);
  addTeam(20, 2);
  addTeam(21);
  t.StopScheduling[21] = 1;
  for (int team : {1, 20, 21}) oldResult(team, 3);
  ScheduleSmallDivision(t, dialogs, 1);
  // An active team is cleared in every round, its third speaker kept.
  EXPECT_EQ(t.Opponent(1, 3), 0);
  EXPECT_EQ(t.BallotDecision(1, 3, 1), 0);
  EXPECT_EQ(t.Speaker1Points(1, 3, 1), 0.0f);
  EXPECT_EQ(t.Speaker3Points(1, 3, 1), 27.0f);
  // Other divisions and stopped teams are neither cleared nor saved.
  for (int team : {20, 21}) {
    EXPECT_EQ(t.Opponent(team, 3), 399);
    EXPECT_EQ(prelimRecord(team), Spaces(550));
  }
  EXPECT_NE(prelimRecord(1), Spaces(550));
}

TEST_F(Schedules, SmallDivisionWithoutPresetRounds) {
  setPlan(1, "LLLL");
  std::vector<int> teams = addTeams(8);
  oldResult(4, 1);
  EXPECT_EQ(ScheduleSmallDivision(t, dialogs, 1), ScheduleResult::Scheduled);
  for (int team : teams) {
    EXPECT_EQ(t.Opponent(team, 1), 0);
    EXPECT_EQ(t.RoundOutcome(team, 1), 0);
  }
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(prelimRecord(4).substr(0, 3), "  0");
}

TEST_F(Schedules, SmallDivisionOfMoreThanSixteenIsRefused) {
  dialogs.messagesAllowed = 1;
  setPlan(1, "PPPP");
  addTeams(17);
  oldResult(3, 1);
  EXPECT_EQ(ScheduleSmallDivision(t, dialogs, 1), ScheduleResult::Refused);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(t.Opponent(3, 1), 399);
}

TEST_F(Schedules, SixTeamDivision) {
  setPlan(1, "PP");  // the plan is not consulted
  std::vector<int> teams = addTeams(6);
  oldResult(2, 7);
  EXPECT_EQ(ScheduleSixTeamDivision(t, dialogs, 1), ScheduleResult::Scheduled);
  EXPECT_EQ(t.PlacementMode, 35);
  for (int r = 1; r <= 5; ++r) expectConsistentRound(teams, r);
  for (int team : teams) {
    std::multiset<int> o = opponents(team, 1, 9);
    EXPECT_EQ(o.size(), 5u);
    EXPECT_EQ(std::set<int>(o.begin(), o.end()).size(), 5u);
    int affs = sideCount(team, 1, 1, 5);
    EXPECT_TRUE(affs == 2 || affs == 3);
  }
  EXPECT_EQ(t.Opponent(2, 7), 0);
  EXPECT_EQ(t.BallotJudge(2, 7, 1), 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Schedules, SixTeamDivisionShortOfATeamGivesByes) {
  dialogs.messagesAllowed = 1;
  std::vector<int> teams = addTeams(6);
  t.TeamName[4] = "  ";
  oldResult(4, 1);
  teams.erase(teams.begin() + 3);
  ScheduleSixTeamDivision(t, dialogs, 1);
  for (int r = 1; r <= 5; ++r) {
    expectConsistentRound(teams, r);
    int byes = 0;
    for (int team : teams) byes += t.RoundOutcome(team, r) == 1;
    EXPECT_EQ(byes, 1) << r;  // the team drawn against the empty place
  }
  EXPECT_EQ(t.Opponent(4, 1), 399);  // the nameless team is left alone
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("bye"), std::string::npos);
}

TEST_F(Schedules, QuadRoundRobinPools) {
  dialogs.messagesAllowed = 1;
  // Pool 1 full, pool 2 short of one, pool 3 one too many, a team rated 0.
  std::vector<int> pool1, pool2, pool3;
  int n = 1;
  for (int k = 0; k < 7; ++k, ++n) addTeam(n, 1, 0, 1), pool1.push_back(n);
  for (int k = 0; k < 6; ++k, ++n) addTeam(n, 1, 0, 2), pool2.push_back(n);
  for (int k = 0; k < 8; ++k, ++n) addTeam(n, 1, 0, 3), pool3.push_back(n);
  addTeam(30, 1, 0, 0);
  oldResult(30, 2);
  t.RoundOutcome(1, 8) = 1;  // an old mark stays
  EXPECT_EQ(ScheduleQuadRoundRobin(t, dialogs, 1), ScheduleResult::Scheduled);

  for (int r = 1; r <= 9; ++r)
    expectConsistentRound(pool1, r), expectConsistentRound(pool2, r), expectConsistentRound(pool3, r);
  for (int team : pool1) {
    std::multiset<int> o = opponents(team, 1, 9);
    EXPECT_EQ(o.size(), 6u);
    EXPECT_EQ(std::set<int>(o.begin(), o.end()).size(), 6u);
    for (int other : o) EXPECT_EQ(t.TeamRating[other], 1);
    EXPECT_EQ(sideCount(team, 1, 1, 7), 3);
    int out = 0;
    for (int r = 1; r <= 7; ++r) out += t.DebateSide(team, r) == 0 && t.RoundOutcome(team, r) == 0;
    EXPECT_EQ(out, 1);  // one free round without a mark
  }
  int byes = 0;
  for (int team : pool2)
    for (int r = 1; r <= 7; ++r) byes += t.RoundOutcome(team, r) == 1;
  EXPECT_EQ(byes, 6);  // each round one team faces the empty place
  int unscheduled = 0;
  for (int team : pool3) unscheduled += opponents(team, 1, 9).empty();
  EXPECT_EQ(unscheduled, 1);
  EXPECT_TRUE(opponents(30, 1, 9).empty());
  EXPECT_EQ(t.BallotJudge(30, 2, 1), 0);
  EXPECT_EQ(t.BallotDecision(30, 2, 1), 1);  // decisions are not this procedure's
  EXPECT_EQ(t.RoundOutcome(1, 8), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);  // the short pool and the long one
  EXPECT_NE(dialogs.messages[0].text.find("rating 2"), std::string::npos);
  EXPECT_NE(dialogs.messages[0].text.find("rating 3"), std::string::npos);
}

TEST_F(Schedules, NineTeamRoundRobin) {
  std::vector<int> teams = addTeams(10);
  t.StopScheduling[10] = 1;
  teams.pop_back();
  for (int team : {1, 2, 3}) t.TeamRating[team] = 1;
  addTeams(3, 2, 50);  // another division plays no part
  oldResult(50, 4);
  oldResult(1, 4);
  // No: nothing changes.
  dialogs.yesNo.push_back(false);
  EXPECT_EQ(ScheduleNineTeamRoundRobin(t, dialogs, 1), ScheduleResult::Declined);
  EXPECT_EQ(dialogs.lastText(), kNineTeamQuestion);
  EXPECT_EQ(t.Opponent(1, 4), 399);

  dialogs.yesNo.push_back(true);
  EXPECT_EQ(ScheduleNineTeamRoundRobin(t, dialogs, 1), ScheduleResult::Scheduled);
  for (int r = 1; r <= 9; ++r) expectConsistentRound(teams, r);
  for (int team : teams) {
    std::multiset<int> o = opponents(team, 1, 9);
    EXPECT_EQ(o.size(), 8u);
    EXPECT_EQ(std::set<int>(o.begin(), o.end()).size(), 8u);
    EXPECT_EQ(sideCount(team, 1, 1, 9), 4);
    int out = 0;
    for (int r = 1; r <= 9; ++r)
      if (t.RoundOutcome(team, r) == 3) {
        out = r;
        EXPECT_EQ(t.DebateSide(team, r), 0);
      }
    if (t.TeamRating[team] == 1) EXPECT_LE(out, 3);  // rated teams take the first positions
  }
  // The ballots of a re-paired team are cleared; other divisions untouched.
  EXPECT_EQ(t.BallotDecision(1, 4, 1), 0);
  EXPECT_EQ(t.Speaker1Points(1, 4, 1), 0.0f);
  EXPECT_EQ(t.Opponent(50, 4), 399);
  EXPECT_TRUE(opponents(10, 1, 9).empty());
}

TEST_F(Schedules, RoundRobinOfOtherSizes) {
  dialogs.messagesAllowed = 3;
  for (int n : {8, 10, 15}) {
    t.TeamName.fill("");
    addTeams(n);
    dialogs.messages.clear();
    EXPECT_EQ(ScheduleNineTeamRoundRobin(t, dialogs, 1), ScheduleResult::Refused) << n;
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kNotNineTeams);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
    EXPECT_TRUE(opponents(1, 1, 9).empty());
  }
}

TEST_F(Schedules, SixteenTeamsInTwoPools) {
  std::vector<int> teams = addTeams(17);
  for (int k = 0; k < 8; ++k)
    t.TeamRating[teams[static_cast<std::size_t>(k)]] = 2, t.TeamRating[teams[static_cast<std::size_t>(k + 8)]] = 1;
  t.TeamRating[17] = 0;
  oldResult(17, 1);
  oldResult(2, 5);
  EXPECT_EQ(ScheduleNineTeamRoundRobin(t, dialogs, 1), ScheduleResult::Scheduled);
  EXPECT_TRUE(dialogs.messages.empty());
  teams.pop_back();
  for (int r = 1; r <= 9; ++r) expectConsistentRound(teams, r);
  for (int team : teams) {
    std::multiset<int> o = opponents(team, 1, 9);
    EXPECT_EQ(o.size(), 7u);
    EXPECT_EQ(std::set<int>(o.begin(), o.end()).size(), 7u);
    for (int other : o) EXPECT_EQ(t.TeamRating[other], t.TeamRating[team]);  // pools by rating
  }
  EXPECT_EQ(t.Opponent(17, 1), 399);  // beyond sixteen: untouched
  EXPECT_EQ(t.BallotDecision(2, 5, 1), 0);
}

}  // namespace
}  // namespace kalv::test
