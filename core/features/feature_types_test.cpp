#include "core/features/feature_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using L = PdPdlLanguages;

std::string TextOrNull(char const* s) { return s == nullptr ? "<null>" : s; }

TEST(PdPdlLanguages, FactoriesFillTheirEntriesAndMode) {
    struct Case {
        char const* name;
        PdPdlLanguages made;
        char const* ppd;
        char const* ps;
        char const* pjl;
        L::PjlMode_e mode;
    };
    Case const kCases[] = {
        {"NoLanguage", L::NoLanguage(), nullptr, nullptr, nullptr, L::PjlNever},
        {"Ppd", L::Ppd("a"), "a", nullptr, nullptr, L::PjlNever},
        {"Ps", L::Ps("b"), nullptr, "b", nullptr, L::PjlNever},
        {"Pjl", L::Pjl("c"), nullptr, nullptr, "c", L::PjlAlways},
        {"PjlForPs", L::PjlForPs("c"), nullptr, nullptr, "c", L::PjlPostScriptJobs},
        {"PjlForOther", L::PjlForOther("c"), nullptr, nullptr, "c", L::PjlOtherJobs},
        {"PpdAndPjl", L::PpdAndPjl("a", "c"), "a", nullptr, "c", L::PjlAlways},
        {"PpdAndPjlForPs", L::PpdAndPjlForPs("a", "c"), "a", nullptr, "c", L::PjlPostScriptJobs},
        {"PpdAndPjlForOther", L::PpdAndPjlForOther("a", "c"), "a", nullptr, "c", L::PjlOtherJobs},
        {"PsAndPjl", L::PsAndPjl("b", "c"), nullptr, "b", "c", L::PjlAlways},
        {"PsAndPjlForOther", L::PsAndPjlForOther("b", "c"), nullptr, "b", "c", L::PjlOtherJobs},
        {"constructor", L("a", "b", "c", L::PjlPostScriptJobs), "a", "b", "c",
         L::PjlPostScriptJobs},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOrNull(c.made.ppd), TextOrNull(c.ppd));
        EXPECT_EQ(TextOrNull(c.made.ps), TextOrNull(c.ps));
        EXPECT_EQ(TextOrNull(c.made.pjl), TextOrNull(c.pjl));
        EXPECT_EQ(c.made.pjlMode, c.mode);
    }
}

TEST(PdPdlLanguages, GetPdlCodeFallsBackToPpdForUnknownLanguages) {
    PdPdlLanguages const entries("ppd", "ps", "pjl", L::PjlAlways);
    EXPECT_STREQ(entries.GetPdlCode(L::PdlPpd), "ppd");
    EXPECT_STREQ(entries.GetPdlCode(L::PdlPostScript), "ps");
    EXPECT_STREQ(entries.GetPdlCode(L::PdlPjl), "pjl");
    EXPECT_STREQ(entries.GetPdlCode(static_cast<L::PdlLanguage_e>(7)), "ppd");
}

TEST(PdPdlLanguages, FirstAvailableCodePrefersPpdThenPostScript) {
    EXPECT_EQ(L::NoLanguage().GetFirstAvailablePdlCode(), nullptr);
    EXPECT_STREQ(L::PsAndPjl("ps", "pjl").GetFirstAvailablePdlCode(), "ps");
    EXPECT_STREQ(L::PpdAndPjl("ppd", "pjl").GetFirstAvailablePdlCode(), "ppd");
    EXPECT_STREQ(L::Pjl("pjl").GetFirstAvailablePdlCode(), "pjl");
}

TEST(PdIsPjlModeActive, OnlyPostScriptAndOtherJobsMatchTheirModes) {
    // Rows: job kinds 0 to 3; columns: modes 0 to 3.
    bool const kExpected[4][4] = {
        {false, false, false, false},
        {false, true, true, false},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (int kind = 0; kind < 4; ++kind) {
        for (std::uint32_t mode = 0; mode < 4; ++mode) {
            EXPECT_EQ(PdIsPjlModeActive(kind, static_cast<L::PjlMode_e>(mode)),
                      kExpected[kind][mode])
                << "job kind " << kind << ", mode " << mode;
        }
    }
}

TEST(PdPdlFactors, ZeroCountsAsOne) {
    PdPdlFactors const zero(0);
    EXPECT_EQ(zero.ppd, 1u);
    EXPECT_EQ(zero.ps, 1u);
    EXPECT_EQ(zero.pjl, 1u);
    PdPdlFactors const thousand(1000);
    EXPECT_EQ(thousand.Factor(L::PdlPpd), 1000u);
    EXPECT_EQ(thousand.Factor(L::PdlPostScript), 1000u);
    EXPECT_EQ(thousand.Factor(L::PdlPjl), 1000u);
}

TEST(PdRangeOptions, FactoriesLeaveUnusedGroupsEmpty) {
    auto const noUi = PdRangeOptions::NoUi();
    auto const counting = PdRangeOptions::Counting(42, 5, 1, 2);
    auto const measuring = PdRangeOptions::Measuring(1, 10, 1, 1, 2, 100, 2, 2);
    struct Case {
        char const* name;
        PdRangeOptions::Group group;
        std::uint64_t label, steps, fewest, most;
    };
    Case const kCases[] = {
        {"NoUi metric", noUi.metric, PdNoLabelId, 1, 0, 0},
        {"NoUi imperial", noUi.imperial, PdNoLabelId, 1, 0, 0},
        {"Counting metric", counting.metric, 42, 5, 1, 2},
        {"Counting imperial", counting.imperial, PdNoLabelId, 1, 0, 0},
        {"Measuring metric", measuring.metric, 1, 10, 1, 1},
        {"Measuring imperial", measuring.imperial, 2, 100, 2, 2},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.group.unitLabelId, c.label);
        EXPECT_EQ(c.group.stepsPerUnit, c.steps);
        EXPECT_EQ(c.group.fewestDecimals, c.fewest);
        EXPECT_EQ(c.group.mostDecimals, c.most);
    }
    EXPECT_EQ(noUi.kind, PdRangeOptions::RangeNoControl);
    EXPECT_EQ(counting.kind, PdRangeOptions::RangeCounting);
    EXPECT_EQ(measuring.kind, PdRangeOptions::RangeMeasuring);
}

