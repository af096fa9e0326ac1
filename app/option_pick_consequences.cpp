// The record settings that a user's pick of an installed option, or a gather of the options from
// the printer, moved, told as their consequences: the options' refresh clears what the last
// change did, so without this the constraint marks of the moved settings would never show.

#include "app/app_listeners.h"
#include "app/app_set_and_undo.h"

void PdAppSetAndUndo::AnnounceOptionConsequences(TraitList const& options, int mode,
                                                 PdCoreData const& before) {
    PdTraitListPointer const moved(new TraitList);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (!PdIsMemberValueEqual(member, m_coreData, before))
            moved->push_back(member.trait(m_coreData));
    if (moved->empty()) return;
    PdTraitListPointer const changed(new TraitList(options));
    changed->insert(changed->end(), moved->begin(), moved->end());
    // Listeners see the dispatch as one of a set, as they would for a rule of the record.
    struct PickScope {
        PdAppSetAndUndo& app;
        explicit PickScope(PdAppSetAndUndo& a) : app(a) { ++app.m_nSetValueDepth; }
        ~PickScope() { --app.m_nSetValueDepth; }
        PickScope(PickScope const&) = delete;
        PickScope& operator=(PickScope const&) = delete;
    };
    PickScope const scope(*this);
    m_nSetValueMode = mode;
    m_lastChange.Reset();
    m_lastChange.Add(mode, IsTopLevelSetValue(), PdTraitListPointer(new TraitList(options)),
                     changed, PdTraitListPointer(new TraitList));
    Listeners().DispatchCoreDataUpdate(*moved, kCoreDataNoUpdate, nullptr);
}
