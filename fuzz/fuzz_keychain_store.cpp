// Any bytes as the keychain's file store: a store that reads whole writes back to exactly its
// bytes, and no item reaches past them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keychain_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    std::vector<KeychainItem> items;
    bool const whole = KeychainParseItems(bytes, items);
    std::size_t fields = 0;
    for (KeychainItem const& item : items)
        fields += item.service.size() + item.account.size() + item.password.size() + 12;
    if (fields > size) std::abort();
    if (whole && KeychainFormatItems(items) != bytes) std::abort();
    return 0;
}
