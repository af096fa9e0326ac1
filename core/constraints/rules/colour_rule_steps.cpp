#include "core/constraints/rules/colour_rule_steps.h"

#include "core/constraints/rules/colour_resets.h"

void PdColourWorkResets(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdGrayscaleReset(core, params);
    PdMappingReset(core, params);
}

bool PdIsPresetChosen(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<DtColorConfigurationPresets>(core, params,
                                                  PdColorConfigurationPresets_e::kNoSet);
}

void PdDropPresetUnderByProfile(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtColorManagement>(core, params, PdColorManagement_e::kByProfile)) {
        PdClearText<DtColorConfigurationPresets>(core, params);
    }
}

bool PdNoConversionSimulates(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIsAnyOf<DtRGBConversion>(core, params, PdRGBConversion_e::kOff,
                                          PdRGBConversion_e::kDeviceLink) &&
           PdRuleIsAnyOf<DtCMYKConversion>(core, params, PdCMYKConversion_e::kOff,
                                           PdCMYKConversion_e::kDeviceLink);
}
