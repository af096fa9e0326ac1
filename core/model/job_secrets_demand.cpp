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
