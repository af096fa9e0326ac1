// The picked pictures on the tests' own art: offsets and canvases that the stock art, whose
// pictures share one size, cannot show, and the fallbacks for missing pictures.

#include <gtest/gtest.h>

#include "core/model/defaults.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/testing/chosen_art.h"

namespace {

TestPixel RgbAt(const wxImage& image, int x, int y) { return Rgb(PixelAt(image, x, y)); }

// The probes sit on both sides of each edge. At position 0 the sheet covers columns 0 to 29 and
// rows 6 to 29, at position 2 columns 10 to 39 and rows 0 to 23. The arrow shows at (4, 4) but no
// longer at (5, 0) or (0, 5).
TEST(PrintPositionImage, MovesTheGreySheetOverTheTrayArrowOnTop) {
    const TestPixel tray = ChosenColour("PRINTPOS_IMG_TRAY");
    const TestPixel grey = ChosenColour("PRINTPOS_IMG_GRAY");
    const TestPixel arrow = ChosenColour("PRINTPOS_IMG_ARROW");
    // Position 1 leaves the sheet unmoved, and the values 3 and 255, which name no position, give
    // the same picture.
    const struct {
        unsigned char position;
        struct {
            int x, y;
            TestPixel colour;
        } probes[4];
    } kCases[] = {
        // Left: 10 to the left and 6 down, clipped by the tray.
        {0, {{0, 5, tray}, {5, 6, grey}, {29, 29, grey}, {30, 6, tray}}},
        {1, {{5, 0, grey}, {39, 29, grey}, {0, 5, grey}, {4, 4, arrow}}},
        // Right: 10 to the right and 6 up.
        {2, {{9, 0, tray}, {10, 0, grey}, {39, 23, grey}, {39, 24, tray}}},
        {3, {{5, 0, grey}, {39, 29, grey}, {0, 5, grey}, {0, 0, arrow}}},
        {255, {{5, 0, grey}, {39, 29, grey}, {0, 5, grey}, {0, 0, arrow}}},
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        // SetVal takes the raw number, so values without an enumerator can be tried as well.
        core.Member<DtPrintPosition>().SetVal(c.position);
        const wxImage image = CreatePrintPositionImage(core, wxSize(40, 30));
        ASSERT_EQ(image.GetSize(), wxSize(40, 30));
        for (const auto& p : c.probes) {
            EXPECT_EQ(RgbAt(image, p.x, p.y), p.colour)
                << "position " << int{c.position} << " at " << p.x << ", " << p.y;
        }
        // The arrow does not move with the sheet, so the corner shows it at every position.
        EXPECT_EQ(RgbAt(image, 0, 0), arrow);
    }
}

// The canvas is as wide as both covers together, 10 + 6, and as high as the higher one. The front
// starts at (30 - 20) / 2 = 5 and ends at row 24, so rows 4 and 25 are still canvas.
TEST(CoverImage, CentresCoversOfDifferentHeightsOnATransparentCanvas) {
    PdCoreData core = PdGetCoreDefaults();
    // No tray, no inserter and one-sided printing keep every other part out of the names, leaving
    // the plain "off" covers.
    core.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_e::kNone);
    core.Member<DtBackCoverTray>().Set(PdBackCoverTray_e::kNone);
    core.Member<DtPIFrontCoverTray>().Set(PdPIFrontCoverTray_e::kNone);
    core.Member<DtPIBackCoverTray>().Set(PdPIBackCoverTray_e::kNone);
    core.Member<DtDuplex>().Set(PdDuplex_e::kFalse);
    const wxImage image = CreateCoverImage(core);
    // "OFFF" 10 x 20 and "OFFB" 6 x 30: a 16 x 30 canvas, the front 5 down.
    ASSERT_EQ(image.GetSize(), wxSize(16, 30));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(PixelAt(image, 0, 4), (TestPixel{255, 255, 255, 0}));
    EXPECT_EQ(RgbAt(image, 0, 5), ChosenColour("COVER_IMG_OFFF"));
    EXPECT_EQ(RgbAt(image, 9, 24), ChosenColour("COVER_IMG_OFFF"));
    EXPECT_EQ(PixelAt(image, 9, 25), (TestPixel{255, 255, 255, 0}));
    EXPECT_EQ(RgbAt(image, 10, 0), ChosenColour("COVER_IMG_OFFB"));
    EXPECT_EQ(RgbAt(image, 15, 29), ChosenColour("COVER_IMG_OFFB"));
}

// One missing cover is enough to give up the whole picture, even though the back cover's exists.
TEST(CoverImage, AMissingCoverGivesOneWhitePixelWithoutAlpha) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_e::kTray1);  // "BLANKF" is missing
    core.Member<DtBackCoverTray>().Set(PdBackCoverTray_e::kNone);
    core.Member<DtPIFrontCoverTray>().Set(PdPIFrontCoverTray_e::kNone);
    core.Member<DtPIBackCoverTray>().Set(PdPIBackCoverTray_e::kNone);
    core.Member<DtDuplex>().Set(PdDuplex_e::kFalse);
    const wxImage image = CreateCoverImage(core);
    ASSERT_EQ(image.GetSize(), wxSize(1, 1));
    EXPECT_FALSE(image.HasAlpha());
    // An alpha of -1 marks an image without an alpha channel, unlike the 0 of a transparent pixel.
    EXPECT_EQ(PixelAt(image, 0, 0), (TestPixel{255, 255, 255, -1}));
}

TEST(FoldImage, AMissingFoldPictureShowsNoFold) {
    const struct {
        PdFold_e fold;
        const char* shown;
    } kCases[] = {
        {PdFold_e::kNone, "FOLDPREVIEW_IMG_NOFOLD"},
        {PdFold_e::kCenterFold, "FOLDPREVIEW_IMG_TWOINSIDE"},
        {PdFold_e::kLetterFold, "FOLDPREVIEW_IMG_NOFOLD"},  // "LETTERINSIDE" is missing
    };
    for (const auto& c : kCases) {
        PdCoreData core = PdGetCoreDefaults();
        core.Member<DtFold>().Set(c.fold);
        // Direction and stitch are part of the picture's name, so both are fixed to make the fold
        // alone decide.
        core.Member<DtFoldDirection>().Set(PdFoldDirection_e::kInside);
        core.Member<DtStitch>().Set(PdStitch_e::kNone);
        const wxImage image = CreateFoldImage(core);
        ASSERT_EQ(image.GetSize(), wxSize(16, 16)) << c.shown;
        // The middle of the 16 x 16 picture.
        EXPECT_EQ(RgbAt(image, 8, 8), ChosenColour(c.shown)) << c.shown;
    }
}

}  // namespace
