/*
 * Checks each verdict function with tables of cases, comparing both the refusal and the complete
 * message, since the message is all that the user and the administrator get to see. Expected texts
 * are written out here and not taken from the code, so a change of wording shows up as a failure.
 * The key file cases need real files in a temporary folder, because the reasons depend on what is
 * found on disk; the other tests pass plain values. Cases that must print expect an empty message
 * as well.
 */
#include "filter/secrets_verdict.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "core/model/core_data.h"
#include "core/model/defaults.h"
#include "util/testing/temp_dir.h"

namespace {

// The opening words of a refusal, spelled out again so that the test does not lean on the constant
// it checks.
constexpr char kRefused[] = "ERROR: the job was not sent to the printer: ";

// A job whose box does not open does not print, whether or not the list beside the box names a
// secret: the box holds only what the job sends. The reason names the key's fault, the user who
// may not read it or its owner and the command that mends it.
TEST(SecretsVerdict, AJobThatCarriesSecretsIsRefusedWithTheReason) {
    TvTestTempDir const folder("secrets-verdict");
    ASSERT_FALSE(folder.Path().empty());
    std::string const key = folder.Path() + "/key.pem";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its mode is changed.
    std::ofstream(key) << "key";
    // Set explicitly, since the mode of a new file depends on the umask, and the expected text
    // below quotes 0644.
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);
    // Never created: the path alone is what the case needs.
    std::string const missing = folder.Path() + "/missing.pem";
    std::string const fifo = folder.Path() + "/fifo.pem";
    // Opening a FIFO for reading normally waits for a writer, so this case would hang if the key
    // file were opened before its type was known.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0640), 0);
    // Both the missing key and the wrong kind of file end in this same command.
    std::string const reinstall =
        "sudo apt-get install --reinstall -o Dpkg::Options::=--force-confmiss corvalith";
    // The first three rows depend on the file at the path. The other four have fixed words, so any
    // path would do for them.
    struct Case {
        PdJobSecrets_e secrets;
        std::string key;
        std::string why;
    } const kCases[] = {
        {PdJobSecrets_e::NoKey, missing,
         "the driver's key to the job's passwords " + missing +
             " is missing; the administrator installs the driver again, which puts it back: " +
             reinstall},
        {PdJobSecrets_e::NoKey, fifo,
         "the driver's key to the job's passwords " + fifo +
             " is not a regular file (a FIFO, a device or a folder) and is not read; the "
             "administrator replaces it with the driver's own: sudo rm " +
             fifo + ", then " + reinstall},
        {PdJobSecrets_e::KeyExposed, key,
         "the private key " + key +
             " is open to other users (permissions 0644) and is not used: it must be a file of "
             "root's or lp's that only its owner and group may read; the administrator gives it "
             "to root and the group lp, readable by no one else: sudo chown root:lp " +
             key + " && sudo chmod 0640 " + key},
        {PdJobSecrets_e::NotOpened, key,
         "the job's passwords were sealed for another installation of the driver (or changed on "
         "the way)"},
        {PdJobSecrets_e::OtherOwner, key, "the job's passwords were sealed for another user's job"},
        {PdJobSecrets_e::OtherRecord, key,
         "the job's passwords were sealed with other settings than the job's"},
        {PdJobSecrets_e::OutOfTime, key,
         "the job's passwords were sealed more than a week ago, or are dated ahead of this "
         "server's clock"},
    };
    for (Case const& c : kCases) {
        // Each state here is refused with the list and without it. `None` is not in the table
        // because there the list decides; the next test covers it.
        for (bool const named : {true, false}) {
            PdSecretsVerdict const refused = PdJudgeJobSecrets(c.secrets, named, c.key);
            EXPECT_TRUE(refused.refused) << c.why << (named ? "" : ", the list left out");
            // The closing words are added here once, as the code adds them to each reason of this
            // function.
            EXPECT_EQ(refused.message, kRefused + c.why + "; print it again\n");
        }
    }
}

