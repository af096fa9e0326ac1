#include <cstdint>
#include <cstring>

#include "core/constraints/rule_predicates.h"
#include "core/constraints/size_catalogue.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

namespace {

PdAllowedFeedDirs_t Dirs(unsigned int bits) {
    return PdAllowedFeedDirs_t(static_cast<PdAllowedFeedDir_e>(bits));
}

// The feed direction a finishing on the binding side needs for the sheet's
// orientation; 0 when the orientation is not known.
PdFeedDir_e FinishingFeedDir(PdFinalPageSize const& page) {
    const bool top = page.m_nBinding == PdBinding_e::kTop;
    switch (page.m_nOrientation) {
        case PdOrientation_e::kPort:
            return top ? PdFeedDir_e::kShortEdge : PdFeedDir_e::kLongEdge;
        case PdOrientation_e::kLand:
            return top ? PdFeedDir_e::kLongEdge : PdFeedDir_e::kShortEdge;
        default:
            return PdFeedDir_e::kAuto;
    }
}

// Micrometres in tenths of a point, rounded; wide enough for any stored size.
std::uint64_t TenthsOfPoint(std::uint64_t micrometres) {
    return (micrometres * 10 * 72 + 12700) / 25400;
}

void SetNamedSize(PdTrayData& tray, PdPageSize_e size, char const* name, TvDimension const& d) {
    tray.m_nPageSize = size;
    tray.m_paperCode = name;
    tray.m_nWidth = d.width;
    tray.m_nHeight = d.height;
}

}  // namespace

bool PdIsPageSizeAllowed(PdFinalPageSize const& page, PdPaperSizeConstraint_e kind,
                         PdInstallableOptions const* options) {
    PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(page);
    const PdFeedDir_e feed = page.m_nFeedDir;
    if (!allowed.IsEqual(Dirs(PdAllowedFeedDirAuto))) {
        if (feed == PdFeedDir_e::kLongEdge && !allowed.IsSet(Dirs(PdAllowedFeedDirLongEdge)))
            return false;
        if (feed == PdFeedDir_e::kShortEdge && !allowed.IsSet(Dirs(PdAllowedFeedDirShortEdge)))
            return false;
    }
    if (page.m_bBindingSideRelevant && !allowed.IsEqual(Dirs(kAllFeedDirs)) &&
        feed != PdFeedDir_e::kAuto) {
        const PdFeedDir_e needed = FinishingFeedDir(page);
        if (needed != PdFeedDir_e::kAuto && feed != needed) return false;
    }
    const auto target = static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(page.m_nPageSize));
    PdPaperSizeConstraint const* row = GetPaperSizeConstraintsList(options, kind);
    for (; row->m_nTargetPaperSize != 0 && row->m_nTargetPaperSize != target; ++row) {
    }
    if (row->m_nTargetPaperSize == 0) return true;
    if (target == PdNumberOf(kCustomTargetPaperSize)) {
        return IsSizeWithinBounds(row->m_nMinWidth, row->m_nMinHeight, row->m_nMaxWidth,
                                  row->m_nMaxHeight, TvConvertFactor(page.m_nWidth, 1000, 1000),
                                  TvConvertFactor(page.m_nHeight, 1000, 1000), page.m_nFeedDir);
    }
    switch (PdEnumOfNumber<PdFeedDir_e>(row->m_nForbiddenFeed)) {
        case PdFeedDir_e::kAuto:
            allowed.Unset(Dirs(kAllFeedDirs));
            break;
        case PdFeedDir_e::kShortEdge:
            allowed.Unset(Dirs(PdAllowedFeedDirShortEdge));
            break;
        case PdFeedDir_e::kLongEdge:
            allowed.Unset(Dirs(PdAllowedFeedDirLongEdge));
            break;
        default:
            break;
    }
    if ((allowed & Dirs(PdAllowedFeedDirShortEdge | PdAllowedFeedDirLongEdge)).Get() == 0) {
        return false;
    }
    if (feed == PdFeedDir_e::kAuto) return true;
    return feed != PdEnumOfNumber<PdFeedDir_e>(row->m_nForbiddenFeed);
}

