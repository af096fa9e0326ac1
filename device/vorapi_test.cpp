/*
 * Exercises the service's client side: reading the device description, logging in and out, and
 * fetching the capability and the custom screen. Some tests hand reply text directly to the
 * readers; the others run against a local web server that is scripted per path and records the
 * requests it gets. A typical test scripts the description and the service path, makes the call,
 * then checks the result together with the recorded requests. Scripts and records live in the
 * shared server, so loops script anew and clear the record wherever they count requests.
 */
#include "device/vorapi.h"

#include "device/vorapi_custom_screen.h"
#include "device/vorapi_reply.h"
#include "device/web_test_support.h"
#include "util/socket_test_support.h"

#include <string>

namespace {

using webtest::WebTest;

// The description and the service have paths of their own, so a test can script one and leave the
// other as it was.
constexpr char kDescriptionPath[] = "/Vorapi/DeviceDescription/";

// The configuration element is there even when inner is empty, which sets "nothing said" apart
// from "no configuration".
std::string Description(std::string const& inner) {
    return "<?xml version=\"1.0\"?><DeviceDescription><Services><VorApiConfiguration>" + inner +
           "</VorApiConfiguration></Services></DeviceDescription>";
}

// The description sends the service to the server's TLS port unless a test says otherwise.
class VorApi : public WebTest {
protected:
    // The base class goes first, since the server is needed for the script below.
    void SetUp() override {
        WebTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before the server is used.
        if (IsSkipped()) return;
        Web().Script(kDescriptionPath, WebOk(Description(Secure())));
    }
    // The port is read from the running server, so this can be called only once the server is up.
    static std::string Secure() {
        return "<Ssl>true</Ssl><PortNo>" + std::to_string(Web().HttpsPort()) + "</PortNo>";
    }
};

constexpr char kServicePath[] = "/Vorapi";

// The namespace addresses are made up, and replies built here are still accepted: the tests do not
// depend on the real ones. The content goes in as markup, so the caller escapes where needed.
std::string Reply(std::string const& element, std::string const& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body><m:" +
           element + " xmlns:m=\"urn:m\">" + content + "</m:" + element + "></e:Body></e:Envelope>";
}

// With empty details the ErrorDetails element remains, 29 characters long. The cases "fault
// without details" cut exactly these out to get a fault that lacks the element.
std::string Fault(std::string const& details) {
    return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body><e:Fault><faultcode>"
           "e:Client</faultcode><detail><ErrorInfo><ErrorDetails>" +
           details + "</ErrorDetails></ErrorInfo></detail></e:Fault></e:Body></e:Envelope>";
}

constexpr char kAck[] = "<Result><ResultInfo>Ack</ResultInfo></Result>";

// Opens the elements and closes none: a depth of 3 gives "<a><a><a>".
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    return text;
}

// The angle brackets in the password make the escaping visible in the bytes sent.
VorApiArguments DeviceUser() {
    VorApiArguments a;
    a.mode = VorApiMode_Device;
    a.userName = "ann";
    a.password = "p<w>";
    return a;
}

// Reads the description over the wire. Success needs a well-formed document with the configuration
// element; the values inside it are optional.
TEST_F(VorApi, DescriptionChoosesPortAndTls) {
    std::string const securePort = std::to_string(Web().HttpsPort());
    struct Case {
        char const* name;
        WebReply description;
        bool ok;
        unsigned short port;
        bool tls;
    };
    // A port of 70000 is cut to 65535, "x" leaves the 80 set beforehand, and "TRUE" counts like
    // "true". The failing cases expect port and TLS as they were before the call.
    Case const kCases[] = {
        {"port and TLS", WebOk(Description("<Ssl>TRUE</Ssl><PortNo>8443</PortNo>")), true, 8443,
         true},
        {"nested deeper, TLS off",
         WebOk(Description("<a><Ssl>false</Ssl></a><PortNo>70000</PortNo>")), true, 65535, false},
        {"port not a number", WebOk(Description("<PortNo>x</PortNo>")), true, 80, false},
        {"empty configuration", WebOk(Description("")), true, 80, false},
        {"no configuration element", WebOk("<DeviceDescription/>"), false, 80, false},
        {"not XML", WebOk("<DeviceDescription>"), false, 80, false},
        {"not found", WebRaw("HTTP/1.0 404 Not Found\r\n\r\n"), false, 80, false},
    };
    for (Case const& c : kCases) {
        // Replaces the description that SetUp scripted, and the one of the case before.
        Web().Script(kDescriptionPath, c.description);
        // Set anew for each case, so an expected 80 means that the call left the port alone.
        unsigned short port = 80;
        bool tls = false;
        EXPECT_EQ(VorApiGetConfiguration(Access(), port, tls), c.ok) << c.name;
        EXPECT_EQ(port, c.port) << c.name;
        EXPECT_EQ(tls, c.tls) << c.name;
    }
}

