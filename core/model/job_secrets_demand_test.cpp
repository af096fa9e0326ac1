#include "core/model/job_secrets_demand.h"

#include <gtest/gtest.h>

#include <string>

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

// The secrets that the printer-job lines send: the secure print PIN (HOLDKEY2) and a named user's
// password (QRUSERKEY2, sent for authentication by the printer or a server, not by a relay).
TEST(JobSecretsDemand, ARecordLacksThePasswordItsLinesWouldSend) {
    struct Case {
        char const* name;
        void (*change)(PdCoreData&);
        bool lacksPin;
        bool lacksLogin;
    } const kCases[] = {
        {"the defaults", [](PdCoreData&) {}, false, false},
        {"secure print without a PIN",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure); }, true,
         false},
        {"secure print with its PIN",
         [](PdCoreData& r) {
             r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
             r.Member<DtWaitModePassword>().SetVal("1234");
         },
         false, false},
        {"a PIN without secure print",
         [](PdCoreData& r) { r.Member<DtWaitModePassword>().SetVal("1234"); }, false, false},
        {"authentication by the printer without a password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         },
         false, true},
        {"authentication by a server without a password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kExternalServer);
         },
         false, true},
        {"authentication with its password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             r.Member<DtUserAuthenticationPassword>().SetVal("secret");
         },
         false, false},
        {"the public user, who sends no password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         false, false},
        {"a relay login, whose custom fields name the user",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
         },
         false, false},
    };
    constexpr char kPin[] = "Secure Print, but they carry no Secure Print password (PIN)";
    constexpr char kLogin[] = "user authentication, but they carry no user authentication password";
    for (Case const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        c.change(record);
        EXPECT_EQ(PdSecurePrintLacksPassword(record), c.lacksPin) << c.name;
        EXPECT_EQ(PdUserAuthenticationLacksPassword(record), c.lacksLogin) << c.name;
        PdSecretDemand const* const lacked = PdJobLackedSecret(record);
        std::string const said = lacked != nullptr ? lacked->what : "";
        EXPECT_EQ(said, c.lacksPin ? kPin : c.lacksLogin ? kLogin : "") << c.name;
        if (lacked != nullptr) {
            EXPECT_EQ(lacked->secret,
                      c.lacksPin ? PdJobSecret_e::kSecurePrintPin : PdJobSecret_e::kLoginPassword)
                << c.name;
            EXPECT_EQ(PdLackedSecretText(*lacked),
                      std::string("its settings ask for ") + said +
                          "; type it in the driver's settings, then print it again")
                << c.name;
        }
    }
}

// The PIN is asked for first: a record that lacks both names it.
TEST(JobSecretsDemand, ARecordLackingBothSecretsNamesThePinFirst) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    PdSecretDemand const* const lacked = PdJobLackedSecret(record);
    ASSERT_NE(lacked, nullptr);
    EXPECT_EQ(lacked->secret, PdJobSecret_e::kSecurePrintPin);
    EXPECT_STREQ(lacked->what, "Secure Print, but they carry no Secure Print password (PIN)");
}

}  // namespace
