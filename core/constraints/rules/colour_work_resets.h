#pragma once
// How the choice of a colour option that needs colour work ends (spot and alternative colours,
// black treatment, toner save, gray replacement, embedded profiles, the output intent): while
// its setting holds one of the listed values, the grayscale reset, then the mapping reset.

#include "core/constraints/rules/colour_resets.h"
#include "core/constraints/rules/finishing_rows.h"

// Whether Dt holds one of `values`.
template <typename Dt>
bool PdHoldsOneOf(PdCoreData const& core, PdConstrainedSetExParams const& params,
                  PdValuesOf<Dt> const& values) {
    for (PdValue_t<Dt> const value : values) {
        if (PdRuleIs<Dt>(core, params, value)) return true;
    }
    return false;
}

template <typename Dt>
void PdColourWorkResets(PdCoreData& core, PdConstrainedSetExParams& params,
                        PdValuesOf<Dt> const& values) {
    if (PdHoldsOneOf<Dt>(core, params, values)) PdGrayscaleReset(core, params);
    if (PdHoldsOneOf<Dt>(core, params, values)) PdMappingReset(core, params);
}

// The same for a switch: its "True".
template <typename Dt>
void PdColourWorkResetsWhenTrue(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResets<Dt>(core, params, {PdEnum_t<Dt>::kTrue});
}
