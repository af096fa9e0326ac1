#pragma once
// A combination of the bit values of an enumeration, held in one 32-bit word.

#include <cstdint>

template <typename E, int N = 0>
class TvFlagSet {
public:
    constexpr TvFlagSet(const E& value) : m_word(static_cast<std::uint32_t>(value)) {}

    constexpr std::uint32_t Get() const { return m_word; }
    constexpr bool IsEqual(const TvFlagSet& other) const { return m_word == other.m_word; }

    constexpr TvFlagSet operator&(const TvFlagSet& other) const {
        return FromWord(m_word & other.m_word);
    }
    constexpr TvFlagSet operator|(const TvFlagSet& other) const {
        return FromWord(m_word | other.m_word);
    }
    constexpr TvFlagSet operator~() const { return FromWord(~m_word); }

    // Every bit of `other` is set here (true for an empty `other`).
    constexpr bool IsSet(const TvFlagSet& other) const { return (*this & other).IsEqual(other); }

    TvFlagSet& Set(const TvFlagSet& other) {
        m_word |= other.m_word;
        return *this;
    }
    TvFlagSet& Unset(const TvFlagSet& other) {
        m_word &= ~other.m_word;
        return *this;
    }

private:
    // Combined words need not be enumerators of E, so they never pass through E.
    struct FromWordTag {};
    constexpr TvFlagSet(FromWordTag, std::uint32_t word) : m_word(word) {}
    static constexpr TvFlagSet FromWord(std::uint32_t word) {
        return TvFlagSet(FromWordTag{}, word);
    }

    std::uint32_t m_word;
};
