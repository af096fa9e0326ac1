#include "device/snmp_access.h"

#include "core/model/child_process_test_util.h"
#include "device/host_manager.h"
#include "device/snmp_oid.h"
#include "device/snmp_test_support.h"
#include "device/testing/snmp_relay.h"
#include "util/testing/temp_dir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using namespace snmptest;

// Each test starts and ends with an empty host-failure cache.
class SnmpAccess : public ::testing::Test {
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};
using SnmpQuiet = SnmpAccess;

constexpr char const* kTablePrefix = "1.3.6.1.4.1.8817253.9.1.";
constexpr char const* kTextOid = "1.3.6.1.4.1.8817253.9.2.1";

SnmpdConfig TableConfig(unsigned rows) {
    SnmpdConfig config = BaseConfig();
    for (unsigned row = 1; row <= rows; ++row) {
        if (row % 10 == 0) continue;  // every tenth object is missing
        config.objects.push_back(SnmpdInteger(SnmpMakeOid(kTablePrefix, row), row * 3));
    }
    config.objects.push_back(SnmpdText(kTextOid, "not a number"));
    return config;
}

// The BER content bytes of an OID of sub-identifiers below 2^28, the first two joined.
std::vector<unsigned char> EncodedOid(std::string const& text) {
    std::vector<unsigned long> subIds;
    EXPECT_TRUE(SnmpParseOid(text, subIds));
    std::vector<unsigned char> bytes = {static_cast<unsigned char>(subIds[0] * 40 + subIds[1])};
    for (std::size_t i = 2; i < subIds.size(); ++i) {
        for (int shift = 21; shift > 0; shift -= 7)
            if (subIds[i] >> shift != 0)
                bytes.push_back(static_cast<unsigned char>(0x80 | ((subIds[i] >> shift) & 0x7F)));
        bytes.push_back(static_cast<unsigned char>(subIds[i] & 0x7F));
    }
    return bytes;
}

std::vector<SnmpRequestItem> TableItems(unsigned rows) {
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= rows; ++row)
        SnmpAddRequest(items, SnmpMakeOid(kTablePrefix, row), 4);
    return items;
}

// Every present row and no other object.
void ExpectTable(std::vector<SnmpVb> const& results, unsigned rows) {
    int found = 0;
    for (unsigned row = 1; row <= rows; ++row) {
        int value = 0;
        bool const present = SnmpFindInteger(SnmpMakeOid(kTablePrefix, row), results, value);
        EXPECT_EQ(present, row % 10 != 0) << row;
        if (present) {
            EXPECT_EQ(value, static_cast<int>(row * 3));
            ++found;
        }
    }
    EXPECT_EQ(results.size(), static_cast<std::size_t>(found));
}

TEST_F(SnmpAccess, CredentialsOfEachVersionAndSecurityLevel) {
    SNMPTEST_START(snmpd, BaseConfig());
    struct Case {
        char const* name;
        DeviceAccessSettings settings;
        bool answers;
        bool timesOut = false;  // the agent drops what it cannot decrypt
    };
    unsigned short const port = snmpd->Port();
    DeviceAccessSettings const v3 = V3Settings(port);
    std::vector<Case> cases = {{"v1 community", V1Settings(port), true},
                               {"v3 authentication and privacy", v3, true}};
    Case authOnly{"v3 authentication", v3, true};
    authOnly.settings.snmpV3SecurityLevel = kDeviceSnmpAuth;
    authOnly.settings.SetSnmpV3ReadUserName("authuser");
    authOnly.settings.SetSnmpV3ReadUserAuthPw("auth-secret-2");
    cases.push_back(authOnly);
    Case plain{"v3 without security", v3, true};
    plain.settings.snmpV3SecurityLevel = kDeviceSnmpNoAdmission;
    plain.settings.SetSnmpV3ReadUserName("plainuser");
    cases.push_back(plain);
    Case wrongAuth{"v3 wrong authentication password", v3, false};
    wrongAuth.settings.SetSnmpV3ReadUserAuthPw("auth-secret-X");
    cases.push_back(wrongAuth);
    Case wrongPriv{"v3 wrong privacy password", v3, false, true};
    wrongPriv.settings.SetSnmpV3ReadUserPrivPw("priv-secret-X");
    cases.push_back(wrongPriv);
    Case unknownUser{"v3 unknown user", v3, false};
    unknownUser.settings.SetSnmpV3ReadUserName("nobody-here");
    cases.push_back(unknownUser);
    Case tooWeak{"v3 privacy user asked without privacy", v3, false};
    tooWeak.settings.snmpV3SecurityLevel = kDeviceSnmpAuth;
    cases.push_back(tooWeak);

    for (Case const& c : cases) {
        int value = -1;
        EXPECT_EQ(SnmpGetInteger(c.settings, kStatusOid, value), c.answers) << c.name;
        EXPECT_EQ(value, c.answers ? 7 : -1) << c.name;
        // Only a time-out is a failure of the host; an error reply is an answer.
        EXPECT_EQ(HostManager::CanTryHost("127.0.0.1"), !c.timesOut) << c.name;
        HostManager::SetHostState("127.0.0.1", true);
    }
}

