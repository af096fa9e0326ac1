// The spin control's number reader on any bytes: the parse result matches what was read, and the
// scaled number agrees with the parts in 128-bit arithmetic, saturating where the parse or a
// product leaves 64 bits. wx's base only: no display is opened.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "wxUI/controls/parsed_decimal.h"

namespace {

using Wide = unsigned __int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Scale(k) from the parts in 128 bits; beyond 64 bits it saturates.
std::int64_t Expected(const TvCcParsedDecimal& number, std::uint64_t k) {
    if (k == 0) return 0;
    const std::int64_t saturated = number.IsNegative() ? kMin : kMax;
    const Wide whole = static_cast<Wide>(number.GetIntegerPart()) * k;
    const Wide fraction = static_cast<Wide>(number.GetFraction()) * k;
    const Wide all = std::numeric_limits<std::uint64_t>::max();
    if (whole >= all || fraction >= all) return saturated;
    Wide power = 1;
    for (std::uint64_t i = 0; i < number.GetFractionDigits(); ++i) power *= 10;
    const Wide total = whole + (fraction + power / 2) / power;
    if (total >= (static_cast<Wide>(1) << 63)) return saturated;
    const auto magnitude = static_cast<std::int64_t>(total);
    return number.IsNegative() ? -magnitude : magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    std::uint64_t k = 0;
    std::memcpy(&k, data, sizeof k);
    const std::string_view text(reinterpret_cast<const char*>(data) + 8, size - 8);

    TvCcParsedDecimal number;
    const TvCcParsedDecimal::Result result = number.Parse(text);
    using Result = TvCcParsedDecimal::Result;
    const bool digits = number.GetIntegerDigits() + number.GetFractionDigits() > 0;
    if ((result == Result::kNoDigit) == digits) std::abort();
    if (number.GetIntegerDigits() > 19 || number.GetFractionDigits() > 19) std::abort();
    if (result == Result::kIntegerTooLarge && number.IsNegative()) std::abort();
    if (result == Result::kIntegerTooSmall && !number.IsNegative()) std::abort();
    if ((result == Result::kIntegerTooLarge || result == Result::kIntegerTooSmall) &&
        number.GetIntegerPart() != std::numeric_limits<std::uint64_t>::max()) {
        std::abort();
    }

    for (const std::uint64_t scale : {k, k >> 32, k & 0xFFFF, std::uint64_t{0}, std::uint64_t{1}}) {
        const std::int64_t scaled = number.Scale(scale);
        if (scaled != Expected(number, scale)) std::abort();
        const int narrowed = number.ScaleToInt(scale);
        const std::int64_t clamped =
            scaled < std::numeric_limits<int>::min()
                ? std::numeric_limits<int>::min()
                : (scaled > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                            : scaled);
        if (narrowed != clamped) std::abort();
    }

    // The wide-text form reads the same number as the UTF-8 one.
    const wxString wideText = wxString::FromUTF8(text.data(), text.size());
    TvCcParsedDecimal wide;
    if (wideText.utf8_string() == text && wide.Parse(wideText) != result) std::abort();
    return 0;
}
