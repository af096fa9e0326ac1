// The trays' paper and the paper profiles gathered from a real snmpd into the application: only
// what the printer reported is set, profiles are stored and applied, a failed tray read changes
// nothing, a failed profile read stores and applies the list it leaves.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/stored_printer_records.h"
#include "app/testing/app_fixture.h"
#include "app/testing/setting_flags_recorder.h"
#include "core/model/paper_profile_stream.h"
#include "core/model/tray_lists.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "util/base64.h"

namespace {

using namespace snmptest;

std::string const kPrefix = "1.3.6.1.4.1.8817253.1.1.1.";

// The settings in which two records differ, by name.
std::vector<std::string> Differing(PdCoreData const& a, PdCoreData const& b) {
    std::vector<std::string> names;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (std::memcmp(PdGetMemberBytes(a, member), PdGetMemberBytes(b, member), member.size))
            names.push_back(member.name);
    return names;
}

class Gathering : public ::testing::Test {
protected:
    PrinterDriverApp& App() { return m_app.app; }
    // One undo step of the user's, so that set mode 2 shows in its snapshot.
    void MakeUndoStep() {
        App().SetValueWithUndo<DtNumCopies>(3);
        ASSERT_EQ(App().GetUndoSteps().size(), 1u);
    }

    PdConfiguredApp m_app;
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(Gathering, OnlyTheReportedTrayValueIsSetEverywhere) {
    SnmpdConfig config = BaseConfig();
    // Tray 3 exists with the first paper-source unit; the printer reports only its media type.
    config.objects.push_back(SnmpdInteger(kPrefix + "5.6.2.1.11.3", 88));
    SNMPTEST_START(snmpd, config);
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    App().GetInstallableOptions().Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF10);
    MakeUndoStep();
    PdCoreData const before = App().GetCoreData();
    PdCoreData const snapshotBefore = App().GetUndoSteps().back().snapshot;

