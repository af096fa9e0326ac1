#include "device/vorapi_custom_screen.h"

#include "core/model/job_user_name.h"
#include "device/vorapi_reply.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <string>

namespace L = CertFlexFieldLayout;

namespace {

std::string Reply(std::string const& content) {
    return "<e:Envelope xmlns:e=\"urn:e\"><e:Body><m:AppResGetMiddleServerSetting "
           "xmlns:m=\"urn:m\"><Result><I>Ack</I></Result><Language>En</Language>" +
           content + "</m:AppResGetMiddleServerSetting></e:Body></e:Envelope>";
}

std::string Control(std::string const& id, int type, std::string const& element,
                    std::string const& inner, std::string const& extra = "<Message>m</Message>") {
    return "<Control><CustomName>Name " + id + "</CustomName>" + extra + "<Id>" + id +
           "</Id><UsageType>2</UsageType><EditType>3</EditType><Icon><Image><No>7</No></Image>"
           "</Icon><Type>" +
           std::to_string(type) + "</Type><" + element + ">" + inner + "</" + element +
           "></Control>";
}

std::string Screen(std::string const& controls, std::string const& screen =
                                                    "<Screen><Id>SCR"
                                                    "</Id></Screen>") {
    return "<ControlList>" + controls + "</ControlList>" + screen;
}

template <typename T>
T At(PdAuthServerControl const& field, size_t offset) {
    T value;
    std::memcpy(&value, field.value + offset, sizeof value);
    return value;
}

std::vector<PdAuthServerControl> Read(std::string const& content, bool& ok,
                                      PdAuthServerInfo& capability, bool vaskMode = false) {
    wxXmlDocument document;
    ok = VorApiReadMiddleServerSetting(VorApiFindBody(Reply(content), document), capability,
                                       vaskMode);
    std::vector<PdAuthServerControl> fields;
    capability.GetControls(fields);
    return fields;
}

TEST(VorApiCustomScreen, KindFromType) {
    uint32_t const kinds[] = {5, 1, 2, 3, 4, 5, 6, 5, 5, 1, 1, 5, 5};
    for (unsigned type = 0; type < std::size(kinds); ++type) {
        EXPECT_EQ(CertFlexFieldKindFromType(type), kinds[type]) << type;
    }
    EXPECT_EQ(CertFlexFieldKindFromType(255), 5u);
}

TEST(VorApiCustomScreen, EveryKindOfControl) {
    std::string const controls =
        Control("S", 1, "StringControl",
                "<Value>abc</Value><DisplayType>2</DisplayType><KeyBoardType>3</KeyBoardType>"
                "<Min>2</Min><Max>300</Max>") +
        Control("N", 2, "NumericControl", "<Value>-5</Value><Min>-10</Min><Max>x</Max>") +
        Control("T", 3, "ToggleControl",
                "<TrueButtonName>On</TrueButtonName><FalseButtonName>Off</FalseButtonName>"
                "<Value>True</Value>") +
        Control("D", 4, "DateAndTimeControl", "<Value>70000</Value>") +
        Control("X", 7, "TextControl", "<Value>free text</Value>") +
        Control("L", 6, "StaticSelectionControl",
                "<Value>b</Value><ListType>3</ListType><SelectionList><ArraySize>2</ArraySize>"
                "<Selection><Id>a</Id><Name>Alpha</Name></Selection><Selection/>"
                "<Selection><Id>b</Id><Name>Beta</Name></Selection>"
                "<Selection><Id>c</Id><Name>Gamma</Name></Selection></SelectionList>");
    bool ok = false;
    PdAuthServerInfo capability;
    std::vector<PdAuthServerControl> const f = Read(Screen(controls), ok, capability);
    ASSERT_TRUE(ok);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(capability.ScreenId(), "SCR");
    for (PdAuthServerControl const& field : f) {
        EXPECT_EQ(uint32_t{field.usage}, 1u);
        EXPECT_EQ(uint32_t{field.editable}, 2u);
        EXPECT_EQ(field.icon, 7);
    }
    EXPECT_STREQ(f[0].displayName, "Name S");
    EXPECT_EQ(uint32_t{f[0].type}, 1u);
    EXPECT_EQ(f[0].TextValue(), "abc");
    EXPECT_STREQ(reinterpret_cast<char const*>(f[0].value + L::kStringInitialValue), "abc");
    EXPECT_EQ(At<int>(f[0], L::kStringDisplayFlag), 1);
    EXPECT_EQ(At<int>(f[0], L::kStringKeyboardKind), 2);
    EXPECT_EQ(f[0].value[L::kStringMin], 2);
    EXPECT_EQ(f[0].value[L::kStringMax], 44);
    EXPECT_EQ(uint32_t{f[1].type}, 2u);
    EXPECT_EQ(f[1].Number(), -5);
    EXPECT_EQ(At<int>(f[1], L::kNumericInitialValue), -5);
    EXPECT_EQ(At<int>(f[1], L::kNumericMinimum), -10);
    EXPECT_EQ(At<int>(f[1], L::kNumericMaximum), 0);
    EXPECT_EQ(uint32_t{f[2].type}, 3u);
    EXPECT_EQ(f[2].value[0], 1);
    EXPECT_STREQ(reinterpret_cast<char const*>(f[2].value + L::kToggleTrueName), "On");
    EXPECT_STREQ(reinterpret_cast<char const*>(f[2].value + L::kToggleFalseName), "Off");
    EXPECT_EQ(uint32_t{f[3].type}, 4u);
    EXPECT_EQ(uint16_t{f[3].DateTime().year}, 65535);
    EXPECT_EQ(f[3].DateTime().month, 0);
    EXPECT_EQ(uint32_t{f[4].type}, 5u);
    EXPECT_EQ(f[4].TextValue(), "free text");
    EXPECT_EQ(uint32_t{f[5].type}, 6u);
    EXPECT_EQ(f[5].TextValue(), "b");
    EXPECT_EQ(At<int>(f[5], L::kSelectionListType), 2);
    ASSERT_EQ(f[5].OptionCount(), 2u);
    EXPECT_STREQ(f[5].Option(1).id, "b");
    EXPECT_STREQ(f[5].Option(1).name, "Beta");

    std::vector<bool> masked;
    for (PdAuthServerControl const& field : f) masked.push_back(CertFlexIsMaskedText(field));
    EXPECT_EQ(masked, (std::vector<bool>{true, false, false, false, false, false}));
    // Only a string field keeps the flag there: another kind's bytes mean something else.
    PdAuthServerControl other = f[1];
    std::memcpy(other.value + L::kStringDisplayFlag, f[0].value + L::kStringDisplayFlag, 4);
    EXPECT_FALSE(CertFlexIsMaskedText(other));
}

TEST(VorApiCustomScreen, ControlDetails) {
    struct Case {
        char const* name;
        int type;
        char const* element;
        std::string inner;
        size_t offset;
        int expected;  // the byte at offset
    };
    Case const kCases[] = {
        {"string without Max", 1, "StringControl", "<Value>v</Value>", L::kStringMax, 0},
        {"string with an empty Max", 1, "StringControl", "<Max/>", L::kStringMax, 64},
        {"string Min not a number", 1, "StringControl", "<Min>x</Min>", L::kStringMin, 0},
        {"type 9 is a string", 9, "TextControl", "<Value>v</Value><Max>5</Max>", L::kStringMax, 5},
        {"type 10 is a string", 10, "TextControl", "<Max>6</Max>", L::kStringMax, 6},
        {"toggle yes is off", 3, "ToggleControl", "<Value>yes</Value>", 0, 0},
        {"list type 1", 6, "StaticSelectionControl", "<ListType>1</ListType>",
         L::kSelectionListType, 0},
        {"list type 2", 6, "StaticSelectionControl", "<ListType>2</ListType>",
         L::kSelectionListType, 1},
        {"list type not a number", 6, "StaticSelectionControl", "<ListType>x</ListType>",
         L::kSelectionListType, 1},
        {"entries before their count are not stored", 6, "StaticSelectionControl",
         "<SelectionList><Selection><Id>a</Id></Selection><ArraySize>1</ArraySize>"
         "</SelectionList>",
         PdAuthServerControl::kOptionCountOffset, 1},
    };
    for (Case const& c : kCases) {
        bool ok = false;
        PdAuthServerInfo capability;
        std::vector<PdAuthServerControl> const f =
            Read(Screen(Control("C", c.type, c.element, c.inner)), ok, capability);
        ASSERT_TRUE(ok) << c.name;
        ASSERT_EQ(f.size(), 1u) << c.name;
        EXPECT_EQ(f[0].value[c.offset], c.expected) << c.name;
    }
}

TEST(VorApiCustomScreen, SelectionKeepsTwentyEntries) {
    std::string list = "<SelectionList><ArraySize>25</ArraySize>";
    for (int i = 0; i < 25; ++i) {
        list += "<Selection><Id>i" + std::to_string(i) + "</Id><Name>n</Name></Selection>";
    }
    bool ok = false;
    PdAuthServerInfo capability;
    std::vector<PdAuthServerControl> const f =
        Read(Screen(Control("L", 6, "StringSelectionControl", list + "</SelectionList>")), ok,
             capability);
    ASSERT_TRUE(ok);
    EXPECT_EQ(f[0].value[PdAuthServerControl::kOptionCountOffset], 20);
    EXPECT_STREQ(f[0].Option(19).id, "i19");
}

TEST(VorApiCustomScreen, TheLoginNameFillsAnEmptyUserNameField) {
    PdSetPdeUserNameSource([] { return std::string("dialog-user"); });
    for (bool const vask : {false, true}) {
        bool ok = false;
        PdAuthServerInfo capability;
        std::vector<PdAuthServerControl> const f =
            Read(Screen(Control("UsrName", 1, "StringControl", "<Value/>")), ok, capability, vask);
        ASSERT_TRUE(ok);
        EXPECT_EQ(f[0].TextValue(), PdGetJobUserName(vask)) << vask;
    }
    EXPECT_EQ(PdGetJobUserName(false), "dialog-user");
    PdSetPdeUserNameSource({});
}

TEST(VorApiCustomScreen, WhatTheReplyMayLack) {
    std::string const good = Control("A", 1, "StringControl", "<Value>a</Value>");
    std::string eight;
    for (int i = 0; i < 8; ++i)
        eight += Control("C" + std::to_string(i), 2, "NumericControl", "<Value>1</Value>");
    struct Case {
        char const* name;
        std::string content;
        bool ok;
        size_t fields;  // stored afterwards (one was stored before)
        char const* screenId;
    };
    Case const kCases[] = {
        {"eight controls keep six", Screen(eight), true, 6, "SCR"},
        {"no Message: skipped",
         Screen(Control("B", 1, "StringControl", "<Value>b</Value>", "") + good), true, 1, "SCR"},
        {"no screen id: fields stored, result false", Screen(good, "<Screen/>"), false, 1, "OLD"},
        {"no ControlList", "<Screen><Id>SCR</Id></Screen>", false, 1, "OLD"},
        {"a control with no children only", Screen(Control("E", 1, "StringControl", "")), false, 1,
         "OLD"},
        {"wrong element names", Screen("<control>" + good.substr(9)), false, 1, "OLD"},
    };
    for (Case const& c : kCases) {
        PdAuthServerInfo capability;
        PdAuthServerControl before{};
        before.type = PdAuthControlType_Text;
        capability.SetControls({before});
        capability.SetScreenId("OLD");
        bool ok = false;
        std::vector<PdAuthServerControl> const f = Read(c.content, ok, capability);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(f.size(), c.fields) << c.name;
        EXPECT_EQ(capability.ScreenId(), c.screenId) << c.name;
    }

    std::string typeX = Control("B", 1, "StringControl", "<Value>b</Value>");
    typeX.replace(typeX.find("<Type>1</Type>"), 14, "<Type>x</Type>");
    PdAuthServerInfo capability;
    bool ok = true;
    EXPECT_TRUE(Read(Screen(good + typeX), ok, capability).empty());
    EXPECT_FALSE(ok);

    // A control whose reader fails is kept with kind 0 next to one that was read.
    std::vector<PdAuthServerControl> const mixed =
        Read(Screen(Control("E", 1, "StringControl", "") + good), ok, capability);
    EXPECT_TRUE(ok);
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(uint32_t{mixed[0].type}, 0u);
    EXPECT_EQ(mixed[0].Id(), "E");
}

}  // namespace
