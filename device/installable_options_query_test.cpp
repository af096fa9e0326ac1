#include "device/installable_options_query.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/constraints/installable_options_derive.h"
#include "core/model/defaults.h"
#include "core/model/setting_values.h"
#include "device/host_manager.h"
#include "device/snmp_oid.h"
#include "device/snmp_test_support.h"

namespace {

using namespace snmptest;

unsigned char MemberAt(PdInstallableOptions const& options, unsigned member) {
    return reinterpret_cast<unsigned char const*>(&options)[member];
}

int Bits(std::initializer_list<unsigned> bits) {
    unsigned value = 0;
    for (unsigned bit : bits) value |= 1u << bit;
    return static_cast<int>(value);
}

TEST(DeviceOptionDecoding, EachMemberFromItsBits) {
    struct Case {
        char const* what;
        DeviceOptionInfo info;
        int measuringUnit;
        unsigned member;
        unsigned char expected;
    };
    auto with = [](auto fill) {
        DeviceOptionInfo info;
        fill(info);
        return info;
    };
    Case const cases[] = {
        {"nothing reported", {}, 0, 12, 0},
        {"multi-folder, metric flag", with([](auto& i) {
             i.optionBits = Bits({28});
             i.unitFlags = Bits({5});
         }),
         0, 1, 1},
        {"multi-folder, imperial flag", with([](auto& i) {
             i.optionBits = Bits({28});
             i.unitFlags = Bits({6});
         }),
         1, 1, 2},
        {"multi-folder, both flags, imperial default", with([](auto& i) {
             i.optionBits = Bits({28});
             i.unitFlags = Bits({5, 6});
         }),
         1, 1, 1},
        {"multi-folder, both flags, metric default", with([](auto& i) {
             i.optionBits = Bits({28});
             i.unitFlags = Bits({5, 6});
         }),
         0, 1, 2},
        {"stacker and the later finisher bit", with([](auto& i) {
             i.optionBits = Bits({29});
             i.finisherBits = Bits({16});
         }),
         0, 2, 3},
        {"large stacker", with([](auto& i) {
             i.optionBits = Bits({29, 30});
         }),
         0, 2, 2},
        {"paper sources: bit 2 first", with([](auto& i) {
             i.optionBits = Bits({0, 2, 3});
         }),
         0, 12, 2},
        {"paper sources: bits 0 and 3", with([](auto& i) {
             i.optionBits = Bits({0, 3});
         }),
         0, 12, 6},
        {"paper sources: bits 1 and 3", with([](auto& i) {
             i.optionBits = Bits({1, 3});
         }),
         0, 12, 7},
        {"paper sources: bit 3 alone", with([](auto& i) { i.optionBits = Bits({3}); }), 0, 12, 5},
        {"ring binder with the folder's bit 9", with([](auto& i) {
             i.unitFlags = Bits({21});
             i.optionBits = Bits({28, 9});
         }),
         0, 9, 2},
        {"ring binder alone", with([](auto& i) { i.unitFlags = Bits({21}); }), 0, 9, 1},
        {"punch from the finisher, bit 10 before 12", with([](auto& i) {
             i.finisherBits = Bits({10, 12});
         }),
         0, 11, 1},
        {"punch with bit 17, no unit flags", with([](auto& i) { i.optionBits = Bits({17}); }), 0,
         11, 0},
        {"punch with bit 17 and unit bits 4 and 6", with([](auto& i) {
             i.optionBits = Bits({17});
             i.unitFlags = Bits({4, 6});
         }),
         0, 11, 7},
        {"punch with bit 17 and unit bit 20", with([](auto& i) {
             i.optionBits = Bits({17});
             i.unitFlags = Bits({20});
         }),
         0, 11, 8},
        {"punch, finisher bit 11, metric default",
         with([](auto& i) { i.finisherBits = Bits({11}); }), 0, 11, 3},
        {"stapler: bit 8 before 14 and 13", with([](auto& i) {
             i.optionBits = Bits({8, 13, 14});
         }),
         0, 7, 2},
        {"stapler: bit 14 before 13", with([](auto& i) {
             i.optionBits = Bits({13, 14});
         }),
         0, 7, 3},
        {"appe interpreter 2", with([](auto& i) { i.member24Value = 2; }), 0, 24, 2},
        {"appe interpreter out of range", with([](auto& i) { i.member24Value = 7; }), 0, 24, 0},
        {"stamp constraints", with([](auto& i) { i.stampBits = Bits({4}); }), 0, 26, 1},
        {"face-up from the plug-in word", with([](auto& i) { i.pluginBits = 1; }), 0, 22, 1},
        {"a negative word sets bit 31 only", with([](auto& i) { i.optionBits = -2147483647 - 1; }),
         0, 12, 0},
    };
    for (Case const& c : cases) {
        PdInstallableOptions options;
        PdDecodeDeviceOptionInfo(c.info, PdEnumOfNumber<PdMeasureUnit_e>(c.measuringUnit), options);
        EXPECT_EQ(MemberAt(options, c.member), c.expected) << c.what;
    }
}

TEST(DeviceOptionDecoding, TheDecodingClearsEveryMemberButSecurePrint) {
    PdInstallableOptions options;
    std::memset(static_cast<void*>(&options), 1, sizeof options);
    options.Member<DtSecurePrintMandatory>().Set(PdSecurePrintMandatory_e::kSetByUser);
    PdDecodeDeviceOptionInfo(DeviceOptionInfo(), PdMeasureUnit_e::kMetric, options);
    for (unsigned member = 1; member < sizeof options; ++member)
        EXPECT_EQ(MemberAt(options, member), member == 20 ? 1 : 0) << member;
}

TEST(DeviceOptionDecoding, SecurePrintMovesBetweenItsThreeValues) {
    struct Case {
        int bits;
        unsigned char before;
        unsigned char after;
    };
    Case const cases[] = {{1, 0, 2}, {1, 1, 2}, {0, 2, 0}, {0, 1, 1}, {0, 0, 0}, {2, 2, 0}};
    for (Case const& c : cases) {
        PdInstallableOptions options;
        options.Member<DtSecurePrintMandatory>().SetVal(c.before);
        DeviceOptionInfo info;
        info.securePrintBits = c.bits;
        PdDecodeSecurePrintOption(info, options);
        EXPECT_EQ(options.Member<DtSecurePrintMandatory>().Enum(),
                  PdValueOfNumber<DtSecurePrintMandatory>(c.after))
            << c.bits << " " << int(c.before);
    }
}

TEST(DeviceOptionDecoding, ScreenCodes) {
    int const screens[][2] = {{0, 0},  {1, 1},  {6, 6},  {7, 0},  {9, 0}, {10, 7},
                              {11, 8}, {12, 9}, {13, 0}, {-1, 0}, {20, 0}};
    for (auto const& [code, value] : screens) EXPECT_EQ(DeviceScreenOption(code), value) << code;
    int const errors[][2] = {{19, 0}, {20, 1}, {21, 2}, {22, 3}, {23, 0}, {1, 0}};
    for (auto const& [code, value] : errors)
        EXPECT_EQ(DeviceErrorDiffusionOption(code), value) << code;
}

// The printer's report of its options on a real agent.
constexpr char const* kPrefix = "1.3.6.1.4.1.8817253.1.1.1.";

std::string Oid(char const* suffix) { return std::string(kPrefix) + suffix; }

SnmpdConfig ReportingPrinter(bool withOptionWord) {
    // The option word is also the object the reachability check asks for.
    SnmpdConfig config = BaseConfig();
    config.objects.clear();
    if (withOptionWord) {
        // Saddle stitcher, post inserter, paper sources PF20.
        config.objects.push_back(SnmpdInteger(kStatusOid, Bits({11, 18, 2})));
    }
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.1.1.11.1"), 1));
    config.objects.push_back(SnmpdInteger(Oid("5.6.4.1.3.1"), Bits({21})));
    config.objects.push_back(SnmpdInteger(Oid("5.6.4.1.3.3"), Bits({4})));
    config.objects.push_back(SnmpdText(Oid("5.6.4.1.2.1"), "Finisher A"));
    config.objects.push_back(SnmpdText(Oid("5.6.4.1.2.4"), "Inserter"));
    config.objects.push_back(SnmpdInteger(Oid("5.6.9.0"), Bits({2, 13})));
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.1.1.17.1"), Bits({1})));
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.1.1.14.1"), 1));
    config.objects.push_back(SnmpdInteger(Oid("5.2.9.0"), Bits({4})));
    config.objects.push_back(SnmpdInteger(Oid("5.2.11.0"), 1));
    // Screens: image dot 1 is 11 ("Line180"), text dot 1 is 3, image dot 2 unknown (8),
    // text dot 2 not reported, error diffusion 21 ("FM2").
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.12.1.6.1.1.1"), 11));
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.12.1.6.1.2.1"), 3));
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.12.1.6.1.1.2"), 8));
    config.objects.push_back(SnmpdInteger(Oid("1.6.5.12.1.6.1.1.3"), 21));
    return config;
}

class InstallableOptionsQuery : public ::testing::Test {
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(InstallableOptionsQuery, ReadsAndDecodesTheWholeReport) {
    SNMPTEST_START(snmpd, ReportingPrinter(true));
    DeviceAccessSettings const settings = V1Settings(snmpd->Port());
    EXPECT_EQ(SnmpGetUnitFlags(settings), Bits({4, 21}));
    std::vector<std::string> names{"stale"};
    SnmpGetUnitNames(settings, names);
    EXPECT_EQ(names, (std::vector<std::string>{"Finisher A", "Inserter"}));

    for (bool plugin : {false, true}) {
        PdInstallableOptions options;
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
        ASSERT_TRUE(SnmpGetInstallableOptions(settings, &options, false, plugin));

        // What the derivation makes of the decoded report.
        PdInstallableOptions expected;
        expected.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD10);
        expected.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
        expected.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20);
        expected.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10);
        expected.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
        expected.Member<DtEnvelopeFusingUnit>().Set(PdEnvelopeFusingUnit_e::kInstalled);
        expected.Member<DtTonerSaveMode>().Set(PdTonerSaveMode_e::kInstalled);
        expected.Member<DtAppeInterpreterEnabled>().Set(PdAppeInterpreterEnabled_e::kNotInstalled);
        expected.Member<DtNo2RRStampConstraints>().Set(PdNo2RRStampConstraints_e::kInstalled);
        expected.Member<DtSecurePrintMandatory>().Set(PdSecurePrintMandatory_e::kInstalled);
        expected.Member<DtFactoryDefaultModeFaceUp>().SetVal(plugin ? 1 : 0);
        expected.Member<DtScreenTypeNameImageDot1>().Set(PdScreenTypeNameImageDot1_e::kLine180);
        expected.Member<DtScreenTypeNameTextGraphicsDot1>().Set(
            PdScreenTypeNameTextGraphicsDot1_e::kDot190);
        expected.Member<DtScreenTypeNameImageError>().Set(PdScreenTypeNameImageError_e::kFM2);
        PdCoreData scratch = PdGetCoreDefaults();
        auto const* bytes = reinterpret_cast<unsigned char const*>(&expected);
        for (unsigned member = 1; member < sizeof expected; ++member)
            PdDeriveInstallableOptions(scratch, expected, bytes + member, nullptr);
        for (unsigned member = 0; member < sizeof options; ++member)
            EXPECT_EQ(MemberAt(options, member), MemberAt(expected, member))
                << "member " << member << (plugin ? " in a plug-in call" : "");
    }
}