TEST_F(SnmpAccess, TheSameUserWithAChangedPasswordTakesEffectAtOnce) {
    SNMPTEST_START(snmpd, BaseConfig());
    DeviceAccessSettings settings = V3Settings(snmpd->Port());
    int value = 0;
    EXPECT_TRUE(SnmpGetInteger(settings, kStatusOid, value));
    settings.SetSnmpV3ReadUserAuthPw("auth-secret-X");
    EXPECT_FALSE(SnmpGetInteger(settings, kStatusOid, value));
    settings.SetSnmpV3ReadUserAuthPw("auth-secret-1");
    EXPECT_TRUE(SnmpGetInteger(settings, kStatusOid, value));
}

TEST_F(SnmpAccess, Ipv6Loopback) {
    SNMPTEST_START(snmpd, BaseConfig());
    if (!snmpd->HasIpv6()) GTEST_SKIP() << "needs an IPv6 loopback (::1) for snmpd";
    for (char const* host : {"::1", "[::1]"}) {
        int value = 0;
        EXPECT_TRUE(SnmpGetInteger(V3Settings(snmpd->Port(), host), kStatusOid, value)) << host;
        EXPECT_TRUE(SnmpGetInteger(V1Settings(snmpd->Port(), host), kStatusOid, value)) << host;
        EXPECT_EQ(value, 7);
    }
}

TEST_F(SnmpAccess, RefusedPasswordSendsNothing) {
    SNMPTEST_START(snmpd, BaseConfig());
    DeviceAccessSettings settings = V3Settings(snmpd->Port());
    settings.SetSnmpV3ReadUserPrivPw("short");
    std::size_t const before = snmpd->RequestCount();
    int value = -1;
    EXPECT_FALSE(SnmpGetInteger(settings, kStatusOid, value));
    std::vector<SnmpVb> results;
    EXPECT_FALSE(SnmpGetValues(settings, TableItems(3), results));
    EXPECT_EQ(snmpd->RequestCount(), before);
    EXPECT_TRUE(HostManager::CanTryHost("127.0.0.1"));
}

TEST_F(SnmpAccess, OneBatchGoesSynchronously) {
    SNMPTEST_START(snmpd, TableConfig(30));
    std::vector<SnmpVb> results;
    EXPECT_TRUE(SnmpGetValues(V1Settings(snmpd->Port()), TableItems(30), results));
    ExpectTable(results, 30);
}

// Twelve batches: more than go out at once, the rest as replies come in.
TEST_F(SnmpAccess, SeveralBatchesGoAsynchronously) {
    SNMPTEST_START(snmpd, TableConfig(600));
    for (DeviceAccessSettings const& settings :
         {V1Settings(snmpd->Port()), V3Settings(snmpd->Port())}) {
        std::vector<SnmpVb> results;
        EXPECT_TRUE(SnmpGetValues(settings, TableItems(600), results));
        ExpectTable(results, 600);
    }
}

TEST_F(SnmpAccess, ResultsAreAppendedAndWrongTypesCountAsMissing) {
    SNMPTEST_START(snmpd, TableConfig(3));
    std::vector<SnmpRequestItem> items = TableItems(3);
    SnmpAddRequest(items, kTextOid, 4);
    std::vector<SnmpVb> results(1);
    results[0].oid = "1.2.3";
    EXPECT_TRUE(SnmpGetValues(V1Settings(snmpd->Port()), items, results));
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].oid, "1.2.3");
    int value = 0;
    EXPECT_FALSE(SnmpFindInteger(kTextOid, results, value));
    std::string text;
    EXPECT_TRUE(SnmpFindText(kTextOid, results, 20, text));
    EXPECT_EQ(text, "not a number");
}

