#pragma once
// What the standings run leaves for pairing, placement, printouts and seeding.
// ComputeStandings fills these for CurrentDivision through ThroughRound; every
// format's run leaves them in the same layouts.

#include <cstdint>
#include <string>

#include "data/Table.h"

namespace kalv {

struct StandingsTables {
  // Places of the speaker order: three speakers for each of 400 teams.
  static constexpr int kSpeakerPlaces = 1200;

  // TeamOrder(k, j):
  //   (0, 0) the number N of ranked teams;  (r, 0) the team at rank r, r = 1..N;
  //   (team, 1) its rank;
  //   (0, 2) N again;  (team, 2) its rank in the order without the record
  //     (the team tie-break positions 2 to 8);
  //   (team, 3) its losses;  (team, 4) its opposition wins.
  Table<std::int16_t, 401, 6> TeamOrder;

  // SpeakerOrder(n, j, k):
  //   (p, 0, 0) the team of the speaker at place p;  (p, 1, 0) which speaker
  //   of that team it is (1-3);  (team, s, 1) the place of speaker s of team.
  Table<std::int16_t, kSpeakerPlaces + 1, 4, 4> SpeakerOrder;

  // CumulativeWins(team, r): the wins of the team in rounds 1 to r.
  Table<std::int16_t, 401, 10> CumulativeWins;

  // Shared scratch table (i, row), rows 0-10. After a standings run row 0
  // holds the losses and row 1 the wins of every ranked team.
  Table<std::int16_t, 401, 11> WorkTable;

  // Display values of the tie-break columns 1-8: TeamTieValues(team, column),
  // SpeakerTieValues(team, column, speaker 1-3). Column 1 of a team holds its
  // record text (wins "-" losses) unless another letter ranks first.
  Table<std::string, 401, 9> TeamTieValues;
  Table<std::string, 401, 9, 4> SpeakerTieValues;

  // The record text of each team as last ranked (not cleared by a run).
  Table<std::string, 401> TeamWinLoss;

  // Speakers' averages, (team, speaker - 1); written only for the teams whose
  // byes, forfeits or "A" points need them, and kept from run to run.
  Table<float, 401, 3> AveragePoints;
  Table<float, 401, 3> AverageRank;
  // Asian parliamentary: each team's mean reply points.
  Table<float, 401> AverageReplyPoints;

  // APDA: the panel size of the debate last examined (also kept by the
  // panel ballot screens and the contestant card).
  std::int16_t PanelJudgeCount = 0;
};

}  // namespace kalv
