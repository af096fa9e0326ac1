#pragma once
// The stored form of the colour profile list that the configuration keeps under
// "LastColorProfiles": Base64 of a data stream that starts with the entry size 528 and holds
// the entries in list order. The store adds its own Base64 on top.

#include <cstdint>
#include <string>

#include "core/model/color_profiles.h"

inline constexpr std::uint32_t kPdColorProfileListHeader = PdColorProfileData::kStoredEntrySize;

std::string PdEncodeColorProfileList(PdColorProfiles_t const& profiles);

// The entries of such a text: none for text that is no Base64, decodes to nothing or lacks the
// header; otherwise every entry up to the first one that cannot be read whole or is not valid.
PdColorProfiles_t PdDecodeColorProfileList(std::string const& text);
