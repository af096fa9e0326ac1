/*
 * Marks the settings one list names in a bitset, then appends references to the same settings of
 * another record.
 */
#include "core/constraints/transcode_core_data_traits.h"

#include <bitset>

#include "core/model/core_data_members.h"

void TranscodeCoreDataTraits(PdCoreData const& sourceCore,
                             std::list<PdDataTraitReference> const& source,
                             PdCoreData const& targetCore,
                             std::list<PdDataTraitReference>& target) {
    if (source.empty()) return;
    // One lookup per entry and one pass over the members keeps this linear in both.
    std::bitset<453> named;
    for (PdDataTraitReference const& entry : source) {
        if (PdCoreDataMember const* member = PdFindCoreDataMember(sourceCore, entry.Trait())) {
            // std::bitset::set throws for an index of 453 or more, so member indices must stay
            // below that.
            named.set(member->index);
        }
    }
    // `source` has been read to its end before the first push_back, which is what allows `target`
    // to be the same list.
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (named.test(member.index))
            target.push_back(PdDataTraitReference(member.trait(targetCore)));
    }
}
