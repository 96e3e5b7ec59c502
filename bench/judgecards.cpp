// Judge cards: the cards of 400 judges (100 pages) to a PDF file, each judge
// on ballots of several rounds with a few barred teams. Goal: under 2 s.

#include "GuiBenchMain.h"

#include <filesystem>

#include "data/Settings.h"
#include "data/print/PagedBackend.h"
#include "printouts/JudgeCardPrints.h"

using namespace kalv;

namespace {

std::unique_ptr<Tournament> Tournament400() {
  auto tp = makeTournament();
  Tournament& t = *tp;
  t.MaxTeam = t.MaxJudge = 400;
  for (int n = 1; n <= 400; ++n) {
    t.TeamName[n] = "Team " + std::to_string(n);
    t.TeamCode[n] = "T" + std::to_string(n);
    t.TeamSchool[n] = static_cast<Int>(401 + n % 60);
    t.JudgeName[n] = "Judge " + std::to_string(n);
    t.JudgeSchool[n] = static_cast<Int>(401 + n % 60);
    t.JudgeCommitment(n, 1) = 4;
    t.JudgeCommitment(n, 2) = 2;
    for (int r = 1; r <= 6; ++r) t.PrelimAvailability(n, r) = 1;
  }
  // Two judges a debate, one division, blocks in the usual order.
  t.TournLines[8] = " 21 ";
  DecodeFormatLine(t);
  t.TournLines[14] = "FSQODT";
  t.TournLines[1] = "Spring Classic";
  for (int s = 401; s <= 460; ++s) t.SchoolName[s - 400] = "School " + std::to_string(s);
  for (int r = 1; r <= 6; ++r)
    for (int n = 1; n <= 400; n += 2) {
      const int aff = n, neg = (n + 2 * r) % 400 + 1;
      t.Opponent(aff, r) = static_cast<Int>(neg);
      t.DebateSide(aff, r) = 1;
      t.BallotJudge(aff, r, 1) = static_cast<Int>((n + 7 * r) % 400 + 1);
      t.BallotJudge(aff, r, 2) = static_cast<Int>((n + 7 * r + 1) % 400 + 1);
    }
  return tp;
}

void JudgeCardsToPdf(benchmark::State& state) {
  auto tp = Tournament400();
  JudgeCardOptions o;
  const std::string pdf = (std::filesystem::temp_directory_path() / "kalv_bench_judgecards.pdf").string();
  for (auto _ : state) {
    auto p = MakePdfPrinter(pdf);
    PrintJudgeCards(*tp, *p, o);
    p->endDoc();
    if (p->failed()) state.SkipWithError("the PDF could not be written");
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(JudgeCardsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KALV_GUI_BENCHMARK_MAIN()
