#include "device/vorapi_reply.h"

#include "core/features/localization.h"
#include "device/vorapi.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <string>

namespace {

std::string Reply(std::string const& operation, std::string const& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Header/>"
           "<e:Body><m:AppRes" +
           operation + " xmlns:m=\"urn:m\">" + content + "</m:AppRes" + operation +
           "></e:Body></e:Envelope>";
}

constexpr char kAck[] = "<Result><ResultInfo>Ack</ResultInfo></Result>";

TEST(VorApiReply, FindBody) {
    struct Case {
        char const* name;
        std::string text;
        bool found;
    };
    Case const kCases[] = {
        {"envelope with body", Reply("Login", kAck), true},
        {"not XML", "<e:Envelope><e:Body>", false},
        {"empty", "", false},
        {"other root", "<s:Envelope xmlns:s=\"urn:e\"><e:Body xmlns:e=\"urn:e\"/></s:Envelope>",
         false},
        {"no body", "<e:Envelope xmlns:e=\"urn:e\"><e:Header/></e:Envelope>", false},
        {"body of another prefix", "<e:Envelope xmlns:e=\"urn:e\"><Body/></e:Envelope>", false},
    };
    for (Case const& c : kCases) {
        wxXmlDocument document;
        EXPECT_EQ(VorApiFindBody(c.text, document) != nullptr, c.found) << c.name;
    }
}

TEST(VorApiReply, DeepNestingIsRefusedBeforeParsing) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a x=\"/>\">";
    wxXmlDocument document;
    EXPECT_FALSE(VorApiLoadDocument(deep, document));
    std::string fine = "<r>";
    for (std::size_t i = 1; i < kVorApiMaxXmlDepth; ++i)
        fine += "<a/><b><!-- <c> --><![CDATA[<d>]]>";
    for (std::size_t i = 1; i < kVorApiMaxXmlDepth; ++i) fine += "</b>";
    EXPECT_TRUE(VorApiLoadDocument(fine + "</r>", document));
    EXPECT_FALSE(VorApiLoadDocument("<r><b>" + fine.substr(3) + "</b></r>", document));
}

TEST(VorApiReply, OnlyTheEncodingsTheParserReadsItselfAreLoaded) {
    std::string const body = "<r>caf\xC3\xA9</r>";
    struct Case {
        std::string text;
        bool loaded;
    } const kCases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, true},
        {"<?xml version='1.0' encoding='utf-8'?>" + body, true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, true},
        {"<?xml version=\"1.0\"?>" + body, true},
        {body, true},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><r>cafe</r>", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>", true},
        {"<?xml version=\"1.0\" encoding=\"UTF-7\"?><r>cafe</r>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-32\"?><r>cafe</r>", false},
        {"<?xml version=\"1.0\" encoding=\"x-made-up\"?><r>cafe</r>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8?>" + body, false},
        {std::string("<\0r\0/\0>\0", 8), false},
    };
    for (Case const& c : kCases) {
        wxXmlDocument document;
        EXPECT_EQ(VorApiLoadDocument(c.text, document), c.loaded) << c.text;
    }
}

TEST(VorApiReply, ElementsInDocumentOrderAndTheLastOfAName) {
    wxXmlDocument document;
    ASSERT_TRUE(VorApiLoadDocument(
        "<r><a><x>1</x></a><x>2</x><y><x>3</x></y><R>r1</R><R>r2</R></r>", document));
    wxXmlNode* const root = document.GetRoot();
    EXPECT_EQ(VorApiText(FindXmlElement(root, "x")), "1");
    EXPECT_EQ(FindXmlElement(root, "r"), root);
    EXPECT_EQ(FindXmlElement(root, "z"), nullptr);
    EXPECT_EQ(VorApiText(FindXmlElement(root->GetChildren(), "x")), "1");
    EXPECT_EQ(FindXmlElement(root->GetChildren()->GetNext()->GetNext(), "R"), nullptr);
    EXPECT_EQ(VorApiText(VorApiLastChild(root, "R")), "r2");
    EXPECT_EQ(VorApiText(VorApiFirstChild(root, "R")), "r1");
    EXPECT_EQ(VorApiText(VorApiFirstChild(root, "x")), "2");
}

TEST(VorApiReply, AckTest) {
    struct Case {
        char const* name;
        std::string content;
        bool ack;
    };
    Case const kCases[] = {
        {"Ack", kAck, true},
        {"any case", "<Result><I>aCK</I></Result>", true},
        {"the last Result counts", "<Result><I>Nack</I></Result><Result><I>Ack</I></Result>", true},
        {"an earlier Ack does not", "<Result><I>Ack</I></Result><Result><I>Nack</I></Result>",
         false},
        {"text directly in Result", "<Result>Ack</Result>", false},
        {"empty inner element", "<Result><I/></Result>", false},
        {"no Result", "<Other><I>Ack</I></Other>", false},
        {"Ack with more", "<Result><I>Acknowledged</I></Result>", false},
    };
    for (Case const& c : kCases) {
        wxXmlDocument document;
        wxXmlNode* const body = VorApiFindBody(Reply("Login", c.content), document);
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_EQ(VorApiResultIsAck(VorApiChildContaining(body, "AppResLogin")), c.ack) << c.name;
    }
}

