#pragma once
// The settings that have a PPD converter, in the order their pairs are produced.

#include <span>

// 406 setting names (without "Dt") in record order; the offset pair follows them.
std::span<char const* const> PdGetPpdConverterOrder();
