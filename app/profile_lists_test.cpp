// The application's paper and colour profile lists: loaded from the printer's configuration on
// first use, gathered from a real snmpd, shown or hidden, and their page-size lists dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stored_printer_records.h"
#include "app/testing/app_fixture.h"
#include "app/testing/setting_flags_recorder.h"
#include "core/model/color_profile_stream.h"
#include "core/model/paper_profile_stream.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "util/base64.h"

namespace {

using namespace snmptest;

PdConfigKey const& ProfileKey(PdAppConfigKey_e key) { return gc_pdApplicationConfigKeys[key]; }

PdPaperProfileData ProfilePaper(unsigned short number, char const* name, unsigned char hidden = 0) {
    PdPaperProfileData profile;
    profile.m_nIndex = number;
    std::snprintf(profile.m_szName, sizeof profile.m_szName, "%s", name);
    profile.m_nHidden = hidden;
    return profile;
}

std::vector<std::pair<unsigned short, int>> NumbersAndFlags(PdPaperProfiles_t const& profiles) {
    std::vector<std::pair<unsigned short, int>> list;
    for (PdPaperProfileData const& p : profiles) list.emplace_back(p.m_nIndex, p.m_nHidden);
    return list;
}

class ProfileLists : public ::testing::Test {
protected:
    PrinterDriverApp& App() { return m_app.app; }
    TvSharedPointer<PdConfigFile> Config() { return App().GetConfig(0); }
    // The value as the file holds it: the store's Base64 of the stream's Base64.
    std::string Raw(PdAppConfigKey_e key) {
        return Config()
            ->Read(wxString(), ProfileKey(key), kPdNoConfigIndex, kPdNoConfigIndex, false)
            .utf8_string();
    }
    void StoreRaw(PdAppConfigKey_e key, std::string const& streamText) {
        Config()->Write(streamText, ProfileKey(key), kPdNoConfigIndex, kPdNoConfigIndex, true);
    }
    static std::string SevenPaperSettings() {
        return "MainPaperProfileIndex PerfectBindPaperProfileIndex PIFrontCoverPaperProfileIndex "
               "FrontCoverPaperProfileIndex BackCoverPaperProfileIndex "
               "PIBackCoverPaperProfileIndex PageSpecificTrays";
    }

