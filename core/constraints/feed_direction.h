#pragma once
// The feed directions the final paper can take.

#include "core/model/final_page_size.h"
#include "util/flag_set.h"

enum PdAllowedFeedDir_e : unsigned int {
    PdAllowedFeedDirAuto = 1,
    PdAllowedFeedDirShortEdge = 2,
    PdAllowedFeedDirLongEdge = 4,
};

// Every feed direction.
inline constexpr unsigned int kAllFeedDirs =
    PdAllowedFeedDirAuto | PdAllowedFeedDirShortEdge | PdAllowedFeedDirLongEdge;

using PdAllowedFeedDirs_t = TvFlagSet<PdAllowedFeedDir_e, 0>;

// A paper profile's own feed direction only; every direction for a custom size; otherwise what
// the printer's feed table leaves for the size (a separate table for per-page paper).
PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(PdFinalPageSize const& size);
