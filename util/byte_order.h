#pragma once
// Conversion between host order and the network (big-endian) order in which
// every multi-byte number of the settings record is held.

#include <bit>
#include <cstdint>

inline unsigned short TvNetworkToHost16(unsigned short v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    return static_cast<unsigned short>((v >> 8) | (v << 8));
}

inline unsigned int TvNetworkToHost32(unsigned int v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    return __builtin_bswap32(v);
}

inline unsigned long long TvNetworkToHost64(unsigned long long v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    return __builtin_bswap64(v);
}

inline char TvNetworkToHost(char v) { return v; }
inline unsigned char TvNetworkToHost(unsigned char v) { return v; }
inline unsigned short TvNetworkToHost(unsigned short v) { return TvNetworkToHost16(v); }
inline unsigned int TvNetworkToHost(unsigned int v) { return TvNetworkToHost32(v); }
inline int TvNetworkToHost(int v) {
    return static_cast<int>(TvNetworkToHost32(static_cast<unsigned int>(v)));
}
inline unsigned long long TvNetworkToHost(unsigned long long v) { return TvNetworkToHost64(v); }

// The reversal is its own inverse.
template <typename T>
inline T TvHostToNetwork(T v) {
    return TvNetworkToHost(v);
}

inline bool TvIsLessThanZero(int v) { return v < 0; }
