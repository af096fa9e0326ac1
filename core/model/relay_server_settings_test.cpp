/*
 * Checks the block format byte for byte, the reading of damaged or short blocks, the text forms of
 * values, and the matching of a record against a printer's description. Small builders make zeroed
 * controls of a given type, and Encoded and RelayServerSettingsPadded bring actual and expected
 * content to the same 884 bytes. The last tests use a fixture whose record and description start
 * fresh for each test.
 */
#include "core/model/relay_server_settings.h"

#include "core/model/auth_codes.h"
#include "core/model/core_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

PdAuthServerControl Control(uint32_t type, const char* id) {
    PdAuthServerControl control;
    // The builders rely on this zero fill: it ends the copied id and leaves the value empty until
    // a test sets it.
    std::memset(&control, 0, sizeof control);
    control.type = type;
    std::strcpy(control.id, id);
    return control;
}

PdAuthServerControl Number(const char* id, int32_t value) {
    PdAuthServerControl control = Control(PdAuthControlType_Number, id);
    control.SetNumber(value);
    return control;
}

// The type has to be in place before the text, because it decides how much text the control keeps:
// 256 bytes for Text but 120 for OtherText.
PdAuthServerControl Text(uint32_t type, const char* id, const std::string& value) {
    PdAuthServerControl control = Control(type, id);
    control.SetTextValue(value);
    return control;
}

// Lays out the option area by hand: a count byte at its offset, then one fixed-size slot for each
// option with the id at its start. The zeroed rest of a slot ends the id. No option is chosen yet.
PdAuthServerControl Selection(const char* id, std::vector<const char*> options) {
    PdAuthServerControl control = Control(PdAuthControlType_Selection, id);
    control.value[PdAuthServerControl::kOptionCountOffset] =
        static_cast<unsigned char>(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        std::strcpy(reinterpret_cast<char*>(control.value + PdAuthServerControl::kOptionsOffset +
                                            i * sizeof(PdAuthSelectionOption)),
                    options[i]);
    }
    return control;
}

Bytes Encoded(const std::vector<PdAuthServerControl>& controls, bool expectFits = true) {
    // The 0xAA fill would show through wherever the encoder failed to clear the block, since the
    // expected blocks are padded with zeros.
    Bytes block(884, 0xAA);
    EXPECT_EQ(PdEncodeRelayServerSettings(controls, block.data(), block.size()), expectFits);
    return block;
}

Bytes RelayServerSettingsPadded(Bytes content) {
    content.resize(884, 0);
    return content;
}

// The rows show each value form in hex: -5 as FF FF FF FB, the year 2024 as 07 E8, and the zone -3
// and -30 as FD and E2. The selection row holds the chosen id alone, without options. Every row is
// then decoded again, and type, id and text form must survive.
TEST(RelayServerSettings, EncodesExactBytes) {
    PdAuthServerControl toggle = Control(PdAuthControlType_Toggle, "T");
    toggle.value[0] = 1;
    PdAuthServerControl when = Control(PdAuthControlType_DateTime, "W");
    when.SetDateTime({2024, 3, 5, 14, 30, -3, -30});
    struct Case {
        const char* name;
        std::vector<PdAuthServerControl> controls;
        Bytes content;
    } const kCases[] = {
        {"no controls", {}, {0x00, 0x00}},
        {"number",
         {Number("Dept", -5)},
         {0x00, 0x01, 0x02, 'D', 'e', 'p', 't', 0x00, 0xFF, 0xFF, 0xFF, 0xFB}},
        {"texts and toggle",
         {Text(PdAuthControlType_Text, "U", "ab"), Text(9, "O", "z"), toggle},
         {0x00, 0x03, 0x01, 'U', 0, 'a', 'b', 0, 0x09, 'O', 0, 'z', 0, 0x03, 'T', 0, 0x01}},
        {"date and time", {when}, {0x00, 0x01, 0x04, 'W', 0, 0x07, 0xE8, 3, 5, 14, 30, 0xFD, 0xE2}},
        {"selection",
         {Text(PdAuthControlType_Selection, "S", "B")},
         {0x00, 0x01, 0x06, 'S', 0, 'B', 0}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Encoded(c.controls), RelayServerSettingsPadded(c.content)) << c.name;
        std::vector<PdAuthServerControl> decoded;
        EXPECT_TRUE(
            PdDecodeRelayServerSettings(RelayServerSettingsPadded(c.content).data(), 884, decoded))
            << c.name;
        ASSERT_EQ(decoded.size(), c.controls.size()) << c.name;
        for (size_t i = 0; i < decoded.size(); ++i) {
            // The braces make a copy of the type, as a field of a packed control cannot be bound
            // by reference.
            EXPECT_EQ(uint32_t{decoded[i].type}, uint32_t{c.controls[i].type}) << c.name;
            EXPECT_EQ(decoded[i].Id(), c.controls[i].Id()) << c.name;
            EXPECT_EQ(PdAuthControlToString(decoded[i]), PdAuthControlToString(c.controls[i]))
                << c.name;
        }
    }
}

