/*
 * Checks how a settings record travels through print settings: cut into numbered Base64 parts,
 * joined, decoded and verified, with its secrets blanked or sealed beside it. The tests write a
 * record into a PdePrintSettings, in many cases spoil or strip the parts, and compare what can be
 * read back with what should remain. Comparing the joined text shows the bytes as stored, while
 * PdeDecodeCoreData verifies and may repair them, so the tests of blanking compare text. Sealing
 * depends on the public key file the process finds, which scoped objects arrange.
 */
#include "pde/core_data_parts.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/sealed_secrets.h"
#include "core/model/secrets.h"
#include "util/base64.h"
#include "util/sealed_box_test_util.h"
#include "util/testing/scoped_env.h"

namespace {

bool IsDefaults(PdCoreData const& record) {
    return std::memcmp(&record, &PdGetCoreDefaults(), sizeof record) == 0;
}

// Seven copies tell a restored record from the defaults. The cases that expect a fallback prove
// something only while the default number of copies is not 7.
PdCoreData ChangedRecord() {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(7);
    return record;
}

// The 27,116 bytes make 36,156 Base64 characters: 141 parts of 255 are 35,955, which leaves 201
// for the last. A change of the record's size changes these numbers and the part names used as
// literals further down.
TEST(CoreDataParts, TheRecordTakes142PartsOf255CharactersAndOneOf201) {
    PdePrintSettings settings;
    PdeWriteCoreDataParts(PdGetCoreDefaults(), settings);
    ASSERT_EQ(settings.Entries().size(), 142u);
    std::string joined;
    for (std::size_t part = 1; part <= 142; ++part) {
        // Relies on the entries standing in the order they were written.
        auto const& [key, value] = settings.Entries()[part - 1];
        EXPECT_EQ(key, PdeCoreDataPartKey(part));
        EXPECT_EQ(value.text.size(), part < 142 ? 255u : 201u);
        joined += value.text;
    }
    EXPECT_EQ(settings.Entries()[0].first, "T_PCD0001");
    EXPECT_EQ(settings.Entries()[141].first, "T_PCD0142");
    EXPECT_EQ(joined, TvBase64Encode(reinterpret_cast<unsigned char const*>(&PdGetCoreDefaults()),
                                     sizeof(PdCoreData)));
}

TEST(CoreDataParts, AZeroRecordIsAllAWithOnePad) {
    PdePrintSettings settings;
    PdeWriteCoreDataParts(PdCoreData(), settings);
    std::string const joined = *PdeJoinCoreDataParts(settings);
    // 27,116 is 9,038 groups of three bytes and two bytes over; those two give three characters
    // and one pad, so 36,155 letters and a single "=".
    EXPECT_EQ(joined, std::string(36155, 'A') + "=");
}

TEST(CoreDataParts, RemovingStopsAtTheFirstGap) {
    PdePrintSettings settings;
    // 150 parts are more than the 142 of a record, so this also shows that removal is not bounded
    // by the record's size: it ends at the missing part 151 and never sees part 200.
    for (std::size_t part = 1; part <= 150; ++part) settings.SetText(PdeCoreDataPartKey(part), "x");
    settings.SetText(PdeCoreDataPartKey(200), "x");
    PdeRemoveCoreDataParts(settings);
    ASSERT_EQ(settings.Entries().size(), 1u);
    EXPECT_EQ(settings.Entries()[0].first, "T_PCD0200");
}

// Decoding also verifies, so equal bytes show too that verification leaves a valid record
// untouched.
TEST(CoreDataParts, StoredRecordsRestoreByteForByte) {
    PdePrintSettings settings;
    PdCoreData const record = ChangedRecord();
    PdeWriteCoreDataParts(record, settings);
    PdCoreData const restored = PdeDecodeCoreData(*PdeJoinCoreDataParts(settings));
    EXPECT_EQ(std::memcmp(&restored, &record, sizeof record), 0);
}

// A ticket from outside with a gap at part 1 keeps what stands behind it when the parts are
// removed; the record written then still reads back whole.
TEST(CoreDataParts, APartBehindAGapDoesNotFollowOnAWrittenRecord) {
    PdePrintSettings settings;
    // The loop sets parts 2 to 143. With part 1 missing, removal takes nothing; writing then
    // replaces 1 to 142 and must itself take away 143, whose single character would otherwise
    // exceed the full text and make the join return none.
    for (std::size_t part = 2; part <= kPdeCoreDataPartCount + 1; ++part) {
        settings.SetText(PdeCoreDataPartKey(part), "x");
    }
    PdeRemoveCoreDataParts(settings);
    PdCoreData const record = ChangedRecord();
    PdeWriteCoreDataParts(record, settings);
    auto const joined = PdeJoinCoreDataParts(settings);
    ASSERT_TRUE(joined.has_value());
    PdCoreData const restored = PdeDecodeCoreData(*joined);
    EXPECT_EQ(std::memcmp(&restored, &record, sizeof record), 0);
}

// Each case spoils a stored record; all of them give the defaults.
TEST(CoreDataParts, BadTicketsGiveTheDefaults) {
    struct Case {
        char const* name;
        void (*spoil)(PdePrintSettings&);
    };
    Case const cases[] = {
        {"no parts", [](PdePrintSettings& s) { s = PdePrintSettings(); }},
        {"a part that is not text",
         [](PdePrintSettings& s) {
             // The join skips this part and goes on, so the text comes out 255 characters short
             // and fails the length check.
             s.SetValue("T_PCD0002", PdePrintSettingValue{false, ""});
         }},
        {"a gap", [](PdePrintSettings& s) { s.Remove("T_PCD0071"); }},
        {"a character outside the alphabet",
         [](PdePrintSettings& s) {
             // The length stays right here, so it is the Base64 decoding that has to refuse the
             // text.
             std::string text = s.GetValue("T_PCD0003")->text;
             text[10] = '*';
             s.SetText("T_PCD0003", text);
         }},
        {"one part short of a record",
         [](PdePrintSettings& s) {
             // Four characters are one whole Base64 group, so what is left is still well-formed
             // text, only too short for a record.
             std::string const last = s.GetValue("T_PCD0142")->text;
             s.SetText("T_PCD0142", last.substr(0, last.size() - 4));
         }},
        {"one byte short of a record",
         [](PdePrintSettings& s) {
             // 27,115 bytes also encode to 36,156 characters, with two pads instead of one. The
             // text therefore passes the length check, and only the count of decoded bytes gives
             // it away.
             PdCoreData record;
             std::string text =
                 TvBase64Encode(reinterpret_cast<unsigned char const*>(&record), sizeof record - 1);
             // The old parts must go first: any left behind part 1 would make the join too long,
             // and the decoded byte count would never be reached.
             PdeRemoveCoreDataParts(s);
             s.SetText("T_PCD0001", text);
         }},
        {"a part more than a record takes",
         [](PdePrintSettings& s) { s.SetText("T_PCD0143", "AAAA"); }},
        {"a part more that is not text",
         [](PdePrintSettings& s) {
             // It adds no text, yet the ticket is refused: the join returns its text only on
             // meeting a missing part up to number 143, and here there is none.
             s.SetValue("T_PCD0143", PdePrintSettingValue{false, ""});
         }},
        {"more text than a record takes",
         [](PdePrintSettings& s) {
             // The last part grows from 201 to 205 characters where only 201 still fit, so the
             // join returns none before decoding.
             s.SetText("T_PCD0142", s.GetValue("T_PCD0142")->text + "AAAA");
         }},
        {"a record of another schema",
         [](PdePrintSettings& s) {
             // This text decodes to exactly one record; the fallback to the defaults comes from
             // verification, which does not accept the schema word.
             PdCoreData record = ChangedRecord();
             record.SetCoreDataVersion(record.CoreDataVersion() + 1);
             PdeRemoveCoreDataParts(s);
             PdeWriteCoreDataParts(record, s);
         }},
    };
    for (Case const& c : cases) {
        PdePrintSettings settings;
        PdeWriteCoreDataParts(ChangedRecord(), settings);
        c.spoil(settings);
        auto const text = PdeJoinCoreDataParts(settings);
        // A refused join counts as the defaults, so a case passes whether the join, the decoding
        // or the verification turns the ticket down.
        EXPECT_TRUE(IsDefaults(text ? PdeDecodeCoreData(*text) : PdGetCoreDefaults())) << c.name;
    }
}

TEST(CoreDataParts, InvalidSettingsAreRepairedTheRestKept) {
    PdCoreData record = ChangedRecord();
    // 200 is no valid staple setting. Verification must reset this member alone, which the copies
    // still being 7 confirms.
    record.Member<DtStaple>().SetVal(200);
    PdePrintSettings settings;
    PdeWriteCoreDataParts(record, settings);
    PdCoreData const restored = PdeDecodeCoreData(*PdeJoinCoreDataParts(settings));
    EXPECT_EQ(restored.Member<DtStaple>().Enum(), PdGetCoreDefaults().Member<DtStaple>().Enum());
    EXPECT_EQ(restored.Member<DtNumCopies>().Val(), 7);
}

TEST(CoreDataParts, KeptTicketsLoseTheirSecretsAndNothingElse) {
    PdCoreData record = ChangedRecord();
    record.Member<DtWaitModePassword>().SetVal("s3cret");
    record.Member<DtPdfPassword>().SetVal("s3cret");
    PdePrintSettings settings;
    PdeWriteCoreDataParts(record, settings);
    // An unrelated setting, to show that blanking touches only the record's own parts and the
    // secrets beside them.
    settings.SetText("VUStaple", "1StapleLeft");

    PdeBlankCoreDataPartSecrets(settings);

    PdCoreData expected = record;
    PdBlankSecrets(expected);
    std::string const text = *PdeJoinCoreDataParts(settings);
    EXPECT_EQ(text,
              TvBase64Encode(reinterpret_cast<unsigned char const*>(&expected), sizeof expected));
    EXPECT_EQ(settings.GetValue("VUStaple")->text, "1StapleLeft");
}

// Unlike PdeJoinCoreDataParts it has no length limit, since a sealed box has no fixed size; it
// stops at the first missing part.
std::string JoinedText(PdePrintSettings const& settings, std::string (*keyOf)(std::size_t)) {
    std::string text;
    for (std::size_t part = 1; settings.GetValue(keyOf(part)); ++part)
        text += settings.GetValue(keyOf(part))->text;
    return text;
}

TEST(CoreDataParts, AJobsSecretsGoSealedAndTheRecordBlank) {
    sealed_box_test::ScopedKeyFiles const keys("corvalith-pde-seal");
    PdCoreData record = ChangedRecord();
    // These members make the job really send both passwords. A password that is only typed would
    // not go into the box, and the opened record would then differ from the original.
    record.Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_e::kFalse);
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    record.Member<DtUserAuthenticationPassword>().SetVal("hunter2");
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModePassword>().SetVal("4711");
    PdePrintSettings settings;
    // Part 3 stands behind a gap, so removal that stopped at the first missing part would leave
    // it. The check below holds while the box's text fits in two parts, 510 characters.
    settings.SetText(PdeSecretsPartKey(3), "a stale part");
    PdeWriteCoreDataParts(ChangedRecord(), settings);

