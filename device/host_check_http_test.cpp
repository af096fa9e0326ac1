#include "device/host_check_http.h"

#include "device/device_forms.h"
#include "device/response_text.h"
#include "device/web_test_support.h"
#include "util/http_stream.h"
#include "util/socket_test_support.h"

#include <string>

namespace {

using Http = webtest::WebOnlyTest;

constexpr char kAgent[] = "User-Agent: Corvalith_4080_Printer_Driver/1.0.96\r\n";

TEST(HostCheckHttpNormalize, HostPathAndTimeOuts) {
    DeviceWebServiceSettings web(nullptr);
    web.ioTimeoutMs = 2000;
    web.connectTimeoutMs = 3000;
    unsigned long const unset = HostManager::kUnsetTimeout;
    struct Case {
        char const* host;
        char const* path;
        unsigned long io;
        unsigned long connect;
        char const* wantHost;
        char const* wantPath;
        unsigned long wantIo;
        unsigned long wantConnect;
    };
    Case const kCases[] = {
        {"[fe80::1]", "wcd/cgi-bin/x.cgi", unset, unset, "fe80::1", "/wcd/cgi-bin/x.cgi", 2000,
         3000},
        {"[]", "", 20000, 5, "[]", "/", 20000, 5},
        {"[::1", "/a", unset, 7, "[::1", "/a", 2000, 7},
        {"printer.local", "//x", 1, unset, "printer.local", "//x", 1, 3000},
    };
    for (Case const& c : kCases) {
        auto const n = HostManager::HostCheckHttp::Normalize(c.host, c.path, c.io, c.connect, web);
        EXPECT_EQ(n.host, c.wantHost) << c.host;
        EXPECT_EQ(n.path, c.wantPath) << c.host;
        EXPECT_EQ(n.ioTimeoutMs, c.wantIo) << c.host;
        EXPECT_EQ(n.connectTimeoutMs, c.wantConnect) << c.host;
    }
    EXPECT_EQ(DriverUserAgent(), "Corvalith_4080_Printer_Driver/1.0.96");
}

TEST_F(Http, RequestsOnTheWire) {
    DeviceWebServiceSettings const web = Web().Settings();
    std::string const port = std::to_string(Web().HttpPort());
    std::string const securePort = std::to_string(Web().HttpsPort());
    {
        HostManager::HostCheckHttp soap("127.0.0.1", "Vorapi", Web().HttpPort(), false,
                                        "AppReqLogin", "<x>\xC3\xA9</x>", web);
        EXPECT_TRUE(soap.IsConnected());
        EXPECT_FALSE(soap.IsTls());
    }
    {
        HostManager::HostCheckHttp get("127.0.0.1", "Vorapi/DeviceDescription/", Web().HttpPort(),
                                       false, web);
    }
    { HostManager::HostCheckHttp secure("127.0.0.1", "wcd/cgi-bin/get_archive_jobs.cgi", web); }
    std::vector<WebRequest> const requests = Web().Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].bytes,
              "POST /Vorapi HTTP/1.0\r\nHost: 127.0.0.1:" + port + "\r\n" + kAgent +
                  "Content-Length: 9\r\nContent-Type: text/xml; charset=\"utf-8\"\r\n"
                  "SOAPAction: \"http://ns.test.invalid/service/Vorapi-5-2#AppReqLogin\"\r\n\r\n"
                  "<x>\xC3\xA9</x>");
    EXPECT_EQ(requests[1].bytes, "GET /Vorapi/DeviceDescription/ HTTP/1.0\r\nHost: 127.0.0.1:" +
                                     port + "\r\n" + kAgent + "Content-Length: 0\r\n\r\n");
    EXPECT_TRUE(requests[2].tls);
    EXPECT_EQ(requests[2].bytes,
              "GET /wcd/cgi-bin/get_archive_jobs.cgi HTTP/1.0\r\nHost: 127.0.0.1:" + securePort +
                  "\r\n" + kAgent + "Content-Length: 0\r\n\r\n");
}

TEST_F(Http, SecureFirstAndNeverUnverified) {
    struct Case {
        char const* name;
        bool httpsListening;
        std::string trusted;
        bool credentials;
        bool connected;
        int plainRequests;
        int secureRequests;
    };
    std::string const ca = Web().CaFile();
    Case const kCases[] = {
        {"HTTPS with the printer's certificate", true, ca, false, true, 0, 1},
        {"certificate not trusted: no fallback", true, "", false, false, 0, 0},
        {"no HTTPS listener: plain", false, ca, false, true, 1, 0},
        {"credentials over HTTPS", true, ca, true, true, 0, 1},
        {"credentials, certificate not trusted: nothing", true, "", true, false, 0, 0},
        {"credentials, no HTTPS listener: nothing", false, ca, true, false, 0, 0},
    };
    unsigned short const closed = WebClosedPort("127.0.0.1");
    for (Case const& c : kCases) {
        Web().ClearRequests();
        DeviceWebServiceSettings web = Web().Settings();
        web.trustedCertificateFile = c.trusted;
        if (!c.httpsListening) web.httpsPort = closed;
        bool connected;
        {
            HostManager::HostCheckHttp request("127.0.0.1", "/x", web, c.credentials);
            connected = request.IsConnected();
        }
        EXPECT_EQ(connected, c.connected) << c.name;
        int plain = 0;
        int secure = 0;
        for (WebRequest const& r : Web().Requests()) ++(r.tls ? secure : plain);
        EXPECT_EQ(plain, c.plainRequests) << c.name;
        EXPECT_EQ(secure, c.secureRequests) << c.name;
    }
}

