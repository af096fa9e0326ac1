// The destination profile: choosing one (a name or the printer's default) is manual colour
// management without a preset, a colour job without paper type link, and needs a simulating
// conversion; clearing it ends the simulating conversions unless paper type link keeps them.

#include "core/constraints/rules/colour_resets.h"
#include "core/constraints/rules/profile_options.h"
#include "core/constraints/rules/rule_body.h"

namespace {

bool PaperTypeLinkOff(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kFalse);
}

void DestinationProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The profile is on the stack: what it holds is fixed for the whole body.
    bool const bSet = PdProfileIsSet<DtDestinationProfile>(core, params);
    if (bSet && PdRuleIs<DtColorManagement>(core, params, PdColorManagement_e::kByProfile) &&
        PdProfileIsSet<DtColorConfigurationPresets>(core, params)) {
        PdSetIfTouchable<DtColorConfigurationPresets>(core, params,
                                                      PdColorConfigurationPresets_e::kNoSet);
    }
    if (!bSet) {
        if (PaperTypeLinkOff(core, params)) {
            PdChangeRule<DtRGBConversion>(core, params, PdRGBConversion_e::kSource,
                                          PdRGBConversion_e::kOff);
        }
        if (PaperTypeLinkOff(core, params)) {
            PdChangeRule<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation,
                                           PdCMYKConversion_e::kOff);
        }
        return;
    }
    PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kByProfile,
                                    PdColorManagement_e::kManual);
    PdGrayscaleReset(core, params);
    if (!PaperTypeLinkOff(core, params)) {
        PdSetIfTouchable<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kFalse);
    }
    if (!PdRuleIs<DtRGBConversion>(core, params, PdRGBConversion_e::kSource) &&
        !PdRuleIs<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation)) {
        PdSetIfTouchable<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation);
    }
}

}  // namespace

PD_RULES_BODY(DtDestinationProfile, DestinationProfileRules)
