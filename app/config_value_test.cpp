// The application's preferences and per-printer records in the real configuration store, in a
// temporary home.

#include "app/config_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/file_config.h"
#include "app/printer_driver_app.h"
#include "app/stored_printer_records.h"
#include "app/testing/config_folders.h"
#include "core/model/paper_profile_stream.h"
#include "util/base64.h"

namespace {

PdConfigKey const& Key(PdAppConfigKey_e key) { return gc_pdApplicationConfigKeys[key]; }

PdPaperProfiles_t Profiles(std::size_t count) {
    PdPaperProfiles_t profiles;
    profiles.resize(count);
    return profiles;
}

// The tests share one printer group and open it anew for each look, so what they read has passed
// through the store and not through a held object.
class ConfigValues : public ::testing::Test {
protected:
    // Every accessor a test takes must be released by its end; one still held would keep its
    // configuration in the cache and fail here.
    void TearDown() override { EXPECT_EQ(PdConfigCacheSize(), 0u); }

    static TvSharedPointer<PdConfigFile> Printer() {
        return PdGetConfigFile("Queue", 0, "App", "Vendor", "", 1);
    }
    // The value as the file holds it; null when there is no entry.
    static std::optional<std::string> Stored(PdAppConfigKey_e key) {
        TvSharedPointer<PdConfigFile> const config = Printer();
        if (!config->HasEntry(Key(key), kPdNoConfigIndex, kPdNoConfigIndex)) return std::nullopt;
        // Reading without the Base64 flag returns the text as it is stored, still encoded, instead
        // of the value behind it.
        return config->Read(wxString(), Key(key), kPdNoConfigIndex, kPdNoConfigIndex, false)
            .utf8_string();
    }
};

TEST_F(ConfigValues, PreferencesAreStoredInTheirForms) {
    PdArrayFeatureDataTrait<char, 64> context;
    context.Set("ctx \xc3\xa9");
    PdArrayFeatureDataTrait<char, 33> user;
    user.Set("initial");
    // Left as constructed: an empty text must give an entry with an empty value, not a missing
    // entry.
    PdArrayFeatureDataTrait<char, 513> empty;
    PdArrayFeatureDataTrait<char, 513> unterminated;
    // Fills the whole field and leaves no terminator, so the length has to come from the field's
    // size of 513.
    std::memset(unterminated.Data(), 'h', 513);
    PrinterDriverApp::DtKeyChain version;
    version.SetVal(2);
    PrinterDriverApp::DtGatherOnStartup gather;
    gather.SetVal(1);
    {
        // The accessor lives in a block of its own, so it is released before the entries are
        // looked up.
        TvSharedPointer<PdConfigFile> const config = Printer();
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpContextName), context);
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpReadUserName), user);
        WriteConfigValue(config, Key(PdAppConfigKey_ManualPrinterIp), empty);
        WriteConfigValue(config, Key(PdAppConfigKey_LastColorProfiles), unterminated);
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpVersion), version);
        WriteConfigValue(config, Key(PdAppConfigKey_GatherOnStartup), gather);
    }
    struct Case {
        PdAppConfigKey_e key;
        std::string stored;
    };
    // Texts are expected as Base64 and numbers as plain digits: the six UTF-8 bytes of the context
    // name become eight characters, while version 2 is stored as "2".
    Case const cases[] = {
        {PdAppConfigKey_SnmpContextName, "Y3R4IMOp"},
        {PdAppConfigKey_SnmpReadUserName, TvBase64Encode("initial")},
        {PdAppConfigKey_ManualPrinterIp, ""},
        {PdAppConfigKey_LastColorProfiles, TvBase64Encode(std::string(513, 'h'))},
        {PdAppConfigKey_SnmpVersion, "2"},
        {PdAppConfigKey_GatherOnStartup, "1"},
    };
    for (Case const& c : cases) {
        std::optional<std::string> const stored = Stored(c.key);
        // Stops here when the entry is missing, since the next line takes the value out of the
        // optional.
        ASSERT_TRUE(stored.has_value()) << c.stored;
        EXPECT_EQ(*stored, c.stored);
    }
    TvSharedPointer<PdConfigFile> const config = Printer();
    // The same entry read with the flag must come back decoded, including its two-byte character.
    EXPECT_EQ(config
                  ->Read(wxString(), Key(PdAppConfigKey_SnmpContextName), kPdNoConfigIndex,
                         kPdNoConfigIndex, true)
                  .utf8_string(),
              "ctx \xc3\xa9");
    // The default of 7 differs from the stored 2, so a read that fell back to it would fail.
    EXPECT_EQ(config->Read(7L, Key(PdAppConfigKey_SnmpVersion), kPdNoConfigIndex, kPdNoConfigIndex),
              2);
}

