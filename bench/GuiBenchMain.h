#pragma once
// The main function of the benchmarks that lay out pages: fonts need a GUI
// application, which runs offscreen here.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#define KALV_GUI_BENCHMARK_MAIN()            \
  int main(int argc, char** argv) {          \
    qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QGuiApplication app(argc, argv);         \
    benchmark::Initialize(&argc, argv);      \
    benchmark::RunSpecifiedBenchmarks();     \
    benchmark::Shutdown();                   \
    return 0;                                \
  }
