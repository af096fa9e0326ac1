/*
 * Works out the sheet a job ends up on: its size, feed direction, orientation and the setting that
 * decided it. A usable paper profile comes first, then an explicit target paper size, and last the
 * page size enlarged by the layout. Sizes are combined in the finest unit of the settings involved
 * and stored in micrometres by SetSize. One overload feeds this calculation from a record; another
 * handles a per-page tray setting and falls back on the record when the tray keeps the body's
 * size.
 */
#include "core/model/final_page_size.h"

#include "core/model/binding_side.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/feature_of.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

// Starts from the system's default paper; the calculations below overwrite it.
PdFinalPageSize::PdFinalPageSize() : m_nPageSize(PdGetDefaultPageSize()) {}

bool PdFinalPageSize::IsEqual(PdPageSize_e size, unsigned long width, unsigned long height) const {
    if (m_nPageSize != size) return false;
    // Width and height count only for a custom size. Two results with the same named size are
    // equal even if their dimensions differ, for instance through another accuracy.
    return size != kNoPageSize || (m_nWidth == width && m_nHeight == height);
}

bool PdFinalPageSize::IsByPaperProfile() const {
    return m_nSource == PdFinalPageSizeFromMainPaperProfile ||
           m_nSource == PdFinalPageSizeFromPerPagePaperProfile;
}

// A per-page paper profile answers true here and in IsByPaperProfile; the two questions do not
// exclude each other.
bool PdFinalPageSize::IsByPerPageSetting() const {
    return m_nSource == PdFinalPageSizeFromPerPageSetting ||
           m_nSource == PdFinalPageSizeFromPerPagePaperProfile;
}

namespace {

unsigned int PagesPerSheet(PdLayout_e layout) {
    switch (layout) {
        case PdLayout_e::kAdhBinding:
        case PdLayout_e::kBooklet:
        case PdLayout_e::k2in1:
        case PdLayout_e::k2Repeat:
        case PdLayout_e::k2RepeatReverseLeft:
        case PdLayout_e::k2RepeatReverseRight:
        case PdLayout_e::k2RepeatReverseTop:
        case PdLayout_e::k2RepeatReverseBottom:
            return 2;
        case PdLayout_e::k4in1Horizontal:
        case PdLayout_e::k4in1Vertical:
        case PdLayout_e::k4Repeat:
            return 4;
        case PdLayout_e::k8Repeat:
            return 8;
        // Everything not listed counts as one page per sheet, including values outside the
        // options.
        default:
            return 1;
    }
}

// (w, h) for one page, (h, 2w) for two, (2w, 2h) for four, (2h, 4w) for eight.
template <typename T>
void Multiply(unsigned int pages, T w, T h, T& width, T& height) {
    // A 210 by 297 page gives 297 by 420 for two pages, 420 by 594 for four and 594 by 840 for
    // eight. The inputs are copies, so a result may overwrite the object they came from.
    switch (pages) {
        case 2:
            width = h;
            height = 2 * w;
            break;
        case 4:
            width = 2 * w;
            height = 2 * h;
            break;
        case 8:
            width = 2 * h;
            height = 4 * w;
            break;
        default:
            width = w;
            height = h;
            break;
    }
}

// The finest unit of the record's six size settings, in which all sizes are combined.
unsigned int BestFactor() {
    // The finest unit has the largest factor: of 1000 and 10000 units per millimetre it takes
    // 10000, so that no setting loses digits before the final conversion. Computed once, as the
    // definitions are constant.
    static const unsigned int s_nBestFactor =
        TvMax(PdGetFeature<DtCustomPageSizeWidth>().unitFactor,
              PdGetFeature<DtCustomPageSizeHeight>().unitFactor,
              PdGetFeature<DtCustomTargetPaperSizeWidth>().unitFactor,
              PdGetFeature<DtCustomTargetPaperSizeHeight>().unitFactor,
              PdGetFeature<DtMainPaperProfileWidth>().unitFactor,
              PdGetFeature<DtMainPaperProfileHeight>().unitFactor);
    return s_nBestFactor;
}

// Dt names the setting the value was read from, because each may have its own unit; naming another
// one could scale the value wrongly.
template <typename Dt>
unsigned int ToBest(unsigned int value) {
    return TvConvertFactor(value, PdGetFeature<Dt>().unitFactor, BestFactor());
}

void SetSize(PdFinalPageSize& result, TvDimension const& bestUnits) {
    // 1000 units per millimetre are micrometres: with a best factor of 10000, a width of 2100000
    // is stored as 210000.
    result.m_nWidth = TvConvertFactor(bestUnits.width, BestFactor(), 1000);
    result.m_nHeight = TvConvertFactor(bestUnits.height, BestFactor(), 1000);
}

}  // namespace

