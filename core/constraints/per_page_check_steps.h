#pragma once
// The parts of the per-page entry check shared by its blocks: the running check (entry, limits,
// checks under way), the entry's derived conditions and the two fits. For the check's own files.

#include <list>

#include "core/constraints/media_catalogue.h"
#include "core/constraints/per_page_check.h"
#include "core/constraints/size_catalogue.h"
#include "core/constraints/value_list.h"
#include "core/model/setting_values.h"

// One run of the check on one entry. `active` holds the checks under way on the entry, innermost
// last; `trialDepth` counts the trial checks of copies around this one.
struct PpsCheck {
    PdCoreData const& core;
    PdInstallableOptions const* options;
    PdPaperProfiles_t const& profiles;
    std::list<PdPageSizeData> const& pageSizes;
    PdRangeOf<PdTrayData>& entry;
    std::list<PdCheckPpsConstraints_e>& active;
    unsigned int trialDepth;

    PdTrayData& Tray() { return entry.m_value; }
    bool IsActive(PdCheckPpsConstraints_e kind) const;
    // Checks the entry again for `kind`, nested in this run; the result is not needed.
    void Run(PdCheckPpsConstraints_e kind);
    // Unless `kind` is under way: `change`, then check `kind`. True when it did so.
    template <typename Change>
    bool Repair(PdCheckPpsConstraints_e kind, Change change) {
        if (IsActive(kind)) return false;
        change(Tray());
        Run(kind);
        return true;
    }
};

bool CheckInnerPpsConstraints(PpsCheck& check, PdCheckPpsConstraints_e kind);
// The entry's media or size against the limits, giving way with a tray, a feature or the feed.
bool CheckPpsMediaDataConstraints(PpsCheck& check);
bool CheckPpsPageSizeConstraints(PpsCheck& check);

// The blocks of the entry's fields; `bodyEnvelope`: the job's tray holds envelopes.
bool CheckPpsPrintTypeBlock(PpsCheck& check, bool bodyEnvelope);
bool CheckPpsInputSlotBlock(PpsCheck& check, bool bodyEnvelope);
bool CheckPpsMultipleInsertionsBlock(PpsCheck& check);
bool CheckPpsPageRangesBlock(PpsCheck& check);
bool CheckPpsPaperSizeBlock(PpsCheck& check);
bool CheckPpsFeedDirBlock(PpsCheck& check);
bool CheckPpsPunchBlock(PpsCheck& check);
bool CheckPpsStapleBlock(PpsCheck& check);
bool CheckPpsFinishStaplingBlock(PpsCheck& check);
bool CheckPpsGlossyBlock(PpsCheck& check);

// The entry's values as the check reads them: a per-page value that follows the job's is the
// job's option plus one.
namespace pps {
// A per-page staple or punch value: the record's value plus one, 0 meaning the body's.
constexpr PdPPSStaple_e PdPpsStaple(PdStaple_e staple) {
    return PdEnumOfNumber<PdPPSStaple_e>(PdNumberOf(staple) + 1);
}
constexpr PdPPSPunch_e PdPpsPunch(PdPunch_e punch) {
    return PdEnumOfNumber<PdPPSPunch_e>(PdNumberOf(punch) + 1);
}
inline constexpr unsigned short kMaxMBTSheets = 250;

template <PdEnumerated Dt>
PdEnum_t<Dt> Body(PdCoreData const& core) {
    return core.Member<Dt>().Enum();
}

bool IsPrintedPage(PdTrayData const& t);
bool IsDoubleSided(PdCoreData const& core, PdTrayData const& t);
bool IsSingleSided(PdCoreData const& core, PdTrayData const& t);
// The punch or staple the entry's pages get: its own, or the job's as a per-page value.
PdPPSPunch_e Punch(PdCoreData const& core, PdTrayData const& t);
PdPPSStaple_e Staple(PdCoreData const& core, PdTrayData const& t);
bool IsPunched(PdCoreData const& core, PdTrayData const& t);
bool IsStapled(PdCoreData const& core, PdTrayData const& t);
bool IsCornerStaple(PdCoreData const& core, PdTrayData const& t);
bool IsTwoPointStaple(PdCoreData const& core, PdTrayData const& t);
bool IsGlossy(PdCoreData const& core, PdTrayData const& t);
bool IsFaceDown(PdCoreData const& core);
bool IsTabPaperWithUnsuitedFeed(PdTrayData const& t);
// The explicit off value while the job has the feature, else SameAsBody.
PdPPSPunch_e PunchOff(PdCoreData const& core);
PdPPSStaple_e StapleOff(PdCoreData const& core);
PdPPSGlossy_e GlossyOff(PdCoreData const& core);
// The first post-inserter tray some setting can still use, as a per-page slot; 0 (Auto) when
// none. The unusable ones are appended to `unavailable` when given.
PdPPSInputSlot_e FirstPostInserter(PdInstallableOptions const* options,
                                   std::list<PdUniversalTray_e>* unavailable = nullptr);
PdMediaWeightAuto_e EntryMediaWeight(PdCoreData const& core, PdRangeOf<PdTrayData> const& entry);
}  // namespace pps

// Fits the entry's size to `constraint`: the feed direction first, else another size.
bool FitPpsPageSize(PpsCheck& check, PdPaperSizeConstraint_e constraint);
// Fits the entry's media to `constraint`: the automatic tray first, else `off` under `owner`.
template <typename Off>
bool FitPpsMedia(PpsCheck& check, PdMediaDataConstraint_e constraint, PdCheckPpsConstraints_e owner,
                 Off off) {
    if (PdIsMediaDataAllowed(PdGetCurrentMediaData(check.core, check.entry), constraint,
                             check.options))
        return false;
    if (!check.IsActive(PdCheckPpsInputSlot) &&
        PdIsMediaDataAllowed(PdGetMediaData(PdInputSlot_e::kAuto, check.core), constraint,
                             check.options)) {
        check.Tray().m_nTray = PdPPSInputSlot_e::kAuto;
        check.Run(PdCheckPpsInputSlot);
        return true;
    }
    return check.Repair(owner, off);
}
// The face-down and face-up size rows shared by the print type and input slot blocks.
bool FitPpsFaceSizes(PpsCheck& check);
