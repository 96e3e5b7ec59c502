// The start of the program: a clean start (no journal), and the start after
// a kill that left a journal of about 1 MiB (some 470 ballot saves since the
// last checkpoint, the most a journal holds before the checkpoint that its
// size calls for), which writes every save again and flushes it to the disk.
// Goal: the start after a kill within a few times a clean start, and never
// a flush for each save the journal holds.

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <filesystem>

#include "BallotFolder.h"
#include "Iterations.h"
#include "data/SaveJournal.h"
#include "data/shell/StartUp.h"

using namespace kalv;

namespace {

namespace fs = std::filesystem;

// The data folder as a kill leaves it after ballots saved until the journal
// holds about 1 MiB (`journal`), or after one save and its checkpoint.
struct StoppedFolder {
  bench::BenchFolder saved;
  long long journalBytes = 0;
  int saves = 0;
  explicit StoppedFolder(bool journal) : saved(journal ? "kalv-bench-start-journal" : "kalv-bench-start-clean") {
    bench::PrepareBallotDebate(*saved.t, saved.dialogs);
    CheckpointJournal();
    const std::string path = saved.t->dataPath(kJournalName);
    long long record = 0;
    for (saves = 1; journal; ++saves) {
      bench::SaveOneBallot(*saved.t, saves, true);
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0) break;
      const long long now = static_cast<long long>(st.st_size);
      record = now - journalBytes;
      journalBytes = now;
      // The next save would pass the size that calls for a checkpoint.
      if (journalBytes + record > (1 << 20)) break;
    }
    // Killed: the journal stays for the next start.
    ForgetJournalOfRun();
  }
};

void start(benchmark::State& state, bool journal) {
  StoppedFolder stopped(journal);
  // The folder as the kill left it is kept aside, and put back in its place
  // (where its journal was made) before each start.
  const std::string data = stopped.saved.path + "/KALVData", kept = stopped.saved.path + "/Kept";
  fs::copy(data, kept, fs::copy_options::recursive);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    fs::copy(kept, data, fs::copy_options::recursive);
    auto t = makeTournament();
    bench::NoDialogs dialogs;
    state.ResumeTiming();
    LoadAtStartUp(*t, dialogs, stopped.saved.path);
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.counters["journal_bytes"] = static_cast<double>(stopped.journalBytes);
  state.counters["saves"] = journal ? stopped.saves : 0;
}

void BM_CleanStart(benchmark::State& state) { start(state, false); }
BENCHMARK(BM_CleanStart)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);
void BM_StartAfterAKillWith1MiBOfJournal(benchmark::State& state) { start(state, true); }
BENCHMARK(BM_StartAfterAKillWith1MiBOfJournal)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

}  // namespace

BENCHMARK_MAIN();