void CalculatePageSizeFromLayout(PdLayout_e layout, PdPageSize_e pageSize,
                                 TvDimension const& customSize, unsigned int factor,
                                 PdGetPaperSizeAccuracy_e accuracy, PdPageSize_e* resultSize,
                                 TvDimension* resultDimension) {
    if (!resultSize && !resultDimension) return;
    const unsigned int pages = PagesPerSheet(layout);
    // A custom size has no table row, so the sheet stays custom and the given dimensions are
    // multiplied in their own unit; factor and accuracy play no part.
    if (pageSize == kNoPageSize) {
        if (resultSize) *resultSize = kNoPageSize;
        if (resultDimension) {
            Multiply(pages, customSize.width, customSize.height, resultDimension->width,
                     resultDimension->height);
        }
        return;
    }
    PDLPageSize2Size const* row = FindPageSizeDataFor(pageSize);
    // For a size without a table row both results keep what the caller put in them.
    if (!row) return;
    const PdPageSize_e sheet = pages != 1 ? GetNupPageSize(row, pages) : pageSize;
    if (resultSize) *resultSize = sheet;
    if (!resultDimension) return;
    if (accuracy != PdGetPaperSizeAccuracy_Exact) {
        // Units per inch, while a point is 1/72 inch. At factor 1000, 595 points become 595 *
        // 25400 / 72, rounded to 209903, slightly less than the 210000 of an exact 210 mm.
        const double base = factor * 25.4;
        double w = 0;
        double h = 0;
        Multiply(pages, row->widthPoints, row->heightPoints, w, h);
        resultDimension->width = TvRound<unsigned int>(w * base / 72);
        resultDimension->height = TvRound<unsigned int>(h * base / 72);
        return;
    }
    TvDimension micrometres;
    Multiply(pages, row->width, row->height, micrometres.width, micrometres.height);
    // The sheet's own row wins over the multiplied size, since paper series are rounded: two pages
    // of 148 by 210 mm multiply to 210 by 296, while the sheet they fill may be listed as 210 by
    // 297. The product stays when the sheet has no row.
    if (PDLPageSize2Size const* sheetRow = FindPageSizeDataFor(sheet)) {
        micrometres = TvDimension(sheetRow->width, sheetRow->height);
    }
    *resultDimension = TvConvertFactor(micrometres, 1000, factor);
}

PdFinalPageSize PdGetFinalPageSize(
    PdPageSize_e pageSize, unsigned int customWidth, unsigned int customHeight,
    char const* pageSizeName, PdPageSizeType_e, PdFeedDir_e feedDir,
    PdTargetPaperSize_e targetPaperSize, unsigned int customTargetWidth,
    unsigned int customTargetHeight, char const* targetPaperSizeName, PdPageSize_e profileSize,
    unsigned int profileWidth, unsigned int profileHeight, PdFeedDir_e profileFeedDir,
    PdLayout_e layout, PdNUpCount_e nup, PdOrientation_e orientation, PdBinding_e binding,
    PdStaple_e staple, PdPunch_e punch, PdFold_e fold, PdGetPaperSizeAccuracy_e accuracy) {
    PdFinalPageSize result;
    result.m_nFeedDir = feedDir;
    result.m_nOrientation = kNoOrientation;
    result.m_nPageSize = kNoPageSize;
    result.m_bBindingSideRelevant = PdIsBindingSideRelevant(staple, punch, fold);
    result.m_nBinding = binding;

    // Values past the options are markers and not layouts, and are treated as no layout.
    const PdLayout_e effectiveLayout =
        layout < pd_enum_Layout::kOnePastTheOptions ? layout : PdLayout_e::kNone;
    // With either value out of range the orientation stays kNoOrientation, and an automatic feed
    // direction below then becomes the long edge.
    if (nup < pd_enum_NUpCount::kOnePastTheOptions && orientation < kNoOrientation) {
        result.m_nOrientation = PdGetFinalOrientation(effectiveLayout, nup, orientation);
    }
    // An automatic direction is settled only when staple, punch or fold makes the binding side
    // matter. Landscape bound at the left and portrait bound at the top feed by the short edge,
    // landscape bound at the top by the long edge.
    if (feedDir == PdFeedDir_e::kAuto && result.m_bBindingSideRelevant) {
        const PdOrientation_e final = result.m_nOrientation;
        const bool top = binding == PdBinding_e::kTop;
        const bool shortEdge =
            (final == PdOrientation_e::kLand && !top) || (final == PdOrientation_e::kPort && top);
        result.m_nFeedDir = shortEdge ? PdFeedDir_e::kShortEdge : PdFeedDir_e::kLongEdge;
    }

    const TvDimension profile(ToBest<DtMainPaperProfileWidth>(profileWidth),
                              ToBest<DtMainPaperProfileHeight>(profileHeight));
    // A profile with a zero width or height is ignored. The next test excludes kPaperProfile too,
    // so such a job falls through to page size and layout.
    if (targetPaperSize == PdTargetPaperSize_e::kPaperProfile && profile.width != 0 &&
        profile.height != 0) {
        result.m_nSource = PdFinalPageSizeFromMainPaperProfile;
        // The profile's direction replaces the one derived from the binding.
        result.m_nFeedDir = profileFeedDir;
        result.m_nPageSize = profileSize;
        SetSize(result, profile);
        return result;
    }
    if (targetPaperSize != PdTargetPaperSize_e::kAuto &&
        targetPaperSize != PdTargetPaperSize_e::kPaperProfile) {
        result.m_nSource = PdFinalPageSizeFromTargetPaperSize;
        result.m_nPageSize = PdTargetPaperSizeToPageSize(targetPaperSize);
        const TvDimension size =
            targetPaperSize == kCustomTargetPaperSize
                ? TvDimension(ToBest<DtCustomTargetPaperSizeWidth>(customTargetWidth),
                              ToBest<DtCustomTargetPaperSizeHeight>(customTargetHeight))
                : PdGetPaperSizeExtensions(result.m_nPageSize, BestFactor(), accuracy);
        SetSize(result, size);
        if (targetPaperSizeName) {
            TvUtf8Copy(result.m_szName, targetPaperSizeName, sizeof result.m_szName);
        }
        return result;
    }

    result.m_nSource = PdFinalPageSizeFromPageSizeAndLayout;
    // Set before the call, because CalculatePageSizeFromLayout leaves it alone when the size has
    // no table row.
    result.m_nPageSize = pageSize;
    const TvDimension custom(ToBest<DtCustomPageSizeWidth>(customWidth),
                             ToBest<DtCustomPageSizeHeight>(customHeight));
    TvDimension sheet;
    CalculatePageSizeFromLayout(effectiveLayout, pageSize, custom, BestFactor(), accuracy,
                                &result.m_nPageSize, &sheet);
    SetSize(result, sheet);
    // The name describes the custom page itself, so it is dropped once a layout has been chosen.
    if (pageSizeName && pageSize == kNoPageSize && effectiveLayout == PdLayout_e::kNone) {
        TvUtf8Copy(result.m_szName, pageSizeName, sizeof result.m_szName);
    }
    return result;
}

