#include "filter/dsc_section.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

PdJobLine LineOf(char const* text) { return {text, std::strlen(text)}; }

TEST(DscSectionTest, FeatureKeywordAndChoice) {
    struct Case {
        char const* line;
        char const* keyword;
        char const* choice;
    } const kCases[] = {
        {"%%BeginFeature: *VUStaple Front\n", "VUStaple", "Front"},
        {"%%IncludeFeature: *VUStaple  1Staple(Left)\r", "VUStaple", "1Staple(Left)"},
        {"%%BeginFeature: *VUStaple Front Back", "VUStaple", "Front"},
        {"%%BeginFeature: *PageSize\n", "PageSize\n", ""},
        {"%%BeginFeature: *PageSize \n", "PageSize", ""},
        {"%%BeginFeature: VUStaple\n", "", ""},
        {"no star", "", ""},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(GetFeatureKeyword(LineOf(c.line)), c.keyword) << c.line;
        EXPECT_EQ(GetFeatureChoice(LineOf(c.line)), c.choice) << c.line;
    }
    EXPECT_EQ(GetFeatureChoice(PdJobLine{}), "");
}

TEST(DscSectionTest, NestingCountsBeginsAndNeverGoesBelowZero) {
    auto rules = MakeDscSectionRules();
    DscSectionRule& document = rules[1];
    EXPECT_EQ(MatchDscSection(document, LineOf("%%EndDocument\n")), 2);
    EXPECT_EQ(document.depth, 0);
    EXPECT_EQ(MatchDscSection(document, LineOf("%%BeginDocument: a\n")), 1);
    EXPECT_EQ(MatchDscSection(document, LineOf("%%BeginDocument: b\n")), 1);
    EXPECT_EQ(document.depth, 2);
    EXPECT_EQ(MatchDscSection(document, LineOf("%%Page: 1 1\n")), 0);
    EXPECT_EQ(MatchDscSection(document, LineOf("%%EndDocument\n")), 2);
    EXPECT_EQ(document.depth, 1);

    DscSectionRule& feature = rules[0];
    EXPECT_EQ(MatchDscSection(feature, LineOf("%%BeginFeature: no keyword\n")), 0);
    EXPECT_EQ(feature.depth, 0);
    EXPECT_EQ(MatchDscSection(feature, PdJobLine{}), 0);
}

TEST(DscSectionTest, KeywordsMatchAsWholeWords) {
    struct Case {
        char const* line;
        char const* keyword;
        bool matches;
    } const kCases[] = {
        {"%%BeginSetup\n", "%%BeginSetup", true},
        {"%%BeginSetup\r\n", "%%BeginSetup", true},
        {"%%BeginSetup", "%%BeginSetup", true},
        {"%%BeginSetup \n", "%%BeginSetup", true},
        {"%%BeginSetup\tx\n", "%%BeginSetup", true},
        {"%%BeginSetupimes-Roman 12\n", "%%BeginSetup", false},
        {"%%EndFeatures\n", "%%EndFeature", false},
        {"%%Page: 1 1\n", "%%Page:", true},
        {"%%Page:1\n", "%%Page:", true},
        {"%%Pages: 1\n", "%%Page:", false},
        {"%%beginsetup\n", "%%BeginSetup", false},
        {"%%Begin", "%%BeginSetup", false},
    };
    for (auto const& c : kCases)
        EXPECT_EQ(LineHasDscKeyword(LineOf(c.line), c.keyword), c.matches) << c.line;
    auto rules = MakeDscSectionRules();
    EXPECT_EQ(MatchDscSection(rules[1], LineOf("%%BeginDocument: a\n")), 1);
    EXPECT_EQ(MatchDscSection(rules[1], LineOf("%%EndDocumentation\n")), 0);
    EXPECT_EQ(rules[1].depth, 1);
}

TEST(DscSectionTest, LineStartsWithComparesCaseAndLength) {
    EXPECT_TRUE(LineStartsWith(LineOf("%%Page: 1 1"), "%%Page:"));
    EXPECT_FALSE(LineStartsWith(LineOf("%%page: 1 1"), "%%Page:"));
    EXPECT_FALSE(LineStartsWith(LineOf("%%Pag"), "%%Page:"));
}

}  // namespace