// The same reading without a server. It has a suite name of its own because GoogleTest does not
// allow TEST and TEST_F in one suite.
TEST(VorApiDescription, ReadsPortAndTlsFromTheText) {
    struct Case {
        char const* name;
        std::string text;
        bool ok;
        unsigned short port;
        bool tls;
    };
    // An empty Ssl or PortNo changes nothing, "no" switches TLS off, and an Ssl element beside the
    // configuration is not looked at.
    Case const kCases[] = {
        {"port and TLS", Description("<Ssl>TRUE</Ssl><PortNo>8443</PortNo>"), true, 8443, true},
        {"TLS off, port clamped", Description("<a><Ssl>no</Ssl></a><PortNo>70000</PortNo>"), true,
         65535, false},
        {"empty elements leave both", Description("<Ssl></Ssl><PortNo/>"), true, 80, true},
        {"port not a number", Description("<PortNo>x</PortNo>"), true, 80, true},
        {"beside the configuration", "<D><VorApiConfiguration/><Ssl>false</Ssl></D>", true, 80,
         true},
        {"no configuration element", "<DeviceDescription/>", false, 80, true},
        {"not XML", "<DeviceDescription>", false, 80, true},
        {"nested too deep", Nested(100), false, 80, true},
        {"empty", "", false, 80, true},
    };
    for (Case const& c : kCases) {
        unsigned short port = 80;
        // Starts as true, unlike in the test over the wire, so a value left alone can be told from
        // one read as false.
        bool tls = true;
        EXPECT_EQ(VorApiReadConfiguration(c.text, port, tls), c.ok) << c.name;
        EXPECT_EQ(port, c.port) << c.name;
        EXPECT_EQ(tls, c.tls) << c.name;
    }
}

TEST(VorApiLoginReply, KeyOrMessageFromTheReply) {
    // Differs from the message numbers expected below, so finding it again proves that textId was
    // not written.
    constexpr unsigned long kUntouched = 7;
    struct Case {
        char const* name;
        std::string reply;
        bool ok;
        char const* key;
        unsigned long textId;
    };
    // A key counts only together with a positive result: "Nack" refuses the login although a key
    // follows. Of several keys the last one is taken, with its entities decoded. A fault sets a
    // message number when it has details, 1480 if the text is unknown; without details textId
    // stays as it was.
    Case const kCases[] = {
        {"acknowledged", Reply("AppResLogin", std::string(kAck) + "<AuthKey>k&amp;1</AuthKey>"),
         true, "k&1", kUntouched},
        {"last key counts",
         Reply("AppResLogin", std::string(kAck) + "<AuthKey>a</AuthKey><AuthKey>b</AuthKey>"), true,
         "b", kUntouched},
        {"no key", Reply("AppResLogin", kAck), false, "", kUntouched},
        {"negative result",
         Reply("AppResLogin", "<Result><I>Nack</I></Result><AuthKey>k</AuthKey>"), false, "",
         kUntouched},
        {"fault", Fault("AuthServerBusy"), false, "", 1489},
        {"fault of an unknown text", Fault("Whatever"), false, "", 1480},
        {"fault without details", Fault("").replace(Fault("").find("<ErrorDetails>"), 29, ""),
         false, "", kUntouched},
        {"wrong reply element", Reply("AppResLogout", std::string(kAck) + "<AuthKey>k</AuthKey>"),
         false, "", kUntouched},
        {"deeply nested", Reply("AppResLogin", Nested(100)), false, "", kUntouched},
        {"not XML", "<e:Envelope", false, "", kUntouched},
    };
    for (Case const& c : kCases) {
        // Starts empty, so the empty key expected of the failing cases means that none was handed
        // out.
        std::string key;
        unsigned long textId = kUntouched;
        EXPECT_EQ(VorApiReadLoginReply(c.reply, key, textId), c.ok) << c.name;
        EXPECT_EQ(key, c.key) << c.name;
        EXPECT_EQ(textId, c.textId) << c.name;
    }
}

