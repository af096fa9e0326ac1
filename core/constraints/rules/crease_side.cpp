// The rule of the crease side: the front side switches creasing on, and the side follows the
// fold direction of the two multiple folds that take creases.

#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/fold_rows.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

template <PdFoldCondition first, PdFoldCondition second>
constexpr PdOptionsConditionFn Both = &PdFoldBoth<first, second>;
constexpr PdFoldCondition Inside = kPdFoldInside;
constexpr PdFoldCondition Outside = kPdFoldOutside;
constexpr PdFoldCondition MultiCenterFold = &PdFoldIs<DtFold, PdFold_e::kMultiCenterFold>;
constexpr PdFoldCondition MultiLetterFold = &PdFoldIs<DtFold, PdFold_e::kMultiLetterFold>;
template <PdCrease_e count>
constexpr PdFoldCondition Creases = &PdFoldIs<DtCrease, count>;

constexpr PdKeyedRow<DtCreaseSide> sc_rows[] = {
    {{PdCreaseSide_e::kFront}, PdChangeRuleOf<DtCrease>, {PdCrease_e::kOff}, PdCrease_e::k1Piece},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtCrease>,
     {PdCrease_e::kOff},
     PdCrease_e::k1Piece,
     Both<Inside, MultiCenterFold>},
    {{PdCreaseSide_e::kBack},
     PdChangeRuleOf<DtFoldDirection>,
     {PdFoldDirection_e::kInside},
     PdFoldDirection_e::kOutside,
     Both<MultiCenterFold, Creases<PdCrease_e::k1Piece>>},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiCenterFold},
     PdFold_e::kNone,
     Both<Outside, Creases<PdCrease_e::kOff>>},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiCenterFold},
     PdFold_e::kNone,
     Both<Outside, Creases<PdCrease_e::k1Piece>>},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtCrease>,
     {PdCrease_e::kOff},
     PdCrease_e::k2Pieces,
     Both<Inside, MultiLetterFold>},
    {{PdCreaseSide_e::kBack},
     PdChangeRuleOf<DtCrease>,
     {PdCrease_e::k2Pieces},
     PdCrease_e::kOff,
     Both<Inside, MultiLetterFold>},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiLetterFold},
     PdFold_e::kNone,
     Both<Outside, Creases<PdCrease_e::kOff>>},
    {{PdCreaseSide_e::kFront},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kMultiLetterFold},
     PdFold_e::kNone,
     Both<Outside, Creases<PdCrease_e::k2Pieces>>},
};

}  // namespace

template <>
void ConstrainedSetEx<DtCreaseSide>(PdCoreData& core, DtCreaseSide::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreaseSide>(core, value, params, [&] {
        CheckCreaseNTo1FoldFaceUpConstraints(core, params);
        PdRunKeyedRows<DtCreaseSide>(core, params, sc_rows);
    });
}
