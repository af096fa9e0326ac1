// The feature-info string made from an entry list.

#include <gtest/gtest.h>

#include "app/feature_info.h"

namespace {

TEST(FeatureInfoEncoding, EntriesAsHexadecimalPairs) {
    struct Case {
        char const* name;
        PdFeatureInfoEntries entries;
        char const* expected;
    };
    Case const kCases[] = {
        {"no entry", {}, "JSIV=10;"},
        {"one entry", {{"2-Sided", "\xE2\x9C\x98"}}, "JSIV=10;322D5369646564=E29C98"},
        {"no separator at the end", {{"A", "b"}, {"C", "d"}}, "JSIV=10;41=62;43=64"},
        {"a continuation follows the separator with = at once",
         {{"A", "b"}, {"", "c"}},
         "JSIV=10;41=62;=63"},
        {"an empty value leaves nothing after =", {{"A", ""}}, "JSIV=10;41="},
        {"every byte value as two upper-case digits",
         {{std::string("\x00\x0F\xF0\xFF", 4), "\xAB\xCD"}},
         "JSIV=10;000FF0FF=ABCD"},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(EncodeFeatureInfoString(c.entries), c.expected) << c.name;
}

}  // namespace
