// Any bytes given to the frame decoder are refused or decoded; a decoded frame
// encodes back to exactly the same bytes, since the wire form is canonical.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/rpc_frame.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    TvRpcFrame frame;
    if (!TvRpcDecodeFrame(data, size, frame)) return 0;
    const std::vector<unsigned char> again = TvRpcEncodeFrame(frame);
    if (again.size() != size + kTvRpcHeaderSize || TvRpcFrameLength(again.data()) != size ||
        std::memcmp(again.data() + kTvRpcHeaderSize, data, size) != 0) {
        std::abort();
    }
    return 0;
}
