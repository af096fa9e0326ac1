/*
 * Tests the reading of job options and the decoding of the settings record with its sealed
 * secrets. Records are encoded here, cut into named parts and given to DecodeJobSettings, and the
 * result is compared byte by byte with the record that went in. For the secrets, the record's
 * blanked copy travels as settings and the secrets in a sealed box, so a comparison with either of
 * the two shows whether they came back.
 */
#include "filter/job_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/sealed_secrets.h"
#include "core/model/secrets.h"
#include "util/base64.h"
#include "util/sealed_box_test_util.h"

namespace {

// The options are freed before the return, so only the copied texts and the orientation of the
// result may be used; its part lists would point to released memory.
PdFilterJobOptions Read(char const* text) {
    cups_option_t* options = nullptr;
    int const count = cupsParseOptions(text, 0, &options);
    PdFilterJobOptions result = ReadJobOptions(count, options);
    cupsFreeOptions(count, options);
    return result;
}

TEST(ReadJobOptionsTest, OrientationNamesAndMedia) {
    struct Case {
        char const* options;
        int orientation;
    } const kCases[] = {
        {"copies=1", 2},
        {"PMOrientation=2", 1},
        {"com.x.PMOrientation=4", 1},
        {"PMOrientation=3", 0},
        {"orientation-requested=4", 1},
        {"orientation-requested=5", 1},
        {"orientation-requested=6", 0},
        {"landscape=false", 1},
        {"landscape orientation-requested=3", 0},
    };
    for (auto const& c : kCases) EXPECT_EQ(Read(c.options).orientation, c.orientation) << c.options;

    PdFilterJobOptions const job = Read("xPMJobNamex=Report PMJobOwner=ann media=A4");
    EXPECT_EQ(job.jobName, "Report");
    EXPECT_EQ(job.jobOwner, "ann");
    EXPECT_EQ(job.media, "A4");
    for (char const* other : {"XPMJobOwnerZ=eve", "PMJobOwnerX=eve", "com.x.PMJobOwner=eve"})
        EXPECT_EQ(Read(other).jobOwner, "") << "the owner only under its own name: " << other;
    // Built by hand to go to ReadJobOptions without the parser; names are compared with their
    // case, so "Media" is not "media".
    cups_option_t const otherCase[] = {{const_cast<char*>("Media"), const_cast<char*>("A4")}};
    EXPECT_EQ(ReadJobOptions(1, otherCase).media, "");
}

// The option points into `value`, which must outlive it.
cups_option_t Part(char const* name, char const* value) {
    // The fields of cups_option_t are plain char pointers; the casts only fit the type, as the
    // decoding just reads the texts.
    return {const_cast<char*>(name), const_cast<char*>(value)};
}

TEST(DecodeJobSettingsTest, PartsAreJoinedInNameOrderAndVerified) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(7);
    std::string const text =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof(record));
    // 255 is no multiple of 4, so the cut falls inside a Base64 group and the parts decode
    // properly only once they are joined. They are passed in reverse to show that the names decide
    // the order.
    std::string const first = text.substr(0, 255);
    std::string const second = text.substr(255);
    auto const decoded =
        DecodeJobSettings({Part("T_PCD0002", second.c_str()), Part("T_PCD0001", first.c_str())});
    ASSERT_TRUE(decoded);
    // Equal bytes also show that the verification leaves a valid record as it is.
    EXPECT_EQ(std::memcmp(&*decoded, &record, sizeof(record)), 0);

    // Eleven bytes follow the record in this text. It still decodes, because the decoder is given
    // room for one record only and what lies beyond it is not taken.
    std::string const longer = TvBase64Encode(
        std::string(reinterpret_cast<char const*>(&record), sizeof(record)) + "extra bytes");
    auto const cut = DecodeJobSettings({Part("T_PCD0001", longer.c_str())});
    ASSERT_TRUE(cut);
    EXPECT_EQ(std::memcmp(&*cut, &record, sizeof(record)), 0);

    PdCoreData other = record;
    // Only the version differs, so the text decodes to the full size and the schema check alone
    // turns it away.
    other.SetCoreDataVersion(record.CoreDataVersion() + 1);
    std::string const foreign =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&other), sizeof(other));
    // From character 255 on, this text is what follows the missing second part, and the case below
    // passes it as part 3. It needs a record whose text has at least 510 characters, or substr
    // throws.
    std::string const withoutSecond = first + text.substr(510);
    struct Case {
        char const* name;
        std::vector<cups_option_t> parts;
        PdJobRecord_e state;
    } const kCases[] = {
        {"no parts", {}, PdJobRecord_e::None},
        {"not Base64", {Part("T_PCD0001", "!")}, PdJobRecord_e::Damaged},
        {"too short", {Part("T_PCD0001", first.c_str())}, PdJobRecord_e::Damaged},
        {"a part lost",
         {Part("T_PCD0001", first.c_str()), Part("T_PCD0003", withoutSecond.c_str() + 255)},
         PdJobRecord_e::Damaged},
        {"another schema", {Part("T_PCD0001", foreign.c_str())}, PdJobRecord_e::OtherSchema},
    };
    for (auto const& c : kCases) {
        // Starts with a value that none of these cases expects, so a state left unwritten is
        // noticed.
        PdJobRecord_e state = PdJobRecord_e::Decoded;
        EXPECT_FALSE(DecodeJobSettings(c.parts, {}, {}, nullptr, &state)) << c.name;
        EXPECT_EQ(state, c.state) << c.name;
    }
    PdJobRecord_e state = PdJobRecord_e::None;
    EXPECT_TRUE(DecodeJobSettings({Part("T_PCD0001", text.c_str())}, {}, {}, nullptr, &state));
    EXPECT_EQ(state, PdJobRecord_e::Decoded);
}

