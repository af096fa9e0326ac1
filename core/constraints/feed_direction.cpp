#include "core/constraints/feed_direction.h"

#include "core/constraints/paper_size_constraint.h"

namespace {

// Target paper sizes of the feed tables.
enum : std::uint32_t {
    kA3 = 2,
    kA6 = 5,
    kB4 = 6,
    kB6 = 8,
    kIsoB4 = 9,
    kIsoB6 = 11,
    kPostcard = 12,
    kSra3 = 13,
    kTabloid = 15,
    kTabloidExtra = 16,
    k13x19 = 17,
    k9x11 = 18,
    kLegal = 19,
    k8x13 = 20,
    kStatement = 22,
    k8K = 23,
    kA4Tab = 25,
    kA4Tab15 = 26,
    kLetterTab = 27,
};

constexpr std::uint32_t kNoLongEdge = 1;
constexpr std::uint32_t kNoShortEdge = 2;

// The sizes of the job's pages that cannot take every feed direction.
constexpr PdPaperSizeConstraint sc_jobPageFeed[] = {
    {kA3, kNoLongEdge, 0, 0, 0, 0},         {kA6, kNoLongEdge, 0, 0, 0, 0},
    {kB4, kNoLongEdge, 0, 0, 0, 0},         {kB6, kNoLongEdge, 0, 0, 0, 0},
    {kIsoB4, kNoLongEdge, 0, 0, 0, 0},      {kIsoB6, kNoLongEdge, 0, 0, 0, 0},
    {kPostcard, kNoLongEdge, 0, 0, 0, 0},   {kSra3, kNoLongEdge, 0, 0, 0, 0},
    {kTabloid, kNoLongEdge, 0, 0, 0, 0},    {kTabloidExtra, kNoLongEdge, 0, 0, 0, 0},
    {k13x19, kNoLongEdge, 0, 0, 0, 0},      {k9x11, kNoShortEdge, 0, 0, 0, 0},
    {kLegal, kNoLongEdge, 0, 0, 0, 0},      {k8x13, kNoLongEdge, 0, 0, 0, 0},
    {kStatement, kNoLongEdge, 0, 0, 0, 0},  {k8K, kNoLongEdge, 0, 0, 0, 0},
    {kA4Tab, kNoShortEdge, 0, 0, 0, 0},     {kA4Tab15, kNoShortEdge, 0, 0, 0, 0},
    {kLetterTab, kNoShortEdge, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
};

// The same for per-page paper, which may feed a statement sheet either way.
constexpr PdPaperSizeConstraint sc_perPageFeed[] = {
    {kA3, kNoLongEdge, 0, 0, 0, 0},
    {kA6, kNoLongEdge, 0, 0, 0, 0},
    {kB4, kNoLongEdge, 0, 0, 0, 0},
    {kB6, kNoLongEdge, 0, 0, 0, 0},
    {kIsoB4, kNoLongEdge, 0, 0, 0, 0},
    {kIsoB6, kNoLongEdge, 0, 0, 0, 0},
    {kPostcard, kNoLongEdge, 0, 0, 0, 0},
    {kSra3, kNoLongEdge, 0, 0, 0, 0},
    {kTabloid, kNoLongEdge, 0, 0, 0, 0},
    {kTabloidExtra, kNoLongEdge, 0, 0, 0, 0},
    {k13x19, kNoLongEdge, 0, 0, 0, 0},
    {k9x11, kNoShortEdge, 0, 0, 0, 0},
    {kLegal, kNoLongEdge, 0, 0, 0, 0},
    {k8x13, kNoLongEdge, 0, 0, 0, 0},
    {k8K, kNoLongEdge, 0, 0, 0, 0},
    {kA4Tab, kNoShortEdge, 0, 0, 0, 0},
    {kA4Tab15, kNoShortEdge, 0, 0, 0, 0},
    {kLetterTab, kNoShortEdge, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
};

PdAllowedFeedDirs_t Dirs(unsigned int bits) {
    return PdAllowedFeedDirs_t(static_cast<PdAllowedFeedDir_e>(bits));
}

}  // namespace

PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(PdFinalPageSize const& size) {
    if (size.IsByPaperProfile()) {
        switch (static_cast<unsigned int>(size.m_nFeedDir)) {
            case 1:
                return Dirs(PdAllowedFeedDirLongEdge);
            case 2:
                return Dirs(PdAllowedFeedDirShortEdge);
            default:
                return Dirs(PdAllowedFeedDirAuto);
        }
    }
    constexpr unsigned int kAll =
        PdAllowedFeedDirAuto | PdAllowedFeedDirShortEdge | PdAllowedFeedDirLongEdge;
    if (size.m_nPageSize == sc_nNoPageSize) return Dirs(kAll);
    const auto target = static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(size.m_nPageSize));
    PdPaperSizeConstraint const* row = size.IsByPerPageSetting() ? sc_perPageFeed : sc_jobPageFeed;
    for (; row->m_nTargetPaperSize != 0; ++row) {
        if (row->m_nTargetPaperSize != target) continue;
        switch (row->m_nForbiddenFeed) {
            case kNoShortEdge:
                return Dirs(PdAllowedFeedDirLongEdge | PdAllowedFeedDirAuto);
            case kNoLongEdge:
                return Dirs(PdAllowedFeedDirShortEdge | PdAllowedFeedDirAuto);
            default:
                return Dirs(PdAllowedFeedDirAuto);
        }
    }
    return Dirs(kAll);
}
