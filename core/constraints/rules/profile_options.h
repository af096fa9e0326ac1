#pragma once
// The profile and preset texts (the destination profile, the six device-link profiles and the
// colour-configuration preset) hold the code of "NoSet" ("OFF"; the destination profile's is
// the one-byte text 0xFF), of "PrinterDefault" ("DEVICE"; 0xFE) or the name of a profile or
// preset, never looked up.

#include "core/constraints/rule_frame.h"
#include "core/model/setting_text_option_values.h"

// Whether text setting Dt holds a profile: a name or the "PrinterDefault" code, not "NoSet". A
// member without terminator equals no code, so it counts as a name.
template <typename Dt>
bool PdProfileIsSet(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<Dt>(core, params, PdTextOptions_t<Dt>::kNoSet);
}
