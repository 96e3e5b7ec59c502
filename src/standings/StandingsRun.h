#pragma once
// The frame that every format's standings run shares: preparation, the
// counted teams, the record tally, the opposition figures, the tie-break
// letters with their display values and key pieces, the sort keys, the sorts
// and the reading back of the orders.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Tournament.h"
#include "standings/NumberText.h"

namespace kalv::standings {

enum class Variant { Main, Apda, Korea, Popper };

// One team's entries of a table whose first index is the team (1-400),
// addressed by the remaining one or two indexes: a ballot table by (round,
// slot), a round table by (round), a table of display values by (column) or
// (column, speaker). The tables keep their first index fastest, so a team's
// entries lie fixed strides apart. Making a view checks the team, and the
// first view of each kind of table checks that the last entry lies where
// those strides put it; the indexes given later are the caller's to keep
// within the table, as a run's rounds (0-9), slots (0-3), columns and
// speakers are. The loops over a team's ballots and values read through
// these views instead of checking every index.
[[noreturn]] void BadTableLayout();

template <typename T, int Extent1, int... Extent2>
class TeamView {
  static_assert(sizeof...(Extent2) <= 1, "a view takes one or two indexes");

 public:
  using TableType = Table<std::remove_const_t<T>, kEnt, Extent1, Extent2...>;
  using Source = std::conditional_t<std::is_const_v<T>, const TableType, TableType>;
  static constexpr std::ptrdiff_t kStride1 = kEnt;
  static constexpr std::ptrdiff_t kStride2 = static_cast<std::ptrdiff_t>(kEnt) * Extent1;

  TeamView() = default;
  TeamView(Source& table, int team) : first_(&table(team, 0, (Extent2 * 0)...)) {
    static const bool laidOut = &table(team, Extent1 - 1, (Extent2 - 1)...) == first_ + lastOffset();
    if (!laidOut) BadTableLayout();
  }
  T& operator()(int i) const requires(sizeof...(Extent2) == 0) { return first_[i * kStride1]; }
  T& operator()(int i, int j) const requires(sizeof...(Extent2) == 1) { return first_[i * kStride1 + j * kStride2]; }

 private:
  static constexpr std::ptrdiff_t lastOffset() {
    if constexpr (sizeof...(Extent2) == 0) return (Extent1 - 1) * kStride1;
    else return (Extent1 - 1) * kStride1 + ((Extent2 - 1) + ...) * kStride2;
  }
  T* first_ = nullptr;
};

// A team's ballots, (round, slot), and its rounds, (round).
template <typename T>
using TeamBallots = TeamView<T, kRnd, kSlt>;
template <typename T>
using TeamRounds = TeamView<T, kRnd>;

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

// One piece of a sort key, held in place: at most 23 characters.
struct KeyPiece {
  std::array<char, 24> text{};
  int length = 0;
};

// Wins and losses one round adds to a record.
struct RoundResult {
  int wins = 0;
  int losses = 0;
};

// The majority of a team's decisions in ballot slots first..last (within
// 1-3) of a round: one win when the won ballots outnumber the lost, one loss
// the other way, else nothing.
RoundResult MajorityOfBallots(const TeamBallots<const Int>& decisions, int round, int first, int last);

// The record text: wins "-" losses.
std::string RecordText(int wins, int losses);

class StandingsRun {
 public:
  StandingsRun(Tournament& t, Variant variant);

  // Clears the outputs, settles ThroughRound and the tie-break orders and
  // lists the counted teams.
  void prepare();
  // Pass 1: the record of every counted team, round by round:
  // roundResult(team, decisions, round), with the team's ballot decisions.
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

  // The slot-1 decision and the outcome code of a round, as prepare()
  // found them; every index is guarded.
  int decision1(int team, int round) const { return roundCode(team, round).decision1; }
  int outcome(int team, int round) const { return roundCode(team, round).outcome; }
  // A bye: no slot-1 decision and the bye code.
  bool isBye(int team, int round) const { return decision1(team, round) == 0 && outcome(team, round) == 1; }
  // A bye, forfeit or sit-out without a decision: its ballots are not read.
  bool decidedByCode(int team, int round) const { return decision1(team, round) <= 0 && outcome(team, round) != 0; }
  // The opponent of a round, 0 when the table holds no valid team number.
  int opponent(int team, int round) const;
  bool isNamedJudge(int judge) const {
    return judge >= 1 && judge <= kMaxEntity && judgeNamed_[static_cast<std::size_t>(judge)];
  }
  int wins(int team) const { return t.WorkTable(team, 1); }
  int losses(int team) const { return t.WorkTable(team, 0); }

  Tournament& t;
  const Variant variant;
  int division = 0;
  int rounds = 0;       // rounds counted: 1 to rounds
  int prelimSlots = 0;  // PrelimJudges within 0-3
  int personsPerTeam = 2;
  int speakersCounted = 2;  // 2 when two or more persons a team, else 1
  std::string teamLetters, speakerLetters;
  std::vector<int> teams;  // the counted teams, ascending
  std::unique_ptr<Figures> fig;

 private:
  bool isCountedTeam(int team) const;
  int ballotsWon(int team, const LetterRules& rules) const;
  void judgeVariances(int team, const LetterRules& rules, float& teamValue, std::array<float, 4>& speakerValue) const;

  struct RoundCode {
    Int decision1 = 0, outcome = 0;
  };
  const RoundCode& roundCode(int team, int round) const {
    if (static_cast<unsigned>(team) >= static_cast<unsigned>(kEnt) ||
        static_cast<unsigned>(round) >= static_cast<unsigned>(kRnd)) [[unlikely]]
      badRoundCode(team, round);
    return roundCodes_[static_cast<std::size_t>(team * kRnd + round)];
  }
  [[noreturn]] static void badRoundCode(int team, int round);

  std::vector<char> judgeNamed_;
  // Slot-1 decisions and outcome codes of every team, [team * kRnd + round]:
  // read round by round by every pass.
  std::vector<RoundCode> roundCodes_;
  // Opposition figures by team.
  std::vector<int> oppositionWins_, plainOppositionWins_;
  std::vector<float> oppositionPoints_;
  // The constants the opposition pieces count down from.
  int oppositionWinsBase_ = 99;
  float oppositionPointsBase_ = 9999.0f;
  // Key pieces of the team in hand, positions 1-8: the team's own and its
  // speakers' 1-3.
  std::array<KeyPiece, 9> teamPieces_;
  std::array<std::array<KeyPiece, 9>, 4> speakerPieces_;
  // The team and speaker of each speaker key, in the order added.
  std::vector<std::pair<int, int>> keyOwners_;
};

template <class Rule>
void StandingsRun::tallyRecords(Rule roundResult) {
  for (int team : teams) {
    const TeamBallots<const Int> decisions(t.BallotDecision, team);
    const TeamRounds<Int> cumulative(t.CumulativeWins, team);
    int w = 0, l = 0;
    for (int r = 1; r <= rounds; ++r) {
      RoundResult res = roundResult(team, decisions, r);
      w += res.wins;
      l += res.losses;
      cumulative(r) = static_cast<Int>(w);
    }
    t.TeamTieValues(team, 1) = RecordText(w, l);
    t.WorkTable(team, 0) = static_cast<Int>(l);
    t.WorkTable(team, 1) = static_cast<Int>(w);
  }
}

}  // namespace kalv::standings
