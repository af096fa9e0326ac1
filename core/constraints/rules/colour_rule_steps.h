#pragma once
// What the colour-management, conversion and paper rules share: the rules that several of these
// settings repeat word for word. Rules test and set a preset or profile text by an option's code
// ("OFF" and "DEVICE" for the preset, other codes for some profiles).

#include "core/constraints/rule_frame.h"
#include "core/model/setting_text_option_values.h"

// Whether Dt holds one of `values`.
template <typename Dt, typename... V>
bool PdRuleIsAnyOf(PdCoreData const& core, PdConstrainedSetExParams const& params, V... values) {
    return (PdRuleIs<Dt>(core, params, values) || ...);
}

// When Dt is touchable and does not hold `to` already: Dt := to.
template <typename Dt, typename To>
void PdSetUnlessHeld(PdCoreData& core, PdConstrainedSetExParams& params, To to) {
    if (!PdRuleIs<Dt>(core, params, to)) PdSetIfTouchable<Dt>(core, params, to);
}

// A text that holds a name or its "PrinterDefault" code gets its "NoSet" code.
template <typename Dt>
void PdClearText(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdSetUnlessHeld<Dt>(core, params, PdTextOptions_t<Dt>::kNoSet);
}

// A text that holds its "NoSet" code gets its "PrinterDefault" code.
template <typename Dt>
void PdFillText(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<Dt>(core, params, PdTextOptions_t<Dt>::kNoSet,
                     PdTextOptions_t<Dt>::kPrinterDefault);
}

// Colour work that managed colour does: the job leaves grayscale (the grayscale reset), then the
// hand-set colour mappings are taken back (the mapping reset).
void PdColourWorkResets(PdCoreData& core, PdConstrainedSetExParams& params);

// A preset is chosen: the preset holds a name or "DEVICE", anything but its "NoSet" code "OFF".
bool PdIsPresetChosen(PdCoreData const& core, PdConstrainedSetExParams const& params);

// Under "ByProfile", a chosen preset gives way to a conversion or the paper type link: "OFF".
void PdDropPresetUnderByProfile(PdCoreData& core, PdConstrainedSetExParams& params);

// Neither conversion simulates, both being "Off" or "DeviceLink": one test for the four rules,
// one per pair of values, since the first that applies leaves the others nothing to do.
bool PdNoConversionSimulates(PdCoreData const& core, PdConstrainedSetExParams const& params);

// The three device-link profiles of one colour space, in the order given: under the "DeviceLink"
// conversion each unset one takes the printer's profile, under another conversion each set
// one is cleared.
template <typename... Profile>
void PdMatchDeviceLinkProfiles(PdCoreData& core, PdConstrainedSetExParams& params,
                               bool bDeviceLink) {
    if (bDeviceLink) {
        (PdFillText<Profile>(core, params), ...);
    } else {
        (PdClearText<Profile>(core, params), ...);
    }
}
