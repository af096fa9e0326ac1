/*
 * Picks the option text closest to a number and decides whether a PJL value needs quotes. The
 * search walks neighbouring pairs of an ascending list and stops at the first pair that settles
 * the answer, so texts behind it are not checked.
 */
#include "core/pdl/pdl_code.h"

#include <cstdint>
#include <type_traits>

#include "util/string_convert.h"

namespace {

// Plain range comparisons, independent of the locale; a byte of a multi-byte character counts as
// neither letter nor digit.
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

template <typename T, typename U>
std::string FindNearestValue(char const* const* texts, unsigned long count, U value) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, unsigned int>);
    // The first two entries are read whatever count says, so the array needs room for both.
    if (texts == nullptr || texts[0] == nullptr || texts[1] == nullptr) return {};
    auto const wide = static_cast<T>(value);
    for (unsigned long i = 0; i + 1 < count; ++i) {
        if (texts[i] == nullptr) return {};
        // The list ends here and the value lies above its last text.
        if (texts[i + 1] == nullptr) return texts[i];
        T low{};
        if (!TvConvertFromString(texts[i], low)) return {};
        if (low == wide) return texts[i];
        T high{};
        if (!TvConvertFromString(texts[i + 1], high)) return {};
        if (high == wide) return texts[i + 1];
        // Needed for the first pair only: for a later one the previous round has shown that the
        // value is above low.
        if (i == 0 && wide < low) return texts[0];
        if (wide < high) {
            // Subtracted as unsigned, since the distance between two int values may not fit an
            // int. For -5 between -10 and 0 both distances are 5, and the tie goes to the later
            // text.
            auto const above = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(wide);
            auto const below = static_cast<std::uint32_t>(wide) - static_cast<std::uint32_t>(low);
            return above <= below ? texts[i + 1] : texts[i];
        }
    }
    // Reached when the value is above the last text of a list with no null within count.
    return count == 0 ? std::string() : std::string(texts[count - 1]);
}

// The template's body is visible in this file alone, so a new pair of types needs its own
// instantiation here to link.
template std::string FindNearestValue<unsigned int, unsigned int const>(char const* const*,
                                                                        unsigned long,
                                                                        unsigned int const);
template std::string FindNearestValue<unsigned int, unsigned short const>(char const* const*,
                                                                          unsigned long,
                                                                          unsigned short const);
template std::string FindNearestValue<int, int const>(char const* const*, unsigned long, int const);

bool PjlValueNeedsQuotes(std::string const& value) {
    if (value.empty()) return false;
    // After a leading minus only digits may follow: -12 goes bare, -1.5 and -A are quoted, and a
    // lone minus goes bare too.
    if (value[0] == '-') {
        for (std::size_t i = 1; i < value.size(); ++i) {
            if (!IsAsciiDigit(value[i])) return true;
        }
        return false;
    }
    for (char const c : value) {
        if (!IsAsciiLetterOrDigit(c)) return true;
    }
    return false;
}