    PdConfiguredApp m_app;
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(ProfileLists, NothingStoredIsTriedAgainOnEachUse) {
    EXPECT_TRUE(App().GetPaperProfiles().empty());
    EXPECT_TRUE(App().GetColorProfiles().empty());
    PdPaperProfiles_t papers;
    papers.push_back(ProfilePaper(3, "Plain"));
    PdSavePaperProfiles(Config(), papers);
    PdColorProfiles_t colors;
    colors.emplace_back().InitToneCurve("Curve");
    PdSaveColorProfiles(Config(), colors);
    ASSERT_EQ(App().GetPaperProfiles().size(), 1u);
    EXPECT_STREQ(App().GetPaperProfiles().front().m_szName, "Plain");
    ASSERT_EQ(App().GetColorProfiles().size(), 1u);
    EXPECT_STREQ(App().GetColorProfiles().front().name, "Curve");
    // Once loaded, the lists are not read again.
    PdSavePaperProfiles(Config(), {});
    EXPECT_EQ(App().GetPaperProfiles().size(), 1u);
}

TEST_F(ProfileLists, StoredValuesOfAnotherFormLoadNothing) {
    PdLeWriter paperHeader;
    paperHeader.Write32(kPdPaperProfileListHeader);
    PdLeWriter colorHeader;
    colorHeader.Write32(kPdColorProfileListHeader);
    StoreRaw(PdAppConfigKey_LastPaperProfiles, TvBase64Encode(colorHeader.Bytes()));
    StoreRaw(PdAppConfigKey_LastColorProfiles, TvBase64Encode(paperHeader.Bytes() + "xxxx"));
    EXPECT_TRUE(App().GetPaperProfiles().empty());
    EXPECT_TRUE(App().GetColorProfiles().empty());
    StoreRaw(PdAppConfigKey_LastColorProfiles, "not Base64 at all");
    EXPECT_TRUE(App().GetColorProfiles().empty());
}

TEST_F(ProfileLists, ShowingOrHidingWritesAndTellsOnlyAChange) {
    PdPaperProfiles_t papers;
    papers.push_back(ProfilePaper(1, "One"));
    papers.push_back(ProfilePaper(2, "Two", 1));
    papers.push_back(ProfilePaper(1, "One again"));
    PdSavePaperProfiles(Config(), papers);
    PdSettingFlagsRecorder recorder(App());
    struct Case {
        char const* what;
        unsigned short number;
        bool shown;
        bool changes;
    };
    Case const cases[] = {
        {"showing a shown profile", 1, true, false},
        {"hiding a hidden profile", 2, false, false},
        {"a number no profile has", 9, false, false},
        {"hiding the first of its number", 1, false, true},
        {"showing a hidden profile", 2, true, true},
    };
    for (Case const& c : cases) {
        std::string const before = Raw(PdAppConfigKey_LastPaperProfiles);
        recorder.Clear();
        App().SetPaperProfileShown(c.number, c.shown);
        EXPECT_EQ(Raw(PdAppConfigKey_LastPaperProfiles) != before, c.changes) << c.what;
        EXPECT_EQ(recorder.Told(), c.changes ? SevenPaperSettings() : "") << c.what;
        EXPECT_EQ(recorder.Dispatches(),
                  c.changes ? std::vector<unsigned>{kCoreDataRefreshOnly} : std::vector<unsigned>{})
            << c.what;
    }
    // The stored value decodes twice to the list, in its order, with the changed flags.
    std::string stream;
    ASSERT_TRUE(TvBase64Decode(Raw(PdAppConfigKey_LastPaperProfiles), stream));
    EXPECT_EQ(NumbersAndFlags(PdDecodePaperProfileList(stream)),
              (std::vector<std::pair<unsigned short, int>>{{1, 1}, {2, 0}, {1, 0}}));
}

TEST(ProfileListsWithoutConfiguration, AChangeStaysInMemoryUntold) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    ASSERT_EQ(app.GetConfig(0).Get(), nullptr);
    app.GetPaperProfiles().push_back(ProfilePaper(4, "Four"));
    PdSettingFlagsRecorder recorder(app);
    app.SetPaperProfileShown(4, false);
    EXPECT_EQ(app.GetPaperProfiles().front().m_nHidden, 1);
    EXPECT_TRUE(recorder.Dispatches().empty());
}

TEST_F(ProfileLists, DroppedPageSizeListsAreRebuiltOnTheirNextUse) {
    ASSERT_FALSE(App().GetPageSizes().empty());
    ASSERT_FALSE(App().GetTrimPageSizes().empty());
    PdSettingFlagsRecorder recorder(App());
    App().ResetPageSizes();
    EXPECT_EQ(recorder.Told(), "PageSize TargetPaperSize PerfectBindPaperSize TrimLineSize");
    EXPECT_EQ(recorder.Dispatches(), std::vector<unsigned>{kCoreDataRefreshOnly});
    EXPECT_FALSE(App().GetPageSizes().empty());
    EXPECT_FALSE(App().GetTrimPageSizes().empty());
}

SnmpdConfig ColorPrinter(bool answers) {
    SnmpdConfig config = BaseConfig();
    if (!answers) config.objects.clear();
    std::string const p = "1.3.6.1.4.1.8817253.1.1.1.";
    config.objects.push_back(SnmpdInteger(p + "1.6.16.1.1.1.1.1", 1));
    config.objects.push_back(SnmpdText(p + "1.6.16.1.1.2.1.1", "Curve"));
    config.objects.push_back(SnmpdInteger(p + "1.6.5.16.1.1.1.1", 7));
    config.objects.push_back(SnmpdInteger(p + "1.6.5.16.1.2.1.7", 1));
    config.objects.push_back(SnmpdInteger(p + "1.6.5.16.1.3.1.7", 1));
    config.objects.push_back(SnmpdText(p + "1.6.5.16.1.4.1.7", "Office"));
    config.objects.push_back(SnmpdInteger(p + "1.6.5.17.1.3.1.7", 3));
    config.objects.push_back(SnmpdInteger(p + "1.6.5.6.1.1.1", 2));
    return config;
}

TEST_F(ProfileLists, GatheredColorProfilesAreStoredAndTold) {
    SNMPTEST_START(snmpd, ColorPrinter(true));
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdSettingFlagsRecorder recorder(App());
    ASSERT_TRUE(App().GatherColorProfiles());
    ASSERT_EQ(App().GetColorProfiles().size(), 2u);
    EXPECT_STREQ(App().GetColorProfiles().back().name, "Office");
    EXPECT_EQ(App().GetColorManagementRecord().ProfileSettings.at(7).PureBlack.value.Val(), 2);
    EXPECT_EQ(App().GetColorManagementRecord().PaperSimulation.value.Val(), 1);
    std::string stream;
    ASSERT_TRUE(TvBase64Decode(Raw(PdAppConfigKey_LastColorProfiles), stream));
    EXPECT_EQ(PdDecodeColorProfileList(stream).size(), 2u);
    EXPECT_EQ(recorder.Told(),
              "ColorConfigurationPresets RGBDeviceLinkProfileImage RGBDeviceLinkProfileGraphics "
              "RGBDeviceLinkProfileText RGBSourceProfile CMYKDeviceLinkProfileImage "
              "CMYKDeviceLinkProfileGraphics CMYKDeviceLinkProfileText CMYKSimulationProfile "
              "DestinationProfile ToneCurveImage ToneCurveTextGraphics");
    EXPECT_EQ(recorder.Dispatches(), std::vector<unsigned>{kCoreDataRefreshOnly});
}

TEST_F(ProfileLists, AFailedColorGatherChangesNothing) {
    SNMPTEST_START(snmpd, ColorPrinter(false));
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdColorProfiles_t stored;
    stored.emplace_back().InitToneCurve("Kept");
    PdSaveColorProfiles(Config(), stored);
    std::string const before = Raw(PdAppConfigKey_LastColorProfiles);
    App().GetColorManagementRecord().SetPureBlack(1);
    PdSettingFlagsRecorder recorder(App());
    EXPECT_FALSE(App().GatherColorProfiles());
    EXPECT_EQ(Raw(PdAppConfigKey_LastColorProfiles), before);
    ASSERT_EQ(App().GetColorProfiles().size(), 1u);
    EXPECT_STREQ(App().GetColorProfiles().front().name, "Kept");
    EXPECT_EQ(App().GetColorManagementRecord().PureBlack.value.Val(), 1);
    EXPECT_TRUE(recorder.Dispatches().empty());
}

}  // namespace
