#pragma once
// The body of an HTTP response as an input stream that cannot seek.

#include "util/http.h"

#include <cstddef>

class TvHttpInputStream {
public:
    enum State_e { kNoError, kEof, kReadError };

    explicit TvHttpInputStream(TvHttp::TvHttpImpl* client);

    // The response's Content-Length, or -1 when it has none.
    long long GetLength() const { return m_contentLength; }
    long long SeekI(long long, int) { return -1; }
    long long TellI() const { return -1; }
    // Some bytes of the body, 0 at its end or on failure (see GetLastError).
    size_t Read(void* buffer, size_t size);
    State_e GetLastError() const { return m_state; }
    bool Eof() const { return m_state == kEof; }

private:
    TvHttp::TvHttpImpl* m_client;
    long long m_contentLength;
    long long m_bytesRead = 0;
    State_e m_state = kNoError;
};