// Follows one successful login down to the bytes. VorApiLogin also logs out again, and the
// description is fetched before each of the two posts, which makes four requests: description,
// login, description, logout.
TEST_F(VorApi, LoginThenLogoutOnTheWire) {
    // The script stays in place for the logout too, which therefore gets a login reply;
    // VorApiLogin is still expected to succeed.
    Web().Script(kServicePath,
                 WebOk(Reply("AppResLogin", std::string(kAck) + "<AuthKey>k&amp;1</AuthKey>")));
    DeviceAccessSettings const access = Access();
    unsigned long textId = 0;
    ASSERT_TRUE(VorApiLogin(access, DeviceUser(), textId));
    EXPECT_EQ(textId, kVorApiTextSuccess);

    std::vector<WebRequest> const requests = Web().Requests();
    // Has to stop the test on a wrong count, since the lines below index up to 3.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, kDescriptionPath);
    EXPECT_EQ(requests[2].target, kDescriptionPath);
    EXPECT_TRUE(requests[1].tls);
    EXPECT_TRUE(requests[3].tls);
    // Common to both posts. The Host line names the TLS port that the description announced.
    std::string const head =
        "POST /Vorapi HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(Web().HttpsPort()) +
        "\r\nUser-Agent: Corvalith_4080_Printer_Driver/1.0.96\r\n";
    // The expected text comes from the same builder, so the comparison below proves that it is
    // sent unchanged, not that it is right. The check of the escaped password covers that point
    // separately.
    std::string const login =
        VorApiBuildRequest(VorApiOperation_Login, DeviceUser(), access.webService.namespaceBase);
    EXPECT_NE(login.find("<Password>p&lt;w&gt;</Password>"), std::string::npos);
    // Compares the whole request, including the order of the headers. Content-Length counts the
    // bytes of the envelope, and SOAPAction is the service namespace, "#" and the operation name
    // inside one pair of quotes.
    EXPECT_EQ(requests[1].bytes,
              head + "Content-Length: " + std::to_string(login.size()) +
                  "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: "
                  "\"http://ns.test.invalid/service/Vorapi-5-2#AppReqLogin\"\r\n\r\n" +
                  login);
    VorApiArguments logout = DeviceUser();
    // The reply carried "k&amp;1". The key is held decoded and is escaped again when the logout is
    // built.
    logout.authKey = "k&1";
    std::string const logoutEnvelope =
        VorApiBuildRequest(VorApiOperation_Logout, logout, access.webService.namespaceBase);
    EXPECT_EQ(requests[3].bytes,
              head + "Content-Length: " + std::to_string(logoutEnvelope.size()) +
                  "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: "
                  "\"http://ns.test.invalid/service/Vorapi-5-2#AppReqLogout\"\r\n\r\n" +
                  logoutEnvelope);
}