    ASSERT_TRUE(App().GatherTrayPaperSettings());
    EXPECT_EQ(Differing(before, App().GetCoreData()), std::vector<std::string>{"MediaTypeTray3"});
    EXPECT_EQ(App().GetCoreData().Member<DtMediaTypeTray3>(), PdMediaTypeTray3_e::kGlossLaser);
    ASSERT_EQ(App().GetUndoSteps().size(), 1u) << "set mode 2 opens no step";
    EXPECT_EQ(Differing(snapshotBefore, App().GetUndoSteps().back().snapshot),
              std::vector<std::string>{"MediaTypeTray3"});
    SnmpTrayPaperSettings const& tray3 = App().GetSnmpTrayPaperSettings()[2];
    EXPECT_EQ(tray3.mediaType,
              std::make_pair(true, static_cast<std::uint32_t>(PdMediaTypeTray1_e::kGlossLaser)));
    EXPECT_FALSE(tray3.mediaWeight.first);
    EXPECT_FALSE(App().GetSnmpTrayPaperSettings()[0].mediaType.first);
}

TEST_F(Gathering, AFailedTrayReadChangesNothing) {
    SnmpdConfig config = BaseConfig();
    config.objects = {SnmpdInteger(kPrefix + "5.6.2.1.11.1", 88)};  // no status object
    SNMPTEST_START(snmpd, config);
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    App().GetSnmpTrayPaperSettings()[0].mediaType = {true, 4};
    PdCoreData const before = App().GetCoreData();
    EXPECT_FALSE(App().GatherTrayPaperSettings());
    EXPECT_TRUE(Differing(before, App().GetCoreData()).empty());
    EXPECT_EQ(App().GetSnmpTrayPaperSettings()[0].mediaType, std::make_pair(true, 4u));
}

void AddPaperProfile(SnmpdConfig& config, int row, int number, char const* name, int type) {
    std::string const r = std::to_string(row);
    config.objects.push_back(SnmpdInteger(kPrefix + "1.6.17.1.1.1.1." + r, number));
    config.objects.push_back(SnmpdText(kPrefix + "1.6.17.1.1.2.1." + r, name));
    config.objects.push_back(SnmpdInteger(kPrefix + "1.6.17.1.1.6.1." + r, type));
    config.objects.push_back(SnmpdInteger(kPrefix + "1.6.17.1.1.8.1." + r, 0x0104));  // A4
    config.objects.push_back(SnmpdInteger(kPrefix + "1.6.17.1.1.9.1." + r, 210000));
    config.objects.push_back(SnmpdInteger(kPrefix + "1.6.17.1.1.10.1." + r, 297000));
}

PdPaperProfileData Paper(unsigned short number, char const* name, unsigned char hidden) {
    PdPaperProfileData profile;
    profile.m_nIndex = number;
    std::snprintf(profile.m_szName, sizeof profile.m_szName, "%s", name);
    profile.m_nHidden = hidden;
    return profile;
}

SnmpdConfig PaperPrinter(bool answers) {
    SnmpdConfig config = BaseConfig();
    if (!answers) config.objects.clear();
    AddPaperProfile(config, 1, 5, "Gloss", 88);
    AddPaperProfile(config, 2, 7, "Matte", 89);
    return config;
}

std::string StoredPapers(PrinterDriverApp& app) {
    return app.GetConfig(0)
        ->Read(wxString(), gc_pdApplicationConfigKeys[PdAppConfigKey_LastPaperProfiles],
               kPdNoConfigIndex, kPdNoConfigIndex, false)
        .utf8_string();
}

TEST_F(Gathering, PaperProfilesAreStoredWithTheirFlagsAndApplied) {
    SNMPTEST_START(snmpd, PaperPrinter(true));
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdPaperProfiles_t previous;
    previous.push_back(Paper(5, "Old gloss", 1));
    previous.push_back(Paper(6, "Gone", 0));
    PdSavePaperProfiles(App().GetConfig(0), previous);
    PdCoreData& core = App().GetCoreData();
    core.Member<DtMainPaperProfileIndex>().SetVal(5);
    core.Member<DtFrontCoverPaperProfileIndex>().SetVal(6);
    PdSettingFlagsRecorder recorder(App());

    ASSERT_TRUE(App().GatherPaperProfiles());
    std::string stream;
    ASSERT_TRUE(TvBase64Decode(StoredPapers(App()), stream));
    PdPaperProfiles_t const stored = PdDecodePaperProfileList(stream);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_STREQ(stored.front().m_szName, "Gloss");
    EXPECT_EQ(stored.front().m_nHidden, 1) << "number 5 keeps its flag";
    EXPECT_EQ(stored.back().m_nHidden, 0);
    ASSERT_FALSE(recorder.Dispatches().empty());
    EXPECT_EQ(recorder.Dispatches().front(), kCoreDataRefreshOnly);
    EXPECT_EQ(recorder.Told().rfind("MainPaperProfileIndex PerfectBindPaperProfileIndex", 0), 0u);

    // The main profile is applied and its flag cleared; profile 6 is gone and its cover stays.
    EXPECT_EQ(App().GetPaperProfiles().front().m_nHidden, 0);
    EXPECT_EQ(core.Member<DtMainPaperProfileMediaType>().Val(),
              static_cast<unsigned>(PdMediaTypeTray1_e::kGlossLaser));
    EXPECT_EQ(core.Member<DtFrontCoverPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtFrontCoverPaperProfileIndex>(6));
}

TEST_F(Gathering, PerPageTraysFollowTheirGatheredProfile) {
    SNMPTEST_START(snmpd, PaperPrinter(true));
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdTrayRanges_t entries(1);
    entries.front().m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
    entries.front().m_value.m_nTray = PdPPSInputSlot_e::kTray1;
    entries.front().m_ranges.emplace_back(static_cast<unsigned short>(2),
                                          static_cast<unsigned short>(3));
    PdPaperProfileData stale = Paper(7, "Stale", 0);
    entries.front().m_value.SetToPaperProfile(&stale);
    std::vector<unsigned char> block(DtPageSpecificTrays::kSize, 0);
    ASSERT_TRUE(PdEncodeFromList(entries, block.data(), block.size(), nullptr));
    App().GetCoreData().Member<DtPageSpecificTrays>().SetVal(block.data());

    ASSERT_TRUE(App().GatherPaperProfiles());
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(App().GetCoreData().Member<DtPageSpecificTrays>().Val(),
                               DtPageSpecificTrays::kSize, read, false, false));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().m_value.m_nPaperProfile, 7);
    EXPECT_EQ(read.front().m_value.m_nMediaType, static_cast<int>(PdMediaTypeTray1_e::kMatteLaser));
}

TEST_F(Gathering, AFailedProfileReadStillStoresAndReappliesTheListItKept) {
    SNMPTEST_START(snmpd, PaperPrinter(false));
    App().GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    PdPaperProfiles_t previous;
    previous.push_back(Paper(5, "Kept", 1));
    previous.back().m_nMediaType = PdMediaTypeAuto_e::kFine;
    App().GetPaperProfiles() = previous;  // not stored yet
    ASSERT_TRUE(StoredPapers(App()).empty());
    PdCoreData& core = App().GetCoreData();
    core.Member<DtMainPaperProfileIndex>().SetVal(5);
    ASSERT_NE(core.Member<DtMainPaperProfileMediaType>().Enum(),
              PdValueOfNumber<DtMainPaperProfileMediaType>(3));
    PdSettingFlagsRecorder recorder(App());

    EXPECT_FALSE(App().GatherPaperProfiles());
    ASSERT_EQ(App().GetPaperProfiles().size(), 1u);
    EXPECT_STREQ(App().GetPaperProfiles().front().m_szName, "Kept");
    std::string stream;
    ASSERT_TRUE(TvBase64Decode(StoredPapers(App()), stream)) << "the kept list is stored again";
    PdPaperProfiles_t const stored = PdDecodePaperProfileList(stream);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().m_nHidden, 1);
    ASSERT_FALSE(recorder.Dispatches().empty());
    EXPECT_EQ(recorder.Dispatches().front(), kCoreDataRefreshOnly);
    EXPECT_EQ(App().GetPaperProfiles().front().m_nHidden, 0) << "the main profile is applied";
    EXPECT_EQ(core.Member<DtMainPaperProfileMediaType>().Enum(),
              PdValueOfNumber<DtMainPaperProfileMediaType>(3));
}

}  // namespace
