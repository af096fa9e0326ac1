#include "core/model/sealed_secrets.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/secrets.h"
#include "util/sealed_box_test_util.h"

namespace {

PdCoreData WithSecrets() {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthenticationPassword>().SetVal("hunter2");
    record.Member<DtWaitModePassword>().SetVal("4711");
    relay_login_test::SetFilledLogin(record);
    record.Member<DtNumCopies>().SetVal(3);
    return record;
}

PdCoreData Blanked(PdCoreData record) {
    PdBlankSecrets(record);
    return record;
}

bool Same(PdCoreData const& a, PdCoreData const& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SealedSecrets, TheBlankRecordAndTheBoxGiveTheRecordBack) {
    TvKey const key = sealed_box_test::NewKey();
    PdCoreData const record = WithSecrets();
    std::string const box = PdSealSecrets(record, key.get());
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.find("hunter2"), std::string::npos);
    PdCoreData opened = Blanked(record);
    ASSERT_TRUE(PdOpenSecrets(opened, box, key.get()));
    EXPECT_TRUE(Same(opened, record));
    EXPECT_EQ(PdSealSecrets(Blanked(record), key.get()), "") << "nothing secret, nothing sealed";
}

TEST(SealedSecrets, ABoxThatDoesNotFitLeavesTheRecordAsItIs) {
    TvKey const key = sealed_box_test::NewKey();
    TvKey const other = sealed_box_test::NewKey();
    PdCoreData const record = WithSecrets();
    std::string const box = PdSealSecrets(record, key.get());
    // A run over the schema word, which is no secret, in an otherwise well-formed box.
    std::string const schema =
        TvSealBox(key.get(), std::string("\x00\x00\x00\x04\xFF\xFF\xFF\xFF", 8));
    std::string const outside = TvSealBox(key.get(), std::string("\x69\xEC\x00\x02xy", 6));
    std::string const empty = TvSealBox(key.get(), std::string("\x00\x10\x00\x00", 4));
    std::string changed = box;
    changed.back() = static_cast<char>(changed.back() ^ 0x01);
    PdCoreData notBlank = record;
    notBlank.Member<DtUserAuthenticationPassword>().SetVal("other");
    struct Case {
        char const* name;
        PdCoreData into;
        std::string box;
        EVP_PKEY* key;
    } const kCases[] = {
        {"another install's key", Blanked(record), box, other.get()},
        {"a changed box", Blanked(record), changed, key.get()},
        {"a run outside the secrets", Blanked(record), schema, key.get()},
        {"a run past the record's end", Blanked(record), outside, key.get()},
        {"an empty run", Blanked(record), empty, key.get()},
        {"a record whose secrets are not blank", notBlank, box, key.get()},
    };
    for (Case const& c : kCases) {
        PdCoreData into = c.into;
        EXPECT_FALSE(PdOpenSecrets(into, c.box, c.key)) << c.name;
        EXPECT_TRUE(Same(into, c.into)) << c.name;
    }
}

}  // namespace
