/*
 * Checks how the measurement system and the preferred languages follow from the POSIX locale
 * variables, and that overrides win over them. The fixture clears the variables around each case,
 * so the locale of the machine running the tests has no effect. The two table tests clear them
 * again for each row, set only what the row names and compare the result.
 */
#include "platform/locale.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

// Sets the locale variables of one case and clears the others.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (char const* name : kNames) unsetenv(name);
    }
    void TearDown() override {
        for (char const* name : kNames) unsetenv(name);
        // The overrides are global to the process and would otherwise reach the cases that follow.
        TvOverrideLocaleMeasurementSystem(std::nullopt);
        TvOverridePreferredLanguages(std::nullopt);
    }
    static void Set(char const* name, char const* value) {
        // Null leaves the variable unset, which a table row uses for "not given".
        if (value != nullptr) setenv(name, value, 1);
    }

    // Has to list each variable the locale code reads; one left out would let the machine's own
    // setting into the results.
    static constexpr char const* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MEASUREMENT", "LC_MESSAGES",
                                             "LANG"};
};

TEST_F(LocaleEnvironment, MeasurementSystemFromTheMeasurementLocale) {
    struct Case {
        char const* what;
        char const* lcAll;
        char const* lcMeasurement;
        char const* lang;
        std::string expected;
    };
    // "en_LR@x" loses its modifier, leaving the territory "LR", which is not metric. "C.UTF-8"
    // becomes "C", which names no territory, so the answer is empty.
    const Case kCases[] = {
        {"german", nullptr, nullptr, "de_DE.UTF-8", "Metric"},
        {"united states", nullptr, nullptr, "en_US.UTF-8", "U.S."},
        {"measurement before lang", nullptr, "en_GB.UTF-8", "en_US.UTF-8", "Metric"},
        {"lc_all before measurement", "en_US", "de_DE", nullptr, "U.S."},
        {"liberia", nullptr, "en_LR@x", nullptr, "U.S."},
        {"c locale names no system", nullptr, nullptr, "C.UTF-8", ""},
        {"nothing set", nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : kCases) {
        // Called by hand because the framework runs it once per test, not per row.
        SetUp();
        Set("LC_ALL", c.lcAll);
        Set("LC_MEASUREMENT", c.lcMeasurement);
        Set("LANG", c.lang);
        EXPECT_EQ(TvCopyLocaleMeasurementSystem(), c.expected) << c.what;
    }
}

TEST_F(LocaleEnvironment, PreferredLanguagesFromTheEnvironment) {
    struct Case {
        char const* what;
        char const* language;
        char const* lcAll;
        char const* lcMessages;
        char const* lang;
        std::vector<std::string> expected;
    };
    // "pt_BR:de" splits at the colon into two tags, and LANG adds "en-US" after them. "::C" gives
    // two empty entries and "C", which are all dropped, as is "POSIX".
    const Case kCases[] = {
        {"lang alone", nullptr, nullptr, nullptr, "fr_CA.UTF-8", {"fr-CA"}},
        {"language list first",
         "pt_BR:de",
         nullptr,
         nullptr,
         "en_US.UTF-8",
         {"pt-BR", "de", "en-US"}},
        {"messages before lang", nullptr, nullptr, "ja_JP.eucJP", "en_US", {"ja-JP"}},
        {"lc_all before messages", nullptr, "ko_KR", "ja_JP", nullptr, {"ko-KR"}},
        {"simplified chinese", nullptr, nullptr, nullptr, "zh_CN.UTF-8", {"zh-Hans-CN"}},
        {"singapore chinese", nullptr, nullptr, nullptr, "zh_SG", {"zh-Hans-SG"}},
        {"taiwan chinese", nullptr, nullptr, nullptr, "zh_TW.Big5", {"zh-TW"}},
        {"c and empty skipped", "::C", nullptr, nullptr, "POSIX", {}},
        {"modifier dropped", nullptr, nullptr, nullptr, "de_DE@euro", {"de-DE"}},
    };
    for (const auto& c : kCases) {
        SetUp();
        Set("LANGUAGE", c.language);
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(TvCopyPreferredLanguages(), c.expected) << c.what;
    }
}

TEST_F(LocaleEnvironment, OverridesReplaceTheEnvironment) {
    // Set to values unlike the overrides, so the results show which source was used.
    Set("LANG", "en_US.UTF-8");
    TvOverrideLocaleMeasurementSystem("Metric");
    TvOverridePreferredLanguages(std::vector<std::string>{"ja"});
    EXPECT_EQ(TvCopyLocaleMeasurementSystem(), "Metric");
    EXPECT_EQ(TvCopyPreferredLanguages(), std::vector<std::string>{"ja"});
    // nullopt brings the environment back, where en_US gives "U.S." and "en-US".
    TvOverrideLocaleMeasurementSystem(std::nullopt);
    TvOverridePreferredLanguages(std::nullopt);
    EXPECT_EQ(TvCopyLocaleMeasurementSystem(), "U.S.");
    EXPECT_EQ(TvCopyPreferredLanguages(), std::vector<std::string>{"en-US"});
}

}  // namespace
