// A benchmark program's headers: the libraries' and Google Benchmark's.
#include "cmake/precompiled/library.h"

#include <benchmark/benchmark.h>
