// The main of the wx benchmark programs that need a display and nothing prepared.
#include "bench/wx_bench_main.h"

int main(int argc, char** argv) { return TvRunWxBenchmarks(argc, argv, true); }
