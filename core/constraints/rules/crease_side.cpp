// The rule of the crease side: the front side switches creasing on, and the side follows the
// fold direction of the two multiple folds that take creases.

#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/fold_rows.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

namespace crease = pd_enum_Crease;
namespace dir = pd_enum_FoldDirection;
namespace fold = pd_enum_Fold;
namespace side = pd_enum_CreaseSide;

template <PdFoldCondition first, PdFoldCondition second>
constexpr PdOptionsConditionFn Both = &PdFoldBoth<first, second>;
constexpr PdFoldCondition Inside = kPdFoldInside;
constexpr PdFoldCondition Outside = kPdFoldOutside;
constexpr PdFoldCondition MultiCenterFold = &PdFoldIs<DtFold, fold::kMultiCenterFold>;
constexpr PdFoldCondition MultiLetterFold = &PdFoldIs<DtFold, fold::kMultiLetterFold>;
template <PdCrease_e count>
constexpr PdFoldCondition Creases = &PdFoldIs<DtCrease, count>;

constexpr PdKeyedRow<DtCreaseSide> sc_rows[] = {
    {{side::kFront}, PdChangeRuleOf<DtCrease>, {crease::kOff}, crease::k1Piece},
    {{side::kFront},
     PdChangeRuleOf<DtCrease>,
     {crease::kOff},
     crease::k1Piece,
     Both<Inside, MultiCenterFold>},
    {{side::kBack},
     PdChangeRuleOf<DtFoldDirection>,
     {dir::kInside},
     dir::kOutside,
     Both<MultiCenterFold, Creases<crease::k1Piece>>},
    {{side::kFront},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiCenterFold},
     fold::kNone,
     Both<Outside, Creases<crease::kOff>>},
    {{side::kFront},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiCenterFold},
     fold::kNone,
     Both<Outside, Creases<crease::k1Piece>>},
    {{side::kFront},
     PdChangeRuleOf<DtCrease>,
     {crease::kOff},
     crease::k2Pieces,
     Both<Inside, MultiLetterFold>},
    {{side::kBack},
     PdChangeRuleOf<DtCrease>,
     {crease::k2Pieces},
     crease::kOff,
     Both<Inside, MultiLetterFold>},
    {{side::kFront},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiLetterFold},
     fold::kNone,
     Both<Outside, Creases<crease::kOff>>},
    {{side::kFront},
     PdChangeRuleOf<DtFold>,
     {fold::kMultiLetterFold},
     fold::kNone,
     Both<Outside, Creases<crease::k2Pieces>>},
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
