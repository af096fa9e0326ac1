/*
 * Works through three sources in order and returns at the first that applies: the profile's stored
 * direction, the full set for a size without a page size, then the first feed-table row for the
 * paper.
 */
#include "core/constraints/feed_direction.h"

#include "core/constraints/size_catalogue.h"
#include "core/model/setting_values.h"

namespace {

PdAllowedFeedDirs_t Dirs(unsigned int bits) {
    return PdAllowedFeedDirs_t(static_cast<PdAllowedFeedDir_e>(bits));
}

}  // namespace

PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(PdFinalPageSize const& size) {
    // Tested before the page size, so a profile without a page size still gives its own single
    // direction.
    if (size.IsByPaperProfile()) {
        switch (size.m_nFeedDir) {
            case PdFeedDir_e::kLongEdge:
                return Dirs(PdAllowedFeedDirLongEdge);
            case PdFeedDir_e::kShortEdge:
                return Dirs(PdAllowedFeedDirShortEdge);
            default:
                return Dirs(PdAllowedFeedDirAuto);
        }
    }
    if (size.m_nPageSize == kNoPageSize) return Dirs(kAllFeedDirs);
    const auto target = static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(size.m_nPageSize));
    PdPaperSizeConstraint const* row = GetPaperSizeConstraintsList(
        nullptr, size.IsByPerPageSetting() ? PdPaperSizeConstraintPerPageFeedDirection
                                           : PdPaperSizeConstraintFeedDirection);
    // A row with target size 0 ends the table; a paper without a row keeps all three directions.
    for (; row->m_nTargetPaperSize != 0; ++row) {
        if (row->m_nTargetPaperSize != target) continue;
        // The row names the edge that is ruled out: a forbidden short edge leaves 4 | 1 = 5.
        switch (PdEnumOfNumber<PdFeedDir_e>(row->m_nForbiddenFeed)) {
            case PdFeedDir_e::kShortEdge:
                return Dirs(PdAllowedFeedDirLongEdge | PdAllowedFeedDirAuto);
            case PdFeedDir_e::kLongEdge:
                return Dirs(PdAllowedFeedDirShortEdge | PdAllowedFeedDirAuto);
            default:
                return Dirs(PdAllowedFeedDirAuto);
        }
    }
    return Dirs(kAllFeedDirs);
}
