/*
 * Holds the generated option list against a golden keyword file, then tests the two helpers on
 * small made-up definitions. The expected keywords are loaded once, before the tests run. They
 * serve both the generated list and the keys the panel says it supports, so the two cannot drift
 * apart unnoticed.
 */
#include "pde/known_ppd_options.h"

#include <gtest/gtest.h>

#include "pde/pde_test_support.h"
#include "util/testing/line_diff.h"

namespace {

// The page size and the tray, then every keyword the record's converters give, in their order.
std::vector<std::string> KnownKeywords() {
    std::vector<std::string> keywords = {"PageSize", "InputSlot"};
    for (std::string const& keyword : TvReadSourceLines("core/pdl/testdata/ppd_keyword_order.txt"))
        keywords.push_back(keyword);
    return keywords;
}

// Filled during static initialisation, where no test can fail yet. With no lines read the list
// holds just 2 keywords, which the first test checks for.
std::vector<std::string> const kKnownKeywords = KnownKeywords();

TEST(KnownPpdOptions, TheDriversKeywordsInOrder) {
    // The stale entry has to be gone afterwards, which shows that the result is cleared first.
    PdKnownPpdOptions_t options{{"stale", {}}};
    PdGetAllKnownPpdOptions(options);
    std::vector<std::string> keywords;
    for (auto const& option : options) keywords.push_back(option.first);
    ASSERT_GT(kKnownKeywords.size(), 2u) << "the golden file is missing";
    EXPECT_EQ(keywords, kKnownKeywords);

    // A second call, into an empty list, has to give the same entries, so nothing may carry over
    // between calls.
    PdKnownPpdOptions_t again;
    PdGetAllKnownPpdOptions(again);
    EXPECT_EQ(again, options);

    PdPpdOptionPairs_t const inputSlot{{"InputSlot", "Tray1"}, {"InputSlot", "Tray2"},
                                       {"InputSlot", "Tray3"}, {"InputSlot", "Tray4"},
                                       {"InputSlot", "Tray5"}, {"InputSlot", "MBT"}};
    // Index 1 is the tray, right after the page size.
    EXPECT_EQ(options[1].second, inputSlot);
    // Found by name, so the check does not depend on its position in the golden file.
    auto const lines = std::find_if(options.begin(), options.end(),
                                    [](auto const& o) { return o.first == "VUCbJobInfoLines"; });
    ASSERT_NE(lines, options.end());
    EXPECT_EQ(lines->second.size(), 5u);
    EXPECT_EQ(lines->second.front().second, "1");
}

TEST(KnownPpdOptions, EnumeratedDefinitions) {
    PdEnumFeature feature;
    feature.optionCount = 3;
    struct Case {
        char const* name;
        char const* keyword;
        char const* codes[3];
        std::size_t pairs;  // 0: no entry
    };
    Case const cases[] = {
        {"no keyword", nullptr, {"a", "b", "c"}, 0},
        {"no codes", "K", {nullptr, nullptr, nullptr}, 0},
        {"first option without a code", "K", {nullptr, "b", "c"}, 2},
        {"a gap", "K", {"a", nullptr, "c"}, 2},
    };
    for (Case const& c : cases) {
        // The cases share one feature, so each has to overwrite all three codes, the null ones
        // too.
        for (int i = 0; i < 3; ++i) feature.options[i].entries.ppd = c.codes[i];
        PdKnownPpdOptions_t result;
        GetAllKnownPpdOptionsFeatureGeneric(c.keyword, feature, result);
        // One entry or none; reading result[0] below depends on it.
        ASSERT_EQ(result.size(), c.pairs ? 1u : 0u) << c.name;
        if (c.pairs) {
            EXPECT_EQ(result[0].second.size(), c.pairs) << c.name;
        }
    }
}

// A gap ends the list here, so the 4 after it is left out, while the enumerated a, null, c above
// keeps both codes.
TEST(KnownPpdOptions, NumericDefinitionsNeedTwoListedValues) {
    struct Case {
        char const* name;
        char const* keyword;
        char const* choices[4];
        std::size_t pairs;
    };
    Case const cases[] = {
        {"one value", "K", {"1", nullptr, nullptr, nullptr}, 0},
        {"two values", "K", {"1", "2", nullptr, nullptr}, 2},
        {"stops at the first empty slot", "K", {"1", "2", nullptr, "4"}, 2},
        {"no keyword", nullptr, {"1", "2", "3", nullptr}, 0},
    };
    for (Case const& c : cases) {
        PdRangeFeature<unsigned> feature;
        feature.entries.ppd = c.keyword;
        for (int i = 0; i < 4; ++i) feature.ppdChoices[i] = c.choices[i];
        PdKnownPpdOptions_t result;
        GetAllKnownPpdOptionsRange(feature, result);
        ASSERT_EQ(result.size(), c.pairs ? 1u : 0u) << c.name;
        if (c.pairs) {
            EXPECT_EQ(result[0].second.size(), c.pairs) << c.name;
        }
    }
}

// The panel has to announce the same keywords, in the same order, as the generated list.
TEST_F(PdePanelTest, SupportedKeysAreTheKnownKeywords) {
    EXPECT_EQ(panel->supportedPPDOptionKeys(), kKnownKeywords);
}

}  // namespace