// Secrets that opened print silently; so does a job without a box that names none. One that
// names secrets but came without its box is refused.
TEST(SecretsVerdict, OpenedOrAbsentSecretsPrintWithoutAWord) {
    // Of the four combinations only one is refused: no box, while the list names secrets.
    for (PdJobSecrets_e const secrets : {PdJobSecrets_e::None, PdJobSecrets_e::Opened}) {
        for (bool const carries : {false, true}) {
            // Neither state looks at the key file, so a path that does not exist must change
            // nothing.
            PdSecretsVerdict const verdict = PdJudgeJobSecrets(secrets, carries, "/nonexistent");
            bool const lost = secrets == PdJobSecrets_e::None && carries;
            EXPECT_EQ(verdict.refused, lost);
            EXPECT_EQ(verdict.message,
                      lost ? std::string(kRefused) +
                                 "the job's settings name passwords that did not come with it "
                                 "(its sealed secrets are missing); print it again\n"
                           : "");
        }
    }
}

// The refusal says the row's own words of what the job lacks.
TEST(SecretsVerdict, AJobWithoutASecretItAsksForIsRefused) {
    // Each row changes a default record through a function pointer; a lambda without captures
    // converts to one. The rows come in pairs, the same setting without its secret and with it, so
    // that the secret alone makes the difference.
    struct Case {
        char const* name;
        void (*change)(PdCoreData&);
        char const* lacked;  // null: the job prints
    } const kCases[] = {
        {"secure print without its PIN",
         [](PdCoreData& r) { r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure); },
         "Secure Print, but they carry no Secure Print password (PIN)"},
        {"secure print with its PIN",
         [](PdCoreData& r) {
             // The same output method as in the row before; only the PIN is added.
             r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
             r.Member<DtWaitModePassword>().SetVal("739154");
         },
         nullptr},
        {"a named login without its password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
         },
         "user authentication, but they carry no user authentication password"},
        {"a named login with its password",
         [](PdCoreData& r) {
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
             // With the password present the login no longer counts as lacking anything.
             r.Member<DtUserAuthenticationPassword>().SetVal("Owner-Kq4Zt9");
         },
         nullptr},
        {"both lacking: the PIN is named first",
         [](PdCoreData& r) {
             // Two secrets are missing, but the message has room for one. The PIN is expected,
             // which fixes the order in which the record's secrets are looked at.
             r.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
             r.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kExternalServer);
         },
         "Secure Print, but they carry no Secure Print password (PIN)"},
        // Another output method does not send the PIN.
        {"plain print", [](PdCoreData&) {}, nullptr},
    };
    for (Case const& c : kCases) {
        // A fresh record for each row, so that no change carries over to the next.
        PdCoreData record = PdGetCoreDefaults();
        c.change(record);
        PdSecretsVerdict const verdict = PdJudgeLackedSecret(record);
        EXPECT_EQ(verdict.refused, c.lacked != nullptr) << c.name;
        // Only the middle of the sentence differs between the rows; the advice at the end is the
        // same for a PIN and a password.
        EXPECT_EQ(verdict.message,
                  c.lacked == nullptr ? ""
                                      : std::string(kRefused) + "its settings ask for " + c.lacked +
                                            "; type it in the driver's settings, then print it "
                                            "again\n")
            << c.name;
    }
}

