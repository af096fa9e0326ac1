#pragma once
// The body of an HTTP response as an input stream that cannot seek: the Content-Length bytes
// when the response gives one, else what comes until the peer closes.

#include "util/http_response.h"

#include <cstddef>
#include <string>

class TvHttpInputStream {
public:
    enum State_e { kNoError, kEof, kReadError };

    // Reads from the body's bytes; contentLength -1 when the response has none.
    TvHttpInputStream(TvHttpByteSource& body, long long contentLength);

    // The response's Content-Length, or -1 when it has none.
    long long GetLength() const { return m_contentLength; }
    long long SeekI(long long, int) { return -1; }
    long long TellI() const { return -1; }
    // Some bytes of the body, 0 at its end or on failure (see GetLastError).
    size_t Read(void* buffer, size_t size);
    State_e GetLastError() const { return m_state; }
    bool Eof() const { return m_state == kEof; }

private:
    TvHttpByteSource& m_body;
    long long m_contentLength;
    long long m_bytesRead = 0;
    State_e m_state = kNoError;
};

// Appends the whole body. False when it is cut off, a read fails, or it holds (or announces)
// more than maxLength bytes: at most maxLength bytes are appended, whatever the length says.
[[nodiscard]] bool TvHttpReadBody(TvHttpInputStream& stream, size_t maxLength, std::string& body);
