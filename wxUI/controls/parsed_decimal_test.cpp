#include "wxUI/controls/parsed_decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using Result = TvCcParsedDecimal::Result;

constexpr std::uint64_t kAll = UINT64_MAX;

TEST(ParsedDecimal, ReadsTheLeadingNumberAndScalesWithSaturation) {
    struct ParseCase {
        const char* text;
        Result result;
        std::uint64_t integer;
        std::uint64_t fraction;
        std::uint64_t integerDigits;
        std::uint64_t fractionDigits;
        bool negative;
    };
    const ParseCase parses[] = {
        {"2.5", Result::kNumber, 2, 5, 1, 1, false},
        {" \t2,50\n", Result::kNumber, 2, 50, 1, 2, false},
        {"--5", Result::kNumber, 5, 0, 1, 0, false},
        {"-5", Result::kNumber, 5, 0, 1, 0, true},
        {"-.5", Result::kNumber, 0, 5, 0, 1, true},
        {"5-", Result::kNumber, 5, 0, 1, 0, false},
        {"1-2", Result::kNumber, 1, 0, 1, 0, false},
        {"1.2.3", Result::kNumber, 1, 2, 1, 1, false},
        {"1,2.3", Result::kNumber, 1, 2, 1, 1, false},
        {"12abc", Result::kNumber, 12, 0, 2, 0, false},
        {"", Result::kNoDigit, 0, 0, 0, 0, false},
        {"-", Result::kNoDigit, 0, 0, 0, 0, true},
        {".", Result::kNoDigit, 0, 0, 0, 0, false},
        {"abc", Result::kNoDigit, 0, 0, 0, 0, false},
        {"1234567890123456789", Result::kNumber, 1234567890123456789u, 0, 19, 0, false},
        {"12345678901234567890", Result::kIntegerTooLarge, kAll, 0, 19, 0, false},
        {"-99999999999999999999", Result::kIntegerTooSmall, kAll, 0, 19, 0, true},
        {"0.1234567890123456789", Result::kNumber, 0, 1234567890123456789u, 1, 19, false},
        {"0.12345678901234567891", Result::kFractionCut, 0, 1234567890123456789u, 1, 19, false},
    };
    for (const ParseCase& c : parses) {
        SCOPED_TRACE(c.text);
        TvCcParsedDecimal number;
        EXPECT_EQ(number.Parse(wxString::FromUTF8(c.text)), c.result);
        EXPECT_EQ(number.GetIntegerPart(), c.integer);
        EXPECT_EQ(number.GetFraction(), c.fraction);
        EXPECT_EQ(number.GetIntegerDigits(), c.integerDigits);
        EXPECT_EQ(number.GetFractionDigits(), c.fractionDigits);
        EXPECT_EQ(number.IsNegative(), c.negative);
    }

    struct ScaleCase {
        const char* text;
        std::uint64_t k;
        std::int64_t scaled;
        int scaledToInt;
    };
    const ScaleCase scales[] = {
        {"2.5", 10, 25, 25},
        {"2.5", 0, 0, 0},
        {"2.55", 10, 26, 26},  // the half rounds up
        {"-2.55", 10, -26, -26},
        {"2.549", 10, 25, 25},
        {"0.004", 254, 1, 1},
        {"9223372036854775807", 1, INT64_MAX, INT_MAX},
        {"9223372036854775808", 1, INT64_MAX, INT_MAX},
        {"-9223372036854775808", 1, INT64_MIN, INT_MIN},
        {"1000000000000", 100000000, INT64_MAX, INT_MAX},   // the product passes 64 bits
        {"0.9999999999999999999", 10, INT64_MAX, INT_MAX},  // so does the fraction's
        {"-12345678901234567890", 10, INT64_MIN, INT_MIN},
        {"3000000000", 1, 3000000000, INT_MAX},
        {"-3000000000", 1, -3000000000, INT_MIN},
        {"0.12345678901234567891", 10, 1, 1},  // the first 19 fraction digits
    };
    for (const ScaleCase& c : scales) {
        SCOPED_TRACE(testing::Message() << c.text << " x " << c.k);
        TvCcParsedDecimal number;
        number.Parse(wxString::FromUTF8(c.text));
        EXPECT_EQ(number.Scale(c.k), c.scaled);
        EXPECT_EQ(number.ScaleToInt(c.k), c.scaledToInt);
    }

    // A parse replaces what the previous one read.
    TvCcParsedDecimal number;
    number.Parse(wxString("-7.25"));
    EXPECT_EQ(number.Parse(wxString("3")), Result::kNumber);
    EXPECT_EQ(number.Scale(100), 300);
}

}  // namespace