TEST(VorApiReply, ResultTextsAndTheirMessages) {
    struct Case {
        char const* text;
        unsigned long id;
        wchar_t const* key;
    };
    Case const kCases[] = {
        {"Success", 1479, L"L10N_LBL_AUTHENTICATION_MSG420"},
        {"Ack", 1479, L"L10N_LBL_AUTHENTICATION_MSG420"},
        {"AuthIllegalAccount", 1481, L"L10N_LBL_AUTHENTICATION_MSG425"},
        {"AuthAccessDenied", 1482, L"L10N_LBL_AUTHENTICATION_MSG426"},
        {"AuthIllegalPassword", 1483, L"L10N_LBL_AUTHENTICATION_MSG427"},
        {"AuthServerSettingError", 1484, L"L10N_LBL_AUTHENTICATION_MSG428"},
        {"AuthDnsServerError", 1485, L"L10N_LBL_AUTHENTICATION_MSG429"},
        {"AuthServerNotFound", 1486, L"L10N_LBL_AUTHENTICATION_MSG430"},
        {"AuthServerAuthFailure", 1487, L"L10N_LBL_AUTHENTICATION_MSG431"},
        {"AuthServerBusy", 1489, L"L10N_LBL_AUTHENTICATION_MSG433"},
        {"AuthServerError", 1488, L"L10N_LBL_AUTHENTICATION_MSG432"},
        {"AuthNotAllowedAuthSetting", 1490, L"L10N_LBL_AUTHENTICATION_MSG434"},
        {"AuthNotFoundTrack", 1491, L"L10N_LBL_AUTHENTICATION_MSG435"},
        {"AuthAccessDeniedTrack", 1492, L"L10N_LBL_AUTHENTICATION_MSG436"},
        {"AuthIllegalPasswordTrack", 1493, L"L10N_LBL_AUTHENTICATION_MSG437"},
        {"AuthNotAllowedFunctionTrack", 1480, L"L10N_LBL_AUTHENTICATION_MSG424"},
        {"AuthServerErrorTrack", 1480, L"L10N_LBL_AUTHENTICATION_MSG424"},
        {"authserverbusy", 1480, L"L10N_LBL_AUTHENTICATION_MSG424"},
        {"", 1480, L"L10N_LBL_AUTHENTICATION_MSG424"},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(VorApiResultToTextId(c.text), c.id) << c.text;
        EXPECT_EQ(FindLocalizationId(c.key), c.id) << c.text;
    }
}

TEST(VorApiReply, AuthenticationAndTrackTypes) {
    EXPECT_EQ(VorApiAuthTypeFromText("None"), 1);
    EXPECT_EQ(VorApiAuthTypeFromText("device"), 2);
    EXPECT_EQ(VorApiAuthTypeFromText("server"), 3);
    EXPECT_EQ(VorApiAuthTypeFromText("MIDDLESERVER"), 4);
    EXPECT_EQ(VorApiAuthTypeFromText("Servers"), 0);
    EXPECT_EQ(VorApiTrackTypeFromText("none"), 1);
    EXPECT_EQ(VorApiTrackTypeFromText("AccountPassword"), 2);
    EXPECT_EQ(VorApiTrackTypeFromText("password"), 3);
    EXPECT_EQ(VorApiTrackTypeFromText("OnWithUserAuthentication"), 4);
    EXPECT_EQ(VorApiTrackTypeFromText(""), 0);
}

std::string Servers(int count, std::string const& extra = "") {
    std::string list = "<AuthenticationServerInfoList>" + extra;
    for (int i = 0; i < count; ++i) {
        list += "<AuthenticationServerInfo><Index>" + std::to_string(i + 1) +
                "</Index><ServerName>srv" + std::to_string(i + 1) +
                "</ServerName></AuthenticationServerInfo>";
    }
    return list + "</AuthenticationServerInfoList>";
}