TEST_F(SnmpAccess, AWholeBatchBeyondTheAgentsObjectsGivesNothing) {
    SNMPTEST_START(snmpd, TableConfig(3));
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= 5; ++row) {
        SnmpAddRequest(items, SnmpMakeOid("1.3.6.1.4.1.8817253.99.", row), 4);
    }
    for (DeviceAccessSettings const& settings :
         {V1Settings(snmpd->Port()), V3Settings(snmpd->Port())}) {
        std::vector<SnmpVb> results;
        EXPECT_TRUE(SnmpGetValues(settings, items, results));  // v1: noSuchName, v3: end of view
        EXPECT_TRUE(results.empty());
    }
}

// An agent whose replies name OIDs before the ones asked for (a relay moves the table's OIDs in
// each reply from ...9.1.N to ...8.1.N) answers nothing: the read fails and keeps nothing.
TEST_F(SnmpAccess, AReplyNamingOtherOidsIsNoAnswer) {
    SNMPTEST_START(snmpd, TableConfig(120));  // every row asked for has one after it
    std::vector<unsigned char> const table = EncodedOid("1.3.6.1.4.1.8817253.9.1");
    struct Case {
        char const* name;
        unsigned rows;  // 50 items a batch
    } const kCases[] = {{"one batch, synchronous", 30}, {"two batches, asynchronous", 90}};
    for (Case const& c : kCases) {
        SnmpLossyRelay const relay(snmpd->Port(), SIZE_MAX, [&](std::vector<unsigned char>& reply) {
            for (auto at = reply.begin();
                 (at = std::search(at, reply.end(), table.begin(), table.end())) != reply.end();)
                *(at += static_cast<std::ptrdiff_t>(table.size()) - 2) = 8;
        });
        ASSERT_NE(relay.Port(), 0) << c.name;
        std::vector<SnmpVb> results;
        EXPECT_FALSE(SnmpGetValues(V1Settings(relay.Port()), TableItems(c.rows), results))
            << c.name;
        EXPECT_TRUE(results.empty()) << c.name;
        std::vector<SnmpVb> direct;
        EXPECT_TRUE(SnmpGetValues(V1Settings(snmpd->Port()), TableItems(c.rows), direct))
            << c.name << ": the agent itself answers";
    }
}

TEST_F(SnmpAccess, RefusedHostOrEmptyRequestSendsNothing) {
    SNMPTEST_START(snmpd, TableConfig(3));
    DeviceAccessSettings const settings = V1Settings(snmpd->Port());
    std::size_t const before = snmpd->RequestCount();
    std::vector<SnmpVb> results;
    EXPECT_TRUE(SnmpGetValues(settings, {}, results));
    HostManager::SetHostState("127.0.0.1", false);
    EXPECT_FALSE(SnmpGetValues(settings, TableItems(3), results));
    int value = 0;
    EXPECT_FALSE(SnmpGetInteger(settings, kStatusOid, value));
    EXPECT_FALSE(SnmpCheckDevice(settings));
    EXPECT_EQ(snmpd->RequestCount(), before);
    EXPECT_FALSE(HostManager::CanTryHost("127.0.0.1")) << "the check stamped a new failure";
    HostManager::SetHostState("127.0.0.1", true);
    EXPECT_TRUE(SnmpCheckDevice(settings));

    DeviceAccessSettings nowhere = settings;
    nowhere.deviceAddress.clear();
    EXPECT_FALSE(SnmpCheckDevice(nowhere));
    EXPECT_FALSE(SnmpGetValues(nowhere, TableItems(3), results));
    EXPECT_TRUE(results.empty());
}

// The kernel refuses to send to port 0: no request leaves, no reply comes, and the read fails
// at once without marking the host.
TEST_F(SnmpAccess, AGetThatCouldNotBeSentFails) {
    std::vector<SnmpVb> bindings;
    EXPECT_FALSE(SnmpGet(V1Settings(0), kStatusOid, bindings));
    EXPECT_TRUE(bindings.empty());
    EXPECT_TRUE(HostManager::CanTryHost("127.0.0.1"));
}

TEST_F(SnmpAccess, OnlyInvalidItemsFailAndRecordAFailure) {
    SNMPTEST_START(snmpd, TableConfig(3));
    std::vector<SnmpVb> results;
    EXPECT_FALSE(SnmpGetValues(V1Settings(snmpd->Port()), {SnmpRequestItem("1.3.6.1.2.1.1.3.0", 4)},
                               results));
    EXPECT_FALSE(HostManager::CanTryHost("127.0.0.1"));
}