PdFinalPageSize PdGetFinalPageSize(PdCoreData const& record) {
    // The profile's size is stored as a plain number and its feed direction in an enumeration of
    // its own, so both are converted to the types the calculation takes.
    return PdGetFinalPageSize(
        record.Member<DtPageSize>().Enum(), record.Member<DtCustomPageSizeWidth>().Val(),
        record.Member<DtCustomPageSizeHeight>().Val(), record.Member<DtPageSizeName>().Val(),
        record.Member<DtPageSizeType>().Enum(), record.Member<DtFeedDir>().Enum(),
        record.Member<DtTargetPaperSize>().Enum(),
        record.Member<DtCustomTargetPaperSizeWidth>().Val(),
        record.Member<DtCustomTargetPaperSizeHeight>().Val(),
        record.Member<DtTargetPaperSizeName>().Val(),
        PdEnumOfNumber<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val()),
        record.Member<DtMainPaperProfileWidth>().Val(),
        record.Member<DtMainPaperProfileHeight>().Val(),
        PdSiblingValue<PdFeedDir_e>(record.Member<DtMainPaperProfileFeedDir>().Enum()),
        record.Member<DtLayout>().Enum(), record.Member<DtNUpCount>().Enum(),
        record.Member<DtOrientation>().Enum(), record.Member<DtBinding>().Enum(),
        record.Member<DtStaple>().Enum(), record.Member<DtPunch>().Enum(),
        record.Member<DtFold>().Enum(), PdGetPaperSizeAccuracy_Exact);
}

PdFinalPageSize PdGetFinalPageSize(PdCoreData const& record, PdRangeOf<PdTrayData> const& setting) {
    PdTrayData const& tray = setting.m_value;
    if (tray.IsPageSizeSameAsBody()) {
        // Takes over the body's complete result, orientation and binding included. Only the source
        // changes, so a body sized by a paper profile no longer reports one, and an automatic tray
        // direction keeps the body's.
        PdFinalPageSize result = PdGetFinalPageSize(record);
        result.m_nSource = PdFinalPageSizeFromPerPageSetting;
        if (tray.m_nFeedDir != PdPPSFeedDir_e::kAuto)
            result.m_nFeedDir = PdSiblingValue<PdFeedDir_e>(tray.m_nFeedDir);
        return result;
    }
    // A tray with its own size ignores the record: no layout is applied, the dimensions are copied
    // without conversion, and an automatic feed direction is passed on unresolved.
    PdFinalPageSize result;
    result.m_nPageSize = tray.m_nPageSize;
    result.m_nFeedDir = PdSiblingValue<PdFeedDir_e>(tray.m_nFeedDir);
    result.m_nWidth = tray.m_nWidth;
    result.m_nHeight = tray.m_nHeight;
    result.m_nSource = tray.IsPageSizeByPaperProfile() ? PdFinalPageSizeFromPerPagePaperProfile
                                                       : PdFinalPageSizeFromPerPageSetting;
    return result;
}
