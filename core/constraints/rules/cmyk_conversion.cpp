// The CMYK conversion: "DeviceLink" uses the three device-link profiles, "Simulation" the
// simulation profile, and either makes colour management "Manual". Paper simulation needs a
// simulation profile; the paper type link needs a simulating conversion and excludes a
// destination profile of its own.

#include "core/constraints/rules/colour_rule_steps.h"
#include "core/constraints/rules/rule_body.h"

namespace {

bool ConversionIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
                  PdCMYKConversion_e mode) {
    return PdRuleIs<DtCMYKConversion>(core, params, mode);
}

bool ColourManagementIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
                        PdColorManagement_e mode) {
    return PdRuleIs<DtColorManagement>(core, params, mode);
}

// RGB "Source" stands beside CMYK "Simulation" as a reason to keep a destination profile: with it,
// turning the CMYK conversion off leaves the profile alone.
bool RgbSourceIs(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRGBConversion>(core, params, PdRGBConversion_e::kSource);
}

void CmykConversionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const bOff = ConversionIs(core, params, PdCMYKConversion_e::kOff);
    bool const bDeviceLink = ConversionIs(core, params, PdCMYKConversion_e::kDeviceLink);
    bool const bSimulation = ConversionIs(core, params, PdCMYKConversion_e::kSimulation);
    if (bDeviceLink || bSimulation) PdColourWorkResets(core, params);
    // Asked before the step below that turns "ByProfile" into "Manual". Asked after it, a device
    // link chosen under "ByProfile" would switch RGB simulation off too.
    if ((bOff || bDeviceLink) && ColourManagementIs(core, params, PdColorManagement_e::kManual)) {
        PdChangeRule<DtRGBSimulation>(core, params, PdRGBSimulation_e::kTrue,
                                      PdRGBSimulation_e::kFalse);
    }
    if (PdNoConversionSimulates(core, params)) {
        PdChangeRule<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kTrue,
                                      PdPaperTypeLink_e::kFalse);
    }
    if (bDeviceLink || bSimulation) {
        PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kByProfile,
                                        PdColorManagement_e::kManual);
    }
    // The paper type link excludes a destination profile, so one is filled in only while the link
    // is off.
    if (bSimulation && PdRuleIs<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kFalse)) {
        PdFillText<DtDestinationProfile>(core, params);
    }
    if (!bSimulation && !RgbSourceIs(core, params)) {
        PdClearText<DtDestinationProfile>(core, params);
    }
    // Must follow the change to "Manual": it then finds "ByProfile" only where that change was
    // held back, and drops the preset just there. Placed earlier, it would drop the preset on each
    // move away from "ByProfile".
    if (!bOff) PdDropPresetUnderByProfile(core, params);
    // The flag picks the direction: "DeviceLink" fills links that are "OFF" and keeps named ones,
    // while the other two conversions turn all three "OFF".
    if (bOff || bSimulation || bDeviceLink) {
        PdMatchDeviceLinkProfiles<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileGraphics,
                                  DtCMYKDeviceLinkProfileText>(core, params, bDeviceLink);
    }
    if (bOff || bDeviceLink) PdClearText<DtCMYKSimulationProfile>(core, params);
    if (bSimulation) PdFillText<DtCMYKSimulationProfile>(core, params);
}

// The two directions differ. Any name, even an empty one, replaces "Off" or "DeviceLink" by
// "Simulation", but "None" only takes "Simulation" back to "Off" and leaves "DeviceLink" standing.
void CmykSimulationProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const bUnset =
        PdRuleIs<DtCMYKSimulationProfile>(core, params, PdCMYKSimulationProfile_e::kNoSet);
    if (!bUnset) PdSetUnlessHeld<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation);
    if (bUnset) {
        PdChangeRule<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation,
                                       PdCMYKConversion_e::kOff);
    }
    if (bUnset) {
        PdChangeRule<DtPaperSimulation>(core, params, PdPaperSimulation_e::kTrue,
                                        PdPaperSimulation_e::kFalse);
    }
}

void PaperSimulationRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<DtPaperSimulation>(core, params, PdPaperSimulation_e::kTrue)) return;
    PdColourWorkResets(core, params);
    // The conversion isn't set here: filling the profile runs that profile's own rules, which ask
    // for "Simulation".
    PdFillText<DtCMYKSimulationProfile>(core, params);
}

void PaperTypeLinkRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const bTrue = PdRuleIs<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kTrue);
    bool const bFalse = PdRuleIs<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kFalse);
    if (bTrue) PdColourWorkResets(core, params);
    // If RGB "Source" already simulates, the CMYK conversion stays as it is, even "Off".
    if (bTrue && PdNoConversionSimulates(core, params)) {
        PdSetIfTouchable<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation);
    }
    if (!bFalse) PdClearText<DtDestinationProfile>(core, params);
    if (bFalse && RgbSourceIs(core, params)) PdFillText<DtDestinationProfile>(core, params);
    if (bFalse && ConversionIs(core, params, PdCMYKConversion_e::kSimulation)) {
        PdFillText<DtDestinationProfile>(core, params);
    }
    // Here the preset goes before colour management turns "Manual", the reverse of the
    // conversion's order. After that change "ByProfile" would no longer be found and the preset
    // would stay.
    if (!bFalse) PdDropPresetUnderByProfile(core, params);
    if (bTrue) {
        PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kByProfile,
                                        PdColorManagement_e::kManual);
    }
}

}  // namespace

PD_RULES_BODY(DtCMYKConversion, CmykConversionRules)
PD_RULES_BODY(DtCMYKSimulationProfile, CmykSimulationProfileRules)
PD_RULES_BODY(DtPaperSimulation, PaperSimulationRules)
PD_RULES_BODY(DtPaperTypeLink, PaperTypeLinkRules)
