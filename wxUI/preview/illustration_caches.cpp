/*
 * Defines the single instance of each picture cache that the header declares extern; an
 * illustration looks its key up here, and a picture composed on a miss is stored under that key
 * for later repaints.
 */
#include "wxUI/preview/illustration_caches.h"

// File-scope, so they outlive the held stock pictures (function-local statics made later).
ComposedImageCache<CoverImageKey> g_coverImageCache;
ComposedImageCache<FormsImageKey> g_formsImageCache;
ComposedImageCache<CollateImageKey> g_collateImageCache;
ComposedImageCache<FoldImageKey> g_foldImageCache;
ComposedImageCache<PerfectBindingImageKey> g_perfectBindingImageCache;
ComposedImageCache<PosterPrintImageKey> g_posterPrintImageCache;
ScaledImageCache<CutMarksImageKey> g_cutMarksImageCache;
ScaledImageCache<PrintPositionImageKey> g_printPositionImageCache;
ScaledImageCache<ShiftingImageKey> g_shiftingImageCache;
ScaledImageCache<PrintPreviewImageKey> g_printPreviewImageCache;
