#pragma once
// The staple orders the finishing rules test in, and the later steps of the staple rule, each in
// a file of its own.

#include "core/constraints/rules/finishing_rows.h"

// The staple values in the order most staple rules test them: the corner staple, left and right
// corner, then the two-point staples.
inline constexpr PdValueList kStapleOrder = {
    PdStaple_e::k1Staple,     PdStaple_e::k1StapleLeft,    PdStaple_e::k1StapleRight,
    PdStaple_e::k2Staples,    PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
    PdStaple_e::k2StaplesWide};

// The one-point and the two-point staples, each in that order.
inline constexpr PdValueList kOnePoint = {PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft,
                                          PdStaple_e::k1StapleRight};
inline constexpr PdValueList kTwoPoints = {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                                           PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide};

// The page-size remedies of stapling with a Z-fold, duplex, simplex or holes.
void ResolveStaplePaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params);

// The media checks of stapling and Z-folding on the tray in use.
void ResolveStapleMediaConstraints(PdCoreData& core, PdConstrainedSetExParams& params);
