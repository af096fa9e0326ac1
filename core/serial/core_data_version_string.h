#pragma once
// The version text of the driver and its settings schema.

#include <string>

// "1.0.96:0x" followed by the schema checksum in upper-case hexadecimal, leading zero bytes left
// out.
std::string GetCoreDataVersionString();
