#pragma once
// Carrying setting references from one record to another, for the trial contexts of
// ChangeRelativeCoreData.

#include <list>

#include "core/model/core_data.h"

// Appends to `target` a reference into `targetCore` for every setting of `sourceCore` that
// `source` names, in record order and once each; references into other records are not
// carried. `source` and `target` may be the same list. An empty `source` changes nothing.
void TranscodeCoreDataTraits(PdCoreData const& sourceCore,
                             std::list<PdDataTraitReference> const& source,
                             PdCoreData const& targetCore, std::list<PdDataTraitReference>& target);
