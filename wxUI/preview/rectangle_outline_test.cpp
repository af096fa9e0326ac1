/*
 * Checks the outline by drawing in blue on a white, fully transparent image and comparing the set
 * of pixels that turned opaque blue with the expected coordinates. Because a set holds each pixel
 * once, corners that two sides both draw count once. The last test compares single pixels instead,
 * as its image has no alpha.
 */
#include "wxUI/preview/rectangle_outline.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "wxUI/preview/test_images.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels drawn in blue on an image that was white and transparent.
Pixels Drawn(const wxImage& image) {
    Pixels drawn;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Alpha 255 is part of the match, so a pixel coloured but left transparent is missing
            // from the set.
            if (PixelAt(image, x, y) == TestPixel{0, 0, 255, 255}) drawn.insert({x, y});
        }
    }
    return drawn;
}

Pixels Outline(wxSize size, bool solid, wxPoint from, wxPoint to) {
    wxImage image = SolidImage(size.x, size.y, 255, 255, 255, 0);
    DrawRectangleOutline(image, solid, from, to, 0, 0, 255);
    return Drawn(image);
}

TEST(RectangleOutline, SolidDrawsEveryPixelOfTheFourSidesOpaque) {
    const Pixels drawn = Outline({10, 8}, true, {1, 1}, {6, 5});
    // Two rows of 6 and two columns of 5 share four corners: 18 pixels.
    EXPECT_EQ(drawn.size(), 2u * 6 + 2u * 5 - 4);
    EXPECT_TRUE(drawn.contains({1, 1}));
    EXPECT_TRUE(drawn.contains({6, 5}));
    EXPECT_TRUE(drawn.contains({6, 1}));
    EXPECT_FALSE(drawn.contains({2, 2}));
}

TEST(RectangleOutline, DashesRunTwoOnTwoOffFromTheFirstEvenCoordinate) {
    const struct {
        const char* what;
        wxPoint from;
        wxPoint to;
        // In the rows at y 1 the vertical run covers only that odd coordinate, so its flag never
        // clears and the sides add nothing.
        Pixels expected;
    } kCases[] = {
        {"even start", {2, 1}, {11, 1}, {{2, 1}, {3, 1}, {6, 1}, {7, 1}, {10, 1}, {11, 1}}},
        {"odd start leaves its first pixel out", {3, 1}, {11, 1}, {{4, 1}, {5, 1}, {8, 1}, {9, 1}}},
        // The one-pixel right side starts at an even row: drawn.
        {"negative start, clipped", {-3, 0}, {4, 0}, {{2, 0}, {3, 0}, {4, 0}}},
        {"a column", {5, 2}, {5, 9}, {{5, 2}, {5, 3}, {5, 6}, {5, 7}}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Outline({16, 12}, false, c.from, c.to), c.expected) << c.what;
    }
}

TEST(RectangleOutline, ClipsToTheImageAndSkipsReversedRuns) {
    EXPECT_TRUE(Outline({10, 10}, true, {-5, -5}, {20, 20}).empty());
    const Pixels partly = Outline({10, 10}, true, {-5, 2}, {5, 20});
    EXPECT_EQ(partly.size(), 6u + 8u - 1);  // the top row to x 5, the right side from y 2
    // The x run from 6 to 3 is empty, so only the two vertical sides remain.
    const Pixels reversed = Outline({10, 10}, true, {6, 2}, {3, 4});
    EXPECT_EQ(reversed, (Pixels{{6, 2}, {6, 3}, {6, 4}, {3, 2}, {3, 3}, {3, 4}}));
    // A default-constructed image is not Ok, so the call returns before touching pixels.
    wxImage none;
    DrawRectangleOutline(none, true, {0, 0}, {3, 3}, 1, 2, 3);
    EXPECT_FALSE(none.IsOk());
}

TEST(RectangleOutline, AnImageWithoutAlphaGetsColourOnly) {
    wxImage image = SolidImage(4, 4, 255, 255, 255);
    DrawRectangleOutline(image, true, {0, 0}, {3, 3}, 9, 8, 7);
    EXPECT_FALSE(image.HasAlpha());
    EXPECT_EQ(PixelAt(image, 3, 0), (TestPixel{9, 8, 7, -1}));
    EXPECT_EQ(PixelAt(image, 1, 1), (TestPixel{255, 255, 255, -1}));
}

}  // namespace
