#pragma once
// What every illustration does on every call: build its key from the record, hand out the
// cached picture for an equal key, and compose only on a miss.

#include "core/model/core_data.h"
#include "wxUI/preview/composed_image_cache.h"

namespace illustration_detail {
void CountComposition();
}  // namespace illustration_detail

// How many pictures the illustrations have composed in this process; a repaint that finds its
// settings cached adds none.
unsigned long PdIllustrationCompositions();

// The cached picture for the record's key, or compose(key) cached under it.
template <typename Key, typename Compose>
wxImage PdCachedIllustration(ComposedImageCache<Key>& cache, const PdCoreData& core,
                             Compose compose) {
    const Key key(core);
    const long index = FindComposedImage(cache, key);
    if (index >= 0) return FetchComposedImage(cache, index);
    illustration_detail::CountComposition();
    return InsertComposedImage(cache, compose(key), key);
}

// As PdCachedIllustration, the picture fitted into the box.
template <typename Key, typename Compose>
wxImage PdCachedIllustration(ScaledImageCache<Key>& cache, const PdCoreData& core,
                             const wxSize& box, Compose compose) {
    const Key key(core);
    const long index = FindComposedImage(cache, key);
    if (index >= 0) return FetchScaledImage(cache, index, box);
    illustration_detail::CountComposition();
    return InsertScaledImage(cache, compose(key), key, box);
}
