// Pure black and black overprint need colour work and give up the colour mappings. Overprinted
// black needs pure black: turning pure black off drops the overprint, turning the overprint on
// brings pure black for text and graphics.

#include "core/constraints/rules/colour_work_resets.h"
#include "core/constraints/rules/rule_body.h"

namespace {

void PureBlackRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResets<DtPureBlack>(core, params,
                                    {PdPureBlack_e::kText, PdPureBlack_e::kTextGraphics});
    if (PdRuleIs<DtPureBlack>(core, params, PdPureBlack_e::kOff)) {
        PdChangeRule<DtBlackOverprint>(core, params, PdBlackOverprint_e::kTrue,
                                       PdBlackOverprint_e::kFalse);
    }
}

void BlackOverprintRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResetsWhenTrue<DtBlackOverprint>(core, params);
    if (PdRuleIs<DtBlackOverprint>(core, params, PdBlackOverprint_e::kTrue)) {
        PdChangeRule<DtPureBlack>(core, params, PdPureBlack_e::kOff, PdPureBlack_e::kTextGraphics);
    }
}

}  // namespace

PD_RULES_BODY(DtPureBlack, PureBlackRules)
PD_RULES_BODY(DtBlackOverprint, BlackOverprintRules)
