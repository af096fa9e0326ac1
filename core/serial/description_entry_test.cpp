#include "core/serial/description_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitAtAnyOf, KeepsInnerAndLeadingEmptyPiecesButNotTheLast) {
    struct Case {
        char const* text;
        char const* delimiters;
        Pieces expected;
    };
    const Case cases[] = {
        {"", ":", {}},
        {":", ":", {""}},
        {"a:b:", ":", {"a", "b"}},
        {":a", ":", {"", "a"}},
        {"a::b", ":", {"a", "", "b"}},
        {"abc", ":", {"abc"}},
        {"a b,c", " ,", {"a", "b", "c"}},
        {"1 2A 27116 ", " ", {"1", "2A", "27116"}},
    };
    for (Case const& c : cases) EXPECT_EQ(SplitAtAnyOf(c.text, c.delimiters), c.expected) << c.text;
}

struct Parsed {
    std::vector<CoreDataDescriptionEntry> entries;
    bool ok = true;
};

Parsed Parse(std::vector<std::string> const& tokens) {
    Parsed parsed;
    const CoreDataDescriptionEntryParser parser(&parsed.entries, &parsed.ok);
    for (std::string const& token : tokens) parser(token);
    return parsed;
}

TEST(CoreDataDescriptionEntryParser, FillsEveryFieldOfAnAcceptedEntry) {
    struct Case {
        char const* token;
        unsigned elementSize, count, offset;
        bool isSigned;
        char const* kind;
        unsigned factor;
        Pieces optionNames;
    };
    const Case cases[] = {
        {"pagesizename:1:128:19:1:A", 1, 128, 19, true, "A", 0, {}},
        {"pagesizename:1:128:19:1:A:", 1, 128, 19, true, "A", 0, {}},
        {"custompagesizewidth:4:1:10:0:R:10000", 4, 1, 10, false, "R", 10000, {}},
        {"duplex:1:1:187:0:S", 1, 1, 187, false, "S", 0, {}},
        {"duplex:1:1:187:0:S:x:y", 1, 1, 187, false, "S", 0, {"x", "y"}},
        {"duplex:1:1:187:0:S:x::y:", 1, 1, 187, false, "S", 0, {"x", "", "y"}},
        // Only the exact letters have a further format; fields after another kind are ignored.
        {"duplex:1:1:187:0:s:x:y", 1, 1, 187, false, "s", 0, {}},
        {"duplex:1:1:187:0:Q:x", 1, 1, 187, false, "Q", 0, {}},
        // Numbers are read like formatted input: a prefix, a sign, saturation.
        {"n:12abc: 3:+4:-1:A", 12, 3, 4, true, "A", 0, {}},
        {"n:99999999999:1:0:0:R:1", 4294967295u, 1, 0, false, "R", 1, {}},
    };
    for (Case const& c : cases) {
        const Parsed parsed = Parse({c.token});
        ASSERT_TRUE(parsed.ok) << c.token;
        ASSERT_EQ(parsed.entries.size(), 1u) << c.token;
        CoreDataDescriptionEntry const& e = parsed.entries[0];
        EXPECT_EQ(e.elementSize, c.elementSize) << c.token;
        EXPECT_EQ(e.count, c.count) << c.token;
        EXPECT_EQ(e.offset, c.offset) << c.token;
        EXPECT_EQ(e.isSigned, c.isSigned) << c.token;
        EXPECT_EQ(e.kind, c.kind) << c.token;
        EXPECT_EQ(e.factor, c.factor) << c.token;
        EXPECT_EQ(e.optionNames, c.optionNames) << c.token;
    }
    EXPECT_EQ(Parse({"PageSize:1:1:9:0:S"}).entries[0].name, "PageSize");
}

TEST(CoreDataDescriptionEntryParser, RejectsMalformedEntries) {
    const char* const tokens[] = {
        "",                  // two neighbouring blanks
        "a:1:1:9:0",         // five fields
        ":1:1:9:0:A",        // no name
        "a:one:1:9:0:A",     // element size a word
        "a:1::9:0:A",        // count missing
        "a:1:1:x:0:A",       // offset a word
        "a:1:1:9:no:A",      // signed flag a word
        "a:1:1:9:0:",        // kind empty
        "a:4:1:9:0:R",       // display divisor missing
        "a:4:1:9:0:R:10:1",  // eight fields
        "a:4:1:9:0:R:0",     // divisor 0
        "a:4:1:9:0:R:x",     // divisor a word
        "a:1:1:9:0:A:x",     // a field after A
    };
    for (char const* token : tokens) {
        const Parsed parsed = Parse({token});
        EXPECT_FALSE(parsed.ok) << token;
        EXPECT_TRUE(parsed.entries.empty()) << token;
    }
}

TEST(CoreDataDescriptionEntryParser, OneRejectedEntryClearsTheFlagForGood) {
    const Parsed parsed = Parse({"a:1:1:9:0:S", "bad", "b:1:1:10:0:S", "a:1:1:11:0:S"});
    EXPECT_FALSE(parsed.ok);
    ASSERT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[1].name, "b");
    // Both entries of one name stand, in token order; a lookup takes the first.
    EXPECT_EQ(parsed.entries[2].offset, 11u);
    auto found = std::find(parsed.entries.begin(), parsed.entries.end(), std::string("a"));
    EXPECT_EQ(found->offset, 9u);
}

TEST(CoreDataDescriptionEntryParser, KeepsTheFlagOfTheCallerWhenAllAreAccepted) {
    std::vector<CoreDataDescriptionEntry> entries;
    bool ok = false;
    CoreDataDescriptionEntryParser(&entries, &ok)("a:1:1:9:0:S");
    EXPECT_FALSE(ok);
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
