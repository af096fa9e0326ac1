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
    constexpr PdFoldRow(PdValuesOf<DtFold> const& rowFolds, PdFoldCondition rowCondition,
                        PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                        PdValue_t<Dt> rowTo)
        : PdRowChangeOf(rowChange, rowFroms, rowTo), folds(rowFolds), condition(rowCondition) {}
    PdValuesOf<DtFold> folds;
    PdFoldCondition condition;
};

template <typename Dt>
inline constexpr PdRowChange<Dt> kPdFoldTarget = PdChangeRuleOf<Dt>;

// Conditions of the rows, put together from settings' values.
template <typename Dt, PdValue_t<Dt> value>
bool PdFoldIs(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<Dt>(core, params, value);
}

template <PdFoldCondition condition>
bool PdFoldNot(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !condition(core, params);
}

template <PdFoldCondition first, PdFoldCondition second>
bool PdFoldBoth(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return first(core, params) && second(core, params);
}

inline constexpr PdFoldCondition kPdFoldInside =
    &PdFoldIs<DtFoldDirection, PdFoldDirection_e::kInside>;
inline constexpr PdFoldCondition kPdFoldOutside =
    &PdFoldIs<DtFoldDirection, PdFoldDirection_e::kOutside>;
inline constexpr PdFoldCondition kPdFoldStaplerModel3 = &PdFoldIs<DtStapler, PdStapler_e::kCV_FS30>;

// The rows that the fold and the fold direction share.

// Face-up output and N-to-1 follow the direction of the multiple folds (and face-up that of the
// flat folds with the printed side inside).
inline constexpr PdFoldRow kPdOutputFollowsFoldDirection[] = {
    {{PdFold_e::kCenterFold, PdFold_e::kLetterFold, PdFold_e::kZigZag, PdFold_e::kDoubleParallel,
      PdFold_e::kGateFold, PdFold_e::kMultiLetterFold},
     kPdFoldInside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kFalse},
     PdFaceUp_e::kTrue},
    {{PdFold_e::kMultiLetterFold},
     kPdFoldOutside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kTrue},
     PdFaceUp_e::kFalse},
    {{PdFold_e::kMultiCenterFold},
     kPdFoldInside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kFalse},
     PdFaceUp_e::kTrue},
    {{PdFold_e::kMultiCenterFold},
     kPdFoldOutside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kTrue},
     PdFaceUp_e::kFalse},
    {{PdFold_e::kMultiLetterFold},
     kPdFoldInside,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kFalse},
     PdNTo1_e::kTrue},
    {{PdFold_e::kMultiLetterFold},
     kPdFoldOutside,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
    {{PdFold_e::kMultiCenterFold},
     kPdFoldInside,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kFalse},
     PdNTo1_e::kTrue},
    {{PdFold_e::kMultiCenterFold},
     kPdFoldOutside,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
};

inline constexpr PdFoldRow kPdStitchOnlyWithMultiCenterFold[] = {
    {kFoldsButMultiCenter, kPdFoldInside, kPdFoldTarget<DtStitch>, kStitches, PdStitch_e::kNone},
    {kFoldsButMultiCenter, kPdFoldOutside, kPdFoldTarget<DtStitch>, kStitches, PdStitch_e::kNone},
};

// The crease side of multiple fold `multiFold`, without a crease or with its own crease count
// `b`: the back, except the front with `b` creases folded inside.
template <PdFold_e multiFold, PdCrease_e b>
inline constexpr PdFoldRow kPdCreaseSideRows[] = {
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, PdCrease_e::kOff>, kPdFoldInside>,
     kPdFoldTarget<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, b>, kPdFoldInside>,
     kPdFoldTarget<DtCreaseSide>,
     {PdCreaseSide_e::kBack},
     PdCreaseSide_e::kFront},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, PdCrease_e::kOff>, kPdFoldOutside>,
     kPdFoldTarget<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack},
    {{multiFold},
     &PdFoldBoth<&PdFoldIs<DtCrease, b>, kPdFoldOutside>,
     kPdFoldTarget<DtCreaseSide>,
     {PdCreaseSide_e::kFront},
     PdCreaseSide_e::kBack},
};

template <std::size_t N>
void PdRunFoldRows(PdCoreData& core, PdConstrainedSetExParams& params, PdFoldRow const (&rows)[N]) {
    for (PdFoldRow const& row : rows) {
        for (PdFold_e const fold : row.folds) {
            for (unsigned int const from : row.froms) {
                if (!PdHolds<DtFold>(core, fold)) continue;
                if (row.condition != nullptr && !row.condition(core, params)) continue;
                row.change(core, params, from, row.to);
            }
        }
    }
}
