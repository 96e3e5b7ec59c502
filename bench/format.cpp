// Formatting a new tournament as the format screen does it: a folder of its
// own that holds no data folder yet, the data folder made and held by this
// copy, and the whole file set written as one save. Each iteration formats a
// new folder with a new tournament; the journal the format leaves is
// checkpointed, as at the program's end, and the folder removed outside the
// timing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BallotFolder.h"
#include "Iterations.h"
#include "data/FileSet.h"
#include "data/SaveJournal.h"
#include "data/shell/StartUp.h"

using namespace kalv;

namespace {

namespace fs = std::filesystem;

void BM_FormatNewTournament(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "kalv-bench-format";
  fs::remove_all(root);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new folder each time: the name differs, and so does the journal's.
    const std::string folder = (root / std::to_string(++run)).string();
    fs::create_directories(folder);
    auto t = makeTournament();
    bench::NoDialogs dialogs;
    state.ResumeTiming();
    EnsureDataFolder(*t, folder);
    LockDataFolder(*t, dialogs);
    FormatAllFiles(*t, folder);
    state.PauseTiming();
    CheckpointJournal();
    t.reset();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_FormatNewTournament)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

}  // namespace

BENCHMARK_MAIN();
