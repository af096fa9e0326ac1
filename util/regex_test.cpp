/*
 * Checks the groups that Match returns, the passing on of compile and match flags, and the states
 * in which nothing can match. Each table case compiles its own expression.
 */
#include "util/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Groups = std::vector<std::string>;

TEST(TvRegEx, MatchGivesTheWholeMatchThenEveryGroup) {
    struct Case {
        const char* name;
        const char* pattern;
        std::string text;
        Groups groups;
    };
    // The first group is greedy, so it takes dots of the instance name too and gives back only
    // what the "_service._protocol" part and the rest need: "Office.Floor 2" stays whole.
    const char* kService = "(.*)\\.(_[a-z]+\\._[a-z]+)\\.(.*)$";
    const Case kCases[] = {
        {"service name split",
         kService,
         "Printer._ipp._tcp.local",
         {"Printer._ipp._tcp.local", "Printer", "_ipp._tcp", "local"}},
        {"service name with dots in the instance",
         kService,
         "Office.Floor 2._ipps._tcp.local.",
         {"Office.Floor 2._ipps._tcp.local.", "Office.Floor 2", "_ipps._tcp", "local."}},
        {"no match gives nothing", kService, "Printer.local", {}},
        {"optional group that takes no part", "a(x)?(b)", "ab", {"ab", "", "b"}},
        {"match inside the text", "[0-9]+", "page 12 of 30", {"12"}},
        {"empty group that takes part", "a(x*)b", "ab", {"ab", ""}},
    };
    for (const auto& c : kCases) {
        TvRegEx re;
        ASSERT_EQ(re.Compile(c.pattern, REG_EXTENDED), 0) << c.name;
        EXPECT_EQ(re.Match(c.text, 0), c.groups) << c.name;
    }
}

TEST(TvRegEx, FlagsArePassedThrough) {
    TvRegEx re;
    ASSERT_EQ(re.Compile("^abc", REG_EXTENDED | REG_ICASE), 0);
    EXPECT_EQ(re.Match("ABC", 0), Groups{"ABC"});
    // REG_NOTBOL says that the text does not begin a line, so "^" no longer matches at its start.
    EXPECT_TRUE(re.Match("ABC", REG_NOTBOL).empty());
}

TEST(TvRegEx, FailedOrMissingCompilationMatchesNothing) {
    TvRegEx never;
    EXPECT_TRUE(never.Match("anything", 0).empty());

    TvRegEx bad;
    // The open parenthesis makes regcomp fail, which must leave the object unusable for matching
    // but ready to compile again.
    EXPECT_NE(bad.Compile("(unclosed", REG_EXTENDED), 0);
    EXPECT_TRUE(bad.Match("(unclosed", 0).empty());

    // A second compilation replaces the first.
    EXPECT_EQ(bad.Compile("(b+)", REG_EXTENDED), 0);
    // The whole match and the only group cover the same text.
    EXPECT_EQ(bad.Match("abbc", 0), (Groups{"bb", "bb"}));
}

}  // namespace
