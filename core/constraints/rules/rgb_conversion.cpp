// The RGB conversion: "DeviceLink" uses the three device-link profiles, "Source" the source
// profile and the three rendering intents, and either makes colour management "Manual". The
// intents, the source profile and RGB simulation each pull the conversion along, and the
// destination profile is filled while a conversion simulates and cleared when none does.

#include "core/constraints/rules/colour_rule_steps.h"
#include "core/constraints/rules/rule_body.h"

namespace {

// Reads the conversion at the moment of the call, so a call after a change can give another answer
// than one before it.
bool ConversionIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
                  PdRGBConversion_e mode) {
    return PdRuleIs<DtRGBConversion>(core, params, mode);
}

bool Manual(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtColorManagement>(core, params, PdColorManagement_e::kManual);
}

bool SimulatingRgb(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRGBSimulation>(core, params, PdRGBSimulation_e::kTrue);
}

// Has an effect only while RGB simulation is on. Both callers ask for "Manual" first, since under
// "ByProfile" the simulation is left as it is.
void DropRgbSimulation(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtRGBSimulation>(core, params, PdRGBSimulation_e::kTrue,
                                  PdRGBSimulation_e::kFalse);
}

// Rules 8 to 11: an intent belongs to the "Source" conversion alone.
template <typename Intent>
void MatchIntent(PdCoreData& core, PdConstrainedSetExParams& params) {
    using E = typename Intent::ConstEnumMember_t;
    // At most one of the two values is held, so the other pass finds nothing to change: under
    // "DeviceLink", perceptual becomes "None" in the first pass and the second has no saturation
    // to replace. The conversion is read again in each pass because a change can run the intent's
    // own rules.
    for (E const from : {E::kPerceptual, E::kSaturation}) {
        if (PdRuleIsAnyOf<DtRGBConversion>(core, params, PdRGBConversion_e::kOff,
                                           PdRGBConversion_e::kDeviceLink)) {
            PdChangeRule<Intent>(core, params, from, E::kNone);
        }
    }
    // Only a missing intent is filled, with saturation; a perceptual one already chosen stays.
    if (ConversionIs(core, params, PdRGBConversion_e::kSource)) {
        PdChangeRule<Intent>(core, params, E::kNone, E::kSaturation);
    }
}

// The three flags are read before anything is changed, so the steps that use them follow the
// conversion just set, even though the changes below can run the rules of other settings.
void RgbConversionRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const bOff = ConversionIs(core, params, PdRGBConversion_e::kOff);
    bool const bDeviceLink = ConversionIs(core, params, PdRGBConversion_e::kDeviceLink);
    bool const bSource = ConversionIs(core, params, PdRGBConversion_e::kSource);
    if (bDeviceLink || bSource) PdColourWorkResets(core, params);
    // Either simulating conversion is enough to keep the paper type link: turning the RGB
    // conversion off beside a CMYK simulation leaves it on.
    if (PdNoConversionSimulates(core, params)) {
        PdChangeRule<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kTrue,
                                      PdPaperTypeLink_e::kFalse);
    }
    // Paper type link being on rules out the fill. A profile already named, such as "Proofer", is
    // kept.
    if (bSource && PdRuleIs<DtPaperTypeLink>(core, params, PdPaperTypeLink_e::kFalse)) {
        PdFillText<DtDestinationProfile>(core, params);
    }
    // The destination profile is shared with the CMYK conversion, so it is cleared only if that
    // one does not simulate either.
    if (!bSource && !PdRuleIs<DtCMYKConversion>(core, params, PdCMYKConversion_e::kSimulation)) {
        PdClearText<DtDestinationProfile>(core, params);
    }
    // Has to come before colour management turns "Manual" below; after that the "ByProfile"
    // condition would no longer hold and the preset would stay.
    if (!bOff) PdDropPresetUnderByProfile(core, params);
    MatchIntent<DtRGBRenderingIntentImage>(core, params);
    MatchIntent<DtRGBRenderingIntentGraphics>(core, params);
    MatchIntent<DtRGBRenderingIntentText>(core, params);
    // With device link on, links that are "OFF" become "DEVICE" and named ones stay: "OFF", "Link
    // A", "OFF" ends as "DEVICE", "Link A", "DEVICE". With the other two conversions all three end
    // "OFF".
    if (bOff || bSource || bDeviceLink) {
        PdMatchDeviceLinkProfiles<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics,
                                  DtRGBDeviceLinkProfileText>(core, params, bDeviceLink);
    }
    // Clearing the profile can run RgbSourceProfileRules, which ends only a "Source" conversion,
    // so a device link set here survives it.
    if (bOff || bDeviceLink) PdClearText<DtRGBSourceProfile>(core, params);
    if (bSource) PdFillText<DtRGBSourceProfile>(core, params);
    if (bDeviceLink || bSource) {
        PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kByProfile,
                                        PdColorManagement_e::kManual);
    }
    // Colour management is read here after the step above. Device link set under "ByProfile"
    // therefore finds "Manual" and ends RGB simulation, while "Off" under "ByProfile" leaves it
    // on.
    if ((bOff || bDeviceLink) && Manual(core, params)) DropRgbSimulation(core, params);
}

