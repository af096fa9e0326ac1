// Size texts with the real application, localisation table and built-in size list.

#include "app/size_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/field_text.h"
#include "app/testing/app_fixture.h"
#include "core/features/feature_definitions.h"

namespace {

std::string SizeTextsUtf8(wxString const& text) { return text.utf8_string(); }

PdPageSizeData Entry(PdPageSize_e pageSize, unsigned int width, unsigned int height, int type,
                     char const* name) {
    PdPageSizeData entry;
    entry.pageSize = pageSize;
    entry.width = width;
    entry.height = height;
    entry.type = PdEnumOfNumber<PdPageSizeType_e>(type);
    std::strncpy(entry.name, name, sizeof entry.name);
    return entry;
}

TEST(UnitFactor, WritesALengthInEachUnit) {
    struct Case {
        unsigned int value;
        unsigned int factor;
        int unit;
        unsigned long minDecimals;
        unsigned long maxDecimals;
        char const* expected;
    };
    constexpr unsigned long kDefault = kUnitDefaultDecimals;
    Case const kCases[] = {
        {297000, 1000, kDisplayUnitMillimetre, kDefault, kDefault, "297.0"},
        {297000, 1000, kDisplayUnitCentimetre, kDefault, kDefault, "29.7"},
        {297000, 1000, kDisplayUnitInch, kDefault, kDefault, "11.69"},
        {297000, 1000, kDisplayUnitPoint, kDefault, kDefault, "842"},
        {297000, 1000, 5, kDefault, kDefault, "29.7"},
        {2100000, 10000, kDisplayUnitMillimetre, kDefault, kDefault, "210.0"},
        {1050000, 5000, kDisplayUnitMillimetre, kDefault, kDefault, "210.0"},
        {0, 1000, kDisplayUnitMillimetre, kDefault, kDefault, "0.0"},
        {0, 0, kDisplayUnitInch, kDefault, kDefault, "0.00"},
        // The largest lengths do not wrap on their way through 1/5000 mm.
        {4294967295u, 1000, kDisplayUnitMillimetre, kDefault, kDefault, "4294967.3"},
        {4294967295u, 10000, kDisplayUnitMillimetre, kDefault, kDefault, "429496.7"},
        {210250, 1000, kDisplayUnitMillimetre, 0, 3, "210.25"},
        {210000, 1000, kDisplayUnitMillimetre, 0, 3, "210"},
        {210000, 1000, kDisplayUnitMillimetre, 2, kDefault, "210.00"},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(
            SizeTextsUtf8(UnitFactor(c.value, c.factor, c.unit, c.minDecimals, c.maxDecimals)),
            c.expected)
            << c.value << " at " << c.factor << " in unit " << c.unit;
}

TEST(UnitFactor, SizePairJoinsItsParts) {
    EXPECT_EQ(
        SizeTextsUtf8(FormatSizePair(210000, 297000, 1000, kDisplayUnitMillimetre, "(", "x", ")")),
        "(210.0x297.0)");
    EXPECT_EQ(
        SizeTextsUtf8(FormatSizePair(210000, 297000, 1000, kDisplayUnitInch, "", " x ", " inch")),
        "8.27 x 11.69 inch");
}

TEST(FieldText, DecodesWithinTheFieldAndReplacesBadBytes) {
    struct Case {
        std::string bytes;
        std::size_t size;
        char const* expected;
    };
    Case const kCases[] = {
        {"A4", 128, "A4"},
        {"Tab & Co", 128, "Tab & Co"},
        {std::string("ABCDEF", 6), 4, "ABCD"},
        {"\xC3\xA9t\xC3\xA9", 128, "\xC3\xA9t\xC3\xA9"},
        {"a\xFF"
         "b",
         128,
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\xAF", 128, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", 128, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"x\xE2\x82", 128, "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", 128, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE2\x82\xAC", 2, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(SizeTextsUtf8(PdFieldText(c.bytes.data(), std::min(c.size, c.bytes.size() + 1))),
                  c.expected)
            << c.bytes;
    EXPECT_TRUE(PdFieldText(nullptr, 4).empty());
}

class SizeTexts : public ::testing::Test, protected PdConfiguredApp {
protected:
    void SetUp() override { Unit(PdMeasureUnit_e::kMetric); }
    void Unit(PdMeasureUnit_e unit) { app.GetPreferences().measureUnit.Set(unit); }
    PdCoreData& record() { return app.GetCoreData(); }
};

TEST_F(SizeTexts, EntryDimensionsAndToolTips) {
    PdPageSizeData const a4 = Entry(PdPageSize_e::kA4, 210000, 297000, 1, "A4");
    PdPageSizeData const fromPrinter = Entry(kNoPageSize, 100000, 200000, 1, "Printer");
    PdPageSizeData const user = Entry(kNoPageSize, 100000, 200000, 0, "Mine");
    EXPECT_EQ(SizeTextsUtf8(FormatPageSizeDimensions(&a4, &app)), "210.0x297.0 mm");
    EXPECT_EQ(SizeTextsUtf8(MakePageSizeToolTip(&a4, &app)), "210.0x297.0 mm");
    EXPECT_EQ(SizeTextsUtf8(MakePageSizeToolTip(&fromPrinter, &app)),
              "100.0x200.0 mm\nOrigin: Main Body");
    EXPECT_EQ(SizeTextsUtf8(MakePageSizeToolTip(&user, &app)), "100.0x200.0 mm\nOrigin: PC");
    Unit(PdMeasureUnit_e::kImperial);
    EXPECT_EQ(SizeTextsUtf8(FormatPageSizeDimensions(&a4, &app)), "8.27x11.69 inch");
    Unit(PdEnumOfNumber<PdMeasureUnit_e>(7));
    EXPECT_EQ(SizeTextsUtf8(FormatPageSizeDimensions(&a4, &app)), "210.0x297.0 mm")
        << "other units: mm";
    EXPECT_TRUE(FormatPageSizeDimensions(nullptr, &app).empty());
    EXPECT_TRUE(MakePageSizeToolTip(&a4, nullptr).empty());
}

TEST_F(SizeTexts, TrimLineSummary) {
    record().Member<DtTrimLineCustomPageSizeWidth>().SetVal(1000000);
    record().Member<DtTrimLineCustomPageSizeHeight>().SetVal(1500000);
    record().Member<DtTrimLineSize>().SetVal(27);
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 1)), "Custom");
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 2)), "100.0x150.0 mm");
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 0)), "Custom\n100.0x150.0 mm");
    EXPECT_TRUE(GetTrimLineSizeText(&app, 3).empty());

    record().Member<DtTrimLineSize>().SetVal(26);
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 0)),
              SizeTextsUtf8(app.LocalizeFeature(gc_dfTrimLineSize.options[26].labelId)) +
                  "\n100.0x150.0 mm");

    // A standard size reads its size from the size list, not from the custom fields.
    auto const a4 = PdPageSizeToTrimLineSize(PdPageSize_e::kA4);
    record().Member<DtTrimLineSize>().Set(a4);
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 2)), "210.0x297.0 mm");
    Unit(PdMeasureUnit_e::kImperial);
    EXPECT_EQ(SizeTextsUtf8(GetTrimLineSizeText(&app, 2)), "8.27x11.69 inch");
    Unit(PdEnumOfNumber<PdMeasureUnit_e>(5));
    EXPECT_TRUE(GetTrimLineSizeText(&app, 2).empty()) << "no size in an unknown unit";
    EXPECT_TRUE(GetTrimLineSizeText(nullptr, 0).empty());
}

TEST_F(SizeTexts, CoverSummaryOnlyWhileBinding) {
    record().Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2200000);
    record().Member<DtPerfectBindCustomPageSizeHeight>().SetVal(3100000);
    record().Member<DtPerfectBindMode>().SetVal(0);
    for (unsigned int mode = 0; mode < 3; ++mode)
        EXPECT_TRUE(GetPerfectBindCoverSizeText(&app, mode).empty()) << mode;
    record().Member<DtPerfectBindMode>().SetVal(2);
    EXPECT_EQ(SizeTextsUtf8(GetPerfectBindCoverSizeText(&app, 0)), "Cover Size\n220.0x310.0 mm");
    EXPECT_EQ(SizeTextsUtf8(GetPerfectBindCoverSizeText(&app, 1)), "Cover Size");
    Unit(PdMeasureUnit_e::kImperial);
    EXPECT_EQ(SizeTextsUtf8(GetPerfectBindCoverSizeText(&app, 2)), "8.66x12.20 inch");
    EXPECT_TRUE(GetPerfectBindCoverSizeText(nullptr, 0).empty());
}

}  // namespace