TEST(VorApiReply, AuthenticationCapability) {
    std::string const head = std::string(kAck) + "<TrackType>Password</TrackType>";
    struct Case {
        char const* name;
        std::string content;
        bool ok;
        uint32_t authType;
        uint32_t publicUse;
        size_t servers;
        bool changed;
    };
    Case const kCases[] = {
        {"device", head + "<AuthType>Device</AuthType><Public>TRUE</Public>", true, 2, 1, 0, false},
        {"none, public false", head + "<AuthType>None</AuthType><Public>no</Public>", true, 1, 2, 0,
         false},
        {"unknown type", head + "<AuthType>Card</AuthType><Public>true</Public>", true, 0, 1, 0,
         false},
        {"server list keeps 20 of 25",
         head + "<AuthType>server</AuthType><Public>x</Public>" + Servers(25), true, 3, 2, 20,
         false},
        {"entries without a number or a name are skipped",
         head + "<AuthType>Server</AuthType><Public>x</Public>" +
             Servers(2,
                     "<AuthenticationServerInfo><Index>abc</Index><ServerName>a"
                     "</ServerName></AuthenticationServerInfo><AuthenticationServerInfo>"
                     "<Index>3</Index><ServerName/></AuthenticationServerInfo><Other/>"),
         true, 3, 2, 2, false},
        {"no usable server",
         head + "<AuthType>Server</AuthType><Public>x</Public>" +
             Servers(0,
                     "<AuthenticationServerInfo><Index>x</Index>"
                     "</AuthenticationServerInfo>"),
         false, 3, 2, 0, false},
        {"server without list", head + "<AuthType>Server</AuthType><Public>x</Public>", false, 3, 2,
         0, false},
        {"middle server, new flag",
         head + "<AuthType>MiddleServer</AuthType><Public>x</Public>"
                "<MiddleServerRenewalFlag>5</MiddleServerRenewalFlag>",
         true, 4, 2, 0, true},
        {"negative",
         "<Result><I>Nack</I></Result><AuthType>Device</AuthType><TrackType>None"
         "</TrackType><Public>true</Public>",
         false, 0, 0, 0, false},
        {"no public", head + "<AuthType>Device</AuthType>", false, 2, 0, 0, false},
        {"no track type", std::string(kAck) + "<AuthType>Device</AuthType><Public>true</Public>",
         false, 2, 0, 0, false},
        {"wrong element names", head + "<Authtype>Device</Authtype><Public>true</Public>", false, 0,
         0, 0, false},
    };
    for (Case const& c : kCases) {
        wxXmlDocument document;
        PdAuthServerInfo capability;
        EXPECT_EQ(VorApiReadAuthCapability(
                      VorApiFindBody(Reply("GetAuthCapability", c.content), document), capability),
                  c.ok)
            << c.name;
        EXPECT_EQ(capability.AuthenticationType(), c.authType) << c.name;
        EXPECT_EQ(capability.PublicUse(), c.publicUse) << c.name;
        std::vector<PdAuthServer> servers;
        capability.GetServers(servers);
        EXPECT_EQ(servers.size(), c.servers) << c.name;
        EXPECT_EQ(capability.IsChanged(), c.changed) << c.name;
        if (c.servers == 20) {
            EXPECT_EQ(uint16_t{servers[19].index}, 20);
            EXPECT_STREQ(servers[19].name, "srv20");
        }
    }
}

TEST(VorApiReply, RenewalFlagDecidesWhetherTheScreenIsFetched) {
    std::string const head = std::string(kAck) +
                             "<TrackType>None</TrackType><AuthType>MiddleServer</AuthType>"
                             "<Public>false</Public>";
    PdAuthServerControl field{};
    field.type = PdAuthControlType_Text;
    struct Case {
        char const* name;
        uint32_t storedFlag;
        size_t storedFields;
        std::string flag;
        bool changed;
        uint32_t renewal;
    };
    Case const kCases[] = {
        {"same flag, fields known", 3, 3, "<MiddleServerRenewalFlag>3</MiddleServerRenewalFlag>",
         false, 3},
        {"new flag", 3, 3, "<MiddleServerRenewalFlag>4</MiddleServerRenewalFlag>", true, 4},
        {"same flag, no fields", 3, 0, "<MiddleServerRenewalFlag>3</MiddleServerRenewalFlag>", true,
         3},
        {"no flag element", 3, 3, "", true, 3},
        {"flag not a number", 3, 3, "<MiddleServerRenewalFlag>x</MiddleServerRenewalFlag>", false,
         3},
    };
    for (Case const& c : kCases) {
        PdAuthServerInfo capability;
        capability.SetRenewal(static_cast<int>(c.storedFlag), false);
        capability.ClearChanged();
        capability.SetControls(std::vector<PdAuthServerControl>(c.storedFields, field));
        wxXmlDocument document;
        ASSERT_TRUE(VorApiReadAuthCapability(
            VorApiFindBody(Reply("GetAuthCapability", head + c.flag), document), capability))
            << c.name;
        EXPECT_EQ(capability.IsChanged(), c.changed) << c.name;
        EXPECT_EQ(capability.Renewal(), c.renewal) << c.name;
        EXPECT_EQ(capability.GetControlCount(), c.storedFields) << c.name;
    }
}

}  // namespace
