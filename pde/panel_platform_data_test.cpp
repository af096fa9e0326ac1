/*
 * Checks how the panel turns the host's page format, tray, orientation and copies into a platform
 * record. The fixture puts a page format into the host, has the panel fill a fresh record and
 * hands it back for comparison field by field. Tray, orientation and copies are also read through
 * their own getters, and the last test looks at the whole record as raw bytes. Expected dimensions
 * are in tenths of a micrometre.
 */
#include <cstring>
#include <limits>

#include "core/features/feature_definitions.h"
#include "pde/pde_test_support.h"

namespace {

class PanelPlatformData : public PdePanelTest {
protected:
    // The format goes into the host first because the panel reads it from there while filling the
    // record.
    PdPlatformData Fill(PdePageFormat const& format) {
        host->SetPageFormat(format);
        PdPlatformData data;
        panel->getPlatformData(data);
        return data;
    }

    static std::string Name(PdPlatformData const& data) { return data.m_PageSizeName.Val(); }
};

// Finds A4 by its PPD code, so the expectations do not depend on its place in the table; 99 stands
// for a table without it.
unsigned A4Index() {
    for (unsigned i = 0; i < gc_dfPageSize.optionCount; ++i)
        if (char const* code = gc_dfPageSize.options[i].entries.ppd;
            code && std::strcmp(code, "A4") == 0)
            return i;
    return 99;
}

TEST_F(PanelPlatformData, ACustomPaperKeepsItsNameAndPoints) {
    // The fields are name, identifier, PPD name, width, height, custom and orientation. 700 points
    // are 246944.4 micrometres, rounded to 246944, hence a height of 2469440.
    PdPlatformData const data = Fill({"My paper", "", "", 500, 700, true, PdePortrait});
    EXPECT_EQ(data.m_PageSize.Enum(), PdValueOfNumber<DtPageSize>(26));
    EXPECT_EQ(Name(data), "My paper");
    EXPECT_EQ(data.m_CustomPageSizeWidth.Val(), 1763890u);
    EXPECT_EQ(data.m_CustomPageSizeHeight.Val(), 2469440u);
}

TEST_F(PanelPlatformData, ADefaultPaperOfAPpdSizeTakesThePageSizeAndItsNominalSize) {
    PdPlatformData const data = Fill({"A4 paper", "iso-a4", "", 595, 842, false, PdePortrait});
    EXPECT_EQ(data.m_PageSize.Enum(), PdValueOfNumber<DtPageSize>(A4Index()));
    EXPECT_EQ(Name(data), "A4");
    EXPECT_EQ(data.m_CustomPageSizeWidth.Val(), 2100000u);
    EXPECT_EQ(data.m_CustomPageSizeHeight.Val(), 2970000u);
}

TEST_F(PanelPlatformData, PapersThatNameNoPageSizeAreCustomSizesFromTheirPoints) {
    // Each case leaves the search by another way: a default paper whose points match no PPD size
    // exactly, a paper with no PPD name, and a PPD name that no option has.
    PdePageFormat const cases[] = {
        {"Near A4", "iso-a4", "", 595.0001, 842, false, PdePortrait},
        {"No PPD name", "", "", 595, 842, false, PdePortrait},
        {"Unknown PPD name", "", "NoSuchSize", 595, 842, false, PdePortrait},
    };
    for (PdePageFormat const& format : cases) {
        PdPlatformData const data = Fill(format);
        EXPECT_EQ(data.m_PageSize.Enum(), PdValueOfNumber<DtPageSize>(26)) << format.paperName;
        // The host's name is used for custom papers only, so here the name stays empty.
        EXPECT_EQ(Name(data), "") << format.paperName;
        // 842 points give 297039 micrometres; the nominal A4 height would be 2970000.
        EXPECT_EQ(data.m_CustomPageSizeHeight.Val(), 2970390u) << format.paperName;
    }
}

TEST_F(PanelPlatformData, APpdPaperNameFindsItsPageSize) {
    // With no identifier the paper is not a default one, so its PPD name decides.
    PdPlatformData const data = Fill({"A4", "", "A4", 595, 842, false, PdePortrait});
    EXPECT_EQ(data.m_PageSize.Enum(), PdValueOfNumber<DtPageSize>(A4Index()));
}

TEST_F(PanelPlatformData, SizesThatAreNotPositiveOrDoNotFitGiveZero) {
    // The last value is one point past the limit: its micrometres still fit an unsigned, and only
    // the scaled result is too large.
    double const cases[] = {0, -595, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 1e300,
                            // 2^32 tenths of a micrometre, in points, does not fit.
                            4294967296.0 / 10 / 25400 * 72 + 1};
    for (double points : cases) {
        PdPlatformData const data = Fill({"x", "", "", points, points, true, PdePortrait});
        EXPECT_EQ(data.m_CustomPageSizeWidth.Val(), 0u) << points;
        EXPECT_EQ(data.m_CustomPageSizeHeight.Val(), 0u) << points;
    }
}

TEST_F(PanelPlatformData, LongNamesAreCutOnACharacterBoundary) {
    // The field holds 127 bytes and a terminator. The first two-byte character would need bytes
    // 127 and 128, so it is dropped whole instead of being cut in half.
    std::string name(126, 'a');
    name += "\u00e9\u00e9";  // two bytes each: the first ends at byte 128
    PdPlatformData const data = Fill({name, "", "", 500, 700, true, PdePortrait});
    EXPECT_EQ(Name(data), std::string(126, 'a'));
}

TEST_F(PanelPlatformData, InputSlotFromThePrintSettings) {
    struct Case {
        std::optional<PdePrintSettingValue> value;
        int slot;
    };
    // A value that is not a text counts as automatic even if its text names a tray. "Auto" and
    // "tray3" are texts that equal no PPD code, so they give 7, not 0.
    Case const cases[] = {
        {std::nullopt, 0},
        {PdePrintSettingValue{false, "Tray3"}, 0},
        {PdePrintSettingValue{true, "Tray3"}, 3},
        {PdePrintSettingValue{true, "MBT"}, 6},
        {PdePrintSettingValue{true, "Auto"}, 7},
        {PdePrintSettingValue{true, "tray3"}, 7},
    };
    for (Case const& c : cases) {
        settings().SetValue("InputSlot", c.value);
        EXPECT_EQ(panel->getInputSlot(), c.slot) << (c.value ? c.value->text : "none");
    }
}

TEST_F(PanelPlatformData, OrientationAndCopies) {
    struct Case {
        std::optional<int> orientation;
        int expected;
    };
    Case const cases[] = {{std::nullopt, 0},
                          {PdePortrait, 0},
                          {PdeLandscape, 1},
                          {PdeReversePortrait, 0},
                          {PdeReverseLandscape, 1}};
    for (Case const& c : cases) {
        // Works on a copy of the host's format so that only the orientation differs between cases.
        PdePageFormat format = host->pageFormat();
        format.orientation = c.orientation;
        host->SetPageFormat(format);
        EXPECT_EQ(panel->getOrientation(), c.expected);
    }
    EXPECT_EQ(panel->getCopies(), 1);
    host->SetCopies(12);
    EXPECT_EQ(panel->getCopies(), 12);
    // 70000 is above 65535; wrapped to 16 bits it would read 4464.
    host->SetCopies(70000);
    EXPECT_EQ(panel->getCopies(), 1);
}

TEST_F(PanelPlatformData, TheRecordsBytesAreBigEndian) {
    host->SetPageFormat({"My paper", "", "", 500, 700, true, PdeLandscape});
    settings().SetText("InputSlot", "MBT");
    auto const bytes = panel->getPlatformData();
    EXPECT_EQ(std::string(reinterpret_cast<char const*>(bytes.data())), "My paper");
    // The name fills bytes 0 to 127, so the page size is at 128, the height at 129 to 132 and the
    // width at 133 to 136.
    EXPECT_EQ(bytes[128], 26);
    // Height 2,469,440 then width 1,763,890.
    unsigned char const size[] = {0x00, 0x25, 0xAE, 0x40, 0x00, 0x1A, 0xEA, 0x32};
    EXPECT_EQ(std::memcmp(bytes.data() + 129, size, sizeof size), 0);
    EXPECT_EQ(bytes[137], 1);
    EXPECT_EQ(bytes[138], 6);
    // The copies take two bytes, the high one first.
    EXPECT_EQ(bytes[139], 0);
    EXPECT_EQ(bytes[140], 1);
}

}  // namespace
