#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>

#include "app/testing/app_fixture.h"
#include "app/testing/config_folders.h"
#include "core/features/feature_definitions.h"
#include "core/model/system_lookups.h"
#include "util/base64.h"
#include "util/keychain.h"

namespace {

using Setter = std::function<void(PrinterDriverApp&)>;

std::string Service() { return wxString(gc_szBuiltInApplicationName).utf8_string(); }

// The keychain's item for the printer "q", or "none".
std::string Keychain(char const* key) {
    std::string value;
    if (TvKeychainFindPassword(Service(), std::string("/q/") + key, value, nullptr) !=
        errSecSuccess)
        return "none";
    return value;
}

std::string Default(PdStringFeature const& feature) {
    return feature.defaultText != nullptr ? feature.defaultText : "";
}

// Another application on the same printer after start-up's loading.
struct NextStart {
    NextStart() {
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
        app.LoadPreferences();
    }
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

class Preferences : public ::testing::Test, protected PdConfiguredApp {
protected:
};

TEST_F(Preferences, StoredOnlyWhileTheyDifferFromTheirDefaults) {
    PdMeasureUnit_e const defaultUnit = PdGetDefaultMeasuringUnit();
    PdMeasureUnit_e const otherUnit = defaultUnit == PdMeasureUnit_e::kMetric
                                          ? PdMeasureUnit_e::kImperial
                                          : PdMeasureUnit_e::kMetric;
    using Value = std::variant<unsigned char, std::string>;
    auto const number = [](auto value) { return Value(static_cast<unsigned char>(value)); };
    struct Case {
        char const* what;
        PdAppConfigKey_e key;
        Value value;         // other than the default
        Value reset;         // the default
        bool global;         // in the global file, else the printer's
        std::string stored;  // the line the file holds meanwhile
    } const kCases[] = {
        {"target mode", PdAppConfigKey_TargetRipMode, number(1), number(0), false,
         "TargetRipMode=1"},
        {"manual address", PdAppConfigKey_ManualPrinterIp, "192.0.2.7", "", false,
         "ManualPrinterIp=" + TvBase64Encode("192.0.2.7")},
        {"SNMP version", PdAppConfigKey_SnmpVersion, number(1), number(0), false, "SnmpVersion=1"},
        {"security level", PdAppConfigKey_SnmpSecurityLevel, number(0), number(2), false,
         "SnmpSecurityLevel=0"},
        {"user name", PdAppConfigKey_SnmpReadUserName, "\xC3\xA9mile",
         Default(gc_dfSnmpV3ReadUserName), false,
         "SnmpReadUserName=" + TvBase64Encode("\xC3\xA9mile")},
        {"context name", PdAppConfigKey_SnmpContextName, "ctx", Default(gc_dfSnmpV3ContextName),
         false, "SnmpContextName=" + TvBase64Encode("ctx")},
        {"gather on start-up", PdAppConfigKey_GatherOnStartup, number(1), number(0), false,
         "GatherOnStartup=1"},
        {"allow changing the password", PdAppConfigKey_AllowChangeAuthPassword, number(0),
         number(1), false, "AllowChangeAuthPassword=0"},
        {"allow changing the user", PdAppConfigKey_AllowChangeUserName, number(0), number(1), false,
         "AllowChangeUserName=0"},
        {"secure print dialog", PdAppConfigKey_SecurePrintPasswordDialog, number(1), number(0),
         false, "SecurePrintPasswordDialog=1"},
        {"keychain", PdAppConfigKey_KeyChain, number(1), number(0), true, "KeyChain=1"},
        {"measuring unit", PdAppConfigKey_Metric, number(otherUnit), number(defaultUnit), true,
         "Metric=" + std::to_string(PdNumberOf(otherUnit))},
    };
    auto const set = [this](PdAppConfigKey_e key, Value const& value) {
        std::visit([this, key](auto const& v) { app.SetPreference(key, v); }, value);
    };
    for (Case const& c : kCases) {
        set(c.key, c.value);
        std::string const file = c.global ? GlobalFile() : PrinterFile();
        EXPECT_NE(file.find(c.stored + "\n"), std::string::npos) << c.what << "\n" << file;
        set(c.key, c.reset);
        std::string const key = c.stored.substr(0, c.stored.find('=') + 1);
        EXPECT_EQ((c.global ? GlobalFile() : PrinterFile()).find(key), std::string::npos) << c.what;
    }
}

TEST_F(Preferences, TextsAreCutToTheirFields) {
    app.SetPreference(PdAppConfigKey_SnmpCommunity, "abcdefghijklmnopqrst");
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV12ReadCommunityName, "abcdefghijklmno");
    app.SetPreference(PdAppConfigKey_SnmpReadUserName, std::string(31, 'a') + "\xC3\xA9");
    EXPECT_EQ(std::string(app.GetDeviceAccessSettings().snmpV3ReadUserName), std::string(31, 'a'))
        << "never inside a character";
}

TEST_F(Preferences, CredentialsLiveOnlyInTheKeychain) {
    struct Case {
        char const* key;
        Setter set;
        char const* value;
    } const kCases[] = {
        {"SnmpCommunity",
         [](auto& a) { a.SetPreference(PdAppConfigKey_SnmpCommunity, "s3cretcomm"); },
         "s3cretcomm"},
        {"SnmpAuthPw", [](auto& a) { a.SetPreference(PdAppConfigKey_SnmpAuthPw, "authS3cret"); },
         "authS3cret"},
        {"SnmpPrivPw", [](auto& a) { a.SetPreference(PdAppConfigKey_SnmpPrivPw, "privS3cret"); },
         "privS3cret"},
    };
    for (Case const& c : kCases) c.set(app);
    app.SetPreference(PdAppConfigKey_TargetRipMode, 1);  // so that the printer's file exists
    std::string const files = PdTestConfigFileBytes();
    for (Case const& c : kCases) {
        EXPECT_EQ(Keychain(c.key), c.value) << c.key;
        EXPECT_EQ(files.find(c.value), std::string::npos) << c.key;
        EXPECT_EQ(files.find(TvBase64Encode(c.value)), std::string::npos) << c.key;
        EXPECT_EQ(files.find(c.key), std::string::npos) << c.key;
    }

    NextStart start;
    PrinterDriverApp& next = start.app;
    DeviceAccessSettings const& loaded = next.GetDeviceAccessSettings();
    EXPECT_STREQ(loaded.snmpV12ReadCommunityName, "s3cretcomm");
    EXPECT_STREQ(loaded.snmpV3ReadUserAuthPw, "authS3cret");
    EXPECT_STREQ(loaded.snmpV3ReadUserPrivPw, "privS3cret");

    app.SetPreference(PdAppConfigKey_SnmpCommunity, Default(gc_dfSnmpV12ReadCommunityName));
    app.SetPreference(PdAppConfigKey_SnmpAuthPw, Default(gc_dfSnmpV3ReadUserAuthPw));
    EXPECT_EQ(Keychain("SnmpCommunity"), "none") << "the default is not kept";
    EXPECT_EQ(Keychain("SnmpAuthPw"), "none");
    EXPECT_EQ(Keychain("SnmpPrivPw"), "privS3cret");
}

TEST_F(Preferences, ALegacyFileValueMovesToTheKeychainAtFirstRead) {
    {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        config->Write(std::string("oldPriv"), gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpPrivPw],
                      kPdNoConfigIndex, kPdNoConfigIndex, true);
        config->Write(std::string("oldComm"),
                      gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpCommunity], kPdNoConfigIndex,
                      kPdNoConfigIndex, true);
        config->Write(1L, gc_pdApplicationConfigKeys[PdAppConfigKey_TargetRipMode],
                      kPdNoConfigIndex, kPdNoConfigIndex);
    }
    ASSERT_TRUE(TvKeychainSetPassword(Service(), "/q/SnmpCommunity", "fromKeychain"));
    app.LoadPreferences();
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV3ReadUserPrivPw, "oldPriv");
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV12ReadCommunityName, "fromKeychain")
        << "the keychain's item wins";
    EXPECT_EQ(Keychain("SnmpPrivPw"), "oldPriv");
    std::string const file = PrinterFile();
    EXPECT_EQ(file.find("SnmpPrivPw"), std::string::npos) << file;
    EXPECT_EQ(file.find("SnmpCommunity"), std::string::npos) << file;
    EXPECT_NE(file.find("TargetRipMode=1"), std::string::npos) << file;
}

