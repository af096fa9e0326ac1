// The undo stack and the change counts of its steps.

#include <cstring>

#include "app/app_set_and_undo.h"

// Call it before the change, as the step snapshots the record as it stands. If the top step has
// the same setting, it is replaced; had it counted more than one change, the differing members
// first return to its snapshot. The result is true only when a member was put back.
bool PdAppSetAndUndo::BuildUndoStep(int mode, PdDataTrait const& setting, UndoFunctors* functors,
                                    TraitList* putBack) {
    if (m_nSetValueDepth > 1 || mode != 0) return false;
    bool result = false;
    if (!m_undoSteps.empty() && &m_undoSteps.back().setting.Trait() == &setting) {
        UndoStep& top = m_undoSteps.back();
        if (top.nChangeCount > 1) {
            for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
                if (PdIsMemberValueEqual(member, m_coreData, top.snapshot)) continue;
                PdDataTrait const& trait = member.trait(m_coreData);
                if (functors != nullptr)
                    functors->push_back(
                        TvSharedPointer<UndoDataFunctor>(new UndoDataFunctor(member, trait)));
                std::memcpy(PdGetMemberBytes(m_coreData, member),
                            PdGetMemberBytes(top.snapshot, member), member.size);
                result = true;
            }
        }
        // Handed over even when nothing was restored, and before pop_back destroys the step that
        // top refers to.
        if (putBack != nullptr) *putBack = top.changed;
        m_undoSteps.pop_back();
    }
    m_undoSteps.push_back(UndoStep{setting, m_coreData, 0, mode, {}});
    // Only the top step is ever read back; the oldest go first.
    while (m_undoSteps.size() > kMaxUndoSteps) m_undoSteps.pop_front();
    return result;
}

// Mode 0 replaces the count and mode 1 adds to it: 3 changes and then 3 more give 6. Nested calls
// count as mode 1, but only depth 1 also lists the settings.
void PdAppSetAndUndo::AddChangesToUndoStep(int mode, PdDataTrait const&, TraitList const& changed) {
    if (m_nSetValueDepth > 1) mode = 1;
    if (m_undoSteps.empty()) return;
    UndoStep& top = m_undoSteps.back();
    if (mode == 1) {
        top.nChangeCount += changed.size();
        if (m_nSetValueDepth == 1)
            top.changed.insert(top.changed.end(), changed.begin(), changed.end());
    } else if (mode == 0) {
        top.nChangeCount = changed.size();
    }
}

void CollectUndoTraits(std::list<PdDataTraitReference>& traits,
                       PdAppSetAndUndo::UndoFunctors const& functors) {
    traits.clear();
    for (auto const& functor : functors) traits.push_back(functor->Trait());
}
