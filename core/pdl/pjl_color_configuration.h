#pragma once
// The colour configuration: a named preset, or the manual RGB and CMYK conversion with its
// device-link, source and simulation profiles, rendering intents and destination profile.
// Writes only; reading a header changes nothing.

#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlColorConfiguration;
