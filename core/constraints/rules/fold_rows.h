#pragma once
// The shape of the fold rules' conflict tables: each row is one change rule per (fold, value)
// pair, tested fold by fold in the listed orders, and only while its extra condition holds.

#include <cstddef>
#include <initializer_list>

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/finishing_rows.h"

using PdFoldCondition = bool (*)(PdCoreData const&, PdConstrainedSetExParams const&);

// When DtFold is one of `folds` and `condition` (if any) holds: the change rule of the row's
// setting for each of `froms`, to `to`.
struct PdFoldRow : PdRowChangeOf {
    template <typename Dt>
    constexpr PdFoldRow(PdValueList<> const& rowFolds, PdFoldCondition rowCondition,
                        PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                        PdValue_t<Dt> rowTo)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), folds(rowFolds), condition(rowCondition) {}
    PdValueList<> folds;
    PdFoldCondition condition;
};

template <typename Dt>
inline constexpr PdRowChange<Dt> sc_pdFoldTarget = PdChangeRuleOf<Dt>;

// Conditions of the rows, put together from settings' values.
template <typename Dt, auto value>
bool PdFoldIs(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<Dt>(core, params, PdValueOfNumber<Dt>(value));
}

template <PdFoldCondition condition>
bool PdFoldNot(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !condition(core, params);
}

template <PdFoldCondition first, PdFoldCondition second>
bool PdFoldBoth(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return first(core, params) && second(core, params);
}

inline constexpr PdFoldCondition sc_pdFoldInside =
    &PdFoldIs<DtFoldDirection, pd_enum_FoldDirection::kInside>;
inline constexpr PdFoldCondition sc_pdFoldOutside =
    &PdFoldIs<DtFoldDirection, pd_enum_FoldDirection::kOutside>;
inline constexpr PdFoldCondition sc_pdFoldStaplerModel3 =
    &PdFoldIs<DtStapler, pd_enum_Stapler::kCV_FS30>;

// The rows that the fold and the fold direction share.

// Face-up output and N-to-1 follow the direction of the multiple folds (and face-up that of the
// flat folds with the printed side inside).
inline constexpr PdFoldRow sc_pdOutputFollowsFoldDirection[] = {
    {{pd_enum_Fold::kCenterFold, pd_enum_Fold::kLetterFold, pd_enum_Fold::kZigZag,
      pd_enum_Fold::kDoubleParallel, pd_enum_Fold::kGateFold, pd_enum_Fold::kMultiLetterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtFaceUp>,
     {pd_enum_FaceUp::kFalse},
     pd_enum_FaceUp::kTrue},
    {{pd_enum_Fold::kMultiLetterFold},
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtFaceUp>,
     {pd_enum_FaceUp::kTrue},
     pd_enum_FaceUp::kFalse},
    {{pd_enum_Fold::kMultiCenterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtFaceUp>,
     {pd_enum_FaceUp::kFalse},
     pd_enum_FaceUp::kTrue},
    {{pd_enum_Fold::kMultiCenterFold},
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtFaceUp>,
     {pd_enum_FaceUp::kTrue},
     pd_enum_FaceUp::kFalse},
    {{pd_enum_Fold::kMultiLetterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtNTo1>,
     {pd_enum_NTo1::kFalse},
     pd_enum_NTo1::kTrue},
    {{pd_enum_Fold::kMultiLetterFold},
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtNTo1>,
     {pd_enum_NTo1::kTrue},
     pd_enum_NTo1::kFalse},
    {{pd_enum_Fold::kMultiCenterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtNTo1>,
     {pd_enum_NTo1::kFalse},
     pd_enum_NTo1::kTrue},
    {{pd_enum_Fold::kMultiCenterFold},
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtNTo1>,
     {pd_enum_NTo1::kTrue},
     pd_enum_NTo1::kFalse},
};

// The fold-and-staple goes off with every fold but the multiple half-fold, either direction.
inline constexpr PdValueList sc_pdFoldsBelowMultiCenter = {
    pd_enum_Fold::kNone,       pd_enum_Fold::kCenterFold,     pd_enum_Fold::kZFold,
    pd_enum_Fold::kLetterFold, pd_enum_Fold::kZigZag,         pd_enum_Fold::kDoubleParallel,
    pd_enum_Fold::kGateFold,   pd_enum_Fold::kMultiLetterFold};
inline constexpr PdValueList sc_pdStitches = {pd_enum_Stitch::k2Positions,
                                              pd_enum_Stitch::k4Positions};
inline constexpr PdFoldRow sc_pdStitchOnlyWithMultiCenterFold[] = {
    {sc_pdFoldsBelowMultiCenter, sc_pdFoldInside, sc_pdFoldTarget<DtStitch>, sc_pdStitches,
     pd_enum_Stitch::kNone},
    {sc_pdFoldsBelowMultiCenter, sc_pdFoldOutside, sc_pdFoldTarget<DtStitch>, sc_pdStitches,
     pd_enum_Stitch::kNone},
};

// The crease side of multiple fold `multiFold`, without a crease or with its own crease count
// `b`: the back, except the front with `b` creases folded inside.
template <unsigned int multiFold, unsigned int b>
inline constexpr PdFoldRow sc_pdCreaseSideRows[] = {
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, pd_enum_Crease::kOff>, sc_pdFoldInside>,
     sc_pdFoldTarget<DtCreaseSide>,
     {pd_enum_CreaseSide::kFront},
     pd_enum_CreaseSide::kBack},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, b>, sc_pdFoldInside>,
     sc_pdFoldTarget<DtCreaseSide>,
     {pd_enum_CreaseSide::kBack},
     pd_enum_CreaseSide::kFront},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, pd_enum_Crease::kOff>, sc_pdFoldOutside>,
     sc_pdFoldTarget<DtCreaseSide>,
     {pd_enum_CreaseSide::kFront},
     pd_enum_CreaseSide::kBack},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, b>, sc_pdFoldOutside>,
     sc_pdFoldTarget<DtCreaseSide>,
     {pd_enum_CreaseSide::kFront},
     pd_enum_CreaseSide::kBack},
};

template <std::size_t N>
void PdRunFoldRows(PdCoreData& core, PdConstrainedSetExParams& params, PdFoldRow const (&rows)[N]) {
    for (PdFoldRow const& row : rows) {
        for (unsigned int const fold : row.folds) {
            for (unsigned int const from : row.froms) {
                if (!PdHolds<DtFold>(core, fold)) continue;
                if (row.condition != nullptr && !row.condition(core, params)) continue;
                row.change(core, params, from, row.to);
            }
        }
    }
}
