// Any bytes as a server's response, in chunks whose size the first byte chooses, its body read
// as the client reads it under a cap the second byte chooses: never more than the cap is held,
// never more than an announced length, a whole body is all of an announced length, and nothing
// is undefined behaviour.
#include "util/http_response.h"
#include "util/http_stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr size_t kCaps[] = {0, 1, 7, 64, 1000, std::numeric_limits<size_t>::max()};
constexpr size_t kHeadBytes = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeadBytes) return 0;
    const size_t chunk = data[0] % 16 + 1;
    const size_t cap = kCaps[data[1] % std::size(kCaps)];
    TvHttpMemorySource source(
        std::string_view(reinterpret_cast<const char*>(data + kHeadBytes), size - kHeadBytes),
        chunk);
    TvHttpResponseReader reader(source);
    int code = 0;
    std::string text;
    TvHttpHeaders_t headers;
    if (!reader.ReadStatusLine(&code, &text) || !reader.ReadHeaders(headers)) return 0;
    const long long length = TvHttpContentLength(headers);
    TvHttpInputStream stream(reader, length);
    std::string body;
    const bool whole = TvHttpReadBody(stream, cap, body);
    if (body.size() > cap) std::abort();
    if (length >= 0 && body.size() > static_cast<unsigned long long>(length)) std::abort();
    if (whole && length >= 0 && body.size() != static_cast<unsigned long long>(length))
        std::abort();
    return 0;
}
