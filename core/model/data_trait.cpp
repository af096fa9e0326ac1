/*
 * Matches settings by object address and never by value, so equal settings in two records stay
 * distinct in trait lists.
 */
#include "core/model/data_trait.h"

#include <algorithm>

PdDataTrait const gc_invalidDataTrait;

bool PdIsTraitInTraits(std::list<PdDataTraitReference> const& list, PdDataTrait const& trait) {
    if (trait == gc_invalidDataTrait) return false;
    return std::any_of(list.begin(), list.end(),
                       [&trait](PdDataTraitReference const& ref) { return ref.Trait() == trait; });
}