// Failures as the caller of VorApiLogin sees them. Where the reader leaves textId alone, for
// example on a missing key or broken XML, the login as a whole reports 1480.
TEST_F(VorApi, LoginOutcomes) {
    struct Case {
        char const* name;
        std::string reply;
        bool ok;
        unsigned long textId;
        std::size_t requests;
    };
    // Two requests mean the description and the login: after a failed login no logout follows,
    // even if the reply had a key in it.
    Case const kCases[] = {
        {"fault: server busy", Fault("AuthServerBusy"), false, 1489, 2},
        {"fault: illegal password", Fault("AuthIllegalPassword"), false, 1483, 2},
        {"fault: track server error", Fault("AuthServerErrorTrack"), false, 1480, 2},
        {"fault without details", Fault("").replace(Fault("").find("<ErrorDetails>"), 29, ""),
         false, 1480, 2},
        {"negative result",
         Reply("AppResLogin", "<Result><I>Nack</I></Result><AuthKey>k</AuthKey>"), false, 1480, 2},
        {"no key", Reply("AppResLogin", kAck), false, 1480, 2},
        {"wrong reply element", Reply("AppResLogout", std::string(kAck) + "<AuthKey>k</AuthKey>"),
         false, 1480, 2},
        {"deeply nested", Reply("AppResLogin", Nested(100)), false, 1480, 2},
        {"not XML", "<e:Envelope", false, 1480, 2},
    };
    for (Case const& c : kCases) {
        // Empties the record so that the count is that of this case alone; the description
        // scripted in SetUp stays valid.
        Web().ClearRequests();
        Web().Script(kServicePath, WebOk(c.reply));
        // 0 is no expected result, so each failure has to write its number.
        unsigned long textId = 0;
        EXPECT_EQ(VorApiLogin(Access(), DeviceUser(), textId), c.ok) << c.name;
        EXPECT_EQ(textId, c.textId) << c.name;
        EXPECT_EQ(Web().Requests().size(), c.requests) << c.name;
    }
}

// Covers three situations in turn: a normal login, descriptions without TLS, and a certificate
// that cannot be checked. The first login also makes sure that TLS has been seen once before the
// plain descriptions arrive.
TEST_F(VorApi, CredentialsGoOnlyOverVerifiedTls) {
    Web().Script(kServicePath,
                 WebOk(Reply("AppResLogin", std::string(kAck) + "<AuthKey>k</AuthKey>")));
    unsigned long textId = 0;
    ASSERT_TRUE(VorApiLogin(Access(), DeviceUser(), textId));
    for (WebRequest const& r : Web().Requests()) {
        // Works in both directions: the posts must use TLS, and the fetches of the description
        // must not.
        EXPECT_EQ(r.tls, r.method == "POST") << r.target;
    }

    // A description that asks for plain HTTP, or says nothing of TLS, gets no POST, whether
    // or not TLS was seen before.
    std::string const plainPort = "<PortNo>" + std::to_string(Web().HttpPort()) + "</PortNo>";
    // The last entry is written as std::string() because the elements of the braced list must have
    // one type for the loop to deduce it.
    for (std::string const& description :
         {"<Ssl>false</Ssl>" + plainPort, plainPort, std::string()}) {
        Web().ClearRequests();
        Web().Script(kDescriptionPath, WebOk(Description(description)));
        // Reset for each description, so the failure number has to be written anew every time.
        textId = 0;
        EXPECT_FALSE(VorApiLogin(Access(), DeviceUser(), textId)) << description;
        EXPECT_EQ(textId, kVorApiTextFailure) << description;
        for (WebRequest const& r : Web().Requests()) EXPECT_NE(r.method, "POST") << description;
    }

    // Without the printer's certificate the TLS connection fails; nothing goes out plain.
    Web().ClearRequests();
    // The loop left a description without TLS behind; the secure one has to be back, or the login
    // would fail for that reason and not for the certificate.
    Web().Script(kDescriptionPath, WebOk(Description(Secure())));
    // A copy, so that the certificate is missing for this one call only.
    DeviceAccessSettings untrusted = Access();
    untrusted.webService.trustedCertificateFile.clear();
    EXPECT_FALSE(VorApiLogin(untrusted, DeviceUser(), textId));
    // The one request is the description. The attempt over TLS ends before any request reaches the
    // record.
    ASSERT_EQ(Web().Requests().size(), 1u);
    EXPECT_EQ(Web().Requests()[0].target, kDescriptionPath);
}

// The flag is the renewal number that tells the client whether the custom screen it knows is still
// current.
std::string MiddleServerCapability(int flag) {
    return Reply("AppResGetAuthCapability",
                 std::string(kAck) +
                     "<AuthType>MiddleServer</AuthType><TrackType>None"
                     "</TrackType><Public>false</Public><MiddleServerRenewalFlag>" +
                     std::to_string(flag) + "</MiddleServerRenewalFlag>");
}

