#pragma once
// Helpers shared by the device tests that talk to a real snmpd.

#include "device/device_access_settings.h"
#include "device/testing/snmpd_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace snmptest {

inline constexpr char const* kCommunity = "corvalith-test";
inline constexpr char const* kStatusOid = "1.3.6.1.4.1.8817253.1.1.1.5.6.1.0";

// The agent's users: one per security level.
inline SnmpdConfig BaseConfig() {
    SnmpdConfig config;
    config.community = kCommunity;
    config.users = {{"privuser", "auth-secret-1", "priv-secret-1"},
                    {"authuser", "auth-secret-2", ""},
                    {"plainuser", "", ""}};
    config.objects = {SnmpdInteger(kStatusOid, 7)};
    return config;
}

inline DeviceAccessSettings Addressed(unsigned short port, std::string const& host) {
    DeviceAccessSettings settings;
    settings.deviceAddress = host;
    settings.snmpPort = port;
    return settings;
}

inline DeviceAccessSettings V1Settings(unsigned short port, std::string const& host = "127.0.0.1") {
    DeviceAccessSettings settings = Addressed(port, host);
    settings.snmpVersion = kDeviceSnmpV1;
    settings.SetSnmpV12ReadCommunityName(kCommunity);
    return settings;
}

// The user with authentication and privacy.
inline DeviceAccessSettings V3Settings(unsigned short port, std::string const& host = "127.0.0.1") {
    DeviceAccessSettings settings = Addressed(port, host);
    settings.snmpVersion = kDeviceSnmpV3;
    settings.snmpV3SecurityLevel = kDeviceSnmpAuthPriv;
    settings.SetSnmpV3ReadUserName("privuser");
    settings.SetSnmpV3ReadUserAuthPw("auth-secret-1");
    settings.SetSnmpV3ReadUserPrivPw("priv-secret-1");
    return settings;
}

}  // namespace snmptest

// Starts snmpd for the test, or skips the test naming what is missing.
#define SNMPTEST_START(fixture, config)                                                 \
    std::string fixture##Why;                                                           \
    std::unique_ptr<SnmpdFixture> fixture = SnmpdFixture::Start(config, &fixture##Why); \
    if (fixture == nullptr) GTEST_SKIP() << "needs a real snmpd: " << fixture##Why
