#pragma once
// Values written to and read from a byte buffer at a running position, back to back and
// big-endian, never past the buffer's end. The position always advances, so a writer run with a
// null buffer measures the bytes a content needs, and position <= length afterwards tells that
// nothing overran.

#include <string>
#include <type_traits>

#include "util/byte_order.h"

namespace pd_detail {

template <typename T>
using StreamValue_t = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                  std::type_identity<T>>::type;

// Advances `position` by `size` and tells whether the `size` bytes at the old position fit.
[[nodiscard]] inline bool ClaimBytes(unsigned long length, unsigned long& position,
                                     unsigned long size, unsigned long& start) {
    start = position;
    position += size;
    return size <= length && start <= length - size;
}

}  // namespace pd_detail

// Writes a one-, two- or four-byte value at `position` (nothing when it does not fit).
template <typename T>
bool PdWriteToByteStream(T const& value, unsigned char* buffer, unsigned long length,
                         unsigned long& position) {
    using V = pd_detail::StreamValue_t<T>;
    static_assert(std::is_integral_v<V> && sizeof(V) <= 4);
    unsigned long start;
    if (!pd_detail::ClaimBytes(length, position, sizeof(V), start)) return false;
    if (buffer) {
        const V stored = TvHostToNetwork(static_cast<V>(value));
        const auto* bytes = reinterpret_cast<unsigned char const*>(&stored);
        for (unsigned long i = 0; i < sizeof(V); ++i) buffer[start + i] = bytes[i];
    }
    return true;
}

// Reads a one-, two- or four-byte value at `position`; `defaultValue` when it does not fit.
template <typename T>
T PdReadFromByteStream(unsigned char const* buffer, unsigned long length, unsigned long& position,
                       T const& defaultValue) {
    using V = pd_detail::StreamValue_t<T>;
    static_assert(std::is_integral_v<V> && sizeof(V) <= 4);
    unsigned long start;
    if (!pd_detail::ClaimBytes(length, position, sizeof(V), start) || !buffer) return defaultValue;
    V stored;
    auto* bytes = reinterpret_cast<unsigned char*>(&stored);
    for (unsigned long i = 0; i < sizeof(V); ++i) bytes[i] = buffer[start + i];
    return static_cast<T>(TvNetworkToHost(stored));
}

// A text: its characters, then a zero byte.
template <>
bool PdWriteToByteStream<std::string>(std::string const& value, unsigned char* buffer,
                                      unsigned long length, unsigned long& position);
// A text up to its zero byte; `defaultValue` when the buffer ends first.
template <>
std::string PdReadFromByteStream<std::string>(unsigned char const* buffer, unsigned long length,
                                              unsigned long& position,
                                              std::string const& defaultValue);

// The bits needed to number `n` values: 0 for 0 and 1, 1 for 2, 2 for 3 and 4, ... 16 at most.
template <typename T>
unsigned long GetUsedBits(T n);
template <>
unsigned long GetUsedBits<unsigned short>(unsigned short n);
