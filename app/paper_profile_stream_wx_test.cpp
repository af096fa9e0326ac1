// The stored profile list is the toolkit's data-stream form: the core writes it without the
// toolkit, so the two are held side by side here, where the toolkit's base library is linked.

#include <gtest/gtest.h>
#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <cstring>
#include <string>

#include "core/model/paper_profile_stream.h"
#include "util/base64.h"

namespace {

// Holds the core's stored form of paper profiles against wxWidgets data streams in both
// directions. The samples are a default profile and one with extreme or unusual values, such as
// the largest 16-bit index and a page size too large for a byte. ToolkitBytes writes them with the
// toolkit field by field; the first test compares that with the core's encoded list and decodes it
// again, and the second lets the toolkit read a single profile written by the core.
PdPaperProfiles_t SampleProfiles() {
    PdPaperProfiles_t profiles;
    PdPaperProfileData plain;
    profiles.push_back(plain);
    PdPaperProfileData coated;
    coated.m_nIndex = 65535;
    // The space after the last escape matters: a hex escape takes in all hex digits that follow,
    // so "160" directly behind it would become part of it.
    std::strcpy(coated.m_szName, "Coated \xc3\xa9\xe6\x97\xa5 160g");
    coated.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(300);
    coated.m_nWidth = 0xfedcba98;
    coated.m_nHeight = 297000;
    coated.m_nFeedDir = PdFeedDir_e::kLongEdge;
    coated.m_nMediaType = PdEnumOfNumber<PdMediaTypeAuto_e>(12);
    coated.m_nMediaWeight = PdMediaWeightAuto_e::kThick2;
    coated.m_nMediaColor = PdEnumOfNumber<PdMediaColorAuto_e>(255);
    std::strcpy(coated.m_szCustomMediaColorName, "Sand");
    coated.m_nPrepunched = PdMediaPrepunchedAuto_e::kFalse;
    coated.m_nWeightUnit = PdWeightUnitAuto_e::kKg2;
    coated.m_nHidden = 1;
    profiles.push_back(coated);
    return profiles;
}

// The sequence of writes is the format: the streams carry no field names, so a changed order or
// width shifts whatever follows. The leading 32-bit number is written once, and no count of
// profiles follows it.
std::string ToolkitBytes(PdPaperProfiles_t const& profiles) {
    wxMemoryOutputStream memory;
    wxDataOutputStream data(memory, wxConvUTF8);
    data.Write32(268);
    for (PdPaperProfileData const& p : profiles) {
        data.Write16(p.m_nIndex);
        data.WriteString(wxString::FromUTF8(p.m_szName));
        // The page size takes one byte, so 300 is stored as 300 - 256 = 44.
        data.Write8(static_cast<wxUint8>(p.m_nPageSize));
        data.Write32(p.m_nWidth);
        data.Write32(p.m_nHeight);
        data.Write8(static_cast<wxUint8>(p.m_nFeedDir));
        data.Write8(static_cast<wxUint8>(p.m_nMediaType));
        data.Write8(static_cast<wxUint8>(p.m_nMediaWeight));
        data.Write8(static_cast<wxUint8>(p.m_nMediaColor));
        data.WriteString(wxString::FromUTF8(p.m_szCustomMediaColorName));
        data.Write8(static_cast<wxUint8>(p.m_nPrepunched));
        data.Write8(static_cast<wxUint8>(p.m_nWeightUnit));
        data.Write8(p.m_nHidden != 0 ? 1 : 0);
    }
    std::string bytes(static_cast<std::size_t>(memory.GetLength()), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(PaperProfileStreamWx, TheStoredListHasTheToolkitsBytes) {
    PdPaperProfiles_t const profiles = SampleProfiles();
    std::string const toolkit = ToolkitBytes(profiles);
    // Comparing the encoded texts covers the whole list at once, including the number in front.
    EXPECT_EQ(PdEncodePaperProfileList(profiles), TvBase64Encode(toolkit));

    PdPaperProfiles_t const read = PdDecodePaperProfileList(TvBase64Encode(toolkit));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read.back().m_szName, profiles.back().m_szName);
    EXPECT_EQ(read.back().m_nHidden, 1);
}

TEST(PaperProfileStreamWx, TheToolkitReadsWhatTheCoreWrote) {
    PdPaperProfileData const profile = SampleProfiles().back();
    PdLeWriter writer;
    WritePaperProfile(profile, writer);
    // The stream reads the writer's bytes in place, so the writer has to live as long as the
    // stream.
    wxMemoryInputStream memory(writer.Bytes().data(), writer.Bytes().size());
    wxDataInputStream data(memory, wxConvUTF8);
    EXPECT_EQ(data.Read16(), 65535);
    EXPECT_EQ(data.ReadString().utf8_string(), std::string(profile.m_szName));
    EXPECT_EQ(data.Read8(), 300 % 256);
    EXPECT_EQ(data.Read32(), 0xfedcba98u);
    EXPECT_EQ(data.Read32(), 297000u);
    // Feed direction, media type, weight and colour, in the order they were written.
    for (unsigned expected : {1u, 12u, 3u, 255u}) EXPECT_EQ(data.Read8(), expected);
    EXPECT_EQ(data.ReadString().utf8_string(), "Sand");
    for (unsigned expected : {0u, 2u, 1u}) EXPECT_EQ(data.Read8(), expected);
    EXPECT_TRUE(memory.IsOk());
    // The read position must be at the very end: a leftover byte would mean that the core wrote
    // more than the toolkit expects.
    EXPECT_EQ(memory.GetLength(), memory.TellI());
}

}  // namespace
