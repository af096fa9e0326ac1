/*
 * Checks the settings file from both ends: what the writer puts into it, and what the reader
 * accepts, accepts without the platform record, or refuses. Tests of the writer decode the Base64
 * themselves and look entries up by name, so they can judge the text apart from the reader. The
 * secrets tests also go through writing and reading and then compare values. The last test feeds
 * the reader a table of hand-built texts, each with the outcome expected of it.
 */
#include "core/text/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/secrets.h"
#include "core/serial/core_data_description.h"
#include "core/serial/core_data_version_string.h"
#include "core/text/core_data_text.h"
#include "util/base64.h"
#include "util/hex.h"

namespace {

std::string Hex(std::string const& bytes) {
    return TvConvertToHexString(bytes.data(), bytes.size());
}

std::string PlatformHex(PdPlatformData const& platform) {
    return TvConvertToHexString(reinterpret_cast<unsigned char const*>(&platform), sizeof platform);
}

// Its values all pass the reader's range checks, so a case that spoils one field of it is decided
// by that field alone.
PdPlatformData SomePlatform() {
    PdPlatformData platform;
    platform.m_PageSize.SetVal(5);
    platform.m_Orientation.SetVal(1);
    platform.m_InputSlot.SetVal(3);
    platform.m_PageSizeName.SetVal("A5");
    return platform;
}

TEST(SettingsFile, WritesSixEntriesInOrderAsOneBase64Text) {
    PdPlatformData const platform = SomePlatform();
    std::string const file = PdWriteSettingsFile(PdGetCoreDefaults(), platform);
    EXPECT_EQ(file.find_first_of("\n\r"), std::string::npos);
    EXPECT_EQ(file.size() % 4, 0u);
    std::string text;
    ASSERT_TRUE(TvBase64Decode(file, text));
    // The version and description values come from the same functions the writer calls, so the
    // comparison pins the names, order and separators rather than those two values.
    std::string const expected =
        "SavedSettingsVersionNumber=2\nCoreDataVersion=" + GetCoreDataVersionString() +
        "\nCoreDataDescription=" + GetCoreDataDescription() +
        "\nCoreData=" + Hex(ExportCoreDataAsText(PdGetCoreDefaults())) +
        "\nPlatform=OSX\nPlatformData=" + PlatformHex(platform) + "\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(GetCoreDataVersionString().rfind("1.0.96:0x", 0), 0u);
    // 282 digits are 141 bytes. A platform record that changed in size would fail here, and the
    // reader would drop the platform entry of files written with the former size.
    EXPECT_EQ(FindSettingsFileEntry(text, "PlatformData").size(), 282u);
}

TEST(SettingsFile, ARecordsPasswordsAreNeverWritten) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtWaitModePassword>().SetVal("secret1");
    record.Member<DtPdfPassword>().SetVal("secret2");
    record.Member<DtAccountTrackPassword>().SetVal("secret3");
    std::string text;
    ASSERT_TRUE(TvBase64Decode(PdWriteSettingsFile(record, PdPlatformData()), text));
    std::string const hex = FindSettingsFileEntry(text, "CoreData");
    std::string bytes(hex.size() / 2, '\0');
    TvConvertFromHexString(hex, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(bytes.find("secret"), std::string::npos);
    std::optional<PdSettingsFileContent> const read =
        PdReadSettingsFile(PdWriteSettingsFile(record, PdPlatformData()));
    ASSERT_TRUE(read.has_value());
    // A blanked text reads back as empty, not as an error or a missing setting.
    EXPECT_STREQ(read->record.Member<DtWaitModePassword>().Val(), "");
}

// Every setting the table calls secret, a new one included: written blank, and a file read back
// leaves the application's value in place while every other setting comes from the file.
TEST(SettingsFile, EverySecretIsSavedBlankAndLoadedBackWithoutTouchingTheApplicationsValue) {
    PdCoreData app = PdGetCoreDefaults();
    std::size_t secrets = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        ++secrets;
        if (member.storage == PdStorage_e::T) {
            // Seven bytes: the six characters and the terminating NUL.
            std::memcpy(PdGetMemberBytes(app, member), "s3cret", 7);
        } else {
            // A secret that is not a text is taken to be the relay login. One of another kind
            // would stay unfilled here and, if blank by default, fail the check further down that
            // the file differs from the application's value.
            relay_login_test::SetFilledLogin(app);
        }
    }
    // Without this the test would pass with no secret in the table at all.
    ASSERT_GT(secrets, 0u);
    // Zoom goes through three values, 150 in the file, 80 in the loaded record and 100 in the
    // application, so a value taken from the wrong side shows.
    app.Member<DtZoom>().SetVal(150);
    PdCoreData blank = app;
    PdBlankSecrets(blank);
    std::optional<PdSettingsFileContent> const read =
        PdReadSettingsFile(PdWriteSettingsFile(app, PdPlatformData()));
    ASSERT_TRUE(read.has_value());
    // A copy, because read->record must stay as read for the comparison with the blanked record.
    PdCoreData loaded = read->record;
    loaded.Member<DtZoom>().SetVal(80);
    PdCoreData const fromFile = loaded;
    app.Member<DtZoom>().SetVal(100);

    // Source first, target second: loaded receives the secrets and must keep all else.
    PdCopySecrets(app, loaded);

    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        SCOPED_TRACE(member.name);
        // Compares the whole field, so bytes after a text's terminator count too.
        auto const same = [&member](PdCoreData const& a, PdCoreData const& b) {
            return std::memcmp(PdGetMemberBytes(a, member), PdGetMemberBytes(b, member),
                               member.size) == 0;
        };
        if (member.policy.secret == PdSecretPolicy_e::Secret) {
            EXPECT_TRUE(same(read->record, blank)) << "saved blank";
            EXPECT_FALSE(same(read->record, app));
            EXPECT_TRUE(same(loaded, app)) << "the application's value stays";
        } else {
            EXPECT_TRUE(same(loaded, fromFile)) << "taken from the file";
        }
    }
}

