// The rule of two-side slitting: what slitting takes back, the paper sizes of slitting and of
// four-position stitching with and without it, the media slitting takes, then the per-page
// settings.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

using enum PdKeyedRowOrder;

// A row names the slit values it applies to, the setting, the old values taken back and the value
// put in their place, then optionally a condition and an order. Multi letter fold is listed for
// kFirstOnly alone, so slitting all sheets keeps it. The cover tray rows need the post inserter;
// without it the trays stay as set.
constexpr PdKeyedRow<DtSlit> sc_rows[] = {
    {kSlitsOn, PdChangeRuleOf<DtPunch>, kPunchesOn, PdPunch_e::kNone, nullptr, ByOldValue},
    {{PdSlit_e::kAll}, PdChangeRuleOf<DtStaple>, kEveryStaple, PdStaple_e::kNone},
    {{PdSlit_e::kFirstOnly}, PdChangeRuleOf<DtStaple>, kEveryStaple, PdStaple_e::kNone},
    {{PdSlit_e::kFirstOnly}, PdChangeRuleOf<DtFold>, {PdFold_e::kMultiLetterFold}, PdFold_e::kNone},
    {kSlitsOn, PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {kSlitsOn, PdChangeRuleOf<DtFold>, kOneSheetFolds, PdFold_e::kNone, nullptr, ByOldValue},
    {{PdSlit_e::kFirstOnly},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdSlit_e::kAll},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdSlit_e::kAll}, PdChangeRuleOf<DtOutputBin>, kStackerBins, PdOutputBin_e::kAuto},
    {{PdSlit_e::kFirstOnly}, PdChangeRuleOf<DtOutputBin>, kStackerBins, PdOutputBin_e::kAuto},
    {{PdSlit_e::kAll},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{PdSlit_e::kFirstOnly},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{PdSlit_e::kAll},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{PdSlit_e::kFirstOnly},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
};

// `s` is captured by value because the returned function outlives this call. It reads the slit
// from `core` whenever it is asked, so a repair that ends slitting also ends the condition.
auto SlitIs(PdSlit_e s) {
    return [s](PdCoreData const& core) { return PdHolds<DtSlit>(core, s); };
}

// Four-position stitching takes other sizes with slitting than without: both parts of the
// condition are read afresh before each repair.
auto FourPositionsSlitIs(PdSlit_e s) {
    return [s](PdCoreData const& core) {
        return PdHolds<DtSlit>(core, s) && PdHolds<DtStitch>(core, PdStitch_e::k4Positions);
    };
}

void SlitPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdSlit_e const s : kSlitsOn) {
        ResolvePaperSizeConstraint(core, params, SlitIs(s), PdPaperSizeConstraintSlit,
                                   PdBestSizeLarge);
    }
    struct StitchGroup {
        PdSlit_e slit;
        PdPaperSizeConstraint_e kind;
    };
    // The condition can hold for one group at most, as the slit has one value. kOff has its own
    // entry, so turning slitting off checks four-position stitching too, against the list without
    // slitting. Where a size does not fit, giving up the stitch with kNone is the alternative to
    // another size.
    for (StitchGroup const group :
         {StitchGroup{PdSlit_e::kOff, PdPaperSizeConstraintStitch4Positions},
          StitchGroup{PdSlit_e::kAll, PdPaperSizeConstraintStitch4PositionsSlit},
          StitchGroup{PdSlit_e::kFirstOnly, PdPaperSizeConstraintStitch4PositionsSlit}}) {
        ResolvePaperSizeConstraint<DtStitch>(core, params, FourPositionsSlitIs(group.slit),
                                             group.kind, PdStitch_e::kNone, PdBestSizeLarge);
    }
}

// The rows go first, so the paper sizes are judged after the excluded finishing is gone. Media
// comes last, and its repair may set the slit back to kOff.
void SlitRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtSlit>(core, params, sc_rows);
    SlitPaperSizes(core, params);
    for (PdSlit_e const s : kSlitsOn) {
        // Unlike the size repairs, this call gets a finished yes or no. It has to be worked out
        // inside the loop: if the first turn gives slitting up, the second then finds no slit to
        // resolve.
        ResolveMediaDataConstraint<DtSlit>(core, params, PdHolds<DtSlit>(core, s),
                                           PdMediaDataConstraintSlit, PdSlit_e::kOff);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtSlit>(PdCoreData& core, DtSlit::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    // The per-page check is handed over as a function of its own, apart from the slit rules.
    PdRuleFrame<DtSlit>(
        core, value, params, [&] { SlitRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
