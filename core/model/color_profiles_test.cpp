/*
 * Tests single entries first and the preset lookup after them. The entry tests cover validity, the
 * initialisers, the cutting of names and the stored bytes, including damaged ones. The lookup
 * tests run short hand-made lists against different preset texts and modes. Most checks are tables
 * of cases whose description is printed on failure, so a new rule usually needs just another row.
 */
#include "core/model/color_profiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/model/defaults.h"

namespace {

// Sets the fields directly instead of through the initialisers, so that a case can hold
// combinations they would not produce. strncpy stops one byte short of the field, and the last
// byte stays zero from the default entry.
PdColorProfileData Entry(int kind, int index, int role, char const* name) {
    PdColorProfileData entry;
    entry.kind = kind;
    entry.index = index;
    entry.presetRole = role;
    std::strncpy(entry.name, name, sizeof entry.name - 1);
    return entry;
}

// Unsigned elements let a list hold values such as 0xFF, which would be a narrowing error for a
// signed char.
std::string Bytes(std::vector<unsigned char> const& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(ColorProfileData, ADefaultEntryIsAValidPlaceholder) {
    PdColorProfileData const entry;
    EXPECT_EQ(entry.kind, 0);
    EXPECT_EQ(entry.index, -1);
    EXPECT_EQ(entry.presetRole, 2);
    EXPECT_EQ(entry.reserved, -1);
    // Compares all 512 bytes, since a C string comparison would stop at the first zero.
    EXPECT_EQ(std::string(entry.name, sizeof entry.name), std::string(512, '\0'));
    EXPECT_TRUE(entry.IsValid());
}

TEST(ColorProfileData, ValidityByKindAndRole) {
    struct Case {
        char const* what;
        PdColorProfileData entry;
        bool valid;
    };
    // The columns are kind, index, role and name, as plain numbers, so a renumbered enum shows up
    // here. The index limits are tried from both sides: 0 and 1, 2147483646 and 2147483647. Role 5
    // passes because a named preset is refused only for role 2.
    Case const cases[] = {
        {"placeholder with a name", Entry(0, -1, 2, "x"), false},
        {"placeholder with index 0", Entry(0, 0, 2, ""), false},
        {"placeholder whatever its role", Entry(0, -1, 0, ""), true},
        {"preset with index 0", Entry(1, 0, 0, "Office"), false},
        {"preset with the highest index", Entry(1, 2147483646, 0, "Office"), true},
        {"preset with index 2147483647", Entry(1, 2147483647, 0, "Office"), false},
        {"negative preset index", Entry(1, -1, 0, "Office"), false},
        {"selectable preset with a name", Entry(1, 1, 0, "Office"), true},
        {"selectable preset without a name", Entry(1, 1, 0, ""), false},
        {"custom-mode preset without a name", Entry(1, 1, 1, ""), true},
        {"preset without a role", Entry(1, 1, 2, "Office"), false},
        {"preset with an unknown role", Entry(1, 1, 5, "Office"), true},
        {"RGB device link", Entry(2, -1, 2, "Link"), true},
        {"RGB source", Entry(3, -1, 2, "sRGB"), true},
        {"CMYK device link", Entry(4, -1, 2, "Link"), true},
        {"CMYK simulation", Entry(5, -1, 2, "Coated"), true},
        {"CMYK simulation with an index", Entry(5, 3, 2, "Coated"), false},
        {"CMYK simulation with a preset role", Entry(5, -1, 0, "Coated"), false},
        {"destination without a name", Entry(6, -1, 2, ""), false},
        {"tone curve", Entry(7, -1, 2, "Curve"), true},
        {"kind 8", Entry(8, -1, 2, "x"), false},
        {"negative kind", Entry(-1, -1, 2, "x"), false},
    };
    for (Case const& c : cases) EXPECT_EQ(c.entry.IsValid(), c.valid) << c.what;
}

// The six initialisers that take just a name share one signature, so a table of member pointers
// can drive them. InitColorPreset takes more arguments and is checked on its own below.
TEST(ColorProfileData, InitialisersSetKindIndexAndRole) {
    using Init = void (PdColorProfileData::*)(char const*);
    struct Case {
        Init init;
        int kind;
    };
    Case const cases[] = {
        {&PdColorProfileData::InitRgbDeviceLinkProfile, 2},
        {&PdColorProfileData::InitRgbSourceProfile, 3},
        {&PdColorProfileData::InitCmykDeviceLinkProfile, 4},
        {&PdColorProfileData::InitCmykSimulationProfile, 5},
        {&PdColorProfileData::InitDestinationProfile, 6},
        {&PdColorProfileData::InitToneCurve, 7},
    };
    for (Case const& c : cases) {
        PdColorProfileData entry;
        // Both fields are moved off their defaults: the index has to return to -1, while the
        // reserved word has to survive.
        entry.index = 4;
        entry.reserved = 9;
        (entry.*c.init)("Name");
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.index, -1);
        // The role is 2 because the entry is fresh; these initialisers do not set it.
        EXPECT_EQ(entry.presetRole, 2);
        EXPECT_EQ(entry.reserved, 9) << "reserved is kept";
        EXPECT_STREQ(entry.name, "Name");
        EXPECT_TRUE(entry.IsValid());
    }

    PdColorProfileData preset;
    // The empty name is accepted because role 1 is the custom mode.
    preset.InitColorPreset(12, 1, "");
    EXPECT_EQ(preset.kind, 1);
    EXPECT_EQ(preset.index, 12);
    EXPECT_EQ(preset.presetRole, 1);
    EXPECT_TRUE(preset.IsValid());
    // The three-argument form leaves the role as it was.
    preset.Init(1, 13, "Office");
    EXPECT_EQ(preset.presetRole, 1);
    EXPECT_EQ(preset.index, 13);
}

TEST(ColorProfileData, NamesAreCutAtAWholeCharacter) {
    // 509 ASCII bytes, then a three-byte character that would end at byte 512.
    std::string const name = std::string(509, 'a') + "\xE2\x82\xAC" + "tail";
    PdColorProfileData entry;
    entry.InitToneCurve(name.c_str());
    // 509 + 3 = 512 bytes would leave no room for the terminator, so the whole last character is
    // dropped and the length is 509, not 511.
    EXPECT_EQ(std::strlen(entry.name), 509u);
    // A shorter name clears what a longer one left behind.
    entry.InitToneCurve("\xE2\x82\xAC");
    EXPECT_EQ(std::string(entry.name, 4), std::string("\xE2\x82\xAC\0", 4));
    // Offsets 3 to 511 must be zero. A copy that wrote just a terminator would leave letters of
    // the earlier name from offset 4 on.
    EXPECT_EQ(std::string(entry.name + 3, 509), std::string(509, '\0'));
    // Bytes that are no UTF-8 become "?".
    entry.InitToneCurve(
        "A\xFF"
        "B");
    // The literal is split because B is a hexadecimal digit and would otherwise be taken into the
    // \xFF escape.
    EXPECT_STREQ(entry.name, "A?B");
}

// The expected bytes are written out, so a change made to Write and Read alike, which a round trip
// would not notice, still fails here.
TEST(ColorProfileData, StreamFormByteForByte) {
    PdLeWriter placeholder;
    PdColorProfileData().Write(placeholder);
    std::vector<unsigned char> const placeholderBytes = {
        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    EXPECT_EQ(placeholder.Bytes(), Bytes(placeholderBytes));

    PdColorProfileData preset;
    preset.InitColorPreset(12, 0, "Brochure");
    PdLeWriter writer;
    preset.Write(writer);
    std::vector<unsigned char> const presetBytes = {1,   0,   0,    0,    12,   0,    0,   0,  0, 0,
                                                    0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 8,   0,  0, 0,
                                                    'B', 'r', 'o',  'c',  'h',  'u',  'r', 'e'};
    EXPECT_EQ(writer.Bytes(), Bytes(presetBytes));

    // A name's count is its UTF-8 bytes.
    PdColorProfileData curve;
    curve.InitToneCurve("\xC3\xA9");
    PdLeWriter curveWriter;
    curve.Write(curveWriter);
    // Offset 16 skips the four words, leaving the count and the name: one character, but a count
    // of 2.
    EXPECT_EQ(curveWriter.Bytes().substr(16), Bytes({2, 0, 0, 0, 0xC3, 0xA9}));

    // A name filled without a terminator ends with the field.
    PdColorProfileData full = curve;
    std::memset(full.name, 'n', sizeof full.name);
    PdLeWriter fullWriter;
    full.Write(fullWriter);
    // 16 bytes of words, 4 of count and the 512 of the full field.
    EXPECT_EQ(fullWriter.Bytes().size(), 20u + 512u);
    // 0, 2, 0, 0 is 0x200, or 512, with the low byte first.
    EXPECT_EQ(fullWriter.Bytes().substr(16, 4), Bytes({0, 2, 0, 0}));
}

TEST(ColorProfileData, ReadsWhatWasWritten) {
    PdColorProfileData preset;
    preset.InitColorPreset(7, 0, "Fotos \xC3\xA9t\xC3\xA9");
    // Four different bytes make a wrong byte order visible.
    preset.reserved = 0x01020304;
    PdColorProfileData curve;
    curve.InitToneCurve("Curve");
    PdLeWriter writer;
    preset.Write(writer);
    curve.Write(writer);

    PdLeReader reader(writer.Bytes());
    PdColorProfileData first;
    PdColorProfileData second;
    ASSERT_TRUE(first.Read(reader));
    ASSERT_TRUE(second.Read(reader));
    // memcmp also compares the bytes behind the terminator. It can be used because the entry has
    // no padding and the name copy clears the rest of the field.
    EXPECT_EQ(std::memcmp(&first, &preset, sizeof first), 0);
    EXPECT_EQ(std::memcmp(&second, &curve, sizeof second), 0);
    // Nothing may be left over, or the next entry in a list would start at the wrong byte.
    EXPECT_EQ(reader.Remaining(), 0u);
    PdColorProfileData third;
    EXPECT_FALSE(third.Read(reader)) << "the end of the data";
}

TEST(ColorProfileData, BadStoredEntries) {
    // The tail is appended without a count of its own, so the fifth word can claim a length that
    // the tail does not have.
    auto const words = [](std::vector<std::uint32_t> const& values, std::string const& tail) {
        PdLeWriter writer;
        for (std::uint32_t value : values) writer.Write32(value);
        return writer.Bytes() + tail;
    };
    struct Case {
        char const* what;
        std::string bytes;
        bool result;
        int kind;          // as stored by Read
        char const* name;  // the name afterwards
    };
    std::string const longName(600, 'x');
    // The words are kind, index, role, reserved and name count. A stream that ends early keeps the
    // name "old", because Read returns before the copy. A whole entry that is invalid has its name
    // replaced and still gives false. Three bytes behind a count of 4 are the smallest shortfall.
    Case const cases[] = {
        {"a 4 GiB name count", words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 0xFFFFFFFF}, "abc"), false, 7,
         "old"},
        {"a count one beyond the data", words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 4}, "abc"), false, 7,
         "old"},
        {"words cut short", words({7, 0xFFFFFFFF}, ""), false, 7, "old"},
        {"an invalid entry", words({7, 5, 2, 0xFFFFFFFF, 1}, "c"), false, 7, "c"},
        {"an unknown kind", words({9, 0xFFFFFFFF, 2, 0xFFFFFFFF, 1}, "c"), false, 9, "c"},
        {"a name beyond 511 bytes", words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 600}, longName), true, 7,
         nullptr},
        {"a name that is no UTF-8", words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 2}, "\xFE\x41"), true, 7,
         "?A"},
        {"a name with a NUL inside",
         words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 3}, std::string("a\0b", 3)), true, 7, "a"},
    };
    for (Case const& c : cases) {
        PdColorProfileData entry;
        // The marker shows whether Read got as far as copying a name.
        std::strcpy(entry.name, "old");
        PdLeReader reader(c.bytes);
        EXPECT_EQ(entry.Read(reader), c.result) << c.what;
        EXPECT_EQ(entry.kind, c.kind) << c.what;
        // A null name marks the case whose result is too long for the table; it is compared after
        // the loop.
        if (c.name != nullptr) {
            EXPECT_STREQ(entry.name, c.name) << c.what;
        }
    }
    PdColorProfileData entry;
    std::string const bytes = words({7, 0xFFFFFFFF, 2, 0xFFFFFFFF, 600}, longName);
    PdLeReader reader(bytes);
    // The test asks only what the long name was cut to.
    (void)entry.Read(reader);
    EXPECT_EQ(std::string(entry.name), std::string(511, 'x'));
}

