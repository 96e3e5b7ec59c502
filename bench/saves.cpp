// Saves through the contestant editor's save path (400 contestants) and a
// round of 200 debates through SaveTeamResults (both teams of each debate),
// each entrant or debate a save of its own, and the same as one bulk save
// that flushes once at its end. Goal: the bulk saves within twice the time
// of writes that are neither all-or-nothing nor flushed.
//
// One ballot saved as the ballot screen saves it (both teams' results, and
// with the speakers' names the contestants' records too), flushed to the
// disk, as the operator waits for it; and the same with the checkpoint that
// follows when the operator pauses. Goal: a ballot's save within twice the
// time it took before saves were journalled (the figures are in
// docs/architecture.md).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BallotFolder.h"
#include "Iterations.h"
#include "data/Codec.h"
#if __has_include("data/SaveOperation.h")
#include "data/SaveOperation.h"
#define KALV_HAS_SAVE_OPERATION 1
#endif
#if __has_include("data/SaveJournal.h")
#include "data/SaveJournal.h"
#define KALV_HAS_JOURNAL 1
#endif

using namespace kalv;

namespace {

using Folder = bench::BenchFolder;

void saveContestants(Tournament& t, TeamEditor& e, int pass) {
  for (int n = 1; n <= 400; ++n) {
    t.CurrentTeam = static_cast<Int>(n);
    e.f.name = "Team " + std::to_string(n) + " " + std::to_string(pass);
    e.f.abbrev = "T" + std::to_string(n);
    e.f.speaker[0] = "First Speaker";
    e.f.speaker[1] = "Second Speaker";
    e.f.speaker[2] = n % 3 == 0 ? "Third Speaker" : "";
    e.f.schoolNumber = std::to_string(401 + n % 50);
    e.f.division = "1";
    e.f.notes = "note " + std::to_string(pass);
    e.SaveTeam();
  }
}

void saveRound(Tournament& t, int pass) {
  for (int d = 1; d <= 200; ++d) {
    int a = 2 * d - 1, b = 2 * d;
    t.Opponent(a, 3) = static_cast<Int>(b);
    t.Opponent(b, 3) = static_cast<Int>(a);
    t.Speaker1Points(a, 3, 1) = 27.5f + static_cast<float>(pass % 2);
    t.Speaker2Points(b, 3, 1) = 28.0f;
    SaveDebate(t, a, b);
  }
}

// Not inlined: bench/count.sh counts the bulk save inside this function.
template <typename Body>
[[gnu::noinline]] void bulk(Tournament& t, Body body) {
#ifdef KALV_HAS_SAVE_OPERATION
  SaveOperation save(t);
  body();
  save.commit();
#else
  (void)t;
  body();
#endif
}

void BM_Contestants400EachAlone(benchmark::State& state) {
  Folder f("kalv-bench-saves-a");
  TeamEditor e(*f.t, f.dialogs);
  int pass = 0;
  for (auto _ : state) saveContestants(*f.t, e, ++pass);
}
BENCHMARK(BM_Contestants400EachAlone)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

void BM_Contestants400OneBulk(benchmark::State& state) {
  Folder f("kalv-bench-saves-b");
  TeamEditor e(*f.t, f.dialogs);
  int pass = 0;
  for (auto _ : state) bulk(*f.t, [&] { saveContestants(*f.t, e, ++pass); });
}
BENCHMARK(BM_Contestants400OneBulk)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

void BM_Round200EachDebate(benchmark::State& state) {
  Folder f("kalv-bench-saves-c");
  int pass = 0;
  for (auto _ : state) saveRound(*f.t, ++pass);
}
BENCHMARK(BM_Round200EachDebate)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

void BM_Round200OneBulk(benchmark::State& state) {
  Folder f("kalv-bench-saves-d");
  int pass = 0;
  for (auto _ : state) bulk(*f.t, [&] { saveRound(*f.t, ++pass); });
}
BENCHMARK(BM_Round200OneBulk)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

// A debate of round 2 between teams 1 and 2, its ballot shown on the screen.
void ballotSave(benchmark::State& state, bool names, bool idle) {
  Folder f(names ? "kalv-bench-saves-e" : "kalv-bench-saves-f");
  bench::PrepareBallotDebate(*f.t, f.dialogs);
  int pass = 0;
  for (auto _ : state) {
    bench::SaveOneBallot(*f.t, ++pass, names);
#ifdef KALV_HAS_JOURNAL
    if (idle) CheckpointJournal();
#else
    (void)idle;
#endif
  }
}

void BM_BallotSave(benchmark::State& state) { ballotSave(state, false, false); }
BENCHMARK(BM_BallotSave)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);
void BM_BallotSaveWithSpeakerNames(benchmark::State& state) { ballotSave(state, true, false); }
BENCHMARK(BM_BallotSaveWithSpeakerNames)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);
void BM_BallotSaveThenIdleCheckpoint(benchmark::State& state) { ballotSave(state, true, true); }
BENCHMARK(BM_BallotSaveThenIdleCheckpoint)->Unit(benchmark::kMillisecond)->Apply(bench::IterationsFromEnvironment);

}  // namespace

BENCHMARK_MAIN();
