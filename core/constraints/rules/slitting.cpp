// The rule of two-side slitting: what slitting takes back, the paper sizes of slitting and of
// four-position stitching with and without it, the media slitting takes, then the per-page
// settings.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

namespace bin = pd_enum_OutputBin;
namespace fold = pd_enum_Fold;
namespace slit = pd_enum_Slit;
namespace staple = pd_enum_Staple;
namespace stitch = pd_enum_Stitch;

using enum PdKeyedRowOrder;

constexpr PdValueList kBothSlits = {slit::kAll, slit::kFirstOnly};

constexpr PdKeyedRow<DtSlit> sc_rows[] = {
    {kBothSlits,
     PdChangeRuleOf<DtPunch>,
     {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes, PdPunch_e::kGBCStreampunch},
     PdPunch_e::kNone,
     nullptr,
     ByOldValue},
    {{slit::kAll}, PdChangeRuleOf<DtStaple>, kPdStaplesInOptionOrder, staple::kNone},
    {{slit::kFirstOnly}, PdChangeRuleOf<DtStaple>, kPdStaplesInOptionOrder, staple::kNone},
    {{slit::kFirstOnly}, PdChangeRuleOf<DtFold>, {fold::kMultiLetterFold}, fold::kNone},
    {kBothSlits, PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse},
    {kBothSlits,
     PdChangeRuleOf<DtFold>,
     {fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     fold::kNone,
     nullptr,
     ByOldValue},
    {{slit::kFirstOnly},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{slit::kAll},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{slit::kAll}, PdChangeRuleOf<DtOutputBin>, kPdStackerBins, bin::kAuto},
    {{slit::kFirstOnly}, PdChangeRuleOf<DtOutputBin>, kPdStackerBins, bin::kAuto},
    {{slit::kAll},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPdPostInserterTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{slit::kFirstOnly},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPdPostInserterTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{slit::kAll},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPdPostInserterBackTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{slit::kFirstOnly},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPdPostInserterBackTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
};

auto SlitIs(PdSlit_e s) {
    return [s](PdCoreData const& core) { return PdHolds<DtSlit>(core, s); };
}

// Four-position stitching takes other sizes with slitting than without: both parts of the
// condition are read afresh before each repair.
auto FourPositionsSlitIs(PdSlit_e s) {
    return [s](PdCoreData const& core) {
        return PdHolds<DtSlit>(core, s) && PdHolds<DtStitch>(core, stitch::k4Positions);
    };
}

void SlitPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdSlit_e const s : {slit::kAll, slit::kFirstOnly}) {
        ResolvePaperSizeConstraint(core, params, SlitIs(s), PdPaperSizeConstraintSlit,
                                   PdBestSizeLarge);
    }
    struct StitchGroup {
        PdSlit_e slit;
        PdPaperSizeConstraint_e kind;
    };
    for (StitchGroup const group :
         {StitchGroup{slit::kOff, PdPaperSizeConstraintStitch4Positions},
          StitchGroup{slit::kAll, PdPaperSizeConstraintStitch4PositionsSlit},
          StitchGroup{slit::kFirstOnly, PdPaperSizeConstraintStitch4PositionsSlit}}) {
        ResolvePaperSizeConstraint<DtStitch>(core, params, FourPositionsSlitIs(group.slit),
                                             group.kind, stitch::kNone, PdBestSizeLarge);
    }
}

void SlitRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtSlit>(core, params, sc_rows);
    SlitPaperSizes(core, params);
    for (PdSlit_e const s : {slit::kAll, slit::kFirstOnly}) {
        ResolveMediaDataConstraint<DtSlit>(core, params, PdHolds<DtSlit>(core, s),
                                           PdMediaDataConstraintSlit, slit::kOff);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtSlit>(PdCoreData& core, DtSlit::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSlit>(
        core, value, params, [&] { SlitRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
