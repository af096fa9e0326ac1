/*
 * Builds the checksum's byte stream a second time from the member table and the feature
 * definitions, and compares a plain CRC of it with the built-in value. If the two differ, the
 * other tests narrow the search: one pins the feeders' result after the size and after the first
 * name, the other checks how the value lies in the default record.
 */
#include "core/model/schema_checksum.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/record_crc.h"

namespace {

// A bitwise CRC over the whole stream with the register started at 0 and inverted at the end:
// what the chained feeders must give from 0xFFFFFFFF.
unsigned ReferenceChecksum(std::vector<unsigned char> const& stream) {
    unsigned c = 0;
    for (unsigned char byte : stream) {
        c ^= byte;
        // Takes the low bit first, because 0xEDB88320 is the CRC-32 polynomial with its bits
        // reversed.
        for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0);
    }
    return ~c;
}

// Big-endian, in two bytes up to 0xFFFF and four above: 27116 (0x69EC) gives 69 EC, 0x12345 gives
// 00 01 23 45.
void AppendNumber(std::vector<unsigned char>& stream, unsigned value) {
    if (value > 0xFFFF) {
        stream.push_back(static_cast<unsigned char>(value >> 24));
        stream.push_back(static_cast<unsigned char>(value >> 16));
    }
    stream.push_back(static_cast<unsigned char>(value >> 8));
    stream.push_back(static_cast<unsigned char>(value));
}

// Keeps letters, digits and underscores, in lower case: "Num-Copies" gives "numcopies". The
// closing zero keeps "ab", "c" apart from "a", "bc".
void AppendName(std::vector<unsigned char>& stream, char const* name) {
    for (char const* p = name; *p != '\0'; ++p) {
        // The character functions are undefined for a negative char, hence the cast.
        const auto c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) || c == '_')
            stream.push_back(static_cast<unsigned char>(std::tolower(c)));
    }
    stream.push_back(0);
}

// The stream as the record's layout and the definitions describe it, byte by byte.
std::vector<unsigned char> SchemaStream() {
    std::vector<unsigned char> stream;
    AppendNumber(stream, 27116);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        AppendName(stream, member.name);
        const PdFeatureRef feature = PdGetFeatureOf(member);
        if (PdEnumFeature const* choices = feature.AsEnum()) {
            // An option without a name still counts here, though it adds no name below.
            AppendNumber(stream, choices->optionCount);
            for (unsigned i = 0; i < choices->optionCount; ++i)
                if (choices->options[i].name != nullptr)
                    AppendName(stream, choices->options[i].name);
        } else if (auto const* range = feature.AsUnsigned()) {
            AppendNumber(stream, range->unitFactor);
        } else if (auto const* signedRange = feature.AsSigned()) {
            AppendNumber(stream, signedRange->unitFactor);
        }
        // Arrays give their element size 1 and then their count, so 16 elements add 00 01 00 10; a
        // plain four-byte member adds just 00 04.
        const bool isArray = member.storage == PdStorage_e::T || member.storage == PdStorage_e::B;
        if (isArray) AppendNumber(stream, 1);
        AppendNumber(stream, static_cast<unsigned>(isArray ? member.count : member.size));
    }
    AppendNumber(stream, 195);
    return stream;
}

TEST(SchemaChecksum, IsTheChainedCrcOfTheLayoutStream) {
    const std::vector<unsigned char> stream = SchemaStream();
    EXPECT_GT(stream.size(), 15000u);
    EXPECT_LT(stream.size(), 25000u);
    EXPECT_EQ(PdGetCoreDataVersion(), ReferenceChecksum(stream));
}

TEST(SchemaChecksum, StartsWithTheSizeAndTheFirstName) {
    unsigned crc = 0xFFFFFFFF;
    PdCalcCrcHtoN(crc, 27116);
    EXPECT_EQ(crc, 0xE27C8142u);
    // Continues from the register the size left, so this value depends on both.
    PdCalcCrcLowerCase(crc, PdGetCoreDataMembers()[0].name);
    EXPECT_EQ(crc, 0xBAC2653Du);
}

TEST(SchemaChecksum, IsTheDefaultRecordsFirstWordBigEndian) {
    const unsigned version = PdGetCoreDataVersion();
    // Read byte by byte, so the check holds whatever the host's byte order.
    const auto* bytes = reinterpret_cast<unsigned char const*>(&PdGetCoreDefaults());
    EXPECT_EQ(bytes[0], version >> 24);
    EXPECT_EQ(bytes[1], (version >> 16) & 0xFF);
    EXPECT_EQ(bytes[2], (version >> 8) & 0xFF);
    EXPECT_EQ(bytes[3], version & 0xFF);
}

}  // namespace