TEST(ColorPresetLookup, MatchesTheWholeDecimalText) {
    PdColorProfiles_t profiles;
    // The device link carries index 12 as well, so a lookup that did not test the kind would stop
    // here and return no "Brochure".
    profiles.push_back(Entry(2, 12, 2, "a device link listed first"));
    profiles.push_back(Entry(1, 3, 1, ""));
    profiles.push_back(Entry(1, 12, 0, "Brochure"));
    // The first of two equal indexes wins, so this name must never come back.
    profiles.push_back(Entry(1, 12, 0, "a duplicate"));
    profiles.push_back(Entry(1, 40, 0, ""));
    struct Case {
        char const* preset;
        int index;
        char const* name;
    };
    // "012", "12 " and "+12" would match if the text were parsed as a number, and "1" would match
    // if a prefix were enough. All of them have to give -1.
    Case const cases[] = {
        // An empty name leaves the output as it was.
        {"12", 12, "Brochure"},   {"3", 3, "unchanged"},    {"40", 40, "unchanged"},
        {"012", -1, "unchanged"}, {"12 ", -1, "unchanged"}, {"+12", -1, "unchanged"},
        {"1", -1, "unchanged"},   {"OFF", -1, "unchanged"}, {"DEVICE", -1, "unchanged"},
        {"", -1, "unchanged"},
    };
    for (Case const& c : cases) {
        PdCoreData settings = PdGetCoreDefaults();
        settings.Member<DtColorConfigurationPresets>().Set(c.preset);
        EXPECT_EQ(PdGetColorPresetIndex(settings, profiles), c.index) << c.preset;
        // This text can be told apart from an empty name, so it shows whether the lookup wrote to
        // the output at all.
        std::string name = "unchanged";
        EXPECT_EQ(PdFindColorPreset(&settings, profiles, 1, &name), c.index) << c.preset;
        EXPECT_EQ(name, c.name) << c.preset;
        // PdGetColorPresetName starts from an empty text, so where the marker survives above, it
        // returns an empty name.
        EXPECT_EQ(PdGetColorPresetName(settings, profiles),
                  std::string(name == "unchanged" ? "" : c.name))
            << c.preset;
    }
}

