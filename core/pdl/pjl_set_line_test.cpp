#include "core/pdl/pjl_set_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(PjlSetLine, FormatsKeyValueAndQuotesByMode) {
    struct Case {
        char const* name;
        std::string key;
        std::string value;
        int quoting;
        std::string expected;
    };
    const Case kCases[] = {
        {"empty key writes nothing", "", "A4", 1, ""},
        {"word bare", "PAPER", "A4", 0, "@PJL SET PAPER=A4\r\n"},
        {"number bare", "N", "300", 0, "@PJL SET N=300\r\n"},
        {"negative number bare", "N", "-12", 0, "@PJL SET N=-12\r\n"},
        {"negative with leading zeros bare", "N", "-007", 0, "@PJL SET N=-007\r\n"},
        {"lone minus bare", "N", "-", 0, "@PJL SET N=-\r\n"},
        {"decimal point quoted", "N", "5.0", 0, "@PJL SET N=\"5.0\"\r\n"},
        {"comma quoted", "N", "1,5", 0, "@PJL SET N=\"1,5\"\r\n"},
        {"plus sign quoted", "N", "+5", 0, "@PJL SET N=\"+5\"\r\n"},
        {"underscore quoted", "N", "a_b", 0, "@PJL SET N=\"a_b\"\r\n"},
        {"blank quoted", "N", "a b", 0, "@PJL SET N=\"a b\"\r\n"},
        {"minus then letter quoted", "N", "-1a", 0, "@PJL SET N=\"-1a\"\r\n"},
        {"UTF-8 quoted", "N", "Gr\xc3\xbc\xc3\x9f", 0, "@PJL SET N=\"Gr\xc3\xbc\xc3\x9f\"\r\n"},
        {"empty value automatic", "N", "", 0, "@PJL SET N=\r\n"},
        {"empty value always quoted", "N", "", 1, "@PJL SET N=\"\"\r\n"},
        {"word always quoted", "N", "OFF", 1, "@PJL SET N=\"OFF\"\r\n"},
        {"never quoted keeps blanks bare", "N", "a b c", 2, "@PJL SET N=a b c\r\n"},
        {"unknown mode acts as automatic", "N", "a b", 7, "@PJL SET N=\"a b\"\r\n"},
        {"unknown mode leaves word bare", "N", "ON", -1, "@PJL SET N=ON\r\n"},
        {"quote dropped", "JOBNAME", "a\"b", 1, "@PJL SET JOBNAME=\"ab\"\r\n"},
        {"line ends dropped", "N", "a\r\nb", 0, "@PJL SET N=ab\r\n"},
        {"nothing left", "N", "\"\r\n", 0, "@PJL SET N=\r\n"},
        {"backslash kept", "N", "a\\b", 1, "@PJL SET N=\"a\\b\"\r\n"},
        // A title must not close the PJL stream: escape, tab, NUL and DEL never reach it.
        {"universal exit sequence disarmed", "JOBNAME", "x\x1b%-12345X@PJL", 1,
         "@PJL SET JOBNAME=\"x%-12345X@PJL\"\r\n"},
        {"control characters dropped", "N",
         "a\tb\x7f"
         "c\x01"s +
             '\0' + "d",
         2, "@PJL SET N=abcd\r\n"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PjlSetLine(c.key, c.value, c.quoting), c.expected);
    }
}

TEST(PjlSetLine, PointerFormQuotesAutomatically) {
    EXPECT_EQ(PjlSetLine("DUPLEX", "ON"), "@PJL SET DUPLEX=ON\r\n");
    EXPECT_EQ(PjlSetLine("NAME", "a b"), "@PJL SET NAME=\"a b\"\r\n");
    EXPECT_EQ(PjlSetLine("DUPLEX", nullptr), "");
    EXPECT_EQ(PjlSetLine("", "ON"), "");
}

}  // namespace
