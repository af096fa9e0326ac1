#include "wxUI/resources/image_table.h"

#include <array>

namespace {

using enum PdResourceBundle_e;
using enum PdImageKind_e;

constexpr PdResourceImage kImages[] = {
#define PD_RESOURCE_IMAGE(bundle, number, names, width, height, kind) \
    {bundle, number, names, width, height, kind},
#include "wxUI/resources/image_table.def"
#undef PD_RESOURCE_IMAGE
};

constexpr PdFixedImageSize kFixedSizes[] = {
#define PD_FIXED_IMAGE_SIZE(name, width, height) {name, width, height},
#include "wxUI/resources/fixed_image_sizes.def"
#undef PD_FIXED_IMAGE_SIZE
};

std::uint8_t Scaled(std::uint8_t value, int divisor) {
    return static_cast<std::uint8_t>(value / divisor);
}

// Spread over the colour wheel by file, kept between 64 and 223 so that the darker frame and
// mark stay apart from black and the fill from white.
std::array<std::uint8_t, 3> FillOf(const PdResourceImage& image) {
    const int seed = image.number * 7 + static_cast<int>(image.bundle) * 101;
    std::array<std::uint8_t, 3> rgb{static_cast<std::uint8_t>(64 + (seed * 53) % 160),
                                    static_cast<std::uint8_t>(64 + (seed * 97 + 40) % 160),
                                    static_cast<std::uint8_t>(64 + (seed * 29 + 90) % 160)};
    if (PdImageKindIsGrey(image.kind)) {
        const auto grey =
            static_cast<std::uint8_t>((299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000);
        rgb = {grey, grey, grey};
    }
    return rgb;
}

}  // namespace

std::span<const PdResourceImage> PdResourceImages() { return kImages; }

std::span<const PdFixedImageSize> PdFixedImageSizes() { return kFixedSizes; }

std::string_view PdResourceBundlePrefix(PdResourceBundle_e bundle) {
    switch (bundle) {
        case kDD:
            return "DD";
        case kRD:
            return "RD";
        case kAD:
            break;
    }
    return "AD";
}

std::vector<std::string_view> PdResourceImageNames(const PdResourceImage& image) {
    std::vector<std::string_view> names;
    std::string_view rest = image.names;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return names;
}

bool PdImageKindHasAlpha(PdImageKind_e kind) {
    return kind == kRgba || kind == kClear || kind == kGreyAlpha;
}

bool PdImageKindIsGrey(PdImageKind_e kind) { return kind == kGrey || kind == kGreyAlpha; }

PdPlaceholderPixel PdPlaceholderPixelAt(const PdResourceImage& image, int x, int y) {
    if (image.kind == kClear) return {255, 255, 255, 0};
    const int right = image.width - 1;
    const int bottom = image.height - 1;
    const bool corner = (x == 0 || x == right) && (y == 0 || y == bottom);
    const std::uint8_t alpha = corner && PdImageKindHasAlpha(image.kind) ? 0 : 255;
    const auto fill = FillOf(image);
    int divisor = 1;
    if (x == 0 || y == 0 || x == right || y == bottom) {
        divisor = 2;
    } else if (x >= 2 && y >= 2 && x <= 1 + image.width / 4 && y <= 1 + image.height / 4) {
        divisor = 4;
    }
    return {Scaled(fill[0], divisor), Scaled(fill[1], divisor), Scaled(fill[2], divisor), alpha};
}
