// The printer's authentication screen in the application: loaded from the printer's
// configuration, gathered from the loopback web service, stored, applied to the settings; a
// failed gather leaves block, store and settings alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stored_printer_records.h"
#include "app/testing/app_fixture.h"
#include "core/model/relay_server_settings.h"
#include "device/web_test_support.h"
#include "util/base64.h"

namespace {

PdConfigKey const& UserAuthenticationKey() {
    return gc_pdApplicationConfigKeys[PdAppConfigKey_UserAuthenticationSettings];
}

class UserAuthentication : public webtest::WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        if (IsSkipped()) return;
        App().GetDeviceAccessSettings() = Access();
        Web().Script("/Vorapi/DeviceDescription/",
                     WebOk("<?xml version=\"1.0\"?><DeviceDescription><Services>"
                           "<VorApiConfiguration><Ssl>true</Ssl><PortNo>" +
                           std::to_string(Web().HttpsPort()) +
                           "</PortNo></VorApiConfiguration></Services></DeviceDescription>"));
    }
    PrinterDriverApp& App() { return m_app.app; }
    bool HasStored() {
        return App().GetConfig(0)->HasEntry(UserAuthenticationKey(), kPdNoConfigIndex,
                                            kPdNoConfigIndex);
    }
    void StoreText(std::string const& base64) {
        App().GetConfig(0)->Write(base64, UserAuthenticationKey(), kPdNoConfigIndex,
                                  kPdNoConfigIndex, true);
    }
    static std::string Capability(int renewal) {
        return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body>"
               "<m:AppResGetAuthCapability xmlns:m=\"urn:m\"><Result><ResultInfo>Ack"
               "</ResultInfo></Result><AuthType>MiddleServer</AuthType><TrackType>None"
               "</TrackType><Public>false</Public><MiddleServerRenewalFlag>" +
               std::to_string(renewal) +
               "</MiddleServerRenewalFlag></m:AppResGetAuthCapability></e:Body></e:Envelope>";
    }
    // A block whose custom screen is known for renewal mark 3.
    static PdAuthServerInfo KnownScreen() {
        PdAuthServerInfo block;
        PdAuthServerControl control{};
        control.type = 2;
        std::snprintf(control.id, sizeof control.id, "F1");
        block.SetControls({control});
        block.SetScreenId("SCR1");
        block.SetRenewal(3, false);
        block.ClearChanged();
        return block;
    }

    PdConfiguredApp m_app;
};

TEST_F(UserAuthentication, AGatheredScreenIsStoredAndApplied) {
    App().GetAuthScreenBlock() = KnownScreen();
    Web().Script("/Vorapi", WebOk(Capability(3)));
    ASSERT_TRUE(App().GatherUserAuthenticationSettings());
    EXPECT_TRUE(App().GetAuthScreenBlock().IsValid());
    ASSERT_TRUE(HasStored());
    PdAuthServerInfo loaded;
    ASSERT_TRUE(PdLoadUserAuthenticationSettings(App().GetConfig(0), loaded));
    EXPECT_EQ(loaded.Bytes(), App().GetAuthScreenBlock().Bytes());

    PdCoreData const& core = App().GetCoreData();
    EXPECT_EQ(core.Member<DtUserAuthentication>(), PdUserAuthentication_e::kRelayServer);
    EXPECT_EQ(core.Member<DtUserAuthenticationPublic>(), PdUserAuthenticationPublic_e::kFalse);
    EXPECT_STREQ(core.Member<DtRelayServerScreenId>().Val(), "SCR1");
    std::vector<PdAuthServerControl> controls;
    ASSERT_TRUE(PdDecodeRelayServerSettings(core.Member<DtRelayServerSettings>().Val(),
                                            DtRelayServerSettings::kSize, controls));
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_STREQ(controls.front().id, "F1");
    EXPECT_TRUE(App().GetUndoSteps().empty()) << "applied in set mode 2";
}

TEST_F(UserAuthentication, AFailedGatherLeavesBlockStoreAndSettingsAlone) {
    PdAuthServerInfo const known = KnownScreen();
    App().GetAuthScreenBlock() = known;
    App().SaveUserAuthenticationSettings();
    PdCoreData& core = App().GetCoreData();
    core.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    App().SetValueWithUndo<DtNumCopies>(2);
    PdCoreData const snapshot = App().GetUndoSteps().back().snapshot;
    PdCoreData const before = core;

    // The capability answers a fault: no screen.
    Web().Script("/Vorapi", WebOk("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"urn:e\">"
                                  "<e:Body><e:Fault><faultcode>e:Client</faultcode></e:Fault>"
                                  "</e:Body></e:Envelope>"));
    EXPECT_FALSE(App().GatherUserAuthenticationSettings());
    EXPECT_EQ(App().GetAuthScreenBlock().Bytes(), known.Bytes());
    EXPECT_TRUE(HasStored());
    EXPECT_EQ(std::memcmp(&core, &before, sizeof core), 0);
    EXPECT_EQ(std::memcmp(&App().GetUndoSteps().back().snapshot, &snapshot, sizeof snapshot), 0);
}

TEST_F(UserAuthentication, ForgettingDeletesTheStoredBlock) {
    App().SaveUserAuthenticationSettings();
    ASSERT_TRUE(HasStored());
    App().ForgetUserAuthenticationSettings();
    EXPECT_FALSE(HasStored());
}

TEST_F(UserAuthentication, LoadingTakesOnlyAWholeBlockOfItsVersion) {
    PdAuthServerInfo const known = KnownScreen();
    PdAuthServerInfo::Bytes_t other = known.Bytes();
    other[0] = 2;  // another version
    struct Case {
        char const* what;
        std::string text;  // null text: no entry
        bool stored;
        bool loads;
        PdAuthServerInfo::Bytes_t expected;
    };
    PdAuthServerInfo::Bytes_t const fresh = PdAuthServerInfo().Bytes();
    std::string const whole = TvBase64Encode(known.Bytes().data(), known.Bytes().size());
    Case const cases[] = {
        {"no entry", "", false, false, known.Bytes()},
        {"a whole block", whole, true, true, known.Bytes()},
        {"one byte short", TvBase64Encode(known.Bytes().data(), known.Bytes().size() - 1), true,
         false, fresh},
        {"another version", TvBase64Encode(other.data(), other.size()), true, false, fresh},
        {"not Base64", "%%%", true, false, fresh},
    };
    for (Case const& c : cases) {
        App().ForgetUserAuthenticationSettings();
        if (c.stored) StoreText(c.text);
        App().GetAuthScreenBlock() = known;
        EXPECT_EQ(App().LoadUserAuthenticationSettings(), c.loads) << c.what;
        EXPECT_EQ(App().GetAuthScreenBlock().Bytes(), c.expected) << c.what;
    }
}

}  // namespace
