// CIE colour is a grayscale path of the printer: turning it on makes the job grayscale and gives
// up separation, the colour mappings and the preset, and with the "Appe" interpreter composite
// overprint.

#include "core/constraints/change_rule_list.h"
#include "core/constraints/rules/colour_resets.h"
#include "core/constraints/rules/profile_options.h"
#include "core/constraints/rules/rule_body.h"

namespace {

void UseCieColorRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Every rule asks for "True"; the setting is on the stack, so it stays what it is.
    if (!PdRuleIs<DtUseCieColor>(core, params, PdUseCieColor_e::kTrue)) return;
    PdChangeRules<DtColorMode>(core, params, {PdColorMode_e::kAuto, PdColorMode_e::kColor},
                               PdColorMode_e::kGrayScale);
    PdChangeRule<DtSeparation>(core, params, PdSeparation_e::kTrue, PdSeparation_e::kFalse);
    PdMappingReset(core, params);
    if (PdProfileIsSet<DtColorConfigurationPresets>(core, params)) {
        PdSetIfTouchable<DtColorConfigurationPresets>(core, params,
                                                      PdColorConfigurationPresets_e::kNoSet);
    }
    if (PdRuleIs<DtPdfRip>(core, params, PdPdfRip_e::kAppe)) {
        PdChangeRules<DtCompositeOverprint>(
            core, params, {PdCompositeOverprint_e::kSpeed, PdCompositeOverprint_e::kQuality},
            PdCompositeOverprint_e::kOff);
    }
}

}  // namespace

PD_RULES_BODY(DtUseCieColor, UseCieColorRules)
