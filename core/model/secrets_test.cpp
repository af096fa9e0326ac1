#include "core/model/secrets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
    EXPECT_EQ(SecretNames(),
              "AccountTrackPassword OutputMethodFolderNamePassword WaitModePassword PdfPassword "
              "UserAuthenticationPassword RelayServerSettings ");
}

TEST(Secrets, BlankingEmptiesEverySecretAndNothingElse) {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret || member.storage != PdStorage_e::T) {
            continue;
        }
        std::memcpy(PdGetMemberBytes(record, member), "s3cret", 7);
    }
    relay_login_test::SetFilledLogin(record);
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    record.Member<DtRelayServerScreenId>().SetVal("screen7");
    PdCoreData const before = record;

    PdBlankSecrets(record);

    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        bool const bSame = std::memcmp(PdGetMemberBytes(record, member),
                                       PdGetMemberBytes(before, member), member.size) == 0;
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
    unsigned char* block = PdGetMemberBytes(record, member);
    std::memset(block, 0x7F, member.size);  // a count far above six
    PdBlankSecrets(record);
    for (unsigned long i = 0; i < member.size; ++i) ASSERT_EQ(block[i], 0) << i;
}
