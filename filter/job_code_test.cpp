/*
 * Compares the PostScript fragments with their expected text, byte for byte where they are fixed.
 * The default record shows the page setup without per-page settings; a record with an encoded tray
 * list shows how the paper of a page is chosen. Another test covers the repair of a record that
 * does not verify.
 */
#include "filter/job_code.h"

#include <gtest/gtest.h>

#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "core/model/tray_lists.h"

namespace {

// A static initializer, so that the locale is set before main runs the first test. The comma gives
// the variable a value to hold.
[[maybe_unused]] bool const s_bFilterLocale = (PdUseFilterLocale(), true);

// Spelled out here and not taken from the code under test, so that a change of the text there
// makes these tests fail.
constexpr char kPrologue[] =
    "\r\nuserdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } if\r\n";
constexpr char kTabCall[] =
    "\r\nuserdict /TavroTABdict known { userdict /TavroTABdict get /Tavro_TP1 known { userdict "
    "/TavroTABdict get /Tavro_TP1 get exec } if } if\r\n";

TEST(JobCodeTest, FixedFragments) {
    // A fragment has its own prologue, but just one: MakeEndSetupCode below makes two entries
    // after a single prologue.
    EXPECT_EQ(MakePageTrailerCode(),
              std::string("\r\n") + kPrologue +
                  "TVQRFeatures /Tavro_NupP3 known { TVQRFeatures /Tavro_NupP3 get exec } "
                  "if\r\n%%TAVROPAGETRAILER%%\r\n");
    EXPECT_EQ(MakeTrailerCode(), std::string(kTabCall) + kPrologue +
                                     "TVQRFeatures /Tavro_P6 known { TVQRFeatures /Tavro_P6 get "
                                     "exec } if\r\n");
    EXPECT_EQ(MakeEndSetupCode(PdGetCoreDefaults(), false),
              std::string(kPrologue) +
                  "TVQRFeatures /Tavro_V11 <2525544156524F50414745545241494C45522525> put\r\n"
                  "TVQRFeatures /Tavro_NupP0 known { TVQRFeatures /Tavro_NupP0 get exec } if\r\n");
}

TEST(JobCodeTest, PageSetupOfARecordWithoutPerPageSettings) {
    std::string const expected =
        std::string(kTabCall) + kPrologue +
        "TVQRFeatures /Tavro_P4 known { TVQRFeatures /Tavro_P4 get exec } if\r\n"
        "TVQRFeatures /HiResPageSize [210000 297000] put\r\n"
        "TVQRFeatures /HiResPageSizePpdPt undef\r\n"
        "TVQRFeatures /TVQRTolerance 0 put\r\n"
        "TVQRFeatures /PageOrient (Port) put\r\n"
        "TVQRFeatures /TVQRPdNup /None put\r\n"
        "TVQRFeatures /Tavro_NupP5 known { TVQRFeatures /Tavro_NupP5 get exec } if\r\n"
        "TVQRFeatures /Tavro_P8_MAC known { TVQRFeatures /Tavro_P8_MAC get exec } if\r\n"
        "\r\nuserdict /TVQRPluginEndPageSetupCallBack undef\r\n";
    // The list is empty, so no page gets a Tavro_P8 call, and the pages at and beyond both ends of
    // the valid range give the same text.
    for (unsigned int page : {0u, 1u, 65535u, 65536u})
        EXPECT_EQ(MakePageSetupCode(PdGetCoreDefaults(), page, false), expected) << page;
}

TEST(JobCodeTest, CheckCoreDataRepairsOrReplaces) {
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_TRUE(CheckCoreData(record));
    // Flipping one bit makes the version differ from whatever it was.
    record.SetCoreDataVersion(record.CoreDataVersion() ^ 1);
    record.Member<DtNumCopies>().SetVal(9);
    EXPECT_FALSE(CheckCoreData(record));
    EXPECT_EQ(record.CoreDataVersion(), PdGetCoreDefaults().CoreDataVersion());
    // The copies set to 9 are gone too: a record of another version is replaced by the defaults,
    // not just given the right version.
    EXPECT_EQ(record.Member<DtNumCopies>().Val(), PdGetCoreDefaults().Member<DtNumCopies>().Val());
}

}  // namespace

namespace {

TEST(JobCodeTest, PagePaperFromPerPageSettingsThenTargetPaperSize) {
    PdCoreData record = PdGetCoreDefaults();
    PdRangeOf<PdTrayData> custom;
    custom.m_value.m_nTray = PdPPSInputSlot_e::kTray1;
    custom.m_value.m_nPageSize = kNoPageSize;
    custom.m_value.m_nWidth = 210000;
    custom.m_value.m_nHeight = 297000;
    // Covers pages 2 and 3, so page 1 below must fall back to the target paper size.
    custom.m_ranges.push_back({2, 3});
    PdTrayRanges_t const list = {custom};
    auto& trays = record.Member<DtPageSpecificTrays>();
    // Writes the list into the record's own bytes; the cast is needed because Val() gives them as
    // const. Without this list the cases would run on a default record, so a failure ends the
    // test.
    ASSERT_TRUE(
        PdEncodeFromList(list, const_cast<unsigned char*>(trays.Val()), sizeof(trays), nullptr));
    // The start common to all Tavro_P8 calls, so that its absence is proved whatever the paper.
    std::string const p8 = "TVQRFeatures /Tavro_P8 known { ";
    struct Case {
        unsigned int page;
        char const* call;
    } const kCases[] = {
        {2, "TVQRFeatures /Tavro_P8 known { [2100 2970] TVQRFeatures /Tavro_P8 get exec } if\r\n"},
        {1, "TVQRFeatures /Tavro_P8 known { /None TVQRFeatures /Tavro_P8 get exec } if\r\n"},
        {0, nullptr},
        {65536, nullptr},
    };
    // Page 2 takes the custom size, 210000 by 297000 micrometres, as [2100 2970]. Pages 0 and
    // 65536 lie outside the valid range and get no call.
    for (auto const& c : kCases) {
        std::string const code = MakePageSetupCode(record, c.page, false);
        if (c.call == nullptr)
            EXPECT_EQ(code.find(p8), std::string::npos) << c.page;
        else
            EXPECT_NE(code.find(c.call), std::string::npos) << c.page << "\n" << code;
        // A record with its own trays must not remove the callback, unlike the default record
        // above.
        EXPECT_EQ(code.find("TVQRPluginEndPageSetupCallBack"), std::string::npos) << c.page;
    }
}

}  // namespace
