/*
 * Encodes a table row as a PNG in memory with libpng's simplified interface. Pixels flattens the
 * drawn pixels into the bytes of the row's kind and, for a palette row, collects the colours on
 * the way; FormatOf names the matching libpng format. The two switches must agree on the bytes per
 * pixel, as libpng reads the buffer by the format alone.
 */
#include "wxUI/resources/generator/resource_png.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "wxUI/resources/generator/resource_pixels.h"

namespace {

// The most colours a one-byte index can address.
constexpr std::size_t kPaletteSize = 256;

// A new kind needs a case here and in Pixels: without one it would be declared a palette picture
// here and add no bytes there.
png_uint_32 FormatOf(PdImageKind_e kind) {
    switch (kind) {
        case PdImageKind_e::kRgb:
            return PNG_FORMAT_RGB;
        case PdImageKind_e::kRgba:
        case PdImageKind_e::kClear:
            return PNG_FORMAT_RGBA;
        case PdImageKind_e::kGrey:
            return PNG_FORMAT_GRAY;
        case PdImageKind_e::kGreyAlpha:
            return PNG_FORMAT_GA;
        case PdImageKind_e::kPalette:
            break;
    }
    return PNG_FORMAT_RGB_COLORMAP;
}

// Pixels in the layout the simplified libpng interface takes for the format; for a palette the
// indexes, with the colours appended to `palette`.
std::vector<std::uint8_t> Pixels(const PdResourceImage& image,
                                 std::vector<std::array<std::uint8_t, 3>>& palette) {
    std::vector<std::uint8_t> pixels;
    // Four bytes per pixel is the largest layout; the other kinds use less of it.
    pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                   4);
    for (const PdPlaceholderPixel& p : PdResourcePixels(image)) {
        switch (image.kind) {
            case PdImageKind_e::kRgb:
                pixels.insert(pixels.end(), {p.red, p.green, p.blue});
                break;
            case PdImageKind_e::kRgba:
            case PdImageKind_e::kClear:
                pixels.insert(pixels.end(), {p.red, p.green, p.blue, p.alpha});
                break;
            case PdImageKind_e::kGrey:
                // Grey pixels have three equal channels, so red stands for the level.
                pixels.push_back(p.red);
                break;
            case PdImageKind_e::kGreyAlpha:
                pixels.insert(pixels.end(), {p.red, p.alpha});
                break;
            case PdImageKind_e::kPalette: {
                const std::array<std::uint8_t, 3> colour{p.red, p.green, p.blue};
                // Colours are numbered in order of first appearance, which keeps the bytes the
                // same on every run: colours A, B, A give 0, 1, 0.
                std::size_t index = 0;
                while (index < palette.size() && palette[index] != colour) ++index;
                // Reached only with 256 colours stored and this one not among them. Testing before
                // the push keeps the index at 255 or below, so the cast loses nothing.
                if (index == kPaletteSize) {
                    throw std::runtime_error(std::string(image.names) +
                                             ": more colours than a palette holds");
                }
                if (index == palette.size()) palette.push_back(colour);
                pixels.push_back(static_cast<std::uint8_t>(index));
                break;
            }
        }
    }
    return pixels;
}

}  // namespace

std::string PdEncodeResourcePng(const PdResourceImage& image) {
    std::vector<std::array<std::uint8_t, 3>> palette;
    const std::vector<std::uint8_t> pixels = Pixels(image, palette);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = FormatOf(image.kind);
    // Zero entries and a null colour map for the kinds without a palette.
    png.colormap_entries = static_cast<png_uint_32>(palette.size());
    const void* colourMap = palette.empty() ? nullptr : palette.data();
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed. Row stride 0 means rows packed without
    // padding, as Pixels makes them.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, colourMap)) {
        throw std::runtime_error(std::string("libpng: ") + png.message);
    }
    std::string bytes(size, '\0');
    // `size` goes in as the capacity and comes back as the bytes written, hence the resize below.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, colourMap)) {
        throw std::runtime_error(std::string("libpng: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}