TEST(ColorPresetLookup, FirstPresetAndOtherModes) {
    PdColorProfiles_t profiles;
    EXPECT_EQ(PdGetFirstColorPresetIndex(profiles), -1);
    profiles.push_back(Entry(7, -1, 2, "Curve"));
    EXPECT_EQ(PdGetFirstColorPresetIndex(profiles), -1) << "no preset entry";
    profiles.push_back(Entry(1, 5, 1, "custom mode"));
    profiles.push_back(Entry(1, 2, 0, "Office"));
    EXPECT_EQ(PdGetFirstColorPresetIndex(profiles), 5) << "the role is not examined";

    PdCoreData settings = PdGetCoreDefaults();
    // The settings select 2, which is not the first preset, so a result of 5 below shows that the
    // mode ignored them.
    settings.Member<DtColorConfigurationPresets>().Set("2");
    EXPECT_EQ(PdFindColorPreset(nullptr, profiles, 1, nullptr), -1) << "mode 1 needs settings";
    // Mode 3 would not read the settings, but a null pointer is accepted for mode 0 alone.
    EXPECT_EQ(PdFindColorPreset(nullptr, profiles, 3, nullptr), -1);
    EXPECT_EQ(PdFindColorPreset(&settings, profiles, 3, nullptr), 5) << "like mode 0";
    std::string name;
    EXPECT_EQ(PdFindColorPreset(&settings, profiles, 0, &name), 5);
    EXPECT_EQ(name, "custom mode");
}

TEST(ColorPresetLookup, AnUnterminatedPresetSettingMatchesNothing) {
    PdColorProfiles_t profiles;
    profiles.push_back(Entry(1, 1234567, 0, "Long"));
    PdCoreData settings = PdGetCoreDefaults();
    // The digits are copied in without Set and without a terminator. They equal the decimal form
    // of the entry's index, so -1 shows that matching digits alone do not make a match.
    std::memcpy(settings.Member<DtColorConfigurationPresets>().Data(), "1234567", 7);
    EXPECT_EQ(PdGetColorPresetIndex(settings, profiles), -1);
}

}  // namespace
