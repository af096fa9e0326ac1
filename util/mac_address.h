#pragma once
// MAC addresses: six bytes in transmission order; all zero means no address.

#include <array>
#include <string>

using TvMacAddress = std::array<unsigned char, 6>;

// Accepts "00:1A:2B:3C:4D:5E", "00-1a-2b-3c-4d-5e" (separators may be mixed, groups of one
// or two digits) and one hexadecimal number below 2^48; anything else gives all zero.
void TvParseMacAddress(const std::string& text, TvMacAddress& mac);

// "%02X:%02X:%02X:%02X:%02X:%02X".
std::string TvMacAddressToString(const TvMacAddress& mac);

bool TvIsMacAddressSet(const TvMacAddress& mac);

// base to the power exponent, without an overflow check.
unsigned long TvPower(unsigned long base, unsigned long exponent);
