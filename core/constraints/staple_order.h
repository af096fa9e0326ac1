#pragma once
// The staples in the order the checks try them: the corner, left and right single staples, then
// the two-staple positions from the plain one to the widest.

#include "core/model/setting_enums.h"

inline constexpr PdStaple_e sc_staplesInCheckOrder[] = {
    PdStaple_e::k1Staple,     PdStaple_e::k1StapleLeft,    PdStaple_e::k1StapleRight,
    PdStaple_e::k2Staples,    PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
    PdStaple_e::k2StaplesWide};
