#include "core/model/auth_server_info_stored.h"

#include <cstring>
#include <vector>

#include "util/base64.h"

namespace {

constexpr std::size_t kVersionBytes = 8;

}  // namespace

std::string PdEncodeUserAuthenticationSettings(PdUserAuthenticationSettings const& block) {
    PdAuthServerInfo::Bytes_t const bytes = block.Bytes();
    return TvBase64Encode(bytes.data(), bytes.size());
}

bool PdDecodeUserAuthenticationSettings(std::string const& text,
                                        PdUserAuthenticationSettings& block) {
    PdAuthServerInfo::Bytes_t const own = block.Bytes();
    // One byte more than a block: a longer text shows itself by filling it.
    std::vector<unsigned char> decoded(own.size() + 1, 0);
    std::size_t size = 0;
    bool const ok = TvBase64Decode(text, decoded.data(), decoded.size(), &size);
    if (!ok || size != own.size() || std::memcmp(decoded.data(), own.data(), kVersionBytes) != 0) {
        PdResetAuthServerInfo(&block);
        return false;
    }
    PdAuthServerInfo::Bytes_t stored;
    std::memcpy(stored.data(), decoded.data(), stored.size());
    block = stored;
    if (block.HasWholeLists()) return true;
    PdResetAuthServerInfo(&block);
    return false;
}
