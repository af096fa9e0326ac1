/*
 * Turns paper profiles into a little-endian byte stream and back, and wraps whole lists of them as
 * stored text. The list functions hand WritePaperProfile or ReadPaperProfile to the shared list
 * coder, which applies it to the profiles. Texts pass through bounded helpers in both directions,
 * so a field without a terminator or an overlong count cannot lead past a buffer. Lookup by name
 * and the carrying over of hidden flags work on the lists in memory.
 */
#include "core/model/paper_profile_stream.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "core/model/setting_values.h"
#include "util/utf8_text.h"

namespace {

// The text of a fixed field, never past its end, in the form a reader takes it back.
template <std::size_t N>
void WriteFieldText(PdLeWriter& stream, char const (&field)[N]) {
    // One byte more than the field, zero-filled, so the text is terminated even when the field is
    // full. The copy then keeps at most N - 1 bytes: a full 201-byte name is written as 200 bytes
    // or fewer.
    char text[N + 1] = {};
    std::memcpy(text, field, N);
    char copy[N];
    TvUtf8Copy(copy, text, N);
    stream.WriteString(std::string_view(copy, ::strnlen(copy, N)));
}

// A text whose count passes the bound is refused before anything is read or allocated; the
// stream itself refuses a count beyond the bytes left. Of a text longer than its field only what
// the field can take (and a character across its end) is read.
std::optional<std::string> ReadBoundedText(PdLeReader& stream, std::size_t field) {
    // Reads the count through a copy, so the stream itself still stands before the count when
    // ReadString needs it.
    PdLeReader peek = stream;
    if (peek.Read32() > kPdPaperProfileMaxTextBytes) return std::nullopt;
    return stream.ReadString(field + kPdUtf8MaxCharBytes);
}

std::string_view NameOf(PdPaperProfileData const& profile) {
    return {profile.m_szName, ::strnlen(profile.m_szName, sizeof profile.m_szName)};
}

// Compares bytes exactly and returns the first match, so of two profiles with one name the later
// is not found.
PdPaperProfileData const* FindByName(PdPaperProfiles_t const& profiles, std::string_view name) {
    for (PdPaperProfileData const& profile : profiles)
        if (NameOf(profile) == name) return &profile;
    return nullptr;
}

}  // namespace

// The order and widths here are the format and must match ReadPaperProfile step by step. Enums are
// cut to one byte.
void WritePaperProfile(PdPaperProfileData const& profile, PdLeWriter& stream) {
    stream.Write16(profile.m_nIndex);
    WriteFieldText(stream, profile.m_szName);
    stream.Write8(static_cast<std::uint8_t>(profile.m_nPageSize));
    stream.Write32(profile.m_nWidth);
    stream.Write32(profile.m_nHeight);
    stream.Write8(static_cast<std::uint8_t>(profile.m_nFeedDir));
    stream.Write8(static_cast<std::uint8_t>(profile.m_nMediaType));
    stream.Write8(static_cast<std::uint8_t>(profile.m_nMediaWeight));
    stream.Write8(static_cast<std::uint8_t>(profile.m_nMediaColor));
    WriteFieldText(stream, profile.m_szCustomMediaColorName);
    stream.Write8(static_cast<std::uint8_t>(profile.m_nPrepunched));
    stream.Write8(static_cast<std::uint8_t>(profile.m_nWeightUnit));
    stream.Write8(profile.m_nHidden != 0 ? 1 : 0);
}

// On false the profile may be partly overwritten, so the caller must not use it.
bool ReadPaperProfile(PdPaperProfileData& profile, PdLeReader& stream) {
    profile.m_nIndex = stream.Read16();
    std::optional<std::string> const name = ReadBoundedText(stream, sizeof profile.m_szName);
    if (!name) return false;
    profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(stream.Read8());
    profile.m_nWidth = stream.Read32();
    profile.m_nHeight = stream.Read32();
    profile.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(stream.Read8());
    profile.m_nMediaType = PdEnumOfNumber<PdMediaTypeAuto_e>(stream.Read8());
    profile.m_nMediaWeight = PdEnumOfNumber<PdMediaWeightAuto_e>(stream.Read8());
    profile.m_nMediaColor = PdEnumOfNumber<PdMediaColorAuto_e>(stream.Read8());
    std::optional<std::string> const colorName =
        ReadBoundedText(stream, sizeof profile.m_szCustomMediaColorName);
    if (!colorName) return false;
    profile.m_nPrepunched = PdEnumOfNumber<PdMediaPrepunchedAuto_e>(stream.Read8());
    profile.m_nWeightUnit = static_cast<PdWeightUnitAuto_e>(stream.Read8());
    profile.m_nHidden = stream.Read8() != 0 ? 1 : 0;
    // One check after the last read covers the reads before it; the two texts are copied only once
    // it passes.
    if (!stream.IsOk()) return false;
    TvUtf8Copy(profile.m_szName, name->c_str(), sizeof profile.m_szName);
    TvUtf8Copy(profile.m_szCustomMediaColorName, colorName->c_str(),
               sizeof profile.m_szCustomMediaColorName);
    return true;
}

PdPaperProfileData const* FindPaperProfileByName(PdPaperProfiles_t const& profiles,
                                                 char const* name) {
    return name != nullptr ? FindByName(profiles, name) : nullptr;
}

std::string PdEncodePaperProfileList(PdPaperProfiles_t const& profiles) {
    return PdEncodeStoredList(kPdPaperProfileListHeader, profiles, WritePaperProfile);
}

PdPaperProfiles_t PdDecodePaperProfileList(std::string const& text) {
    return PdDecodeStoredList<PdPaperProfiles_t>(text, kPdPaperProfileListHeader, ReadPaperProfile);
}

void PdKeepExcludedFlags(PdPaperProfiles_t& gathered, PdPaperProfiles_t const& previous) {
    for (PdPaperProfileData& profile : gathered) {
        // Matches by index, not by name, so a renamed profile keeps its flag. A profile unknown to
        // the previous list keeps the flag it came with.
        PdPaperProfileData const* const known = previous.find(profile.m_nIndex);
        if (known != nullptr) profile.m_nHidden = known->m_nHidden;
    }
}
