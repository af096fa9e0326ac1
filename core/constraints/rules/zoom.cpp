// The zoom: full bleed only where the zoomed page still covers the sheet, and no booklet N-up or
// trim lines at any zoom but 100.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/full_bleed_allowed.h"

namespace {

constexpr unsigned int kFullSize = 100;

void ZoomRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdFullBleedOffUnlessAllowed(core, params);
    auto const zoomed = [&] { return !PdRuleIs<DtZoom>(core, params, kFullSize); };
    for (PdNUpCount_e const nUp : kUpsForwardFirst) {
        if (zoomed() && PdRuleIs<DtLayout>(core, params, PdLayout_e::kBooklet)) {
            PdChangeRule<DtNUpCount>(core, params, nUp, PdNUpCount_e::k1);
        }
    }
    for (PdTrimLine_e const line : {PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}) {
        if (zoomed()) PdChangeRule<DtTrimLine>(core, params, line, PdTrimLine_e::kOff);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtZoom>(PdCoreData& core, DtZoom::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtZoom>(core, value, params, [&] { ZoomRules(core, params); });
}