// One control and the screen's own id, so a successful read shows up as a count of 1 and "SCR1".
std::string CustomScreen() {
    return Reply("AppResGetMiddleServerSetting",
                 std::string(kAck) +
                     "<ControlList><Control><CustomName>Code</CustomName><Message/><Id>F1</Id>"
                     "<UsageType>1</UsageType><EditType>2</EditType><Icon/><Type>2</Type>"
                     "<NumericControl><Value>5</Value></NumericControl></Control></ControlList>"
                     "<Screen><Id>SCR1</Id></Screen>");
}

// Counts the requests of the service by their SOAPAction.
class SoapByAction {
public:
    // Keeps a reference and no copy of the requests, so the server must outlive this object and
    // each count sees the record as it is at that moment.
    explicit SoapByAction(WebServerFixture& web) : m_web(web) {}
    int Count(std::string const& action) const {
        int count = 0;
        for (WebRequest const& r : m_web.Requests()) {
            // The leading "#" and the closing quote tie the match to the SOAPAction value: in the
            // envelope the name follows "m:", and a longer name that starts the same way does not
            // count.
            if (r.bytes.find("#" + action + "\"") != std::string::npos) ++count;
        }
        return count;
    }

private:
    WebServerFixture& m_web;
};

// Runs in three steps on one record, each building on what the last one left: flag 3 with a
// screen, flag 3 again, then flag 4.
TEST_F(VorApi, GatherAuthenticationFetchesTheScreenOnlyWhenItChanged) {
    PdAuthServerInfo capability;
    SoapByAction const soap(Web());
    // The first capability reply names a new renewal flag: the screen is fetched next.
    Web().Script(kServicePath, WebOk(MiddleServerCapability(3)));
    ASSERT_TRUE(VorApiGetAuthCapability(Access(), capability));
    EXPECT_TRUE(capability.IsChanged());
    Web().Script(kServicePath, WebOk(CustomScreen()));
    // Takes back the mark that the new flag set, so the record enters the next step as unchanged.
    capability.ClearChanged();
    ASSERT_TRUE(VorApiGetMiddleServerSetting(Access(), PdLanguage_Japanese, capability, false));
    EXPECT_EQ(capability.ScreenId(), "SCR1");
    ASSERT_EQ(capability.GetControlCount(), 1u);
    // The language of the call reaches the request: Japanese is sent as "Ja".
    EXPECT_NE(Web().Requests().back().bytes.find("<Language>Ja</Language>"), std::string::npos);

    // Same flag, fields known: no screen request.
    Web().ClearRequests();
    // Puts the capability reply back on the path, where the custom screen was scripted last.
    Web().Script(kServicePath, WebOk(MiddleServerCapability(3)));
    ASSERT_TRUE(VorApiGatherAuthentication(Access(), PdLanguage_USEnglish, capability, false));
    EXPECT_EQ(soap.Count("AppReqGetAuthCapability"), 1);
    EXPECT_EQ(soap.Count("AppReqGetMiddleServerSetting"), 0);
    EXPECT_EQ(capability.Renewal(), 3u);

    // A new flag: the capability reply is read, then the screen is asked for (and this
    // server answers the capability again, which is no screen: the gather fails).
    Web().ClearRequests();
    Web().Script(kServicePath, WebOk(MiddleServerCapability(4)));
    EXPECT_FALSE(VorApiGatherAuthentication(Access(), PdLanguage_USEnglish, capability, false));
    EXPECT_EQ(soap.Count("AppReqGetMiddleServerSetting"), 1);
    // After the failed gather the mark is cleared and the new flag 4 is kept, while the control
    // from the first fetch is still there.
    EXPECT_FALSE(capability.IsChanged());
    EXPECT_EQ(capability.Renewal(), 4u);
    EXPECT_EQ(capability.GetControlCount(), 1u);
}

