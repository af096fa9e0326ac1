#pragma once
// The printer's installed options: 27 one-byte members, kept apart from the settings record.

#include "core/model/setting_types.h"

template <typename Dt>
struct PdInstallableOptionsMemberOf;  // where the member of option Dt lies

class PdInstallableOptions {
public:
    // All 27 bytes 0: not configured, and every option "none".
    PdInstallableOptions() = default;
    PdInstallableOptions(PdInstallableOptions const& other);
    // Copies all 27 bytes unless `other` is this record.
    PdInstallableOptions& operator=(PdInstallableOptions const& other);
    ~PdInstallableOptions() = default;

    template <typename Dt>
    Dt& Member() {
        return this->*PdInstallableOptionsMemberOf<Dt>::kMember;
    }
    template <typename Dt>
    Dt const& Member() const {
        return this->*PdInstallableOptionsMemberOf<Dt>::kMember;
    }

private:
    template <typename Dt>
    friend struct PdInstallableOptionsMemberOf;
    friend struct PdInstallableOptionsLayout;

#define PD_INSTALLABLE_OPTION(Index, Name, Storage) Dt##Name m_##Name;
#include "core/model/installable_options_members.def"
};

#define PD_INSTALLABLE_OPTION(Index, Name, Storage)                \
    template <>                                                    \
    struct PdInstallableOptionsMemberOf<Dt##Name> {                \
        static constexpr Dt##Name PdInstallableOptions::*kMember = \
            &PdInstallableOptions::m_##Name;                       \
        static constexpr unsigned sc_nIndex = Index;               \
    };
#include "core/model/installable_options_members.def"
