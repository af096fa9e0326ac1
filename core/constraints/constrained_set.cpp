/*
 * Turns a setting picked at run time into a call of its typed code, through a table generated from
 * the member list. The slot entry point goes over its slots twice, so the first rule to run
 * already finds the new values of the later slots in the record. The single-member entry point
 * runs just the step, in a context its caller supplies.
 */
#include "core/constraints/constrained_set.h"

#include "core/constraints/constrained_set_ex.h"

namespace {

// What the entry points need of one setting, generated from the member list.
struct Setter {
    void (*store)(PdCoreData& core, PdConstrainedValue const& value);
    void (*constrainedSet)(PdCoreData& core, PdConstrainedValue const& value,
                           PdConstrainedSetExParams& params);
};

template <typename Dt>
void Store(PdCoreData& core, PdConstrainedValue const& value) {
    core.Member<Dt>().Set(PdFromConstrainedValue<Dt>(value));
}

template <typename Dt>
void ConstrainedSet(PdCoreData& core, PdConstrainedValue const& value,
                    PdConstrainedSetExParams& params) {
    PdConstrainedSetWrapper<Dt>(core, PdFromConstrainedValue<Dt>(value), params);
}

constexpr Setter kSetters[] = {
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    {Store<Dt##Name>, ConstrainedSet<Dt##Name>},
#include "core/model/core_data_members.def"
#include "core/model/core_data_members.h"
};

static_assert(std::size(kSetters) == 451);

// The member with index kPdFirstMemberIndex takes entry 0, so the list must stay in index order
// without gaps; the assertion above checks only the count.
Setter const& SetterOf(PdCoreDataMember const& member) {
    return kSetters[member.index - kPdFirstMemberIndex];
}

}  // namespace

void PdConstrainedSetSlots(PdCoreData& core, PdConstrainedSlots const& slots,
                           std::list<PdDataTraitReference>* changed,
                           PdInstallableOptions const* options, BruFoPrinterData* printer) {
    // Takes the changes when the caller passes no list; declared before params so that it outlives
    // it.
    std::list<PdDataTraitReference> local;
    PdConstrainedSetExParams params(changed != nullptr ? *changed : local, options, core);
    params.m_pPrinterData = printer;
    for (std::size_t i = 0; i < slots.nCount; ++i) {
        PdConstrainedSlot const& slot = slots.slots[i];
        SetterOf(*slot.pMember).store(core, slot.value);
        PdDataTrait const& member = slot.pMember->trait(core);
        params.m_stack.push_back(PdDataTraitReference(member));
        params.m_pChangedTraits->push_back(PdDataTraitReference(member));
    }
    params.m_nStoredByEntry = slots.nCount;
    for (std::size_t i = 0; i < slots.nCount; ++i) {
        PdConstrainedSlot const& slot = slots.slots[i];
        // Hands over the slot's own value again, without reading back what core holds after the
        // earlier slots' steps.
        SetterOf(*slot.pMember).constrainedSet(core, slot.value, params);
    }
}

void PdConstrainedSetWrapper(PdCoreDataMember const& member, PdCoreData& core,
                             PdConstrainedValue const& value, PdConstrainedSetExParams& params) {
    SetterOf(member).constrainedSet(core, value, params);
}
