// The one body of every set with undo: undo step, constrained change, bookkeeping, dispatch.

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/constraints/constrained_set.h"

void PrinterDriverApp::ApplyToSnapshots(PdConstrainedSlots const& slots,
                                        BruFoPrinterData& printer) {
    for (UndoStep& step : m_undoSteps) {
        TraitList changed;
        PdConstrainedSetSlots(step.snapshot, slots, &changed, &m_installableOptions, &printer);
        step.nChangeCount += changed.size();
    }
}

void PrinterDriverApp::SetSlotsWithUndo(PdSetMode_e setMode, PdCoreDataMember const& key,
                                        PdConstrainedSlots const& slots) {
    // A chain of listeners that keeps setting values is cut off here, leaving the record as
    // it stands.
    if (m_nSetValueDepth >= sc_nMaxSetValueDepth) return;
    int const mode = static_cast<int>(setMode);
    PdDataTrait const& keyTrait = key.trait(m_coreData);
    ++m_nSetValueDepth;

    PdTraitListPointer const changed(new TraitList);
    PdTraitListPointer const direct(new TraitList);
    PdTraitListPointer const putBack(new TraitList);
    UndoFunctors functors;
    BruFoPrinterData printer(m_pageSizes, m_paperProfiles, m_colorProfiles, IsVaskMode());

    bool merged = false;
    if (setMode == PdSetMode_e::Everywhere)
        ApplyToSnapshots(slots, printer);
    else
        merged = BuildUndoStep(mode, keyTrait, &functors, putBack.Get());

    for (std::size_t k = 0; k < slots.nCount; ++k)
        direct->push_back(slots.slots[k].pMember->trait(m_coreData));
    PdConstrainedSetSlots(m_coreData, slots, changed.Get(), &m_installableOptions, &printer);
    for (auto const& functor : functors) {
        PdDataTrait const& trait = functor->Trait().Trait();
        if (functor->IsValueEqual(m_coreData))
            changed->remove_if(
                [&trait](PdDataTraitReference const& r) { return &r.Trait() == &trait; });
        else if (!PdIsTraitInTraits(*changed, trait))
            changed->push_back(trait);
    }

    if (setMode != PdSetMode_e::Everywhere) AddChangesToUndoStep(mode, keyTrait, *changed);
    if (m_nSetValueDepth == 1 && setMode == PdSetMode_e::NewAction) m_lastChange.Reset();
    m_nSetValueMode = mode;
    m_lastChange.m_bMerged = merged;
    m_lastChange.Add(mode, IsTopLevelSetValue(), direct, changed, putBack);
    DispatchCoreDataUpdate(*changed, kCoreDataNoUpdate, nullptr);
    m_lastChange.m_bMerged = false;
    --m_nSetValueDepth;
    EndSetValue();
}
