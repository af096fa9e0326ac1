#include "core/model/paper_profile_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "util/base64.h"

namespace {

PdPaperProfileData Profile(unsigned short index, char const* name, unsigned char hidden = 0) {
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    std::strncpy(profile.m_szName, name, sizeof profile.m_szName - 1);
    profile.m_nHidden = hidden;
    return profile;
}

std::string Stream(PdPaperProfileData const& profile) {
    PdLeWriter writer;
    WritePaperProfile(profile, writer);
    return writer.Bytes();
}

std::string PaperProfileStreamHeader(std::uint32_t header = kPdPaperProfileListHeader) {
    PdLeWriter writer;
    writer.Write32(header);
    return writer.Bytes();
}

bool SameProfile(PdPaperProfileData const& a, PdPaperProfileData const& b) {
    return Stream(a) == Stream(b) && std::memcmp(a.m_szName, b.m_szName, sizeof a.m_szName) == 0 &&
           std::memcmp(a.m_szCustomMediaColorName, b.m_szCustomMediaColorName,
                       sizeof a.m_szCustomMediaColorName) == 0;
}

TEST(PaperProfileStream, ADefaultProfileIsTwentySixBytesAndReadsBack) {
    PdPaperProfileData const original;
    std::string const bytes = Stream(original);
    EXPECT_EQ(bytes, std::string("\x00\x00"
                                 "\x00\x00\x00\x00"
                                 "\x1a"
                                 "\x00\x00\x00\x00"
                                 "\x00\x00\x00\x00"
                                 "\x03\x09\x0b\x0e"
                                 "\x00\x00\x00\x00"
                                 "\x02\x0b\x00",
                                 26));
    PdPaperProfileData read = Profile(9, "other", 1);
    PdLeReader reader(bytes);
    ASSERT_TRUE(ReadPaperProfile(read, reader));
    EXPECT_TRUE(SameProfile(read, original));
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(PaperProfileStream, EveryFieldTravelsInItsPlace) {
    PdPaperProfileData profile = Profile(0x0102, "Gloss \xc3\xa9", 1);
    profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(0x11a);  // travels as its low byte
    profile.m_nWidth = 210000;
    profile.m_nHeight = 0x01020304;
    profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
    profile.m_nMediaType = PdMediaTypeAuto_e::kGlossLaser;
    profile.m_nMediaWeight = PdMediaWeightAuto_e::kThick4;
    profile.m_nMediaColor = PdMediaColorAuto_e::kIvory;
    std::strcpy(profile.m_szCustomMediaColorName, "Sky");
    profile.m_nPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    profile.m_nWeightUnit = PdWeightUnitAuto_e::kLb3;
    std::string const bytes = Stream(profile);
    EXPECT_EQ(bytes, std::string("\x02\x01"
                                 "\x08\x00\x00\x00"
                                 "Gloss \xc3\xa9"
                                 "\x1a"
                                 "\x50\x34\x03\x00"
                                 "\x04\x03\x02\x01"
                                 "\x01\x04\x05\x06"
                                 "\x03\x00\x00\x00"
                                 "Sky"
                                 "\x01\x07\x01",
                                 37));
    PdPaperProfileData read;
    PdLeReader reader(bytes);
    ASSERT_TRUE(ReadPaperProfile(read, reader));
    EXPECT_EQ(static_cast<unsigned>(read.m_nPageSize), 0x1au);
    read.m_nPageSize = profile.m_nPageSize;
    EXPECT_TRUE(SameProfile(read, profile));
}

TEST(PaperProfileStream, TheExcludedFlagComesFromTheStream) {
    // The record's own default offers a profile; a stored one keeps what was stored.
    EXPECT_EQ(PdPaperProfileData().m_nHidden, 0);
    for (int stored : {0, 1, 7}) {
        std::string bytes = Stream(PdPaperProfileData());
        bytes.back() = static_cast<char>(stored);
        PdPaperProfileData read;
        PdLeReader reader(bytes);
        ASSERT_TRUE(ReadPaperProfile(read, reader));
        EXPECT_EQ(read.m_nHidden, stored != 0 ? 1 : 0) << int(stored);
    }
}

TEST(PaperProfileStream, LongTextsAreCutAtAWholeCharacter) {
    struct Case {
        char const* what;
        std::string name;
        std::size_t kept;
    };
    std::string twoByte;
    for (int k = 0; k < 124; ++k) twoByte += "\xc3\xa9";
    Case const cases[] = {
        {"250 bytes of ASCII", std::string(250, 'n'), 200},
        {"a two-byte character across the limit", "a" + twoByte, 199},
        {"exactly the field", std::string(200, 'n'), 200},
    };
    for (Case const& c : cases) {
        PdLeWriter writer;
        writer.Write16(1);
        writer.WriteString(c.name);
        std::string bytes = writer.Bytes() + Stream(PdPaperProfileData()).substr(6);
        PdPaperProfileData read;
        PdLeReader reader(bytes);
        ASSERT_TRUE(ReadPaperProfile(read, reader)) << c.what;
        EXPECT_EQ(std::strlen(read.m_szName), c.kept) << c.what;
        EXPECT_EQ(std::string(read.m_szName), c.name.substr(0, c.kept)) << c.what;
    }
}

TEST(PaperProfileStream, AFailedReadLeavesTheTextsAlone) {
    std::string const whole = Stream(Profile(4, "Plain"));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        PdPaperProfileData read = Profile(0, "kept");
        PdLeReader reader(whole.data(), size);
        EXPECT_FALSE(ReadPaperProfile(read, reader)) << size;
        EXPECT_STREQ(read.m_szName, "kept") << size;
    }
}

TEST(PaperProfileStream, TextsNotUtf8AreWrittenAsTheyReadBack) {
    PdPaperProfileData profile = Profile(3, "caf\xe9");
    std::memset(profile.m_szCustomMediaColorName, 'c', sizeof profile.m_szCustomMediaColorName);
    PdPaperProfileData read;
    std::string const bytes = Stream(profile);
    PdLeReader reader(bytes);
    ASSERT_TRUE(ReadPaperProfile(read, reader));
    EXPECT_STREQ(read.m_szName, "caf?");
    EXPECT_EQ(std::string(read.m_szCustomMediaColorName), std::string(20, 'c'));
}

TEST(PaperProfileList, StoredAsTheHeaderAndEveryProfileInOrder) {
    PdPaperProfiles_t profiles;
    profiles.push_back(Profile(1, "First"));
    profiles.push_back(Profile(2, "Second", 1));
    std::string const text = PdEncodePaperProfileList(profiles);
    EXPECT_EQ(text, TvBase64Encode(PaperProfileStreamHeader() + Stream(profiles.front()) +
                                   Stream(profiles.back())));

    PdPaperProfiles_t const read = PdDecodePaperProfileList(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(SameProfile(read.front(), profiles.front()));
    EXPECT_TRUE(SameProfile(read.back(), profiles.back()));
    EXPECT_TRUE(PdDecodePaperProfileList(PdEncodePaperProfileList({})).empty());
}

TEST(PaperProfileList, BadStoredValuesGiveWhatCouldBeReadWhole) {
    std::string const one = Stream(Profile(1, "One"));
    std::string const two = Stream(Profile(2, "Two"));
    PdLeWriter huge;
    huge.Write16(3);
    huge.Write32(0xfffffff0u);
    PdLeWriter overBound;
    overBound.Write16(3);
    overBound.WriteString(std::string(kPdPaperProfileMaxTextBytes + 1, 'x'));
    PdLeWriter beyondTheEnd;
    beyondTheEnd.Write16(3);
    beyondTheEnd.Write32(1000);
    struct Case {
        char const* what;
        std::string text;
        std::size_t profiles;
    };
    Case const cases[] = {
        {"empty", "", 0},
        {"not Base64", "%%%%", 0},
        {"another header", TvBase64Encode(PaperProfileStreamHeader(528) + one), 0},
        {"the header cut short", TvBase64Encode(PaperProfileStreamHeader().substr(0, 3)), 0},
        {"only the header", TvBase64Encode(PaperProfileStreamHeader()), 0},
        {"the second profile cut short",
         TvBase64Encode(PaperProfileStreamHeader() + one + two.substr(0, 20)), 1},
        {"a name length near 4 GiB",
         TvBase64Encode(PaperProfileStreamHeader() + one + huge.Bytes() + two), 1},
        {"a name longer than the bytes left",
         TvBase64Encode(PaperProfileStreamHeader() + one + beyondTheEnd.Bytes() + "abc"), 1},
        {"a name beyond the bound",
         TvBase64Encode(PaperProfileStreamHeader() + one + overBound.Bytes() + two), 1},
        {"two whole profiles", TvBase64Encode(PaperProfileStreamHeader() + one + two), 2},
    };
    for (Case const& c : cases)
        EXPECT_EQ(PdDecodePaperProfileList(c.text).size(), c.profiles) << c.what;
}

TEST(PaperProfileList, TheFirstProfileOfANameWins) {
    PdPaperProfiles_t profiles;
    profiles.push_back(Profile(1, "Coated"));
    profiles.push_back(Profile(2, "Plain"));
    profiles.push_back(Profile(3, "Plain"));
    PdPaperProfileData unterminated = Profile(4, "");
    std::memset(unterminated.m_szName, 'u', sizeof unterminated.m_szName);
    profiles.push_back(unterminated);

    EXPECT_EQ(FindPaperProfileByName(profiles, "Plain")->m_nIndex, 2);
    EXPECT_EQ(FindPaperProfileByName(profiles, "Coated")->m_nIndex, 1);
    EXPECT_EQ(FindPaperProfileByName(profiles, "Plai"), nullptr);
    EXPECT_EQ(FindPaperProfileByName(profiles, ""), nullptr);
    EXPECT_EQ(FindPaperProfileByName(profiles, nullptr), nullptr);
    EXPECT_EQ(FindPaperProfileByName(profiles, std::string(201, 'u').c_str())->m_nIndex, 4);
    EXPECT_EQ(FindPaperProfileByName(profiles, std::string(202, 'u').c_str()), nullptr);
}

TEST(PaperProfileList, GatheredProfilesKeepTheExcludedFlagOfTheirNumber) {
    PdPaperProfiles_t previous;
    previous.push_back(Profile(1, "Coated", 1));
    previous.push_back(Profile(2, "Plain", 0));
    previous.push_back(Profile(2, "Plain again", 1));
    PdPaperProfiles_t gathered;
    gathered.push_back(Profile(2, "Renamed", 1));
    gathered.push_back(Profile(1, "Coated"));
    gathered.push_back(Profile(9, "Coated", 1));
    gathered.push_back(Profile(8, "New"));
    PdKeepExcludedFlags(gathered, previous);
    unsigned char const expected[] = {0, 1, 1, 0};
    auto profile = gathered.begin();
    for (unsigned char hidden : expected) EXPECT_EQ((profile++)->m_nHidden, hidden);
}

}  // namespace
