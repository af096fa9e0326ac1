// The one body of every set with undo: locked settings, undo step, constrained change,
// bookkeeping, dispatch.

#include <cstring>
#include <vector>

#include "app/app_gathering.h"
#include "app/app_listeners.h"
#include "app/app_page_sizes.h"
#include "app/app_set_and_undo.h"
#include "app/held_settings.h"
#include "core/constraints/constrained_set.h"
#include "util/utf8_text.h"

namespace {

bool HoldsBytes(PdCoreDataMember const& member) {
    return member.storage == PdStorage_e::T || member.storage == PdStorage_e::B;
}

// The working copy of a bundle's text and block values, each the size of its member: a text cut
// to the member's capacity on a character boundary (a null text is the empty text), a block
// read for the member's size (a null block is all zeros). Taken before anything is written, as
// the caller's bytes may lie in the record that the undo step is about to put back.
class BoundedValues {
public:
    explicit BoundedValues(PdConstrainedSlots& slots) {
        std::size_t size = 0;
        for (std::size_t k = 0; k < slots.nCount; ++k)
            if (HoldsBytes(*slots.slots[k].pMember)) size += slots.slots[k].pMember->size;
        if (size == 0) return;
        m_bytes.assign(size, 0);
        unsigned char* at = m_bytes.data();
        for (std::size_t k = 0; k < slots.nCount; ++k) {
            PdConstrainedSlot& slot = slots.slots[k];
            if (!HoldsBytes(*slot.pMember)) continue;
            if (slot.pMember->storage == PdStorage_e::T)
                TvUtf8CopyPrefix(reinterpret_cast<char*>(at),
                                 static_cast<char const*>(slot.value.pData), slot.pMember->size);
            else if (slot.value.pData != nullptr)
                std::memcpy(at, slot.value.pData, slot.pMember->size);
            slot.value.pData = at;
            at += slot.pMember->size;
        }
    }

private:
    std::vector<unsigned char> m_bytes;
};

}  // namespace

void PdAppSetAndUndo::ApplyToSnapshots(PdConstrainedSlots const& slots, BruFoPrinterData& printer) {
    for (UndoStep& step : m_undoSteps) {
        TraitList changed;
        PdConstrainedSetSlots(step.snapshot, slots, &changed, &m_installableOptions, &printer);
        step.nChangeCount += changed.size();
    }
}

void PdAppSetAndUndo::SetSlotsWithUndo(PdSetMode_e setMode, PdCoreDataMember const& key,
                                       PdConstrainedSlots const& slots) {
    // A chain of listeners that keeps setting values is cut off here, leaving the record as
    // it stands.
    if (m_nSetValueDepth >= kMaxSetValueDepth) return;
    int const mode = static_cast<int>(setMode);
    PdDataTrait const& keyTrait = key.trait(m_coreData);

    // The given settings (valid values only), and of them the ones applied: those the current
    // mode does not lock.
    PdHeldSettings const held(*this);
    PdTraitListPointer const direct(new TraitList);
    TraitList locked;
    TraitList refused;
    PdConstrainedSlots applied;
    for (std::size_t k = 0; k < slots.nCount; ++k) {
        PdConstrainedSlot const& slot = slots.slots[k];
        PdDataTrait const& trait = slot.pMember->trait(m_coreData);
        if (held.Refuses(*slot.pMember, slot.value)) {
            refused.push_back(trait);
            continue;
        }
        direct->push_back(trait);
        if (held.Locks(*slot.pMember))
            locked.push_back(trait);
        else
            applied.slots[applied.nCount++] = slot;
    }
    BoundedValues const bounded(applied);

    // Every way out, a throwing listener's included, ends the set.
    struct SetScope {
        PdAppSetAndUndo& app;
        explicit SetScope(PdAppSetAndUndo& a) : app(a) { ++app.m_nSetValueDepth; }
        ~SetScope() {
            app.m_lastChange.m_bMerged = false;
            --app.m_nSetValueDepth;
        }
        SetScope(SetScope const&) = delete;
        SetScope& operator=(SetScope const&) = delete;
    };
    {
        SetScope const scope(*this);
        PdTraitListPointer const changed(new TraitList);
        PdTraitListPointer const putBack(new TraitList);
        UndoFunctors functors;
        BruFoPrinterData printer(PageSizes().GetPageSizes(), Gathering().GetPaperProfiles(),
                                 Gathering().GetColorProfiles(), IsVaskMode());

        bool merged = false;
        if (setMode == PdSetMode_e::Everywhere)
            ApplyToSnapshots(applied, printer);
        else
            merged = BuildUndoStep(mode, keyTrait, &functors, putBack.Get());

        PdConstrainedSetSlots(m_coreData, applied, changed.Get(), &m_installableOptions, &printer);
        for (auto const& functor : functors) {
            PdDataTrait const& trait = functor->Trait().Trait();
            if (functor->IsValueEqual(m_coreData))
                changed->remove_if(
                    [&trait](PdDataTraitReference const& r) { return &r.Trait() == &trait; });
            else if (!PdIsTraitInTraits(*changed, trait))
                changed->push_back(trait);
        }
        changed->insert(changed->end(), locked.begin(), locked.end());
        if (setMode != PdSetMode_e::Everywhere) AddChangesToUndoStep(mode, keyTrait, *changed);

        if (m_nSetValueDepth == 1 && setMode == PdSetMode_e::NewAction) m_lastChange.Reset();
        m_nSetValueMode = mode;
        m_lastChange.m_bMerged = merged;
        m_lastChange.Add(mode, IsTopLevelSetValue(), direct, changed, putBack);

        // A given setting whose value ended as it was (the same value, or a pick the rules or
        // the installed options refused) is announced too, so that its control shows the record
        // again; neither the undo step nor the last change counts it as changed.
        TraitList announced = *changed;
        for (TraitList const* given : {direct.Get(), &refused})
            for (PdDataTraitReference const& setting : *given)
                if (!PdIsTraitInTraits(announced, setting.Trait())) announced.push_back(setting);
        Listeners().DispatchCoreDataUpdate(announced, kCoreDataNoUpdate, nullptr);
    }
}
