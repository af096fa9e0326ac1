#pragma once
// The value-setting part of an installed option's setter: stores the value and brings the other
// options and the settings in line with it.

#include <list>

#include "core/constraints/installable_options_derive.h"
#include "core/model/core_data.h"
#include "core/model/installable_options.h"

// Appends the option's identity to `changed` (may be null), stores `value`, then runs the
// derivation for this option on `options` and `core`, which appends what else it changes.
template <typename Dt>
void PdSetInstallableOptionValue(PdInstallableOptions& options, PdCoreData& core,
                                 unsigned char value, std::list<PdDataTraitReference>* changed) {
    static_assert(PdInstallableOptionsMemberOf<Dt>::sc_nIndex != 0, "not an installed option");
    Dt& member = options.Member<Dt>();
    if (changed != nullptr) changed->push_back(member);
    member.SetVal(value);
    PdDeriveInstallableOptions(core, options, &member, changed);
}
