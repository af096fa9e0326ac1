/*
 * Checks the placeholder pictures from two sides. The PNG bytes are decoded again with libpng and
 * compared pixel by pixel with PdPlaceholderPixelAt, and that function is then probed at chosen
 * coordinates for its frame, mark, corners and colours. DecodeRgba brings the PNGs of all kinds to
 * one RGBA layout, so a single comparison loop serves grey, palette and true-colour rows alike.
 */
#include "wxUI/resources/generator/placeholder_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

namespace {

using enum PdImageKind_e;

// The PNG decoded by libpng to RGBA.
std::vector<std::uint8_t> DecodeRgba(const std::string& bytes, png_image& png) {
    png = {};
    // libpng refuses a png_image without this version, and the other fields must be zero when
    // reading begins.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Set after the header is read, because that step fills in the file's own format.
    // PNG_IMAGE_SIZE then counts four bytes per pixel: 40 x 30 gives 4800.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

TEST(PlaceholderPng, EveryKindDecodesToTheTablePixelsInItsColourType) {
    struct Case {
        PdResourceImage image;
        std::uint8_t colourType;  // the IHDR's
    };
    const Case cases[] = {
        {{PdResourceBundle_e::kAD, 1, "LOGO", 40, 30, kRgb}, 2},
        {{PdResourceBundle_e::kRD, 7, "ALPHA", 21, 247, kRgba}, 6},
        {{PdResourceBundle_e::kRD, 3, "BACKGROUND", 33, 17, kClear}, 6},
        {{PdResourceBundle_e::kRD, 9, "GREY", 15, 15, kGrey}, 0},
        {{PdResourceBundle_e::kRD, 11, "GREYALPHA", 16, 40, kGreyAlpha}, 4},
        {{PdResourceBundle_e::kRD, 12, "PALETTE", 20, 20, kPalette}, 3},
        {{PdResourceBundle_e::kDD, 2, "STRIP", 247, 11, kRgba}, 6},
    };
    for (const Case& c : cases) {
        const std::string bytes = PdEncodePlaceholderPng(c.image);
        // The fixed offsets below lie in the IHDR: 8 signature bytes, 4 of length and 4 of type
        // put its 13 data bytes at 16 to 28.
        ASSERT_GT(bytes.size(), 29u) << c.image.names;
        EXPECT_EQ(bytes, PdEncodePlaceholderPng(c.image)) << c.image.names << ": not stable";
        // Palette indexes take the fewest bits that hold the three colours.
        EXPECT_EQ(static_cast<int>(bytes[24]), c.image.kind == kPalette ? 2 : 8)
            << c.image.names << ": bit depth";
        EXPECT_EQ(static_cast<int>(bytes[25]), c.colourType) << c.image.names;
        EXPECT_EQ(static_cast<int>(bytes[28]), 0) << c.image.names << ": interlaced";
        png_image png;
        const std::vector<std::uint8_t> pixels = DecodeRgba(bytes, png);
        // Fatal on a mismatch, since the loop runs over the table's size but finds its pixels with
        // the decoded width.
        ASSERT_EQ(png.width, static_cast<png_uint_32>(c.image.width)) << c.image.names;
        ASSERT_EQ(png.height, static_cast<png_uint_32>(c.image.height)) << c.image.names;
        int differing = 0;
        for (int y = 0; y < c.image.height; ++y) {
            for (int x = 0; x < c.image.width; ++x) {
                const PdPlaceholderPixel p = PdPlaceholderPixelAt(c.image, x, y);
                const std::uint8_t* q = &pixels[(static_cast<std::size_t>(y) * png.width +
                                                 static_cast<std::size_t>(x)) *
                                                4];
                if (q[0] != p.red || q[1] != p.green || q[2] != p.blue || q[3] != p.alpha) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << c.image.names;
    }
}

TEST(PlaceholderPng, FrameAndMarkAreDarkerAndOnlyAlphaKindsHaveClearCorners) {
    const PdResourceImage rgba{PdResourceBundle_e::kRD, 5, "A", 40, 20, kRgba};
    // The middle of the picture, clear of frame and mark; the samples below are measured against
    // it.
    const PdPlaceholderPixel fill = PdPlaceholderPixelAt(rgba, 20, 10);
    const PdPlaceholderPixel frame = PdPlaceholderPixelAt(rgba, 20, 0);
    const PdPlaceholderPixel mark = PdPlaceholderPixelAt(rgba, 2, 2);
    // Integer division, as in the drawing: a fill of 201 would give 100 here and 50 in the mark.
    EXPECT_EQ(frame.red, fill.red / 2);
    EXPECT_EQ(mark.green, fill.green / 4);
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 11, 6).blue, mark.blue);   // the mark's far corner
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 12, 6).blue, fill.blue);   // beside the mark
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 37, 17).blue, fill.blue);  // no mark elsewhere
    EXPECT_EQ(fill.alpha, 255);
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 39, 19).alpha, 0);
    const PdResourceImage grey{PdResourceBundle_e::kRD, 5, "G", 40, 20, kGrey};
    const PdPlaceholderPixel greyFill = PdPlaceholderPixelAt(grey, 20, 10);
    EXPECT_TRUE(greyFill.red == greyFill.green && greyFill.green == greyFill.blue);
    // Without an alpha channel even a corner has to be opaque.
    EXPECT_EQ(PdPlaceholderPixelAt(grey, 0, 0).alpha, 255);
    // Bundle, size and kind are those of `rgba`; only number and name differ. One differing
    // channel is enough.
    const PdResourceImage other{PdResourceBundle_e::kRD, 6, "B", 40, 20, kRgba};
    const PdPlaceholderPixel otherFill = PdPlaceholderPixelAt(other, 20, 10);
    EXPECT_FALSE(otherFill.red == fill.red && otherFill.green == fill.green &&
                 otherFill.blue == fill.blue)
        << "neighbouring files share a colour";
}

}  // namespace