TEST_F(Http, AHostThatFailedIsLeftAloneForAWhile) {
    DeviceWebServiceSettings web = Web().Settings();
    web.httpPort = WebClosedPort("127.0.0.1");
    web.httpsPort = web.httpPort;
    std::string text;
    EXPECT_FALSE(HttpGetText(text, "127.0.0.1", "/list", web));
    EXPECT_FALSE(HostManager::CanTryHost("127.0.0.1"));
    EXPECT_FALSE(HttpGetText(text, "127.0.0.1", "/list", Web().Settings()));
    EXPECT_TRUE(Web().Requests().empty());
    EXPECT_FALSE(HttpGetText(text, "", "/list", Web().Settings()));
}

TEST_F(Http, ReplyTextKeepsWhatFollowsAZeroByteAndIsCapped) {
    std::string body = std::string(5000, 'a') + '\0' + "after the zero" + std::string(5000, 'b');
    Web().Script("/text", WebOk(body, "text/plain; charset=utf-8"));
    std::string text;
    ASSERT_TRUE(HttpGetText(text, "127.0.0.1", "/text", Web().Settings()));
    body.erase(5000, 1);
    EXPECT_EQ(text, body);

    Web().Script("/huge", WebOk(std::string(kMaxResponseTextBytes + 1, 'x'), "text/plain"));
    EXPECT_FALSE(HttpGetText(text, "127.0.0.1", "/huge", Web().Settings(3000)));
    EXPECT_TRUE(text.empty());
    Web().Script("/latin", WebOk("caf\xE9", "text/plain"));
    ASSERT_TRUE(HttpGetText(text, "127.0.0.1", "/latin", Web().Settings()));
    EXPECT_EQ(text, "caf\xC3\xA9");
}

TEST_F(Http, HostileRepliesFailWithinTheTimeOuts) {
    struct Case {
        char const* name;
        WebReply reply;
    };
    Case const kCases[] = {
        {"endless headers", {WebBehaviour::kEndlessHeaders, ""}},
        {"silence", {WebBehaviour::kSilent, ""}},
        {"slow drip", {WebBehaviour::kSlowDrip, "HTTP/1.0 200 OK\r\n\r\n" + std::string(500, 'x')}},
        {"Content-Length longer than the body",
         WebRaw("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort")},
        {"huge Content-Length",
         WebRaw("HTTP/1.0 200 OK\r\nContent-Length: 9000000000000\r\n\r\nshort")},
        {"no status line", WebRaw("garbage\r\n\r\n")},
    };
    for (Case const& c : kCases) {
        Web().Script("/hostile", c.reply);
        std::string text = "before";
        EXPECT_FALSE(HttpGetText(text, "127.0.0.1", "/hostile", Web().Settings(300))) << c.name;
        HostManager::SetHostState("127.0.0.1", true);
    }
}

TEST(HttpIpv6, BracketedHostKeysTheCacheAndConnectsToTheAddress) {
    if (!nettest::HasIpv6Loopback()) GTEST_SKIP() << "IPv6 is off on this machine (no ::1)";
    HostManager::ScopedClockForTesting clock{[] { return HostManager::Clock::now(); }};
    std::string why;
    std::unique_ptr<WebServerFixture> web = WebServerFixture::Start("::1", &why);
    ASSERT_NE(web, nullptr) << why;
    web->Script("/list", WebOk("1\tA\t2\n", "text/plain"));
    std::string text;
    ASSERT_TRUE(HttpGetText(text, "[::1]", "list", web->Settings()));
    EXPECT_EQ(text, "1\tA\t2\n");
    std::vector<WebRequest> const requests = web->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(
        requests[0].bytes.find("\r\nHost: [::1]:" + std::to_string(web->HttpsPort()) + "\r\n"),
        std::string::npos);

    DeviceWebServiceSettings closed = web->Settings();
    closed.httpPort = closed.httpsPort = WebClosedPort("::1");
    EXPECT_FALSE(HttpGetText(text, "[::1]", "list", closed));
    EXPECT_FALSE(HostManager::CanTryHost("[::1]"));
    EXPECT_TRUE(HostManager::CanTryHost("::1"));
}

}  // namespace