// An intent other than "None" asks for the "Source" conversion; "None" ends it.
template <typename Intent>
void RenderingIntentRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using E = typename Intent::ConstEnumMember_t;
    // Read once, ahead of the loop. From "Off" the first pass gives "Source", and the second then
    // finds no "DeviceLink" to replace.
    bool const bRendering = PdRuleIsAnyOf<Intent>(core, params, E::kPerceptual, E::kSaturation);
    for (PdRGBConversion_e const from : {PdRGBConversion_e::kOff, PdRGBConversion_e::kDeviceLink}) {
        if (bRendering)
            PdChangeRule<DtRGBConversion>(core, params, from, PdRGBConversion_e::kSource);
    }
    // Only "Source" is ended. RgbConversionRules sets the intents to "None" under "DeviceLink",
    // and ending that conversion too would undo the one just chosen.
    if (PdRuleIs<Intent>(core, params, E::kNone)) {
        PdChangeRule<DtRGBConversion>(core, params, PdRGBConversion_e::kSource,
                                      PdRGBConversion_e::kOff);
    }
}

void RgbSourceProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    bool const bUnset = PdRuleIs<DtRGBSourceProfile>(core, params, PdRGBSourceProfile_e::kNoSet);
    // Any profile counts, "DEVICE" as much as a name, and it replaces whichever other conversion
    // is held.
    if (!bUnset) PdSetUnlessHeld<DtRGBConversion>(core, params, PdRGBConversion_e::kSource);
    if (bUnset)
        PdChangeRule<DtRGBConversion>(core, params, PdRGBConversion_e::kSource,
                                      PdRGBConversion_e::kOff);
    if (bUnset && Manual(core, params)) DropRgbSimulation(core, params);
}

void RgbSimulationRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // Turning the simulation off changes nothing else; the conversions it brought stay.
    if (!SimulatingRgb(core, params)) return;
    // Runs under "ByProfile" too, unlike the steps below.
    PdColourWorkResets(core, params);
    // "Manual" is asked again before each change, since an earlier change can run rules that touch
    // colour management.
    for (PdCMYKConversion_e const from :
         {PdCMYKConversion_e::kOff, PdCMYKConversion_e::kDeviceLink}) {
        if (Manual(core, params)) {
            PdChangeRule<DtCMYKConversion>(core, params, from, PdCMYKConversion_e::kSimulation);
        }
    }
    for (PdRGBConversion_e const from : {PdRGBConversion_e::kOff, PdRGBConversion_e::kDeviceLink}) {
        if (Manual(core, params)) {
            PdChangeRule<DtRGBConversion>(core, params, from, PdRGBConversion_e::kSource);
        }
    }
    // Fills an unset profile only, so "sRGB" stays.
    if (Manual(core, params)) PdFillText<DtRGBSourceProfile>(core, params);
}

}  // namespace

// Pairs each setting with the rules that run for it. The three intents share one template, so an
// edit there acts on all of them.
PD_RULES_BODY(DtRGBConversion, RgbConversionRules)
PD_RULES_BODY(DtRGBRenderingIntentImage, RenderingIntentRules<DtRGBRenderingIntentImage>)
PD_RULES_BODY(DtRGBRenderingIntentGraphics, RenderingIntentRules<DtRGBRenderingIntentGraphics>)
PD_RULES_BODY(DtRGBRenderingIntentText, RenderingIntentRules<DtRGBRenderingIntentText>)
PD_RULES_BODY(DtRGBSourceProfile, RgbSourceProfileRules)
PD_RULES_BODY(DtRGBSimulation, RgbSimulationRules)