TEST_F(Preferences, ALegacyValueStaysInTheFileWhileTheKeychainCannotTakeIt) {
    {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        config->Write(std::string("oldPriv"), gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpPrivPw],
                      kPdNoConfigIndex, kPdNoConfigIndex, true);
    }
    std::string const store = PdTestDataFolder() + "/corvalith/keychain";
    std::filesystem::create_directories(store);
    std::filesystem::permissions(store, std::filesystem::perms::owner_all);
    {
        std::ofstream damaged(store + "/generic-passwords", std::ios::binary);
        damaged << "not a keychain";
    }
    std::filesystem::permissions(
        store + "/generic-passwords",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    app.LoadPreferences();
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV3ReadUserPrivPw, "oldPriv");
    EXPECT_NE(PrinterFile().find("SnmpPrivPw="), std::string::npos) << "not lost";
}

TEST_F(Preferences, LoadedBackOrDefaultedWhenDamaged) {
    app.SetPreference(PdAppConfigKey_TargetRipMode, 1);
    app.SetPreference(PdAppConfigKey_ManualPrinterIp, "printer.example");
    app.SetPreference(PdAppConfigKey_SnmpVersion, 1);
    app.SetPreference(PdAppConfigKey_SnmpContextName, "ctx");
    app.SetPreference(PdAppConfigKey_AllowChangeUserName, 0);
    app.SetPreference(PdAppConfigKey_KeyChain, 1);
    {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        config->Write(wxString("seven"), gc_pdApplicationConfigKeys[PdAppConfigKey_GatherOnStartup],
                      kPdNoConfigIndex, kPdNoConfigIndex, false);
        config->Write(7L, gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpSecurityLevel],
                      kPdNoConfigIndex, kPdNoConfigIndex);
        config->Write(wxString("%%%"), gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpReadUserName],
                      kPdNoConfigIndex, kPdNoConfigIndex, false);
    }
    NextStart start;
    PrinterDriverApp& next = start.app;
    DeviceAccessSettings const& loaded = next.GetDeviceAccessSettings();
    EXPECT_EQ(loaded.targetRipMode, 1);
    EXPECT_STREQ(loaded.manualPrinterIp, "printer.example");
    EXPECT_EQ(loaded.snmpVersion, 1);
    EXPECT_STREQ(loaded.snmpV3ContextName, "ctx");
    EXPECT_EQ(next.GetPreferences().allowChangeUserName.Val(), 0);
    EXPECT_EQ(next.GetPreferences().keyChain.Val(), 1);
    EXPECT_EQ(next.GetPreferences().gatherOnStartup.Val(), 0) << "not a number";
    EXPECT_EQ(loaded.snmpV3SecurityLevel, 2) << "out of range";
    EXPECT_STREQ(loaded.snmpV3ReadUserName, "") << "not Base64";
    EXPECT_EQ(next.GetPreferences().allowChangeAuthPw.Val(), 1) << "never stored";
}

