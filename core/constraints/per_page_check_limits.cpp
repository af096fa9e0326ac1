// The entry against the media and size limits of what it uses: the tray, a feature or the feed
// direction gives way, never the size.

#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/shared_predicates.h"
#include "core/constraints/tray_size_lists.h"
#include "core/model/final_page_size.h"

using namespace pps;

bool CheckPpsMediaDataConstraints(PpsCheck& check) {
    if (check.active.empty()) return false;
    bool changed = false;
    PdCoreData const& core = check.core;
    PdTrayData const& t = check.Tray();
    if (IsDoubleSided(core, t))
        changed |=
            FitPpsMedia(check, PdMediaDataConstraintDuplex, PdCheckPpsPrintType, [&](auto& e) {
                e.m_nPrintType = Body<DtDuplex>(core) == PdDuplex_e::kTrue
                                     ? PdPPSPrintType_e::kPrintSingleSided
                                     : PdPPSPrintType_e::kSameAsBody;
            });
    for (PdStaple_e const staple : kStapleOrder)
        if (Staple(core, t) == PdPpsStaple(staple))
            changed |= FitPpsMedia(check, PdMediaDataConstraintStaple, PdCheckPpsStaple,
                                   [&](auto& e) { e.m_nStaple = StapleOff(core); });
    struct PunchRow {
        PdPPSPunch_e punch;
        PdMediaDataConstraint_e constraint;
    };
    static constexpr PunchRow kPunches[] = {
        {PdPPSPunch_e::k2Holes, PdMediaDataConstraintPunch2Holes},
        {PdPPSPunch_e::k3Holes, PdMediaDataConstraintPunch3Holes},
        {PdPPSPunch_e::k4Holes, PdMediaDataConstraintPunch4Holes},
        {PdPPSPunch_e::kGBCStreampunch, PdMediaDataConstraintGBCStreampunch},
    };
    for (PunchRow const& row : kPunches)
        if (Punch(core, t) == row.punch)
            changed |= FitPpsMedia(check, row.constraint, PdCheckPpsPunch,
                                   [&](auto& e) { e.m_nPunch = PunchOff(core); });
    if (IsGlossy(core, t))
        changed |= FitPpsMedia(check, PdMediaDataConstraintGlossy, PdCheckPpsGlossy,
                               [&](auto& e) { e.m_nGlossy = GlossyOff(core); });
    return changed;
}

