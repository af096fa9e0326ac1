// The printer's address from its queue: the DNS-SD name match, the URI rules through the lookup
// seams, and the real lookups: IPP against a second cupsd on loopback, reverse lookups of
// loopback addresses, DNS-SD where a resolver daemon runs.

#include "app/printer_address.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "device/testing/web_server_fixture.h"
#include "platform/cups_test_server.h"
#include "util/printer.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

TEST(DnsSdName, SplitsNameTypeAndDomain) {
    struct Case {
        char const* host;
        bool matches;
        char const* name;
        char const* type;
        char const* domain;
    };
    Case const cases[] = {
        {"Office._pdl-datastream._tcp.local.", true, "Office", "_pdl-datastream._tcp", "local."},
        {"Floor 3 @ host._ipp._tcp.local.", true, "Floor 3 @ host", "_ipp._tcp", "local."},
        {"a.b._ipp._tcp.example.org", true, "a.b", "_ipp._tcp", "example.org"},
        {"Office._ipp._tcp.Local.", false, "", "", ""},
        {"Office._ipp._TCP.local.", false, "", "", ""},
        {"printer.example.org", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (Case const& c : cases) {
        std::optional<PdDnsSdName> const service = PdMatchDnsSdName(c.host);
        ASSERT_EQ(service.has_value(), c.matches) << c.host;
        if (!service) continue;
        EXPECT_EQ(service->name, c.name);
        EXPECT_EQ(service->type, c.type);
        EXPECT_EQ(service->domain, c.domain);
    }
}

sockaddr_storage Ipv4(char const* address, std::uint16_t port) {
    sockaddr_storage storage{};
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    inet_pton(AF_INET, address, &in->sin_addr);
    return storage;
}

// Lookups that answer from tables and note what they were asked.
struct SeamLookup {
    std::optional<TvNetServiceResolution> resolution;
    std::optional<std::string> deviceUri;
    std::vector<std::string> resolved;
    std::vector<std::string> queried;

    PdAddressLookup Get() {
        return {[this](PdDnsSdName const& service) {
                    resolved.push_back(service.name + "|" + service.type + "|" + service.domain);
                    return resolution;
                },
                [this](std::string const& uri) {
                    queried.push_back(uri);
                    return deviceUri;
                },
                [](std::string const& host) { return "name-of-" + host; }};
    }
};

TEST(PrinterAddressForUri, FollowsTheSchemeRules) {
    TvNetServiceResolution service;
    service.addresses.push_back(Ipv4("192.0.2.10", 631));
    TvNetServiceResolution shared = service;
    shared.txt["rp"] = "printers/Floor3";
    TvNetServiceResolution notShared = service;
    notShared.txt["rp"] = "ipp/print";
    struct Case {
        char const* what;
        char const* uri;
        std::optional<TvNetServiceResolution> resolution;
        std::optional<std::string> deviceUri;
        char const* address;
        char const* query;
    };
    Case const cases[] = {
        {"socket", "socket://192.0.2.5:9100", {}, {}, "name-of-192.0.2.5", ""},
        {"lpd", "lpd://printer.example/queue", {}, {}, "name-of-printer.example", ""},
        {"usb", "usb://Maker/Model?serial=1", {}, {}, "", ""},
        {"no host", "file:///dev/null", {}, {}, "", ""},
        {"not a URI", "::::", {}, {}, "", ""},
        {"ipp queue of another server",
         "ipp://server.example:631/printers/q",
         {},
         "socket://192.0.2.6:9100",
         "name-of-192.0.2.6",
         "ipp://server.example:631/printers/q"},
        {"that server unreachable",
         "ipp://server.example:631/printers/q",
         {},
         {},
         "name-of-server.example",
         "ipp://server.example:631/printers/q"},
        {"ipp not below /printers/",
         "ipp://192.0.2.7/ipp/print",
         {},
         "socket://192.0.2.6",
         "name-of-192.0.2.7",
         ""},
        {"dnssd of a plain service",
         "dnssd://Office._pdl-datastream._tcp.local./",
         service,
         {},
         "192.0.2.10",
         ""},
        {"dnssd that does not resolve",
         "dnssd://Office._pdl-datastream._tcp.local./",
         {},
         {},
         "",
         ""},
        {"mdns with an upper-case domain", "mdns://Office._ipp._tcp.LOCAL./", service, {}, "", ""},
        {"a shared CUPS queue", "dnssd://Floor3._ipp._tcp.local./?uuid=1", shared,
         "socket://192.0.2.8:9100", "name-of-192.0.2.8", "ipp://192.0.2.10:631/printers/Floor3"},
        {"a shared queue whose server says nothing",
         "dnssd://Floor3._ipp._tcp.local./",
         shared,
         {},
         "192.0.2.10",
         "ipp://192.0.2.10:631/printers/Floor3"},
        {"rp not below printers/", "dnssd://Floor3._ipp._tcp.local./", notShared,
         "socket://192.0.2.8", "192.0.2.10", ""},
        {"rp of another service type", "dnssd://Floor3._pdl-datastream._tcp.local./", shared,
         "socket://192.0.2.8", "192.0.2.10", ""},
        {"a shared queue behind a usb printer", "dnssd://Floor3._ipp._tcp.local./", shared,
         "usb://Maker/Model", "", "ipp://192.0.2.10:631/printers/Floor3"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        SeamLookup seam{c.resolution, c.deviceUri, {}, {}};
        EXPECT_EQ(PdGetPrinterAddressForUri(c.uri, seam.Get()), c.address);
        std::string const query = seam.queried.empty() ? "" : seam.queried.front();
        EXPECT_EQ(query, c.query);
    }
}

TEST(PrinterAddressForUri, TheDnsSdServiceIsResolvedByItsThreeParts) {
    SeamLookup seam{{}, {}, {}, {}};
    PdGetPrinterAddressForUri("dnssd://Floor%203._ipp._tcp.local./", seam.Get());
    ASSERT_EQ(seam.resolved.size(), 1u);
    EXPECT_EQ(seam.resolved[0], "Floor 3|_ipp._tcp|local.");
}

TEST(HostName, ReverseLookupOfTheLoopbackAddress) {
    // What the system's resolver says of 127.0.0.1 is the expected name. No other address is
    // looked up: its lookup might leave the machine.
    in_addr v4{};
    inet_pton(AF_INET, "127.0.0.1", &v4);
    hostent const* entry = gethostbyaddr(&v4, sizeof v4, AF_INET);
    EXPECT_EQ(PdGetHostName("127.0.0.1"), entry != nullptr ? entry->h_name : "127.0.0.1");
}

// Two CUPS servers: the local one, whose queue prints to a queue of the other, and the other one
// on a loopback port, whose queue prints to a socket printer.
class QueueOfAnotherServer : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_remote = std::make_unique<CupsTestServer>(
            CupsTestServer::Options{.loopbackPort = true, .becomeDefault = false});
        if (!s_remote->Error().empty()) return;
        bool const remote =
            s_remote->AddQueue("Remote", "Remote", CupsTestServer::kPpd, "socket://127.0.0.1:9100");
        s_local = std::make_unique<CupsTestServer>();
        if (!s_local->Error().empty()) return;
        s_queuesAdded =
            remote &&
            s_local->AddQueue("Forward", "Forward", CupsTestServer::kPpd, RemoteUri("Remote")) &&
            s_local->AddQueue(
                "Gone", "Gone", CupsTestServer::kPpd,
                "ipp://127.0.0.1:" + std::to_string(ClosedPort()) + "/printers/Remote") &&
            s_local->AddQueue("Usb", "Usb", CupsTestServer::kPpd, "usb://Maker/Model");
    }
    static void TearDownTestSuite() {
        s_local.reset();
        s_remote.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(s_remote->Error().empty()) << s_remote->Error();
        ASSERT_TRUE(s_local->Error().empty()) << s_local->Error();
        ASSERT_TRUE(s_queuesAdded) << "lpadmin could not add the test queues";
    }

    static std::string RemoteUri(std::string const& queue) {
        return "ipp://127.0.0.1:" + std::to_string(s_remote->Port()) + "/printers/" + queue;
    }
    // A loopback port nothing listens on.
    static int ClosedPort() {
        int const fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_storage address = Ipv4("127.0.0.1", 0);
        socklen_t size = sizeof(sockaddr_in);
        bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        close(fd);
        return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }

    static inline std::unique_ptr<CupsTestServer> s_remote;
    static inline std::unique_ptr<CupsTestServer> s_local;
    static inline bool s_queuesAdded = false;
};

TEST_F(QueueOfAnotherServer, TheServerAnswersItsQueuesDeviceUri) {
    EXPECT_EQ(PdQueryDeviceUri(RemoteUri("Remote")), "socket://127.0.0.1:9100");
    EXPECT_EQ(PdQueryDeviceUri(RemoteUri("NoSuchQueue")), std::nullopt);
    EXPECT_EQ(PdQueryDeviceUri("ipp://127.0.0.1:" + std::to_string(ClosedPort()) + "/printers/q"),
              std::nullopt);
    EXPECT_EQ(PdQueryDeviceUri("not a uri"), std::nullopt);
}

TEST_F(QueueOfAnotherServer, TheAddressIsThatOfThePrinterBehindTheOtherQueue) {
    std::string const loopbackName = PdGetHostName("127.0.0.1");
    struct Case {
        char const* queue;
        std::string address;
    };
    Case const cases[] = {
        {"Forward", loopbackName},
        // The other server cannot be reached: the name of the server itself.
        {"Gone", loopbackName},
        {"Usb", ""},
        {"NoSuchQueue", ""},
    };
    for (Case const& c : cases) {
        TvPrinter const printer(c.queue);
        EXPECT_EQ(PdGetPrinterAddress(printer), c.address) << c.queue;
    }
}

// A server that wants a login learns nothing: the lookup never sends a password, even where
// another part of the program has one to give.
TEST(PrinterAddressQuery, AServerAskingForALoginGetsNoCredentials) {
    static int asked = 0;
    cupsSetPasswordCB2([](char const*, http_t*, char const*, char const*,
                          void*) -> char const* { return asked++ == 0 ? "secret" : nullptr; },
                       nullptr);
    std::string why;
    std::unique_ptr<WebServerFixture> server = WebServerFixture::Start("127.0.0.1", &why);
    ASSERT_TRUE(server) << why;
    server->Script("/", WebRaw("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                               "realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_EQ(
        PdQueryDeviceUri("ipp://127.0.0.1:" + std::to_string(server->HttpPort()) + "/printers/q"),
        std::nullopt);
    std::vector<WebRequest> const requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    for (WebRequest const& request : requests) {
        EXPECT_EQ(request.bytes.find("Authorization:"), std::string::npos) << request.bytes;
    }
}

TEST(DnsSdResolution, WithoutADaemonNothingIsResolved) {
    TvTestTempDir const folder;
    TvTestScopedEnv const bus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + folder.Path() + "/none");
    EXPECT_FALSE(TvResolveNetService("Office", "_pdl-datastream._tcp", "local.",
                                     std::chrono::milliseconds(2000)));
}

}  // namespace