// A wrong community gets no answer: the get times out after its retries, the host is then
// refused, and the check stamps it again.
TEST_F(SnmpAccess, WrongCommunityTimesOutAndTheHostWaits) {
    SNMPTEST_START(snmpd, TableConfig(3));
    DeviceAccessSettings settings = V1Settings(snmpd->Port(), "localhost");
    settings.SetSnmpV12ReadCommunityName("wrong");
    EXPECT_FALSE(SnmpCheckDevice(settings));
    EXPECT_FALSE(HostManager::CanTryHost("localhost"));
    EXPECT_TRUE(HostManager::CanTryHost("127.0.0.1")) << "keyed by the host text";
    std::size_t const before = snmpd->RequestCount();
    std::vector<SnmpVb> results;
    EXPECT_FALSE(SnmpGetValues(V1Settings(snmpd->Port(), "localhost"), TableItems(3), results));
    EXPECT_EQ(snmpd->RequestCount(), before);
}

// A loopback socket that receives and never answers.
class SilentPeer {
public:
    SilentPeer() {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentPeer() { close(m_fd); }
    unsigned short Port() const { return m_port; }

private:
    int m_fd = -1;
    unsigned short m_port = 0;
};

// Two batches, one of them empty: one request outstanding, so the wait ends after its 2 s
// budget, long before the request's own retries would. The missing reply is a failure of the
// read, not of the host.
TEST_F(SnmpAccess, AsynchronousWaitEndsWithItsBudget) {
    SilentPeer const peer;
    DeviceAccessSettings const settings = V1Settings(peer.Port());
    std::vector<SnmpRequestItem> const items = {SnmpRequestItem("1.3.6.1.4.1.8817253.5", 8000),
                                                SnmpRequestItem("1.3.6.1.2.1.1.3.0", 4)};
    ASSERT_EQ(SnmpCutBatches(items).size(), 2u);
    std::vector<SnmpVb> results;
    auto const start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SnmpGetValues(settings, items, results));
    auto const waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(results.empty());
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(7000)) << "the budget, not the retries, ended it";
    EXPECT_TRUE(HostManager::CanTryHost("127.0.0.1")) << "a request went out: success";
}

// The agent answers the first requests and then goes quiet: what came is kept, and the read
// says that it is not whole.
TEST_F(SnmpAccess, AReplyMissingAtTheEndFailsTheRead) {
    SNMPTEST_START(snmpd, TableConfig(90));
    struct Case {
        char const* name;
        unsigned rows;  // 50 items a batch
        std::size_t passed;
        unsigned answeredRows;
    };
    Case const cases[] = {
        {"one batch, synchronous, timed out", 30, 0, 0},
        {"two batches, the second still due when the budget ends", 90, 1, 50},
    };
    for (Case const& c : cases) {
        SnmpLossyRelay const relay(snmpd->Port(), c.passed);
        ASSERT_NE(relay.Port(), 0) << c.name;
        std::vector<SnmpVb> results;
        EXPECT_FALSE(SnmpGetValues(V1Settings(relay.Port()), TableItems(c.rows), results))
            << c.name;
        ExpectTable(results, c.answeredRows);
        EXPECT_GT(relay.Dropped(), 0u) << c.name;
        HostManager::SetHostState("127.0.0.1", true);
    }
}

