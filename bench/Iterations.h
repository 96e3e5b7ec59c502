#pragma once
// The number of iterations of a benchmark, when the environment sets it:
// with KALV_BENCH_ITERATIONS=N a benchmark registered with
// ->Apply(bench::IterationsFromEnvironment) runs exactly N iterations
// (bench/count.sh counts the instructions of one save more that way);
// unset, Google Benchmark chooses as ever.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace kalv::bench {

inline void IterationsFromEnvironment(benchmark::internal::Benchmark* b) {
  const char* text = std::getenv("KALV_BENCH_ITERATIONS");
  const long n = text ? std::strtol(text, nullptr, 10) : 0;
  if (n > 0) b->Iterations(n);
}

}  // namespace kalv::bench
