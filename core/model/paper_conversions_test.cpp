/*
 * Pins the paper conversions to concrete numbers, so that a shifted table row or enumerator shows
 * up as a changed value. Most tests fill an array of cases with inputs and expected numbers, and
 * one loop compares them. As turns plain numbers into the enum types the functions take, including
 * numbers outside the named values, and U turns results back so that failures print as numbers.
 * The tests share no state.
 */
#include "core/model/paper_conversions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/features/feature_definitions.h"

namespace {

// The type spelled out at the call also picks the overload: As<PdTab1PageSize_e> and
// As<PdTab2PageSize_e> reach two different PdConvertPageSize functions.
template <typename E>
E As(unsigned value) {
    return static_cast<E>(value);
}

unsigned U(auto value) { return static_cast<unsigned>(value); }

// Page size 26 stands for none or custom. Target papers run two ahead, because 0 and 1 are Auto
// and the paper profile: A4 is page 1 and target 3. As a trim line custom becomes 27, yet both 26
// and 27 read back as 26.
TEST(PaperConversions, PageSizeNumberings) {
    struct Case {
        char const* what;
        unsigned got;
        unsigned expected;
    };
    // The functions run while this array is being built, so a crash in one comes before any row is
    // compared and no label names it.
    const Case kCases[] = {
        {"target 0 (Auto)", U(PdTargetPaperSizeToPageSize(As<PdTargetPaperSize_e>(0))), 26},
        {"target 1 (PaperProfile)", U(PdTargetPaperSizeToPageSize(As<PdTargetPaperSize_e>(1))), 26},
        {"target 3 is A4", U(PdTargetPaperSizeToPageSize(As<PdTargetPaperSize_e>(3))), 1},
        {"target 27 is Letter tab", U(PdTargetPaperSizeToPageSize(As<PdTargetPaperSize_e>(27))),
         25},
        {"target 28 (custom)", U(PdTargetPaperSizeToPageSize(As<PdTargetPaperSize_e>(28))), 26},
        {"Letter to target", U(PdPageSizeToTargetPaperSize(As<PdPageSize_e>(19))), 21},
        {"custom to target", U(PdPageSizeToTargetPaperSize(As<PdPageSize_e>(26))), 28},
        {"unknown to target", U(PdPageSizeToTargetPaperSize(As<PdPageSize_e>(200))), 28},
        {"custom to trim line", U(PdPageSizeToTrimLineSize(As<PdPageSize_e>(26))), 27},
        {"Legal to trim line", U(PdPageSizeToTrimLineSize(As<PdPageSize_e>(17))), 17},
        {"trim line custom", U(PdTrimLineSizeToPageSize(As<PdTrimLineSize_e>(26))), 26},
        {"trim line from paper list", U(PdTrimLineSizeToPageSize(As<PdTrimLineSize_e>(27))), 26},
        {"trim line 20", U(PdTrimLineSizeToPageSize(As<PdTrimLineSize_e>(20))), 20},
        {"region of Letter", U(PdGetPaperRegion(As<PdPageSize_e>(19))), 1},
        {"region of A4", U(PdGetPaperRegion(As<PdPageSize_e>(1))), 2},
        {"region of 16K", U(PdGetPaperRegion(As<PdPageSize_e>(22))), 0},
        {"region of custom", U(PdGetPaperRegion(As<PdPageSize_e>(26))), 0},
        {"A4 tab 1 untabbed", U(PdUnTabbifyPageSize(As<PdPageSize_e>(23))), 1},
        {"A4 tab 2 untabbed", U(PdUnTabbifyPageSize(As<PdPageSize_e>(24))), 1},
        {"Letter tab untabbed", U(PdUnTabbifyPageSize(As<PdPageSize_e>(25))), 19},
        {"B5 unchanged", U(PdUnTabbifyPageSize(As<PdPageSize_e>(5))), 5},
        {"tab 1 page size 0", U(PdConvertPageSize(As<PdTab1PageSize_e>(0))), 23},
        {"tab 2 page size 2", U(PdConvertPageSize(As<PdTab2PageSize_e>(2))), 25},
        {"tab page size 3", U(PdConvertPageSize(As<PdTab1PageSize_e>(3))), 26},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.got, c.expected) << c.what;

    EXPECT_EQ(FindPageSizeDataFor(As<PdPageSize_e>(26)), nullptr);
    PDLPageSize2Size const* letter = FindPageSizeDataFor(As<PdPageSize_e>(19));
    // Stops the test on a null row, since the next lines read through the pointer; an EXPECT would
    // carry on into them.
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->width, 215900u);
    EXPECT_EQ(letter->height, 279400u);
    for (unsigned page = 0; page < 27; ++page)
        EXPECT_EQ(PdIsTabPaper(As<PdPageSize_e>(page)), page >= 23 && page <= 25) << page;
}

