#include "wxUI/preview/image_composition.h"

#include <gtest/gtest.h>

#include <climits>

#include "wxUI/preview/test_images.h"

namespace {

TEST(ScaleSizeIntoBox, FitsKeepingTheAspectRatio) {
    struct Case {
        const char* what;
        wxSize image;
        wxSize box;
        wxSize expected;
    };
    const Case kCases[] = {
        {"wide image fits by width", {200, 100}, {100, 100}, {100, 50}},
        {"high image fits by height", {100, 200}, {100, 100}, {50, 100}},
        {"a tie fits by width", {100, 50}, {200, 100}, {200, 100}},
        {"the width is truncated", {3, 7}, {10, 10}, {4, 10}},
        {"small images are enlarged", {50, 50}, {100, 100}, {100, 100}},
        {"the box's own size", {37, 11}, {37, 11}, {37, 11}},
        {"a box without width", {10, 10}, {0, 10}, {0, 0}},
        {"a box without height", {10, 10}, {10, 0}, {0, 0}},
        {"a negative box", {10, 10}, {-5, 10}, {0, 0}},
    };
    for (const auto& c : kCases) {
        const wxImage image = SolidImage(c.image.x, c.image.y, 1, 2, 3);
        EXPECT_EQ(ScaleSizeIntoBox(image, c.box), c.expected) << c.what;
    }
    EXPECT_EQ(ScaleSizeIntoBox(wxNullImage, wxSize(10, 10)), wxSize(0, 0)) << "the null image";
}

TEST(ScaleImageIntoBox, SharesResamplesOrGivesTheNullImage) {
    const wxImage image = SolidImage(20, 10, 90, 60, 30, 200);
    wxImage out;
    EXPECT_EQ(ScaleImageIntoBox(image, wxSize(20, 10), out), wxSize(20, 10));
    EXPECT_EQ(out.GetData(), image.GetData()) << "the same size shares the pixels";

    EXPECT_EQ(ScaleImageIntoBox(image, wxSize(40, 40), out), wxSize(40, 20));
    ASSERT_TRUE(out.IsOk());
    EXPECT_EQ(out.GetSize(), wxSize(40, 20));
    EXPECT_NE(out.GetData(), image.GetData());
    EXPECT_EQ(PixelAt(out, 20, 10), (TestPixel{90, 60, 30, 200})) << "a flat image stays flat";

    out = image;
    EXPECT_EQ(ScaleImageIntoBox(image, wxSize(0, 0), out), wxSize(0, 0));
    EXPECT_FALSE(out.IsOk()) << "no resample to 0 x 0";
    EXPECT_EQ(ScaleImageIntoBox(wxNullImage, wxSize(5, 5), out), wxSize(0, 0));
    EXPECT_FALSE(out.IsOk());
}

TEST(ClearToTransparentWhite, EmptiesOnlyImagesWithoutAlpha) {
    wxImage image = SolidImage(3, 2, 10, 20, 30);
    const wxImage copy = image;
    const wxImage before = image.Copy();
    ClearToTransparentWhite(image);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(image, x, y), (TestPixel{255, 255, 255, 0}));
    }
    EXPECT_TRUE(SamePixels(copy, before)) << "a copy sharing the pixels keeps them";

    wxImage withAlpha = SolidImage(2, 2, 10, 20, 30, 77);
    const wxImage alphaBefore = withAlpha.Copy();
    ClearToTransparentWhite(withAlpha);
    EXPECT_TRUE(SamePixels(withAlpha, alphaBefore));

    wxImage null;
    ClearToTransparentWhite(null);
    EXPECT_FALSE(null.IsOk());
}

TEST(ClipPasteRect, ClipsAtEveryEdge) {
    struct Case {
        const char* what;
        int x;
        int y;
        wxRect expected;
    };
    // A 10 x 10 source in an 8 x 8 target.
    const Case kCases[] = {
        {"left and bottom", -3, 5, {3, 0, 7, 3}},
        {"top", 0, -4, {0, 4, 8, 6}},
        {"right", 5, 0, {0, 0, 3, 8}},
        {"top left", -9, -9, {9, 9, 1, 1}},
        {"just off the left", -10, 0, {10, 0, 0, 8}},
        {"huge offset to the right", INT_MAX, 0, {0, 0, 8 - INT_MAX, 8}},
        {"huge offset to the bottom", 0, INT_MAX - 3, {0, 0, 8, 8 - (INT_MAX - 3)}},
        {"huge offset to the left", INT_MIN, 0, {INT_MAX, 0, 10 + INT_MIN, 8}},
    };
    const wxImage source = SolidImage(10, 10, 1, 1, 1);
    const wxImage target = SolidImage(8, 8, 2, 2, 2);
    for (const auto& c : kCases) {
        EXPECT_EQ(ClipPasteRect(source, target, c.x, c.y), c.expected) << c.what;
    }
    const wxImage small = SolidImage(3, 2, 1, 1, 1);
    EXPECT_EQ(ClipPasteRect(small, target, 2, 3), wxRect(0, 0, 3, 2)) << "inside";
}

