/*
 * Checks which settings count as secret and what blanking and restoring do to them. The tests walk
 * the same member table as the code, fill the secrets it names, run one operation and compare
 * member by member, so a secret added to the table is covered at once. The list of names and the
 * count of six are written out by hand and must follow such a change.
 */
#include "core/model/secrets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"

namespace {

std::string SecretNames() {
    std::string names;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret == PdSecretPolicy_e::Secret)
            names += std::string(member.name) + " ";
    }
    return names;
}

}  // namespace

TEST(Secrets, TheTableNamesThePasswordsAndTheRelayServerLogin) {
    // Names come in table order, each followed by a space, so a reordered table fails here as well
    // as a new or missing secret.
    EXPECT_EQ(SecretNames(),
              "AccountTrackPassword OutputMethodFolderNamePassword WaitModePassword PdfPassword "
              "UserAuthenticationPassword RelayServerSettings ");
}

TEST(Secrets, BlankingEmptiesEverySecretAndNothingElse) {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        // Only texts are filled here; the login block has an encoded form and is filled below.
        if (member.policy.secret != PdSecretPolicy_e::Secret || member.storage != PdStorage_e::T) {
            continue;
        }
        // Seven bytes are the six characters and the closing zero, so each secret text must have
        // room for them.
        std::memcpy(PdGetMemberBytes(record, member), "s3cret", 7);
    }
    relay_login_test::SetFilledLogin(record);
    // These two belong to logins but are not secret, so blanking must leave them alone.
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    record.Member<DtRelayServerScreenId>().SetVal("screen7");
    PdCoreData const before = record;

    PdBlankSecrets(record);

    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        bool const bSame = std::memcmp(PdGetMemberBytes(record, member),
                                       PdGetMemberBytes(before, member), member.size) == 0;
        // Works in both directions: a secret must have changed and any other setting must not.
        // That is why each secret had to be filled first, as blanking an empty one changes
        // nothing.
        EXPECT_EQ(bSame, member.policy.secret != PdSecretPolicy_e::Secret) << member.name;
        if (member.policy.secret == PdSecretPolicy_e::Secret && member.storage == PdStorage_e::T) {
            EXPECT_EQ(std::string(reinterpret_cast<char const*>(PdGetMemberBytes(record, member))),
                      "")
                << member.name;
        }
    }
    relay_login_test::ExpectBlankLogin(record);
}

TEST(Secrets, UnreadableLoginBlockIsZeroedWhole) {
    PdCoreData record = PdGetCoreDefaults();
    PdCoreDataMember const& member = PdGetCoreDataMember<DtRelayServerSettings>();
    // Points into the record itself, so the loop below sees what blanking did.
    unsigned char* block = PdGetMemberBytes(record, member);
    std::memset(block, 0x7F, member.size);  // a count far above six
    PdBlankSecrets(record);
    // Stops at the first byte that is not zero instead of reporting thousands.
    for (unsigned long i = 0; i < member.size; ++i) ASSERT_EQ(block[i], 0) << i;
}

namespace {

// Every secret of the table filled: text secrets with `text`, the login with the filled one
// whose user name is `user`.
PdCoreData SecretsWithSecrets(char const* text, char const* user) {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        unsigned char* bytes = PdGetMemberBytes(record, member);
        if (member.storage == PdStorage_e::T) {
            // Fills the rest with zeros and leaves the last byte as the defaults have it, so the
            // text stays terminated.
            std::strncpy(reinterpret_cast<char*>(bytes), text, member.size - 1);
            continue;
        }
        std::vector<PdAuthServerControl> login = relay_login_test::FilledLogin();
        login.front().SetTextValue(user);
        // An ASSERT cannot be used in a function that returns a value, so a failed encode is
        // reported and the loop goes on.
        EXPECT_TRUE(PdEncodeRelayServerSettings(login, bytes, member.size)) << member.name;
    }
    return record;
}

bool SameMember(PdCoreData const& a, PdCoreData const& b, PdCoreDataMember const& member) {
    return std::memcmp(PdGetMemberBytes(a, member), PdGetMemberBytes(b, member), member.size) == 0;
}

}  // namespace

// One secret at a time read back blank, the others filled with newer values: only the blank one
// takes the value in use, and every other setting stays as it was read.
TEST(Secrets, RestoringFillsExactlyTheSecretsThatCameBackBlank) {
    PdCoreData const inUse = SecretsWithSecrets("in-use", "alice");
    PdCoreData const newer = SecretsWithSecrets("newer", "bob");
    std::size_t secrets = 0;
    for (PdCoreDataMember const& blanked : PdGetCoreDataMembers()) {
        if (blanked.policy.secret != PdSecretPolicy_e::Secret) continue;
        ++secrets;
        PdCoreData readBack = newer;
        PdCoreData blank = newer;
        // The blank form comes from PdBlankSecrets and not from zeros, because a blank login still
        // holds its types and ids.
        PdBlankSecrets(blank);
        std::memcpy(PdGetMemberBytes(readBack, blanked), PdGetMemberBytes(blank, blanked),
                    blanked.size);
        // Differs from the record in use, so restoring more than the secrets would show up.
        readBack.Member<DtZoom>().SetVal(150);
        PdCoreData const before = readBack;

        PdRestoreSecrets(inUse, readBack);

        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            // Comparing addresses works because both loops go over the same table.
            PdCoreData const& expected = &member == &blanked ? inUse : before;
            EXPECT_TRUE(SameMember(readBack, expected, member))
                << member.name << " with " << blanked.name << " read back blank";
        }
    }
    // Shows that the outer loop really met the secrets; with none found, the checks above would
    // pass without running.
    EXPECT_EQ(secrets, 6u);
}

TEST(Secrets, RestoringARecordBlankedWholeGivesBackEveryValueInUse) {
    PdCoreData const inUse = SecretsWithSecrets("in-use", "alice");
    PdCoreData readBack = inUse;
    PdBlankSecrets(readBack);
    PdRestoreSecrets(inUse, readBack);
    // Covers the whole record, so blanking and restoring together must leave no trace, in the
    // login block either.
    EXPECT_EQ(std::memcmp(&readBack, &inUse, sizeof inUse), 0);
}