// Each control needs 1 byte for the type, 17 for the id and 257 for the text, 275 in all. After
// the two count bytes, three controls end at 827, and the fourth would end at 1102, beyond the 884
// available.
TEST(RelayServerSettings, LongContentIsCutWithinTheBlock) {
    const std::vector<PdAuthServerControl> controls(
        7, Text(PdAuthControlType_Text, "0123456789ABCDEF", std::string(256, 'x')));
    const Bytes block = Encoded(controls, false);
    EXPECT_EQ(block[0], 0x00);
    EXPECT_EQ(block[1], 0x06) << "at most six are counted";
    // Without a buffer the sizes are still added up, so the verdict is the same as for the real
    // block.
    EXPECT_FALSE(PdEncodeRelayServerSettings(controls, nullptr, 884));
    // Even an empty list is refused here: 65536 is one above the longest length accepted.
    EXPECT_FALSE(PdEncodeRelayServerSettings({}, nullptr, 65536));

    std::vector<PdAuthServerControl> decoded;
    // The fourth text runs to the end of the block: it reads as empty.
    EXPECT_TRUE(PdDecodeRelayServerSettings(block.data(), block.size(), decoded));
    ASSERT_EQ(decoded.size(), 4u);
    EXPECT_EQ(decoded[2].TextValue(), std::string(256, 'x'));
    EXPECT_EQ(decoded[3].TextValue(), "");
}

TEST(RelayServerSettings, DecodingRefusesAndFallsBack) {
    // Starting with one element proves that a refused block also empties the list.
    std::vector<PdAuthServerControl> decoded(1);
    const Bytes seven = RelayServerSettingsPadded({0x00, 0x07});
    EXPECT_FALSE(PdDecodeRelayServerSettings(seven.data(), seven.size(), decoded));
    EXPECT_TRUE(decoded.empty());
    // The length is refused before any byte is read, so the claimed 65536 never leads past the 884
    // bytes that exist.
    EXPECT_FALSE(PdDecodeRelayServerSettings(seven.data(), 65536, decoded));

    struct Case {
        const char* name;
        Bytes buffer;
        uint32_t type;
        std::string text;
    } const kCases[] = {
        {"type missing", {0x00, 0x01}, PdAuthControlType_OtherText, ""},
        {"toggle missing", {0x00, 0x01, 0x03, 'T', 0}, PdAuthControlType_Toggle, "true"},
        {"number cut", {0x00, 0x01, 0x02, 'N', 0, 0x01}, PdAuthControlType_Number, "0"},
        {"date missing", {0x00, 0x01, 0x04, 'D', 0}, PdAuthControlType_DateTime, "0,0,0,0,0,0,0"},
    };
    // With two bytes the count uses up the buffer, so no control is read and the result is true.
    // The longer buffers end inside a control: the missing value moves the position past the end,
    // giving false, yet the control is still delivered. The cut number shows that its single byte
    // is dropped, not used as part of a value.
    for (const auto& c : kCases) {
        // The buffer ends early; the one control is read with fallbacks for what is missing.
        EXPECT_EQ(PdDecodeRelayServerSettings(c.buffer.data(), c.buffer.size(), decoded),
                  c.buffer.size() <= 2)
            << c.name;
        ASSERT_EQ(decoded.size(), c.buffer.size() > 2 ? 1u : 0u) << c.name;
        if (decoded.empty()) continue;
        EXPECT_EQ(uint32_t{decoded[0].type}, c.type) << c.name;
        EXPECT_EQ(PdAuthControlToString(decoded[0]), c.text) << c.name;
    }

    // Stored texts are cut to their limits without splitting a character.
    Bytes longId = {0x00, 0x01, 0x05};
    // The é takes two bytes, so the id has 17 bytes where 16 fit and the text 121 where 120 fit.
    // The whole character goes, leaving 15 and 119. The block is put together by hand because a
    // control could not hold such texts to encode.
    const std::string id = std::string(15, 'i') + "\xC3\xA9";
    const std::string text = std::string(119, 't') + "\xC3\xA9";
    longId.insert(longId.end(), id.begin(), id.end());
    longId.push_back(0);
    longId.insert(longId.end(), text.begin(), text.end());
    longId.push_back(0);
    EXPECT_TRUE(
        PdDecodeRelayServerSettings(RelayServerSettingsPadded(longId).data(), 884, decoded));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].Id(), std::string(15, 'i'));
    EXPECT_EQ(decoded[0].TextValue(), std::string(119, 't'));
}

