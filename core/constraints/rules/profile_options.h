#pragma once
// The two options that the profile and preset texts share: the destination profile, the six
// device-link profiles and the colour-configuration preset. Rules test and set these texts by
// the options' codes; any other text is the name of a profile or preset, never looked up.

#include "core/constraints/rule_frame.h"

namespace pd_profile_option {
enum PdProfileOption_e : unsigned int {
    kNoSet = 0,           // "OFF"; the destination profile's is the one-byte text 0xFF
    kPrinterDefault = 1,  // "DEVICE"; the destination profile's is the one-byte text 0xFE
};
}  // namespace pd_profile_option
using pd_profile_option::PdProfileOption_e;

// Whether text setting Dt holds a profile: a name or the "PrinterDefault" code, not "NoSet". A
// member without terminator equals no code, so it counts as a name.
template <typename Dt>
bool PdProfileIsSet(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<Dt>(core, params, PdProfileOption_e::kNoSet);
}
