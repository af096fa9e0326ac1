// The rule of creasing: what creases take back, the crease side that follows the fold direction,
// the paper sizes and media creasing takes, and the crease positions pushed apart below the
// highest one in use.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/crease_positions.h"
#include "core/constraints/rules/fold_rows.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

namespace bin = pd_enum_OutputBin;
namespace crease = pd_enum_Crease;
namespace fold = pd_enum_Fold;
namespace side = pd_enum_CreaseSide;
namespace staple = pd_enum_Staple;
namespace stitch = pd_enum_Stitch;

using enum PdKeyedRowOrder;

constexpr PdValueList kAnyCrease = {crease::k1Piece, crease::k2Pieces, crease::k3Pieces,
                                    crease::k4Pieces};

template <PdFold_e multiFold, PdFoldCondition direction>
constexpr PdOptionsConditionFn FoldedSo = &PdFoldBoth<&PdFoldIs<DtFold, multiFold>, direction>;

constexpr PdKeyedRow<DtCrease> sc_rows[] = {
    {kAnyCrease,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kAdhBinding},
     PdLayout_e::kNone,
     nullptr,
     ByOldValue},
    {kAnyCrease,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kBooklet},
     PdLayout_e::kNone,
     nullptr,
     ByOldValue},
    {kAnyCrease,
     PdChangeRuleOf<DtPunch>,
     {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes, PdPunch_e::kGBCStreampunch},
     PdPunch_e::kNone},
    {kAnyCrease, PdChangeRuleOf<DtStaple>, kPdStaplesInOptionOrder, staple::kNone},
    {kAnyCrease,
     PdChangeRuleOf<DtFold>,
     {fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     fold::kNone,
     nullptr,
     ByOldValue},
    {{crease::k2Pieces, crease::k3Pieces, crease::k4Pieces},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiCenterFold},
     fold::kNone,
     nullptr,
     ByOldValue},
    {{crease::k1Piece, crease::k3Pieces, crease::k4Pieces},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiLetterFold},
     fold::kNone,
     nullptr,
     ByOldValue},
    {{crease::kOff}, PdChangeRuleOf<DtCreaseSide>, {side::kFront}, side::kBack},
    {{crease::k1Piece},
     PdChangeRuleOf<DtCreaseSide>,
     {side::kBack},
     side::kFront,
     FoldedSo<fold::kMultiCenterFold, kPdFoldInside>},
    {{crease::k1Piece},
     PdChangeRuleOf<DtCreaseSide>,
     {side::kFront},
     side::kBack,
     FoldedSo<fold::kMultiCenterFold, kPdFoldOutside>},
    {{crease::k2Pieces},
     PdChangeRuleOf<DtCreaseSide>,
     {side::kBack},
     side::kFront,
     FoldedSo<fold::kMultiLetterFold, kPdFoldInside>},
    {{crease::k2Pieces},
     PdChangeRuleOf<DtCreaseSide>,
     {side::kFront},
     side::kBack,
     FoldedSo<fold::kMultiLetterFold, kPdFoldOutside>},
    {kAnyCrease,
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse,
     nullptr,
     ByOldValue},
    {kAnyCrease,
     PdChangeRuleOf<DtSquareFold>,
     {PdSquareFold_e::kTrue},
     PdSquareFold_e::kFalse,
     nullptr,
     ByOldValue},
    {kAnyCrease, PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {kAnyCrease, PdChangeRuleOf<DtOutputBin>, kPdStackerBins, bin::kAuto},
    {kAnyCrease, PdChangeRuleOf<DtPIFrontCoverTray>, kPdPostInserterTrays,
     PdPIFrontCoverTray_e::kNone, PdPostInserterInstalled},
    {kAnyCrease, PdChangeRuleOf<DtPIBackCoverTray>, kPdPostInserterBackTrays,
     PdPIBackCoverTray_e::kNone, PdPostInserterInstalled},
};

void ResolveCreasePaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdCrease_e const c : kAnyCrease) {
        ResolvePaperSizeConstraint(
            core, params, [c](PdCoreData const& record) { return PdHolds<DtCrease>(record, c); },
            PdPaperSizeConstraintCrease, PdBestSizeLarge);
    }
}

void ResolveCreaseMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const creased = [&core](PdCrease_e c) { return PdHolds<DtCrease>(core, c); };
    auto const folded = [&core](PdFold_e f) { return PdHolds<DtFold>(core, f); };
    ResolveMediaDataConstraint<DtFold>(core, params,
                                       creased(crease::kOff) && folded(fold::kMultiLetterFold),
                                       PdMediaDataConstraintMultiLetterFold, fold::kNone);
    for (PdCrease_e const c : kAnyCrease) {
        ResolveMediaDataConstraint<DtFold>(core, params,
                                           creased(c) && folded(fold::kMultiLetterFold),
                                           PdMediaDataConstraintMultiLetterFoldCrease, fold::kNone);
    }
    for (PdStitch_e const s : {stitch::k2Positions, stitch::k4Positions}) {
        for (PdCrease_e const c : kAnyCrease) {
            ResolveMediaDataConstraint<DtStitch>(core, params,
                                                 creased(c) && PdHolds<DtStitch>(core, s),
                                                 PdMediaDataConstraintStitchCrease, stitch::kNone);
        }
    }
    // The fold is read once for the four crease counts of each of these two rows.
    struct CreaseMediaRow {
        PdFold_e fold;
        PdMediaDataConstraint_e kind;
    };
    for (CreaseMediaRow const row :
         {CreaseMediaRow{fold::kMultiCenterFold, PdMediaDataConstraintMultiCenterFoldCrease},
          CreaseMediaRow{fold::kNone, PdMediaDataConstraintCreaseWithoutFold}}) {
        bool const bFolded = folded(row.fold);
        for (PdCrease_e const c : kAnyCrease) {
            ResolveMediaDataConstraint<DtCrease>(core, params, bFolded && creased(c), row.kind,
                                                 crease::kOff);
        }
    }
}

// Below the highest position that `count` creases use, each position one millimetre below the
// next. The count is the one this rule was given: a media repair may have turned creasing off
// in a nested run since.
void PushCreasePositionsApart(PdCoreData& core, PdConstrainedSetExParams& params,
                              PdCrease_e count) {
    if (count == crease::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition3Value>(
            core, params, core.Member<DtCreasePosition4Value>().Val());
    }
    if (count == crease::k3Pieces || count == crease::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition2Value>(
            core, params, core.Member<DtCreasePosition3Value>().Val());
    }
    if (count == crease::k2Pieces || count == crease::k3Pieces || count == crease::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition1Value>(
            core, params, core.Member<DtCreasePosition2Value>().Val());
    }
}

void CreaseRules(PdCoreData& core, PdConstrainedSetExParams& params, PdCrease_e value) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    PdRunKeyedRows<DtCrease>(core, params, sc_rows);
    ResolveCreasePaperSizes(core, params);
    ResolveCreaseMedia(core, params);
    PushCreasePositionsApart(core, params, value);
}

}  // namespace

template <>
void ConstrainedSetEx<DtCrease>(PdCoreData& core, DtCrease::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCrease>(
        core, value, params, [&] { CreaseRules(core, params, value); },
        [&] { CheckPpsConstraints(core, params); });
}
