// May a final page, a medium, a borderless page be used; the per-page size
// fallback.

#include <gtest/gtest.h>

#include <climits>

#include "core/constraints/catalogue_override.h"
#include "core/model/testing/value_text.h"

namespace {

constexpr PdFeedDir_e kAutoFeed = PdFeedDir_e::kAuto;
constexpr PdFeedDir_e kLongEdge = PdFeedDir_e::kLongEdge;
constexpr PdFeedDir_e kShortEdge = PdFeedDir_e::kShortEdge;

PdFinalPageSize Page(PdPageSize_e size, PdFeedDir_e feed, unsigned width = 0, unsigned height = 0) {
    PdFinalPageSize page;
    page.m_nPageSize = size;
    page.m_nFeedDir = feed;
    page.m_nWidth = width;
    page.m_nHeight = height;
    page.m_nSource = PdFinalPageSizeFromPageSizeAndLayout;
    return page;
}

PdInstallableOptions With(PdMultiFolder_e multiFolder, PdStapler_e stapler) {
    PdInstallableOptions options;
    options.Member<DtMultiFolder>().Set(multiFolder);
    options.Member<DtStapler>().Set(stapler);
    return options;
}

TEST(PdIsPageSizeAllowed, ByListFeedDirectionAndCustomBounds) {
    PdInstallableOptions const letterFoldStapler3 =
        With(PdMultiFolder_e::kNone, PdStapler_e::kCV_FS30);
    PdInstallableOptions const multiFolder = With(PdMultiFolder_e::kCV_MF10, PdStapler_e::kNone);
    struct Case {
        char const* name;
        PdFinalPageSize page;
        unsigned kind;
        PdInstallableOptions const* options;
        bool allowed;
    } const cases[] = {
        {"envelope refuses every standard size", Page(PdPageSize_e::kA4, kAutoFeed), 0, nullptr,
         false},
        {"envelope takes a custom size", Page(kNoPageSize, kAutoFeed, 100000, 200000), 0, nullptr,
         true},
        {"custom row refuses every custom size", Page(kNoPageSize, kAutoFeed, 100000, 200000), 12,
         &letterFoldStapler3, false},
        {"custom size with a zero side", Page(kNoPageSize, kShortEdge, 0, 200000), 12,
         &letterFoldStapler3, false},
        {"size not listed", Page(PdPageSize_e::kA4, kLongEdge), 7, nullptr, true},
        {"/L fed automatically", Page(PdPageSize_e::kA5, kAutoFeed), 7, nullptr, true},
        {"/L fed short-edge", Page(PdPageSize_e::kA5, kShortEdge), 7, nullptr, true},
        {"/L fed long-edge", Page(PdPageSize_e::kA5, kLongEdge), 7, nullptr, false},
        {"size forbidden outright", Page(PdPageSize_e::kA3, kAutoFeed), 0, nullptr, false},
        // Statement is short-edge only by the feed table; the post-inserter
        // forbids that too.
        {"no feed left, auto", Page(PdPageSize_e::kStatement, kAutoFeed), 52, &multiFolder, false},
        {"no feed left, short-edge", Page(PdPageSize_e::kStatement, kShortEdge), 52, &multiFolder,
         false},
        {"feed table refuses long-edge A3", Page(PdPageSize_e::kA3, kLongEdge), 63, nullptr, false},
        {"feed table allows short-edge A3", Page(PdPageSize_e::kA3, kShortEdge), 63, nullptr, true},
        {"kind beyond the table", Page(PdPageSize_e::kA4, kAutoFeed), 1000, nullptr, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            PdIsPageSizeAllowed(c.page, static_cast<PdPaperSizeConstraint_e>(c.kind), c.options),
            c.allowed)
            << c.name;
    }
}

TEST(PdIsPageSizeAllowed, FinishingFixesTheFeedUnlessTheSizeFeedsEveryWay) {
    struct Case {
        char const* name;
        PdPageSize_e size;
        PdOrientation_e orientation;
        PdBinding_e binding;
        PdFeedDir_e feed;
        bool allowed;
    };
    // The final page's third orientation, beyond the setting's options.
    constexpr PdOrientation_e kUndetermined = PdEnumOfNumber<PdOrientation_e>(2);
    Case const cases[] = {
        {"9x11 top binding portrait long-edge", PdPageSize_e::k9x11, PdOrientation_e::kPort,
         PdBinding_e::kTop, kLongEdge, false},
        {"9x11 left binding portrait long-edge", PdPageSize_e::k9x11, PdOrientation_e::kPort,
         PdBinding_e::kLeft, kLongEdge, true},
        {"9x11 top binding landscape long-edge", PdPageSize_e::k9x11, PdOrientation_e::kLand,
         PdBinding_e::kTop, kLongEdge, true},
        {"9x11 orientation undetermined", PdPageSize_e::k9x11, kUndetermined, PdBinding_e::kTop,
         kLongEdge, true},
        {"A4 feeds every way", PdPageSize_e::kA4, PdOrientation_e::kPort, PdBinding_e::kTop,
         kLongEdge, true},
    };
    for (const auto& c : cases) {
        PdFinalPageSize page = Page(c.size, c.feed);
        page.m_nOrientation = c.orientation;
        page.m_nBinding = c.binding;
        page.m_bBindingSideRelevant = true;
        EXPECT_EQ(PdIsPageSizeAllowed(page, static_cast<PdPaperSizeConstraint_e>(63), nullptr),
                  c.allowed)
            << c.name;
    }
}

TEST(PdIsPageSizeAllowed, PaperProfileFeedsOnlyItsOwnWay) {
    PdFinalPageSize page = Page(PdPageSize_e::kA4, kAutoFeed);
    page.m_nSource = PdFinalPageSizeFromMainPaperProfile;
    EXPECT_EQ(PdGetAllowedFeedingDirection(page).Get(), 1u);
    EXPECT_TRUE(PdIsPageSizeAllowed(page, PdPaperSizeConstraintDuplex, nullptr));
    PdPaperSizeCatalogueOverride const noA4LongEdge(PdPaperSizeConstraintDuplex,
                                                    {PdForbiddenSize(3, 1)});
    page.m_nFeedDir = PdFeedDir_e::kLongEdge;
    EXPECT_FALSE(PdIsPageSizeAllowed(page, PdPaperSizeConstraintDuplex, nullptr));
    page.m_nFeedDir = PdFeedDir_e::kShortEdge;
    EXPECT_TRUE(PdIsPageSizeAllowed(page, PdPaperSizeConstraintDuplex, nullptr));
}

TEST(PdIsPageSizeAllowed, CustomSizeWithinOverriddenBounds) {
    PdPaperSizeCatalogueOverride const bounds(PdPaperSizeConstraintTrim,
                                              {{28, 0, 100000, 150000, 300000, 400000}});
    struct Case {
        unsigned width, height;
        PdFeedDir_e feed;
        bool allowed;
    } const cases[] = {
        {250000, 350000, kShortEdge, true}, {250000, 350000, kLongEdge, false},
        {350000, 200000, kAutoFeed, true},  {100000, 150000, kShortEdge, true},
        {99999, 150000, kShortEdge, false}, {300000, 400001, kShortEdge, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdIsPageSizeAllowed(Page(kNoPageSize, c.feed, c.width, c.height),
                                      PdPaperSizeConstraintTrim, nullptr),
                  c.allowed)
            << c.width << " x " << c.height << " feed " << PdEnumText(c.feed);
    }
}

TEST(PdIsMediaDataAllowed, RowsMatchEveryFieldTheyName) {
    PdInstallableOptions punch1;
    punch1.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_2H);
    PdInstallableOptions saddle2;
    saddle2.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    auto media = [](PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight,
                    PdMediaPrepunchedAuto_e prepunched) {
        return PdMediaData(type, weight, PdMediaColorAuto_e::kNoSet, "", prepunched,
                           PdWeightUnitAuto_e::kGm2);
    };
    constexpr PdMediaTypeAuto_e kPlain = PdMediaTypeAuto_e::kPlain;
    constexpr PdMediaTypeAuto_e kEnvelope = PdMediaTypeAuto_e::kEnvelope;
    // One beyond the media types: a type not given.
    constexpr PdMediaTypeAuto_e kNoType = PdEnumOfNumber<PdMediaTypeAuto_e>(9);
    constexpr PdMediaPrepunchedAuto_e kUnpunched = PdMediaPrepunchedAuto_e::kFalse;
    constexpr PdMediaPrepunchedAuto_e kPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    struct Case {
        char const* name;
        PdMediaData medium;
        unsigned kind;
        PdInstallableOptions const* options;
        bool allowed;
    } const cases[] = {
        {"envelope for duplex", media(kEnvelope, PdMediaWeightAuto_e::kNormal, kUnpunched), 0,
         nullptr, false},
        {"plain for duplex", media(kPlain, PdMediaWeightAuto_e::kNormal, kUnpunched), 0, nullptr,
         true},
        {"nothing named", PdMediaData(), 0, nullptr, true},
        {"type not given", media(kNoType, PdMediaWeightAuto_e::kNormal, kUnpunched), 0, nullptr,
         true},
        {"kind without list", media(kEnvelope, PdMediaWeightAuto_e::kNormal, kUnpunched), 2,
         nullptr, true},
        {"kind beyond the table", media(kEnvelope, PdMediaWeightAuto_e::kNormal, kUnpunched), 37,
         nullptr, true},
        {"Thick5 punched", media(kPlain, PdMediaWeightAuto_e::kThick5, kUnpunched), 25, &punch1,
         false},
        {"Thick4 punched", media(kPlain, PdMediaWeightAuto_e::kThick4, kUnpunched), 25, &punch1,
         true},
        {"prepunched punched again", media(kPlain, PdMediaWeightAuto_e::kNormal, kPrepunched), 25,
         &punch1, false},
        {"punch without a unit", media(kEnvelope, PdMediaWeightAuto_e::kThick9, kPrepunched), 25,
         nullptr, true},
        {"crease, saddle stitcher 2, Normal",
         media(kPlain, PdMediaWeightAuto_e::kNormal, kUnpunched), 4, &saddle2, false},
        {"crease without options, Normal", media(kPlain, PdMediaWeightAuto_e::kNormal, kUnpunched),
         4, nullptr, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            PdIsMediaDataAllowed(c.medium, static_cast<PdMediaDataConstraint_e>(c.kind), c.options),
            c.allowed)
            << c.name;
    }
}

