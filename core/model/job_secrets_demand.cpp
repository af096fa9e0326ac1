#include "core/model/job_secrets_demand.h"

#include "core/model/core_data.h"

bool PdJobAsksForSecrets(PdCoreData const& record) {
    bool const isPublic =
        record.Member<DtUserAuthenticationPublic>().Enum() != PdUserAuthenticationPublic_e::kFalse;
    return record.Member<DtOutputMethod>().Enum() == PdOutputMethod_e::kSecure ||
           record.Member<DtAccountTrack>().Enum() != PdAccountTrack_e::kFalse ||
           (!isPublic &&
            record.Member<DtUserAuthentication>().Enum() != PdUserAuthentication_e::kOff);
}

bool PdSecurePrintLacksPassword(PdCoreData const& record) {
    return record.Member<DtOutputMethod>().Enum() == PdOutputMethod_e::kSecure &&
           record.Member<DtWaitModePassword>().Val()[0] == 0;
}

bool PdUserAuthenticationLacksPassword(PdCoreData const& record) {
    PdUserAuthentication_e const authentication = record.Member<DtUserAuthentication>().Enum();
    bool const sendsPassword = authentication == PdUserAuthentication_e::kMainBody ||
                               authentication == PdUserAuthentication_e::kExternalServer;
    return sendsPassword &&
           record.Member<DtUserAuthenticationPublic>().Enum() ==
               PdUserAuthenticationPublic_e::kFalse &&
           record.Member<DtUserAuthenticationPassword>().Val()[0] == 0;
}

char const* PdJobLackedSecret(PdCoreData const& record) {
    struct Lacked {
        bool (*lacks)(PdCoreData const&);
        char const* what;
    };
    static constexpr Lacked kLacked[] = {
        {PdSecurePrintLacksPassword, "Secure Print, but they carry no Secure Print password (PIN)"},
        {PdUserAuthenticationLacksPassword,
         "user authentication, but they carry no user authentication password"},
    };
    for (Lacked const& lacked : kLacked)
        if (lacked.lacks(record)) return lacked.what;
    return nullptr;
}
