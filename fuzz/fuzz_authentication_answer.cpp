// Any bytes as a stored authentication answer taken up against a record: the first two bytes are
// the record's user authentication and server, the next 884 its relay-server block, the rest the
// stored Base64 text. A block is taken only with whole lists, and matching it against the record
// never changes its counts or the kinds of its controls.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/auth_server_info_stored.h"
#include "core/model/defaults.h"
#include "core/model/relay_server_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr std::size_t kHead = 2 + DtRelayServerSettings::kSize;
    if (size < kHead) return 0;
    PdCoreData record = PdGetCoreDefaults();
    auto& authentication = record.Member<DtUserAuthentication>();
    auto& server = record.Member<DtUserAuthenticationServer>();
    auto& relay = record.Member<DtRelayServerSettings>();
    static_assert(sizeof authentication == 1 && sizeof server == 1 &&
                  sizeof relay == DtRelayServerSettings::kSize);
    std::memcpy(&authentication, data, 1);
    std::memcpy(&server, data + 1, 1);
    std::memcpy(&relay, data + 2, sizeof relay);

    PdUserAuthenticationSettings block;
    std::string const text(reinterpret_cast<char const*>(data + kHead), size - kHead);
    if (!PdDecodeUserAuthenticationSettings(text, block)) return 0;
    if (!block.HasWholeLists()) std::abort();
    std::vector<PdAuthServerControl> before;
    block.GetControls(before);
    std::uint64_t const controls = block.RawControlCount();
    std::uint64_t const servers = block.RawServerCount();
    PdMatchAuthServerInfo(block, record);
    std::vector<PdAuthServerControl> after;
    block.GetControls(after);
    if (block.RawControlCount() != controls || block.RawServerCount() != servers ||
        after.size() != before.size())
        std::abort();
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i].type != before[i].type) std::abort();
    return 0;
}
