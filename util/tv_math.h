#pragma once
// Minimum, maximum, integer powers, rounding, saturating arithmetic and the conversion of a value
// between two unit factors.

#include <cstdint>
#include <limits>
#include <type_traits>

template <typename T>
inline const T& TvMin(const T& a, const T& b) {
    return a < b ? a : b;
}

template <typename T>
inline const T& TvMax(const T& a, const T& b) {
    return a < b ? b : a;
}

// Folds from the left: the maximum of the first two, then with each further argument.
template <typename T, typename... Rest>
inline const T& TvMax(const T& a, const T& b, const T& c, const Rest&... rest) {
    return TvMax(TvMax(a, b), c, rest...);
}

namespace math {

// Truncation toward zero that wraps into T instead of being undefined when x does not fit;
// values beyond 64 bits and NaN give 0.
template <typename T>
inline T Truncate(double x) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(x > -kLimit && x < kLimit)) return 0;
    return static_cast<T>(static_cast<std::int64_t>(x));
}

// Euclid's algorithm; 0 yields the other operand and 1 ends the search at once.
inline unsigned int GreatestCommonDivisior(unsigned int a, unsigned int b) {
    while (true) {
        if (a == 0) return b;
        if (b == 0) return a;
        if (a == 1 || b == 1) return 1;
        if (a > b)
            a %= b;
        else
            b %= a;
    }
}

}  // namespace math

// base to the power of exponent in 64 bits, wrapping as repeated multiplication does; exponent 0
// gives 1. Squares, so that a huge exponent costs no more than 64 rounds.
inline std::uint64_t TvIntegerPower(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result *= base;
        base *= base;
    }
    return result;
}

// Rounds half away from zero; a rounding that would overflow T gives the truncated value.
template <typename T>
inline T TvRound(double x) {
    const double h = x >= 0 ? 0.5 : -0.5;
    const T r = math::Truncate<T>(x + h);
    const T t = math::Truncate<T>(x);
    if (x >= 0) return r < t ? t : r;
    return r > t ? t : r;
}

namespace math {

// value * targetFactor / sourceFactor in 64 bits, before it is narrowed to T.
template <typename T>
inline auto ConvertFactorWide(T value, unsigned int sourceFactor, unsigned int targetFactor) {
    static_assert(std::is_same_v<T, unsigned int> || std::is_same_v<T, int>);
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    if (sourceFactor == targetFactor) return static_cast<Wide>(value);
    const unsigned int s = sourceFactor == 0 ? 1 : sourceFactor;
    const unsigned int g = GreatestCommonDivisior(s, targetFactor);
    const unsigned int sReduced = s / g;
    const unsigned int tReduced = targetFactor / g;
    Wide p = static_cast<Wide>(value) * static_cast<Wide>(tReduced);
    if (tReduced < sReduced) {
        const Wide half = static_cast<Wide>(sReduced / 2);
        if constexpr (std::is_signed_v<T>) {
            p = p >= 0 ? p + half : p - half;
        } else {
            p += half;
        }
    }
    return p / static_cast<Wide>(sReduced);
}

}  // namespace math

// value * targetFactor / sourceFactor. Toward a coarser unit the result is rounded half away from
// zero; toward a finer unit by a factor that is not whole it is truncated. A source factor of 0
// counts as 1.
template <typename T>
inline T TvConvertFactor(T value, unsigned int sourceFactor, unsigned int targetFactor) {
    return static_cast<T>(math::ConvertFactorWide(value, sourceFactor, targetFactor));
}

inline unsigned int TvConvertFactor(unsigned int value, unsigned int sourceFactor,
                                    unsigned int targetFactor) {
    return TvConvertFactor<unsigned int>(value, sourceFactor, targetFactor);
}

// Computed in 32 bits; the result keeps the low 16 bits.
inline unsigned short TvConvertFactor(unsigned short value, unsigned int sourceFactor,
                                      unsigned int targetFactor) {
    return static_cast<unsigned short>(
        TvConvertFactor<unsigned int>(value, sourceFactor, targetFactor));
}

inline int TvConvertFactor(int value, unsigned int sourceFactor, unsigned int targetFactor) {
    return TvConvertFactor<int>(value, sourceFactor, targetFactor);
}

// The 64-bit value brought into the int range.
inline int TvSaturateToInt(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(value < kMin ? kMin : (value > kMax ? kMax : value));
}

// TvConvertFactor with the result saturated to the int range instead of wrapped.
inline int TvConvertFactorSaturated(int value, unsigned int sourceFactor,
                                    unsigned int targetFactor) {
    return TvSaturateToInt(math::ConvertFactorWide(value, sourceFactor, targetFactor));
}

// Sums and products that stop at the limits of 64 bits instead of wrapping.
inline std::int64_t TvSaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<std::int64_t>::min()
                 : std::numeric_limits<std::int64_t>::max();
}

inline std::int64_t TvSaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

inline std::uint64_t TvSaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return std::numeric_limits<std::uint64_t>::max();
}
