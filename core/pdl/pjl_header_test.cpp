/*
 * Table-driven checks of how PjlHeader frames, splits and ends its lines, and of the lookup by
 * GetPjlSetValue. Each table row holds an input and the full list of lines expected from it, which
 * ExpectLines compares field by field. The framing cases run in job header mode; the others use
 * the mode that adds nothing, so their results hold only what the input contained.
 */
#include "core/pdl/pjl_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A std::string rather than the char array, so that the tables can join it to literals with "+".
const std::string kUel = kPjlUel;

struct Line {
    std::string key;
    std::string value;
    std::string line;
};

// The size is asserted, not just expected, because the loop indexes both lists with the expected
// count. A failed assertion leaves only this helper; the calling test goes on with its next case.
void ExpectLines(PjlPairs const& parsed, std::vector<Line> const& expected) {
    ASSERT_EQ(parsed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed[i].key, expected[i].key);
        EXPECT_EQ(parsed[i].value, expected[i].value);
        EXPECT_EQ(parsed[i].line, expected[i].line);
    }
}

// The language number matters only when the input has no language line: 5 adds PCL after "@PJL SET
// A=1", while the complete header keeps its own PDF line although 1 is passed. In the last case
// the empty first line ends the reading before the UEL on the second one is reached, so both
// framing lines are added.
TEST(PjlHeader, JobHeaderModeAddsMissingFraming) {
    struct Case {
        char const* name;
        std::string text;
        int language;
        std::vector<Line> expected;
    };
    const Case kCases[] = {
        {"empty text",
         "",
         1,
         {{"", "", kUel + "@PJL"}, {"", "", "@PJL ENTER LANGUAGE=POSTSCRIPT"}}},
        {"PostScript without header",
         "%!PS-Adobe-3.0\n%%Title: x\n",
         2,
         {{"", "", kUel + "@PJL"}, {"", "", "@PJL ENTER LANGUAGE=PDF"}}},
        {"unknown language",
         "%!PS-Adobe-3.0\n",
         9,
         {{"", "", kUel + "@PJL"}, {"", "", "@PJL ENTER LANGUAGE=(AUTO)"}}},
        {"negative language",
         "",
         -1,
         {{"", "", kUel + "@PJL"}, {"", "", "@PJL ENTER LANGUAGE=(AUTO)"}}},
        {"complete header stops at the language line",
         kUel + "@PJL JOB\r\n@PJL SET DUPLEX=OFF\r\n@PJL ENTER LANGUAGE=PDF\r\n%PDF-1.4\n@PJL SET "
                "X=1\n",
         1,
         {{"", "", kUel + "@PJL JOB"},
          {"DUPLEX", "OFF", "@PJL SET DUPLEX=OFF"},
          {"", "", "@PJL ENTER LANGUAGE=PDF"}}},
        {"header without language line",
         kUel + "@PJL\n@PJL SET A=1\n",
         5,
         {{"", "", kUel + "@PJL"},
          {"A", "1", "@PJL SET A=1"},
          {"", "", "@PJL ENTER LANGUAGE=PCL"}}},
        // The switch without "=" is still the switch: nothing after it is header.
        {"language line without equals sign",
         kUel + "@PJL\r\n@PJL SET A=1\r\n@PJL ENTER LANGUAGE POSTSCRIPT\r\n%!PS\r\n",
         2,
         {{"", "", kUel + "@PJL"},
          {"A", "1", "@PJL SET A=1"},
          {"", "", "@PJL ENTER LANGUAGE POSTSCRIPT"}}},
        {"empty first line ends the reading",
         "\n" + kUel + "@PJL\n",
         6,
         {{"", "", kUel + "@PJL"}, {"", "", "@PJL ENTER LANGUAGE=PCLXL"}}},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectLines(PjlHeader(c.text, PjlParseJobHeader, c.language), c.expected);
    }
}

