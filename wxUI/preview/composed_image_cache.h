#pragma once
// The caches of composed pictures, keyed by the setting values a picture was composed for: the
// newest entry at the back, at most 20 entries and, per entry of a scaled cache, at most 20 copies
// fitted into the boxes asked for.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>
#include <deque>
#include <utility>

inline constexpr std::size_t kComposedImageCacheCapacity = 20;
inline constexpr unsigned int kScaledVariantCapacity = 20;

template <typename Key>
struct ComposedImageEntry {
    wxImage image;
    Key key;
};

template <typename Key>
struct ScaledImageEntry {
    wxImage image;
    Key key;
    std::deque<wxImage> variants;  // oldest first
};

template <typename Key>
using ComposedImageCache = std::deque<ComposedImageEntry<Key>>;
template <typename Key>
using ScaledImageCache = std::deque<ScaledImageEntry<Key>>;

namespace preview_cache {

// A single transparent white pixel, cached in place of a composition that gave no image.
wxImage Placeholder();
// The image fitted into the box, appended to the variants; the oldest beyond the capacity goes.
wxImage AddVariant(const wxImage& image, std::deque<wxImage>& variants, const wxSize& box,
                   unsigned int capacity);
// The first variant of exactly that size (a null variant has 0 x 0), or null.
const wxImage* FindVariant(const std::deque<wxImage>& variants, const wxSize& size);
// The fitted size of the entry's image (ScaleSizeIntoBox).
wxSize FittedSize(const wxImage& image, const wxSize& box);

// Moves the entry at the index to the back by exchanging it with the last one; false when the
// index is not in the cache.
template <typename Cache>
bool MoveToBack(Cache& cache, long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cache.size()) return false;
    auto& entry = cache[static_cast<std::size_t>(index)];
    if (&entry != &cache.back()) std::swap(entry, cache.back());
    return true;
}

template <typename Cache>
void Append(Cache& cache, typename Cache::value_type entry) {
    cache.push_back(std::move(entry));
    if (cache.size() > kComposedImageCacheCapacity) cache.pop_front();
}

}  // namespace preview_cache

// The index of the newest entry whose key equals the key; -1 when none does.
template <typename Cache, typename Key>
long FindComposedImage(const Cache& cache, const Key& key) {
    for (std::size_t i = cache.size(); i-- > 0;) {
        if (cache[i].key == key) return static_cast<long>(i);
    }
    return -1;
}

// The image of the entry at the index, which moves to the back; the null image when the index
// is not in the cache.
template <typename Key>
wxImage FetchComposedImage(ComposedImageCache<Key>& cache, long index) {
    if (!preview_cache::MoveToBack(cache, index)) return wxNullImage;
    return cache.back().image;
}

// Caches the image (or the placeholder for an invalid one) under the key and returns it.
template <typename Key>
wxImage InsertComposedImage(ComposedImageCache<Key>& cache, const wxImage& image, const Key& key) {
    preview_cache::Append(cache, {image.IsOk() ? image : preview_cache::Placeholder(), key});
    return cache.back().image;
}

// The entry's image fitted into the box, added to its variants; the oldest variant beyond the
// capacity goes.
template <typename Key>
wxImage AddScaledVariant(ScaledImageEntry<Key>& entry, const wxSize& box, unsigned int capacity) {
    return preview_cache::AddVariant(entry.image, entry.variants, box, capacity);
}

// The image of the entry at the index fitted into the box, from its variants when one has the
// fitted size; the entry moves to the back. The null image when the index is not in the cache.
template <typename Key>
wxImage FetchScaledImage(ScaledImageCache<Key>& cache, long index, const wxSize& box) {
    if (!preview_cache::MoveToBack(cache, index)) return wxNullImage;
    ScaledImageEntry<Key>& entry = cache.back();
    const wxImage* found =
        preview_cache::FindVariant(entry.variants, preview_cache::FittedSize(entry.image, box));
    if (found) return *found;
    return AddScaledVariant(entry, box, kScaledVariantCapacity);
}

// Caches the image (or the placeholder for an invalid one) under the key and returns it fitted
// into the box.
template <typename Key>
wxImage InsertScaledImage(ScaledImageCache<Key>& cache, const wxImage& image, const Key& key,
                          const wxSize& box) {
    ScaledImageEntry<Key> entry{image.IsOk() ? image : preview_cache::Placeholder(), key, {}};
    AddScaledVariant(entry, box, kScaledVariantCapacity);
    preview_cache::Append(cache, std::move(entry));
    return cache.back().variants.back();
}
