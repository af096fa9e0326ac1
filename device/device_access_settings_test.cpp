#include "device/device_access_settings.h"

#include "core/features/feature_definitions.h"
#include "device/snmp_endpoint.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceAccessSettings, DefaultsComeFromTheFeatureDefinitions) {
    DeviceAccessSettings const settings;
    EXPECT_STREQ(settings.snmpV3ReadUserName, "initial");
    EXPECT_STREQ(settings.snmpV3ContextName, "");
    EXPECT_EQ(std::string(settings.snmpV12ReadCommunityName),
              std::string(gc_dfSnmpV12ReadCommunityName.defaultText).substr(0, 15));
    EXPECT_EQ(std::string(settings.snmpV3ReadUserAuthPw),
              std::string(gc_dfSnmpV3ReadUserAuthPw.defaultText).substr(0, 32));
    EXPECT_EQ(std::string(settings.snmpV3ReadUserPrivPw),
              std::string(gc_dfSnmpV3ReadUserPrivPw.defaultText).substr(0, 32));
    EXPECT_EQ(settings.snmpVersion, kDeviceSnmpV1);
    EXPECT_EQ(settings.snmpV3SecurityLevel, kDeviceSnmpAuthPriv);
    EXPECT_EQ(settings.snmpPort, 161);
    EXPECT_EQ(GetPrinterAddress(settings), "");
}

TEST(DeviceAccessSettings, TextsAreBoundedByTheirFields) {
    DeviceAccessSettings settings;
    settings.SetSnmpV12ReadCommunityName("abcdefghijklmnopqrst");
    EXPECT_STREQ(settings.snmpV12ReadCommunityName, "abcdefghijklmno");
    // 14 ASCII letters and a two-byte character do not fit in 15 bytes: the character goes.
    settings.SetSnmpV12ReadCommunityName("abcdefghijklmn\xC3\xA9");
    EXPECT_STREQ(settings.snmpV12ReadCommunityName, "abcdefghijklmn");
    settings.SetSnmpV3ReadUserName(std::string(100, 'u'));
    EXPECT_EQ(std::string(settings.snmpV3ReadUserName), std::string(32, 'u'));
    settings.SetSnmpV3ContextName(std::string_view("ctx\0tail", 8));
    EXPECT_STREQ(settings.snmpV3ContextName, "ctx");
}

TEST(DeviceAccessSettings, PrinterAddressFollowsTheTargetMode) {
    DeviceAccessSettings settings;
    settings.deviceAddress = "found.example";
    settings.SetManualPrinterIp(" \t192.0.2.7 \n");
    EXPECT_EQ(GetPrinterAddress(settings), "found.example");
    settings.targetRipMode = kDeviceTargetManual;
    EXPECT_EQ(GetPrinterAddress(settings), "192.0.2.7");
    settings.SetManualPrinterIp("   ");
    EXPECT_EQ(GetPrinterAddress(settings), "");
    for (char const* refused : {"user@printer", "http://printer", "printer/x", "a b"}) {
        settings.SetManualPrinterIp(refused);
        EXPECT_EQ(GetPrinterAddress(settings), "") << refused;
    }
}

TEST(SnmpEndpoint, AddressTextAndFamily) {
    struct Case {
        char const* host;
        char const* address;
        bool ipv6;
    };
    for (Case const c : {
             Case{"192.168.0.10", "192.168.0.10:161", false},
             Case{"fe80::1", "[fe80::1]:161", true},
             Case{"[fe80::1]", "[fe80::1]:161", true},  // never bracketed twice
             Case{"fe80::1%eth0", "[fe80::1%eth0]:161", true},
             Case{"printer.example", "printer.example:161", false},
             Case{"[not an address]", "[not an address]:161", false},
         }) {
        SnmpTarget const target{kDeviceSnmpV1, SnmpAddressText(c.host, 161)};
        EXPECT_EQ(target.address, c.address);
        EXPECT_EQ(SnmpTargetIsIpv6(target), c.ipv6) << c.host;
    }
    EXPECT_EQ(SnmpAddressText("::1", 16161), "[::1]:16161");
}

TEST(SnmpEndpoint, TimingFollowsTheBatchCount) {
    struct Case {
        std::size_t batches;
        int retries;
        long timeoutMs;
    };
    for (Case const c : {Case{1, 5, 1200}, Case{2, 5, 1200}, Case{3, 3, 4000}, Case{20, 3, 4000}}) {
        SnmpTiming const timing = SnmpTimingForBatches(c.batches);
        EXPECT_EQ(timing.retries, c.retries) << c.batches;
        EXPECT_EQ(timing.timeoutMs, c.timeoutMs) << c.batches;
    }
}

TEST(SnmpEndpoint, RefusesWhatCannotBeSent) {
    DeviceAccessSettings settings;
    EXPECT_EQ(SnmpOpenEndpoint(settings, 1), nullptr) << "no printer";
    settings.deviceAddress = "127.0.0.1";
    settings.snmpVersion = 2;
    EXPECT_EQ(SnmpOpenEndpoint(settings, 1), nullptr) << "unknown version";
    settings.snmpVersion = kDeviceSnmpV3;
    settings.SetSnmpV3ReadUserAuthPw("short");
    settings.SetSnmpV3ReadUserPrivPw("long enough");
    settings.snmpV3SecurityLevel = kDeviceSnmpAuth;
    EXPECT_EQ(SnmpOpenEndpoint(settings, 1), nullptr) << "password too short to derive a key";
    settings.snmpV3SecurityLevel = kDeviceSnmpNoAdmission;
    EXPECT_NE(SnmpOpenEndpoint(settings, 1), nullptr) << "no key needed";
    settings.SetSnmpV3ReadUserAuthPw("long enough");
    settings.SetSnmpV3ReadUserPrivPw("");
    settings.snmpV3SecurityLevel = kDeviceSnmpAuth;
    EXPECT_NE(SnmpOpenEndpoint(settings, 1), nullptr) << "no privacy key needed";
    settings.snmpV3SecurityLevel = kDeviceSnmpAuthPriv;
    EXPECT_EQ(SnmpOpenEndpoint(settings, 1), nullptr);
}

}  // namespace
