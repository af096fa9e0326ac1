#include "core/model/job_secrets_demand.h"

#include <gtest/gtest.h>

#include "core/model/defaults.h"

namespace {

// What the printer-job lines of each setting carry: a PIN, a password, a login.
TEST(JobSecretsDemand, SecurePrintPasswordsLoginsAndAccountTrackingAskForTheSecrets) {
    struct Case {
        char const* name;
        void (*change)(PdCoreData&);
        bool asks;
    } const kCases[] = {
        {"the defaults", [](PdCoreData&) {}, false},
        {"secure print",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure); }, true},
        {"held on the printer",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kHold); }, false},
        {"user authentication",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         },
         true},
        {"an authentication server",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kExternalServer);
         },
         true},
        {"a relay login",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
         },
         true},
        {"the public user, who sends no password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         false},
        {"the public user on a relay server",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         false},
        {"account tracking",
         [](PdCoreData& r) { r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue); }, true},
    };
    for (Case const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        c.change(record);
        EXPECT_EQ(PdJobAsksForSecrets(record), c.asks) << c.name;
    }
}

}  // namespace
