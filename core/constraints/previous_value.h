#pragma once
// A rule's previous value of its own setting (the staple before the new staple, the binding
// before the new side), taken when its rule body is entered, before the frame stores the new
// value.

#include "core/constraints/constrained_set_ex_params.h"

// Whether the public constrained set stored Dt and now runs Dt's rule body itself: Dt is among
// the settings it stored and no rule body runs yet.
template <typename Dt>
bool PdIsStoredByEntry(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return params.m_nStoredByEntry != 0 && params.m_stack.size() == params.m_nStoredByEntry &&
           PdIsTraitInTraits(params.m_stack, core.Member<Dt>());
}

// Dt's value before the change: the value of the record as the change found it when the public
// constrained set already stored the new one, else the record's value now.
template <typename Dt>
auto PdPreviousValue(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    if (PdIsStoredByEntry<Dt>(core, params)) return params.m_pReferenceCoreData->Member<Dt>().Val();
    return core.Member<Dt>().Val();
}
