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

using enum PdKeyedRowOrder;

// Applies a new crease setting to the rest of the job in a fixed order: face-up check, keyed rows,
// paper size, media, then crease positions. The steps share only the record and the params, and
// most conditions read the record afresh, so a later step sees what an earlier one repaired.
// Pushing the positions apart is the exception and works from the value the rule was called with.
// The PPS check closes the rule once the body is done.
template <PdFold_e multiFold, PdFoldCondition direction>
constexpr PdOptionsConditionFn FoldedSo = &PdFoldBoth<&PdFoldIs<DtFold, multiFold>, direction>;

// Each row lists the crease values it applies to, the setting it changes, the values it replaces,
// the new value and, where needed, a condition. The fold rows leave a multi centre fold only with
// one crease and a multi letter fold only with two, which is why the side rows pair those same
// counts and folds. With one crease and a centre fold to the inside, a back crease side becomes
// front; folded to the outside, front becomes back.
constexpr PdKeyedRow<DtCrease> sc_rows[] = {
    {kCreasesOn,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kAdhBinding},
     PdLayout_e::kNone,
     nullptr,
     ByOldValue},
    {kCreasesOn,
     PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kBooklet},
     PdLayout_e::kNone,
     nullptr,
     ByOldValue},
    {kCreasesOn, PdChangeRuleOf<DtPunch>, kPunchesOn, PdPunch_e::kNone},
    {kCreasesOn, PdChangeRuleOf<DtStaple>, kEveryStaple, PdStaple_e::kNone},
    {kCreasesOn, PdChangeRuleOf<DtFold>, kOneSheetFolds, PdFold_e::kNone, nullptr, ByOldValue},
    {{PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiCenterFold},
     PdFold_e::kNone,
     nullptr,
     ByOldValue},
    {{PdCrease_e::k1Piece, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiLetterFold},
     PdFold_e::kNone,
     nullptr,
     ByOldValue},
    {{PdCrease_e::kOff},
     PdChangeRuleOf<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack},
    {{PdCrease_e::k1Piece},
     PdChangeRuleOf<DtCreaseSide>,
     {PdCreaseSide_e::kBack},
     PdCreaseSide_e::kFront,
     FoldedSo<PdFold_e::kMultiCenterFold, kPdFoldInside>},
    {{PdCrease_e::k1Piece},
     PdChangeRuleOf<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack,
     FoldedSo<PdFold_e::kMultiCenterFold, kPdFoldOutside>},
    {{PdCrease_e::k2Pieces},
     PdChangeRuleOf<DtCreaseSide>,
     {PdCreaseSide_e::kBack},
     PdCreaseSide_e::kFront,
     FoldedSo<PdFold_e::kMultiLetterFold, kPdFoldInside>},
    {{PdCrease_e::k2Pieces},
     PdChangeRuleOf<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack,
     FoldedSo<PdFold_e::kMultiLetterFold, kPdFoldOutside>},
    {kCreasesOn,
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse,
     nullptr,
     ByOldValue},
    {kCreasesOn,
     PdChangeRuleOf<DtSquareFold>,
     {PdSquareFold_e::kTrue},
     PdSquareFold_e::kFalse,
     nullptr,
     ByOldValue},
    {kCreasesOn, PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes, PdPerfectBindMode_e::kNone},
    {kCreasesOn, PdChangeRuleOf<DtOutputBin>, kStackerBins, PdOutputBin_e::kAuto},
    {kCreasesOn, PdChangeRuleOf<DtPIFrontCoverTray>, kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone, PdPostInserterInstalled},
    {kCreasesOn, PdChangeRuleOf<DtPIBackCoverTray>, kPIBackCoverTrays, PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
};

// The crease setting holds one value, so the condition is true for at most one count at a time. It
// takes the record as a parameter instead of capturing `core`, so it answers for whichever record
// the resolver hands it.
void ResolveCreasePaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdCrease_e const c : kCreasesOn) {
        ResolvePaperSizeConstraint(
            core, params, [c](PdCoreData const& record) { return PdHolds<DtCrease>(record, c); },
            PdPaperSizeConstraintCrease, PdBestSizeLarge);
    }
}

