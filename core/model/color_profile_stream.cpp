#include "core/model/color_profile_stream.h"

#include <vector>

#include "util/base64.h"

std::string PdEncodeColorProfileList(PdColorProfiles_t const& profiles) {
    PdLeWriter stream;
    stream.Write32(kPdColorProfileListHeader);
    for (PdColorProfileData const& entry : profiles) entry.Write(stream);
    return TvBase64Encode(stream.Bytes());
}

PdColorProfiles_t PdDecodeColorProfileList(std::string const& text) {
    PdColorProfiles_t profiles;
    std::vector<unsigned char> const bytes = PdDecodeStoredStream(text);
    PdLeReader stream(bytes.data(), bytes.size());
    if (stream.Read32() != kPdColorProfileListHeader || !stream.IsOk()) return profiles;
    while (stream.IsOk() && stream.Remaining() != 0) {
        PdColorProfileData entry;
        if (!entry.Read(stream)) break;
        profiles.push_back(entry);
    }
    return profiles;
}
