// Feeds arbitrary bytes to the character-set decoding of the printer's replies. The first
// byte chooses the declared character set; whatever comes back must be well-formed UTF-8.
#include "device/response_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kContentTypes[] = {"text/xml; charset=utf-8", "text/plain",
                                                "text/html; charset=Shift_JIS", ""};
    const std::string contentType = kContentTypes[data[0] % 4];
    const std::string charset = (data[0] & 4) != 0 ? "UTF8" : "";
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = DecodeResponseBytes(bytes, contentType, charset);
    if (!IsStrictUtf8(text)) std::abort();
    if (text.size() > 2 * bytes.size()) std::abort();
    return 0;
}
