// Feeds arbitrary bytes to the HTTP response reader as a server's answer, in chunks whose
// size comes from the first byte, and checks what it promises about its results.
#include "util/http_response.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t chunk = data[0] % 16 + 1;
    TvHttpMemorySource source(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                              chunk);
    TvHttpLimits limits;
    limits.maxLineLength = 512;
    limits.maxHeaderLines = 32;
    limits.maxHeadBytes = 4096;
    TvHttpResponseReader reader(source, limits);
    int code = 0;
    std::string text;
    if (!reader.ReadStatusLine(&code, &text)) return 0;
    if (text.size() > limits.maxLineLength) std::abort();
    TvHttpHeaders_t headers;
    const bool complete = reader.ReadHeaders(headers);
    if (headers.size() > limits.maxHeaderLines) std::abort();
    size_t total = 0;
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find(':') != std::string::npos) std::abort();
        total += name.size() + value.size();
    }
    // Folding joins values with a blank, repeats with a comma: at most one byte per line more.
    if (total > limits.maxHeadBytes + limits.maxHeaderLines) std::abort();
    if (complete) {
        const auto it = headers.find("Content-Length");
        if (it != headers.end()) TvHttpParseContentLength(it->second);
        char body[64];
        size_t received = 0;
        while (reader.ReadSome(body, sizeof body, &received) && received != 0) received = 0;
    }
    return 0;
}