TEST(PasteImage, CombinesAlphaNormallyAndMerging) {
    struct Case {
        const char* what;
        TestPixel source;
        TestPixel target;
        TestPixel normal;
        TestPixel merged;
    };
    const Case kCases[] = {
        {"half on transparent",
         {200, 200, 200, 128},
         {255, 255, 255, 0},
         {100, 100, 100, 128},
         {200, 200, 200, 128}},
        {"half on opaque white",
         {200, 200, 200, 128},
         {255, 255, 255, 255},
         {227, 227, 227, 255},
         {227, 227, 227, 255}},
        {"opaque replaces",
         {10, 20, 30, 255},
         {200, 100, 50, 77},
         {10, 20, 30, 255},
         {105, 60, 40, 255}},
        {"opaque over opaque",
         {200, 200, 200, 255},
         {100, 100, 100, 255},
         {200, 200, 200, 255},
         {150, 150, 150, 255}},
        {"transparent source",
         {200, 200, 200, 0},
         {40, 50, 60, 90},
         {14, 17, 21, 90},
         {40, 50, 60, 90}},
        {"half on half",
         {200, 200, 200, 128},
         {100, 100, 100, 128},
         {125, 125, 125, 191},
         {150, 150, 150, 128}},
        {"quarter on three quarters",
         {60, 60, 60, 64},
         {250, 250, 250, 192},
         {156, 156, 156, 207},
         {155, 155, 155, 145}},
        {"truncation just below opaque",
         {0, 0, 0, 1},
         {255, 255, 255, 255},
         {254, 254, 254, 255},
         {127, 127, 127, 255}},
    };
    for (const auto& c : kCases) {
        wxImage source = SolidImage(1, 1, 0, 0, 0, 0);
        SetPixel(source, 0, 0, c.source);
        for (const bool merge : {false, true}) {
            wxImage target = SolidImage(1, 1, 0, 0, 0, 0);
            SetPixel(target, 0, 0, c.target);
            PasteImage(source, target, 0, 0, merge);
            EXPECT_EQ(PixelAt(target, 0, 0), merge ? c.merged : c.normal)
                << c.what << (merge ? ", merged" : "");
        }
    }
}

TEST(PasteImage, OpaqueSourceKeepsTheTargetsAlphaForm) {
    const wxImage source = SolidImage(2, 2, 10, 20, 30);
    wxImage canvas(4, 3);
    ClearToTransparentWhite(canvas);
    PasteImage(source, canvas, 1, 1, false);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1;
            const TestPixel expected =
                inside ? TestPixel{10, 20, 30, 255} : TestPixel{255, 255, 255, 0};
            EXPECT_EQ(PixelAt(canvas, x, y), expected) << x << ", " << y;
        }
    }
    wxImage plain = SolidImage(3, 3, 5, 5, 5);
    PasteImage(source, plain, 2, 2, true);
    EXPECT_FALSE(plain.HasAlpha());
    EXPECT_EQ(PixelAt(plain, 2, 2), (TestPixel{10, 20, 30, -1}));
    EXPECT_EQ(PixelAt(plain, 1, 1), (TestPixel{5, 5, 5, -1}));
}

// A 4 x 1 source whose mask colour is (1, 2, 3): only pixel 0 matches it in all components.
wxImage MaskedSource() {
    wxImage source = SolidImage(4, 1, 1, 2, 3);
    source.SetRGB(1, 0, 1, 2, 9);
    source.SetRGB(2, 0, 1, 9, 9);
    source.SetRGB(3, 0, 9, 9, 9);
    source.SetMaskColour(1, 2, 3);
    return source;
}

