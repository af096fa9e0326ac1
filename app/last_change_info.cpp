/*
 * Gathers the settings of one or more changes into three lists and works out from them how a given
 * setting took part. Each Add appends to what is there, so the lists grow until Reset replaces
 * them. The queries report nothing until a first Add has made the object valid.
 */
#include "app/last_change_info.h"

namespace {

// Copies the entries to the end, duplicates included; a null list adds nothing.
void Append(std::list<PdDataTraitReference>& to, PdTraitListPointer const& from) {
    if (from.Get() != nullptr) to.insert(to.end(), from->begin(), from->end());
}

}  // namespace

PdLastChangeInfo::PdLastChangeInfo() { Reset(); }

void PdLastChangeInfo::Reset() {
    m_bMerged = false;
    m_pDirect.Reset(new std::list<PdDataTraitReference>);
    m_pChanged.Reset(new std::list<PdDataTraitReference>);
    m_pExtra.Reset(new std::list<PdDataTraitReference>);
}

void PdLastChangeInfo::Add(int mode, bool topLevel, PdTraitListPointer const& direct,
                           PdTraitListPointer const& changed, PdTraitListPointer const& extra) {
    m_bValid = true;
    // Exactly one of the two tests on `direct` holds: with mode 0 at top level it joins the direct
    // list, with mode 1 or in a nested change the extra list.
    if (mode != 1 && topLevel) Append(*m_pDirect, direct);
    Append(*m_pChanged, changed);
    if (mode == 1 || !topLevel) Append(*m_pExtra, direct);
    Append(*m_pExtra, extra);
}

std::list<PdDataTraitReference>* PdLastChangeInfo::GetList(int which) const {
    if (!m_bValid) return nullptr;
    switch (which) {
        case 0:
            return m_pDirect.Get();
        case 1:
            return m_pChanged.Get();
        case 2:
            return m_pExtra.Get();
        default:
            return nullptr;
    }
}

PdFeatureState PdLastChangeInfo::GetState(PdDataTrait const& setting) const {
    PdFeatureState state(kFeatureStateNone);
    if (!m_bValid || m_pDirect.Get() == nullptr || m_pChanged.Get() == nullptr ||
        m_pExtra.Get() == nullptr)
        return state;
    // The direct list is searched first because a setting set directly may be in the changed list
    // as well. One found only in the extra list gets no state.
    if (PdIsTraitInTraits(*m_pDirect, setting))
        state.Set(kFeatureStateDirect);
    else if (PdIsTraitInTraits(*m_pChanged, setting))
        state.Set(kFeatureStateConsequence);
    else
        return state;
    if (m_bMerged) state.Set(kFeatureStateMerged);
    if (PdIsTraitInTraits(*m_pExtra, setting)) state.Set(kFeatureStateExtra);
    return state;
}

bool PdLastChangeInfo::HasConsequentialChanges() const {
    if (!m_bValid) return false;
    for (PdDataTraitReference const& setting : *m_pChanged)
        if (!PdIsTraitInTraits(*m_pDirect, setting.Trait())) return true;
    return false;
}