TEST_F(Preferences, WithoutAPrinterOnlyTheValueInMemoryChanges) {
    app.GetPrinterId().clear();
    app.SetPreference(PdAppConfigKey_TargetRipMode, 1);
    app.SetPreference(PdAppConfigKey_SnmpCommunity, "memoryOnly");
    EXPECT_EQ(app.GetDeviceAccessSettings().targetRipMode, 1);
    EXPECT_STREQ(app.GetDeviceAccessSettings().snmpV12ReadCommunityName, "memoryOnly");
    EXPECT_EQ(PdTestConfigFileBytes(), "");
}

TEST_F(Preferences, ASetOpensAnUndoStepAndIsAnnounced) {
    struct Listener final : SecondaryCoreDataListener {
        void GetTargetObjects(std::list<void const*>&) const override {}
        void OnCoreDataUpdate(PdUpdateFlags flags) override { bits = flags.Get(); }
        unsigned int bits = 0;
    };
    auto* listener = new Listener;
    PdDataTrait const& trait = app.PreferenceTrait(PdAppConfigKey_SnmpReadUserName);
    EXPECT_EQ(static_cast<void const*>(&trait),
              static_cast<void const*>(app.GetDeviceAccessSettings().snmpV3ReadUserName));
    app.AddSecondaryCoreDataListener(trait, TvSharedPointer<SecondaryCoreDataListener>(listener));
    app.SetPreference(PdAppConfigKey_SnmpReadUserName, "someone");
    EXPECT_TRUE((listener->bits & kCoreDataValueChanged) != 0);
    ASSERT_FALSE(app.GetUndoSteps().empty());
    EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(), &trait);
    EXPECT_EQ(app.GetUndoSteps().back().nChangeCount, 1u);
}

TEST_F(Preferences, TheLanguageAtStartUp) {
    PdLanguage_e const detected = PdGetAutoDetectedLanguage();
    struct Case {
        char const* what;
        long stored;  // -1: none
        long crc;     // -1: none
        int language;
        bool kept;
    } const kCases[] = {
        {"none stored", -1, -1, detected, false}, {"a language", 3, -1, 3, true},
        {"above 8", 9, -1, detected, false},      {"a marker other than 0", 3, 5, detected, false},
        {"with marker 0", 8, 0, 8, true},
    };
    PdConfigKey const& language = gc_pdApplicationConfigKeys[PdAppConfigKey_Language];
    PdConfigKey const& crc = gc_pdApplicationConfigKeys[PdAppConfigKey_LanguageCrc];
    for (Case const& c : kCases) {
        {
            TvSharedPointer<PdConfigFile> const config = app.GetConfig(1);
            config->DeleteEntry(language, kPdNoConfigIndex, kPdNoConfigIndex);
            config->DeleteEntry(crc, kPdNoConfigIndex, kPdNoConfigIndex);
            if (c.stored >= 0)
                config->Write(c.stored, language, kPdNoConfigIndex, kPdNoConfigIndex);
            if (c.crc >= 0) config->Write(c.crc, crc, kPdNoConfigIndex, kPdNoConfigIndex);
        }
        app.LoadPreferences();
        EXPECT_EQ(app.GetLanguage(), c.language) << c.what;
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(1);
        EXPECT_EQ(config->HasEntry(language, kPdNoConfigIndex, kPdNoConfigIndex), c.kept) << c.what;
        EXPECT_EQ(config->Read(-1L, crc, kPdNoConfigIndex, kPdNoConfigIndex), 0) << c.what;
    }
}

}  // namespace