TEST_F(SnmpAccess, InterfaceMacIsTheFirstEthernetRow) {
    SnmpdConfig config = BaseConfig();
    auto const row = [&](unsigned r, unsigned index, int type, std::vector<unsigned char> mac) {
        config.objects.push_back(SnmpdInteger(SnmpMakeOid("1.3.6.1.2.1.2.2.1.1.", r), index));
        config.objects.push_back(SnmpdInteger(SnmpMakeOid("1.3.6.1.2.1.2.2.1.3.", index), type));
        config.objects.push_back(SnmpdOctets(SnmpMakeOid("1.3.6.1.2.1.2.2.1.6.", index), mac));
    };
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.1.0", 4));
    row(1, 1, 24, {});  // loopback
    row(2, 5, 6, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
    row(3, 9, 6, {0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB});
    // Row 4 does not answer.
    SNMPTEST_START(snmpd, config);
    unsigned char mac[6] = {};
    ASSERT_TRUE(SnmpGetInterfaceMacAddress(V1Settings(snmpd->Port()), mac));
    EXPECT_EQ(std::vector<unsigned char>(mac, mac + 6),
              (std::vector<unsigned char>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
}

TEST_F(SnmpAccess, InterfaceMacFailsOnAnEightByteFirstEthernetRow) {
    SnmpdConfig config = BaseConfig();
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.1.0", 2));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.1.1", 1));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.1.2", 2));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.3.1", 6));
    config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.3.2", 6));
    config.objects.push_back(SnmpdOctets("1.3.6.1.2.1.2.2.1.6.1", {1, 2, 3, 4, 5, 6, 7, 8}));
    config.objects.push_back(SnmpdOctets("1.3.6.1.2.1.2.2.1.6.2", {1, 2, 3, 4, 5, 6}));
    SNMPTEST_START(snmpd, config);
    unsigned char mac[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(SnmpGetInterfaceMacAddress(V3Settings(snmpd->Port()), mac));
    EXPECT_EQ(mac[0], 9) << "output untouched";
}

TEST_F(SnmpAccess, InterfaceCountIsCapped) {
    struct Case {
        long long count;
        bool found;
    };
    for (Case const c : {Case{0, false}, Case{-3, false}, Case{2147483647, true}}) {
        SnmpdConfig config = BaseConfig();
        config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.1.0", c.count));
        config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.1.1", 1));
        config.objects.push_back(SnmpdInteger("1.3.6.1.2.1.2.2.1.3.1", 6));
        config.objects.push_back(SnmpdOctets("1.3.6.1.2.1.2.2.1.6.1", {1, 2, 3, 4, 5, 6}));
        SNMPTEST_START(snmpd, config);
        unsigned char mac[6] = {};
        std::size_t const before = snmpd->RequestCount();
        EXPECT_EQ(SnmpGetInterfaceMacAddress(V1Settings(snmpd->Port()), mac), c.found) << c.count;
        // ifNumber, then the capped rows in batches of 50, then the one row's two columns.
        if (c.found) {
            EXPECT_EQ(snmpd->RequestCount() - before, 1u + 11u + 1u);
        }
    }
}

// In a fresh process whose environment points the library at files it must neither read nor
// write.
void ExchangeWithThoseFilesAround() {
    SNMPTEST_START(snmpd, TableConfig(120));
    std::vector<SnmpVb> results;
    EXPECT_TRUE(SnmpGetValues(V3Settings(snmpd->Port()), TableItems(120), results));
    int value = 0;
    EXPECT_TRUE(SnmpGetInteger(V1Settings(snmpd->Port()), kStatusOid, value));
    DeviceAccessSettings wrong = V3Settings(snmpd->Port());
    wrong.SetSnmpV3ReadUserName("nobody-here");
    EXPECT_FALSE(SnmpGetInteger(wrong, kStatusOid, value));
}

TEST_F(SnmpQuiet, NoConfigurationStateMibsOrLog) {
    if (InTestChild()) return ExchangeWithThoseFilesAround();
    TvTestTempDir const folder("corvalith-snmp-home");
    ASSERT_FALSE(folder.Path().empty());
    std::filesystem::path const home = folder.Path();
    std::filesystem::create_directories(home / "conf");
    // Were this file read, the library would keep its state (certificate indexes) there.
    std::ofstream(home / "conf" / "snmp.conf")
        << "persistentDir " << (home / "read").string() << "\nmibs +ALL\nlogOption f"
        << (home / "log").string() << "\n";
    bool const systemIndexExisted = std::filesystem::exists("/var/lib/snmp/cert_indexes");

    std::string output;
    bool const passed = RunThisTestInChild({{"HOME", home.string()},
                                            {"SNMPCONFPATH", (home / "conf").string()},
                                            {"SNMP_PERSISTENT_DIR", (home / "state").string()},
                                            {"MIBS", "ALL"},
                                            {"MIBDIRS", (home / "conf").string()}},
                                           output);
    EXPECT_TRUE(passed) << output;
    std::vector<std::string> entries;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(home)) {
        entries.push_back(std::filesystem::relative(entry.path(), home).string());
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"conf", "conf/snmp.conf"}));
    if (!systemIndexExisted) {
        EXPECT_FALSE(std::filesystem::exists("/var/lib/snmp/cert_indexes"));
    }
}

}  // namespace