TEST(MediaDataForCurrentTrayChanged, OnlyTheMediaOfTheTrayInUse) {
    PdCoreData core;
    core.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
    std::list<PdDataTraitReference> changed;
    changed.push_back(PdDataTraitReference(core.Member<DtMediaWeightTray1>()));
    changed.push_back(PdDataTraitReference(core.Member<DtMediaColorTray3>()));
    EXPECT_FALSE(MediaDataForCurrentTrayChanged(changed, core));
    changed.push_back(PdDataTraitReference(core.Member<DtMediaPrepunchedTray2>()));
    EXPECT_TRUE(MediaDataForCurrentTrayChanged(changed, core));
    core.Member<DtInputSlot>().Set(PdInputSlot_e::kAuto);
    EXPECT_FALSE(MediaDataForCurrentTrayChanged(changed, core));
    changed.push_back(PdDataTraitReference(core.Member<DtMediaTypeAuto>()));
    EXPECT_TRUE(MediaDataForCurrentTrayChanged(changed, core));
    core.Member<DtInputSlot>().Set(PdEnumOfNumber<PdInputSlot_e>(7));
    EXPECT_FALSE(MediaDataForCurrentTrayChanged(changed, core));
}

// A custom document of 254 mm by 360 mm is 7200 by 10205 tenths of a point.
TEST(PdIsFullBleedAllowed, DocumentPlusAllowanceMustFitTheFinalPage) {
    struct Case {
        char const* name;
        PdPageSize_e pageSize;
        unsigned width, height, zoom;
        PdPageSize_e finalSize;
        unsigned finalWidth, finalHeight;
        PdImposQuality_e quality;
        bool plugIn, allowed;
    } const cases[] = {
        {"exact fit", kNoPageSize, 2540000, 3600000, 100, kNoPageSize, 258939, 364947,
         PdImposQuality_e::kNormal, false, true},
        {"a tenth too narrow", kNoPageSize, 2540000, 3600000, 100, kNoPageSize, 258904, 364947,
         PdImposQuality_e::kNormal, false, false},
        {"a tenth too short", kNoPageSize, 2540000, 3600000, 100, kNoPageSize, 258939, 364911,
         PdImposQuality_e::kNormal, false, false},
        {"zoomed to half", kNoPageSize, 2540000, 3600000, 50, kNoPageSize, 131939, 186000,
         PdImposQuality_e::kNormal, false, true},
        {"plug-in mode", kNoPageSize, 2540000, 3600000, 100, kNoPageSize, 1, 1,
         PdImposQuality_e::kNormal, true, true},
        {"tab paper", kNoPageSize, 2540000, 3600000, 100, PdPageSize_e::kQRLetterTab, 1, 1,
         PdImposQuality_e::kNormal, false, true},
        {"9x11 paper", kNoPageSize, 2540000, 3600000, 100, PdPageSize_e::k9x11, 1, 1,
         PdImposQuality_e::kNormal, false, true},
        {"imposition quality 1", kNoPageSize, 2540000, 3600000, 100, kNoPageSize, 1, 1,
         PdImposQuality_e::kHigh, false, true},
        {"A4 on A4", PdPageSize_e::kA4, 0, 0, 100, PdPageSize_e::kA4, 210000, 297000,
         PdImposQuality_e::kNormal, false, false},
        {"A4 on A3", PdPageSize_e::kA4, 0, 0, 100, PdPageSize_e::kA3, 297000, 420000,
         PdImposQuality_e::kNormal, false, true},
        // 32-bit products of these sizes wrap round to a small page that would
        // fit.
        {"huge custom size", kNoPageSize, UINT_MAX, UINT_MAX, 100, PdPageSize_e::kA3, 297000,
         420000, PdImposQuality_e::kNormal, false, false},
        {"huge zoom", kNoPageSize, 2540000, 3600000, 65535, PdPageSize_e::kA3, 297000, 420000,
         PdImposQuality_e::kNormal, false, false},
    };
    for (const auto& c : cases) {
        PdFinalPageSize const final = Page(c.finalSize, kAutoFeed, c.finalWidth, c.finalHeight);
        EXPECT_EQ(
            PdIsFullBleedAllowed(DtPageSize(static_cast<unsigned char>(c.pageSize)),
                                 DtCustomPageSizeWidth(c.width), DtCustomPageSizeHeight(c.height),
                                 DtPageSizeType(0), final, DtImposQuality(c.quality), DtLayout(0),
                                 DtZoom(static_cast<unsigned short>(c.zoom)), c.plugIn),
            c.allowed)
            << c.name;
    }
}

