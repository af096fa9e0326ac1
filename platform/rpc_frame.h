#pragma once
// The wire form of one RPC message. A frame is a 4-byte big-endian payload
// length followed by the payload: kind (1 byte), call id (4 bytes big-endian),
// method name (length-prefixed text, empty in replies) and one value.
//
// Values are a tag byte followed by their data, numbers big-endian:
//   0 nil, 1 false, 2 true, 3 integer (8 bytes, two's complement),
//   4 bytes and 5 text (4-byte length, then the bytes; text is UTF-8),
//   6 array (4-byte count, then the elements),
//   7 dictionary (4-byte count, then per entry a key as length-prefixed
//     UTF-8 text and the value; keys unique, in ascending byte order).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rpc_value.h"

// Bounds every decoder enforces, so that a peer can never make us allocate
// without limit or recurse without limit.
inline constexpr std::size_t kTvRpcMaxFrameSize = 16u * 1024u * 1024u;
inline constexpr std::size_t kTvRpcMaxMethodSize = 256;
inline constexpr int kTvRpcMaxValueDepth = 32;
// Each decoded value costs tens of bytes for one byte on the wire: the number
// of values in one frame is bounded, so that a frame of nils cannot cost a
// thousand times its size.
inline constexpr std::size_t kTvRpcMaxValueCount = 65536;
inline constexpr std::size_t kTvRpcHeaderSize = 4;

enum class TvRpcKind : unsigned char {
    Call = 1,     // a request that expects an answer
    Reply = 2,    // the answer to the call with the same id
    Failure = 3,  // the call with the same id failed; the value is nil
    Message = 4,  // a one-way request; id 0, no answer
};

struct TvRpcFrame {
    TvRpcKind kind = TvRpcKind::Message;
    std::uint32_t id = 0;
    std::string method;
    TvRpcValue value;
};

// Returns the whole frame with its length header, or an empty vector when the
// payload would exceed kTvRpcMaxFrameSize, a method name exceeds
// kTvRpcMaxMethodSize, a text is not UTF-8, the value nests too deep or holds
// more than kTvRpcMaxValueCount values.
std::vector<unsigned char> TvRpcEncodeFrame(const TvRpcFrame& frame);

// Reads the payload length from a 4-byte header.
std::uint32_t TvRpcFrameLength(const unsigned char* header);

// Decodes one payload (without its header). False for anything malformed:
// unknown kind or tag, truncated data, trailing bytes, invalid UTF-8,
// duplicate or unordered keys, nesting beyond kTvRpcMaxValueDepth, more than
// kTvRpcMaxValueCount values. Memory grows with the values actually decoded,
// never with a count the payload declares.
[[nodiscard]] bool TvRpcDecodeFrame(const unsigned char* payload, std::size_t size,
                                    TvRpcFrame& frame);
