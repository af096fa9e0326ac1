/*
 * Binds the shared stored-list encoder and decoder to colour profile entries, so that one header
 * and the entry's own Write and Read define both directions.
 */
#include "core/model/color_profile_stream.h"

std::string PdEncodeColorProfileList(PdColorProfiles_t const& profiles) {
    return PdEncodeStoredList(
        kPdColorProfileListHeader, profiles,
        [](PdColorProfileData const& entry, PdLeWriter& stream) { entry.Write(stream); });
}

PdColorProfiles_t PdDecodeColorProfileList(std::string const& text) {
    return PdDecodeStoredList<PdColorProfiles_t>(
        text, kPdColorProfileListHeader,
        [](PdColorProfileData& entry, PdLeReader& stream) { return entry.Read(stream); });
}
