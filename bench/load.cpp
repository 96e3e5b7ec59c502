// Start-up load of a full data folder against a plain read of the same
// files' bytes. Goal: the load within three times the plain read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"

using namespace kalv;

namespace {

// A full tournament: 400 of every entity, nine rounds of three ballots, all
// four matrices filled.
struct FullFolder {
  std::string path;
  // The paths of the files in KALVData, listed once everything is written; BM_PlainRead reads
  // exactly these.
  std::vector<std::string> files;

  // Formats an empty folder, then writes full records into its files. Anything left by an earlier
  // run is removed first, and the fixed seed gives the same contents each time.
  FullFolder() {
    path = (std::filesystem::temp_directory_path() / "kalv-bench-load").string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    auto t = makeTournament();
    FormatAllFiles(*t, path);
    std::mt19937 rng(7);
    // Gives 1 to n, never 0: with n = 4, a draw of 10 leaves 10 % 4 = 2 and returns 3.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)) + 1; };

    // The encoded records are collected first and each file is then written with one writeRange
    // from record 1, so position 0 of a vector is entry 1.
    std::vector<std::string> schools, teams, judges, rooms;
    for (int n = 1; n <= 400; ++n) {
      SchoolRecord s;
      s.name = "School " + std::to_string(n);
      s.regionText = std::to_string(pick(9));
      s.fees = {25, 10, 0, 5, 0, 40, 0, 80};
      schools.push_back(s.encode());
      TeamRecord tr;
      tr.name = "Team " + std::to_string(n);
      tr.code = "T" + std::to_string(n);
      tr.speaker1 = "First " + std::to_string(n);
      tr.speaker2 = "Second " + std::to_string(n);
      // School numbers begin at 401, so this gives 401 to 800, matching the 400 schools written.
      tr.school = std::to_string(400 + pick(400));
      tr.division = pick(4);
      teams.push_back(tr.encode());
      JudgeRecord j;
      j.name = "Judge " + std::to_string(n);
      j.school = std::to_string(400 + pick(400));
      j.prelim.fill(true);
      j.divisions.fill(true);
      j.rating = 'B';
      judges.push_back(j.encode());
      RoomRecord r;
      r.name = "Room " + std::to_string(n);
      r.prelim.fill(true);
      rooms.push_back(r.encode());
    }
    openData(*t, kSchoolFile).writeRange(1, schools);
    openData(*t, kTeamFile).writeRange(1, teams);
    openData(*t, kJudgeFile).writeRange(1, judges);
    openData(*t, kRoomFile).writeRange(1, rooms);

    for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock}) {
      std::vector<std::string> rows;
      for (int n = 1; n <= 400; ++n) {
        std::string row;
        // One character for each of 400 columns. The Prelim and Elim rows hold digits from 1 to 6;
        // the two block kinds hold an X in about one column of ten and a blank elsewhere.
        for (int j = 1; j <= 400; ++j)
          row += k == PrefKind::Prelim || k == PrefKind::Elim ? char('0' + pick(6)) : (pick(10) == 1 ? 'X' : ' ');
        rows.push_back(row);
      }
      openData(*t, PrefFile(k)).writeRange(1, rows);
    }
    std::vector<std::string> results, thirds;
    for (int team = 1; team <= 400; ++team) {
      for (int r = 1; r <= 9; ++r) {
        // Each team's opponent is drawn on its own, so pairings need not be mutual; the aim is
        // filled fields, not a playable round.
        t->Opponent(team, r) = static_cast<Int>(pick(400));
        t->DebateRoom(team, r) = static_cast<Int>(pick(400));
        t->DebateSide(team, r) = static_cast<Int>(pick(2));
        for (int s = 1; s <= 3; ++s) {
          t->BallotJudge(team, r, s) = static_cast<Int>(pick(400));
          t->BallotDecision(team, r, s) = static_cast<Int>(pick(2));
          // Half points from 25.5 to 30: a pick of 7 gives 25 + 3.5 = 28.5.
          t->Speaker1Points(team, r, s) = 25.0f + static_cast<float>(pick(10)) / 2;
          t->Speaker2Points(team, r, s) = 25.0f + static_cast<float>(pick(10)) / 2;
          t->Speaker1Rank(team, r, s) = static_cast<Int>(pick(4));
          t->Speaker2Rank(team, r, s) = static_cast<Int>(pick(4));
          t->Speaker3Points(team, r, s) = 27.5f;
        }
      }
      // The encoders read the team's results from the tournament, so this has to follow the loop
      // over its nine rounds.
      results.push_back(EncodePrelimRecord(*t, team));
      thirds.push_back(Left("Third " + std::to_string(team), 24) + EncodeThirdSpeakerTail(*t, team));
    }
    openData(*t, kPResultFile).writeRange(1, results);
    openData(*t, kSpeaker3File).writeRange(1, thirds);
    for (const auto& e : std::filesystem::directory_iterator(path + "/KALVData")) files.push_back(e.path().string());
  }
  ~FullFolder() { std::filesystem::remove_all(path); }
};

// The folder is built on the first call, shared by both benchmarks, and removed when the static
// object is destroyed at the program's end.
FullFolder& folder() {
  static FullFolder f;
  return f;
}

// The same tournament object is loaded again in each iteration, so making it is not part of the
// time.
void BM_StartUpLoad(benchmark::State& state) {
  auto t = makeTournament();
  for (auto _ : state) {
    t->AppFolder = folder().path;
    LoadResult r = LoadDataFiles(*t);
    benchmark::DoNotOptimize(r);
  }
  // Team 400 is the last one written; any other highest number means the load stopped short or
  // read something else, and its time would be no fair comparison.
  if (t->MaxTeam != 400) state.SkipWithError("the folder did not load whole");
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

// The yardstick for the load: the same files as bare bytes, with no decoding. Adding up the sizes
// gives the reads a result to keep.
void BM_PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& f : folder().files) total += readFileBytes(f).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