// A reply that cannot be used must fail the call and leave the record as it was, byte for byte,
// not half filled.
TEST_F(VorApi, HostileRepliesLeaveTheRecordUntouched) {
    // A complete reply used as raw material: the cases cut it short, announce a wrong length for
    // it or add a stray byte, so that one defect alone makes it fail.
    std::string const good =
        Reply("AppResGetAuthCapability", std::string(kAck) +
                                             "<AuthType>Device</AuthType><TrackType>"
                                             "None</TrackType><Public>true</Public>");
    struct Case {
        char const* name;
        WebReply reply;
    };
    Case const kCases[] = {
        {"endless headers", {WebBehaviour::kEndlessHeaders, ""}},
        {"slow drip", {WebBehaviour::kSlowDrip, WebOk(good).bytes}},
        {"silence", {WebBehaviour::kSilent, ""}},
        {"Content-Length longer than the body",
         WebRaw("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + good)},
        {"huge Content-Length",
         WebRaw("HTTP/1.0 200 OK\r\nContent-Length: 1000000000000\r\n\r\n" + good)},
        {"no Content-Length, cut off", WebRaw("HTTP/1.0 200 OK\r\n\r\n" + good.substr(0, 100))},
        {"invalid XML", WebOk("<e:Envelope><e:Body></e:Envelope>")},
        {"deeply nested XML", WebOk(Reply("AppResGetAuthCapability", Nested(5000)))},
        {"wrong element names",
         WebOk(Reply("AppResGetAuthCapabilities", "<result><I>Ack</I></result>"))},
        {"declared UTF-8, is not", WebOk(good + "\xFF")},
    };
    DeviceAccessSettings access = Access();
    // Replaces just the web service part; the rest of the access settings stays as Access() gave
    // it.
    access.webService = Web().Settings(300);
    for (Case const& c : kCases) {
        Web().Script(kServicePath, c.reply);
        PdAuthServerInfo capability;
        // A value that differs from a fresh record, so that clearing the record would be noticed
        // as well as writing to it.
        capability.SetScreenId("KEEP");
        // Taken after the screen id is set and before the call, so the comparison covers exactly
        // what the call does.
        PdAuthServerInfo::Bytes_t const before = capability.Bytes();
        EXPECT_FALSE(VorApiGetAuthCapability(access, capability)) << c.name;
        EXPECT_TRUE(capability.Bytes() == before) << c.name;
        // Sets the host's state again after each case, so the next one does not start from what
        // the last failure left behind.
        HostManager::SetHostState("127.0.0.1", true);
    }
}

}  // namespace

namespace {

// The login once more, against a printer at ::1. The helpers from above are visible here because
// the unnamed namespaces of one source file are the same namespace.
TEST(VorApiIpv6, LoginOverTheIpv6Loopback) {
    // Asked first, so that no printer is started on a machine without the address.
    if (!nettest::HasIpv6Loopback()) GTEST_SKIP() << "IPv6 is off on this machine (no ::1)";
    // Declared ahead of the printer and so destroyed after it; the clock it sets returns the real
    // time.
    HostManager::ScopedClockForTesting clock{[] { return HostManager::Clock::now(); }};
    std::unique_ptr<webtest::Printer> const printer = webtest::StartPrinter("::1", true);
    // Comes before the check of snmpd: without a web server the test ends here and gives the
    // reason.
    if (printer->web == nullptr) GTEST_SKIP() << printer->why;
    if (!printer->snmpd->HasIpv6()) GTEST_SKIP() << "snmpd does not listen on ::1 here";
    // Refers into the printer object, which therefore has to live until the end of the test.
    WebServerFixture& web = *printer->web;
    web.Script(kDescriptionPath, WebOk(Description("<Ssl>true</Ssl><PortNo>" +
                                                   std::to_string(web.HttpsPort()) + "</PortNo>")));
    web.Script("/Vorapi", WebOk(Reply("AppResLogin", std::string(kAck) + "<AuthKey>k</AuthKey>")));
    unsigned long textId = 0;
    // The address goes in with brackets here, while the printer above was started with the bare
    // form.
    EXPECT_TRUE(VorApiLogin(printer->Access("[::1]"), DeviceUser(), textId));
    EXPECT_EQ(textId, kVorApiTextSuccess);
    std::vector<WebRequest> const requests = web.Requests();
    // Description and post for the login, then the same pair for the logout, as over IPv4.
    ASSERT_EQ(requests.size(), 4u);
    // The brackets have to appear in the Host line too, since they separate the colons of the
    // address from the one before the port.
    EXPECT_NE(requests[0].bytes.find("\r\nHost: [::1]:" + std::to_string(web.HttpPort()) + "\r\n"),
              std::string::npos);
    EXPECT_TRUE(requests[1].tls);
}

}  // namespace