// Goes through four states of the record, each with and without sealed secrets. The secrets turn
// the result for `None` and `OtherSchema`, but not for `Damaged`, which is refused either way, or
// `Decoded`, which prints either way.
TEST(SecretsVerdict, ADamagedRecordOrSealedSecretsWithoutOneAreRefused) {
    // One text serves all refusals: the user is not told whether the record was damaged or did not
    // come at all.
    constexpr char kDamaged[] =
        "ERROR: the job was not sent to the printer: the job's settings arrived damaged; print "
        "it again\n";
    struct Case {
        PdJobRecord_e record;
        bool hasSecrets;
        bool refused;
    } const kCases[] = {
        {PdJobRecord_e::Damaged, false, true},
        {PdJobRecord_e::Damaged, true, true},
        {PdJobRecord_e::None, true, true},
        {PdJobRecord_e::OtherSchema, true, true},
        // A plain job, and one of another driver version, print with the queue's options.
        {PdJobRecord_e::None, false, false},
        {PdJobRecord_e::OtherSchema, false, false},
        {PdJobRecord_e::Decoded, false, false},
        {PdJobRecord_e::Decoded, true, false},
    };
    for (Case const& c : kCases) {
        PdSecretsVerdict const verdict = PdJudgeJobRecord(c.record, c.hasSecrets);
        // The state is printed as a number, followed by the flag, to tell which row failed.
        EXPECT_EQ(verdict.refused, c.refused) << static_cast<int>(c.record) << c.hasSecrets;
        EXPECT_EQ(verdict.message, c.refused ? kDamaged : "") << static_cast<int>(c.record);
    }
}

// Fixes which cause is named when several apply. The row with a server user also has a class and a
// client password, and still only the server is named; the row with a class and a password names
// the password, and its command names the queue and not the class.
TEST(SecretsVerdict, SealedSecretsOfAUserCupsDidNotCheckAreRefusedNamingTheCause) {
    constexpr char kNotSent[] = "ERROR: the job was not sent to the printer: ";
    // Rows that leave out the last member of the route get its default, an empty server user,
    // which stands for a cupsd run by root.
    struct Case {
        char const* what;
        PdJobRoute route;
        char const* cause;
    } const kCases[] = {
        {"a queue off the driver's policy",
         {"Office", "", false},
         "the queue does not check who sends its jobs: give it the driver's policy with lpadmin "
         "-p Office -o printer-op-policy=corvalith"},
        {"a queue cupsd did not name",
         {"", "", false},
         "the queue does not check who sends its jobs: give it the driver's policy with lpadmin "
         "-p QUEUE -o printer-op-policy=corvalith"},
        {"a class off the driver's policy, its member on it",
         {"Office", "Floor", false},
         "the class Floor that the job came through does not check who sends its jobs: give it "
         "the driver's policy with lpadmin -p Floor -o printer-op-policy=corvalith"},
        {"a queue that asks its clients for a password",
         {"Office", "", true},
         "the queue asks its clients for a password (auth-info-required), so cupsd does not "
         "check who sends its jobs: remove that with lpadmin -p Office -o "
         "auth-info-required=none"},
        {"a cupsd that root does not run, whatever the queue",
         {"Office", "Floor", true, "alice"},
         "the print server runs as the user alice, not as root, and such a server does not check "
         "who sends its jobs: print it through a print server that root runs"},
        {"a password asked for through a class",
         {"Office", "Floor", true},
         "the queue asks its clients for a password (auth-info-required), so cupsd does not "
         "check who sends its jobs: remove that with lpadmin -p Office -o "
         "auth-info-required=none"},
    };
    for (Case const& c : kCases) {
        // Secrets present and the user not checked is the one combination that is refused, so it
        // is held fixed while the route varies.
        PdSecretsVerdict const verdict = PdJudgeJobUser(true, false, c.route);
        EXPECT_TRUE(verdict.refused) << c.what;
        EXPECT_EQ(verdict.message, std::string(kNotSent) + c.cause + "\n") << c.what;
    }
    // The other three combinations print. The route given asks clients for a password, which would
    // be refused if it were looked at, so the test shows that the flags are decided first.
    for (auto const& [hasSecrets, checked] :
         {std::pair{false, false}, {false, true}, {true, true}}) {
        PdSecretsVerdict const verdict = PdJudgeJobUser(hasSecrets, checked, {"Office", "", true});
        EXPECT_FALSE(verdict.refused) << hasSecrets << checked;
        EXPECT_EQ(verdict.message, "");
    }
}

}  // namespace