TEST(RelayServerSettings, TextForms) {
    PdAuthServerControl when = Control(PdAuthControlType_DateTime, "W");
    when.SetDateTime({2024, 3, 5, 14, 30, 9, 0});
    EXPECT_EQ(PdAuthControlToString(when), "2024,3,5,14,30,9,0");
    EXPECT_EQ(PdAuthDateTimeToString({2024, 3, 5, 14, 30, -3, -30}), "2024,3,5,14,30,-3,-30");
    PdAuthControlFromString(when, "2000,1,1,0,0,0,0");
    EXPECT_EQ(PdAuthControlToString(when), "2024,3,5,14,30,9,0") << "never set from text";

    // "true " fails on its length alone, and "1" and "yes" are not accepted as other ways to say
    // true.
    struct Case {
        const char* text;
        bool value;
    } const kBools[] = {{"TRUE", true}, {"tRuE", true}, {"true", true}, {"true ", false},
                        {"yes", false}, {"1", false},   {"", false},    {"tru", false}};
    for (const auto& c : kBools) EXPECT_EQ(PdTextToBool(c.text), c.value) << c.text;

    PdAuthServerControl toggle = Control(PdAuthControlType_Toggle, "T");
    PdAuthControlFromString(toggle, "True");
    EXPECT_EQ(PdAuthControlToString(toggle), "true");
    // Text that is not "true" switches a toggle off; it does not keep the old value as a number
    // does.
    PdAuthControlFromString(toggle, "on");
    EXPECT_EQ(PdAuthControlToString(toggle), "false");

    PdAuthServerControl number = Number("N", 7);
    PdAuthControlFromString(number, "-42");
    EXPECT_EQ(PdAuthControlToString(number), "-42");
    PdAuthControlFromString(number, "abc");
    EXPECT_EQ(PdAuthControlToString(number), "-42");

    PdAuthServerControl selection = Selection("S", {"A", "B"});
    PdAuthControlFromString(selection, "B");
    EXPECT_EQ(PdAuthControlToString(selection), "B");
    // "C" is not among the options, so the earlier choice stays.
    PdAuthControlFromString(selection, "C");
    EXPECT_EQ(PdAuthControlToString(selection), "B");
    // A stored option count above what the area holds reads only the options that fit.
    selection.value[PdAuthServerControl::kOptionCountOffset] = 255;
    EXPECT_EQ(selection.OptionCount(), kPdAuthMaxSelectionOptions);

    PdAuthServerControl text = Control(PdAuthControlType_Text, "U");
    // The same 300 letters are cut to a different length for each type.
    PdAuthControlFromString(text, std::string(300, 'a'));
    EXPECT_EQ(PdAuthControlToString(text), std::string(256, 'a'));
    PdAuthServerControl other = Control(PdAuthControlType_OtherText, "O");
    PdAuthControlFromString(other, std::string(300, 'a'));
    EXPECT_EQ(PdAuthControlToString(other), std::string(120, 'a'));
}

