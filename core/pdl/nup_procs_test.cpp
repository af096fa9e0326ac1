/*
 * Compares the N-up statements with literal PostScript, character for character. RecordWith builds
 * a record from a few raw numbers and NupText builds the expected text, so a case lists just what
 * differs. The prelude flag starts out true in these tests, which keeps the prelude out of the
 * compared text.
 */
#include "core/pdl/nup_procs.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/defaults.h"

namespace {

// Raw numbers instead of enumerators, so that a case can hold values outside the enumerations,
// such as page size 200 or N-up 255.
struct NupSetup {
    unsigned char pageSize;
    unsigned int width;  // 10000 units per millimetre
    unsigned int height;
    unsigned char orientation;
    unsigned char nup;
};

// Starts from the defaults and replaces the five members the cases vary.
PdCoreData RecordWith(NupSetup const& s) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(s.pageSize);
    record.Member<DtCustomPageSizeWidth>().SetVal(s.width);
    record.Member<DtCustomPageSizeHeight>().SetVal(s.height);
    record.Member<DtOrientation>().SetVal(s.orientation);
    record.Member<DtNUpCount>().SetVal(s.nup);
    return record;
}

// Empty points stand for a page size that isn't custom, where an undef is expected in place of a
// put. The tolerance and the procedure call are the same in every case.
std::string NupText(std::string const& size, std::string const& points, char const* orient,
                    char const* nup) {
    std::string text = "TVQRFeatures /HiResPageSize " + size + " put\r\n";
    text += points.empty() ? "TVQRFeatures /HiResPageSizePpdPt undef\r\n"
                           : "TVQRFeatures /HiResPageSizePpdPt " + points + " put\r\n";
    text += "TVQRFeatures /TVQRTolerance 0 put\r\n";
    text += std::string("TVQRFeatures /PageOrient ") + orient + " put\r\n";
    text += std::string("TVQRFeatures /TVQRPdNup ") + nup + " put\r\n";
    text += "TVQRFeatures /Tavro_NupP5 known { TVQRFeatures /Tavro_NupP5 get exec } if\r\n";
    return text;
}

}  // namespace

TEST(WritePostScriptNupProcs, WritesTheSixStatementsExactly) {
    struct Case {
        char const* name;
        NupSetup setup;
        std::string expected;
    };
    // Page size 26 selects the custom width and height; with other sizes these are ignored, as the
    // 5 by 5 of the unknown size shows. In the rounding case 254005 becomes 25401 micrometres and
    // 254004 becomes 25400, and the points follow the rounded figure: 72.0028 and exactly 72.
    Case const kCases[] = {
        {"A4 portrait", {1, 0, 0, 0, 0}, NupText("[210000 297000]", "", "(Port)", "/None")},
        {"custom A4 landscape 4-up reverse",
         {26, 2100000, 2970000, 1, 4},
         NupText("[210000 297000]", "[595.2755905511811534 841.8897637795275841]", "(Land)",
                 "/4r")},
        {"custom inch square",
         {26, 254000, 254000, 0, 1},
         NupText("[25400 25400]", "[72.0000000000000000 72.0000000000000000]", "(Port)", "/2f")},
        {"custom rounds half a micrometre up",
         {26, 254005, 254004, 0, 12},
         NupText("[25401 25400]", "[72.0028346456692958 72.0000000000000000]", "(Port)", "/16r")},
        {"custom zero",
         {26, 0, 0, 0, 11},
         NupText("[0 0]", "[0.0000000000000000 0.0000000000000000]", "(Port)", "/16f")},
        {"unknown page size", {200, 5, 5, 2, 13}, NupText("[0 0]", "", "(Port)", "/None")},
        {"n-up far out", {1, 0, 0, 1, 255}, NupText("[210000 297000]", "", "(Land)", "/None")},
    };
    for (auto const& c : kCases) {
        bool flag = true;
        EXPECT_EQ(WritePostScriptNupProcs(flag, RecordWith(c.setup)), c.expected) << c.name;
        // The flag must not be reset by the call, or a later block would write the prelude again.
        EXPECT_TRUE(flag);
    }
}

// With the prelude already written, the text depends on the record alone, so a second call must
// repeat it. N-up value 9 selects /9f.
TEST(WritePostScriptNupProcs, SameFlagSameTextTwice) {
    PdCoreData const record = RecordWith({1, 0, 0, 0, 9});
    bool flag = true;
    std::string const first = WritePostScriptNupProcs(flag, record);
    EXPECT_EQ(WritePostScriptNupProcs(flag, record), first);
    EXPECT_NE(first.find("/TVQRPdNup /9f put"), std::string::npos);
}
