/*
 * Runs the exchange between settings records, an application and its stored configuration, and
 * checks what arrives. The fixture stores values through the application's own configuration
 * object, then calls the exchange with printer, application and vendor names that must lead to the
 * same group. Tables of cases cover which stored texts are accepted and which parties a direction
 * needs; the write test looks for the lines in the file and then reads them back. One test without
 * the fixture compares the key table with the record's member table.
 */
#include "app/global_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/testing/app_fixture.h"
#include "app/testing/config_folders.h"
#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_login_test_util.h"
#include "core/model/secrets.h"
#include "util/base64.h"
#include "util/hex.h"

namespace {

constexpr unsigned long kNoGlobalIndex = kPdNoConfigIndex;

// Base64 of the Base64 of the text: what the store holds for a global setting.
std::string Twice(std::string const& text) { return TvBase64Encode(TvBase64Encode(text)); }

class GlobalSettings : public ::testing::Test, protected PdConfiguredApp {
protected:
    // Encodes once here and once more through the flag, giving the two layers that reading takes
    // off.
    void Store(char const* key, std::string const& innerText) {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        config->Write(TvBase64Encode(innerText), PdConfigKey{L"/", wxString(key).wc_str()},
                      kNoGlobalIndex, kNoGlobalIndex, true);
    }
    // With the flag off the text is stored as it stands, so a case can choose what is found under
    // the outer layer.
    void StoreRaw(char const* key, std::string const& stored) {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        config->Write(wxString(stored), PdConfigKey{L"/", wxString(key).wc_str()}, kNoGlobalIndex,
                      kNoGlobalIndex, false);
    }
    // Without `into` the exchange gets no application, so the record in `app` must stay as it was.
    void Exchange(PdGlobalSettingsDirection_e direction, PdCoreData const* source,
                  PdCoreData* target, PrinterDriverApp* into = nullptr) {
        PdExchangeGlobalSettings(direction, source, into, target, "q", app.GetLaunchFlags(), "App",
                                 "Vendor", "", 1);
    }
    static std::string ScreenId(PdCoreData const& record) {
        return record.Member<DtRelayServerScreenId>().Val();
    }
};

TEST_F(GlobalSettings, ReadParsesWhatItCanAndSkipsTheRest) {
    struct Case {
        char const* what;
        char const* key;
        // Built with an explicit length, a std::string can carry a zero byte inside, which a plain
        // char pointer would lose.
        std::string inner;  // the text inside the store's Base64
        bool raw;           // stored as it stands instead
        int authentication;
        std::string screen;
    } const kCases[] = {
        {"a decimal", "GLOBAL8", "3", false, 3, ""},
        {"above 255", "GLOBAL8", "300", false, 255, ""},
        {"far above", "GLOBAL8", "99999999999999999999999", false, 255, ""},
        {"not decimal", "GLOBAL8", "3x", false, 0, ""},
        {"not Base64 inside", "GLOBAL8", "@@@", true, 0, ""},
        {"a screen id cut to 16", "GLOBAL12", "abcdefghijklmnopqrst", false, 0, "abcdefghijklmnop"},
        {"a screen id ends at its first zero byte", "GLOBAL12", std::string("ab\0cd", 5), false, 0,
         "ab"},
        {"a screen id is cut before a character that would not fit", "GLOBAL12",
         "abcdefghijklmno\xC3\xA9", false, 0, "abcdefghijklmno"},
    };
    for (Case const& c : kCases) {
        // Entries left by earlier cases would be read along with this one's.
        for (PdPerPrinterConfigKey const& entry : gc_pdGlobalSettingsConfigKeys)
            app.GetConfig(0)->DeleteEntry(entry.key, kNoGlobalIndex, kNoGlobalIndex);
        // Just one layer is stored: Read gives back "@@@", which the inner decoding refuses.
        if (c.raw)
            StoreRaw(c.key, TvBase64Encode(c.inner));
        else
            Store(c.key, c.inner);
        // Refused texts leave these defaults in place, which is why the table expects 0 and an
        // empty screen id for them.
        PdCoreData target = PdGetCoreDefaults();
        Exchange(PdGlobalSettings_Read, nullptr, &target);
        EXPECT_EQ(target.Member<DtUserAuthentication>().Enum(),
                  PdValueOfNumber<DtUserAuthentication>(c.authentication))
            << c.what;
        EXPECT_EQ(ScreenId(target), c.screen) << c.what;
    }
}

TEST_F(GlobalSettings, RelayServerSettingsOnlyWithEveryByte) {
    PdCoreData const defaults = PdGetCoreDefaults();
    PdCoreData filled = defaults;
    relay_login_test::SetFilledLogin(filled);
    // 884 bytes give 1768 digits, so 1767 digits leave half a pair and 1766 are one byte short.
    // The text ending in "0G" has the full length, so the digit check alone refuses it.
    std::string const whole =
        TvConvertToHexString(filled.Member<DtRelayServerSettings>().Val(), 884);
    std::string lower = whole;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    struct Case {
        char const* what;
        std::string inner;
        bool taken;
    } const kCases[] = {
        {"every byte", whole, true},
        {"lower-case digits", lower, true},
        {"an odd count", whole.substr(0, 1767), false},
        {"a byte short", whole.substr(0, 1766), false},
        {"a byte too many", whole + "00", false},
        {"a few bytes", "0A0B", false},
        {"not hexadecimal", whole.substr(0, 1766) + "0G", false},
    };
    for (Case const& c : kCases) {
        Store("GLOBAL11", c.inner);
        PdCoreData target = defaults;
        // The read goes into both records, so both start from the defaults; a login taken by an
        // earlier case would otherwise remain in `app` and fail the refused ones.
        app.GetCoreData() = defaults;
        Exchange(PdGlobalSettings_Read, nullptr, &target, &app);
        PdCoreData const& expected = c.taken ? filled : defaults;
        for (PdCoreData const* record : {&target, &app.GetCoreData()})
            EXPECT_TRUE(record->Member<DtRelayServerSettings>() ==
                        expected.Member<DtRelayServerSettings>())
                << c.what;
    }
}

TEST_F(GlobalSettings, WriteStoresTheFiveWithTheLoginBlanked) {
    PdCoreData source = PdGetCoreDefaults();
    // Different numbers, so that two settings stored under each other's keys would be noticed.
    source.Member<DtUserAuthentication>().SetVal(4);
    source.Member<DtUserAuthenticationPublic>().SetVal(1);
    source.Member<DtUserAuthenticationServer>().SetVal(2);
    source.Member<DtRelayServerScreenId>().SetVal("screen7");
    // A filled login gives the blanking something to remove.
    relay_login_test::SetFilledLogin(source);
    Exchange(PdGlobalSettings_Write, &source, nullptr);

    std::string const file = PrinterFile();
    // The line break ends the match, so a longer value cannot pass. For "4" the line is
    // GLOBAL8=TkE9PQ==, which is "NA==" encoded again.
    EXPECT_NE(file.find("GLOBAL8=" + Twice("4") + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("GLOBAL9=" + Twice("1") + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("GLOBAL10=" + Twice("2") + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("GLOBAL12=" + Twice("screen7") + "\n"), std::string::npos) << file;
    PdCoreData blanked = source;
    PdBlankSecrets(blanked);
    std::string const hex =
        TvConvertToHexString(blanked.Member<DtRelayServerSettings>().Val(), 884);
    // Blanking keeps the block's length of 2 * 884 digits; a shorter text would be refused on
    // reading.
    EXPECT_EQ(hex.size(), 1768u);
    EXPECT_NE(file.find("GLOBAL11=" + Twice(hex) + "\n"), std::string::npos) << file;

    PdCoreData target = PdGetCoreDefaults();
    Exchange(PdGlobalSettings_Read, nullptr, &target);
    EXPECT_EQ(target.Member<DtUserAuthentication>().Enum(),
              PdValueOfNumber<DtUserAuthentication>(4));
    EXPECT_EQ(ScreenId(target), "screen7");
    relay_login_test::ExpectBlankLogin(target);
}

// The exchange walks the table's PerPrinter settings in record order, each under its key.
TEST(GlobalSettingsKeys, NameEverySettingKeptPerPrinterInRecordOrder) {
    std::vector<std::string> perPrinter;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (member.policy.scope == PdScopePolicy_e::PerPrinter) perPrinter.push_back(member.name);
    std::vector<std::string> keyed;
    for (PdPerPrinterConfigKey const& entry : gc_pdGlobalSettingsConfigKeys)
        keyed.push_back(entry.setting);
    // Vectors are equal only with the same entries in the same order, so a missing, extra or
    // misplaced key fails. KeyOf searches by name and would not notice the order.
    EXPECT_EQ(keyed, perPrinter);
}

TEST_F(GlobalSettings, EveryDirectionWithWhatItNeeds) {
    PdCoreData source = PdGetCoreDefaults();
    // The source, the store and the application hold different texts, so the result shows where a
    // value came from.
    source.Member<DtRelayServerScreenId>().SetVal("fromSource");
    Store("GLOBAL12", "fromStore");
    app.GetCoreData().Member<DtRelayServerScreenId>().SetVal("inApp");
    struct Case {
        char const* what;
        PdGlobalSettingsDirection_e direction;
        bool source;
        bool target;
        bool app;
        std::string targetAfter;  // the target starts as "start"
        std::string appAfter;
    } const kCases[] = {
        {"read into both", PdGlobalSettings_Read, false, true, true, "fromStore", "fromStore"},
        {"read needs one of them", PdGlobalSettings_Read, true, false, false, "start", "inApp"},
        {"copy", PdGlobalSettings_Copy, true, true, false, "fromSource", "inApp"},
        {"copy needs both", PdGlobalSettings_Copy, true, false, true, "start", "inApp"},
        {"apply", PdGlobalSettings_Apply, true, false, true, "start", "fromSource"},
        {"apply needs the application", PdGlobalSettings_Apply, true, true, false, "start",
         "inApp"},
        {"reset", PdGlobalSettings_Reset, false, true, true, "", ""},
        {"reset for files", PdGlobalSettings_ResetForFiles, false, true, false, "", "inApp"},
        {"no such direction", static_cast<PdGlobalSettingsDirection_e>(6), true, true, true,
         "start", "inApp"},
    };
    // For direction 6 all parties are given, so the direction alone must turn it away; reaching
    // Run would reset both records to the empty text.
    for (Case const& c : kCases) {
        app.GetCoreData().Member<DtRelayServerScreenId>().SetVal("inApp");
        PdCoreData target = PdGetCoreDefaults();
        target.Member<DtRelayServerScreenId>().SetVal("start");
        Exchange(c.direction, c.source ? &source : nullptr, c.target ? &target : nullptr,
                 c.app ? &app : nullptr);
        EXPECT_EQ(ScreenId(target), c.targetAfter) << c.what;
        EXPECT_EQ(ScreenId(app.GetCoreData()), c.appAfter) << c.what;
    }
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "set mode 2 opens no step";
}

TEST_F(GlobalSettings, NothingWhileServingAPlugInCallOrWithoutAPrinter) {
    PdCoreData source = PdGetCoreDefaults();
    source.Member<DtRelayServerScreenId>().SetVal("x");
    // Both ways in are tried: the member takes the flags from the application, and the fixture's
    // Exchange passes the same flags on.
    app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
    app.ExchangeGlobalSettings(PdGlobalSettings_Write, &app, nullptr);
    Exchange(PdGlobalSettings_Write, &source, nullptr);
    EXPECT_EQ(PdTestConfigFileBytes(), "");
    app.SetLaunchFlags(PdLaunchFlags(kLaunchNone));
    // The launch flags no longer hold the write back, so the empty printer id has to be what stops
    // it.
    PdExchangeGlobalSettings(PdGlobalSettings_Write, &source, nullptr, nullptr, "",
                             PdLaunchFlags(kLaunchNone), "App", "Vendor", "", 1);
    EXPECT_EQ(PdTestConfigFileBytes(), "");
    // The counterpart: the same call as before now writes, so the empty file above was due to the
    // launch flag.
    app.ExchangeGlobalSettings(PdGlobalSettings_Write, &app, nullptr);
    EXPECT_NE(PrinterFile().find("GLOBAL12="), std::string::npos);
}

}  // namespace
