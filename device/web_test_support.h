#pragma once
// The printer of the web-service tests: a real snmpd for the reachability check and the
// loopback web server, both on one loopback address, started once per test suite.

#include "device/device_access_settings.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"
#include "device/testing/web_server_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace webtest {

struct Printer {
    std::unique_ptr<SnmpdFixture> snmpd;
    std::unique_ptr<WebServerFixture> web;
    std::string why;  // why it could not start

    // The host text as the settings give it ("[::1]" for IPv6).
    DeviceAccessSettings Access(std::string const& host = "127.0.0.1") const {
        DeviceAccessSettings access = snmptest::V1Settings(snmpd->Port(), host);
        access.webService = web->Settings();
        return access;
    }
};

// Without snmp, only the web server (for the requests that skip the reachability check).
inline std::unique_ptr<Printer> StartPrinter(char const* address, bool snmp) {
    auto printer = std::make_unique<Printer>();
    if (snmp) printer->snmpd = SnmpdFixture::Start(snmptest::BaseConfig(), &printer->why);
    if (snmp && printer->snmpd == nullptr) {
        printer->why = "needs a real snmpd: " + printer->why;
        return printer;
    }
    printer->web = WebServerFixture::Start(address, &printer->why);
    return printer;
}

// Each test starts with an empty host-failure cache and no recorded request or scripted reply.
class WebTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_printer = StartPrinter("127.0.0.1", true).release(); }
    static void TearDownTestSuite() {
        delete s_printer;
        s_printer = nullptr;
    }
    void SetUp() override {
        if (s_printer->web == nullptr) GTEST_SKIP() << s_printer->why;
        s_printer->web->Reset();
    }

    static WebServerFixture& Web() { return *s_printer->web; }
    static DeviceAccessSettings Access() { return s_printer->Access(); }

    static inline Printer* s_printer = nullptr;

private:
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

class WebOnlyTest : public WebTest {
protected:
    static void SetUpTestSuite() { s_printer = StartPrinter("127.0.0.1", false).release(); }
};

}  // namespace webtest
