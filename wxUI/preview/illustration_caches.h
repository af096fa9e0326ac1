#pragma once
// The caches of the composed illustrations and of the print preview: empty at start, kept for
// the whole run.

#include "wxUI/preview/composed_image_cache.h"
#include "wxUI/preview/illustration_keys.h"

extern ComposedImageCache<CoverImageKey> g_coverImageCache;
extern ComposedImageCache<FormsImageKey> g_formsImageCache;
extern ComposedImageCache<CollateImageKey> g_collateImageCache;
extern ComposedImageCache<FoldImageKey> g_foldImageCache;
extern ComposedImageCache<PerfectBindingImageKey> g_perfectBindingImageCache;
extern ComposedImageCache<PosterPrintImageKey> g_posterPrintImageCache;
extern ScaledImageCache<CutMarksImageKey> g_cutMarksImageCache;
extern ScaledImageCache<PrintPositionImageKey> g_printPositionImageCache;
extern ScaledImageCache<ShiftingImageKey> g_shiftingImageCache;
extern ScaledImageCache<PrintPreviewImageKey> g_printPreviewImageCache;