TEST(SettingsFile, EntriesAreFoundAtTheStartOfALineOnly) {
    std::string text;
    AppendSettingsFileEntry(text, "Note", "xCoreData=41");
    AppendSettingsFileEntry(text, "CoreData", "42");
    EXPECT_EQ(text, "Note=xCoreData=41\nCoreData=42\n");
    EXPECT_EQ(FindSettingsFileEntry(text, "CoreData"), "42");
    // The name must begin the line, and Data is only the tail of CoreData.
    EXPECT_EQ(FindSettingsFileEntry(text, "Data"), "");
    EXPECT_EQ(FindSettingsFileEntry("CoreData=43", "CoreData"), "") << "no line feed follows";
    // An entry with an empty value and an entry that is absent give the same result, so callers
    // cannot tell them apart.
    EXPECT_EQ(FindSettingsFileEntry("A=1\nCoreData=\n", "CoreData"), "");
}

TEST(SettingsFile, ReadsAndRefusesAsTheFileSays) {
    PdCoreData changed = PdGetCoreDefaults();
    changed.Member<DtNumCopies>().SetVal(7);
    std::string const recordHex = Hex(ExportCoreDataAsText(changed));
    std::string lower = recordHex;
    // Folds only A to F, for instance 'C' - 'A' + 'a' = 'c', and leaves the decimal digits.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    std::string const platform = PlatformHex(SomePlatform());
    PdPlatformData badPlatform = SomePlatform();
    badPlatform.m_PageSize.SetVal(99);
    PdPlatformData unterminated = SomePlatform();
    // Overwrites every byte, the terminator included, so the reader finds no NUL within the field.
    std::memset(unterminated.m_PageSizeName.Data(), 'x', DtPageSizeName::kSize);

    // Leaves out the CoreDataVersion and CoreDataDescription lines, which the reader does not look
    // at.
    auto const lines = [](std::string version, std::string core, std::string platformName,
                          std::string platformHex) {
        return "SavedSettingsVersionNumber=" + version + "\nCoreData=" + core +
               "\nPlatform=" + platformName + "\nPlatformData=" + platformHex + "\n";
    };
    enum Outcome { Refused, NoPlatform, WithPlatform };
    struct Case {
        char const* what;
        std::string file;
        Outcome outcome;
    };
    // The non-digit case puts two characters in front so that the length stays even and only the
    // digit check can refuse it.
    Case const cases[] = {
        {"the written form", TvBase64Encode(lines("2", recordHex, "OSX", platform)), WithPlatform},
        {"any version", TvBase64Encode(lines("7", recordHex, "OSX", platform)), WithPlatform},
        {"lower-case digits", TvBase64Encode(lines("2", lower, "OSX", platform)), WithPlatform},
        {"other order and more entries",
         TvBase64Encode("X=1\nPlatformData=" + platform + "\nPlatform=OSX\nCoreData=" + recordHex +
                        "\nSavedSettingsVersionNumber=2\n"),
         WithPlatform},
        {"a line break after the Base64",
         TvBase64Encode(lines("2", recordHex, "OSX", platform)) + "\n", WithPlatform},
        {"283 platform digits", TvBase64Encode(lines("2", recordHex, "OSX", platform + "0")),
         WithPlatform},
        {"another platform", TvBase64Encode(lines("2", recordHex, "Linux", platform)), NoPlatform},
        {"280 platform digits",
         TvBase64Encode(lines("2", recordHex, "OSX", platform.substr(0, 280))), NoPlatform},
        {"284 platform digits", TvBase64Encode(lines("2", recordHex, "OSX", platform + "00")),
         NoPlatform},
        {"a page size past the list",
         TvBase64Encode(lines("2", recordHex, "OSX", PlatformHex(badPlatform))), NoPlatform},
        {"an unterminated paper name",
         TvBase64Encode(lines("2", recordHex, "OSX", PlatformHex(unterminated))), NoPlatform},
        {"no version", TvBase64Encode("CoreData=" + recordHex + "\n"), Refused},
        {"an empty version", TvBase64Encode(lines("", recordHex, "OSX", platform)), Refused},
        {"no record", TvBase64Encode("SavedSettingsVersionNumber=2\n"), Refused},
        {"an odd record", TvBase64Encode(lines("2", recordHex + "4", "OSX", platform)), Refused},
        {"a non-digit", TvBase64Encode(lines("2", "4G" + recordHex, "OSX", platform)), Refused},
        {"a record inside another value",
         TvBase64Encode("SavedSettingsVersionNumber=2\nNote=CoreData=" + recordHex + "\n"),
         Refused},
        {"empty", "", Refused},
        {"decodes to nothing", "====", Refused},
        {"too large", std::string(kPdMaxSettingsFileSize + 1, 'A'), Refused},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<PdSettingsFileContent> const read = PdReadSettingsFile(c.file);
        ASSERT_EQ(read.has_value(), c.outcome != Refused);
        if (!read) continue;
        EXPECT_EQ(read->record.Member<DtNumCopies>().Val(), 7);
        EXPECT_EQ(read->platform.has_value(), c.outcome == WithPlatform);
        if (read->platform) {
            // Option 5, as SomePlatform set it.
            EXPECT_EQ(read->platform->m_PageSize.Enum(), PdPageSize_e::kB5);
        }
    }
}

}  // namespace
