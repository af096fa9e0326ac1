// Any bytes as a stored relay-server block. What the decoder keeps must encode and decode again
// to the same controls, and every control must have a text form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/model/relay_server_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<PdAuthServerControl> first;
    // Any input may fail; whatever it read must encode and decode again.
    static_cast<void>(PdDecodeRelayServerSettings(data, size, first));
    for (const auto& control : first) PdAuthControlToString(control);

    std::vector<unsigned char> block(65535);
    if (!PdEncodeRelayServerSettings(first, block.data(), block.size())) std::abort();
    std::vector<PdAuthServerControl> second;
    if (!PdDecodeRelayServerSettings(block.data(), block.size(), second)) std::abort();
    if (second.size() != first.size()) std::abort();
    for (size_t i = 0; i < first.size(); ++i) {
        if (std::memcmp(&first[i], &second[i], sizeof first[i]) != 0) std::abort();
    }
    return 0;
}
