#pragma once
// The main of a benchmark program without windows: the application object, the benchmark
// library's own arguments, whatever `prepare` sets up (nothing by default), then the benchmarks.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace benchbase {

inline int RunBenchmarks(int argc, char **argv, bool (*prepare)() = nullptr)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare && !prepare())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchbase
