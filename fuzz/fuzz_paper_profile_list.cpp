// Any bytes as the stored "LastPaperProfiles" value: Base64 of the Base64 of the profile stream.
// Whatever is read must be terminated within its fields and store and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/paper_profile_stream.h"
#include "util/base64.h"

namespace {

bool IsTerminated(char const* field, std::size_t size) {
    return std::memchr(field, 0, size) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    if (!TvBase64Decode(std::string(reinterpret_cast<char const*>(data), size), text)) return 0;
    PdPaperProfiles_t const first = PdDecodePaperProfileList(text);
    for (PdPaperProfileData const& profile : first) {
        if (!IsTerminated(profile.m_szName, sizeof profile.m_szName) ||
            !IsTerminated(profile.m_szCustomMediaColorName,
                          sizeof profile.m_szCustomMediaColorName))
            std::abort();
    }
    std::string const stored = PdEncodePaperProfileList(first);
    PdPaperProfiles_t const second = PdDecodePaperProfileList(stored);
    if (second.size() != first.size() || PdEncodePaperProfileList(second) != stored) std::abort();
    return 0;
}