constexpr char kOwner[] = "ann";

std::string Base64Of(std::string const& bytes) {
    return TvBase64Encode(reinterpret_cast<unsigned char const*>(bytes.data()), bytes.size());
}

TEST(DecodeJobSettingsTest, SealedSecretsGoBackIntoTheRecordOrStayBlank) {
    // Keeps the key pair's files for the length of the test; otherKey is a second key whose
    // private half the filter is never given.
    sealed_box_test::ScopedKeyFiles const keys("corvalith-filter-secrets");
    TvKey const otherKey = sealed_box_test::NewKey();
    // A relay job on hold, which sends its PIN and the relay login.
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("4711");
    record.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kFalse);
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    relay_login_test::SetFilledLogin(record);
    PdCoreData blank = record;
    // What a job's settings look like on their way: the same record with its secrets blanked. It
    // is also what decoding must return whenever the box stays shut.
    PdBlankSecrets(blank);
    std::string const settings =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&blank), sizeof(blank));
    std::int64_t const now = std::time(nullptr);
    auto const seal = [&](PdCoreData const& from, EVP_PKEY* key, char const* owner,
                          std::int64_t sealedAt) {
        return Base64Of(PdSealSecrets(from, key, owner, sealedAt));
    };
    std::string const sealed = seal(record, keys.key.get(), kOwner, now);
    // Ten characters are two groups and a half, so neither part is usable Base64 without the
    // other.
    std::string const first = sealed.substr(0, 10);
    std::string const rest = sealed.substr(10);
    std::string const foreign = seal(record, otherKey.get(), kOwner, now);
    // Sealed to the right key, so the key fits and the owner's name alone is what keeps this box
    // shut.
    std::string const othersBox = seal(record, keys.key.get(), "mallory", now);
    // An hour past the lifetime, so the few seconds the test takes cannot matter.
    std::string const old =
        seal(record, keys.key.get(), kOwner, now - kPdSealedSecretsLifetime - 3600);
    PdCoreData otherSettings = record;
    // The job's own settings keep the default number of copies, so this box belongs to a different
    // record although key, owner and time are right.
    otherSettings.Member<DtNumCopies>().SetVal(7);
    std::string const otherSettingsBox = seal(otherSettings, keys.key.get(), kOwner, now);
    std::string const exposedKey = keys.privatePath + ".open";
    std::filesystem::copy_file(keys.privatePath, exposedKey);
    // Adds the one permission bit to those the copy already has; the key inside is the right one,
    // so only the file's mode can be the reason for KeyExposed.
    std::filesystem::permissions(exposedKey, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    std::string changed = sealed;
    // The new character always differs and is still valid Base64, so the text decodes and the
    // change is found only on opening the box. Character 60 starts the group that holds bytes 45
    // to 47.
    changed[60] = changed[60] == 'A' ? 'B' : 'A';
    struct Case {
        char const* name;
        std::vector<cups_option_t> secrets;
        // Null leaves the matching private key in use.
        char const* keyFile;
        PdJobSecrets_e status;
    } const kCases[] = {
        {"parts joined in name order",
         {Part("T_PCS0002", rest.c_str()), Part("T_PCS0001", first.c_str())},
         nullptr,
         PdJobSecrets_e::Opened},
        {"none", {}, nullptr, PdJobSecrets_e::None},
        {"no private key",
         {Part("T_PCS0001", sealed.c_str())},
         "/nonexistent.pem",
         PdJobSecrets_e::NoKey},
        {"the public key is no private key",
         {Part("T_PCS0001", sealed.c_str())},
         keys.publicPath.c_str(),
         PdJobSecrets_e::NoKey},
        {"a key file other users may read",
         {Part("T_PCS0001", sealed.c_str())},
         exposedKey.c_str(),
         PdJobSecrets_e::KeyExposed},
        {"another install's key",
         {Part("T_PCS0001", foreign.c_str())},
         nullptr,
         PdJobSecrets_e::NotOpened},
        {"changed", {Part("T_PCS0001", changed.c_str())}, nullptr, PdJobSecrets_e::NotOpened},
        {"not Base64", {Part("T_PCS0001", "!!")}, nullptr, PdJobSecrets_e::NotOpened},
        {"another user's box",
         {Part("T_PCS0001", othersBox.c_str())},
         nullptr,
         PdJobSecrets_e::OtherOwner},
        {"a box of other settings",
         {Part("T_PCS0001", otherSettingsBox.c_str())},
         nullptr,
         PdJobSecrets_e::OtherRecord},
        {"a box sealed too long ago",
         {Part("T_PCS0001", old.c_str())},
         nullptr,
         PdJobSecrets_e::OutOfTime},
    };
    for (Case const& c : kCases) {
        if (c.keyFile != nullptr) setenv("CORVALITH_SECRETS_KEY_FILE", c.keyFile, 1);
        // Starts as Opened, so a status left unwritten fails the cases that expect another one; in
        // the case that does expect it, the comparison of the records decides.
        PdJobSecrets_e status = PdJobSecrets_e::Opened;
        auto const decoded =
            DecodeJobSettings({Part("T_PCD0001", settings.c_str())}, c.secrets, kOwner, &status);
        // Put back before the ASSERT, which leaves the test when it fails, and in time for the
        // next case.
        setenv("CORVALITH_SECRETS_KEY_FILE", keys.privatePath.c_str(), 1);
        // A box that stays shut must not cost the job its settings, so a record is expected in
        // every case.
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        bool const opened = c.status == PdJobSecrets_e::Opened;
        // Comparing the whole record also rules out that some of the secrets were filled in before
        // the box was refused.
        EXPECT_EQ(std::memcmp(&*decoded, opened ? &record : &blank, sizeof record), 0) << c.name;
    }
}

}  // namespace
