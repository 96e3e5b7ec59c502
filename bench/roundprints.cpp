// Round printouts: the tournament schedule of a 200-debate round and 400
// ballot labels, each to a PDF file. Goal: under 0.5 s each.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "data/print/PagedBackend.h"
#include "RoundOfDebates.h"
#include "printouts/RoundLabels.h"
#include "printouts/TournSchedule.h"

using namespace kalv;

namespace {

std::unique_ptr<Tournament> Round() {
  auto tp = bench::TwoJudgeRound(2);
  tp->TournLines[4] = "Open";
  return tp;
}

std::string PdfPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void TournamentScheduleToPdf(benchmark::State& state) {
  auto tp = Round();
  Tournament& t = *tp;
  TournScheduleOptions o;
  o.arrange = ScheduleArrange::Room;
  o.message = "Judges: return your ballots to the tab room at once.";
  // The benchmark's argument picks the layout: 1 compresses, 0 does not.
  o.compress = state.range(0) != 0;
  // Built once outside the loop, with the same arrangement the options carry, so that only the
  // printing is timed.
  BuildScheduleList(t, o.arrange);
  const std::string pdf = PdfPath("kalv_bench_schedule.pdf");
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    PrintTournamentSchedule(t, *p, o, 1);
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(TournamentScheduleToPdf)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BallotLabelsToPdf(benchmark::State& state) {
  auto tp = Round();
  Tournament& t = *tp;
  // Two judges in each of 200 debates make 400 labels. SkipWithError does not leave the function,
  // but on any other count the loop below runs no iteration.
  if (BuildLabelList(t, 1, true) != 400) state.SkipWithError("not 400 labels");
  LabelPrint o;
  o.lastSheet = "14";
  const std::string pdf = PdfPath("kalv_bench_labels.pdf");
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    PrintBallotLabels(t, *p, o);
    // Ending the document inside the loop makes that work part of the measured time.
    p->endDoc();
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(BallotLabelsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when the application object is built, so this must come first; offscreen
  // lets the run do without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
