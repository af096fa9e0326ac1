/*
 * Checks the description of job secrets against the settings table and against records with
 * changed settings. The case tables start from the default record, apply a change function and
 * compare the outcome with an expected text or flags. One covers the secrets carried, first with
 * all of them filled and then with all blanked; another covers the secret lacked, with the wording
 * of the refusal. The last test fixes which of two lacking secrets is reported.
 */
#include "core/model/job_secrets_demand.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/secrets.h"

namespace {

// Every setting the settings table marks Secret has its row, naming when the lines send it; no
// row names a setting that is not secret, nor one setting twice.
TEST(JobSecretsDemand, EverySecretSettingHasItsRow) {
    // Counts the Secret members for the size check after the loop. Once each of them has found its
    // row, an equal number of rows leaves no room for a duplicate or for a row of a plain setting.
    std::size_t secrets = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdJobSecret const* const row = PdFindJobSecret(member);
        if (member.policy.secret != PdSecretPolicy_e::Secret) {
            EXPECT_EQ(row, nullptr) << member.name << " is no secret";
            continue;
        }
        ++secrets;
        // An assertion and not an expectation, because the next check reads through the pointer.
        ASSERT_NE(row, nullptr) << member.name << " is secret, but the description leaves it out";
        EXPECT_EQ(row->member, member.index) << member.name;
    }
    EXPECT_EQ(PdJobSecrets().size(), secrets) << "a row names a setting twice or no secret";
    // The six the design names.
    EXPECT_EQ(secrets, 6u);
}

// Which secrets a job carries: those typed whose setting sends them in the printer-job lines
// (HOLDKEY2 for Secure Print, BOXFOLDERPASSWORD for a user box, the account-tracking password,
// the PDF password for an encrypted PDF, QRUSERKEY2 for a named user the printer or a server
// checks, the custom fields of a relay login), in record order.
TEST(JobSecretsDemand, AJobCarriesTheTypedSecretsItsSettingsSend) {
    using PdOutputMethod_e::kSaveInUB;
    // The change is a plain function pointer, which the lambdas convert to because they capture
    // nothing. They can still use kSaveInUB, as an enumerator needs no capture.
    struct Case {
        char const* name;
        void (*change)(PdCoreData&);
        char const* carried;
    } const kCases[] = {
        {"the defaults", [](PdCoreData&) {}, ""},
        {"secure print",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure); },
         "WaitModePassword"},
        {"held on the printer",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kHold); }, ""},
        {"saved in a user box", [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(kSaveInUB); },
         "OutputMethodFolderNamePassword"},
        {"saved in a user box and printed",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUBAndP); },
         "OutputMethodFolderNamePassword"},
        {"account tracking",
         [](PdCoreData& r) { r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue); },
         "AccountTrackPassword"},
        {"an encrypted PDF",
         [](PdCoreData& r) { r.Member<DtEncryptPdf>().Set(PdEncryptPdf_e::kTrue); }, "PdfPassword"},
        {"user authentication",
         [](PdCoreData& r) {
             // The public-user setting is left at its default, so this case also relies on the
             // default record having a named user.
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         },
         "UserAuthenticationPassword"},
        {"an authentication server",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kExternalServer);
         },
         "UserAuthenticationPassword"},
        {"the public user, who sends no password",
         [](PdCoreData& r) {
             // This setting alone would send the password, as the case above shows; the public
             // user set next takes that away.
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         ""},
        {"a relay login",
         [](PdCoreData& r) {
             // The user authentication password is filled as well, yet it is not expected: a relay
             // login sends its own settings in its place.
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
         },
         "RelayServerSettings"},
        {"the public user on a relay server",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         ""},
        {"a box with account tracking",
         [](PdCoreData& r) {
             // The box is set first but named last in the expected text, since the names follow
             // the settings table and not the order of the changes.
             r.Member<DtOutputMethod>().Set(kSaveInUB);
             r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
         },
         "AccountTrackPassword,OutputMethodFolderNamePassword"},
        {"secure print by a named user",
         [](PdCoreData& r) {
             r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         },
         "WaitModePassword,UserAuthenticationPassword"},
    };
    for (Case const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        // With every secret filled, a name missing from the result is missing because the settings
        // do not send it, not because it is blank.
        relay_login_test::FillEverySecret(record);
        c.change(record);
        EXPECT_EQ(PdCarriedSecretsText(record), c.carried) << c.name;
        // Nothing typed, nothing carried, whatever the settings send.
        PdCoreData blank = PdGetCoreDefaults();
        c.change(blank);
        // Blanking comes after the change, so the settings still call for their secrets and only
        // the typed texts are gone.
        PdBlankSecrets(blank);
        EXPECT_EQ(PdCarriedSecretsText(blank), "") << c.name << ", nothing typed";
    }
}

// The secrets that the printer-job lines send: the secure print PIN (HOLDKEY2) and a named user's
// password (QRUSERKEY2, sent for authentication by the printer or a server, not by a relay).
TEST(JobSecretsDemand, ARecordLacksThePasswordItsLinesWouldSend) {
    // At most one flag is true in a case, because PdJobLackedSecret gives a single row even when
    // several would qualify.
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
             // The PIN row is needed here just as in the case before; the text typed on the next
             // line is what keeps it from being lacked.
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
             // The public user makes the login row not needed, so its password is not asked for
             // even though none was typed.
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             r.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kTrue);
         },
         false, false},
        {"a relay login, whose custom fields name the user",
         [](PdCoreData& r) {
             // The relay row has no demanded text and the password row does not cover relay
             // servers, so neither can be reported.
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
         },
         false, false},
        // A box folder, the department and a PDF may have no password.
        {"a user box without a folder password",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB); }, false,
         false},
        {"account tracking without a password",
         [](PdCoreData& r) {
             r.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
             // Blanked explicitly, so that the case does not depend on what the default record
             // holds.
             r.Member<DtAccountTrackPassword>().SetVal("");
         },
         false, false},
    };
    // These repeat the demanded texts of the two rows word for word, so a change of wording there
    // must be made here too.
    constexpr char kPin[] = "Secure Print, but they carry no Secure Print password (PIN)";
    constexpr char kLogin[] = "user authentication, but they carry no user authentication password";
    for (Case const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        c.change(record);
        PdJobSecret const* const lacked = PdJobLackedSecret(record);
        // An empty text stands for "nothing lacked", which lets one comparison cover both
        // outcomes. Reading demanded is fine for a row found this way, since a row without it is
        // never returned.
        std::string const said = lacked != nullptr ? lacked->demanded : "";
        EXPECT_EQ(said, c.lacksPin ? kPin : c.lacksLogin ? kLogin : "") << c.name;
        if (lacked != nullptr) {
            // Choosing between two kinds is enough: a row returned in a case that expects none has
            // already failed the text comparison above.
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
    // Both settings are switched on and no secret is typed, so two rows qualify and their order in
    // the table decides.
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    PdJobSecret const* const lacked = PdJobLackedSecret(record);
    ASSERT_NE(lacked, nullptr);
    EXPECT_EQ(lacked->secret, PdJobSecret_e::kSecurePrintPin);
    EXPECT_STREQ(lacked->demanded, "Secure Print, but they carry no Secure Print password (PIN)");
}

}  // namespace
