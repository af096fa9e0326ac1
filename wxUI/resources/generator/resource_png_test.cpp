/*
 * Tests the encoder on placeholder rows and on pictogram rows. Each picture is encoded, its header
 * bytes are checked, and the PNG is decoded to RGBA and compared with what PdResourcePixels drew,
 * so an error in flattening, palette or format shows as differing pixels. The second test needs no
 * PNG: it samples PdPlaceholderPixelAt directly.
 */
#include "wxUI/resources/generator/resource_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "wxUI/resources/generator/resource_pixels.h"

namespace {

using enum PdImageKind_e;

// The PNG decoded by libpng to RGBA.
std::vector<std::uint8_t> DecodeRgba(const std::string& bytes, png_image& png) {
    png = {};
    png.version = PNG_IMAGE_VERSION;
    // Reads only the header, which gives the width and height that the buffer size below depends
    // on. On failure the result is empty.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // No background colour is needed because alpha is kept, and no colour map because palette
    // pictures are expanded to RGBA too.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

TEST(ResourcePng, EveryKindDecodesToTheDrawnPixelsInItsColourType) {
    struct Case {
        PdResourceImage image;
        std::uint8_t colourType;  // the IHDR's
        // Bits per channel, or per index for a palette: 2 bits hold three or four colours, so a
        // pictogram drawn with a fifth colour would move to 4.
        int bitDepth;
    };
    // The rows are made up here, not taken from the table, so each kind is covered whatever the
    // table holds. The odd sizes, such as 21 x 247, would expose rows padded to an even length.
    const Case cases[] = {
        {{PdResourceBundle_e::kAD, 1, "LOGO", 40, 30, kRgb}, 2, 8},
        {{PdResourceBundle_e::kRD, 7, "ALPHA", 21, 247, kRgba}, 6, 8},
        {{PdResourceBundle_e::kRD, 3, "BACKGROUND", 33, 17, kClear}, 6, 8},
        {{PdResourceBundle_e::kRD, 9, "GREY", 15, 15, kGrey}, 0, 8},
        {{PdResourceBundle_e::kRD, 11, "GREYALPHA", 16, 40, kGreyAlpha}, 4, 8},
        // Palette indexes take the fewest bits that hold the colours: three of a placeholder.
        {{PdResourceBundle_e::kRD, 12, "PALETTE", 20, 20, kPalette}, 3, 2},
        {{PdResourceBundle_e::kDD, 2, "STRIP", 247, 11, kRgba}, 6, 8},
        // Pictograms.
        {{PdResourceBundle_e::kAD, 1, "ABOUT_IMG_LOGO", 760, 440, kRgb}, 2, 8},
        {{PdResourceBundle_e::kDD, 7, "MAIN_BTN_LAYOUT.selected", 58, 58, kRgba}, 6, 8},
        {{PdResourceBundle_e::kRD, 91, "PRINTPOS_IMG_GRAY", 250, 250, kGreyAlpha}, 4, 8},
        {{PdResourceBundle_e::kRD, 172, "FORMS_IMG_ONCEN", 120, 160, kPalette}, 3, 2},
    };
    for (const Case& c : cases) {
        const std::string bytes = PdEncodeResourcePng(c.image);
        // Byte 28 is the last one read below; a shorter result ends the test before the access.
        ASSERT_GT(bytes.size(), 29u) << c.image.names;
        // Draws and encodes the row a second time, so it also catches rendering that varies
        // between calls.
        EXPECT_EQ(bytes, PdEncodeResourcePng(c.image)) << c.image.names << ": not stable";
        EXPECT_EQ(static_cast<int>(bytes[24]), c.bitDepth) << c.image.names << ": bit depth";
        EXPECT_EQ(static_cast<int>(bytes[25]), c.colourType) << c.image.names;
        EXPECT_EQ(static_cast<int>(bytes[28]), 0) << c.image.names << ": interlaced";
        png_image png;
        const std::vector<std::uint8_t> pixels = DecodeRgba(bytes, png);
        ASSERT_EQ(png.width, static_cast<png_uint_32>(c.image.width)) << c.image.names;
        ASSERT_EQ(png.height, static_cast<png_uint_32>(c.image.height)) << c.image.names;
        int differing = 0;
        // The same drawing the encoder starts from. This comparison therefore proves the encoding
        // lossless but says nothing about whether the picture itself is right.
        const std::vector<PdPlaceholderPixel> expected = PdResourcePixels(c.image);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const PdPlaceholderPixel& p = expected[i];
            // Both sides run row by row, so one index serves: pixel 41 starts at byte 164.
            const std::uint8_t* q = &pixels[i * 4];
            // Decoding gives grey kinds three equal channels and kinds without alpha 255, which is
            // what the drawn pixels must hold as well.
            if (q[0] != p.red || q[1] != p.green || q[2] != p.blue || q[3] != p.alpha) ++differing;
        }
        EXPECT_EQ(differing, 0) << c.image.names;
    }
}

TEST(ResourcePng, FrameAndMarkAreDarkerAndOnlyAlphaKindsHaveClearCorners) {
    const PdResourceImage rgba{PdResourceBundle_e::kRD, 5, "A", 40, 20, kRgba};
    const PdPlaceholderPixel fill = PdPlaceholderPixelAt(rgba, 20, 10);
    // In the top row but away from the corners, which would be clear.
    const PdPlaceholderPixel frame = PdPlaceholderPixelAt(rgba, 20, 0);
    const PdPlaceholderPixel mark = PdPlaceholderPixelAt(rgba, 2, 2);
    EXPECT_EQ(frame.red, fill.red / 2);
    EXPECT_EQ(mark.green, fill.green / 4);
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 11, 6).blue, mark.blue);   // the mark's far corner
    // (11, 6) and (12, 6) are neighbours, so together they pin the mark's right edge for this row.
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 12, 6).blue, fill.blue);   // beside the mark
    // The point opposite (2, 2) across the centre: 39 - 2 and 19 - 2.
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 37, 17).blue, fill.blue);  // no mark elsewhere
    EXPECT_EQ(fill.alpha, 255);
    EXPECT_EQ(PdPlaceholderPixelAt(rgba, 39, 19).alpha, 0);
    const PdResourceImage grey{PdResourceBundle_e::kRD, 5, "G", 40, 20, kGrey};
    const PdPlaceholderPixel greyFill = PdPlaceholderPixelAt(grey, 20, 10);
    EXPECT_TRUE(greyFill.red == greyFill.green && greyFill.green == greyFill.blue);
    // The same kind of corner as above, but in a kind without alpha it has to stay opaque.
    EXPECT_EQ(PdPlaceholderPixelAt(grey, 0, 0).alpha, 255);
    // File number 6 next to 5, with equal bundle, size and kind: the fill must differ in at least
    // one channel.
    const PdResourceImage other{PdResourceBundle_e::kRD, 6, "B", 40, 20, kRgba};
    const PdPlaceholderPixel otherFill = PdPlaceholderPixelAt(other, 20, 10);
    EXPECT_FALSE(otherFill.red == fill.red && otherFill.green == fill.green &&
                 otherFill.blue == fill.blue)
        << "neighbouring files share a colour";
}

}  // namespace
