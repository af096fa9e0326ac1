/*
 * Checks the request builders as pure string functions, without a printer or a network. Expected
 * envelopes are written out in full by Envelope, and the Login helper fills all arguments alike so
 * that the mode and the two flags alone decide what appears. One test goes further and parses a
 * built envelope with the reply reader, to show that typed markup comes back as plain text.
 */
#include "device/vorapi_request.h"

#include "device/vorapi_reply.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <string>

namespace {

// Envelope repeats this address inside its literals, so the two have to be changed together.
constexpr char kBase[] = "http://ns.test.invalid";

// Spelled out by hand and not put together from VorApiNamespace or VorApiOperationName, so a
// change in those functions shows up as a difference.
std::string Envelope(std::string const& name, std::string const& content) {
    return std::string(
               "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><e:Header>"
               "<me:AppReqHeader xmlns:me=\"http://ns.test.invalid/Header/Vorapi-5-2\">"
               "<ApplicationID>0</ApplicationID><Version><Major>5</Major><Minor>2</Minor>"
               "</Version><AppManagementID>0</AppManagementID></me:AppReqHeader></e:Header>"
               "<e:Body><m:") +
           name + " xmlns:m=\"http://ns.test.invalid/service/Vorapi-5-2\">" + content +
           "<TimeOut>10</TimeOut></m:" + name + "></e:Body></e:Envelope>";
}

// The record starts zeroed, so a value the test does not set reads as zero. The id must fit the
// record's array together with its terminating null.
PdAuthServerControl Field(uint32_t type, char const* id) {
    PdAuthServerControl field{};
    field.type = type;
    std::strcpy(field.id, id);
    return field;
}

// Fills in name, password, server index, track data and screen id whatever the mode, so a case
// also proves what the builder leaves out. German differs from the default language, which shows
// that the argument is used.
VorApiArguments Login(unsigned mode, bool publicUser, bool accountTrack) {
    VorApiArguments a;
    a.language = PdLanguage_German;
    a.mode = mode;
    a.publicUser = publicUser;
    a.accountTrack = accountTrack;
    a.userName = "ann";
    a.password = "pw";
    a.serverIndex = 12;
    a.trackName = "acct";
    a.trackPassword = "tp";
    a.screenId = "S1";
    return a;
}

TEST(VorApiRequest, EnvelopesOfEveryOperation) {
    VorApiArguments const user = Login(VorApiMode_Device, false, false);
    VorApiArguments const server = Login(VorApiMode_Server, false, false);
    VorApiArguments const publicUser = Login(VorApiMode_Device, true, false);
    VorApiArguments const track = Login(VorApiMode_Device, false, true);
    VorApiArguments const middle = Login(VorApiMode_MiddleServer, false, false);
    VorApiArguments logout;
    logout.authKey = "K&1";
    VorApiArguments unknownLanguage;
    // 9 is no entry of the language table, so the request has to fall back to "En".
    unknownLanguage.language = static_cast<PdLanguage_e>(9);

    struct Case {
        char const* name;
        int operation;
        VorApiArguments arguments;
        std::string expected;
    };
    // Operations are given as plain numbers, so renumbering the enum would make these cases fail.
    Case const kCases[] = {
        {"capability",
         0,
         {},
         Envelope("AppReqGetAuthCapability",
                  "<OperatorInfo><UserType>Public</UserType></OperatorInfo>")},
        {"screen", 1, user, Envelope("AppReqGetMiddleServerSetting", "<Language>De</Language>")},
        {"screen, language not in the table", 1, unknownLanguage,
         Envelope("AppReqGetMiddleServerSetting", "<Language>En</Language>")},
        {"login, device users", 2, user,
         Envelope("AppReqLogin",
                  "<OperatorInfo><UserType>User</UserType><UserName>ann</UserName><Password>pw"
                  "</Password></OperatorInfo><Language>De</Language>")},
        {"login, external server", 2, server,
         Envelope(
             "AppReqLogin",
             "<OperatorInfo><UserType>User</UserType><UserName>ann</UserName><Password>pw"
             "</Password><ServerIndex>12</ServerIndex></OperatorInfo><Language>De</Language>")},
        {"login, public user", 2, publicUser,
         Envelope("AppReqLogin",
                  "<OperatorInfo><UserType>Public</UserType></OperatorInfo>"
                  "<Language>De</Language>")},
        {"login, account track", 2, track,
         Envelope("AppReqLogin",
                  "<OperatorInfo><UserType>User</UserType><UserName>ann</UserName><Password>pw"
                  "</Password><TrackName>acct</TrackName><TrackPassword>tp</TrackPassword>"
                  "</OperatorInfo><Language>De</Language>")},
        {"login, enhanced server without fields: no operator block, no custom block", 2, middle,
         Envelope("AppReqLogin", "<Language>De</Language>")},
        {"logout", 3, logout,
         Envelope("AppReqLogout", "<OperatorInfo><AuthKey>K&amp;1</AuthKey></OperatorInfo>")},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(VorApiBuildRequest(c.operation, c.arguments, kBase), c.expected) << c.name;
    }
}

TEST(VorApiRequest, CustomSettingBlock) {
    PdAuthServerControl text = Field(PdAuthControlType_Text, "F1");
    text.SetTextValue("ab");
    PdAuthServerControl toggle = Field(PdAuthControlType_Toggle, "F2");
    // The first byte of the value alone decides between "true" and "false".
    toggle.value[0] = 1;
    PdAuthServerControl number = Field(PdAuthControlType_Number, "F3");
    number.SetNumber(-42);
    PdAuthServerControl date = Field(PdAuthControlType_DateTime, "F4");
    // Negative zone hours and minutes show that both are written with their sign, while the date
    // parts are unsigned.
    date.SetDateTime({2026, 12, 17, 5, 40, -9, -30});
    PdAuthServerControl selection = Field(PdAuthControlType_Selection, "F5");
    // The quote must come back unchanged from VorApiFieldValueText, since escaping is left to the
    // block builder.
    selection.SetTextValue("opt\"2");

    // Two fields give an outer ArraySize of 2, while each ValueList carries its own fixed size of
    // 1.
    EXPECT_EQ(VorApiBuildCustomSetting("S1", {text, toggle}),
              "<CustomSetting><Id>S1</Id><ValueListList><ArraySize>2</ArraySize>"
              "<ValueList><Id>F1</Id><ArraySize>1</ArraySize><Value>ab</Value></ValueList>"
              "<ValueList><Id>F2</Id><ArraySize>1</ArraySize><Value>true</Value></ValueList>"
              "</ValueListList></CustomSetting>");
    EXPECT_EQ(VorApiBuildCustomSetting("S1", {}), "");
    EXPECT_EQ(VorApiFieldValueText(number), "-42");
    EXPECT_EQ(VorApiFieldValueText(date), "2026,12,17,5,40,-9,-30");
    EXPECT_EQ(VorApiFieldValueText(selection), "opt\"2");

    VorApiArguments middle;
    middle.mode = VorApiMode_MiddleServer;
    middle.screenId = "S1";
    middle.customFields = {text, toggle};
    // The search text spans the border between the two elements, so it also proves that the custom
    // block comes right after the language.
    EXPECT_NE(VorApiBuildRequest(VorApiOperation_Login, middle, kBase)
                  .find("<Language>En</Language><CustomSetting><Id>S1</Id>"),
              std::string::npos);
    // The fields stay in the arguments; the public flag alone must suppress the block.
    middle.publicUser = true;
    EXPECT_EQ(VorApiBuildRequest(VorApiOperation_Login, middle, kBase).find("CustomSetting"),
              std::string::npos);
}

TEST(VorApiRequest, UserTextCannotBreakTheEnvelope) {
    struct Case {
        char const* text;
        char const* escaped;
    };
    // A hex escape in a C++ literal takes in all hex digits that follow it, so the spaces after
    // \x07 and \xC3 also end the escape. In the last case the bytes 0xC3 and 0xFF go and the
    // spaces on both sides stay, hence the double space in the result.
    Case const kCases[] = {
        {"a<b&c>d", "a&lt;b&amp;c&gt;d"},
        {"say \"hi\" 'x'", "say &quot;hi&quot; &apos;x&apos;"},
        {"tab\tcr\rlf\n", "tab\tcr\rlf\n"},
        {"bell\x07 nul-free\x1F", "bell nul-free"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF end", " end"},  // U+FFFE and U+FFFF
        {"\xC3\xA9t\xC3\xA9 \xE6\x97\xA5", "\xC3\xA9t\xC3\xA9 \xE6\x97\xA5"},
        {"broken \xC3 utf8 \xFF", "broken  utf8 "},
    };
    for (Case const& c : kCases) EXPECT_EQ(VorApiEscape(c.text), c.escaped) << c.text;

    VorApiArguments user;
    user.mode = VorApiMode_Device;
    // Unescaped, this would close the element early and add a second UserType. Parsed back, it has
    // to be the literal name again.
    user.userName = "</UserName><UserType>Admin";
    user.password = "p<&>\"'\x01";
    // The document owns the nodes of the parsed tree, so it is declared here and outlives the
    // reads through body.
    wxXmlDocument document;
    wxXmlNode* const body =
        VorApiFindBody(VorApiBuildRequest(VorApiOperation_Login, user, kBase), document);
    // Stops the test here on null, because the lookups below search beneath this node.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(VorApiText(FindXmlElement(body, "UserName")), user.userName);
    // The entities are turned back into characters, while the trailing 0x01 is gone for good, as
    // the escape dropped it.
    EXPECT_EQ(VorApiText(FindXmlElement(body, "Password")), "p<&>\"'");
}

TEST(VorApiRequest, NamesAndCodes) {
    EXPECT_EQ(VorApiOperationName(0, false), "AppReqGetAuthCapability");
    EXPECT_EQ(VorApiOperationName(1, true), "AppResGetMiddleServerSetting");
    EXPECT_EQ(VorApiOperationName(3, true), "AppResLogout");
    // 4 and -1 are the first values outside the range on either side.
    EXPECT_EQ(VorApiOperationName(4, false), "");
    EXPECT_EQ(VorApiOperationName(-1, false), "");
    EXPECT_EQ(VorApiNamespace(2, kBase), "\"\"");
    // Paired by index with codes, so both arrays need the same length. The last two, 9 and -1, are
    // in no table entry and expect the fallback.
    int const languages[] = {0, 8, 3, 1, 2, 4, 7, 5, 6, 9, -1};
    char const* const codes[] = {"En",    "Ja",    "De", "Fr", "It", "Es",
                                 "Zh_Tw", "Zh_Cn", "Ko", "En", "En"};
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        EXPECT_EQ(VorApiLanguageCode(languages[i]), codes[i]) << languages[i];
    }
}

}  // namespace