// Rows with an empty expected key are lines that must not count as settings; their text still has
// to come back whole. The prefix and SET are matched with their case, and the key keeps its own.
TEST(PjlHeader, SplitsSetLines) {
    struct Case {
        char const* name;
        std::string line;
        std::string key;
        std::string value;
    };
    const Case kCases[] = {
        {"blanks and quotes", "@PJL SET JOBNAME = \"My Job\"", "JOBNAME", "My Job"},
        {"no blank after SET", "@PJL SETX=1", "X", "1"},
        {"tabs around", "\t@PJL\tSET\tKEY\t=\tv ", "KEY", "v"},
        {"second equals sign stays", "@PJL SET A=b=c", "A", "b=c"},
        {"leading quote only", "@PJL SET A=\"abc", "A", "abc"},
        {"trailing quote only", "@PJL SET A=abc\"", "A", "abc"},
        {"inner quotes stay", "@PJL SET A=\"a\"b\"", "A", "a\"b"},
        {"empty value", "@PJL SET A=", "A", ""},
        {"key with blank", "@PJL SET MY KEY=1", "", ""},
        {"key with tab", "@PJL SET MY\tKEY=1", "", ""},
        {"no key", "@PJL SET =1", "", ""},
        {"lower case SET", "@PJL set A=1", "", ""},
        {"lower case prefix", "@pjl SET A=1", "", ""},
        {"other command", "@PJL DEFAULT A=1", "", ""},
        {"no equals sign", "@PJL SET A", "", ""},
        {"comment", "@PJL COMMENT hello", "", ""},
        {"key case kept", "@PJL SET JobName=x", "JobName", "x"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The line end is added here and is missing from the expected text, which also checks that
        // CR LF is removed. Exactly one line must come back, since this mode adds no framing.
        ExpectLines(PjlHeader(c.line + "\r\n", PjlParseLines, 0), {{c.key, c.value, c.line}});
    }
}

// An empty line counts when a line feed ends it, but not as the remainder after the last one:
// "a\n\nb\n" gives three lines, "a\n\r" only one. A line with the UEL is never split, so "@PJL SET
// B=2" behind it yields no key, whereas the SET line before it is read as usual.
TEST(PjlHeader, LineEnds) {
    struct Case {
        char const* name;
        std::string text;
        std::vector<Line> expected;
    };
    const Case kCases[] = {
        {"empty", "", {}},
        {"CR LF lines",
         "@PJL SET A=1\r\n@PJL SET B=2\r\n",
         {{"A", "1", "@PJL SET A=1"}, {"B", "2", "@PJL SET B=2"}}},
        {"last line without line feed",
         "@PJL SET A=1\n@PJL SET B=2",
         {{"A", "1", "@PJL SET A=1"}, {"B", "2", "@PJL SET B=2"}}},
        {"a carriage return ends the content",
         "@PJL SET A=1\rjunk\n",
         {{"A", "1", "@PJL SET A=1"}}},
        {"empty line inside kept", "a\n\nb\n", {{"", "", "a"}, {"", "", ""}, {"", "", "b"}}},
        {"lone carriage return after the last line feed", "a\n\r", {{"", "", "a"}}},
        {"lines before the UEL are read",
         "@PJL SET A=1\n" + kUel + "@PJL SET B=2\n@PJL SET C=3\n",
         {{"A", "1", "@PJL SET A=1"}, {"", "", kUel + "@PJL SET B=2"}, {"C", "3", "@PJL SET C=3"}}},
        {"reading ends at the language line",
         "@PJL SET A=1\n@PJL ENTER LANGUAGE=PCL\n@PJL SET B=2\n",
         {{"A", "1", "@PJL SET A=1"}, {"", "", "@PJL ENTER LANGUAGE=PCL"}}},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectLines(PjlHeader(c.text, PjlParseLines, 1), c.expected);
    }
}

// The COMMENT line has an empty key, so looking up "" matches it and returns its empty value; the
// result is the same as for a key that is not found.
TEST(GetPjlSetValue, FirstExactKeyWins) {
    const PjlPairs lines =
        PjlHeader("@PJL COMMENT\n@PJL SET JOBNAME=a\n@PJL SET JOBNAME=b\n", PjlParseLines, 0);
    EXPECT_EQ(GetPjlSetValue(lines, "JOBNAME"), "a");
    EXPECT_EQ(GetPjlSetValue(lines, "jobname"), "");
    EXPECT_EQ(GetPjlSetValue(lines, "USERNAME"), "");
    EXPECT_EQ(GetPjlSetValue(lines, ""), "");
    EXPECT_EQ(GetPjlSetValue({}, "JOBNAME"), "");
}

}  // namespace
