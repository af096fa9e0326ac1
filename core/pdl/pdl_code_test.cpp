/*
 * Covers the nearest-text search and the PJL quoting rule with tables of inputs and expected
 * answers. The lists are built by Texts at a fixed length of 59 with null behind the filled part,
 * so most lookups end at a null; one list without any null covers the other way out of the loop.
 */
#include "core/pdl/pdl_code.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A list of up to 59 texts, filled from the front, null behind.
std::array<char const*, 59> Texts(std::initializer_list<char const*> filled) {
    // The braces set all entries to null, which provides the end mark behind the copied texts.
    std::array<char const*, 59> texts{};
    std::size_t i = 0;
    for (char const* text : filled) texts[i++] = text;
    return texts;
}

}  // namespace

// The tens list shows the rounding: 14 is 4 from 10 and 6 from 20 and gives 10, 15 is halfway and
// gives 20.
TEST(FindNearestValue, PicksTheNearestTextHalfwayGoingUp) {
    auto const sizes = Texts({"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                              "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
                              "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36"});
    auto const tens = Texts({"10", "20"});
    auto const signedTexts = Texts({"-10", "0", "10"});
    struct Case {
        char const* name;
        std::array<char const*, 59> const& texts;
        unsigned int value;
        char const* expected;
    };
    Case const kCases[] = {
        {"below the first", sizes, 3, "4"},   {"the first", sizes, 4, "4"},
        {"inside", sizes, 20, "20"},          {"beyond the last", sizes, 40, "36"},
        {"nearer the lower", tens, 14, "10"}, {"halfway", tens, 15, "20"},
        {"nearer the upper", tens, 16, "20"}, {"far beyond", tens, 4000000000u, "20"},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(c.texts.data(), 59, c.value)),
                  c.expected)
            << c.name;
    }
    // The largest unsigned short must be widened unchanged and land beyond the last text.
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned short const>(tens.data(), 59, 65535)), "20");
    // -6 is 4 from -10 and 6 from 0, so it goes down; -5 is halfway and goes up to 0; -20 is below
    // the list and gets its first text.
    EXPECT_EQ((FindNearestValue<int, int const>(signedTexts.data(), 59, -6)), "-10");
    EXPECT_EQ((FindNearestValue<int, int const>(signedTexts.data(), 59, -5)), "0");
    EXPECT_EQ((FindNearestValue<int, int const>(signedTexts.data(), 59, -20)), "-10");
    // The full list of 59 texts with the value above the last one.
    std::array<std::string, 59> numbers;
    // Holds pointers into the strings of numbers, which therefore must stay alive and unchanged
    // while the list is in use.
    std::array<char const*, 59> full{};
    for (std::size_t i = 0; i < full.size(); ++i) {
        numbers[i] = std::to_string(i * 2);
        full[i] = numbers[i].c_str();
    }
    // The last text is 58 * 2 = 116. No null follows it, so 1000 runs through all the pairs to the
    // return behind the loop, while 115, halfway between 114 and 116, is settled by the last pair.
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(full.data(), 59, 1000)), "116");
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(full.data(), 59, 115)), "116");
}

// A single text isn't enough even when it equals the value. In the list with a word in the middle,
// 2 is above 1, so the next text has to be read and fails as a number.
TEST(FindNearestValue, UnusableListsGiveTheEmptyText) {
    auto const single = Texts({"7"});
    auto const none = Texts({});
    auto const word = Texts({"1", "Auto", "3"});
    auto const leadingWord = Texts({"Auto", "2"});
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(single.data(), 59, 7)), "");
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(none.data(), 59, 0)), "");
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(word.data(), 59, 2)), "");
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(leadingWord.data(), 59, 2)), "");
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int const>(nullptr, 59, 2)), "");
}

TEST(PjlValueNeedsQuotes, LettersDigitsAndNegativeNumbersGoBare) {
    struct Case {
        char const* value;
        bool quotes;
    };
    // The value with bytes C3 A9 is a UTF-8 letter outside ASCII and needs quotes like punctuation
    // does.
    Case const kCases[] = {
        {"", false},   {"123", false},     {"LETTER", false}, {"A4TAB15MM", false}, {"1.5", true},
        {"A B", true}, {"+5", true},       {"-12", false},    {"-", false},         {"-1.5", true},
        {"-A", true},  {"\xc3\xa9", true}, {"A\"B", true},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(PjlValueNeedsQuotes(c.value), c.quotes) << c.value;
    }
}
