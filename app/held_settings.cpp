/*
 * Answers, without changing anything, whether a set would be held. The locked list is computed
 * once at construction, while the installed options and the record are read from the application
 * at each question.
 */
#include "app/held_settings.h"

#include "app/app_records.h"
#include "core/constraints/installable_option_limits.h"
#include "core/uistate/mode_traits.h"

PdHeldSettings::PdHeldSettings(PdAppRecords& app)
    : m_app(app), m_locked(PdGetLockedTraits(app.GetCoreData(), app.MakeUiStateParams().Get())) {}

bool PdHeldSettings::Refuses(PdCoreDataMember const& member,
                             PdConstrainedValue const& value) const {
    return PdIsConstrainedToInstallableOptions(member, value, m_app.GetInstallableOptions());
}

bool PdHeldSettings::Locks(PdCoreDataMember const& member) const {
    return PdIsTraitInTraits(m_locked, member.trait(m_app.GetCoreData()));
}

// Stops at the first held slot; a group with no slots gives false.
bool PdHeldSettings::HoldsAny(PdConstrainedSlots const& slots) const {
    for (std::size_t k = 0; k < slots.nCount; ++k)
        if (Holds(*slots.slots[k].pMember, slots.slots[k].value)) return true;
    return false;
}
