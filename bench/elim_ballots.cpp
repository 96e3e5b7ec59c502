// Elimination printouts: the labels and each full-ballot layout of a
// 32-debate level (triple octafinals) with five-judge panels, each to a PDF
// file: 160 labels or 160 ballot pages. Goal: under 1 s each.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "GuiBenchMain.h"
#include "RoundOfDebates.h"
#include "data/print/PagedBackend.h"
#include "elims/printouts/ElimBallots.h"
#include "elims/printouts/ElimLabels.h"

using namespace kalv;

namespace {

// The level every benchmark here prints. The preliminary round supplies the names of teams, judges
// and rooms, and the constructor lays elimination level 6 of division 1 over it. src belongs to
// this tournament and is filled by the two build calls, so the two travel together.
struct ElimBenchLevel {
  std::unique_ptr<Tournament> tp = bench::TwoJudgeRound(1);
  elims::ElimBallotSources src;
  ElimBenchLevel() {
    Tournament& t = *tp;
    t.TournLines[4] = "Open";
    t.CurrentElimRound = 6;
    for (int d = 1; d <= 32; ++d) {
      // Debate d takes teams 2d-1 and 2d: debate 1 has teams 1 and 2, debate 32 has 63 and 64.
      t.ElimTeam(6, 1, d, 1) = static_cast<Int>(2 * d - 1);
      t.ElimTeam(6, 1, d, 2) = static_cast<Int>(2 * d);
      t.ElimRoom(6, 1, d) = static_cast<Int>(d);
      // Five judges in a row for each debate: debate 2 gets 6 to 10, debate 32 gets 156 to 160, so
      // no judge sits on two panels.
      for (int s = 1; s <= 5; ++s) t.ElimJudge(6, 1, d, s) = static_cast<Int>(5 * (d - 1) + s);
    }
    for (int n = 1; n <= 400; ++n) t.SortList6[n] = " (First Speaker & Second Speaker) ";
    elims::BuildElimSchoolCodes(t, src);
    // Built after the level is filled; ElimToPdf expects SortList1 to hold one entry for each
    // judge of each debate.
    elims::BuildElimLabelList(t, false, src);
  }
};

// Shared body of the six benchmarks: the level is built once outside the timing, and run prints it
// and returns its count. run also receives the level because the ballot layouts need its src.
void ElimToPdf(benchmark::State& state, const std::function<int(Tournament&, Printer&, ElimBenchLevel&)>& run) {
  ElimBenchLevel level;
  // 32 debates * 5 judges = 160; the same number is expected back from each print.
  if (level.tp->SortList1.count != 160) state.SkipWithError("not 160 entries");
  const std::string pdf = (std::filesystem::temp_directory_path() / "kalv_bench_elim.pdf").string();
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    if (run(*level.tp, *p, level) != 160) state.SkipWithError("not 160 pages");
    // Called inside the loop, so ending the document counts in the measured time.
    p->endDoc();
  }
  std::filesystem::remove(pdf);
}

const elims::ElimBallotJob kElimBenchJob{"4:00", "", "Resolved: that the tab room shall print quickly.", "12-14-2026"};

void ElimLabelsToPdf(benchmark::State& s) {
  // Labels are printed without the ballot sources, so the level argument stays unnamed.
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel&) {
    elims::ElimLabelPrint o;
    o.lastPage = "6";
    return elims::PrintElimLabels(t, p, o);
  });
}
void ElimStandardToPdf(benchmark::State& s) {
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel& l) {
    return elims::PrintElimFullBallots(t, p, l.src, kElimBenchJob);
  });
}
void ElimUilToPdf(benchmark::State& s) {
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel& l) {
    return elims::PrintUilCxBallots(t, p, l.src, kElimBenchJob);
  });
}
void ElimForumToPdf(benchmark::State& s) {
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel& l) {
    return elims::PrintPublicForumBallots(t, p, l.src, kElimBenchJob);
  });
}
void ElimCorvaneToPdf(benchmark::State& s) {
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel& l) {
    return elims::PrintCorvanePfBallots(t, p, l.src, kElimBenchJob);
  });
}
void ElimLdToPdf(benchmark::State& s) {
  ElimToPdf(s, [](Tournament& t, Printer& p, ElimBenchLevel& l) {
    return elims::PrintLdBallots(t, p, l.src, kElimBenchJob);
  });
}
BENCHMARK(ElimLabelsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ElimStandardToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ElimUilToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ElimForumToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ElimCorvaneToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ElimLdToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KALV_GUI_BENCHMARK_MAIN()