// Three options, the last one the default.
constexpr PdEnumFeature kThree{L::PpdAndPjl("Key", "KEY"),
                               7,
                               3,
                               2,
                               {{1, "Zero", L::PpdAndPjl("Z", "ZERO")},
                                {2, "One", L::PpdAndPjl("O", "ONE")},
                                {3, "Two", L::PpdAndPjl("T", "TWO")}}};

constexpr PdEnumFeature kNoOptions{
    L::Pjl("ID"), PdNoLabelId, 0, 0, {{PdNoLabelId, nullptr, L::NoLanguage()}}};

enum TestValue_e : int { TestMinusOne = -1, TestOne = 1 };

TEST(GetPdlCode4Enums, ValuesOutsideTheOptionsGiveTheDefaultAndFalse) {
    struct Case {
        char const* name;
        std::pair<char const*, bool> result;
        char const* code;
        bool valid;
    };
    Case const kCases[] = {
        {"uchar below count", GetPdlCode4Enums<unsigned char>(kThree, 1, L::PdlPjl), "ONE", true},
        {"uchar last", GetPdlCode4Enums<unsigned char>(kThree, 2, L::PdlPpd), "T", true},
        {"uchar at count", GetPdlCode4Enums<unsigned char>(kThree, 3, L::PdlPjl), "TWO", false},
        {"ushort far out", GetPdlCode4Enums<unsigned short>(kThree, 60000, L::PdlPpd), "T", false},
        {"uint zero", GetPdlCode4Enums<unsigned int>(kThree, 0, L::PdlPpd), "Z", true},
        {"int minus one", GetPdlCode4Enums<int>(kThree, -1, L::PdlPjl), "TWO", false},
        {"int one", GetPdlCode4Enums<int>(kThree, 1, L::PdlPjl), "ONE", true},
        {"enum negative", GetPdlCode4Enums(kThree, TestMinusOne, L::PdlPpd), "T", false},
        {"enum one", GetPdlCode4Enums(kThree, TestOne, L::PdlPpd), "O", true},
        {"bool true", GetPdlCode4Enums(kThree, true, L::PdlPjl), "ONE", true},
        {"bool false", GetPdlCode4Enums(kThree, false, L::PdlPjl), "ZERO", true},
        {"PostScript entry absent", GetPdlCode4Enums(kThree, 1u, L::PdlPostScript), nullptr, true},
        {"no options", GetPdlCode4Enums(kNoOptions, 0u, L::PdlPjl), nullptr, false},
        {"no options negative", GetPdlCode4Enums(kNoOptions, -1, L::PdlPjl), nullptr, false},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOrNull(c.result.first), TextOrNull(c.code));
        EXPECT_EQ(c.result.second, c.valid);
    }
}

TEST(GetPdlCode4Enums, TextValuesAreTakenAsTheyAre) {
    PdEnumFeature const psOnly{
        L::Ps("Key"), PdNoLabelId, 2, 1, {{0, "A", L::Ps("a")}, {0, "B", L::Ps("b")}}};
    PdEnumFeature badDefault = psOnly;
    badDefault.defaultOption = 2;
    char const* const unknown = "NoSuchProfile";
    struct Case {
        char const* name;
        std::pair<char const*, bool> result;
        char const* code;
        bool valid;
    };
    Case const kCases[] = {
        {"text naming no option", GetPdlCode4Enums(psOnly, unknown, L::PdlPostScript),
         "NoSuchProfile", true},
        {"no entry in the language", GetPdlCode4Enums(psOnly, unknown, L::PdlPjl), nullptr, false},
        {"null text gives the default's code",
         GetPdlCode4Enums(psOnly, static_cast<char const*>(nullptr), L::PdlPostScript), "b", false},
        {"null text with a default past the options",
         GetPdlCode4Enums(badDefault, static_cast<char const*>(nullptr), L::PdlPostScript), nullptr,
         false},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOrNull(c.result.first), TextOrNull(c.code));
        EXPECT_EQ(c.result.second, c.valid);
    }
}

TEST(PdEnumFeature, SlotsPastTheCountAreEmpty) {
    for (std::size_t i = kThree.optionCount; i < PdEnumFeature::MaxOptions; ++i) {
        EXPECT_EQ(kThree.options[i].name, nullptr);
        EXPECT_EQ(kThree.options[i].labelId, 0u);
        EXPECT_EQ(kThree.options[i].entries.GetFirstAvailablePdlCode(), nullptr);
        EXPECT_EQ(kThree.options[i].entries.pjlMode, L::PjlNever);
    }
}

TEST(PdEnumFeature, APpdChoiceNamesTheOptionThatWritesIt) {
    struct Case {
        char const* choice;
        std::optional<std::uint32_t> option;
    } const kCases[] = {
        {"Z", 0u}, {"T", 2u}, {"ZERO", std::nullopt}, {"t", std::nullopt}, {"", std::nullopt},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(kThree.OptionOfPpdChoice(c.choice), c.option) << c.choice;
    EXPECT_EQ(kNoOptions.OptionOfPpdChoice("ID"), std::nullopt);
}

}  // namespace