    ASSERT_TRUE(PdeWriteSealedCoreDataParts(record, settings));

    PdCoreData blank = record;
    PdBlankSecrets(blank);
    EXPECT_EQ(*PdeJoinCoreDataParts(settings),
              TvBase64Encode(reinterpret_cast<unsigned char const*>(&blank), sizeof blank));
    std::string const text = JoinedText(settings, PdeSecretsPartKey);
    // Decoded bytes are fewer than their Base64 characters, so the text's size is room enough; the
    // string is cut to the real length afterwards.
    std::string bytes(text.size(), '\0');
    std::size_t written = 0;
    ASSERT_TRUE(TvBase64Decode(text, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                               &written));
    bytes.resize(written);
    // Opening fills the secrets into a blank record, as the parts carry it, so equality with the
    // original shows that nothing was lost on the way.
    PdCoreData opened = blank;
    // Sealed for the user the job goes out as, now.
    ASSERT_EQ(PdOpenSecrets(opened, bytes, keys.key.get(), cupsUser(), std::time(nullptr)),
              PdOpenedSecrets_e::Opened);
    EXPECT_EQ(std::memcmp(&opened, &record, sizeof record), 0);
    EXPECT_FALSE(settings.GetValue(PdeSecretsPartKey(3))) << "no stale part stays";

