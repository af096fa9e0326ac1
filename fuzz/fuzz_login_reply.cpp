// Any bytes as the printer's reply to a Login, walked as the program walks it: a key only with
// an acknowledged reply, which leaves the text id; a refused one leaves it or gives one of the
// messages' ids; nothing is undefined behaviour.
#include "device/vorapi.h"
#include "device/vorapi_reply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The messages' text ids lie in one block.
constexpr unsigned long kFirstTextId = 1479;
constexpr unsigned long kLastTextId = 1493;
constexpr unsigned long kUntouched = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view const text(reinterpret_cast<const char*>(data), size);
    std::string key;
    unsigned long textId = kUntouched;
    if (VorApiReadLoginReply(text, key, textId)) {
        if (textId != kUntouched) std::abort();
    } else if (!key.empty()) {
        std::abort();
    }
    if (textId != kUntouched && (textId < kFirstTextId || textId > kLastTextId)) std::abort();
    return 0;
}
