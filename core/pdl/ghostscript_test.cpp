// Runs the PostScript the generators write through Ghostscript: the text must be valid, the
// driver's dictionary must hold what was put, and a failing feature code must be contained.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/ghostscript_test_util.h"
#include "core/pdl/nup_procs.h"
#include "core/pdl/postscript_statements.h"
#include "core/pdl/ppd_code.h"
#include "core/pdl/ppd_feature_code.h"
#include "core/pdl/ppd_option_codes.h"

// Runs the block twice in one program. The first run finds no N-up procedure and only stores
// values; the program then defines the procedure, so the second run must call it.
TEST(GhostscriptRuns, NupBlockFillsTheDictionaryAndCallsTheProcedure) {
    // A missing gs fails the test instead of skipping it, so a machine without Ghostscript can't
    // pass unnoticed.
    ASSERT_TRUE(HaveGhostscript()) << "gs is not installed (scripts/install-deps)";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(26);
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    record.Member<DtCustomPageSizeHeight>().SetVal(2970000);
    record.Member<DtOrientation>().SetVal(1);
    record.Member<DtNUpCount>().SetVal(4);

    bool flag = false;
    // The 7 stored first must be replaced by the block's own 0. The flag is passed on from call to
    // call, as one job would do.
    std::string program = WritePostScriptPutOrUndef(flag, "TVQRTolerance", "7");
    program += WritePostScriptNupProcs(flag, record);
    program +=
        "TVQRFeatures /HiResPageSize get { = } forall\n"
        "TVQRFeatures /HiResPageSizePpdPt get { 10000 mul round cvi = } forall\n"
        "TVQRFeatures /TVQRTolerance get =\n"
        "TVQRFeatures /PageOrient get =\n"
        "TVQRFeatures /TVQRPdNup get ==\n"
        "TVQRFeatures /Tavro_NupP5 known =\n"
        "TVQRFeatures /Tavro_NupP5 { (called) = } put\n";
    program += WritePostScriptNupProcs(flag, record);
    program += "count =\n";
    auto const result = RunGhostscript(program);
    EXPECT_EQ(result.status, 0) << result.output;
    // 2100000 units of 1/10000 mm are 210000 micrometres, or 595.27559 points, which the program
    // scales by 10000 and rounds to 5952756. The last 0 is the operand count: the statements leave
    // nothing on the stack.
    EXPECT_EQ(result.output, "210000\n297000\n5952756\n8418898\n0\nLand\n/4r\nfalse\ncalled\n0\n");
}

// Page size 1 is a standard size, so the block has no point sizes to store and must remove the
// pair left in the dictionary, while the unrelated key /Mine survives the prelude.
TEST(GhostscriptRuns, PreludeKeepsAnExistingDictionaryAndUndefRemovesKeys) {
    ASSERT_TRUE(HaveGhostscript()) << "gs is not installed (scripts/install-deps)";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(1);
    bool flag = false;
    std::string program =
        "userdict /TVQRFeatures 5 dict put TVQRFeatures /Mine (kept) put\n"
        "TVQRFeatures /HiResPageSizePpdPt [1 2] put\n";
    program += WritePostScriptNupProcs(flag, record);
    program +=
        "TVQRFeatures /Mine get =\n"
        "TVQRFeatures /HiResPageSizePpdPt known =\n"
        "TVQRFeatures /PageOrient get =\n";
    auto const result = RunGhostscript(program);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "kept\nfalse\nPort\n");
}

// Two of the three codes fail after pushing operands: one calls an unknown operator, the other
// divides by zero. The third must still run, and the two values pushed before the block must be
// the ones left.
TEST(GhostscriptRuns, FailingFeatureCodeLeavesTheStackClean) {
    ASSERT_TRUE(HaveGhostscript()) << "gs is not installed (scripts/install-deps)";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(1);
    record.Member<DtStaple>().SetVal(4);
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    PpdOptionCodeTable table;
    for (auto const& [keyword, option] : pairs) {
        if (keyword == "VUDuplex") table[keyword][option] = "1 2 3 thisoperatordoesnotexist";
        if (keyword == "VUStaple") table[keyword][option] = "4 5 (staple) = 1 0 div";
        if (keyword == "VUBinding") table[keyword][option] = "userdict /ran true put";
    }
    // Proves that the record produced all three keywords; otherwise a planted failure could be
    // absent and the test would show nothing.
    ASSERT_EQ(table.size(), 3u);
    std::string program = "(before) 42\n";
    program += WritePpdFeatureCode(record, table);
    // count must print 2 for the string and 42; pop drops the 42, and the next = prints the
    // string.
    program += "count = pop = userdict /ran get =\n";
    auto const result = RunGhostscript(program);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "staple\n2\nbefore\ntrue\n");
}

TEST(GhostscriptRuns, PrinterPpdCoversTheRecordsChoicesAndItsCodesRun) {
    ASSERT_TRUE(HaveGhostscript()) << "gs is not installed (scripts/install-deps)";
    // Without the variable the PPD is looked up relative to the working directory.
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    auto const ppd = std::filesystem::path(source != nullptr ? source : ".") / "ppd/LYN4080_.ppd";
    ASSERT_TRUE(std::filesystem::exists(ppd)) << "no printer PPD at " << ppd;
    PpdOptionCodeTable table;
    ReadPpdOptionCodes(ppd, table);

    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(1);
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    std::string duplex;
    for (auto const& [keyword, option] : pairs) {
        // Has to stop the test here, since table.at below throws for a keyword the PPD lacks.
        ASSERT_EQ(table.count(keyword), 1u) << keyword;
        EXPECT_EQ(table.at(keyword).count(option), 1u) << keyword << " " << option;
        if (keyword == "VUDuplex") duplex = option;
    }

    std::string program = WritePpdFeatureCode(record, table);
    ASSERT_FALSE(program.empty());
    // The PPD's own code must have stored the chosen duplex option under its keyword, with no
    // operand left over.
    program += "TVQRFeatures /VUDuplex get = count =\n";
    auto const result = RunGhostscript(program);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, duplex + "\n0\n");
}
