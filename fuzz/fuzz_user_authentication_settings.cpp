// Any bytes as the stored "UserAuthenticationSettings" value: Base64 of the Base64 of the block.
// A block is taken whole or the default stands; what was taken stores back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/auth_server_info_stored.h"
#include "util/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    if (!TvBase64Decode(std::string(reinterpret_cast<char const*>(data), size), text)) return 0;
    PdUserAuthenticationSettings block;
    if (!PdDecodeUserAuthenticationSettings(text, block)) {
        if (block.Bytes() != PdUserAuthenticationSettings().Bytes()) std::abort();
        return 0;
    }
    PdUserAuthenticationSettings again;
    if (!PdDecodeUserAuthenticationSettings(PdEncodeUserAuthenticationSettings(block), again) ||
        again.Bytes() != block.Bytes())
        std::abort();
    return 0;
}
