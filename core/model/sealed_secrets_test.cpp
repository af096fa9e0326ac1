/*
 * Seals the secrets of a sample record and opens the box again, under the right conditions and
 * under wrong ones. Most tests follow one path: fill a record, seal it, blank a copy, open the box
 * into that copy and compare all bytes. Boxes with bad contents are put together by hand from
 * BindingOf and sealed with the real key, so that they get past decryption and reach the later
 * checks. Owner and time are fixed constants, which keeps the results independent of the real
 * clock.
 */
#include "core/model/sealed_secrets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/sealed_secrets_test_util.h"
#include "core/model/secrets.h"
#include "util/sealed_box_test_util.h"

namespace {

// Secrets that the job sends: the account-tracking password, the Secure Print PIN and a relay
// login.
PdCoreData WithSecrets() {
    PdCoreData record = PdGetCoreDefaults();
    // Each secret comes with the setting that makes the job send it; without that setting
    // PdSealSecrets would leave the secret out of the box.
    record.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
    record.Member<DtAccountTrackPassword>().SetVal("hunter2");
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("4711");
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    relay_login_test::SetFilledLogin(record);
    // A setting that is not secret: it enters the digest, and a later test changes it to get
    // another record.
    record.Member<DtNumCopies>().SetVal(3);
    return record;
}

// Takes the record by value, so the caller's filled one stays available for comparison.
PdCoreData Blanked(PdCoreData record) {
    PdBlankSecrets(record);
    return record;
}

// Compares raw bytes, so leftovers behind the end of a text count as a difference too.
bool Same(PdCoreData const& a, PdCoreData const& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr char kOwner[] = "ann";
constexpr std::int64_t kSealedAt = 1'800'000'000;

// Uses the same owner and time as Seal, so a box made by hand passes the owner, digest and time
// checks and is judged by its runs.
std::string BindingOf(PdCoreData const& blank) {
    return sealed_secrets_test::BindingOf(blank, kOwner, kSealedAt);
}

std::string Seal(PdCoreData const& record, EVP_PKEY* key) {
    return PdSealSecrets(record, key, kOwner, kSealedAt);
}

TEST(SealedSecrets, TheBlankRecordAndTheBoxGiveTheRecordBack) {
    TvKey const key = sealed_box_test::NewKey();
    PdCoreData const record = WithSecrets();
    std::string const box = Seal(record, key.get());
    ASSERT_FALSE(box.empty());
    // Neither a secret nor the owner's name may be readable in the box.
    EXPECT_EQ(box.find("hunter2"), std::string::npos);
    EXPECT_EQ(box.find(kOwner), std::string::npos);
    // The digest in the box is that of the blanked record, so opening has to start from one.
    PdCoreData opened = Blanked(record);
    ASSERT_EQ(PdOpenSecrets(opened, box, key.get(), kOwner, kSealedAt), PdOpenedSecrets_e::Opened);
    EXPECT_TRUE(Same(opened, record));
    EXPECT_EQ(Seal(Blanked(record), key.get()), "") << "nothing secret, nothing sealed";
}

// A secret typed but not sent by the job's settings stays out of the box, so that a box always
// stands for a secret the printer needs: a job that sends none gets no box.
TEST(SealedSecrets, OnlyTheSecretsTheJobSendsAreSealed) {
    TvKey const key = sealed_box_test::NewKey();
    PdCoreData unsent = PdGetCoreDefaults();
    // The output method stays at its default here, so the job has no use for the PIN.
    unsent.Member<DtWaitModePassword>().SetVal("4711");
    unsent.Member<DtUserAuthenticationPassword>().SetVal("Owner-Kq4Zt9");
    EXPECT_EQ(Seal(unsent, key.get()), "") << "a PIN and a login password the job does not send";

    PdCoreData both = WithSecrets();
    // The sample record logs in through the relay server, so this password is typed but not sent.
    both.Member<DtUserAuthenticationPassword>().SetVal("Owner-Kq4Zt9");
    std::string const box = Seal(both, key.get());
    ASSERT_FALSE(box.empty());
    PdCoreData opened = Blanked(both);
    ASSERT_EQ(PdOpenSecrets(opened, box, key.get(), kOwner, kSealedAt), PdOpenedSecrets_e::Opened);
    // The expected record is WithSecrets(), not `both`: the unsent password was blanked and no run
    // brings it back.
    EXPECT_TRUE(Same(opened, WithSecrets())) << "the sent secrets back, the unsent one blank";
}

TEST(SealedSecrets, ABoxThatDoesNotFitLeavesTheRecordAsItIs) {
    TvKey const key = sealed_box_test::NewKey();
    TvKey const other = sealed_box_test::NewKey();
    PdCoreData const record = WithSecrets();
    std::string const box = Seal(record, key.get());
    // Runs in an otherwise well-formed box bound to the blank record.
    auto const withRuns = [&](std::string const& runs) {
        return TvSealBox(key.get(), BindingOf(Blanked(record)) + runs);
    };
    // Offset 0, length 4: the run lies inside the record and is applied to the working copy, but
    // it overwrites the schema checksum. Blanking does not undo that, so the final comparison with
    // the blank record refuses the box. The explicit length 8 is needed because the literal
    // contains zeros.
    std::string const schema = withRuns(std::string("\x00\x00\x00\x04\xFF\xFF\xFF\xFF", 8));
    // Offset 0x69EC is 27116, the record's size, so these two bytes would land just behind its
    // end.
    std::string const outside = withRuns(std::string("\x69\xEC\x00\x02xy", 6));
    // Offset 16 with length 0, which ApplyRuns refuses.
    std::string const empty = withRuns(std::string("\x00\x10\x00\x00", 4));
    // The full binding takes 2 + 3 + 32 + 8 = 45 bytes for the owner "ann"; 20 bytes end inside
    // the digest and fail the first length check.
    std::string const cutHead = TvSealBox(key.get(), BindingOf(Blanked(record)).substr(0, 20));
    std::string changed = box;
    // A single flipped bit must be enough to keep the box shut.
    changed.back() = static_cast<char>(changed.back() ^ 0x01);
    struct Case {
        char const* name;
        PdCoreData into;
        std::string box;
        // Borrowed from `key` and `other`, which outlive the table.
        EVP_PKEY* key;
    } const kCases[] = {
        {"another install's key", Blanked(record), box, other.get()},
        {"a changed box", Blanked(record), changed, key.get()},
        {"a run outside the secrets", Blanked(record), schema, key.get()},
        {"a run past the record's end", Blanked(record), outside, key.get()},
        {"an empty run", Blanked(record), empty, key.get()},
        {"a box cut inside its binding", Blanked(record), cutHead, key.get()},
    };
    for (Case const& c : kCases) {
        // Opens into a copy, so that c.into still shows the state the record must keep.
        PdCoreData into = c.into;
        EXPECT_EQ(PdOpenSecrets(into, c.box, c.key, kOwner, kSealedAt),
                  PdOpenedSecrets_e::NotOpened)
            << c.name;
        EXPECT_TRUE(Same(into, c.into)) << c.name;
    }
}

TEST(SealedSecrets, ABoxOpensOnlyForItsOwnerItsRecordAndWithinItsTime) {
    TvKey const key = sealed_box_test::NewKey();
    PdCoreData const record = WithSecrets();
    std::string const box = Seal(record, key.get());
    PdCoreData otherSettings = record;
    otherSettings.Member<DtNumCopies>().SetVal(4);
    PdCoreData notBlank = Blanked(record);
    // The digest covers the record as it is handed in, so a filled secret makes it another record,
    // even though the other settings match.
    notBlank.Member<DtUserAuthenticationPassword>().SetVal("other");
    // PdOpenSecrets checks the owner, then the record, then the time, and each failing case breaks
    // just one of them. Both time limits are inclusive: 604800 seconds after sealing and 300
    // before it still open, one second more does not. "an" fails because the stored length makes
    // the whole name "ann" the one compared. With the smallest possible time as `now`, the
    // distance is 2^63 + 1800000000, which fits only an unsigned 64-bit number.
    struct Case {
        char const* name;
        PdCoreData into;
        char const* owner;
        std::int64_t now;
        PdOpenedSecrets_e expected;
    } const kCases[] = {
        {"the owner at once", Blanked(record), kOwner, kSealedAt, PdOpenedSecrets_e::Opened},
        {"the owner at the lifetime's end", Blanked(record), kOwner,
         kSealedAt + kPdSealedSecretsLifetime, PdOpenedSecrets_e::Opened},
        {"a clock behind by the skew allowed", Blanked(record), kOwner,
         kSealedAt - kPdSealedSecretsClockSkew, PdOpenedSecrets_e::Opened},
        {"another user", Blanked(record), "bob", kSealedAt, PdOpenedSecrets_e::OtherOwner},
        {"a user whose name the owner's begins", Blanked(record), "an", kSealedAt,
         PdOpenedSecrets_e::OtherOwner},
        {"no user", Blanked(record), "", kSealedAt, PdOpenedSecrets_e::OtherOwner},
        {"other settings", Blanked(otherSettings), kOwner, kSealedAt,
         PdOpenedSecrets_e::OtherRecord},
        {"a record whose secrets are not blank", notBlank, kOwner, kSealedAt,
         PdOpenedSecrets_e::OtherRecord},
        {"after the lifetime", Blanked(record), kOwner, kSealedAt + kPdSealedSecretsLifetime + 1,
         PdOpenedSecrets_e::OutOfTime},
        {"dated too far ahead", Blanked(record), kOwner, kSealedAt - kPdSealedSecretsClockSkew - 1,
         PdOpenedSecrets_e::OutOfTime},
        {"at the far ends of time", Blanked(record), kOwner,
         std::numeric_limits<std::int64_t>::min(), PdOpenedSecrets_e::OutOfTime},
    };
    for (Case const& c : kCases) {
        PdCoreData into = c.into;
        EXPECT_EQ(PdOpenSecrets(into, box, key.get(), c.owner, c.now), c.expected) << c.name;
        bool const opened = c.expected == PdOpenedSecrets_e::Opened;
        // An opened box gives the full record back; after a refusal the record must be what went
        // in.
        EXPECT_TRUE(Same(into, opened ? record : c.into)) << c.name;
    }
    // The opposite extreme: a box dated at the last possible second lies far beyond the 300
    // seconds allowed ahead.
    std::string const farFuture =
        PdSealSecrets(record, key.get(), kOwner, std::numeric_limits<std::int64_t>::max());
    PdCoreData into = Blanked(record);
    EXPECT_EQ(PdOpenSecrets(into, farFuture, key.get(), kOwner, kSealedAt),
              PdOpenedSecrets_e::OutOfTime);
}

}  // namespace
