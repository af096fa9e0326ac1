#include "wxUI/preview/image_composition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "wxUI/controls/images.h"

namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

bool SameMaskColour(const wxImage& a, const wxImage& b) {
    return a.GetMaskRed() == b.GetMaskRed() && a.GetMaskGreen() == b.GetMaskGreen() &&
           a.GetMaskBlue() == b.GetMaskBlue();
}

unsigned char TruncateByte(double value) {
    return static_cast<unsigned char>(std::min(255.0, std::trunc(value)));
}

// Pixel counts and offsets inside an image, never negative.
std::size_t Count(int value) { return static_cast<std::size_t>(value); }

struct PasteArea {
    wxRect visible;  // in the source
    int targetX;
    int targetY;
};

// A source pixel counts as transparent when it equals the source's mask colour exactly.
bool IsMaskPixel(const wxImage& source, const unsigned char* pixel) {
    return pixel[0] == source.GetMaskRed() && pixel[1] == source.GetMaskGreen() &&
           pixel[2] == source.GetMaskBlue();
}

void PasteOpaque(const wxImage& source, wxImage& target, const PasteArea& area) {
    const bool sourceMask = source.HasMask();
    const bool targetMask = target.HasMask();
    const bool copyAll = !sourceMask || (targetMask && SameMaskColour(source, target));
    const bool copySome = sourceMask && !targetMask;
    const std::size_t sourceWidth = Count(source.GetWidth());
    const std::size_t targetWidth = Count(target.GetWidth());
    const unsigned char* sourceData = source.GetData();
    unsigned char* targetData = target.GetData();
    unsigned char* targetAlpha = target.HasAlpha() ? target.GetAlpha() : nullptr;
    const wxRect& v = area.visible;
    for (int row = 0; row < v.height; ++row) {
        const std::size_t s = Count(v.y + row) * sourceWidth + Count(v.x);
        const std::size_t t = Count(area.targetY + row) * targetWidth + Count(area.targetX);
        if (copyAll) std::memcpy(targetData + 3 * t, sourceData + 3 * s, 3 * Count(v.width));
        for (std::size_t column = 0; column < Count(v.width); ++column) {
            const unsigned char* pixel = sourceData + 3 * (s + column);
            const bool opaque = !sourceMask || !IsMaskPixel(source, pixel);
            if (copySome && opaque) std::memcpy(targetData + 3 * (t + column), pixel, 3);
            if (targetAlpha && opaque) targetAlpha[t + column] = 255;
        }
    }
}

void Combine(const unsigned char* s, unsigned char as, unsigned char* d, unsigned char* ad,
             bool merge) {
    const double f = *ad / 255.0;
    const double g = as / 255.0;
    if (merge) {
        if (as == 0) return;
        if (*ad == 0) {
            std::memcpy(d, s, 3);
            *ad = as;
            return;
        }
        for (int i = 0; i < 3; ++i) d[i] = static_cast<unsigned char>((d[i] + s[i]) / 2);
        *ad = TruncateByte(255.0 * (1.0 - std::sqrt((1.0 - f) * (1.0 - g))));
        return;
    }
    if (as == 255) {
        std::memcpy(d, s, 3);
        *ad = 255;
        return;
    }
    for (int i = 0; i < 3; ++i) d[i] = TruncateByte(d[i] * f * (1.0 - g) + s[i] * g);
    *ad = TruncateByte(255.0 * (f * (1.0 - g) + g));
}

void PasteWithAlpha(const wxImage& source, wxImage& target, const PasteArea& area, bool merge) {
    ClearToTransparentWhite(target);
    if (source.HasMask() && (!target.HasMask() || !SameMaskColour(source, target))) return;
    const std::size_t sourceWidth = Count(source.GetWidth());
    const std::size_t targetWidth = Count(target.GetWidth());
    const unsigned char* sourceData = source.GetData();
    const unsigned char* sourceAlpha = source.GetAlpha();
    unsigned char* targetData = target.GetData();
    unsigned char* targetAlpha = target.GetAlpha();
    const wxRect& v = area.visible;
    for (int row = 0; row < v.height; ++row) {
        const std::size_t s = Count(v.y + row) * sourceWidth + Count(v.x);
        const std::size_t t = Count(area.targetY + row) * targetWidth + Count(area.targetX);
        for (std::size_t column = 0; column < Count(v.width); ++column) {
            Combine(sourceData + 3 * (s + column), sourceAlpha[s + column],
                    targetData + 3 * (t + column), targetAlpha + t + column, merge);
        }
    }
}

}  // namespace

wxSize ScaleSizeIntoBox(const wxImage& image, const wxSize& box) {
    if (!image.IsOk() || box.GetWidth() <= 0 || box.GetHeight() <= 0) return wxSize(0, 0);
    if (image.GetSize() == box) return box;
    const double w = image.GetWidth();
    const double h = image.GetHeight();
    const double boxWidth = box.GetWidth();
    const double boxHeight = box.GetHeight();
    const double heightAtFullWidth = boxWidth / w * h;
    if (heightAtFullWidth > boxHeight) {
        return wxSize(static_cast<int>(boxHeight / h * w), box.GetHeight());
    }
    return wxSize(box.GetWidth(), static_cast<int>(heightAtFullWidth));
}

wxSize ScaleImageIntoBox(const wxImage& image, const wxSize& box, wxImage& out) {
    const wxSize size = ScaleSizeIntoBox(image, box);
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0) {
        out = wxNullImage;
    } else if (size == image.GetSize()) {
        out = image;
    } else {
        out = TvCcResampleBicubic(image, size.GetWidth(), size.GetHeight());
    }
    return size;
}

void ClearToTransparentWhite(wxImage& image) {
    if (!image.IsOk() || image.HasAlpha()) return;
    image.UnShare();
    const std::size_t count =
        static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    std::memset(image.GetData(), 255, 3 * count);
    // wxImage takes the plane over and frees it with free().
    image.SetAlpha(static_cast<unsigned char*>(std::calloc(count, 1)));
}

wxRect ClipPasteRect(const wxImage& source, const wxImage& target, int x, int y) {
    const auto clip = [](std::int64_t at, std::int64_t length, std::int64_t limit, int& from,
                         int& visible) {
        from = Saturate(at < 0 ? -at : 0);
        std::int64_t span = length + std::min<std::int64_t>(at, 0);
        if (at + length > limit) span = limit - std::max<std::int64_t>(at, 0);
        visible = Saturate(span);
    };
    wxRect rect;
    clip(x, source.GetWidth(), target.GetWidth(), rect.x, rect.width);
    clip(y, source.GetHeight(), target.GetHeight(), rect.y, rect.height);
    return rect;
}

void PasteImage(const wxImage& source, wxImage& target, int x, int y, bool merge) {
    if (!source.IsOk() || !target.IsOk()) return;
    const wxRect visible = ClipPasteRect(source, target, x, y);
    if (visible.width < 1 || visible.height < 1) return;
    const PasteArea area{visible, x + visible.x, y + visible.y};
    target.UnShare();
    if (source.HasAlpha()) {
        PasteWithAlpha(source, target, area, merge);
    } else {
        PasteOpaque(source, target, area);
    }
}

wxRect ImageRect(const wxImage& image) {
    if (!image.IsOk()) return wxRect();
    return wxRect(0, 0, image.GetWidth(), image.GetHeight());
}
