#include "core/constraints/per_page_availability.h"

#include "core/model/feature_of.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_values.h"
#include "core/model/tray_data.h"
#include "util/tv_math.h"

namespace {

template <typename Dt>
unsigned int Value(PdCoreData const& core) {
    return static_cast<unsigned int>(core.Member<Dt>().Val());
}

}  // namespace

bool PdAllowOnlyInsertBlankBefore1stPage(PdCoreData const& core) {
    return Value<DtLayout>(core) == PdNumberOf(PdLayout_e::kBooklet);
}

bool PdArePerPageSettingsGenerallyAllowed(PdCoreData const& core) {
    const unsigned int layout = Value<DtLayout>(core);
    if (layout == PdNumberOf(PdLayout_e::kAdhBinding) ||
        (layout >= PdNumberOf(PdLayout_e::k2in1) &&
         layout <= PdNumberOf(PdLayout_e::k4in1Vertical)))
        return false;
    return Value<DtCollate>(core) == PdNumberOf(PdCollate_e::kSort);
}

bool PdAreTabsDisabled(PdCoreData const& core) {
    return Value<DtLayout>(core) != PdNumberOf(PdLayout_e::kNone) ||
           Value<DtNUpCount>(core) != PdNumberOf(PdNUpCount_e::k1);
}

bool PdAreTabsGenerallyAllowed(PdCoreData const& core) {
    if (!PdArePerPageSettingsGenerallyAllowed(core) || PdAreTabsDisabled(core)) return false;
    const unsigned int fold = Value<DtFold>(core);
    if (fold != PdNumberOf(PdFold_e::kNone) && fold != PdNumberOf(PdFold_e::kZFold)) return false;
    if (Value<DtPerfectBindMode>(core) != PdNumberOf(PdPerfectBindMode_e::kNone) ||
        Value<DtCrease>(core) != PdNumberOf(PdCrease_e::kOff) ||
        Value<DtSlit>(core) != PdNumberOf(PdSlit_e::kOff) ||
        Value<DtPunch>(core) == PdNumberOf(PdPunch_e::kGBCStreampunch)) {
        return false;
    }
    return PdGetCurrentMediaData(core).m_nType != PdMediaTypeAuto_e::kEnvelope;
}

bool PdIsPerPageEntrySkipped(PdTrayData const& entry, bool tabsAllowed, bool onlyBlankBefore) {
    return (entry.IsTab() && !tabsAllowed) ||
           (onlyBlankBefore && entry.m_nPrintType != PdPPSPrintType_e::kInsertBlankBeforeFstPage);
}

bool PdIsPrintPositionAllowed(DtPageSize const& pageSize, DtCustomPageSizeWidth const& customWidth,
                              DtCustomPageSizeHeight const& customHeight,
                              PdFinalPageSize const& finalSize, bool pluginMode) {
    if (pluginMode) return true;
    TvDimension page =
        PdGetPaperSizeExtensions(pageSize.Enum(), 1000, PdGetPaperSizeAccuracy_Exact);
    if (page.IsZero()) {
        page.width = TvConvertFactor(customWidth.Val(),
                                     PdGetFeature<DtCustomPageSizeWidth>().unitFactor, 1000);
        page.height = TvConvertFactor(customHeight.Val(),
                                      PdGetFeature<DtCustomPageSizeHeight>().unitFactor, 1000);
    }
    return page.height < finalSize.m_nHeight || page.width < finalSize.m_nWidth;
}

void PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_e tray,
                                             std::vector<PdPaperSizeConstraint>& out,
                                             PdInstallableOptions const* options) {
    // Tray1 and Tray2 by their lists for any weight, not the Thick7 ones.
    constexpr PdPaperSizeConstraint_e kByTray[] = {
        PdPaperSizeConstraintTray1,   PdPaperSizeConstraintTray2,  PdPaperSizeConstraintTray3,
        PdPaperSizeConstraintTray4,   PdPaperSizeConstraintTray5,  PdPaperSizeConstraintMBT,
        PdPaperSizeConstraintPITray1, PdPaperSizeConstraintPITray2};
    const auto t = static_cast<unsigned int>(tray);
    if (t < 1 || t > 8) return;
    PdPaperSizeConstraint const* row = GetPaperSizeConstraintsList(options, kByTray[t - 1]);
    out.clear();
    for (; row->m_nTargetPaperSize != 0; ++row) out.push_back(*row);
}
