#pragma once
// Reading an HTTP response head: lines, the status line and the header table, with bounds
// on what a server may send, from any source of bytes.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Header names compare without regard to case.
struct TvHttpNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using TvHttpHeaders_t = std::map<std::string, std::string, TvHttpNoCaseLess>;

// What a response head may hold before it is refused.
struct TvHttpLimits {
    size_t maxLineLength = 8192;
    size_t maxHeaderLines = 256;
    size_t maxHeadBytes = 65536;
};

// Where the response bytes come from: the connection, or memory in tests.
class TvHttpByteSource {
public:
    virtual ~TvHttpByteSource() = default;
    // Up to size bytes, at least one unless the peer closed (0). False on failure.
    [[nodiscard]] virtual bool ReadSome(void* buffer, size_t size, size_t* received) = 0;
};

class TvHttpResponseReader : public TvHttpByteSource {
public:
    explicit TvHttpResponseReader(TvHttpByteSource& source, TvHttpLimits limits = {});

    // Appends one line with its ending: it ends once it holds two bytes and the one before
    // last is CR or the last is LF; zero bytes are dropped. A peer that closes ends the
    // line too. False when a read fails or the line grows beyond the limit.
    [[nodiscard]] bool ReadLine(std::string& line);
    // "HTTP<version> <code> <text>": the code, and the rest of the line with its ending.
    // On failure the text holds the raw line.
    [[nodiscard]] bool ReadStatusLine(int* code, std::string* text);
    // Header lines up to the empty line, at most maxHeaderLines of them; repeated names are joined
    // with ",", folded lines continue the previous value after a blank.
    [[nodiscard]] bool ReadHeaders(TvHttpHeaders_t& headers);
    // The bytes already read past the head first, then the source's.
    [[nodiscard]] bool ReadSome(void* buffer, size_t size, size_t* received) override;

private:
    [[nodiscard]] bool Fill();

    TvHttpByteSource& m_source;
    TvHttpLimits m_limits;
    std::vector<char> m_buffer;
    size_t m_position = 0;
    size_t m_headBytes = 0;
    bool m_closed = false;
};

// A byte source over memory, handing out at most chunk bytes per read.
class TvHttpMemorySource : public TvHttpByteSource {
public:
    explicit TvHttpMemorySource(std::string_view bytes, size_t chunk = 4096)
        : m_bytes(bytes), m_chunk(chunk == 0 ? 1 : chunk) {}
    [[nodiscard]] bool ReadSome(void* buffer, size_t size, size_t* received) override;

private:
    std::string_view m_bytes;
    size_t m_chunk;
};

// A Content-Length value: decimal digits only (white space around them allowed), or -1.
long long TvHttpParseContentLength(const std::string& value);
// The response's Content-Length, or -1 when it has none or not a decimal one.
long long TvHttpContentLength(const TvHttpHeaders_t& headers);