TEST(SafeGetPaperExtensions, PrinterEntryThenStandardSize) {
    std::list<PdPageSizeData> sizes(1);
    sizes.front().pageSize = PdPageSize_e::kA4;
    sizes.front().width = 211000;
    sizes.front().height = 298000;
    TvDimension const own = SafeGetPaperExtensions(sizes, PdPageSize_e::kA4);
    EXPECT_EQ(own.width, 211000u);
    EXPECT_EQ(own.height, 298000u);
    TvDimension const standard = SafeGetPaperExtensions(sizes, PdPageSize_e::kA3);
    EXPECT_EQ(standard.width, 297000u);
    EXPECT_EQ(standard.height, 420000u);
    EXPECT_TRUE(SafeGetPaperExtensions(sizes, kNoPageSize).IsZero());
}

TEST(SetBestSizeBasedOn, LetterForInchPaperA4OtherwiseTheBodyWhenAlreadySo) {
    std::list<PdPageSizeData> const sizes;
    struct Case {
        char const* name;
        PdPageSize_e bodySize, finalSize;
        PdPageSize_e expectedSize;
        char const* expectedCode;
    } const cases[] = {
        {"inch paper, A4 job", PdPageSize_e::kA4, PdPageSize_e::kStatement, PdPageSize_e::kLetter,
         "Letter"},
        {"inch paper, Letter job", PdPageSize_e::kLetter, PdPageSize_e::kStatement, kNoPageSize,
         nullptr},
        {"metric paper, Letter job", PdPageSize_e::kLetter, PdPageSize_e::kA5, PdPageSize_e::kA4,
         "A4"},
        {"metric paper, A4 job", PdPageSize_e::kA4, PdPageSize_e::kA5, kNoPageSize, nullptr},
    };
    for (const auto& c : cases) {
        PdCoreData core;
        core.Member<DtPageSize>().Set(c.bodySize);
        PdRangeOf<PdTrayData> range;
        range.m_value.m_nPageSize = PdPageSize_e::kB5;
        range.m_value.m_paperCode = "B5";
        SetBestSizeBasedOn(core, nullptr, range, Page(c.finalSize, kAutoFeed),
                           PdPaperSizeConstraintDuplex, sizes);
        EXPECT_EQ(range.m_value.m_nPageSize, c.expectedSize) << c.name;
        if (c.expectedCode) {
            EXPECT_EQ(range.m_value.m_paperCode, c.expectedCode) << c.name;
            EXPECT_NE(range.m_value.m_nWidth, 0u) << c.name;
        } else {
            EXPECT_TRUE(range.m_value.IsPageSizeSameAsBody()) << c.name;
        }
    }
}

}  // namespace