// Both lambdas read the record at each call, so the order of the blocks matters. Take two creases
// with a multi letter fold on media that the creased letter fold refuses: the fold goes to none,
// and the last row below then finds an unfolded job and tests the media again for creasing without
// a fold, which may turn the creases off.
void ResolveCreaseMedia(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const creased = [&core](PdCrease_e c) { return PdHolds<DtCrease>(core, c); };
    auto const folded = [&core](PdFold_e f) { return PdHolds<DtFold>(core, f); };
    // A letter fold without creases has its own media list; the loop after this covers the same
    // fold with creases, so only one of the two lists applies to a given record.
    ResolveMediaDataConstraint<DtFold>(
        core, params, creased(PdCrease_e::kOff) && folded(PdFold_e::kMultiLetterFold),
        PdMediaDataConstraintMultiLetterFold, PdFold_e::kNone);
    for (PdCrease_e const c : kCreasesOn) {
        ResolveMediaDataConstraint<DtFold>(
            core, params, creased(c) && folded(PdFold_e::kMultiLetterFold),
            PdMediaDataConstraintMultiLetterFoldCrease, PdFold_e::kNone);
    }
    // Here the stitch gives way and the creases stay. At most one of the combinations matches the
    // record.
    for (PdStitch_e const s : {PdStitch_e::k2Positions, PdStitch_e::k4Positions}) {
        for (PdCrease_e const c : kCreasesOn) {
            ResolveMediaDataConstraint<DtStitch>(
                core, params, creased(c) && PdHolds<DtStitch>(core, s),
                PdMediaDataConstraintStitchCrease, PdStitch_e::kNone);
        }
    }
    // The fold is read once for the four crease counts of each of these two rows.
    struct CreaseMediaRow {
        PdFold_e fold;
        PdMediaDataConstraint_e kind;
    };
    for (CreaseMediaRow const row :
         {CreaseMediaRow{PdFold_e::kMultiCenterFold, PdMediaDataConstraintMultiCenterFoldCrease},
          CreaseMediaRow{PdFold_e::kNone, PdMediaDataConstraintCreaseWithoutFold}}) {
        bool const bFolded = folded(row.fold);
        for (PdCrease_e const c : kCreasesOn) {
            // In these rows the crease itself gives way. Once it is off, `creased` is false for
            // the remaining counts and for the next row, so the repair is not repeated.
            ResolveMediaDataConstraint<DtCrease>(core, params, bFolded && creased(c), row.kind,
                                                 PdCrease_e::kOff);
        }
    }
}

// Below the highest position that `count` creases use, each position one millimetre below the
// next. The count is the one this rule was given: a media repair may have turned creasing off
// in a nested run since.
void PushCreasePositionsApart(PdCoreData& core, PdConstrainedSetExParams& params,
                              PdCrease_e count) {
    // Works from the top down because each step reads the position the step before may have
    // lowered. With all four at 100 mm and free to move, the third goes to 99, the second to 98
    // and the first to 97. From the bottom up, the first and second would both end at 99.
    if (count == PdCrease_e::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition3Value>(
            core, params, core.Member<DtCreasePosition4Value>().Val());
    }
    // With three creases the third position is the highest in use, so it stays put and the fourth
    // is not read.
    if (count == PdCrease_e::k3Pieces || count == PdCrease_e::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition2Value>(
            core, params, core.Member<DtCreasePosition3Value>().Val());
    }
    // One crease or none matches no branch, as there is no second position to keep clear of.
    if (count == PdCrease_e::k2Pieces || count == PdCrease_e::k3Pieces ||
        count == PdCrease_e::k4Pieces) {
        PdKeepCreasePositionBelow<DtCreasePosition1Value>(
            core, params, core.Member<DtCreasePosition2Value>().Val());
    }
}

// The rows come before the media step so that it judges the fold that is left. Two creases on a
// multi centre fold first lose the fold, and the media is then tested for creasing without a fold.
// The face-up check runs ahead of the rows and so still sees the fold they may remove.
void CreaseRules(PdCoreData& core, PdConstrainedSetExParams& params, PdCrease_e value) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    PdRunKeyedRows<DtCrease>(core, params, sc_rows);
    ResolveCreasePaperSizes(core, params);
    ResolveCreaseMedia(core, params);
    PushCreasePositionsApart(core, params, value);
}

}  // namespace

// Hands the frame two callables: the rule body, and the closing check that bodies made with
// PD_COVER_RULE_BODY do without. The body gets `value` as well as the record, because the crease
// in the record may have changed by the time the positions are handled.
template <>
void ConstrainedSetEx<DtCrease>(PdCoreData& core, DtCrease::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCrease>(
        core, value, params, [&] { CreaseRules(core, params, value); },
        [&] { CheckPpsConstraints(core, params); });
}
