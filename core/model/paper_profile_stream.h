#pragma once
// The stream form of a paper profile and the stored form of the profile list that the
// configuration keeps under "LastPaperProfiles": Base64 of a data stream that starts with the
// number 268 and holds the profiles in list order. The store adds its own Base64 on top.

#include <cstdint>
#include <string>

#include "core/model/le_stream.h"
#include "core/model/paper_profile.h"

inline constexpr std::uint32_t kPdPaperProfileListHeader = 268;
// A text in a profile's stream longer than this is taken for damage, not a name.
inline constexpr std::uint32_t kPdPaperProfileMaxTextBytes = 65536;

// Writes the thirteen fields: number, name, size, width, height, feed direction, media type,
// weight, colour, colour name, pre-punched, weight unit, excluded. The enumerations travel as
// their low byte; a text that is not UTF-8 is written as its reader would take it.
void WritePaperProfile(PdPaperProfileData const& profile, PdLeWriter& stream);

// Reads what WritePaperProfile wrote. Numbers are stored as they are read; the texts (cut at
// a whole UTF-8 character within their fields) only when the whole profile was read. False
// when the stream failed or ended early, or a text was beyond all bounds.
[[nodiscard]] bool ReadPaperProfile(PdPaperProfileData& profile, PdLeReader& stream);

// The first profile in list order with exactly that name; null for a null name or none.
PdPaperProfileData const* FindPaperProfileByName(PdPaperProfiles_t const& profiles,
                                                 char const* name);

// The list as the Base64 text that the configuration store stores with its Base64 flag.
std::string PdEncodePaperProfileList(PdPaperProfiles_t const& profiles);

// The profiles of such a text: empty for text that is no Base64, decodes to nothing or lacks
// the header; otherwise every profile up to the first one that cannot be read whole.
PdPaperProfiles_t PdDecodePaperProfileList(std::string const& text);

// After the printer's profiles were gathered anew: each keeps the excluded flag of the
// previous profile of the same number; a profile new to the list keeps its own.
void PdKeepExcludedFlags(PdPaperProfiles_t& gathered, PdPaperProfiles_t const& previous);
