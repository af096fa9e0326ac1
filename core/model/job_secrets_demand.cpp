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

namespace {

constexpr PdSecretDemand kDemands[] = {
    {PdJobSecret_e::kSecurePrintPin, PdSecurePrintLacksPassword,
     "Secure Print, but they carry no Secure Print password (PIN)"},
    {PdJobSecret_e::kLoginPassword, PdUserAuthenticationLacksPassword,
     "user authentication, but they carry no user authentication password"},
};

}  // namespace

std::span<PdSecretDemand const> PdSecretDemands() { return kDemands; }

PdSecretDemand const* PdJobLackedSecret(PdCoreData const& record) {
    for (PdSecretDemand const& demand : kDemands)
        if (demand.lacks(record)) return &demand;
    return nullptr;
}

std::string PdLackedSecretText(PdSecretDemand const& lacked) {
    return std::string("its settings ask for ") + lacked.what +
           "; type it in the driver's settings, then print it again";
}