TEST(PasteImage, MaskColoursOnEitherSide) {
    const wxImage source = MaskedSource();
    wxImage canvas(4, 1);
    ClearToTransparentWhite(canvas);
    PasteImage(source, canvas, 0, 0, false);
    EXPECT_EQ(PixelAt(canvas, 0, 0), (TestPixel{255, 255, 255, 0})) << "the mask colour";
    EXPECT_EQ(PixelAt(canvas, 1, 0), (TestPixel{1, 2, 9, 255})) << "two components match";
    EXPECT_EQ(PixelAt(canvas, 2, 0), (TestPixel{1, 9, 9, 255})) << "one component matches";
    EXPECT_EQ(PixelAt(canvas, 3, 0), (TestPixel{9, 9, 9, 255}));

    wxImage sameMask = SolidImage(4, 1, 50, 50, 50);
    sameMask.SetMaskColour(1, 2, 3);
    PasteImage(source, sameMask, 0, 0, false);
    EXPECT_EQ(PixelAt(sameMask, 0, 0), (TestPixel{1, 2, 3, -1})) << "a shared mask copies all";

    wxImage otherMask = SolidImage(4, 1, 50, 50, 50);
    otherMask.SetMaskColour(7, 7, 7);
    PasteImage(source, otherMask, 0, 0, false);
    EXPECT_TRUE(SamePixels(otherMask, SolidImage(4, 1, 50, 50, 50))) << "differing masks";

    wxImage targetMask = SolidImage(2, 1, 50, 50, 50);
    targetMask.SetMaskColour(50, 50, 50);
    PasteImage(SolidImage(1, 1, 9, 8, 7), targetMask, 1, 0, false);
    EXPECT_EQ(PixelAt(targetMask, 1, 0), (TestPixel{9, 8, 7, -1})) << "only the target masked";
}

TEST(PasteImage, AlphaSourceWithAMaskTheTargetLacks) {
    wxImage source = SolidImage(1, 1, 9, 9, 9, 255);
    source.SetMaskColour(1, 2, 3);
    wxImage target = SolidImage(2, 1, 40, 40, 40);
    PasteImage(source, target, 0, 0, false);
    EXPECT_EQ(PixelAt(target, 0, 0), (TestPixel{255, 255, 255, 0})) << "emptied, nothing pasted";
    EXPECT_EQ(PixelAt(target, 1, 0), (TestPixel{255, 255, 255, 0}));

    wxImage shared = SolidImage(1, 1, 40, 40, 40, 0);
    shared.SetMaskColour(1, 2, 3);
    PasteImage(source, shared, 0, 0, false);
    EXPECT_EQ(PixelAt(shared, 0, 0), (TestPixel{9, 9, 9, 255})) << "the same mask colour";

    wxImage maskedTarget = SolidImage(1, 1, 40, 40, 40, 0);
    maskedTarget.SetMaskColour(1, 2, 3);
    PasteImage(SolidImage(1, 1, 9, 9, 9, 255), maskedTarget, 0, 0, false);
    EXPECT_EQ(PixelAt(maskedTarget, 0, 0), (TestPixel{9, 9, 9, 255})) << "only the target masked";
}

TEST(PasteImage, LeavesTargetsAloneWhenNothingIsVisibleOrValid) {
    const wxImage source = SolidImage(3, 3, 9, 9, 9, 255);
    const wxImage original = SolidImage(4, 4, 1, 2, 3);
    const std::pair<int, int> kOffsets[] = {{4, 0},       {0, 4},       {-3, 0},           {0, -3},
                                            {INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& [x, y] : kOffsets) {
        wxImage target = original.Copy();
        PasteImage(source, target, x, y, false);
        EXPECT_TRUE(SamePixels(target, original)) << x << ", " << y;
    }
    wxImage target = original.Copy();
    PasteImage(wxNullImage, target, 0, 0, false);
    EXPECT_TRUE(SamePixels(target, original));
    wxImage null;
    PasteImage(source, null, 0, 0, false);
    EXPECT_FALSE(null.IsOk());
}

TEST(PasteImage, GivesTheTargetPixelsOfItsOwn) {
    wxImage target = SolidImage(3, 3, 1, 2, 3, 255);
    const wxImage sharing = target;
    const wxImage before = target.Copy();
    PasteImage(SolidImage(1, 1, 9, 9, 9, 255), target, 1, 1, false);
    EXPECT_TRUE(SamePixels(sharing, before));
    EXPECT_EQ(PixelAt(target, 1, 1), (TestPixel{9, 9, 9, 255}));
}

TEST(ImageRect, IsTheImagesOwnRectangle) {
    EXPECT_EQ(ImageRect(SolidImage(7, 3, 0, 0, 0)), wxRect(0, 0, 7, 3));
    EXPECT_EQ(ImageRect(wxNullImage), wxRect());
}

}  // namespace
