// The application's state and its small operations.

#include "app/printer_driver_app.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/testing/headless_ui.h"
#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"

namespace {

class RecordingPeer final : public PdAppPeer {
public:
    std::vector<unsigned char> GetPlatformData() override {
        ++m_nAsked;
        return m_answer;
    }
    void SetCoreData(std::vector<unsigned char> const& record) override {
        m_sent.push_back(record);
    }

    std::vector<unsigned char> m_answer;
    int m_nAsked = 0;
    std::vector<std::vector<unsigned char>> m_sent;
};

class AppState : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

TEST_F(AppState, IsTheRunningApplication) {
    EXPECT_EQ(GetApp(), &app);
    EXPECT_TRUE(std::memcmp(&core(), &PdGetCoreDefaults(), sizeof(PdCoreData)) == 0);
}

TEST_F(AppState, VaskModeFollowsTheCallFlagAndThePrinter) {
    struct Case {
        unsigned flags;
        char const* printer;
        int mode;
    };
    Case const cases[] = {{0, "", 0},
                          {0, "Queue", 0},
                          {kLaunchVask, "", 2},
                          {kLaunchVask, "Queue", 1},
                          {kLaunchReadOnly, "", 0}};
    for (Case const& c : cases) {
        app.SetLaunchFlags(PdLaunchFlags(static_cast<PdLaunchFlags_e>(c.flags)));
        app.GetPrinterId() = c.printer;
        EXPECT_EQ(app.GetVaskMode(), c.mode) << c.flags << " " << c.printer;
        EXPECT_EQ(app.IsVaskMode(), c.mode != 0);
        EXPECT_EQ(app.IsReadOnly(), c.flags == kLaunchReadOnly);
        EXPECT_EQ(app.MakeUiStateParams()->bPlugInMode, c.mode != 0);
    }
}

TEST_F(AppState, TraitClasses) {
    DeviceAccessSettings& device = app.GetDeviceAccessSettings();
    struct Case {
        char const* what;
        void const* address;
        bool record;
        bool option;
    };
    Case const cases[] = {
        {"first setting", &core().Member<DtPageSize>(), true, false},
        {"last setting", &core().Member<DtCoreDataLoadedFromPdUi>(), true, false},
        {"installed option", &app.GetInstallableOptions().Member<DtStapler>(), false, true},
        {"language", &app.GetPreferences().language, false, true},
        {"gather on start-up", &app.GetPreferences().gatherOnStartup, false, true},
        {"manual printer address", &app.ManualPrinterIpTrait(), false, true},
        {"target mode", &app.TargetRipModeTrait(), false, true},
        {"SNMP user", device.snmpV3ReadUserName, false, false},
        {"print-dialog data", &app.GetPlatformData(), false, false},
    };
    for (Case const& c : cases) {
        auto const* trait = static_cast<PdDataTrait const*>(c.address);
        EXPECT_EQ(app.IsCoreDataTrait(trait), c.record) << c.what;
        EXPECT_EQ(app.IsOptionTrait(trait), c.option) << c.what;
    }
    EXPECT_FALSE(app.IsCoreDataTrait(nullptr));
    EXPECT_FALSE(app.IsOptionTrait(nullptr));
}

TEST_F(AppState, UiStateParamsCarryThePreferencesAndLists) {
    app.GetPreferences().allowChangeUserName.SetVal(1);
    app.GetPreferences().allowChangeAuthPw.SetVal(0);
    app.GetPreferences().securePrintPwDialog.SetVal(1);
    app.SetAuthScreenSaved(true);
    TvSharedPointer<PdUiStateParams> const params = app.MakeUiStateParams();
    EXPECT_EQ(params->pAuthenticationCapability, &app.GetAuthScreenBlock());
    EXPECT_EQ(params->nCapabilityKnown, 1);
    EXPECT_EQ(params->pPageSizes, &app.GetPageSizes());
    EXPECT_EQ(params->pPaperProfiles, &app.GetPaperProfiles());
    EXPECT_EQ(params->pColorProfiles, &app.GetColorProfiles());
    EXPECT_EQ(params->nAllowChangeUserName, 1);
    EXPECT_EQ(params->nAllowChangePassword, 0);
    EXPECT_EQ(params->nSecurePrintPasswordDialog, 1);
    EXPECT_NE(app.MakeUiStateParams().Get(), params.Get());
}

TEST_F(AppState, PageSizeTraitsInOrder) {
    PdCoreData other;
    std::list<PdDataTraitReference> traits{core().Member<DtZoom>()};
    app.AddPageSizeTraits(other, traits);
    ASSERT_EQ(traits.size(), 20u);
    EXPECT_TRUE(&(++traits.begin())->Trait() == &other.Member<DtPageSize>());
    EXPECT_TRUE(&traits.back().Trait() == &other.Member<DtBinding>());
}

TEST_F(AppState, FavouriteDataIsCopiedWithoutDispatch) {
    ui.m_bMainWindow = true;
    app.SetFavoriteSettingsData({4, 0x12345678});
    EXPECT_EQ(core().GetFavoriteSettingsData().m_nIndex, 4);
    // The checksum is read out first: a reference to the packed member would be misaligned.
    EXPECT_EQ(unsigned{core().GetFavoriteSettingsData().m_nCrc}, 0x12345678u);
    EXPECT_EQ(ui.m_nFavoriteUpdates, 0);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(AppState, ALanguageChangeRebuildsPageSizesOnlyForAPlugInCallWithoutPrinter) {
    struct Case {
        char const* printer;
        bool rebuilt;
    };
    for (Case const& c : {Case{"", true}, Case{"Queue", false}}) {
        app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
        app.GetPrinterId() = c.printer;
        app.GetPageSizes().assign(2, PdPageSizeData{});
        app.GetTrimLinePageSizes().assign(1, PdPageSizeData{});
        app.ChangeLanguage(PdLanguage_German);
        // The list as it stands; GetPageSizes would fill it again.
        EXPECT_EQ(app.MakeUiStateParams()->pPageSizes->empty(), c.rebuilt) << c.printer;
        EXPECT_EQ(app.GetTrimLinePageSizes().empty(), c.rebuilt) << c.printer;
    }
    app.OnPageSizeLanguageChanged(nullptr, 0);
    EXPECT_FALSE(app.MakePageSizeLocalizationListener()->HasTargetObject(&app));
}

TEST_F(AppState, PaperProfilesAppliedToATray) {
    PdPaperProfileData sized;
    sized.m_nIndex = 3;
    sized.m_nPageSize = PdPageSize_e::kA4;
    sized.m_nWidth = 210000;
    sized.m_nHeight = 297000;
    PdPaperProfileData sizeless;
    sizeless.m_nIndex = 4;
    app.GetPaperProfiles().push_back(sized);
    app.GetPaperProfiles().push_back(sizeless);

    PdTrayData tray;
    app.ApplyPaperProfileToTray(nullptr, 3);
    app.ApplyPaperProfileToTray(&tray, 3);
    EXPECT_TRUE(tray.IsPageSizeByPaperProfile());
    EXPECT_EQ(tray.m_nPaperProfile, 3);

    PdTrayData const before = tray;
    app.ApplyPaperProfileToTray(&tray, 9);  // unknown: nothing
    EXPECT_EQ(tray.m_nPaperProfile, before.m_nPaperProfile);
    app.ApplyPaperProfileToTray(&tray, 0x10003);
    EXPECT_EQ(tray.m_nPaperProfile, 3);

    app.ApplyPaperProfileToTray(&tray, 4);  // no size of its own: the body's size
    EXPECT_EQ(tray.m_nPaperProfile, 4);
    EXPECT_EQ(tray.m_nPageSize, kNoPageSize);

    app.ApplyPaperProfileToTray(&tray, 3);
    app.ApplyPaperProfileToTray(&tray, 0);
    EXPECT_EQ(tray.m_nPaperProfile, 0);
    EXPECT_TRUE(tray.IsPageSizeSameAsBody());
}

TEST_F(AppState, TheRecordGoesBackToThePeerWithItsPrintDialogData) {
    RecordingPeer peer;
    app.SetPeer(&peer);
    app.SendCoreDataToPeer();
    EXPECT_EQ(peer.m_nAsked, 0) << "stand-alone sends nothing";

    app.SetLaunchMode(2);
    core().Member<DtOrientation>().Set(PdOrientation_e::kPort);
    PdPlatformData platform;
    platform.m_Orientation.SetVal(1);
    platform.m_InputSlot.SetVal(7);
    auto const* bytes = reinterpret_cast<unsigned char const*>(&platform);
    peer.m_answer.assign(bytes, bytes + sizeof platform);
    PdCoreData const before = core();
    app.SendCoreDataToPeer();
    ASSERT_EQ(peer.m_sent.size(), 1u);
    ASSERT_EQ(peer.m_sent[0].size(), sizeof(PdCoreData));
    PdCoreData sent;
    std::memcpy(static_cast<void*>(&sent), peer.m_sent[0].data(), sizeof sent);
    EXPECT_EQ(sent.Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
    EXPECT_EQ(std::memcmp(&before, &core(), sizeof before), 0) << "the own record stays";

    peer.m_answer.resize(140);  // not print-dialog data: the record's own orientation stays
    core().Member<DtOrientation>().Set(PdOrientation_e::kLand);
    app.SendCoreDataToPeer();
    ASSERT_EQ(peer.m_sent.size(), 2u);
    std::memcpy(static_cast<void*>(&sent), peer.m_sent[1].data(), sizeof sent);
    EXPECT_EQ(sent.Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
}

}  // namespace