    PdeBlankCoreDataPartSecrets(settings);
    EXPECT_FALSE(settings.GetValue(PdeSecretsPartKey(1))) << "a kept ticket holds no sealed part";
}

TEST(CoreDataParts, WithoutThePublicKeyTheSecretsAreDropped) {
    PdCoreData record = ChangedRecord();
    record.Member<DtEncryptPdf>().Set(PdEncryptPdf_e::kTrue);
    record.Member<DtPdfPassword>().SetVal("s3cret");
    // No key can be loaded while this lives, which is to the end of the test, so the two later
    // writes succeed without one.
    TvTestScopedEnv const missingKey("CORVALITH_SECRETS_PUBLIC_KEY_FILE",
                                     "/nonexistent/key.pub.pem");
    PdePrintSettings settings;
    EXPECT_FALSE(PdeWriteSealedCoreDataParts(record, settings));
    PdCoreData blank = record;
    PdBlankSecrets(blank);
    EXPECT_EQ(*PdeJoinCoreDataParts(settings),
              TvBase64Encode(reinterpret_cast<unsigned char const*>(&blank), sizeof blank));
    EXPECT_FALSE(settings.GetValue(PdeSecretsPartKey(1)));

    PdePrintSettings plain;
    EXPECT_TRUE(PdeWriteSealedCoreDataParts(ChangedRecord(), plain))
        << "nothing secret, nothing lost";
    EXPECT_FALSE(plain.GetValue(PdeSecretsPartKey(1)));

    // The PDF password is set but encryption is not switched on, so the job carries no secret, no
    // key is asked for and the write reports success.
    PdCoreData unsent = ChangedRecord();
    unsent.Member<DtPdfPassword>().SetVal("s3cret");
    PdePrintSettings typed;
    EXPECT_TRUE(PdeWriteSealedCoreDataParts(unsent, typed))
        << "a password the job does not send is not lost with the key";
    EXPECT_FALSE(typed.GetValue(PdeSecretsPartKey(1)));
}

