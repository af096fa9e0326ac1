/*
 * Checks the stored list against bytes spelled out by hand, then feeds the decoder damaged texts
 * and counts the entries that come back. The helpers build single entries and raw streams with the
 * same little-endian writer that the entries use, so a case can cut, swap or splice parts before
 * the Base64 step.
 */
#include "core/model/color_profile_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "util/base64.h"

namespace {

PdColorProfileData Preset(int index, char const* name) {
    PdColorProfileData entry;
    entry.InitColorPreset(index, kColorPresetSelectable, name);
    return entry;
}

PdColorProfileData Curve(char const* name) {
    PdColorProfileData entry;
    entry.InitToneCurve(name);
    return entry;
}

std::string StreamBytes(PdColorProfileData const& entry) {
    PdLeWriter writer;
    entry.Write(writer);
    return writer.Bytes();
}

std::string Header(std::uint32_t header = kPdColorProfileListHeader) {
    PdLeWriter writer;
    writer.Write32(header);
    return writer.Bytes();
}

TEST(ColorProfileList, StoredAsTheEntrySizeAndEveryEntryInOrder) {
    PdColorProfiles_t profiles;
    profiles.push_back(Preset(7, "Office"));
    profiles.push_back(Curve("Curve A"));
    // A placeholder is a valid entry, so it must not end the reading and has to come back as the
    // third one.
    profiles.push_back(PdColorProfileData());
    std::string const text = PdEncodeColorProfileList(profiles);
    // 528, then kind, index, role and reserved as four little-endian words and the counted name.
    std::string const office("\x01\0\0\0\x07\0\0\0\0\0\0\0\xff\xff\xff\xff\x06\0\0\0Office", 26);
    EXPECT_EQ(text,
              TvBase64Encode(std::string("\x10\x02\0\0", 4) + office +
                             StreamBytes(Curve("Curve A")) + StreamBytes(PdColorProfileData())));
    PdColorProfiles_t const read = PdDecodeColorProfileList(text);
    ASSERT_EQ(read.size(), 3u);
    auto entry = read.begin();
    EXPECT_EQ(entry->index, 7);
    EXPECT_STREQ((entry++)->name, "Office");
    EXPECT_STREQ((entry++)->name, "Curve A");
    EXPECT_EQ(entry->kind, kColorProfileNone);
    EXPECT_TRUE(PdDecodeColorProfileList(PdEncodeColorProfileList({})).empty());
}

TEST(ColorProfileList, BadStoredValuesGiveTheEntriesBeforeTheDamage) {
    std::string const one = StreamBytes(Preset(1, "One"));
    std::string const two = StreamBytes(Curve("Two"));
    PdColorProfileData invalid = Curve("Bad");
    invalid.index = 4;  // a tone curve has no index
    PdLeWriter huge;
    for (int k = 0; k < 4; ++k) huge.Write32(k == 0 ? 7 : 0xffffffffu);
    // This word is the name's count. Far fewer bytes follow it, so the read fails on the count
    // itself.
    huge.Write32(0xfffffff0u);
    PdLeWriter longName;
    for (std::uint32_t word : {7u, 0xffffffffu, 2u, 0xffffffffu}) longName.Write32(word);
    // The count is 513 and the name is cut to 511 bytes, yet the entry stays valid. The entry
    // behind it is found only if the reader has moved past all 513 bytes.
    longName.WriteString(std::string(PdColorProfileData::kNameSize + 1, 'n'));
    PdLeWriter fullName;
    for (std::uint32_t word : {7u, 0xffffffffu, 2u, 0xffffffffu}) fullName.Write32(word);
    // 512 bytes fill the field but leave no room for the terminator, so this name is cut by one
    // byte and the entry is kept.
    fullName.WriteString(std::string(PdColorProfileData::kNameSize, 'n'));
    struct Case {
        char const* what;
        std::string text;
        std::size_t entries;
    };
    // Cutting the second entry at 19 bytes leaves its four words and three of the four count
    // bytes. Where a whole entry follows the invalid one, the expected count is still 1, because
    // decoding stops at the damage and does not skip it.
    Case const cases[] = {
        {"empty", "", 0},
        {"not Base64", "%%%%", 0},
        {"the paper profiles' header", TvBase64Encode(Header(268) + one), 0},
        {"the header cut short", TvBase64Encode(Header().substr(0, 2)), 0},
        {"the second entry cut short", TvBase64Encode(Header() + one + two.substr(0, 19)), 1},
        {"an entry that is not valid", TvBase64Encode(Header() + one + StreamBytes(invalid) + two),
         1},
        {"a name length near 4 GiB", TvBase64Encode(Header() + one + huge.Bytes() + two), 1},
        {"a name longer than its field, cut",
         TvBase64Encode(Header() + one + longName.Bytes() + two), 3},
        {"a name filling its field", TvBase64Encode(Header() + one + fullName.Bytes() + two), 3},
    };
    for (Case const& c : cases)
        EXPECT_EQ(PdDecodeColorProfileList(c.text).size(), c.entries) << c.what;
}

}  // namespace
