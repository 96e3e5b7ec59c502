// Ballot printing: 400 standard ballots (200 debates, two judges each) to a
// PDF file. Goal: under 2 s.

#include "GuiBenchMain.h"

#include <filesystem>

#include "RoundOfDebates.h"
#include "data/print/PagedBackend.h"
#include "data/print/RecordingBackend.h"
#include "printouts/BallotList.h"
#include "printouts/BallotPages.h"

using namespace kalv;

namespace {

// A round of 200 debates with two judges each, listed by panel.
std::unique_ptr<Tournament> Round() {
  auto tp = bench::TwoJudgeRound(2);
  Tournament& t = *tp;
  t.DivisionSettings(1, 3) = 2;
  t.DivisionSettings(1, 5) = 30;
  for (int n = 1; n <= 400; ++n) t.SortList6[n] = "First Speaker " + std::to_string(n) + std::string(10, ' ');
  // The list comes last, once the pairings, the judges and the speakers' names are in place.
  BuildBallotList(t, 1, true);
  return tp;
}

BallotOptions Options() {
  BallotOptions o;
  o.instruction = "Resolved: that the tab room prints every ballot of the round before the debaters arrive.";
  return o;
}

// The tournament and its list are prepared once before the loop, so the time covers making the PDF
// printer, printing the ballots and destroying the printer.
void StandardBallotsToPdf(benchmark::State& state) {
  auto tp = Round();
  Tournament& t = *tp;
  const BallotOptions o = Options();
  BallotSources src;
  const std::string pdf = (std::filesystem::temp_directory_path() / "kalv_bench_ballots.pdf").string();
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    const int pages = PrintStandardBallots(t, *p, o, src);
    // 200 debates with two judges each must give 200 * 2 = 400 pages; another count marks the run
    // as failed, so that no time is reported for the wrong work.
    if (pages != 400) state.SkipWithError("not 400 pages");
  }
  std::filesystem::remove(pdf);
}
// The count is fixed at three, so the library does not search for one of its own.
BENCHMARK(StandardBallotsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The layout alone, on the recording printer.
void StandardBallotsRecorded(benchmark::State& state) {
  auto tp = Round();
  const BallotOptions o = Options();
  BallotSources src;
  for (auto _ : state) {
    std::shared_ptr<PrintRecord> rec;
    auto p = MakeRecordingPrinter(&rec);
    // Nothing else uses the page count here; DoNotOptimize keeps the result alive.
    benchmark::DoNotOptimize(PrintStandardBallots(*tp, *p, o, src));
  }
}
BENCHMARK(StandardBallotsRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KALV_GUI_BENCHMARK_MAIN()