TEST(PaperConversions, EveryStandardSizeRoundTrips) {
    // The target number is also checked by itself, because an offset wrong in both directions
    // would cancel out in the round trip. Page 0 must give 2 and page 25 must give 27.
    for (unsigned page = 0; page < 26; ++page) {
        const auto size = As<PdPageSize_e>(page);
        EXPECT_EQ(U(PdPageSizeToTargetPaperSize(size)), page + 2);
        EXPECT_EQ(U(PdTargetPaperSizeToPageSize(PdPageSizeToTargetPaperSize(size))), page);
        EXPECT_EQ(U(PdTrimLineSizeToPageSize(PdPageSizeToTrimLineSize(size))), page);
    }
}

TEST(PaperConversions, NupSheets) {
    struct Case {
        unsigned page;
        unsigned pages;
        unsigned expected;
    };
    // The expected sheets follow a chain of two-up sizes: 2 leads to 1 and then to 0, so two pages
    // of size 2 need sheet 1, four need sheet 0, and eight find none and give 26. Page counts
    // other than 2, 4 and 8 also give 26.
    const Case kCases[] = {
        {1, 2, 0}, {1, 4, 26},  {1, 3, 26},  {2, 2, 1},  {2, 4, 0},  {2, 8, 26},
        {3, 8, 0}, {20, 2, 19}, {20, 4, 13}, {2, 1, 26}, {2, 6, 26}, {2, 0, 26},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(U(GetNupPageSize(FindPageSizeDataFor(As<PdPageSize_e>(c.page)), c.pages)),
                  c.expected)
            << c.page << " x " << c.pages;
    EXPECT_EQ(U(GetNupPageSize(nullptr, 2)), 26u);
}

TEST(PaperConversions, PaperSizeExtensions) {
    struct Case {
        unsigned page;
        unsigned factor;
        unsigned accuracy;
        unsigned width;
        unsigned height;
    };
    // Accuracies 1 and 2 go through PostScript points: A4 is 595 points wide, and 595 * 25400 / 72
    // is 209902.8 micrometres, rounded to 209903. Accuracy 3 has no name and gives the exact size.
    // The factor counts units per millimetre, so Letter's 215.9 mm is 2159000 at 10000.
    const Case kCases[] = {
        {1, 1000, 0, 210000, 297000},
        {1, 1000, 1, 209903, 297039},
        {1, 1000, 2, 209903, 297039},
        {19, 10000, 0, 2159000, 2794000},
        {1, 10000, 3, 2100000, 2970000},
        {26, 1000, 0, 0, 0},
        {6, 1, 0, 129, 182},
    };
    for (const auto& c : kCases) {
        const TvDimension size = PdGetPaperSizeExtensions(As<PdPageSize_e>(c.page), c.factor,
                                                          As<PdGetPaperSizeAccuracy_e>(c.accuracy));
        EXPECT_EQ(size.width, c.width) << c.page << " " << c.factor << " " << c.accuracy;
        EXPECT_EQ(size.height, c.height) << c.page << " " << c.factor << " " << c.accuracy;
    }
}

TEST(PaperConversions, TraysToUniversal) {
    struct Case {
        char const* what;
        unsigned got;
        unsigned expected;
    };
    // Each numbering has its own start: post-inserter front cover 1 is universal 7, while tab 1
    // tray 0 is universal 1. The rows labelled as found in row 0 expect 0, which is Auto, and not
    // the 10 for no tray.
    const Case kCases[] = {
        {"input slot 7 is the first row with 7", U(PdConvertTray(As<PdInputSlot_e>(7))), 7},
        {"input slot 6", U(PdConvertTray(As<PdInputSlot_e>(6))), 6},
        {"input slot 8", U(PdConvertTray(As<PdInputSlot_e>(8))), 10},
        {"front cover 7 found in row 0", U(PdConvertTray(As<PdFrontCoverTray_e>(7))), 0},
        {"front cover 0 (None)", U(PdConvertTray(As<PdFrontCoverTray_e>(0))), 10},
        {"back cover 3", U(PdConvertTray(As<PdBackCoverTray_e>(3))), 3},
        {"PI front cover 1", U(PdConvertTray(As<PdPIFrontCoverTray_e>(1))), 7},
        {"PI back cover 2", U(PdConvertTray(As<PdPIBackCoverTray_e>(2))), 8},
        {"PI back cover 3 found in row 0", U(PdConvertTray(As<PdPIBackCoverTray_e>(3))), 0},
        {"per-page 9", U(PdConvertTray(As<PdPPSInputSlot_e>(9))), 9},
        {"tab 1 tray 0", U(PdConvertTray(As<PdTab1Tray_e>(0))), 1},
        {"tab 2 tray 5", U(PdConvertTray(As<PdTab2Tray_e>(5))), 6},
        {"perfect bind 8", U(PdConvertTray(As<PdPerfectBindTray_e>(8))), 9},
        {"perfect bind 9 found in row 0", U(PdConvertTray(As<PdPerfectBindTray_e>(9))), 0},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(PaperConversions, UniversalToSlots) {
    struct Case {
        unsigned universal;
        unsigned inputSlot;
        unsigned perPageSlot;
    };
    // The way back is not lossless: universal 8, 9 and 10 all give input slot 7, which converts to
    // universal 7. Per-page slot 9 likewise stands for both 9 and 10. The value 4000000000 is
    // valid for the enum, whose underlying type is unsigned int.
    const Case kCases[] = {{0, 0, 0}, {6, 6, 6},  {7, 7, 7},          {8, 7, 8},
                           {9, 7, 9}, {10, 7, 9}, {4000000000u, 7, 9}};
    for (const auto& c : kCases) {
        // Starting from 0 exposes a slot that was never written, as only the first row expects 0.
        PdInputSlot_e slot{};
        PdConvertTray(As<PdUniversalTray_e>(c.universal), slot);
        EXPECT_EQ(U(slot), c.inputSlot) << c.universal;
        PdPPSInputSlot_e perPage{};
        PdConvertTray(As<PdUniversalTray_e>(c.universal), perPage);
        EXPECT_EQ(U(perPage), c.perPageSlot) << c.universal;
    }
}

TEST(PaperConversions, FinalOrientation) {
    struct Case {
        char const* what;
        unsigned layout;
        unsigned nup;
        unsigned orientation;
        unsigned expected;
    };
    // Turning swaps 0 and 1 and sends 2 to 0. Without a layout, N-up values 1, 2 and 8 turn the
    // sheet, while 0 and 3 keep it. A booklet turns it as well, so booklet with 2-up ends as it
    // began. Under layout 4, N-up value 1 turns nothing.
    const Case kCases[] = {
        {"no layout, 4-up keeps", 0, 3, 0, 0},
        {"no layout, 2-up turns portrait", 0, 1, 0, 1},
        {"no layout, 2-up reverse turns landscape", 0, 2, 1, 0},
        {"no layout, 8-up reverse turns", 0, 8, 0, 1},
        {"no layout, 1-up keeps", 0, 0, 1, 1},
        {"booklet, 1-up turns", 2, 0, 0, 1},
        {"booklet, 2-up keeps", 2, 1, 0, 0},
        {"4in1 horizontal keeps", 4, 1, 0, 0},
        {"4repeat keeps", 11, 0, 1, 1},
        {"2in1 turns", 3, 0, 0, 1},
        {"8repeat turns", 12, 0, 1, 0},
        {"unknown layout turns", 40, 0, 0, 1},
        {"orientation 2 turned gives 0", 1, 0, 2, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(U(PdGetFinalOrientation(As<PdLayout_e>(c.layout), As<PdNUpCount_e>(c.nup),
                                          As<PdOrientation_e>(c.orientation))),
                  c.expected)
            << c.what;
}

TEST(PaperConversions, BestOtherBindingSide) {
    struct Case {
        char const* what;
        unsigned binding;
        unsigned staple;
        unsigned nup;
        unsigned layout;
        unsigned expected;
    };
    // Bindings 0 and 1 are the sides and lead to 2, the top. From the top a staple decides first:
    // right gives 1, and left gives 0 even with reverse N-up 12. Without a staple, reverse N-up
    // value 2 gives 1, but under layout 1 it gives 0.
    const Case kCases[] = {
        {"side binding goes to top", 0, 2, 2, 0, 2},
        {"right binding goes to top", 1, 0, 0, 3, 2},
        {"right staple", 2, 2, 0, 1, 1},
        {"reverse N-up", 2, 0, 2, 0, 1},
        {"reverse N-up with a layout", 2, 0, 2, 1, 0},
        {"reverse N-up, left staple", 2, 1, 12, 0, 0},
        {"forward N-up", 2, 0, 3, 0, 0},
        {"13 is no N-up value", 2, 0, 14, 0, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(U(PdGetBestOtherBindingSide(As<PdBinding_e>(c.binding), As<PdStaple_e>(c.staple),
                                              As<PdNUpCount_e>(c.nup), As<PdLayout_e>(c.layout))),
                  c.expected)
            << c.what;
}

TEST(PaperConversions, PaperProfileWithNoPageSize) {
    // Size 26, a nonzero index and zero width and height must hold together; the three calls below
    // break one condition each.
    EXPECT_TRUE(PdIsPaperProfileWithNoPageSize(3, As<PdPageSize_e>(26), 0, 0));
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(0, As<PdPageSize_e>(26), 0, 0));
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(3, static_cast<unsigned char>(1), 0, 0));
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(3, As<PdPageSize_e>(26), 0, 5));

    PdCoreData core;
    // A fresh core has no profile chosen, so the missing size does not count until the index is
    // set.
    core.Member<DtMainPaperProfileSize>().SetVal(26);
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(As<PaperProfileFeatures_e>(0), core));
    core.Member<DtMainPaperProfileIndex>().SetVal(4);
    EXPECT_TRUE(PdIsPaperProfileWithNoPageSize(As<PaperProfileFeatures_e>(0), core));
    core.Member<DtPIBackCoverPaperProfileIndex>().SetVal(4);
    core.Member<DtPIBackCoverPaperProfileSize>().SetVal(26);
    EXPECT_TRUE(PdIsPaperProfileWithNoPageSize(As<PaperProfileFeatures_e>(4), core));
    core.Member<DtPIBackCoverPaperProfileHeight>().SetVal(1);
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(As<PaperProfileFeatures_e>(4), core));
    EXPECT_FALSE(PdIsPaperProfileWithNoPageSize(As<PaperProfileFeatures_e>(5), core));
}

TEST(PaperConversions, FeatureOptionCodes) {
    PdEnumFeature feature{};
    feature.optionCount = 3;
    feature.defaultOption = 1;
    // Options 0 and 1 carry their codes in different languages, so the lookup cannot pass by
    // reading one fixed language.
    feature.options[0].entries = PdPdlLanguages::Pjl("112233");
    feature.options[1].entries = PdPdlLanguages::Ppd("AABBCC");
    feature.options[2].entries = PdPdlLanguages::Ppd("");
    struct Case {
        int value;
        std::string expected;
    };
    // Values -1 and 3 lie outside the three options and use default option 1. Value 2 lies within
    // them, so it gives six zeros and not the default's AABBCC.
    const Case kCases[] = {
        {0, "112233"}, {1, "AABBCC"}, {2, "000000"}, {-1, "AABBCC"}, {3, "AABBCC"}};
    for (const auto& c : kCases) EXPECT_EQ(PdGetFeatureOptionCode(feature, c.value), c.expected);
    EXPECT_STREQ(PdGetTabTextColorRgb(0), "000000");
    EXPECT_STREQ(PdGetTabTextColorRgb(-5),
                 PdGetTabTextColorRgb(gc_dfTPPSTabTextColor.defaultOption));
}

TEST(PaperConversions, CustomSizeLimits) {
    struct Case {
        char const* what;
        void (*limit)(TvDimension&, unsigned int);
        unsigned factor;
        unsigned width;
        unsigned height;
    };
    // A width of 330.2 mm reads 3302000 at factor 10000 and 330200 at 1000, but 330 at factor 1,
    // where the fraction is lost.
    const Case kCases[] = {
        {"min custom", PdGetMinCustomPageSize, 10000, 900000, 1480000},
        {"max custom", PdGetMaxCustomPageSize, 10000, 3302000, 12000000},
        {"max custom in mm", PdGetMaxCustomPageSize, 1, 330, 1200},
        {"max plug-in custom", PdGetMaxPluginCustomPageSize, 1000, 1600000, 2100000},
        {"min perfect bind", PdGetMinPerfectBindPageSize, 10, 1390, 2790},
        {"max perfect bind", PdGetMaxPerfectBindPageSize, 1000, 330200, 472000},
    };
    for (const auto& c : kCases) {
        TvDimension size;
        c.limit(size, c.factor);
        EXPECT_EQ(size.width, c.width) << c.what;
        EXPECT_EQ(size.height, c.height) << c.what;
    }
}

TEST(PaperConversions, SupportedModels) {
    PdSupportedPrinterModel_t const* models = PdGetSupportedPrinterModels();
    std::vector<std::wstring> names;
    // The null model name is the only end mark; without it the loop would read past the table.
    for (; (*models)[0] != nullptr; ++models) {
        names.push_back((*models)[0]);
        EXPECT_STREQ((*models)[1], L"LYN4080_.ppd");
        EXPECT_STREQ((*models)[2], L"LYN4080J.ppd");
        EXPECT_EQ((*models)[3], nullptr);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{
                         L"ORVANE QUIRA Corvalith V4080", L"ORVANE QUIRA Corvalith V4080P",
                         L"ORVANE QUIRA Corvalith V4060", L"ORVANE QUIRA Marbelith V4060L"}));
}

TEST(PaperConversions, EntryLengthsIn64BitsWithinTheRange) {
    // The expected values use the setting's own factor and maximum, so they follow a change of
    // either. The last row divides the factor by 1000 to get units per micrometre, which needs a
    // factor of at least 1000.
    PdRangeFeature<unsigned int> const& width = gc_dfCustomPageSizeWidth;
    struct Case {
        char const* what;
        unsigned int micrometres;
        unsigned int expected;
    } const kCases[] = {
        {"A4's width", 210000, 210000 / 1000 * width.unitFactor},
        {"zero", 0, 0},
        {"beyond 32 bits once converted", 4000000000u, width.maximum},
        {"just beyond the range", width.maximum / (width.unitFactor / 1000) + 1, width.maximum},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(PdEntryLength(c.micrometres, width), c.expected) << c.what;
}

TEST(PaperConversions, EntryNamesTerminatedOnACharacterBoundary) {
    PdPageSizeData entry;
    // Fills the whole field without a zero, so reading it as a plain C string would run past its
    // end.
    std::memset(entry.name, 'a', sizeof entry.name);
    entry.name[126] = '\xC3';  // a character cut by the end of the field
    entry.name[127] = '\xA9';
    char name[sizeof entry.name];
    // A 128-byte destination leaves 127 bytes for text. The two-byte character starts at byte 126
    // and does not fit whole, so all of it goes and 126 letters remain.
    PdCopyEntryName(name, sizeof name, entry);
    EXPECT_EQ(std::string(name), std::string(126, 'a'));
    PdCopyEntryName(name, 5, entry);
    EXPECT_STREQ(name, "aaaa");
}

}  // namespace
