#pragma once
// Which settings a set would leave as they are: values the installed options refuse and settings
// the current mode locks. The one set body applies the rest; callers that set a group whole or
// not at all ask before they set.

#include <list>

#include "core/constraints/multi_vals.h"
#include "core/model/data_trait.h"

class PdAppRecords;

class PdHeldSettings {
public:
    // Takes the mode's locked settings of the application's record as they are now.
    explicit PdHeldSettings(PdAppRecords& app);

    bool Refuses(PdCoreDataMember const& member, PdConstrainedValue const& value) const;
    bool Locks(PdCoreDataMember const& member) const;
    // Refused or locked: a set would leave the setting as it is.
    bool Holds(PdCoreDataMember const& member, PdConstrainedValue const& value) const {
        return Refuses(member, value) || Locks(member);
    }
    bool HoldsAny(PdConstrainedSlots const& slots) const;

private:
    PdAppRecords& m_app;
    std::list<PdDataTraitReference> m_locked;
};
