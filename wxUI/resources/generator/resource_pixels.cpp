/*
 * Turns one table row into width x height pixels, row by row. PdResourcePixels asks for the row's
 * pictogram; without one it takes the placeholder pixels, which already suit the row's kind. A
 * pictogram goes through Rendered, which draws the SVG with librsvg on a cairo surface and returns
 * straight RGBA whatever the kind, and then through Fit, which applies the kind in place.
 */
#include "wxUI/resources/generator/resource_pixels.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "wxUI/resources/generator/pictogram_svg.h"

namespace {

// The three deleters release the C objects on every way out of Rendered, the throws included.
// unique_ptr skips them for null, so a failed load unrefs nothing.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// cairo stores colours multiplied by alpha; this divides it out, rounded to nearest: channel 64 at
// alpha 128 gives (16320 + 64) / 128 = 128. The channel must not exceed alpha, or the result
// leaves the byte range. Alpha 0 has no colour to recover and gives 0.
std::uint8_t Unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

// Lays the channel on white, rounded: 0 at alpha 128 gives (0 + 32385 + 127) / 255 = 127. Alpha
// 255 returns the channel itself, alpha 0 gives 255.
std::uint8_t Over(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

std::vector<PdPlaceholderPixel> Rendered(const PdResourceImage& image, const std::string& svg) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        // The message is copied before g_clear_error frees it.
        const std::string message = error != nullptr ? error->message : "no handle";
        g_clear_error(&error);
        throw std::runtime_error(std::string(image.names) + ": " + message);
    }
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    // The viewport spans the whole surface, so the document is fitted to the table's size rather
    // than drawn at its own.
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width),
                                 static_cast<double>(image.height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::string message = error != nullptr ? error->message : "not rendered";
        g_clear_error(&error);
        throw std::runtime_error(std::string(image.names) + ": " + message);
    }
    // cairo requires the flush before its pixel memory is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<PdPlaceholderPixel> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // The stride counts bytes, so it is added to the byte pointer before the cast to 32-bit
        // pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) {
            // A pixel is one native-endian word with alpha on top, so the shifts hold for either
            // byte order: 0x80400000 is alpha 128 with red 64.
            const std::uint32_t argb = row[x];
            const std::uint32_t alpha = argb >> 24;
            pixels.push_back({Unpremultiplied((argb >> 16) & 0xFF, alpha),
                              Unpremultiplied((argb >> 8) & 0xFF, alpha),
                              Unpremultiplied(argb & 0xFF, alpha),
                              static_cast<std::uint8_t>(alpha)});
        }
    }
    return pixels;
}

// The row's colour type applied: what the PNG of that type holds.
void Fit(const PdResourceImage& image, std::vector<PdPlaceholderPixel>& pixels) {
    const bool alpha = PdImageKindHasAlpha(image.kind);
    const bool grey = PdImageKindIsGrey(image.kind);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        PdPlaceholderPixel& p = pixels[i];
        if (!alpha) {
            // Done before the grey step, so the level is taken from the colour seen on white. The
            // new value is complete before it replaces p, so each channel still reads the old
            // alpha.
            p = {Over(p.red, p.alpha), Over(p.green, p.alpha), Over(p.blue, p.alpha), 255};
        }
        if (grey) {
            // The weights add up to 1000, so white stays 255 and a pixel that is already grey
            // keeps its level; pure red becomes 76.
            const auto level =
                static_cast<std::uint8_t>((299 * p.red + 587 * p.green + 114 * p.blue) / 1000);
            p.red = p.green = p.blue = level;
        }
        // Column and row from the running index: at width 40, index 41 is (1, 1).
        const int x = static_cast<int>(i % static_cast<std::size_t>(image.width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(image.width));
        const bool corner = (x == 0 || x == image.width - 1) && (y == 0 || y == image.height - 1);
        // Only alpha changes; the colour stays under the clear pixel.
        if (alpha && corner) p.alpha = 0;
    }
}

}  // namespace

std::vector<PdPlaceholderPixel> PdResourcePixels(const PdResourceImage& image) {
    const std::optional<std::string> svg = PdPictogramSvg(image);
    if (!svg) {
        std::vector<PdPlaceholderPixel> pixels;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                pixels.push_back(PdPlaceholderPixelAt(image, x, y));
        }
        return pixels;
    }
    std::vector<PdPlaceholderPixel> pixels = Rendered(image, *svg);
    Fit(image, pixels);
    return pixels;
}