// The first four rows show that a recognised type decides alone, whatever the current setting.
// With kUnknown the current setting counts: RelayServer falls to Off, MainBody is kept.
TEST(RelayServerSettings, AuthenticationTypeToSetting) {
    using Type = PdAuthType_e;
    struct Case {
        PdUserAuthentication_e current;
        std::uint32_t type;
        PdUserAuthentication_e expected;
    } const kCases[] = {
        {PdUserAuthentication_e::kRelayServer, Type::kNone, PdUserAuthentication_e::kOff},
        {PdUserAuthentication_e::kOff, Type::kDevice, PdUserAuthentication_e::kMainBody},
        {PdUserAuthentication_e::kOff, Type::kServer, PdUserAuthentication_e::kExternalServer},
        {PdUserAuthentication_e::kMainBody, Type::kMiddleServer,
         PdUserAuthentication_e::kRelayServer},
        {PdUserAuthentication_e::kRelayServer, Type::kUnknown, PdUserAuthentication_e::kOff},
        {PdUserAuthentication_e::kMainBody, Type::kUnknown, PdUserAuthentication_e::kMainBody},
        {PdUserAuthentication_e::kOff, 5, PdUserAuthentication_e::kOff},
        {PdUserAuthentication_e::kExternalServer, 9, PdUserAuthentication_e::kOff}};
    for (const auto& c : kCases) {
        EXPECT_EQ(PdAuthTypeToUserAuthentication(c.current, c.type), c.expected)
            << PdNumberOf(c.current) << "," << c.type;
    }
}

// Holds one record and one description, the two sides that PdMatchAuthServerInfo compares.
class MatchAuthServerInfo : public ::testing::Test {
protected:
    // Encodes into a block of its own first and copies it into the record only if everything
    // fitted. A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on with
    // the record unchanged.
    void Store(const std::vector<PdAuthServerControl>& controls) {
        Bytes block(884);
        ASSERT_TRUE(PdEncodeRelayServerSettings(controls, block.data(), block.size()));
        std::memcpy(m_record.Member<DtRelayServerSettings>().Data(), block.data(), block.size());
    }
    PdCoreData m_record;
    PdAuthServerInfo m_info;
};

TEST_F(MatchAuthServerInfo, ExternalServerMustBeListed) {
    // Setting 2 selects the external server, whose index 4 has to appear in the description's
    // list; the list is still empty at the first check.
    m_record.Member<DtUserAuthentication>().SetVal(2);
    m_record.Member<DtUserAuthenticationServer>().SetVal(4);
    EXPECT_FALSE(PdMatchAuthServerInfo(m_info, m_record));
    m_info.SetServers({PdAuthServer{1, "one"}, PdAuthServer{4, "four"}});
    EXPECT_TRUE(PdMatchAuthServerInfo(m_info, m_record));
    // Setting 1 needs no server, so the record fits even after the list has been emptied.
    m_record.Member<DtUserAuthentication>().SetVal(1);
    m_info.SetServers({});
    EXPECT_TRUE(PdMatchAuthServerInfo(m_info, m_record));
}

TEST_F(MatchAuthServerInfo, RelayServerControlsTakeTheStoredValues) {
    m_record.Member<DtUserAuthentication>().SetVal(3);
    m_info.SetControls({Number("N", 1), Text(PdAuthControlType_Text, "U", "old")});

    // The count matches but the two types are swapped, which is enough to refuse, since types are
    // compared position by position.
    Store({Text(PdAuthControlType_Text, "U", "new"), Number("N", 9)});
    EXPECT_FALSE(PdMatchAuthServerInfo(m_info, m_record));
    std::vector<PdAuthServerControl> controls;
    m_info.GetControls(controls);
    EXPECT_EQ(PdAuthControlToString(controls[0]), "1") << "nothing changes on a mismatch";
    EXPECT_EQ(PdAuthControlToString(controls[1]), "old");

    Store({Number("N", 1)});
    EXPECT_FALSE(PdMatchAuthServerInfo(m_info, m_record)) << "count differs";

    // Count and types now agree, so the description takes 9 and "new" from the record.
    Store({Number("N", 9), Text(PdAuthControlType_Text, "U", "new")});
    EXPECT_TRUE(PdMatchAuthServerInfo(m_info, m_record));
    // The list holds copies, so it has to be fetched again to see the new values.
    m_info.GetControls(controls);
    EXPECT_EQ(PdAuthControlToString(controls[0]), "9");
    EXPECT_EQ(PdAuthControlToString(controls[1]), "new");
}

}  // namespace
