// The orientation: the mirrored repeat layouts turn with it, the binding edge of bound layouts
// follows the sheet, a fixed feed direction (or, with a paper profile, the binding) follows the
// binding edge, and the final page size is checked again.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"

namespace {

void RepeatLayoutsFollow(PdCoreData& core, PdConstrainedSetExParams& params) {
    struct Row {
        PdOrientation_e orientation;
        PdLayout_e from, to;
    };
    constexpr Row sc_rows[] = {
        {PdOrientation_e::kPort, PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseLeft},
        {PdOrientation_e::kPort, PdLayout_e::k2RepeatReverseBottom,
         PdLayout_e::k2RepeatReverseRight},
        {PdOrientation_e::kLand, PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseTop},
        {PdOrientation_e::kLand, PdLayout_e::k2RepeatReverseRight,
         PdLayout_e::k2RepeatReverseBottom},
    };
    for (Row const& row : sc_rows) {
        if (PdRuleIs<DtOrientation>(core, params, row.orientation)) {
            PdChangeRule<DtLayout>(core, params, row.from, row.to);
        }
    }
}

void OrientationRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    RepeatLayoutsFollow(core, params);
    MatchBindingToOrientation(core, params);
    MatchBindingToFinalPage(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtOrientation>(PdCoreData& core, DtOrientation::ConstMember_t value,
                                     PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOrientation>(
        core, value, params, [&] { OrientationRules(core, params); },
        [&] { CheckPageSizeConstraints(core, params); });
}