TEST_F(ConfigValues, SecretsNeverReachAConfigurationFile) {
    PdArrayFeatureDataTrait<char, 16> community;
    community.Set("c0mmunity");
    PdArrayFeatureDataTrait<char, 33> password;
    password.Set("Pa55phrase");
    PrinterDriverApp::DtKeyChain one;
    one.SetVal(1);
    {
        TvSharedPointer<PdConfigFile> const config = Printer();
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpCommunity), community);
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpAuthPw), password);
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpPrivPw), password);
        // A one-byte value under a secret's key takes the path for numbers, which has to refuse it
        // too.
        WriteConfigValue(config, Key(PdAppConfigKey_SnmpPrivPw), one);
        // An ordinary preference beside the secrets makes sure there is a file, as the searches
        // below would pass on empty bytes.
        WriteConfigValue(config, Key(PdAppConfigKey_TargetRipMode), one);
    }
    for (PdAppConfigKey_e key :
         {PdAppConfigKey_SnmpCommunity, PdAppConfigKey_SnmpAuthPw, PdAppConfigKey_SnmpPrivPw})
        EXPECT_FALSE(Stored(key).has_value()) << key;
    std::string const files = PdTestConfigFileBytes();
    // Looks for each secret as it stands, encoded once and encoded twice, because the store's flag
    // adds one layer to a text and some records carry a second one.
    for (std::string const& secret : {std::string("c0mmunity"), std::string("Pa55phrase")}) {
        EXPECT_EQ(files.find(secret), std::string::npos);
        EXPECT_EQ(files.find(TvBase64Encode(secret)), std::string::npos);
        EXPECT_EQ(files.find(TvBase64Encode(TvBase64Encode(secret))), std::string::npos);
    }
    EXPECT_TRUE(Stored(PdAppConfigKey_TargetRipMode).has_value()) << "the file was written";
}

TEST_F(ConfigValues, WithoutAConfigurationNothingIsWritten) {
    // An empty printer id is the way to get a null accessor.
    TvSharedPointer<PdConfigFile> const none = PdGetConfigFile("", 0, "App", "Vendor", "", 1);
    ASSERT_EQ(none.Get(), nullptr);
    PdArrayFeatureDataTrait<char, 64> context;
    context.Set("ctx");
    WriteConfigValue(none, Key(PdAppConfigKey_SnmpContextName), context);
    WriteConfigValue(none, Key(PdAppConfigKey_SnmpVersion), PrinterDriverApp::DtKeyChain());
    // The record functions take the null accessor as well: saving does nothing and loading gives
    // an empty list.
    PdSavePaperProfiles(none, Profiles(1));
    PdSaveUserAuthenticationSettings(none, PdUserAuthenticationSettings());
    EXPECT_TRUE(PdLoadPaperProfiles(none).empty());
    EXPECT_EQ(PdTestConfigFileBytes(), "");
}

TEST_F(ConfigValues, PaperProfilesAndTheAuthenticationBlockStoreAndReadBack) {
    // The two profiles are marked in different fields, so losing one or swapping their order would
    // show below.
    PdPaperProfiles_t profiles = Profiles(2);
    std::strcpy(profiles.front().m_szName, "Plain");
    profiles.back().m_nIndex = 7;
    profiles.back().m_nHidden = 1;
    PdUserAuthenticationSettings block;
    block.SetScreenId("relay");
    // Each call gets a temporary accessor that ends with its statement, so the later reads open
    // the configuration again.
    PdSavePaperProfiles(Printer(), profiles);
    PdSaveUserAuthenticationSettings(Printer(), block);

    // Base64 of the Base64 text of the stream.
    std::optional<std::string> const stored = Stored(PdAppConfigKey_LastPaperProfiles);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, TvBase64Encode(PdEncodePaperProfileList(profiles)));

    PdPaperProfiles_t const read = PdLoadPaperProfiles(Printer());
    // Must hold before front and back are used, which an empty list does not allow.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read.front().m_szName, "Plain");
    EXPECT_EQ(read.back().m_nIndex, 7);
    EXPECT_EQ(read.back().m_nHidden, 1);

    PdUserAuthenticationSettings loaded;
    ASSERT_TRUE(PdLoadUserAuthenticationSettings(Printer(), loaded));
    EXPECT_EQ(loaded.ScreenId(), "relay");
}

TEST_F(ConfigValues, AMissingOrDamagedBlockResetsTheOwn) {
    PdUserAuthenticationSettings block;
    block.SetScreenId("kept?");
    // With no entry stored the load fails, and the block must return to its default bytes instead
    // of keeping the screen id set before.
    EXPECT_FALSE(PdLoadUserAuthenticationSettings(Printer(), block));
    EXPECT_EQ(block.Bytes(), PdUserAuthenticationSettings().Bytes());

    // Now an entry exists and was written with the proper flag, but its short text does not make
    // up a block. The load must fail and reset just as it does for a missing entry.
    Printer()->Write(std::string("QUJD"), Key(PdAppConfigKey_UserAuthenticationSettings),
                     kPdNoConfigIndex, kPdNoConfigIndex, true);
    block.SetScreenId("kept?");
    EXPECT_FALSE(PdLoadUserAuthenticationSettings(Printer(), block));
    EXPECT_EQ(block.ScreenId(), "");
}

}  // namespace