// Beside the box, in no secret words, the job names the secrets it carries, so that a server that
// cannot open the box still knows not to print it; with the key or without, and a kept ticket
// loses the names with the box.
TEST(CoreDataParts, TheJobNamesTheSecretsItCarriesBesideTheBox) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB);
    record.Member<DtOutputMethodFolderNamePassword>().SetVal("box-Pw7");
    // Typed, but not sent: authentication is off.
    record.Member<DtUserAuthenticationPassword>().SetVal("hunter2");
    {
        sealed_box_test::ScopedKeyFiles const keys("corvalith-pde-names");
        PdePrintSettings settings;
        ASSERT_TRUE(PdeWriteSealedCoreDataParts(record, settings));
        EXPECT_EQ(PdeCarriedSecrets(settings), "OutputMethodFolderNamePassword");
        EXPECT_TRUE(settings.GetValue(PdeSecretsPartKey(1)));
        PdeBlankCoreDataPartSecrets(settings);
        EXPECT_FALSE(settings.GetValue(kPdCarriedSecretsOption)) << "a kept ticket names none";
    }
    TvTestScopedEnv const missingKey("CORVALITH_SECRETS_PUBLIC_KEY_FILE",
                                     "/nonexistent/key.pub.pem");
    PdePrintSettings settings;
    EXPECT_FALSE(PdeWriteSealedCoreDataParts(record, settings));
    // The names are written even though the box could not be made, so the job still tells what it
    // lacks.
    EXPECT_EQ(PdeCarriedSecrets(settings), "OutputMethodFolderNamePassword");
    PdePrintSettings plain;
    (void)PdeWriteSealedCoreDataParts(PdGetCoreDefaults(), plain);
    EXPECT_FALSE(plain.GetValue(kPdCarriedSecretsOption)) << "a job without secrets names none";
}

TEST(CoreDataParts, PartsWithoutOneRecordAreKeptAsTheyAre) {
    PdePrintSettings settings;
    PdeWriteCoreDataParts(ChangedRecord(), settings);
    // The join ends at the gap with 70 parts, 17,850 characters, which is no record. Blanking must
    // return before it removes or rewrites any part.
    settings.Remove("T_PCD0071");
    PdePrintSettings const before = settings;
    PdeBlankCoreDataPartSecrets(settings);
    EXPECT_EQ(settings.Entries(), before.Entries());
}

}  // namespace
