// Any bytes as the stored "LastColorProfiles" value: Base64 of the Base64 of the colour profile
// stream. Whatever is read is valid with its name ended inside its field, and stores and reads
// back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/color_profile_stream.h"
#include "util/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    if (!TvBase64Decode(std::string(reinterpret_cast<char const*>(data), size), text)) return 0;
    PdColorProfiles_t const first = PdDecodeColorProfileList(text);
    for (PdColorProfileData const& entry : first) {
        if (!entry.IsValid() || std::memchr(entry.name, 0, sizeof entry.name) == nullptr)
            std::abort();
    }
    std::string const stored = PdEncodeColorProfileList(first);
    PdColorProfiles_t const second = PdDecodeColorProfileList(stored);
    if (second.size() != first.size() || PdEncodeColorProfileList(second) != stored) std::abort();
    return 0;
}
