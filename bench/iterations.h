#pragma once

// The fixed number of iterations of a benchmark that needs one, which CORVALITH_BENCH_ITERATIONS
// replaces where set: `make test` runs every benchmark for one iteration (bench/run_once.py).
#include <benchmark/benchmark.h>

#include <cstdlib>

inline benchmark::IterationCount TvBenchIterations(benchmark::IterationCount measured) {
    char const* const set = std::getenv("CORVALITH_BENCH_ITERATIONS");
    return set != nullptr ? std::atoll(set) : measured;
}
