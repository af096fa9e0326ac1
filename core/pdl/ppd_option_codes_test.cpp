/*
 * Checks the PPD reader on a sample file and on small texts written to a temporary folder. Each
 * case compares the whole table, so an unwanted group or option fails it just as a missing one
 * does.
 */
#include "core/pdl/ppd_option_codes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "util/testing/temp_dir.h"

namespace {

// Falls back to the working directory when the variable is not set, so the sample is then looked
// up relative to it.
std::filesystem::path SourceDir() {
    char const* dir = std::getenv("CORVALITH_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

// The folder object must live until the file has been read; the table owns its strings and can
// outlast it.
PpdOptionCodeTable ReadText(std::string const& name, std::string const& text) {
    TvTestTempDir const folder("ppd-option-codes");
    PpdOptionCodeTable codes;
    ReadPpdOptionCodes(folder.Write(name, text), codes);
    return codes;
}

}  // namespace

TEST(ReadPpdOptionCodes, ReadsGroupsOptionsAndQuotedCodes) {
    PpdOptionCodeTable codes;
    ReadPpdOptionCodes(SourceDir() / "core/pdl/testdata/small.ppd", codes);
    // The code that begins with CR LF comes from a quote opened at the very end of its option
    // line. Groups without options are expected with empty maps, since the reader records a group
    // as soon as it opens.
    PpdOptionCodeTable const expected = {
        {"VUDuplex",
         {{"None", "<</Duplex false>>setpagedevice"},
          {"DuplexNoTumble", "\r\n<</Duplex true\r\n/Tumble false>>setpagedevice"}}},
        {"VUStaple", {{"None", ""}, {"2Staple", ""}, {"1Staple(Left)", "1 pop"}}},
        {"Empty", {}},
        {"Resolution", {{"600dpi", "<</HWResolution[600 600]>>setpagedevice"}}},
        {"VUNup", {}},
    };
    EXPECT_EQ(codes, expected);
}

TEST(ReadPpdOptionCodes, LineShapesThatOpenCloseOrCarryNothing) {
    struct Case {
        char const* name;
        std::string text;
        PpdOptionCodeTable expected;
    };
    // Texts with a NUL byte need an explicit length, or the string would end at the NUL. In that
    // row, the colon behind the NUL would be a second one and stop the line from being an option,
    // so the code "x" proves the cut.
    Case const kCases[] = {
        {"keyword taken literally, not as a pattern",
         "*OpenUI *VU.Dot+: PickOne\n*VUxDot+ B: \"no\"\n*VU.Dot+ A: \"yes\"\n"
         "*CloseUI: *VU.Dot+\n",
         {{"VU.Dot+", {{"A", "yes"}}}}},
        {"a colon in the code leaves only the text behind the last colon",
         "*OpenUI *K: PickOne\n*K A/Alpha: \"(a:b)\"\n*K B: \"ok\"\n*CloseUI: *K\n",
         {{"K", {{"A", ""}, {"B", "ok"}}}}},
        {"a second colon after the group keyword opens nothing",
         "*OpenUI *K: Pick:One\n*K A: \"x\"\n*CloseUI: *K\n",
         {}},
        {"translation may hold colons", "*OpenUI *K/A: b: PickOne\n*CloseUI: *K\n", {{"K", {}}}},
        {"option needs a translation of one character at least",
         "*OpenUI *K: PickOne\n*K A/: \"x\"\n*K B/b: \"y\"\n*CloseUI: *K\n",
         {{"K", {{"B", "y"}}}}},
        {"blanks before the quote only",
         "*OpenUI *K: PickOne\n*K A: x\"y\"\n*CloseUI: *K\n",
         {{"K", {{"A", ""}}}}},
        {"unterminated quote",
         "*OpenUI *K: PickOne\n*K A: \"open\n*CloseUI: *K\n",
         {{"K", {{"A", ""}}}}},
        {"text after a NUL byte is not seen",
         std::string("*OpenUI *K: PickOne\n*K A: \"x\"\0:\n*CloseUI: *K\n", 44),
         {{"K", {{"A", "x"}}}}},
        {"no blank after OpenUI", "*OpenUI*K: PickOne\n*K A: \"x\"\n*CloseUI: *K\n", {}},
        {"nested OpenUI is just a line",
         "*OpenUI *K: PickOne\n*K A: \"x\"\n*OpenUI *L: PickOne\n*CloseUI: *K\n",
         {{"K", {{"A", "x"}}}}},
        {"binary bytes", std::string("\x01\xff*OpenUI \xfe\n\x80\x81\n", 14), {}},
    };
    for (auto const& c : kCases) {
        EXPECT_EQ(ReadText("case.ppd", c.text), c.expected) << c.name;
    }
}

TEST(ReadPpdOptionCodes, MissingFileAddsNothingAndKeepsWhatIsThere) {
    // The entry already there shows that a failed opening leaves the table alone and does not
    // clear it.
    PpdOptionCodeTable codes = {{"Kept", {{"A", "1"}}}};
    ReadPpdOptionCodes("/nonexistent/dir/none.ppd", codes);
    EXPECT_EQ(codes, (PpdOptionCodeTable{{"Kept", {{"A", "1"}}}}));
}

TEST(ReadPpdOptionCodes, HugeLinesAreReadWhole) {
    std::string const big(3 * 1024 * 1024, 'x');
    // The second run of x stands after the closing quote. It is added to the value as a
    // continuation line but must not reach the code, which ends at that quote.
    auto const codes = ReadText(
        "huge.ppd", "*OpenUI *K: PickOne\n*K A: \"" + big + "\"\n" + big + "\n*CloseUI: *K\n");
    // Checked first because at() throws on a missing key.
    ASSERT_EQ(codes.count("K"), 1u);
    EXPECT_EQ(codes.at("K").at("A"), big);
}