bool PdIsFullBleedAllowed(DtPageSize const& pageSize, DtCustomPageSizeWidth const& customWidth,
                          DtCustomPageSizeHeight const& customHeight,
                          DtPageSizeType const& pageSizeType, PdFinalPageSize const& finalPage,
                          DtImposQuality const& imposQuality, DtLayout const& layout,
                          DtZoom const& zoom, bool plugInMode) {
    if (plugInMode) return true;
    if (PdIsTabPaper(finalPage.m_nPageSize) || finalPage.m_nPageSize == PdPageSize_e::k9x11 ||
        imposQuality.Enum() == PdImposQuality_e::kHigh) {
        return true;
    }
    const PdFinalPageSize document = PdGetFinalPageSize(
        pageSize.Enum(), customWidth.Val(), customHeight.Val(), nullptr, pageSizeType.Enum(),
        PdFeedDir_e::kAuto, PdTargetPaperSize_e::kAuto, 0, 0, nullptr, kNoPageSize, 0, 0,
        kNoFeedDir, layout.Enum(), PdNUpCount_e::k1, PdOrientation_e::kPort, PdBinding_e::kLeft,
        PdStaple_e::kNone, PdPunch_e::kNone, PdFold_e::kNone, PdGetPaperSizeAccuracy_Points);
    // Sizes from unverified records can be huge: the zoomed lengths are held in
    // 64 bits.
    const std::uint64_t longSide =
        std::uint64_t{TvMax(document.m_nWidth, document.m_nHeight)} * zoom.Val() / 100;
    const std::uint64_t shortSide =
        std::uint64_t{TvMin(document.m_nWidth, document.m_nHeight)} * zoom.Val() / 100;
    constexpr std::uint64_t kAllowance = 140;  // 14 points
    const std::uint64_t needWidth = TenthsOfPoint(shortSide) + kAllowance;
    const std::uint64_t needHeight = TenthsOfPoint(longSide) + kAllowance;
    return needWidth <= TenthsOfPoint(finalPage.m_nWidth) &&
           needHeight <= TenthsOfPoint(finalPage.m_nHeight);
}

TvDimension SafeGetPaperExtensions(std::list<PdPageSizeData> const& sizes, PdPageSize_e size) {
    if (size == kNoPageSize) return TvDimension();
    for (PdPageSizeData const& entry : sizes) {
        if (entry.pageSize == size) return TvDimension(entry.width, entry.height);
    }
    return PdGetPaperSizeExtensions(size, 1000, PdGetPaperSizeAccuracy_Exact);
}

void SetBestSizeBasedOn(PdCoreData const& core, PdInstallableOptions const* options,
                        PdRangeOf<PdTrayData>& range, PdFinalPageSize const& finalPage,
                        PdPaperSizeConstraint_e kind, std::list<PdPageSizeData> const& sizes) {
    constexpr auto kLetter = PdPageSize_e::kLetter;
    constexpr auto kA4 = PdPageSize_e::kA4;
    const PdFinalPageSize current = PdGetFinalPageSize(core);
    PdFinalPageSize test = finalPage;
    test.m_nPageSize = kLetter;
    const TvDimension letter = SafeGetPaperExtensions(sizes, kLetter);
    test.m_nWidth = letter.width;
    test.m_nHeight = letter.height;
    bool bodySize = false;
    if (PdGetPaperRegion(finalPage.m_nPageSize) == kPdInchRegion &&
        PdIsPageSizeAllowed(test, kind, options)) {
        if (current.m_nPageSize != kLetter) {
            SetNamedSize(range.m_value, kLetter, "Letter", letter);
            return;
        }
        bodySize = true;
    }
    if (!bodySize && current.m_nPageSize != kA4) {
        SetNamedSize(range.m_value, kA4, "A4", SafeGetPaperExtensions(sizes, kA4));
        return;
    }
    const bool keepProfile =
        !PdIsPageSizeInPaperProfileRequired() && range.m_value.IsPaperProfileWithNoPageSize();
    range.m_value.SetPageSizeToSameAsBody(keepProfile ? PdTrayData::KeepPaperProfile
                                                      : PdTrayData::DeselectPaperProfile);
}
