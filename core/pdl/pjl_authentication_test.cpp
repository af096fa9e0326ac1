/*
 * Checks the login lines as a whole: which ones appear for each authentication kind, how relay
 * fields are numbered and ordered, and where the output stops when encryption fails.
 * Authentication prepares a record, StoreFields packs relay fields into it, and Written converts
 * it with the secret values masked, so the expected text can be written out literally. The failure
 * test calls the converter directly, because Written itself expects success.
 */
#include "core/pdl/pjl_authentication.h"

#include <cstring>

#include "core/model/relay_server_settings.h"
#include "core/pdl/pjl_converter_test_util.h"
#include "core/pdl/pjl_secret_test_util.h"

namespace {

// Zeroes the whole struct first, so that unused bytes of the value and the id are defined. The id
// has to fit its array with the closing null, as strcpy doesn't check.
PdAuthServerControl Field(uint32_t type, char const* id) {
    PdAuthServerControl field;
    std::memset(&field, 0, sizeof field);
    field.type = type;
    std::strcpy(field.id, id);
    return field;
}

// The block is cleared before encoding so that nothing of its earlier content remains behind the
// new fields. A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
void StoreFields(PdCoreData& r, std::vector<PdAuthServerControl> const& fields) {
    auto& member = PdGetCoreDataMember<DtRelayServerSettings>();
    std::memset(PdGetMemberBytes(r, member), 0, member.size);
    ASSERT_TRUE(PdEncodeRelayServerSettings(fields, PdGetMemberBytes(r, member), member.size));
}

// Pairs each plain value the tests send with the placeholder that stands for it in the expected
// lines. Each value has its own placeholder, so a secret written under the wrong key shows up as a
// difference.
const std::vector<std::pair<std::string, std::string>> kSecrets = {
    {"user pw", "<user password>"},
    {"Sato", "<text field>"},
    {"-42", "<number field>"},
    {"true", "<toggle field>"},
    {"2026,12,16,20,5,-9,-30", "<date field>"},
    {"B", "<selection field>"},
    {"other", "<other text field>"},
};

class ConvertPjlUserAuthenticationTest : public PjlSecretTest {
protected:
    // For conversions that must succeed; a false result is reported here, and the text is still
    // returned for comparison.
    std::string Written(PdCoreData const& r, char const* userName) {
        std::string out;
        EXPECT_TRUE(ConvertPjlUserAuthentication(&out, r, userName));
        return Masked(out, kSecrets);
    }
};

// Returns a function that fills in the login, so that a table can hold it and apply it to a fresh
// record. Kinds 0 to 3 are off, on the printer, external server and relay server.
auto Authentication(unsigned kind, unsigned isPublic, char const* name) {
    return [=](PdCoreData& r) {
        PjlSet<DtUserAuthentication>(r, PdEnumOfNumber<PdUserAuthentication_e>(kind));
        PjlSet<DtUserAuthenticationPublic>(r,
                                           PdEnumOfNumber<PdUserAuthenticationPublic_e>(isPublic));
        // Server number, password and screen id are set whatever the kind, so a line that doesn't
        // belong to a case would appear in its output instead of being hidden by an empty setting.
        PjlSet<DtUserAuthenticationServer>(r, PdEnumOfNumber<PdUserAuthenticationServer_e>(3));
        r.Member<DtUserAuthenticationUserName>().SetVal(name);
        r.Member<DtUserAuthenticationPassword>().SetVal("user pw");
        r.Member<DtRelayServerScreenId>().SetVal("screen7");
    };
}

TEST_F(ConvertPjlUserAuthenticationTest, Lines) {
    struct Case {
        char const* name;
        std::function<void(PdCoreData&)> setup;
        char const* userName;
        std::string expected;
    };
    // The user name passed in differs from the stored "bob", which shows that a stored name wins.
    // The name \xFF is the marker of a name never set: there the passed name is used, or an empty
    // one if that is null.
    const Case kCases[] = {
        {"off", Authentication(0, 0, "bob"), "job owner", PjlLines({"QRCERTSERVTYPE=NONE"})},
        {"on the printer, public user", Authentication(1, 1, "bob"), nullptr,
         PjlLines({"QRUSERNAME=\"Public\"", "QRCERTSERVTYPE=NONE"})},
        {"on the printer, named user", Authentication(1, 0, "bob"), "job owner",
         PjlLines({"QRUSERNAME=\"bob\"", "QRUSERKEY2=\"<user password>\"", "QRCERTSERVTYPE=NONE"})},
        {"external server", Authentication(2, 0, "bob"), nullptr,
         PjlLines({"QRUSERNAME=\"bob\"", "QRUSERKEY2=\"<user password>\"", "QRCERTSERVTYPE=NUMBER",
                   "QRCERTSERVNUM=3"})},
        {"external server, public user", Authentication(2, 1, "bob"), nullptr,
         PjlLines({"QRUSERNAME=\"Public\"", "QRCERTSERVTYPE=NONE"})},
        {"relay server without fields", Authentication(3, 0, "bob"), nullptr,
         PjlLines({"QRCERTSERVTYPE=NONE"})},
        {"relay server, public user", Authentication(3, 1, "bob"), nullptr,
         PjlLines({"QRUSERNAME=\"Public\"", "QRCERTSERVTYPE=NONE"})},
        {"name never set: the export's user", Authentication(1, 0, "\xFF"), "job owner",
         PjlLines({"QRUSERNAME=\"job owner\"", "QRUSERKEY2=\"<user password>\"",
                   "QRCERTSERVTYPE=NONE"})},
        {"name never set and no user: empty, never the marker byte", Authentication(1, 0, "\xFF"),
         nullptr,
         PjlLines({"QRUSERNAME=\"\"", "QRUSERKEY2=\"<user password>\"", "QRCERTSERVTYPE=NONE"})},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so that no setting carries over from the one before.
        PdCoreData r = PdGetCoreDefaults();
        c.setup(r);
        EXPECT_EQ(Written(r, c.userName), c.expected);
    }
}

// Sends one field of each type, which also fills the block to its limit of six. No QRUSERNAME is
// expected, although the record holds the name "bob" and a password.
TEST_F(ConvertPjlUserAuthenticationTest, RelayServerFields) {
    PdCoreData r = PdGetCoreDefaults();
    Authentication(3, 0, "bob")(r);
    PdAuthServerControl text = Field(PdAuthControlType_Text, "surname");
    text.SetTextValue("Sato");
    PdAuthServerControl number = Field(PdAuthControlType_Number, "n");
    number.SetNumber(-42);
    PdAuthServerControl toggle = Field(PdAuthControlType_Toggle, "t");
    // The toggle's state is set directly in its first value byte; 1 is sent as the text "true".
    toggle.value[0] = 1;
    PdAuthServerControl when = Field(PdAuthControlType_DateTime, "d");
    // The negative parts must keep their signs in the text: 2026,12,16,20,5,-9,-30.
    when.SetDateTime({2026, 12, 16, 20, 5, -9, -30});
    PdAuthServerControl selection = Field(PdAuthControlType_Selection, "s");
    selection.SetTextValue("B");
    PdAuthServerControl other = Field(PdAuthControlType_OtherText, "o");
    other.SetTextValue("other");
    StoreFields(r, {text, number, toggle, when, selection, other});
    // Each field gives three lines in the order type, value, id, with its number behind the key.
    // Text and other text both use the STRING key and are told apart by their numbers, 1 and 6.
    EXPECT_EQ(Written(r, nullptr), PjlLines({"QRCERTSERVTYPE=NONE",
                                             "QRCERTFLEXCONTNUM=6",
                                             "QRCERTFLEXCONTTYPE1=STRING",
                                             "QRCERTFLEXSTRING1=\"<text field>\"",
                                             "QRCERTFLEXCONTID1=\"surname\"",
                                             "QRCERTFLEXCONTTYPE2=NUMERIC",
                                             "QRCERTFLEXNUMERIC2=\"<number field>\"",
                                             "QRCERTFLEXCONTID2=\"n\"",
                                             "QRCERTFLEXCONTTYPE3=TOGGLE",
                                             "QRCERTFLEXTOGGLE3=\"<toggle field>\"",
                                             "QRCERTFLEXCONTID3=\"t\"",
                                             "QRCERTFLEXCONTTYPE4=DATEANDTIME1",
                                             "QRCERTFLEXDAY4=\"<date field>\"",
                                             "QRCERTFLEXCONTID4=\"d\"",
                                             "QRCERTFLEXCONTTYPE5=STATICSELECT",
                                             "QRCERTFLEXSELECT5=\"<selection field>\"",
                                             "QRCERTFLEXCONTID5=\"s\"",
                                             "QRCERTFLEXCONTTYPE6=STRING",
                                             "QRCERTFLEXSTRING6=\"<other text field>\"",
                                             "QRCERTFLEXCONTID6=\"o\"",
                                             "QRCERTSELECTTYPE=FLEX",
                                             "QRCERTFLEXSCREENID=\"screen7\""}));
}

// Without a usable password key no line stands for a password or a login value: the lines stop
// before it and the converter answers false; a login that sends neither needs no key.
TEST_F(ConvertPjlUserAuthenticationTest, ALoginThatCannotBeEncryptedFails) {
    PdAuthServerControl text = Field(PdAuthControlType_Text, "surname");
    text.SetTextValue("Sato");
    struct Case {
        char const* name;
        std::function<void(PdCoreData&)> setup;
        bool written;
        std::string expected;
    } const kCases[] = {
        {"a named user", Authentication(1, 0, "bob"), false, PjlLines({"QRUSERNAME=\"bob\""})},
        {"a relay login",
         [&](PdCoreData& r) {
             Authentication(3, 0, "bob")(r);
             StoreFields(r, {text});
         },
         false,
         PjlLines({"QRCERTSERVTYPE=NONE", "QRCERTFLEXCONTNUM=1", "QRCERTFLEXCONTTYPE1=STRING"})},
        {"the public user", Authentication(1, 1, "bob"), true,
         PjlLines({"QRUSERNAME=\"Public\"", "QRCERTSERVTYPE=NONE"})},
        {"no authentication", Authentication(0, 0, "bob"), true, PjlLines({"QRCERTSERVTYPE=NONE"})},
    };
    // Points the key setting at a file that was not created, so there is no key to encrypt with.
    setenv("CORVALITH_PASSWORD_KEY_FILE", (m_folder / "missing.conf").c_str(), 1);
    for (auto const& c : kCases) {
        PdCoreData r = PdGetCoreDefaults();
        c.setup(r);
        std::string out;
        // A false result alone isn't enough: the text is compared unmasked as well, so a password
        // in any form would be noticed.
        EXPECT_EQ(ConvertPjlUserAuthentication(&out, r, nullptr), c.written) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// Writes the stored bytes directly to get a count above the limit. The converter must still
// succeed and send just the server line, with neither a field count nor the screen id.
TEST_F(ConvertPjlUserAuthenticationTest, TooManyFieldsStoredSendNone) {
    PdCoreData r = PdGetCoreDefaults();
    Authentication(3, 0, "bob")(r);
    auto& member = PdGetCoreDataMember<DtRelayServerSettings>();
    unsigned char* bytes = PdGetMemberBytes(r, member);
    std::memset(bytes, 0, member.size);
    bytes[1] = 7;  // a count above six
    EXPECT_EQ(Written(r, nullptr), PjlLines({"QRCERTSERVTYPE=NONE"}));
    // With all bytes at 0xFF, a block full of nonsense must be turned down in the same way.
    std::memset(bytes, 0xFF, member.size);
    EXPECT_EQ(Written(r, nullptr), PjlLines({"QRCERTSERVTYPE=NONE"}));
}

}  // namespace
