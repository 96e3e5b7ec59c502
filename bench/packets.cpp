// The result packets of a 400-team division, six rounds before two judges,
// every page to a PDF file. Goal: under 2 s.

#include <filesystem>

#include "GuiBenchMain.h"

#include "data/FileSet.h"
#include "data/Records.h"
#include "data/RecordFile.h"
#include "data/Codec.h"
#include "data/print/PagedBackend.h"
#include "RoundOfDebates.h"
#include "results/PacketPages.h"
#include "standings/Standings.h"

using namespace kalv;

namespace {

// Prepares the division, its team file and the standings once; the loop times only the printing of
// the packets.
void PacketsToPdf(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "kalv_bench_packets";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto tp = bench::TwoJudgeRound(1);
  Tournament& t = *tp;
  FormatAllFiles(t, folder.string());
  t.TournLines[1] = "Spring Classic";
  t.TournLines[8] = " 21 ";
  t.TournLines[10] = "PPPPPPNNNN";
  t.TournLines[13] = "O";
  DecodeFormatLine(t);
  t.DivisionSettings(1, 3) = 2;
  RecordFile teams = openData(t, kTeamFile);
  for (int n = 1; n <= 400; ++n) {
    t.TeamName[n] = Left("Team " + std::to_string(n), 24);
    t.TeamCode[n] = "T" + std::to_string(n);
    t.TeamDivision[n] = 1;
    teams.write(
        n, Left(t.TeamName[n], 32) + Left("First " + std::to_string(n), 24) + Left("Second " + std::to_string(n), 24));
  }
  for (int r = 1; r <= 6; ++r)
    for (int n = 1; n <= 400; n += 2) {
      const int other = n + 1;
      t.Opponent(n, r) = static_cast<Int>(other);
      t.Opponent(other, r) = static_cast<Int>(n);
      t.DebateSide(n, r) = 1;
      t.DebateSide(other, r) = 2;
      for (int s = 1; s <= 2; ++s) {
        // Both teams get the same judges. In round 1 teams 1 and 2 have judges 4 and 5; the
        // remainder wraps past 400, and no judge has two debates in a round.
        t.BallotJudge(n, r, s) = t.BallotJudge(other, r, s) = static_cast<Int>((n + s + r) % 400 + 1);
        // The two judges differ by one in s, so they always split: for n = 1 in round 1 they give
        // 1 and 2. The opponent gets 3 minus that, the other decision.
        t.BallotDecision(n, r, s) = static_cast<Int>((n / 2 + r + s) % 2 + 1);
        t.BallotDecision(other, r, s) = static_cast<Int>(3 - t.BallotDecision(n, r, s));
        for (int team : {n, other}) {
          // Points run from 25.5 to 29 here and from 26 to 29 for the second speaker, in half
          // points.
          t.Speaker1Points(team, r, s) = 25.5f + static_cast<float>((team + r + s) % 8) / 2;
          t.Speaker2Points(team, r, s) = 26.0f + static_cast<float>((team * 3 + r) % 7) / 2;
          t.Speaker1Rank(team, r, s) = static_cast<Int>((team + s) % 2 + 1);
          // The complement of the first speaker's rank, so the two are always 1 and 2 in some
          // order.
          t.Speaker2Rank(team, r, s) = static_cast<Int>(2 - (team + s) % 2);
        }
      }
    }
  t.ThroughRound = 6;
  // Needs the ballots of all six rounds and ThroughRound in place.
  ComputeStandings(t);
  const std::string pdf = (folder / "packets.pdf").string();
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    results::PrintPacketPages(t, *p, 1, 999, {});
    p->endDoc();
  }
  // The PDF lies inside this folder and goes with it.
  std::filesystem::remove_all(folder);
}
BENCHMARK(PacketsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KALV_GUI_BENCHMARK_MAIN()