namespace {

// The field a failed size fit turns off, its SameAsBody and its explicit off value.
template <typename E>
struct TrialField {
    E PdTrayData::*field;
    E sameAsBody;
    E offValue;
};

constexpr TrialField<PdPPSPrintType_e> kPrintTypeTrial{
    &PdTrayData::m_nPrintType, PdPPSPrintType_e::kSameAsBody, PdPPSPrintType_e::kPrintSingleSided};
constexpr TrialField<PdPPSStaple_e> kStapleTrial{&PdTrayData::m_nStaple, PdPPSStaple_e::kSameAsBody,
                                                 PdPPSStaple_e::kNone};
constexpr TrialField<PdPPSPunch_e> kPunchTrial{&PdTrayData::m_nPunch, PdPPSPunch_e::kSameAsBody,
                                               PdPPSPunch_e::kNone};

// SameAsBody when a copy with SameAsBody, checked on its own, keeps the entry's size; else the
// explicit off value. Inside such a trial the off value is taken at once, so that trials of two
// fields cannot start each other without end.
template <typename E>
void TrialRepair(PpsCheck& check, TrialField<E> const& trial, PdCheckPpsConstraints_e kind) {
    PdTrayData& t = check.Tray();
    if (check.trialDepth > 0) {
        t.*trial.field = trial.offValue;
        return;
    }
    PdRangeOf<PdTrayData> copy = check.entry;
    copy.m_value.*trial.field = trial.sameAsBody;
    std::list<PdCheckPpsConstraints_e> active;
    PpsCheck trialCheck{check.core, check.options, check.profiles,      check.pageSizes,
                        copy,       active,        check.trialDepth + 1};
    CheckInnerPpsConstraints(trialCheck, kind);
    PdTrayData const& c = copy.m_value;
    bool const sameSize = c.m_nPageSize == t.m_nPageSize && c.m_paperCode == t.m_paperCode &&
                          c.m_nWidth == t.m_nWidth && c.m_nHeight == t.m_nHeight;
    t.*trial.field = sameSize ? trial.sameAsBody : trial.offValue;
}

// Fits the entry's final page to `constraint`: the feed direction first, else `repair` under
// `kind`.
template <typename Repair>
bool FitLimit(PpsCheck& check, PdPaperSizeConstraint_e constraint, PdCheckPpsConstraints_e kind,
              Repair repair) {
    PdFinalPageSize const page = PdGetFinalPageSize(check.core, check.entry);
    if (PdIsPageSizeAllowed(page, constraint, check.options)) return false;
    if (check.Tray().m_nFeedDir != PdPPSFeedDir_e::kAuto && !check.IsActive(PdCheckPpsFeedDir)) {
        PdFinalPageSize anyFeed = page;
        anyFeed.m_nFeedDir = PdFeedDir_e::kAuto;
        if (PdIsPageSizeAllowed(anyFeed, constraint, check.options)) {
            check.Tray().m_nFeedDir = PdPPSFeedDir_e::kAuto;
            check.Run(PdCheckPpsFeedDir);
            return true;
        }
    }
    if (check.IsActive(kind)) return false;
    repair();
    check.Run(kind);
    return true;
}

template <typename E>
bool FitWithTrial(PpsCheck& check, PdPaperSizeConstraint_e constraint, TrialField<E> const& trial,
                  PdCheckPpsConstraints_e kind) {
    return FitLimit(check, constraint, kind, [&] { TrialRepair(check, trial, kind); });
}

bool FitSlot(PpsCheck& check, PdPaperSizeConstraint_e constraint, PdPPSInputSlot_e slot) {
    return FitLimit(check, constraint, PdCheckPpsInputSlot, [&] { check.Tray().m_nTray = slot; });
}

bool CheckPrintTypeLimits(PpsCheck& check) {
    PdCoreData const& core = check.core;
    PdTrayData const& t = check.Tray();
    bool changed = false;
    if (IsDoubleSided(core, t))
        changed |=
            FitWithTrial(check, PdPaperSizeConstraintDuplex, kPrintTypeTrial, PdCheckPpsPrintType);
    bool const faceDown = IsFaceDown(core);
    auto weight = EntryMediaWeight(core, check.entry);
    if (faceDown && PdIsMidHeavyPaperForFaceDownAndDuplex(weight) && IsDoubleSided(core, t))
        changed |= FitWithTrial(check, PdPaperSizeConstraintDuplexFaceDownMidHeavy, kPrintTypeTrial,
                                PdCheckPpsPrintType);
    weight = EntryMediaWeight(core, check.entry);
    if (faceDown && PdIsMediaWeightThick9(weight)) {
        if (IsDoubleSided(core, t))
            changed |= FitWithTrial(check, PdPaperSizeConstraintDuplexFaceDownThick9,
                                    kPrintTypeTrial, PdCheckPpsPrintType);
        if (IsSingleSided(core, t))
            changed |=
                FitLimit(check, PdPaperSizeConstraintSimplexFaceDownThick9, PdCheckPpsPrintType,
                         [&] { check.Tray().m_nPrintType = PdPPSPrintType_e::kSameAsBody; });
    }
    weight = EntryMediaWeight(core, check.entry);
    if (!faceDown && PdIsMediaWeightThick9(weight) && IsDoubleSided(core, t))
        changed |= FitWithTrial(check, PdPaperSizeConstraintDuplexFaceUpThick9, kPrintTypeTrial,
                                PdCheckPpsPrintType);
    return changed;
}

bool CheckFinishingLimits(PpsCheck& check) {
    PdCoreData const& core = check.core;
    PdTrayData const& t = check.Tray();
    bool changed = false;
    bool const duplex = IsDoubleSided(core, t);
    for (PdStaple_e const staple : kStapleOrder)
        if (Staple(core, t) == PdPpsStaple(staple))
            changed |= FitWithTrial(
                check,
                duplex ? PdPaperSizeConstraintStapleDuplex : PdPaperSizeConstraintStapleSimplex,
                kStapleTrial, PdCheckPpsStaple);
    if (Body<DtFold>(core) == PdFold_e::kZFold)
        for (PdStaple_e const staple : kStapleOrder)
            if (Staple(core, t) == PdPpsStaple(staple))
                changed |= FitWithTrial(check, PdPaperSizeConstraintStapleZFold, kStapleTrial,
                                        PdCheckPpsStaple);
    auto punchFit = [&](PdPaperSizeConstraint_e constraint) {
        changed |= FitWithTrial(check, constraint, kPunchTrial, PdCheckPpsPunch);
    };
    if (Punch(core, t) == PdPPSPunch_e::k2Holes)
        punchFit(IsDoubleSided(core, t) ? PdPaperSizeConstraintPunch2HolesDuplex
                                        : PdPaperSizeConstraintPunch2HolesSimplex);
    if (Punch(core, t) == PdPPSPunch_e::k3Holes) punchFit(PdPaperSizeConstraintPunch3Holes);
    if (Punch(core, t) == PdPPSPunch_e::k4Holes) punchFit(PdPaperSizeConstraintPunch4Holes);
    if (IsStapled(core, t) && Punch(core, t) == PdPPSPunch_e::k2Holes)
        punchFit(PdPaperSizeConstraintPunch2HolesStaple);
    if (IsCornerStaple(core, t)) {
        if (Punch(core, t) == PdPPSPunch_e::k3Holes)
            punchFit(PdPaperSizeConstraintPunch3Holes1Staple);
        if (Punch(core, t) == PdPPSPunch_e::k4Holes)
            punchFit(PdPaperSizeConstraintPunch4Holes1Staple);
    }
    if (IsTwoPointStaple(core, t)) {
        if (Punch(core, t) == PdPPSPunch_e::k3Holes)
            punchFit(PdPaperSizeConstraintPunch3Holes2Staples);
        if (Punch(core, t) == PdPPSPunch_e::k4Holes)
            punchFit(PdPaperSizeConstraintPunch4Holes2Staples);
    }
    if (Punch(core, t) == PdPPSPunch_e::kGBCStreampunch)
        punchFit(PdPaperSizeConstraintGBCStreampunch);
    return changed;
}

bool CheckTrayLimits(PpsCheck& check) {
    PdCoreData const& core = check.core;
    PdTrayData& t = check.Tray();
    bool changed = false;
    for (PdPPSFeedDir_e const feed : {PdPPSFeedDir_e::kLongEdge, PdPPSFeedDir_e::kShortEdge})
        if (t.m_nFeedDir == feed)
            changed |= FitLimit(check, PdPaperSizeConstraintPerPageFeedDirection, PdCheckPpsFeedDir,
                                [&] { t.m_nFeedDir = PdPPSFeedDir_e::kAuto; });
    // A tray that cannot take the size gives way to the automatic tray.
    if (auto const slot = PdSiblingValueIfAny<PdInputSlot_e>(t.m_nTray)) {
        changed |= FitSlot(check, PdInputSlotConstraint(core, *slot), PdPPSInputSlot_e::kAuto);
    }
    struct SlotRow {
        PdPPSInputSlot_e slot;
        PdPaperSizeConstraint_e constraint;
        PdPPSInputSlot_e repair;
    };
    static constexpr SlotRow kSlots[] = {
        {PdPPSInputSlot_e::kPITray1, PdPaperSizeConstraintPITray1, PdPPSInputSlot_e::kAuto},
        {PdPPSInputSlot_e::kPITray2, PdPaperSizeConstraintPITray2, PdPPSInputSlot_e::kAuto},
        {PdPPSInputSlot_e::kAuto, PdPaperSizeConstraintPerPageAutoTray, PdPPSInputSlot_e::kTray1},
    };
    for (SlotRow const& row : kSlots)
        if (t.m_nTray == row.slot) changed |= FitSlot(check, row.constraint, row.repair);
    return changed;
}

}  // namespace

bool CheckPpsPageSizeConstraints(PpsCheck& check) {
    if (check.active.empty()) return false;
    bool changed = CheckPrintTypeLimits(check);
    changed |= CheckFinishingLimits(check);
    changed |= CheckTrayLimits(check);
    return changed;
}
