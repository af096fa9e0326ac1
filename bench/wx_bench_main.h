#pragma once

// Starts wx, runs the benchmarks chosen on the command line and stops wx. `onDisplay` puts the
// program on a private display first (widgets); without it only the toolkit starts (images).
// `prepare` runs once wx is up. The program's exit code.
int TvRunWxBenchmarks(int argc, char** argv, bool onDisplay, void (*prepare)() = nullptr);
