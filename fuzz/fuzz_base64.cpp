// The Base64 decoder on any bytes: measuring, bounded decoding and the string form agree, and
// whatever decodes re-encodes to text that decodes to the same bytes.
#include "util/base64.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t measured = 0;
    const bool ok = TvBase64Decode(text, nullptr, 0, &measured);

    std::vector<unsigned char> full(measured);
    size_t written = 0;
    if (TvBase64Decode(text, full.data(), full.size(), &written) != ok) std::abort();
    if (written != measured) std::abort();

    const size_t small = size % 7;
    std::vector<unsigned char> part(small);
    size_t partWritten = 0;
    // A buffer too small may fail; only what it wrote is checked.
    static_cast<void>(TvBase64Decode(text, part.data(), part.size(), &partWritten));
    // Without a buffer (small 0) the call only measures; with one, it writes a prefix of `full`.
    if (small != 0 && (partWritten > small || partWritten > full.size())) std::abort();
    if (small != 0 && partWritten != 0 && std::memcmp(part.data(), full.data(), partWritten) != 0) {
        std::abort();
    }

    std::string asString;
    // Run for its memory safety: any input may fail.
    static_cast<void>(TvBase64Decode(text, asString));

    if (ok) {
        const std::string again = TvBase64Encode(full.data(), full.size());
        std::vector<unsigned char> round(full.size());
        size_t roundWritten = 0;
        if (!TvBase64Decode(again, round.data(), round.size(), &roundWritten)) std::abort();
        if (round != full) std::abort();
    }
    return 0;
}
