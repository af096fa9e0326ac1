/*
 * The part of the caching that needs no key type: it fits an image into a box, remembers the
 * result as a variant and finds an earlier one by its size.
 */
#include "wxUI/preview/composed_image_cache.h"

#include "wxUI/preview/image_composition.h"

namespace preview_cache {

namespace {

wxSize SizeOf(const wxImage& image) { return image.IsOk() ? image.GetSize() : wxSize(0, 0); }

}  // namespace

wxImage Placeholder() {
    wxImage pixel(1, 1);
    ClearToTransparentWhite(pixel);
    return pixel;
}

wxImage AddVariant(const wxImage& image, std::deque<wxImage>& variants, const wxSize& box,
                   unsigned int capacity) {
    wxImage fitted;
    ScaleImageIntoBox(image, box, fitted);
    variants.push_back(fitted);
    while (variants.size() > capacity) variants.pop_front();
    // The local is returned rather than variants.back(), because a capacity of 0 has just emptied
    // the deque.
    return fitted;
}

const wxImage* FindVariant(const std::deque<wxImage>& variants, const wxSize& size) {
    for (const wxImage& variant : variants) {
        if (SizeOf(variant) == size) return &variant;
    }
    return nullptr;
}

wxSize FittedSize(const wxImage& image, const wxSize& box) { return ScaleSizeIntoBox(image, box); }

}  // namespace preview_cache
