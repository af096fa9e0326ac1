#include "core/constraints/per_page_check.h"

#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/shared_predicates.h"
#include "core/model/final_page_size.h"
#include "core/model/setting_values.h"

namespace {

// Takes the innermost running check off the list on every way out.
class PopOnExit {
public:
    explicit PopOnExit(std::list<PdCheckPpsConstraints_e>& active) : m_active(active) {}
    ~PopOnExit() { m_active.pop_back(); }
    PopOnExit(PopOnExit const&) = delete;
    PopOnExit& operator=(PopOnExit const&) = delete;

private:
    std::list<PdCheckPpsConstraints_e>& m_active;
};

bool Selected(PdCheckPpsConstraints_e kind, PdCheckPpsConstraints_e block) {
    return kind == PdCheckPpsAll || kind == block;
}

}  // namespace

bool PpsCheck::IsActive(PdCheckPpsConstraints_e kind) const {
    for (PdCheckPpsConstraints_e const running : active)
        if (running == kind) return true;
    return false;
}

void PpsCheck::Run(PdCheckPpsConstraints_e kind) { CheckInnerPpsConstraints(*this, kind); }

bool CheckInnerPpsConstraints(PpsCheck& check, PdCheckPpsConstraints_e kind) {
    if (kind == PdCheckPpsNone) return false;
    check.active.push_back(kind);
    PopOnExit const pop(check.active);
    bool const bodyEnvelope =
        PdGetCurrentMediaData(check.core).m_nType == PdMediaTypeAuto_e::kEnvelope;

    bool changed = false;
    if (Selected(kind, PdCheckPpsPrintType)) changed |= CheckPpsPrintTypeBlock(check, bodyEnvelope);
    if (Selected(kind, PdCheckPpsInputSlot)) changed |= CheckPpsInputSlotBlock(check, bodyEnvelope);
    if (Selected(kind, PdCheckPpsMultipleInsertions))
        changed |= CheckPpsMultipleInsertionsBlock(check);
    if (Selected(kind, PdCheckPpsPageRanges)) changed |= CheckPpsPageRangesBlock(check);
    if (Selected(kind, PdCheckPpsPaperSize)) changed |= CheckPpsPaperSizeBlock(check);
    if (Selected(kind, PdCheckPpsFeedDir)) changed |= CheckPpsFeedDirBlock(check);
    if (Selected(kind, PdCheckPpsPunch)) changed |= CheckPpsPunchBlock(check);
    if (Selected(kind, PdCheckPpsStaple)) changed |= CheckPpsStapleBlock(check);
    if (Selected(kind, PdCheckPpsFinishStapling)) changed |= CheckPpsFinishStaplingBlock(check);
    if (Selected(kind, PdCheckPpsGlossy)) changed |= CheckPpsGlossyBlock(check);
    return changed;
}

bool PdCheckInnerPpsConstraints(PdCoreData const& core, PdInstallableOptions const* options,
                                PdPaperProfiles_t const& profiles,
                                std::list<PdPageSizeData> const& pageSizes,
                                PdRangeOf<PdTrayData>& entry, PdCheckPpsConstraints_e kind) {
    std::list<PdCheckPpsConstraints_e> active;
    PpsCheck check{core, options, profiles, pageSizes, entry, active, 0};
    return CheckInnerPpsConstraints(check, kind);
}

bool FitPpsPageSize(PpsCheck& check, PdPaperSizeConstraint_e constraint) {
    PdFinalPageSize page = PdGetFinalPageSize(check.core, check.entry);
    if (PdIsPageSizeAllowed(page, constraint, check.options)) return false;
    bool changed = false;
    if (!check.IsActive(PdCheckPpsFeedDir) && page.m_nFeedDir != PdFeedDir_e::kAuto) {
        PdFinalPageSize anyFeed = page;
        anyFeed.m_nFeedDir = PdFeedDir_e::kAuto;
        if (PdIsPageSizeAllowed(anyFeed, constraint, check.options)) {
            check.Tray().m_nFeedDir = PdPPSFeedDir_e::kAuto;
            check.Run(PdCheckPpsFeedDir);
            changed = true;
            page = PdGetFinalPageSize(check.core, check.entry);
        }
    }
    if (check.IsActive(PdCheckPpsPaperSize) || PdIsPageSizeAllowed(page, constraint, check.options))
        return changed;
    PdFinalPageSize body = PdGetFinalPageSize(check.core);
    body.m_nFeedDir = PdSiblingValue<PdFeedDir_e>(check.Tray().m_nFeedDir);
    PdFinalPageSize bodyAnyFeed = body;
    bodyAnyFeed.m_nFeedDir = PdFeedDir_e::kAuto;
    if (!check.Tray().IsPageSizeSameAsBody() && body.m_nFeedDir != PdFeedDir_e::kAuto &&
        !PdIsPageSizeAllowed(body, constraint, check.options) &&
        !check.IsActive(PdCheckPpsFeedDir) &&
        PdIsPageSizeAllowed(bodyAnyFeed, constraint, check.options)) {
        SetBestSizeBasedOn(check.core, check.options, check.entry, bodyAnyFeed, constraint,
                           check.pageSizes);
        check.Run(PdCheckPpsFeedDir);
    } else {
        SetBestSizeBasedOn(check.core, check.options, check.entry, body, constraint,
                           check.pageSizes);
    }
    check.Run(PdCheckPpsPaperSize);
    return true;
}

bool FitPpsFaceSizes(PpsCheck& check) {
    using namespace pps;
    bool changed = false;
    PdTrayData const& t = check.Tray();
    bool const faceDown = IsFaceDown(check.core);
    auto weight = EntryMediaWeight(check.core, check.entry);
    if (faceDown && PdIsMidHeavyPaperForFaceDownAndDuplex(weight) && IsDoubleSided(check.core, t))
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintDuplexFaceDownMidHeavy);
    weight = EntryMediaWeight(check.core, check.entry);
    if (faceDown && PdIsMediaWeightThick9(weight)) {
        if (IsDoubleSided(check.core, t))
            changed |= FitPpsPageSize(check, PdPaperSizeConstraintDuplexFaceDownThick9);
        if (IsSingleSided(check.core, t))
            changed |= FitPpsPageSize(check, PdPaperSizeConstraintSimplexFaceDownThick9);
    }
    weight = EntryMediaWeight(check.core, check.entry);
    if (!faceDown && PdIsMediaWeightThick9(weight) && IsDoubleSided(check.core, t))
        changed |= FitPpsPageSize(check, PdPaperSizeConstraintDuplexFaceUpThick9);
    return changed;
}
