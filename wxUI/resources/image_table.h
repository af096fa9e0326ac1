#pragma once
// The table of the embedded pictures (image_table.def): which file of which bundle holds a
// picture, under which names, its size, its PNG colour type and the placeholder the build draws
// for it. Plain C++: the build's resource generator and the application share it.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// "DD": the main window's tool bar and the layout document; "RD": the pictures of the panels and
// their image list; "AD": the About logo.
enum class PdResourceBundle_e : std::uint8_t { kDD, kRD, kAD };

// The PNG colour type of a file, 8 bits per channel. kClear is RGB with alpha, every pixel fully
// transparent (the print preview's backgrounds).
enum class PdImageKind_e : std::uint8_t { kRgb, kRgba, kClear, kGrey, kGreyAlpha, kPalette };

struct PdResourceImage {
    PdResourceBundle_e bundle;
    int number;         // the file "XRC/<bundle><number>"
    const char* names;  // separated by one space
    int width;
    int height;
    PdImageKind_e kind;
};

struct PdFixedImageSize {
    const char* name;
    int width;
    int height;
};

// Every file of the three bundles, each bundle's in number order.
std::span<const PdResourceImage> PdResourceImages();
// The sizes the code places pictures by (fixed_image_sizes.def).
std::span<const PdFixedImageSize> PdFixedImageSizes();

// "DD", "RD" or "AD".
std::string_view PdResourceBundlePrefix(PdResourceBundle_e bundle);
// The names of a row in table order.
std::vector<std::string_view> PdResourceImageNames(const PdResourceImage& image);
bool PdImageKindHasAlpha(PdImageKind_e kind);
bool PdImageKindIsGrey(PdImageKind_e kind);

struct PdPlaceholderPixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

// The placeholder's pixel at (x, y): a flat colour of the file's own, a one-pixel frame at half
// its brightness and a mark at a quarter of it in the top-left quarter, so that turns and
// mirrors show. Kinds with alpha leave the four corner pixels fully transparent (the toolkit
// drops an alpha plane that is opaque everywhere); kClear is transparent white everywhere.
PdPlaceholderPixel PdPlaceholderPixelAt(const PdResourceImage& image, int x, int y);
