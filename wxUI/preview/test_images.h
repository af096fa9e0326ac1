#pragma once
// Small images with exact pixels for the composition tests.

#include <wx/image.h>

#include <cstring>
#include <ostream>

struct TestPixel {
    int red;
    int green;
    int blue;
    int alpha;  // -1: the image has no alpha plane

    bool operator==(const TestPixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TestPixel& p) {
    return out << "(" << p.red << ", " << p.green << ", " << p.blue << " / " << p.alpha << ")";
}

inline unsigned char Byte(int value) { return static_cast<unsigned char>(value); }

inline std::size_t PixelCount(const wxImage& image) {
    return static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
}

// A width x height image of one colour, with an alpha plane of that value when alpha >= 0.
inline wxImage SolidImage(int width, int height, int red, int green, int blue, int alpha = -1) {
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.SetRGB(x, y, Byte(red), Byte(green), Byte(blue));
    }
    if (alpha >= 0) {
        image.InitAlpha();
        std::memset(image.GetAlpha(), alpha, PixelCount(image));
    }
    return image;
}

inline TestPixel PixelAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            image.HasAlpha() ? image.GetAlpha(x, y) : -1};
}

// The colour alone, for images with and without alpha.
inline TestPixel Rgb(const TestPixel& p) { return {p.red, p.green, p.blue, -1}; }

// (x, y) lies inside the image and has that colour, whatever its alpha.
inline bool IsColourAt(const wxImage& image, int x, int y, const TestPixel& colour) {
    return image.IsOk() && x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
           Rgb(PixelAt(image, x, y)) == Rgb(colour);
}

inline int CountColour(const wxImage& image, const TestPixel& colour) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) count += IsColourAt(image, x, y, colour);
    }
    return count;
}

inline void SetPixel(wxImage& image, int x, int y, const TestPixel& p) {
    image.SetRGB(x, y, Byte(p.red), Byte(p.green), Byte(p.blue));
    if (p.alpha >= 0) image.SetAlpha(x, y, Byte(p.alpha));
}

// Every byte of colour and alpha, to compare an image before and after.
inline bool SamePixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) return false;
    const std::size_t count = PixelCount(a);
    if (std::memcmp(a.GetData(), b.GetData(), 3 * count) != 0) return false;
    return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), count) == 0;
}
