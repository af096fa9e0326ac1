// Spot and alternative colours, toner save and gray replacement: each needs colour work and
// gives up the colour mappings, and asks for nothing else.

#include "core/constraints/rules/colour_work_resets.h"
#include "core/constraints/rules/rule_body.h"

namespace {

void TonerSaveRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResets<DtTonerSave>(
        core, params, {PdTonerSave_e::kWeak, PdTonerSave_e::kMedium, PdTonerSave_e::kStrong});
}

template <typename Dt>
void GrayReplacementRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResets<Dt>(core, params, {PdEnum_t<Dt>::kAll, PdEnum_t<Dt>::kTextGraphics});
}

}  // namespace

PD_RULES_BODY(DtSpotColor, PdColourWorkResetsWhenTrue<DtSpotColor>)
PD_RULES_BODY(DtAlternativeColor, PdColourWorkResetsWhenTrue<DtAlternativeColor>)
PD_RULES_BODY(DtTonerSave, TonerSaveRules)
PD_RULES_BODY(DtGrayReplacementCmyk, GrayReplacementRules<DtGrayReplacementCmyk>)
PD_RULES_BODY(DtGrayReplacementRgb, GrayReplacementRules<DtGrayReplacementRgb>)
