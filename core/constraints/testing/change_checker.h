#pragma once
// What every constrained change must leave behind, checked after the fact. Each check returns
// its faults, one line each, and the empty text when there are none:
//
//   PdConstrainedSetExParams params(changed, nullptr, core);
//   const PdCoreData before = core;
//   PdConstrainedSetWrapper<DtStaple>(core, PdStaple_e::k2Staples, params);
//   EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");

#include <cstddef>
#include <list>
#include <string>

#include "core/constraints/constrained_set_ex_params.h"

// How often the changed list names the member `trait`.
int PdCountInTraits(std::list<PdDataTraitReference> const& list, PdDataTrait const& trait);

// The settings whose values differ between the two records, by name, in record order.
std::string PdDescribeDifferences(PdCoreData const& before, PdCoreData const& after);

// The same settings with the values `after` holds, by their options' names
// ("Duplex=True Staple=None"); a text or block setting by its name alone.
std::string PdDescribeChange(PdCoreData const& before, PdCoreData const& after);

// After a change of `after` (which was `before`) with `params`: the chain never reached the depth
// limit, the stack is back at `nStackBefore` entries, every entry of `changed` names a setting of
// `after`, and a setting is named exactly when its value differs from `before`.
std::string PdCheckConstrainedChange(PdCoreData const& before, PdCoreData const& after,
                                     std::list<PdDataTraitReference> const& changed,
                                     PdConstrainedSetExParams const& params,
                                     std::size_t nStackBefore);

// The record, stack and changed list of a chain, to show that a trial left them alone.
struct PdChainState {
    PdChainState(PdCoreData const& core, PdConstrainedSetExParams const& params);

    PdCoreData m_core;
    std::list<PdDataTraitReference> m_stack;
    std::list<PdDataTraitReference> m_changed;
};

// Faults where the record (byte for byte), stack or changed list differ from `state`.
std::string PdCheckChainUnchanged(PdChainState const& state, PdCoreData const& core,
                                  PdConstrainedSetExParams const& params);
