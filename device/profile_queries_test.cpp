#include "device/profile_queries.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/model/setting_values.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "device/testing/snmp_relay.h"

namespace {

using namespace snmptest;

// Arcs below the printer's private subtree, served by the snmpd fixture on 127.0.0.1.
using OidSuffix = std::vector<int>;

std::string Oid(OidSuffix const& suffix) {
    std::string oid = "1.3.6.1.4.1.8817253.1.1.1";
    for (int const arc : suffix) oid += "." + std::to_string(arc);
    return oid;
}

void Add(SnmpdConfig& config, OidSuffix const& suffix, long long value) {
    config.objects.push_back(SnmpdInteger(Oid(suffix), value));
}
void AddText(SnmpdConfig& config, OidSuffix const& suffix, std::string const& text) {
    config.objects.push_back(SnmpdText(Oid(suffix), text));
}

class ProfileQueries : public ::testing::Test {
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

// Colour configuration row r: index v, type, third column (negative: not reported), name.
void AddConfiguration(SnmpdConfig& config, int row, int index, int type, int third,
                      char const* name) {
    Add(config, {1, 6, 5, 16, 1, 1, 1, row}, index);
    Add(config, {1, 6, 5, 16, 1, 2, 1, index}, type);
    if (third >= 0) Add(config, {1, 6, 5, 16, 1, 3, 1, index}, third);
    if (name != nullptr) AddText(config, {1, 6, 5, 16, 1, 4, 1, index}, name);
}

// Profile row r: index v, class, colour space (negative: not reported), name.
void AddProfile(SnmpdConfig& config, int row, int index, int profileClass, int space,
                char const* name) {
    Add(config, {1, 6, 13, 1, 1, 1, 1, row}, index);
    AddText(config, {1, 6, 13, 1, 1, 3, 1, index}, name);
    Add(config, {1, 6, 13, 1, 1, 5, 1, index}, profileClass);
    if (space >= 0) Add(config, {1, 6, 13, 1, 1, 6, 1, index}, space);
}

SnmpdConfig ColorPrinter() {
    SnmpdConfig config = BaseConfig();
    Add(config, {1, 6, 16, 1, 1, 1, 1, 2}, 40);
    AddText(config, {1, 6, 16, 1, 1, 2, 1, 2}, "Curve A");
    Add(config, {1, 6, 16, 1, 1, 1, 1, 5}, 41);  // no name
    Add(config, {1, 6, 16, 1, 1, 1, 1, 7}, 42);
    AddText(config, {1, 6, 16, 1, 1, 2, 1, 7}, "");  // not valid
    AddConfiguration(config, 1, 7, 1, 5, "Office");
    AddConfiguration(config, 2, 3, 3, 0, "Custom");
    Add(config, {1, 6, 5, 16, 1, 1, 1, 3}, 7);  // the same configuration again
    AddConfiguration(config, 4, 9, 2, 1, "Hidden");
    AddConfiguration(config, 5, 11, 1, -1, "Half");
    AddConfiguration(config, 6, 12, 3, 1, "");
    Add(config, {1, 6, 5, 16, 1, 1, 1, 7}, 0);
    AddConfiguration(config, 8, 13, 1, 1, "");  // selectable without a name: not valid
    AddProfile(config, 1, 4, 1, 10, "Sim");
    AddProfile(config, 2, 5, 1, 6, "sRGB");
    AddProfile(config, 3, 6, 4, 10, "CMYK link");
    AddProfile(config, 4, 8, 4, 6, "RGB link");
    AddProfile(config, 5, 10, 3, 99, "Dest");
    AddProfile(config, 6, 12, 2, 6, "Abstract");
    AddProfile(config, 7, 14, 1, -1, "No space");
    return config;
}

struct Entry {
    int kind;
    int index;
    int role;
    std::string name;
    bool operator==(Entry const&) const = default;
};

std::vector<Entry> Entries(PdColorProfiles_t const& profiles) {
    std::vector<Entry> entries;
    for (PdColorProfileData const& p : profiles)
        entries.push_back({p.kind, p.index, p.presetRole, p.name});
    return entries;
}

TEST_F(ProfileQueries, ColorProfilesInTheirKindsAndOrder) {
    SNMPTEST_START(snmpd, ColorPrinter());
    PdColorProfiles_t profiles;
    profiles.push_back(PdColorProfileData());
    ASSERT_TRUE(SnmpGetColorProfiles(V1Settings(snmpd->Port()), profiles));
    std::vector<Entry> const expected = {
        {kColorProfileToneCurve, -1, kColorPresetNone, "Curve A"},
        {kColorProfilePreset, 7, kColorPresetSelectable, "Office"},
        {kColorProfilePreset, 3, kColorPresetCustomMode, "Custom"},
        {kColorProfilePreset, 12, kColorPresetCustomMode, ""},
        {kColorProfileCmykSimulation, -1, kColorPresetNone, "Sim"},
        {kColorProfileRgbSource, -1, kColorPresetNone, "sRGB"},
        {kColorProfileCmykDeviceLink, -1, kColorPresetNone, "CMYK link"},
        {kColorProfileRgbDeviceLink, -1, kColorPresetNone, "RGB link"},
        {kColorProfileDestination, -1, kColorPresetNone, "Dest"},
        {kColorProfileNone, -1, kColorPresetNone, ""},
    };
    EXPECT_EQ(Entries(profiles), expected);
}

TEST_F(ProfileQueries, APrinterWithoutProfilesGivesOneDefaultEntry) {
    SNMPTEST_START(snmpd, BaseConfig());
    PdColorProfiles_t profiles;
    ASSERT_TRUE(SnmpGetColorProfiles(V1Settings(snmpd->Port()), profiles));
    EXPECT_EQ(Entries(profiles), (std::vector<Entry>{{0, -1, kColorPresetNone, ""}}));
}

TEST_F(ProfileQueries, APrinterThatFailsTheCheckChangesNothing) {
    // The agent answers, but not the printer's status object.
    SnmpdConfig config = ColorPrinter();
    config.objects.erase(config.objects.begin());
    SNMPTEST_START(snmpd, config);
    DeviceAccessSettings const nowhere = V1Settings(snmpd->Port());
    PdColorProfiles_t colors;
    colors.push_back(PdColorProfileData());
    PdColorManagementRecord record;
    record.SetPureBlack(2);
    PdPaperProfiles_t papers;
    papers.emplace_back();
    EXPECT_FALSE(SnmpGetColorProfiles(nowhere, colors));
    EXPECT_FALSE(SnmpGetColorManagementRecord(nowhere, record, colors));
    EXPECT_FALSE(SnmpGetPaperProfiles(nowhere, papers));
    EXPECT_EQ(colors.size(), 1u);
    EXPECT_TRUE(record.PureBlack.HasValue());
    EXPECT_EQ(papers.size(), 1u);
}

SnmpdConfig ColorRecordPrinter(std::string const& presetName) {
    SnmpdConfig config = BaseConfig();
    Add(config, {1, 6, 5, 17, 1, 3, 1, 7}, 2);     // pure black of 7
    Add(config, {1, 6, 5, 17, 1, 4, 1, 7}, 3);     // spot colour of 7: no such code
    Add(config, {1, 6, 5, 22, 1, 2, 1, 7, 1}, 6);  // grey replacement RGB of 7
    AddText(config, {1, 6, 16, 3, 1, 3, 1, 7, 1}, "Curve A");
    Add(config, {1, 6, 5, 17, 1, 5, 1, 3}, 2);     // black overprint of the custom mode
    Add(config, {1, 6, 5, 24, 1, 2, 1, 3, 2}, 1);  // embedded CMYK profile of the custom mode
    Add(config, {1, 6, 5, 17, 1, 3, 1, 5}, 2);     // configuration 5 is not listed
    Add(config, {1, 6, 5, 6, 1, 1, 1}, 2);         // paper simulation
    Add(config, {1, 6, 5, 9, 1, 5, 1}, 3);         // CMYK conversion: 3 is not mapped
    Add(config, {1, 6, 5, 8, 1, 2, 1}, 1);         // rendering intent image: 1 is not mapped
    Add(config, {1, 6, 5, 8, 1, 3, 1}, 4);         // rendering intent text
    Add(config, {1, 6, 5, 8, 1, 5, 1}, 3);         // RGB conversion
    AddText(config, {1, 6, 5, 8, 1, 1, 1}, "sRGB");
    AddText(config, {1, 6, 5, 10, 1, 1, 1}, std::string(200, 'd'));
    AddText(config, {1, 6, 5, 11, 1, 1, 1}, presetName);
    return config;
}

PdColorProfiles_t Configurations() {
    PdColorProfiles_t profiles;
    PdColorProfileData entry;
    entry.InitColorPreset(7, kColorPresetSelectable, "Office");
    profiles.push_back(entry);
    entry.InitColorPreset(3, kColorPresetCustomMode, "Custom");
    profiles.push_back(entry);
    entry.InitColorPreset(1234567, kColorPresetSelectable, "Long");
    profiles.push_back(entry);
    entry.InitToneCurve("Office2");
    profiles.push_back(entry);
    return profiles;
}

TEST_F(ProfileQueries, ColorRecordFromTheMapsOnly) {
    SNMPTEST_START(snmpd, ColorRecordPrinter("Office"));
    PdColorManagementRecord record;
    record.SetCMYKConversion(1);  // reset by the read
    ASSERT_TRUE(SnmpGetColorManagementRecord(V1Settings(snmpd->Port()), record, Configurations()));

    ASSERT_EQ(record.ProfileSettings.size(), 2u);
    PdColorProfileSettings const& office = record.ProfileSettings.at(7);
    EXPECT_EQ(office.PureBlack.value.Val(), 1);
    EXPECT_FALSE(office.SpotColor.HasValue());
    EXPECT_EQ(office.GrayReplacementRgb.value.Val(), 2);
    EXPECT_STREQ(office.ToneCurveImage.value.Val(), "Curve A");
    EXPECT_FALSE(record.ProfileSettings.at(1234567).PureBlack.HasValue());

    EXPECT_EQ(record.BlackOverprint.value.Val(), 1);
    EXPECT_TRUE(record.UseEmbeddedProfileCmyk.HasValue());
    EXPECT_EQ(record.UseEmbeddedProfileCmyk.value.Val(), 0);
    EXPECT_FALSE(record.PureBlack.HasValue());
    EXPECT_EQ(record.PaperSimulation.value.Val(), 1);
    EXPECT_FALSE(record.CMYKConversion.HasValue());
    EXPECT_FALSE(record.RGBRenderingIntentImage.HasValue());
    EXPECT_EQ(record.RGBRenderingIntentText.value.Val(), 2);
    EXPECT_EQ(record.RGBConversion.value.Val(), 2);
    EXPECT_STREQ(record.GetRGBSourceProfile(), "sRGB");
    EXPECT_EQ(std::string(record.GetDestinationProfile()), std::string(124, 'd'));
    EXPECT_STREQ(record.GetColorConfigurationPresets(), "7");
}

TEST_F(ProfileQueries, ThePresetTextOnlyForAConfigurationThatFits) {
    struct Case {
        char const* name;
        char const* expected;  // null: no value
    };
    Case const cases[] = {
        {"Office", "7"},
        {"Long", nullptr},     // 1234567 does not fit the six characters of the text
        {"Office2", nullptr},  // a tone curve, not a configuration
        {"Nobody", nullptr},
    };
    for (Case const& c : cases) {
        SNMPTEST_START(snmpd, ColorRecordPrinter(c.name));
        PdColorManagementRecord record;
        ASSERT_TRUE(
            SnmpGetColorManagementRecord(V1Settings(snmpd->Port()), record, Configurations()));
        if (c.expected == nullptr)
            EXPECT_EQ(record.GetColorConfigurationPresets(), nullptr) << c.name;
        else
            EXPECT_STREQ(record.GetColorConfigurationPresets(), c.expected) << c.name;
    }
}

// Paper profile row r with index value v and the columns given (negative: not reported).
struct PaperRow {
    int row;
    int index;
    char const* name;
    int color = -1;
    char const* colorName = nullptr;
    int unit = -1;
    int weight = -1;
    int type = -1;
    int prepunched = -1;
    int size = -1;
    long long first = -1;
    long long second = -1;
};

void AddPaper(SnmpdConfig& config, PaperRow const& p) {
    auto column = [&](int c) { return OidSuffix{1, 6, 17, 1, 1, c, 1, p.row}; };
    Add(config, {1, 6, 17, 1, 1, 1, 1, p.row}, p.index);
    if (p.name != nullptr) AddText(config, column(2), p.name);
    if (p.colorName != nullptr) AddText(config, column(11), p.colorName);
    int const numbers[][2] = {{3, p.color}, {4, p.unit},       {5, p.weight},
                              {6, p.type},  {7, p.prepunched}, {8, p.size}};
    for (auto const& [c, value] : numbers)
        if (value >= 0) Add(config, column(c), value);
    if (p.first >= 0) Add(config, column(9), p.first);
    if (p.second >= 0) Add(config, column(10), p.second);
}

// The printer stops answering after the index column and the first batch of rows: the list
// read so far is not taken for the printer's list.
TEST_F(ProfileQueries, ALostReplyLeavesThePaperProfilesAsTheyWere) {
    SnmpdConfig config = BaseConfig();
    for (int row = 1; row <= 6; ++row) AddPaper(config, {row, row, "Paper", 1});
    SNMPTEST_START(snmpd, config);
    // The check, the ten index batches, the first of the two row batches.
    SnmpLossyRelay const relay(snmpd->Port(), 1 + 10 + 1);
    ASSERT_NE(relay.Port(), 0);
    PdPaperProfiles_t profiles;
    profiles.emplace_back();
    std::strcpy(profiles.front().m_szName, "Kept");
    EXPECT_FALSE(SnmpGetPaperProfiles(V1Settings(relay.Port()), profiles));
    EXPECT_GT(relay.Dropped(), 0u);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_STREQ(profiles.front().m_szName, "Kept");

    ASSERT_TRUE(SnmpGetPaperProfiles(V1Settings(snmpd->Port()), profiles));
    EXPECT_EQ(profiles.size(), 6u);
}

TEST_F(ProfileQueries, PaperProfilesOfTheValidRowsInRowOrder) {
    SnmpdConfig config = BaseConfig();
    AddPaper(config, {1, 5, "Coated", 12, "Sky", 4, 0x22, 88, 1, 0x0104, 210000, 297000});
    AddPaper(config, {2, 0, "Zero index"});
    AddPaper(config, {3, 501, "Beyond"});
    AddPaper(config, {4, 2, "Custom size", 5, "never", -1, -1, 999, -1, 0x0002, 400000, 300000});
    AddPaper(config, {5, 5, "Same number"});
    AddPaper(config, {6, 9, nullptr, 1});
    AddPaper(config, {7, 3, ""});
    AddPaper(config, {8, 4, "Negative", -1, nullptr, -1, -1, -1, -1, 0x0104});
    config.objects.push_back(SnmpdInteger(Oid({1, 6, 17, 1, 1, 9, 1, 8}), -5));
    SNMPTEST_START(snmpd, config);
    PdPaperProfiles_t profiles;
    profiles.emplace_back();
    ASSERT_TRUE(SnmpGetPaperProfiles(V1Settings(snmpd->Port()), profiles));
    ASSERT_EQ(profiles.size(), 3u);

    PdPaperProfileData const& coated = profiles.front();
    EXPECT_EQ(coated.m_nIndex, 5);
    EXPECT_STREQ(coated.m_szName, "Coated");
    EXPECT_EQ(coated.m_nMediaColor,
              PdSiblingValue<PdMediaColorAuto_e>(PdMediaColorTray1_e::kCustom));
    EXPECT_STREQ(coated.m_szCustomMediaColorName, "Sky");
    EXPECT_EQ(coated.m_nWeightUnit, PdWeightUnitAuto_e::kLb5);
    EXPECT_EQ(coated.m_nMediaWeight,
              PdSiblingValue<PdMediaWeightAuto_e>(PdMediaWeightTray1_e::kThick2));
    EXPECT_EQ(coated.m_nMediaType,
              PdSiblingValue<PdMediaTypeAuto_e>(PdMediaTypeTray1_e::kGlossLaser));
    EXPECT_EQ(coated.m_nPrepunched,
              PdSiblingValue<PdMediaPrepunchedAuto_e>(PdMediaPrepunchedTray1_e::kTrue));
    EXPECT_EQ(coated.m_nPageSize, PdPageSize_e::kA4);
    // A standard size has its larger length first; the feed follows the printer's order.
    EXPECT_EQ(coated.m_nWidth, 297000u);
    EXPECT_EQ(coated.m_nHeight, 210000u);
    EXPECT_EQ(coated.m_nFeedDir, PdFeedDir_e::kLongEdge);
    EXPECT_EQ(coated.m_nHidden, 0);

    PdPaperProfileData const& custom = *std::next(profiles.begin());
    EXPECT_EQ(custom.m_nIndex, 2);
    EXPECT_STREQ(custom.m_szCustomMediaColorName, "");
    EXPECT_EQ(custom.m_nMediaColor, PdSiblingValue<PdMediaColorAuto_e>(PdMediaColorTray1_e::kBlue));
    // Unknown and unreported codes give 0.
    EXPECT_EQ(custom.m_nMediaType, PdEnumOfNumber<PdMediaTypeAuto_e>(0));
    EXPECT_EQ(custom.m_nMediaWeight, PdEnumOfNumber<PdMediaWeightAuto_e>(0));
    EXPECT_EQ(custom.m_nPrepunched, PdEnumOfNumber<PdMediaPrepunchedAuto_e>(0));
    EXPECT_EQ(custom.m_nWeightUnit, PdEnumOfNumber<PdWeightUnitAuto_e>(0));
    EXPECT_EQ(custom.m_nPageSize, kNoPageSize);
    EXPECT_EQ(custom.m_nWidth, 400000u);
    EXPECT_EQ(custom.m_nHeight, 300000u);
    EXPECT_EQ(custom.m_nFeedDir, PdFeedDir_e::kShortEdge);

    EXPECT_EQ(profiles.back().m_nIndex, 4);
    EXPECT_EQ(profiles.back().m_nWidth, 0u);
    EXPECT_EQ(profiles.back().m_nMediaColor, PdEnumOfNumber<PdMediaColorAuto_e>(0));
}

}  // namespace
