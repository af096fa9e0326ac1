#pragma once
// Scaled integers as decimal text: value x multiplier / divisor with a minimum number of
// decimals and further decimals, up to a maximum, only while they end in a digit other than 0.
// The text never depends on the process locale ("." as the decimal point, no grouping).

#include <cstdint>
#include <string>

// The most decimals the formatter shows and the spin control's parser reads: one less than the
// digits of the largest unsigned long (19); computed on the first call.
unsigned long TvGetMaxFixedPointDecimals();

// Writes the text of value x multiplier / divisor into `result` and returns it. A divisor or a
// multiplier of 0 counts as 1; a maximum of all ones means the digits of divisor - 1 (at least
// 1); a given maximum below the minimum lowers the minimum; both are limited to
// TvGetMaxFixedPointDecimals(). Without decimals halves round up; with decimals the digits are
// those of "%.Nf" of the quotient in double precision. A product beyond 64 bits saturates.
std::string& TvFormatFixedPoint(std::string& result, std::int64_t value, std::int64_t multiplier,
                                std::uint64_t divisor, std::uint64_t minDecimals,
                                std::uint64_t maxDecimals);
