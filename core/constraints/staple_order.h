#pragma once
// The staples in the order the checks try them: the corner, left and right single staples, then
// the two-staple positions from the plain one to the widest.

#include <span>

#include "core/model/setting_enums.h"

inline constexpr PdStaple_e kStaplesInCheckOrder[] = {
    PdStaple_e::k1Staple,     PdStaple_e::k1StapleLeft,    PdStaple_e::k1StapleRight,
    PdStaple_e::k2Staples,    PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
    PdStaple_e::k2StaplesWide};
// The single staples and the two-staple positions of that order.
inline constexpr std::span<PdStaple_e const, 3> kOneStaplesInCheckOrder{kStaplesInCheckOrder, 3};
inline constexpr std::span<PdStaple_e const, 4> kTwoStaplesInCheckOrder{kStaplesInCheckOrder + 3,
                                                                        4};
