/*
 * Runs SnmpGetTrayPaperSettings against a real snmpd that serves generated tray tables, and checks
 * the stored paper field by field. The agent offers more trays than a configuration should read,
 * so a wrong choice of trays shows up as a value where none is expected. Profile numbers serve as
 * markers: they differ from tray to tray, and ProfilesByEntry turns them into a list that tells
 * which device tray ended up in which entry.
 */
#include "device/tray_paper_settings.h"

#include "core/model/setting_types.h"
#include "device/host_manager.h"
#include "device/snmp_oid.h"
#include "device/snmp_test_support.h"

namespace {

using namespace snmptest;

constexpr char const* kTrayTable = "1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.";
constexpr char const* kInserterTable = "1.3.6.1.4.1.8817253.1.1.1.5.6.7.1.";

// Column first, then tray: the profile number of tray 14 ends in "6.2.1.22.14".
std::string Object(char const* table, unsigned column, unsigned tray) {
    return SnmpMakeOid((SnmpMakeOid(table, column) + ".").c_str(), tray);
}

// What the agent reports for one tray; a negative code or a null text is not reported.
struct TrayReport {
    // These are the device's codes, not the settings' values. The first test expects size 260 to
    // arrive as 3, weight 0x21 as 2 and feed direction 2 as 1.
    int size = 260;  // A4
    int type = 1;    // Plain
    int weight = 0x21;
    int color = 5;  // Blue
    char const* colorName = nullptr;
    int prepunched = 0;
    int unit = 0;
    int feed = 2;
    char const* profileName = "Profile";
    long long profileNumber = 3;
};

void AddTray(SnmpdConfig& config, char const* table, unsigned tray, TrayReport const& report) {
    struct Column {
        unsigned number;
        long long value;
    };
    // The colour and prepunching columns are written for the inserter's table too, so the tests
    // can show that the reader leaves them alone there.
    for (Column const column :
         {Column{8, report.size}, Column{11, report.type}, Column{14, report.weight},
          Column{15, report.color}, Column{17, report.prepunched}, Column{20, report.unit},
          Column{10, report.feed}, Column{22, report.profileNumber}}) {
        if (column.value >= 0) {
            config.objects.push_back(
                SnmpdInteger(Object(table, column.number, tray), column.value));
        }
    }
    if (report.colorName != nullptr) {
        config.objects.push_back(SnmpdText(Object(table, 24, tray), report.colorName));
    }
    if (report.profileName != nullptr) {
        config.objects.push_back(SnmpdText(Object(table, 21, tray), report.profileName));
    }
}

// Every device tray of both tables, each with codes that show which tray was read.
SnmpdConfig AllTrays() {
    SnmpdConfig config = BaseConfig();
    TrayReport first;
    first.color = 12;  // Custom
    first.colorName = "Sky blue";
    first.prepunched = 1;
    first.unit = 4;
    // Above 16 bits on purpose: 65541 is 65536 + 5, and 5 is what should be stored.
    first.profileNumber = 65541;
    AddTray(config, kTrayTable, 1, first);
    TrayReport second;
    second.type = 999;  // unknown: the fallback
    second.color = 3;   // Yellow: its name is not read
    second.colorName = "never read";
    second.prepunched = -1;  // not reported
    second.feed = 9;
    // An empty text is still served as an object, unlike a null one, which is left out. With it
    // the number 7 below must be stored as 0.
    second.profileName = "";  // no profile
    second.profileNumber = 7;
    AddTray(config, kTrayTable, 2, second);
    // Trays of all the configurations are served at once, so only the reader's own choice decides
    // which ones appear.
    for (unsigned tray : {3u, 4u, 5u, 6u, 7u, 14u, 15u, 21u}) {
        TrayReport report;
        report.weight = 0x20 + static_cast<int>(tray % 7);  // 0x21 to 0x26 by tray
        // No name is served for these trays, and their numbers must survive: only an empty name
        // cancels a profile.
        report.profileName = nullptr;
        report.profileNumber = tray;
        AddTray(config, kTrayTable, tray, report);
    }
    for (unsigned tray : {1u, 2u}) {
        TrayReport report;
        report.color = 12;
        report.colorName = "inserter";
        report.prepunched = 1;
        // 101 and 102 keep the inserter's trays apart from trays 1 and 2 of the other table.
        report.profileNumber = 100 + tray;
        AddTray(config, kInserterTable, tray, report);
    }
    return config;
}

// Takes raw numbers, not enumerators, so a test can also pass a configuration that does not exist.
PdInstallableOptions Options(unsigned sources, unsigned inserter = 0, unsigned folder = 0) {
    PdInstallableOptions options;
    options.Member<DtPaperSources>().SetVal(static_cast<unsigned char>(sources));
    options.Member<DtPostInserter>().SetVal(static_cast<unsigned char>(inserter));
    options.Member<DtMultiFolder>().SetVal(static_cast<unsigned char>(folder));
    return options;
}

// The device tray whose report an entry holds, by its profile number; 0 when absent.
std::vector<int> ProfilesByEntry(PdDeviceTrayPaperSettings const& settings) {
    std::vector<int> numbers;
    for (PdDeviceTrayPaper const& tray : settings.trays) {
        // -1 marks an entry whose profile was not reported; 0 is a reported profile that had an
        // empty name.
        numbers.push_back(tray.paperProfileIndex.first ? tray.paperProfileIndex.second : -1);
    }
    return numbers;
}

class TrayPaper : public ::testing::Test {
    // As a fixture member it stays in place for the whole test body. The function hands on the
    // host manager's real time.
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(TrayPaper, TraysOneAndTwoWithoutUnits) {
    SNMPTEST_START(snmpd, AllTrays());
    PdDeviceTrayPaperSettings settings;
    // Taken before the call, so that only the requests of this call are counted.
    std::size_t const before = snmpd->RequestCount();
    ASSERT_TRUE(SnmpGetTrayPaperSettings(V1Settings(snmpd->Port()), Options(0), &settings));
    EXPECT_EQ(snmpd->RequestCount() - before, 3u) << "the check and one request per phase";

    PdDeviceTrayPaper const& first = settings.trays[kDeviceTray1];
    EXPECT_EQ(first.targetPaperSize, std::make_pair(true, 3));
    EXPECT_EQ(first.mediaType, std::make_pair(true, 1));
    EXPECT_EQ(first.mediaWeight, std::make_pair(true, 2));
    EXPECT_EQ(first.mediaColor, std::make_pair(true, kDeviceMediaColorCustom));
    EXPECT_EQ(first.customMediaColorName, std::make_pair(true, std::string("Sky blue")));
    EXPECT_EQ(first.mediaPrepunched, std::make_pair(true, 1));
    // Device unit 4 maps to 9 in the setting's numbering.
    EXPECT_EQ(first.weightUnit, std::make_pair(true, 9));
    EXPECT_EQ(first.feedDir, std::make_pair(true, 1));
    EXPECT_EQ(first.paperProfileIndex, std::make_pair(true, static_cast<unsigned short>(5)))
        << "the low 16 bits of 65541";

    PdDeviceTrayPaper const& second = settings.trays[kDeviceTray2];
    // Code 999 was answered, so the flag is true although the value is the fallback. The
    // prepunching below was never served: there the flag is false and the initial value remains.
    EXPECT_EQ(second.mediaType, std::make_pair(true, kDeviceMediaTypeFallback));
    EXPECT_EQ(second.mediaColor, std::make_pair(true, 10));
    EXPECT_FALSE(second.customMediaColorName.first);
    EXPECT_EQ(second.mediaPrepunched, std::make_pair(false, kDeviceMediaPrepunchedFallback));
    EXPECT_EQ(second.feedDir, std::make_pair(true, kDeviceFeedDirFallback));
    EXPECT_EQ(second.paperProfileIndex, std::make_pair(true, static_cast<unsigned short>(0)))
        << "an empty profile name";

    // Trays 3 to 7, 14, 15 and 21 and the inserter's two are served as well, yet no unit is
    // installed to bring them, so their entries stay at -1.
    EXPECT_EQ(ProfilesByEntry(settings), (std::vector<int>{5, 0, -1, -1, -1, -1, -1, -1}));
    PdDeviceTrayPaper const untouched;
    EXPECT_EQ(settings.trays[kDeviceTray3].mediaWeight, untouched.mediaWeight);
}

TEST_F(TrayPaper, UnitConfigurationsChooseTheDeviceTrays) {
    SNMPTEST_START(snmpd, AllTrays());
    struct Case {
        unsigned sources;
        unsigned inserter;
        unsigned folder;
        std::vector<int> profiles;  // the device tray read into each entry (its profile number)
    };
    // In the case with sources 6 and folder 2, tray 15 fills the third entry and tray 21 the
    // sixth, and the folder alone brings 101 and 102. Source number 8 is past the last
    // configuration, so only trays 1 and 2 remain.
    for (Case const& c : {
             Case{1, 0, 0, {5, 0, 3, 4, -1, -1, -1, -1}},
             Case{2, 1, 0, {5, 0, 5, 6, 7, -1, 101, 102}},
             Case{4, 0, 0, {5, 0, 14, -1, -1, -1, -1, -1}},
             Case{6, 0, 2, {5, 0, 15, -1, -1, 21, 101, 102}},
             Case{7, 0, 1, {5, 0, 14, -1, -1, 21, 101, 102}},
             Case{8, 0, 0, {5, 0, -1, -1, -1, -1, -1, -1}},  // not a configuration
         }) {
        // A fresh record for each case: the call writes only reported fields, so values of an
        // earlier case would otherwise remain.
        PdDeviceTrayPaperSettings settings;
        EXPECT_TRUE(SnmpGetTrayPaperSettings(V3Settings(snmpd->Port()),
                                             Options(c.sources, c.inserter, c.folder), &settings));
        EXPECT_EQ(ProfilesByEntry(settings), c.profiles) << "paper sources " << c.sources;
        for (PdDeviceTray_e const entry : {kDeviceTrayPITray1, kDeviceTrayPITray2}) {
            PdDeviceTrayPaper const& tray = settings.trays[entry];
            EXPECT_FALSE(tray.mediaColor.first || tray.customMediaColorName.first ||
                         tray.mediaPrepunched.first)
                << "inserter trays report no colour or prepunching";
            // Holds for both kinds of case: with an inserter the two fields are reported, without
            // one neither is.
            EXPECT_EQ(tray.mediaType.first, tray.paperProfileIndex.first);
        }
    }
}

// The options promise an inserter, but the agent serves tray 1 alone. The missing trays must not
// spoil the call: tray 1 still gets its default profile number 3 and the result is true.
TEST_F(TrayPaper, MissingInserterTableLeavesItsTraysAbsent) {
    SnmpdConfig config = BaseConfig();
    AddTray(config, kTrayTable, 1, TrayReport{});
    SNMPTEST_START(snmpd, config);
    PdDeviceTrayPaperSettings settings;
    EXPECT_TRUE(SnmpGetTrayPaperSettings(V1Settings(snmpd->Port()), Options(0, 1), &settings));
    EXPECT_EQ(ProfilesByEntry(settings), (std::vector<int>{3, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(settings.trays[kDeviceTrayPITray1].mediaType.first);
}

TEST_F(TrayPaper, NothingReportedIsAFailure) {
    SnmpdConfig answersOnlyTheCheck = BaseConfig();
    SnmpdConfig noStatus = AllTrays();
    // Relies on BaseConfig putting the status object first and AllTrays adding after it. Without
    // it the check fails, although all the tray values could be read.
    noStatus.objects.erase(noStatus.objects.begin());  // the status object
    // The first configuration passes the check but has no tray values; the second has the values
    // but fails the check.
    for (SnmpdConfig const& config : {answersOnlyTheCheck, noStatus}) {
        SNMPTEST_START(snmpd, config);
        PdDeviceTrayPaperSettings settings;
        // A value that no default would give shows that a failed call does not write to the
        // record, not even a fallback.
        settings.trays[kDeviceTray1].mediaType = {false, 42};
        EXPECT_FALSE(SnmpGetTrayPaperSettings(V1Settings(snmpd->Port()), Options(2, 1), &settings));
        EXPECT_EQ(settings.trays[kDeviceTray1].mediaType, std::make_pair(false, 42));
        EXPECT_FALSE(settings.trays[kDeviceTray2].mediaType.first);
    }
    // The null record is refused before the access settings are used, so default ones are enough
    // and no agent is needed.
    EXPECT_FALSE(SnmpGetTrayPaperSettings(DeviceAccessSettings(), Options(0), nullptr));
}

}  // namespace