TEST_F(InstallableOptionsQuery, TheSecurePrintFormTouchesNothingElse) {
    SNMPTEST_START(snmpd, ReportingPrinter(true));
    PdInstallableOptions options;
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_LU10);
    PdInstallableOptions expected = options;
    expected.Member<DtSecurePrintMandatory>().Set(PdSecurePrintMandatory_e::kInstalled);
    ASSERT_TRUE(SnmpGetInstallableOptions(V1Settings(snmpd->Port()), &options, true, true));
    EXPECT_EQ(std::memcmp(&options, &expected, sizeof options), 0);
}

TEST_F(InstallableOptionsQuery, WithoutTheOptionWordTheRecordStays) {
    SNMPTEST_START(snmpd, ReportingPrinter(false));
    PdInstallableOptions options;
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    PdInstallableOptions const before = options;
    EXPECT_FALSE(SnmpGetInstallableOptions(V1Settings(snmpd->Port()), &options, false, false));
    EXPECT_EQ(std::memcmp(&options, &before, sizeof options), 0);
    // The secure-print form does not need it.
    EXPECT_TRUE(SnmpGetInstallableOptions(V1Settings(snmpd->Port()), &options, true, false));
    EXPECT_EQ(options.Member<DtSecurePrintMandatory>().Enum(),
              PdSecurePrintMandatory_e::kInstalled);
}

TEST_F(InstallableOptionsQuery, NoPrinterOrNoRecordReadsNothing) {
    PdInstallableOptions options;
    EXPECT_FALSE(SnmpGetInstallableOptions(DeviceAccessSettings(), &options, false, false));
    EXPECT_FALSE(SnmpGetInstallableOptions(V1Settings(1), nullptr, true, false));
    SnmpGetScreenOptions(DeviceAccessSettings(), &options);
    PdInstallableOptions const none;
    EXPECT_EQ(std::memcmp(&options, &none, sizeof none), 0);
}

}  // namespace
