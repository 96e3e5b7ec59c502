#pragma once
// The frame that every format's standings run shares: preparation, the
// counted teams, the record tally, the opposition figures, the tie-break
// letters with their display values and key pieces, the sort keys, the sorts
// and the reading back of the orders.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"
#include "standings/NumberText.h"

namespace kalv::standings {

enum class Variant { Main, Apda, Korea, Popper };

// The figures the tie-break letters rank by, for every team of one run.
struct Figures {
  // Point totals by drop level: 0 the total, 1 high-low, 2 double,
  // 3 triple, 4 quadruple high-low.
  Table<float, kEnt, 5> TeamPointTotals;
  Table<float, kEnt, 5, 4> SpeakerPointTotals;  // (team, level, speaker 1-3)
  // Rank totals by drop level: 0 the total, 1 high-low, 2 double high-low.
  Table<float, kEnt, 3> TeamRankTotals;
  Table<float, kEnt, 3, 4> SpeakerRankTotals;  // (team, level, speaker 1-3)
  Table<float, kEnt> MarginTotals;             // Asian parliamentary margins
  Table<float, kEnt> JudgeAveragePoints;       // by judge
};

// How the letters of one format turn figures into display values and pieces.
struct LetterRules {
  NumberForm form = NumberForm::Rounded;
  std::string teamLetters;     // the team letters this format acts on
  std::string speakerLetters;  // the speaker letters this format acts on
  int speakers = 2;            // speakers whose columns and pieces are written
  int keyedSpeakers = 2;       // speakers whose keys are listed
  int judgeSpeakers = 2;       // speakers given a judge variance
  int teamJudgeSpeakers = 2;   // speakers whose points make a team's variance term
  int ballotSlots = 1;         // ballot slots read by ballots won and judge variance
  int byeBallots = 1;          // ballots a bye counts as won
  // Judge variance counts a speaker's "A" points as the speaker's average
  // (Karl Popper); otherwise as the stored marker.
  bool varianceAveragesMarker = false;
};

// Wins and losses one round adds to a record.
struct RoundResult {
  int wins = 0;
  int losses = 0;
};

class StandingsRun {
 public:
  StandingsRun(Tournament& t, Variant variant);

  // Clears the outputs, settles ThroughRound and the tie-break orders and
  // lists the counted teams.
  void prepare();
  // Pass 1: the record of every counted team, round by round.
  template <class Rule>
  void tallyRecords(Rule roundResult);
  // The opposition wins and points of every counted team; needs the records
  // and the point totals of level 0.
  void computeOppositionFigures();
  // Pass 4: the letters and sort keys of every counted team.
  void keyTeams(const LetterRules& rules);
  // Sorts the three lists and reads the orders back.
  void sortAndReadBack();

  // Whether a letter stands among the team or the speaker letters.
  bool usesLetter(char letter) const;
  // The deepest point drop level (H and A 1, D 2, T 3, Q 4) and rank drop
  // level (K 1, L 2) that a letter reads.
  int pointDropLevels() const;
  int rankDropLevels() const;

  // Lookups that guard every index read from the ballot tables.
  int decision1(int team, int round) const { return t.BallotDecision(team, round, 1); }
  int outcome(int team, int round) const { return t.RoundOutcome(team, round); }
  // A bye: no slot-1 decision and the bye code.
  bool isBye(int team, int round) const { return decision1(team, round) == 0 && outcome(team, round) == 1; }
  // A bye, forfeit or sit-out without a decision: its ballots are not read.
  bool decidedByCode(int team, int round) const { return decision1(team, round) <= 0 && outcome(team, round) != 0; }
  // The opponent of a round, 0 when the table holds no valid team number.
  int opponent(int team, int round) const;
  // The judge of a ballot when it is a named judge, else 0.
  int namedJudge(int team, int round, int slot) const;
  bool isNamedJudge(int judge) const { return judge >= 1 && judge <= kMaxEntity && judgeNamed_[static_cast<std::size_t>(judge)]; }
  int wins(int team) const { return t.WorkTable(team, 1); }
  int losses(int team) const { return t.WorkTable(team, 0); }

  Tournament& t;
  const Variant variant;
  int division = 0;
  int rounds = 0;           // rounds counted: 1 to rounds
  int prelimSlots = 0;      // PrelimJudges within 0-3
  int personsPerTeam = 2;
  int speakersCounted = 2;  // 2 when two persons a team, else 1
  std::string teamLetters, speakerLetters;
  std::vector<int> teams;   // the counted teams, ascending
  std::unique_ptr<Figures> fig;

 private:
  bool isCountedTeam(int team) const;
  bool isRankedTeam(int team) const;
  int ballotsWon(int team, const LetterRules& rules) const;
  void judgeVariances(int team, const LetterRules& rules, float& teamValue, std::array<float, 4>& speakerValue) const;
  void keyTeam(int team, const LetterRules& rules);

  std::vector<char> judgeNamed_;
  // Opposition figures by team.
  std::vector<int> oppositionWins_, plainOppositionWins_;
  std::vector<float> oppositionPoints_;
  // The constants the opposition pieces count down from.
  int oppositionWinsBase_ = 99;
  float oppositionPointsBase_ = 9999.0f;
  // Key pieces of the team in hand, positions 1-8: the team's own and its
  // speakers' 1-3.
  std::array<std::string, 9> teamPieces_;
  std::array<std::array<std::string, 9>, 4> speakerPieces_;
};

template <class Rule>
void StandingsRun::tallyRecords(Rule roundResult) {
  for (int team : teams) {
    int w = 0, l = 0;
    for (int r = 1; r <= rounds; ++r) {
      RoundResult res = roundResult(team, r);
      w += res.wins;
      l += res.losses;
      t.CumulativeWins(team, r) = static_cast<Int>(w);
    }
    t.TeamTieValues(team, 1) = std::to_string(w) + "-" + std::to_string(l);
    t.WorkTable(team, 0) = static_cast<Int>(l);
    t.WorkTable(team, 1) = static_cast<Int>(w);
  }
}

// The majority of the decisions of ballot slots first..last: one win when
// the won ballots outnumber the lost, one loss the other way, else nothing.
RoundResult MajorityOfBallots(const Tournament& t, int team, int round, int first, int last);

}  // namespace kalv::standings
